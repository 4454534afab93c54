// speed.mjs - the browser build's speed on a slow phone, judged from several runs: level 2
// played by the bot under the devtools' CPU throttling, each run's figures and their medians.
// With --profile, one more run at the first rate is profiled: the functions that took the
// most of its time (self time) are listed and the profile is written for the devtools.
//
//   node tests/web/speed.mjs BUILD_WEB NPM_DIR [--rates 4,6] [--runs 5] [--seconds 15]
//        [--profile FILE.cpuprofile] [--sound-hertz 48000]
import { writeFileSync } from "node:fs";
import { parseArgs } from "node:util";
import { describeRun, launch, serve, throttledRun } from "./phone.mjs";

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: { rates: { type: "string", default: "4,6" }, runs: { type: "string", default: "5" }, seconds: { type: "string", default: "15" }, profile: { type: "string" }, "sound-hertz": { type: "string" } },
});
const [buildDir, npmDir] = positionals;
const rates = values.rates.split(",").map(Number);
const runs = Number(values.runs);
const seconds = Number(values.seconds);
const soundHertz = values["sound-hertz"] ? Number(values["sound-hertz"]) : null;

function median(list) {
  const sorted = [...list].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Self time per function, largest first: each sample is charged to the node it landed in.
function largestCosts(profile, count) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const gaps = profile.timeDeltas;
  const self = new Map();
  profile.samples.forEach((id, i) => {
    const frame = byId.get(id).callFrame;
    const name = `${frame.functionName || "(anonymous)"} ${frame.url ? frame.url.split("/").pop() : ""}`.trim();
    self.set(name, (self.get(name) ?? 0) + (gaps[i] ?? 0));
  });
  const total = [...self.values()].reduce((a, b) => a + b, 0);
  return [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, count).map(([name, us]) => ({ name, share: us / total }));
}

const { server, base } = await serve(buildDir);
const browser = await launch(npmDir);
try {
  for (const rate of rates) {
    const results = [];
    for (let i = 0; i < runs; i++) {
      const run = await throttledRun(browser, base, { rate, seconds, soundHertz });
      console.log(`run ${i + 1}, ${describeRun(run)}`);
      results.push(run);
    }
    const mid = (key) => median(results.map((run) => run[key]));
    console.log(`median of ${runs}, ${describeRun({ rate, fps: mid("fps"), p95Ms: mid("p95Ms"), workMedianMs: mid("workMedianMs"), workP95Ms: mid("workP95Ms"), firstFrameMs: mid("firstFrameMs") })}`);
  }
  if (values.profile) {
    const run = await throttledRun(browser, base, { rate: rates[0], seconds, profile: true, soundHertz });
    writeFileSync(values.profile, JSON.stringify(run.cpuProfile));
    console.log(`profiled, ${describeRun(run)}; the largest costs (self time):`);
    for (const { name, share } of largestCosts(run.cpuProfile, 15)) console.log(`  ${(share * 100).toFixed(1).padStart(5)} %  ${name}`);
  }
} finally {
  await browser.close();
  server.close();
}

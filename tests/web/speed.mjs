// speed.mjs - the browser build's speed on a slow phone, judged from several runs: level 2
// played by the bot under the devtools' CPU throttling, each run's figures and their medians.
// With --profile, one more run at the first rate is profiled: the functions that took the
// most of its time are listed (named from the build's symbol map) and the profile is written
// for the devtools.
//
// Each rate is measured at each device pixel ratio (--ratios, 2 and 3 by default: most phones),
// under each of the headless browser's ways to composite (--compositors, phone.mjs): "gpu" as
// a phone composites, and "software", which reads every WebGL frame back to the CPU.
// --against OTHER_BUILD_WEB measures an older build in the same run, each of its runs right
// after one of BUILD_WEB's, so that both meet the same load on a shared machine.
//
//   node tests/web/speed.mjs BUILD_WEB NPM_DIR [--rates 4,6] [--ratios 2,3] [--runs 5] [--seconds 15]
//        [--compositors gpu,software] [--against OTHER_BUILD_WEB]
//        [--profile FILE.cpuprofile] [--sound-hertz 48000]
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { describeRun, kCompositors, launch, serve, throttledRun } from "./phone.mjs";

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: { rates: { type: "string", default: "4,6" }, ratios: { type: "string", default: "2,3" }, runs: { type: "string", default: "5" }, seconds: { type: "string", default: "15" }, profile: { type: "string" }, "sound-hertz": { type: "string" },
             compositors: { type: "string", default: kCompositors.join(",") }, against: { type: "string" } },
});
const [buildDir, npmDir] = positionals;
const rates = values.rates.split(",").map(Number);
const ratios = values.ratios.split(",").map(Number);
const runs = Number(values.runs);
const seconds = Number(values.seconds);
const soundHertz = values["sound-hertz"] ? Number(values["sound-hertz"]) : null;
const compositors = values.compositors.split(",");
const builds = [{ name: "", dir: buildDir }, ...(values.against ? [{ name: "against: ", dir: values.against }] : [])];

function median(list) {
  const sorted = [...list].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// The build's function names by number, from its symbol map (escaped as \28 for "("),
// without their parameters; empty without one.
function functionNames(dir) {
  const file = join(dir, "tamborly.html.symbols");
  if (!existsSync(file)) return new Map();
  return new Map(readFileSync(file, "utf8").split("\n").filter(Boolean).map((line) => {
    const at = line.indexOf(":");
    const name = line.slice(at + 1).replace(/\\([0-9a-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)));
    return [line.slice(0, at), name.replace(/\(.*$/, "")];
  }));
}

// Time per function, largest total first: each sample is charged to the function it
// landed in (self) and once to every function on its stack (total).
function largestCosts(profile, count, names) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const parents = new Map();
  for (const node of profile.nodes) for (const child of node.children ?? []) parents.set(child, node.id);
  const nameOf = ({ callFrame: frame }) => {
    const number = /^wasm-function\[(\d+)\]$/.exec(frame.functionName)?.[1];
    return names.get(number) ?? `${frame.functionName || "(anonymous)"} ${frame.url ? frame.url.split("/").pop() : ""}`.trim();
  };
  const self = new Map();
  const total = new Map();
  let all = 0;
  profile.samples.forEach((id, i) => {
    const us = profile.timeDeltas[i] ?? 0;
    all += us;
    self.set(nameOf(byId.get(id)), (self.get(nameOf(byId.get(id))) ?? 0) + us);
    const onStack = new Set();
    for (let at = id; at !== undefined; at = parents.get(at)) onStack.add(nameOf(byId.get(at)));
    for (const name of onStack) total.set(name, (total.get(name) ?? 0) + us);
  });
  return [...total.entries()].sort((a, b) => b[1] - a[1]).slice(0, count)
    .map(([name, us]) => ({ name, self: (self.get(name) ?? 0) / all, total: us / all }));
}

for (const build of builds) Object.assign(build, await serve(build.dir));
try {
  for (const compositor of compositors) {
    const browser = await launch(npmDir, compositor);
    try {
      for (const rate of rates) {
        for (const ratio of ratios) {
          const results = new Map(builds.map((build) => [build, []]));
          for (let i = 0; i < runs; i++) {
            for (const build of builds) {
              const run = await throttledRun(browser, build.base, { rate, ratio, seconds, soundHertz });
              console.log(`${build.name}run ${i + 1}, ${compositor} compositing, ${describeRun(run)}`);
              results.get(build).push(run);
            }
          }
          for (const build of builds) {
            const mid = (key) => median(results.get(build).map((run) => run[key]));
            console.log(`${build.name}median of ${runs}, ${compositor} compositing, ${describeRun({ rate, ratio, fps: mid("fps"), p95Ms: mid("p95Ms"), workMedianMs: mid("workMedianMs"), workP95Ms: mid("workP95Ms"), firstFrameMs: mid("firstFrameMs") })}`);
          }
        }
      }
      if (values.profile && compositor === compositors[0]) {
        const run = await throttledRun(browser, builds[0].base, { rate: rates[0], seconds, profile: true, soundHertz });
        writeFileSync(values.profile, JSON.stringify(run.cpuProfile));
        console.log(`profiled, ${compositor} compositing, ${describeRun(run)}; the largest costs (with what they call, then self time):`);
        for (const { name, self, total } of largestCosts(run.cpuProfile, 30, functionNames(buildDir))) {
          console.log(`  ${(total * 100).toFixed(1).padStart(5)} %  ${(self * 100).toFixed(1).padStart(5)} %  ${name}`);
        }
      }
    } finally {
      await browser.close();
    }
  }
} finally {
  for (const build of builds) build.server.close();
}

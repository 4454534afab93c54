// dist.mjs - the bundle of `make web-dist` as a host serves it: unpacked into a plain folder,
// served by a plain static server (Python's http.server) the game starts in headless
// Chromium; served with its pre-compressed copies (gzip and brotli, as a host that serves
// those), the page is audited by Lighthouse as a phone on a slow 4G network loads it. Its
// figures are printed, and the audit's report goes to build/web/test-output/.
//
//   node tests/web/dist.mjs ARCHIVE NPM_DIR LIGHTHOUSE_DIR
import { spawn, execFileSync } from "node:child_process";
import { createRequire } from "node:module";
import { createServer } from "node:http";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, extname, join, normalize, resolve } from "node:path";
import { kTypes, launch, loadGame, openPhone } from "./phone.mjs";
import { tally } from "./tally.mjs";

// What the audit must find: the largest paint within 2.5 s on a slow 4G phone, and the best
// practices and accessibility a canvas game can meet.
const kLargestPaintMs = 2500;
const kBestPractices = 100;
const kAccessibility = 90;

const { check, finish } = tally();

// The folder as a host serves it with compression: the brotli or gzip copy of a file when the
// browser takes that encoding, with the original's type; every file kept but checked again.
function serveCompressed(folder) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    const file = join(folder, path === "/" ? "tamborly.html" : path);
    const stat = file.startsWith(folder) ? statSync(file, { throwIfNoEntry: false }) : undefined;
    if (!stat?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    const accepted = String(request.headers["accept-encoding"] ?? "");
    const encoding = [["br", ".br"], ["gzip", ".gz"]].find(([name, suffix]) => accepted.includes(name) && existsSync(file + suffix));
    const headers = { "Content-Type": kTypes[extname(file)] ?? "application/octet-stream", "Cache-Control": "no-cache", Vary: "Accept-Encoding" };
    if (encoding) headers["Content-Encoding"] = encoding[0];
    response.writeHead(200, headers);
    response.end(readFileSync(encoding ? file + encoding[1] : file));
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({ server, base: `http://127.0.0.1:${server.address().port}` })));
}

// Python's own static server, as the plainest host there is.
async function servePlain(folder) {
  const child = spawn("python3", ["-m", "http.server", "--bind", "127.0.0.1", "0"], { cwd: folder, stdio: ["ignore", "pipe", "pipe"] });
  const port = await new Promise((resolve, reject) => {
    let said = "";
    const listen = (chunk) => {
      said += chunk;
      const found = said.match(/port (\d+)/);
      if (found) resolve(Number(found[1]));
    };
    child.stdout.on("data", listen);
    child.stderr.on("data", listen);
    child.on("exit", () => reject(new Error(`python3 -m http.server ended: ${said}`)));
  });
  return { child, base: `http://127.0.0.1:${port}` };
}

function unpack(archive) {
  const folder = mkdtempSync(join(tmpdir(), "tamborly-web-dist-"));
  execFileSync("tar", ["-xzf", archive, "-C", folder, "--strip-components=1"]);
  return folder;
}

// What the page shows while it loads, read every 100 ms until the game's first frame: whether
// its picture is up, and the download bar's percent; a screenshot once it is half-way.
async function watchLoading(page, seen) {
  let shot = false;
  while (!seen.done) {
    const now = await page.evaluate(() => {
      const bar = document.getElementById("loading-bar");
      const picture = document.querySelector("#loading img");
      return { percent: bar ? Number(bar.getAttribute("aria-valuenow")) : null, picture: Boolean(picture && picture.complete && picture.naturalWidth > 0) };
    }).catch(() => null);
    if (now && now.percent !== null) seen.states.push(now);
    if (now && now.percent >= 50 && !shot) {
      shot = true;
      await page.screenshot({ path: join(outputDir, "loading.png") }).catch(() => {});
    }
    await page.waitForTimeout(100);
  }
}

// On a network of 8 Mbit/s, so the download takes a few seconds to watch.
async function startsFromAPlainFolder(browser, folder) {
  const served = await servePlain(folder);
  try {
    const phone = await openPhone(browser);
    const devtools = await phone.context.newCDPSession(phone.page);
    await devtools.send("Network.emulateNetworkConditions", { offline: false, latency: 40, downloadThroughput: 1e6, uploadThroughput: 1e6 });
    const seen = { states: [], done: false };
    const watching = watchLoading(phone.page, seen);
    const firstFrameMs = await loadGame(phone, `${served.base}/tamborly.html`, 90);
    seen.done = true;
    await watching;
    check(true, "the bundle, served from a plain folder, starts the game", `first frame ${firstFrameMs} ms`);
    const midway = seen.states.filter((state) => state.percent > 0 && state.percent < 100);
    check(seen.states.some((state) => state.picture) && midway.length > 0,
          "while it downloads the page shows its picture and the bar fills", seen.states.map((state) => state.percent).join(" "));
    check(await phone.page.locator("#loading").count() === 0, "the loading picture is gone with the game's first frame");
    check(phone.errors.length === 0, "the bundle: no errors in the console", phone.errors.join(" | "));
    await phone.context.close();
  } finally {
    served.child.kill();
  }
}

// Lighthouse's mobile audit with its simulated slow 4G and CPU, through the browser's
// debugging port.
async function audit(lighthouseDir, url, reportFile) {
  const chrome = spawn(process.env.TAMBORLY_CHROMIUM ?? "/usr/bin/chromium-headless-shell",
    ["--remote-debugging-port=0", "--no-first-run", "--disable-background-networking", "--disable-component-update",
     "--user-data-dir=" + mkdtempSync(join(tmpdir(), "tamborly-audit-profile-")),
     ...(process.getuid?.() === 0 ? ["--no-sandbox"] : []), "about:blank"], { stdio: ["ignore", "ignore", "pipe"] });
  try {
    const port = await new Promise((resolve, reject) => {
      let said = "";
      chrome.stderr.on("data", (chunk) => {
        said += chunk;
        const found = said.match(/DevTools listening on ws:\/\/[^:]+:(\d+)\//);
        if (found) resolve(Number(found[1]));
      });
      chrome.on("exit", () => reject(new Error(`the browser ended: ${said}`)));
    });
    const require = createRequire(join(resolve(lighthouseDir), "package.json"));
    const { default: lighthouse } = await import(require.resolve("lighthouse"));
    const result = await lighthouse(url, { port, output: "json", logLevel: "error",
      onlyCategories: ["performance", "accessibility", "best-practices"] });
    writeFileSync(reportFile, result.report);
    return result.lhr;
  } finally {
    chrome.kill();
  }
}

function describeAudit(lhr) {
  const score = (name) => Math.round(lhr.categories[name].score * 100);
  const figure = (id) => lhr.audits[id]?.numericValue;
  const failed = (name) => lhr.categories[name].auditRefs
    .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null && lhr.audits[ref.id].score < 1)
    .map((ref) => ref.id);
  console.log(`     performance ${score("performance")}, accessibility ${score("accessibility")}, best practices ${score("best-practices")}`);
  console.log(`     first paint ${(figure("first-contentful-paint") / 1000).toFixed(2)} s, largest paint ${(figure("largest-contentful-paint") / 1000).toFixed(2)} s, ` +
    `blocking ${figure("total-blocking-time").toFixed(0)} ms, speed index ${(figure("speed-index") / 1000).toFixed(2)} s, ` +
    `bytes ${(figure("total-byte-weight") / 1024).toFixed(0)} KiB`);
  for (const name of ["performance", "accessibility", "best-practices"]) {
    if (failed(name).length) console.log(`     ${name} below full marks: ${failed(name).join(", ")}`);
  }
  return { largestPaintMs: figure("largest-contentful-paint"), accessibility: score("accessibility"), bestPractices: score("best-practices") };
}

const [archive, npmDir, lighthouseDir] = process.argv.slice(2);
const outputDir = join(dirname(archive), "web", "test-output");
mkdirSync(outputDir, { recursive: true });
const folder = unpack(archive);
const browser = await launch(npmDir);
try {
  await startsFromAPlainFolder(browser, folder);
} catch (error) {
  check(false, "the bundle's test ran to its end", error.message);
} finally {
  await browser.close();
}
if (lighthouseDir) {
  const served = await serveCompressed(folder);
  try {
    const from = Date.now();
    const lhr = await audit(lighthouseDir, `${served.base}/tamborly.html`, join(outputDir, "lighthouse.json"));
    console.log(`     Lighthouse ${lhr.lighthouseVersion}, ${lhr.configSettings.formFactor}, ${lhr.configSettings.throttlingMethod} throttling, in ${((Date.now() - from) / 1000).toFixed(0)} s`);
    const figures = describeAudit(lhr);
    check(figures.largestPaintMs <= kLargestPaintMs, "the audit: the largest paint within 2.5 s", `${(figures.largestPaintMs / 1000).toFixed(2)} s`);
    check(figures.bestPractices >= kBestPractices, "the audit: best practices 100", String(figures.bestPractices));
    check(figures.accessibility >= kAccessibility, "the audit: accessibility at least 90", String(figures.accessibility));
  } catch (error) {
    check(false, "the audit ran to its end", error.message);
  } finally {
    served.server.close();
  }
}
rmSync(folder, { recursive: true, force: true });
finish("web-dist");

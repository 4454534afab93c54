// phone.mjs - what the browser test and the speed measurement share: build/web served on the
// loopback address, Debian's headless Chromium, a phone's page in it, and the game's own
// figures read from the page.
import { createRequire } from "node:module";
import { createServer } from "node:http";
import { readFileSync, statSync } from "node:fs";
import { extname, join, normalize, resolve } from "node:path";
import { inflateSync } from "node:zlib";

export const kLandscape = { width: 844, height: 390 };
export const kPortrait = { width: 390, height: 844 };

// The types a browser wants for wasm, the manifest and the worker.
export const kTypes = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".svg": "image/svg+xml", ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// build/web over HTTP, as a static host serves it: a validator on every file, kept by the
// browser but checked each time (no-cache), 304 when unchanged. `bodies` counts, per path,
// the times a file's content was sent; `overrides` serves a path's text in place of its file
// (a new build, as the browser sees one).
export function serve(buildDir) {
  const bodies = new Map();
  const overrides = new Map();
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    if (overrides.has(path)) {
      response.writeHead(200, { "Content-Type": kTypes[extname(path)] ?? "text/plain", "Cache-Control": "no-cache" });
      response.end(overrides.get(path));
      return;
    }
    const file = join(buildDir, path);
    const stat = file.startsWith(buildDir) ? statSync(file, { throwIfNoEntry: false }) : undefined;
    if (!stat?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    const tag = `"${stat.size.toString(16)}-${stat.mtimeMs.toString(16)}"`;
    const headers = { "Content-Type": kTypes[extname(file)] ?? "application/octet-stream", "Cache-Control": "no-cache", ETag: tag };
    if (request.headers["if-none-match"] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    bodies.set(path, (bodies.get(path) ?? 0) + 1);
    response.writeHead(200, headers);
    response.end(readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve({ server, bodies, overrides, base: `http://127.0.0.1:${server.address().port}` })));
}

// How the headless browser puts a page on screen. "software": its default here, WebGL drawn by
// a software GL and every frame of a WebGL canvas read back to the CPU for a compositor that
// draws in software, which no phone does. "gpu": the same software GL also composites, as a
// phone's GPU does, so a WebGL canvas is handed over without a read-back.
export const kCompositors = ["gpu", "software"];

// Quiet in a closed network: no background connections, no component or sync traffic. The
// sandbox is off only for root, where Chromium refuses to start with it.
export function launch(npmDir, compositor = "software") {
  if (!kCompositors.includes(compositor)) throw new Error(`no compositor '${compositor}': ${kCompositors.join(" or ")}`);
  const { chromium } = createRequire(join(resolve(npmDir), "package.json"))("playwright-core");
  const flags = ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic", "--no-first-run"];
  if (compositor === "gpu") flags.push("--use-angle=swiftshader");
  if (process.getuid?.() === 0) flags.push("--no-sandbox");
  return chromium.launch({ executablePath: process.env.TAMBORLY_CHROMIUM ?? "/usr/bin/chromium-headless-shell", args: flags });
}

// A phone's page: touch, mobile viewport at `ratio` device pixels per CSS pixel, console errors
// and page errors gathered.
export async function openPhone(browser, viewport = kLandscape, ratio = 2) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: ratio, isMobile: true, hasTouch: true });
  return tabIn(context);
}

// Loads the page and waits for the game's first frame; milliseconds from the request to it.
export async function loadGame(phone, url, seconds = 30) {
  const from = Date.now();
  const seen = phone.log.length;
  await phone.page.goto(url);
  const deadline = from + seconds * 1000;
  for (;;) {
    const frame = phone.log.slice(seen).find((line) => line.text.includes("first frame presented"));
    if (frame) return frame.at - from;
    if (Date.now() > deadline) throw new Error(`no first frame within ${seconds} s at ${url}`);
    await phone.page.waitForTimeout(50);
  }
}

// Where the game's 16:9 picture lies on the page: as tall as the canvas, which fills the
// screen, and centred in it; the bars beside it show the game's backdrop.
export async function gameArea(page) {
  const box = await page.locator("#canvas").boundingBox();
  const width = Math.min(box.width, box.height * 16 / 9), height = width * 9 / 16;
  return { x: box.x + (box.width - width) / 2, y: box.y + (box.height - height) / 2, width, height };
}

// The colour on screen at a page point: the first pixel of a one-point screenshot, which
// every PNG row filter leaves as it is.
export async function pixelAt(page, x, y) {
  const png = await page.screenshot({ clip: { x, y, width: 1, height: 1 } });
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString("latin1", at + 4, at + 8) === "IDAT") data.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const [, r, g, b] = inflateSync(Buffer.concat(data));
  return { r, g, b };
}

// A tab of the phone's browser, its console errors and page errors gathered.
export async function tabIn(context) {
  const page = await context.newPage();
  const errors = [];
  const log = [];
  page.on("console", (message) => {
    log.push({ text: message.text(), at: Date.now() });
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  return { context, page, errors, log };
}

// A touch on a game canvas point (px from its centre, y up) of the 16:9 picture the page's
// canvas holds, and a moment for the game to answer.
export async function tapGame(page, x, y) {
  const canvas = await page.locator("#canvas").boundingBox();
  const scale = Math.min(canvas.width / 1280, canvas.height / 720);
  const left = canvas.x + (canvas.width - 1280 * scale) / 2, top = canvas.y + (canvas.height - 720 * scale) / 2;
  await page.touchscreen.tap(left + (640 + x) * scale, top + (360 - y) * scale);
  await page.waitForTimeout(900);
}

// The game's figures, read through the functions its page exports.
function exported(page, name, ...args) {
  return page.evaluate(([fn, values]) => Module.ccall(fn, "string", values.map(() => "string"), values), [name, args]);
}

export function storedText(page, key) {
  return exported(page, "tamborly_stored_text", key);
}

// The stored balance once a level has paid into it: the bot may first spend it on upgrades,
// so a rise above the lowest balance seen; null when none comes within `seconds`.
export function storedNumber(page, key) {
  return page.evaluate((name) => Module.ccall("tamborly_stored_number", "number", ["string"], [name]), key);
}

export async function balanceAfterALevel(page, seconds) {
  let lowest = Infinity;
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    const balance = await storedText(page, "TotalPlayerCoins");
    if (/^[0-9]+$/.test(balance)) {
      if (Number(balance) > lowest) return balance;
      lowest = Math.min(lowest, Number(balance));
    }
    await page.waitForTimeout(500);
  }
  return null;
}

export async function kitchenSight(page) {
  return JSON.parse(await exported(page, "tamborly_kitchen_sight"));
}

// The game's own work per frame since the last call: { frames, medianMs, p95Ms } (NaN from a
// build that does not export it, so that an older build can be measured too).
export async function frameWork(page) {
  const exportsIt = await page.evaluate(() => typeof Module._tamborly_frame_work === "function");
  return exportsIt ? JSON.parse(await exported(page, "tamborly_frame_work")) : { frames: 0, medianMs: NaN, p95Ms: NaN };
}

// Polls what the kitchen shows until `pick` finds something in it; null after `seconds`.
export async function waitInKitchen(page, pick, seconds) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    const found = pick(await kitchenSight(page));
    if (found) return found;
    await page.waitForTimeout(100);
  }
  return null;
}

// Waits until the progress has been committed and written to the browser's storage.
export async function waitForKeptProgress(page) {
  await page.waitForFunction(() => {
    const kept = window.Module && Module.keptFolder;
    return kept && kept.written > 0 && !kept.busy && !kept.again;
  }, null, { timeout: 10000 });
}

// The page's frames over `seconds` of the real clock, from requestAnimationFrame: frames per
// second, and the 95th percentile of the time between frames in milliseconds.
export function frameTimes(page, seconds) {
  return page.evaluate((span) => new Promise((resolve) => {
    const gaps = [];
    let start = 0;
    let last = 0;
    function count(now) {
      if (!start) start = now;
      else gaps.push(now - last);
      last = now;
      if (now - start < span * 1000) {
        requestAnimationFrame(count);
        return;
      }
      gaps.sort((a, b) => a - b);
      resolve({ fps: gaps.length / ((now - start) / 1000), p95Ms: gaps[Math.max(0, Math.ceil(gaps.length * 0.95) - 1)] ?? 0 });
    }
    requestAnimationFrame(count);
  }), seconds);
}

// frameTimes over `seconds`, with the game's own work per frame in the same span.
export async function framesAndWork(page, seconds) {
  await frameWork(page);  // starts the span
  const frames = await frameTimes(page, seconds);
  const work = await frameWork(page);
  return { ...frames, workMedianMs: work.medianMs, workP95Ms: work.p95Ms };
}

// The page's sound made at `hertz` samples a second, as on a phone whose output runs at that
// rate (most run at 48 kHz; a headless browser takes its host's).
function soundAt(page, hertz) {
  return page.addInitScript((rate) => {
    const Made = window.AudioContext;
    window.AudioContext = class extends Made {
      constructor(options) { super({ ...options, sampleRate: rate }); }
    };
    window.webkitAudioContext = window.AudioContext;
  }, hertz);
}

// Level 2 played by the bot on a phone whose CPU is `rate` times slower, as the devtools
// emulate one: the first frame after the request, then `seconds` of frames once the bot
// cooks, on a screen of `ratio` device pixels per CSS pixel. With `profile`, the devtools' CPU
// profile of those seconds comes back too; with `soundHertz`, the page's sound runs at that rate.
export async function throttledRun(browser, base, { rate, seconds, ratio = 2, profile = false, screenshot = null, soundHertz = null }) {
  const phone = await openPhone(browser, kLandscape, ratio);
  if (soundHertz) await soundAt(phone.page, soundHertz);
  const devtools = await phone.context.newCDPSession(phone.page);
  await devtools.send("Emulation.setCPUThrottlingRate", { rate });
  try {
    const firstFrameMs = await loadGame(phone, `${base}/tamborly.html?level=2&seed=7&autoplay`, 60);
    const cooking = await waitInKitchen(phone.page, (s) => s.burgers && (s.burgers.length > 0 || s.patties.length > 0), 60);
    if (!cooking) throw new Error(`the bot did not start cooking at ${rate}x`);
    if (profile) {
      await devtools.send("Profiler.enable");
      await devtools.send("Profiler.setSamplingInterval", { interval: 500 });
      await devtools.send("Profiler.start");
    }
    const frames = await framesAndWork(phone.page, seconds);
    const canvas = await phone.page.evaluate(() => ({ width: Module.canvas.width, height: Module.canvas.height }));
    const cpuProfile = profile ? (await devtools.send("Profiler.stop")).profile : null;
    if (screenshot) await phone.page.screenshot({ path: screenshot });
    return { rate, ratio, canvas, firstFrameMs, ...frames, cpuProfile, errors: phone.errors };
  } finally {
    await phone.context.close();
  }
}

export function describeRun(run) {
  return `${run.rate}x, pixel ratio ${run.ratio ?? 2}: ${run.fps.toFixed(1)} fps, 95th percentile ${run.p95Ms.toFixed(1)} ms, ` +
    `game work ${run.workMedianMs.toFixed(2)} ms a frame (95th ${run.workP95Ms.toFixed(2)} ms), first frame ${run.firstFrameMs} ms` +
    (run.canvas ? `, canvas ${run.canvas.width} x ${run.canvas.height}` : "");
}

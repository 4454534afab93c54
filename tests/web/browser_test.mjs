// browser_test.mjs - the browser build played in headless Chromium as a phone would: the
// page in landscape and portrait, touch taps, the progress kept across a reload, the size
// of the download. Screenshots go to build/web/test-output/.
//
//   node tests/web/browser_test.mjs BUILD_WEB NPM_DIR
import { createRequire } from "node:module";
import { createServer } from "node:http";
import { mkdirSync, readFileSync, statSync } from "node:fs";
import { extname, join, normalize } from "node:path";
import { gzipSync, inflateSync } from "node:zlib";

const [buildDir, npmDir] = process.argv.slice(2);
const { chromium } = createRequire(join(npmDir, "package.json"))("playwright-core");
const outputDir = join(buildDir, "test-output");
mkdirSync(outputDir, { recursive: true });

const kDownload = ["tamborly.html", "tamborly.js", "tamborly.wasm", "tamborly.data", "icon.svg", "turn-phone.svg"];
const kDownloadLimit = 2.5 * 1024 * 1024;  // bytes, gzip
const kLandscape = { width: 844, height: 390 };
const kPortrait = { width: 390, height: 844 };

let failures = 0;
let passes = 0;
function check(ok, what, detail = "") {
  if (ok) passes++;
  else failures++;
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? ` (${detail})` : ""}`);
}

// build/web on the loopback address, with the types a browser wants for wasm.
const kTypes = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".svg": "image/svg+xml",
};
function serve() {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    const file = join(buildDir, path);
    if (!file.startsWith(buildDir) || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": kTypes[extname(file)] ?? "application/octet-stream" });
    response.end(readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function downloadSize() {
  let total = 0;
  for (const name of kDownload) {
    const bytes = gzipSync(readFileSync(join(buildDir, name)), { level: 9 }).length;
    console.log(`     ${name}: ${(bytes / 1024).toFixed(0)} KiB gzip`);
    total += bytes;
  }
  return total;
}

// A phone's page: touch, mobile viewport, console errors and page errors gathered.
async function openPhone(browser, viewport) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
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

// Loads the page and waits for the game's first frame; milliseconds from the request to it.
async function loadGame(phone, url) {
  const from = Date.now();
  const seen = phone.log.length;
  await phone.page.goto(url);
  const deadline = from + 30000;
  for (;;) {
    const frame = phone.log.slice(seen).find((line) => line.text.includes("first frame presented"));
    if (frame) return frame.at - from;
    if (Date.now() > deadline) throw new Error(`no first frame within 30 s at ${url}`);
    await phone.page.waitForTimeout(50);
  }
}

// The colour on screen at a point of the canvas (fractions of its width and height): the
// first pixel of a one-point screenshot, which every PNG row filter leaves as it is.
async function colourAt(page, canvas, x, y) {
  const png = await page.screenshot({ clip: { x: canvas.x + canvas.width * x, y: canvas.y + canvas.height * y, width: 1, height: 1 } });
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString("latin1", at + 4, at + 8) === "IDAT") data.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const [, r, g, b] = inflateSync(Buffer.concat(data));
  return { r, g, b };
}

// The kitchen's floor runs along the bottom of the screen in grey; the menus are red there.
async function showsKitchenFloor(page, canvas) {
  const { r, g, b } = await colourAt(page, canvas, 0.5, 0.97);
  return { grey: Math.abs(r - g) < 24 && Math.abs(g - b) < 24, colour: `rgb(${r}, ${g}, ${b})` };
}

function storedText(page, key) {
  return page.evaluate((name) => Module.ccall("tamborly_stored_text", "string", ["string"], [name]), key);
}

// Waits until the progress has been committed and written to the browser's storage.
async function waitForKeptProgress(page) {
  await page.waitForFunction(() => {
    const kept = window.Module && Module.keptFolder;
    return kept && kept.written > 0 && !kept.busy && !kept.again;
  }, null, { timeout: 10000 });
}

// Frames the page shows per second of the real clock, measured over `seconds`.
function framesPerSecond(page, seconds) {
  return page.evaluate((span) => new Promise((resolve) => {
    let frames = 0;
    let start = 0;
    function count(now) {
      if (!start) start = now;
      else frames++;
      if (now - start < span * 1000) requestAnimationFrame(count);
      else resolve(frames / ((now - start) / 1000));
    }
    requestAnimationFrame(count);
  }), seconds);
}

async function landscape(browser, base) {
  const phone = await openPhone(browser, kLandscape);
  const { page } = phone;
  const firstFrameMs = await loadGame(phone, `${base}/tamborly.html`);
  console.log(`     first frame ${firstFrameMs} ms after the page was asked for`);
  check(await page.title() === "Tamborly", "the page is titled Tamborly");
  const canvas = await page.locator("#canvas").boundingBox();
  check(Math.abs(canvas.height - kLandscape.height) <= 1 && Math.abs(canvas.width - kLandscape.height * 16 / 9) <= 1,
        "the canvas fills the landscape screen's height at 16:9", `${canvas.width}x${canvas.height}`);
  check(await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display) === "none",
        "no turn-the-phone picture in landscape");
  const scrolled = await page.evaluate(() => {
    window.scrollTo(0, 200);
    return window.scrollY + document.documentElement.scrollHeight - window.innerHeight;
  });
  check(scrolled === 0, "the page does not scroll", `${scrolled}`);

  await waitForKeptProgress(page);
  const coins = await storedText(page, "TotalPlayerCoins");
  const firstOpened = await storedText(page, "VAOpened");
  check(coins === "500", "a first run is given the opening balance", coins);
  check(firstOpened !== "", "a first run stores when it was first opened", firstOpened);

  const fps = await framesPerSecond(page, 3);
  console.log(`     ${fps.toFixed(1)} frames per second on the main menu`);
  check(fps >= 20, "the main menu runs at 20 frames per second or more", fps.toFixed(1));

  await page.screenshot({ path: join(outputDir, "landscape-menu.png") });

  // Later than the first run's second, so a fresh start would store another time.
  await page.waitForTimeout(1200);
  const reloadFrameMs = await loadGame(phone, `${base}/tamborly.html`);
  console.log(`     first frame ${reloadFrameMs} ms after the reload`);
  check(await storedText(page, "VAOpened") === firstOpened, "after a reload the first-opened time is still there");
  check(await storedText(page, "TotalPlayerCoins") === "500", "after a reload the balance is still there");

  // Play, then the first level's tile, by touch (where the menus put them, in canvas fractions),
  // once the main menu has come in.
  await page.waitForTimeout(3000);
  const menu = await showsKitchenFloor(page, canvas);
  check(!menu.grey, "the main menu is up before the taps", menu.colour);
  await page.touchscreen.tap(canvas.x + canvas.width * 0.5, canvas.y + canvas.height * 0.73);
  await page.waitForTimeout(1500);
  await page.screenshot({ path: join(outputDir, "landscape-levels.png") });
  await page.touchscreen.tap(canvas.x + canvas.width * 0.324, canvas.y + canvas.height * 0.255);
  await page.waitForTimeout(2500);
  await page.screenshot({ path: join(outputDir, "landscape-level-1-by-taps.png") });
  const level = await showsKitchenFloor(page, canvas);
  check(level.grey, "two taps, Play and the first level, open the kitchen", level.colour);

  check(phone.errors.length === 0, "no errors in the console", phone.errors.join(" | "));
  await phone.context.close();
}

async function kitchen(browser, base) {
  const phone = await openPhone(browser, kLandscape);
  await loadGame(phone, `${base}/tamborly.html?level=1`);
  await phone.page.waitForTimeout(2000);
  await phone.page.screenshot({ path: join(outputDir, "landscape-level-1.png") });
  const fps = await framesPerSecond(phone.page, 3);
  console.log(`     ${fps.toFixed(1)} frames per second in level 1`);
  check(fps >= 20, "level 1 runs at 20 frames per second or more", fps.toFixed(1));
  check(phone.errors.length === 0, "level 1 straight from the page address: no errors in the console",
        phone.errors.join(" | "));
  await phone.context.close();
}

// Canvas pixels (origin at the centre, y up, 1280 x 720) to the page's pixels.
function pagePoint(canvas, point) {
  return { x: canvas.x + (point.x + 640) / 1280 * canvas.width, y: canvas.y + (360 - point.y) / 720 * canvas.height };
}

function kitchenSight(page) {
  return page.evaluate(() => JSON.parse(Module.ccall("tamborly_kitchen_sight", "string", [], [])));
}

// Polls what the kitchen shows until `pick` finds something in it; null after `seconds`.
async function waitInKitchen(page, pick, seconds) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    const found = pick(await kitchenSight(page));
    if (found) return found;
    await page.waitForTimeout(100);
  }
  return null;
}

// A finger pressed at `from`, moved in small steps to `to`, held there a moment, lifted:
// touch events through the browser's devtools, as a phone's screen sends them.
async function touchDrag(page, devtools, from, to) {
  const touch = (type, point) => devtools.send("Input.dispatchTouchEvent", { type, touchPoints: point ? [point] : [] });
  await touch("touchStart", from);
  const steps = 20;
  for (let i = 1; i <= steps; i++) {
    await touch("touchMove", { x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps });
    await page.waitForTimeout(20);
  }
  await page.waitForTimeout(250);  // a few physics steps over the target
  await touch("touchEnd", null);
}

// Level 1 by touch alone: a bun and a patty by taps, the cooked patty dragged onto the bun,
// the burger dragged onto the first customer who orders one.
async function burgerByTouch(browser, base) {
  const phone = await openPhone(browser, kLandscape);
  const { page } = phone;
  await loadGame(phone, `${base}/tamborly.html?level=1&seed=7`);
  const canvas = await page.locator("#canvas").boundingBox();
  const devtools = await phone.context.newCDPSession(page);
  const kitchen = await waitInKitchen(page, (s) => s.burgerBox && s, 10);
  check(kitchen !== null, "the kitchen is seen from the page");
  if (!kitchen) return phone.context.close();
  for (const box of [kitchen.burgerBox, kitchen.pattyBox]) {
    const at = pagePoint(canvas, box);
    await page.touchscreen.tap(at.x, at.y);
    await page.waitForTimeout(300);
  }
  const bun = await waitInKitchen(page, (s) => s.burgers[0], 5);
  const patty = await waitInKitchen(page, (s) => s.patties.find((p) => p.ready), 20);
  check(bun && patty, "a tap on each basket puts a bun on its plate and a patty on its pan, which cooks");
  if (bun && patty) await touchDrag(page, devtools, pagePoint(canvas, patty), pagePoint(canvas, bun));
  const burger = await waitInKitchen(page, (s) => s.burgers.find((b) => b.tag === "MeatBurger"), 5);
  check(burger !== null, "the cooked patty dragged by touch onto the bun makes a burger");
  const order = burger && await waitInKitchen(page, (s) => s.orders.find((o) => o.kind === "MeatBurger"), 90);
  check(order !== null, "a customer orders a burger");
  if (order) {
    await touchDrag(page, devtools, pagePoint(canvas, burger), pagePoint(canvas, order));
    const served = await waitInKitchen(page, (s) => s.burgers.length === 0 && !s.orders.some((o) => o.x === order.x && o.y === order.y && o.kind === order.kind) && s, 5);
    check(served !== null, "the burger dragged by touch onto the order is served: it leaves the counter and the order");
  }
  await page.screenshot({ path: join(outputDir, "landscape-burger-served.png") });
  check(phone.errors.length === 0, "serving by touch: no errors in the console", phone.errors.join(" | "));
  await phone.context.close();
}

// The bot plays on from the page address.
async function autoplay(browser, base) {
  const phone = await openPhone(browser, kLandscape);
  await loadGame(phone, `${base}/tamborly.html?level=2&seed=7&autoplay`);
  const working = await waitInKitchen(phone.page, (s) => s.burgers && (s.burgers.length > 0 || s.patties.length > 0) && s, 30);
  check(working !== null, "with ?autoplay the bot cooks");
  await phone.page.waitForTimeout(20000);
  await phone.page.screenshot({ path: join(outputDir, "landscape-autoplay.png") });
  check(phone.errors.length === 0, "autoplay: no errors in the console", phone.errors.join(" | "));
  await phone.context.close();
}

async function portrait(browser, base) {
  const phone = await openPhone(browser, kPortrait);
  await loadGame(phone, `${base}/tamborly.html`);
  const turn = await phone.page.locator("#turn").boundingBox();
  check(turn && turn.width === kPortrait.width && turn.height === kPortrait.height,
        "in portrait the turn-the-phone picture covers the screen");
  await phone.page.screenshot({ path: join(outputDir, "portrait.png") });
  check(phone.errors.length === 0, "portrait: no errors in the console", phone.errors.join(" | "));
  await phone.context.close();
}

const bytes = downloadSize();
console.log(`     download ${(bytes / 1024 / 1024).toFixed(2)} MiB gzip`);
check(bytes < kDownloadLimit, "the download is under 2.5 MiB gzip");

const server = await serve();
const base = `http://127.0.0.1:${server.address().port}`;
// Quiet in a closed network: no background connections, no component or sync traffic. The
// sandbox is off only for root, where Chromium refuses to start with it.
const kBrowserFlags = ["--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic", "--no-first-run"];
if (process.getuid?.() === 0) kBrowserFlags.push("--no-sandbox");
const browser = await chromium.launch({ executablePath: process.env.TAMBORLY_CHROMIUM ?? "/usr/bin/chromium-headless-shell", args: kBrowserFlags });
try {
  await landscape(browser, base);
  await kitchen(browser, base);
  await burgerByTouch(browser, base);
  await autoplay(browser, base);
  await portrait(browser, base);
} catch (error) {
  check(false, "the browser test ran to its end", error.message);
} finally {
  await browser.close();
  server.close();
}
console.log(`web: ${passes} passed, ${failures} failed`);
process.exit(failures === 0 ? 0 : 1);

// browser_test.mjs - the browser build played in headless Chromium as a phone would: the
// page in landscape and portrait, touch taps, full screen on the first tap, the progress kept
// across a reload, the game installable and played offline, paused when the page is hidden,
// one run on a slow phone's CPU, the phone in the hand (phone_in_hand.mjs: side bars, full
// screen asked again, a turn upright pauses), and the size of the download. Screenshots go to
// build/web/test-output/.
//
//   node tests/web/browser_test.mjs BUILD_WEB NPM_DIR
import { mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import {
  balanceAfterALevel, describeRun, framesAndWork, gameArea, kLandscape, kPortrait, kitchenSight, launch, loadGame, openPhone, pixelAt, serve,
  storedText, tapGame, throttledRun, waitForKeptProgress, waitInKitchen,
} from "./phone.mjs";
import { phoneInHand } from "./phone_in_hand.mjs";
import { storageThatCannotBeRead } from "./store.mjs";
import { twoTabsOnOneStorage } from "./tabs.mjs";
import { tally } from "./tally.mjs";

const [buildDir, npmDir] = process.argv.slice(2);
const outputDir = join(buildDir, "test-output");
mkdirSync(outputDir, { recursive: true });

// Everything the first visit fetches.
const kDownload = ["tamborly.html", "tamborly.js", "tamborly.wasm", "tamborly.data", "tamborly.webmanifest", "icon.svg",
  "icon-192.png", "icon-512.png", "turn-phone.svg", "sw.js"];
const kDownloadLimit = 2.0e6;  // bytes, gzip

const { check, finish } = tally();

function downloadSize() {
  let total = 0;
  for (const name of kDownload) {
    const bytes = gzipSync(readFileSync(join(buildDir, name)), { level: 9 }).length;
    console.log(`     ${name}: ${(bytes / 1024).toFixed(0)} KiB gzip`);
    total += bytes;
  }
  return total;
}

// The colour on screen at a point of the game's picture (fractions of its width and height).
function colourAt(page, canvas, x, y) {
  return pixelAt(page, canvas.x + canvas.width * x, canvas.y + canvas.height * y);
}

// The kitchen's floor runs along the bottom of the screen in grey; the menus are red there.
async function showsKitchenFloor(page, canvas) {
  const { r, g, b } = await colourAt(page, canvas, 0.5, 0.97);
  return { grey: Math.abs(r - g) < 24 && Math.abs(g - b) < 24, colour: `rgb(${r}, ${g}, ${b})` };
}

// A headless browser's frame rate follows the host's load, not the game: it draws in software
// and reads every frame back, and on a loaded two-core machine the same build has read 19 fps
// where a quiet one reads 60. So smoothness is checked on the game's own work per frame (a
// fraction of a millisecond here, and what a change to the game moves): it must leave room
// for 60 frames per second, a margin of more than ten times that no load has come near. The
// frame rate is checked only for frames still coming (a stalled loop), far below any rate a
// loaded machine has shown.
const kSmoothWorkMs = 1000 / 60;
const kStalledFps = 5;

async function runsSmoothly(page, where) {
  const run = await framesAndWork(page, 3);
  console.log(`     ${where}: ${run.fps.toFixed(1)} fps, game work ${run.workMedianMs.toFixed(2)} ms a frame (95th ${run.workP95Ms.toFixed(2)} ms)`);
  check(run.workMedianMs < kSmoothWorkMs, `${where}: the game's own work per frame leaves room for 60 frames per second`,
        `${run.workMedianMs.toFixed(2)} ms`);
  check(run.fps >= kStalledFps, `${where}: frames keep coming`, `${run.fps.toFixed(1)} fps`);
}

async function landscape(browser, base) {
  const phone = await openPhone(browser, kLandscape);
  const { page } = phone;
  const firstFrameMs = await loadGame(phone, `${base}/tamborly.html`);
  console.log(`     first frame ${firstFrameMs} ms after the page was asked for`);
  check(await page.title() === "Tamborly", "the page is titled Tamborly");
  const canvas = await gameArea(page);
  const element = await page.locator("#canvas").boundingBox();
  check(Math.abs(element.width - kLandscape.width) <= 1 && Math.abs(element.height - kLandscape.height) <= 1,
        "the canvas fills the landscape screen", `${element.width}x${element.height}`);
  check(Math.abs(canvas.height - kLandscape.height) <= 1 && Math.abs(canvas.width - kLandscape.height * 16 / 9) <= 1,
        "the game's picture fills the landscape screen's height at 16:9", `${canvas.width}x${canvas.height}`);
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

  await runsSmoothly(page, "the main menu");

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
  check(await page.evaluate(() => document.fullscreenElement === null), "the page is not full screen before a tap");
  await page.touchscreen.tap(canvas.x + canvas.width * 0.5, canvas.y + canvas.height * 0.73);
  await page.waitForTimeout(1500);
  check(await page.evaluate(() => document.fullscreenElement === document.documentElement), "the first tap asks for full screen");
  await page.screenshot({ path: join(outputDir, "landscape-levels.png") });
  const fullCanvas = await gameArea(page);
  await page.touchscreen.tap(fullCanvas.x + fullCanvas.width * 0.324, fullCanvas.y + fullCanvas.height * 0.255);
  // The kitchen comes in within a second or two; a loaded machine is given ten.
  let level = await showsKitchenFloor(page, fullCanvas);
  for (const deadline = Date.now() + 10000; !level.grey && Date.now() < deadline; level = await showsKitchenFloor(page, fullCanvas)) {
    await page.waitForTimeout(250);
  }
  await page.waitForTimeout(1000);  // the level's intro settled, for the screenshot
  await page.screenshot({ path: join(outputDir, "landscape-level-1-by-taps.png") });
  check(level.grey, "two taps, Play and the first level, open the kitchen", level.colour);

  check(phone.errors.length === 0, "no errors in the console", phone.errors.join(" | "));
  await phone.context.close();
}

// The page hidden and shown again, as a browser tells it when the player switches apps.
function setHidden(page, hidden) {
  return page.evaluate((isHidden) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => isHidden });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (isHidden ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
}

function soundState(page) {
  return page.evaluate(() => Module.SDL2?.audioContext?.state ?? "none");
}

async function kitchen(browser, base) {
  const phone = await openPhone(browser, kLandscape);
  const { page } = phone;
  await loadGame(phone, `${base}/tamborly.html?level=1`);
  await page.waitForTimeout(2000);
  await page.screenshot({ path: join(outputDir, "landscape-level-1.png") });
  await runsSmoothly(page, "level 1");

  const playing = await kitchenSight(page);
  check(!playing.covered && !playing.frozen, "level 1 is being played before the page is hidden");
  await setHidden(page, true);
  const hidden = await kitchenSight(page);
  check(hidden.covered && hidden.frozen, "hiding the page pauses the level at once, under the pause menu");
  check(await soundState(page) !== "running", "a hidden page is silent", await soundState(page));
  await setHidden(page, false);
  await page.waitForTimeout(1000);
  const shown = await kitchenSight(page);
  check(shown.covered && shown.frozen, "shown again, the level waits under the pause menu");
  await page.screenshot({ path: join(outputDir, "landscape-paused-after-hidden.png") });
  const canvas = await gameArea(page);
  await page.touchscreen.tap(canvas.x + canvas.width * 0.03, canvas.y + canvas.height * 0.5);
  // The browser resumes the sound soon after the touch; a loaded machine is given five seconds.
  await page.waitForFunction(() => Module.SDL2?.audioContext?.state === "running", null, { timeout: 5000, polling: 100 }).catch(() => {});
  check(await soundState(page) === "running", "the next touch brings the sound back", await soundState(page));
  check(phone.errors.length === 0, "level 1 straight from the page address: no errors in the console",
        phone.errors.join(" | "));
  await phone.context.close();
}

// Canvas pixels (origin at the centre, y up, 1280 x 720) to the page's pixels.
function pagePoint(canvas, point) {
  return { x: canvas.x + (point.x + 640) / 1280 * canvas.width, y: canvas.y + (360 - point.y) / 720 * canvas.height };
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
  const canvas = await gameArea(page);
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

// The offline copy: the worker in charge and its cache holding every file it keeps.
async function offlineCopy(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const names = (await caches.keys()).filter((name) => name.startsWith("tamborly-"));
    const kept = names.length === 1 ? (await (await caches.open(names[0])).keys()).length : 0;
    return { names, kept, active: registration.active?.state ?? "none" };
  });
}

// The manifest and its icons as the browser reads them, and whether it would install the game.
async function installable(page, devtools, base) {
  const { installabilityErrors: errors } = await devtools.send("Page.getInstallabilityErrors");
  check(errors.length === 0, "the browser finds nothing that keeps the game from being installed",
        errors.map((e) => e.errorId).join(", "));
  const { url, errors: manifestErrors, data } = await devtools.send("Page.getAppManifest");
  check(url === `${base}/tamborly.webmanifest` && manifestErrors.length === 0, "the page links a manifest that reads without errors",
        manifestErrors.map((e) => e.message).join(" | "));
  const manifest = JSON.parse(data ?? "{}");
  check(manifest.display === "fullscreen" && manifest.orientation === "landscape", "the manifest asks for full screen in landscape");
  const icons = await page.evaluate((list) => Promise.all(list.map((icon) => new Promise((resolve) => {
    const image = new Image();
    image.onload = () => resolve(`${image.naturalWidth}x${image.naturalHeight}` === icon.sizes);
    image.onerror = () => resolve(false);
    image.src = icon.src;
  }))), manifest.icons ?? []);
  check(icons.length >= 2 && icons.every(Boolean), "the manifest's icons load at the sizes it gives", `${icons.length} icons`);
}

// The first visit keeps the game; with the network gone it starts, the bot plays level 1 to
// its end, and what it earned is still there after another offline start. A new build (a
// changed worker) then takes over and deletes the old copy.
async function offline(browser, served) {
  const { base, bodies, overrides } = served;
  const phone = await openPhone(browser, kLandscape);
  const { page, context } = phone;
  const devtools = await context.newCDPSession(page);
  bodies.clear();
  await loadGame(phone, `${base}/tamborly.html`);
  await installable(page, devtools, base);
  const copy = await offlineCopy(page);
  check(copy.names.length === 1 && copy.kept === 9 && copy.active === "activated", "the first visit keeps the game's files for offline play",
        `${copy.names.join(", ")}: ${copy.kept} files, ${copy.active}`);
  const twice = ["/tamborly.js", "/tamborly.wasm", "/tamborly.data"].filter((path) => bodies.get(path) !== 1);
  check(twice.length === 0, "the first visit downloads the game once", twice.map((path) => `${path}: ${bodies.get(path)}`).join(", "));
  await waitForKeptProgress(page);

  // A kitchen's music is left out of the first download: fetched when first wanted, then kept.
  const music = "later/sounds/music_seaside.ogg";
  await loadGame(phone, `${base}/tamborly.html?level=2&seed=7&kitchen=2`);
  const musicKept = await page.waitForFunction(async (file) => {
    const names = (await caches.keys()).filter((name) => name.startsWith("tamborly-"));
    return names.length === 1 && Boolean(await (await caches.open(names[0])).match(file));
  }, music, { timeout: 30000, polling: 250 }).then(() => true, () => false);
  check(musicKept, "a kitchen's music is fetched when its kitchen is first shown and kept for offline play");

  await context.setOffline(true);
  check(await page.evaluate(async (file) => (await fetch(file)).ok, music), "offline, a kitchen's music once fetched still comes");
  const offlineFrameMs = await loadGame(phone, `${base}/tamborly.html?level=1&seed=7&autoplay`);
  console.log(`     first frame ${offlineFrameMs} ms after the offline start`);
  check(await waitInKitchen(page, (s) => s.burgerBox, 10), "with the network gone the game starts in level 1");
  await page.waitForTimeout(3000);
  await page.screenshot({ path: join(outputDir, "offline-level-1.png") });
  const coins = await balanceAfterALevel(page, 240);
  check(coins !== null, "offline, the bot plays level 1 to its end and is paid", coins ?? "no payment");
  await waitForKeptProgress(page);
  const kept = await storedText(page, "TotalPlayerCoins");
  await page.screenshot({ path: join(outputDir, "offline-level-1-results.png") });
  await loadGame(phone, `${base}/tamborly.html`);
  check(await storedText(page, "TotalPlayerCoins") === kept, "offline, the next start keeps what the level earned", kept);
  await page.waitForTimeout(3000);
  await page.screenshot({ path: join(outputDir, "offline-start.png") });

  await context.setOffline(false);
  overrides.set("/sw.js", readFileSync(join(buildDir, "sw.js"), "utf8").replace(/tamborly-[0-9a-f]+/, "tamborly-0123456789abcdef"));
  await loadGame(phone, `${base}/tamborly.html`);
  const renewed = await page.waitForFunction(async () => (await caches.keys()).join() === "tamborly-0123456789abcdef", null,
                                             { timeout: 30000, polling: 200 }).then(() => true, () => false);
  check(renewed, "a new build's worker keeps the game anew and deletes the old copy", (await offlineCopy(page)).names.join(", "));
  overrides.clear();
  check(phone.errors.length === 0, "offline: no errors in the console", phone.errors.join(" | "));
  await context.close();
}

// A short run on a very low-end phone's CPU (the devtools' 10x) at each of the device pixel
// ratios most phones have, composited as a phone does and as the headless browser does by
// default (phone.mjs): the figures printed, the check far below the aims, so that a slower
// machine does not fail it (the aims are judged from five runs of tests/web/speed.mjs). It is
// on the game's own work per frame: the frame rate of a headless browser follows the host's
// load (it draws in software), whatever the game does.
async function slowPhone(browser, base) {
  const composited = await launch(npmDir, "gpu");
  try {
    for (const [compositor, on] of [["gpu", composited], ["software", browser]]) await slowPhoneIn(on, base, compositor);
  } finally {
    await composited.close();
  }
}

async function slowPhoneIn(browser, base, compositor) {
  for (const ratio of [2, 3]) {
    const run = await throttledRun(browser, base, { rate: 10, ratio, seconds: 6, screenshot: join(outputDir, `throttled-10x-ratio-${ratio}-${compositor}-level-2.png`) });
    console.log(`     ${compositor} compositing, ${describeRun(run)}`);
    check(run.workMedianMs < 50, `on a CPU 10 times slower, at pixel ratio ${ratio}, ${compositor} compositing, the game's own work leaves room for 20 frames per second`,
          `${run.workMedianMs.toFixed(1)} ms a frame`);
    check(run.canvas.height <= 720, `at pixel ratio ${ratio} the canvas holds no more rows than the game draws (720)`,
          `${run.canvas.width} x ${run.canvas.height}`);
    check(run.errors.length === 0, `the slow phone at pixel ratio ${ratio}, ${compositor} compositing: no errors in the console`, run.errors.join(" | "));
  }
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

// The page speaks the browser's language on a first visit (German here), the options' language
// button changes it by touch and a reload keeps that choice; a language's voices are not in the
// first download but fetched when it is in use, and the service worker keeps them for offline play.
async function languages(browser, base) {
  const context = await browser.newContext({ viewport: kLandscape, deviceScaleFactor: 2, isMobile: true, hasTouch: true, locale: "de-DE" });
  const page = await context.newPage();
  const phone = { context, page, errors: [], log: [] };
  page.on("console", (message) => phone.log.push({ text: message.text(), at: Date.now() }));
  const language = () => page.evaluate(() => Module.ccall("tamborly_language", "string", [], []));
  await loadGame(phone, `${base}/tamborly.html`);
  check(await language() === "de", "a first visit speaks the browser's language (de-DE)", await language());

  await page.waitForTimeout(3500);  // the splash gives way to the main menu
  await tapGame(page, 420, 280);  // the main menu's options
  await tapGame(page, 150, -110);  // the language button: German, then Indonesian
  check(await language() === "id", "the options' language button changes the language by touch", await language());
  await waitForKeptProgress(page);

  await loadGame(phone, `${base}/tamborly.html`);
  check(await language() === "id", "after a reload the player's choice is kept, not the browser's", await language());
  const voice = "later/voices/id/humburgerBunsOrderSound_1.ogg";
  const kept = await page.waitForFunction(async (file) => {
    const names = (await caches.keys()).filter((name) => name.startsWith("tamborly-"));
    return names.length === 1 && Boolean(await (await caches.open(names[0])).match(file));
  }, voice, { timeout: 30000, polling: 250 }).then(() => true, () => false);
  check(kept, "the chosen language's voices are fetched and kept for offline play", voice);
  await context.close();
}

const bytes = downloadSize();
console.log(`     download ${(bytes / 1e6).toFixed(2)} MB gzip (${(bytes / 1024 / 1024).toFixed(2)} MiB)`);
check(bytes <= kDownloadLimit, "the first visit's download is at most 2.0 MB gzip");

const served = await serve(buildDir);
const { base } = served;
const browser = await launch(npmDir);
try {
  await landscape(browser, base);
  await kitchen(browser, base);
  await burgerByTouch(browser, base);
  await offline(browser, served);
  await storageThatCannotBeRead(browser, base, check);
  await twoTabsOnOneStorage(browser, base, check);
  await slowPhone(browser, base);
  await portrait(browser, base);
  await phoneInHand(browser, base, check, outputDir);
  await languages(browser, base);
} catch (error) {
  check(false, "the browser test ran to its end", error.message);
} finally {
  await browser.close();
  served.server.close();
}
finish("web");

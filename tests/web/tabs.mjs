// Two tabs of one browser on one storage: what one tab wins survives a setting the other,
// idle since before the win, changes afterwards.
import { kLandscape, loadGame, openPhone, storedText, waitForKeptProgress } from "./phone.mjs";

async function tabIn(context) {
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

const written = (page) => page.evaluate(() => Module.keptFolder.written);
const language = (page) => page.evaluate(() => Module.ccall("tamborly_language", "string", [], []));

// A further write-out of the page's folder than `before`, finished.
async function writtenAfter(page, before, seconds = 10) {
  return page.waitForFunction((count) => {
    const kept = Module.keptFolder;
    return kept.written > count && !kept.busy && !kept.again;
  }, before, { timeout: seconds * 1000 }).then(() => true, () => false);
}

// A game canvas point (px from its centre, y up) touched in the 16:9 picture the page's canvas holds.
async function tapCanvas(page, x, y) {
  const canvas = await page.locator("#canvas").boundingBox();
  const scale = Math.min(canvas.width / 1280, canvas.height / 720);
  const left = canvas.x + (canvas.width - 1280 * scale) / 2, top = canvas.y + (canvas.height - 720 * scale) / 2;
  await page.touchscreen.tap(left + (640 + x) * scale, top + (360 - y) * scale);
  await page.waitForTimeout(900);
}

// The balance once the bot's level has paid into it (it may first spend on upgrades).
async function balanceAfterALevel(page, seconds) {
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

export async function twoTabsOnOneStorage(browser, base, check) {
  const idle = await openPhone(browser, kLandscape);
  await loadGame(idle, `${base}/tamborly.html`);
  await waitForKeptProgress(idle.page);

  const playing = await tabIn(idle.context);
  await loadGame(playing, `${base}/tamborly.html?level=1&seed=7&autoplay`);
  const earned = await balanceAfterALevel(playing.page, 150);
  check(earned !== null, "tabs: the playing tab's level pays into its balance", earned ?? "no payment");
  await playing.page.waitForTimeout(1500);  // the level's end committed and written out
  await waitForKeptProgress(playing.page);
  await playing.page.close();

  // The idle tab, on the main menu since before the level, changes its language in the options.
  const before = await written(idle.page);
  const spoken = await language(idle.page);
  await tapCanvas(idle.page, 420, 280);
  await tapCanvas(idle.page, 150, -110);
  const chosen = await language(idle.page);
  check(chosen !== spoken, "tabs: the idle tab's language changes by touch", `${spoken} then ${chosen}`);
  check(await writtenAfter(idle.page, before), "tabs: the idle tab writes its setting out");
  await idle.page.close();

  const next = await tabIn(idle.context);
  await loadGame(next, `${base}/tamborly.html`);
  const coins = await storedText(next.page, "TotalPlayerCoins");
  check(coins === earned, "tabs: the setting of an idle tab leaves the other tab's winnings stored", `${earned} earned, ${coins} stored`);
  check(await language(next.page) === chosen, "tabs: and the setting is stored too", await language(next.page));
  const errors = [...idle.errors, ...playing.errors, ...next.errors];
  check(errors.length === 0, "tabs: no errors in the console", errors.join(" | "));
  await idle.context.close();
}

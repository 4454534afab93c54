// Two tabs of one browser on one storage: what one tab wins survives a setting the other,
// idle since before the win, changes afterwards.
import { balanceAfterALevel, kLandscape, loadGame, openPhone, storedText, tabIn, tapGame, waitForKeptProgress } from "./phone.mjs";

const written = (page) => page.evaluate(() => Module.keptFolder.written);
const language = (page) => page.evaluate(() => Module.ccall("tamborly_language", "string", [], []));

// A further write-out of the page's folder than `before`, finished.
async function writtenAfter(page, before, seconds = 10) {
  return page.waitForFunction((count) => {
    const kept = Module.keptFolder;
    return kept.written > count && !kept.busy && !kept.again;
  }, before, { timeout: seconds * 1000 }).then(() => true, () => false);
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
  await tapGame(idle.page, 420, 280);
  await tapGame(idle.page, 150, -110);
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

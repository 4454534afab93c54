// The page's store: storage that cannot be read at a visit is never written over by it.
import { kLandscape, loadGame, openPhone, storedText, tabIn, waitForKeptProgress } from "./phone.mjs";

async function storedOnceThere(page, key, seconds = 20) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    const value = await storedText(page, key);
    if (value) return value;
    await page.waitForTimeout(250);
  }
  return "";
}

// A first visit keeps its progress (the daily window's start, a text the first start stores).
// A second visit whose first read of the storage fails plays on, keeping nothing; a third
// finds the first visit's progress as it was.
export async function storageThatCannotBeRead(browser, base, check) {
  const first = await openPhone(browser, kLandscape);
  await loadGame(first, `${base}/tamborly.html`);
  const kept = await storedOnceThere(first.page, "VAOpened");
  await waitForKeptProgress(first.page);
  await first.page.close();
  await new Promise((resolve) => setTimeout(resolve, 1500));  // a later second for the next visit's own start

  const refused = await tabIn(first.context);
  await refused.page.addInitScript(() => {
    const open = indexedDB.open.bind(indexedDB);
    let refusedOnce = false;
    indexedDB.open = (...args) => {
      if (refusedOnce) return open(...args);
      refusedOnce = true;
      throw new DOMException("refused for the test", "UnknownError");
    };
  });
  await loadGame(refused, `${base}/tamborly.html`);
  const fresh = await storedOnceThere(refused.page, "VAOpened");
  check(fresh !== "" && fresh !== kept, "a visit that cannot read the storage plays on, afresh", `${kept} then ${fresh}`);
  await refused.page.evaluate(() => Module.ccall("tamborly_page_hidden", null, [], []));  // as a hidden page commits
  await refused.page.waitForTimeout(2000);
  await refused.page.close();

  const third = await tabIn(first.context);
  await loadGame(third, `${base}/tamborly.html`);
  check(await storedOnceThere(third.page, "VAOpened") === kept, "what the storage held survives a visit that could not read it",
        `kept ${kept}`);
  check(first.errors.length === 0 && third.errors.length === 0, "storage: no errors in the console but the refused visit's",
        [...first.errors, ...third.errors].join(" | "));
  await first.context.close();
}

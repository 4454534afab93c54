// thumb_play.mjs - a person's play by touch on a 740 x 360 phone (pixel ratio 2), run by hand
// (about ten minutes, so not part of make test-web):
//   node tests/web/thumb_play.mjs build/web build/web-deps/npm [screenshot folder]
// Level 1 from a fresh store with its lessons, then level 1 again until ten cups have been
// served to the customer at the leftmost place, then the HUD's three buttons tapped 40 px
// beside their centres. Each cup drag is told: served where aimed, served to another customer
// whose cup order it crossed on the way (an order takes a matching dish on contact), not served
// at all, or let go as the level ended (its orders close with it). The cups are carried as a
// person carries one past other customers: along the counter under their orders, then up onto
// the aimed one; `--straight` drags them in a line.
import { mkdirSync } from "node:fs";
import { join, resolve } from "node:path";
import { gameArea, kitchenSight, launch, loadGame, openPhone, serve, storedNumber, waitInKitchen } from "./phone.mjs";
import { tally } from "./tally.mjs";

const [buildDir, npmDir, shotsArg] = process.argv.slice(2).filter((a) => !a.startsWith("--"));
const straight = process.argv.includes("--straight");
if (!buildDir || !npmDir) {
  console.error("usage: node tests/web/thumb_play.mjs BUILD_WEB NPM_DIR [SCREENSHOT_DIR] [--straight]");
  process.exit(2);
}
const shots = resolve(shotsArg ?? join(buildDir, "test-output", "thumb-play"));
mkdirSync(shots, { recursive: true });

const kPhone = { width: 740, height: 360 };
const kSlots = [-440, -140, 160, 460];  // customers' places, canvas x
const kCupsWanted = 10;
const kUnderTheOrders = -60;  // canvas y: a cup held here passes under every order picture
const kHud = [  // each 40 px from its centre, away from its neighbours, and what closes what it opens
  { name: "pause", at: { x: 596, y: 270 }, close: { x: -205, y: 15 } },
  { name: "upgrades", at: { x: 376, y: 310 }, close: { x: 505, y: 265 } },
  { name: "home", at: { x: 506, y: 270 }, close: { x: 140, y: -95 } },
];

const { check, finish } = tally();

const slotOf = (point) => kSlots.reduce((best, x, i) => (Math.abs(x - point.x) < Math.abs(kSlots[best] - point.x) ? i : best), 0);
const samePlace = (a) => (b) => b.kind === a.kind && Math.abs(b.x - a.x) < 1 && Math.abs(b.y - a.y) < 1;
function pageAt(area, p) {
  return { x: area.x + (p.x + 640) / 1280 * area.width, y: area.y + (360 - p.y) / 720 * area.height };
}

const served = await serve(resolve(buildDir));
const browser = await launch(npmDir);
const phone = await openPhone(browser, kPhone);
const { page } = phone;
const devtools = await phone.context.newCDPSession(page);
let area;

// A finger's drag at a hand's pace: down, 15 moves a leg 25 ms apart, a rest, up.
async function drag(points) {
  const touch = (type, p) => devtools.send("Input.dispatchTouchEvent", { type, touchPoints: p ? [pageAt(area, p)] : [] });
  await touch("touchStart", points[0]);
  for (let leg = 1; leg < points.length; leg++) {
    const [a, b] = [points[leg - 1], points[leg]];
    for (let i = 1; i <= 15; i++) {
      await touch("touchMove", { x: a.x + (b.x - a.x) * i / 15, y: a.y + (b.y - a.y) * i / 15 });
      await page.waitForTimeout(25);
    }
  }
  await page.waitForTimeout(150);
  await touch("touchEnd", null);
  await page.waitForTimeout(300);
}

async function tap(p) {
  const at = pageAt(area, p);
  await page.touchscreen.tap(at.x, at.y);
  await page.waitForTimeout(400);
}

async function openLevel(url) {
  await loadGame(phone, url);
  area = await gameArea(page);
  return waitInKitchen(page, (s) => s.orders && !s.covered && s, 20);
}

const cupPath = (cup, order) => (straight ? [cup, order] : [cup, { x: cup.x, y: kUnderTheOrders }, { x: order.x, y: kUnderTheOrders }, order]);

// One look at the kitchen and one gesture: coins first, then a cup, then a burger or its parts.
// Returns what a cup drag did, or null when none was made.
async function playOneGesture(s, tally) {
  if (s.coinPiles.length) {
    await tap(s.coinPiles[0]);
    return null;
  }
  const cupOrders = s.orders.filter((o) => o.kind === "Cup").sort((a, b) => a.x - b.x);
  if (cupOrders.length && s.cups.length) {
    const order = cupOrders[0];  // the leftmost first
    await drag(cupPath(s.cups[0], order));
    // A cup not served is still there, full, on its way home: a served one's place fills again
    // only seconds later.
    const after = await kitchenSight(page);
    let verdict = after.cups?.length ? "nothing" : !(after.orders ?? []).some(samePlace(order)) ? "aimed" : "elsewhere";
    // The orders close with the level: a cup let go as its results come up is rightly kept.
    if (verdict === "nothing" && await waitInKitchen(page, (k) => k.covered, 3)) verdict = "levelOver";
    tally[verdict]++;
    if (verdict === "aimed" && slotOf(order) === 0) tally.leftmost++;
    if (verdict !== "aimed") await page.screenshot({ path: join(shots, `cup-${verdict}-${Object.values(tally).reduce((a, b) => a + b) - tally.leftmost}.png`) });
    return { verdict, slot: slotOf(order) };
  }
  const burgerOrder = s.orders.find((o) => o.kind === "MeatBurger");
  const burger = s.burgers.find((b) => b.tag === "MeatBurger");
  if (burgerOrder && burger) return await drag([burger, burgerOrder]), null;
  const bun = s.burgers.find((b) => b.tag === "Burger");
  const patty = s.patties.find((p) => p.ready);
  if (bun && patty) return await drag([patty, bun]), null;
  if (!bun && !burger) await tap(s.burgerBox);
  else if (s.patties.length === 0 && !burger) await tap(s.pattyBox);
  else await page.waitForTimeout(300);
  return null;
}

try {
  // Level 1 from a fresh store: the lessons, played through, and the level to its end.
  const tally = { aimed: 0, elsewhere: 0, nothing: 0, levelOver: 0, leftmost: 0 };
  check(await openLevel(`${served.base}/tamborly.html?level=1&seed=3`) !== null, "level 1 opens by touch on a 740 x 360 phone");
  await page.screenshot({ path: join(shots, "level1-lesson-start.png") });
  let shot = 0, lastShot = 0;
  for (let coveredSince = null; ;) {
    const s = await kitchenSight(page);
    if (!s.orders) break;
    if (s.covered) {
      coveredSince ??= Date.now();
      if (Date.now() - coveredSince > 4000) break;  // the level's results
      await page.waitForTimeout(300);
      continue;
    }
    coveredSince = null;
    await playOneGesture(s, tally);
    if (shot < 45 || Date.now() - lastShot > 8000) {  // each gesture of both lessons, then now and then
      lastShot = Date.now();
      await page.screenshot({ path: join(shots, `level1-${String(++shot).padStart(2, "0")}.png`) });
    }
  }
  await page.screenshot({ path: join(shots, "level1-results.png") });
  check(await storedNumber(page, "Level1LockStatus") === 1, "level 1 with its lessons won by touch: level 2 is open");

  // Level 1 again (won: no lessons) until ten cups reached the leftmost customer.
  for (let seed = 11; tally.leftmost < kCupsWanted && seed < 40; seed++) {
    if (await openLevel(`${served.base}/tamborly.html?level=1&seed=${seed}`) === null) continue;
    for (let coveredSince = null; tally.leftmost < kCupsWanted;) {
      const s = await kitchenSight(page);
      if (!s.orders) break;
      if (s.covered) {
        coveredSince ??= Date.now();
        if (Date.now() - coveredSince > 4000) break;
        await page.waitForTimeout(300);
        continue;
      }
      coveredSince = null;
      const cup = await playOneGesture(s, tally);
      if (cup) console.log(`cup to customer ${cup.slot + 1} of 4: ${cup.verdict}`);
    }
  }
  await page.screenshot({ path: join(shots, "cups-done.png") });
  const drags = tally.aimed + tally.elsewhere + tally.nothing + tally.levelOver;
  check(tally.leftmost >= kCupsWanted, "cups served to the leftmost customer by touch, ten times", `${tally.leftmost} to the leftmost; of ${drags} cup drags ${tally.aimed} served where aimed, ${tally.elsewhere} to a customer on the way, ${tally.nothing} not served, ${tally.levelOver} let go as the level ended`);
  check(tally.nothing === 0, "no cup drag went unserved");

  // The HUD's buttons, each tapped 40 px beside its centre.
  for (const button of kHud) {
    await waitInKitchen(page, (k) => k.orders && !k.covered && k, 10);
    await tap(button.at);
    await page.waitForTimeout(600);
    check((await kitchenSight(page)).covered, `the HUD's ${button.name} button answers a tap 40 px beside its centre`);
    await page.screenshot({ path: join(shots, `hud-${button.name}.png`) });
    await tap(button.close);
    await page.waitForTimeout(1000);
  }
  check(phone.errors.length === 0, "no errors in the console", phone.errors.join(" | "));
} catch (error) {
  check(false, "the play ran to its end", error.stack);
}
await browser.close();
served.server.close();
finish("thumb play");

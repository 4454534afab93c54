// phone_in_hand.mjs - the browser test's part for a phone held sideways in the hand: on a
// 740 x 360 phone (pixel ratio 2) and an 844 x 390 one, the bars beside the game's picture
// show its backdrop, a finger there touches nothing, full screen is asked for again on the
// next tap after the player left it, and turning the phone upright mid-level pauses the level
// at once under its pause menu, where it waits, turned back, until a tap on RESUME.
import { join } from "node:path";
import { gameArea, kitchenSight, loadGame, openPhone, pixelAt, waitInKitchen } from "./phone.mjs";

const kSmallPhone = { width: 740, height: 360 };
const kWidePhone = { width: 844, height: 390 };
const kResume = { x: -205, y: 15 };  // the pause menu's RESUME, in canvas pixels

// Canvas pixels (origin at the centre, y up, 1280 x 720) to the page's pixels.
function pageAt(area, point) {
  return { x: area.x + (point.x + 640) / 1280 * area.width, y: area.y + (360 - point.y) / 720 * area.height };
}

// The game's picture and the points, top to bottom, of each bar beside it that are black.
async function blackInBars(page) {
  const area = await gameArea(page);
  const black = [];
  for (const x of [area.x / 2, area.x + area.width + area.x / 2]) {
    for (let y = 5; y < area.height; y += area.height / 12) {
      const { r, g, b } = await pixelAt(page, x, y);
      if (r + g + b < 20) black.push(`(${Math.round(x)}, ${Math.round(y)})`);
    }
  }
  return { area, black };
}

async function playing(page) {
  return waitInKitchen(page, (s) => s.orders && !s.covered && !s.frozen && s, 20);
}

function isFullScreen(page) {
  return page.evaluate(() => document.fullscreenElement === document.documentElement);
}

async function smallPhone(browser, base, check, outputDir) {
  const phone = await openPhone(browser, kSmallPhone);
  const { page } = phone;
  await loadGame(phone, `${base}/tamborly.html?level=2&seed=7`);
  check(await playing(page) !== null, "740 x 360: level 2 is being played");
  const { area, black } = await blackInBars(page);
  check(area.x > 40 && black.length === 0, "740 x 360: the bars beside the picture show the kitchen, not black", black.join(" "));
  await page.screenshot({ path: join(outputDir, "phone-740x360-kitchen.png") });

  // A tap on a bar: full screen is asked for, and nothing in the game is touched.
  await page.touchscreen.tap(area.x / 2, area.height / 2);
  await page.waitForTimeout(800);
  check(await isFullScreen(page), "740 x 360: the first tap asks for full screen");
  const afterBarTap = await kitchenSight(page);
  check(!afterBarTap.covered && !afterBarTap.frozen, "740 x 360: a tap on a side bar touches nothing in the game");
  await page.evaluate(() => document.exitFullscreen());
  await page.waitForTimeout(500);
  check(!await isFullScreen(page), "740 x 360: the player left full screen");
  await page.touchscreen.tap(area.x / 2, area.height / 2);
  await page.waitForTimeout(800);
  check(await isFullScreen(page), "740 x 360: the next tap after leaving full screen asks for it again");

  await page.evaluate(() => document.exitFullscreen());  // the browser turns only a window that is not full screen
  await page.waitForTimeout(300);
  await page.setViewportSize({ width: kSmallPhone.height, height: kSmallPhone.width });
  await page.waitForTimeout(300);
  const upright = await kitchenSight(page);
  check(upright.covered && upright.frozen, "740 x 360: turned upright mid-level, the level pauses at once under the pause menu");
  await page.screenshot({ path: join(outputDir, "phone-360x740-turned.png") });
  await page.setViewportSize(kSmallPhone);
  await page.waitForTimeout(1500);
  const turnedBack = await kitchenSight(page);
  check(turnedBack.covered && turnedBack.frozen, "740 x 360: turned back, the level still waits under the pause menu");
  await page.screenshot({ path: join(outputDir, "phone-740x360-paused-after-turn.png") });
  const resume = pageAt(await gameArea(page), kResume);
  await page.touchscreen.tap(resume.x, resume.y);
  check(await playing(page) !== null, "740 x 360: a tap on RESUME plays on");
  check(phone.errors.length === 0, "740 x 360: no errors in the console", phone.errors.join(" | "));
  await phone.context.close();
}

async function widePhone(browser, base, check, outputDir) {
  const phone = await openPhone(browser, kWidePhone);
  const { page } = phone;
  await loadGame(phone, `${base}/tamborly.html`);
  await page.waitForTimeout(4000);  // past the splash, the menu's rays turning
  const menu = await blackInBars(page);
  check(menu.area.x > 60 && menu.black.length === 0, "844 x 390: the bars beside the main menu show its rays, not black", menu.black.join(" "));
  await page.screenshot({ path: join(outputDir, "phone-844x390-menu.png") });
  await loadGame(phone, `${base}/tamborly.html?level=2&seed=7`);
  check(await playing(page) !== null, "844 x 390: level 2 is being played");
  const kitchen = await blackInBars(page);
  check(kitchen.black.length === 0, "844 x 390: the bars beside the kitchen show its wall and counter, not black", kitchen.black.join(" "));
  await page.screenshot({ path: join(outputDir, "phone-844x390-kitchen.png") });
  check(phone.errors.length === 0, "844 x 390: no errors in the console", phone.errors.join(" | "));
  await phone.context.close();
}

export async function phoneInHand(browser, base, check, outputDir) {
  await smallPhone(browser, base, check, outputDir);
  await widePhone(browser, base, check, outputDir);
}

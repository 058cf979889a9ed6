// The options "Oscilloscope" and "XY (Lissajous)" on the page: toggles in the bar, the calibres'
// steps in the bar and on the focused oscillogram's keys while an option shows them, the address
// keeping them, and the pictures the snapshot tool draws for the same setting.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { imagePanel1, lancerNavigateur, ouvrir } from "./support/navigateur.mjs";
import { imageInstantane } from "./support/instantane.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(async () => { await navigateur?.close(); });

const barre = (page) => page.getByRole("toolbar", { name: "Image et options" });
const groupe = (page) => barre(page).getByRole("group", { name: "Calibres de l'oscilloscope" });
const requeteDe = async (page) => (await page.evaluate(() => location.search)).slice(1);

test("the calibres' steps are in the bar only while an option shows them", async () => {
  const page = await ouvrir(navigateur, "?phase-i=-52");
  assert.equal(await groupe(page).isVisible(), false);
  assert.equal(await page.locator("#PaintBox1").getAttribute("tabindex"), null);
  await barre(page).getByRole("button", { name: "Oscilloscope" }).click();
  await page.waitForFunction(() => location.search.includes("oscilloscope=on"));
  assert.equal(await groupe(page).isVisible(), true);
  assert.ok((await imagePanel1(page)).pixels.equals(imageInstantane(await requeteDe(page)).pixels));

  await groupe(page).getByRole("button", { name: "Calibre de v plus grand" }).click();
  await page.waitForFunction(() => location.search.includes("volts-per-div=200"));
  assert.ok((await imagePanel1(page)).pixels.equals(imageInstantane(await requeteDe(page)).pixels));

  // The focused oscillogram's keys: V a smaller calibre, t a larger time base, a all automatic.
  await page.locator("#PaintBox1").focus();
  await page.keyboard.press("Shift+V");
  await page.waitForFunction(() => location.search.includes("volts-per-div=100"));
  await page.keyboard.press("t");
  await page.waitForFunction(() => location.search.includes("time-per-div=5m"));
  await page.keyboard.press("a");
  await page.waitForFunction(() => !location.search.includes("-per-div"));
  assert.deepEqual(page.erreurs, []);
  await page.context().close();
});

test("the figure XY from the address is the snapshot tool's", async () => {
  const requete = "xy=on&phase-i=-52&amps-per-div=100m&time=100";
  const page = await ouvrir(navigateur, `?${requete}`);
  assert.equal(await barre(page).getByRole("button", { name: "XY (Lissajous)" }).getAttribute("aria-pressed"), "true");
  assert.ok((await imagePanel1(page)).pixels.equals(imageInstantane(await requeteDe(page)).pixels));
  assert.deepEqual(page.erreurs, []);
  await page.context().close();
});

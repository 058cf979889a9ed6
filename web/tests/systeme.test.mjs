// What the browser does where the desktop would act on the window: showing or resizing the page
// repaints it (the panels are wiped and drawn again, and again at the next tick, without the time
// cursor's overlay), and the decimal separator follows the browser's language.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { controle, fermer, imagePanel1, lancerNavigateur, ouvrir, valeur } from "./support/navigateur.mjs";
import { imageInstantane } from "./support/instantane.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(() => fermer(navigateur));

// "Nettoyage" then "Tracer-courbe(s)" is a full redraw: the panels of a repaint.
const repeinte = (requete) => imageInstantane(`${requete}&click=nettoyage&click=tracer`);

for (const [nom, repeindre] of [
  ["a resize", (page) => page.setViewportSize({ width: 1500, height: 950 })],
  ["the page shown again", (page) => page.evaluate(() => document.dispatchEvent(new Event("visibilitychange")))],
]) {
  test(`${nom} repaints the window: the overlay is gone once the next tick has drawn the panels`, async () => {
    const page = await ouvrir(navigateur, "?power=on&time=120");
    const avant = await imagePanel1(page);
    await repeindre(page);
    await page.waitForTimeout(450);  // at least one tick of 200 ms
    const apres = await imagePanel1(page);
    assert.ok(!apres.pixels.equals(avant.pixels));
    assert.ok(apres.pixels.equals(repeinte("power=on&time=120").pixels));
    await page.context().close();
  });
}

test("the readouts take the decimal separator of the browser's language", async () => {
  const page = await ouvrir(navigateur, "?phase-i=-157", { locale: "fr-FR" });
  assert.equal(await valeur(page, "Edit2_Dephasage"), "(1,57rad) ou (90°)");
  assert.equal(await valeur(page, "Edit3_I"), "i(t) = 76,7.Rac(2).sin(314.t-1,57)");
  await page.context().close();
});

test("a change of language is read again; texts built afterwards use its separator", async () => {
  const page = await ouvrir(navigateur, "?phase-i=-157");
  assert.equal(await valeur(page, "Edit2_Dephasage"), "(1.57rad) ou (90°)");
  await page.evaluate(() => {
    Object.defineProperty(navigator, "language", { get: () => "de-DE", configurable: true });
    window.dispatchEvent(new Event("languagechange"));
  });
  assert.equal(await valeur(page, "Edit2_Dephasage"), "(1.57rad) ou (90°)");
  await controle(page, "ScrollBar3").focus();
  await page.keyboard.press("ArrowLeft");
  assert.equal(await valeur(page, "Edit2_Dephasage"), "(1,58rad) ou (90,6°)");
  await page.context().close();
});

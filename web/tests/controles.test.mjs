// User input reaches the window through its controls, and the page shows what the window's
// handlers did: the readouts, the nested changes of other controls, the sliders' ranges.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { controle, fermer, imagePanel1, lancerNavigateur, ouvrir, valeur } from "./support/navigateur.mjs";
import { imageInstantane } from "./support/instantane.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(() => fermer(navigateur));

const coche = (page, nom) => page.locator(`[data-controle="${nom}"] input`).isChecked();

async function touches(page, nom, ...noms) {
  await controle(page, nom).focus();
  for (const t of noms) await page.keyboard.press(t);
}

test("the keyboard moves the phase slider of v and its readouts follow", async () => {
  const page = await ouvrir(navigateur);
  await touches(page, "ScrollBar2", "ArrowRight");
  assert.equal(await valeur(page, "ScrollBar2"), "1");
  assert.equal(await valeur(page, "Edit1_U"), "v(t) = 230.Rac(2).sin(314.t+0.01)");
  assert.match(await valeur(page, "Edit2_Dephasage"), /^\(0\.01rad\)/);
  await touches(page, "ScrollBar2", "End", "ArrowRight", "PageDown");
  assert.equal(await valeur(page, "ScrollBar2"), "629");  // the window's slider clamps
  await touches(page, "ScrollBar2", "Home", "ArrowLeft", "ArrowUp");
  assert.equal(await valeur(page, "ScrollBar2"), "-629");
  assert.equal(await valeur(page, "Edit1_U"), "v(t) = 230.Rac(2).sin(314.t-6.29)");
  await page.context().close();
});

test("on the vertical amplitude slider Up goes towards the top, the minimum, the largest amplitude", async () => {
  const page = await ouvrir(navigateur);
  await touches(page, "ScrollBar1", "ArrowUp");
  assert.equal(await valeur(page, "ScrollBar1"), "-231");
  assert.equal(await valeur(page, "Edit1_U"), "v(t) = 231.Rac(2).sin(314.t+0)");
  await touches(page, "ScrollBar1", "Home");
  assert.equal(await valeur(page, "Edit3_I"), "i(t) = 83.3.Rac(2).sin(314.t+0)");
  await touches(page, "ScrollBar1", "End");
  assert.equal(await valeur(page, "ScrollBar1"), "0");
  await page.context().close();
});

test("at start the focus is on \"Nettoyage\": Space clears the panels", async () => {
  const page = await ouvrir(navigateur);
  await page.keyboard.press("Space");
  assert.ok((await imagePanel1(page)).pixels.equals(imageInstantane("click=nettoyage").pixels));
  await page.context().close();
});

test("the pulsation slider rewrites the frequency and the period", async () => {
  const page = await ouvrir(navigateur);
  await touches(page, "ScrollBar8", "Home");
  assert.equal(await valeur(page, "ScrollBar8"), "214");
  assert.notEqual(await valeur(page, "Edit4_freq"), "Fréquence f(Hz) = 50");
  assert.notEqual(await valeur(page, "Edit5_T"), "Période T(ms) = 20");
  assert.match(await valeur(page, "Edit1_U"), /sin\(214\.t\+0\)$/);
  await page.context().close();
});

// Each special case sets the cursor to 0, checks "courant i(t)" and moves the phase slider of v.
const casParticuliers = [
  { bouton: "ButtonQuadratureAV", phaseI: 100, phaseV: "257" },
  { bouton: "ButtonEnOppo", phaseI: 315, phaseV: "1" },
];
for (const c of casParticuliers) {
  test(`${c.bouton} with the phase of i at ${c.phaseI} moves the phase slider of v to ${c.phaseV}`, async () => {
    const page = await ouvrir(navigateur, `?phase-i=${c.phaseI}&current=off&time=90`);
    await controle(page, c.bouton).click();
    assert.equal(await valeur(page, "ScrollBar2"), c.phaseV);
    assert.equal(await valeur(page, "ScrollBar4"), "0");
    assert.equal(await coche(page, "CheckBoxCourant"), true);
    await page.context().close();
  });
}

test("checking \"puissance p(t)\" checks \"courant i(t)\" through the window's handler", async () => {
  const page = await ouvrir(navigateur);
  await page.getByText("puissance p(t)").click();
  assert.deepEqual([await coche(page, "CheckBoxPuissance"), await coche(page, "CheckBoxCourant")], [true, true]);
  await page.getByText("courant i(t)").click();
  assert.deepEqual([await coche(page, "CheckBoxPuissance"), await coche(page, "CheckBoxCourant")], [true, false]);
  await page.context().close();
});

test("\"Initialisation\" brings every control back to its start value", async () => {
  const page = await ouvrir(navigateur, "?amplitude=100&phase-v=50&phase-i=-20&pulsation=400&time=33&power=on");
  await controle(page, "Btn_Init").click();
  const valeurs = [];
  for (const n of ["ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar8"]) valeurs.push(await valeur(page, n));
  assert.deepEqual(valeurs, ["-230", "0", "0", "0", "314"]);
  assert.deepEqual([await coche(page, "CheckBoxPuissance"), await coche(page, "CheckBoxCourant")], [false, false]);
  await page.context().close();
});

test("the animation moves the time cursor along the period and the panels with it", async () => {
  const page = await ouvrir(navigateur);
  const oscillogramme = () => page.$eval("#PaintBox1", (c) => c.toDataURL());
  const avant = await oscillogramme();
  await page.getByText("Animation = f(t)").click();
  await page.waitForFunction(() => Number(document.querySelector('[data-controle="ScrollBar4"]').getAttribute("aria-valuenow")) >= 6);
  const position = Number(await valeur(page, "ScrollBar4"));
  assert.equal(position % 3, 0);
  assert.notEqual(await oscillogramme(), avant);
  await page.getByText("Animation = f(t)").click();
  const arretee = await valeur(page, "ScrollBar4");
  await page.waitForTimeout(500);
  assert.equal(await valeur(page, "ScrollBar4"), arretee);
  assert.deepEqual(page.erreurs, []);
  await page.context().close();
});

// The circuit R, L, C in the page: a toggle in the page's bar and a panel outside the window,
// shown while the circuit is on; its controls give the snapshot tool's picture of the same
// actions, and the address keeps the circuit.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { controle, imagePanel1, lancerNavigateur, ouvrir } from "./support/navigateur.mjs";
import { imageInstantane } from "./support/instantane.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(async () => { await navigateur?.close(); });

const bascule = (page) => page.getByRole("toolbar", { name: "Image et options" })
  .getByRole("button", { name: "Circuit R, L, C" });
const panneau = (page) => page.locator("#panneau-circuit");
const requeteDe = async (page) => (await page.evaluate(() => location.search)).slice(1);

// Panel1 against the tool's picture of the same actions, whose columns right of Panel1 hold the
// drawing areas of the panels shown.
async function memesPixels(page, requete, separateur) {
  const vue = await imagePanel1(page);
  const outil = imageInstantane(requete, separateur);
  const ligne = vue.largeur * 4;
  const gauche = Buffer.concat(Array.from({ length: vue.hauteur },
    (_, y) => outil.pixels.subarray(y * outil.largeur * 4, y * outil.largeur * 4 + ligne)));
  assert.ok(vue.pixels.equals(gauche), `not the tool's picture of ${requete}`);
}

const recouvre = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;

test("the toggle shows the panel beside the window, never over it, and turns the circuit on and off", async () => {
  const page = await ouvrir(navigateur);
  assert.equal(await bascule(page).getAttribute("aria-pressed"), "false");
  assert.ok(await panneau(page).isHidden());
  await bascule(page).click();
  assert.equal(await bascule(page).getAttribute("aria-pressed"), "true");
  assert.ok(await panneau(page).isVisible());
  const p = await panneau(page).boundingBox(), f = await page.locator("#fenetre").boundingBox();
  assert.ok(!recouvre(p, f), `panel ${JSON.stringify(p)} over the window ${JSON.stringify(f)}`);
  await memesPixels(page, "circuit=serie");
  // What the circuit sets, the window's own controls no longer take, and say why.
  const oppo = page.getByRole("button", { name: "Opposition de Ph." });
  assert.ok(await oppo.isDisabled());
  assert.match(await oppo.getAttribute("title"), /\|φ\| ≤ 90°/);
  const phaseI = controle(page, "ScrollBar3");
  assert.equal(await phaseI.getAttribute("aria-disabled"), "true");
  const avant = await phaseI.getAttribute("aria-valuenow");
  await phaseI.press("ArrowRight");
  assert.equal(await phaseI.getAttribute("aria-valuenow"), avant);
  await memesPixels(page, "circuit=serie");
  const lectures = page.getByRole("status", { name: "Grandeurs du circuit" });
  assert.match(await lectures.innerText(), /f₀ = 50.33 Hz/);
  await page.waitForFunction(() => location.search.includes("circuit=serie"));
  await bascule(page).press("Enter");
  assert.ok(await panneau(page).isHidden());
  await memesPixels(page, "");
  assert.ok(await oppo.isEnabled());
  assert.equal(await oppo.getAttribute("title"), null);
  assert.equal(await phaseI.getAttribute("aria-disabled"), "false");
  assert.deepEqual(page.erreurs, []);
  await page.context().close();
});

// The fields take the window's separator (here a comma) or a point, and an SI prefix; a value
// refused changes nothing and says why.
test("the panel's controls give the snapshot tool's picture of the same actions", async () => {
  const page = await ouvrir(navigateur, "?circuit=serie&current=on", { locale: "fr-FR" });
  const champ = (nom) => page.getByRole("textbox", { name: nom });
  await champ("Résistance R en Ω").fill("4,7k");
  await champ("Résistance R en Ω").press("Enter");
  await page.getByRole("slider", { name: "Inductance L, série E12" }).press("ArrowLeft");
  await champ("Capacité C en F").fill("10.5u");
  await champ("Capacité C en F").press("Tab");
  await controle(page, "ScrollBar8").press("ArrowRight");
  // The coil's resistance: its slider from 0, then its field.
  const bobine = page.getByRole("slider", { name: "Résistance de la bobine r, série E12" });
  await bobine.press("ArrowRight");
  assert.equal(await bobine.getAttribute("aria-valuetext"), "1Ω");
  await champ("Résistance de la bobine r en Ω").fill("22");
  await champ("Résistance de la bobine r en Ω").press("Enter");
  assert.match(await page.getByRole("status", { name: "Grandeurs du circuit" }).innerText(), /U_r = /);
  const actions = "circuit=serie&current=on&resistance=4.7k&inductance=820m&capacitance=10.5u&pulsation=315" +
    "&coil-resistance=22";
  await memesPixels(page, actions, ",");
  assert.equal(await champ("Résistance R en Ω").inputValue(), "4,7k");

  await champ("Inductance L en H").fill("1kk");
  await champ("Inductance L en H").press("Enter");
  assert.match(await page.locator(".circuit-message").innerText(),
    /^L : « 1kk » n'est pas une valeur de 10m à 10 henrys/);
  await memesPixels(page, actions, ",");

  await page.getByRole("radio", { name: "Parallèle" }).check();
  await page.getByRole("checkbox", { name: "Résistance R présente" }).uncheck();
  await memesPixels(page, `${actions}&circuit=parallele&components=lc`, ",");
  // The last component checked stays so.
  await page.getByRole("checkbox", { name: "Inductance L présente" }).uncheck();
  assert.ok(await page.getByRole("checkbox", { name: "Capacité C présente" }).isDisabled());

  // The address written reopens the same picture and the same panel.
  await page.waitForFunction(() => location.search.includes("components=c"));
  const autre = await ouvrir(navigateur, `?${await requeteDe(page)}`, { locale: "fr-FR" });
  assert.ok((await imagePanel1(autre)).pixels.equals((await imagePanel1(page)).pixels));
  assert.ok(await panneau(autre).isVisible());
  assert.equal(await autre.getByRole("textbox", { name: "Capacité C en F" }).inputValue(), "10,5µ");
  assert.deepEqual([...page.erreurs, ...autre.erreurs], []);
  await page.context().close();
  await autre.context().close();
});

// The compensation: its target's slider and field and its button show in that wiring only; the
// button puts in the capacitor the target needs, as `capacitance=target` does for the tool; the
// toggle turns the circuit off and on again in that wiring.
test("the compensation's button puts in the capacitor its target needs", async () => {
  const page = await ouvrir(navigateur, "?circuit=serie&current=on&amplitude=230&resistance=19&inductance=80.9m",
    { locale: "fr-FR" });
  const bouton = page.getByRole("button", { name: "C pour ce cos φ₂" });
  assert.ok(await bouton.isHidden());
  await page.getByRole("radio", { name: "Charge R-L + condensateur" }).check();
  assert.ok(await bouton.isVisible());
  const cible = page.getByRole("slider", { name: "Facteur de puissance visé cos φ₂" });
  await cible.press("ArrowRight");
  assert.equal(await cible.getAttribute("aria-valuetext"), "0,94");
  await bouton.click();
  const lectures = page.getByRole("status", { name: "Grandeurs du circuit" });
  assert.match(await lectures.innerText(), /cos φ₂ = 0,940/);
  // The power triangle, drawn by our canvas, shows in that wiring.
  const triangle = page.getByRole("img", { name: "Triangle des puissances" });
  assert.ok(await triangle.isVisible());
  const actions = "circuit=serie&current=on&amplitude=230&resistance=19&inductance=80.9m&circuit=compensation" +
    "&target-power-factor=0.94&capacitance=target";
  await memesPixels(page, actions, ",");
  await bascule(page).press("Enter");
  await bascule(page).press("Enter");
  assert.ok(await page.getByRole("radio", { name: "Charge R-L + condensateur" }).isChecked());
  await memesPixels(page, actions, ",");
  assert.deepEqual(page.erreurs, []);
  await page.context().close();
});

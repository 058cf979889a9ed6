// The mode "Triphasé" in the page: a toggle in the page's bar and its panel outside the window,
// shown while the mode is on; its controls give the snapshot tool's picture of the same actions,
// the address keeps the mode, and the changes are announced.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { imagePanel1, lancerNavigateur, ouvrir } from "./support/navigateur.mjs";
import { imageInstantane } from "./support/instantane.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(async () => { await navigateur?.close(); });

const barre = (page) => page.getByRole("toolbar", { name: "Image et options" });
const bascule = (page) => barre(page).getByRole("button", { name: "Triphasé" });
const panneau = (page) => page.locator("#panneau-triphase");
const requeteDe = async (page) => (await page.evaluate(() => location.search)).slice(1);

// Panel1 against the tool's picture of the same query (its own columns: the mode draws no area).
async function memesPixels(page, requete) {
  const vue = await imagePanel1(page);
  const outil = imageInstantane(requete);
  const ligne = vue.largeur * 4;
  const gauche = Buffer.concat(Array.from({ length: vue.hauteur },
    (_, y) => outil.pixels.subarray(y * outil.largeur * 4, y * outil.largeur * 4 + ligne)));
  assert.ok(vue.pixels.equals(gauche), `not the tool's picture of ${requete}`);
}

const annonce = (page) => page.locator('[aria-live="polite"]').first();

test("the toggle turns the mode on with its panel, the address keeps it, and off again", async () => {
  const page = await ouvrir(navigateur, "?current=on");
  assert.equal(await bascule(page).getAttribute("aria-pressed"), "false");
  assert.ok(await panneau(page).isHidden());
  await bascule(page).click();
  assert.equal(await bascule(page).getAttribute("aria-pressed"), "true");
  assert.ok(await panneau(page).isVisible());
  await page.waitForFunction(() => location.search.includes("three-phase=etoile-neutre"));
  await memesPixels(page, await requeteDe(page));
  assert.match(await annonce(page).textContent(), /Triphasé : couplage Étoile avec neutre/);
  const lectures = page.getByRole("status", { name: "Grandeurs du réseau triphasé" });
  assert.match(await lectures.innerText(), /I_N = ≈ 0 A/);

  // Opened from that address, the page is in the mode.
  const autre = await ouvrir(navigateur, `?${await requeteDe(page)}`);
  assert.equal(await bascule(autre).getAttribute("aria-pressed"), "true");
  assert.ok(await panneau(autre).isVisible());
  await autre.context().close();

  await bascule(page).press("Enter");
  assert.ok(await panneau(page).isHidden());
  assert.match(await annonce(page).textContent(), /Triphasé arrêté/);
  await memesPixels(page, "current=on");
  assert.deepEqual(page.erreurs, []);
  await page.context().close();
});

test("the panel's coupling, balance and a phase's field give the tool's picture of the same actions", async () => {
  const page = await ouvrir(navigateur, "?three-phase=etoile-neutre&current=on&power=on");
  await page.getByRole("radio", { name: "Triangle" }).check();
  await page.getByRole("checkbox", { name: "Récepteur équilibré (la même charge sur les trois phases)" }).uncheck();
  const champ = page.getByRole("textbox", { name: "Résistance R de la phase 2 en Ω" });
  await champ.fill("220");
  await champ.press("Enter");
  await page.waitForFunction(() => location.search.includes("resistance-2=220"));
  const requete = await requeteDe(page);
  assert.match(requete, /three-phase=triangle/);
  assert.match(requete, /balanced=off/);
  await memesPixels(page, requete);
  await memesPixels(page, "resistance-2=220&balanced=off&three-phase=triangle&current=on&power=on");
  assert.deepEqual(page.erreurs, []);
  await page.context().close();
});

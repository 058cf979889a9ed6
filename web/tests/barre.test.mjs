// The page's bar above the window: the picture downloaded is the snapshot tool's picture of the
// same setting, the link copied reopens the same picture, and the option "Puissances" is a toggle
// kept in the address.

import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { after, before, test } from "node:test";

import { imagePanel1, lancerNavigateur, ouvrir } from "./support/navigateur.mjs";
import { imageInstantane, pngInstantane } from "./support/instantane.mjs";
import { lirePng } from "./support/png.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(async () => { await navigateur?.close(); });

const barre = (page) => page.getByRole("toolbar", { name: "Image et options" });
const puissances = (page) => barre(page).getByRole("button", { name: "Puissances" });

test("the bar stands above the window and does not cover it", async () => {
  const page = await ouvrir(navigateur);
  const b = await barre(page).boundingBox();
  const f = await page.locator("#fenetre").boundingBox();
  assert.ok(b.y + b.height <= f.y, `bar ends at ${b.y + b.height}, window starts at ${f.y}`);
  const noms = await barre(page).getByRole("button").allInnerTexts();
  assert.deepEqual(noms.map((n) => n.replace("✓ ", "")), ["Enregistrer l'image", "Copier le lien",
    "Intégrer…", "Saisir les valeurs…", "Exporter les données (CSV)", "Fiche…", "Puissances",
    "Contraste élevé", "Mesure du déphasage", "Oscilloscope", "XY (Lissajous)", "Circuit R, L, C", "Triphasé",
    "À propos…"]);
  assert.equal(await puissances(page).getAttribute("aria-pressed"), "false");
  await page.context().close();
});

test("the toggle turns the option on, keeps it in the address, and draws what the snapshot tool draws", async () => {
  const page = await ouvrir(navigateur, "?power=on&phase-i=-105");
  await puissances(page).click();
  assert.equal(await puissances(page).getAttribute("aria-pressed"), "true");
  await page.waitForFunction(() => location.search.includes("mean-power=on"));
  const requete = (await page.evaluate(() => location.search)).slice(1);
  const attendue = imageInstantane(requete);
  assert.ok((await imagePanel1(page)).pixels.equals(attendue.pixels));
  assert.ok(!attendue.pixels.equals(imageInstantane("power=on&phase-i=-105").pixels));

  // Opened from that address, the page shows the option on.
  const autre = await ouvrir(navigateur, `?${requete}`);
  assert.equal(await puissances(autre).getAttribute("aria-pressed"), "true");
  assert.ok((await imagePanel1(autre)).pixels.equals(attendue.pixels));
  await puissances(autre).press("Enter");
  assert.equal(await puissances(autre).getAttribute("aria-pressed"), "false");
  assert.ok((await imagePanel1(autre)).pixels.equals(imageInstantane("power=on&phase-i=-105").pixels));
  assert.deepEqual([...page.erreurs, ...autre.erreurs], []);
  await page.context().close();
  await autre.context().close();
});

// Also after "Contraste élevé" is turned on in the bar: the face around the panels follows it.
test("the downloaded picture is the snapshot tool's picture of the setting", async () => {
  const requete = "amplitude=250&power=on&mean-power=on&phase-v=-200&time=120";
  const page = await ouvrir(navigateur, `?${requete}`, { acceptDownloads: true });
  const telecharger = async () => {
    const [telechargement] = await Promise.all([
      page.waitForEvent("download"),
      barre(page).getByRole("button", { name: "Enregistrer l'image" }).click(),
    ]);
    assert.equal(telechargement.suggestedFilename(), "dephasage.png");
    return lirePng(await readFile(await telechargement.path()));
  };
  const image = await telecharger();
  assert.deepEqual([image.largeur, image.hauteur], [1097, 513]);
  assert.ok(image.pixels.equals(imageInstantane(requete).pixels));

  await barre(page).getByRole("button", { name: "Contraste élevé" }).click();
  const contrastee = await telecharger();
  const attendue = imageInstantane(`${requete}&high-contrast=on`);
  assert.ok(!attendue.pixels.equals(image.pixels));
  assert.ok(contrastee.pixels.equals(attendue.pixels));
  await page.context().close();
});

// With the circuit on, its schematic stands at the right of the panels, as the tool writes it;
// turned off, the picture is the panels alone again.
test("the downloaded picture holds the circuit's schematic as the snapshot tool's does", async () => {
  const requete = "circuit=parallele&components=rc&current=on";
  const page = await ouvrir(navigateur, `?${requete}`, { acceptDownloads: true });
  const telecharger = async () => {
    const [telechargement] = await Promise.all([
      page.waitForEvent("download"),
      barre(page).getByRole("button", { name: "Enregistrer l'image" }).click(),
    ]);
    return lirePng(await readFile(await telechargement.path()));
  };
  const image = await telecharger();
  const attendue = pngInstantane(requete);
  assert.deepEqual([image.largeur, image.hauteur], [1097 + 244 + 16, 513]);
  assert.deepEqual([attendue.largeur, attendue.hauteur], [image.largeur, image.hauteur]);
  assert.ok(image.pixels.equals(attendue.pixels));
  await barre(page).getByRole("button", { name: "Schéma" }).click();
  const sans = await telecharger();
  assert.deepEqual([sans.largeur, sans.hauteur], [1097, 513]);
  assert.ok(sans.pixels.equals(pngInstantane(`${requete}&schematic=off`).pixels));
  await page.context().close();
});

// The toggle "Courbe de résonance" shows while the circuit is on; pressed, the curve stands in the
// circuit's panel, is kept in the address and the downloaded picture is the tool's with it.
test("the resonance curve's toggle, its drawing and the downloaded picture as the tool's", async () => {
  const requete = "circuit=serie&current=on";
  const page = await ouvrir(navigateur, `?${requete}`, { acceptDownloads: true });
  const bascule = barre(page).getByRole("button", { name: "Courbe de résonance" });
  assert.ok(await bascule.isVisible());
  assert.equal(await bascule.getAttribute("aria-pressed"), "false");
  await bascule.click();
  assert.equal(await bascule.getAttribute("aria-pressed"), "true");
  const courbe = page.getByRole("img", { name: "Courbe de résonance" });
  assert.ok(await courbe.isVisible());
  await page.waitForFunction(() => location.search.includes("resonance-curve=on"));
  const [telechargement] = await Promise.all([
    page.waitForEvent("download"),
    barre(page).getByRole("button", { name: "Enregistrer l'image" }).click(),
  ]);
  const image = lirePng(await readFile(await telechargement.path()));
  const attendue = pngInstantane(`${requete}&resonance-curve=on`);
  assert.deepEqual([image.largeur, image.hauteur], [attendue.largeur, attendue.hauteur]);
  assert.ok(image.pixels.equals(attendue.pixels));
  // Off with the circuit.
  await barre(page).getByRole("button", { name: "Circuit R, L, C" }).click();
  assert.equal(await bascule.isVisible(), false);
  await page.context().close();
});

test("the copied link reopens the same picture", async () => {
  const page = await ouvrir(navigateur, "?phase-i=100&click=quadrature-av&mean-power=on");
  await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
  await page.locator('[data-controle="ScrollBar4"]').press("End");  // moved just now: not yet in the address bar
  await barre(page).getByRole("button", { name: "Copier le lien" }).click();
  await page.getByRole("status").filter({ hasText: "Lien copié." }).waitFor();
  const lien = await page.evaluate(() => navigator.clipboard.readText());
  assert.match(lien, /time=480/);
  const autre = await ouvrir(navigateur, new URL(lien).search);
  assert.ok((await imagePanel1(autre)).pixels.equals((await imagePanel1(page)).pixels));
  await page.context().close();
  await autre.context().close();
});

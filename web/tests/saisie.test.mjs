// The values typed in, the mains' presets and the data out, from the page's bar and its address:
// the sliders go where the snapshot tool's actions of the same names put them, a refused value
// moves nothing and says why, and the downloaded CSV is the tool's --csv byte for byte.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFile } from "node:fs/promises";
import { after, before, test } from "node:test";

import { imagePanel1, lancerNavigateur, ouvrir } from "./support/navigateur.mjs";
import { argumentsDeRequete, imageInstantane, outilInstantane } from "./support/instantane.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(async () => { await navigateur?.close(); });

const barre = (page) => page.getByRole("toolbar", { name: "Image et options" });
const formulaire = (page) => page.getByRole("dialog", { name: "Saisir les valeurs" });
const ouvrirFormulaire = async (page) => {
  await barre(page).getByRole("button", { name: "Saisir les valeurs…" }).click();
  await formulaire(page).waitFor();
};
const champ = (page, nom) => formulaire(page).getByLabel(nom, { exact: true });

test("the form moves the four sliders to the nearest positions, as the address's names do", async () => {
  const page = await ouvrir(navigateur);
  await ouvrirFormulaire(page);
  assert.equal(await champ(page, "Tension efficace U (V)").inputValue(), "230");
  assert.equal(await champ(page, "Fréquence f (Hz)").inputValue(), "50");
  await champ(page, "Tension efficace U (V)").fill("120 V");
  await champ(page, "Fréquence f (Hz)").fill("60");
  await champ(page, "Phase de v(t) (° ou rad)").fill("30°");
  await champ(page, "Phase de i(t) (° ou rad)").fill("-1.57rad");
  await champ(page, "Phase de i(t) (° ou rad)").press("Enter");
  await formulaire(page).waitFor({ state: "hidden" });
  await page.waitForFunction(() => location.search.includes("pulsation=377"));
  const adresse = new URLSearchParams((await page.evaluate(() => location.search)).slice(1));
  assert.deepEqual(["amplitude", "pulsation", "phase-v", "phase-i"].map((n) => adresse.get(n)), ["120", "377", "52", "-157"]);
  const typees = "voltage=120&frequency=60&phase-v-degrees=30&phase-i-degrees=-1.57rad";
  assert.ok((await imagePanel1(page)).pixels.equals(imageInstantane(typees).pixels));
  const autre = await ouvrir(navigateur, `?${typees}`);
  assert.ok((await imagePanel1(autre)).pixels.equals(imageInstantane(typees).pixels));
  assert.deepEqual([...page.erreurs, ...autre.erreurs], []);
  await page.context().close();
  await autre.context().close();
});

test("a value out of range is refused with its range and moves nothing", async () => {
  const page = await ouvrir(navigateur);
  const avant = await imagePanel1(page);
  await ouvrirFormulaire(page);
  await champ(page, "Tension efficace U (V)").fill("120");
  await champ(page, "Fréquence f (Hz)").fill("70");
  await formulaire(page).getByRole("button", { name: "OK" }).click();
  await assert.doesNotReject(formulaire(page).getByRole("alert").filter({ hasText: "70" }).waitFor());
  assert.equal(await formulaire(page).getByRole("alert").innerText(),
    "Fréquence f (Hz) : « 70 » est hors de la plage de la fréquence, de 34 à 66 Hz.");
  assert.ok(await formulaire(page).isVisible());
  await formulaire(page).getByRole("button", { name: "Annuler" }).click();
  assert.ok((await imagePanel1(page)).pixels.equals(avant.pixels));
  await page.context().close();
});

test("a preset moves the amplitude and the pulsation and keeps the circuit's components", async () => {
  const page = await ouvrir(navigateur, "?circuit=parallele&resistance=470&components=rl&phase-v=100");
  await ouvrirFormulaire(page);
  await formulaire(page).getByRole("button", { name: "Secteur 120 V – 60 Hz" }).click();
  await page.waitForFunction(() => location.search.includes("pulsation=377"));
  const attendue = "circuit=parallele&resistance=470&components=rl&phase-v=100&mains=120-60";
  assert.ok((await imagePanel1(page)).pixels.equals(imageInstantane(attendue).pixels));
  const adresse = await page.evaluate(() => location.search);
  assert.match(adresse, /resistance=470/);
  assert.match(adresse, /components=rl/);
  await page.context().close();
});

test("the downloaded data are the snapshot tool's CSV, with the window's separator", async () => {
  for (const requete of ["circuit=serie&current=on&pulsation=311", "decimal-separator=,&phase-i=-105"]) {
    const page = await ouvrir(navigateur, `?${requete}`, { acceptDownloads: true });
    const [telechargement] = await Promise.all([
      page.waitForEvent("download"),
      barre(page).getByRole("button", { name: "Exporter les données (CSV)" }).click(),
    ]);
    assert.equal(telechargement.suggestedFilename(), "dephasage.csv");
    const recu = await readFile(await telechargement.path(), "utf8");
    const attendu = execFileSync(outilInstantane, [...argumentsDeRequete(requete), "--csv", "-"], { encoding: "utf8" });
    assert.equal(recu, attendu);
    assert.equal(await page.locator("#etat-barre").innerText(), "Données exportées : dephasage.csv");
    await page.context().close();
  }
});

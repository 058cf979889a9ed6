// The page in each language of the catalogue: chosen by "lang=" in the address, else by the
// browser's languages, else French; its HTML, its title, the window's texts and pictures in it
// (the same as the snapshot tool's with --language), the selector on the title bar that changes it and
// keeps the setting, and axe-core's checks in every language.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";

import AxeBuilder from "@axe-core/playwright";

import { Langues, NomsLangues, Traductions } from "../dist/app/textes.mjs";
import { imagePanel1, lancerNavigateur, ouvrir, valeur } from "./support/navigateur.mjs";
import { argumentsDeRequete, outilInstantane } from "./support/instantane.mjs";
import { lirePng } from "./support/png.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(async () => { await navigateur?.close(); });

const Reglage = "power=on&phase-i=157&mean-power=on";
const Affichages = ["Edit1_U", "Edit2_Dephasage", "Edit3_I", "Edit4_freq", "Edit5_T"];

// The snapshot tool's JSON and Panel1 for the same setting in `langue`.
function instantane(langue) {
  const dossier = mkdtempSync(join(tmpdir(), "dephasage-langue-"));
  try {
    const png = join(dossier, "p.png");
    const json = execFileSync(outilInstantane, [...argumentsDeRequete(Reglage), "--language", langue, "--png", png, "--json", "-"],
      { encoding: "utf8" });
    const image = lirePng(readFileSync(png));
    const lignes = [];
    for (let y = 0; y < image.hauteur; ++y)
      lignes.push(image.pixels.subarray(y * image.largeur * 4, (y * image.largeur + 1097) * 4));
    return { json: JSON.parse(json), panel1: Buffer.concat(lignes) };
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
}

// Without high contrast the original's colours stand, some below 4.5 : 1: every rule but that one.
async function violations(page, regles = []) {
  const r = await new AxeBuilder({ page }).withTags(["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]).disableRules(regles).analyze();
  return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(" ")}`);
}

test("each language: the HTML, the window's texts and pictures as the snapshot tool's, axe-core with and without high contrast", async () => {
  for (const langue of Langues) {
    const page = await ouvrir(navigateur, `?lang=${langue}&${Reglage}&decimal-separator=.`);
    const outil = instantane(langue);
    assert.equal(await page.evaluate(() => document.documentElement.lang), langue);
    for (const nom of Affichages) assert.equal(await valeur(page, nom), outil.json.readouts[nom], `${langue} ${nom}`);
    assert.ok((await imagePanel1(page)).pixels.equals(outil.panel1), `${langue}: Panel1 as the snapshot tool draws it`);
    const html = await page.evaluate(() => ({
      zone: document.getElementById("zone-client").getAttribute("aria-label"),
      titre: document.getElementById("barre-titre").getAttribute("title"),
      description: document.querySelector("meta[name=description]").content,
      onglet: document.title,
      legende: document.getElementById("barre-titre").textContent,
    }));
    const propres = Traductions[langue] ?? {};
    if (propres["page.ZoneClient"]) assert.equal(html.zone, propres["page.ZoneClient"], langue);
    if (propres["page.PleinEcran"]) assert.equal(html.titre, propres["page.PleinEcran"], langue);
    if (propres["page.Description"]) assert.equal(html.description, propres["page.Description"], langue);
    assert.equal(html.onglet, html.legende);
    assert.deepEqual(page.erreurs, []);
    assert.deepEqual(await violations(page, ["color-contrast"]), [], langue);
    await page.getByRole("toolbar").locator('[data-option="high-contrast"]').click();
    assert.deepEqual(await violations(page), [], `${langue}, high contrast`);
    await page.context().close();
  }
});

test("without lang=, the first of the browser's languages the catalogue has, else French", async () => {
  const cas = [
    { locale: "de-CH", requete: "", attendue: "de" },
    { locale: "pt-BR", requete: "", attendue: "pt" },
    { locale: "ja-JP", requete: "", attendue: "fr" },
    { locale: "es-ES", requete: "?lang=zz", attendue: "es" },
    { locale: "en-GB", requete: "?lang=it", attendue: "it" },
  ];
  for (const { locale, requete, attendue } of cas) {
    const page = await ouvrir(navigateur, requete, { locale, languesDuNavigateur: true });
    assert.equal(await page.evaluate(() => document.documentElement.lang), attendue, `${locale} ${requete}`);
    // An address's language is no setting of the window: nothing is reported.
    assert.equal(await page.locator("#messages").isHidden(), true);
    await page.context().close();
  }
});

test("the title bar's selector lists each language in its own name and changes it, the setting kept", async () => {
  const page = await ouvrir(navigateur, `?lang=de&${Reglage}`);
  const choix = page.getByRole("combobox", { name: Traductions.de?.["page.ChoixLangue"] ?? "Langue" });
  assert.equal(await choix.getAttribute("aria-label"), Traductions.de?.["page.ChoixLangue"] ?? "Langue");
  assert.equal(await choix.inputValue(), "de");
  const options = await choix.locator("option").evaluateAll((os) => os.map((o) => [o.value, o.textContent, o.lang]));
  assert.deepEqual(options, Langues.map((l) => [l, NomsLangues[l], l]));
  const avant = await valeur(page, "ScrollBar3");
  await Promise.all([page.waitForURL(/lang=it/), choix.selectOption("it")]);
  await page.waitForFunction(() => window.dephasage?.pretes === true);
  assert.equal(await page.evaluate(() => document.documentElement.lang), "it");
  assert.equal(await valeur(page, "ScrollBar3"), avant);
  assert.match(page.url(), /^[^?]*\?lang=it&/);
  await page.context().close();
});

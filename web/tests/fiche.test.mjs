// The worksheet to print, from the page's bar: the dialog's choice gives the sheet of the series
// in place of the window, with the texts of the snapshot tool's series and each picture the tool's
// own for the exercise, three times its pixels; printed (Chromium's PDF of the print media), the
// sheet alone on A4 pages, the key after the questions; a seed that is none is refused; closing
// brings the window back as it was.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { fermer, imagePanel1, lancerNavigateur, ouvrir } from "./support/navigateur.mjs";
import { outilInstantane, pngInstantane } from "./support/instantane.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(async () => { await fermer(navigateur); });

const barre = (page) => page.getByRole("toolbar", { name: "Image et options" });
const dialogue = (page) => page.getByRole("dialog", { name: "Fiche d'exercices" });
const fiche = (page) => page.getByRole("region", { name: "Fiche d'exercices" });
const mots = (texte) => texte.split(/\s+/).filter(Boolean).join(" ");

async function choisir(page, type, nombre, graine) {
  await barre(page).getByRole("button", { name: "Fiche…" }).click();
  await dialogue(page).waitFor();
  await dialogue(page).getByLabel("Type d'exercice :").selectOption(type);
  await dialogue(page).getByLabel("Nombre d'exercices :").fill(String(nombre));
  await dialogue(page).getByLabel("Graine de la série :").fill(String(graine));
  await dialogue(page).getByRole("button", { name: "OK" }).click();
}

const serieDeLOutil = (type, nombre, graine) => JSON.parse(execFileSync(outilInstantane,
  ["--exercise", type, "--count", String(nombre), "--seed", String(graine), "--json", "-"], { encoding: "utf8" })).exercise;

// Exercise n's canvas read back one pixel of every 3 × 3 block (the raster it enlarges, RGBA rows
// in base64), and whether every block is of one colour.
async function imageDeLaFiche(page, n) {
  const lue = await page.evaluate((n) => {
    const toile = document.querySelectorAll("#fiche canvas")[n];
    const donnees = toile.getContext("2d").getImageData(0, 0, toile.width, toile.height).data;
    const largeur = toile.width / 3, hauteur = toile.height / 3, blocs = new Uint8Array(largeur * hauteur * 4);
    let unies = true;
    for (let y = 0; y < hauteur; ++y)
      for (let x = 0; x < largeur; ++x)
        for (let dy = 0; dy < 3; ++dy)
          for (let dx = 0; dx < 3; ++dx)
            for (let k = 0; k < 4; ++k) {
              const v = donnees[((3 * y + dy) * toile.width + 3 * x + dx) * 4 + k];
              if (dx === 0 && dy === 0) blocs[(y * largeur + x) * 4 + k] = v;
              else if (v !== blocs[(y * largeur + x) * 4 + k]) unies = false;
            }
    let texte = "";
    for (let i = 0; i < blocs.length; i += 0x8000) texte += String.fromCharCode(...blocs.subarray(i, i + 0x8000));
    return { largeur, hauteur, unies, donnees: btoa(texte) };
  }, n);
  return { ...lue, pixels: Buffer.from(lue.donnees, "base64") };
}

test("the sheet holds the tool's series: its questions, readouts, answers and pictures, the key last", async () => {
  const page = await ouvrir(navigateur);
  const avant = await imagePanel1(page);
  await choisir(page, "power", 3, 42);
  await fiche(page).waitFor();
  assert.ok(!(await page.locator("#fenetre").isVisible()), "the window gives the sheet its place");
  const texte = mots(await fiche(page).innerText());
  const serie = serieDeLOutil("power", 3, 42).series;
  for (const [n, e] of serie.entries()) {
    assert.ok(texte.includes(mots(e.question)), `question ${n + 1}`);
    assert.ok(texte.includes(mots(`Exercice ${n + 1} : ${e.answer}`)), `answer ${n + 1}`);
    assert.ok(texte.includes(mots(e.solution)), `solution ${n + 1}`);
    assert.ok(texte.indexOf(mots(e.question)) < texte.indexOf("Corrigé"), "the key after the questions");
  }
  assert.ok(texte.includes("Série 42, 3 exercices") && texte.includes("Nom :") && texte.includes("Classe :"));
  // The first picture: the tool's for the first exercise, each pixel a 3 × 3 block.
  const image = await imageDeLaFiche(page, 0);
  const outil = pngInstantane("exercise=power&count=3&seed=42");
  assert.deepEqual([image.largeur, image.hauteur], [outil.largeur, outil.hauteur]);
  assert.ok(image.unies, "each pixel is repeated, never smoothed");
  assert.ok(image.pixels.equals(outil.pixels), "the picture is the tool's");
  assert.equal(await page.locator("#fiche canvas").count(), 3);

  await fiche(page).getByRole("button", { name: "Fermer la fiche" }).click();
  assert.ok(await page.locator("#fenetre").isVisible());
  assert.ok(!(await fiche(page).isVisible()));
  assert.ok((await imagePanel1(page)).pixels.equals(avant.pixels), "the window as it was");
  assert.equal(await page.evaluate(() => document.activeElement.textContent), "Fiche…");
  assert.deepEqual(page.erreurs, []);
  await page.context().close();
});

test("printed, the sheet is alone on A4 pages; without it, the window prints as before", async () => {
  const page = await ouvrir(navigateur);
  const dossier = mkdtempSync(join(tmpdir(), "dephasage-fiche-"));
  try {
    const lire = async (nom) => {
      const chemin = join(dossier, nom);
      writeFileSync(chemin, await page.pdf({ preferCSSPageSize: true }));
      return {
        info: execFileSync("pdfinfo", [chemin], { encoding: "utf8" }),
        texte: mots(execFileSync("pdftotext", [chemin, "-"], { encoding: "utf8" })),
      };
    };
    await choisir(page, "phase", 4, 7);
    await fiche(page).waitFor();
    const { info, texte } = await lire("fiche.pdf");
    assert.match(info, /\(A4\)/);
    const pages = Number(/Pages:\s+(\d+)/.exec(info)[1]);
    assert.ok(pages >= 3, `${pages} pages for four exercises and the key`);
    for (const e of serieDeLOutil("phase", 4, 7).series) assert.ok(texte.includes(mots(e.question)));
    assert.ok(texte.includes("Corrigé"));
    for (const absent of ["Nettoyage", "Imprimer", "Fermer la fiche", "Image et options"])
      assert.ok(!texte.includes(absent), `${absent} printed`);
    await fiche(page).getByRole("button", { name: "Fermer la fiche" }).click();
    const fenetre = await lire("fenetre.pdf");
    assert.ok(fenetre.texte.includes("Enregistrer l'image") && !fenetre.texte.includes("Corrigé"));
    assert.doesNotMatch(fenetre.info, /\(A4\)/, "the window keeps the printer's paper (Letter here)");
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
  await page.context().close();
});

test("a seed that is not one is refused under the fields, and nothing is shown", async () => {
  const page = await ouvrir(navigateur);
  for (const graine of ["douze", "-1", "9007199254740992"]) {
    await choisir(page, "phase", 2, graine);
    const alerte = dialogue(page).getByRole("alert");
    await alerte.filter({ hasText: graine }).waitFor();
    assert.equal(await alerte.innerText(), `« ${graine} » n'est pas une graine : écrivez un nombre entier de 0 à 9007199254740991.`);
    assert.ok(await dialogue(page).isVisible());
    assert.ok(!(await fiche(page).isVisible()));
    await dialogue(page).getByRole("button", { name: "Annuler" }).click();
  }
  await page.context().close();
});

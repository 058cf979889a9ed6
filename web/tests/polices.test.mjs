// The page's texts in the program's own face, as on a fresh machine whose only fonts are DejaVu's
// (wider than the face the layout was made for): every caption and readout shows whole, on one
// line, at the start and with the widest readouts.

import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";

import { lancerNavigateur, ouvrir } from "./support/navigateur.mjs";

// Only DejaVu's folder; the machine's rendering rules are kept (the include), as they are there.
const dossier = mkdtempSync(join(tmpdir(), "dephasage-polices-"));
const configuration = join(dossier, "fonts.conf");
writeFileSync(configuration, `<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>${join(dossier, "cache")}</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
`);

let navigateur;
before(async () => {
  navigateur = await lancerNavigateur({ env: { ...process.env, FONTCONFIG_FILE: configuration } });
});
after(async () => {
  await navigateur?.close();
  rmSync(dossier, { recursive: true, force: true });
});

// Each text-bearing control: the width its text needs against the width it has, and the lines
// its text takes.
function mesurerLesTextes() {
  const mesures = [];
  const lignes = (noeud) => {
    const intervalle = document.createRange();
    intervalle.selectNodeContents(noeud);
    return new Set([...intervalle.getClientRects()].map((r) => Math.round(r.top))).size;
  };
  for (const e of document.querySelectorAll("#zone-client [data-controle]")) {
    const nom = e.dataset.controle;
    if (e.matches(".bouton, .etiquette")) {
      mesures.push({ nom, texte: e.textContent, besoin: e.scrollWidth, place: e.clientWidth, lignes: lignes(e) });
    } else if (e.matches(".affichage")) {
      mesures.push({ nom, texte: e.value, besoin: e.scrollWidth, place: e.clientWidth, lignes: 1 });
    } else if (e.matches(".case")) {
      const legende = e.querySelector("span");
      const besoin = legende.getBoundingClientRect().right - e.getBoundingClientRect().left;
      mesures.push({ nom, texte: legende.textContent, besoin, place: e.clientWidth, lignes: lignes(legende) });
    } else if (e.matches(".groupe")) {
      const legende = e.querySelector(".legende");
      const besoin = legende.getBoundingClientRect().right - e.getBoundingClientRect().left;
      mesures.push({ nom, texte: legende.textContent, besoin, place: e.clientWidth, lignes: lignes(legende) });
    }
  }
  return mesures;
}

test("the fonts are limited to DejaVu: Liberation Sans is not there", async () => {
  const page = await ouvrir(navigateur);
  const largeurs = await page.evaluate(() => {
    const contexte = document.createElement("canvas").getContext("2d");
    return ['13px "Liberation Sans"', '13px "DejaVu Sans"'].map((police) => {
      contexte.font = police;
      return contexte.measureText("Tracer-courbe(s)").width;
    });
  });
  assert.equal(largeurs[0], largeurs[1]);
  await page.context().close();
});

for (const requete of ["", "?amplitude=250&phase-v=-629&phase-i=629&pulsation=214",
  "?amplitude=250&phase-v=629&phase-i=-629&pulsation=414", "?amplitude=250&phase-v=-629&phase-i=-629&pulsation=414"]) {
  test(`every text shows whole on one line (${requete || "start"})`, async () => {
    const page = await ouvrir(navigateur, requete);
    await page.evaluate(() => document.fonts.ready);
    const faces = await page.evaluate(() =>
      [...document.fonts].filter((f) => f.family.replaceAll('"', "") === "Dephasage Sans" && f.status === "loaded")
        .map((f) => f.weight).sort());
    assert.deepEqual(faces, ["bold", "normal"]);
    const famille = await page.evaluate(() => getComputedStyle(document.querySelector(".bouton")).fontFamily);
    assert.match(famille, /^"Dephasage Sans"/);

    const mesures = await page.evaluate(mesurerLesTextes);
    assert.equal(mesures.length, 11 + 7 + 3 + 5 + 2);  // labels, buttons, check boxes, readouts, group boxes
    for (const m of mesures) {
      assert.ok(m.besoin <= m.place, `${m.nom} "${m.texte}" needs ${m.besoin} px, has ${m.place}`);
      assert.equal(m.lignes, 1, `${m.nom} "${m.texte}" takes ${m.lignes} lines`);
    }
    assert.ok(mesures.some((m) => m.texte.startsWith("v(t) = 250.Rac(2)")) || requete === "");
    await page.context().close();
  });
}

// The page's panels are the window's rasters shown as they are: for each setting, Panel1 as the
// page shows it equals, byte for byte, the native snapshot tool's picture of the same actions.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { fermer, imagePanel1, lancerNavigateur, ouvrir } from "./support/navigateur.mjs";
import { imageInstantane } from "./support/instantane.mjs";

const reglages = [
  { nom: "start", requete: "" },
  { nom: "quadrature with the cursor", requete: "phase-i=100&click=quadrature-av&time=120" },
  { nom: "full amplitude with the power", requete: "amplitude=250&power=on&phase-v=-200" },
  { nom: "pulsation 214 with the time at 300", requete: "pulsation=214&current=on&time=300" },
  { nom: "the time at the end of the period", requete: "phase-v=629&phase-i=-629&current=on&time=480" },
  { nom: "panels cleared", requete: "power=on&click=nettoyage" },
  { nom: "a comma separator", requete: "phase-i=-157&power=on&time=77", locale: "fr-FR", separateur: "," },
];

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(() => fermer(navigateur));

function premiereDifference(a, b) {
  for (let i = 0; i < a.pixels.length; ++i)
    if (a.pixels[i] !== b.pixels[i]) {
      const p = i >> 2;
      return `first difference at (${p % a.largeur}, ${Math.floor(p / a.largeur)})`;
    }
  return "";
}

for (const r of reglages) {
  test(`Panel1 equals the snapshot tool's picture: ${r.nom}`, async () => {
    const page = await ouvrir(navigateur, r.requete ? `?${r.requete}` : "", r.locale ? { locale: r.locale } : {});
    const vue = await imagePanel1(page);
    const attendue = imageInstantane(r.requete, r.separateur);
    assert.deepEqual([vue.largeur, vue.hauteur], [attendue.largeur, attendue.hauteur]);
    assert.ok(vue.pixels.equals(attendue.pixels), premiereDifference(vue, attendue));
    assert.deepEqual(page.erreurs, []);
    await page.context().close();
  });
}

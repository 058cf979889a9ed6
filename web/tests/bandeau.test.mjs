// The address's messages on the screens where room is short: a laptop's browser (1366 × 657), a
// phone held sideways (844 × 390) and upright (412 × 915). The banner shows each message whole and
// closes; the window shrinks by no more than one line's height for it (not at all on a wide,
// short screen, where the banner lies over the page's top); the bar's pressed caption
// "✓ Mesure du déphasage" stays on one line of its button.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { echelleDe, fermer, lancerNavigateur, ouvrir } from "./support/navigateur.mjs";

const Ecrans = [
  { nom: "a laptop's browser", viewport: { width: 1366, height: 657 } },
  { nom: "a phone held sideways", viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  { nom: "a phone upright", viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true },
];
// Each key refused by the address gives one message.
const Refus = ["amplitude=abc", "phase-v=x", "phase-i=y", "time=z", "pulsation=w", "power=peut-etre", "current=oui"];

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(() => fermer(navigateur));

// The banner: on the screen, each paragraph whole in it (it scrolls within itself where they are
// many), and the height of one of its lines.
const bandeau = (page) => page.evaluate(() => {
  const b = document.getElementById("messages");
  const r = b.getBoundingClientRect();
  const lignes = [...b.querySelectorAll("p")];
  return {
    visible: !b.hidden,
    nombre: lignes.length,
    ecran: r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth,
    coupees: lignes.filter((p) => p.scrollWidth > p.clientWidth + 1).length,
    defile: b.scrollHeight > b.clientHeight + 1 ? getComputedStyle(b).overflowY : "sans",
    ligne: parseFloat(getComputedStyle(b).fontSize) * 1.5,
  };
});

const hauteurFenetre = (page) => page.evaluate(() => document.getElementById("fenetre").getBoundingClientRect().height);

for (const e of Ecrans) {
  for (const n of [1, 7]) {
    test(`${e.viewport.width} × ${e.viewport.height}, ${e.nom}, ${n} message(s): whole, closable, and the window keeps its size`, async () => {
      const sans = await ouvrir(navigateur, "", e);
      const echelleSeule = await echelleDe(sans);
      const hauteurSeule = await hauteurFenetre(sans);
      await sans.context().close();

      const page = await ouvrir(navigateur, "?" + Refus.slice(0, n).join("&"), e);
      const b = await bandeau(page);
      assert.deepEqual([b.visible, b.nombre, b.ecran, b.coupees], [true, n, true, 0], JSON.stringify(b));
      assert.ok(b.defile === "sans" || b.defile === "auto", `the banner hides lines: ${b.defile}`);
      const perte = hauteurSeule - (await hauteurFenetre(page));
      assert.ok(perte <= b.ligne + 1, `the window lost ${perte} px of height for the banner (a line is ${b.ligne})`);
      if (e.viewport.width / e.viewport.height >= 2) assert.equal(await echelleDe(page), echelleSeule);

      await page.getByRole("button", { name: "Fermer les messages" }).click();
      assert.equal(await page.locator("#messages").isHidden(), true);
      await page.waitForFunction((s) => Number(document.getElementById("fenetre").dataset.echelle) === s, echelleSeule);
      await page.context().close();
    });
  }
}

test("the pressed \"✓ Mesure du déphasage\" stays on one line of its 24-pixel button", async () => {
  for (const e of Ecrans) {
    const page = await ouvrir(navigateur, "?measure=on", e);
    const bouton = page.getByRole("toolbar").getByRole("button", { name: "Mesure du déphasage" });
    assert.equal(await bouton.getAttribute("aria-pressed"), "true");
    const { hauteur, lignes } = await bouton.evaluate((b) => {
      const texte = document.createRange();
      texte.selectNodeContents(b);
      const hauts = new Set([...texte.getClientRects()].map((r) => Math.round(r.top)));
      return { hauteur: b.getBoundingClientRect().height, lignes: hauts.size };
    });
    assert.deepEqual([hauteur, lignes], [24, 1], `${e.nom}: ${hauteur} px, ${lignes} line(s)`);
    await page.context().close();
  }
});

// The page's layout does not move while it loads, even where the module comes late (a phone on
// a slow network): the bar's rows, which its buttons fill once the script runs, are reserved
// before, at every width where they wrap.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { adresseDuSite, attendreFenetre, fermer, lancerNavigateur, nouveauContexte } from "./support/navigateur.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(() => fermer(navigateur));

for (const largeur of [340, 412, 600, 1000]) {
  test(`${largeur} px wide, the module 1.5 s late: nothing moves`, async () => {
    const contexte = await nouveauContexte(navigateur, { viewport: { width: largeur, height: 915 }, hasTouch: true, isMobile: true, deviceScaleFactor: 2.625 });
    await contexte.addInitScript(() => {
      window.decalages = 0;
      new PerformanceObserver((liste) => {
        for (const e of liste.getEntries()) if (!e.hadRecentInput) window.decalages += e.value;
      }).observe({ type: "layout-shift", buffered: true });
    });
    await contexte.route(/\.wasm$/, async (r) => {
      await new Promise((fin) => setTimeout(fin, 1500));
      await r.continue();
    });
    const page = await contexte.newPage();
    await page.goto(adresseDuSite);
    await attendreFenetre(page);
    await page.waitForTimeout(300);
    const decalage = await page.evaluate(() => window.decalages);
    assert.ok(decalage <= 0.001, `cumulative layout shift ${decalage}`);
    await contexte.close();
  });
}

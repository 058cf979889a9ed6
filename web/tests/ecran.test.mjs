// The window fitted to the screen: at the sizes schools use, it is wholly visible, nothing
// scrolls, it fills the width or the height, the page's bar and link stay clear of it, its panels
// hold the snapshot tool's picture, and wherever a raster pixel covers at least one device pixel
// the screen shows each raster pixel as whole device pixels (no smoothing, no fringe, no seam
// between panels that touch). It is fitted again on a rotation, and full screen comes and goes
// from the title bar and F11.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { attendreFenetre, echelleDe, fermer, imagePanel1, lancerNavigateur, ouvrir } from "./support/navigateur.mjs";
import { imageInstantane } from "./support/instantane.mjs";
import { lirePng } from "./support/png.mjs";
import { ecartsAuRaster, toiles } from "./support/toiles.mjs";

const Reglage = "power=on&current=on&phase-i=-100&time=120";

const ecrans = [
  { nom: "a Chromebook under its browser's bars", viewport: { width: 1366, height: 650 } },
  { nom: "a small laptop", viewport: { width: 1280, height: 640 } },
  { nom: "a tablet", viewport: { width: 1024, height: 700 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true },
  { nom: "a phone held sideways", viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  { nom: "a projector", viewport: { width: 1920, height: 1000 } },
  { nom: "a laptop at 200 % zoom", viewport: { width: 640, height: 450 } },
];

let navigateur, attendue;
before(async () => {
  navigateur = await lancerNavigateur();
  attendue = imageInstantane(Reglage);
});
after(() => fermer(navigateur));

const cadreFenetre = (page) => page.evaluate(() => {
  const r = document.getElementById("fenetre").getBoundingClientRect();
  return { gauche: r.left, haut: r.top, droite: r.right, bas: r.bottom };
});

// The bar's buttons and the download link, each wholly on the screen and clear of the window
// (above it, or at its left on a wide, short screen): the names of those that are not.
const horsDeLaFenetre = (page) => page.evaluate(() => {
  const f = document.getElementById("fenetre").getBoundingClientRect();
  const fautifs = [];
  for (const e of document.querySelectorAll("#barre-page button, .pied a")) {
    const r = e.getBoundingClientRect();
    const ecran = r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
    const couvre = r.left < f.right && f.left < r.right && r.top < f.bottom && f.top < r.bottom;
    if (!ecran || couvre) fautifs.push(e.textContent.trim());
  }
  return fautifs;
});

async function defilement(page) {
  return page.evaluate(() => {
    const d = document.documentElement;
    window.scrollBy(300, 300);
    return { debord: [d.scrollWidth - d.clientWidth, d.scrollHeight - d.clientHeight], position: [scrollX, scrollY] };
  });
}

for (const e of ecrans) {
  const { width, height } = e.viewport;
  const ratio = e.deviceScaleFactor ?? 1;
  test(`${width} × ${height} at ratio ${ratio}, ${e.nom}: the window fits, nothing scrolls, the panels are the window's`, async () => {
    const { nom, ...options } = e;
    const page = await ouvrir(navigateur, `?${Reglage}`, options);
    const f = await cadreFenetre(page);
    assert.ok(f.gauche >= 0 && f.haut >= 0 && f.droite <= width && f.bas <= height, `window at ${JSON.stringify(f)}`);
    const remplit = Math.max((f.droite - f.gauche) / width, (f.bas - f.haut) / height);
    assert.ok(remplit >= 0.9, `fills ${remplit}`);
    assert.deepEqual(await defilement(page), { debord: [0, 0], position: [0, 0] });
    assert.equal(await page.evaluate(() => visualViewport.scale), 1);
    assert.deepEqual(await horsDeLaFenetre(page), [], "the page's bar and link beside the window, whole on the screen");

    const vue = await imagePanel1(page);
    assert.ok(vue.pixels.equals(attendue.pixels), "Panel1 differs from the snapshot tool's picture");

    const pas = (await echelleDe(page)) * ratio;
    if (pas >= 1) {
      const capture = lirePng(await page.screenshot({ scale: "device" }));
      for (const t of await toiles(page, ratio)) {
        const { ecarts, premier } = ecartsAuRaster(capture, t);
        assert.equal(ecarts, 0, premier);
      }
    }
    assert.deepEqual(page.erreurs, []);
    await page.context().close();
  });
}

// Upright, a phone shows the window at its own size in a frame that scrolls sideways
// (telephone.test.mjs); sideways again, and on a larger screen, the window is fitted whole.
test("a rotation and a new size fit the window again", async () => {
  const page = await ouvrir(navigateur, "", { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForFunction(() => document.getElementById("fenetre").dataset.echelle === "1");
  for (const [largeur, hauteur] of [[844, 390], [1600, 900]]) {
    await page.setViewportSize({ width: largeur, height: hauteur });
    await page.waitForFunction(([l, h]) => {
      const r = document.getElementById("fenetre").getBoundingClientRect();
      return r.right <= l && r.bottom <= h && Math.max(r.width / l, r.height / h) >= 0.9;
    }, [largeur, hauteur]);
  }
  await page.context().close();
});

test("a double click on the title bar and F11 toggle full screen, without the download link", async () => {
  const page = await ouvrir(navigateur);
  const pleinEcran = () => page.evaluate(() => document.fullscreenElement === document.documentElement);
  await page.locator("#barre-titre").dblclick();
  await page.waitForFunction(() => document.fullscreenElement !== null);
  assert.equal(await page.locator(".pied").isHidden(), true);
  await page.keyboard.press("F11");
  await page.waitForFunction(() => document.fullscreenElement === null);
  assert.equal(await page.locator(".pied a").isVisible(), true);
  await page.keyboard.press("F11");
  await page.waitForFunction(() => document.fullscreenElement !== null);
  assert.equal(await pleinEcran(), true);
  await page.locator("#barre-titre").dblclick();
  await page.waitForFunction(() => document.fullscreenElement === null);
  await attendreFenetre(page);
  await page.context().close();
});

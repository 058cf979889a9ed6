// A phone held upright (412 × 915, 360 × 800): the window at its own size, one of its pixels per
// CSS pixel as on a desktop at 100 %, in a frame a finger scrolls sideways (and the page up and
// down where the screen is shorter than the window). There every control passes the target-size
// audit (axe-core's rule, the one Lighthouse runs: 24 CSS pixels, or that much room around a
// smaller target), the circuit's panel and the measure's handles too; each control stands where
// the window puts it and the panels show the window's rasters. A finger pans the frame from a
// panel and moves a slider from its bar. Held sideways, or on a tablet, the window is fitted whole
// as before, and a finger takes a check box or a button a few pixels beyond its picture.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import AxeBuilder from "@axe-core/playwright";

import { controle, echelleDe, fermer, imagePanel1, lancerNavigateur, ouvrir, valeur } from "./support/navigateur.mjs";
import { imageInstantane } from "./support/instantane.mjs";
import { lirePng } from "./support/png.mjs";
import { ecartsAuRaster, toiles } from "./support/toiles.mjs";

const Telephone = { deviceScaleFactor: 2.625, hasTouch: true, isMobile: true };
const Debout = [{ width: 412, height: 915 }, { width: 360, height: 800 }];
const Bureau = { viewport: { width: 1400, height: 900 } };
const Reglage = "power=on&current=on&phase-i=-100&time=120";

let navigateur, places;
before(async () => {
  navigateur = await lancerNavigateur();
  const page = await ouvrir(navigateur, "", Bureau);
  places = await placesDesControles(page);
  await page.context().close();
});
after(() => fermer(navigateur));

// Every control's box on the screen, in the window's own pixels from the client area's corner.
const placesDesControles = (page) => page.evaluate(() => {
  const s = Number(document.getElementById("fenetre").dataset.echelle);
  const z = document.getElementById("zone-client").getBoundingClientRect();
  return [...document.querySelectorAll("#zone-client [data-controle]")].map((e) => {
    const r = e.getBoundingClientRect();
    return [e.dataset.controle, ...[r.left - z.left, r.top - z.top, r.width, r.height].map((v) => v / s)];
  });
});

// The same boxes within a pixel: each canvas is stretched by a hair, under one device pixel, so
// that its edges fall on device pixels (app/ajustement.mjs).
function memesPlaces(vues, attendues) {
  assert.deepEqual(vues.map(([nom]) => nom), attendues.map(([nom]) => nom));
  vues.forEach((v, k) => assert.ok(v.slice(1).every((x, i) => Math.abs(x - attendues[k][i + 1]) <= 1),
    `${v.join(" ")} where the desktop shows ${attendues[k].join(" ")}`));
}

const defilements = (page) => page.evaluate(() => {
  const d = document.documentElement, s = document.getElementById("scene"), f = document.getElementById("fenetre");
  return { page: d.scrollWidth - d.clientWidth, cadre: s.scrollWidth - s.clientWidth, fenetre: f.offsetWidth + 8 - s.clientWidth };
});

async function auditCibles(page) {
  const r = await new AxeBuilder({ page }).withRules(["target-size"]).analyze();
  const noeuds = (liste) => liste.flatMap((v) => v.nodes.map((n) => n.target.join(" ")));
  return { echecs: noeuds(r.violations), incertains: noeuds(r.incomplete), reussis: noeuds(r.passes).length };
}

for (const viewport of Debout) {
  const nom = `${viewport.width} × ${viewport.height}`;
  test(`${nom} upright: the window at its own size in a frame that scrolls sideways, its controls in their places, its panels the window's`, async () => {
    const page = await ouvrir(navigateur, `?${Reglage}`, { viewport, ...Telephone });
    assert.equal(await echelleDe(page), 1);
    const d = await defilements(page);
    assert.deepEqual([d.page, d.cadre], [0, d.fenetre], JSON.stringify(d));
    assert.ok(d.cadre > 800);
    memesPlaces(await placesDesControles(page), places);

    assert.ok((await imagePanel1(page)).pixels.equals(imageInstantane(Reglage).pixels));
    // Each raster pixel as whole device pixels, the frame scrolled or not, and once the circuit's
    // panel has pushed the frame down.
    const nettes = async (quand) => {
      await page.evaluate(() => new Promise(requestAnimationFrame));
      const capture = lirePng(await page.screenshot({ scale: "device" }));
      for (const t of await toiles(page, Telephone.deviceScaleFactor)) {
        const { ecarts, premier } = ecartsAuRaster(capture, t);
        assert.equal(ecarts, 0, `${quand}: ${premier}`);
      }
    };
    await nettes("at the start");
    await page.evaluate(() => { document.getElementById("scene").scrollLeft = 333; });
    await nettes("scrolled");
    await page.getByRole("toolbar").getByRole("button", { name: "Circuit R, L, C" }).tap();
    await page.locator("#panneau-circuit").waitFor();
    await nettes("under the circuit's panel");
    assert.deepEqual(page.erreurs, []);
    await page.context().close();
  });

  for (const requete of ["", "circuit=serie", "measure=on"]) {
    test(`${nom} upright${requete ? `, ${requete}` : ""}: every target passes the target-size audit`, async () => {
      const page = await ouvrir(navigateur, `?${requete}`, { viewport, ...Telephone });
      const audit = await auditCibles(page);
      assert.deepEqual([audit.echecs, audit.incertains], [[], []]);
      // The window's controls, the page's bar and its link were all measured.
      assert.ok(audit.reussis >= 29, `${audit.reussis} targets`);
      await page.context().close();
    });
  }
}

// A finger on the screen, through the browser's own touch input: pressed at `x0`, moved in steps
// to `x1` along the row `y`, lifted.
async function glisser(page, x0, x1, y) {
  const cdp = await page.context().newCDPSession(page);
  const points = [x0, ...Array.from({ length: 8 }, (_, k) => x0 + ((x1 - x0) * (k + 1)) / 8)];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: x0, y }] });
  for (const x of points.slice(1)) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x, y }] });
    await page.waitForTimeout(20);
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await page.waitForTimeout(200);
}

const cadreDefile = (page) => page.evaluate(() => document.getElementById("scene").scrollLeft);

test("upright, a finger pans the frame from a panel, drags a slider's thumb from its bar, and reaches the last button", async () => {
  const bureau = await ouvrir(navigateur, "", Bureau);
  await controle(bureau, "ButtonEnOppo").click();
  const attendu = [await valeur(bureau, "ScrollBar2"), await valeur(bureau, "ScrollBar3")];
  await bureau.context().close();

  const page = await ouvrir(navigateur, "", { viewport: Debout[0], ...Telephone });
  const pouce = await controle(page, "ScrollBar2").locator(".pouce").boundingBox();
  const avant = Number(await valeur(page, "ScrollBar2"));
  await glisser(page, pouce.x + pouce.width / 2, pouce.x + pouce.width / 2 - 100, pouce.y + pouce.height / 2);
  assert.ok(Number(await valeur(page, "ScrollBar2")) < avant - 50, await valeur(page, "ScrollBar2"));
  assert.equal(await cadreDefile(page), 0);

  const panneau = await controle(page, "PaintBox2").boundingBox();
  await glisser(page, 300, 100, panneau.y + 100);
  const decale = await cadreDefile(page);
  assert.ok(decale > 150, `the frame moved ${decale} px for 200 px of the finger`);
  assert.equal(await page.evaluate(() => document.documentElement.scrollLeft), 0);

  await controle(page, "ButtonEnOppo").tap();
  assert.deepEqual([await valeur(page, "ScrollBar2"), await valeur(page, "ScrollBar3")], attendu);
  assert.ok((await cadreDefile(page)) > 0);
  await page.context().close();
});

// A point of the client area, in the window's pixels, where the page shows it.
async function pointClient(page, x, y) {
  const s = await echelleDe(page);
  const zone = await page.locator("#zone-client").boundingBox();
  return { x: zone.x + x * s, y: zone.y + y * s };
}

const coche = (page, nom) => page.locator(`[data-controle="${nom}"] input`).isChecked();

for (const viewport of [{ width: 915, height: 412 }, { width: 768, height: 1024 }]) {
  test(`${viewport.width} × ${viewport.height}: the window fitted whole, a finger takes a check box or a button beside its picture`, async () => {
    const page = await ouvrir(navigateur, "?phase-i=100&current=off&time=90", { viewport, ...Telephone });
    assert.ok((await echelleDe(page)) < 0.7);
    assert.deepEqual(await defilements(page).then((d) => [d.page, d.cadre]), [0, 0]);
    // "puissance p(t)" spans rows 448 to 465 of the window; "Quadrature AV" rows 568 to 593.
    for (const [x, y] of [[1160, 443], [1180, 565]]) {
      const p = await pointClient(page, x, y);
      await page.touchscreen.tap(p.x, p.y);
    }
    assert.deepEqual([await coche(page, "CheckBoxPuissance"), await valeur(page, "ScrollBar2"), await valeur(page, "ScrollBar4")],
      [true, "257", "0"]);
    assert.equal(await page.locator("dialog#boite-message").isVisible(), false);
    await page.context().close();
  });
}

// Touch and pointers on a scaled window (a phone held sideways shows it at about half size, a
// projector at 1.3 times): a tap or a click hits the control under it and does what a click does
// on the desktop, and a pointer's position maps back to the window's own coordinates.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { controle, echelleDe, fermer, lancerNavigateur, ouvrir, valeur } from "./support/navigateur.mjs";

const Telephone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const Projecteur = { viewport: { width: 1920, height: 1000 } };

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(() => fermer(navigateur));

const coche = (page, nom) => page.locator(`[data-controle="${nom}"] input`).isChecked();

// A point of the client area, in the window's pixels, where the page shows it.
async function pointClient(page, x, y) {
  const s = await echelleDe(page);
  const zone = await page.locator("#zone-client").boundingBox();
  return { x: zone.x + x * s, y: zone.y + y * s };
}

test("a tap on \"Quadrature AV\" moves the phase slider of v as a click does on the desktop", async () => {
  const page = await ouvrir(navigateur, "?phase-i=100&current=off&time=90", Telephone);
  assert.ok(Math.abs((await echelleDe(page)) - 1) > 0.2);
  await controle(page, "ButtonQuadratureAV").tap();
  assert.deepEqual([await valeur(page, "ScrollBar2"), await valeur(page, "ScrollBar4"), await coche(page, "CheckBoxCourant")],
    ["257", "0", true]);
  await page.context().close();
});

// The arrows are 17 of the window's pixels long: their centres lie 8.5 pixels from the bar's ends.
const Fleches = [
  { nom: "ScrollBar2", le: 8.5, attendu: "-1" },
  { nom: "ScrollBar2", le: -8.5, attendu: "1" },
  { nom: "ScrollBar1", le: 8.5, attendu: "-231" },
  { nom: "ScrollBar1", le: -8.5, attendu: "-229" },
];
for (const [ecran, options, appuyer] of [
  ["a phone, by a tap", Telephone, (page, x, y) => page.touchscreen.tap(x, y)],
  ["a projector, by a click", Projecteur, (page, x, y) => page.mouse.click(x, y)],
]) {
  test(`on ${ecran}, the centre of a scroll bar's arrow moves that slider by 1`, async () => {
    for (const f of Fleches) {
      const page = await ouvrir(navigateur, "", options);
      const s = await echelleDe(page);
      assert.ok(Math.abs(s - 1) > 0.2);
      const r = await controle(page, f.nom).boundingBox();
      const vertical = r.height > r.width;
      const le = (f.le < 0 ? (vertical ? r.height : r.width) : 0) + f.le * s;
      await appuyer(page, ...(vertical ? [r.x + r.width / 2, r.y + le] : [r.x + le, r.y + r.height / 2]));
      assert.equal(await valeur(page, f.nom), f.attendu, `${f.nom} at ${f.le}`);
      await page.context().close();
    }
  });
}

test("taps on a check box, the free area, the about box's button and the link", async () => {
  const page = await ouvrir(navigateur, "", Telephone);
  await page.getByText("puissance p(t)").tap();
  assert.deepEqual([await coche(page, "CheckBoxPuissance"), await coche(page, "CheckBoxCourant")], [true, true]);

  const libre = await pointClient(page, 20, 700);
  await page.touchscreen.tap(libre.x, libre.y);
  const boite = page.locator("dialog#boite-message");
  assert.equal(await boite.isVisible(), true);
  await boite.getByRole("button", { name: "OK" }).tap();
  assert.equal(await boite.isVisible(), false);

  await page.context().route("https://orvin.example/**", (r) => r.fulfill({ contentType: "text/html", body: "<p>page</p>" }));
  const [onglet] = await Promise.all([page.context().waitForEvent("page"), controle(page, "Label12").tap()]);
  await onglet.waitForLoadState();
  assert.equal(onglet.url(), "https://orvin.example/");
  await page.context().close();
});

// The helper the page's own pointer handling uses, checked against where the browser says the
// pointer went down: points given in the client area's pixels come back as they were given.
test("pointer positions map back to the window's coordinates exactly", async () => {
  const page = await ouvrir(navigateur, "", Telephone);
  await page.evaluate(async () => {
    const { versElement } = await import(new URL("app/echelle.mjs", location.href));
    const zone = document.getElementById("zone-client");
    window.pointes = [];
    document.addEventListener("pointerdown", (ev) => {
      window.pointes.push({ ...versElement(zone, ev.clientX, ev.clientY), cible: ev.target.closest("[data-controle]")?.dataset.controle });
    });
  });
  const points = [[600.25, 300.5, "PaintBox1"], [1120 + 64.5, 568 + 12.5, "ButtonQuadratureAV"], [1176 + 12, 128 + 200, "ScrollBar1"]];
  for (const [x, y] of points) {
    const p = await pointClient(page, x, y);
    await page.touchscreen.tap(p.x, p.y);
  }
  const pointes = await page.evaluate(() => window.pointes);
  assert.equal(pointes.length, points.length);
  points.forEach(([x, y, cible], k) => {
    assert.ok(Math.abs(pointes[k].x - x) < 0.01 && Math.abs(pointes[k].y - y) < 0.01, `(${x}, ${y}) came back as (${pointes[k].x}, ${pointes[k].y})`);
    assert.equal(pointes[k].cible, cible);
  });
  await page.context().close();
});

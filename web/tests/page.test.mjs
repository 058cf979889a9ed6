// The window as a page: its caption, its client area, controls at their places (children inside
// group boxes and the panel included), and Tab through the controls in the window's tab order.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { controle, fermer, lancerNavigateur, ouvrir, valeur } from "./support/navigateur.mjs";

const Legende = "Logiciel d'étude des fonctions sinusoïdales v(t), i(t) et p(t) en fonction du déphasage - V2.3 - ORVIN";

let navigateur, page;
before(async () => {
  navigateur = await lancerNavigateur();
  page = await ouvrir(navigateur);
});
after(() => fermer(navigateur));

test("the caption is the page's title and its title bar", async () => {
  assert.equal(await page.title(), Legende);
  assert.equal(await page.locator(".fenetre > .barre-titre").textContent(), Legende);
});

// Places relative to the client area's top-left corner, in the window's own pixels.
async function cadre(nom) {
  return page.evaluate((n) => {
    const s = Number(document.getElementById("fenetre").dataset.echelle);
    const zone = document.getElementById("zone-client").getBoundingClientRect();
    const r = n ? document.querySelector(`[data-controle="${n}"]`).getBoundingClientRect() : zone;
    return [r.left - zone.left, r.top - zone.top, r.width, r.height].map((v) => Math.round(v / s * 1000) / 1000);
  }, nom);
}

test("controls stand at their places, nested ones offset by their parents", async () => {
  assert.deepEqual(await cadre(""), [0, 0, 1267, 717]);
  assert.deepEqual(await cadre("ScrollBar1"), [1176, 128, 25, 249]);
  assert.deepEqual(await cadre("Edit2_Dephasage"), [288, 552, 185, 28]);
  assert.deepEqual(await cadre("CheckBoxAuto"), [1112 + 16, 392 + 88, 121, 17]);
  assert.deepEqual(await cadre("ButtonEnOppo"), [1112 + 0 + 8, 392 + 120 + 120, 129, 25]);
  assert.deepEqual(await cadre("PaintBox2"), [8 + 8, 8 + 5, 500, 501]);
  assert.deepEqual(await cadre("PaintBox3"), [8 + 512, 8 + 5, 33, 506]);
  assert.deepEqual(await cadre("PaintBox1"), [8 + 545, 8 + 5, 530, 501]);
});

test("the canvases hold one pixel per raster pixel", async () => {
  // The window's (the circuit's panel, closed, holds its schematic's canvas).
  const tailles = await page.$$eval(".scene canvas", (cs) => cs.map((c) => [c.id, c.width, c.height, c.clientWidth, c.clientHeight]));
  assert.deepEqual(tailles.sort(), [
    ["PaintBox1", 530, 501, 530, 501], ["PaintBox2", 500, 501, 500, 501], ["PaintBox3", 33, 506, 33, 506]]);
});

test("the start values and the start texts are shown", async () => {
  assert.equal(await valeur(page, "ScrollBar1"), "-230");
  assert.equal(await valeur(page, "ScrollBar8"), "314");
  assert.equal(await controle(page, "Edit1_U").inputValue(), "v(t) = 230.Rac(2).sin(314.t+0)");
  assert.equal(await controle(page, "Edit4_freq").inputValue(), "Fréquence f(Hz) = 50");
  assert.equal(await controle(page, "Edit5_T").inputValue(), "Période T(ms) = 20");
  assert.equal(await page.locator('[data-controle="CheckBoxCourant"] input').isChecked(), false);
  assert.equal(await controle(page, "Label12").textContent(), "Cliquez moi ! => https://orvin.example/ <=");
  assert.equal(await page.locator("#messages").isHidden(), true);
});

// By the parent's tab order, then the child's: GroupBox1 (6) holds the check boxes and
// GroupBox2 (2) with its buttons. The link label, which has none, comes last. The window starts
// with the focus on the first.
test("the focus starts on the first control and Tab goes through the others in the window's tab order", async () => {
  const focalise = () => page.evaluate(() => document.activeElement.closest("[data-controle]")?.dataset.controle);
  assert.equal(await focalise(), "BtnTracer_Axes");
  const attendu = ["Btn_Init", "BtnTracer_Courbes", "ScrollBar1", "ScrollBar2", "Edit1_U",
    "CheckBoxPuissance", "CheckBoxCourant", "ButtonEnPhase", "ButtonQuadratureAV", "ButtonQuadratureAR",
    "ButtonEnOppo", "CheckBoxAuto", "ScrollBar3", "ScrollBar4", "Edit2_Dephasage", "Edit3_I", "ScrollBar8",
    "Edit4_freq", "Edit5_T", "Label12"];
  const vus = [];
  for (let k = 0; k < attendu.length; ++k) {
    await page.keyboard.press("Tab");
    vus.push(await focalise());
  }
  assert.deepEqual(vus, attendu);
});

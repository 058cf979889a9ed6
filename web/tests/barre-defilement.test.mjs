// The page's scroll bars step and drag as the window's: an arrow moves by 1, a press in the track
// by 1 towards it, both repeat while held, and a dragged thumb runs the window's handler for each
// position it passes, with a mouse and with a finger, whatever the scale the window is drawn at.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { adresseDuSite, controle, enFrancais, fermer, imagePanel1, lancerNavigateur, ouvrir, valeur } from "./support/navigateur.mjs";
import { imageInstantane } from "./support/instantane.mjs";
import { Pointeurs, taper } from "./support/pointeurs.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(() => fermer(navigateur));

// A point of a bar: `le` pixels along it from its start (negative: from its end), across its middle.
async function point(page, nom, le) {
  const r = await controle(page, nom).boundingBox();
  const vertical = r.height > r.width;
  const long = vertical ? r.height : r.width;
  const a = le < 0 ? long + le : le;
  return vertical ? [r.x + r.width / 2, r.y + a] : [r.x + a, r.y + r.height / 2];
}

// Presses on the bars at their start values; the thumbs lie at ScrollBar2's centre
// (17 + 170 … 17 + 187 of 409) and 16 pixels into ScrollBar1's track (17 + 16 … 17 + 33 of 249).
const Appuis = [
  { nom: "ScrollBar2", le: 8, attendu: "-1", partie: "left arrow" },
  { nom: "ScrollBar2", le: -8, attendu: "1", partie: "right arrow" },
  { nom: "ScrollBar2", le: 60, attendu: "-1", partie: "track left of the thumb" },
  { nom: "ScrollBar2", le: -30, attendu: "1", partie: "track right of the thumb" },
  { nom: "ScrollBar1", le: 8, attendu: "-231", partie: "top arrow" },
  { nom: "ScrollBar1", le: -8, attendu: "-229", partie: "bottom arrow" },
  { nom: "ScrollBar1", le: 20, attendu: "-231", partie: "track above the thumb" },
  { nom: "ScrollBar1", le: 150, attendu: "-229", partie: "track below the thumb" },
];

for (const pointeur of Pointeurs) {
  test(`a ${pointeur.nom}'s press on an arrow or in the track moves the bar by exactly 1 towards it`, async () => {
    for (const a of Appuis) {
      const page = await ouvrir(navigateur, "", pointeur.options);
      const p = await pointeur.creer(page);
      await taper(p, ...(await point(page, a.nom, a.le)));
      assert.equal(await valeur(page, a.nom), a.attendu, `${a.nom}, ${a.partie}`);
      await page.context().close();
    }
  });

  test(`a ${pointeur.nom} dragging the time cursor's thumb gives the picture of the position reached`, async () => {
    const page = await ouvrir(navigateur, "", pointeur.options);
    const p = await pointeur.creer(page);
    const [x, y] = await point(page, "ScrollBar4", 17 + 8);  // the thumb's middle, at position 0
    await p.appuyer(x, y);
    for (let k = 1; k <= 6; ++k) await p.deplacer(x + 5 * k, y + 40);  // off the bar: the bar keeps the pointer
    await p.relacher();
    assert.equal(await valeur(page, "ScrollBar4"), "30");
    assert.ok((await imagePanel1(page)).pixels.equals(imageInstantane("time=30").pixels));
    await page.context().close();
  });
}

test("the readouts follow an arrow click as they follow a key", async () => {
  const page = await ouvrir(navigateur);
  await page.mouse.click(...(await point(page, "ScrollBar2", -8)));
  assert.equal(await valeur(page, "Edit1_U"), "v(t) = 230.Rac(2).sin(314.t+0.01)");
  assert.equal(await page.evaluate(() => document.activeElement.dataset.controle), "ScrollBar2");
  await page.context().close();
});

test("a held arrow repeats until it is released, and stops at the end of the range", async () => {
  const page = await ouvrir(navigateur, "?phase-v=600");
  await page.mouse.move(...(await point(page, "ScrollBar2", -8)));
  await page.mouse.down();
  await page.waitForFunction(() => document.querySelector('[data-controle="ScrollBar2"]').getAttribute("aria-valuenow") === "610");
  await page.mouse.up();
  const lache = await valeur(page, "ScrollBar2");
  await page.waitForTimeout(300);
  assert.equal(await valeur(page, "ScrollBar2"), lache);
  await page.mouse.down();
  await page.waitForFunction(() => document.querySelector('[data-controle="ScrollBar2"]').getAttribute("aria-valuenow") === "629");
  await page.waitForTimeout(200);
  await page.mouse.up();
  assert.equal(await valeur(page, "ScrollBar2"), "629");
  assert.deepEqual(page.erreurs, []);
  await page.context().close();
});

test("each scroll bar is a slider with its name, range, value and orientation", async () => {
  const page = await ouvrir(navigateur);
  const barres = await page.getByRole("slider").evaluateAll((es) => es.map((e) => [e.dataset.controle,
    e.getAttribute("aria-label"), e.getAttribute("aria-valuemin"), e.getAttribute("aria-valuemax"),
    e.getAttribute("aria-valuenow"), e.getAttribute("aria-orientation")]));
  assert.deepEqual(barres, [
    ["ScrollBar1", "Amplitude de v(t)", "-250", "0", "-230", "vertical"],
    ["ScrollBar2", "Phase à l'origine de v(t)", "-629", "629", "0", "horizontal"],
    ["ScrollBar3", "Phase à l'origine de i(t)", "-629", "629", "0", "horizontal"],
    ["ScrollBar4", "Se déplacer sur la période", "0", "480", "0", "horizontal"],
    ["ScrollBar8", "Changer la fréquence f(Hz)", "214", "414", "314", "horizontal"],
  ]);
  await page.context().close();
});

// The bar alone, in a page of its own that stands for the window: its handler records each
// position it runs for, clamped to the range as the window's slider does. The bar's box is
// ScrollBar4's, 531 pixels for 0 … 480, so one pixel of travel is one position; `echelle` draws
// the window scaled.
async function banc(pointeur, { vertical = false, largeur = 531, hauteur = 25, min = 0, max = 480, depart = 0, echelle = 1 } = {}) {
  const contexte = await enFrancais(await navigateur.newContext({ viewport: { width: 1400, height: 900 }, ...pointeur.options }));
  const adresse = new URL("banc-barre.html", adresseDuSite).href;
  await contexte.route(adresse, (r) => r.fulfill({ contentType: "text/html", body: `<!doctype html>
<link rel="stylesheet" href="style.css">
<div id="fenetre" style="position:absolute; left:30px; top:30px; transform-origin:0 0; transform:scale(${echelle})"></div>
<script type="module">
import { creerBarreDefilement } from "./app/barre-defilement.mjs";
import { positionPourTouche } from "./app/clavier.mjs";
const [min, max] = [${min}, ${max}];
let position = ${depart};
window.passees = [];
window.genres = [];
addEventListener("pointerdown", (ev) => window.genres.push(ev.pointerType));
const barre = creerBarreDefilement({ vertical: ${vertical}, min, max, largeur: ${largeur}, hauteur: ${hauteur},
  positionPourTouche, changer: (...ps) => {
    for (const p of ps) {
      const q = Math.min(Math.max(p, min), max);
      if (q !== position) window.passees.push(position = q);
    }
    barre.montrer(position);
  } });
Object.assign(barre.element.style, { position: "absolute", width: "${largeur}px", height: "${hauteur}px" });
document.getElementById("fenetre").append(barre.element);
barre.montrer(position);
window.pret = true;
</script>` }));
  const page = await contexte.newPage();
  await page.goto(adresse);
  await page.waitForFunction(() => window.pret === true);
  const pouce = await page.locator(".pouce").boundingBox();
  return { page, p: await pointeur.creer(page), pouce: [pouce.x + pouce.width / 2, pouce.y + pouce.height / 2] };
}

const suite = (de, a) => Array.from({ length: Math.abs(a - de) + 1 }, (_, k) => de + Math.sign(a - de) * k);

for (const pointeur of Pointeurs) {
  for (const echelle of [1, 1.5]) {
    test(`a ${pointeur.nom}'s drag at scale ${echelle} runs the handler once for each position the thumb passes`, async () => {
      const { page, p, pouce: [x, y] } = await banc(pointeur, { echelle });
      await p.appuyer(x, y);
      // Moves of 3, 1, 7 … pixels of the bar's own, forth then back, the last ones past the end.
      let le = 0;
      for (const pas of [3, 1, 7, 0, 12, 5]) await p.deplacer(x + (le += pas) * echelle, y);
      for (const pas of [-4, -9, -1]) await p.deplacer(x + (le += pas) * echelle, y + 30 * echelle);
      assert.deepEqual(await page.evaluate(() => window.passees), [...suite(1, 28), ...suite(27, 14)]);
      await page.evaluate(() => { window.passees = []; });
      await p.deplacer(x + 1000 * echelle, y);
      await p.relacher();
      if (pointeur.nom === "mouse") await p.deplacer(x, y);  // a hover after the release moves nothing
      assert.deepEqual(await page.evaluate(() => window.passees), suite(15, 480));
      assert.deepEqual(await page.evaluate(() => window.genres), [pointeur.genre]);
      await page.context().close();
    });
  }
}

test("a vertical thumb dragged up passes each position down to the minimum", async () => {
  const { page, p, pouce: [x, y] } = await banc(Pointeurs[0],
    { vertical: true, largeur: 25, hauteur: 249, min: -250, max: 0, depart: -230, echelle: 1.25 });
  await p.appuyer(x, y);
  for (let k = 1; k <= 5; ++k) await p.deplacer(x, y - 10 * k);
  await p.relacher();
  // 40 of the bar's pixels up from 16 into the track: the thumb reaches the top.
  assert.deepEqual(await page.evaluate(() => window.passees), suite(-231, -250));
  await page.context().close();
});

test("a held press in the track steps until the thumb is under the pointer", async () => {
  // 0 … 48 on 480 pixels of travel: ten pixels a step. The thumb covers 17 … 33 at 0, so a press
  // at 59 is under it from position 3 (47 … 63).
  const { page } = await banc(Pointeurs[0], { max: 48 });
  const r = await page.locator(".barre-defilement").boundingBox();
  await page.mouse.move(r.x + 59, r.y + 12);
  await page.mouse.down();
  await page.waitForFunction(() => window.passees.length === 3);
  await page.waitForTimeout(400);
  await page.mouse.up();
  assert.deepEqual(await page.evaluate(() => window.passees), [1, 2, 3]);
  await page.context().close();
});

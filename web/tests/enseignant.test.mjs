// The teacher's switches of the address (bar, lock, hide, options), their refusals, the dialog
// that writes the link and the code to embed, and the page inside a frame of another origin.

import assert from "node:assert/strict";
import { createServer } from "node:http";
import { after, before, test } from "node:test";

import {
  adresseDuSite, attendreFenetre, controle, fermer, lancerNavigateur, nouveauContexte, ouvrir, valeur, VueUnParUn,
} from "./support/navigateur.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(() => fermer(navigateur));

const recherche = (page) => page.evaluate(() => location.search);
// The names of the page's accessible tree, as a screen reader is given them.
const arbre = async (page) => JSON.stringify(await page.locator("body").ariaSnapshot());

test("bar=off, hide and lock: the window alone, the named readouts' values nowhere, nothing movable", async () => {
  const page = await ouvrir(navigateur, "?amplitude=200&phase-i=-100&bar=off&lock=on&hide=phase-shift,expression-i");
  assert.deepEqual(page.erreurs, []);
  assert.equal(await page.locator("#entete-page").isHidden(), true);
  // The window's scene starts at the page's top: the window alone fits the screen.
  const haut = await page.locator("#scene").evaluate((e) => e.getBoundingClientRect().top);
  assert.ok(haut < 10, `scene at ${haut}`);
  // The boxes say what is to find; no text of the page gives the phase shift (57°) or i's value.
  assert.equal(await valeur(page, "Edit2_Dephasage"), "à trouver");
  assert.equal(await valeur(page, "Edit3_I"), "à trouver");
  assert.equal(await valeur(page, "Edit1_U"), "v(t) = 200.Rac(2).sin(314.t+0)");
  const textes = await page.evaluate(() => [document.body.innerText,
    ...[...document.querySelectorAll("[aria-label], [aria-valuetext], [title]")].flatMap((e) =>
      [e.getAttribute("aria-label"), e.getAttribute("aria-valuetext"), e.title]),
    ...[...document.querySelectorAll(".pour-lecteur")].map((e) => e.textContent)].join("\n"));
  assert.doesNotMatch(textes, /57|66[.,]7|-1[.,]0?0? ?rad|i\(t\) = \d/);
  assert.match(await arbre(page), /Déphasage de v\(t\) par rapport à i\(t\)/);  // the question's label stays

  // Locked: a key on a slider, a click on a box and on a button change nothing.
  await controle(page, "ScrollBar1").focus();
  await page.keyboard.press("ArrowRight");
  await controle(page, "CheckBoxPuissance").locator("input").click({ force: true });
  assert.equal(await valeur(page, "ScrollBar1"), "-200");
  assert.equal(await controle(page, "ScrollBar1").getAttribute("aria-disabled"), "true");
  assert.equal(await controle(page, "CheckBoxPuissance").locator("input").isChecked(), false);
  assert.equal(await controle(page, "CheckBoxPuissance").locator("input").isDisabled(), true);
  // The address keeps the setting and the switches.
  await page.waitForFunction(() => location.search.includes("bar=off"));
  assert.equal(await recherche(page), "?amplitude=200&phase-i=-100&bar=off&lock=on&hide=phase-shift,expression-i");
  await page.context().close();
});

test("hidden, a readout's value is not announced when the setting moves", async () => {
  const page = await ouvrir(navigateur, "?phase-i=-100&hide=phase-shift,phase-i");
  await controle(page, "ScrollBar1").focus();
  await page.keyboard.press("ArrowDown");
  await page.waitForFunction(() => document.getElementById("annonces").textContent !== "");
  const annonce = await page.locator("#annonces").textContent();
  assert.match(annonce, /i\(t\) = .*sin\(314\.t\+\?\)/);
  assert.doesNotMatch(annonce, /rad|°|-1[.,]00/);
  assert.equal(await valeur(page, "Edit2_Dephasage"), "à trouver");
  await page.context().close();
});

test("options= keeps only the named toggles; hide=circuit hides the circuit's readouts", async () => {
  const page = await ouvrir(navigateur, "?options=measure,circuit&hide=circuit&circuit=serie");
  const montrees = await page.locator("#barre-page [data-option]:visible").evaluateAll((l) => l.map((b) => b.dataset.option));
  assert.deepEqual(montrees, ["measure", "circuit"]);
  assert.equal(await page.locator("#panneau-circuit").isVisible(), true);
  assert.match(await page.locator("#panneau-circuit output").first().textContent(), /Valeurs du circuit à trouver/);
  assert.doesNotMatch(await page.locator("#panneau-circuit").textContent(), /\|Z\| = |φ = |I efficace = /);
  // Unlocked, the toggles shown still work.
  await page.locator('#barre-page [data-option="measure"]').click();
  assert.equal(await page.locator('#barre-page [data-option="measure"]').getAttribute("aria-pressed"), "true");
  // Without hide=, the same panel shows them.
  const montre = await ouvrir(navigateur, "?circuit=serie");
  assert.match(await montre.locator("#panneau-circuit").textContent(), /\|Z\| = .*φ = .*I efficace = /);
  await montre.context().close();
  const none = await ouvrir(navigateur, "?options=none");
  assert.equal(await none.locator("#barre-page [data-option]:visible").count(), 0);
  await page.context().close();
  await none.context().close();
});

test("refused switches get the window's messages and change nothing", async () => {
  const page = await ouvrir(navigateur, "?lock=yes&hide=phase,expression-v&options=measure,nope&bar=off&bar=on&amplitude=100");
  const lignes = await page.getByRole("alert").locator("p").allTextContents();
  assert.deepEqual(lignes, [
    "Réglage « lock » ignoré : « yes » n'est pas on ou off.",
    "Réglage « hide » ignoré : « phase » n'est pas l'un des noms phase-shift, phase-v, phase-i, expression-v, " +
      "expression-i, frequency, period, circuit.",
    "Réglage « options » ignoré : « nope » n'est pas l'un des noms mean-power, high-contrast, " +
      "measure, oscilloscope, xy, circuit, schematic, resonance-curve, three-phase, exercise, none.",
    "Réglage « bar » ignoré : donné deux fois (une seule fois suffit).",
  ]);
  assert.match(await valeur(page, "Edit1_U"), /^v\(t\) = 100/);
  assert.equal(await page.locator('#barre-page [data-option="xy"]').evaluate((b) => b.hidden), false);
  assert.equal(await page.locator("#entete-page").isHidden(), true);  // the first bar= was taken
  assert.equal(await valeur(page, "ScrollBar1"), "-100");
  await page.context().close();
});

test("\"Intégrer…\" writes the link and the frame's code for the boxes checked, from the keyboard", async () => {
  const page = await ouvrir(navigateur, "?amplitude=150");
  const bouton = page.getByRole("button", { name: "Intégrer…" });
  await bouton.focus();
  await page.keyboard.press("Enter");
  const boite = page.getByRole("dialog", { name: "Intégrer dans une page de cours" });
  assert.equal(await boite.isVisible(), true);
  const lien = boite.getByRole("textbox", { name: "Lien du réglage" });
  const code = boite.getByRole("textbox", { name: "Code à coller dans la page de cours" });
  assert.equal(await lien.inputValue(), new URL("?amplitude=150", adresseDuSite).href);
  // The first box has the focus; Space checks it, Tab and Space the next ones.
  await page.keyboard.press("Space");
  await page.keyboard.press("Tab");
  await page.keyboard.press("Space");
  await boite.getByRole("checkbox", { name: "Déphasage", exact: true }).check();
  await boite.getByRole("checkbox", { name: "XY (Lissajous)" }).uncheck();
  const attendu = new URL("?amplitude=150&bar=off&lock=on&hide=phase-shift&options=mean-power,high-contrast," +
    "measure,oscilloscope,circuit,schematic,resonance-curve,three-phase,exercise", adresseDuSite).href;
  assert.equal(await lien.inputValue(), attendu);
  const texte = await code.inputValue();
  assert.match(texte, /^<iframe src="[^"]+" width="\d+" height="\d+" title="Déphasage" style="border: 0" allow="fullscreen"><\/iframe>$/);
  assert.equal(texte.match(/src="([^"]+)"/)[1].replaceAll("&amp;", "&"), attendu);
  await page.keyboard.press("Escape");
  assert.equal(await boite.isVisible(), false);
  assert.equal(await bouton.evaluate((b) => b === document.activeElement), true);
  // The link opens the page as the boxes said.
  const ouverte = await ouvrir(navigateur, attendu.slice(adresseDuSite.length));
  assert.equal(await ouverte.locator("#entete-page").isHidden(), true);
  assert.equal(await valeur(ouverte, "Edit2_Dephasage"), "à trouver");
  await page.context().close();
  await ouverte.context().close();
});

// A course page on another origin of the loopback (another port) that embeds the page.
function serveurHote(adresseFrame) {
  const serveur = createServer((_, reponse) => {
    reponse.writeHead(200, { "content-type": "text/html; charset=utf-8" });
    reponse.end(`<!doctype html><title>Cours</title><h1>Cours</h1>
<iframe src="${adresseFrame}" width="900" height="600" title="Déphasage"></iframe>`);
  });
  return new Promise((resoudre) => serveur.listen(0, "127.0.0.1", () => resoudre(serveur)));
}

test("the page works inside a frame of another origin, its switches too", async () => {
  const hote = await serveurHote(new URL("?amplitude=120&lock=on&hide=frequency", adresseDuSite).href);
  try {
    const contexte = await nouveauContexte(navigateur, { viewport: VueUnParUn });
    const page = await contexte.newPage();
    const erreurs = [];
    page.on("pageerror", (e) => erreurs.push(e.message));
    await page.goto(`http://127.0.0.1:${hote.address().port}/`);
    const frame = page.frames().find((f) => f !== page.mainFrame());
    await attendreFenetre(frame);
    assert.notEqual(new URL(frame.url()).origin, new URL(page.url()).origin);
    assert.equal(await frame.locator('[data-controle="ScrollBar1"]').getAttribute("aria-valuenow"), "-120");
    assert.equal(await frame.locator('[data-controle="Edit4_freq"]').inputValue(), "à trouver");
    // Fitted to the frame, and the ticks run.
    const echelle = await frame.evaluate(() => Number(document.getElementById("fenetre").dataset.echelle));
    assert.ok(echelle > 0.3 && echelle < 1, `scale ${echelle}`);
    await frame.locator('[data-controle="CheckBoxAuto"] input').isDisabled();
    assert.deepEqual(erreurs, []);
    await contexte.close();
  } finally {
    hote.close();
  }
});

// The page for a student with a screen reader, the keyboard alone or a projector: axe-core's
// WCAG 2.1 A and AA rules, the panels as named images described in words, the sliders' values
// in the user's units, one polite announcement per change, the about box by keyboard, visible
// focus, and a window that does not move while the page loads.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import AxeBuilder from "@axe-core/playwright";

import { controle, enFrancais, lancerNavigateur, ouvrir } from "./support/navigateur.mjs";

const Legende = "Logiciel d'étude des fonctions sinusoïdales v(t), i(t) et p(t) en fonction du déphasage - V2.3 - ORVIN";
const Francais = { locale: "fr-FR" };

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(async () => { await navigateur?.close(); });

async function violations(page) {
  const resultat = await new AxeBuilder({ page }).withTags(["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]).analyze();
  return resultat.violations;
}

test("with high contrast, axe-core finds no WCAG 2.1 AA violation", async () => {
  const page = await ouvrir(navigateur, "?high-contrast=on&current=on&power=on");
  assert.deepEqual((await violations(page)).map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(" ")}`), []);
  await page.context().close();
});

// The original's colours are its design: only its red, fuchsia and teal texts fall short.
test("without it, the only violations are the contrast of the original's coloured texts", async () => {
  const page = await ouvrir(navigateur, "?current=on&power=on");
  const trouvees = await violations(page);
  assert.deepEqual(trouvees.map((v) => v.id), ["color-contrast"]);
  const couleurs = new Set();
  for (const n of trouvees[0].nodes) {
    couleurs.add(await page.locator(n.target[0]).evaluate((e) => getComputedStyle(e).color));
  }
  const originales = new Set(["rgb(255, 0, 0)", "rgb(255, 0, 255)", "rgb(0, 128, 128)"]);
  for (const c of couleurs) assert.ok(originales.has(c), c);
  await page.context().close();
});

test("the bar turns high contrast on and off and opens the about box", async () => {
  const page = await ouvrir(navigateur);
  const barre = page.getByRole("toolbar");
  assert.equal(await page.locator("header").getByRole("toolbar").count() + await page.locator("header[role=toolbar]").count(), 1);
  const fond = () => page.locator("#zone-client").evaluate((e) => getComputedStyle(e).backgroundColor);
  assert.equal(await fond(), "rgb(240, 240, 240)");
  await barre.getByRole("button", { name: "Contraste élevé" }).click();
  assert.equal(await barre.getByRole("button", { name: "Contraste élevé" }).getAttribute("aria-pressed"), "true");
  assert.equal(await fond(), "rgb(255, 255, 255)");
  assert.equal(await controle(page, "Label4").evaluate((e) => getComputedStyle(e).color), "rgb(176, 0, 0)");
  await page.waitForFunction(() => location.search.includes("high-contrast=on"));
  await barre.getByRole("button", { name: "Contraste élevé" }).click();
  assert.equal(await fond(), "rgb(240, 240, 240)");
  await barre.getByRole("button", { name: "À propos…" }).click();
  assert.equal(await page.locator("dialog#boite-message").isVisible(), true);
  await page.context().close();
});

test("the page has a main landmark, the title as its heading, and labels tied to their controls", async () => {
  const page = await ouvrir(navigateur);
  assert.equal(await page.getByRole("main").count(), 1);
  // Everything inside a landmark, the toolbar within the banner, each role where it is allowed.
  const { violations: structure } = await new AxeBuilder({ page })
    .withRules(["region", "aria-allowed-role", "landmark-banner-is-top-level", "landmark-no-duplicate-banner",
      "landmark-contentinfo-is-top-level", "landmark-unique", "meta-viewport"]).analyze();
  assert.deepEqual(structure.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(" ")}`), []);
  assert.equal(await page.getByRole("banner").getByRole("toolbar", { name: "Image et options" }).count(), 1);
  assert.equal(await page.getByRole("contentinfo").getByRole("link", { name: "Télécharger pour l'utiliser hors ligne" }).count(), 1);
  assert.ok((await page.locator('meta[name="description"]').getAttribute("content")).length > 50);
  assert.equal(await page.getByRole("heading", { level: 1 }).textContent(), Legende);
  assert.equal(await page.getByRole("slider", { name: "Phase à l'origine de v(t) :" }).count(), 1);
  assert.equal(await page.getByRole("slider", { name: "Amplitude de v(t) :" }).count(), 1);
  assert.equal(await page.getByRole("textbox", { name: "Déphasage de v(t) par rapport à i(t) :" }).count(), 1);
  assert.equal(await page.getByRole("group", { name: "Cas particuliers :" })
    .getByRole("button", { name: "Quadrature AV" }).count(), 1);
  await page.context().close();
});

test("each canvas is an image with a name and a description that follows the state", async () => {
  const page = await ouvrir(navigateur, "", Francais);
  const description = (id) => page.evaluate((i) => {
    const toile = document.getElementById(i);
    return document.getElementById(toile.getAttribute("aria-describedby")).textContent;
  }, id);
  for (const [id, nom] of [["PaintBox1", "Oscillogramme de v(t), i(t) et p(t)"], ["PaintBox2", "Diagramme de Fresnel"],
    ["PaintBox3", "Échelle des tensions"]]) {
    assert.equal(await page.getByRole("img", { name: nom }).getAttribute("id"), id);
    assert.ok((await description(id)).length > 20, id);
  }
  assert.match(await description("PaintBox1"), /^Axe des temps de 0 à 20 ms\. v\(t\) : 230 V efficaces, 50 Hz/);
  await controle(page, "ButtonQuadratureAV").click();
  assert.match(await description("PaintBox1"), /i\(t\) : 76,7 mA efficaces, en retard de 90° sur v\(t\)/);
  assert.match(await description("PaintBox2"), /vecteur V : 230 V à 90° ; vecteur I : 76,7 mA à 0°/);
  await page.context().close();
});

test("the sliders say their values in the user's units", async () => {
  const page = await ouvrir(navigateur, "?time=120", Francais);
  const texte = (nom) => page.getByRole("slider", { name: nom }).getAttribute("aria-valuetext");
  assert.equal(await texte("Amplitude de v(t) :"), "230 V");
  assert.equal(await texte("Phase à l'origine de v(t) :"), "0,00 rad (0°)");
  assert.equal(await texte("Se déplacer sur la période :"), "5,00 ms");
  assert.equal(await texte("Changer la fréquence f(Hz) :"), "50 Hz");
  await controle(page, "ScrollBar2").focus();
  await page.keyboard.press("ArrowRight");
  assert.equal(await texte("Phase à l'origine de v(t) :"), "0,01 rad (0,6°)");
  await page.context().close();
});

// Every change of the live region's text, as a reader would hear it.
async function ecouterAnnonces(page) {
  await page.evaluate(() => {
    window.annoncesEntendues = [];
    new MutationObserver(() => window.annoncesEntendues.push(document.getElementById("annonces").textContent))
      .observe(document.getElementById("annonces"), { childList: true, characterData: true, subtree: true });
  });
  return () => page.evaluate(() => window.annoncesEntendues);
}

test("a slider step is announced once, politely; the animation alone announces nothing", async () => {
  const page = await ouvrir(navigateur, "", Francais);
  assert.equal(await page.locator("#annonces").getAttribute("aria-live"), "polite");
  const entendues = await ecouterAnnonces(page);
  await controle(page, "ScrollBar2").focus();
  await page.keyboard.press("ArrowRight");
  await page.waitForTimeout(500);  // two ticks: they add nothing
  assert.deepEqual(await entendues(), ["v(t) = 230.Rac(2).sin(314.t+0,01) ; (0,01rad) ou (0,6°)"]);
  await page.context().close();

  const anime = await ouvrir(navigateur, "?animation=on");
  const rien = await ecouterAnnonces(anime);
  await anime.waitForTimeout(1500);
  assert.deepEqual(await rien(), []);
  await anime.context().close();
});

test("F1 opens the about box; Escape and Enter close it and the focus comes back", async () => {
  const page = await ouvrir(navigateur);
  const boite = page.locator("dialog#boite-message");
  for (const fermer of ["Escape", "Enter"]) {
    await controle(page, "ScrollBar2").focus();
    await page.keyboard.press("F1");
    assert.equal(await boite.isVisible(), true);
    await page.keyboard.press(fermer);
    assert.equal(await boite.isVisible(), false, fermer);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.controle), "ScrollBar2", fermer);
  }
  await page.context().close();
});

// The WCAG ratio of two CSS colours "rgb(r, g, b)".
function rapport(a, b) {
  const l = (css) => {
    const [r, g, bl] = css.match(/\d+/g).slice(0, 3).map((x) => {
      const c = Number(x) / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [x, y] = [l(a), l(b)].sort((m, n) => n - m);
  return (x + 0.05) / (y + 0.05);
}

test("a readout with a black face shows a ring of 3 : 1 or more when focused, and none before", async () => {
  const page = await ouvrir(navigateur);
  const anneau = (nom) => controle(page, nom).evaluate((e) => {
    const s = getComputedStyle(e);
    return { style: s.outlineStyle, couleur: s.outlineColor, fond: s.backgroundColor };
  });
  for (const nom of ["Edit2_Dephasage", "Edit4_freq", "Edit5_T"]) {
    assert.equal((await anneau(nom)).style, "none", nom);
    await controle(page, nom).focus();
    const a = await anneau(nom);
    assert.equal(a.style, "solid", nom);
    assert.ok(rapport(a.couleur, a.fond) >= 3, `${nom}: ${a.couleur} on ${a.fond}`);
  }
  await page.context().close();
});

// Each part of a bar, as the style sheet paints it, and the focus ring inside the thumb.
const partiesBarre = (page, nom) => controle(page, nom).evaluate((e) => {
  const fond = (c) => getComputedStyle(e.querySelector(c)).backgroundColor;
  const anneau = getComputedStyle(e.querySelector(".pouce"), "::after");
  return { piste: fond(".piste"), fleche: fond(".fleche"), pouce: fond(".pouce"),
    bordFleche: getComputedStyle(e.querySelector(".fleche")).boxShadow,
    anneau: { contenu: anneau.content, style: anneau.outlineStyle, largeur: anneau.outlineWidth, couleur: anneau.outlineColor } };
});
const Barres = ["ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar8"];

test("with \"Contraste élevé\" the scroll bars are black on white, their focus ring 3 : 1 or more; off, the classic greys", async () => {
  const page = await ouvrir(navigateur, "?high-contrast=on");
  const face = await page.locator("#zone-client").evaluate((e) => getComputedStyle(e).backgroundColor);
  for (const nom of Barres) {
    const avant = await partiesBarre(page, nom);
    assert.equal(avant.anneau.contenu, "none", nom);
    assert.ok(rapport(avant.pouce, avant.piste) >= 3 && rapport(avant.pouce, face) >= 3, `${nom}: thumb ${avant.pouce}`);
    assert.ok(rapport(avant.bordFleche.match(/rgb\([^)]*\)/)[0], face) >= 3, `${nom}: arrow edge ${avant.bordFleche}`);
    await controle(page, nom).focus();
    const { anneau, pouce } = await partiesBarre(page, nom);
    assert.deepEqual([anneau.style, anneau.largeur], ["solid", "2px"], nom);
    assert.ok(rapport(anneau.couleur, pouce) >= 3, `${nom}: ring ${anneau.couleur} on ${pouce}`);
  }
  // Turned off in the bar, the bars are the original's again.
  await page.getByRole("toolbar").getByRole("button", { name: "Contraste élevé" }).press("Enter");
  await controle(page, "ScrollBar8").focus();
  const { pouce, anneau } = await partiesBarre(page, "ScrollBar8");
  assert.equal(pouce, "rgb(240, 240, 240)");
  assert.deepEqual([anneau.style, anneau.largeur, anneau.couleur], ["dotted", "1px", "rgb(0, 0, 0)"]);
  await page.context().close();
});

test("nothing moves while the page loads", async () => {
  const contexte = await enFrancais(await navigateur.newContext({ viewport: { width: 1400, height: 900 } }));
  await contexte.addInitScript(() => {
    window.decalages = 0;
    new PerformanceObserver((liste) => {
      for (const e of liste.getEntries()) if (!e.hadRecentInput) window.decalages += e.value;
    }).observe({ type: "layout-shift", buffered: true });
  });
  const page = await contexte.newPage();
  await page.goto(new URL("", process.env.DEPHASAGE_WEB_URL ?? "http://127.0.0.1:8000/").href);
  await page.waitForFunction(() => window.dephasage?.pretes === true);
  await page.waitForTimeout(500);
  const decalage = await page.evaluate(() => window.decalages);
  assert.ok(decalage <= 0.01, `cumulative layout shift ${decalage}`);
  await contexte.close();
});

// The setting in the address: the query's actions are applied in order with the snapshot tool's
// names and ranges, a bad one is reported and skipped, and the address follows the setting so
// that opening it again gives the same window.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { imageInstantane } from "./support/instantane.mjs";
import {
  adresseDuSite, attendreFenetre, controle, fermer, imagePanel1, lancerNavigateur, nouveauContexte, ouvrir, valeur, VueUnParUn,
} from "./support/navigateur.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(() => fermer(navigateur));

const coche = (page, nom) => page.locator(`[data-controle="${nom}"] input`).isChecked();
const curseurs = ["ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar8"];
const cases = ["CheckBoxCourant", "CheckBoxPuissance", "CheckBoxAuto"];

async function etatDesControles(page) {
  const etat = {};
  for (const n of curseurs) etat[n] = await valeur(page, n);
  for (const n of cases) etat[n] = await coche(page, n);
  for (const n of ["Edit1_U", "Edit2_Dephasage", "Edit3_I", "Edit4_freq", "Edit5_T"]) etat[n] = await valeur(page, n);
  return etat;
}

const recherche = (page) => page.evaluate(() => location.search);

test("the query's settings are applied in order", async () => {
  const page = await ouvrir(navigateur, "?amplitude=250&phase-i=-157&time=120&power=on");
  const etat = await etatDesControles(page);
  assert.deepEqual([etat.ScrollBar1, etat.ScrollBar3, etat.ScrollBar4], ["-250", "-157", "120"]);
  assert.deepEqual([etat.CheckBoxPuissance, etat.CheckBoxCourant], [true, true]);
  assert.equal(etat.Edit3_I, "i(t) = 83.3.Rac(2).sin(314.t-1.57)");
  assert.equal(await page.locator("#messages").isHidden(), true);
  // A click from the address runs its handler: the special case moves v and resets the cursor.
  const cas = await ouvrir(navigateur, "?phase-i=157&time=40&click=opposition");
  assert.deepEqual([await valeur(cas, "ScrollBar2"), await valeur(cas, "ScrollBar4")], ["471", "0"]);
  await page.context().close();
  await cas.context().close();
});

test("bad settings are each reported and skipped; the good ones are applied", async () => {
  const page = await ouvrir(navigateur, "?amplitude=999&phase-v=20&power=maybe&foo=1&time=&phase-i=1.5&pulsation=300");
  const alerte = page.getByRole("alert");
  assert.equal(await alerte.isVisible(), true);
  const lignes = await alerte.locator("p").allTextContents();
  assert.equal(lignes.length, 5);
  assert.deepEqual(lignes, [
    "Réglage « amplitude » ignoré : « 999 » n'est pas un nombre entier de 0 à 250.",
    "Réglage « power » ignoré : « maybe » n'est pas on ou off.",
    "Réglage ignoré : « foo » n'est pas un réglage connu (amplitude, phase-v, phase-i, time, pulsation, current, " +
      "power, animation, mean-power, high-contrast, measure, oscilloscope, xy, schematic, resonance-curve, marker-v, marker-i, " +
      "volts-per-div, " +
      "amps-per-div, watts-per-div, time-per-div, click, ticks, circuit, resistance, inductance, capacitance, " +
      "coil-resistance, components, voltage, frequency, phase-v-degrees, phase-i-degrees, mains, target-power-factor, " +
      "exercise, count, seed, answer, three-phase, balanced, line-voltages, resistance-1, inductance-1, capacitance-1, " +
      "components-1, resistance-2, inductance-2, capacitance-2, components-2, resistance-3, inductance-3, " +
      "capacitance-3, components-3, decimal-separator).",
    "Réglage « time » ignoré : «  » n'est pas un nombre entier de 0 à 480.",
    "Réglage « phase-i » ignoré : « 1.5 » n'est pas un nombre entier de -629 à 629.",
  ]);
  const etat = await etatDesControles(page);
  assert.deepEqual([etat.ScrollBar1, etat.ScrollBar2, etat.ScrollBar3, etat.ScrollBar4, etat.ScrollBar8],
    ["-230", "20", "0", "0", "300"]);
  assert.equal(etat.CheckBoxPuissance, false);
  // The address keeps only what was applied.
  await page.waitForFunction(() => location.search === "?phase-v=20&pulsation=300");
  await page.context().close();
});

test("the address follows the setting, and opening it gives the same window", async () => {
  const page = await ouvrir(navigateur);
  await controle(page, "ScrollBar3").focus();
  for (const t of ["ArrowLeft", "ArrowLeft", "ArrowLeft"]) await page.keyboard.press(t);
  await page.getByText("puissance p(t)").click();
  await page.getByText("courant i(t)").click();  // unchecked again after both checked it
  await controle(page, "ScrollBar1").focus();
  await page.keyboard.press("Home");
  await controle(page, "ScrollBar4").focus();
  await page.keyboard.press("End");
  await page.waitForFunction(() => location.search === "?amplitude=250&phase-i=-3&power=on&current=off&time=480");

  const copie = await ouvrir(navigateur, await recherche(page));
  assert.deepEqual(await etatDesControles(copie), await etatDesControles(page));
  assert.ok((await imagePanel1(copie)).pixels.equals((await imagePanel1(page)).pixels));
  await page.context().close();
  await copie.context().close();
});

test("back at the start values the address names nothing", async () => {
  const page = await ouvrir(navigateur, "?phase-v=5&time=3");
  await controle(page, "Btn_Init").click();
  await page.waitForFunction(() => location.search === "");
  await page.context().close();
});

test("the address takes the snapshot tool's decimal-separator and a number's plus sign", async () => {
  const page = await ouvrir(navigateur, "?phase-v=+157&decimal-separator=,");
  assert.equal(await page.locator("#messages").isHidden(), true);
  assert.equal(await valeur(page, "ScrollBar2"), "157");
  assert.equal(await valeur(page, "Edit2_Dephasage"), "(1,57rad) ou (90°)");
  await page.waitForFunction(() => location.search === "?decimal-separator=%2C&phase-v=157");
  const deux = await ouvrir(navigateur, "?decimal-separator=;&decimal-separator=,,&phase-v=1");
  assert.deepEqual(await deux.getByRole("alert").locator("p").allTextContents(),
    ["Réglage « decimal-separator » ignoré : donné deux fois (une seule fois suffit)."]);
  assert.equal(await valeur(deux, "Edit2_Dephasage"), "(0;01rad) ou (0;6°)");
  await page.context().close();
  await deux.context().close();
});

test("a control character in a key or a value is refused, and a message quotes a short excerpt", async () => {
  const long = "9".repeat(30000);  // the test server takes request lines up to 64 KiB
  const page = await ouvrir(navigateur, `?amplitude=100%00abc&power=on%00&amplitude%00junk=100&phase-v=%E2%80%A8%C2%85&phase-i=${long}&time=7`);
  assert.deepEqual(await page.getByRole("alert").locator("p").allTextContents(), [
    "Réglage ignoré : « amplitude=100\\x00abc » contient un caractère de contrôle.",
    "Réglage ignoré : « power=on\\x00 » contient un caractère de contrôle.",
    "Réglage ignoré : « amplitude\\x00junk=100 » contient un caractère de contrôle.",
    "Réglage ignoré : « phase-v=\\u2028\\u0085 » contient un caractère de contrôle.",
    `Réglage « phase-i » ignoré : « ${"9".repeat(32)}… » n'est pas un nombre entier de -629 à 629.`,
  ]);
  const etat = await etatDesControles(page);
  assert.deepEqual([etat.ScrollBar1, etat.CheckBoxPuissance, etat.ScrollBar4], ["-230", false, "7"]);
  await page.context().close();
});

// The test server takes request lines up to 64 KiB: the page's own document answers the long
// address instead, which the page then reads from its location as it would from any server.
test("a key or a value of a million characters is refused with a message, and the module goes on", async () => {
  // Under the browser's 2 MB for a whole address.
  const long = "1".repeat(1_300_000), nom = "x".repeat(600_000);
  const contexte = await nouveauContexte(navigateur, { viewport: VueUnParUn });
  await contexte.route((url) => url.search.length > 60_000, async (route) =>
    route.fulfill({ response: await route.fetch({ url: adresseDuSite }) }));
  const page = await contexte.newPage();
  const erreurs = [];
  page.on("pageerror", (e) => erreurs.push(e.message));
  await page.goto(new URL(`?capacitance=${long}&amplitude=100&${nom}=1&phase-v=20`, adresseDuSite).href);
  await attendreFenetre(page);
  assert.deepEqual(await page.getByRole("alert").locator("p").allTextContents(), [
    `Réglage « capacitance » ignoré : « ${"1".repeat(32)}… » dépasse 65536 octets.`,
    `Réglage ignoré : « ${"x".repeat(32)}… » dépasse 65536 octets.`,
  ]);
  assert.deepEqual(erreurs, []);
  assert.deepEqual([await valeur(page, "ScrollBar1"), await valeur(page, "ScrollBar2")], ["-100", "20"]);
  // The module still answers: a step of the phase of v redraws and moves the address on.
  await controle(page, "ScrollBar2").focus();
  await page.keyboard.press("ArrowRight");
  await page.waitForFunction(() => location.search === "?amplitude=100&phase-v=21");
  await contexte.close();
});

test("what one address may ask is bounded: long runs of ticks are cut, and refused beyond", async () => {
  // 160 ticks run for the first (100000 is a whole number of periods), 100 for the second, and the
  // third would need 160 more.
  const requete = "animation=on&ticks=100000&time=5&ticks=100&ticks=100000";
  // The animation stays on: the page's clock stands still, so no tick of its own comes between
  // the address and the picture, however slowly the machine runs the test.
  const contexte = await nouveauContexte(navigateur, { viewport: VueUnParUn });
  await contexte.clock.install({ time: 0 });
  await contexte.clock.pauseAt(1000);
  const page = await contexte.newPage();
  await page.goto(new URL(`?${requete}`, adresseDuSite).href);
  await attendreFenetre(page);
  assert.deepEqual(await page.getByRole("alert").locator("p").allTextContents(), [
    "Réglage « ticks » ignoré : l'adresse demande plus de 400 tics de l'horloge en tout, l'animation comprise.",
  ]);
  // The cut runs leave the window as every tick would: as the snapshot tool, which runs them all.
  assert.ok((await imagePanel1(page)).pixels.equals(imageInstantane(requete.replace(/&ticks=100000$/, "")).pixels));
  const trop = await ouvrir(navigateur, `?${"time=1&time=2&".repeat(60)}`);
  assert.deepEqual(await trop.getByRole("alert").locator("p").allTextContents(),
    ["Réglages ignorés : l'adresse en porte 120, la page en lit 100 au plus."]);
  assert.equal(await valeur(trop, "ScrollBar4"), "2");
  await page.context().close();
  await trop.context().close();
});

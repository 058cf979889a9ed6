// The address the page writes reopens what the page showed: after random runs of what a user does
// (buttons, check boxes, slider steps, ticks of the timer, repaints), the address opened in a new
// page shows the same controls and the same pixels, and so does the snapshot tool given its
// actions. The timer runs on the browser's fake clock, so a run is the same on every machine.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { imageInstantane } from "./support/instantane.mjs";
import {
  adresseDuSite, attendreFenetre, controle, fermer, imagePanel1, lancerNavigateur, nouveauContexte, valeur, VueUnParUn,
} from "./support/navigateur.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(() => fermer(navigateur));

const Tic = 200;
const boutons = ["BtnTracer_Axes", "Btn_Init", "BtnTracer_Courbes", "ButtonEnPhase", "ButtonQuadratureAV",
  "ButtonQuadratureAR", "ButtonEnOppo"];
const cases = ["CheckBoxCourant", "CheckBoxPuissance", "CheckBoxAuto"];
const glissieres = ["ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar8"];
const touches = ["ArrowLeft", "ArrowRight", "ArrowRight", "PageUp", "PageDown", "Home", "End"];

// A page whose clock stands still until the test moves it; the timer starts when the page has
// applied its address, at the clock's time then.
async function ouvrirArretee(requete) {
  const contexte = await nouveauContexte(navigateur, { viewport: VueUnParUn });
  await contexte.clock.install({ time: 0 });
  await contexte.clock.pauseAt(1000);
  await contexte.addInitScript(() => {
    const demarrer = window.setInterval;
    window.setInterval = (f, ms, ...args) => {
      window.debutHorloge = Date.now();
      return demarrer(f, ms, ...args);
    };
  });
  const page = await contexte.newPage();
  const erreurs = [];
  page.on("pageerror", (e) => erreurs.push(e.message));
  await page.goto(new URL(requete, adresseDuSite).href);
  await attendreFenetre(page);
  page.erreurs = erreurs;
  return page;
}

// Park's and Miller's generator: the same runs from the same seed.
function hasard(graine) {
  let s = graine;
  return (n) => {
    s = (s * 48271) % 2147483647;
    return s % n;
  };
}

async function etatDesControles(page) {
  const etat = {};
  for (const n of glissieres) etat[n] = await valeur(page, n);
  for (const n of cases) etat[n] = await page.locator(`[data-controle="${n}"] input`).isChecked();
  return etat;
}

async function gesteAuHasard(page, tirer) {
  switch (tirer(6)) {
    case 0: {
      const nom = boutons[tirer(boutons.length)];
      await controle(page, nom).click();
      return `click ${nom}`;
    }
    case 1: {
      const nom = cases[tirer(cases.length)];
      await page.locator(`[data-controle="${nom}"] input`).click();
      return `box ${nom}`;
    }
    case 2:
    case 3: {
      const nom = glissieres[tirer(glissieres.length)], touche = touches[tirer(touches.length)];
      await controle(page, nom).focus();
      await page.keyboard.press(touche);
      return `${touche} on ${nom}`;
    }
    case 4: {
      const n = 1 + tirer(4);
      await page.clock.runFor(n * Tic);
      return `${n} ticks`;
    }
    default:
      await page.evaluate(() => document.dispatchEvent(new Event("visibilitychange")));
      return "repaint";
  }
}

// Just past the next tick, then long enough for the address to be written and no tick more.
async function laisserEcrireLAdresse(page) {
  const [maintenant, debut] = await page.evaluate(() => [Date.now(), window.debutHorloge]);
  const prochain = debut + Tic * (Math.floor((maintenant - debut) / Tic) + 1);
  await page.clock.runFor(prochain - maintenant + 1);
  await page.clock.runFor(160);
}

test("after random runs, the address the page wrote reopens the same picture", async () => {
  const tirer = hasard(20240613);
  for (let essai = 0; essai < 20; ++essai) {
    const page = await ouvrirArretee("");
    const gestes = [];
    for (let n = 1 + tirer(8); n > 0; --n) gestes.push(await gesteAuHasard(page, tirer));
    await laisserEcrireLAdresse(page);
    const requete = await page.evaluate(() => location.search);
    const vue = await imagePanel1(page);
    const message = `run ${essai}: ${gestes.join(", ")} -> ${requete || "(no query)"}`;

    const copie = await ouvrirArretee(requete);
    assert.deepEqual(await etatDesControles(copie), await etatDesControles(page), message);
    assert.ok((await imagePanel1(copie)).pixels.equals(vue.pixels), `${message}: the reopened page differs`);
    assert.ok(imageInstantane(requete.replace(/^\?/, "")).pixels.equals(vue.pixels),
      `${message}: the snapshot tool's picture differs`);
    assert.deepEqual([...page.erreurs, ...copie.erreurs], []);
    await page.context().close();
    await copie.context().close();
  }
});

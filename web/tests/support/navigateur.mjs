// Debian's chromium driven by playwright-core; the page is served by the test runner's script,
// which gives its address in DEPHASAGE_WEB_URL. Every page opened here is watched for breaches
// of its Content-Security-Policy, and closing the browser fails if any page saw one.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";

export const adresseDuSite = process.env.DEPHASAGE_WEB_URL ?? "http://127.0.0.1:8000/";

function cheminChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

// `options` go to Playwright's launch, e.g. { env } for the browser's environment.
export async function lancerNavigateur(options = {}) {
  return chromium.launch({
    executablePath: cheminChromium(),
    headless: true,
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"],
    ...options,
  });
}

const violations = [];

export async function fermer(navigateur) {
  await navigateur?.close();
  assert.deepEqual(violations, [], "securitypolicyviolation events");
}

// The page speaks the first of the browser's languages it has: the tests' browsers list French
// alone, whatever their locale (which gives the decimal separator), unless a test asks for the
// browser's own list with `languesDuNavigateur`.
export async function enFrancais(contexte) {
  await contexte.addInitScript(() => Object.defineProperty(Navigator.prototype, "languages", { get: () => ["fr-FR", "fr"] }));
  return contexte;
}

// A context whose pages report each securitypolicyviolation event, in the order they fire.
export async function nouveauContexte(navigateur, { languesDuNavigateur = false, ...options } = {}) {
  const contexte = await navigateur.newContext(options);
  if (!languesDuNavigateur) await enFrancais(contexte);
  await contexte.exposeBinding("signalerViolation", ({ page }, v) => violations.push({ page: page.url(), ...v }));
  await contexte.addInitScript(() => {
    document.addEventListener("securitypolicyviolation", (e) =>
      window.signalerViolation({ directive: e.effectiveDirective, bloque: e.blockedURI, source: e.sourceFile }));
  });
  return contexte;
}

// A loaded machine may take long to fetch and compile the WebAssembly: the start alone gets a
// generous time, every later wait keeps Playwright's own.
const DemarrageMax = 120_000;  // milliseconds

export const attendreFenetre = (page) =>
  page.waitForFunction(() => window.dephasage?.pretes === true, null, { timeout: DemarrageMax });

// The viewport where the window is shown at 1:1: its width and the margin on each side.
export const VueUnParUn = { width: 1275 + 2 * 4, height: 900 };

// A new page at the given query, once the window has started and applied the query.
export async function ouvrir(navigateur, requete = "", options = {}) {
  const contexte = await nouveauContexte(navigateur, { viewport: VueUnParUn, ...options });
  const page = await contexte.newPage();
  const erreurs = [];
  page.on("pageerror", (e) => erreurs.push(e.message));
  await page.goto(new URL(requete, adresseDuSite).href, { timeout: DemarrageMax });
  await attendreFenetre(page);
  page.erreurs = erreurs;
  return page;
}

export const echelleDe = (page) => page.evaluate(() => Number(document.getElementById("fenetre").dataset.echelle));

// The element of a control, by the window's name for it.
export const controle = (page, nom) => page.locator(`[data-controle="${nom}"]`);

// What a control shows: a scroll bar's position, as its accessible value, or a box's text.
export async function valeur(page, nom) {
  const e = controle(page, nom);
  return (await e.getAttribute("role")) === "slider" ? e.getAttribute("aria-valuenow") : e.inputValue();
}

// Panel1 as the page shows it: the three canvases, each at its place in the panel, over the
// panel colour; RGBA bytes, row by row.
export async function imagePanel1(page) {
  const base64 = await page.evaluate(() => {
    const panneau = document.querySelector('[data-controle="Panel1"]');
    const largeur = panneau.offsetWidth, hauteur = panneau.offsetHeight;
    const toile = new OffscreenCanvas(largeur, hauteur);
    const contexte = toile.getContext("2d");
    contexte.fillStyle = getComputedStyle(document.getElementById("zone-client")).backgroundColor;
    contexte.fillRect(0, 0, largeur, hauteur);
    for (const canvas of panneau.querySelectorAll("canvas")) {
      const image = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
      contexte.putImageData(image, canvas.offsetLeft, canvas.offsetTop);
    }
    const octets = new Uint8Array(contexte.getImageData(0, 0, largeur, hauteur).data.buffer);
    let texte = "";
    for (let i = 0; i < octets.length; i += 0x8000) texte += String.fromCharCode(...octets.subarray(i, i + 0x8000));
    return JSON.stringify({ largeur, hauteur, donnees: btoa(texte) });
  });
  const { largeur, hauteur, donnees } = JSON.parse(base64);
  return { largeur, hauteur, pixels: Buffer.from(donnees, "base64") };
}

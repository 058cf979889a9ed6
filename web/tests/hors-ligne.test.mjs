// The page without a network: the single file opened from disk runs the same window with the
// settings of its address and fetches nothing; the served page, once visited, starts offline from
// its service worker, and a new build replaces the old cache; the manifest makes it installable.
// Both forms declare a strict Content-Security-Policy (every page opened here is watched for a
// breach of it).

import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { copyFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { createServer } from "node:net";
import { join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { after, before, test } from "node:test";

import { TailleMaximale } from "../tools/fichier-unique.mjs";

import { adresseDuSite, attendreFenetre, controle, fermer, imagePanel1, lancerNavigateur, nouveauContexte, ouvrir, VueUnParUn } from "./support/navigateur.mjs";
import { imageInstantane } from "./support/instantane.mjs";
import { ErreurFichierUnique, fichierUnique } from "../tools/fichier-unique.mjs";
import { travailleur } from "../tools/travailleur.mjs";

const Site = fileURLToPath(new URL("../dist/", import.meta.url));
const PolitiqueServie = "default-src 'none'; script-src 'self' 'wasm-unsafe-eval'; connect-src 'self'; " +
  "style-src 'self'; img-src 'self'; font-src 'self'; manifest-src 'self'; base-uri 'none'; form-action 'none'";

let navigateur, dossier;
before(async () => {
  navigateur = await lancerNavigateur();
  dossier = mkdtempSync(join(tmpdir(), "dephasage-hors-ligne-"));
});
after(async () => {
  await fermer(navigateur);
  rmSync(dossier, { recursive: true, force: true });
});

const politique = (html) => html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)?.[1];

test("the served page declares the policy", async () => {
  const page = await ouvrir(navigateur);
  assert.equal(politique(await (await page.request.get(adresseDuSite)).text()), PolitiqueServie);
  await page.context().close();
});

test("dephasage.html alone on disk, with a setting in its address: the snapshot tool's panels, no request", async () => {
  const seul = join(dossier, "seul");
  mkdirSync(seul);
  copyFileSync(join(Site, "dephasage.html"), join(seul, "dephasage.html"));
  const html = readFileSync(join(seul, "dephasage.html"), "utf8");
  assert.ok(Buffer.byteLength(html) <= TailleMaximale, `${Buffer.byteLength(html)} bytes`);
  assert.match(politique(html), /^default-src 'none'; script-src 'sha256-[^']+' 'wasm-unsafe-eval'; style-src 'sha256-[^']+'; img-src data:; font-src data:; base-uri 'none'; form-action 'none'$/);

  const contexte = await nouveauContexte(navigateur, { viewport: VueUnParUn });
  const page = await contexte.newPage();
  const requetes = [], erreurs = [];
  contexte.on("request", (r) => requetes.push(r.url()));
  page.on("pageerror", (e) => erreurs.push(e.message));
  const adresse = `${pathToFileURL(join(seul, "dephasage.html")).href}?amplitude=120&power=on`;
  await page.goto(adresse);
  await attendreFenetre(page);
  const vue = await imagePanel1(page);
  assert.ok(vue.pixels.equals(imageInstantane("amplitude=120&power=on").pixels));

  // The address follows the window there too.
  await controle(page, "ScrollBar3").focus();
  await page.keyboard.press("ArrowLeft");
  await page.waitForFunction(() => location.search.includes("phase-i=-1"));
  assert.deepEqual(erreurs, []);
  assert.deepEqual(requetes.filter((u) => u !== adresse && !u.startsWith("data:")), []);
  assert.equal(await page.locator("a, link[rel=manifest]").count(), 0);
  // The icon, written as text, still reads as the 64-pixel picture.
  const icone = await page.evaluate(() => new Promise((fin) => {
    const i = new Image();
    i.onload = () => fin([i.naturalWidth, i.naturalHeight]);
    i.onerror = () => fin("unreadable");
    i.src = document.querySelector("link[rel=icon]").href;
  }));
  assert.deepEqual(icone, [64, 64]);
  await contexte.close();
});

// Browsers before 2025 have no Uint8Array.fromBase64: the gzipped WebAssembly is decoded there
// with atob, and must come out the same bytes.
test("dephasage.html from disk in a browser without Uint8Array.fromBase64: the same panels", async () => {
  const seul = join(dossier, "ancien");
  mkdirSync(seul);
  copyFileSync(join(Site, "dephasage.html"), join(seul, "dephasage.html"));
  const contexte = await nouveauContexte(navigateur, { viewport: VueUnParUn });
  await contexte.addInitScript(() => { delete Uint8Array.fromBase64; });
  const page = await contexte.newPage();
  const erreurs = [];
  page.on("pageerror", (e) => erreurs.push(e.message));
  await page.goto(`${pathToFileURL(join(seul, "dephasage.html")).href}?amplitude=120&power=on`);
  await attendreFenetre(page);
  assert.equal(await page.evaluate(() => "fromBase64" in Uint8Array), false);
  assert.ok((await imagePanel1(page)).pixels.equals(imageInstantane("amplitude=120&power=on").pixels));
  assert.deepEqual(erreurs, []);
  await contexte.close();
});

test("the single file inlines every url() of the style sheet, and names one it cannot find", async () => {
  const site = join(dossier, "site");
  mkdirSync(join(site, "app"), { recursive: true });
  writeFileSync(join(site, "index.html"), `<!doctype html><head>
<meta http-equiv="Content-Security-Policy" content="default-src 'none'">
<link rel="icon" href="icone.svg" type="image/svg+xml">
<!-- servi --><link rel="manifest" href="manifest.webmanifest"><!-- /servi -->
<link rel="stylesheet" href="style.css">
<script type="module" src="app/main.mjs"></script></head><body></body>`);
  writeFileSync(join(site, "app/main.mjs"), "document.body.textContent = `${1 + 1}$&`;\n");
  writeFileSync(join(site, "icone.svg"), "<svg xmlns='http://www.w3.org/2000/svg'/>");
  const police = Buffer.from([0x77, 0x4f, 0x46, 0x32, 0x00, 0x01, 0xff, 0xfe, 0x80]);
  writeFileSync(join(site, "police.woff2"), police);
  writeFileSync(join(site, "style.css"), "@font-face { font-family: P; src: url(police.woff2) format('woff2'); }\nbody { font-family: P; }\n");
  const html = await fichierUnique(site);
  assert.ok(html.includes(`url(data:font/woff2;base64,${police.toString("base64")})`));
  assert.ok(html.includes("href=\"data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg'/%3E\""));
  assert.ok(html.includes("$&"));
  assert.doesNotMatch(html, /manifest|src="app|href="style/);

  writeFileSync(join(site, "style.css"), "body { background: url(absente.png); }\n");
  await assert.rejects(fichierUnique(site), (e) => e instanceof ErreurFichierUnique && /absente\.png/.test(e.message));
});

// A copy of the built page on a server of its own, which the test can rebuild.
async function servir(site) {
  const port = await new Promise((ok) => {
    const s = createServer().listen(0, "127.0.0.1", () => { const { port: p } = s.address(); s.close(() => ok(p)); });
  });
  const serveur = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", site], { stdio: "ignore" });
  const adresse = `http://127.0.0.1:${port}/`;
  for (let k = 0; k < 100; ++k) {
    try { await fetch(adresse); break; } catch { await new Promise((r) => setTimeout(r, 100)); }
  }
  return { adresse, arreter: () => serveur.kill() };
}

const attendreTravailleur = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null);
const nomsDeCaches = (page) => page.evaluate(() => caches.keys());

async function attendre(condition, delai = 10_000) {
  for (const fin = Date.now() + delai; !(await condition());) {
    if (Date.now() > fin) throw new Error("timed out");
    await new Promise((r) => setTimeout(r, 100));
  }
}

test("after one visit the served page starts offline, and a new build replaces the old cache", async () => {
  const site = join(dossier, "servi");
  cpSync(Site, site, { recursive: true });
  const { adresse, arreter } = await servir(site);
  const contexte = await nouveauContexte(navigateur, { viewport: VueUnParUn });
  try {
    const page = await contexte.newPage();
    const demandes = [];
    contexte.on("request", (r) => demandes.push(new URL(r.url()).pathname));
    await page.goto(adresse);
    await attendreFenetre(page);
    await attendreTravailleur(page);
    const premiers = await nomsDeCaches(page);
    assert.equal(premiers.length, 1);
    // The single file is fetched when someone downloads it, not with the page.
    assert.ok(!demandes.includes("/dephasage.html"), demandes.join(" "));
    const telecharge = () => page.evaluate(() => fetch("dephasage.html").then((r) => r.ok, () => false));

    await contexte.setOffline(true);
    for (const requete of ["", "?amplitude=120&click=quadrature-av"]) {
      await page.goto(`${adresse}${requete}`);
      await attendreFenetre(page);
    }
    assert.equal(await telecharge(), false);
    await contexte.setOffline(false);
    assert.equal(await telecharge(), true);
    assert.ok(demandes.includes("/dephasage.html"));
    await contexte.setOffline(true);
    assert.equal(await telecharge(), true, "kept once downloaded");
    await contexte.setOffline(false);

    // The next build: another index.html, so another version of the worker.
    writeFileSync(join(site, "index.html"), readFileSync(join(site, "index.html"), "utf8").replace("</body>", "<!-- nouvelle version --></body>"));
    writeFileSync(join(site, "travailleur.js"), travailleur(site));
    await page.reload();
    await attendre(async () => {
      const noms = await nomsDeCaches(page);
      return noms.length === 1 && noms[0] !== premiers[0];
    });
    await contexte.setOffline(true);
    await page.reload();
    await attendreFenetre(page);
    assert.match(await page.content(), /nouvelle version/);
  } finally {
    await contexte.close();
    arreter();
  }
});

test("the manifest makes the page installable: name, icons, start address, display, the title bar's colour", async () => {
  const page = await ouvrir(navigateur);
  const cdp = await page.context().newCDPSession(page);
  const { errors, data, manifest } = await cdp.send("Page.getAppManifest");
  assert.deepEqual(errors, []);
  assert.deepEqual([manifest.name, JSON.parse(data).short_name, manifest.startUrl, manifest.display],
    ["Déphasage", "Déphasage", adresseDuSite, "kStandalone"]);
  assert.deepEqual(manifest.icons.map((i) => i.sizes), ["0x0", "192x192", "512x512", "512x512"]);
  // A launcher's mask (a circle, a squircle) keeps the icon whole and shows no transparent corner.
  const masquable = JSON.parse(data).icons.find((i) => i.purpose === "maskable");
  assert.equal(masquable?.src, "dephasage-maskable-512.png");
  const png = Buffer.from(await (await page.request.get(new URL(masquable.src, adresseDuSite).href)).body());
  assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20), png[25]], [512, 512, 2]);  // RGB, no alpha
  const barre = await page.locator("#barre-titre").evaluate((e) => getComputedStyle(e).backgroundColor);
  assert.equal(manifest.themeColor.replace(/,1\)$/, ")").replace("rgba", "rgb").replaceAll(",", ", "), barre);
  // A test browser is a private one, which alone keeps it from installing the page.
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== "in-incognito"), []);
  await page.context().close();
});

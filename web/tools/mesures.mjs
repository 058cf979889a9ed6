// The page's targets, measured, not asserted: the bytes it transfers (HTML, CSS, JavaScript,
// WebAssembly), the time from navigation to the first frame of the panels in headless Chromium,
// the cost of one slider step and of one animation tick (the event to the canvases updated), as
// medians, and the time to ready for the heaviest addresses (the page must be ready within a
// second whatever it holds). The steps are timed at the start values and again with every option
// on (the circuit, i(t), p(t), "Puissances", the measure, high contrast), the heaviest redraw.
//
//   node web/tools/mesures.mjs [SITE_DIR] [--json FILE]   (default web/dist; serves it on a free port)
//
// --json writes what was measured, with the date and the load average, for
// scripts/readme-figures.py, which writes the README's figures from it.

import { spawn } from "node:child_process";
import { readFileSync, statSync, writeFileSync } from "node:fs";
import { loadavg } from "node:os";
import { join } from "node:path";
import { createServer } from "node:net";
import { fileURLToPath } from "node:url";

import { lancerNavigateur } from "../tests/support/navigateur.mjs";
import { TailleMaximale } from "./fichier-unique.mjs";

const args = process.argv.slice(2);
const iJson = args.indexOf("--json");
const sortie = iJson >= 0 ? args.splice(iJson, 2)[1] : null;
if (iJson >= 0 && !sortie) {
  console.error("mesures: --json needs a file name");
  process.exit(2);
}
const site = args[0] ?? fileURLToPath(new URL("../dist", import.meta.url));
const mesure = { date: new Date().toISOString(), loadAverage: loadavg()[0], steps: {} };
const mediane = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// What the single file's bytes hold: the WebAssembly (the longest base64 text of its script), the
// rest of the script, the faces (the style sheet's fonts), the rest of the style sheet, and the
// markup with the icon.
function partiesDuFichierUnique(html) {
  const octets = (t) => Buffer.byteLength(t);
  const somme = (ts) => ts.reduce((n, t) => n + octets(t), 0);
  const scripts = [...html.matchAll(/<script[^>]*>([\s\S]*?)<\/script>/g)].map((m) => m[1]);
  const styles = [...html.matchAll(/<style>([\s\S]*?)<\/style>/g)].map((m) => m[1]);
  const wasm = Math.max(0, ...scripts.flatMap((t) => [...t.matchAll(/"([A-Za-z0-9+/=]{1000,})"/g)].map((m) => octets(m[1]))));
  const faces = somme(styles.flatMap((t) => [...t.matchAll(/url\(data:font\/[^)]*\)/g)].map((m) => m[0])));
  const parties = { webAssembly: wasm, scripts: somme(scripts) - wasm, faces, style: somme(styles) - faces };
  parties.markup = octets(html) - somme(scripts) - somme(styles);
  return parties;
}

const portLibre = () => new Promise((ok) => {
  const s = createServer().listen(0, "127.0.0.1", () => { const { port } = s.address(); s.close(() => ok(port)); });
});

const port = await portLibre();
const serveur = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", site], { stdio: "ignore" });
const adresse = `http://127.0.0.1:${port}/`;
const navigateur = await lancerNavigateur();
try {
  for (let k = 0; k < 50; ++k) {
    try { await fetch(adresse); break; } catch { await new Promise((r) => setTimeout(r, 100)); }
  }

  // Transferred bytes: the files the page fetched, as the server sends them (no compression).
  const contexte = await navigateur.newContext();
  const page = await contexte.newPage();
  const chemins = new Set();
  const noter = (r) => { if (r.status() === 200) chemins.add(new URL(r.url()).pathname); };
  page.on("response", noter);
  await page.goto(adresse);
  await page.waitForFunction(() => window.dephasage?.pretes);
  await page.waitForTimeout(300);
  page.off("response", noter);
  const octets = {};
  for (const chemin of chemins) {
    const fichier = join(site, chemin === "/" ? "index.html" : chemin);
    const genre = fichier.replace(/^.*\./, "");
    octets[genre] = (octets[genre] ?? 0) + statSync(fichier).size;
  }
  const total = Object.values(octets).reduce((a, b) => a + b, 0);
  console.log(`transferred: ${total} bytes in ${chemins.size} files`, octets);
  const taille = (f) => statSync(join(site, f)).size;
  Object.assign(mesure, { transferred: { total, files: chemins.size, byType: octets },
    module: taille("dephasage.wasm"), singleFile: taille("dephasage.html"),
    singleFileParts: partiesDuFichierUnique(readFileSync(join(site, "dephasage.html"), "utf8")),
    singleFileLimit: TailleMaximale });
  console.log(`single file: ${mesure.singleFile} bytes of ${TailleMaximale}`, mesure.singleFileParts);

  // Navigation to the first frame: the panels are put on the canvases, then the next frame shows them.
  const premieres = [];
  for (let k = 0; k < 15; ++k) {
    const p = await contexte.newPage();
    await p.goto(adresse);
    await p.waitForFunction(() => window.dephasage?.pretes);
    premieres.push(await p.evaluate(() => new Promise((ok) => requestAnimationFrame(() => ok([window.dephasage.premiereImage, performance.now()])))));
    await p.close();
  }
  console.log(`first panels drawn: median ${mediane(premieres.map((x) => x[0])).toFixed(1)} ms after navigation; ` +
    `next frame: median ${mediane(premieres.map((x) => x[1])).toFixed(1)} ms`);
  mesure.firstPanelsMs = mediane(premieres.map((x) => x[0]));

  // One slider step: the key's event runs the window's handler and puts the panels on the canvases.
  // The clock of a page is coarse (a tenth of a millisecond in Chromium), so steps are timed ten
  // at a time and each block gives one time per step; the median is over the blocks.
  const parBloc = 10;
  const pas = async (p, reglage) => {
    const medianes = {};
    for (const nom of ["ScrollBar2", "ScrollBar4", "ScrollBar8", "ScrollBar1"]) {
      const durees = await p.evaluate(([n, k]) => {
        const e = document.querySelector(`[data-controle="${n}"]`);
        const touche = (key) => e.dispatchEvent(new KeyboardEvent("keydown", { key, bubbles: true }));
        touche("Home");
        const d = [];
        const fin = Number(e.getAttribute("aria-valuemax"));
        for (let v = Number(e.getAttribute("aria-valuemin")); v + k <= fin; v += k) {
          const t0 = performance.now();
          for (let j = 0; j < k; ++j) touche("ArrowRight");
          d.push((performance.now() - t0) / k);
        }
        return d;
      }, [nom, parBloc]);
      medianes[nom] = mediane(durees);
      console.log(`${reglage}: one step of ${nom}: median ${mediane(durees).toFixed(3)} ms, worst block ` +
        `${Math.max(...durees).toFixed(3)} ms per step, ${durees.length} blocks of ${parBloc}`);
    }
    return medianes;
  };
  const toutes = "circuit=serie&current=on&power=on&mean-power=on&measure=on&high-contrast=on";
  const chargee = await contexte.newPage();
  await chargee.goto(`${adresse}?${toutes}`);
  await chargee.waitForFunction(() => window.dephasage?.pretes);
  mesure.steps.allOptions = await pas(chargee, "every option on");
  await chargee.close();
  mesure.steps.start = await pas(page, "start values");

  // One animation tick: the cursor moves by 3, the window redraws and draws the overlay, the page
  // shows what changed.
  await page.click('[data-controle="CheckBoxAuto"]');
  const tics = await page.evaluate((k) => {
    const d = [];
    for (let b = 0; b < 60; ++b) {
      const t0 = performance.now();
      for (let j = 0; j < k; ++j) window.dephasage.tic();
      d.push((performance.now() - t0) / k);
    }
    return d;
  }, parBloc);
  console.log(`one animation tick: median ${mediane(tics).toFixed(3)} ms, worst block ${Math.max(...tics).toFixed(3)} ms ` +
    `per tick, ${tics.length} blocks of ${parBloc}`);
  mesure.tickMs = mediane(tics);

  // The heaviest addresses: the most work one address may ask, and a long address of junk.
  const lourdes = {
    "ticks, animated": "animation=on" + "&ticks=100000".repeat(20),
    "settings that each redraw several times": Array.from({ length: 60 }, (_, k) =>
      `phase-i=${k % 2 ? 629 : -629}&click=${k % 2 ? "opposition" : "initialisation"}`).join("&"),
    "a megabyte of refused settings": "foo=1&".repeat(170000),
  };
  for (const [nom, requete] of Object.entries(lourdes)) {
    const durees = [];
    for (let k = 0; k < 5; ++k) {
      const p = await contexte.newPage();
      const t0 = Date.now();
      await p.goto(`${adresse}?${requete}`);
      await p.waitForFunction(() => window.dephasage?.pretes);
      durees.push(Date.now() - t0);
      await p.close();
    }
    console.log(`ready with ${nom} (${requete.length} characters): median ${mediane(durees)} ms after navigation`);
  }
  if (sortie) writeFileSync(sortie, JSON.stringify(mesure, null, 2) + "\n");
} finally {
  await navigateur.close();
  serveur.kill();
}

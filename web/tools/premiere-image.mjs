// The single file's first frame, as a student gets it: each file given is opened from disk in a
// new page, turn by turn (so that the machine's load falls on all of them alike), and the time
// from navigation to the panels put on the canvases is noted; then each file's median, its
// quartiles, and its difference to the first file in the same turn. Used to compare two builds of the
// single file in the same run:
//
//   node web/tools/premiere-image.mjs [--runs N] A.html [B.html ...]      (default 21 runs)

import { copyFileSync, mkdtempSync, rmSync } from "node:fs";
import { loadavg, tmpdir } from "node:os";
import { basename, join } from "node:path";
import { pathToFileURL } from "node:url";

import { attendreFenetre, lancerNavigateur } from "../tests/support/navigateur.mjs";

const args = process.argv.slice(2);
const iRuns = args.indexOf("--runs");
const runs = iRuns >= 0 ? Number(args.splice(iRuns, 2)[1]) : 21;
if (!args.length || !(runs > 0)) {
  console.error("premiere-image: usage: premiere-image.mjs [--runs N] A.html [B.html ...]");
  process.exit(2);
}

const quantile = (xs, q) => [...xs].sort((a, b) => a - b)[Math.floor(q * (xs.length - 1) + 0.5)];
const dossier = mkdtempSync(join(tmpdir(), "dephasage-premiere-image-"));
// Each file alone in a folder of its own, under the name the page has, as a copy on a stick would be.
const fichiers = args.map((f, k) => {
  const cible = join(dossier, `${k}-dephasage.html`);
  copyFileSync(f, cible);
  return { nom: basename(f), adresse: pathToFileURL(cible).href, durees: [] };
});

const navigateur = await lancerNavigateur();
try {
  const contexte = await navigateur.newContext();
  for (let k = -1; k < runs; ++k) {  // the first turn warms the browser's caches and is not counted
    for (const f of k % 2 ? fichiers : [...fichiers].reverse()) {
      const page = await contexte.newPage();
      await page.goto(f.adresse);
      await attendreFenetre(page);
      const t = await page.evaluate(() => window.dephasage.premiereImage);
      if (k >= 0) f.durees.push(t);
      await page.close();
    }
  }
  // On a loaded machine the times drift over the run: the difference to the first file within
  // each turn, whose median is steadier than the difference of the medians.
  const signe = (x) => (x >= 0 ? "+" : "") + x.toFixed(1);
  console.log(`${runs} runs each, load average ${loadavg()[0].toFixed(1)}`);
  for (const f of fichiers) {
    const [q1, m, q3] = [0.25, 0.5, 0.75].map((q) => quantile(f.durees, q));
    const ecarts = f.durees.map((t, k) => t - fichiers[0].durees[k]);
    const [e1, e, e3] = [0.25, 0.5, 0.75].map((q) => quantile(ecarts, q));
    console.log(`${f.nom}: first frame median ${m.toFixed(1)} ms (quartiles ${q1.toFixed(1)} … ${q3.toFixed(1)}); ` +
      `against ${fichiers[0].nom} in the same turn: median ${signe(e)} ms (quartiles ${signe(e1)} … ${signe(e3)})`);
  }
} finally {
  await navigateur.close();
  rmSync(dossier, { recursive: true, force: true });
}

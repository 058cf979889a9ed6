// The native snapshot tool, run with the same actions as a page's query.

import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

import { lirePng } from "./png.mjs";

export const outilInstantane = process.env.DEPHASAGE_SNAPSHOT ??
  fileURLToPath(new URL("../../../build/dev/src/snapshot/dephasage-snapshot", import.meta.url));

// "amplitude=250&time=300" → ["--amplitude", "250", "--time", "300"]
export function argumentsDeRequete(requete) {
  return [...new URLSearchParams(requete)].flatMap(([nom, valeur]) => [`--${nom}`, valeur]);
}

// Panel1 of the tool's picture: its first 1097 columns, where the circuit's schematic stands at
// their right (the page's Panel1 holds only the window's three canvases). RGBA rows.
const LargeurPanel1 = 1097;
function panel1({ largeur, hauteur, pixels }) {
  if (largeur <= LargeurPanel1) return { largeur, hauteur, pixels };
  const lignes = [];
  for (let y = 0; y < hauteur; ++y) lignes.push(pixels.subarray(y * largeur * 4, (y * largeur + LargeurPanel1) * 4));
  return { largeur: LargeurPanel1, hauteur, pixels: Buffer.concat(lignes) };
}

export const imageInstantane = (requete, separateur = ".") => panel1(pngInstantane(requete, separateur));

// The tool's whole picture: Panel1, and the side panels' drawing areas shown at its right.
export function pngInstantane(requete, separateur = ".") {
  const dossier = mkdtempSync(join(tmpdir(), "dephasage-web-"));
  try {
    const png = join(dossier, "panel1.png");
    execFileSync(outilInstantane, [...argumentsDeRequete(requete), "--decimal-separator", separateur, "--png", png]);
    return lirePng(readFileSync(png));
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
}

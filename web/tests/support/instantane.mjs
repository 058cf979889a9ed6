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

export function imageInstantane(requete, separateur = ".") {
  const dossier = mkdtempSync(join(tmpdir(), "dephasage-web-"));
  try {
    const png = join(dossier, "panel1.png");
    execFileSync(outilInstantane, [...argumentsDeRequete(requete), "--decimal-separator", separateur, "--png", png]);
    return lirePng(readFileSync(png));
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
}

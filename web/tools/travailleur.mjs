// Writes the service worker into the built page, from web/travailleur.js: the list of the page's
// files to keep from the first visit, those kept once asked for, and a version that is a hash of their names and contents, so that any change to
// the build makes a new worker, which replaces the old cache.
//
//   node web/tools/travailleur.mjs [SITE_DIR]        (default web/dist; make web runs it)

import { createHash } from "node:crypto";
import { readdirSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { join, relative, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const NomTravailleur = "travailleur.js";
// Only someone who downloads it needs the single file.
export const SurDemande = ["dephasage.html"];
// For a learning platform, never for the page itself (web/tools/scorm.mjs).
const HorsDuSite = ["dephasage-scorm.zip"];
const Modele = fileURLToPath(new URL(`../${NomTravailleur}`, import.meta.url));

// The site's files as addresses relative to it, in a stable order; the worker itself, the
// package for learning platforms and anything a failed write left are not among them.
export function fichiersDuSite(site) {
  return readdirSync(site, { recursive: true, withFileTypes: true })
    .filter((e) => e.isFile())
    .map((e) => relative(site, join(e.parentPath ?? e.path, e.name)).split(sep).join("/"))
    .filter((f) => f !== NomTravailleur && !HorsDuSite.includes(f) && !f.endsWith(".partiel"))
    .sort();
}

export function version(site, fichiers) {
  const h = createHash("sha256");
  for (const f of fichiers) h.update(f).update("\0").update(readFileSync(join(site, f))).update("\0");
  return h.digest("hex").slice(0, 16);
}

export function travailleur(site) {
  const fichiers = fichiersDuSite(site);
  const modele = readFileSync(Modele, "utf8");
  if (!['"@VERSION@"', '["@FICHIERS@"]', '["@SUR_DEMANDE@"]'].every((m) => modele.includes(m)))
    throw new Error(`${Modele} has lost its placeholders`);
  const surDemande = SurDemande.filter((f) => fichiers.includes(f));
  return modele
    .replace('"@VERSION@"', () => JSON.stringify(version(site, fichiers)))
    .replace('["@FICHIERS@"]', () => JSON.stringify(fichiers.filter((f) => !surDemande.includes(f))))
    .replace('["@SUR_DEMANDE@"]', () => JSON.stringify(surDemande));
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const site = resolve(process.argv[2] ?? fileURLToPath(new URL("../dist", import.meta.url)));
  try {
    const cible = join(site, NomTravailleur);
    writeFileSync(`${cible}.partiel`, travailleur(site));
    renameSync(`${cible}.partiel`, cible);
    console.log(`travailleur: ${cible}`);
  } catch (e) {
    console.error(`travailleur: ${e.message}`);
    process.exit(1);
  }
}

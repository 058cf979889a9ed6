// Writes dephasage-scorm.zip beside the built page: a SCORM 1.2 package for learning platforms,
// the single offline file (dephasage.html) launched with a query, its manifest (imsmanifest.xml)
// and the schemas the manifest names (data/scorm12), all at the archive's root. Debian's zip makes
// the archive; every file gets the same fixed date and the files a fixed order, so one page and
// one query give the same bytes.
//
//   node web/tools/scorm.mjs [--launch QUERY] [--mastery SCORE] [SITE_DIR]
//     QUERY    the page's address settings at launch (default: a series of ten exercises,
//              exercise=phase&count=10; add seed=N for the same series for every pupil)
//     SCORE    the score out of 100 that passes (default 50); the platform gives it to the page

import { execFileSync } from "node:child_process";
import { chmodSync, copyFileSync, mkdtempSync, readFileSync, renameSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

export const LancementParDefaut = "exercise=phase&count=10";
export const MaitriseParDefaut = 50;
export const NomPaquet = "dephasage-scorm.zip";
const Schemas = ["imscp_rootv1p1p2.xsd", "adlcp_rootv1p2.xsd", "imsmd_rootv1p2p1.xsd", "ims_xml.xsd"];
const DossierSchemas = fileURLToPath(new URL("../../data/scorm12/", import.meta.url));
const DateFixe = new Date("2000-01-01T00:00:00Z");

export class ErreurScorm extends Error {}

const xml = (texte) => texte.replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll('"', "&quot;");

// A query the address carries as it is: name=value pairs of unreserved characters and commas.
export function verifierLancement(requete) {
  const paires = requete.split("&");
  const mauvaise = paires.find((p) => !/^[a-z][a-z0-9-]*=[A-Za-z0-9._~,+-]*$/.test(p));
  if (requete === "" || mauvaise !== undefined)
    throw new ErreurScorm(`the launch query "${requete}" is not name=value pairs joined by & ` +
      `(letters, digits, - . _ ~ , + only): "${mauvaise ?? ""}"`);
}

export function manifeste({ titre, lancement, maitrise }) {
  return `<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="dephasage" version="1.2"
  xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
  xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
  xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
  xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="organisation">
    <organization identifier="organisation">
      <title>${xml(titre)}</title>
      <item identifier="serie" identifierref="page" isvisible="true">
        <title>${xml(titre)}</title>
        <adlcp:masteryscore>${maitrise}</adlcp:masteryscore>
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="page" type="webcontent" adlcp:scormtype="sco" href="${xml(`dephasage.html?${lancement}`)}">
      <file href="dephasage.html"/>
    </resource>
  </resources>
</manifest>
`;
}

// Written whole or not at all.
export async function ecrirePaquet(site, { lancement = LancementParDefaut, maitrise = MaitriseParDefaut } = {}) {
  verifierLancement(lancement);
  if (!Number.isInteger(maitrise) || maitrise < 0 || maitrise > 100)
    throw new ErreurScorm(`the mastery score ${maitrise} is not a whole number from 0 to 100`);
  const { Titre } = await import(pathToFileURL(join(site, "app", "textes.mjs")).href);
  const dossier = mkdtempSync(join(tmpdir(), "dephasage-scorm-"));
  try {
    writeFileSync(join(dossier, "imsmanifest.xml"), manifeste({ titre: Titre, lancement, maitrise }));
    copyFileSync(join(site, "dephasage.html"), join(dossier, "dephasage.html"));
    for (const s of Schemas) copyFileSync(join(DossierSchemas, s), join(dossier, s));
    const fichiers = ["imsmanifest.xml", "dephasage.html", ...Schemas];
    for (const f of fichiers) utimesSync(join(dossier, f), DateFixe, DateFixe);
    const cible = join(site, NomPaquet);
    rmSync(`${cible}.partiel`, { force: true });
    // -X: no extra attributes (owner, times beyond the one date), -D: no folder entries, -b: its
    // scratch file outside the site, whose files the service worker's build lists meanwhile.
    execFileSync("zip", ["-X", "-D", "-q", "-9", "-b", dossier, `${cible}.partiel`, ...fichiers], { cwd: dossier, env: { ...process.env, TZ: "UTC" } });
    chmodSync(`${cible}.partiel`, 0o644);  // zip's scratch file is private to its owner
    renameSync(`${cible}.partiel`, cible);
    return cible;
  } finally {
    rmSync(dossier, { recursive: true, force: true });
  }
}

function lireArguments(args) {
  const options = {};
  let site;
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === "--launch") options.lancement = args[++i] ?? "";
    else if (args[i] === "--mastery") options.maitrise = Number(args[++i]);
    else if (args[i].startsWith("--")) throw new ErreurScorm(`unknown option ${args[i]}`);
    else site = args[i];
  }
  return { site: resolve(site ?? fileURLToPath(new URL("../dist", import.meta.url))), options };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  try {
    const { site, options } = lireArguments(process.argv.slice(2));
    console.log(`scorm: ${await ecrirePaquet(site, options)}`);
  } catch (e) {
    console.error(`scorm: ${e instanceof ErreurScorm || e.code || e.status ? e.message : e.stack}`);
    process.exit(1);
  }
}

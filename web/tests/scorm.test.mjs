// The package for learning platforms: its layout and its manifest against the SCORM 1.2 schemas,
// and the page it launches inside a hosting page that runs a real SCORM 1.2 run-time
// (scorm-again): what the platform receives of a series, and nothing asked of a page that has no
// platform above it.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { copyFileSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, test } from "node:test";

import { dureeScorm } from "../app/scorm.mjs";
import { fermer, lancerNavigateur, nouveauContexte, VueUnParUn, attendreFenetre } from "./support/navigateur.mjs";

const site = process.env.DEPHASAGE_SITE ?? fileURLToPath(new URL("../dist/", import.meta.url));
const paquet = join(site, "dephasage-scorm.zip");
const schemas = fileURLToPath(new URL("../../data/scorm12/", import.meta.url));
const runtime = fileURLToPath(new URL("../node_modules/scorm-again/dist/scorm12.js", import.meta.url));

let navigateur, dossier, serveur, origine;

// The archive opened as a platform opens it, with Python's zipfile (no other tool needed).
function extraire(cible) {
  execFileSync("python3", ["-m", "zipfile", "-e", paquet, cible]);
}

// A platform's player: the run-time as window.API, its calls recorded, and the package's launch
// address in a frame of the same origin.
const Types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".xml": "application/xml" };
function servir(racine) {
  const s = createServer((requete, reponse) => {
    const chemin = normalize(decodeURIComponent(new URL(requete.url, "http://x").pathname)).replace(/^(\.\.[/\\])+/, "");
    try {
      const corps = readFileSync(join(racine, chemin));
      reponse.writeHead(200, { "content-type": Types[extname(chemin)] ?? "application/octet-stream" });
      reponse.end(corps);
    } catch {
      reponse.writeHead(404).end();
    }
  });
  return new Promise((resoudre) => s.listen(0, "127.0.0.1", () => resoudre(s)));
}

const hote = (lancement, maitrise) => `<!doctype html><meta charset="utf-8"><title>Plateforme</title>
<script src="/scorm12.js"></script>
<script>
  window.appels = [];
  window.API = new Scorm12API({ autocommit: false, logLevel: 5 });
  ${maitrise === undefined ? "" : `window.API.cmi.student_data.mastery_score = "${maitrise}";`}
  for (const nom of ["LMSInitialize", "LMSCommit", "LMSFinish"]) window.API.on(nom, () => window.appels.push([nom]));
  window.API.on("LMSSetValue.cmi.*", (element, valeur) => window.appels.push(["LMSSetValue", element, valeur]));
</script>
<iframe src="/paquet/${lancement}" width="1300" height="800" title="SCO"></iframe>`;

before(async () => {
  navigateur = await lancerNavigateur();
  dossier = mkdtempSync(join(tmpdir(), "dephasage-scorm-test-"));
  extraire(join(dossier, "paquet"));
  copyFileSync(runtime, join(dossier, "scorm12.js"));
  serveur = await servir(dossier);
  origine = `http://127.0.0.1:${serveur.address().port}`;
});
after(async () => {
  serveur?.close();
  if (dossier) rmSync(dossier, { recursive: true, force: true });
  await fermer(navigateur);
});

const lancementDuManifeste = () =>
  readFileSync(join(dossier, "paquet", "imsmanifest.xml"), "utf8").match(/adlcp:scormtype="sco" href="([^"]+)"/)[1]
    .replaceAll("&amp;", "&");

test("the package: the manifest, the single file and the schemas at its root; the manifest is valid SCORM 1.2", () => {
  const noms = execFileSync("python3", ["-m", "zipfile", "-l", paquet], { encoding: "utf8" })
    .split("\n").slice(1).filter(Boolean).map((l) => l.split(/\s+/)[0]);
  assert.deepEqual(noms, ["imsmanifest.xml", "dephasage.html", "imscp_rootv1p1p2.xsd", "adlcp_rootv1p2.xsd",
    "imsmd_rootv1p2p1.xsd", "ims_xml.xsd"]);
  assert.equal(readFileSync(join(dossier, "paquet", "dephasage.html"), "utf8"), readFileSync(join(site, "dephasage.html"), "utf8"));
  assert.match(lancementDuManifeste(), /^dephasage\.html\?exercise=phase&count=10$/);

  // xmllint against the schemas the manifest names, imported together (the manifest mixes their
  // namespaces); one element out of its schema must fail.
  const verifier = mkdtempSync(join(tmpdir(), "dephasage-xsd-"));
  try {
    for (const f of ["imscp_rootv1p1p2.xsd", "adlcp_rootv1p2.xsd", "imsmd_rootv1p2p1.xsd", "ims_xml.xsd"])
      copyFileSync(join(schemas, f), join(verifier, f));
    writeFileSync(join(verifier, "paquet.xsd"), `<?xml version="1.0"?>
<xsd:schema xmlns:xsd="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:dephasage:paquet">
  <xsd:import namespace="http://www.imsproject.org/xsd/imscp_rootv1p1p2" schemaLocation="imscp_rootv1p1p2.xsd"/>
  <xsd:import namespace="http://www.adlnet.org/xsd/adlcp_rootv1p2" schemaLocation="adlcp_rootv1p2.xsd"/>
</xsd:schema>`);
    const manifeste = readFileSync(join(dossier, "paquet", "imsmanifest.xml"), "utf8");
    const valider = (texte) => {
      writeFileSync(join(verifier, "imsmanifest.xml"), texte);
      try {
        execFileSync("xmllint", ["--noout", "--schema", "paquet.xsd", "imsmanifest.xml"], { cwd: verifier, stdio: "pipe" });
        return true;
      } catch {
        return false;
      }
    };
    assert.equal(valider(manifeste), true);
    assert.equal(valider(manifeste.replace('isvisible="true"', 'isvisible="oui"')), false);
    assert.equal(valider(manifeste.replace('adlcp:scormtype="sco"', 'adlcp:scormtype="lesson"')), false);
  } finally {
    rmSync(verifier, { recursive: true, force: true });
  }
});

test("the same page and query give the same archive, byte for byte", () => {
  const avant = readFileSync(paquet);
  execFileSync("node", [fileURLToPath(new URL("../tools/scorm.mjs", import.meta.url)), site]);
  assert.ok(readFileSync(paquet).equals(avant));
});

test("a launch query the address cannot carry is refused, and the archive left as it was", () => {
  const avant = readFileSync(paquet);
  assert.throws(() => execFileSync("node", [fileURLToPath(new URL("../tools/scorm.mjs", import.meta.url)),
    "--launch", "exercise=phase&count=<10>", site], { stdio: "pipe" }), /not name=value pairs/);
  assert.ok(readFileSync(paquet).equals(avant));
});

test("the session time is written as SCORM 1.2's CMITimespan", () => {
  for (const [ms, texte] of [[0, "00:00:00.00"], [3723456, "01:02:03.46"], [59_999, "00:01:00.00"], [-5, "00:00:00.00"],
    [1e12, "9999:59:59.99"]]) assert.equal(dureeScorm(ms), texte, String(ms));
});

// The series' progress as the page tells it, fired in the frame as the exercises do.
const progres = (frame, detail) => frame.evaluate((d) => window.dispatchEvent(new CustomEvent("dephasage-exercice", { detail: d })), detail);

async function ouvrirHote(nom, lancement, maitrise) {
  writeFileSync(join(dossier, nom), hote(lancement, maitrise));
  const contexte = await nouveauContexte(navigateur, { viewport: VueUnParUn });
  const page = await contexte.newPage();
  const erreurs = [];
  page.on("pageerror", (e) => erreurs.push(e.message));
  await page.goto(`${origine}/${nom}`);
  const frame = page.frames().find((f) => f !== page.mainFrame());
  await attendreFenetre(frame);
  return { page, frame, erreurs };
}

const serie = [
  { kind: "phase", index: 0, count: 3, answered: 1, correct: 1, last: true, finished: false, score: 33.3 },
  { kind: "phase", index: 1, count: 3, answered: 2, correct: 1, last: false, finished: false, score: 33.3 },
  { kind: "phase", index: 2, count: 3, answered: 3, correct: 2, last: true, finished: true, score: 66.7 },
];

for (const [maitrise, statut] of [[60, "passed"], [80, "failed"], [undefined, "completed"]]) {
  test(`inside the platform, a series gives the score, the status ${statut}, the time spent, a commit and the finish`, async () => {
    const { page, frame, erreurs } = await ouvrirHote(`hote-${statut}.html`, lancementDuManifeste(), maitrise);
    for (const d of serie) await progres(frame, d);
    await progres(frame, { kind: null });  // the series ended: its score stands
    await page.waitForTimeout(1100);  // a second spent
    // The platform removes its frame when the pupil leaves the activity.
    await page.evaluate(() => document.querySelector("iframe").remove());
    const appels = await page.evaluate(() => window.appels);
    const valeurs = Object.fromEntries(appels.filter((a) => a[0] === "LMSSetValue").map((a) => [a[1], a[2]]));
    assert.equal(appels[0][0], "LMSInitialize");
    assert.deepEqual(appels.at(-1), ["LMSFinish"]);
    assert.equal(appels.at(-2)[0], "LMSCommit");
    assert.equal(valeurs["cmi.core.score.raw"], "67");
    assert.equal(valeurs["cmi.core.score.min"], "0");
    assert.equal(valeurs["cmi.core.score.max"], "100");
    assert.equal(valeurs["cmi.core.lesson_status"], statut);
    assert.match(valeurs["cmi.core.session_time"], /^00:00:0[1-9]\.\d\d$/);
    // The score reached the platform after each answer, not only at the end.
    assert.deepEqual(appels.filter((a) => a[1] === "cmi.core.score.raw").map((a) => a[2]), ["33", "33", "67"]);
    assert.equal(await page.evaluate(() => window.API.cmi.core.score.raw), "67");
    assert.deepEqual(erreurs, []);
    await page.context().close();
  });
}

test("before the series ends the status is incomplete; a page with no platform above it asks nothing", async () => {
  const { page, frame } = await ouvrirHote("hote-en-cours.html", lancementDuManifeste(), 50);
  await progres(frame, serie[0]);
  await page.evaluate(() => document.querySelector("iframe").remove());
  const appels = await page.evaluate(() => window.appels);
  assert.deepEqual(appels.filter((a) => a[1] === "cmi.core.lesson_status").map((a) => a[2]), ["incomplete"]);
  await page.context().close();

  // The same frame in a page that has no run-time: the page starts and runs as anywhere.
  writeFileSync(join(dossier, "sans-plateforme.html"),
    `<!doctype html><title>Cours</title><iframe src="/paquet/${lancementDuManifeste()}" width="900" height="600"></iframe>`);
  const contexte = await nouveauContexte(navigateur, { viewport: VueUnParUn });
  const seule = await contexte.newPage();
  const erreurs = [];
  seule.on("pageerror", (e) => erreurs.push(e.message));
  await seule.goto(`${origine}/sans-plateforme.html`);
  await attendreFenetre(seule.frames().find((f) => f !== seule.mainFrame()));
  assert.deepEqual(erreurs, []);
  await contexte.close();
});

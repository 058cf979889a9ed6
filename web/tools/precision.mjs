// The browser build computes in IEEE quad where the native program uses x87 extended precision
// (long double): this runs random settings through both, the WebAssembly window under Node and
// the native snapshot tool, and compares what the arithmetic decides: the sample tables, the
// phasor tips, the phase shift and the five readouts.
//
//   node web/tools/precision.mjs [COUNT] [SEED]       (after make web and the native build)
// runs COUNT random settings and then the settings whose samples sit exactly on a half pixel.

import { execFile } from "node:child_process";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

import { argumentsDeRequete, outilInstantane } from "../tests/support/instantane.mjs";

const executer = promisify(execFile);
const moduleVerification = fileURLToPath(new URL("../../build/web/dephasage_verification.cjs", import.meta.url));

// mulberry32: the same settings for the same seed.
function hasard(graine) {
  let a = graine >>> 0;
  return (min, max) => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    const u = ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    return min + Math.floor(u * (max - min + 1));
  };
}

export function reglagesAuHasard(nombre, graine) {
  const tirer = hasard(graine);
  const onOff = () => (tirer(0, 1) ? "on" : "off");
  return Array.from({ length: nombre }, () => new URLSearchParams([
    ["amplitude", tirer(0, 250)], ["phase-v", tirer(-629, 629)], ["phase-i", tirer(-629, 629)],
    ["pulsation", tirer(214, 414)], ["power", onOff()], ["current", onOff()], ["time", tirer(0, 480)],
  ]).toString());
}

// Samples that sit exactly on a half pixel, where the last bit of the extended angle decides the
// row: a phase of 1 (the phase term is then 0) puts θ on multiples of π/6 at rows 40, 200, 280
// and 440 for 314 rad/s and at row 157 for 400 rad/s, and an odd height makes sin θ × height a
// half. The same for i when the amplitude is three times an odd number.
export function reglagesDemiPixel() {
  const reglages = [];
  for (const pulsation of [314, 400])
    for (let amplitude = 1; amplitude <= 250; amplitude += 2)
      reglages.push(`amplitude=${amplitude}&phase-v=1&phase-i=1&pulsation=${pulsation}&current=on&power=on`);
  return reglages;
}

async function chargerModule() {
  const creer = createRequire(import.meta.url)(moduleVerification);
  const M = await creer({ wasmBinary: readFileSync(moduleVerification.replace(/\.cjs$/, ".wasm")) });
  const demarrer = M.cwrap("dph_demarrer", null, ["string", "string"]);
  const reglage = M.cwrap("dph_reglage", "string", ["string", "string"]);
  // Started as the page starts: creation, the show event, the first paint, the first tick.
  return (requete) => {
    demarrer(".", null);
    for (const [nom, valeur] of new URLSearchParams(requete)) {
      const message = reglage(nom, valeur);
      if (message) throw new Error(message);
    }
    return JSON.parse(M.UTF8ToString(M._dph_etat_verification()));
  };
}

async function etatNatif(requete) {
  const { stdout } = await executer(outilInstantane, [...argumentsDeRequete(requete), "--json", "-"],
    { maxBuffer: 1 << 24 });
  return JSON.parse(stdout);
}

// The names of the values that differ.
function differences(wasm, natif) {
  const d = [];
  for (const cle of ["Dephasage", "XPointeV", "YPointeV", "XPointeI", "YPointeI"])
    if (wasm.state[cle] !== natif.state[cle]) d.push(`${cle}: ${wasm.state[cle]} / ${natif.state[cle]}`);
  for (const [cle, texte] of Object.entries(wasm.readouts))
    if (texte !== natif.readouts[cle]) d.push(`${cle}: ${texte} / ${natif.readouts[cle]}`);
  for (const [cle, table] of Object.entries(wasm.tables))
    table.forEach((y, k) => { if (y !== natif.tables[cle][k]) d.push(`${cle}[${k + 1}]: ${y} / ${natif.tables[cle][k]}`); });
  return d;
}

export async function comparerPrecision(nombre, graine = 1, parallele = 8) {
  return { nombre, graine, ecarts: await comparerReglages(reglagesAuHasard(nombre, graine), parallele) };
}

// The settings (queries) whose results differ, with what differs.
export async function comparerReglages(reglages, parallele = 8) {
  const etatWasm = await chargerModule();
  const ecarts = [];
  let suivant = 0;
  const ouvrier = async () => {
    while (suivant < reglages.length) {
      const requete = reglages[suivant++];
      const natif = await etatNatif(requete);
      const d = differences(etatWasm(requete), natif);
      if (d.length) ecarts.push({ requete, differences: d });
    }
  };
  await Promise.all(Array.from({ length: parallele }, ouvrier));
  return ecarts;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const nombre = Number(process.argv[2] ?? 2000), graine = Number(process.argv[3] ?? 1);
  const debut = Date.now();
  const { ecarts } = await comparerPrecision(nombre, graine);
  console.log(`${nombre} random settings (seed ${graine}) in ${((Date.now() - debut) / 1000).toFixed(1)} s: ` +
    `${ecarts.length} with a difference between WebAssembly and native`);
  const demis = reglagesDemiPixel(), ecartsDemis = await comparerReglages(demis);
  console.log(`${demis.length} settings with samples on an exact half pixel: ${ecartsDemis.length} with a difference`);
  for (const e of [...ecarts, ...ecartsDemis].slice(0, 12))
    console.log(`  ?${e.requete}\n    ${e.differences.slice(0, 4).join("\n    ")}`);
  process.exitCode = ecarts.length + ecartsDemis.length ? 1 : 0;
}

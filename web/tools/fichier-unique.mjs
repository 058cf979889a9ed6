// Writes dephasage.html beside the built page: the whole program in one self-contained file that
// runs when opened from disk, where a browser refuses module imports and fetches. The page's
// script and everything it imports, the emscripten module with its WebAssembly gzipped, the
// style sheet with every url() it references, and the icon are inlined; the parts that only make
// sense on a server (the manifest, the service worker, the download link) are left out. Its
// Content-Security-Policy allows the inlined script and style by their hashes.
//
//   node web/tools/fichier-unique.mjs [SITE_DIR]        (default web/dist; make web runs it)

import { createHash } from "node:crypto";
import { readFileSync, renameSync, writeFileSync } from "node:fs";
import { extname, join, resolve } from "node:path";
import { gzipSync } from "node:zlib";
import { fileURLToPath } from "node:url";

import { build } from "esbuild";

// A guard against growth nobody meant (a library pulled in whole, a face embedded twice, the
// WebAssembly no longer compressed), not a target to trade speed for. It leaves room for what
// is still to come: the catalogues of six languages, the exercises, the teacher's controls, the
// resonance curve, three-phase. A change that passes it should say what it added and why; room
// is found by compressing or dropping what the file holds, not by raising this.
export const TailleMaximale = 560_000;  // bytes

const TypesMedia = {
  ".svg": "image/svg+xml", ".png": "image/png", ".ico": "image/x-icon", ".webp": "image/webp",
  ".woff2": "font/woff2", ".woff": "font/woff", ".ttf": "font/ttf", ".otf": "font/otf",
};

export class ErreurFichierUnique extends Error {}

// An SVG is text: written as text, its comments dropped, its layout's spaces folded and the few
// characters an address cannot hold escaped, it takes two thirds of its base64 (the icon: 1.5 KB
// for 2.2 KB). Its double quotes become single ones where it holds none of those.
function svgEnTexte(texte) {
  const replie = texte.replace(/<!--[\s\S]*?-->/g, "").replace(/>\s+</g, "><").replace(/\s+/g, " ").trim();
  const guillemets = replie.includes("'") ? replie : replie.replaceAll('"', "'");
  return guillemets.replace(/[%#"<>\n]/g, encodeURIComponent);
}

const urlDeDonnees = (chemin) => {
  const type = TypesMedia[extname(chemin).toLowerCase()];
  if (!type) throw new ErreurFichierUnique(`no media type known for ${chemin}`);
  if (type === "image/svg+xml") return `data:${type},${svgEnTexte(readFileSync(chemin, "utf8"))}`;
  return `data:${type};base64,${readFileSync(chemin).toString("base64")}`;
};

const empreinte = (texte) => `'sha256-${createHash("sha256").update(texte, "utf8").digest("base64")}'`;

async function construire(options) {
  try {
    const r = await build({ bundle: true, minify: true, write: false, logLevel: "silent", ...options });
    return r.outputFiles[0].text;
  } catch (e) {
    const details = (e.errors ?? []).map((m) => `${m.location?.file ?? ""}: ${m.text}`).join("; ");
    throw new ErreurFichierUnique(details || e.message);
  }
}

// The emscripten module's factory, given the WebAssembly's bytes: the module then compiles them
// and fetches nothing. The bytes are held gzipped, then as base64: 158 KB of gzip for 364 KB of
// WebAssembly, so 211 KB of text in the file instead of 486 KB. Browsers inflate gzip natively
// (DecompressionStream: Chromium 80, Firefox 113, Safari 16.4; deflate-raw, 18 bytes smaller,
// would need Chromium 103) and decode base64 natively (Uint8Array.fromBase64 where there is one,
// else atob). Measured from disk in headless Chromium, the first frame comes about 90 ms sooner
// than with the plain base64 (web/tools/premiere-image.mjs): half as much text to parse and
// decode, and the inflating is quicker than the decoding it saves.
const compresser = (octets) => gzipSync(octets, { level: 9 });

const moduleIntegre = (site) => ({
  name: "module-integre",
  setup(b) {
    b.onResolve({ filter: /(^|\/)dephasage\.mjs$/ }, (args) =>
      (args.namespace === "integre" ? undefined : { path: join(site, "dephasage.mjs"), namespace: "integre" }));
    b.onLoad({ filter: /.*/, namespace: "integre" }, () => ({
      resolveDir: site,
      contents: `import creer from ${JSON.stringify(join(site, "dephasage.mjs"))};
const texte = ${JSON.stringify(compresser(readFileSync(join(site, "dephasage.wasm"))).toString("base64"))};
const deBase64 = (t) => {
  const s = atob(t), octets = new Uint8Array(s.length);
  for (let k = 0; k < s.length; ++k) octets[k] = s.charCodeAt(k);
  return octets;
};
const comprime = Uint8Array.fromBase64 ? Uint8Array.fromBase64(texte) : deBase64(texte);
const binaire = new Response(new Blob([comprime]).stream().pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();
export default async (options = {}) => creer({ ...options, wasmBinary: await binaire });`,
    }));
  },
});

const scriptIntegre = (site, source) => construire({
  entryPoints: [join(site, source)], format: "esm", platform: "browser", plugins: [moduleIntegre(site)],
});

const styleIntegre = (site, source) => construire({
  entryPoints: [join(site, source)],
  loader: Object.fromEntries(Object.keys(TypesMedia).map((e) => [e, "dataurl"])),
});

// Each inlined text replaces a placeholder once the markup around it has been checked, so that
// nothing in the script or the style is ever read as markup.
export async function fichierUnique(site) {
  const integres = [];
  const garder = (texte) => `@@INTEGRE${integres.push(texte) - 1}@@`;
  let html = readFileSync(join(site, "index.html"), "utf8")
    .replace(/<!-- servi -->[\s\S]*?<!-- \/servi -->\n?/g, "");

  const scripts = [], styles = [];
  for (const [balise, source] of html.matchAll(/<script type="module" src="([^"]+)"><\/script>/g))
    scripts.push([balise, await scriptIntegre(site, source)]);
  for (const [balise, source] of html.matchAll(/<link rel="stylesheet" href="([^"]+)">/g))
    styles.push([balise, await styleIntegre(site, source)]);
  for (const [balise, texte] of scripts) {
    if (/<\/script/i.test(texte)) throw new ErreurFichierUnique("the script holds </script");
    html = html.replace(balise, () => `<script type="module">${garder(texte)}</script>`);
  }
  for (const [balise, texte] of styles) {
    if (/<\/style/i.test(texte)) throw new ErreurFichierUnique("the style sheet holds </style");
    html = html.replace(balise, () => `<style>${garder(texte)}</style>`);
  }
  html = html.replace(/(<link rel="icon" href=")([^"]+)"/g, (_, debut, source) => `${debut}${garder(urlDeDonnees(join(site, source)))}"`);

  const politique = ["default-src 'none'",
    `script-src ${scripts.map(([, t]) => empreinte(t)).join(" ")} 'wasm-unsafe-eval'`,
    `style-src ${styles.map(([, t]) => empreinte(t)).join(" ")}`,
    "img-src data:", "font-src data:", "base-uri 'none'", "form-action 'none'"].join("; ");
  const avant = html;
  html = html.replace(/<meta http-equiv="Content-Security-Policy" content="[^"]*">/, () =>
    `<meta http-equiv="Content-Security-Policy" content="${politique}">`);
  if (html === avant) throw new ErreurFichierUnique("index.html declares no Content-Security-Policy");

  const restes = [...html.matchAll(/\s(?:src|href)="(?!@@INTEGRE)([^"]*)"/g)].map((m) => m[1]);
  if (restes.length) throw new ErreurFichierUnique(`files left outside: ${restes.join(", ")}`);
  if (!scripts.length) throw new ErreurFichierUnique("index.html loads no script");

  return html.replace(/@@INTEGRE(\d+)@@/g, (_, k) => integres[Number(k)]);
}

// Written whole or not at all.
export async function ecrireFichierUnique(site) {
  const html = await fichierUnique(site);
  const taille = Buffer.byteLength(html);
  if (taille > TailleMaximale)
    throw new ErreurFichierUnique(`dephasage.html would be ${taille} bytes, over ${TailleMaximale}`);
  const cible = join(site, "dephasage.html");
  writeFileSync(`${cible}.partiel`, html);
  renameSync(`${cible}.partiel`, cible);
  return taille;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const site = resolve(process.argv[2] ?? fileURLToPath(new URL("../dist", import.meta.url)));
  try {
    const taille = await ecrireFichierUnique(site);
    console.log(`fichier-unique: ${join(site, "dephasage.html")}, ${taille} bytes`);
  } catch (e) {
    console.error(`fichier-unique: ${e instanceof ErreurFichierUnique || e.code ? e.message : e.stack}`);
    process.exit(1);
  }
}

// Screenshots of the page with the circuit's schematic, one per wiring and set of components (and
// one in high contrast, one with the schematic turned off), for looking at them.
//   DEPHASAGE_WEB_URL=http://127.0.0.1:PORT/ node web/tools/captures-schema.mjs FOLDER
import { attendreFenetre, lancerNavigateur, nouveauContexte, adresseDuSite } from "../tests/support/navigateur.mjs";

const dossier = process.argv[2] ?? ".";
const navigateur = await lancerNavigateur();
const contexte = await nouveauContexte(navigateur, { viewport: { width: 1600, height: 900 } });
const page = await contexte.newPage();
const cas = [];
for (const montage of ["serie", "parallele"])
  for (const jeu of ["rlc", "rl", "rc", "lc", "r", "l", "c"]) cas.push([`${montage}-${jeu}`, `circuit=${montage}&components=${jeu}&current=on&decimal-separator=,`]);
cas.push(["serie-rlc-contraste", "circuit=serie&current=on&high-contrast=on&decimal-separator=,"]);
cas.push(["serie-bobine", "circuit=serie&current=on&coil-resistance=47&decimal-separator=,"]);
cas.push(["serie-sans-schema", "circuit=serie&current=on&schematic=off"]);
for (const [nom, requete] of cas) {
  await page.goto(`${adresseDuSite}?${requete}`);
  await attendreFenetre(page);
  await page.waitForTimeout(300);
  await page.screenshot({ path: `${dossier}/page-${nom}.png` });
}
await navigateur.close();

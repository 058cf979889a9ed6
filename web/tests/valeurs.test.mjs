// The circuit's values as the page shows and reads them: its fields open with the window's
// separator, the message's example is written with it, and one reader takes a point, a comma or
// that separator, an exponent, the unit and digits grouped by threes, whatever the browser's
// language.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { lancerNavigateur, ouvrir } from "./support/navigateur.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(async () => { await navigateur?.close(); });

const champ = (page, nom) => page.getByRole("textbox", { name: nom });
const message = (page) => page.locator(".circuit-message");
const R = "Résistance R en Ω", L = "Inductance L en H", C = "Capacité C en F";

test("under a French locale the fields open with a comma, and a refusal's example has one", async () => {
  const page = await ouvrir(navigateur, "?circuit=serie&inductance=4.7&capacitance=2.2u", { locale: "fr-FR" });
  assert.deepEqual([await champ(page, L).inputValue(), await champ(page, C).inputValue()], ["4,7", "2,2µ"]);
  await champ(page, C).fill("0");
  await champ(page, C).press("Enter");
  assert.match(await message(page).innerText(), /de 10n à 100µ farads, avec ou sans préfixe SI \(par ex\. 2,2µ\)\./);
  assert.deepEqual(page.erreurs, []);
  await page.context().close();
});

test("in an English browser the fields and the address read a comma, an exponent, a unit and grouped digits", async () => {
  const page = await ouvrir(navigateur, "?circuit=serie&capacitance=4,7u", { locale: "en-US" });
  assert.equal(await champ(page, C).inputValue(), "4.7µ");
  // Each value differs from the one before, so the address written after it names it.
  const cas = [
    [C, "6,8µ", "capacitance=6.8u"], [R, "1,5k", "resistance=1.5k"], [R, "2,2kΩ", "resistance=2.2k"],
    [C, "4,7µF", "capacitance=4.7u"], [R, "3.3e3", "resistance=3.3k"], [C, "1.5e-6", "capacitance=1.5u"],
    [R, "10 000", "resistance=10k"], [L, "0,47 H", "inductance=470m"],
  ];
  for (const [nom, texte, paire] of cas) {
    await champ(page, nom).fill(texte);
    await champ(page, nom).press("Enter");
    await page.waitForFunction((p) => location.search.includes(p), paire);
    assert.equal(await message(page).innerText(), "", `${texte} refused`);
  }
  assert.deepEqual(page.erreurs, []);
  await page.context().close();
});

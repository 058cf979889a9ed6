// The exercises in the page: the bar's toggle and the address exercise=KIND&count=N&seed=S give the
// snapshot tool's series for the seed; the readouts asked for are hidden from the page and its
// accessible tree while the question is read; the answer with a comma and its unit gives the
// verdict, the solution and the readouts back; the series' progress reaches a learning
// platform's adaptor as the event "dephasage-exercice" and window.dephasage.exercice().

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { after, before, test } from "node:test";

import { lancerNavigateur, ouvrir } from "./support/navigateur.mjs";
import { outilInstantane } from "./support/instantane.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(async () => { await navigateur?.close(); });

const bascule = (page) => page.getByRole("toolbar", { name: "Image et options" }).getByRole("button", { name: "Exercices" });
const panneau = (page) => page.locator("#panneau-exercice");
// The readouts' lines as shown (each line also has its text for a screen reader beside it).
const vu = async (lectures) => (await lectures.locator('span[aria-hidden="true"]').allInnerTexts()).join(" ").replace(/\s+/g, " ");
const outil = (...mots) => JSON.parse(execFileSync(outilInstantane, [...mots, "--decimal-separator", ","]).toString()).exercise;

test("a teacher's link gives the tool's series; the readouts hidden, the answer checked, the score sent", async () => {
  const page = await ouvrir(navigateur, "?exercise=phase&count=3&seed=42", { locale: "fr-FR" });
  await page.evaluate(() => {
    window.recus = [];
    window.addEventListener("dephasage-exercice", (e) => window.recus.push(e.detail));
  });
  assert.ok(await panneau(page).isVisible());
  assert.equal(await bascule(page).getAttribute("aria-pressed"), "true");
  const attendu = outil("--exercise", "phase", "--seed", "42", "--count", "3");
  const question = page.locator("#panneau-exercice output").first();
  assert.equal(await vu(question), `Exercice 1 sur 3 ${attendu.current.question}`);
  // Hidden from the page and its accessible tree, and the question read there.
  const arbre = await page.locator("body").ariaSnapshot();
  assert.ok(!arbre.includes("131,8"), arbre);
  assert.ok(arbre.includes("à trouver"));
  assert.ok(arbre.includes("Lisez sur les courbes"));
  assert.deepEqual(await page.evaluate(() => window.dephasage.exercice()),
    { kind: "phase", index: 0, count: 3, answered: 0, correct: 0, last: null, finished: false, score: 0, seed: 42 });

  const champ = page.getByRole("textbox", { name: "Réponse" });
  await champ.fill("128,5 °");
  await champ.press("Enter");
  const verdict = page.locator("#panneau-exercice [role=alert]");
  assert.equal(await verdict.innerText(), "Juste : la réponse est 131,8°.");
  assert.ok((await page.locator("body").ariaSnapshot()).includes("131,8°"));
  assert.deepEqual(await page.evaluate(() => window.recus.at(-1)),
    { kind: "phase", index: 0, count: 3, answered: 1, correct: 1, last: true, finished: false, score: 33, seed: 42 });
  for (let i = 1; i < 3; ++i) {
    await page.getByRole("button", { name: "Suivant" }).click();
    assert.equal(await vu(question), `Exercice ${i + 1} sur 3 ${attendu.series[i].question}`);
    await champ.fill("999");
    await page.getByRole("button", { name: "Vérifier" }).click();
    assert.match(await verdict.innerText(), /^Faux : la réponse est /);
  }
  await page.getByRole("button", { name: "Suivant" }).click();
  assert.equal(await vu(page.locator("#panneau-exercice output").nth(2)), "Score : 1 / 3");
  assert.equal(await vu(question), "Série terminée.");
  assert.deepEqual(await page.evaluate(() => window.recus.at(-1)),
    { kind: "phase", index: 3, count: 3, answered: 3, correct: 1, last: null, finished: true, score: 33, seed: 42 });
  // The link copied is the series, never the setting that holds its answer.
  assert.equal(await page.evaluate(() => location.search), "?exercise=phase&count=3&seed=42");
  await bascule(page).click();
  assert.ok(await panneau(page).isHidden());
  assert.equal(await page.evaluate(() => window.dephasage.exercice()), null);
  assert.equal(await page.evaluate(() => window.recus.at(-1).finished), true);
  assert.deepEqual(page.erreurs, []);
  await page.context().close();
});

test("without a seed, a series has one of its own, written in the address", async () => {
  const page = await ouvrir(navigateur, "?exercise=phase");
  assert.ok(await panneau(page).isVisible());
  const { seed, kind } = await page.evaluate(() => window.dephasage.exercice());
  assert.equal(kind, "phase");
  await page.waitForFunction((g) => location.search.includes(`seed=${g}`), seed);
  await page.getByRole("radio", { name: "Inductif ?" }).check();
  assert.equal((await page.evaluate(() => window.dephasage.exercice())).kind, "nature");
  assert.ok(await page.locator("#panneau-circuit").isVisible());
  assert.deepEqual(page.erreurs, []);
  await page.context().close();
});

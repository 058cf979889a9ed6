// The option "Mesure du déphasage" in the page: its toggle and address, the markers' handles
// dragged by a mouse, a finger and a pen (snapping within 4 columns of a crossing), moved from
// the keyboard, and the picture always the snapshot tool's for the address of the moment.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { imagePanel1, lancerNavigateur, ouvrir } from "./support/navigateur.mjs";
import { imageInstantane } from "./support/instantane.mjs";
import { Pointeurs } from "./support/pointeurs.mjs";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(async () => { await navigateur?.close(); });

const poignee = (page, nom) => page.getByRole("slider", { name: `Repère de ${nom}(t)` });
const colonne = async (page, nom) => Number(await poignee(page, nom).getAttribute("aria-valuenow"));

// The page point of a column of the oscillogram, at its middle height.
async function pointDeColonne(page, c) {
  const r = await page.locator("#PaintBox1").boundingBox();
  return [r.x + (c + 0.5) * r.width / 530, r.y + r.height / 2];
}

async function adresseEcrite(page, morceau) {
  await page.waitForFunction((m) => location.search.includes(m), morceau);
  return (await page.evaluate(() => location.search)).slice(1);
}

test("the toggle turns the markers on, and the address keeps it", async () => {
  const page = await ouvrir(navigateur, "?phase-v=157&current=on");
  const bascule = page.getByRole("toolbar", { name: "Image et options" }).getByRole("button", { name: "Mesure du déphasage" });
  assert.equal(await bascule.getAttribute("aria-pressed"), "false");
  assert.equal(await poignee(page, "v").count(), 0);
  await bascule.click();
  assert.equal(await bascule.getAttribute("aria-pressed"), "true");
  const requete = await adresseEcrite(page, "measure=on");
  assert.equal(await colonne(page, "v"), 361);
  assert.equal(await colonne(page, "i"), 481);
  assert.match(await poignee(page, "i").getAttribute("aria-valuetext"), /Δt = 5\.00 ms ; φ = 360 × Δt \/ T = 90\.0°/);
  assert.ok((await imagePanel1(page)).pixels.equals(imageInstantane(requete).pixels));
  assert.deepEqual(page.erreurs, []);
  await page.context().close();
});

for (const pointeur of Pointeurs) {
  test(`a ${pointeur.nom} drags i's marker, which snaps onto the crossing when released close to it`, async () => {
    const page = await ouvrir(navigateur, "?phase-v=157&current=on&measure=on&time=200", pointeur.options);
    const p = await pointeur.creer(page);
    await p.appuyer(...(await pointDeColonne(page, 481)));
    await p.deplacer(...(await pointDeColonne(page, 475)));
    await p.deplacer(...(await pointDeColonne(page, 465)));
    assert.equal(await colonne(page, "i"), 465);
    await p.relacher();
    const requete = await adresseEcrite(page, "marker-i=465");
    assert.ok((await imagePanel1(page)).pixels.equals(imageInstantane(requete).pixels));

    await p.appuyer(...(await pointDeColonne(page, 465)));
    await p.deplacer(...(await pointDeColonne(page, 478)));
    await p.relacher();
    assert.equal(await colonne(page, "i"), 481);
    assert.match(await poignee(page, "i").getAttribute("aria-valuetext"), /Δt = 5\.00 ms/);
    await page.context().close();
  });
}

test("the keys move a focused marker by one column, and a phase slider puts it back", async () => {
  const page = await ouvrir(navigateur, "?phase-v=157&current=on&measure=on");
  await poignee(page, "v").focus();
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowLeft");
  assert.equal(await colonne(page, "v"), 362);
  const requete = await adresseEcrite(page, "marker-v=362");
  assert.ok((await imagePanel1(page)).pixels.equals(imageInstantane(requete).pixels));
  // Opened again from that address, the page shows the marker where it was.
  const autre = await ouvrir(navigateur, `?${requete}`);
  assert.equal(await colonne(autre, "v"), 362);
  await page.locator('[data-controle="ScrollBar2"]').press("ArrowRight");
  await page.waitForFunction(() => !location.search.includes("marker-v"));
  assert.equal(await colonne(page, "v"), 360);  // back on the crossing, which 0.01 rad moved
  await page.context().close();
  await autre.context().close();
});

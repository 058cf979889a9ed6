// The about box comes only from a press and a release on the client area's free space, is modal while the
// timer goes on, and the link label turns blue under the pointer and opens the author's page in
// a new tab that cannot reach back into this one.

import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { controle, fermer, lancerNavigateur, ouvrir, valeur } from "./support/navigateur.mjs";

const AdresseAuteur = "https://orvin.example/";

let navigateur;
before(async () => { navigateur = await lancerNavigateur(); });
after(() => fermer(navigateur));

const boite = (page) => page.locator("dialog#boite-message");

// (20, 700) of the client area lies under no control.
async function cliquerZoneLibre(page) {
  await page.locator("#zone-client").click({ position: { x: 20, y: 700 } });
}

test("a click on the free area shows the about box", async () => {
  const page = await ouvrir(navigateur);
  await cliquerZoneLibre(page);
  assert.equal(await boite(page).isVisible(), true);
  assert.equal(await page.locator("#boite-message-titre").textContent(), "À propos de Déphasage");
  assert.equal(await page.locator("#boite-message-texte").textContent(), `Un programme de ORVIN     ${AdresseAuteur}`);
  await boite(page).getByRole("button", { name: "OK" }).click();
  assert.equal(await boite(page).isVisible(), false);
  await page.context().close();
});

test("a click on a label, a group box, the panel or a canvas shows no about box", async () => {
  const page = await ouvrir(navigateur);
  await controle(page, "Label1").click();
  await controle(page, "Label23").click();
  await controle(page, "GroupBox1").click({ position: { x: 70, y: 112 } });
  await controle(page, "Panel1").click({ position: { x: 3, y: 3 } });
  await page.locator("#PaintBox1").click();
  assert.equal(await boite(page).isVisible(), false);
  await page.context().close();
});

// The browser sends a click whose press and release were on different elements to their common
// ancestor, here the client area; the window's click needs both on its free area.
test("a press and a release not both on the free area show no about box, and leave the focus", async () => {
  const page = await ouvrir(navigateur);
  const zone = await page.locator("#zone-client").boundingBox();
  const libre = [zone.x + 20, zone.y + 700];
  const milieu = async (nom) => {
    const r = await controle(page, nom).boundingBox();
    return [r.x + r.width / 2, r.y + r.height / 2];
  };
  const groupe = await controle(page, "GroupBox1").boundingBox();
  const appuyerRelacher = async (de, a) => {
    await page.mouse.move(...de);
    await page.mouse.down();
    await page.mouse.move(...a, { steps: 3 });
    await page.mouse.up();
  };
  for (const [de, a] of [[await milieu("Label1"), libre], [libre, await milieu("Label1")],
    [[groupe.x + 70, groupe.y + 112], libre]]) await appuyerRelacher(de, a);
  assert.equal(await page.evaluate(() => document.activeElement.dataset.controle), "BtnTracer_Axes");
  await appuyerRelacher(await milieu("Btn_Init"), libre);
  assert.equal(await boite(page).isVisible(), false);
  await page.context().close();
});

test("while the about box is open the animation goes on", async () => {
  const page = await ouvrir(navigateur, "?animation=on");
  await cliquerZoneLibre(page);
  const avant = Number(await valeur(page, "ScrollBar4"));
  await page.waitForFunction((p) => Number(document.querySelector('[data-controle="ScrollBar4"]').getAttribute("aria-valuenow")) >= p + 6, avant);
  assert.equal(await boite(page).isVisible(), true);
  await page.context().close();
});

test("the link label turns blue under the pointer and red again off it", async () => {
  const page = await ouvrir(navigateur);
  const couleur = () => controle(page, "Label12").evaluate((e) => getComputedStyle(e).color);
  assert.equal(await couleur(), "rgb(255, 0, 0)");
  await controle(page, "Label12").hover();
  assert.equal(await couleur(), "rgb(0, 0, 255)");
  await page.mouse.move(5, 5);
  assert.equal(await couleur(), "rgb(255, 0, 0)");
  await page.context().close();
});

test("a click on the link label opens the author's page in a new tab, without an opener, and no about box", async () => {
  const page = await ouvrir(navigateur);
  await page.context().route(`${AdresseAuteur}**`, (r) => r.fulfill({ contentType: "text/html", body: "<p>page</p>" }));
  const [onglet] = await Promise.all([page.context().waitForEvent("page"), controle(page, "Label12").click()]);
  await onglet.waitForLoadState();
  assert.equal(onglet.url(), AdresseAuteur);
  assert.equal(await onglet.evaluate(() => window.opener), null);
  assert.equal(await boite(page).isVisible(), false);
  await page.context().close();
});

test("the link label opens the page from the keyboard too", async () => {
  const page = await ouvrir(navigateur);
  await page.context().route(`${AdresseAuteur}**`, (r) => r.fulfill({ contentType: "text/html", body: "<p>page</p>" }));
  await controle(page, "Label12").focus();
  const [onglet] = await Promise.all([page.context().waitForEvent("page"), page.keyboard.press("Enter")]);
  await onglet.waitForLoadState();
  assert.equal(onglet.url(), AdresseAuteur);
  await page.context().close();
});

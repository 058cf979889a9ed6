// The page's own bar, outside the window and above it: what the desktop's menus do, for a page.
//   "Enregistrer l'image"  downloads dephasage.png, Panel1 as the page shows it, with the shown
//                          side panels' drawing areas at its right
//   "Copier le lien"       the address of the present setting, to the clipboard
//   "Intégrer…"            the link and the code a course page embeds (enseignant-integrer.mjs)
//   "Saisir les valeurs…", "Exporter les données (CSV)"   the values typed in and the data out
//                          (saisie.mjs)
//   "Fiche d'exercices…"   an exercise series as a worksheet to print (fiche.mjs)
//   one toggle per display option of the window ("Puissances", …), kept in the address
//   "Circuit R, L, C", which turns the circuit on (in its last wiring) and off, with its panel
//   "Triphasé", which turns the three-phase mode on (in its last coupling) and off, with its panel
//   "Exercices", shown while a series of exercises runs (the address's exercise=KIND&count=N&seed=S),
//                          which ends it
// The bar is a toolbar of real buttons: Tab reaches each one, Enter and Space press it, and a
// toggle says whether it is pressed.

import { ajouterFiche } from "./fiche.mjs";
import { ajouterSaisieEtDonnees } from "./saisie.mjs";
import * as textes from "./textes.mjs";

const cree = (balise, classe, texte) => {
  const e = document.createElement(balise);
  if (classe) e.className = classe;
  if (texte) e.textContent = texte;
  return e;
};

function bouton(texte, action) {
  const b = cree("button", "bouton-barre", texte);
  b.type = "button";
  b.addEventListener("click", action);
  return b;
}

// Panel1 as shown: the panel's colour, and each canvas at its place in the panel.
export function imagePanel1(panneau, couleurPanneau) {
  const toile = document.createElement("canvas");
  toile.width = panneau.offsetWidth;
  toile.height = panneau.offsetHeight;
  const contexte = toile.getContext("2d", { alpha: false });
  contexte.fillStyle = couleurPanneau;
  contexte.fillRect(0, 0, toile.width, toile.height);
  for (const canvas of panneau.querySelectorAll("canvas"))
    contexte.putImageData(canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height),
      canvas.offsetLeft, canvas.offsetTop);
  return toile;
}

// Panel1, and at its right the drawing areas shown in the side panels, one under another in a
// column of the panel colour with a margin of 8 pixels around them: the picture the desktop saves
// and the snapshot tool writes (export/PanelPicture.h). Panel1 alone when none is shown.
const MargeDessins = 8;
export function imageFenetre(panneau, dessins, couleurPanneau) {
  const panel1 = imagePanel1(panneau, couleurPanneau);
  if (dessins.length === 0) return panel1;
  const largeur = Math.max(...dessins.map((d) => d.width));
  const hauteur = dessins.reduce((h, d) => h + d.height + MargeDessins, MargeDessins);
  const toile = document.createElement("canvas");
  toile.width = panel1.width + largeur + 2 * MargeDessins;
  toile.height = Math.max(panel1.height, hauteur);
  const contexte = toile.getContext("2d", { alpha: false });
  contexte.fillStyle = couleurPanneau;
  contexte.fillRect(0, 0, toile.width, toile.height);
  contexte.putImageData(panel1.getContext("2d").getImageData(0, 0, panel1.width, panel1.height), 0, 0);
  let haut = MargeDessins;
  for (const d of dessins) {
    contexte.putImageData(d.getContext("2d").getImageData(0, 0, d.width, d.height), panel1.width + MargeDessins, haut);
    haut += d.height + MargeDessins;
  }
  return toile;
}

function telecharger(toile, nom) {
  toile.toBlob((png) => {
    const lien = Object.assign(document.createElement("a"), { href: URL.createObjectURL(png), download: nom });
    document.body.append(lien);
    lien.click();
    lien.remove();
    setTimeout(() => URL.revokeObjectURL(lien.href), 1000);
  }, "image/png");
}

// The address with the setting as it is now (the address bar itself is written a little later).
export function lienDuReglage(requete) {
  const url = new URL(location.href);
  url.search = requete;
  return url.href;
}

// `fenetre` is the window's face (module.mjs); `panneau` gives Panel1's element, `dessins` the
// side panels' drawing areas shown now (their canvases, in the panels' and the rows' order), and
// `couleurPanneau` the colour around its canvases at the moment ("Contraste élevé" changes it);
// `apresOption` shows what an option changed; `annoncer` tells the user the outcome of a command
// in words; `aPropos` shows the about box, the bar's last entry (F1 anywhere on the page does the
// same); `integrer` opens the dialog of the link and code to embed.
export function construireBarre(barre, fenetre, { panneau, dessins = () => [], couleurPanneau, apresOption, annoncer, aPropos, integrer }) {
  barre.setAttribute("role", "toolbar");
  barre.setAttribute("aria-label", textes.Barre);

  barre.append(bouton(textes.EnregistrerImage, () => {
    telecharger(imageFenetre(panneau(), dessins(), couleurPanneau()), textes.NomImage);
    annoncer(textes.ImageEnregistree({ nom: textes.NomImage }));
  }));
  barre.append(bouton(textes.CopierLien, async () => {
    const lien = lienDuReglage(fenetre.adresse());
    try {
      await navigator.clipboard.writeText(lien);
      annoncer(textes.LienCopie);
    } catch {
      annoncer(textes.LienNonCopie({ lien }));
    }
  }));
  if (integrer) barre.append(bouton(textes.Integrer, integrer));
  ajouterSaisieEtDonnees(barre, fenetre, { bouton, apres: apresOption, annoncer });
  ajouterFiche(barre, fenetre, { bouton, annoncer });

  // One toggle per display option of the window, in the window's order: a new option of the
  // window gets its toggle from there. A toggle that is no option of the window (one the page
  // alone handles) is added here too: the circuit's, before the option of its schematic, which
  // shows only with it.
  const circuit = bouton(textes.Circuit, () => {
    const etat = fenetre.circuit();
    fenetre.circuitMode(etat.on ? 0 : { parallele: 2, compensation: 3 }[etat.wiring] ?? 1);
    apresOption();
  });
  circuit.classList.add("bascule");
  circuit.dataset.option = "circuit";
  let circuitPlace = false;
  const bascules = fenetre.options().map((o, index) => {
    if (o.action === "schematic") {
      barre.append(circuit);
      circuitPlace = true;
    }
    const b = bouton(o.caption, () => {
      fenetre.option(index, b.getAttribute("aria-pressed") !== "true");
      apresOption();
    });
    b.classList.add("bascule");
    b.dataset.option = o.action;
    barre.append(b);
    return b;
  });
  if (!circuitPlace) barre.append(circuit);
  // Last of the toggles, so that the others keep their places.
  const triphase = bouton(textes.Triphase, () => {
    fenetre.triphaseActif(!fenetre.triphase().on);
    apresOption();
  });
  triphase.classList.add("bascule");
  triphase.dataset.option = "three-phase";
  barre.append(triphase);
  const exercices = bouton(textes.Exercices, () => {
    fenetre.exercices(exercices.getAttribute("aria-pressed") !== "true");
    apresOption();
  });
  exercices.classList.add("bascule");
  exercices.dataset.option = "exercise";
  barre.append(exercices);
  if (aPropos) {
    const b = bouton(textes.APropos, aPropos);
    b.setAttribute("aria-keyshortcuts", "F1");
    barre.append(b);
  }
  const montrer = () => {
    fenetre.options().forEach((o, index) => bascules[index].setAttribute("aria-pressed", String(o.on)));
    // The schematic's and the resonance curve's toggles only while there is a circuit to draw.
    for (const b of bascules)
      if (b.dataset.option === "schematic" || b.dataset.option === "resonance-curve") b.hidden = !fenetre.circuit().on;
    circuit.setAttribute("aria-pressed", String(fenetre.circuit().on));
    triphase.setAttribute("aria-pressed", String(fenetre.triphase().on));
    // Shown while a series runs (from the address or a learning platform's launch), to end it: the
    // bar has no room for one more button on a laptop at 200 % or a phone held sideways.
    const serie = fenetre.exercice() !== null;
    exercices.setAttribute("aria-pressed", String(serie));
    exercices.hidden = !serie;
  };
  montrer();
  return { montrer };
}

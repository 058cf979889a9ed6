// The values typed in, the mains' presets and the data out, from the page's bar:
//   "Saisir les valeurs…"          a form over the page: the RMS voltage, the frequency and the two
//                                  phases, opening on the sliders' values; "OK" moves the sliders
//                                  to the nearest positions of all four, or says under the fields
//                                  why a value is refused and moves none; the presets "Secteur
//                                  230 V – 50 Hz" and "Secteur 120 V – 60 Hz" apply at once
//   "Exporter les données (CSV)"   downloads dephasage.csv, the snapshot tool's --csv, made by the
//                                  module and handed to the browser as a Blob (no server)
// The reading, the refusals and the CSV are the core's: nothing is computed here.

import * as textes from "./textes.mjs";

const cree = (balise, proprietes = {}) => Object.assign(document.createElement(balise), proprietes);

function telecharger(texte, nom) {
  const fichier = new Blob([texte], { type: "text/csv;charset=utf-8" });
  const lien = cree("a", { href: URL.createObjectURL(fichier), download: nom });
  document.body.append(lien);
  lien.click();
  lien.remove();
  setTimeout(() => URL.revokeObjectURL(lien.href), 1000);
}

// The form, built once on first use: a modal dialog whose Escape cancels and whose focus goes back
// to the bar's button when it closes.
function construireFormulaire(fenetre, apres) {
  const boite = cree("dialog", { id: "boite-saisie", className: "boite-saisie" });
  const formulaire = cree("form", { method: "dialog" });
  const titre = cree("div", { className: "barre-titre", id: "boite-saisie-titre" });
  boite.setAttribute("aria-labelledby", titre.id);
  const champs = cree("div", { className: "saisie-champs" });
  const secteurs = cree("div", { className: "saisie-secteurs" });
  const refus = cree("p", { className: "saisie-refus", id: "saisie-refus" });
  refus.setAttribute("role", "alert");
  const boutons = cree("div", { className: "boite-message-boutons" });
  const ok = cree("button", { type: "submit", value: "ok", textContent: textes.Ok });
  const annuler = cree("button", { type: "button", textContent: textes.Annuler });
  annuler.addEventListener("click", () => boite.close());
  boutons.append(ok, annuler);
  formulaire.append(titre, champs, secteurs, refus, boutons);
  boite.append(formulaire);
  document.body.append(boite);

  let entrees = [];
  const ouvrir = () => {
    const f = fenetre.saisie();
    titre.textContent = f.title;
    refus.textContent = "";
    entrees = f.fields.map((c) => {
      const entree = cree("input", { type: "text", name: c.name, value: c.text, disabled: !c.enabled, id: `saisie-${c.name}` });
      entree.setAttribute("autocomplete", "off");
      entree.setAttribute("aria-describedby", refus.id);
      const libelle = cree("label", { htmlFor: entree.id, textContent: c.label });
      return { libelle, entree };
    });
    champs.replaceChildren(...entrees.flatMap((e) => [e.libelle, e.entree]));
    secteurs.replaceChildren(...f.presets.map((nom, index) => {
      const b = cree("button", { type: "button", textContent: nom });
      b.addEventListener("click", () => {
        fenetre.secteur(index);
        apres();
        boite.close();
      });
      return b;
    }));
    boite.showModal();
    entrees[0].entree.select();
  };
  formulaire.addEventListener("submit", (ev) => {
    const message = fenetre.saisir(...entrees.map((e) => e.entree.value));
    if (message) {
      ev.preventDefault();
      refus.textContent = message;
      return;
    }
    apres();
  });
  return ouvrir;
}

// The bar's two buttons, appended to `barre`; `apres` shows what changed, `annoncer` says the
// download in words.
export function ajouterSaisieEtDonnees(barre, fenetre, { bouton, apres, annoncer }) {
  let ouvrir = null;
  const saisir = bouton(textes.SaisirValeurs, () => {
    ouvrir ??= construireFormulaire(fenetre, apres);
    ouvrir();
  });
  saisir.dataset.saisie = "";  // a locked page disables it (enseignant.mjs)
  barre.append(saisir);
  barre.append(bouton(textes.ExporterDonnees, () => {
    telecharger(fenetre.csv(), textes.NomDonnees);
    annoncer(textes.DonneesExportees({ nom: textes.NomDonnees }));
  }));
}

// The worksheet to print, from the page's bar: "Fiche…" asks for the kind of exercise,
// the number of exercises and the series' seed, then shows the sheet in place of the window, as
// the desktop's PDF lays it out: the heading with the pupil's lines, each exercise's picture (the
// readouts that would give the answer away hidden) with the window's readouts, its question and
// lines to answer on, and the answer key on pages of its own. "Imprimer" opens the browser's print
// dialog, whose print style sheet keeps the sheet alone on A4 pages; "Fermer la fiche" brings the
// window back. The texts and the pictures are the core's (export/FicheExercices.h), the same as
// the PDF's for the same kind, count and seed; nothing is computed here.

import * as textes from "./textes.mjs";

const cree = (balise, proprietes = {}, ...enfants) => {
  const e = Object.assign(document.createElement(balise), proprietes);
  e.append(...enfants);
  return e;
};

// Each pixel as 3 × 3, never smoothed, as in the PDF: one-pixel lines stay sharp on paper.
const Agrandissement = 3;
function image(pixels, largeur, hauteur) {
  const source = cree("canvas", { width: largeur, height: hauteur });
  source.getContext("2d").putImageData(new ImageData(pixels, largeur, hauteur), 0, 0);
  const toile = cree("canvas", { width: largeur * Agrandissement, height: hauteur * Agrandissement, className: "fiche-image" });
  const contexte = toile.getContext("2d", { alpha: false });
  contexte.imageSmoothingEnabled = false;
  contexte.drawImage(source, 0, 0, toile.width, toile.height);
  toile.setAttribute("aria-hidden", "true");
  return toile;
}

// A paragraph per line of a text the core cut with "\n".
const paragraphes = (texte, classe) => texte.split("\n").map((l) => cree("p", { className: classe, textContent: l }));
const ligneAEcrire = () => cree("span", { className: "fiche-ligne" });

function enTete(f, titre) {
  return [cree("h1", { textContent: titre }), cree("p", { className: "fiche-sous-titre", textContent: f.subtitle })];
}

function feuille(f, fenetre) {
  const l = f.labels;
  const eleve = cree("p", { className: "fiche-eleve" },
    ...[l.name, l.class, l.date].flatMap((t) => [cree("strong", { textContent: t }), ligneAEcrire()]));
  const exercices = f.exercises.map((e, n) => cree("article", { className: "fiche-exercice" },
    cree("h2", { textContent: e.heading }),
    image(fenetre.pixelsFiche(n, e.width, e.height), e.width, e.height),
    cree("div", { className: "fiche-lectures" }, ...e.readouts.map((r) => cree("p", { textContent: r }))),
    ...paragraphes(e.question, "fiche-question"),
    cree("p", { className: "fiche-reponse" }, cree("strong", { textContent: l.answer }), ligneAEcrire()),
    cree("p", { className: "fiche-reponse" }, ligneAEcrire())));
  const corriges = f.exercises.map((e) => cree("article", { className: "fiche-corrige-exercice" },
    cree("h2", { textContent: e.keyHeading }), ...paragraphes(e.solution, "fiche-solution")));
  return [
    cree("header", {}, ...enTete(f, l.title), cree("p", { className: "fiche-serie", textContent: f.series }), eleve),
    ...exercices,
    cree("section", { className: "fiche-corrige" }, ...enTete(f, l.key), ...corriges),
  ];
}

// The dialog, built once on first use; its Escape cancels and the focus goes back to the bar.
function construireDialogue(fenetre, vue) {
  const choix = fenetre.choixFiche();
  const boite = cree("dialog", { id: "boite-fiche", className: "boite-saisie" });
  const titre = cree("div", { className: "barre-titre", id: "boite-fiche-titre", textContent: textes.TitreFiche });
  boite.setAttribute("aria-labelledby", titre.id);
  const type = cree("select", { id: "fiche-type" },
    ...choix.kinds.map((k) => cree("option", { value: k.id, textContent: k.name })));
  const nombre = cree("input", { type: "number", id: "fiche-nombre", min: 1, max: choix.countMax, value: 6, required: true });
  const graine = cree("input", { type: "text", id: "fiche-graine", inputMode: "numeric", autocomplete: "off" });
  const refus = cree("p", { className: "saisie-refus", id: "fiche-refus" });
  refus.setAttribute("role", "alert");
  graine.setAttribute("aria-describedby", refus.id);
  const champs = cree("div", { className: "saisie-champs" },
    ...[[type, choix.kind], [nombre, choix.count], [graine, choix.seed]].flatMap(([champ, libelle]) =>
      [cree("label", { htmlFor: champ.id, textContent: libelle }), champ]));
  const ok = cree("button", { type: "submit", value: "ok", textContent: textes.Ok });
  const annuler = cree("button", { type: "button", textContent: textes.Annuler });
  annuler.addEventListener("click", () => boite.close());
  const formulaire = cree("form", { method: "dialog" }, titre, champs, cree("p", { textContent: choix.hint }), refus,
    cree("div", { className: "boite-message-boutons" }, ok, annuler));
  boite.append(formulaire);
  document.body.append(boite);

  formulaire.addEventListener("submit", (ev) => {
    const f = fenetre.fiche(type.value, Number(nombre.value), graine.value);
    if (f.refusal) {
      ev.preventDefault();
      refus.textContent = f.refusal;
      graine.select();
      return;
    }
    vue.montrer(feuille(f, fenetre));
  });
  return () => {
    // The running series' kind and count where there is one, and a fresh seed short enough for
    // the board.
    const serie = window.dephasage?.exercice?.();
    if (serie && choix.kinds.some((k) => k.id === serie.kind)) {
      type.value = serie.kind;
      nombre.value = serie.count;
    }
    graine.value = String(Math.floor(Math.random() * 100000));
    refus.textContent = "";
    boite.showModal();
    type.focus();
  };
}

// The view of the sheet: shown in place of the window until closed; the print style sheet prints
// it alone while it is shown (and the window as before otherwise).
function construireVue(retour, annoncer) {
  const contenu = cree("div", { className: "fiche-feuille" });
  const imprimer = cree("button", { type: "button", className: "bouton-barre", textContent: textes.Imprimer });
  const fermer = cree("button", { type: "button", className: "bouton-barre", textContent: textes.FermerFiche });
  const section = cree("section", { id: "fiche", className: "fiche", hidden: true },
    cree("div", { className: "fiche-commandes" }, imprimer, fermer), contenu);
  section.setAttribute("aria-label", textes.TitreFiche);
  document.body.append(section);
  imprimer.addEventListener("click", () => window.print());
  const fermerVue = () => {
    section.hidden = true;
    document.body.classList.remove("vue-fiche");
    contenu.replaceChildren();
    retour.focus();
  };
  fermer.addEventListener("click", fermerVue);
  section.addEventListener("keydown", (ev) => {
    if (ev.key === "Escape") fermerVue();
  });
  return {
    montrer(enfants) {
      contenu.replaceChildren(...enfants);
      document.body.classList.add("vue-fiche");
      section.hidden = false;
      imprimer.focus();
      annoncer(textes.FicheMontree);
    },
  };
}

// The bar's button, appended to `barre`.
export function ajouterFiche(barre, fenetre, { bouton, annoncer }) {
  let ouvrir = null;
  const b = bouton(textes.FicheExercices, () => {
    ouvrir ??= construireDialogue(fenetre, construireVue(b, annoncer));
    ouvrir();
  });
  b.title = textes.BulleFiche;
  barre.append(b);
}

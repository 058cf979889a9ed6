// The teacher's switches of the page's address, read before the page is built and kept in the
// address the page writes (what each takes, and the messages for what it refuses, are the
// window's: src/web/ReglagesClasse.h):
//   bar=off           the bar and the footer left out: the window alone fits the screen
//   lock=on           the controls shown but not movable: the window's, the markers, the calibres,
//                     the side panels' and the bar's toggles and form
//   hide=NAME,NAME    named readouts hidden by the window, on the screen and for screen readers
//   options=NAME,…    only these toggles in the bar ("none": no toggle)
// Absent, a switch changes nothing.

import * as textes from "./textes.mjs";

// The readouts hide= names, in the window's order (src/window/LecturesCachees.h), with the
// dialog's caption of each. The window hides them as an exercise does: their boxes say what is to
// find, and no text of the window, on the screen or for a screen reader, gives their values.
export const Lectures = [
  { nom: "phase-shift", texte: textes.MasquerDephasage },
  { nom: "phase-v", texte: textes.MasquerPhaseV },
  { nom: "phase-i", texte: textes.MasquerPhaseI },
  { nom: "expression-v", texte: textes.MasquerExpressionV },
  { nom: "expression-i", texte: textes.MasquerExpressionI },
  { nom: "frequency", texte: textes.MasquerFrequence },
  { nom: "period", texte: textes.MasquerPeriode },
  { nom: "circuit", texte: textes.MasquerCircuit },
];
const AucuneBascule = "none";

export const Depart = Object.freeze({ barre: true, verrou: false, masquees: [], bascules: null });

// The names of the bar's toggles, in its order: one per display option of the window, the
// circuit's before the schematic's, or last, the three-phase mode's, then the exercises' where the
// window has them (barre.mjs).
export function nomsDesBascules(fenetre) {
  const noms = fenetre.options().map((o) => o.action);
  const schema = noms.indexOf("schematic");
  noms.splice(schema < 0 ? noms.length : schema, 0, "circuit");
  noms.push("three-phase");
  if (fenetre.exercices) noms.push("exercise");
  return noms;
}

// Takes the switches out of the query's pairs (the window reads the rest), each checked by the
// window; a refused one is reported in the query's messages and changes nothing.
export function lireInterrupteurs(fenetre, requete) {
  const etat = { ...Depart };
  const donnes = new Set();
  const bascules = nomsDesBascules(fenetre);
  requete.paires = requete.paires.filter(([nom, valeur]) => {
    if (!fenetre.estInterrupteur(nom)) return true;
    const message = fenetre.refusInterrupteur(nom, valeur, donnes.has(nom), bascules.join(", "));
    donnes.add(nom);
    const noms = valeur.split(",");
    if (message) requete.messages.push(message);
    else if (nom === "bar") etat.barre = valeur === "on";
    else if (nom === "lock") etat.verrou = valeur === "on";
    else if (nom === "options") etat.bascules = bascules.filter((n) => noms.includes(n));
    else {
      etat.masquees = Lectures.map((l) => l.nom).filter((n) => noms.includes(n));
      fenetre.cacherLectures(etat.masquees.join(","));
    }
    return false;
  });
  return etat;
}

// The switches as the address writes them: only those that differ from the start.
export function interrupteursEnRequete({ barre, verrou, masquees, bascules }) {
  const paires = [];
  if (!barre) paires.push("bar=off");
  if (verrou) paires.push("lock=on");
  if (masquees.length) paires.push(`hide=${masquees.join(",")}`);
  if (bascules) paires.push(`options=${bascules.length ? bascules.join(",") : AucuneBascule}`);
  return paires.join("&");
}

export const joindre = (...requetes) => requetes.filter(Boolean).join("&");

// The side panel a locked page leaves usable: the exercise's, whose answers and "Suivant" are what
// a locked exercise is for.
const PanneauLibre = "exercice";

// Locked, the window's face takes no change of the setting from the page (the address's settings
// are applied before, through reglage()); the elements show it after each event (montrer below).
export function verrouiller(fenetre, disposition) {
  const rien = () => {};
  for (const m of ["glissiere", "caseACocher", "bouton", "option", "circuitMode", "marqueur",
    "calibre", "toucheCalibre", "secteur"]) fenetre[m] = rien;
  fenetre.saisir = () => "";
  const commande = fenetre.commandePanneau;
  const libres = disposition.sidePanels.flatMap((p, k) => (p.class === PanneauLibre ? [k] : []));
  fenetre.commandePanneau = (panneau, ...suite) => (libres.includes(panneau) ? commande(panneau, ...suite) : undefined);
}

const cacher = (e) => { e.hidden = true; e.style.display = "none"; };

// What the switches change on the page, again after each event, since the window's record and the
// bar's own update show and enable elements anew.
export function appliquerInterrupteurs(etat, document) {
  const barre = document.getElementById("barre-page");
  return () => {
    if (!etat.barre) for (const e of document.querySelectorAll("#entete-page, .pied")) cacher(e);
    if (etat.bascules) {
      for (const b of barre.querySelectorAll("[data-option]"))
        if (!etat.bascules.includes(b.dataset.option)) cacher(b);
    }
    if (etat.verrou) {
      for (const e of document.querySelectorAll(
        `#barre-page .bascule, .groupe-calibres button, [data-saisie], section[id^='panneau-']:not(#panneau-${PanneauLibre}) :is(input, button)`))
        e.disabled = true;
      for (const p of document.querySelectorAll(".poignee-marqueur")) p.setAttribute("aria-disabled", "true");
    }
  };
}

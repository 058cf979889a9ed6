// The window's core, compiled to WebAssembly, behind a small JavaScript face. Every method is one
// event of the window or one question to it; the answers are the module's own (layout, texts,
// colours, pixels), never recomputed here. After each event one call, changements(), tells what
// changed; the options, the measure, the circuit, the side panels and the contrast it told last are kept
// here, so that reading them asks the module nothing.

import creerModuleDephasage from "../dephasage.mjs";
import { Langue } from "./textes.mjs";

export const Etiquette = { clic: 0, entree: 1, sortie: 2 };
const Geste = { tire: 0, lache: 1, touche: 2 };

export async function chargerFenetre() {
  const M = await creerModuleDephasage();
  // The module's texts in the page's language, before it words anything.
  M.cwrap("dph_langue", null, ["string"])(Langue);
  const texte = (pointeur) => M.UTF8ToString(pointeur);
  // A word from outside (the address, a field) is copied onto the module's stack: no more of it
  // than the module reads, and one character more, so that the module refuses it as too long.
  const motMax = M._dph_longueur_mot_max();
  const borne = (mot) => (mot.length > motMax ? mot.slice(0, motMax + 1) : mot);
  const bornee = (fonction) => (...mots) => fonction(...mots.map((m) => (typeof m === "string" ? borne(m) : m)));
  const demarrer = bornee(M.cwrap("dph_demarrer", null, ["string", "string"]));
  const refusSeparateur = bornee(M.cwrap("dph_refus_separateur", "string", ["string", "number"]));
  const separateur = bornee(M.cwrap("dph_separateur", null, ["string"]));
  const reglage = bornee(M.cwrap("dph_reglage", "string", ["string", "string"]));
  // The control check gets each word's bytes and their length: a NUL would end a C string.
  const refusControleOctets = M.cwrap("dph_refus_controle", "string", ["array", "number", "array", "number"]);
  const octets = (mot) => new TextEncoder().encode(borne(mot));
  const refusControle = (nom, valeur) => {
    const n = octets(nom), v = octets(valeur);
    return refusControleOctets(n, n.length, v, v.length);
  };
  const refusInterrupteur = bornee(M.cwrap("dph_refus_interrupteur", "string", ["string", "string", "number", "string"]));
  const estInterrupteur = bornee(M.cwrap("dph_est_interrupteur", "number", ["string"]));
  const cacherLectures = bornee(M.cwrap("dph_cacher_lectures", null, ["string"]));
  const saisir = bornee(M.cwrap("dph_saisir", "string", ["string", "string", "string", "string"]));
  const fiche = bornee(M.cwrap("dph_fiche", "string", ["string", "number", "string"]));
  const commandePanneau = bornee(M.cwrap("dph_panneau_commande", null, ["number", "number", "number", "string"]));
  const images = new Map();
  let etat = {};  // options, measure, calibres, circuit, threePhase, panels, highContrast: as last told
  const retenir = (record) => {
    for (const cle of ["options", "measure", "calibres", "circuit", "threePhase", "panels", "highContrast"])
      if (cle in record) etat[cle] = record[cle];
    return record;
  };

  return {
    demarrer,
    separateur,
    disposition: () => retenir(JSON.parse(texte(M._dph_disposition()))),
    changements: () => retenir(JSON.parse(texte(M._dph_changements()))),
    glissiere: (index, position) => M._dph_glissiere(index, position),
    caseACocher: (index) => M._dph_case(index),
    bouton: (index) => M._dph_bouton(index),
    etiquette: (index, evenement) => M._dph_etiquette(index, evenement),
    clicFenetre: () => M._dph_clic_fenetre(),
    tic: () => M._dph_tic(),
    repeindre: () => M._dph_repeindre(),
    contraste: (actif) => M._dph_contraste(actif ? 1 : 0),
    contrasteActif: () => etat.highContrast,
    reglage,
    reglagesMax: () => M._dph_reglages_max(),
    refusControle,
    refusSeparateur: (valeur, dejaDonne) => refusSeparateur(valeur, dejaDonne ? 1 : 0),
    adresse: () => texte(M._dph_adresse()),
    // The teacher's switches (enseignant.mjs): whether a name is one, and the message for a value
    // refused ("" when it is taken); `bascules` lists the bar's toggles' names.
    estInterrupteur: (nom) => estInterrupteur(nom) === 1,
    cacherLectures,
    refusInterrupteur: (nom, valeur, dejaDonne, bascules) => refusInterrupteur(nom, valeur, dejaDonne ? 1 : 0, bascules),
    options: () => etat.options,
    option: (index, active) => M._dph_option(index, active ? 1 : 0),
    mesure: () => etat.measure,
    // The calibres' steps ({shown, group, commands}), one of them by its index (the bar), and a key
    // on the focused oscillogram.
    calibres: () => etat.calibres,
    calibre: (index) => M._dph_calibre(index, 0),
    toucheCalibre: (touche) => M._dph_calibre(-1, touche.charCodeAt(0)),
    // The marker of v (0) or i (1) dragged to a column, released there, or stepped to it by a key.
    marqueur: (courbe, colonne, geste) => M._dph_marqueur(courbe, colonne, Geste[geste]),
    // The circuit as last told ({on, wiring}) and its mode from the bar (0 off, 1 serie, 2
    // parallele).
    circuit: () => etat.circuit,
    circuitMode: (mode) => M._dph_circuit_mode(mode),
    exercices: (actif) => M._dph_exercices(actif ? 1 : 0),
    exercice: () => JSON.parse(texte(M._dph_exercice())),
    // The mode "Triphasé" as last told ({on, coupling}), and turned on or off from the bar.
    triphase: () => etat.threePhase,
    triphaseActif: (actif) => M._dph_triphase(actif ? 1 : 0),
    // The side panels as last told ([{shown, rows: one view per row of the disposition's panel}]),
    // and a change on row `ligne` of panel `panneau`: a choice or a box checked, a slider's
    // position, a field's text, a button pressed.
    panneaux: () => etat.panels,
    commandePanneau: (panneau, ligne, { nombre = 0, texte = "" }) => commandePanneau(panneau, ligne, nombre, texte),
    // A side panel's drawing area's raster (`ligne` is its row of the disposition), as image() below.
    imagePanneau(panneau, indice, ligne) {
      const cle = `${panneau}/${indice}`;
      let image = images.get(cle);
      if (!image || image.data.buffer !== M.HEAPU8.buffer) {
        const octets = new Uint8ClampedArray(M.HEAPU8.buffer, M._dph_panneau_pixels(panneau, indice),
          ligne.width * ligne.height * 4);
        image = new ImageData(octets, ligne.width, ligne.height);
        images.set(cle, image);
      }
      return image;
    },
    // The form of the values typed in as it opens ({title, fields: [{name, label, text, enabled}],
    // presets}), its four texts given ("" once the sliders moved, else the refusals, a line each),
    // a preset chosen by its index, and the oscillogram's data as CSV.
    saisie: () => JSON.parse(texte(M._dph_saisie())),
    saisir,
    secteur: (index) => M._dph_secteur(index),
    csv: () => texte(M._dph_csv()),
    // The worksheet's dialog ({kinds: [{id, name}], its labels, hint, countMax}), the sheet of a
    // series (its texts, or {refusal}), and exercise n's picture of it, made on demand and copied
    // out of the module's memory (the next one reuses it).
    choixFiche: () => JSON.parse(texte(M._dph_fiche_choix())),
    fiche: (type, nombre, graine) => JSON.parse(fiche(type, nombre, graine)),
    pixelsFiche(n, largeur, hauteur) {
      const debut = M._dph_fiche_image(n);  // first: making the picture may grow the memory
      return new Uint8ClampedArray(M.HEAPU8.buffer, debut, largeur * hauteur * 4).slice();
    },
    // The paint box's raster as an ImageData over the module's memory: its bytes are already
    // R, G, B, 255, so nothing is copied or converted before putImageData.
    image(index) {
      let image = images.get(index);
      if (!image || image.data.buffer !== M.HEAPU8.buffer) {
        const largeur = M._dph_largeur(index), hauteur = M._dph_hauteur(index);
        const octets = new Uint8ClampedArray(M.HEAPU8.buffer, M._dph_pixels(index), largeur * hauteur * 4);
        image = new ImageData(octets, largeur, hauteur);
        images.set(index, image);
      }
      return image;
    },
  };
}

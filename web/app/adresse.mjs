// The setting in the page's address. The query is outside input: it is decoded here, and a key or
// value holding a control character is refused before it reaches the window; the module's face
// hands on no more of a word than the window reads (module.mjs). The decimal
// separator is taken before the window starts; then the other settings are applied in their
// order, each by the window (which reads it with the snapshot tool's grammar and ranges and
// bounds what one address may ask); a bad one is reported and skipped. Afterwards the address
// follows the window's setting and picture, so copying it shares them.

import { AutreMessage, AutresMessages, TropDeReglages } from "./textes.mjs";
import { avecLangue, NomLangue } from "./langue.mjs";

export const NomSeparateur = "decimal-separator";

// Messages shown at once; the rest are counted.
export const MessagesMontres = 20;

// A %-escape that is not UTF-8 is kept as written, rather than replaced or thrown.
function decoder(texte) {
  try {
    return decodeURIComponent(texte);
  } catch {
    return texte;
  }
}

// The query's pairs in their order, the first the window reads of them. A "+" stays a plus sign
// ("phase-v=+157"): the settings never hold a space, and form decoding would make it one. The
// window words the refusal of a control character, as it quotes every word.
export function lireRequete(recherche, fenetre) {
  const maximum = fenetre.reglagesMax();
  const paires = [], messages = [];
  const morceaux = recherche.replace(/^\?/, "").split("&").filter((m) => m !== "");
  if (morceaux.length > maximum)
    messages.push(TropDeReglages({ donnes: morceaux.length, maximum }));
  for (const morceau of morceaux.slice(0, maximum)) {
    const egal = morceau.indexOf("=");
    const nom = decoder(egal < 0 ? morceau : morceau.slice(0, egal));
    const valeur = decoder(egal < 0 ? "" : morceau.slice(egal + 1));
    const refus = fenetre.refusControle(nom, valeur);
    if (refus) messages.push(refus);
    else paires.push([nom, valeur]);
  }
  return { paires, messages };
}

// The address's decimal separator, checked by the window: the first one given, if it is one
// character; undefined when there is none.
export function separateurDeLaRequete(fenetre, requete) {
  let separateur;
  let donne = false;
  for (const [nom, valeur] of requete.paires) {
    if (nom !== NomSeparateur) continue;
    const message = fenetre.refusSeparateur(valeur, donne);
    if (message) requete.messages.push(message);
    else separateur = valeur;
    donne = true;
  }
  return separateur;
}

export function appliquerRequete(fenetre, requete) {
  for (const [nom, valeur] of requete.paires) {
    // The language was read as the page loaded (textes.mjs).
    if (nom === NomSeparateur || nom === NomLangue) continue;
    const message = fenetre.reglage(nom, valeur);
    if (message) requete.messages.push(message);
  }
  return requete.messages;
}

// The first messages, and how many more there are.
export function lignesDesMessages(messages) {
  const lignes = messages.slice(0, MessagesMontres);
  const reste = messages.length - lignes.length;
  if (reste === 1) lignes.push(AutreMessage);
  else if (reste > 1) lignes.push(AutresMessages({ reste }));
  return lignes;
}

// Browsers refuse more than a few address changes a second, and a dragged slider or the
// animation changes the setting faster: the address is written at most once per interval.
export function suivreAdresse(fenetre, intervalle = 150) {
  let enAttente = null;
  const ecrire = () => {
    enAttente = null;
    const requete = avecLangue(fenetre.adresse(), location.search);
    if (requete === location.search.replace(/^\?/, "")) return;
    history.replaceState(history.state, "", `${location.pathname}${requete ? `?${requete}` : ""}${location.hash}`);
  };
  return () => {
    if (enAttente === null) enAttente = setTimeout(ecrire, intervalle);
  };
}

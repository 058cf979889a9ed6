// The setting in the page's address. The query is outside input: it is decoded here, and a key or
// value holding a control character is refused before it reaches the window. The decimal
// separator is taken before the window starts; then the other settings are applied in their
// order, each by the window (which reads it with the snapshot tool's grammar and ranges and
// bounds what one address may ask); a bad one is reported and skipped. Afterwards the address
// follows the window's setting and picture, so copying it shares them.

import { AutreMessage, AutresMessages, Citation, ReglageControle, TropDeReglages } from "./textes.mjs";

export const NomSeparateur = "decimal-separator";

// At most this many characters of a word in a message, as the window quotes it.
const ExtraitMax = 32;
// Messages shown at once; the rest are counted.
export const MessagesMontres = 20;

const controle = /\p{Cc}/u;

// A word quoted as the window quotes it: a short excerpt of whole characters, controls escaped.
function citer(mot) {
  const caracteres = [...mot];
  const extrait = caracteres.slice(0, ExtraitMax).map((c) => {
    if (!controle.test(c)) return c;
    const code = c.codePointAt(0).toString(16).toUpperCase();
    return c.codePointAt(0) < 0x80 ? `\\x${code.padStart(2, "0")}` : `\\u${code.padStart(4, "0")}`;
  }).join("");
  return Citation({ extrait: `${extrait}${caracteres.length > ExtraitMax ? "…" : ""}` });
}

// A %-escape that is not UTF-8 is kept as written, rather than replaced or thrown.
function decoder(texte) {
  try {
    return decodeURIComponent(texte);
  } catch {
    return texte;
  }
}

// The query's pairs in their order, the first `maximum` of them. A "+" stays a plus sign
// ("phase-v=+157"): the settings never hold a space, and form decoding would make it one.
export function lireRequete(recherche, maximum) {
  const paires = [], messages = [];
  const morceaux = recherche.replace(/^\?/, "").split("&").filter((m) => m !== "");
  if (morceaux.length > maximum)
    messages.push(TropDeReglages({ donnes: morceaux.length, maximum }));
  for (const morceau of morceaux.slice(0, maximum)) {
    const egal = morceau.indexOf("=");
    const nom = decoder(egal < 0 ? morceau : morceau.slice(0, egal));
    const valeur = decoder(egal < 0 ? "" : morceau.slice(egal + 1));
    if (controle.test(nom) || controle.test(valeur))
      messages.push(ReglageControle({ reglage: citer(`${nom}=${valeur}`) }));
    else
      paires.push([nom, valeur]);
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
    if (nom === NomSeparateur) continue;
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
    const requete = fenetre.adresse();
    if (requete === location.search.replace(/^\?/, "")) return;
    history.replaceState(history.state, "", `${location.pathname}${requete ? `?${requete}` : ""}${location.hash}`);
  };
  return () => {
    if (enAttente === null) enAttente = setTimeout(ecrire, intervalle);
  };
}

// The setting in the page's address. At start the query's settings are applied in their order,
// each by the window (which checks it with the snapshot tool's ranges); a bad one is reported and
// skipped. Afterwards the address follows the window's setting, so copying it shares the setting.

export function appliquerRequete(fenetre, recherche = location.search) {
  const messages = [];
  for (const [nom, valeur] of new URLSearchParams(recherche)) {
    const message = fenetre.reglage(nom, valeur);
    if (message) messages.push(message);
  }
  return messages;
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

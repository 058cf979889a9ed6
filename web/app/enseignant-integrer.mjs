// "Intégrer…" in the bar: a modal dialog that writes the present setting's link and the <iframe>
// code a course page embeds, with a check box for each of the address's switches (enseignant.mjs).
// It opens on the switches the page has; every box changes both texts at once. Escape or "Fermer"
// close it and the focus goes back to the bar's button.

import { interrupteursEnRequete, joindre, Lectures } from "./enseignant.mjs";
import * as textes from "./textes.mjs";

const cree = (balise, proprietes = {}) => Object.assign(document.createElement(balise), proprietes);

const case_ = (texte, coche, changer) => {
  const c = cree("input", { type: "checkbox", checked: coche });
  c.addEventListener("change", changer);
  const l = cree("label");
  l.append(c, ` ${texte}`);
  return { c, l };
};

const groupe = (legende, cases) => {
  const f = cree("fieldset");
  f.append(cree("legend", { textContent: legende }), ...cases.map((x) => x.l));
  return f;
};

// A text to copy, read-only and whole when focused.
const zone = (id, libelle) => {
  const t = cree("textarea", { id, readOnly: true, rows: 3, spellcheck: false });
  t.addEventListener("focus", () => t.select());
  return [cree("label", { htmlFor: id, textContent: libelle }), t];
};

const attribut = (texte) => texte.replaceAll("&", "&amp;").replaceAll('"', "&quot;").replaceAll("<", "&lt;");

// `lien(requete)` gives the page's address with that query; `adresse()` the window's setting;
// `etat` the switches the page has now; `bascules` the bar's toggles ({nom, texte}); `taille` the
// window's size in CSS pixels ({largeur, hauteur}), from which the frame's is proposed.
export function construireIntegrer({ lien, adresse, etat, bascules, taille }) {
  const boite = cree("dialog", { className: "boite-saisie boite-integrer" });
  const titre = cree("div", { className: "barre-titre", id: "boite-integrer-titre", textContent: textes.IntegrerTitre });
  boite.setAttribute("aria-labelledby", titre.id);
  const formulaire = cree("form", { method: "dialog", className: "integrer-corps" });
  const ecrire = () => {
    const choix = {
      barre: !sansBarre.c.checked,
      verrou: verrou.c.checked,
      masquees: masquees.filter((m) => m.c.checked).map((m) => m.nom),
      bascules: montrees.every((m) => m.c.checked) ? null : montrees.filter((m) => m.c.checked).map((m) => m.nom),
    };
    const l = lien(joindre(adresse(), interrupteursEnRequete(choix)));
    // The window with its title bar, and the bar above it unless it is left out.
    const hauteur = taille.hauteur + (choix.barre ? 40 : 8);
    champLien.value = l;
    champCode.value = `<iframe src="${attribut(l)}" width="${taille.largeur + 16}" height="${hauteur}" ` +
      `title="${attribut(textes.Titre)}" style="border: 0" allow="fullscreen"></iframe>`;
  };
  const sansBarre = case_(textes.IntegrerSansBarre, !etat.barre, ecrire);
  const verrou = case_(textes.IntegrerVerrou, etat.verrou, ecrire);
  const masquees = Lectures.map((x) => ({ nom: x.nom, ...case_(x.texte, etat.masquees.includes(x.nom), ecrire) }));
  const montrees = bascules.map((b) => ({ nom: b.nom, ...case_(b.texte, !etat.bascules || etat.bascules.includes(b.nom), ecrire) }));
  const [libelleLien, champLien] = zone("integrer-lien", textes.IntegrerLien);
  const [libelleCode, champCode] = zone("integrer-code", textes.IntegrerCode);
  const boutons = cree("div", { className: "boite-message-boutons" });
  boutons.append(cree("button", { type: "submit", value: "fermer", textContent: textes.Fermer }));
  formulaire.append(sansBarre.l, verrou.l, groupe(textes.IntegrerMasquer, masquees), groupe(textes.IntegrerBascules, montrees),
    libelleLien, champLien, libelleCode, champCode, boutons);
  boite.append(titre, formulaire);
  document.body.append(boite);
  return () => {
    ecrire();
    boite.showModal();
    sansBarre.c.focus();
  };
}

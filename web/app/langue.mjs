// The page's language, chosen as it loads (textes.mjs: "lang=" in the address, else the
// browser's languages, else French): the HTML's own texts put in it, <html lang> and the
// manifest said so, and the selector on the title bar that changes it. A change loads the page again
// with "lang=" in its address, which keeps the setting.

import { ChoixLangue, Langue, Langues, NomsLangues, TextesDuHtml } from "./textes.mjs";

export const NomLangue = "lang";

// The HTML is written in French: each of its texts (a text node, a title, an accessible name,
// the description) is replaced by the page's language's.
export function traduireLaPage(document) {
  document.documentElement.lang = Langue;
  const lien = document.querySelector('link[rel="manifest"]');
  if (Langue === "fr") return;
  if (lien) lien.setAttribute("href", `manifest.${Langue}.webmanifest`);
  const traductions = new Map(TextesDuHtml);
  const marcheur = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT);
  for (let n = marcheur.nextNode(); n; n = marcheur.nextNode()) {
    const texte = n.nodeValue.trim();
    if (traductions.has(texte)) n.nodeValue = n.nodeValue.replace(texte, traductions.get(texte));
  }
  for (const element of document.querySelectorAll("[title], [aria-label], meta[name=description]"))
    for (const attribut of ["title", "aria-label", "content"]) {
      const valeur = element.getAttribute(attribut);
      if (valeur !== null && traductions.has(valeur)) element.setAttribute(attribut, traductions.get(valeur));
    }
}

// The address with "lang=code" first and the rest of its query as it was.
export function adresseEnLangue(recherche, code) {
  const reste = recherche.replace(/^\?/, "").split("&").filter((m) => m !== "" && m.split("=")[0] !== NomLangue);
  return `?${[`${NomLangue}=${code}`, ...reste].join("&")}`;
}

// The query the window writes, with the address's "lang=" kept in front when it has one.
export function avecLangue(requete, recherche) {
  const langue = new URLSearchParams(recherche).get(NomLangue);
  if (langue === null || !Langues.includes(langue)) return requete;
  return adresseEnLangue(requete, langue).slice(1);
}

// Each language in its own name, so that a reader finds theirs whatever the page speaks.
export function choixDeLangue(aller = (adresse) => location.assign(adresse)) {
  const choix = document.createElement("select");
  choix.id = "choix-langue";
  choix.className = "choix-langue";
  choix.setAttribute("aria-label", ChoixLangue);
  for (const code of Langues) {
    const option = new Option(NomsLangues[code], code, false, code === Langue);
    option.lang = code;
    choix.append(option);
  }
  choix.addEventListener("change", () => aller(`${location.pathname}${adresseEnLangue(location.search, choix.value)}${location.hash}`));
  return choix;
}

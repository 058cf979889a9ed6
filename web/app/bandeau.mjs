// The banner of the address's messages: each line whole, and a button that closes the banner (the
// window then takes the room back).

export function montrerMessages(bandeau, lignes) {
  const fermer = Object.assign(document.createElement("button"), { type: "button", className: "fermer-messages", textContent: "×" });
  fermer.setAttribute("aria-label", "Fermer les messages");
  fermer.addEventListener("click", () => { bandeau.hidden = true; });
  bandeau.replaceChildren(fermer, ...lignes.map((m) => Object.assign(document.createElement("p"), { textContent: m })));
  bandeau.hidden = false;
}

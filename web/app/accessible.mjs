// What the page tells screen readers, from the window's own texts: a slider's value in the user's
// units, each panel's name and description in words, and the announcement of what a user's change
// changed, in one polite live region.

// A slider's value as the reader says it ("230 V", "0,00 rad (0°)"), whatever element shows it.
export function decrireGlissiere(element, d) {
  element.setAttribute("aria-valuetext", d.valueText);
  element.setAttribute("aria-valuenow", String(d.position));
  element.setAttribute("aria-valuemin", String(d.min));
  element.setAttribute("aria-valuemax", String(d.max));
}

// A canvas as an image with a name, described by a text that only readers see.
export function decrireToile(toile, c) {
  toile.setAttribute("role", "img");
  toile.setAttribute("aria-label", c.accessibleName);
  const description = document.createElement("p");
  description.id = `description-${c.name}`;
  description.className = "pour-lecteur";
  toile.setAttribute("aria-describedby", description.id);
  return description;
}

// Said once, politely, after the user's change; the same words again are still said again.
export function annoncer(region, texte) {
  if (region.textContent === texte) texte += "\u00a0";
  region.textContent = texte;
}

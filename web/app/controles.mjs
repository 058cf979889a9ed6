// The window's controls as elements, built from the layout data alone: each one at its place in
// its parent, with its caption, font, colours, hint and accessible name. Within each parent the
// elements follow the tab order, so Tab goes through them as on the desktop. User input goes to
// the window through `actions`; `mettreAJour` shows what the window says a control now shows.

import { creerBarreDefilement } from "./barre-defilement.mjs";
import { decrireGlissiere, decrireToile } from "./accessible.mjs";

const cree = (balise, classe) => {
  const e = document.createElement(balise);
  if (classe) e.className = classe;
  return e;
};

function placer(e, c) {
  e.style.left = `${c.left}px`;
  e.style.top = `${c.top}px`;
  e.style.width = `${c.width}px`;
  e.style.height = `${c.height}px`;
}

// What the window may change on any control: disabled (the phase of i and "Opposition de Ph."
// while the circuit sets them), with the reason in its hint. A locked page (actions.verrou)
// disables every control but the link.
function etat(e, d, verrou) {
  if (d.hint) e.title = d.hint;
  else e.removeAttribute("title");
  if (e instanceof HTMLButtonElement) e.disabled = d.enabled === false || verrou;
}

function habiller(e, c) {
  e.style.fontSize = `${c.font.height}px`;
  e.style.fontWeight = c.font.bold ? "bold" : "normal";
  if (c.hint) e.title = c.hint;
  if (c.accessibleName) e.setAttribute("aria-label", c.accessibleName);
  if (c.labelledBy) e.setAttribute("aria-labelledby", c.labelledBy);
}

// Labels size themselves to their caption.
function etiquette(c, actions) {
  const e = cree("span", "etiquette");
  e.id = c.name;  // the control beside it may be labelled by it
  e.style.left = `${c.left}px`;
  e.style.top = `${c.top}px`;
  habiller(e, c);
  e.textContent = c.caption;
  if (c.name === "Label12") {
    // The link to the author's page, the one label with handlers; reachable from the keyboard too.
    e.setAttribute("role", "link");
    e.tabIndex = 0;
    e.addEventListener("mouseenter", () => actions.etiquette(c.index, "entree"));
    e.addEventListener("mouseleave", () => actions.etiquette(c.index, "sortie"));
    e.addEventListener("click", () => actions.etiquette(c.index, "clic"));
    e.addEventListener("keydown", (ev) => {
      if (ev.key !== "Enter" && ev.key !== " ") return;
      ev.preventDefault();
      actions.etiquette(c.index, "clic");
    });
  }
  return { element: e, mettreAJour: (d) => { e.style.color = d.font.color; } };
}

// A push button shows its caption in the button-text colour: only its font's size and weight show.
function bouton(c, actions) {
  const e = cree("button", "bouton");
  e.type = "button";
  placer(e, c);
  habiller(e, c);
  e.textContent = c.caption;
  e.addEventListener("click", () => actions.bouton(c.index));
  return { element: e, mettreAJour: (d) => etat(e, d, actions.verrou) };
}

// The window's scroll bar, drawn and driven by the page (a native range input steps by its own
// rules); `glissiere` takes the positions in the order the bar passes them.
function glissiere(c, actions) {
  const barre = creerBarreDefilement({
    vertical: c.kind === "vertical", min: c.min, max: c.max, largeur: c.width, hauteur: c.height,
    changer: (...positions) => actions.glissiere(c.index, ...positions),
    positionPourTouche: actions.positionPourTouche,
  });
  placer(barre.element, c);
  habiller(barre.element, c);
  return {
    element: barre.element,
    mettreAJour: (d) => {
      barre.montrer(d.position);
      barre.activer(d.enabled !== false && !actions.verrou);
      etat(barre.element, d);
      decrireGlissiere(barre.element, d);
    },
  };
}

// The box's own toggle is the window's: after each change the element shows the window's state.
function caseACocher(c, actions) {
  const e = cree("label", "case");
  placer(e, c);
  habiller(e, c);
  const boite = cree("input");
  boite.type = "checkbox";
  boite.disabled = Boolean(actions.verrou);
  const legende = cree("span");
  legende.textContent = c.caption;
  e.append(boite, legende);
  boite.addEventListener("change", () => actions.caseACocher(c.index));
  return { element: e, mettreAJour: (d) => { boite.checked = d.checked; e.style.color = d.font.color; } };
}

function affichage(c) {
  const e = cree("input", "affichage");
  e.type = "text";
  e.readOnly = c.readOnly;
  e.spellcheck = false;
  placer(e, c);
  habiller(e, c);
  if (c.color === "#000000") e.classList.add("sur-noir");  // its focus ring is drawn light
  return {
    element: e,
    mettreAJour: (d) => {
      e.value = d.text;
      e.style.color = d.font.color;
      e.style.backgroundColor = d.color;
    },
  };
}

function groupe(c) {
  const e = cree("div", "groupe");
  e.setAttribute("role", "group");
  e.setAttribute("aria-label", c.caption);
  placer(e, c);
  habiller(e, c);
  e.style.color = c.font.color;
  const legende = cree("span", "legende");
  legende.textContent = c.caption;
  e.append(cree("div", "cadre"), legende);
  return { element: e, mettreAJour: (d) => { e.style.color = d.font.color; } };
}

function panneau(c) {
  const e = cree("div", "panneau");
  placer(e, c);
  return { element: e, mettreAJour: () => {} };
}

// One canvas pixel per raster pixel, whatever the device pixel ratio.
function zonePeinture(c) {
  const e = cree("canvas");
  e.id = c.name;
  e.width = c.width;
  e.height = c.height;
  placer(e, c);
  const contexte = e.getContext("2d", { alpha: false });
  const description = decrireToile(e, c);
  return { element: e, description, contexte, mettreAJour: () => {} };
}

const fabriques = {
  Label: etiquette, Button: bouton, ScrollBar: glissiere, CheckBox: caseACocher,
  Edit: affichage, GroupBox: groupe, Panel: panneau, PaintBox: zonePeinture,
};

// Hidden by the window, a control (a paint box with its description) is not shown, takes no focus
// and is not read out; it keeps its place.
function visibilite(vue, d) {
  const v = d.visible === false ? "hidden" : "";
  if (vue.element.style.visibility === v) return;
  vue.element.style.visibility = v;
  if (vue.description) vue.description.style.visibility = v;
}

// Builds every control inside `zoneClient`; returns the views by the controls' indices.
export function construireControles(disposition, zoneClient, actions) {
  const vues = new Map();
  for (const c of disposition.controls) {
    const vue = fabriques[c.type](c, actions);
    vue.element.dataset.controle = c.name;
    const montrer = vue.mettreAJour;
    vue.mettreAJour = (d) => {
      montrer(d);
      visibilite(vue, d);
    };
    vues.set(c.index, vue);
  }
  // Parents first, then each parent's children in tab order, so the document's order is the tab
  // sequence: by the parent's tab order, then the child's. Controls without one (labels, paint
  // boxes) come after, which puts the link label last.
  const rang = (c) => (c.tabOrder < 0 ? Infinity : c.tabOrder);
  const enfants = (nomParent) => disposition.controls
    .filter((c) => c.parent === nomParent)
    .sort((a, b) => rang(a) - rang(b) || a.index - b.index);
  const ranger = (nomParent, conteneur) => {
    for (const c of enfants(nomParent)) {
      const vue = vues.get(c.index);
      conteneur.append(vue.element);
      if (vue.description) conteneur.append(vue.description);
      ranger(c.name, vue.element);
    }
  };
  ranger("", zoneClient);
  for (const c of disposition.controls) vues.get(c.index).mettreAJour(c);
  return vues;
}

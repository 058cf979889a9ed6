// A side panel, outside the window like the page's bar, shown while the window says so (the
// window is fitted to what the page leaves it). Its elements are built from the core's rows (the
// disposition's sidePanels[k]), one per row, by kind: radio buttons in the panel's group, then
// each line of its grid (a component's check box, slider, field and unit), then the rows on
// lines of their own (readouts, message, buttons, drawing areas). Every change goes to the row in
// the window; the panel shows the rows' views the window tells after each event (module.mjs keeps
// the last), a drawing area the pixels the window drew.

const cree = (balise, proprietes = {}) => Object.assign(document.createElement(balise), proprietes);

function etiquette(texte, controle, classe) {
  const l = cree("label", { className: `${classe}-case` });
  l.append(controle, texte);
  return l;
}

// Read by a screen reader, not shown: the readouts as said ("U R" for "U_R").
const pourLecteur = (texte) => cree("span", { className: "pour-lecteur", textContent: texte });

// The element of one row and its handler: `agir(ligne, valeur)` hands a change to the window.
function construireLigne(ligne, i, agir, classe) {
  switch (ligne.kind) {
    case "choice": {
      const r = cree("input", { type: "radio", name: `groupe-${classe}`, value: ligne.name });
      r.addEventListener("change", () => agir(i, { nombre: 1 }));
      return { controle: r, element: etiquette(ligne.caption, r, classe) };
    }
    case "box": {
      const c = cree("input", { type: "checkbox" });
      c.setAttribute("aria-label", ligne.accessibleName);
      c.addEventListener("change", () => agir(i, { nombre: c.checked ? 1 : 0 }));
      return { controle: c, element: etiquette(ligne.caption, c, classe) };
    }
    case "slider": {
      const g = cree("input", { type: "range", min: "0", step: "1", max: String(ligne.positions - 1) });
      g.setAttribute("aria-label", ligne.accessibleName);
      g.addEventListener("input", () => agir(i, { nombre: Number(g.value) }));
      return { controle: g, element: g };
    }
    case "field": {
      const e = cree("input", { type: "text", size: 6, spellcheck: false, autocomplete: "off" });
      e.setAttribute("aria-label", ligne.accessibleName);
      e.addEventListener("change", () => agir(i, { texte: e.value.trim() }));
      return { controle: e, element: e, ecrit: null };
    }
    case "unit": {
      // The field's name says its unit already.
      const u = cree("span", { textContent: ligne.caption });
      u.setAttribute("aria-hidden", "true");
      return { element: u };
    }
    case "readouts": {
      const o = cree("output", { className: `${classe}-lectures` });
      o.setAttribute("aria-label", ligne.accessibleName);
      return { element: o };
    }
    case "message": {
      const m = cree("span", { className: `${classe}-message` });
      m.setAttribute("role", "alert");
      return { element: m };
    }
    case "label": return { element: cree("span", { textContent: ligne.caption }) };
    case "button": {
      const b = cree("button", { type: "button", textContent: ligne.caption });
      b.addEventListener("click", () => agir(i, {}));
      return { controle: b, element: b };
    }
    case "drawing": {
      // One canvas pixel per raster pixel, as the window's paint boxes; its description beside it.
      const t = cree("canvas", { width: ligne.width, height: ligne.height, className: `${classe}-dessin` });
      t.setAttribute("role", "img");
      t.setAttribute("aria-label", ligne.accessibleName);
      return { controle: t, element: t, contexte: t.getContext("2d", { alpha: false }) };
    }
  }
  return { element: cree("span") };
}

function montrerLigne(ligne, l, vue) {
  // Hidden, a row is neither shown nor focusable nor read out.
  const cache = vue.visible === false;
  if (l.element.hidden !== cache) l.element.hidden = cache;
  switch (ligne.kind) {
    case "choice": if (vue.checked) l.controle.checked = true; break;
    case "box":
      l.controle.checked = vue.checked;
      l.controle.disabled = !vue.enabled;
      break;
    case "slider":
      l.controle.value = String(vue.position);
      l.controle.setAttribute("aria-valuetext", vue.valueText);
      break;
    case "field":
      // Only when the window says so, so that a redraw never takes a text from under the user's
      // fingers.
      if (l.ecrit !== vue.rewrite) l.controle.value = vue.text;
      l.ecrit = vue.rewrite;
      break;
    case "readouts":
      if (l.element.dataset.texte === vue.text) break;
      l.element.dataset.texte = vue.text;
      l.element.replaceChildren(...vue.text.split("\n").map((r) => {
        const s = cree("span");
        const vu = cree("span", { textContent: r });
        vu.setAttribute("aria-hidden", "true");
        s.append(vu, pourLecteur(r.replaceAll("_", " ")));
        return s;
      }));
      break;
    case "message": if (l.element.textContent !== vue.text) l.element.textContent = vue.text; break;
    case "button": l.controle.disabled = !vue.enabled; break;
    case "drawing":
      if (l.controle.getAttribute("aria-description") !== vue.valueText) l.controle.setAttribute("aria-description", vue.valueText);
      break;
  }
}

// `panneau` is the disposition's sidePanels[k]; `apres` shows what a change did (the panels, the
// readouts, the bar's toggle).
export function construirePanneauLateral(section, panneau, k, fenetre, { apres }) {
  const classe = panneau.class;
  section.setAttribute("aria-label", panneau.accessibleName);
  let groupe = null;
  if (panneau.groupTitle) {
    groupe = cree("div", { className: `${classe}-montage` });
    groupe.setAttribute("role", "radiogroup");
    groupe.setAttribute("aria-label", panneau.groupName);
    section.append(groupe);
  }
  const blocs = [];  // one per line of the grid
  const agir = (ligne, valeur) => {
    fenetre.commandePanneau(k, ligne, valeur);
    apres();
  };
  const lignes = panneau.rows.map((ligne, i) => {
    const l = construireLigne(ligne, i, agir, classe);
    if (ligne.place === "group" && groupe) groupe.append(l.element);
    else if (ligne.place === "line") {
      if (!blocs[ligne.rank]) section.append(blocs[ligne.rank] = cree("span", { className: `${classe}-composant` }));
      blocs[ligne.rank].append(l.element);
    } else section.append(l.element);
    return l;
  });

  // `dessins`: the rows whose drawing the window drew again.
  function montrer(dessins) {
    const etat = fenetre.panneaux()[k];
    if (section.hidden === etat.shown) section.hidden = !etat.shown;
    if (!etat.shown) return;
    panneau.rows.forEach((ligne, i) => montrerLigne(ligne, lignes[i], etat.rows[i]));
    for (const i of dessins) lignes[i].contexte.putImageData(fenetre.imagePanneau(k, i, panneau.rows[i]), 0, 0);
  }
  return { montrer };
}

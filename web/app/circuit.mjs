// The circuit R, L, C's panel, outside the window like the page's bar, shown while the circuit is
// on (the window is fitted to what the page leaves it). Its elements are built from the core's
// rows (the disposition's side panel), one per row, by kind: radio buttons in the wiring's group,
// then per component a check box, a slider, a field and its unit, then the readouts and the
// message. Every change goes to the row in the window; the panel shows the rows' views the window
// tells after each event (module.mjs keeps the last).

const cree = (balise, proprietes = {}) => Object.assign(document.createElement(balise), proprietes);

function etiquette(texte, controle) {
  const l = cree("label", { className: "circuit-case" });
  l.append(controle, texte);
  return l;
}

// Read by a screen reader, not shown: the readouts as said ("U R" for "U_R").
const pourLecteur = (texte) => cree("span", { className: "pour-lecteur", textContent: texte });

// The element of one row and its handler: `agir(ligne, valeur)` hands a change to the window.
function construireLigne(ligne, i, agir) {
  switch (ligne.kind) {
    case "choice": {
      const r = cree("input", { type: "radio", name: "montage-circuit", value: ligne.name });
      r.addEventListener("change", () => agir(i, { nombre: 1 }));
      return { controle: r, element: etiquette(ligne.caption, r) };
    }
    case "box": {
      const c = cree("input", { type: "checkbox" });
      c.setAttribute("aria-label", ligne.accessibleName);
      c.addEventListener("change", () => agir(i, { nombre: c.checked ? 1 : 0 }));
      return { controle: c, element: etiquette(ligne.caption, c) };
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
      const o = cree("output", { className: "circuit-lectures" });
      o.setAttribute("aria-label", ligne.accessibleName);
      return { element: o };
    }
    case "message": {
      const m = cree("span", { className: "circuit-message" });
      m.setAttribute("role", "alert");
      return { element: m };
    }
  }
  return { element: cree("span") };
}

function montrerLigne(ligne, l, vue) {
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
  }
}

// `panneau` is the disposition's side panel; `apres` shows what a change did (the panels, the
// readouts, the bar's toggle).
export function construireCircuit(section, panneau, fenetre, { apres }) {
  section.setAttribute("aria-label", panneau.accessibleName);
  const montage = cree("div", { className: "circuit-montage" });
  montage.setAttribute("role", "radiogroup");
  montage.setAttribute("aria-label", panneau.groupName);
  section.append(montage);
  const blocs = [];  // one per component
  const agir = (ligne, valeur) => {
    fenetre.commandeCircuit(ligne, valeur);
    apres();
  };
  const lignes = panneau.rows.map((ligne, i) => {
    const l = construireLigne(ligne, i, agir);
    if (ligne.place === "wiring") montage.append(l.element);
    else if (ligne.place === "component") {
      if (!blocs[ligne.rank]) section.append(blocs[ligne.rank] = cree("span", { className: "circuit-composant" }));
      blocs[ligne.rank].append(l.element);
    } else section.append(l.element);
    return l;
  });

  function montrer() {
    const etat = fenetre.circuit();
    if (section.hidden === etat.on) section.hidden = !etat.on;
    if (!etat.on) return;
    panneau.rows.forEach((ligne, i) => montrerLigne(ligne, lignes[i], etat.rows[i]));
  }
  montrer();
  return { montrer };
}

// The circuit R, L, C's panel, outside the window like the page's bar, shown while the circuit is
// on (the window is fitted to what the page leaves it):
//   "Série" / "Parallèle"
//   per component: a check box ("R", "L", "C"; the last one checked cannot be unchecked), a slider
//   stepping along the E12 series, and a field that takes any value in its range with an SI
//   prefix ("4,7µ", "4.7u", "1k", "470m"; the window's decimal separator or a point), taken on
//   Enter or when the field is left
//   the circuit's readouts, and the message of a value refused
// Every change goes to the window (TForm1::ChangerCircuit); the panel shows what the window holds.

const Composants = [
  { lettre: "R", nom: "Résistance", unite: "Ω" },
  { lettre: "L", nom: "Inductance", unite: "H" },
  { lettre: "C", nom: "Capacité", unite: "F" },
];

const cree = (balise, proprietes = {}) => Object.assign(document.createElement(balise), proprietes);

function etiquette(texte, controle) {
  const l = cree("label", { className: "circuit-case" });
  l.append(controle, texte);
  return l;
}

// `apres` shows what a change did (the panels, the readouts, the bar's toggle).
export function construireCircuit(section, fenetre, { apres }) {
  section.setAttribute("aria-label", "Circuit R, L, C");
  const montage = cree("div", { className: "circuit-montage" });
  montage.setAttribute("role", "radiogroup");
  montage.setAttribute("aria-label", "Montage du circuit");
  const radios = ["Série", "Parallèle"].map((texte, i) => {
    const r = cree("input", { type: "radio", name: "montage-circuit", value: i ? "parallele" : "serie" });
    r.addEventListener("change", () => {
      fenetre.circuitMode(i + 1);
      apres();
    });
    montage.append(etiquette(texte, r));
    return r;
  });
  section.append(montage);

  const message = cree("span", { className: "circuit-message" });
  message.setAttribute("role", "alert");
  const lignes = Composants.map((c, i) => {
    const bloc = cree("span", { className: "circuit-composant" });
    const coche = cree("input", { type: "checkbox" });
    coche.setAttribute("aria-label", `${c.nom} ${c.lettre} présente`);
    coche.addEventListener("change", () => {
      fenetre.circuitPresent(i, coche.checked);
      apres();
    });
    const glissiere = cree("input", { type: "range", min: "0", step: "1" });
    glissiere.setAttribute("aria-label", `${c.nom} ${c.lettre}, série E12`);
    glissiere.addEventListener("input", () => {
      fenetre.circuitPosition(i, Number(glissiere.value));
      message.textContent = "";
      apres();
    });
    const champ = cree("input", { type: "text", size: 6, spellcheck: false, autocomplete: "off" });
    champ.setAttribute("aria-label", `${c.nom} ${c.lettre} en ${c.unite}`);
    champ.addEventListener("change", () => {
      message.textContent = fenetre.circuitValeur(i, champ.value.trim());
      apres();
      if (!message.textContent) champ.value = fenetre.circuit().components[i].text;
    });
    const unite = cree("span", { textContent: c.unite });
    unite.setAttribute("aria-hidden", "true");
    bloc.append(etiquette(c.lettre, coche), glissiere, champ, unite);
    section.append(bloc);
    return { coche, glissiere, champ, ecrit: null };
  });

  const lectures = cree("output", { className: "circuit-lectures" });
  lectures.setAttribute("aria-label", "Grandeurs du circuit");
  section.append(lectures, message);

  // A field is rewritten only when its value changed in the window, so that a redraw never takes a
  // text from under the user's fingers.
  function montrer() {
    const etat = fenetre.circuit();
    if (section.hidden === etat.on) section.hidden = !etat.on;
    if (!etat.on) return;
    radios[etat.wiring === "parallele" ? 1 : 0].checked = true;
    const presents = etat.components.filter((c) => c.present).length;
    etat.components.forEach((c, i) => {
      const l = lignes[i];
      l.coche.checked = c.present;
      l.coche.disabled = c.present && presents === 1;
      l.glissiere.max = String(c.positions - 1);
      l.glissiere.value = String(c.position);
      l.glissiere.setAttribute("aria-valuetext", `${c.text}${Composants[i].unite}`);
      if (l.ecrit !== c.text) l.champ.value = l.ecrit = c.text;
    });
    const texte = etat.readouts.join("\n");
    if (lectures.dataset.texte !== texte) {
      lectures.dataset.texte = texte;
      lectures.replaceChildren(...etat.readouts.map((r) => cree("span", { textContent: r })));
    }
  }
  montrer();
  return { montrer };
}

// The calibres of the options "Oscilloscope" and "XY (Lissajous)" on the page: a group of buttons
// in the bar (each a step of one calibre, or all of them automatic, its full name for assistive
// tools and as its tooltip), and the keys on the focused oscillogram (the trace's letter steps its
// calibre up, with Shift down; a sets them all automatic). Both are there only while an option
// shows the calibres: the group is hidden and the oscillogram leaves the Tab order otherwise.
// The commands and their names are the window's (the record's `calibres`); the window announces
// each change.

const cree = (balise, classe, texte) => {
  const e = document.createElement(balise);
  if (classe) e.className = classe;
  if (texte) e.textContent = texte;
  return e;
};

// `barre` is the page's bar, `oscillogramme` PaintBox1's element, `evenement` wraps a call to the
// window so that the page shows its effect.
export function construireCalibres(barre, oscillogramme, fenetre, evenement) {
  const etat = fenetre.calibres();
  const groupe = cree("div", "groupe-calibres");
  groupe.setAttribute("role", "group");
  groupe.setAttribute("aria-label", etat.group);
  etat.commands.forEach((c, index) => {
    const b = cree("button", "bouton-barre", c.short);
    b.type = "button";
    b.setAttribute("aria-label", c.caption);
    b.title = c.caption;
    b.addEventListener("click", evenement(() => fenetre.calibre(index)));
    groupe.append(b);
  });
  barre.append(groupe);

  oscillogramme.addEventListener("keydown", (ev) => {
    if (!fenetre.calibres().shown || ev.ctrlKey || ev.altKey || ev.metaKey || ev.key.length !== 1) return;
    if (!fenetre.calibres().commands.some((c) => c.key === ev.key)) return;
    ev.preventDefault();
    evenement(() => fenetre.toucheCalibre(ev.key))();
  });

  const montrer = () => {
    const montres = fenetre.calibres().shown;
    groupe.hidden = !montres;
    if (montres) oscillogramme.tabIndex = 0;
    else oscillogramme.removeAttribute("tabindex");
  };
  montrer();
  return { montrer };
}

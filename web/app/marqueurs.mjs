// The handles of the phase measure's two markers, over the oscillogram's canvas: a strip a few
// pixels wide along each marker, invisible but for the focus ring, shown while the window draws
// its marker. Each is a slider for assistive tools ("Repère de v(t)", its column, what the
// measure reads); a drag with the mouse, a finger or a pen takes the marker along the time axis
// (the window snaps it onto a crossing when released close to one), the Left and Right keys move
// it by one column, and the window announces what the measure then reads.

const DemiLargeur = 5;
const Courbes = [{ nom: "v", indice: 0, champ: "nameV" }, { nom: "i", indice: 1, champ: "nameI" }];

// `canvas` is PaintBox1's; `lignes` the markers' rows and columns on it and the handles' names
// (the disposition's markers); `evenement` wraps a call to the window so that the page shows its effect.
export function construireMarqueurs(canvas, lignes, fenetre, evenement) {
  const { top: Haut, bottom: Bas } = lignes;
  // The column under the pointer, whatever the scale the page shows the window at.
  const colonne = (ev) => {
    const r = canvas.getBoundingClientRect();
    return Math.floor((ev.clientX - r.left) * canvas.width / r.width);
  };
  const poignees = Courbes.map(({ nom, indice, champ }) => {
    const p = document.createElement("div");
    p.className = "poignee-marqueur";
    p.dataset.marqueur = nom;
    p.tabIndex = 0;
    p.hidden = true;
    p.setAttribute("role", "slider");
    p.setAttribute("aria-label", lignes[champ]);
    p.setAttribute("aria-orientation", "horizontal");
    p.setAttribute("aria-valuemin", String(lignes.firstColumn));
    p.setAttribute("aria-valuemax", String(lignes.lastColumn));
    let tire = false;
    p.addEventListener("pointerdown", (ev) => {
      if (ev.button !== 0) return;
      tire = true;
      p.setPointerCapture(ev.pointerId);
      p.focus({ preventScroll: true });
      ev.preventDefault();
    });
    p.addEventListener("pointermove", (ev) => {
      if (tire) evenement(() => fenetre.marqueur(indice, colonne(ev), "tire"))();
    });
    const lacher = (ev) => {
      if (!tire) return;
      tire = false;
      evenement(() => fenetre.marqueur(indice, colonne(ev), "lache"))();
    };
    p.addEventListener("pointerup", lacher);
    p.addEventListener("pointercancel", () => { tire = false; });
    p.addEventListener("keydown", (ev) => {
      const pas = ev.key === "ArrowLeft" ? -1 : ev.key === "ArrowRight" ? 1 : 0;
      if (!pas) return;
      ev.preventDefault();
      const c = Number(p.getAttribute("aria-valuenow"));
      evenement(() => fenetre.marqueur(indice, c + pas, "touche"))();
    });
    canvas.after(p);
    return p;
  });

  // The canvas's place in its panel never changes: read once, since reading it after the event's
  // other changes to the page would make the browser lay the page out again within every step
  // (half of a step's time with the measure on).
  let origine = null;

  // After every event: each handle where its marker stands, or hidden.
  return function montrer() {
    const m = fenetre.mesure();
    Courbes.forEach(({ nom }, k) => {
      const p = poignees[k], { shown, column, valueText } = m[nom];
      p.hidden = !shown;
      if (!shown) return;
      origine ??= { x: canvas.offsetLeft, y: canvas.offsetTop };
      p.style.left = `${origine.x + column - DemiLargeur}px`;
      p.style.top = `${origine.y + Haut}px`;
      p.style.width = `${2 * DemiLargeur + 1}px`;
      p.style.height = `${Bas - Haut}px`;
      p.setAttribute("aria-valuenow", String(column));
      p.setAttribute("aria-valuetext", valueText);
    });
  };
}

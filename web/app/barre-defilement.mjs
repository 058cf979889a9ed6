// A scroll bar as the window draws one: an arrow button at each end, the track between them and
// a thumb on it, in the bar's box from the layout. The buttons and the thumb are 17 pixels long,
// the classic system's size, which leaves the time cursor's bar one pixel of travel per position.
//
// Pointer events drive it, so a mouse, a finger and a pen do the same: a press on an arrow moves
// by the arrow step and one in the track by the page step towards the press, both repeating while
// held as the desktop's bars do (after 500 ms, every 50 ms); the thumb follows a drag, the bar
// holding the pointer until the release. Positions go to `changer`, which the window clamps; the
// bar shows what `montrer` gives it, the window's position.
//
// Pointer coordinates are the client's: the window may be scaled by a transform, so each one is
// brought back to the bar's own pixels by the ratio of its drawn size to its layout size.

export const Longueur = 17;  // of an arrow button and of the thumb, along the bar
export const PasFleche = 1;
export const PasPage = 1;
export const DelaiRepetition = 500;
export const IntervalleRepetition = 50;

const cree = (classe) => {
  const e = document.createElement("div");
  e.className = classe;
  return e;
};

// Where the parts lie along a bar of `longueur` pixels: the buttons shrink to share a bar
// shorter than both, and a track shorter than the thumb has none.
export function geometrie(longueur) {
  const fleche = Math.min(Longueur, Math.floor(longueur / 2));
  const piste = longueur - 2 * fleche;
  const course = piste - Longueur;
  return { longueur, fleche, piste, course, pouce: course >= 0 ? Longueur : 0 };
}

// The thumb's offset from the track's start for a position, and the position for an offset.
export function decalagePouce(g, position, min, max) {
  if (g.course <= 0 || max <= min) return 0;
  const p = Math.min(Math.max(position, min), max);
  return Math.round(((p - min) * g.course) / (max - min));
}

export function positionPourDecalage(g, decalage, min, max) {
  if (g.course <= 0 || max <= min) return min;
  const d = Math.min(Math.max(decalage, 0), g.course);
  return min + Math.round((d * (max - min)) / g.course);
}

// The part under a point along the bar, the thumb at `debutPouce` from the bar's start.
function partie(g, x, debutPouce) {
  if (x < 0 || x >= g.longueur) return null;
  if (x < g.fleche) return "moins";
  if (x >= g.longueur - g.fleche) return "plus";
  if (g.pouce && x >= debutPouce && x < debutPouce + g.pouce) return "pouce";
  return x < debutPouce ? "piste-moins" : "piste-plus";
}

// The successive positions from `depuis` to `vers`, `depuis` excluded: a dragged thumb passes
// each one, and the window's handler runs for each.
export function positionsParcourues(depuis, vers) {
  const pas = Math.sign(vers - depuis);
  const liste = [];
  for (let p = depuis + pas; pas !== 0 && p !== vers + pas; p += pas) liste.push(p);
  return liste;
}

export function creerBarreDefilement({ vertical, min, max, largeur, hauteur, changer, positionPourTouche }) {
  const element = cree(`barre-defilement ${vertical ? "vertical" : "horizontal"}`);
  const moins = cree("fleche moins"), piste = cree("piste"), pouce = cree("pouce"), plus = cree("fleche plus");
  element.append(piste, moins, pouce, plus);
  element.tabIndex = 0;
  element.setAttribute("role", "slider");
  element.setAttribute("aria-orientation", vertical ? "vertical" : "horizontal");
  element.setAttribute("aria-valuemin", String(min));
  element.setAttribute("aria-valuemax", String(max));

  const g = geometrie(vertical ? hauteur : largeur);
  const epaisseur = vertical ? largeur : hauteur;
  // Each part's box along the bar, in the bar's pixels.
  const poser = (e, debut, longueur) => {
    Object.assign(e.style, vertical
      ? { left: "0px", width: `${epaisseur}px`, top: `${debut}px`, height: `${longueur}px` }
      : { top: "0px", height: `${epaisseur}px`, left: `${debut}px`, width: `${longueur}px` });
  };
  poser(moins, 0, g.fleche);
  poser(piste, g.fleche, g.piste);
  poser(plus, g.longueur - g.fleche, g.fleche);
  // The arrows' triangles (4 pixels deep along the bar, 7 across, as the style sheet draws
  // them) at a whole pixel of their buttons' centres.
  for (const f of [moins, plus]) {
    const [gx, gy] = vertical ? [(epaisseur - 7) >> 1, (g.fleche - 4) >> 1] : [(g.fleche - 4) >> 1, (epaisseur - 7) >> 1];
    f.style.setProperty("--gx", gx);
    f.style.setProperty("--gy", gy);
  }
  pouce.hidden = g.pouce === 0;

  let position = min;
  // Disabled, the bar looks so, leaves the tab sequence and takes neither pointer nor key.
  let actif = true;
  function activer(a) {
    if (a === actif) return;
    actif = a;
    element.classList.toggle("desactivee", !a);
    element.setAttribute("aria-disabled", String(!a));
    element.tabIndex = a ? 0 : -1;
  }
  const debutPouce = () => g.fleche + decalagePouce(g, position, min, max);

  function montrer(p) {
    position = p;
    element.setAttribute("aria-valuenow", String(p));
    poser(pouce, debutPouce(), g.pouce);
  }

  // A client point in the bar's pixels: [along, across].
  function local(ev) {
    const r = element.getBoundingClientRect();
    const x = (ev.clientX - r.left) * (element.offsetWidth / (r.width || 1));
    const y = (ev.clientY - r.top) * (element.offsetHeight / (r.height || 1));
    return vertical ? [y, x] : [x, y];
  }
  const sous = ([le, en]) => (en < 0 || en >= epaisseur ? null : partie(g, le, debutPouce()));

  // The press being held: its pointer, the part it began on, the last point, and for the thumb
  // the offset of the grip within it.
  let appui = null;

  // One step of a held button or track, while the pointer stays on the part it was pressed on:
  // a held track stops once the thumb reaches the pointer.
  function pas() {
    const ici = sous(appui.point);
    if (ici !== appui.partie) return;
    const signe = ici === "moins" || ici === "piste-moins" ? -1 : 1;
    changer(position + signe * (ici.startsWith("piste") ? PasPage : PasFleche));
  }

  function suivre(point) {
    const vers = positionPourDecalage(g, point[0] - appui.prise - g.fleche, min, max);
    const passees = positionsParcourues(position, vers);
    if (passees.length) changer(...passees);
  }

  function relacher(ev) {
    if (!appui || ev.pointerId !== appui.id) return;
    clearTimeout(appui.minuterie);
    clearInterval(appui.minuterie);
    appui.boite.classList.remove("enfoncee");
    appui = null;
  }

  element.addEventListener("pointerdown", (ev) => {
    if (!actif || appui || (ev.pointerType === "mouse" && ev.button !== 0)) return;
    ev.preventDefault();  // no text selection, no page scroll; the focus is set here instead
    element.focus({ preventScroll: true });
    const point = local(ev);
    const quoi = sous(point);
    if (!quoi) return;
    element.setPointerCapture(ev.pointerId);
    const boite = { moins, plus, pouce }[quoi] ?? piste;
    appui = { id: ev.pointerId, partie: quoi, point, prise: point[0] - debutPouce(), boite, minuterie: 0 };
    boite.classList.add("enfoncee");
    if (quoi === "pouce") return;
    pas();
    appui.minuterie = setTimeout(() => {
      if (appui) appui.minuterie = setInterval(pas, IntervalleRepetition);
    }, DelaiRepetition);
  });
  element.addEventListener("pointermove", (ev) => {
    if (!appui || ev.pointerId !== appui.id) return;
    appui.point = local(ev);
    if (appui.partie === "pouce") suivre(appui.point);
  });
  // A long touch on an arrow is a held press, not a call for the browser's menu.
  element.addEventListener("contextmenu", (ev) => {
    if (appui) ev.preventDefault();
  });
  element.addEventListener("pointerup", relacher);
  element.addEventListener("pointercancel", relacher);
  element.addEventListener("lostpointercapture", relacher);

  element.addEventListener("keydown", (ev) => {
    if (!actif) return;
    const p = positionPourTouche(ev.key, position, min, max);
    if (p === null) return;
    ev.preventDefault();
    changer(p);
  });

  return { element, montrer, activer };
}

// The scale the window is shown at, and points of the page mapped back to the window's own
// coordinates, the ones the layout data gives. The window is scaled by a CSS transform from its
// top-left corner; its element carries the scale it was given, so that the mapping is exact.

const elementFenetre = () => document.getElementById("fenetre");

export function echelle(fenetre = elementFenetre()) {
  const s = Number(fenetre?.dataset.echelle);
  return s > 0 ? s : 1;
}

// A point in client coordinates (a pointer event's clientX, clientY) in the coordinates of an
// element inside the window, unscaled: (0, 0) is the element's top-left border corner.
export function versElement(element, clientX, clientY) {
  const s = echelle();
  const cadre = element.getBoundingClientRect();
  return { x: (clientX - cadre.left) / s, y: (clientY - cadre.top) / s };
}

export function versFenetre(clientX, clientY) {
  return versElement(elementFenetre(), clientX, clientY);
}

// The keys of a slider, as on the desktop: the arrows and the page keys move by 1 (the page step
// is 1), Home goes to the minimum and End to the maximum. Up and Left go towards the minimum,
// which on the vertical amplitude slider is its top. The window's slider clamps what it is given.
export function positionPourTouche(touche, position, min, max) {
  switch (touche) {
    case "ArrowUp": case "ArrowLeft": case "PageUp": return position - 1;
    case "ArrowDown": case "ArrowRight": case "PageDown": return position + 1;
    case "Home": return min;
    case "End": return max;
    default: return null;
  }
}

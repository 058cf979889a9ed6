// Full screen for a projector: a double click on the title bar, or F11, toggles it; the window is
// then fitted to the whole screen like any other size. Where the browser refuses (no user
// gesture, no Fullscreen API, as on a phone's browser that lacks it), nothing happens.

export function basculerPleinEcran() {
  const demande = document.fullscreenElement
    ? document.exitFullscreen()
    : document.fullscreenEnabled ? document.documentElement.requestFullscreen() : null;
  demande?.catch(() => {});
}

export function suivrePleinEcran(barreTitre) {
  barreTitre.addEventListener("dblclick", basculerPleinEcran);
  document.addEventListener("keydown", (ev) => {
    if (ev.key !== "F11" || ev.altKey || ev.ctrlKey || ev.metaKey || ev.shiftKey) return;
    ev.preventDefault();
    basculerPleinEcran();
  });
}

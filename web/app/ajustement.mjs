// The window fitted to the screen: scaled as one, keeping its proportions, to the largest size
// that fits the part of the page the browser shows, and centred. It is fitted again whenever that
// space changes: a resize, a rotation, full screen entered or left, the message banner shown, the
// browser's zoom or the screen's pixel density changed.

const Marge = 4;  // CSS pixels kept around the window, so that its outline shows
const EchelleMinimale = 0.01;  // a scene of no size must not turn the window over

// The space for the window: the scene, less what of it lies outside the visual viewport (a phone's
// bars, an on-screen keyboard). While the user pinch-zooms, the view is theirs: nothing is refitted.
function espace(scene) {
  const cadre = scene.getBoundingClientRect();
  let largeur = cadre.width, hauteur = cadre.height;
  const vue = window.visualViewport;
  if (vue && vue.scale <= 1) {
    largeur = Math.min(largeur, vue.offsetLeft + vue.width - cadre.left);
    hauteur = Math.min(hauteur, vue.offsetTop + vue.height - cadre.top);
  }
  return { largeur, hauteur };
}

// The translation is rounded to device pixels: the window's edges then fall on pixel boundaries.
export function placement(largeurFenetre, hauteurFenetre, largeur, hauteur, ratio) {
  const s = Math.max(EchelleMinimale,
    Math.min((largeur - 2 * Marge) / largeurFenetre, (hauteur - 2 * Marge) / hauteurFenetre));
  const auPixel = (v) => Math.round(v * ratio) / ratio;
  return {
    echelle: s,
    x: auPixel((largeur - largeurFenetre * s) / 2),
    y: auPixel((hauteur - hauteurFenetre * s) / 2),
  };
}

// Scaled, a canvas's edges would fall inside device pixels, which the browser then blends with
// what lies beside: a fringe around each panel and a seam where two panels touch. Each canvas is
// stretched by a hair, under one device pixel, so that its edges fall on the nearest pixel
// boundaries; canvases that touch still touch. Its layout box stays the raster's size. A frame
// that scrolls shows its content with its corner moved to the nearest device pixel, wherever it is
// scrolled to (seen in Chromium): `origine`, that corner in client coordinates, has the canvases
// aligned where they are shown.
function alignerToiles(fenetre, s, ratio, origine) {
  const toiles = [...fenetre.querySelectorAll("canvas")];
  for (const t of toiles) t.style.transform = "";
  const versPixel = (client) => Math.round(client * ratio) / ratio;
  const [dx, dy] = origine.map((v) => versPixel(v) - v);
  for (const t of toiles) {
    const r = t.getBoundingClientRect();
    const gauche = versPixel(r.left + dx) - dx, haut = versPixel(r.top + dy) - dy;
    const largeur = versPixel(r.right + dx) - dx - gauche, hauteur = versPixel(r.bottom + dy) - dy - haut;
    t.style.transform = `translate(${(gauche - r.left) / s}px, ${(haut - r.top) / s}px) ` +
      `scale(${largeur / r.width}, ${hauteur / r.height})`;
  }
}

// On a phone held upright the style sheet puts the window in the page's flow, at its own size, in
// a frame that scrolls sideways: nothing to fit there.
export function ajuster(fenetre, scene) {
  const { largeur, hauteur } = espace(scene);
  const ratio = window.devicePixelRatio || 1;
  const defile = getComputedStyle(fenetre).position == "relative";
  const p = defile ? { echelle: 1, x: 0, y: 0 }
    : placement(fenetre.offsetWidth, fenetre.offsetHeight, largeur, hauteur, ratio);
  fenetre.style.transform = `translate(${p.x}px, ${p.y}px) scale(${p.echelle})`;
  fenetre.dataset.echelle = String(p.echelle);
  fenetre.classList.toggle("reduite", p.echelle * ratio < 1);
  document.documentElement.style.setProperty("--echelle", String(p.echelle));
  const cadre = scene.getBoundingClientRect();
  alignerToiles(fenetre, p.echelle, ratio, defile ? [cadre.left - scene.scrollLeft, cadre.top - scene.scrollTop] : [0, 0]);
}

// Fits the window now and whenever its space changes, at most once a frame.
export function suivreEcran(fenetre, scene) {
  let demande = 0;
  const plusTard = () => {
    if (!demande) demande = requestAnimationFrame(() => { demande = 0; ajuster(fenetre, scene); });
  };
  ajuster(fenetre, scene);
  // The page's size too: in the page's flow, the frame moves when what lies above it does.
  const taille = new ResizeObserver(plusTard);
  taille.observe(scene);
  taille.observe(document.body);
  window.addEventListener("resize", plusTard);
  window.visualViewport?.addEventListener("resize", plusTard);
  document.addEventListener("fullscreenchange", plusTard);
  // A new pixel density with the same CSS size (the window moved to another screen) resizes nothing.
  const suivreDensite = () => {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
      plusTard();
      suivreDensite();
    }, { once: true });
  };
  suivreDensite();
}

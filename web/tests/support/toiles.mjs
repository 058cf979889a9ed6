// The canvases as the screen shows them, against their rasters: wherever a raster pixel covers at
// least one device pixel, each device pixel must show the raster pixel under its centre.

// Each canvas of the window (a side panel's drawing area stands outside its scene): its place on the screen in device pixels, and its raster. Inside a frame that
// scrolls (a phone held upright), Chromium shows the frame's content with its corner moved to the
// nearest device pixel, where the canvas's client rectangle does not say it is.
export const toiles = (page, ratio) => page.$$eval(".scene canvas", (cs, ratio) => cs.map((c) => {
  const r = c.getBoundingClientRect();
  const cadre = c.closest(".scene"), coin = cadre.getBoundingClientRect();
  const decale = getComputedStyle(cadre).overflowX === "auto";
  const [dx, dy] = [coin.left - cadre.scrollLeft, coin.top - cadre.scrollTop].map((v) =>
    (decale ? Math.round(v * ratio) - v * ratio : 0));
  const octets = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
  let texte = "";
  for (let i = 0; i < octets.length; i += 0x8000) texte += String.fromCharCode(...octets.subarray(i, i + 0x8000));
  return { id: c.id, gauche: r.left * ratio + dx, haut: r.top * ratio + dy, droite: r.right * ratio + dx, bas: r.bottom * ratio + dy,
    largeur: c.width, hauteur: c.height, raster: btoa(texte) };
}), ratio);

// The device pixels whose centres fall in a canvas, each against the raster pixel under that
// centre; a centre within a hair of a raster pixel's edge may show either neighbour. The canvas's
// own edges must lie on device pixel boundaries, or they blend with what lies beside. Only what
// lies on the screen is compared.
export function ecartsAuRaster(capture, toile) {
  const raster = Buffer.from(toile.raster, "base64");
  const Marge = 0.02;
  for (const bord of ["gauche", "haut", "droite", "bas"])
    if (Math.abs(toile[bord] - Math.round(toile[bord])) > 1e-3) return { ecarts: 1, premier: `${toile.id}: edge at ${toile[bord]}` };
  const pasX = (toile.droite - toile.gauche) / toile.largeur, pasY = (toile.bas - toile.haut) / toile.hauteur;
  const sources = (centre, origine, pas, n) => {
    const u = (centre - origine) / pas, k = Math.floor(u);
    if (u - k < Marge || k + 1 - u < Marge) return null;
    return k >= 0 && k < n ? k : null;
  };
  let ecarts = 0, premier = "";
  for (let y = Math.max(0, Math.round(toile.haut)); y < Math.round(toile.bas) && y < capture.hauteur; ++y) {
    const j = sources(y + 0.5, toile.haut, pasY, toile.hauteur);
    if (j === null) continue;
    for (let x = Math.max(0, Math.round(toile.gauche)); x < Math.round(toile.droite) && x < capture.largeur; ++x) {
      const i = sources(x + 0.5, toile.gauche, pasX, toile.largeur);
      if (i === null) continue;
      const e = (y * capture.largeur + x) * 4, r = (j * toile.largeur + i) * 4;
      if (capture.pixels[e] !== raster[r] || capture.pixels[e + 1] !== raster[r + 1] || capture.pixels[e + 2] !== raster[r + 2]) {
        if (!ecarts++) premier = `${toile.id}: device (${x}, ${y}) shows ${[...capture.pixels.subarray(e, e + 3)]}, raster (${i}, ${j}) is ${[...raster.subarray(r, r + 3)]}`;
      }
    }
  }
  return { ecarts, premier };
}

// Reads the 8-bit RGB and RGBA PNG files the snapshot tool writes: chunks, inflate, unfilter.
// Returns RGBA bytes, row by row.

import { inflateSync } from "node:zlib";

const paeth = (a, b, c) => {
  const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
};

export function lirePng(fichier) {
  if (fichier.readUInt32BE(0) !== 0x89504e47) throw new Error("not a PNG file");
  let largeur = 0, hauteur = 0, canaux = 0;
  const idat = [];
  for (let i = 8; i < fichier.length;) {
    const longueur = fichier.readUInt32BE(i), type = fichier.toString("latin1", i + 4, i + 8);
    const donnees = fichier.subarray(i + 8, i + 8 + longueur);
    if (type === "IHDR") {
      largeur = donnees.readUInt32BE(0);
      hauteur = donnees.readUInt32BE(4);
      const [profondeur, couleur, , , entrelacement] = donnees.subarray(8);
      if (profondeur !== 8 || entrelacement !== 0 || (couleur !== 2 && couleur !== 6))
        throw new Error("only 8-bit, non-interlaced RGB or RGBA PNG files are read here");
      canaux = couleur === 2 ? 3 : 4;
    } else if (type === "IDAT") idat.push(donnees);
    else if (type === "IEND") break;
    i += 12 + longueur;
  }
  const brut = inflateSync(Buffer.concat(idat));
  const ligne = largeur * canaux;
  const lignes = Buffer.alloc(ligne * hauteur);
  for (let y = 0; y < hauteur; ++y) {
    const filtre = brut[y * (ligne + 1)];
    const source = brut.subarray(y * (ligne + 1) + 1, (y + 1) * (ligne + 1));
    const cible = lignes.subarray(y * ligne, (y + 1) * ligne);
    const dessus = y > 0 ? lignes.subarray((y - 1) * ligne, y * ligne) : Buffer.alloc(ligne);
    for (let x = 0; x < ligne; ++x) {
      const a = x >= canaux ? cible[x - canaux] : 0, b = dessus[x], c = x >= canaux ? dessus[x - canaux] : 0;
      const predit = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filtre];
      cible[x] = (source[x] + predit) & 0xff;
    }
  }
  if (canaux === 4) return { largeur, hauteur, pixels: lignes };
  const rgba = Buffer.alloc(largeur * hauteur * 4);
  for (let p = 0; p < largeur * hauteur; ++p) {
    lignes.copy(rgba, p * 4, p * 3, p * 3 + 3);
    rgba[p * 4 + 3] = 255;
  }
  return { largeur, hauteur, pixels: rgba };
}

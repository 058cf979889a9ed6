#pragma once
// Small helpers for checking panel pictures on the pixels that the drawing rules fix.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "canvas/Canvas.h"
#include "canvas/Raster.h"
#include "controls/SurfaceDessin.h"

inline const Palette& paletteDeTest() {
  static const Palette palette;
  return palette;
}

inline Pixel pixelDe(TColor c) { return PixelDe(paletteDeTest().Resoudre(c)); }

inline bool estDe(const Raster& r, int x, int y, TColor c) { return r.at(x, y) == pixelDe(c); }

inline int largeurTexte(std::string_view texte) {
  static Raster brouillon(1, 1);
  static TCanvas mesure(brouillon, paletteDeTest());
  return mesure.TextWidth(texte);
}

// A paint box of the panel's size, as the system hands it over: wiped, brush clBtnFace.
struct PaintBoxDeTest {
  PaintBoxDeTest(int largeur, int hauteur) : boite(largeur, hauteur, paletteDeTest()) {}
  SurfaceDessin boite;
  TCanvas& canvas() { return boite.Canvas; }
  const Raster& image() const { return boite.raster(); }
};

// Pixels of colour c in the rectangle [x1, x2) × [y1, y2), clipped to the raster.
inline int compter(const Raster& r, TColor c, int x1, int y1, int x2, int y2) {
  int n = 0;
  for (int y = std::max(0, y1); y < std::min(r.Height(), y2); ++y)
    for (int x = std::max(0, x1); x < std::min(r.Width(), x2); ++x) n += r.at(x, y) == pixelDe(c);
  return n;
}

// A text written without a box at (x, y): most of its ink (all of it where it lies on the
// panel's colour) is where the text alone on an erased panel puts it, and where that has no ink,
// `r` has what `dessous` says lies there (nullptr: not checked).
inline ::testing::AssertionResult texteSansFond(const Raster& r, int x, int y, std::string_view texte, TColor couleur,
                                                bool (*dessous)(const Raster&, int, int) = nullptr) {
  Raster seul(r.Width(), r.Height());
  seul.fill(pixelDe(clBtnFace));
  TCanvas canvas(seul, paletteDeTest());
  canvas.Brush.Color = clBtnFace;
  canvas.Font.Color = couleur;
  canvas.TextOut(x, y, texte);
  int encre = 0, memes = 0;
  for (int yy = std::max(0, y); yy < std::min(r.Height(), y + TCanvas::TextHeight); ++yy)
    for (int xx = std::max(0, x); xx < std::min(r.Width(), x + canvas.TextWidth(texte)); ++xx) {
      if (seul.at(xx, yy) != pixelDe(clBtnFace)) {
        ++encre;
        memes += r.at(xx, yy) == seul.at(xx, yy);
      } else if (dessous && !dessous(r, xx, yy)) {
        return ::testing::AssertionFailure() << "\"" << texte << "\" covers (" << xx << ", " << yy << ")";
      }
    }
  if (encre == 0 || memes * 4 < encre * 3)
    return ::testing::AssertionFailure() << "\"" << texte << "\": " << memes << " of " << encre << " ink pixels";
  return ::testing::AssertionSuccess();
}

// The text's box, with `marge` pixels around it, looks exactly as the text written alone at
// (x, y) on an erased panel: the right place, the right colour, an opaque clBtnFace box.
inline ::testing::AssertionResult texteEcrit(const Raster& r, int x, int y, std::string_view texte, TColor couleur,
                                             int marge = 1) {
  Raster seul(r.Width(), r.Height());
  seul.fill(pixelDe(clBtnFace));
  TCanvas canvas(seul, paletteDeTest());
  canvas.Brush.Color = clBtnFace;
  canvas.Font.Color = couleur;
  canvas.TextOut(x, y, texte);

  const int w = canvas.TextWidth(texte);
  for (int yy = std::max(0, y - marge); yy < std::min(r.Height(), y + TCanvas::TextHeight + marge); ++yy)
    for (int xx = std::max(0, x - marge); xx < std::min(r.Width(), x + w + marge); ++xx)
      if (r.at(xx, yy) != seul.at(xx, yy))
        return ::testing::AssertionFailure()
               << "\"" << texte << "\" at (" << x << ", " << y << "): pixel (" << xx << ", " << yy << ") differs";
  if (compter(seul, clBtnFace, x, y, x + w, y + TCanvas::TextHeight) == w * TCanvas::TextHeight)
    return ::testing::AssertionFailure() << "\"" << texte << "\" leaves no ink in its box";
  return ::testing::AssertionSuccess();
}

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "canvas/Canvas.h"
#include "canvas/Clip.h"
#include "canvas/Font.h"
#include "canvas/TraceDessin.h"
#include "canvas/Utf8.h"

namespace {

// Coverage a of the ink colour over the pixel, per channel, in exact integers so that every
// platform gives the same pixels: (fond·(255 − a) + encre·a + 127) / 255.
Pixel melanger(Pixel fond, Pixel encre, unsigned a) {
  Pixel resultat = 0xFF000000u;
  for (int decalage = 0; decalage < 24; decalage += 8) {
    const unsigned f = (fond >> decalage) & 0xFFu, e = (encre >> decalage) & 0xFFu;
    resultat |= static_cast<Pixel>((f * (255 - a) + e * a + 127) / 255) << decalage;
  }
  return resultat;
}

// The blends of one text: its glyphs land on the box's own colour except where the ink of two
// glyphs overlaps, so each coverage value over the box colour is worked out once per text, not
// once per pixel. 0 marks a blend not yet worked out: every blend is opaque, so never 0. A
// coverage of 0 leaves the pixel as it is, so the glyph loop needs no test of its own for it.
class Melanges {
public:
  Melanges(Pixel fond, Pixel encre) : fond_(fond), encre_(encre) { surFond_[0] = fond; }
  Pixel Sur(Pixel dessous, unsigned a) {
    if (dessous != fond_) return melanger(dessous, encre_, a);
    Pixel& m = surFond_[a];
    if (m == 0) m = melanger(fond_, encre_, a);
    return m;
  }

private:
  Pixel fond_, encre_;
  std::array<Pixel, 256> surFond_{};
};

// The glyph's ink with its pen position at (x, y), kept inside the text box `boite`: ink that
// overhangs the box (accents over capitals, an italic-like overhang) is cut at its edge.
void PeindreGlyphe(Raster& raster, const Glyphe& g, Melanges& melanges, std::int64_t x, std::int64_t y,
                   const Zone& boite) {
  const std::int64_t gx = x + g.gauche, gy = y + g.haut;
  const Zone z =
      Decouper(raster, std::max<std::int64_t>(gx, boite.x0), std::max<std::int64_t>(gy, boite.y0),
               std::min<std::int64_t>(gx + g.largeur, boite.x1), std::min<std::int64_t>(gy + g.hauteur, boite.y1));
  if (z.Vide()) return;
  const std::uint8_t* couverture = police::CouvertureDe(g);
  const int largeur = z.x1 - z.x0;
  for (int py = z.y0; py < z.y1; ++py) {
    const std::uint8_t* source = couverture + (py - gy) * g.largeur + (z.x0 - gx);
    Pixel* ligne = &raster.at(z.x0, py);
    for (int i = 0; i < largeur; ++i) ligne[i] = melanges.Sur(ligne[i], source[i]);
  }
}

int versInt(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int TCanvas::TextWidth(std::string_view texteUtf8) const { return police::LargeurTexte(texteUtf8); }

void TCanvas::TextOut(int x, int y, std::string_view texteUtf8) {
  const std::int64_t largeur = TextWidth(texteUtf8);
  const Zone boite = Decouper(*raster_, x, y, std::int64_t{x} + largeur, std::int64_t{y} + TextHeight);
  noter(boite);
  if (Journal && largeur > 0)
    Journal->traces.push_back({TraceDessin::Sorte::Texte, x, y, std::int64_t{x} + largeur, std::int64_t{y} + TextHeight,
                               Font.Color, std::string(texteUtf8), Brush.Style == bsClear});
  if (!boite.Vide()) {
    const Pixel fond = PixelDe(palette_->Resoudre(Brush.Color));
    const Pixel encre = PixelDe(palette_->Resoudre(Font.Color));
    if (Brush.Style == bsSolid)
      for (int py = boite.y0; py < boite.y1; ++py)
        std::fill(&raster_->at(boite.x0, py), &raster_->at(boite.x0, py) + (boite.x1 - boite.x0), fond);
    Melanges melanges(fond, encre);
    std::int64_t plume = x;
    for (std::size_t i = 0; i < texteUtf8.size();) {
      const Glyphe& g = police::GlypheDe(LireUtf8(texteUtf8, i));
      PeindreGlyphe(*raster_, g, melanges, plume, y, boite);
      plume += g.avance;
    }
  }
  position_ = {versInt(std::int64_t{x} + largeur), y};
}

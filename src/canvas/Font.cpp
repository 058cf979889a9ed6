#include "canvas/Font.h"

#include <algorithm>
#include <iterator>

#include "canvas/Utf8.h"

namespace {
#include "canvas/font/GlyphTable.inc"

static_assert(HauteurLigne == police::HauteurBoite, "the face no longer fills a 13-pixel text box");
static_assert(std::is_sorted(std::begin(Glyphes), std::end(Glyphes),
                             [](const Glyphe& a, const Glyphe& b) { return a.code < b.code; }),
              "the glyph table must be sorted by code point");

constexpr const Glyphe* chercher(char32_t code) {
  const auto it = std::lower_bound(std::begin(Glyphes), std::end(Glyphes), code,
                                   [](const Glyphe& g, char32_t c) { return g.code < c; });
  return it != std::end(Glyphes) && it->code == code ? it : nullptr;
}

// The program's texts are all Latin-1: those code points are found in a table built at compile
// time, any other by a search. Each text is measured, then drawn, so each character is looked
// up twice per text.
constexpr char32_t Directs = 256;
struct IndexDirect {
  const Glyphe* glyphes[Directs];
  constexpr IndexDirect() : glyphes{} {
    for (char32_t c = 0; c < Directs; ++c) glyphes[c] = chercher(c);
  }
};
constexpr IndexDirect IndexDirect;

}  // namespace

namespace police {

const Glyphe& GlypheDe(char32_t code) {
  static const Glyphe& secours = *chercher(U'?');
  const Glyphe* g = code < Directs ? IndexDirect.glyphes[code] : chercher(code);
  return g ? *g : secours;
}

const std::uint8_t* CouvertureDe(const Glyphe& g) { return Couverture + g.debut; }

int LargeurTexte(std::string_view texteUtf8) {
  int largeur = 0;
  for (std::size_t i = 0; i < texteUtf8.size();) largeur += GlypheDe(LireUtf8(texteUtf8, i)).avance;
  return largeur;
}

}  // namespace police

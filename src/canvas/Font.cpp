#include "canvas/Font.h"

#include <algorithm>
#include <iterator>

#include "canvas/Utf8.h"

namespace {
#include "canvas/font/GlyphTable.inc"

static_assert(kHauteurLigne == police::kHauteurBoite, "the face no longer fills a 13-pixel text box");
static_assert(std::is_sorted(std::begin(kGlyphes), std::end(kGlyphes),
                             [](const Glyphe& a, const Glyphe& b) { return a.code < b.code; }),
              "the glyph table must be sorted by code point");

constexpr const Glyphe* Chercher(char32_t code) {
  const auto it = std::lower_bound(std::begin(kGlyphes), std::end(kGlyphes), code,
                                   [](const Glyphe& g, char32_t c) { return g.code < c; });
  return it != std::end(kGlyphes) && it->code == code ? it : nullptr;
}

// The program's texts are all Latin-1: those code points are found in a table built at compile
// time, any other by a search. Each text is measured, then drawn, so each character is looked
// up twice per text.
constexpr char32_t kDirects = 256;
struct IndexDirect {
  const Glyphe* glyphes[kDirects];
  constexpr IndexDirect() : glyphes{} {
    for (char32_t c = 0; c < kDirects; ++c) glyphes[c] = Chercher(c);
  }
};
constexpr IndexDirect kIndexDirect;

}  // namespace

namespace police {

const Glyphe& GlypheDe(char32_t code) {
  static const Glyphe& secours = *Chercher(U'?');
  const Glyphe* g = code < kDirects ? kIndexDirect.glyphes[code] : Chercher(code);
  return g ? *g : secours;
}

const std::uint8_t* CouvertureDe(const Glyphe& g) { return kCouverture + g.debut; }

int LargeurTexte(std::string_view texteUtf8) {
  int largeur = 0;
  for (std::size_t i = 0; i < texteUtf8.size();) largeur += GlypheDe(LireUtf8(texteUtf8, i)).avance;
  return largeur;
}

}  // namespace police

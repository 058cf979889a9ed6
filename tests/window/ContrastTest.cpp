// Contrast of every text and every line the window shows, computed from the palette as WCAG 2
// defines it: (L1 + 0.05) / (L2 + 0.05) of the relative luminances. With "Contraste élevé" every
// text reaches 4.5 : 1 and every line (curves, phasors, circles, projections, axes, focus) 3 : 1;
// without it the original's colours stand, and only its red, fuchsia, teal and silver fall short.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"

namespace {

double canal(unsigned octet) {
  const double c = octet / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(TColor c) {
  return 0.2126 * canal(c & 0xFF) + 0.7152 * canal((c >> 8) & 0xFF) + 0.0722 * canal((c >> 16) & 0xFF);
}

double rapport(TColor a, TColor b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Paire {
  std::string ou;
  TColor couleur;      // as the program names it
  TColor encre, fond;  // as the palette shows them
  bool texte;          // a text needs 4.5 : 1, a line 3 : 1
  bool suffit() const { return rapport(encre, fond) >= (texte ? 4.5 : 3.0); }
};

// The controls' texts from the layout itself; the panels' texts and lines as the drawing code
// sets them, on the face colour the panels are erased to; the focus indications we draw.
std::vector<Paire> paires(const TForm1& f, const Palette& p) {
  std::vector<Paire> v;
  const auto ajouter = [&](const std::string& ou, TColor encre, TColor fond, bool texte) {
    v.push_back({ou, encre, p.Resoudre(encre), p.Resoudre(fond), texte});
  };
  for (const TControl* c : f.Controles()) {
    switch (c->Type) {
      case TypeControle::Label:
      case TypeControle::CheckBox:
      case TypeControle::GroupBox: ajouter(c->Name, c->Font.Color, clBtnFace, true); break;
      case TypeControle::Edit: ajouter(c->Name, c->Font.Color, c->Color, true); break;
      default: break;
    }
  }
  ajouter("Label12 under the mouse", clBlue, clBtnFace, true);
  for (TColor encre : {clBlue, clRed, clGreen, clBlack, clWindowText}) ajouter("panel text", encre, clBtnFace, true);
  for (TColor trait : {clBlue, clRed, clGreen, clBlack, clSilver}) ajouter("panel line", trait, clBtnFace, false);
  for (TColor fond : {clBtnFace, clWindow}) v.push_back({"focus", p.Focus(), p.Focus(), p.Resoudre(fond), false});
  return v;
}

}  // namespace

TEST_F(FenetreTest, HighContrastGivesEveryTextAndLineItsRatio) {
  Palette contraste = palette;
  contraste.ContrasteEleve = true;
  for (const Paire& q : paires(f, contraste)) EXPECT_TRUE(q.suffit()) << q.ou << ": " << rapport(q.encre, q.fond);
}

TEST_F(FenetreTest, WithoutTheOptionOnlyTheOriginalsLightColoursFallShort) {
  std::set<TColor> courtes;
  for (const Paire& q : paires(f, palette))
    if (!q.suffit()) courtes.insert(q.couleur);
  EXPECT_EQ(courtes, (std::set<TColor>{clRed, clFuchsia, clTeal, clSilver}));
}

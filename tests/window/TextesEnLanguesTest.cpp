// The panels' fit check in every language of the catalogue: drawn with the built-in font at a set
// of settings, a translated text stays inside its panel and clear of the other texts wherever the
// French one does (the original's layout was made for the French; where its own texts touch in
// French, they may touch in every language). A failure names the entry, the language and the text.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "actions/ApplyAction.h"
#include "canvas/TraceDessin.h"
#include "texts/Textes.h"

namespace {

// The entry a drawn text comes from: the one whose text, its placeholders' values aside, is it.
std::string entreeDe(std::string_view texte, unsigned char langue) {
  // Entries are tried in catalogue order and the first match wins. A template is cut at its
  // placeholders: the first literal piece must begin the text, each later one is searched for
  // after the end of the previous one. "T = {v} ms" matches "T = 20 ms": "T = " ends at 4, " ms"
  // is found at 6 and ends at 9, the text's length.
  for (const catalogue::Entree& e : catalogue::Entrees) {
    // An empty template matches nothing, which also keeps back() below from being called on an
    // empty view.
    const std::string_view modele = catalogue::ModeleDansLaLangue(e.indice, langue);
    std::size_t debut = 0, lu = 0;
    bool possible = !modele.empty();
    while (possible && debut < modele.size()) {
      const std::size_t ouvre = std::min(modele.find('{', debut), modele.size());
      const std::string_view morceau = modele.substr(debut, ouvre - debut);
      const std::size_t trouve = debut == 0 ? (texte.starts_with(morceau) ? 0 : std::string_view::npos) : texte.find(morceau, lu);
      possible = trouve != std::string_view::npos;
      lu = trouve + morceau.size();
      debut = ouvre == modele.size() ? ouvre : modele.find('}', ouvre) + 1;
      // Without a closing brace, find returns npos and adding 1 wraps to 0; going on would scan
      // the template from its start again, without end.
      if (debut == 0) break;
    }
    // A template ending in a placeholder accepts any remainder as its value; otherwise the last
    // piece must end exactly where the text does.
    if (possible && (modele.back() == '}' || lu == texte.size())) return std::string(e.id);
  }
  return "?";
}

// Settings 0 to 7 are chosen by hand, 8 to 31 drawn at random. Failures quote this index, so a
// setting inserted before others renumbers them.
std::vector<std::vector<Action>> reglages() {
  std::vector<std::vector<Action>> r = {
      {},
      {Cocher{Case::Courant, true}, Cocher{Case::Puissance, true}, ChoisirOption{OptionAffichage::Puissances, true}},
      {ChoisirOption{OptionAffichage::Mesure, true}, Cocher{Case::Courant, true}, PositionnerGlissiere{Glissiere::ScrollBar3, 157}},
      {ChoisirOption{OptionAffichage::Oscilloscope, true}, Cocher{Case::Courant, true}, Cocher{Case::Puissance, true}},
      {ChoisirOption{OptionAffichage::XY, true}, Cocher{Case::Courant, true}},
      {ChoisirCircuit{ModeCircuit::Serie}, Cocher{Case::Puissance, true}, ChoisirOption{OptionAffichage::Puissances, true}},
      {ChoisirCircuit{ModeCircuit::Parallele}, ChoisirOption{OptionAffichage::Mesure, true}},
      {ChoisirCircuit{ModeCircuit::Serie}, ChoisirComposants{true, false, false}, PositionnerGlissiere{Glissiere::ScrollBar1, -10}},
  };
  // A fixed seed gives French and every translation the same list, and repeats it from run to run.
  std::mt19937 alea(20261231u);
  auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
  // The braces evaluate their elements left to right, so the draws come in a set order; adding one
  // changes every draw after it.
  for (int n = 0; n < 24; ++n)
    r.push_back({ChoisirCircuit{static_cast<ModeCircuit>(entre(0, 2))}, PositionnerGlissiere{Glissiere::ScrollBar1, -entre(0, 250)},
                 PositionnerGlissiere{Glissiere::ScrollBar2, entre(-629, 629)}, PositionnerGlissiere{Glissiere::ScrollBar3, entre(-629, 629)},
                 PositionnerGlissiere{Glissiere::ScrollBar8, entre(214, 414)}, Cocher{Case::Courant, entre(0, 1) == 1},
                 Cocher{Case::Puissance, entre(0, 1) == 1}, ChoisirOption{OptionAffichage::Puissances, entre(0, 1) == 1},
                 ChoisirOption{OptionAffichage::Mesure, entre(0, 1) == 1}, ChoisirOption{OptionAffichage::Oscilloscope, entre(0, 2) == 0},
                 PositionnerGlissiere{Glissiere::ScrollBar4, entre(0, 480)}});
  return r;
}

constexpr TPaintBox TForm1::*Boites[] = {&TForm1::PaintBox1, &TForm1::PaintBox2, &TForm1::PaintBox3};

// Each panel's texts of the full redraw and the time cursor, in the order they are drawn.
std::vector<std::vector<TraceDessin>> textesDessines(const std::vector<Action>& actions) {
  // A new window for each call, so nothing set by one setting or language reaches the next. The
  // caller must choose the language beforehand.
  FenetreSansAffichage fenetre(".");
  TForm1& f = fenetre.Fenetre();
  f.ReutiliserCalques = false;
  fenetre.DemarrerCommeLaBoucle();
  for (const Action& a : actions) AppliquerAction(f, a);
  std::vector<JournalDessin> journaux(3);
  // Attached only after the actions, so that the journals hold one full redraw and not those of
  // start-up or of the settings.
  for (std::size_t k = 0; k < 3; ++k) (f.*Boites[k]).Canvas().Journal = &journaux[k];
  f.BtnTracer_AxesClick();
  f.BtnTracer_CourbesClick();
  f.TraceCurseurTemps();
  std::vector<std::vector<TraceDessin>> textes(3);
  for (std::size_t k = 0; k < 3; ++k) {
    (f.*Boites[k]).Canvas().Journal = nullptr;
    const Raster& r = (f.*Boites[k]).Boite.Canvas.raster();
    // The panel's size first, as a text of no pixels.
    textes[k].push_back(TraceDessin{.sorte = TraceDessin::Sorte::Texte, .x0 = 0, .y0 = 0, .x1 = r.Width(), .y1 = r.Height(), .couleur = {}});
    // Drawing order is kept because the test pairs a French text with its translation by index
    // alone.
    for (const TraceDessin& t : journaux[k].traces)
      if (t.sorte == TraceDessin::Sorte::Texte) textes[k].push_back(t);
  }
  return textes;
}

// The bounds are half-open: a text whose x1 equals the panel's width still fits.
bool dedans(const TraceDessin& t, const TraceDessin& panneau) {
  return t.x0 >= 0 && t.y0 >= 0 && t.x1 <= panneau.x1 && t.y1 <= panneau.y1;
}
bool chevauchent(const TraceDessin& a, const TraceDessin& b) {
  // Texts that merely touch do not overlap: [0, 10) and [10, 20) fail the test 10 < 10.
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

TEST(TextesEnLangues, EveryTranslatedTextOnThePanelsFitsWhereTheFrenchDoes) {
  const auto liste = reglages();
  int echecs = 0;
  // The limit is checked between settings only, so a setting once begun is compared in all its
  // languages.
  for (std::size_t n = 0; n < liste.size() && echecs < 400; ++n) {
    ASSERT_TRUE(catalogue::ChoisirLangue("fr"));
    const auto francais = textesDessines(liste[n]);
    for (unsigned char l = 1; l < catalogue::NombreLangues; ++l) {
      ASSERT_TRUE(catalogue::ChoisirLangue(catalogue::Langues[l]));
      const auto traduits = textesDessines(liste[n]);
      for (std::size_t k = 0; k < 3; ++k) {
        // Unequal counts would pair unrelated texts, so the test stops here instead of comparing
        // them.
        ASSERT_EQ(traduits[k].size(), francais[k].size()) << "setting " << n << ", panel " << k;
        const auto nommer = [&](const TraceDessin& t) {
          std::ostringstream o;
          o << entreeDe(t.texte, l) << " (" << catalogue::Langues[l] << ") \"" << t.texte << "\" [" << t.x0 << ", " << t.x1
            << ") × [" << t.y0 << ", " << t.y1 << ") on PaintBox" << k + 1 << ", setting " << n;
          return o.str();
        };
        const auto& tr = traduits[k];
        const auto& fr = francais[k];
        // Starts at 1, since element 0 is the panel's size.
        for (std::size_t a = 1; a < tr.size(); ++a) {
          // The increment sits last in the condition: it runs only for a real failure and, never
          // being zero, lets the report through.
          if (dedans(fr[a], fr[0]) && !dedans(tr[a], tr[0]) && ++echecs) ADD_FAILURE() << nommer(tr[a]) << " leaves the panel";
          // Each pair is taken once. With shared rows, French texts at [10, 50) and [60, 90) are
          // apart; a translation widening the first to [10, 65) is reported.
          for (std::size_t b = a + 1; b < tr.size(); ++b)
            if (!chevauchent(fr[a], fr[b]) && chevauchent(tr[a], tr[b]) && ++echecs)
              ADD_FAILURE() << nommer(tr[a]) << " overlaps " << nommer(tr[b]);
        }
      }
    }
  }
  // The chosen language outlives the windows, so French is put back for whatever runs next in this
  // process.
  catalogue::ChoisirLangue("fr");
}

}  // namespace

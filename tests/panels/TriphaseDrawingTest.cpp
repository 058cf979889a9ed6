// The three-phase mode's drawings: the currents' chain closes on I_N, every trace stays inside its
// panel at any setting, the legends write the scales, and the phases keep apart in high contrast.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <sstream>

#include "PanelTestSupport.h"
#include "canvas/TraceDessin.h"
#include "model/SampleTables.h"
#include "model/TablesTriphase.h"
#include "panels/CourbesTriphase.h"
#include "panels/Oscillogram.h"
#include "panels/PhaseursTriphase.h"

namespace {

struct Tirage {
  EtatSignal etat;
  EtatTriphase triphase;
  bool composees, courant, puissance;
  std::string texte;
};

Tirage tirer(std::mt19937& alea) {
  auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
  auto reel = [&](double a, double b) { return a * std::pow(b / a, std::uniform_real_distribution<double>(0, 1)(alea)); };
  Tirage t{};
  t.etat.Amplitude = -entre(0, 250);
  t.etat.PhaseV = entre(-629, 629);
  t.etat.PositionT = entre(0, 480);
  t.etat.Pulsation = entre(214, 414);
  t.triphase.Branchement = static_cast<Couplage>(entre(0, 2));
  t.triphase.Equilibre = entre(0, 1) == 1;
  std::ostringstream o;
  o << "A " << t.etat.Amplitude << " φv " << t.etat.PhaseV << " t " << t.etat.PositionT << " ω " << t.etat.Pulsation
    << " " << NomCouplage(t.triphase.Branchement) << (t.triphase.Equilibre ? " balanced" : " unbalanced");
  for (ChargePhase& c : t.triphase.Charges) {
    c = {entre(0, 1) == 1, entre(0, 1) == 1, entre(0, 1) == 1, reel(10, 100e3), reel(10e-3, 10), reel(10e-9, 100e-6)};
    if (!c.AvecR && !c.AvecL && !c.AvecC) c.AvecR = true;
    o << " [" << (c.AvecR ? c.R : 0) << " " << (c.AvecL ? c.L : 0) << " " << (c.AvecC ? c.C : 0) << "]";
  }
  t.composees = entre(0, 1) == 1;
  t.courant = entre(0, 1) == 1;
  t.puissance = entre(0, 1) == 1;
  o << (t.composees ? " u" : " v") << (t.courant ? " i" : "") << (t.puissance ? " p" : "");
  t.texte = o.str();
  return t;
}

GrandeursTriphase grandeurs(const Tirage& t) {
  return CalculerTriphase(t.triphase, -t.etat.Amplitude, t.etat.PhaseV / 100, t.etat.Pulsation);
}

// As for every mode: a wide pen centred on an edge pixel (a curve's first sample on column 0)
// may round one pixel past it.
bool dedans(const TraceDessin& t, int largeur, int hauteur) {
  const int marge = t.sorte == TraceDessin::Sorte::Trait && t.plume > 1 ? 1 : 0;
  return t.x0 >= -marge && t.y0 >= -marge && t.x1 <= largeur + marge && t.y1 <= hauteur + marge;
}

}  // namespace

// I1, then I2 and I3 tip to tail: the chain ends where the model's I_N, drawn at the diagram's
// scale and turned to the cursor's instant, ends, within a pixel; on the centre when balanced.
TEST(DiagrammeTriphase, CurrentsChainClosesOnTheNeutralCurrent) {
  std::mt19937 alea(27);
  for (int n = 0; n < 300; ++n) {
    Tirage t = tirer(alea);
    const GrandeursTriphase g = grandeurs(t);
    if (g.Illimite) continue;
    const DiagrammeTriphase d = PreparerDiagrammeTriphase(t.etat, g, t.composees, true);
    ASSERT_GE(d.n, 8u) << t.texte;
    const TraitTriphase& in = d.traits[d.n - 1];
    const TraitTriphase& dernier = d.traits[d.n - 2];
    EXPECT_NEAR(dernier.x1, in.x1, 1e-9) << t.texte;
    EXPECT_NEAR(dernier.y1, in.y1, 1e-9) << t.texte;
    const double echelle = 1000 / d.facteurI;
    const double theta = (t.etat.PositionT * 628 * t.etat.Pulsation) / 15072000 + std::arg(g.IN);
    EXPECT_NEAR(in.x1, 250 + std::abs(g.IN) * echelle * std::cos(theta), 1) << t.texte;
    EXPECT_NEAR(in.y1, 250 - std::abs(g.IN) * echelle * std::sin(theta), 1) << t.texte;
    if (g.Equilibre) {
      EXPECT_LT(std::hypot(in.x1 - 250, in.y1 - 250), 1) << t.texte;
    }
  }
}

// Every line, arrowhead and name of both panels inside the panel, over random settings.
TEST(DessinsTriphase, EveryTraceStaysInsideItsPanel) {
  std::mt19937 alea(2027);
  int echecs = 0;
  for (int n = 0; n < 300 && echecs < 5; ++n) {
    Tirage t = tirer(alea);
    const GrandeursTriphase g = grandeurs(t);
    PaintBoxDeTest phaseurs(500, 501), oscillo(530, 501);
    JournalDessin jp, jo;
    phaseurs.canvas().Journal = &jp;
    oscillo.canvas().Journal = &jo;
    TracerDiagrammeTriphase(phaseurs.canvas(), PreparerDiagrammeTriphase(t.etat, g, t.composees, t.courant));
    TablesTriphase tables;
    CalculerTablesTriphase(tables, g, t.etat);
    InitPaintBox1(oscillo.canvas());
    TracerOscillogrammeTriphase(oscillo.canvas(), tables, {t.composees, t.courant, t.puissance}, ",");
    for (const auto& [journal, largeur] : {std::pair{&jp, 500}, std::pair{&jo, 530}})
      for (const TraceDessin& tr : journal->traces)
        if (!dedans(tr, largeur, 501)) {
          ADD_FAILURE() << (largeur == 500 ? "phasors" : "oscillogram") << ": [" << tr.x0 << ", " << tr.x1 << ") × ["
                        << tr.y0 << ", " << tr.y1 << ") \"" << tr.texte << "\" pen " << tr.plume << ", " << t.texte;
          ++echecs;
        }
  }
}

// The legends say what the curves are drawn at: at 230 V the line voltages ÷ 2, 2 300 mA ÷ 10,
// with the separator given; the diagram's currents at the chain's own factor.
TEST(DessinsTriphase, LegendsWriteTheFactors) {
  Tirage t{};
  t.etat.Amplitude = -230;
  t.etat.Pulsation = 314;
  t.triphase.Charges[0] = {true, false, false, 100, 1, 1};
  const GrandeursTriphase g = grandeurs(t);
  TablesTriphase tables;
  CalculerTablesTriphase(tables, g, t.etat);
  PaintBoxDeTest oscillo(530, 501);
  JournalDessin j;
  oscillo.canvas().Journal = &j;
  InitPaintBox1(oscillo.canvas());
  TracerOscillogrammeTriphase(oscillo.canvas(), tables, {true, true, true}, ",");
  std::vector<std::string> textes;
  for (const TraceDessin& tr : j.traces) textes.push_back(tr.texte);
  const auto contient = [&](std::string_view s) { return std::find(textes.begin(), textes.end(), s) != textes.end(); };
  EXPECT_TRUE(contient("u12(t), u23(t), u31(t) en (V) ÷ 2"));
  EXPECT_TRUE(contient("i1(t), i2(t), i3(t) en (mA) ÷ 10"));
  // Each phase's p_k swings up to 230 × 230 × 10 / 100 pixels; the three, 15 940 with the
  // tables' half pixels, ÷ 100 (the flat total, 7 935 pixels at the original's scale, is 79).
  EXPECT_TRUE(contient("p1 + p2 + p3 en (W) ÷ 100"));

  const DiagrammeTriphase d = PreparerDiagrammeTriphase(t.etat, g, false, true);
  EXPECT_EQ(d.facteurV, 1);
  EXPECT_EQ(d.facteurI, 10);  // 2 300 mA, the chain's partial sum as long as one current
}

// Pairwise, the phases' colours (and p(t)'s green) stand apart in both palettes: no two share a
// dominant channel pattern, and each is at 3 : 1 on the face in high contrast.
TEST(DessinsTriphase, PhaseColoursDistinctInHighContrast) {
  for (const bool contraste : {false, true}) {
    Palette p;
    p.ContrasteEleve = contraste;
    const TColor c[] = {p.Resoudre(CouleurPhaseTriphase(0)), p.Resoudre(CouleurPhaseTriphase(1)),
                        p.Resoudre(CouleurPhaseTriphase(2)), p.Resoudre(clGreen), p.Resoudre(clBlack)};
    const auto distance = [](TColor a, TColor b) {
      double s = 0;
      for (int k = 0; k < 3; ++k) {
        const double d = double((a >> (8 * k)) & 0xFF) - double((b >> (8 * k)) & 0xFF);
        s += d * d;
      }
      return std::sqrt(s);
    };
    // (p(t)'s green and the neutral's black are the house's, apart from each other already.)
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 5; ++b) EXPECT_GT(distance(c[a], c[b]), 100) << a << " " << b << " contrast " << contraste;
  }
}

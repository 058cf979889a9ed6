#include "model/Triphase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "StartState.h"
#include "model/SampleTables.h"
#include "model/TablesTriphase.h"
#include "model/TriphaseReadouts.h"

namespace {

// The expected values are worked by hand with this small complex type, not with std::complex
// as the model is, so a slip in one is not copied into the other.
struct C {
  double re = 0, im = 0;
};
C operator+(C a, C b) { return {a.re + b.re, a.im + b.im}; }
C operator-(C a, C b) { return {a.re - b.re, a.im - b.im}; }
C operator*(C a, C b) { return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re}; }
C operator/(C a, C b) {
  const double d = b.re * b.re + b.im * b.im;
  return {(a.re * b.re + a.im * b.im) / d, (a.im * b.re - a.re * b.im) / d};
}
double module(C a) { return std::sqrt(a.re * a.re + a.im * a.im); }

const double R3 = std::sqrt(3.0);
// The unit phasors of the three phases at φv = 0: 1, a = 1∠−120°, a² = 1∠−240° = 1∠+120°.
const C Un{1, 0}, A{-0.5, -R3 / 2}, A2{-0.5, R3 / 2};
C fois(double x, C a) { return {x * a.re, x * a.im}; }

constexpr double Tol = 1e-9;

void egal(Phaseur z, C attendu, const char* quoi) {
  SCOPED_TRACE(quoi);
  EXPECT_NEAR(z.real(), attendu.re, Tol);
  EXPECT_NEAR(z.imag(), attendu.im, Tol);
}

ChargePhase resistance(double r) { return {true, false, false, r, 1, 1e-6}; }
ChargePhase rl(double r, double l) { return {true, true, false, r, l, 1e-6}; }

EtatTriphase equilibre(Couplage c, ChargePhase charge) {
  EtatTriphase e;
  e.Branchement = c;
  e.Equilibre = true;
  e.Charges = {charge, resistance(1), resistance(2)};  // the other two ignored while balanced
  return e;
}
EtatTriphase desequilibre(Couplage c, ChargePhase c1, ChargePhase c2, ChargePhase c3) {
  EtatTriphase e;
  e.Branchement = c;
  e.Equilibre = false;
  e.Charges = {c1, c2, c3};
  return e;
}

}  // namespace

// The balanced loads of the textbook, 230 V at 314 rad/s: star 100 Ω, delta 100 Ω, R-L at
// cos φ = 0,8 (80 Ω and 60 Ω of reactance), in both couplings; and P = √3·U·I·cos φ for each.
TEST(Triphase, BalancedLoadsTable) {
  const double w = 314;
  const double U = R3 * 230;  // 398,37 V
  struct Cas {
    const char* nom;
    EtatTriphase etat;
    double I, J, phi, p, q;
  };
  const Cas cas[] = {
      {"star 100 ohms", equilibre(Couplage::EtoileNeutre, resistance(100)), 2.3, 2.3, 0, 1587, 0},
      {"star without neutral 100 ohms", equilibre(Couplage::Etoile, resistance(100)), 2.3, 2.3, 0, 1587, 0},
      {"delta 100 ohms", equilibre(Couplage::Triangle, resistance(100)), R3 * U / 100, U / 100, 0,
       3 * U * U / 100, 0},
      {"star R-L cos 0.8", equilibre(Couplage::EtoileNeutre, rl(80, 60 / w)), 2.3, 2.3, 0.6435011087932844,
       3 * 230 * 2.3 * 0.8, 3 * 230 * 2.3 * 0.6},
      {"delta R-L cos 0.8", equilibre(Couplage::Triangle, rl(80, 60 / w)), R3 * U / 100, U / 100,
       0.6435011087932844, 3 * U * (U / 100) * 0.8, 3 * U * (U / 100) * 0.6},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const GrandeursTriphase g = CalculerTriphase(c.etat, 230, 0, w);
    EXPECT_TRUE(g.Equilibre);
    EXPECT_FALSE(g.Illimite);
    const C sources[] = {fois(230, Un), fois(230, A), fois(230, A2)};
    for (int k = 0; k < 3; ++k) {
      egal(g.V[k], sources[k], "v");
      egal(g.U[k], sources[k] - sources[(k + 1) % 3], "u = v_k - v_k+1");
      EXPECT_NEAR(std::abs(g.U[k]), U, Tol);
      EXPECT_NEAR(std::abs(g.I[k]), c.I, Tol);
      EXPECT_NEAR(std::abs(g.J[k]), c.J, Tol);
      EXPECT_NEAR(g.PhiDegres[k], c.phi * 180 / std::numbers::pi, Tol);
      EXPECT_NEAR(g.P[k], c.p / 3, Tol);
      EXPECT_NEAR(g.Q[k], c.q / 3, Tol);
    }
    // A line current lags its source's voltage by φ; in delta j12 leads it by 30° − φ.
    EXPECT_NEAR(std::arg(g.I[0]), -c.phi, Tol);
    if (c.etat.Branchement == Couplage::Triangle) {
      EXPECT_NEAR(std::arg(g.J[0]), std::numbers::pi / 6 - c.phi, Tol);
    }
    EXPECT_NEAR(std::abs(g.IN), 0, Tol);
    EXPECT_NEAR(std::abs(g.VNN), 0, Tol);
    EXPECT_NEAR(g.PTotal, c.p, Tol);
    EXPECT_NEAR(g.QTotal, c.q, Tol);
    EXPECT_NEAR(g.STotal, std::hypot(c.p, c.q), Tol);
    EXPECT_NEAR(PuissanceEquilibree(std::abs(g.U[0]), std::abs(g.I[0]), g.PhiDegres[0]), c.p, Tol);
  }
}

// 100, 200 and 50 Ω on phases 1, 2, 3: with the neutral each phase keeps 230 V and i_N is the
// sum of 2,3∠0, 1,15∠−120° and 4,6∠+120° A; without it Millman's theorem moves the neutral point.
TEST(Triphase, UnbalancedStar) {
  const C v[] = {fois(230, Un), fois(230, A), fois(230, A2)};
  const double r[] = {100, 200, 50};

  const GrandeursTriphase avec =
      CalculerTriphase(desequilibre(Couplage::EtoileNeutre, resistance(100), resistance(200), resistance(50)), 230, 0, 314);
  EXPECT_FALSE(avec.Equilibre);
  egal(avec.IN, {2.3 - 1.15 / 2 - 4.6 / 2, (4.6 - 1.15) * R3 / 2}, "i_N");
  EXPECT_NEAR(std::abs(avec.IN), std::sqrt(0.575 * 0.575 + 3.45 * 3.45 * 0.75), Tol);
  for (int k = 0; k < 3; ++k) {
    egal(avec.I[k], fois(1 / r[k], v[k]), "i = v / R");
    EXPECT_NEAR(avec.P[k], 230 * 230 / r[k], Tol);
  }
  EXPECT_EQ(avec.VNN, Phaseur{});

  const GrandeursTriphase sans =
      CalculerTriphase(desequilibre(Couplage::Etoile, resistance(100), resistance(200), resistance(50)), 230, 0, 314);
  // Σ v/R = 230 (0,01 + 0,005 a + 0,02 a²) over Σ 1/R = 0,035: −115/7 + j·345√3/7 V.
  const C vnn{-115.0 / 7, 345 * R3 / 7};
  egal(sans.VNN, vnn, "V_N'N");
  C somme;
  for (int k = 0; k < 3; ++k) {
    const C charge = v[k] - vnn;
    egal(sans.UCharge[k], charge, "the load's voltage");
    egal(sans.I[k], fois(1 / r[k], charge), "i");
    EXPECT_NEAR(sans.P[k], module(charge) * module(charge) / r[k], Tol);
    somme = somme + fois(1 / r[k], charge);
  }
  EXPECT_NEAR(module(somme), 0, Tol);
  EXPECT_EQ(sans.IN, Phaseur{});
  // No longer 230 V: 260,8 V on phase 1, 301,1 V on phase 2, 150,6 V on phase 3.
  EXPECT_NEAR(std::abs(sans.UCharge[0]), 260.8, 0.05);
  EXPECT_NEAR(std::abs(sans.UCharge[1]), 301.1, 0.05);
  EXPECT_NEAR(std::abs(sans.UCharge[2]), 150.6, 0.05);
}

// Delta over 100 Ω, j·100 Ω and 50 Ω at φv = 1 rad: j12 = u12 / Z1 …, i1 = j12 − j31 ….
TEST(Triphase, UnbalancedDeltaAndPhaseOfV) {
  const double w = 314;
  const C rot{std::cos(1.0), std::sin(1.0)};
  const C v[] = {fois(230, rot), fois(230, rot * A), fois(230, rot * A2)};
  const C z[] = {{100, 0}, {0, 100}, {50, 0}};
  const GrandeursTriphase g = CalculerTriphase(
      desequilibre(Couplage::Triangle, resistance(100), {false, true, false, 1, 100 / w, 1}, resistance(50)), 230, 1, w);
  C j[3];
  for (int k = 0; k < 3; ++k) j[k] = (v[k] - v[(k + 1) % 3]) / z[k];
  for (int k = 0; k < 3; ++k) {
    egal(g.J[k], j[k], "j");
    egal(g.I[k], j[k] - j[(k + 2) % 3], "i = j_k - j_k-1");
  }
  EXPECT_NEAR(g.PhiDegres[1], 90, 0);
  EXPECT_NEAR(g.P[1], 0, Tol);
  EXPECT_NEAR(g.Q[1], 3 * 230 * 230 / 100.0, Tol);
  EXPECT_NEAR(g.PTotal, 3 * 230 * 230 / 100.0 + 3 * 230 * 230 / 50.0, Tol);
  EXPECT_EQ(g.IN, Phaseur{});
}

// Loads of zero impedance, and admittances that cancel.
TEST(Triphase, DegenerateLoads) {
  const double w = 314;
  const ChargePhase court{false, true, true, 1, 1 / w, 1 / w};  // Lω = 1/(Cω) = 1 Ω
  const ChargePhase condensateur{false, false, true, 1, 1, 1 / (100 * w)};  // −j100 Ω
  const ChargePhase bobine{false, true, false, 1, 200 / w, 1};             // +j200 Ω
  EXPECT_TRUE(CalculerTriphase(equilibre(Couplage::EtoileNeutre, court), 230, 0, w).Illimite);
  EXPECT_TRUE(CalculerTriphase(equilibre(Couplage::Triangle, court), 230, 0, w).Illimite);
  EXPECT_TRUE(CalculerTriphase(equilibre(Couplage::Etoile, court), 230, 0, w).Illimite);

  // One short phase without the neutral: the neutral point sits on v1, the others see u21, u31.
  const GrandeursTriphase un =
      CalculerTriphase(desequilibre(Couplage::Etoile, court, resistance(100), resistance(100)), 230, 0, w);
  ASSERT_FALSE(un.Illimite);
  egal(un.VNN, fois(230, Un), "V_N'N on v1");
  const C i2 = fois(230.0 / 100, A - Un), i3 = fois(230.0 / 100, A2 - Un);
  egal(un.I[1], i2, "i2");
  egal(un.I[2], i3, "i3");
  egal(un.I[0], C{} - i2 - i3, "i1 brings the others back");

  // j/100 − j/200 − j/200 = 0: the neutral point has nowhere to be.
  const GrandeursTriphase annule =
      CalculerTriphase(desequilibre(Couplage::Etoile, condensateur, bobine, bobine), 230, 0, w);
  EXPECT_TRUE(annule.Illimite);
  EXPECT_EQ(annule.PTotal, 0);
  EXPECT_EQ(annule.I[0], Phaseur{});
}

TEST(Triphase, BalancedFlagFollowsTheValues) {
  EtatTriphase e = desequilibre(Couplage::EtoileNeutre, resistance(100), resistance(100), resistance(100));
  EXPECT_TRUE(CalculerTriphase(e, 230, 0, 314).Equilibre);
  e.Charges[2].R = 101;
  EXPECT_FALSE(CalculerTriphase(e, 230, 0, 314).Equilibre);
  e.Equilibre = true;  // the toggle gives the three phases the first one's load
  EXPECT_TRUE(CalculerTriphase(e, 230, 0, 314).Equilibre);
}

namespace {

// The largest gap between two rows of the total power's curve over the panel.
int ecart(const TableEchantillons& t) {
  const auto [bas, haut] = std::minmax_element(t.valeurs().begin(), t.valeurs().end());
  return *haut - *bas;
}

// What the rounding of the tables may move a row of p by: each of the six tables is within half
// a row of its sine, so a product (a + ε)(b + δ) is within (|a| + |b|) / 2 + 1/4 of ab; three of
// them, scaled by KI / (100·KP), then rounded to a row.
double arrondiPuissance(const TablesTriphase& t, int amplitude, const GrandeursTriphase& g) {
  double s = 0;
  for (int k = 0; k < 3; ++k) s += (amplitude + std::abs(g.I[k]) * 1000 / t.Echelles.KI) / 2 + 0.25;
  return s * t.Echelles.KI / (100 * t.Echelles.KP) + 0.5;
}

}  // namespace

// p1 + p2 + p3 of a balanced load is flat at P (5 pixels a watt at the original's scale, ÷ KP),
// within the rounding of the tables, at any phase and pulsation; an unbalanced load's is not.
TEST(TablesTriphase, TotalPowerFlatOnlyWhenBalanced) {
  struct Cas {
    const char* nom;
    EtatTriphase etat;
    int phaseV, pulsation;
    bool plat;
  };
  const double w = 314;
  const Cas cas[] = {
      {"star 100 ohms", equilibre(Couplage::EtoileNeutre, resistance(100)), 0, 314, true},
      {"delta R-L", equilibre(Couplage::Triangle, rl(80, 60 / w)), 157, 214, true},
      {"star without neutral R-L", equilibre(Couplage::Etoile, rl(80, 60 / w)), -300, 414, true},
      {"unbalanced star", desequilibre(Couplage::EtoileNeutre, resistance(100), resistance(200), resistance(50)), 0, 314, false},
      {"unbalanced delta", desequilibre(Couplage::Triangle, resistance(100), rl(80, 60 / w), resistance(300)), 40, 314, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EtatSignal s = etatDePhases(c.phaseV, 0, c.pulsation);
    const GrandeursTriphase g = CalculerTriphase(c.etat, 230, c.phaseV / 100.0, c.pulsation);
    TablesTriphase t;
    CalculerTablesTriphase(t, g, s);
    const double marge = arrondiPuissance(t, 230, g);
    if (c.plat) {
      EXPECT_LE(ecart(t.Puissance), 2 * marge);
      const double niveau = 250 - g.PTotal * 5 / t.Echelles.KP;
      for (const std::int32_t ligne : t.Puissance.valeurs()) EXPECT_NEAR(ligne, niveau, marge);
    } else {
      EXPECT_GT(ecart(t.Puissance), 10 * marge);
    }
    for (int k = 0; k < 3; ++k)
      for (const auto* table : {&t.Tension[k], &t.Composee[k], &t.Courant[k]})
        for (const std::int32_t ligne : table->valeurs()) EXPECT_TRUE(ligne >= 0 && ligne <= 500);
    for (const std::int32_t ligne : t.Puissance.valeurs()) EXPECT_TRUE(ligne >= 0 && ligne <= 500);
  }
}

// The tables are the single-phase ones shifted by the phases: v1 at φv is TableV at φv.
TEST(TablesTriphase, FirstPhaseIsTheSinglePhaseCurve) {
  EtatSignal s = etatDePhases(123, 0);
  const GrandeursTriphase g = CalculerTriphase(equilibre(Couplage::EtoileNeutre, resistance(100)), 230, 1.23, 314);
  TablesTriphase t;
  CalculerTablesTriphase(t, g, s);
  CalculerTables(s);
  EXPECT_EQ(t.Tension[0], s.TableV);
  EXPECT_EQ(t.Echelles.KU, 2);   // 398 V drawn 199 pixels high
  EXPECT_EQ(t.Echelles.KI, 10);  // 2 300 mA drawn 230 pixels high
}

// For a screen reader: what the neutral carries, or where the neutral point went, in words.
TEST(DescriptionTriphase, NeutralInWords) {
  const auto dire = [](EtatTriphase e) { return DescriptionTriphase(e, CalculerTriphase(e, 230, 0, 314), ","); };
  EXPECT_EQ(dire(equilibre(Couplage::EtoileNeutre, resistance(100))),
            "Diagramme triphasé, couplage Étoile avec neutre, récepteur équilibré : trois tensions de 230,0 V décalées "
            "de 120°. Courants de ligne 2,300, 2,300 et 2,300 A, mis bout à bout ils se referment en I_N. Le neutre "
            "ne transporte aucun courant.");
  const std::string avec = dire(desequilibre(Couplage::EtoileNeutre, resistance(100), resistance(200), resistance(50)));
  EXPECT_NE(avec.find("Le neutre transporte 3,043 A."), std::string::npos) << avec;
  const std::string sans = dire(desequilibre(Couplage::Etoile, resistance(100), resistance(200), resistance(50)));
  EXPECT_NE(sans.find("décalé de 86,93 V."), std::string::npos) << sans;
  const std::string triangle = dire(equilibre(Couplage::Triangle, resistance(100)));
  EXPECT_EQ(triangle.find("neutre"), std::string::npos) << triangle;
}

// The readouts with a made-up separator, so a swapped one shows: the lines each coupling adds.
TEST(LecturesTriphase, LinesPerCoupling) {
  const auto lignes = [](EtatTriphase e) { return LecturesTriphase(e, CalculerTriphase(e, 230, 0, 314), "?"); };
  const auto contient = [](const std::vector<std::string>& l, std::string_view t) {
    return std::find(l.begin(), l.end(), t) != l.end();
  };
  const auto etoile = lignes(equilibre(Couplage::EtoileNeutre, resistance(100)));
  for (const char* t : {"V = 230?0 V", "U = 398?4 V", "I1 = 2?300 A", "φ1 = 0?0°", "P1 = 529?0 W", "I_N = ≈ 0 A",
                        "P totale = 1587?0 W", "Q totale = 0 var", "P = √3.U.I.cos φ = 1587?0 W", "équilibré"})
    EXPECT_TRUE(contient(etoile, t)) << t;

  const auto triangle = lignes(equilibre(Couplage::Triangle, resistance(100)));
  for (const char* t : {"I1 = 6?900 A", "J12 = 3?984 A", "P12 = 1587?0 W", "P totale = 4761?0 W"})
    EXPECT_TRUE(contient(triangle, t)) << t;
  EXPECT_FALSE(contient(triangle, "I_N = ≈ 0 A"));

  const auto sans = lignes(desequilibre(Couplage::Etoile, resistance(100), resistance(200), resistance(50)));
  for (const char* t : {"V1 charge = 260?8 V", "V_N'N = 86?93 V", "déséquilibré"}) EXPECT_TRUE(contient(sans, t)) << t;
  EXPECT_FALSE(std::any_of(sans.begin(), sans.end(), [](const std::string& l) { return l.starts_with("P = √3"); }));

  const ChargePhase court{false, true, true, 1, 1 / 314.0, 1 / 314.0};
  const auto illimite = lignes(equilibre(Couplage::EtoileNeutre, court));
  EXPECT_TRUE(contient(illimite, "courant illimité (une phase en court-circuit)"));
}

// Phase 1's line current against its voltage, defined at 0 V too: φ of the load in star, the
// same in delta for a balanced load (i1 lags v1 by φ there as well).
TEST(Triphase, LagOfTheFirstLineCurrent) {
  const EtatTriphase rlEtoile = equilibre(Couplage::EtoileNeutre, rl(80, 60 / 314.0));
  EXPECT_NEAR(DephasageLigne1(rlEtoile, 314), 36.86989764584402, 1e-9);
  EXPECT_NEAR(DephasageLigne1(equilibre(Couplage::Triangle, rl(80, 60 / 314.0)), 314), 36.86989764584402, 1e-9);
  EXPECT_TRUE(std::isfinite(DephasageLigne1(rlEtoile, 214)));
  EXPECT_EQ(DephasageLigne1(equilibre(Couplage::EtoileNeutre, {false, true, true, 1, 1 / 314.0, 1 / 314.0}), 314), 0);
}

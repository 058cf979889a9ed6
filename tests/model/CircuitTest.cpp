// The circuit R, L, C against values worked out by hand (U = 230 V), its resonance, its limits,
// the closing of the phasors' chain, the E12 sliders and the values with an SI prefix.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "model/CircuitReadouts.h"
#include "model/E12Series.h"
#include "model/EtatSignal.h"
#include "model/GrandeursCircuit.h"
#include "model/SiPrefixes.h"

namespace {

// The course's worked table: 1 kΩ, 4,7 H and 2,2 µF, an ideal coil unless `rBobine` says.
EtatCircuit circuit(ModeCircuit mode, std::string_view composants, double r = 1000, double l = 4.7, double c = 2.2e-6,
                    double rBobine = 0) {
  EtatCircuit e;
  e.ChangerMode(mode);
  e.AvecR = composants.find('r') != std::string_view::npos;
  e.AvecL = composants.find('l') != std::string_view::npos;
  e.AvecC = composants.find('c') != std::string_view::npos;
  e.R = r;
  e.L = l;
  e.C = c;
  e.RBobine = rBobine;
  return e;
}

void proche(double obtenu, double attendu, const char* quoi) {
  if (attendu == 0)
    EXPECT_EQ(obtenu, 0) << quoi;
  else
    EXPECT_LE(std::fabs(obtenu / attendu - 1), 1e-6) << quoi << ": " << obtenu << " for " << attendu;
}

constexpr ModeCircuit S = ModeCircuit::Serie, P = ModeCircuit::Parallele;

struct Cas {
  EtatCircuit c;
  double omega, z, phi, i;
  double a, b, d;  // U_R, U_L, U_C (V) or I_R, I_L, I_C (mA)
  double k;
};

TEST(Circuit, TableOfWorkedValues) {
  // Seven significant digits where the table gives fewer are the exact values of the formulas.
  // The table's values to seven significant digits or more: rounded to the digits a worksheet
  // shows, they are 1000.398 Ω, 1.6155°, 229.909 mA, … as the course gives them.
  const std::vector<Cas> cas{
      {circuit(S, "rlc"), 314, 1000.397626, 1.615485266, 229.9085824, 229.9085824, 339.2990859, 332.8149716, 1},
      {circuit(S, "rlc"), 214, 1500.156674, -48.19503702, 153.3173194, 153.3173194, 154.2065599, 325.6527601, 1},
      {circuit(S, "rlc"), 414, 1311.058185, 40.29341553, 175.4308105, 175.4308105, 341.3532710, 192.6117814, 1},
      {circuit(S, "r"), 314, 1000, 0, 230, 230, 0, 0, 1},
      {circuit(S, "l"), 314, 1475.8, 90, 155.8476758, 0, 230, 0, 1},
      {circuit(S, "c"), 314, 1447.596989, -90, 158.884, 0, 0, 230, 1},
      {circuit(S, "rl"), 314, 1782.690562, 55.87848845, 129.0184651, 129.0184651, 190.4054507, 0, 1},
      {circuit(P, "rlc"), 314, 999.9128728, -0.7563411069, 230.0200410, 230, 155.8476758, 158.884, 1},
      // I = 2447 mA: 2447 / 10 would pass 240 pixels, so the current is drawn ÷ 20.
      {circuit(P, "rlc", 100, 0.47, 10e-6), 314, 93.98048242, 19.98119502, 2447.316656, 2300, 1558.476758, 722.2, 20},
  };

  for (const Cas& x : cas) {
    SCOPED_TRACE(std::string(NomMode(x.c.Mode())) + " " + NomComposants(x.c) + " at " + std::to_string(x.omega));
    const GrandeursCircuit g = CalculerCircuit(x.c, x.omega, 230);
    proche(g.Z, x.z, "Z");
    proche(g.I, x.i, "I");
    proche(g.PhiDegres, x.phi, "phi");
    const bool serie = x.c.Mode() == S;
    proche(serie ? g.UR : g.IR, x.a, "R");
    proche(serie ? g.UL : g.IL, x.b, "L");
    proche(serie ? g.UC : g.IC, x.d, "C");
    EXPECT_EQ(g.K, x.k);
    EXPECT_FALSE(g.CourtCircuit);
  }
}

TEST(Circuit, ResonanceOfTheWorkedTable) {
  const EtatCircuit c = circuit(S, "rlc");
  const GrandeursCircuit g = CalculerCircuit(c, 314, 230);
  ASSERT_TRUE(g.F0 && g.Q);
  proche(*g.F0, 49.49483289, "f0");
  proche(*g.Q, 1.461630472, "Q");
  // f₀ needs L and C; Q all three, in parallel R / ω₀L = R·√(C / L).
  EXPECT_FALSE(CalculerCircuit(circuit(S, "rl"), 314, 230).F0);
  EXPECT_TRUE(CalculerCircuit(circuit(P, "rlc"), 314, 230).F0);
  const std::optional<double> qParallele = CalculerCircuit(circuit(P, "rlc"), 314, 230).Q;
  ASSERT_TRUE(qParallele);
  proche(*qParallele, 1000 / (2 * std::numbers::pi * 49.49483289 * 4.7), "Q parallel");
  EXPECT_FALSE(CalculerCircuit(circuit(S, "lc"), 314, 230).Q);
}

// The start values are stock parts whose series resonance stands plainly inside the pulsation's
// slider: Q between 3 and 6, f₀ and the −3 dB band's edges (closed forms) within 214–414 rad/s.
TEST(Circuit, TheStartValuesResonatePlainly) {
  const EtatCircuit depart;
  EXPECT_EQ(NomComposants(depart), "rlc");
  EXPECT_EQ(depart.RBobine, 0);
  const GrandeursCircuit g = CalculerCircuit(depart, 314, 230);
  ASSERT_TRUE(g.F0 && g.Q);
  EXPECT_GE(*g.Q, 3);
  EXPECT_LE(*g.Q, 6);
  const double w0 = 2 * std::numbers::pi * *g.F0;
  const double demi = w0 / (2 * *g.Q);
  const double w1 = std::sqrt(w0 * w0 + demi * demi) - demi, w2 = std::sqrt(w0 * w0 + demi * demi) + demi;
  EXPECT_GT(w1, PlagePulsation.Min);
  EXPECT_LT(w2, PlagePulsation.Max);
  EXPECT_NEAR(w1, 284.0, 0.5);
  EXPECT_NEAR(w2, 352.1, 0.5);
  proche(*g.F0, 50.32921210, "f0");
  // At the band's edges the current is I₀ / √2.
  const double i0 = CalculerCircuit(depart, w0, 230).I;
  proche(CalculerCircuit(depart, w1, 230).I, i0 / std::sqrt(2.0), "I(ω1)");
  proche(CalculerCircuit(depart, w2, 230).I, i0 / std::sqrt(2.0), "I(ω2)");
}

// The coil's resistance r in series with L, against the complex impedance worked out apart:
// series Z = R + r + j(Lω − 1/Cω); parallel 1/Z = 1/R + 1/(r + jLω) + jCω.
TEST(Circuit, TheCoilsResistanceAgainstTheComplexImpedance) {
  using Complexe = std::complex<double>;
  for (const double rb : {0.5, 22.0, 470.0, 1000.0})
    for (const std::string_view k : {"rlc", "lc", "rl", "l"})
      for (const ModeCircuit m : {S, P})
        for (const double omega : {214.0, 316.0, 414.0}) {
          const EtatCircuit c = circuit(m, k, 68, 1, 10e-6, rb);
          SCOPED_TRACE(std::string(NomMode(m)) + " " + std::string(k) + " r = " + std::to_string(rb) +
                       " at " + std::to_string(omega));
          const bool avecR = k.find('r') != k.npos, avecC = k.find('c') != k.npos;
          const Complexe bobine(rb, omega * 1.0);
          const Complexe condensateur = avecC ? Complexe(0, -1 / (10e-6 * omega)) : Complexe(0);
          Complexe z;
          if (m == S) {
            z = (avecR ? 68.0 : 0.0) + bobine + condensateur;
          } else {
            Complexe y = 1.0 / bobine;
            if (avecR) y += 1 / 68.0;
            if (avecC) y += 1.0 / condensateur;
            z = 1.0 / y;
          }
          const GrandeursCircuit g = CalculerCircuit(c, omega, 230);
          proche(g.Z, std::abs(z), "Z");
          EXPECT_NEAR(g.PhiDegres, std::arg(z) * 180 / std::numbers::pi, 1e-9);
          proche(g.I, 230 / std::abs(z) * 1000, "I");
          const Complexe i = 230.0 / z;
          if (m == S) {
            proche(g.Ur, std::abs(i) * rb, "Ur");
            proche(g.UL, std::abs(i) * omega, "UL");
          } else {
            proche(g.IL, std::abs(230.0 / bobine) * 1000, "IL");
            EXPECT_NEAR(g.RetardBobine, -std::arg(1.0 / bobine), 1e-12);
          }
        }
  // The quality factor in series counts r with R: ω₀L / (R + r); with r alone it is r's.
  ASSERT_TRUE(CalculerCircuit(circuit(S, "rlc", 68, 1, 10e-6, 22), 314, 230).Q);
  proche(*CalculerCircuit(circuit(S, "rlc", 68, 1, 10e-6, 22), 314, 230).Q, std::sqrt(1 / 10e-6) / 90, "Q");
  proche(*CalculerCircuit(circuit(S, "lc", 68, 1, 10e-6, 22), 314, 230).Q, std::sqrt(1 / 10e-6) / 22, "Q of r");
  EXPECT_FALSE(CalculerCircuit(circuit(P, "rlc", 68, 1, 10e-6, 22), 314, 230).Q);
}

// With r = 0 the circuit is the ideal one of the table; without L, r is not in the circuit.
TEST(Circuit, TheCoilsResistanceAtZeroOrWithoutTheCoil) {
  for (const ModeCircuit m : {S, P})
    for (const std::string_view k : {"rlc", "rc", "c", "r"}) {
      EtatCircuit avec = circuit(m, k, 68, 1, 10e-6, 470);
      const GrandeursCircuit a = CalculerCircuit(avec, 314, 230), b = CalculerCircuit(circuit(m, k, 68, 1, 10e-6), 314, 230);
      if (k.find('l') != k.npos) {
        EXPECT_NE(a.Z, b.Z);
        continue;
      }
      for (const auto& [x, y] : {std::pair{a.Z, b.Z}, {a.PhiDegres, b.PhiDegres}, {a.I, b.I}, {a.UR, b.UR}, {a.Ur, b.Ur},
                                 {a.IR, b.IR}, {a.IC, b.IC}, {a.K, b.K}, {a.KP, b.KP}})
        EXPECT_EQ(x, y) << NomMode(m) << " " << k;
    }
}

// Where v and i are in phase: at 1/√(LC) in series whatever r; in parallel with r, lower, and
// nowhere once r² ≥ L/C.
TEST(Circuit, ThePulsationInPhaseWithTheCoilsResistance) {
  const double w = *PulsationEnPhase(circuit(P, "rlc", 68, 1, 10e-6, 100));
  proche(w, std::sqrt(1e5 - 1e4), "omega");
  EXPECT_NEAR(CalculerCircuit(circuit(P, "rlc", 68, 1, 10e-6, 100), w, 230).PhiDegres, 0, 1e-9);
  proche(*PulsationEnPhase(circuit(S, "rlc", 68, 1, 10e-6, 100)), std::sqrt(1e5), "series");
  EXPECT_FALSE(PulsationEnPhase(circuit(P, "rlc", 68, 1, 10e-6, 317)));  // r² > L/C = 10⁵
  EXPECT_TRUE(PulsationEnPhase(circuit(P, "rlc", 68, 1, 10e-6, 316)));
  EXPECT_FALSE(PulsationEnPhase(circuit(P, "rl", 68, 1, 10e-6)));
}

// Series L and C alone at resonance: no infinity and no NaN, a flag instead. 0.16 H and 100 µF
// resonate at exactly 250 rad/s; the rounding of 0.16 leaves a difference of an ulp.
TEST(Circuit, ShortCircuitAndOpenCircuitStayFinite) {
  const GrandeursCircuit court = CalculerCircuit(circuit(S, "lc", 1000, 0.16, 100e-6), 250, 230);
  EXPECT_TRUE(court.CourtCircuit);
  EXPECT_EQ(court.Z, 0);
  EXPECT_EQ(court.I, 0);
  EXPECT_EQ(court.K, 1);
  const GrandeursCircuit ouvert = CalculerCircuit(circuit(P, "lc", 1000, 0.16, 100e-6), 250, 230);
  EXPECT_TRUE(ouvert.ZInfinie);
  EXPECT_EQ(ouvert.I, 0);
  proche(ouvert.IL, 5750, "IL");
  for (const GrandeursCircuit& g : {court, ouvert})
    for (double x : {g.XL, g.XC, g.Z, g.PhiDegres, g.I, g.K, g.UR, g.UL, g.UC, g.IR, g.IL, g.IC})
      EXPECT_TRUE(std::isfinite(x));
  // Near resonance the current is large but finite, and its scale follows.
  const GrandeursCircuit pres = CalculerCircuit(circuit(S, "lc", 1000, 0.16, 100.0001e-6), 250, 230);
  EXPECT_FALSE(pres.CourtCircuit);
  EXPECT_TRUE(std::isfinite(pres.I));
  EXPECT_LE(pres.I / pres.K, HauteurMaxCourant);
  EXPECT_GT(pres.I / pres.K, HauteurMaxCourant / 2.5);
}

TEST(Circuit, FactorOneTwoFive) {
  const struct {
    double x, k;
  } cas[] = {{0, 1},    {229.9, 1},   {240, 1},     {240.1, 2}, {480, 2},  {481, 5},
             {1200, 5}, {2447.3, 20}, {25000, 200}, {100, 0.5}, {48, 0.2}, {0.002, 1e-5}};
  for (const auto& c : cas) EXPECT_EQ(FacteurUnDeuxCinq(c.x, 240), c.k) << c.x;
}

// Tip to tail, the components' phasors end on v's (series) or i's (parallel), at every instant.
TEST(Circuit, ChainClosesOnItsPhasor) {
  for (const EtatCircuit& c : {circuit(S, "rlc"), circuit(S, "rl"), circuit(S, "c"), circuit(P, "rlc"),
                               circuit(P, "rlc", 100, 0.47, 10e-6), circuit(P, "lc", 10, 0.01, 100e-6),
                               circuit(S, "rlc", 68, 1, 10e-6, 47), circuit(P, "rlc", 68, 1, 10e-6, 47),
                               circuit(P, "l", 68, 1, 10e-6, 1000)}) {
    for (double omega : {214.0, 311.0, 414.0}) {
      const GrandeursCircuit g = CalculerCircuit(c, omega, 230);
      const double longueur = c.Mode() == S ? 230 : g.I;
      for (int t = 0; t <= 480; t += 7) {
        const double angle = t * omega / 24000 + 1.23;
        double x = 0, y = 0;
        for (const VecteurComposant& v : ChaineFresnel(c, g, angle)) {
          x += v.x;
          y += v.y;
        }
        EXPECT_NEAR(x, longueur * std::cos(angle), 1e-9 * 230);
        EXPECT_NEAR(y, longueur * std::sin(angle), 1e-9 * 230);
      }
    }
  }
}

TEST(Circuit, E12Sliders) {
  EXPECT_EQ(PositionsE12(PlageResistance), 49);
  EXPECT_EQ(PositionsE12(PlageInductance), 37);
  EXPECT_EQ(PositionsE12(PlageCapacite), 49);
  EXPECT_EQ(ValeurE12(PlageResistance, 0), 10);
  EXPECT_EQ(ValeurE12(PlageResistance, 48), 100e3);
  EXPECT_EQ(ValeurE12(PlageCapacite, 48), 100e-6);
  EXPECT_EQ(ValeurE12(PlageInductance, 0), 10e-3);
  // The start values are stock values, at their own positions.
  for (Composant c : {Composant::R, Composant::L, Composant::C, Composant::RBobine}) {
    const PlageComposant& p = PlageDe(c);
    EXPECT_EQ(ValeurE12(p, PositionE12(p, p.Depart)), p.Depart);
  }
  EXPECT_EQ(ValeurE12(PlageResistance, PositionE12(PlageResistance, 1050)), 1000);  // nearest
  EXPECT_EQ(ValeurE12(PlageResistance, PositionE12(PlageResistance, 1100)), 1200);  // on a log scale
  std::vector<double> decade;
  for (int i = 12; i < 24; ++i) decade.push_back(ValeurE12(PlageResistance, i));
  EXPECT_EQ(decade, (std::vector<double>{100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820}));
  // The coil's resistance: 0, then 1 Ω to 1 kΩ.
  EXPECT_EQ(PositionsE12(PlageResistanceBobine), 38);
  EXPECT_EQ(ValeurE12(PlageResistanceBobine, 0), 0);
  EXPECT_EQ(ValeurE12(PlageResistanceBobine, 1), 1);
  EXPECT_EQ(ValeurE12(PlageResistanceBobine, 2), 1.2);
  EXPECT_EQ(ValeurE12(PlageResistanceBobine, 37), 1000);
  for (const auto& [valeur, position] : {std::pair{0.0, 0}, {0.4, 0}, {0.6, 1}, {1.1, 2}, {22.0, 17}, {5000.0, 37}})
    EXPECT_EQ(PositionE12(PlageResistanceBobine, valeur), position) << valeur;
}

// How values are read is one table in the actions' tests, where the fields, the address and the
// snapshot tool meet; here, how they are written.
TEST(Circuit, ValuesWithAnSiPrefix) {
  EXPECT_EQ(ValeurSIEnTexte(2.2e-6, ","), "2,2µ");
  EXPECT_EQ(ValeurSIEnTexte(1000), "1k");
  EXPECT_EQ(ValeurSIEnTexte(0.47), "470m");
  EXPECT_EQ(ValeurSIEnTexte(4.7), "4.7");
  EXPECT_EQ(ValeurSIEnTexte(100e3), "100k");
  for (Composant c : {Composant::R, Composant::L, Composant::C, Composant::RBobine})
    for (int i = 0; i < PositionsE12(PlageDe(c)); ++i) {
      const double v = ValeurE12(PlageDe(c), i);
      EXPECT_EQ(LireValeurSI(ValeurSIEnTexte(v, ","), ","), v) << v;
    }
}

TEST(Circuit, Readouts) {
  const EtatCircuit c = circuit(S, "rlc");
  EXPECT_EQ(LecturesCircuit(c, CalculerCircuit(c, 314, 230), ","),
            (std::vector<std::string>{"X_L = 1475,8 Ω", "X_C = 1447,6 Ω", "|Z| = 1000,4 Ω", "φ = 1,6°",
                                      "I efficace = 229,9 mA", "U_R = 229,9 V", "U_L = 339,3 V", "U_C = 332,8 V",
                                      "f₀ = 49,49 Hz", "facteur de qualité Q = 1,462", "circuit inductif"}));
  EXPECT_EQ(NatureCircuit(c, CalculerCircuit(c, 214, 230)), "circuit capacitif");
  EXPECT_EQ(NatureCircuit(c, CalculerCircuit(c, 311, 230)), "résonance");
  EXPECT_EQ(NatureCircuit(circuit(S, "r"), CalculerCircuit(circuit(S, "r"), 311, 230)), "circuit résistif");
  const EtatCircuit lc = circuit(S, "lc", 1000, 0.16, 100e-6);
  const std::vector<std::string> court = LecturesCircuit(lc, CalculerCircuit(lc, 250, 230));
  EXPECT_NE(std::find(court.begin(), court.end(), "court-circuit : courant illimité"), court.end());
  const EtatCircuit p = circuit(P, "rc", 100, 0.47, 10e-6);
  EXPECT_EQ(LecturesCircuit(p, CalculerCircuit(p, 314, 1), "."),
            (std::vector<std::string>{"X_C = 318.5 Ω", "|Z| = 95.41 Ω", "φ = -17.4°", "I efficace = 10.48 mA",
                                      "I_R = 10.00 mA", "I_C = 3.140 mA", "circuit capacitif"}));
  EXPECT_EQ(NombreCircuit(0.002135), "0.002135");
  // With the coil's resistance, U_r after U_R: |Z| = √(90² + 314²) = 326.6 Ω.
  const EtatCircuit r = circuit(S, "rl", 68, 1, 10e-6, 22);
  const std::vector<std::string> l = LecturesCircuit(r, CalculerCircuit(r, 314, 230));
  EXPECT_EQ(std::vector<std::string>(l.begin() + 3, l.begin() + 7),
            (std::vector<std::string>{"I efficace = 704.1 mA", "U_R = 47.88 V", "U_r = 15.49 V", "U_L = 221.1 V"}));
}

// Four significant digits (at least tenths) with their trailing zeros, both signs alike; beyond
// 10^6 and below 10^-3 in engineering notation, never through an integer that could wrap round.
TEST(Circuit, ReadoutNumbersAtEveryScale) {
  struct Cas {
    double x;
    const char* texte;
  };
  const Cas cas[] = {
      {1475.8, "1475.8"},       {49.4948, "49.49"},        {10, "10.00"},            {3.14, "3.140"},
      {0.002135, "0.002135"},   {0.05, "0.05000"},         {999.96, "1000.0"},       {0.0009994, "999.4E-6"},
      {214748364.8, "214.7E6"}, {2147483648.0, "2.147E9"}, {2299999918647.0, "2.300E12"},
      {999999.96, "1.000E6"},   {1e-13, "≈ 0"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(NombreCircuit(c.x), c.texte) << c.x;
    const bool presqueZero = std::string(c.texte).find("≈") != std::string::npos;
    EXPECT_EQ(NombreCircuit(-c.x), presqueZero ? c.texte : std::string("-") + c.texte) << -c.x;
  }
  EXPECT_EQ(NombreCircuit(1475.8, ","), "1475,8");
  EXPECT_EQ(NombreCircuit(2147483648.0, ","), "2,147E9");
}

// The near short circuit of the issue: L = 10 H, C = 1.111111111 µF at 300 rad/s. Every line keeps
// its sign and reads in engineering notation; the legend's factor too.
TEST(Circuit, NearShortCircuitReadsInEngineeringNotation) {
  const EtatCircuit lc = circuit(S, "lc", 1000, 10, 1.111111111e-6);
  const GrandeursCircuit g = CalculerCircuit(lc, 300, 230);
  ASSERT_FALSE(g.CourtCircuit);
  const std::vector<std::string> l = LecturesCircuit(lc, g, ",");
  EXPECT_NE(std::find(l.begin(), l.end(), "I efficace = 766,7E9 mA"), l.end());
  EXPECT_NE(std::find(l.begin(), l.end(), "U_L = 2,300E12 V"), l.end());
  EXPECT_EQ(TexteFacteur(g.K, ","), " ÷ 5E9");
  EXPECT_EQ(TexteFacteur(2.5, ","), " ÷ 2,5");
  EXPECT_EQ(TexteFacteur(0.2), " × 5");
  EXPECT_EQ(TexteFacteur(1), "");
}

}  // namespace

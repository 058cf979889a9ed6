#include "model/MesureDephasage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "StartState.h"
#include "model/Readouts.h"

namespace {

// The curve's angle at a column, as the sample tables write it.
double angle(const EtatSignal& e, double phase, double colonne) {
  return e.Pulsation / 314 * 2 * std::numbers::pi * colonne / 480 + (phase - 1) / 100;
}

// A turn of the curves (2π rad) in the window's degrees, which take π as 3.14.
constexpr double Tour = 360 * std::numbers::pi / 3.14;

}  // namespace

TEST(MesureDephasage, TableOfSettings) {
  struct Cas {
    const char* nom;
    EtatSignal etat;
    const char* dt;
    const char* phi;
  };
  const Cas cas[] = {
      {"v leads by a quarter", etatDePhases(157, 0), "Δt = 5.00 ms", "φ = 360 × Δt / T = 90.0°"},
      {"the same, i moved", etatDePhases(0, -157), "Δt = 5.00 ms", "φ = 360 × Δt / T = 90.0°"},
      {"v lags by a quarter", etatDePhases(-157, 0), "Δt = -5.00 ms", "φ = 360 × Δt / T = -90.0°"},
      {"60°", etatDePhases(105, 0), "Δt = 3.34 ms", "φ = 360 × Δt / T = 60.2°"},
      {"beyond half a turn: one turn back", etatDePhases(400, 0), "Δt = -7.27 ms", "φ = 360 × Δt / T = -130.9°"},
      {"214 rad/s", etatDePhases(157, 0, 214), "Δt = 7.34 ms", "φ = 360 × Δt / T = 90.0°"},
      {"414 rad/s", etatDePhases(157, 0, 414), "Δt = 3.79 ms", "φ = 360 × Δt / T = 90.0°"},
      {"in phase", etatDePhases(0, 0), "Δt = 0.00 ms", "φ = 360 × Δt / T = 0.0°"},
      {"opposition", etatDePhases(314, 0), "Δt = 10.00 ms", "φ = 360 × Δt / T = 180.0°"},
      {"the widest difference", etatDePhases(629, -629), "Δt = 0.04 ms", "φ = 360 × Δt / T = 0.8°"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const MesureDephasage m = MesureAutomatique(c.etat, true);
    const auto textes = TextesMesure(m);
    EXPECT_EQ(textes[0], c.dt);
    EXPECT_EQ(textes[1], c.phi);
  }
  // The separator is the user's, and a negative value keeps its sign.
  EXPECT_EQ(TextesMesure(MesureAutomatique(etatDePhases(-157, 0), true), ",")[0], "Δt = -5,00 ms");
  EXPECT_EQ(TextesMesure(MesureAutomatique(etatDePhases(105, 0), true), ",")[1], "φ = 360 × Δt / T = 60,2°");
}

// v's first rising crossing at or after column 0 while one is in view; its first falling one when
// the rising one lies beyond the panel, as a period is 704 columns wide at 214 rad/s.
TEST(MesureDephasage, MarkersOnTheCrossingsOfTheDrawnCurves) {
  struct Cas {
    const char* nom;
    EtatSignal etat;
    bool montant;
  };
  const Cas cas[] = {
      {"start values", etatDePhases(0, 0), true},
      {"quadrature ahead", etatDePhases(157, 0), true},
      {"quadrature behind", etatDePhases(-157, 0), true},
      {"rising crossing beyond the panel at 214 rad/s", etatDePhases(100, 100, 214), false},
      {"the same, farther back", etatDePhases(-500, -400, 214), false},
      {"414 rad/s", etatDePhases(600, -20, 414), true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const PlacementMarqueurs p = PlacerMarqueurs(c.etat, true);
    ASSERT_TRUE(p.i);
    EXPECT_EQ(p.v.montant, c.montant);
    EXPECT_EQ(p.i->montant, c.montant);
    for (const auto& [croisement, phase] : {std::pair{p.v, c.etat.PhaseV}, std::pair{*p.i, c.etat.PhaseI}}) {
      const double theta = angle(c.etat, phase, croisement.colonne);
      EXPECT_NEAR(std::sin(theta), 0, 1e-12);
      EXPECT_EQ(std::cos(theta) > 0, c.montant);
      EXPECT_GE(croisement.colonne, 0);
      EXPECT_LE(croisement.colonne, 512);
      // t is ωt + φ solved for t: the column's time.
      EXPECT_NEAR(croisement.temps, TempsDeColonne(croisement.colonne), 1e-15);
    }
    // No crossing of v in that direction before it.
    const double avant = p.v.colonne - 480 * 314 / c.etat.Pulsation;
    EXPECT_LT(avant, 0);
    if (!c.montant) {
      EXPECT_GT(p.v.colonne + 240 * 314 / c.etat.Pulsation, 512);
    }
  }
}

// i leading v with v's first crossing near column 0 puts i's nearest crossing left of the panel:
// the next crossing of v keeps both markers in view, and the measure is the same.
TEST(MesureDephasage, PairKeptInView) {
  const EtatSignal e = etatDePhases(0, 100);
  const PlacementMarqueurs p = PlacerMarqueurs(e, true);
  EXPECT_GT(p.v.colonne, 400);
  EXPECT_GE(p.i->colonne, 0);
  EXPECT_NEAR(*MesureAutomatique(e, true).phiDegres, CalculerDephasage(e), 1e-9);
}

// φ is Dephasage while |PhaseV − PhaseI| ≤ 314, and Dephasage less whole turns beyond; Δt stays
// within half a period of the curves.
TEST(MesureDephasage, RelationToDephasageOverARandomSweep) {
  std::mt19937 aleas(19);
  std::uniform_int_distribution<int> phase(-629, 629), pulsation(214, 414);
  for (int n = 0; n < 20000; ++n) {
    const EtatSignal e = etatDePhases(phase(aleas), phase(aleas), pulsation(aleas));
    SCOPED_TRACE(testing::Message() << e.PhaseV << " " << e.PhaseI << " " << e.Pulsation);
    const MesureDephasage m = MesureAutomatique(e, true);
    const double dephasage = CalculerDephasage(e);
    const double tours = (dephasage - *m.phiDegres) / Tour;
    EXPECT_NEAR(tours, std::round(tours), 1e-9);
    if (std::abs(e.PhaseV - e.PhaseI) <= 314) {
      EXPECT_NEAR(*m.phiDegres, dephasage, 1e-9);
    } else {
      EXPECT_NE(std::round(tours), 0);
    }
    EXPECT_LE(std::abs(*m.dtMs), 1000 * std::numbers::pi / e.Pulsation + 1e-9);
    EXPECT_DOUBLE_EQ(m.periodeMs, 628 / e.Pulsation * 10);
  }
}

TEST(MesureDephasage, InWords) {
  EXPECT_EQ(PhraseMesure(MesureAutomatique(etatDePhases(157, 0), true), ","),
            "Mesure du déphasage : repère de v(t) à 15,04 ms, repère de i(t) à 20,04 ms ; Δt = 5,00 ms ; "
            "φ = 360 × Δt / T = 90,0°.");
  EXPECT_EQ(PhraseMesure(MesureAutomatique(etatDePhases(157, 0), false)),
            "Mesure du déphasage : repère de v(t) à 15.04 ms.");
}

TEST(MesureDephasage, WithoutTheCurrentOnlyV) {
  const MesureDephasage m = MesureAutomatique(etatDePhases(157, 0), false);
  EXPECT_FALSE(m.colonneI);
  EXPECT_FALSE(m.tI);
  EXPECT_FALSE(m.dtMs);
  EXPECT_FALSE(m.phiDegres);
  EXPECT_EQ(TextesMesure(m)[0], "");
  EXPECT_EQ(m.colonneV, 361);  // θ = 2π at (2π − 1.56) × 480 / 2π
}

// By hand: a marker on the column of a crossing reads the crossing's time, elsewhere its column's;
// released within 4 columns of a crossing it goes onto it.
TEST(MesureDephasage, MarkersByHand) {
  const EtatSignal e = etatDePhases(157, 0);  // v rises at 360.8, i at 480.8; v falls at 120.8
  const MesureDephasage surCroisements = Mesurer(e, 361, 481);
  EXPECT_EQ(TextesMesure(surCroisements)[0], "Δt = 5.00 ms");
  const MesureDephasage ailleurs = Mesurer(e, 300, 420);
  EXPECT_DOUBLE_EQ(ailleurs.tV, TempsDeColonne(300));
  EXPECT_NEAR(*ailleurs.dtMs, 1000 * TempsDeColonne(120), 1e-12);
  EXPECT_EQ(TextesMesure(ailleurs)[0], "Δt = 5.00 ms");  // 120 columns are 5.0025 ms
  // v's falling crossing against i's rising one: what the student chose, 3π / 2 + 0.01 rad.
  EXPECT_EQ(TextesMesure(Mesurer(e, 121, 481))[1], "φ = 360 × Δt / T = 270.1°");

  struct Cas {
    Courbe courbe;
    int lache, attendu;
  };
  for (const Cas c :
       {Cas{Courbe::V, 357, 361}, Cas{Courbe::V, 364, 361}, Cas{Courbe::V, 365, 365}, Cas{Courbe::V, 356, 356},
        Cas{Courbe::V, 117, 121}, Cas{Courbe::I, 484, 481}, Cas{Courbe::I, 476, 476}, Cas{Courbe::I, -3, 1},
        Cas{Courbe::I, -10, 0}, Cas{Courbe::V, 600, 512}}) {
    SCOPED_TRACE(c.lache);
    EXPECT_EQ(ColonneAimantee(e, c.courbe, c.lache), c.attendu);
  }
}

#include "panels/MeasureMarkers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../model/StartState.h"
#include "PanelTestSupport.h"
#include "model/SampleTables.h"
#include "panels/Oscillogram.h"
#include "panels/PowerLines.h"

namespace {

// What the option draws, alone on an erased oscillogram, so every blue and red pixel is its own.
struct Mesure : PaintBoxDeTest {
  explicit Mesure(const MesureDephasage& m, bool puissances = false, std::string_view separateur = ".")
      : PaintBoxDeTest(530, 501) {
    TraceMesure(canvas(), m, puissances, separateur);
  }
};

// The column's dashes from `haut`: 4 rows drawn, 4 left, down to row 482.
void expectMarqueur(const Raster& r, int colonne, TColor couleur, int haut) {
  for (int y = 0; y < 501; ++y) {
    if (y >= HautTexteDt - 1) break;  // the labels stand over the lowest dashes
    ASSERT_EQ(estDe(r, colonne, y, couleur), y >= haut && (y - haut) % 8 < 4) << "column " << colonne << " row " << y;
  }
  EXPECT_EQ(compter(r, couleur, 0, 0, colonne, 501) + compter(r, couleur, colonne + 1, 0, 530, 501), 0);
}

}  // namespace

// Each marker on the nearest column of its curve's crossing, the texts exact and centred on the
// arrow between them.
TEST(TraceMesure, MarkersOnTheCrossingsNearestColumnsAndTheTexts) {
  struct Cas {
    EtatSignal etat;
    const char* dt;
    const char* phi;
  };
  for (const Cas& c : {Cas{etatDePhases(157, 0), "Δt = 5,00 ms", "φ = 360 × Δt / T = 90,0°"},
                       Cas{etatDePhases(-157, 0), "Δt = -5,00 ms", "φ = 360 × Δt / T = -90,0°"},
                       Cas{etatDePhases(100, 100, 214), "Δt = 0,00 ms", "φ = 360 × Δt / T = 0,0°"},
                       Cas{etatDePhases(400, 0, 414), "Δt = -5,51 ms", "φ = 360 × Δt / T = -130,9°"}}) {
    const PlacementMarqueurs p = PlacerMarqueurs(c.etat, true);
    const int xv = static_cast<int>(std::lround(p.v.colonne)), xi = static_cast<int>(std::lround(p.i->colonne));
    SCOPED_TRACE(testing::Message() << c.dt << " at " << xv << ", " << xi);
    const MesureDephasage m = MesureAutomatique(c.etat, true);
    ASSERT_EQ(m.colonneV, xv);
    ASSERT_EQ(m.colonneI, xi);
    const Mesure dessin(m, false, ",");
    const Raster& r = dessin.image();
    if (xv != xi) {
      expectMarqueur(r, xv, clBlue, HautMarqueurs);
      expectMarqueur(r, xi, clRed, HautMarqueurs);
    } else {
      EXPECT_TRUE(estDe(r, xi, HautMarqueurs, clRed));  // i's marker is drawn over v's
    }
    // The arrow's row from one marker to the other, ends included, and nothing beyond.
    for (int x = 0; x < 530; ++x)
      EXPECT_EQ(estDe(r, x, LigneFleche, clBlack), x >= std::min(xv, xi) && x <= std::max(xv, xi)) << x;
    // The texts have no box: the markers' dashes stay in sight under them.
    const int milieu = (xv + xi) / 2;
    EXPECT_TRUE(texteSansFond(r, std::clamp(milieu - largeurTexte(c.dt) / 2, 0, 530 - largeurTexte(c.dt)), HautTexteDt,
                              c.dt, clBlack));
    EXPECT_TRUE(texteSansFond(r, std::clamp(milieu - largeurTexte(c.phi) / 2, 0, 530 - largeurTexte(c.phi)),
                              HautTextePhi, c.phi, clBlack));
    if (xv != xi) {
      EXPECT_TRUE(estDe(r, xi, HautTexteDt + 3, clRed) || estDe(r, xi, HautTexteDt + 3, clBlack));
    }
  }
}

TEST(TraceMesure, WithoutTheCurrentOnlyVsMarker) {
  const Mesure dessin(MesureAutomatique(etatDePhases(157, 0), false));
  expectMarqueur(dessin.image(), 361, clBlue, HautMarqueurs);
  EXPECT_EQ(compter(dessin.image(), clRed, 0, 0, 530, 501), 0);
  EXPECT_EQ(compter(dessin.image(), clBlack, 0, 0, 530, 501), 0);
}

// Over a real redraw with "Puissances" on, the legends, the lines of the powers and the title
// keep every pixel: the markers start under them and the texts stand above the title.
TEST(TraceMesure, LegendsStayUncovered) {
  for (const int phaseI : {-157, 100, 0}) {
    SCOPED_TRACE(phaseI);
    PaintBoxDeTest o(530, 501);
    EtatSignal e = etatDePhases(-400, phaseI);
    e.Amplitude = -250;
    InitPaintBox1(o.canvas());
    CalculerTables(e);
    TracePuissances(o.canvas(), CalculerPuissances(e), false, ".");
    const Raster avant = o.image();
    const MesureDephasage m = MesureAutomatique(e, true);
    TraceMesure(o.canvas(), m, true, ".");
    for (int y = 0; y < 501; ++y)
      for (int x = 0; x < 530; ++x) {
        const bool legendes = (y < 28 && x < 100) || y < 13 || (y < 75 && x >= XLegendePuissance) || y >= 484;
        if (legendes) {
          ASSERT_EQ(o.image().at(x, y), avant.at(x, y)) << x << ", " << y;
        }
      }
  }
}

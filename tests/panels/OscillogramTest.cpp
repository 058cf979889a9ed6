#include "panels/Oscillogram.h"

#include <gtest/gtest.h>

#include "../model/StartState.h"
#include "PanelTestSupport.h"
#include "model/SampleTables.h"
#include "model/Calibres.h"

namespace {

struct Oscillogramme : PaintBoxDeTest {
  Oscillogramme() : PaintBoxDeTest(530, 501) {}

  // The drawing half of a full redraw on a freshly erased panel.
  void tracer(EtatSignal e, bool courant, bool puissance) {
    // The state is kept as a member because CalculerTables writes the tables into it and the tests
    // read them back afterwards.
    etat = e;
    // The background has to come first: the curves cover the axis where they meet it, and an axis
    // painted later would cut through them.
    InitPaintBox1(canvas());
    CalculerTables(etat);
    TraceEcran(canvas(), etat, courant, puissance);
  }
  EtatSignal etat;
};

// Rows grow downwards, so a negative amplitude puts the first crest above the axis: -250 gives row
// 250 - 250 = 0 at column 120.
EtatSignal avecAmplitude(int amplitude) {
  EtatSignal e = etatDeDepart();
  e.Amplitude = amplitude;
  return e;
}

}  // namespace

TEST(InitPaintBox1, AxisAcrossTheWidthAndTicksUnderIt) {
  Oscillogramme o;
  InitPaintBox1(o.canvas());
  const Raster& r = o.image();
  for (int x = 0; x < 530; ++x) EXPECT_TRUE(estDe(r, x, 250, clBlack)) << "axis at x = " << x;

  // Ticks stand at columns 40 to 480, one for each 30° of a 480-column period.
  for (int i = 1; i <= 12; ++i) {
    const int x = 40 * i;
    for (int y = 251; y <= 254; ++y) EXPECT_TRUE(estDe(r, x, y, clBlack)) << "tick " << x << ", " << y;
    // A line leaves out its end pixel, so a tick drawn down to row 255 stops at 254.
    EXPECT_TRUE(estDe(r, x, 255, clBtnFace)) << "tick " << x << " paints its end pixel";
    EXPECT_TRUE(estDe(r, x + 1, 251, clBtnFace)) << "tick " << x << " is one column wide";
  }
  // No tick at x = 0.
  EXPECT_EQ(compter(r, clBlack, 0, 251, 1, 256), 0);
}

TEST(InitPaintBox1, LegendsGraduationAndTitleInTheirPlaces) {
  Oscillogramme o;
  InitPaintBox1(o.canvas());
  const Raster& r = o.image();

  EXPECT_TRUE(texteEcrit(r, 10, 0, "v(t) en (V)", clBlue));
  EXPECT_TRUE(texteEcrit(r, 10, 15, "i(t) en (mA)", clRed));
  EXPECT_TRUE(texteEcrit(r, 360, 0, "Puissance instantanée p(t) en (W)", clGreen));
  EXPECT_TRUE(texteEcrit(r, 500, 252, "t (ms)", clBlack, 0));
  EXPECT_TRUE(texteEcrit(r, 500, 235, "angle°", clBlack));
  EXPECT_TRUE(texteEcrit(r, 5, 485, "Oscillogramme(s) de(s) grandeur(s) temporelle(s) :", clBlack));

  struct Etiquette {
    int x, y;
    const char* texte;
  };
  // Degrees stand above the axis and milliseconds below it on the same scale: 90° and 5 ms both
  // belong to the tick at column 120, and each x is the text's left edge, a few pixels before its
  // tick.
  const Etiquette etiquettes[] = {
      {33, 230, "30°"},   {73, 230, "60°"},   {113, 230, "90°"},  {150, 230, "120°"},
      {190, 230, "150°"}, {230, 230, "180°"}, {270, 230, "210°"}, {310, 230, "240°"},
      {350, 230, "270°"}, {390, 230, "300°"}, {430, 230, "330°"}, {470, 230, "360°"},
      {117, 260, "5"},    {235, 260, "10"},   {355, 260, "15"},   {475, 260, "20"},
  };
  for (const auto& e : etiquettes) EXPECT_TRUE(texteEcrit(r, e.x, e.y, e.texte, clBlack));
}

TEST(TraceEcran, CurvesInTheirColoursAtKnownSamples) {
  Oscillogramme o;
  o.tracer(etatDeDepart(), true, true);
  const Raster& r = o.image();
  // TableV[120] = 20, TableI[120] = 173, TableP[120] = 73: the peaks, where the band is level.
  for (int y : {19, 20, 21}) EXPECT_TRUE(estDe(r, 120, y, clBlue)) << y;
  for (int y : {172, 173, 174}) EXPECT_TRUE(estDe(r, 120, y, clRed)) << y;
  // The band is three rows thick, one on each side of the sample.
  for (int y : {72, 73, 74}) EXPECT_TRUE(estDe(r, 120, y, clGreen)) << y;
  // TableV[360] = 480, TableI[360] = 327.
  EXPECT_TRUE(estDe(r, 360, 480, clBlue));
  EXPECT_TRUE(estDe(r, 360, 327, clRed));

  // A name takes its row from the sample ten columns right of its left edge, minus 15. The margin
  // is 0 because the curve may pass right beside the box.
  EXPECT_TRUE(texteEcrit(r, 60, o.etat.TableV[70] - 15, "v(t)", clBlue, 0));
  EXPECT_TRUE(texteEcrit(r, 160, o.etat.TableI[170] - 15, "i(t)", clRed, 0));
  EXPECT_TRUE(texteEcrit(r, 110, o.etat.TableP[120] - 15, "p(t)", clGreen, 0));
}

TEST(TraceEcran, CurvesEndAtColumn512) {
  Oscillogramme o;
  o.tracer(avecAmplitude(0), false, false);
  // The axis row is covered up to the last sample; beyond the band's rounded end it shows again.
  EXPECT_TRUE(estDe(o.image(), 512, 250, clBlue));
  // Column 513 is left unchecked, since the rounded end may reach it.
  for (int x = 514; x < 530; ++x) EXPECT_TRUE(estDe(o.image(), x, 250, clBlack)) << x;
}

TEST(TraceEcran, PowerWithoutCurrentDrawsNoRed) {
  Oscillogramme o;
  o.tracer(etatDeDepart(), false, true);
  const Raster& r = o.image();
  EXPECT_TRUE(estDe(r, 120, 20, clBlue));
  // Row 73 is the crest found with the current shown too: hiding i does not change p.
  EXPECT_TRUE(estDe(r, 120, 73, clGreen));
  // Below the red legend nothing is red: no i curve and no "i(t)".
  EXPECT_EQ(compter(r, clRed, 0, 30, 530, 501), 0);
}

TEST(TraceEcran, ZeroAmplitudeLaysEveryCurveOnTheAxis) {
  Oscillogramme o;
  o.tracer(avecAmplitude(0), true, true);
  const Raster& r = o.image();
  // The last curve drawn, p, covers the others; the band is rows 249 to 251.
  for (int x = 0; x <= 512; ++x) {
    for (int y : {249, 250, 251}) ASSERT_TRUE(estDe(r, x, y, clGreen)) << x << ", " << y;
    ASSERT_FALSE(estDe(r, x, 248, clGreen)) << x;
    ASSERT_FALSE(estDe(r, x, 252, clGreen)) << x;
  }
  // The names stand at rows 235 to 247.
  EXPECT_TRUE(texteEcrit(r, 60, 235, "v(t)", clBlue, 0));
  EXPECT_TRUE(texteEcrit(r, 160, 235, "i(t)", clRed, 0));
  EXPECT_TRUE(texteEcrit(r, 110, 235, "p(t)", clGreen, 0));
}

TEST(TraceEcran, FullAmplitudeReachesTheTopAndBottomRows) {
  Oscillogramme o;
  o.tracer(avecAmplitude(-250), false, false);
  // Checking the tables first tells a wrong sample from a wrong drawing. Rows 0 and 500 are the
  // panel's first and last, so half of the band's thickness falls outside and must be clipped.
  ASSERT_EQ(o.etat.TableV[120], 0);
  ASSERT_EQ(o.etat.TableV[360], 500);
  EXPECT_TRUE(estDe(o.image(), 120, 0, clBlue));
  EXPECT_TRUE(estDe(o.image(), 360, 500, clBlue));
}

TEST(TraceEcran, NameBoxHidesTheCurveDrawnBeforeIt) {
  Oscillogramme o;
  o.tracer(etatDeDepart(), false, false);
  const int haut = o.etat.TableV[70] - 15;
  const int largeur = o.canvas().TextWidth("v(t)");
  // The rising v curve runs through the box of its own name...
  bool traverse = false;
  // At least one sample must fall in the box's 13 rows; otherwise the final check would pass
  // without any curve to hide.
  for (int x = 60; x < 60 + largeur; ++x) traverse |= o.etat.TableV[x] >= haut && o.etat.TableV[x] < haut + 13;
  ASSERT_TRUE(traverse);
  // ...and none of it shows there: the box is the text alone on clBtnFace.
  EXPECT_TRUE(texteEcrit(o.image(), 60, haut, "v(t)", clBlue, 0));
}

namespace {

// The overlay after a full redraw, with the tips the phasor panel would have left.
struct AvecCurseur : Oscillogramme {
  AvecCurseur(int yPointeV, int yPointeI, bool courant) {
    // tracer replaces the whole state, so the tips can be set only after it.
    tracer(etatDeDepart(), courant, false);
    etat.YPointeV = yPointeV;
    etat.YPointeI = yPointeI;
  }
};

}  // namespace

TEST(TraceCurseurTemps, CursorColumnBlackAndProjectionsEndOneShortOfIt) {
  // Row 327 is not i's own sample at column 120, which is 173, so this shows that the projection
  // follows the stored tip and not the table.
  AvecCurseur o(20, 327, true);
  TraceCurseurTemps(o.canvas(), o.etat, 120, true);
  const Raster& r = o.image();
  for (int y = 0; y <= 500; ++y) ASSERT_TRUE(estDe(r, 120, y, clBlack)) << "cursor row " << y;
  for (int ligne : {20, 327}) {
    for (int x = 0; x < 120; ++x) ASSERT_TRUE(estDe(r, x, ligne, clSilver)) << x << ", " << ligne;
    EXPECT_FALSE(estDe(r, 121, ligne, clSilver)) << ligne;
  }
}

TEST(TraceCurseurTemps, CurrentProjectionOnlyWithTheCurrentShown) {
  AvecCurseur o(20, 327, false);
  TraceCurseurTemps(o.canvas(), o.etat, 120, false);
  EXPECT_TRUE(estDe(o.image(), 0, 20, clSilver));
  // The rectangle is the single row 327, columns 0 to 119, where i's projection would lie.
  EXPECT_EQ(compter(o.image(), clSilver, 0, 327, 120, 328), 0);
}

TEST(TraceCurseurTemps, CursorAtZeroPaintsOnlyItsColumn) {
  AvecCurseur o(20, 327, true);
  // This is a copy, so the overlay drawn next does not change it. With the cursor at 0 the
  // projections have no length, and the rest of the picture must stay as it was.
  const Raster avant = o.image();
  TraceCurseurTemps(o.canvas(), o.etat, 0, true);
  const Raster& r = o.image();
  for (int y = 0; y < 501; ++y) {
    ASSERT_TRUE(estDe(r, 0, y, clBlack)) << y;
    for (int x = 1; x < 530; ++x) ASSERT_EQ(r.at(x, y), avant.at(x, y)) << x << ", " << y;
  }
}

// With the calibrated screen each legend says the unit its calibre is written in ("2 A/div":
// "i(t) en (A)"); at the original's units the legends are the original's, where they stand.
TEST(InitPaintBox1Oscilloscope, LegendsInTheUnitsOfTheCalibres) {
  struct Cas {
    double v, i, p;
    const char *tension, *courant, *puissance;
    int xPuissance;
  };
  const int finPuissance = 360 + largeurTexte("Puissance instantanée p(t) en (W)");
  const Cas cas[] = {
      {50, 20e-3, 5, "v(t) en (V)", "i(t) en (mA)", "Puissance instantanée p(t) en (W)", 360},
      {0.2, 2, 1000, "v(t) en (mV)", "i(t) en (A)", "Puissance instantanée p(t) en (kW)", 0},
      {100, 5e-6, 2e-3, "v(t) en (V)", "i(t) en (µA)", "Puissance instantanée p(t) en (mW)", 0},
  };
  for (const Cas& c : cas) {
    const CalibresEcran calibres{*IndiceCalibre(Voie::Tension, c.v), *IndiceCalibre(Voie::Courant, c.i),
                                 *IndiceCalibre(Voie::Puissance, c.p), BaseDeTempsDepart};
    Oscillogramme o;
    InitPaintBox1Oscilloscope(o.canvas(), calibres, ",");
    const int x = c.xPuissance ? c.xPuissance : finPuissance - largeurTexte(c.puissance);
    EXPECT_TRUE(texteEcrit(o.image(), 10, 0, c.tension, clBlue, 0)) << c.tension;
    EXPECT_TRUE(texteEcrit(o.image(), 10, 15, c.courant, clRed, 0)) << c.courant;
    EXPECT_TRUE(texteEcrit(o.image(), x, 0, c.puissance, clGreen, 0)) << c.puissance;
  }
}

// The compensation's power triangle on the pixels its rules fix: P along the origin's row from the
// origin to round(P / k), Q₁ up P's end column to round(Q₁ / k), Q_C 4 columns right of it down to
// the whole's point, the scale one of the 1–2–5 sequence, and nothing painted at the area's last
// column and row whatever the load, the capacitor and the overshoot.

#include <gtest/gtest.h>

#include <cmath>

#include "PanelTestSupport.h"
#include "panels/PowerTriangle.h"

namespace {

BilanCompensation bilan(double p, double q1, double qc) {
  BilanCompensation b;
  b.Charge = true;
  b.P = p, b.Q1 = q1, b.QC = qc, b.Q = q1 + qc;
  b.S1 = std::hypot(p, q1), b.S = std::hypot(p, b.Q);
  return b;
}

TEST(PowerTriangle, SidesToScale) {
  const BilanCompensation b = bilan(1000, 1333.3, -938.1);
  PaintBoxDeTest boite(240, 150);
  TracerTrianglePuissances(boite.canvas(), b, ",");
  const TrianglePuissances t = PlacerTriangle(b, 240, 150);
  EXPECT_EQ(t.echelle, 20);  // 1333 var in 121 rows: 20 var a pixel
  EXPECT_EQ(t.px - t.ox, 50);
  EXPECT_EQ(t.oy - t.q1y, 67);
  EXPECT_EQ(t.oy - t.qy, 20);
  const Raster& r = boite.image();
  EXPECT_EQ(compter(r, clGreen, t.ox + 1, t.oy, t.px - 1, t.oy + 1), t.px - t.ox - 2);
  EXPECT_EQ(compter(r, clFuchsia, t.px, t.q1y + 1, t.px + 1, t.oy - 1), t.oy - t.q1y - 2);
  EXPECT_EQ(compter(r, clTeal, t.px + 4, t.q1y + 1, t.px + 5, t.qy - 1), t.qy - t.q1y - 2);
  EXPECT_EQ(TexteEchelleTriangle(t.echelle, ","), "10 px : 200 W, var, VA");
}

TEST(PowerTriangle, EverySettingStaysInsideItsArea) {
  for (const double p : {0.0, 1.0, 1000.0, 1e6})
    for (const double q1 : {0.0, 0.3, 1333.0, 5e6})
      for (const double qc : {0.0, -1.0, -2000.0, -3e7}) {
        if (p == 0 && q1 == 0 && qc == 0) continue;
        PaintBoxDeTest boite(240, 150);
        const Raster avant = boite.image();
        TracerTrianglePuissances(boite.canvas(), bilan(p, q1, qc), ".");
        const Raster& r = boite.image();
        for (int y = 0; y < r.Height(); ++y) EXPECT_EQ(r.at(r.Width() - 1, y), avant.at(r.Width() - 1, y)) << p << " " << q1 << " " << qc;
        for (int x = 0; x < r.Width(); ++x) EXPECT_EQ(r.at(x, r.Height() - 1), avant.at(x, r.Height() - 1)) << p << " " << q1 << " " << qc;
        const TrianglePuissances t = PlacerTriangle(bilan(p, q1, qc), 240, 150);
        for (const int y : {t.oy, t.q1y, t.qy}) {
          EXPECT_GE(y, 0);
          EXPECT_LT(y, 150 - 17);
        }
        EXPECT_LT(t.px + 4, 240);
      }
}

}  // namespace

#include "canvas/Line.h"

#include <algorithm>
#include <cstdlib>

#include "canvas/Clip.h"

namespace {

// Step counts times coordinate spans reach 2^65 for lines across the whole int range.
__extension__ using Large = __int128;

Large DivBas(Large a, Large b) {  // floor(a / b), b > 0
  const Large q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
Large DivHaut(Large a, Large b) { return -DivBas(-a, b); }  // ceil(a / b), b > 0

// The line as steps i = 0 … n along its longer axis: there the coordinate is debut + sens·i; on
// the other axis it is debut + sens·k(i), k(i) = floor((2·i·m + n) / (2·n)), m ≤ n.
struct Axe {
  std::int64_t debut;
  int sens;
};

// The steps whose coordinate on this axis is in [bas, haut), for the longer axis (k(i) = i).
void restreindreMajeur(const Axe& a, int bas, int haut, Large& iMin, Large& iMax) {
  const Large lo = a.sens > 0 ? bas - a.debut : a.debut - (haut - 1);
  const Large hi = a.sens > 0 ? (haut - 1) - a.debut : a.debut - bas;
  iMin = std::max(iMin, lo);
  iMax = std::min(iMax, hi);
}

// The same for the shorter axis, inverting k(i) for k in [kLo, kHi].
void restreindreMineur(const Axe& b, int bas, int haut, Large n, Large m, Large& iMin, Large& iMax) {
  const Large kLo = b.sens > 0 ? bas - b.debut : b.debut - (haut - 1);
  const Large kHi = b.sens > 0 ? (haut - 1) - b.debut : b.debut - bas;
  if (m == 0) {
    if (kLo > 0 || kHi < 0) iMax = iMin - 1;
    return;
  }
  iMin = std::max(iMin, DivHaut(2 * n * kLo - n, 2 * m));
  iMax = std::min(iMax, DivHaut(n * (2 * kHi + 1), 2 * m) - 1);
}

bool dansLeRaster(const Raster& raster, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  return std::min(x0, x1) >= 0 && std::min(y0, y1) >= 0 && std::max(x0, x1) < raster.Width() &&
         std::max(y0, y1) < raster.Height();
}

// One pixel of a pen's dot, as an offset from the pixel of the line it is stamped on.
struct Point {
  int ox, oy;
};

// Whether offset (ox, oy) from the centre pixel is part of a pen's dot: |2·o − e|² ≤ (largeur − 1)² + e,
// e = 1 centring an even dot between pixels. A width-3 dot is the centre and its four neighbours.
// Offsets run from −(largeur − 1) / 2 to largeur / 2 on each axis.
constexpr bool dansLePoint(int largeur, int ox, int oy) {
  const int e = largeur % 2 == 0 ? 1 : 0;
  const int u = 2 * ox - e, v = 2 * oy - e;
  return u * u + v * v <= (largeur - 1) * (largeur - 1) + e;
}

// The dots of the pens up to this width as lists of offsets, built at compile time: the curves
// stamp one on every pixel. The program's pens are 1 and 3 wide.
constexpr int LargeurRapide = 8;
struct PointDuStylo {
  Point pixels[LargeurRapide * LargeurRapide] = {};
  int nombre = 0;
};
struct PointsDesStylos {
  PointDuStylo stylos[LargeurRapide + 1];
  constexpr PointsDesStylos() : stylos{} {
    for (int largeur = 1; largeur <= LargeurRapide; ++largeur) {
      PointDuStylo& s = stylos[largeur];
      for (int oy = -(largeur - 1) / 2; oy <= largeur / 2; ++oy)
        for (int ox = -(largeur - 1) / 2; ox <= largeur / 2; ++ox)
          if (dansLePoint(largeur, ox, oy)) s.pixels[s.nombre++] = {ox, oy};
    }
  }
};
constexpr PointsDesStylos Points;

// A line that lies wholly inside the raster, which is nearly every line the panels draw: the
// steps of PeindreSegment from i = 0, without the wide arithmetic that clipping needs, with the
// pen's dot stamped on every pixel. For a wide pen that is one walk instead of one clipped line
// per offset of the dot; a line's pixels only move with its ends, so both give the same pixels.
template <class Tampon>
void parcourir(int x0, int y0, int x1, int y1, bool avecFin, Tampon tamponner) {
  const int dx = x1 - x0, dy = y1 - y0;
  const bool xMajeur = std::abs(dx) >= std::abs(dy);
  const int n = xMajeur ? std::abs(dx) : std::abs(dy), m = xMajeur ? std::abs(dy) : std::abs(dx);
  const int sensMajeur = (xMajeur ? dx : dy) < 0 ? -1 : 1, sensMineur = (xMajeur ? dy : dx) < 0 ? -1 : 1;
  int a = xMajeur ? x0 : y0, b = xMajeur ? y0 : x0, reste = n;
  for (int pas = avecFin ? n : n - 1; pas >= 0; --pas) {
    tamponner(xMajeur ? a : b, xMajeur ? b : a);
    a += sensMajeur;
    reste += 2 * m;
    if (reste >= 2 * n) {
      reste -= 2 * n;
      b += sensMineur;
    }
  }
}

void TraitInterieur(Raster& raster, Pixel p, int x0, int y0, int x1, int y1, bool avecFin, const Point* point,
                    int taillePoint) {
  parcourir(x0, y0, x1, y1, avecFin, [&](int x, int y) {
    for (int o = 0; o < taillePoint; ++o) raster.at(x + point[o].ox, y + point[o].oy) = p;
  });
}

// The width-3 dot is a pixel and its four neighbours; the curves stamp it on every pixel, so it
// is written out rather than looked up.
constexpr bool pointEnCroix(const PointDuStylo& s) {
  if (s.nombre != 5) return false;
  for (int o = 0; o < s.nombre; ++o)
    if (s.pixels[o].ox * s.pixels[o].ox + s.pixels[o].oy * s.pixels[o].oy > 1) return false;
  return true;
}
static_assert(pointEnCroix(Points.stylos[3]));

void traitInterieurLargeur3(Raster& raster, Pixel p, int x0, int y0, int x1, int y1) {
  const std::ptrdiff_t ligne = raster.Width();
  parcourir(x0, y0, x1, y1, true, [&](int x, int y) {
    Pixel* centre = &raster.at(x, y);
    centre[-ligne] = p;
    centre[-1] = p;
    centre[0] = p;
    centre[1] = p;
    centre[ligne] = p;
  });
}

}  // namespace

void PeindreSegment(Raster& raster, Pixel p, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                    bool avecFin) {
  if (dansLeRaster(raster, x0, y0, x1, y1)) {
    TraitInterieur(raster, p, static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1),
                   avecFin, Points.stylos[1].pixels, Points.stylos[1].nombre);
    return;
  }
  const Zone z = Decouper(raster, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1);
  if (z.Vide()) return;
  const std::int64_t dx = x1 - x0, dy = y1 - y0;
  const bool xMajeur = std::abs(dx) >= std::abs(dy);
  const Large n = xMajeur ? std::abs(dx) : std::abs(dy);
  const Large m = xMajeur ? std::abs(dy) : std::abs(dx);
  const Axe ax{x0, dx < 0 ? -1 : 1}, ay{y0, dy < 0 ? -1 : 1};
  const Axe& majeur = xMajeur ? ax : ay;
  const Axe& mineur = xMajeur ? ay : ax;

  Large iMin = 0, iMax = avecFin ? n : n - 1;
  restreindreMajeur(majeur, xMajeur ? z.x0 : z.y0, xMajeur ? z.x1 : z.y1, iMin, iMax);
  if (n > 0) restreindreMineur(mineur, xMajeur ? z.y0 : z.x0, xMajeur ? z.y1 : z.x1, n, m, iMin, iMax);
  if (iMin > iMax) return;

  // From here every coordinate is inside the raster, and the error term stays below 2·n < 2^34.
  const Large depart = 2 * iMin * m + n;
  const std::int64_t deuxN = static_cast<std::int64_t>(2 * n), deuxM = static_cast<std::int64_t>(2 * m);
  std::int64_t reste = n > 0 ? static_cast<std::int64_t>(depart % (2 * n)) : 0;
  int a = static_cast<int>(majeur.debut + majeur.sens * static_cast<std::int64_t>(iMin));
  int b = static_cast<int>(mineur.debut + mineur.sens * static_cast<std::int64_t>(n > 0 ? depart / (2 * n) : 0));
  for (auto pas = static_cast<std::int64_t>(iMax - iMin); pas >= 0; --pas) {
    raster.at(xMajeur ? a : b, xMajeur ? b : a) = p;
    a += majeur.sens;
    reste += deuxM;
    if (reste >= deuxN) {
      reste -= deuxN;
      b += mineur.sens;
    }
  }
}

void PeindreTrait(Raster& raster, Pixel p, int x0, int y0, int x1, int y1, int largeur) {
  if (largeur <= 1) {
    PeindreSegment(raster, p, x0, y0, x1, y1, false);
    return;
  }
  // A band that crosses an edge, or a pen wider than the built dots, is drawn one offset of the
  // dot at a time, each a clipped line of its own.
  const int demi = largeur / 2;
  if (largeur <= LargeurRapide &&
      dansLeRaster(raster, std::int64_t{std::min(x0, x1)} - demi, std::int64_t{std::min(y0, y1)} - demi,
                   std::int64_t{std::max(x0, x1)} + demi, std::int64_t{std::max(y0, y1)} + demi)) {
    if (largeur == 3) {
      traitInterieurLargeur3(raster, p, x0, y0, x1, y1);
      return;
    }
    const PointDuStylo& point = Points.stylos[largeur];
    TraitInterieur(raster, p, x0, y0, x1, y1, true, point.pixels, point.nombre);
    return;
  }
  for (int oy = -(largeur - 1) / 2; oy <= largeur / 2; ++oy)
    for (int ox = -(largeur - 1) / 2; ox <= largeur / 2; ++ox)
      if (dansLePoint(largeur, ox, oy))
        PeindreSegment(raster, p, std::int64_t{x0} + ox, std::int64_t{y0} + oy, std::int64_t{x1} + ox,
                       std::int64_t{y1} + oy, true);
}

#include "model/GrandeursCircuit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Below this fraction of the largest term, a sum of reactances is taken as exactly zero: the
// values differ by rounding only, and 1 / |Z| would turn that rounding into a huge current.
constexpr double ZeroRelatif = 1e-12;

double degres(double radians) { return radians * (180 / std::numbers::pi); }

// arg of re + j·im in degrees, exactly 0 or ±90 for a pure resistance or reactance.
double argument(double re, double im) {
  if (im == 0) return re < 0 ? 180 : 0;
  if (re == 0) return im > 0 ? 90 : -90;
  return degres(std::atan2(im, re));
}

void serie(const EtatCircuit& c, double tension, GrandeursCircuit& g) {
  const double rBobine = c.RBobineEnCircuit();
  const double r = (c.AvecR ? c.R : 0) + rBobine;
  const double x = g.XL - g.XC;
  g.Z = std::hypot(r, x);
  g.PhiDegres = argument(r, std::fabs(x) <= ZeroRelatif * (g.XL + g.XC) ? 0 : x);
  if (g.Z <= ZeroRelatif * (r + g.XL + g.XC)) {
    g.Z = 0;
    g.PhiDegres = 0;
    g.CourtCircuit = true;
    return;
  }
  const double courant = tension / g.Z;  // A
  g.I = courant * 1000;
  g.UR = courant * (c.AvecR ? c.R : 0);
  g.Ur = courant * rBobine;
  g.UL = courant * g.XL;
  g.UC = courant * g.XC;
}

// The coil's branch 1 / (r + jLω) = (r − jLω) / (r² + L²ω²): a conductance and a susceptance; the
// ideal coil's written as 1 / Lω, the original's own rounding.
void parallele(const EtatCircuit& c, double pulsation, double tension, GrandeursCircuit& g) {
  const double rBobine = c.RBobineEnCircuit();
  const double carre = rBobine * rBobine + g.XL * g.XL;
  const double gR = c.AvecR ? 1 / c.R : 0;
  const double gL = rBobine > 0 ? rBobine / carre : 0;
  const double bL = !c.AvecL ? 0 : rBobine > 0 ? g.XL / carre : 1 / (c.L * pulsation);
  const double bC = c.AvecC ? c.C * pulsation : 0;
  const double b = std::fabs(bC - bL) <= ZeroRelatif * (bC + bL) ? 0 : bC - bL;
  const double y = rBobine > 0 ? std::hypot(gR + gL, b) : std::hypot(gR, b);
  g.IR = tension * gR * 1000;
  g.IL = rBobine > 0 ? tension / std::sqrt(carre) * 1000 : tension * bL * 1000;
  g.RetardBobine = rBobine > 0 ? std::atan2(g.XL, rBobine) : std::numbers::pi / 2;
  g.IC = tension * bC * 1000;
  if (y == 0) {
    g.ZInfinie = true;
    return;
  }
  g.Z = 1 / y;
  g.PhiDegres = argument(gR + gL, -b);
  g.I = tension * y * 1000;
}

// The load R + r + jLω (without R and L, none) and the capacitor across the source.
void compensation(const EtatCircuit& c, double pulsation, double tension, GrandeursCircuit& g) {
  const bool charge = c.AvecR || c.AvecL;
  const double r = (c.AvecR ? c.R : 0) + c.RBobineEnCircuit();
  const double carre = r * r + g.XL * g.XL;
  const double g1 = charge ? r / carre : 0, b1 = charge ? g.XL / carre : 0;
  const double bC = c.AvecC ? c.C * pulsation : 0;
  const double b = std::fabs(b1 - bC) <= ZeroRelatif * (b1 + bC) ? 0 : b1 - bC;  // inductive > 0
  const double y = std::hypot(g1, b);
  g.I1 = charge ? tension / std::sqrt(carre) * 1000 : 0;
  g.Phi1Degres = charge ? argument(r, g.XL) : 0;
  g.IC = tension * bC * 1000;
  if (y == 0) {
    g.ZInfinie = true;
    return;
  }
  g.Z = 1 / y;
  g.PhiDegres = argument(g1, b);
  g.I = tension * y * 1000;
}

}  // namespace

GrandeursCircuit CalculerCircuit(const EtatCircuit& c, double pulsation, double tension) {
  GrandeursCircuit g;
  g.Pulsation = pulsation;
  g.Tension = tension;
  g.XL = c.AvecL ? c.L * pulsation : 0;
  g.XC = c.AvecC ? 1 / (c.C * pulsation) : 0;
  if (c.Branchement == Montage::Parallele)
    parallele(c, pulsation, tension, g);
  else if (c.Branchement == Montage::Compensation)
    compensation(c, pulsation, tension, g);
  else
    serie(c, tension, g);
  if (c.AvecL && c.AvecC && c.Branchement != Montage::Compensation)
    g.F0 = 1 / (2 * std::numbers::pi * std::sqrt(c.L * c.C));
  // The quality factor at resonance: ω₀L / (R + r) in series, R / ω₀L in parallel with an ideal
  // coil (with a real one the band is no longer the formula's).
  const double rBobine = c.RBobineEnCircuit();
  if (c.AvecL && c.AvecC) {
    if (c.Branchement == Montage::Serie && (c.AvecR || rBobine > 0))
      g.Q = std::sqrt(c.L / c.C) / ((c.AvecR ? c.R : 0) + rBobine);
    else if (c.Branchement == Montage::Parallele && c.AvecR && rBobine == 0)
      g.Q = c.R * std::sqrt(c.C / c.L);
  }
  g.K = FacteurUnDeuxCinq(g.I, HauteurMaxCourant);
  // Never magnified: p(t) is built from the rounded tables of v and i, whose steps a factor below
  // 1 would magnify too; a small power stays as small as the original draws it.
  g.KP = std::max(1.0, FacteurUnDeuxCinq(tension * g.I / 100, HauteurMaxPuissance));
  return g;
}

// The smallest k of the sequence with x / k ≤ limite. 10^n is an exact double for n ≥ 0 and
// 1 / 10^−n the nearest one to it otherwise, so 0.5, 0.2, 0.1 … come out as the decimal values.
double FacteurUnDeuxCinq(double x, double limite) {
  if (!(x > 0) || !std::isfinite(x)) return 1;
  const int e = static_cast<int>(std::floor(std::log10(x / limite))) - 1;
  for (int n = e;; ++n) {
    const double dix = n >= 0 ? std::pow(10.0, n) : 1 / std::pow(10.0, -n);
    for (const double m : {1.0, 2.0, 5.0}) {
      const double k = m * dix;
      if (x / k <= limite) return k;
    }
  }
}

std::optional<double> PulsationEnPhase(const EtatCircuit& c) {
  if (!(c.AvecL && c.AvecC)) return std::nullopt;
  // The resistance in series with L: the coil's, and R's too in the load of the compensation.
  const double r = c.RBobineEnCircuit() + (c.Branchement == Montage::Compensation && c.AvecR ? c.R : 0);
  if (c.Branchement == Montage::Serie || r == 0) return 1 / std::sqrt(c.L * c.C);
  const double carre = 1 / (c.L * c.C) - (r / c.L) * (r / c.L);
  if (!(carre > 0)) return std::nullopt;
  return std::sqrt(carre);
}

std::array<VecteurComposant, 4> ChaineFresnel(const EtatCircuit& c, const GrandeursCircuit& g, double angle) {
  const double phi = g.PhiDegres * (std::numbers::pi / 180);
  const double quart = std::numbers::pi / 2;
  const auto vecteur = [](Composant composant, double longueur, double theta) {
    return VecteurComposant{composant, longueur * std::cos(theta), longueur * std::sin(theta)};
  };
  if (c.Branchement == Montage::Compensation) {
    const double v = angle + phi;
    return {vecteur(Composant::L, g.I1, v - g.Phi1Degres * (std::numbers::pi / 180)),
            vecteur(Composant::C, g.IC, v + quart), VecteurComposant{Composant::R, 0, 0},
            VecteurComposant{Composant::RBobine, 0, 0}};
  }
  if (c.Branchement == Montage::Parallele) {
    const double v = angle + phi;  // v's direction, φ ahead of i
    return {vecteur(Composant::R, g.IR, v), vecteur(Composant::L, g.IL, v - g.RetardBobine),
            vecteur(Composant::C, g.IC, v + quart), VecteurComposant{Composant::RBobine, 0, 0}};
  }
  const double i = angle - phi;  // i's direction, φ behind v
  return {vecteur(Composant::R, g.UR, i), vecteur(Composant::RBobine, g.Ur, i), vecteur(Composant::L, g.UL, i + quart),
          vecteur(Composant::C, g.UC, i - quart)};
}

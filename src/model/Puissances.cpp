#include "model/Puissances.h"

#include <cmath>
#include <numbers>

#include "model/Extended.h"
#include "model/Readouts.h"
#include "model/Rounding.h"
#include "texts/Textes.h"

namespace {

// cos φ and sin φ of an angle in degrees. On the multiples of 90° (where the special-case
// buttons put the phase shift) the values are exact: P must read 0 in quadrature, not 6E-17.
void cosSinDegres(double degres, double& c, double& s) {
  const double quarts = degres / 90;
  if (quarts == std::trunc(quarts) && std::fabs(quarts) < 1e9) {
    constexpr double cosinus[] = {1, 0, -1, 0}, sinus[] = {0, 1, 0, -1};
    const auto q = static_cast<std::size_t>(((static_cast<long long>(quarts) % 4) + 4) % 4);
    c = cosinus[q];
    s = sinus[q];
    return;
  }
  const double radians = degres * std::numbers::pi / 180;
  c = std::cos(radians);
  s = std::sin(radians);
}

// Each step rounded as an extended operation stores it, so the page's WebAssembly finds the
// same row as the desktop.
// `hauteurCourant` is the current's peak height in pixels, as the sample tables take it.
std::int32_t ligneMoyenne(std::int32_t amplitude, Etendu hauteurCourant, double cosPhi) {
  const Etendu a = std::abs(amplitude);
  const Etendu produit = EnEtendu(EnEtendu(a * hauteurCourant) * static_cast<Etendu>(cosPhi));
  return ArrondiEntier(EnEtendu(250 - EnEtendu(produit / 200)));
}

// cos φ to four decimals, so that a phase shift of a few tenths of a degree shows (0.9996); where
// even these round a value to exactly 1, −1 or 0 that is not, "≈" says so.
std::string texteCosPhi(double c, std::string_view sep) {
  const double arrondi = ArrondiDecimal(c, -4);
  const bool arrondiCache = arrondi != c && (std::fabs(arrondi) == 1 || arrondi == 0);
  const std::string valeur = ReelAvecDecimales(c, 4, sep);
  return arrondiCache ? catalogue::puissances::CosPhiArrondi({.valeur = valeur})
                      : catalogue::puissances::CosPhi({.valeur = valeur});
}

void produits(Puissances& p) {
  cosSinDegres(p.PhiDegres, p.CosPhi, p.SinPhi);
  const double ui = p.U * p.I;
  p.P = ui * p.CosPhi / 1000;
  p.Q = ui * p.SinPhi / 1000;
  p.S = ui / 1000;
}

}  // namespace

Puissances CalculerPuissances(const EtatSignal& etat) {
  Puissances p;
  p.U = std::abs(etat.Amplitude);
  p.I = p.U / 3;
  p.PhiDegres = CalculerDephasage(etat);
  produits(p);
  p.LigneMoyenne = ligneMoyenne(etat.Amplitude, EnEtendu(std::abs(static_cast<Etendu>(etat.Amplitude)) / 3), p.CosPhi);
  return p;
}

// The height is the one the window gives the sample tables: I / k as a double, then extended.
Puissances CalculerPuissances(const EtatSignal& etat, const GrandeursCircuit& g) {
  Puissances p;
  p.U = std::abs(etat.Amplitude);
  if (g.CourtCircuit) {
    p.CosPhi = 0;
    p.Illimitees = true;
    return p;
  }
  p.I = g.I;
  p.PhiDegres = g.PhiDegres;
  produits(p);
  p.FacteurP = g.KP;
  p.LigneMoyenne = ligneMoyenne(etat.Amplitude, static_cast<Etendu>(g.I / g.KP), p.CosPhi);
  return p;
}

std::string TexteEchellePuissance(const Puissances& p, std::string_view sep) {
  if (p.Illimitees) return {};
  const double watts = 4.4 * p.FacteurP;  // two significant digits, as the 1–2–5 factor keeps them
  const std::string valeur =
      watts >= 1e6 || watts < 1e-3 ? ReelIngenieur(watts, 2, sep, true) : ReelEnTexte(ArrondiDecimal(watts, -4), sep);
  return catalogue::puissances::Echelle({.valeur = valeur});
}

std::array<std::string, 4> TextesPuissances(const Puissances& p, std::string_view sep) {
  using namespace catalogue::puissances;
  if (p.Illimitees)
    return {std::string(ActiveIndeterminee()), std::string(ReactiveIndeterminee()),
            std::string(ApparenteIllimitee()), std::string(CosPhiIndetermine())};
  if (p.Totales)
    return {catalogue::triphase::PTotal({.valeur = ReelMesure(p.P, 2, sep)}),
            catalogue::triphase::QTotal({.valeur = ReelMesure(p.Q, 2, sep)}),
            catalogue::triphase::STotal({.valeur = ReelMesure(p.S, 2, sep)}),
            catalogue::triphase::FacteurPuissance({.valeur = ReelAvecDecimales(p.CosPhi, 4, sep)})};
  return {
      Active({.valeur = ReelMesure(p.P, 2, sep)}),
      Reactive({.valeur = ReelMesure(p.Q, 2, sep)}),
      Apparente({.valeur = ReelMesure(p.S, 2, sep)}),
      texteCosPhi(p.CosPhi, sep),
  };
}

#include "model/SampleTables.h"

#include <cmath>

#include "model/Extended.h"
#include "model/Rounding.h"

namespace {

// How close to a half-pixel the quick row may come before the extended sine decides. The quick
// row's error is below 1e-12 pixel: the angle rounded to a double moves it by at most
// 16 · 2^-53 rad, the double sine is within one ulp, and the product and the sum add a few ulps
// of 500; so beyond this margin both rows round to the same integer, in any precision.
constexpr double kMargeDemiPixel = 1e-9;

// round(sin θ × hauteur + 250), halves to even, with the sine in extended precision. The double
// sine costs a tenth of the extended one and gives the same row unless the value lies within the
// margin of a half; there the extended computation is done as it always is.
std::int32_t ligneSinus(Etendu theta, Etendu hauteur, double hauteurDouble) {
  const double rapide = std::sin(static_cast<double>(theta)) * hauteurDouble + 250;
  if (std::abs(rapide - std::floor(rapide) - 0.5) > kMargeDemiPixel)
    return static_cast<std::int32_t>(std::nearbyint(rapide));
  return ArrondiEntier((std::sin(theta) * hauteur) + 250);
}

// The angles stay in extended precision: storing one as a double moves samples that sit on an
// exact half by a pixel.
void remplirSinusoide(TableEchantillons& table, double pulsation, double phase, Etendu hauteur) {
  const double hauteurDouble = static_cast<double>(hauteur);
  for (int k = TableEchantillons::Premier; k <= TableEchantillons::Dernier; ++k) {
    const Etendu theta = ((((static_cast<Etendu>(pulsation) / 314) * DeuxPi) * k) / 480) +
                         ((static_cast<Etendu>(phase) - 1) / 100);
    table[k] = ligneSinus(theta, hauteur, hauteurDouble);
  }
}

// ArrondiEntier(250 − n / 100) in integers, with m = 100 × (250 − n / 100). The values that sit
// on a half (n ending in 50) are exact in any floating precision, and every other value is at
// least 0.01 from a half, far beyond the extended division's error: so the integer rounding
// gives the same row, without a call to the library's rounding per sample (it saves and restores
// the floating-point environment each time).
std::int32_t lignePuissance(std::int32_t n) {
  const std::int32_t m = 25000 - n;
  std::int32_t q = m / 100, r = m % 100;
  if (r < 0) {  // floor division for a negative m
    r += 100;
    --q;
  }
  if (r > 50 || (r == 50 && q % 2 != 0)) ++q;  // halves go to the even neighbour
  return q;
}

void remplirPuissance(EtatSignal& etat) {
  for (int k = TableEchantillons::Premier; k <= TableEchantillons::Dernier; ++k) {
    const std::int32_t n = (etat.TableV[k] - 250) * (etat.TableI[k] - 250);
    etat.TableP[k] = lignePuissance(n);
  }
}

}  // namespace

// Every redraw calls this, but a redraw for the cursor, a check box or a repaint changes no
// input of the tables, and a phase slider changes the inputs of one table only: the 512 sines of
// a table are computed again only when its own inputs changed.
void CalculPoints(EtatSignal& etat) {
  const EntreesSinusoide entreesV{true, etat.Amplitude, etat.PhaseV, etat.Pulsation};
  const EntreesSinusoide entreesI{true, etat.Amplitude, etat.PhaseI, etat.Pulsation};
  const bool nouvelleV = !(etat.Memo.v == entreesV), nouvelleI = !(etat.Memo.i == entreesI);

  const Etendu amplitude = etat.Amplitude;
  if (nouvelleV) {
    remplirSinusoide(etat.TableV, etat.Pulsation, etat.PhaseV, amplitude);
    etat.Memo.v = entreesV;
  }
  if (nouvelleI) {
    // The current's height is a real third of the amplitude, divided before the product.
    remplirSinusoide(etat.TableI, etat.Pulsation, etat.PhaseI, amplitude / 3);
    etat.Memo.i = entreesI;
  }
  if (nouvelleV || nouvelleI) remplirPuissance(etat);
}

#include "model/SampleTables.h"

#include <algorithm>
#include <cmath>

#include "model/Extended.h"
#include "model/Rounding.h"

namespace {

// How close to a half-pixel the quick row may come before the extended sine decides. The quick
// row's error is below 1e-11 pixel: its angle, computed in doubles, is within 1e-14 rad of the
// extended one (|θ| < 16, five roundings of 2^-53 relative), the double sine is within one ulp,
// and the product and the sum add a few ulps of 500; so beyond this margin both rows round to the
// same integer, in any precision.
constexpr double MargeDemiPixel = 1e-9;

// The angle the 480 samples of the panel span, in doubles, as the quick angles compute it.
double vitesseRapide(double pulsation) { return (pulsation / 314) * 6.283185307179586; }

double angleRapide(double pulsation, double phase, int k) {
  return ((vitesseRapide(pulsation) * k) / 480) + ((phase - 1) / 100);
}

// The angle of sample k, each step rounded as an extended operation stores it. The angles stay in
// extended precision: storing one as a double moves samples that sit on an exact half by a pixel
// (a phase of 1 makes the phase term 0, and every 40th angle is then a multiple of π/6).
Etendu angle(double pulsation, double phase, int k) {
  const Etendu vitesse = EnEtendu(EnEtendu(static_cast<Etendu>(pulsation) / 314) * EnEtendu(DeuxPi));
  const Etendu temps = EnEtendu(EnEtendu(vitesse * k) / 480);
  return EnEtendu(temps + EnEtendu(EnEtendu(static_cast<Etendu>(phase) - 1) / 100));
}

// round(sin θ × hauteur + 250), halves to even, with the sine in extended precision, from the
// quick sine `sinusRapide` of the same sample. The double sine costs a tenth of the extended one
// and gives the same row unless the value lies within the margin of a half; there the extended
// computation is done as it always is.
std::int32_t ligneSinus(double sinusRapide, double pulsation, double phase, int k, Etendu hauteur) {
  const double rapide = sinusRapide * static_cast<double>(hauteur) + 250;
  if (std::abs(rapide - std::floor(rapide) - 0.5) > MargeDemiPixel)
    return static_cast<std::int32_t>(std::nearbyint(rapide));
  const Etendu sinus = EnEtendu(std::sin(angle(pulsation, phase, k)));
  return ArrondiEntier(EnEtendu(EnEtendu(sinus * hauteur) + 250));
}

// The quick sines of a block of samples: the library's sine and cosine at its first, then a
// rotation by the angle between two samples for each next one. Within a block the rotated sine
// stays within 1e-14 of the library's at the sample's own quick angle (each rotation adds a few
// units of 2^-53, and the quick angles themselves step by that angle within 1e-14 rad), so the
// rows keep their error below 1e-11 pixel, far inside the margin; each block starts afresh.
constexpr int Bloc = 32;

void remplirSinusoide(TableEchantillons& table, double pulsation, double phase, Etendu hauteur) {
  const double pas = vitesseRapide(pulsation) / 480;
  const double sinPas = std::sin(pas), cosPas = std::cos(pas);
  for (int debut = TableEchantillons::Premier; debut <= TableEchantillons::Dernier; debut += Bloc) {
    const double theta = angleRapide(pulsation, phase, debut);
    double s = std::sin(theta), c = std::cos(theta);
    const int fin = std::min(debut + Bloc, TableEchantillons::Dernier + 1);
    for (int k = debut; k < fin; ++k) {
      table[k] = ligneSinus(s, pulsation, phase, k, hauteur);
      const double suivant = s * cosPas + c * sinPas;
      c = c * cosPas - s * sinPas;
      s = suivant;
    }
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

// Scaled, the product is rounded in doubles, which every platform computes alike.
void remplirPuissance(EtatSignal& etat, double rapport) {
  for (int k = TableEchantillons::Premier; k <= TableEchantillons::Dernier; ++k) {
    const std::int32_t n = (etat.TableV[k] - 250) * (etat.TableI[k] - 250);
    etat.TableP[k] = rapport == 1 ? lignePuissance(n)
                                  : static_cast<std::int32_t>(std::nearbyint(250 - (n * rapport) / 100));
  }
}

}  // namespace

// Every redraw calls this, but a redraw for the cursor, a check box or a repaint changes no
// input of the tables, and a phase slider changes the inputs of one table only: the 512 sines of
// a table are computed again only when its own inputs changed.
// The current's height is a real third of the amplitude, divided before the product.
void CalculerTables(EtatSignal& etat) { CalculerTables(etat, EnEtendu(static_cast<Etendu>(etat.Amplitude) / 3)); }

void CalculerTables(EtatSignal& etat, Etendu hauteurCourant, double rapportPuissance) {
  const Etendu amplitude = etat.Amplitude;
  const EntreesSinusoide entreesV{true, amplitude, etat.PhaseV, etat.Pulsation};
  const EntreesSinusoide entreesI{true, hauteurCourant, etat.PhaseI, etat.Pulsation};
  const bool nouvelleV = !(etat.Memo.v == entreesV), nouvelleI = !(etat.Memo.i == entreesI);

  if (nouvelleV) {
    remplirSinusoide(etat.TableV, etat.Pulsation, etat.PhaseV, amplitude);
    etat.Memo.v = entreesV;
  }
  if (nouvelleI) {
    remplirSinusoide(etat.TableI, etat.Pulsation, etat.PhaseI, hauteurCourant);
    etat.Memo.i = entreesI;
  }
  if (nouvelleV || nouvelleI || etat.Memo.rapportPuissance != rapportPuissance) {
    remplirPuissance(etat, rapportPuissance);
    etat.Memo.rapportPuissance = rapportPuissance;
    etat.Memo.traces.calculees = false;  // the oscilloscope's traces are overwritten
  }
}

void CalculerSinusoide(TableEchantillons& table, EntreesSinusoide& memo, double pulsation, double phase, Etendu hauteur) {
  const EntreesSinusoide entrees{true, hauteur, phase, pulsation};
  if (memo == entrees) return;
  remplirSinusoide(table, pulsation, phase, hauteur);
  memo = entrees;
}

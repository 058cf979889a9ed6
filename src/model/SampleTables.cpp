#include "model/SampleTables.h"

#include <cmath>

#include "model/Extended.h"
#include "model/Rounding.h"

namespace {

// The angles stay in extended precision: storing one as a double moves samples that sit on an
// exact half by a pixel.
void remplirSinusoide(TableEchantillons& table, double pulsation, double phase, Etendu hauteur) {
  for (int k = TableEchantillons::Premier; k <= TableEchantillons::Dernier; ++k) {
    const Etendu theta = ((((static_cast<Etendu>(pulsation) / 314) * DeuxPi) * k) / 480) +
                         ((static_cast<Etendu>(phase) - 1) / 100);
    table[k] = ArrondiEntier((std::sin(theta) * hauteur) + 250);
  }
}

}  // namespace

void CalculPoints(EtatSignal& etat) {
  const Etendu amplitude = etat.Amplitude;
  remplirSinusoide(etat.TableV, etat.Pulsation, etat.PhaseV, amplitude);
  // The current's height is a real third of the amplitude, divided before the product.
  remplirSinusoide(etat.TableI, etat.Pulsation, etat.PhaseI, amplitude / 3);

  for (int k = TableEchantillons::Premier; k <= TableEchantillons::Dernier; ++k) {
    const std::int32_t n = (etat.TableV[k] - 250) * (etat.TableI[k] - 250);
    etat.TableP[k] = ArrondiEntier(250 - (static_cast<Etendu>(n) / 100));
  }
}

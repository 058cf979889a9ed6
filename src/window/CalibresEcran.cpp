// The calibres of the options "Oscilloscope" and "XY (Lissajous)": what the screen shows of the
// model, and the user's choice of each calibre.

#include <algorithm>
#include <limits>

#include "window/GardeGestionnaire.h"
#include "window/TForm1.h"

// U from the amplitude, I from the mode's powers (mA there), infinite in a short circuit.
EcranOscilloscope TForm1::Ecran() const {
  const Puissances p = PuissancesAffichees();
  const double courant = p.Illimitees ? std::numeric_limits<double>::infinity() : p.I / 1000;
  return CalculerEcran(calibres_, -Etat.Amplitude, courant, Etat.PhaseV, Etat.PhaseI, Etat.Pulsation);
}

void TForm1::ChoisirCalibre(Voie voie, std::optional<int> indice) {
  if (indice) {
    const PlageCalibres p = PlageDe(voie);
    indice = std::clamp(*indice, p.min, p.max);
  }
  if (calibres_.De(voie) == indice) return;
  GardeGestionnaire garde(pile_, TraceGestionnaires, "ChoisirCalibre");
  calibres_.De(voie) = indice;
  if (CalibresMontres()) RedessinComplet();
  if (VueCalibres) VueCalibres();
}

// From the calibre shown: a step down below the automatic calibre leaves it where it is.
void TForm1::ChangerCalibre(Voie voie, int pas) {
  const EcranOscilloscope e = Ecran();
  const double crete = voie == Voie::Tension ? e.creteV : voie == Voie::Courant ? e.creteI : e.cretePuissance;
  const int montre = e.calibres.De(voie);
  const PlageCalibres p = PlageDe(voie);
  const int nouveau = std::clamp(montre + pas, p.min, p.max);
  if (CalibreEffectif(voie, nouveau, crete) == montre) return;
  ChoisirCalibre(voie, nouveau);
}

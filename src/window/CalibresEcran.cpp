// The calibres of the options "Oscilloscope" and "XY (Lissajous)": what the screen shows of the
// model, and the user's choice of each calibre.

#include <algorithm>
#include <limits>

#include "window/CommandesCalibres.h"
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

void ExecuterCommandeCalibre(TForm1& f, const CommandeCalibre& c) {
  if (!c.tous) return f.ChangerCalibre(c.voie, c.pas);
  for (const Voie v : {Voie::Tension, Voie::Courant, Voie::Puissance, Voie::Temps}) f.ChoisirCalibre(v, std::nullopt);
}

// Only while the calibres are shown: the panel takes no key otherwise.
bool ToucheCalibre(TForm1& f, char touche) {
  if (!f.CalibresMontres()) return false;
  for (const CommandeCalibre& c : CommandesCalibres)
    if (c.touche == touche) {
      ExecuterCommandeCalibre(f, c);
      return true;
    }
  return false;
}

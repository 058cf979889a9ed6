#include "model/Oscilloscope.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/NumberText.h"
#include "texts/Textes.h"

namespace {

constexpr double Racine2 = 1.4142135623730951;

// The sample tables' angle, in doubles (SampleTables.h).
double angle(double pulsation, double phase, int k) {
  return (((pulsation / 314) * 6.283185307179586 * k) / 480) + ((phase - 1) / 100);
}

// A crest beyond four divisions of the largest calibre (a series L, C near resonance has no bound
// but its resistance's absence) runs along the graticule's edge, as a scope's trace leaves the
// screen; clamped before the conversion, so no value is too large for an int.
int ligne(double x, double calibre) {
  const double bord = DivisionsDemiHauteur * PixelsParDivision;
  const double y = std::clamp(PixelsParDivision * x / calibre, -bord, bord);
  return static_cast<int>(std::nearbyint(LigneAxeOscilloscope - y));
}

}  // namespace

EcranOscilloscope CalculerEcran(const ChoixCalibres& choix, double U, double courant, double phaseV, double phaseI,
                                double pulsation) {
  EcranOscilloscope e;
  e.U = U;
  e.courantFini = std::isfinite(courant);
  e.I = e.courantFini ? courant : 0;
  e.creteV = U * Racine2;
  e.creteI = e.I * Racine2;
  e.cretePuissance = e.creteV * e.creteI * (1 + std::abs(std::cos((phaseV - phaseI) / 100))) / 2;
  e.phaseV = phaseV, e.phaseI = phaseI, e.pulsation = pulsation;
  e.calibres.v = CalibreEffectif(Voie::Tension, choix.v, e.creteV);
  e.calibres.i = CalibreEffectif(Voie::Courant, choix.i, e.creteI);
  e.calibres.p = CalibreEffectif(Voie::Puissance, choix.p, e.cretePuissance);
  e.calibres.t = CalibreEffectif(Voie::Temps, choix.t, 0);
  return e;
}

double CalibreEnUnites(const EcranOscilloscope& e, Voie voie) {
  switch (voie) {
    case Voie::Tension: return ValeurCalibre(e.calibres.v);
    case Voie::Courant: return ValeurCalibre(e.calibres.i);
    case Voie::Puissance: return ValeurCalibre(e.calibres.p);
    case Voie::Temps: break;
  }
  return ValeurCalibre(e.calibres.t);
}

int LigneSurCalibre(const EcranOscilloscope& e, Voie voie, double x) { return ligne(x, CalibreEnUnites(e, voie)); }

double LargeurDivision(const EcranOscilloscope& e) { return ValeurCalibre(e.calibres.t) * 1000 * PixelsParMilliseconde; }

// The sines of a block of 32 samples from the library's sine and cosine at its first, then a
// rotation by the angle between two samples, as the sample tables do (SampleTables.cpp): within a
// block they stay within 1e-14 of the library's, far under a pixel's rounding.
constexpr int Bloc = 32;

template <class F>
void parBlocs(double pulsation, double phase, F&& echantillon) {
  const double pas = (pulsation / 314) * 6.283185307179586 / 480;
  const double sinPas = std::sin(pas), cosPas = std::cos(pas);
  for (int debut = TableEchantillons::Premier; debut <= TableEchantillons::Dernier; debut += Bloc) {
    const double theta = angle(pulsation, phase, debut);
    double sn = std::sin(theta), cs = std::cos(theta);
    const int fin = std::min(debut + Bloc, TableEchantillons::Dernier + 1);
    for (int k = debut; k < fin; ++k) {
      echantillon(k, sn);
      const double suivant = sn * cosPas + cs * sinPas;
      cs = cs * cosPas - sn * sinPas;
      sn = suivant;
    }
  }
}

void CalculerTraces(EtatSignal& etat, const EcranOscilloscope& e) {
  const EntreesTraces entrees{true,
                              {e.creteV, e.creteI, e.phaseV, e.phaseI, e.pulsation, double(e.calibres.v),
                               double(e.calibres.i), double(e.calibres.p)}};
  if (etat.Memo.traces == entrees) return;
  const double cv = ValeurCalibre(e.calibres.v), ci = ValeurCalibre(e.calibres.i), cp = ValeurCalibre(e.calibres.p);
  std::array<double, TableEchantillons::Dernier> v{};
  parBlocs(e.pulsation, e.phaseV, [&](int k, double sn) {
    v[std::size_t(k - 1)] = e.creteV * sn;
    etat.TableV[k] = ligne(v[std::size_t(k - 1)], cv);
  });
  parBlocs(e.pulsation, e.phaseI, [&](int k, double sn) {
    const double i = e.creteI * sn;
    etat.TableI[k] = ligne(i, ci);
    etat.TableP[k] = ligne(v[std::size_t(k - 1)] * i, cp);
  });
  etat.Memo.traces = entrees;
  etat.Memo.v.calculee = etat.Memo.i.calculee = false;  // the original's tables are gone
}

std::string TexteTensionCrete(const EcranOscilloscope& e, std::string_view sep) {
  return catalogue::oscilloscope::TensionCrete(
      {.efficace = ReelEnTexte(e.U, sep), .crete = ReelMesure(e.creteV, 1, sep)});
}

// Both in the RMS value's unit: mA to tenths below 1 A, A to hundredths from there.
std::string TexteCourantCrete(const EcranOscilloscope& e, std::string_view sep) {
  using namespace catalogue::oscilloscope;
  const bool milli = e.I < 0.9995;
  const double facteur = milli ? 1000 : 1;
  const int decimales = milli ? 1 : 2;
  const std::string efficace = ReelMesure(e.I * facteur, decimales, sep),
                    crete = ReelMesure(e.creteI * facteur, decimales, sep);
  return milli ? CourantCreteMilliamperes({.efficace = efficace, .crete = crete})
               : CourantCreteAmperes({.efficace = efficace, .crete = crete});
}

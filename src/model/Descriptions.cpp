#include "model/Descriptions.h"

#include <cmath>
#include <numbers>

#include "model/Puissances.h"
#include "model/Readouts.h"
#include "model/Rounding.h"
#include "texts/Textes.h"

namespace {

// 24 pixels of the time axis per millisecond.
double millisecondes(double positionT) { return positionT / 24; }

// From 10^6 (a circuit's current near a short circuit) in engineering notation, as the readouts.
std::string dixiemes(double x, std::string_view sep) {
  if (std::fabs(x) >= 1e6) return ReelIngenieur(x, 4, sep);
  return ReelEnTexte(ArrondiDecimal(x, -1), sep);
}

// θ = ω·t + φ in radians at the cursor's instant.
double angle(const EtatSignal& etat, double phase) {
  // The pulsation is per second, hence the division by 1000, and phases are held in hundredths of
  // a radian. PositionT = 120 is 5 ms; with Pulsation = 314 and no phase, θ = 314 × 5 / 1000 =
  // 1.57.
  return etat.Pulsation * millisecondes(etat.PositionT) / 1000 + phase / 100;
}

// The angle in degrees within [0, 360), to the tenth.
std::string degresDansLeTour(double radians, std::string_view sep) {
  // fmod keeps the sign of its dividend, so a negative angle needs one turn added: -30 becomes
  // 330.
  double degres = std::fmod(radians * 180 / std::numbers::pi, 360);
  if (degres < 0) degres += 360;
  // Rounding can reach the excluded end of the range: 359.97 rounds to 360, which must read 0.
  double arrondi = ArrondiDecimal(degres, -1);
  if (arrondi >= 360) arrondi = 0;
  return ReelEnTexte(arrondi, sep);
}

double tensionEfficace(const EtatSignal& etat) { return -etat.Amplitude; }
// In mA: a third of the volts, or the circuit's.
double courantEfficace(const EtatSignal& etat, const VuePanneaux& vue) {
  return vue.circuit ? vue.courantCircuit : tensionEfficace(etat) / 3;
}
// As the readout of i(t) rounds it.
std::string texteCourant(const EtatSignal& etat, const VuePanneaux& vue, std::string_view sep) {
  if (!vue.circuit) return ReelEnTexte(CourantEfficaceAffiche(etat.Amplitude), sep);
  return TexteCourantCircuit(vue.courantCircuit, sep);
}
// The current is shown: its box checked, and a finite current; p(t) likewise.
bool courantFini(const VuePanneaux& vue) { return !(vue.circuit && vue.courtCircuit); }
bool courantMontre(const VuePanneaux& vue) { return vue.courant && courantFini(vue); }
bool puissanceMontree(const VuePanneaux& vue) { return vue.puissance && courantFini(vue); }
std::string_view etatPuissance(const VuePanneaux& vue) {
  using namespace catalogue::descriptions;
  if (!vue.puissance) return CourbeMasquee();
  return courantFini(vue) ? CourbeAffichee() : CourantIllimite();
}

double tensionInstantanee(const EtatSignal& etat) {
  // √2 turns the RMS value into the peak: 230 V at θ = 1.57 gives about 325.3 V.
  return tensionEfficace(etat) * std::numbers::sqrt2 * std::sin(angle(etat, etat.PhaseV));
}
double courantInstantane(const EtatSignal& etat, const VuePanneaux& vue) {
  return courantEfficace(etat, vue) * std::numbers::sqrt2 * std::sin(angle(etat, etat.PhaseI));
}

// How i(t) stands to v(t), from the phase shift the readout shows.
std::string relationDuCourant(const EtatSignal& etat, std::string_view sep, std::string_view reference) {
  const double ecart = etat.PhaseV - etat.PhaseI;
  const double degres = DegresAffiches(ecart);
  // The circuit's phase shift is no whole number of hundredths: one that the readout rounds to 0°
  // is said as the readout shows it.
  using namespace catalogue::descriptions;
  if (ecart == 0 || degres == 0) return EnPhase({.reference = reference});
  if (std::fabs(degres) == 180) return EnOpposition({.reference = reference});
  const std::string valeur = ReelEnTexte(std::fabs(degres), sep);
  return degres > 0 ? EnRetard({.degres = valeur, .reference = reference})
                    : EnAvance({.degres = valeur, .reference = reference});
}

// What the option "Puissances" writes on the oscillogram, in its words: the line of the mean of
// p(t) (drawn with p(t) only) stands at P, the mean of p = v·i over a period.
// With the circuit on, the powers are those of its current and phase shift, as the window draws them.
std::string phrasePuissances(const EtatSignal& etat, const VuePanneaux& vue, std::string_view sep) {
  GrandeursCircuit g;
  g.I = vue.courantCircuit;
  g.PhiDegres = vue.phiCircuit;
  g.K = vue.facteurCircuit;
  g.KP = vue.facteurPuissanceCircuit;
  g.CourtCircuit = vue.courtCircuit;
  const Puissances p = vue.circuit ? CalculerPuissances(etat, g) : CalculerPuissances(etat);
  std::string texte;
  if (puissanceMontree(vue)) texte += " " + catalogue::descriptions::MoyennePuissance({.valeur = ReelMesure(p.P, 2, sep), .echelle = TexteEchellePuissance(p, sep)});
  const auto lignes = TextesPuissances(p, sep);
  return texte + " " +
         catalogue::descriptions::Puissances(
             {.active = lignes[0], .reactive = lignes[1], .apparente = lignes[2], .cosphi = lignes[3]});
}

}  // namespace

std::string TexteValeurAmplitude(int position) {
  return catalogue::descriptions::ValeurAmplitude({.valeur = EntierEnTexte(-position)});
}

std::string TexteValeurPhase(int position, std::string_view sep) {
  return catalogue::descriptions::ValeurPhase(
      {.radians = ReelAvecDecimales(position / 100.0, 2, sep), .degres = ReelEnTexte(DegresAffiches(position), sep)});
}

std::string TexteValeurInstant(int position, std::string_view sep) {
  return catalogue::descriptions::ValeurInstant({.valeur = ReelAvecDecimales(millisecondes(position), 2, sep)});
}

std::string TexteValeurPulsation(int position, std::string_view sep) {
  return catalogue::descriptions::ValeurFrequence({.valeur = ReelEnTexte(FrequenceAffichee(position), sep)});
}

std::string PhraseInstant(const EtatSignal& etat, const VuePanneaux& vue, std::string_view sep) {
  const double v = tensionInstantanee(etat), i = courantInstantane(etat, vue);
  using namespace catalogue::descriptions;
  const std::string t = ReelEnTexte(ArrondiDecimal(millisecondes(etat.PositionT), -2), sep);
  const std::string tension = dixiemes(v, sep);
  const bool avecI = courantMontre(vue);
  if (!puissanceMontree(vue))
    return avecI ? InstantI({.t = t, .v = tension, .i = dixiemes(i, sep)}) : Instant({.t = t, .v = tension});
  const std::string p = dixiemes(v * i / 1000, sep);
  return avecI ? InstantIP({.t = t, .v = tension, .i = dixiemes(i, sep), .p = p})
               : InstantP({.t = t, .v = tension, .p = p});
}

std::string DescriptionOscillogramme(const EtatSignal& etat, const VuePanneaux& vue, std::string_view sep) {
  using namespace catalogue::descriptions;
  // The description is its sentences one after the other.
  std::string texte(AxeDesTemps());
  texte += ' ';
  if (!vue.courbes) return texte + std::string(CourbesEffacees());
  std::string courant;
  if (courantMontre(vue))
    courant = CourantTrace({.courant = texteCourant(etat, vue, sep), .relation = relationDuCourant(etat, sep, "v(t)")});
  else
    courant = vue.courant ? CourantIllimite() : CourbeMasquee();
  texte += Courbes({.tension = ReelEnTexte(tensionEfficace(etat), sep),
                    .frequence = ReelEnTexte(FrequenceAffichee(etat.Pulsation), sep),
                    .phase = ReelEnTexte(etat.PhaseV / 100, sep),
                    .courant = courant,
                    .puissance = etatPuissance(vue)});
  if (vue.puissances) texte += phrasePuissances(etat, vue, sep);
  const std::string instant = PhraseInstant(etat, vue, sep);
  return texte + " " + (vue.curseurTrace ? CurseurTrace({.instant = instant}) : Curseur({.instant = instant}));
}

std::string DescriptionEchelle() {
  return std::string(catalogue::descriptions::Echelle());
}

std::string DescriptionDiagramme(const EtatSignal& etat, const VuePanneaux& vue, std::string_view sep) {
  const std::string instant = ReelEnTexte(ArrondiDecimal(millisecondes(etat.PositionT), -2), sep);
  using namespace catalogue::descriptions;
  if (!vue.courbes) return std::string(AxesSeuls());
  const std::string tension = ReelEnTexte(tensionEfficace(etat), sep);
  const std::string angleV = degresDansLeTour(angle(etat, etat.PhaseV), sep);
  if (courantMontre(vue))
    return Diagramme({.instant = instant,
                      .tension = tension,
                      .angleV = angleV,
                      .courant = texteCourant(etat, vue, sep),
                      .angleI = degresDansLeTour(angle(etat, etat.PhaseI), sep),
                      .relation = relationDuCourant(etat, sep, "V")});
  if (vue.courant) return DiagrammeCourtCircuit({.instant = instant, .tension = tension, .angleV = angleV});
  return DiagrammeSansI({.instant = instant, .tension = tension, .angleV = angleV});
}

#include "model/Descriptions.h"

#include <cmath>
#include <numbers>

#include "model/Puissances.h"
#include "model/Readouts.h"
#include "model/Rounding.h"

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
  return etat.Pulsation * millisecondes(etat.PositionT) / 1000 + phase / 100;
}

// The angle in degrees within [0, 360), to the tenth.
std::string degresDansLeTour(double radians, std::string_view sep) {
  double degres = std::fmod(radians * 180 / std::numbers::pi, 360);
  if (degres < 0) degres += 360;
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
// The current is shown: its box checked, and a finite current.
bool courantMontre(const VuePanneaux& vue) { return vue.courant && !(vue.circuit && vue.courtCircuit); }

double tensionInstantanee(const EtatSignal& etat) {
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
  if (ecart == 0 || degres == 0) return "en phase avec " + std::string(reference);
  if (std::fabs(degres) == 180) return "en opposition de phase avec " + std::string(reference);
  const std::string sens = degres > 0 ? "en retard de " : "en avance de ";
  return sens + ReelEnTexte(std::fabs(degres), sep) + "° sur " + std::string(reference);
}

// What the option "Puissances" writes on the oscillogram, in its words: the line of the mean of
// p(t) (drawn with p(t) only) stands at P, the mean of p = v·i over a period.
// With the circuit on, the powers are those of its current and phase shift, as the window draws them.
std::string phrasePuissances(const EtatSignal& etat, const VuePanneaux& vue, std::string_view sep) {
  GrandeursCircuit g;
  g.I = vue.courantCircuit;
  g.PhiDegres = vue.phiCircuit;
  g.K = vue.facteurCircuit;
  g.CourtCircuit = vue.courtCircuit;
  const Puissances p = vue.circuit ? CalculerPuissances(etat, g) : CalculerPuissances(etat);
  std::string texte;
  if (vue.puissance)
    texte += " Moyenne de p(t) tracée en tirets (P moy) : " + ReelMesure(p.P, 2, sep) + " W.";
  texte += " Puissances :";
  const char* entre = " ";
  for (const std::string& ligne : TextesPuissances(p, sep)) {
    texte += entre + ligne;
    entre = " ; ";
  }
  return texte + ".";
}

}  // namespace

std::string TexteValeurAmplitude(int position) { return EntierEnTexte(-position) + " V"; }

std::string TexteValeurPhase(int position, std::string_view sep) {
  return ReelAvecDecimales(position / 100.0, 2, sep) + " rad (" + ReelEnTexte(DegresAffiches(position), sep) + "°)";
}

std::string TexteValeurInstant(int position, std::string_view sep) {
  return ReelAvecDecimales(millisecondes(position), 2, sep) + " ms";
}

std::string TexteValeurPulsation(int position, std::string_view sep) {
  return ReelEnTexte(FrequenceAffichee(position), sep) + " Hz";
}

std::string PhraseInstant(const EtatSignal& etat, const VuePanneaux& vue, std::string_view sep) {
  const double v = tensionInstantanee(etat), i = courantInstantane(etat, vue);
  std::string texte = "t = " + ReelEnTexte(ArrondiDecimal(millisecondes(etat.PositionT), -2), sep) +
                      " ms : v = " + dixiemes(v, sep) + " V";
  if (courantMontre(vue)) texte += ", i = " + dixiemes(i, sep) + " mA";
  if (vue.puissance && !(vue.circuit && vue.courtCircuit)) texte += ", p = " + dixiemes(v * i / 1000, sep) + " W";
  return texte;
}

std::string DescriptionOscillogramme(const EtatSignal& etat, const VuePanneaux& vue, std::string_view sep) {
  std::string texte = "Axe des temps de 0 à 20 ms. ";
  if (!vue.courbes) return texte + "Courbes effacées : « Tracer-courbe(s) » les trace à nouveau.";
  texte += "v(t) : " + ReelEnTexte(tensionEfficace(etat), sep) + " V efficaces, " +
           ReelEnTexte(FrequenceAffichee(etat.Pulsation), sep) + " Hz, phase à l'origine " +
           ReelEnTexte(etat.PhaseV / 100, sep) + " rad ; i(t) : ";
  if (courantMontre(vue))
    texte += texteCourant(etat, vue, sep) + " mA efficaces, " + relationDuCourant(etat, sep, "v(t)");
  else if (vue.courant)
    texte += "non tracée, courant illimité (court-circuit)";
  else
    texte += "masquée";
  texte += " ; p(t) : ";
  texte += vue.puissance ? "affichée." : "masquée.";
  if (vue.puissances) texte += phrasePuissances(etat, vue, sep);
  texte += vue.curseurTrace ? " Curseur de temps tracé à " : " Curseur de temps à ";
  return texte + PhraseInstant(etat, vue, sep) + ".";
}

std::string DescriptionEchelle() {
  return "Graduation verticale de -330 à 330 par pas de 30, le zéro sur l'axe des temps.";
}

std::string DescriptionDiagramme(const EtatSignal& etat, const VuePanneaux& vue, std::string_view sep) {
  const std::string instant = ReelEnTexte(ArrondiDecimal(millisecondes(etat.PositionT), -2), sep);
  if (!vue.courbes) return "Axes seuls : les vecteurs ont été effacés.";
  std::string texte = "À t = " + instant + " ms, vecteur V : " + ReelEnTexte(tensionEfficace(etat), sep) + " V à " +
                      degresDansLeTour(angle(etat, etat.PhaseV), sep) + "°";
  if (courantMontre(vue))
    texte += " ; vecteur I : " + texteCourant(etat, vue, sep) + " mA à " +
             degresDansLeTour(angle(etat, etat.PhaseI), sep) + "°, " + relationDuCourant(etat, sep, "V");
  else if (vue.courant)
    texte += " ; vecteur I : non tracé, courant illimité (court-circuit)";
  else
    texte += " ; vecteur I : masqué";
  return texte + ".";
}

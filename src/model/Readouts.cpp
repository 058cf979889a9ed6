#include "model/Readouts.h"

#include "model/Extended.h"
#include "model/Rounding.h"
#include "texts/Textes.h"

namespace {

// "+" before a phase of zero or more; a negative phase brings its own minus sign.
std::string_view signeDuTemps(double phase) { return phase >= 0 ? "+" : ""; }

std::string expression(std::string_view nom, Etendu valeurEfficace, double pulsation, double phase,
                       std::string_view sep, int chiffresPhase = 0) {
  const Etendu radians = static_cast<Etendu>(phase) / 100;
  std::string textePhase(signeDuTemps(phase));
  textePhase += ReelEnTexte(chiffresPhase ? ArrondiDecimal(static_cast<double>(radians), -chiffresPhase) : radians, sep);
  return catalogue::lectures::Expression({.nom = nom,
                                      .efficace = ReelEnTexte(valeurEfficace, sep),
                                      .pulsation = ReelEnTexte(pulsation, sep),
                                      .phase = textePhase});
}

}  // namespace

std::string ExpressionV(const EtatSignal& etat, std::string_view sep) {
  return expression("v(t)", -etat.Amplitude, etat.Pulsation, etat.PhaseV, sep);
}

double CourantEfficaceAffiche(std::int32_t amplitude) {
  const double d = static_cast<double>(static_cast<Etendu>(-amplitude) / 3);
  return ArrondiDecimal(d, -1);
}

double DegresAffiches(double ecartCentiemes) {
  return ArrondiDecimal(static_cast<double>((static_cast<Etendu>(ecartCentiemes) * 180) / 314), -1);
}

double FrequenceAffichee(double pulsation) {
  const double g = static_cast<double>((static_cast<Etendu>(pulsation) / 628) * 100);
  return ArrondiDecimal(g, -2);
}

std::string ExpressionI(const EtatSignal& etat, std::string_view sep) {
  return expression("i(t)", CourantEfficaceAffiche(etat.Amplitude), etat.Pulsation, etat.PhaseI, sep);
}

double CalculerDephasage(const EtatSignal& etat) {
  const Etendu ecart = static_cast<Etendu>(etat.PhaseV) - etat.PhaseI;
  return static_cast<double>((ecart * 180) / 314);
}

std::string TexteDephasage(EtatSignal& etat, std::string_view sep) {
  const Etendu ecart = static_cast<Etendu>(etat.PhaseV) - etat.PhaseI;
  etat.Dephasage = CalculerDephasage(etat);
  return catalogue::lectures::Dephasage(
      {.radians = ReelEnTexte(ecart / 100, sep), .degres = ReelEnTexte(ArrondiDecimal(etat.Dephasage, -1), sep)});
}

std::string ExpressionICircuit(const EtatSignal& etat, double courant, std::string_view sep) {
  return expression("i(t)", ArrondiDecimal(courant, -1), etat.Pulsation, etat.PhaseI, sep, 3);
}

std::string TexteDephasageCircuit(EtatSignal& etat, std::string_view sep) {
  const Etendu ecart = static_cast<Etendu>(etat.PhaseV) - etat.PhaseI;
  etat.Dephasage = static_cast<double>((ecart * 180) / 314);
  return catalogue::lectures::Dephasage({.radians = ReelEnTexte(ArrondiDecimal(static_cast<double>(ecart / 100), -3), sep),
                                     .degres = ReelEnTexte(ArrondiDecimal(etat.Dephasage, -1), sep)});
}

std::string TexteFrequence(const EtatSignal& etat, std::string_view sep) {
  return catalogue::lectures::Frequence({.valeur = ReelEnTexte(FrequenceAffichee(etat.Pulsation), sep)});
}

std::string TextePeriode(const EtatSignal& etat, std::string_view sep) {
  const double h = static_cast<double>((628 / static_cast<Etendu>(etat.Pulsation)) * 10);
  return catalogue::lectures::Periode({.valeur = ReelEnTexte(ArrondiDecimal(h, -2), sep)});
}

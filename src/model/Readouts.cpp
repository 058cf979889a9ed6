/*
 * Builds the display texts from the signal state: each value is computed in extended precision,
 * narrowed to double where it must be rounded, written by the number formatters and put into a
 * catalogue sentence. The two expressions for i(t) and the one for v(t) share a single helper. The
 * phase-shift builders also store the new Dephasage in the state, so they are the ones that take
 * it non-const.
 */
#include "model/Readouts.h"

#include <cmath>

#include "model/Extended.h"
#include "model/Rounding.h"
#include "texts/Textes.h"

namespace {

// The phase's radians as written, and "+" before them when that text is zero or more (a phase of
// −0.0004 written "0" is "+0"); a negative phase brings its own minus sign.
std::string expression(std::string_view nom, std::string_view valeurEfficace, double pulsation, double phase,
                       std::string_view sep, int chiffresPhase = 0) {
  const Etendu radians = static_cast<Etendu>(phase) / 100;
  // Zero digits means the phase is written as it is. Otherwise the sign test below sees the
  // rounded value, so sign and digits agree.
  const Etendu ecrit = chiffresPhase ? ArrondiDecimal(static_cast<double>(radians), -chiffresPhase) : radians;
  const std::string textePhase = (ecrit >= 0 ? "+" : "") + ReelEnTexte(ecrit, sep);
  return catalogue::lectures::Expression(
      {.nom = nom, .efficace = valeurEfficace, .pulsation = ReelEnTexte(pulsation, sep), .phase = textePhase});
}

}  // namespace

std::string ExpressionV(const EtatSignal& etat, std::string_view sep) {
  return expression("v(t)", ReelEnTexte(-etat.Amplitude, sep), etat.Pulsation, etat.PhaseV, sep);
}

// The amplitude is stored with the opposite sign to the one shown: −230 gives 230 / 3 = 76.666…,
// which rounds to 76.7.
double CourantEfficaceAffiche(std::int32_t amplitude) {
  const double d = static_cast<double>(static_cast<Etendu>(-amplitude) / 3);
  return ArrondiDecimal(d, -1);
}

double DegresAffiches(double ecartCentiemes) {
  return ArrondiDecimal(static_cast<double>((static_cast<Etendu>(ecartCentiemes) * 180) / 314), -1);
}

double FrequenceAffichee(double pulsation) {
  // Dividing by 628 and multiplying by 100 takes 2π as 6.28, so 314 gives exactly 50, and 100
  // gives 15.92 after rounding.
  const double g = static_cast<double>((static_cast<Etendu>(pulsation) / 628) * 100);
  return ArrondiDecimal(g, -2);
}

std::string ExpressionI(const EtatSignal& etat, std::string_view sep) {
  return expression("i(t)", ReelEnTexte(CourantEfficaceAffiche(etat.Amplitude), sep), etat.Pulsation, etat.PhaseI,
                    sep);
}

double CalculerDephasage(const EtatSignal& etat) {
  // Phases are in hundredths of a radian and 314 of them count as 180°, so a difference of 157
  // gives exactly 90. The result stays unrounded.
  const Etendu ecart = static_cast<Etendu>(etat.PhaseV) - etat.PhaseI;
  return static_cast<double>((ecart * 180) / 314);
}

std::string TexteDephasage(EtatSignal& etat, std::string_view sep) {
  const Etendu ecart = static_cast<Etendu>(etat.PhaseV) - etat.PhaseI;
  // Must precede the return, which reads the field. Only the text is rounded: a difference of 100
  // stores 57.32… and reads 1 radian, 57.3 degrees.
  etat.Dephasage = CalculerDephasage(etat);
  return catalogue::lectures::Dephasage(
      {.radians = ReelEnTexte(ecart / 100, sep), .degres = ReelEnTexte(ArrondiDecimal(etat.Dephasage, -1), sep)});
}

std::string ExpressionICircuit(const EtatSignal& etat, double courant, std::string_view sep) {
  return expression("i(t)", TexteCourantCircuit(courant, sep), etat.Pulsation, etat.PhaseI, sep, 3);
}

std::string TexteCourantCircuit(double courant, std::string_view sep) {
  const double dixiemes = ArrondiDecimal(courant, -1);
  // The limit is tested on the rounded tenths, so 999999.96 already reads 1.000E6; the unrounded
  // current is passed on to avoid rounding twice.
  if (std::fabs(dixiemes) >= 1e6) return ReelIngenieur(courant, 4, sep);
  return ReelEnTexte(dixiemes, sep);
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
  // The result is in milliseconds: 314 gives 20 and 100 gives 62.8. The pulsation is the divisor,
  // so it must not be zero.
  const double h = static_cast<double>((628 / static_cast<Etendu>(etat.Pulsation)) * 10);
  return catalogue::lectures::Periode({.valeur = ReelEnTexte(ArrondiDecimal(h, -2), sep)});
}

std::string TexteFrequenceDepart() { return catalogue::lectures::Frequence({.valeur = "50"}); }
std::string TextePeriodeDepart() { return catalogue::lectures::Periode({.valeur = "20"}); }

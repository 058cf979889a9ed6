#pragma once
// The texts of the five display boxes, built from the signal state. Each builder returns a fresh
// text in UTF-8; nothing is kept. The expressions read v(t) = V√2 · sin(ω·t + φ): "Rac(2)" is √2
// and the dots are multiplication signs, so only the numbers take the decimal separator.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/EtatSignal.h"
#include "model/NumberText.h"

std::string ExpressionV(const EtatSignal& etat, std::string_view separateur = SeparateurParDefaut);
std::string ExpressionI(const EtatSignal& etat, std::string_view separateur = SeparateurParDefaut);

// ((PhaseV − PhaseI) × 180) / 314, in degrees: the value the phase-shift box stores in Dephasage.
double CalculerDephasage(const EtatSignal& etat);

// Recomputes Dephasage first: this is the one place where it is written.
std::string TexteDephasage(EtatSignal& etat, std::string_view separateur = SeparateurParDefaut);

// With the circuit on, the current and the phase of i come from the components: PhaseI is no
// longer a whole number, so its radians are shown to thousandths, and the current is `courant` mA.
std::string ExpressionICircuit(const EtatSignal& etat, double courant,
                               std::string_view separateur = SeparateurParDefaut);
// The RMS current of the circuit as i(t) writes it: mA to tenths, from 10^6 mA in engineering
// notation ("766.7E9").
std::string TexteCourantCircuit(double courant, std::string_view separateur = SeparateurParDefaut);
std::string TexteDephasageCircuit(EtatSignal& etat, std::string_view separateur = SeparateurParDefaut);

std::string TexteFrequence(const EtatSignal& etat, std::string_view separateur = SeparateurParDefaut);
std::string TextePeriode(const EtatSignal& etat, std::string_view separateur = SeparateurParDefaut);

// The numbers the boxes show, for other texts that must agree with them: the RMS current in mA
// (rounded to tenths), a phase difference given in hundredths of a radian as degrees (tenths),
// and the frequency in Hz (hundredths).
double CourantEfficaceAffiche(std::int32_t amplitude);
double DegresAffiches(double ecartCentiemes);
double FrequenceAffichee(double pulsation);

// The frequency and period boxes start with these fixed texts; they equal what the builders give
// at the start pulsation of 314 rad/s.
std::string TexteFrequenceDepart();
std::string TextePeriodeDepart();

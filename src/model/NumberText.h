#pragma once
// Text forms of numbers. Every number on the screen goes through these two.
// The decimal separator is one character (UTF-8), the user's regional setting; "." by default.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Extended.h"

inline constexpr std::string_view SeparateurParDefaut = ".";

// General form: at most 15 significant digits, trailing zeros dropped, no plus sign, no thousands
// separator, no padding. 230 → "230", 76.7 → "76.7", 0.05 → "0.05", 0.00001 → "1E-5".
std::string ReelEnTexte(Etendu x, std::string_view separateur = SeparateurParDefaut);

// Exactly `decimales` digits after the separator (0 to 6), rounded as ArrondiDecimal rounds, for
// texts that read as a measure with its precision: 0 → "0.00", 120 / 24 → "5.00", −1.5708 → "-1.57".
// A value that rounds to zero has no minus sign.
std::string ReelAvecDecimales(double x, int decimales, std::string_view separateur = SeparateurParDefaut);

// Engineering notation, as a calculator's ENG mode shows it: `chiffres` significant digits (1 to
// 15) and an exponent that is a multiple of 3, trailing zeros kept unless `sansZeros`:
// 766666639549 → "766.7E9", −0.000001234 → "-1.234E-6", 5E9 with sansZeros → "5E9".
// Nothing goes through an integer type, so no value is too large for it.
std::string ReelIngenieur(double x, int chiffres, std::string_view separateur = SeparateurParDefaut,
                          bool sansZeros = false);

// The form the readouts of a measure take: exactly `decimales` digits after the separator (as
// ReelAvecDecimales) while |x| < 10^6, in engineering notation to 4 significant digits beyond
// (10^6 and more of a unit no longer reads as a number of that unit).
std::string ReelMesure(double x, int decimales, std::string_view separateur = SeparateurParDefaut);

// Decimal digits, "-" before a negative number: 0 → "0", −330 → "-330".
std::string EntierEnTexte(std::int32_t i);

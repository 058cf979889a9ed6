#pragma once
// Decimal text to double and back, correctly rounded and whatever the process's locale: what
// lets a value written for an address or a script read back to the same double.

#include <optional>
#include <string>
#include <string_view>

// A value's decimal digits, without leading or trailing zeros, and the power of ten of the
// first one: 0.0047 is {"47", -3}, 1000 is {"1", 3}. Zero is {"0", 0}.
struct ChiffresDecimaux {
  std::string chiffres;
  int exposant = 0;
};

// `texte` in the form DIGITS[.DIGITS][e[-]DIGITS], ASCII only, as the nearest double; nullopt
// for a text not in that form or a value beyond the doubles (overflow, or a non-zero value that
// rounds to zero).
std::optional<double> LireDecimalExact(std::string_view texte);

// The fewest digits that read back to the same double (`valeur` finite and not negative).
ChiffresDecimaux ChiffresLesPlusCourts(double valeur);

// The value rounded to `significatifs` digits (1 to 17), trailing zeros dropped.
ChiffresDecimaux ChiffresArrondis(double valeur, int significatifs);

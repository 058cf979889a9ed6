#pragma once
// Values with an SI prefix, as a lab writes them on parts: "4,7µ", "4.7u", "1k", "470m".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads a positive or zero decimal number written with "." or with `separateur`, then optionally
// one space, then optionally one prefix among p n u µ m k M G. The whole text must be used: no
// sign, no exponent, no second prefix ("1kk"), nothing empty. Returns the nearest double.
std::optional<double> LireValeurSI(std::string_view texte, std::string_view separateur = ".");

// The value with the prefix that puts it between 1 and 1000, six significant digits at most,
// trailing zeros dropped: 2.2e-6 → "2,2µ" (with ","), 1000 → "1k", 0.47 → "470m".
std::string ValeurSIEnTexte(double valeur, std::string_view separateur = ".");

// chiffres × 10^exposant as the nearest double: one correctly rounded operation wherever chiffres
// < 2^53 and |exposant| ≤ 22 (every value a part is marked with), two beyond.
double DoubleDecimal(std::uint64_t chiffres, int exposant);

// The value as LireValeurSI reads it back to the same double, with a point and an ASCII prefix
// ("u" for micro), as few digits as that takes: what an address or a script carries.
std::string ValeurSIExacte(double valeur);

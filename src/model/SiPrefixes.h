#pragma once
// Values with an SI prefix, as a lab writes them on parts: "4,7µ", "4.7u", "1k", "470m", "1kΩ",
// "4,7 µF", "4.7e-6", "10 000".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads a positive or zero decimal number and returns the nearest double. The grammar, whole
// text used:
//   number   digits, or 1 to 3 digits then groups of three after a space ("10 000", with an
//            ordinary, no-break or narrow no-break space), then optionally a decimal mark and
//            digits; at least one digit in all
//   mark     ".", "," or `separateur` (the window's). A comma that is not the window's mark,
//            followed by exactly three digits ("10,000", "4,700k"), is refused: English writes
//            its thousands separator so, and the value would be read 1000 times too small
//   exponent optionally "e" or "E", a sign or none, and digits
//   then     optionally one space, then optionally one prefix among p n u µ m k M G, then
//            optionally `unite` ("Ω", "H", "F"); a space must be followed by one of them
// No sign before the number, no second prefix ("1kk"), nothing empty. Any number of digits is
// read, correctly rounded.
std::optional<double> LireValeurSI(std::string_view texte, std::string_view separateur = {},
                                   std::string_view unite = {});

// The value with the prefix that puts it between 1 and 1000, six significant digits at most,
// trailing zeros dropped: 2.2e-6 → "2,2µ" (with ","), 1000 → "1k", 0.47 → "470m".
std::string ValeurSIEnTexte(double valeur, std::string_view separateur = ".");

// chiffres × 10^exposant as the nearest double, in one correctly rounded conversion.
double DoubleDecimal(std::uint64_t chiffres, int exposant);

// The value as LireValeurSI reads it back to the same double, with a point and an ASCII prefix
// ("u" for micro), as few digits as that takes: what an address or a script carries.
std::string ValeurSIExacte(double valeur);

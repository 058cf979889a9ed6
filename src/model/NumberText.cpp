/*
 * Turns numbers into display text, taking the digits from snprintf and placing separator, padding
 * zeros and exponent by hand. The general form works on a digit string and a decimal exponent from
 * chiffresSignificatifs. ReelMesure picks between fixed decimals and engineering notation by the
 * size of the rounded value.
 */
#include "model/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/Rounding.h"

namespace {

struct Chiffres {
  std::string chiffres;  // significant digits, no trailing zeros, at least one
  int exposant;          // E with |x| = 0.d1d2d3… × 10^E
};

// |x| to 18 significant digits (printf rounds halves to even), then to 15, a 16th digit of 5 or
// more rounding up.
Chiffres chiffresSignificatifs(Etendu valeurAbsolue) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.17Le", valeurAbsolue);
  // tampon is "d.ddddddddddddddddde±XX"
  std::string chiffres;
  chiffres += tampon[0];
  chiffres.append(tampon + 2, 17);
  // The +1 turns d.ddd × 10^n into 0.dddd × 10^(n+1): 230 prints as 2.300…e+02 and gives E = 3.
  int exposant = std::atoi(tampon + 20) + 1;

  const bool arrondirVersLeHaut = chiffres[15] >= '5';
  chiffres.resize(15);
  if (arrondirVersLeHaut) {
    int i = 14;
    while (i >= 0 && chiffres[static_cast<std::size_t>(i)] == '9') chiffres[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
      ++chiffres[static_cast<std::size_t>(i)];
    } else {  // 999…9 carried into a new leading digit
      // The digits are all zeros here, so a 1 goes in front, one zero is dropped to stay at 15
      // digits, and E grows by one.
      chiffres.insert(chiffres.begin(), '1');
      chiffres.pop_back();
      ++exposant;
    }
  }
  while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();
  return {chiffres, exposant};
}

}  // namespace

std::string ReelEnTexte(Etendu x, std::string_view separateur) {
  if (x == 0) return "0";  // also −0: never print "-0"
  const auto [chiffres, E] = chiffresSignificatifs(std::fabs(x));
  std::string texte = x < 0 ? "-" : "";

  if (E > 15 || E < -3) {
    texte += chiffres[0];
    if (chiffres.size() > 1) {
      texte += separateur;
      texte.append(chiffres, 1);
    }
    texte += 'E';
    texte += std::to_string(E - 1);
  } else if (E >= 1) {
    const std::size_t entiers = static_cast<std::size_t>(E);
    // 230 has digits 23 and E = 3, so one zero is appended; 76.7 has 767 and E = 2, so the
    // separator follows the second digit.
    if (chiffres.size() <= entiers) {
      texte += chiffres;
      texte.append(entiers - chiffres.size(), '0');
    } else {
      texte.append(chiffres, 0, entiers);
      texte += separateur;
      texte.append(chiffres, entiers);
    }
  } else {
    texte += '0';
    texte += separateur;
    texte.append(static_cast<std::size_t>(-E), '0');
    texte += chiffres;
  }
  return texte;
}

std::string ReelIngenieur(double x, int chiffres, std::string_view separateur, bool sansZeros) {
  if (x == 0 || !std::isfinite(x)) return "0";
  char tampon[48];
  std::snprintf(tampon, sizeof tampon, "%.*e", chiffres - 1, std::fabs(x));
  // tampon is "d.ddde±XX" (no point for one digit); the rounding may already have carried
  std::string mantisse;
  const char* c = tampon;
  for (; *c != 'e'; ++c)
    if (*c != '.') mantisse += *c;
  const int exposant = std::atoi(c + 1);
  // Rounds down to a multiple of 3 for negative exponents too, where plain division would go
  // towards zero: −4 gives −(6 / 3) × 3 = −6, leaving three integer digits.
  const int exposant3 = (exposant >= 0 ? exposant / 3 : -((2 - exposant) / 3)) * 3;
  const std::size_t entiers = static_cast<std::size_t>(exposant - exposant3 + 1);  // 1 to 3
  // With one digit asked for, 5E8 has the mantissa 5 but three integer digits, so it is padded to
  // read 500E6.
  if (mantisse.size() < entiers) mantisse.append(entiers - mantisse.size(), '0');
  std::string decimales = mantisse.substr(entiers);
  if (sansZeros)
    while (!decimales.empty() && decimales.back() == '0') decimales.pop_back();
  std::string texte = x < 0 ? "-" : "";
  texte.append(mantisse, 0, entiers);
  if (!decimales.empty()) texte.append(separateur).append(decimales);
  return texte + "E" + std::to_string(exposant3);
}

std::string ReelMesure(double x, int decimales, std::string_view separateur) {
  if (!std::isfinite(x)) return "0";
  // Testing the rounded value sends 999999.996 at two decimals to engineering notation instead of
  // printing 1000000.00; x itself is passed on, so it is rounded only once.
  if (std::fabs(ArrondiDecimal(x, -decimales)) >= 1e6) return ReelIngenieur(x, 4, separateur);
  return ReelAvecDecimales(x, decimales, separateur);
}

std::string EntierEnTexte(std::int32_t i) { return std::to_string(i); }

std::string ReelAvecDecimales(double x, int decimales, std::string_view separateur) {
  double arrondi = ArrondiDecimal(x, -decimales);
  if (arrondi == 0) arrondi = 0;  // −0 becomes +0
  char tampon[48];
  std::snprintf(tampon, sizeof tampon, "%.*f", decimales, arrondi);
  std::string texte;
  for (const char* c = tampon; *c; ++c) {
    // A UTF-8 separator may take several bytes, so the text is rebuilt rather than patched in
    // place.
    if (*c == '.')
      texte += separateur;
    else
      texte += *c;
  }
  return texte;
}

#include "model/DecimalExact.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

// Natively, fast_float reads and std::to_chars writes, correctly rounded and whatever the locale.
// The page's standard library (the browser compiler's libc++) has neither for doubles, and
// fast_float's tables or the C library's strtod would take the single file over its size: there
// the browser's own Number() reads (correctly rounded, and the grammar is checked here first),
// and the C library's printf, which is exact, writes more digits until they read back.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <fast_float/fast_float.h>
#endif
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define DEPHASAGE_TO_CHARS_FLOTTANT 1
#endif

#ifdef __EMSCRIPTEN__
// clang-format off
EM_JS(double, nombreDuNavigateur, (const char* texte), { return Number(UTF8ToString(texte)); });
// clang-format on
#endif

namespace {

bool chiffre(char c) { return c >= '0' && c <= '9'; }

bool bienForme(std::string_view t) {
  std::size_t i = 0;
  const auto chiffres = [&] {
    const std::size_t debut = i;
    while (i < t.size() && chiffre(t[i])) ++i;
    return i > debut;
  };
  if (!chiffres()) return false;
  if (i < t.size() && t[i] == '.' && (++i, !chiffres())) return false;
  if (i < t.size() && t[i] == 'e') {
    ++i;
    if (i < t.size() && t[i] == '-') ++i;
    if (!chiffres()) return false;
  }
  return i == t.size();
}

bool zero(std::string_view t) {
  for (const char c : t) {
    if (c == 'e') return true;
    if (c != '0' && c != '.') return false;
  }
  return true;
}

// "4.7e-03" (or "4,7e-03", a locale's point) into its digits and exponent.
ChiffresDecimaux depuisScientifique(std::string_view texte) {
  ChiffresDecimaux d;
  std::size_t i = 0;
  for (; i < texte.size() && texte[i] != 'e'; ++i)
    if (chiffre(texte[i])) d.chiffres += texte[i];
  const bool negatif = i + 1 < texte.size() && texte[i + 1] == '-';
  for (++i; i < texte.size(); ++i)
    if (chiffre(texte[i])) d.exposant = d.exposant * 10 + (texte[i] - '0');
  if (negatif) d.exposant = -d.exposant;
  while (d.chiffres.size() > 1 && d.chiffres.back() == '0') d.chiffres.pop_back();
  if (d.chiffres == "0") d.exposant = 0;
  return d;
}

// The value in scientific notation with `precision` digits after the first.
std::string scientifique(double valeur, int precision) {
  char tampon[40];
#ifdef DEPHASAGE_TO_CHARS_FLOTTANT
  const auto fin = precision < 0
                       ? std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::scientific).ptr
                       : std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::scientific,
                                       precision).ptr;
  return {tampon, fin};
#else
  if (precision >= 0) {
    std::snprintf(tampon, sizeof tampon, "%.*e", precision, valeur);
    return tampon;
  }
  for (int p = 0; p < 17; ++p) {
    std::snprintf(tampon, sizeof tampon, "%.*e", p, valeur);
    const ChiffresDecimaux d = depuisScientifique(tampon);
    const auto entier = static_cast<int>(d.chiffres.size()) - 1;
    if (LireDecimalExact(d.chiffres + "e" + std::to_string(d.exposant - entier)) == valeur)
      break;
  }
  return tampon;
#endif
}

}  // namespace

std::optional<double> LireDecimalExact(std::string_view texte) {
  if (!bienForme(texte)) return std::nullopt;
#ifdef __EMSCRIPTEN__
  const double valeur = nombreDuNavigateur(std::string(texte).c_str());
  if (!std::isfinite(valeur)) return std::nullopt;
#else
  double valeur = 0;
  const auto r = fast_float::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (r.ec != std::errc{} || r.ptr != texte.data() + texte.size() || !std::isfinite(valeur)) return std::nullopt;
#endif
  if (valeur == 0 && !zero(texte)) return std::nullopt;  // rounded to zero
  return valeur;
}

ChiffresDecimaux ChiffresLesPlusCourts(double valeur) {
  if (!(valeur > 0) || !std::isfinite(valeur)) return {"0", 0};
  return depuisScientifique(scientifique(valeur, -1));
}

ChiffresDecimaux ChiffresArrondis(double valeur, int significatifs) {
  if (!(valeur > 0) || !std::isfinite(valeur)) return {"0", 0};
  return depuisScientifique(scientifique(valeur, significatifs < 1 ? 0 : significatifs > 17 ? 16 : significatifs - 1));
}

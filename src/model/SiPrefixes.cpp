#include "model/SiPrefixes.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {

struct Prefixe {
  std::string_view texte;
  int exposant;
};
// "µ" is both the micro sign U+00B5 and the Greek mu U+03BC, which keyboards give alike.
constexpr std::array Prefixes{
    Prefixe{"p", -12}, Prefixe{"n", -9}, Prefixe{"u", -6}, Prefixe{"\xC2\xB5", -6}, Prefixe{"\xCE\xBC", -6},
    Prefixe{"m", -3},  Prefixe{"k", 3},  Prefixe{"M", 6},  Prefixe{"G", 9},
};

bool chiffre(char c) { return c >= '0' && c <= '9'; }

}  // namespace

double DoubleDecimal(std::uint64_t chiffres, int exposant) {
  const auto puissance = [](int n) {
    double p = 1;
    for (int i = 0; i < n; ++i) p *= 10;  // exact up to 10^22
    return p;
  };
  double valeur = static_cast<double>(chiffres);
  while (exposant > 22) valeur *= puissance(22), exposant -= 22;
  while (exposant < -22) valeur /= puissance(22), exposant += 22;
  return exposant >= 0 ? valeur * puissance(exposant) : valeur / puissance(-exposant);
}

// Digits are gathered as a whole number and a count of decimals rather than handed to strtod,
// which would read the decimal point of the process's locale.
std::optional<double> LireValeurSI(std::string_view texte, std::string_view separateur) {
  std::uint64_t chiffres = 0;
  int significatifs = 0, decimales = 0;
  std::size_t i = 0;
  bool virgule = false, unChiffre = false;
  while (i < texte.size()) {
    if (chiffre(texte[i])) {
      if (significatifs > 0 || texte[i] != '0') ++significatifs;
      if (significatifs > 17) return std::nullopt;  // more digits than a double holds
      chiffres = chiffres * 10 + static_cast<std::uint64_t>(texte[i++] - '0');
      if (virgule) ++decimales;
      unChiffre = true;
    } else if (!virgule && (texte[i] == '.' || (!separateur.empty() && texte.substr(i).starts_with(separateur)))) {
      i += texte[i] == '.' ? 1 : separateur.size();
      virgule = true;
    } else {
      break;
    }
  }
  if (!unChiffre) return std::nullopt;
  std::string_view reste = texte.substr(i);
  if (reste.starts_with(' ')) reste.remove_prefix(1);
  int exposant = 0;
  if (!reste.empty()) {
    bool trouve = false;
    for (const Prefixe& p : Prefixes)
      if (reste == p.texte) {
        exposant = p.exposant;
        trouve = true;
      }
    if (!trouve) return std::nullopt;
  } else if (i != texte.size()) {
    return std::nullopt;  // a trailing space alone
  }
  return DoubleDecimal(chiffres, exposant - decimales);
}

namespace {

// The value with the prefix that puts it between 1 and 1000, to `chiffres` significant digits,
// trailing zeros dropped; micro written `micro`.
std::string ecrireSI(double valeur, std::string_view separateur, int chiffres, std::string_view micro) {
  if (!(valeur > 0) || !std::isfinite(valeur)) return "0";
  int groupe = static_cast<int>(std::floor(std::log10(valeur) / 3));
  groupe = groupe < -4 ? -4 : groupe > 3 ? 3 : groupe;
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "%.*g", chiffres, valeur / std::pow(10.0, 3 * groupe));
  std::string texte = tampon;
  if (texte == "1000" && groupe < 3) {  // 999.9995… printed as 1000 belongs to the next prefix
    texte = "1";
    ++groupe;
  }
  if (const auto point = texte.find('.'); point != std::string::npos) texte.replace(point, 1, separateur);
  const std::array<std::string_view, 8> noms{"p", "n", micro, "m", "", "k", "M", "G"};
  return texte + std::string(noms[static_cast<std::size_t>(groupe + 4)]);
}

}  // namespace

std::string ValeurSIEnTexte(double valeur, std::string_view separateur) {
  return ecrireSI(valeur, separateur, 6, "\xC2\xB5");
}

// The fewest digits that read back to the same double; 17 digits at most, which holds any double
// to within the reader's last rounding.
std::string ValeurSIExacte(double valeur) {
  std::string texte;
  for (int chiffres = 6; chiffres <= 17; ++chiffres) {
    texte = ecrireSI(valeur, ".", chiffres, "u");
    if (LireValeurSI(texte) == valeur) break;
  }
  return texte;
}

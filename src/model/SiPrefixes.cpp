#include "model/SiPrefixes.h"

#include <array>
#include <charconv>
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

std::optional<double> LireValeurSI(std::string_view texte, std::string_view separateur) {
  std::string nombre;
  std::size_t i = 0;
  bool virgule = false, chiffres = false;
  while (i < texte.size()) {
    if (chiffre(texte[i])) {
      nombre += texte[i++];
      chiffres = true;
    } else if (!virgule && (texte[i] == '.' || (!separateur.empty() && texte.substr(i).starts_with(separateur)))) {
      nombre += '.';
      i += texte[i] == '.' ? 1 : separateur.size();
      virgule = true;
    } else {
      break;
    }
  }
  if (!chiffres) return std::nullopt;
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
  // Read as "4.7e-6" in one go, so the result is the nearest double to the decimal value.
  nombre += "e" + std::to_string(exposant);
  double valeur = 0;
  const auto [fin, code] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), valeur);
  if (code != std::errc{} || fin != nombre.data() + nombre.size() || !std::isfinite(valeur)) return std::nullopt;
  return valeur;
}

std::string ValeurSIEnTexte(double valeur, std::string_view separateur) {
  if (!(valeur > 0) || !std::isfinite(valeur)) return "0";
  int groupe = static_cast<int>(std::floor(std::log10(valeur) / 3));
  groupe = groupe < -4 ? -4 : groupe > 3 ? 3 : groupe;
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%.6g", valeur / std::pow(10.0, 3 * groupe));
  std::string texte = tampon;
  if (texte == "1000" && groupe < 3) {  // 999.9995… printed as 1000 belongs to the next prefix
    texte = "1";
    ++groupe;
  }
  if (const auto point = texte.find('.'); point != std::string::npos) texte.replace(point, 1, separateur);
  static constexpr std::array<std::string_view, 8> Noms{"p", "n", "\xC2\xB5", "m", "", "k", "M", "G"};
  return texte + std::string(Noms[static_cast<std::size_t>(groupe + 4)]);
}

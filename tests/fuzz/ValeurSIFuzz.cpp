// libFuzzer harness for the reader of values with an SI prefix ("4,7µ", "1 000", "4.7e-6F"): the
// input's first byte picks the window's separator and the unit, the rest is the text. The reader's
// answer is checked against a second reading of the same grammar, written apart from it: a regular
// expression for the form and the C library's strtod for the number, so that a text one of them
// takes and the other refuses, or a value one ulp away, stops the run. A value read must also
// come back as itself from its exact writing, and from a field's writing with the window's
// separator within the six digits it keeps. Built and run by scripts/fuzz.sh.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <utility>

#include "model/SiPrefixes.h"

namespace {

// The separators a window may have (LireSeparateur's) and the units the fields take, with none.
constexpr std::string_view Separateurs[] = {"", ".", ",", "\xD9\xAB", "'", "\xC2\xB7"};
constexpr std::string_view Unites[] = {"", "\xCE\xA9", "H", "F"};

[[noreturn]] void faute(const char* quoi, std::string_view texte, std::string_view separateur, std::string_view unite) {
  std::fprintf(stderr, "valeur_si_fuzz: %s\n  text: \"%.*s\"  separator: \"%.*s\"  unit: \"%.*s\"\n", quoi,
               static_cast<int>(texte.size()), texte.data(), static_cast<int>(separateur.size()), separateur.data(),
               static_cast<int>(unite.size()), unite.data());
  std::abort();
}

// Escapes what a regular expression would read as an operator.
std::string litteral(std::string_view s) {
  std::string r;
  for (const char c : s) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) r += '\\';
    r += c;
  }
  return r;
}

std::string sansEspaces(const std::string& chiffres) {
  std::string r;
  for (const char c : chiffres)
    if (c >= '0' && c <= '9') r += c;
  return r;
}

// The grammar as the reader's header states it, as one regular expression.
std::regex grammaireDe(std::string_view separateur, std::string_view unite) {
  const std::string espace = "(?: |\xC2\xA0|\xE2\x80\xAF)";
  std::string marque = "\\.|,";
  if (!separateur.empty()) marque += "|" + litteral(separateur);
  std::string unites = litteral(unite);
  if (unite == "\xCE\xA9") unites += "|\xE2\x84\xA6";  // the ohm sign
  return std::regex("([0-9]{1,3}(?:" + espace + "[0-9]{3})+|[0-9]*)" +  // 1: whole part
                             "(?:(" + marque + ")([0-9]*))?" +                    // 2: mark, 3: decimals
                             "(?:[eE]([+-]?[0-9]+))?" +                           // 4: exponent
                             "(" + espace + "?)" +                                // 5: space
                             "(p|n|u|\xC2\xB5|\xCE\xBC|m|k|M|G)?" +               // 6: prefix
                             "(" + (unite.empty() ? std::string() : "(?:" + unites + ")?") + ")");  // 7: unit
}

// The text read in one match of the grammar, the number by strtod.
std::optional<double> lireAutrement(const std::string& texte, std::string_view separateur,
                                    const std::regex& grammaire) {
  std::smatch m;
  if (!std::regex_match(texte, m, grammaire)) return std::nullopt;
  const std::string entier = sansEspaces(m[1].str()), decimales = m[3].str();
  if (entier.empty() && decimales.empty()) return std::nullopt;
  if (m[2].str() == "," && separateur != "," && decimales.size() == 3) return std::nullopt;  // "10,000"
  if (m[5].length() > 0 && m[6].length() == 0 && m[7].length() == 0) return std::nullopt;    // "1 "
  long exposant = 0;
  if (m[4].matched) {
    const std::string e = m[4].str();
    const std::size_t debut = std::min(e.find_first_not_of("+-0"), e.size());
    const long valeur = e.size() - debut > 9 ? 100000000L : debut == e.size() ? 0 : std::stol(e.substr(debut));
    exposant = e[0] == '-' ? -valeur : valeur;
  }
  static constexpr std::pair<std::string_view, int> Prefixes[] = {
      {"p", -12}, {"n", -9}, {"u", -6}, {"\xC2\xB5", -6}, {"\xCE\xBC", -6}, {"m", -3}, {"k", 3}, {"M", 6}, {"G", 9}};
  for (const auto& [p, puissance] : Prefixes)
    if (m[6].str() == p) exposant += puissance;
  const std::string nombre = (entier.empty() ? "0" : entier) + "." + decimales + "e" + std::to_string(exposant);
  const double valeur = std::strtod(nombre.c_str(), nullptr);
  if (!std::isfinite(valeur)) return std::nullopt;
  if (valeur == 0 && (entier + decimales).find_first_not_of('0') != std::string::npos) return std::nullopt;
  return valeur;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille == 0) return 0;
  const std::size_t s = donnees[0] % std::size(Separateurs), u = donnees[0] / std::size(Separateurs) % std::size(Unites);
  const std::string_view separateur = Separateurs[s], unite = Unites[u];
  static std::optional<std::regex> grammaires[std::size(Separateurs)][std::size(Unites)];
  if (!grammaires[s][u]) grammaires[s][u] = grammaireDe(separateur, unite);
  const std::string texte(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
  const std::optional<double> lu = LireValeurSI(texte, separateur, unite);
  // The regular expression recurses once a character: beyond a few hundred, only the reader runs.
  if (texte.size() <= 300 && lu != lireAutrement(texte, separateur, *grammaires[s][u]))
    faute(lu ? "a text read that the grammar refuses, or to another double" : "a text of the grammar refused", texte,
          separateur, unite);
  if (!lu) return 0;
  if (LireValeurSI(ValeurSIExacte(*lu)) != lu) faute("the exact writing reads back to another double", texte, separateur, unite);
  // Six digits of a value far below the normal doubles are more than the double keeps.
  if (*lu < 1e-300) return 0;
  const std::string champ = ValeurSIEnTexte(*lu, separateur.empty() ? "." : separateur);
  const std::optional<double> relu = LireValeurSI(champ, separateur);
  if (!relu || std::fabs(*relu - *lu) > 6e-6 * *lu) faute("a field's writing reads back to another value", texte, separateur, unite);
  return 0;
}

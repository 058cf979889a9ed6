#include "model/SiPrefixes.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/DecimalExact.h"

namespace {

using std::string_view;

struct Prefixe {
  string_view texte;
  int exposant;
};
// "µ" is both the micro sign U+00B5 and the Greek mu U+03BC, which keyboards give alike.
constexpr std::array Prefixes{
    Prefixe{"p", -12}, Prefixe{"n", -9}, Prefixe{"u", -6}, Prefixe{"\xC2\xB5", -6}, Prefixe{"\xCE\xBC", -6},
    Prefixe{"m", -3},  Prefixe{"k", 3},  Prefixe{"M", 6},  Prefixe{"G", 9},
};
// The ordinary space, the no-break space and the narrow no-break space French puts before a unit
// and between groups of digits.
constexpr std::array Espaces{string_view{" "}, string_view{"\xC2\xA0"}, string_view{"\xE2\x80\xAF"}};
// An exponent beyond this reads as out of the doubles' range all the same.
constexpr int ExposantMax = 100000;

bool chiffre(char c) { return c >= '0' && c <= '9'; }

// Steps over one of `choix` at the start of `texte`; the length stepped over, 0 for none.
template <std::size_t N>
std::size_t unDe(string_view texte, const std::array<string_view, N>& choix) {
  for (const string_view c : choix)
    if (!c.empty() && texte.starts_with(c)) return c.size();
  return 0;
}

std::size_t chiffresEn(string_view texte, std::size_t i) {
  std::size_t n = 0;
  while (i + n < texte.size() && chiffre(texte[i + n])) ++n;
  return n;
}

// What a reading gathers: every digit of the number, how many of them come after the mark, and
// the power of ten the exponent and the prefix add.
struct Lecture {
  std::string chiffres;
  long decimales = 0;
  long exposant = 0;
  std::size_t i = 0;
};

// The integer part, grouped by threes after spaces or not grouped at all.
void lireEntier(string_view texte, Lecture& l) {
  std::size_t n = chiffresEn(texte, l.i);
  l.chiffres.append(texte.substr(l.i, n));
  l.i += n;
  if (n == 0 || n > 3) return;
  for (;;) {
    const std::size_t espace = unDe(texte.substr(l.i), Espaces);
    if (espace == 0 || chiffresEn(texte, l.i + espace) != 3) return;
    l.chiffres.append(texte.substr(l.i + espace, 3));
    l.i += espace + 3;
  }
}

bool lireFraction(string_view texte, string_view separateur, Lecture& l) {
  const std::array<string_view, 3> marques{".", ",", separateur};
  const std::size_t marque = unDe(texte.substr(l.i), marques);
  if (marque == 0) return true;
  const std::size_t n = chiffresEn(texte, l.i + marque);
  const bool virgule = texte.substr(l.i, marque) == "," && separateur != ",";
  l.i += marque;
  if (virgule && n == 3) return false;  // "10,000", "4,700k": a thousands separator in English
  l.chiffres.append(texte.substr(l.i, n));
  l.decimales = static_cast<long>(n);
  l.i += n;
  return true;
}

bool lireExposant(string_view texte, Lecture& l) {
  if (l.i >= texte.size() || (texte[l.i] != 'e' && texte[l.i] != 'E')) return true;
  std::size_t i = l.i + 1;
  const bool negatif = i < texte.size() && texte[i] == '-';
  if (i < texte.size() && (texte[i] == '-' || texte[i] == '+')) ++i;
  const std::size_t n = chiffresEn(texte, i);
  if (n == 0) return false;
  long e = 0;
  for (std::size_t k = 0; k < n; ++k) e = std::min<long>(e * 10 + (texte[i + k] - '0'), ExposantMax);
  l.exposant = negatif ? -e : e;
  l.i = i + n;
  return true;
}

// The optional space, prefix and unit: all that may follow the number.
bool lireSuite(string_view texte, string_view unite, Lecture& l) {
  string_view reste = texte.substr(l.i);
  const std::size_t espace = unDe(reste, Espaces);
  reste.remove_prefix(espace);
  for (const Prefixe& p : Prefixes)
    if (reste.starts_with(p.texte)) {
      reste.remove_prefix(p.texte.size());
      l.exposant += p.exposant;
      break;
    }
  // The ohm sign U+2126 is the Greek capital omega U+03A9 under another code point.
  if (!unite.empty() && (reste == unite || (unite == "\xCE\xA9" && reste == "\xE2\x84\xA6"))) reste = {};
  return reste.empty() && (espace == 0 || texte.size() > l.i + espace);
}

}  // namespace

double DoubleDecimal(std::uint64_t chiffres, int exposant) {
  return LireDecimalExact(std::to_string(chiffres) + "e" + std::to_string(exposant)).value_or(0);
}

std::optional<double> LireValeurSI(string_view texte, string_view separateur, string_view unite) {
  Lecture l;
  lireEntier(texte, l);
  if (!lireFraction(texte, separateur, l) || l.chiffres.empty()) return std::nullopt;
  if (!lireExposant(texte, l) || !lireSuite(texte, unite, l)) return std::nullopt;
  return LireDecimalExact(l.chiffres + "e" + std::to_string(l.exposant - l.decimales));
}

namespace {

// The digits with the prefix that puts them between 1 and 1000; micro written `micro`.
std::string ecrireSI(const ChiffresDecimaux& d, string_view separateur, string_view micro) {
  if (d.chiffres == "0") return "0";
  const int groupe = std::clamp(static_cast<int>(std::floor(d.exposant / 3.0)), -4, 3);
  const long entiers = d.exposant - 3 * groupe + 1;  // digits before the mark
  const long n = static_cast<long>(d.chiffres.size());
  std::string texte;
  if (entiers >= n)
    texte = d.chiffres + std::string(static_cast<std::size_t>(entiers - n), '0');
  else if (entiers <= 0)
    texte = "0" + std::string(separateur) + std::string(static_cast<std::size_t>(-entiers), '0') + d.chiffres;
  else
    texte = d.chiffres.substr(0, static_cast<std::size_t>(entiers)) + std::string(separateur) +
            d.chiffres.substr(static_cast<std::size_t>(entiers));
  const std::array<string_view, 8> noms{"p", "n", micro, "m", "", "k", "M", "G"};
  return texte + std::string(noms[static_cast<std::size_t>(groupe + 4)]);
}

}  // namespace

std::string ValeurSIEnTexte(double valeur, string_view separateur) {
  return ecrireSI(ChiffresArrondis(valeur, 6), separateur, "\xC2\xB5");
}

// The shortest digits that read back to the same double, which the reader's one correctly
// rounded conversion then does.
std::string ValeurSIExacte(double valeur) { return ecrireSI(ChiffresLesPlusCourts(valeur), ".", "u"); }

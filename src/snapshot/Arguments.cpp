#include "snapshot/Arguments.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "model/SignalState.h"

// The words are read by hand rather than with CLI11: the actions must run in command-line order
// across different options (--phase-i, then --click, then --ticks, …), and CLI11 2.1 gathers the
// values by option, which loses that order. A loop over the words keeps it, and each value is
// parsed strictly (the whole word, no exponent, no trailing garbage, no overflow).

namespace {

using std::string_view;

enum class Genre { Curseur, Case, Bouton, Tics, Separateur, Json, Png };

struct OptionConnue {
  string_view nom;
  Genre genre;
  int cible = 0;         // the Curseur or the Case
  int min = 0, max = 0;  // whole numbers, in the option's own unit
};

constexpr int TicsMax = 100000;

// --amplitude is in volts, while ScrollBar1 holds the negated volts (see SignalState.h).
constexpr std::array options{
    OptionConnue{"--amplitude", Genre::Curseur, int(Curseur::ScrollBar1), -PlageAmplitude.Max, -PlageAmplitude.Min},
    OptionConnue{"--phase-v", Genre::Curseur, int(Curseur::ScrollBar2), PlagePhase.Min, PlagePhase.Max},
    OptionConnue{"--phase-i", Genre::Curseur, int(Curseur::ScrollBar3), PlagePhase.Min, PlagePhase.Max},
    OptionConnue{"--time", Genre::Curseur, int(Curseur::ScrollBar4), PlagePositionT.Min, PlagePositionT.Max},
    OptionConnue{"--pulsation", Genre::Curseur, int(Curseur::ScrollBar8), PlagePulsation.Min, PlagePulsation.Max},
    OptionConnue{"--current", Genre::Case, int(Case::Courant)},
    OptionConnue{"--power", Genre::Case, int(Case::Puissance)},
    OptionConnue{"--animation", Genre::Case, int(Case::Auto)},
    OptionConnue{"--click", Genre::Bouton},
    OptionConnue{"--ticks", Genre::Tics, 0, 0, TicsMax},
    OptionConnue{"--decimal-separator", Genre::Separateur},
    OptionConnue{"--json", Genre::Json},
    OptionConnue{"--png", Genre::Png},
};

struct NomBouton {
  string_view nom;
  Bouton bouton;
};
constexpr std::array boutons{
    NomBouton{"nettoyage", Bouton::Nettoyage},       NomBouton{"initialisation", Bouton::Initialisation},
    NomBouton{"tracer", Bouton::Tracer},             NomBouton{"en-phase", Bouton::EnPhase},
    NomBouton{"quadrature-av", Bouton::QuadratureAV}, NomBouton{"quadrature-ar", Bouton::QuadratureAR},
    NomBouton{"opposition", Bouton::Opposition},
};

const OptionConnue* chercherOption(string_view mot) {
  for (const auto& o : options)
    if (o.nom == mot) return &o;
  return nullptr;
}

std::string nomsDesBoutons() {
  std::string noms;
  for (const auto& b : boutons) noms += (noms.empty() ? "" : ", ") + std::string(b.nom);
  return noms;
}

// What the option takes, as the messages say it.
std::string attendu(const OptionConnue& o) {
  switch (o.genre) {
    case Genre::Curseur:
    case Genre::Tics:
      return "a whole number from " + std::to_string(o.min) + " to " + std::to_string(o.max);
    case Genre::Case: return "on or off";
    case Genre::Bouton: return "one of " + nomsDesBoutons();
    case Genre::Separateur: return "one character";
    case Genre::Json: return "a file path, or - for standard output";
    case Genre::Png: return "a file path";
  }
  return {};
}

// A word quoted for a message: control characters are escaped, so the message stays one line.
std::string cite(string_view mot) {
  std::string s = "\"";
  for (const char c : mot) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) {
      char echappe[5];
      std::snprintf(echappe, sizeof echappe, "\\x%02X", u);
      s += echappe;
    } else {
      if (c == '"' || c == '\\') s += '\\';
      s += c;
    }
  }
  return s + "\"";
}

ErreurArguments erreur(string_view option, const std::string& texte) {
  return {std::string(option) + ": " + texte};
}

ErreurArguments valeurRefusee(const OptionConnue& o, string_view valeur) {
  return erreur(o.nom, cite(valeur) + " is not " + attendu(o));
}

// A whole word of decimal digits, with an optional sign, that fits in an int.
std::optional<int> entierStrict(string_view mot) {
  if (mot.size() > 1 && mot[0] == '+' && mot[1] >= '0' && mot[1] <= '9') mot.remove_prefix(1);
  int valeur = 0;
  const auto [fin, code] = std::from_chars(mot.data(), mot.data() + mot.size(), valeur);
  if (code != std::errc{} || fin != mot.data() + mot.size()) return std::nullopt;
  return valeur;
}

// Exactly one code point in well-formed UTF-8 (no overlong form, no surrogate, at most U+10FFFF):
// the readouts are UTF-8, and the JSON writer refuses anything else.
bool unCaractereUtf8(string_view mot) {
  if (mot.empty()) return false;
  const auto tete = static_cast<unsigned char>(mot[0]);
  std::size_t longueur = 0;
  char32_t point = 0;
  if (tete < 0x80) longueur = 1, point = tete;
  else if ((tete & 0xE0) == 0xC0) longueur = 2, point = tete & 0x1F;
  else if ((tete & 0xF0) == 0xE0) longueur = 3, point = tete & 0x0F;
  else if ((tete & 0xF8) == 0xF0) longueur = 4, point = tete & 0x07;
  else return false;
  if (mot.size() != longueur) return false;
  for (std::size_t k = 1; k < longueur; ++k) {
    const auto suite = static_cast<unsigned char>(mot[k]);
    if ((suite & 0xC0) != 0x80) return false;
    point = (point << 6) | (suite & 0x3F);
  }
  constexpr char32_t plusPetit[] = {0, 0, 0x80, 0x800, 0x10000};
  return point >= plusPetit[longueur] && point <= 0x10FFFF && !(point >= 0xD800 && point <= 0xDFFF);
}

std::optional<ErreurArguments> lireChemin(const OptionConnue& o, string_view valeur,
                                          std::optional<std::string>& chemin) {
  if (chemin) return erreur(o.nom, "given twice (give it once)");
  if (valeur.empty()) return valeurRefusee(o, valeur);
  // A PNG has no place on a terminal or in a pipe of text; only the JSON may go to standard output.
  if (o.genre == Genre::Png && valeur == SortieStandard) return valeurRefusee(o, valeur);
  chemin = std::string(valeur);
  return std::nullopt;
}

std::optional<ErreurArguments> lireValeur(const OptionConnue& o, string_view valeur, Plan& plan) {
  switch (o.genre) {
    case Genre::Curseur:
    case Genre::Tics: {
      const auto n = entierStrict(valeur);
      if (!n || *n < o.min || *n > o.max) return valeurRefusee(o, valeur);
      if (o.genre == Genre::Tics)
        plan.actions.push_back(Tics{*n});
      else {
        const auto curseur = static_cast<Curseur>(o.cible);
        plan.actions.push_back(PositionnerCurseur{curseur, curseur == Curseur::ScrollBar1 ? -*n : *n});
      }
      return std::nullopt;
    }
    case Genre::Case:
      if (valeur != "on" && valeur != "off") return valeurRefusee(o, valeur);
      plan.actions.push_back(Cocher{static_cast<Case>(o.cible), valeur == "on"});
      return std::nullopt;
    case Genre::Bouton:
      for (const auto& b : boutons)
        if (b.nom == valeur) {
          plan.actions.push_back(Cliquer{b.bouton});
          return std::nullopt;
        }
      return valeurRefusee(o, valeur);
    case Genre::Separateur:
      if (plan.separateur) return erreur(o.nom, "given twice (give it once)");
      if (!unCaractereUtf8(valeur)) return valeurRefusee(o, valeur);
      plan.separateur = std::string(valeur);
      return std::nullopt;
    case Genre::Json: return lireChemin(o, valeur, plan.json);
    case Genre::Png: return lireChemin(o, valeur, plan.png);
  }
  return std::nullopt;
}

// A following word that is itself an option means the value was left out (`--json --png x.png`
// would otherwise write the JSON into a file called "--png").
bool estUneOption(string_view mot) { return mot.starts_with("--") && mot.size() > 2; }

}  // namespace

std::variant<Plan, ErreurArguments> AnalyserArguments(const std::vector<std::string>& arguments) {
  Plan plan;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const string_view mot = arguments[i];
    if (mot == "--help") {
      plan.aide = true;
      continue;
    }
    if (mot == "--version") {
      plan.version = true;
      continue;
    }
    const OptionConnue* option = chercherOption(mot);
    if (!option && mot.starts_with("-")) return erreur(cite(mot), "unknown option (see --help)");
    if (!option) return erreur(cite(mot), "unexpected argument (every value follows its option; see --help)");
    const bool cheminAttendu = option->genre == Genre::Json || option->genre == Genre::Png;
    if (i + 1 == arguments.size() || (cheminAttendu && estUneOption(arguments[i + 1])))
      return erreur(option->nom, "missing value (" + attendu(*option) + ")");
    if (auto e = lireValeur(*option, arguments[++i], plan)) return *e;
  }
  if (plan.json && plan.png && *plan.json == *plan.png)
    return erreur("--png", cite(*plan.png) + " is also the --json path (give two different files)");
  return plan;
}

std::string TexteAide() {
  return R"aide(Usage: dephasage-snapshot [ACTION ...] [--decimal-separator C] [--json PATH] [--png PATH]

Starts the window's logic without a display, applies the actions in the order given, each as a
student's action on its control, then writes what the window shows.

Actions:
  --amplitude V        amplitude of v(t) in volts RMS, 0 to 250          e.g. --amplitude 250
  --phase-v N          phase at the origin of v(t), hundredths of a radian,
                       -629 to 629                                        e.g. --phase-v -157
  --phase-i N          phase at the origin of i(t), -629 to 629           e.g. --phase-i 157
  --time N             time cursor, pixels of the time axis, 0 to 480     e.g. --time 120
  --pulsation W        pulsation in rad/s, 214 to 414                     e.g. --pulsation 414
  --current on|off     the box "courant i(t)"                             e.g. --current on
  --power on|off       the box "puissance p(t)"                           e.g. --power on
  --animation on|off   the box "Animation = f(t)"                         e.g. --animation on
  --click NAME         a button: nettoyage, initialisation, tracer, en-phase,
                       quadrature-av, quadrature-ar, opposition           e.g. --click quadrature-av
  --ticks N            N ticks of the 200 ms timer, 0 to 100000           e.g. --ticks 160

Output:
  --decimal-separator C  the decimal separator of the readouts, one character (default ".")
  --json PATH          the state, the controls, the readouts and the sample tables as JSON
                       (- for standard output; the default when no --png is given)
  --png PATH           the picture of the three panels, 1097 x 513 pixels
  --help               this text
  --version            the version

Exit status: 0 on success, 1 when an output file cannot be written, 2 for bad arguments.

Example: dephasage-snapshot --power on --phase-i -157 --time 120 --png quadrature.png
)aide";
}

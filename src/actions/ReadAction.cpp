#include "actions/ReadAction.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <optional>

#include "model/EtatSignal.h"

namespace {

using std::string_view;

enum class Genre { Glissiere, Case, Option, Bouton, Tics };

struct ActionConnue {
  string_view nom;
  Genre genre;
  int cible = 0;         // the Glissiere, the Case or the OptionAffichage
  int min = 0, max = 0;  // whole numbers, in the action's own unit
};

constexpr int TicsMax = 100000;

// amplitude is in volts, while ScrollBar1 holds the negated volts (see EtatSignal.h).
constexpr std::array actions{
    ActionConnue{"amplitude", Genre::Glissiere, int(Glissiere::ScrollBar1), -PlageAmplitude.Max, -PlageAmplitude.Min},
    ActionConnue{"phase-v", Genre::Glissiere, int(Glissiere::ScrollBar2), PlagePhase.Min, PlagePhase.Max},
    ActionConnue{"phase-i", Genre::Glissiere, int(Glissiere::ScrollBar3), PlagePhase.Min, PlagePhase.Max},
    ActionConnue{"time", Genre::Glissiere, int(Glissiere::ScrollBar4), PlagePositionT.Min, PlagePositionT.Max},
    ActionConnue{"pulsation", Genre::Glissiere, int(Glissiere::ScrollBar8), PlagePulsation.Min, PlagePulsation.Max},
    ActionConnue{"current", Genre::Case, int(Case::Courant)},
    ActionConnue{"power", Genre::Case, int(Case::Puissance)},
    ActionConnue{"animation", Genre::Case, int(Case::Auto)},
    ActionConnue{"mean-power", Genre::Option, int(OptionAffichage::Puissances)},
    ActionConnue{"click", Genre::Bouton},
    ActionConnue{"ticks", Genre::Tics, 0, 0, TicsMax},
};

struct NomBouton {
  string_view nom;
  Bouton bouton;
};
constexpr std::array boutons{
    NomBouton{"nettoyage", Bouton::Nettoyage},
    NomBouton{"initialisation", Bouton::Initialisation},
    NomBouton{"tracer", Bouton::Tracer},
    NomBouton{"en-phase", Bouton::EnPhase},
    NomBouton{"quadrature-av", Bouton::QuadratureAV},
    NomBouton{"quadrature-ar", Bouton::QuadratureAR},
    NomBouton{"opposition", Bouton::Opposition},
};

const ActionConnue* chercherAction(string_view nom) {
  for (const auto& a : actions)
    if (a.nom == nom) return &a;
  return nullptr;
}

template <class Liste>
std::string joindre(const Liste& liste) {
  std::string noms;
  for (const auto& e : liste) noms += (noms.empty() ? "" : ", ") + std::string(e.nom);
  return noms;
}

std::string attendu(const ActionConnue& a) {
  switch (a.genre) {
    case Genre::Glissiere:
    case Genre::Tics: return "a whole number from " + std::to_string(a.min) + " to " + std::to_string(a.max);
    case Genre::Case:
    case Genre::Option: return "on or off";
    case Genre::Bouton: return "one of " + joindre(boutons);
  }
  return {};
}

// A whole word of decimal digits, with an optional sign, that fits in an int.
std::optional<int> entierStrict(string_view mot) {
  if (mot.size() > 1 && mot[0] == '+' && mot[1] >= '0' && mot[1] <= '9') mot.remove_prefix(1);
  int valeur = 0;
  const auto [fin, code] = std::from_chars(mot.data(), mot.data() + mot.size(), valeur);
  if (code != std::errc{} || fin != mot.data() + mot.size()) return std::nullopt;
  return valeur;
}

std::optional<Action> lire(const ActionConnue& a, string_view texte) {
  switch (a.genre) {
    case Genre::Glissiere:
    case Genre::Tics: {
      const auto n = entierStrict(texte);
      if (!n || *n < a.min || *n > a.max) return std::nullopt;
      if (a.genre == Genre::Tics) return Tics{*n};
      const auto glissiere = static_cast<Glissiere>(a.cible);
      return PositionnerGlissiere{glissiere, glissiere == Glissiere::ScrollBar1 ? -*n : *n};
    }
    case Genre::Case:
      if (texte != "on" && texte != "off") return std::nullopt;
      return Cocher{static_cast<Case>(a.cible), texte == "on"};
    case Genre::Option:
      if (texte != "on" && texte != "off") return std::nullopt;
      return ChoisirOption{static_cast<OptionAffichage>(a.cible), texte == "on"};
    case Genre::Bouton:
      for (const auto& b : boutons)
        if (b.nom == texte) return Cliquer{b.bouton};
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

bool EstUneAction(string_view nom) { return chercherAction(nom) != nullptr; }

std::string ListeDesActions() { return joindre(actions); }

std::string ValeurAttendue(string_view nom) {
  const ActionConnue* a = chercherAction(nom);
  return a ? attendu(*a) : std::string();
}

std::variant<Action, std::string> LireAction(string_view nom, string_view texte) {
  const ActionConnue* a = chercherAction(nom);
  if (!a) return Citer(nom) + " is not an action";
  if (auto action = lire(*a, texte)) return *action;
  return Citer(texte) + " is not " + attendu(*a);
}

std::string Citer(string_view mot) {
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

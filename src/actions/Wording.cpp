#include "actions/Wording.h"

#include <cstdio>

#include "actions/CaracteresTrompeurs.h"
#include "canvas/Utf8.h"
#include "model/SiPrefixes.h"

namespace {

std::string echappement(char32_t c) {
  char texte[8];
  std::snprintf(texte, sizeof texte, c < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(c));
  return texte;
}

// "a value from 10 to 100k ohms, with an SI prefix or none (e.g. 1k)", the numbers written with
// the window's separator, as its field opens.
std::string direValeurComposant(Composant composant, std::string_view separateur, bool fr) {
  static constexpr std::string_view Unites[] = {"ohms", "henrys", "farads"};
  const PlageComposant& p = PlageDe(composant);
  const std::string unite(Unites[static_cast<std::size_t>(composant)]);
  const std::string_view sep = separateur.empty() ? "." : separateur;
  const std::string de = ValeurSIEnTexte(p.Min, sep), a = ValeurSIEnTexte(p.Max, sep),
                    ex = ValeurSIEnTexte(p.Depart, sep);
  if (fr) return "une valeur de " + de + " à " + a + " " + unite + ", avec ou sans préfixe SI (par ex. " + ex + ")";
  return "a value from " + de + " to " + a + " " + unite + ", with an SI prefix or none (e.g. " + ex + ")";
}

}  // namespace

std::string DireAttendu(const ValeurAttendue& attendu, Langue langue) {
  const bool fr = langue == Langue::Francais;
  switch (attendu.genre) {
    case ValeurAttendue::Genre::Entier:
      return (fr ? "un nombre entier de " : "a whole number from ") + std::to_string(attendu.min) +
             (fr ? " à " : " to ") + std::to_string(attendu.max);
    case ValeurAttendue::Genre::OnOff: return fr ? "on ou off" : "on or off";
    case ValeurAttendue::Genre::NomDeBouton: return (fr ? "l'un des noms " : "one of ") + ListeDesBoutons();
    case ValeurAttendue::Genre::UnCaractere:
      return fr ? "un seul caractère qui ne se lise pas dans un nombre (ni chiffre, ni signe, ni espace, ni e, ni "
                  "préfixe, ni unité)"
                : "one character that cannot be read as part of a number (no digit, sign, space, e, prefix or "
                  "unit)";
    case ValeurAttendue::Genre::ModeCircuit: return fr ? "off, serie ou parallele" : "off, serie or parallele";
    case ValeurAttendue::Genre::ValeurComposant: return direValeurComposant(attendu.composant, attendu.separateur, fr);
    case ValeurAttendue::Genre::Composants:
      return fr ? "une ou plusieurs des lettres r, l et c, chacune une fois (par ex. rlc, rl, c)"
                : "one or more of the letters r, l and c, each once (e.g. rlc, rl, c)";
  }
  return {};
}

std::string DireRefus(const RefusAction& refus, Langue langue) {
  const bool fr = langue == Langue::Francais;
  const std::string mot = Citer(refus.mot, langue);
  if (refus.motif == RefusAction::Motif::ActionInconnue)
    return mot + (fr ? " n'est pas un réglage connu" : " is not an action");
  if (refus.motif == RefusAction::Motif::TropLong)
    return mot + (fr ? " dépasse " : " is longer than ") + std::to_string(LongueurMotMax) + (fr ? " octets" : " bytes");
  return mot + (fr ? " n'est pas " : " is not ") + DireAttendu(refus.attendu, langue);
}

namespace {

// Steps one code point at a time, so the cut never splits a character; a malformed byte is kept
// as it is, as the word had it. An ordinary space at either end would not show against the
// quotes: it is written as the symbol for a space ("230␠"), which a code would not leave
// readable before digits.
std::string citer(std::string_view mot, Langue langue, std::size_t max) {
  const bool fr = langue == Langue::Francais;
  std::string s = fr ? "« " : "\"";
  std::size_t i = 0;
  for (std::size_t caracteres = 0; i < mot.size() && caracteres < max; ++caracteres) {
    const std::size_t debut = i;
    const char32_t c = LireUtf8(mot, i);
    if (c == ' ' && (debut == 0 || i == mot.size())) {
      s += "\xE2\x90\xA0";
    } else if (ACiterParSonCode(c)) {
      s += echappement(c);
    } else {
      if (!fr && (c == '"' || c == '\\')) s += '\\';
      s += mot.substr(debut, i - debut);
    }
  }
  if (i < mot.size()) s += "…";
  return s + (fr ? " »" : "\"");
}

}  // namespace

std::string Citer(std::string_view mot, Langue langue) { return citer(mot, langue, ExtraitMax); }

std::string CiterChemin(std::string_view chemin) { return citer(chemin, Langue::Anglais, chemin.size()); }

bool ContientUnControle(std::string_view texte) {
  for (std::size_t i = 0; i < texte.size();)
    if (EstUnControle(LireUtf8(texte, i))) return true;
  return false;
}

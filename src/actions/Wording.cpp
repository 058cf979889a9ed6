#include "actions/Wording.h"

#include <cstdio>

#include "canvas/Utf8.h"
#include "model/SiPrefixes.h"

namespace {

bool estUnControle(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

std::string echappement(char32_t c) {
  char texte[8];
  std::snprintf(texte, sizeof texte, c < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(c));
  return texte;
}

// "a value from 10 to 100k ohms, with an SI prefix or none (e.g. 1k)".
std::string direValeurComposant(Composant composant, bool fr) {
  static constexpr std::string_view Unites[] = {"ohms", "henrys", "farads"};
  const PlageComposant& p = PlageDe(composant);
  const std::string unite(Unites[static_cast<std::size_t>(composant)]);
  const std::string de = ValeurSIEnTexte(p.Min), a = ValeurSIEnTexte(p.Max), ex = ValeurSIEnTexte(p.Depart);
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
    case ValeurAttendue::Genre::UnCaractere: return fr ? "un seul caractère" : "one character";
    case ValeurAttendue::Genre::ModeCircuit: return fr ? "off, serie ou parallele" : "off, serie or parallele";
    case ValeurAttendue::Genre::ValeurComposant: return direValeurComposant(attendu.composant, fr);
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
  return mot + (fr ? " n'est pas " : " is not ") + DireAttendu(refus.attendu, langue);
}

namespace {

// Steps one code point at a time, so the cut never splits a character; a malformed byte is kept
// as it is, as the word had it.
std::string citer(std::string_view mot, Langue langue, std::size_t max) {
  const bool fr = langue == Langue::Francais;
  std::string s = fr ? "« " : "\"";
  std::size_t i = 0;
  for (std::size_t caracteres = 0; i < mot.size() && caracteres < max; ++caracteres) {
    const std::size_t debut = i;
    const char32_t c = LireUtf8(mot, i);
    if (estUnControle(c)) {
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
    if (estUnControle(LireUtf8(texte, i))) return true;
  return false;
}

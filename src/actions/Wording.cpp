#include "actions/Wording.h"

#include <cstdio>

#include "canvas/Utf8.h"

namespace {

bool estUnControle(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

std::string echappement(char32_t c) {
  char texte[8];
  std::snprintf(texte, sizeof texte, c < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(c));
  return texte;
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

// Steps one code point at a time, so the cut never splits a character; a malformed byte is kept
// as it is, as the word had it.
std::string Citer(std::string_view mot, Langue langue) {
  const bool fr = langue == Langue::Francais;
  std::string s = fr ? "« " : "\"";
  std::size_t i = 0;
  for (std::size_t caracteres = 0; i < mot.size() && caracteres < ExtraitMax; ++caracteres) {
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

bool ContientUnControle(std::string_view texte) {
  for (std::size_t i = 0; i < texte.size();)
    if (estUnControle(LireUtf8(texte, i))) return true;
  return false;
}

// What the generated catalogue (texts/Textes.h, made from po/fr.po) is built on: a placeholder's
// value, and the filling of a sentence's placeholders by name.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace catalogue {

// A placeholder's value as the caller wrote it. It has no default, so a sentence called without
// one of its placeholders does not compile. It only views the text: use it within the call.
struct Valeur {
  Valeur(std::string_view t) : texte(t) {}
  Valeur(const std::string& t) : texte(t) {}
  Valeur(const char* t) : texte(t) {}
  std::string_view texte;
};

// The texts' language, an index in the generated catalogue::Langues (0, French, at start). The
// programs choose it once their front-end knows it (ChoisirLangue in texts/Textes.h); it holds for
// the whole program, as every text is read again when drawn.
unsigned char LangueCourante();
void FixerLangue(unsigned char indice);

// The sentence with each "{nom}" replaced by its value: `noms` lists the placeholders separated by
// spaces, `valeurs` their values in that order; the order in the sentence is the language's.
std::string Remplir(std::string_view modele, std::string_view noms, std::initializer_list<std::string_view> valeurs);

}  // namespace catalogue

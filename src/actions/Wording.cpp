/*
 * Builds the sentences that explain a refused value. DireRefus quotes the word once through Citer
 * and picks the sentence by the refusal's motive; when the value was simply not of the expected
 * kind, it completes the sentence with DireAttendu, which branches on the language and then on the
 * kind. French sentences are filled from the catalogue and English ones are put together here, so
 * a new kind of value needs a case in both switches. Nothing is kept between calls.
 */
#include "actions/Wording.h"

#include <cstdio>

#include "actions/CaracteresTrompeurs.h"
#include "actions/Exercices.h"
#include "actions/ValeursSaisies.h"
#include "canvas/Utf8.h"
#include "model/Calibres.h"
#include "model/NumberText.h"
#include "model/NumberText.h"
#include "model/SiPrefixes.h"
#include "texts/Textes.h"

namespace {

std::string echappement(char32_t c) {
  char texte[8];
  std::snprintf(texte, sizeof texte, c < 0x80 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(c));
  return texte;
}

// "a value from 10 to 100k ohms, with an SI prefix or none (e.g. 1k)", the numbers written with
// the window's separator, as its field opens.
std::string direValeurComposant(Composant composant, std::string_view separateur, bool fr) {
  // Indexed by the component's enumerator value, so the order must follow Composant's and a new
  // component needs its own entry.
  static constexpr std::string_view Unites[] = {"ohms", "henrys", "farads", "ohms"};
  const PlageComposant& p = PlageDe(composant);
  const std::string unite(Unites[static_cast<std::size_t>(composant)]);
  const std::string_view sep = separateur.empty() ? "." : separateur;
  const std::string de = ValeurSIEnTexte(p.Min, sep), a = ValeurSIEnTexte(p.Max, sep),
                    ex = ValeurSIEnTexte(p.Exemple, sep);
  if (fr) return catalogue::reglages::ValeurComposant({.min = de, .max = a, .unite = unite, .exemple = ex});
  return "a value from " + de + " to " + a + " " + unite + ", with an SI prefix or none (e.g. " + ex + ")";
}

// The calibres of the trace's range as the action takes them back ("100m" to "200", "V"), and an
// example.
std::string direCalibre(Voie voie, bool fr) {
  const PlageCalibres p = PlageDe(voie);
  // The range's bounds are indices into the series, not values, which is why they go straight to
  // ValeurCalibreEcrite while the example below must first be looked up.
  const std::string de = ValeurCalibreEcrite(p.min), a = ValeurCalibreEcrite(p.max);
  const std::string unite(UniteCalibre(voie));
  static constexpr double Exemples[] = {100, 0.05, 20, 0.002};  // V, A, W, s
  // The lookup's result is dereferenced without a test, so each example must be a calibre of its
  // own trace; a value off the 1-2-5 series, such as 30, must not be put in the table.
  const std::string ex = ValeurCalibreEcrite(*IndiceCalibre(voie, Exemples[static_cast<std::size_t>(voie)]));
  if (fr) return catalogue::reglages::Calibre({.min = de, .max = a, .unite = unite, .exemple = ex});
  return "a calibre of the 1-2-5 series from " + de + " to " + a + " " + unite +
         ", with an SI prefix or none (e.g. " + ex + "), or auto";
}

// Drops the fraction, so it suits only whole bounds such as 250 or 34; the 6.28 radians would come
// out as 6 and go through ReelEnTexte instead.
std::string entier(double x) { return std::to_string(static_cast<int>(x)); }

// The view may point into attendu's own string, so it must not outlive attendu; the callers use it
// up before they return.
std::string_view separateurDe(const ValeurAttendue& attendu) {
  return attendu.separateur.empty() ? std::string_view(".") : std::string_view(attendu.separateur);
}

// A typed value's range and example, with the window's separator: "une tension efficace de 0 à
// 250 V (par ex. 230 V)".
std::string direSaisieFr(const ValeurAttendue& attendu) {
  using namespace catalogue::saisie;
  const std::string_view sep = separateurDe(attendu);
  switch (attendu.grandeur) {
    case GrandeurSaisie::Tension: return Tension({.max = entier(TensionSaisieMax), .exemple = "230 V"});
    case GrandeurSaisie::Frequence: return Frequence({.min = entier(FrequenceSaisieMin), .max = entier(FrequenceSaisieMax), .exemple = "50 Hz"});
    case GrandeurSaisie::Phase:
      // The range is symmetric, so the lower bound is the upper one behind a typographic minus.
      // The example has the keyboard's hyphen instead; LirePositionSaisie reads both.
      return Phase({.min = "−" + entier(PhaseSaisieMaxDegres), .max = entier(PhaseSaisieMaxDegres),
                    .minRadians = "−" + ReelEnTexte(PhaseSaisieMaxRadians, sep),
                    .maxRadians = ReelEnTexte(PhaseSaisieMaxRadians, sep),
                    .exemple = "-30°", .exempleRadians = ReelEnTexte(0.52, sep) + " rad"});
  }
  return {};
}

// Takes the word already quoted by DireRefus and puts it in as it is; quoting it again here would
// double the marks.
std::string direHorsPlageFr(const RefusAction& refus, const std::string& mot) {
  using namespace catalogue::saisie;
  const std::string_view sep = separateurDe(refus.attendu);
  switch (refus.attendu.grandeur) {
    case GrandeurSaisie::Tension: return TensionHorsPlage({.mot = mot, .max = entier(TensionSaisieMax)});
    case GrandeurSaisie::Frequence: return FrequenceHorsPlage({.mot = mot, .min = entier(FrequenceSaisieMin), .max = entier(FrequenceSaisieMax)});
    case GrandeurSaisie::Phase:
      return PhaseHorsPlage({.mot = mot, .min = "−" + entier(PhaseSaisieMaxDegres), .max = entier(PhaseSaisieMaxDegres),
                             .minRadians = "−" + ReelEnTexte(PhaseSaisieMaxRadians, sep),
                             .maxRadians = ReelEnTexte(PhaseSaisieMaxRadians, sep)});
  }
  return {};
}

// The limits are written out here, while the French sentences take them from the constants in
// ValeursSaisies.h: a range changed there must be changed here too. The numbers keep the point,
// whatever separator the refusal carries.
std::string direSaisieEn(GrandeurSaisie grandeur) {
  switch (grandeur) {
    case GrandeurSaisie::Tension: return "an RMS voltage from 0 to 250 V (e.g. 230 or 230V)";
    case GrandeurSaisie::Frequence: return "a frequency from 34 to 66 Hz (e.g. 50 or 50Hz)";
    case GrandeurSaisie::Phase:
      return "a phase from -360 to 360 degrees, or -6.28 to 6.28 radians with rad (e.g. -30, 30°, 0.52rad)";
  }
  return {};
}

std::string listeSecteurs() {
  std::string noms;
  // The comma goes before every name but the first, giving "230-50, 120-60".
  for (const auto& s : Secteurs) noms += (noms.empty() ? "" : ", ") + std::string(s.nom);
  return noms;
}

// The window's words come from the catalogue; the snapshot tool's are English, as its command line.
std::string direAttenduFr(const ValeurAttendue& attendu) {
  using namespace catalogue::reglages;
  switch (attendu.genre) {
    case ValeurAttendue::Genre::Entier:
      return Entier({.min = std::to_string(attendu.min), .max = std::to_string(attendu.max)});
    case ValeurAttendue::Genre::OnOff: return std::string(OnOff());
    case ValeurAttendue::Genre::NomDeBouton: return NomDeBouton({.noms = ListeDesBoutons()});
    case ValeurAttendue::Genre::UnCaractere: return std::string(UnCaractere());
    case ValeurAttendue::Genre::ModeCircuit: return std::string(catalogue::reglages::ModeCircuit());
    case ValeurAttendue::Genre::ValeurComposant:
      return direValeurComposant(attendu.composant, attendu.separateur, true);
    case ValeurAttendue::Genre::Composants: return std::string(Composants());
    case ValeurAttendue::Genre::Calibre: return direCalibre(attendu.voie, true);
    case ValeurAttendue::Genre::ValeurSaisie: return direSaisieFr(attendu);
    // A sector is also one name from a closed list, so it borrows the buttons' sentence with its
    // own names.
    case ValeurAttendue::Genre::Secteur: return catalogue::reglages::NomDeBouton({.noms = listeSecteurs()});
    case ValeurAttendue::Genre::CouplageTriphase: return std::string(catalogue::triphase::ValeursCouplage());
    case ValeurAttendue::Genre::FacteurPuissance: {
      std::string_view sep = attendu.separateur;
      if (sep.empty()) sep = ".";
      return catalogue::reglages::FacteurPuissance(
          {.min = ReelAvecDecimales(PlageFacteurCible.Min, 2, sep), .max = ReelAvecDecimales(PlageFacteurCible.Max, 2, sep)});
    }
    // Qualified because TypeExercice is also a type from Exercices.h: with the using directive
    // above, the bare name would be ambiguous.
    case ValeurAttendue::Genre::TypeExercice: return catalogue::reglages::TypeExercice({.noms = ListeDesTypes()});
    case ValeurAttendue::Genre::Graine: return std::string(catalogue::reglages::Graine());
    case ValeurAttendue::Genre::Reponse: return std::string(catalogue::reglages::Reponse());
  }
  return {};
}

// DireRefus puts these texts after "is not", so each must read on from there, without a capital or
// a full stop.
std::string direAttenduEn(const ValeurAttendue& attendu) {
  switch (attendu.genre) {
    case ValeurAttendue::Genre::Entier:
      return "a whole number from " + std::to_string(attendu.min) + " to " + std::to_string(attendu.max);
    case ValeurAttendue::Genre::OnOff: return "on or off";
    case ValeurAttendue::Genre::NomDeBouton: return "one of " + ListeDesBoutons();
    case ValeurAttendue::Genre::UnCaractere:
      return "one character that cannot be read as part of a number (no digit, sign, space, e, prefix or unit)";
    case ValeurAttendue::Genre::ModeCircuit: return "off, serie, parallele or compensation";
    case ValeurAttendue::Genre::ValeurComposant:
      return direValeurComposant(attendu.composant, attendu.separateur, false);
    case ValeurAttendue::Genre::Composants: return "one or more of the letters r, l and c, each once (e.g. rlc, rl, c)";
    case ValeurAttendue::Genre::Calibre: return direCalibre(attendu.voie, false);
    case ValeurAttendue::Genre::ValeurSaisie: return direSaisieEn(attendu.grandeur);
    case ValeurAttendue::Genre::Secteur: return "one of " + listeSecteurs();
    case ValeurAttendue::Genre::CouplageTriphase: return "off, etoile, etoile-neutre or triangle";
    // Written out, unlike the French text, which reads PlageFacteurCible; the two must be kept in
    // step.
    case ValeurAttendue::Genre::FacteurPuissance: return "a power factor from 0.80 to 1.00";
    case ValeurAttendue::Genre::TypeExercice: return "one of " + ListeDesTypes() + ", or next or off";
    // The upper bound is 2^53 − 1, the value of GraineMax in SerieExercices.h, and must follow it.
    case ValeurAttendue::Genre::Graine: return "a whole number from 0 to 9007199254740991";
    case ValeurAttendue::Genre::Reponse: return "an answer";
  }
  return {};
}

}  // namespace

std::string DireAttendu(const ValeurAttendue& attendu, Langue langue) {
  return langue == Langue::Francais ? direAttenduFr(attendu) : direAttenduEn(attendu);
}

std::string DireRefus(const RefusAction& refus, Langue langue) {
  // Quoted before the motive is looked at, because every sentence below holds the word; even one
  // refused for its length shows at most ExtraitMax characters.
  const std::string mot = Citer(refus.mot, langue);
  if (langue == Langue::Francais) {
    using namespace catalogue::reglages;
    // An unknown action and an overlong word are settled before the expected value is read:
    // LirePositionSaisie, for one, leaves it empty when the text is too long.
    if (refus.motif == RefusAction::Motif::ActionInconnue) return Inconnu({.mot = mot});
    if (refus.motif == RefusAction::Motif::TropLong)
      return TropLong({.mot = mot, .maximum = std::to_string(LongueurMotMax)});
    if (refus.motif == RefusAction::Motif::HorsPlage) return direHorsPlageFr(refus, mot);
    return Refus({.mot = mot, .attendu = DireAttendu(refus.attendu, langue)});
  }
  if (refus.motif == RefusAction::Motif::ActionInconnue) return mot + " is not an action";
  if (refus.motif == RefusAction::Motif::TropLong)
    return mot + " is longer than " + std::to_string(LongueurMotMax) + " bytes";
  // This motive reads only the quantity, so it fits typed values alone. For 300 as a voltage:
  // "300" is out of range: an RMS voltage from 0 to 250 V (e.g. 230 or 230V).
  if (refus.motif == RefusAction::Motif::HorsPlage)
    return mot + " is out of range: " + direSaisieEn(refus.attendu.grandeur);
  return mot + " is not " + DireAttendu(refus.attendu, langue);
}

namespace {

// Steps one code point at a time, so the cut never splits a character; a malformed byte is kept
// as it is, as the word had it. An ordinary space at either end would not show against the
// quotes: it is written as the symbol for a space ("230␠"), which a code would not leave
// readable before digits.
std::string citer(std::string_view mot, Langue langue, std::size_t max) {
  const bool fr = langue == Langue::Francais;
  std::string s;
  std::size_t i = 0;
  // The limit counts characters read, not what is written for them: 32 newlines all fit and give
  // 128 characters of \x0A.
  for (std::size_t caracteres = 0; i < mot.size() && caracteres < max; ++caracteres) {
    const std::size_t debut = i;
    const char32_t c = LireUtf8(mot, i);
    // LireUtf8 has already moved i past the character, so i at the end means it was the last. In
    // "230" followed by two spaces only the second becomes the symbol, and a space where the
    // excerpt is cut stays a space, since the word goes on.
    if (c == ' ' && (debut == 0 || i == mot.size())) {
      s += "\xE2\x90\xA0";
    } else if (ACiterParSonCode(c)) {
      s += echappement(c);
    } else {
      // The backslash is doubled so that a typed \x0A, shown as \\x0A, cannot be confused with an
      // escaped newline. French keeps both characters bare, as neither closes its quotation marks.
      if (!fr && (c == '"' || c == '\\')) s += '\\';
      s += mot.substr(debut, i - debut);
    }
  }
  // Bytes left over mean the limit stopped the loop: a word of exactly 32 characters gets no
  // ellipsis, one of 33 does.
  if (i < mot.size()) s += "…";
  return fr ? catalogue::reglages::Citation({.extrait = s}) : "\"" + s + "\"";
}

}  // namespace

std::string Citer(std::string_view mot, Langue langue) { return citer(mot, langue, ExtraitMax); }

// A text never has more characters than bytes, so its size as the limit means the path is never
// cut.
std::string CiterChemin(std::string_view chemin) { return citer(chemin, Langue::Anglais, chemin.size()); }

bool ContientUnControle(std::string_view texte) {
  // Decoded rather than scanned by bytes: U+0085 takes two bytes, and the second byte of an
  // ordinary É, 0x89, would pass for a control. LireUtf8 advances i, hence no step in the loop
  // header. An empty text gives false.
  for (std::size_t i = 0; i < texte.size();)
    if (EstUnControle(LireUtf8(texte, i))) return true;
  return false;
}

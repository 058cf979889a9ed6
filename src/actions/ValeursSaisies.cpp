/*
 * Turns typed text into a slider position, and a position back into text. Reading checks the
 * length, takes off the sign, lets LireValeurSI read the number with one given unit, tests the
 * range on the value as typed, and only then scales and rounds. Text that fits no unit and a value
 * outside its range give two different refusals, which Wording.cpp puts into words. Nothing is
 * kept between calls.
 */
#include "actions/ValeursSaisies.h"

#include <cmath>
#include <optional>
#include <string>

#include "model/NumberText.h"
#include "model/Readouts.h"
#include "model/SiPrefixes.h"
#include "texts/Textes.h"

const std::array<ChampSaisie, 4> ChampsSaisis{{
    {catalogue::saisie::ChampTension, GrandeurSaisie::Tension, Glissiere::ScrollBar1, "voltage", "SaisieTension"},
    {catalogue::saisie::ChampFrequence, GrandeurSaisie::Frequence, Glissiere::ScrollBar8, "frequency", "SaisieFrequence"},
    {catalogue::saisie::ChampPhaseV, GrandeurSaisie::Phase, Glissiere::ScrollBar2, "phase-v-degrees", "SaisiePhaseV"},
    {catalogue::saisie::ChampPhaseI, GrandeurSaisie::Phase, Glissiere::ScrollBar3, "phase-i-degrees", "SaisiePhaseI"},
}};

namespace {

using std::string_view;

// The sign before the number, which LireValeurSI does not read: +1, −1, and the rest of the text.
std::pair<double, string_view> signe(string_view texte) {
  if (texte.starts_with("+")) return {1, texte.substr(1)};
  if (texte.starts_with("-")) return {-1, texte.substr(1)};
  // Three bytes in UTF-8, hence the longer cut; the phase bounds in the French messages are
  // written with this sign.
  if (texte.starts_with("\xE2\x88\x92")) return {-1, texte.substr(3)};  // U+2212 MINUS SIGN
  return {1, texte};
}

std::optional<double> lire(string_view texte, string_view separateur, string_view unite) {
  const auto [s, reste] = signe(texte);
  const auto valeur = LireValeurSI(reste, separateur, unite);
  if (!valeur) return std::nullopt;
  return s * *valeur;
}

RefusAction refus(RefusAction::Motif motif, GrandeurSaisie grandeur, string_view texte, string_view separateur) {
  // The zeros and Composant::R only fill their places: for a typed value, Wording.cpp reads the
  // separator and the quantity.
  return {motif, std::string(texte),
          {ValeurAttendue::Genre::ValeurSaisie, 0, 0, Composant::R, std::string(separateur), grandeur}};
}

int arrondi(double x) { return static_cast<int>(std::lround(x)); }

}  // namespace

std::variant<int, RefusAction> LirePositionSaisie(GrandeurSaisie grandeur, string_view texte, string_view separateur) {
  if (texte.size() > LongueurMotMax) return RefusAction{RefusAction::Motif::TropLong, std::string(texte), {}};
  const auto horsPlage = [&] { return refus(RefusAction::Motif::HorsPlage, grandeur, texte, separateur); };
  switch (grandeur) {
    case GrandeurSaisie::Tension:
      if (const auto u = lire(texte, separateur, "V")) {
        // Tested before rounding, so 250.4 is refused although it would round to 250.
        if (*u < 0 || *u > TensionSaisieMax) return horsPlage();
        return -arrondi(*u);
      }
      break;
    case GrandeurSaisie::Frequence:
      if (const auto f = lire(texte, separateur, "Hz")) {
        if (*f < FrequenceSaisieMin || *f > FrequenceSaisieMax) return horsPlage();
        // Multiplying by 628 before dividing keeps ties exact, which 6.28 in binary would not
        // ensure: 37.5 Hz gives 235.5, then 236.
        return arrondi(static_cast<double>(static_cast<long double>(*f) * 628 / 100));
      }
      break;
    case GrandeurSaisie::Phase:
      if (const auto degres = lire(texte, separateur, "\xC2\xB0")) {
        if (std::fabs(*degres) > PhaseSaisieMaxDegres) return horsPlage();
        return arrondi(static_cast<double>(static_cast<long double>(*degres) * 314 / 180));
      }
      // Reached only when the text does not read as degrees: a bare 400 is out of range in degrees
      // and is not tried as radians.
      if (const auto radians = lire(texte, separateur, "rad")) {
        if (std::fabs(*radians) > PhaseSaisieMaxRadians) return horsPlage();
        return arrondi(static_cast<double>(static_cast<long double>(*radians) * 100));
      }
      break;
  }
  return refus(RefusAction::Motif::ValeurRefusee, grandeur, texte, separateur);
}

std::string TexteSaisie(GrandeurSaisie grandeur, int position, string_view separateur) {
  switch (grandeur) {
    case GrandeurSaisie::Tension: return std::to_string(-position);
    // Two decimals are enough for the way back: an error of 0.005 Hz moves the position by about
    // 0.03, well under the half that would change the rounding.
    case GrandeurSaisie::Frequence: return ReelEnTexte(FrequenceAffichee(position), separateur);
    case GrandeurSaisie::Phase: return ReelEnTexte(DegresAffiches(position), separateur);
  }
  return {};
}

const ValeursSecteur& ValeursDe(Secteur secteur) {
  for (const auto& s : Secteurs)
    if (s.secteur == secteur) return s;
  // An unlisted sector gets the first entry, so the reference always points into the constant
  // table.
  return Secteurs[0];
}

std::string_view NomDuSecteur(Secteur secteur) {
  return secteur == Secteur::Europe ? catalogue::saisie::Secteur230() : catalogue::saisie::Secteur120();
}

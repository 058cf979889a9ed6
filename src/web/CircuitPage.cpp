/*
 * Writes the circuit's state as JSON for the page, and turns the page's raw indices and typed text
 * into changes of that state. Each change starts from a fresh copy of the window's EtatCircuit,
 * edits one thing in it and hands the whole back; input that fails a check returns before that,
 * leaving the window as it was.
 */
#include "CircuitPage.h"

#include <variant>

#include "Json.h"
#include "actions/ReadAction.h"
#include "actions/Wording.h"
#include "model/CircuitReadouts.h"
#include "model/E12Series.h"
#include "model/SiPrefixes.h"

namespace {

// Indexed by the same number that is cast to Composant, so the order must follow that enum: 0 is
// R, 1 is L, 2 is C.
constexpr const char* Lettres[] = {"R", "L", "C"};

bool composantValide(int c) { return c >= 0 && c <= 2; }


}  // namespace

std::string CircuitEnJson(const TForm1& f) {
  EtatCircuit c = f.Circuit();
  const std::string& sep = f.SeparateurDecimal();
  std::string j = std::string("{\"on\":") + (c.Actif ? "true" : "false") +
                  ",\"wiring\":" + (c.Branchement == Montage::Serie ? "\"serie\"" : "\"parallele\"") +
                  ",\"components\":[";
  for (int i = 0; i < 3; ++i) {
    const auto composant = static_cast<Composant>(i);
    const PlageComposant& plage = PlageDe(composant);
    const double valeur = c.Valeur(composant);
    j += std::string(i ? "," : "") + "{\"letter\":\"" + Lettres[i] +
         "\",\"present\":" + (c.Present(composant) ? "true" : "false") +
         ",\"position\":" + std::to_string(PositionE12(plage, valeur)) +
         ",\"positions\":" + std::to_string(PositionsE12(plage)) +
         ",\"text\":" + ChaineJson(ValeurSIEnTexte(valeur, sep)) + "}";
  }
  j += "],\"readouts\":[";
  bool premier = true;
  for (const std::string& l : LecturesCircuit(c, f.Grandeurs(), sep)) {
    j += (premier ? "" : ",") + ChaineJson(l);
    premier = false;
  }
  return j + "]}";
}

void ChangerModeCircuit(TForm1& f, int mode) {
  if (mode < 0 || mode > 2) return;
  EtatCircuit c = f.Circuit();
  c.ChangerMode(mode == 0 ? ModeCircuit::Eteint : mode == 1 ? ModeCircuit::Serie : ModeCircuit::Parallele);
  f.ChangerCircuit(c);
}

void ChangerPresenceComposant(TForm1& f, int composant, bool present) {
  if (!composantValide(composant)) return;
  // The flag is set in the copy first, then tested: with only R present, unchecking R leaves three
  // false flags and the copy is dropped.
  EtatCircuit c = f.Circuit();
  c.Presence(static_cast<Composant>(composant)) = present;
  // The last component checked stays so, as the panel's box shows.
  if (c.AvecR || c.AvecL || c.AvecC) f.ChangerCircuit(c);
}

void ChangerPositionComposant(TForm1& f, int composant, int position) {
  if (!composantValide(composant)) return;
  const auto k = static_cast<Composant>(composant);
  const PlageComposant& plage = PlageDe(k);
  // Positions count from 0: were there 24 of them, 23 would be the last one accepted.
  if (position < 0 || position >= PositionsE12(plage)) return;
  EtatCircuit c = f.Circuit();
  c.Valeur(k) = ValeurE12(plage, position);
  f.ChangerCircuit(c);
}

std::string ChangerValeurComposant(TForm1& f, int composant, std::string_view texte) {
  if (!composantValide(composant)) return {};
  const auto k = static_cast<Composant>(composant);
  const auto lu = LireValeurComposant(k, texte, f.SeparateurDecimal());
  if (const auto* refus = std::get_if<RefusAction>(&lu))
    return std::string(Lettres[composant]) + " : " + DireRefus(*refus, Langue::Francais) + ".";
  EtatCircuit c = f.Circuit();
  // Reached only with a value that was read, since a refusal has returned its message; it is not
  // rounded here to an E12 value.
  c.Valeur(k) = std::get<double>(lu);
  f.ChangerCircuit(c);
  return {};
}

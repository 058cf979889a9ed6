#pragma once
// What a screen reader says after a user's change: the new readouts, spoken once, politely.
// A front-end takes a Constat of the window before it hands a user's action (a slider's step, a
// check box, a button) to the window and one after; TexteAnnonce says what changed between the
// two. The timer's ticks, repaints and the animation are not the user's, and announce nothing.
// While the animation runs, an Annonceur lets at most one announcement through per second, and
// the last one held back goes out when its second is over.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "window/TForm1.h"

struct Constat {
  std::array<std::string, 5> affichages;  // Edit1_U, Edit3_I, Edit2_Dephasage, Edit4_freq, Edit5_T
  VuePanneaux vue;
  int positionT = 0;
  bool animation = false;  // "Animation = f(t)" checked
  std::string instant;  // the cursor's sentence, for a move of the cursor
  std::string calibres;  // the calibrated screen's, while an option shows it (DescriptionsEcran.h)
  // The mode "Triphasé"'s coupling and balance as announced, empty while it is off.
  std::string couplage, equilibre;
  std::string resonance;  // the resonance curve's span and figures, while it is shown
  bool operator==(const Constat&) const = default;
};

Constat ConstatDe(const TForm1& fenetre);

// Empty when nothing a reader would say changed. Otherwise, in this order and joined by " ; ":
// the mode "Triphasé" selected in a coupling or left, its load balanced or not, the readouts that
// changed, the curves shown or hidden, the animation started or stopped, the calibres shown, the
// resonance curve's figures shown or changed (not its point, which the readouts say), and after a
// move of the time cursor its instant with the values there.
std::string TexteAnnonce(const Constat& avant, const Constat& apres);

class Annonceur {
public:
  static constexpr std::int64_t Intervalle = 1000;  // milliseconds, while the animation runs

  // A user's change at `maintenant` (ms). Returns the text to announce now, or nothing when the
  // text is empty or held back (then Echeance delivers it).
  std::optional<std::string> Proposer(std::string texte, bool animation, std::int64_t maintenant);
  // The held-back announcement once its interval is over; call it from the front-end's timer.
  std::optional<std::string> Echeance(std::int64_t maintenant);

private:
  std::optional<std::int64_t> derniere_;
  std::optional<std::string> enAttente_;
};

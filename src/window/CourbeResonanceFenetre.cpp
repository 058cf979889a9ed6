/*
 * Reads the resonance curve's inputs and its visibility from the window at each call, keeping
 * nothing between calls.
 */
#include "window/CourbeResonanceFenetre.h"

EntreesCourbeResonance EntreesDeLaCourbe(const TForm1& f) {
  const GrandeursCircuit g = f.Grandeurs();
  return {f.Circuit(), g.Tension, g.Pulsation, f.SeparateurDecimal()};
}

bool CourbeResonanceMontree(const TForm1& f) {
  return f.Circuit().Actif && f.Options().CourbeResonance && f.Circuit().Branchement != Montage::Compensation &&
         !f.LecturesMasquees().Contient(LectureCachee::Circuit);
}

#pragma once
#include "model/EtatSignal.h"

// The state as the window's creation handler leaves it.
inline EtatSignal etatDeDepart() {
  EtatSignal e;
  e.Amplitude = PlageAmplitude.Depart;
  e.PhaseV = PlagePhase.Depart;
  e.PhaseI = PlagePhase.Depart;
  e.PositionT = PlagePositionT.Depart;
  e.Pulsation = PlagePulsation.Depart;
  e.RedessinEnAttente = 1;
  return e;
}

// The start state with the two phases and the pulsation set.
inline EtatSignal etatDePhases(int phaseV, int phaseI, int pulsation = 314) {
  EtatSignal e = etatDeDepart();
  e.PhaseV = phaseV;
  e.PhaseI = phaseI;
  e.Pulsation = pulsation;
  return e;
}

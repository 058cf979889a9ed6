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

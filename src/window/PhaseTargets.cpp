/*
 * Shifts a phase by a fixed step, folding back by one turn.
 */
#include "window/PhaseTargets.h"

int CibleEnPhase(int p) { return p; }

// 471 gives 628 and stays; 472 gives 472 − 471 = 1.
int CibleQuadratureAV(int p) { return p > 471 ? p - 471 : p + 157; }

int CibleQuadratureAR(int p) { return p < -471 ? p + 471 : p - 157; }

int CibleEnOppo(int p) { return p > 314 ? p - 314 : p + 314; }

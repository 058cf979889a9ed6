#pragma once
// Where each special-case button puts the phase of v, given p, the phase of i (hundredths of a
// radian): p plus 0, 157 (v leads by a quarter period), −157 (v lags) or 314 (opposition). A sum
// beyond a full turn (628) is brought back by one turn; exactly ±628 stays. Every result lies
// within the phase sliders' range, −629 … 629.

int CibleEnPhase(int p);
int CibleQuadratureAV(int p);
int CibleQuadratureAR(int p);
int CibleEnOppo(int p);

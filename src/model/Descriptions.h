#pragma once
// The picture in words, for students who cannot see it: what each panel shows, built from the
// signal state (never from pixels), in French with the window's decimal separator, and the value
// of each slider in the user's units. Numbers are formatted as the display boxes format them, so
// a description never contradicts a readout.
//
// The instant of the time cursor is t = PositionT / 24 ms (24 pixels of the time axis per ms), and
// the phasors' angle there is θ = ω·t + φ (the phasor panel's own angle, without the curves'
// 0.01 rad delay); the instantaneous values are the phasors' projections: v = V√2·sin θv,
// i = I√2·sin θi, p = v·i.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/EtatSignal.h"
#include "model/NumberText.h"
#include "texts/Textes.h"

// What the panels show besides the state: the boxes "courant i(t)" and "puissance p(t)", whether
// the curves and phasors are drawn ("Nettoyage" leaves only the axes until the next redraw),
// whether the time cursor's line and projections are drawn over the oscillogram, and whether the
// option "Puissances" adds P, Q, S, cos φ (and, with p(t), the line of its mean).
// With the circuit R, L, C on, the current and the phase shift are the circuit's (RMS, mA; no
// current in a short circuit), and so are the powers.
struct VuePanneaux {
  bool courant = false;
  bool puissance = false;
  bool courbes = true;
  bool curseurTrace = false;
  bool puissances = false;
  bool circuit = false;
  double courantCircuit = 0;  // while `circuit`
  double phiCircuit = 0;      // while `circuit`: degrees, as the circuit's readouts
  double facteurCircuit = 1;  // while `circuit`: the current's curve is courantCircuit / facteurCircuit high
  double facteurPuissanceCircuit = 1;  // while `circuit`: p(t)'s own factor kP
  bool courtCircuit = false;  // while `circuit`: no finite current, its curve and phasor not drawn
  bool operator==(const VuePanneaux&) const = default;
};

// The sliders' values as the user reads them: "230 V", "0,00 rad (0°)", "5,00 ms", "50 Hz".
// Each takes the slider's own position.
std::string TexteValeurAmplitude(int position);
std::string TexteValeurPhase(int position, std::string_view separateur = SeparateurParDefaut);
std::string TexteValeurInstant(int position, std::string_view separateur = SeparateurParDefaut);
std::string TexteValeurPulsation(int position, std::string_view separateur = SeparateurParDefaut);

// The panels' accessible names.
inline std::string_view NomOscillogramme() { return catalogue::descriptions::NomOscillogramme(); }
inline std::string_view NomEchelle() { return catalogue::descriptions::NomEchelle(); }
inline std::string_view NomDiagramme() { return catalogue::descriptions::NomDiagramme(); }

std::string DescriptionOscillogramme(const EtatSignal& etat, const VuePanneaux& vue,
                                     std::string_view separateur = SeparateurParDefaut);
std::string DescriptionEchelle();
std::string DescriptionDiagramme(const EtatSignal& etat, const VuePanneaux& vue,
                                 std::string_view separateur = SeparateurParDefaut);

// The instant of the cursor and the values there of the quantities shown: "t = 5 ms : v = 325,3 V,
// i = 108,4 mA, p = 35,3 W".
std::string PhraseInstant(const EtatSignal& etat, const VuePanneaux& vue,
                          std::string_view separateur = SeparateurParDefaut);

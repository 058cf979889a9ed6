#pragma once
// Values typed in, as a student reads them off a socket, a generator or a lab sheet, moved onto
// the sliders' nearest positions:
//
//   U   RMS volts, 0 to 250 V                      Amplitude = −round(U)
//   f   hertz, 34 to 66 Hz                         Pulsation = round(6.28 × f): the window writes
//                                                  f = ω / 6.28, so 50 Hz is 314, 60 Hz 377
//   φ   degrees (unit "°" or none) or radians      hundredths of a radian: round(φ × 314 / 180)
//       ("rad"), −360° to 360° (±6.28 rad)         from degrees (the window's, π taken as 3.14),
//                                                  round(φ × 100) from radians
//
// The number is read by the one reader of values (LireValeurSI: a point, a comma or the window's
// separator, an exponent, an SI prefix), after an optional sign (+, - or −) and before its unit,
// written or not: "230", "230V", "230 V", "50 Hz", "-30°", "0.52rad". A value that reads but lies
// outside its range is refused as such, so the message can say the range; ties round away from
// zero.

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "actions/Action.h"
#include "actions/ReadAction.h"

// The slider's position for the text (the amplitude's is negative), or why it is refused.
std::variant<int, RefusAction> LirePositionSaisie(GrandeurSaisie grandeur, std::string_view texte,
                                                  std::string_view separateur = {});

// What a field shows for the slider at `position`, which LirePositionSaisie reads back to the same
// position: the volts, the frequency as the window writes it (two decimals), the phase in degrees
// to the tenth as the phase shift's readout writes them.
std::string TexteSaisie(GrandeurSaisie grandeur, int position, std::string_view separateur = ".");

// The four fields of the form that takes them, on the desktop (its dialog) and in the page (its
// form): the caption, what its text reads as, the slider it moves, the name the address and the
// command line give the value, and the desktop's name for its widget.
struct ChampSaisie {
  std::string_view (*libelle)();
  GrandeurSaisie grandeur;
  Glissiere glissiere;
  std::string_view nom;
  const char* nomWidget;
};
extern const std::array<ChampSaisie, 4> ChampsSaisis;

// The ranges of the values typed in, in their units.
inline constexpr double TensionSaisieMax = 250;
inline constexpr double FrequenceSaisieMin = 34, FrequenceSaisieMax = 66;
inline constexpr double PhaseSaisieMaxDegres = 360, PhaseSaisieMaxRadians = 6.28;

// The two mains: their name in the command line and the address, their RMS voltage and the
// pulsation their frequency gives (the same as typing them in).
struct ValeursSecteur {
  Secteur secteur;
  std::string_view nom;
  int tension, frequence, pulsation;
};
inline constexpr std::array Secteurs{
    ValeursSecteur{Secteur::Europe, "230-50", 230, 50, 314},
    ValeursSecteur{Secteur::Amerique, "120-60", 120, 60, 377},
};
const ValeursSecteur& ValeursDe(Secteur secteur);
// The preset's caption, "Secteur 230 V – 50 Hz".
std::string_view NomDuSecteur(Secteur secteur);

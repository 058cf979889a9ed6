#pragma once
// The oscilloscope's calibres: what one division of its screen is worth, on the 1–2–5 series.
//
//   calibre(n) = {1, 2, 5}[n mod 3] × 10^⌊n / 3⌋   in the trace's unit: V, A, W, and s for the time base
//
// The graticule has 8 divisions of 50 pixels high about the time axis (row 250), so a value x on a
// calibre c stands x / c divisions, 50·x / c pixels, from the axis. The automatic calibre (the
// "autoset") is the smallest of the trace's range whose 4 divisions hold its crest. A calibre the
// user chose stands while it holds the crest too; below the automatic one it gives way to it, so
// no trace ever leaves the graticule. The time base keeps the window's 24 pixels per millisecond
// (so the time cursor, the markers and their handles stay where they are): it sets the width of
// the divisions, 24·c pixels for c in ms.

#include <optional>
#include <string>
#include <string_view>

enum class Voie { Tension, Courant, Puissance, Temps };

inline constexpr int PixelsParDivision = 50;
inline constexpr int DivisionsDemiHauteur = 4;
inline constexpr int LigneAxeOscilloscope = 250;
inline constexpr double PixelsParMilliseconde = 24;

// The indices n each trace's calibres run over, and its calibre without a crest (a time base of
// 2 ms/div: ten divisions over the period at 314 rad/s).
struct PlageCalibres {
  int min, max;
};
PlageCalibres PlageDe(Voie voie);
inline constexpr int BaseDeTempsDepart = -8;  // 2 ms/div

double ValeurCalibre(int n);
// The index of `valeur` in the voie's range if it is one of the series (to a relative 1e-9).
std::optional<int> IndiceCalibre(Voie voie, double valeur);

// The smallest calibre of the range whose 4 divisions hold `crete` (≥ 0; the largest if none does).
int CalibreAutomatique(Voie voie, double crete);
// The user's choice if it holds the crest, else the automatic calibre; the time base has no crest.
int CalibreEffectif(Voie voie, std::optional<int> choisi, double crete);

// The calibre as the screen writes it: "100 V/div", "50 mA/div", "20 W/div", "2 ms/div", its
// number with the decimal separator in the unit that puts it between 1 and 1000.
std::string TexteCalibre(Voie voie, int n, std::string_view separateur);
// The value and its unit symbol alone ("50", "mA"), for the texts that name the trace.
std::pair<std::string, std::string_view> NombreEtUnite(Voie voie, int n, std::string_view separateur);
// That number as a value: 50 for 50 mA/div, so that n divisions read n × 50 in the same unit.
double NombreDansUnite(Voie voie, int n);
// The value as the snapshot tool and the address take it back: "100", "50m", "2m" (LireValeurSI).
std::string ValeurCalibreEcrite(int n);
// The unit symbol LireValeurSI accepts after the value: "V", "A", "W", "s".
std::string_view UniteCalibre(Voie voie);

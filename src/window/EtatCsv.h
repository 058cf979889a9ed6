#pragma once
// The oscillogram's data for a spreadsheet: one row per column of its time axis (0 … 512), computed
// from the model, not read off the pixels:
//
//   t   = TempsDeColonne(k) in ms, the instant the curves draw at column k
//   v   = U√2 · sin(ω t + φv)                     V    (U = −Amplitude, φv = PhaseV / 100 rad)
//   i   = I√2 · sin(ω t + φi)                     mA   (I = U / 3 and φi = PhaseI / 100, or with the
//                                                       circuit its current and φi = φv − φ)
//   p   = v · i / 1000                            W
//
// With the circuit R, L, C on, its checked components follow: in series u_R, u_L, u_C in V (u_R
// with i, u_L a quarter period ahead of it, u_C one behind), in parallel i_R, i_L, i_C in mA (i_R
// with v, i_L behind, i_C ahead), so that they add up to v or to i. The curves' 0.01 rad delay is
// the drawing's, not the model's, and is not in the data. A value with no finite value (the current
// of a short circuit) leaves its field empty.
//
// RFC 4180 in UTF-8: a header row naming each column and its unit, CRLF line ends, a field quoted
// where it holds the field separator, a quote or a line end. The numbers take the window's decimal
// separator; with the decimal comma the fields are separated by ";", as French spreadsheets read
// them, otherwise by ",".

#include <string>
#include <string_view>
#include <vector>

#include "window/TForm1.h"

// One column: its header (name and unit) and a value per row, NaN where there is none.
struct ColonneDonnees {
  std::string entete;
  std::vector<double> valeurs;
};

inline constexpr int PremiereColonneDonnees = 0, DerniereColonneDonnees = 512;

// The columns the window shows now: t, v, i, p, then the circuit's while it is on.
std::vector<ColonneDonnees> ColonnesDonnees(const TForm1& fenetre);

// The field separator that goes with a decimal separator.
std::string_view SeparateurChamps(std::string_view separateurDecimal);

// The whole file.
std::string EtatEnCsv(const TForm1& fenetre);

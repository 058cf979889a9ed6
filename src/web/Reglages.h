#pragma once
// Settings carried in the page's address, so that a teacher shares a setting by copying it. Each
// one is an action under its name (amplitude=230, phase-i=-157, time=120, power=on,
// mean-power=on, measure=on, marker-v=300, click=quadrature-av, ticks=5), read with the snapshot tool's grammar and ranges and applied
// through its control like the user's action; decimal-separator is read before the start, as the
// tool reads its option. The messages are the page's, in French.
//
// The address is outside input: no key or value may hold a control character, and what one
// address may ask is bounded (ReglagesMax settings, TicsAdresseMax ticks run in all), so that no
// link freezes the page.

#include <string>
#include <string_view>

#include "window/TForm1.h"

inline constexpr std::string_view NomSeparateur = "decimal-separator";
inline constexpr int ReglagesMax = 100;
// Each tick that runs is a full redraw or none; the ticks of one action are first cut by whole
// periods of the animation (TicsUtiles), so that `animation=on&ticks=100000` runs at most 321 of them.
inline constexpr int TicsAdresseMax = 400;

// What the address has asked so far.
struct TravailAdresse {
  int reglages = 0;  // read, whether applied or refused
  int tics = 0;      // run
};

// The message for a key or a value holding a control character, quoted visibly; empty when
// neither does. The page's address reader asks it of each pair before anything else.
std::string RefusControle(std::string_view nom, std::string_view valeur);

// Applies one setting; returns an empty text when it was applied, else the message to show. A
// refused setting changes nothing.
std::string AppliquerReglage(TForm1& fenetre, std::string_view nom, std::string_view valeur, TravailAdresse& fait);

// The address's decimal separator: an empty text when `valeur` is one character and the first
// given, else the message to show.
std::string RefusSeparateur(std::string_view valeur, bool dejaDonne);

// The query (without "?") that takes a fresh page to the window's present setting and picture:
// only what differs from the start, in an order that gets there through the handlers, then the
// steps that draw what the panels show since their last full redraw (the cursor's overlay, the
// curves drawn again over it, the panels cleared). `separateur` is the address's decimal
// separator, empty when it gave none.
std::string ReglageEnAdresse(const TForm1& fenetre, std::string_view separateur = {});

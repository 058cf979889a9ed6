#pragma once
// Settings carried in the page's address, so that a teacher shares a setting by copying it. Each
// one is an action under its name (amplitude=230, phase-i=-157, time=120, power=on,
// mean-power=on, click=quadrature-av, ticks=5), read as the snapshot tool's command line reads
// it, with the same ranges and messages, and applied through its control like the user's action.

#include <string>
#include <string_view>

#include "window/TForm1.h"

// Applies one setting; returns an empty text when it was applied, else the message to show. A
// refused setting changes nothing.
std::string AppliquerReglage(TForm1& fenetre, std::string_view nom, std::string_view valeur);

// The query (without "?") that takes a fresh page to the window's present setting: only what
// differs from the start, in an order that gets there through the handlers (the time last, so
// its cursor overlay shows).
std::string ReglageEnAdresse(const TForm1& fenetre);

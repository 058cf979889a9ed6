#pragma once
// The teacher's switches of the page's address: not settings of the window but of the page around
// it, so the window never reads them and the snapshot tool knows none of them.
//   bar=off                the page's bar and footer left out: the window alone fits the screen
//   lock=on                the controls shown but not movable
//   hide=NAME,NAME         named readouts hidden, as an exercise hides them (NomsLecturesCachees):
//                          the window shows none of their values, to the eye or a screen reader
//   options=NAME,NAME      only these toggles in the bar (none: no toggle)
// A switch absent leaves the page as it is without it. The messages are the page's, in French,
// worded as the window words a refused setting.

#include <string>
#include <string_view>

#include "window/LecturesCachees.h"

// options= with no toggle at all.
inline constexpr std::string_view AucuneBascule = "none";

// Whether `nom` is one of the four switches.
bool EstUnInterrupteur(std::string_view nom);

// An empty text when `valeur` is what the switch `nom` takes and it is the first given, else the
// message to show. `bascules` lists the names of the bar's toggles ("power, measure, circuit"),
// which options= takes.
std::string RefusInterrupteur(std::string_view nom, std::string_view valeur, bool dejaDonne, std::string_view bascules);

// The readouts a value of hide= names, once RefusInterrupteur has taken it.
LecturesCachees LireMasque(std::string_view valeur);

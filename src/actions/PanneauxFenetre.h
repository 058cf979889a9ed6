#pragma once
// The window's side panels, in the order they stand at its right (the page's sidePanels[k] and
// the desktop's column): each front-end makes its own list over its window, builds every panel
// from its rows and shows those whose Montre() holds. A new panel is one more line here.

#include <memory>
#include <vector>

#include "actions/PanneauLateral.h"
#include "window/TForm1.h"

using PanneauxLateraux = std::vector<std::unique_ptr<PanneauLateral>>;

PanneauxLateraux PanneauxDeLaFenetre(TForm1& fenetre);

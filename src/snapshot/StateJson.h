#pragma once
// What the window shows, as JSON for scripts: the signal state, the controls, the readouts and the
// sample tables, keys in a fixed order.

#include <nlohmann/json.hpp>

#include "window/TForm1.h"

nlohmann::ordered_json EtatEnJson(const TForm1& fenetre);

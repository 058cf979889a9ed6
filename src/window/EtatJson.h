#pragma once
// What the window shows, as JSON for scripts: the signal state, the controls, the readouts and the
// sample tables, keys in a fixed order. The one writer of the window's state: the snapshot tool's
// --json, the page's check of its arithmetic against the native program, and the tests.

#include <nlohmann/json.hpp>

#include "window/TForm1.h"

nlohmann::ordered_json EtatEnJson(const TForm1& fenetre);

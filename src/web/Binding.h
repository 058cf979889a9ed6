#pragma once
// What the exported functions share: the page's one window, and the buffer their texts come
// back in.

#include <string>

#include "Session.h"

Session* SessionCourante();  // nullptr before dph_demarrer
const char* Repondre(std::string texte);

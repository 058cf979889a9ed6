// Only in the Node build that compares the WebAssembly arithmetic with the native program's: the
// window's state as the snapshot tool writes it, by the same writer.

#include <emscripten/emscripten.h>

#include "Binding.h"
#include "window/EtatJson.h"

extern "C" EMSCRIPTEN_KEEPALIVE const char* dph_etat_verification() {
  Session* s = SessionCourante();
  return Repondre(s ? EtatEnJson(s->Fenetre()).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
                    : "{}");
}

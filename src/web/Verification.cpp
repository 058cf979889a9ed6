// Only in the Node build that compares the WebAssembly arithmetic with the native program's: the
// state that the tables, the phasors and the readouts come from, keyed like the snapshot tool's
// JSON.

#include <emscripten/emscripten.h>

#include <cstdio>
#include <string>

#include "Binding.h"
#include "Json.h"

namespace {

std::string table(const TableEchantillons& t) {
  std::string s = "[";
  for (std::size_t k = 0; k < t.valeurs().size(); ++k) s += (k ? "," : "") + std::to_string(t.valeurs()[k]);
  return s + "]";
}

std::string reel(double x) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%.17g", x);
  return texte;
}

std::string etatJson(const TForm1& f) {
  const EtatSignal& e = f.Etat;
  return "{\"state\":{\"Dephasage\":" + reel(e.Dephasage) + ",\"XPointeV\":" + std::to_string(e.XPointeV) +
         ",\"YPointeV\":" + std::to_string(e.YPointeV) + ",\"XPointeI\":" + std::to_string(e.XPointeI) +
         ",\"YPointeI\":" + std::to_string(e.YPointeI) + "},\"readouts\":{\"Edit1_U\":" + ChaineJson(f.Edit1_U.Text()) +
         ",\"Edit2_Dephasage\":" + ChaineJson(f.Edit2_Dephasage.Text()) +
         ",\"Edit3_I\":" + ChaineJson(f.Edit3_I.Text()) + ",\"Edit4_freq\":" + ChaineJson(f.Edit4_freq.Text()) +
         ",\"Edit5_T\":" + ChaineJson(f.Edit5_T.Text()) + "},\"tables\":{\"TableV\":" + table(e.TableV) +
         ",\"TableI\":" + table(e.TableI) + ",\"TableP\":" + table(e.TableP) + "}}";
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* dph_etat_verification() {
  Session* s = SessionCourante();
  return Repondre(s ? etatJson(s->Fenetre()) : "{}");
}

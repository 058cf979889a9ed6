// The page's values typed in, its mains' presets and its data's CSV: the form in the bar reads
// the four values as the desktop's dialog does (all moved or none), a preset moves the amplitude
// and the pulsation, and the CSV is the snapshot tool's, made here for the page to download.

#include <emscripten/emscripten.h>

#include <array>
#include <string>
#include <variant>
#include <vector>

#include "Binding.h"
#include "Json.h"
#include "actions/ApplyAction.h"
#include "actions/ValeursSaisies.h"
#include "actions/Wording.h"
#include "texts/Textes.h"
#include "window/EtatCsv.h"

namespace {


std::int64_t maintenant() { return static_cast<std::int64_t>(emscripten_get_now()); }

}  // namespace

extern "C" {

// The form as it opens: its title, each field's name, label, text (the slider's value in the
// window's separator) and whether it takes a value, and the presets' captions.
EMSCRIPTEN_KEEPALIVE const char* dph_saisie() {
  Session* s = SessionCourante();
  if (!s) return Repondre("{}");
  const TForm1& f = s->Fenetre();
  std::string json = "{\"title\":" + ChaineJson(catalogue::saisie::Titre()) + ",\"fields\":[";
  for (std::size_t n = 0; n < ChampsSaisis.size(); ++n) {
    const TScrollBar& g = GlissiereDe(f, ChampsSaisis[n].glissiere);
    json += std::string(n ? "," : "") + "{\"name\":" + ChaineJson(ChampsSaisis[n].nom) +
            ",\"label\":" + ChaineJson(ChampsSaisis[n].libelle()) +
            ",\"text\":" + ChaineJson(TexteSaisie(ChampsSaisis[n].grandeur, g.Position(), f.SeparateurDecimal())) +
            ",\"enabled\":" + (g.Enabled ? "true" : "false") + "}";
  }
  json += "],\"presets\":[";
  for (std::size_t n = 0; n < Secteurs.size(); ++n)
    json += std::string(n ? "," : "") + ChaineJson(NomDuSecteur(Secteurs[n].secteur));
  return Repondre(json + "]}");
}

// The four texts in the fields' order (a disabled field's is not read): "" once the sliders moved,
// else one sentence per refused field, a line each, and nothing moved.
EMSCRIPTEN_KEEPALIVE const char* dph_saisir(const char* u, const char* f, const char* phaseV, const char* phaseI) {
  Session* s = SessionCourante();
  if (!s) return Repondre("");
  const std::array<const char*, 4> textes{u, f, phaseV, phaseI};
  std::vector<Action> actions;
  std::string refus;
  for (std::size_t n = 0; n < ChampsSaisis.size(); ++n) {
    if (!GlissiereDe(s->Fenetre(), ChampsSaisis[n].glissiere).Enabled) continue;
    const auto lu = LirePositionSaisie(ChampsSaisis[n].grandeur, textes[n] ? textes[n] : "", s->Fenetre().SeparateurDecimal());
    if (const int* position = std::get_if<int>(&lu)) {
      actions.push_back(PositionnerGlissiere{ChampsSaisis[n].glissiere, *position});
      continue;
    }
    refus += (refus.empty() ? "" : "\n") +
             catalogue::saisie::RefusChamp(
                 {.champ = ChampsSaisis[n].libelle(), .refus = DireRefus(std::get<RefusAction>(lu), Langue::Francais)});
  }
  if (refus.empty())
    s->ActionUtilisateur([&] {
      for (const Action& a : actions) AppliquerAction(s->Fenetre(), a);
    }, maintenant());
  return Repondre(refus);
}

// The preset at `index` of dph_saisie's presets.
EMSCRIPTEN_KEEPALIVE void dph_secteur(int index) {
  Session* s = SessionCourante();
  if (!s || index < 0 || static_cast<std::size_t>(index) >= Secteurs.size()) return;
  s->ActionUtilisateur([&] { AppliquerAction(s->Fenetre(), ChoisirSecteur{Secteurs[static_cast<std::size_t>(index)].secteur}); },
                       maintenant());
}

EMSCRIPTEN_KEEPALIVE const char* dph_csv() {
  Session* s = SessionCourante();
  return Repondre(s ? EtatEnCsv(s->Fenetre()) : std::string());
}

}  // extern "C"

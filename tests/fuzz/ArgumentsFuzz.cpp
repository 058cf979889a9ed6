// libFuzzer harness for the snapshot tool's command line: the input is cut at its NUL bytes into
// words, as argv would hold them, and handed to the parser. Besides the sanitizers' findings, it
// stops on any answer the tool's callers could not trust: a message that is empty or spans several
// lines, or a plan holding a value outside what its option takes (a slider's position, ticks, a
// marker's column, a component's value, an empty set of components). Built and run by
// scripts/fuzz.sh.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/EtatCircuit.h"
#include "model/EtatSignal.h"
#include "model/MesureDephasage.h"
#include "snapshot/Arguments.h"

namespace {

[[noreturn]] void faute(const char* quoi) {
  std::fprintf(stderr, "arguments_fuzz: %s\n", quoi);
  std::abort();
}

bool dans(int valeur, const PlageGlissiere& plage) { return valeur >= plage.Min && valeur <= plage.Max; }

const PlageGlissiere& plageDe(Glissiere c) {
  switch (c) {
    case Glissiere::ScrollBar1: return PlageAmplitude;
    case Glissiere::ScrollBar2:
    case Glissiere::ScrollBar3: return PlagePhase;
    case Glissiere::ScrollBar4: return PlagePositionT;
    case Glissiere::ScrollBar8: return PlagePulsation;
  }
  faute("a slider that does not exist");
}

void verifierErreur(const ErreurArguments& e) {
  if (e.message.empty()) faute("an empty error message");
  for (const char c : e.message)
    if (c == '\n' || c == '\r') faute("an error message of more than one line");
}

void verifierPlan(const Plan& plan) {
  for (const Action& a : plan.actions) {
    if (const auto* p = std::get_if<PositionnerGlissiere>(&a); p && !dans(p->position, plageDe(p->glissiere)))
      faute("a slider position outside the slider's range");
    if (const auto* t = std::get_if<Tics>(&a); t && (t->nombre < 0 || t->nombre > 100000))
      faute("a number of ticks outside 0 to 100000");
    if (const auto* m = std::get_if<PlacerMarqueur>(&a); m && (m->colonne < 0 || m->colonne > DerniereColonneMesure))
      faute("a marker outside the oscillogram's columns");
    if (const auto* r = std::get_if<ReglerComposant>(&a)) {
      const PlageComposant& plage = PlageDe(r->composant);
      // Written so that a NaN fails too.
      if (!(r->valeur >= plage.Min && r->valeur <= plage.Max)) faute("a component's value outside its range");
    }
    if (const auto* c = std::get_if<ChoisirComposants>(&a); c && !c->r && !c->l && !c->c)
      faute("a circuit without any component");
  }
  if (plan.separateur && (plan.separateur->empty() || plan.separateur->size() > 4))
    faute("a decimal separator that is not one character");
  const std::optional<std::string>* sorties[] = {&plan.json, &plan.png, &plan.csv};
  for (const auto* s : sorties)
    if (*s && (*s)->empty()) faute("an output path that is empty");
  // "-" for two would send two outputs to standard output together; /dev/null takes any of them.
  for (std::size_t b = 1; b < std::size(sorties); ++b)
    for (std::size_t a = 0; a < b; ++a)
      if (*sorties[a] && *sorties[b] && **sorties[a] == **sorties[b] && **sorties[b] != "/dev/null")
        faute("the same path for two outputs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  std::vector<std::string> mots(1);
  for (std::size_t k = 0; k < taille; ++k) {
    if (donnees[k] == 0)
      mots.emplace_back();
    else
      mots.back() += static_cast<char>(donnees[k]);
  }
  if (taille == 0) mots.clear();

  const auto analyse = AnalyserArguments(mots);
  if (const auto* e = std::get_if<ErreurArguments>(&analyse))
    verifierErreur(*e);
  else
    verifierPlan(std::get<Plan>(analyse));
  return 0;
}

// dephasage-snapshot: the window's logic without a display, for worksheets and scripts.
// Exit status: 0 done, 1 an output could not be written, 2 bad arguments (nothing was run).

#include <cstdio>
#include <exception>
#include <string>
#include <variant>
#include <vector>

#include "actions/ApplyAction.h"
#include "snapshot/Arguments.h"
#include "snapshot/Outputs.h"
#include "window/FenetreSansAffichage.h"

namespace {

constexpr const char* Programme = "dephasage-snapshot";

int executer(const Plan& plan) {
  if (plan.aide) {
    std::fputs(TexteAide().c_str(), stdout);
    return 0;
  }
  if (plan.version) {
    std::printf("%s %s\n", Programme, DEPHASAGE_VERSION);
    return 0;
  }
  FenetreSansAffichage fenetre(plan.separateur.value_or("."));
  // A handful of redraws, once: keeping layers would cost their memory and copies for nothing.
  fenetre.Fenetre().ReutiliserCalques = false;
  fenetre.DemarrerCommeLaBoucle();
  for (const Action& action : plan.actions) AppliquerAction(fenetre.Fenetre(), action);
  if (const std::string e = EcrireSorties(plan, fenetre, stdout); !e.empty()) {
    std::fprintf(stderr, "%s: %s\n", Programme, e.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto analyse = AnalyserArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* e = std::get_if<ErreurArguments>(&analyse)) {
      std::fprintf(stderr, "%s: %s\n", Programme, e->message.c_str());
      return 2;
    }
    return executer(std::get<Plan>(analyse));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", Programme, e.what());
    return 1;
  }
}

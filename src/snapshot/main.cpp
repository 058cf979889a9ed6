// dephasage-snapshot: the window's logic without a display, for worksheets and scripts.
// Exit status: 0 done, 1 an output could not be written (nothing was replaced), 2 bad arguments
// (nothing was run).

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <variant>
#include <vector>

#include "actions/ApplyAction.h"
#include "export/WholeFile.h"
#include "texts/Textes.h"
#include "snapshot/Arguments.h"
#include "snapshot/Outputs.h"
#include "window/FenetreSansAffichage.h"

namespace {

constexpr const char* Programme = "dephasage-snapshot";

// A standard descriptor the caller closed (`>&-`) is taken by /dev/null opened the other way, so
// that writing to it fails ("Bad file descriptor") rather than landing in the first file we open,
// which would get its number.
void occuperLesDescripteursFermes() {
  for (int fd = 0; fd <= 2; ++fd)
    if (fcntl(fd, F_GETFD) < 0) open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
}

int signaler(const std::string& message, int statut) {
  std::fprintf(stderr, "%s: %s\n", Programme, message.c_str());
  return statut;
}

int executer(const Plan& plan) {
  if (plan.aide || plan.version) {
    const std::string texte = plan.aide ? TexteAide() : std::string(Programme) + " " + DEPHASAGE_VERSION + "\n";
    if (const std::string e = EcrireTexteEtFermer(texte, stdout); !e.empty()) return signaler(e, 1);
    return 0;
  }
  if (const auto refus = RefusDesCibles(plan, STDOUT_FILENO)) return signaler(refus->message, 2);
  // A reader that goes away is a failed output, said as such, rather than a silent end.
  std::signal(SIGPIPE, SIG_IGN);
  RetirerLesTemporairesAuxSignaux();
  if (plan.langue) catalogue::ChoisirLangue(*plan.langue);
  FenetreSansAffichage fenetre(plan.separateur.value_or("."));
  // A handful of redraws, once: keeping layers would cost their memory and copies for nothing.
  fenetre.Fenetre().ReutiliserCalques = false;
  fenetre.DemarrerCommeLaBoucle();
  for (const Action& action : plan.actions) AppliquerAction(fenetre.Fenetre(), action);
  if (const auto refus = RefusDeLaFiche(plan, fenetre.Fenetre())) return signaler(refus->message, 2);
  if (const std::string e = EcrireSorties(plan, fenetre, stdout); !e.empty()) return signaler(e, 1);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  occuperLesDescripteursFermes();
  try {
    const auto analyse = AnalyserArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* e = std::get_if<ErreurArguments>(&analyse)) return signaler(e->message, 2);
    return executer(std::get<Plan>(analyse));
  } catch (const std::exception& e) {
    return signaler(e.what(), 1);
  }
}

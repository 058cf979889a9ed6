#include "snapshot/Outputs.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "actions/Wording.h"
#include "export/PanelPicture.h"
#include "export/Png.h"
#include "export/WholeFile.h"
#include "window/EtatJson.h"

namespace {

std::string ecrireSortieStandard(std::string_view octets, std::FILE* sortie) {
  if (std::fwrite(octets.data(), 1, octets.size(), sortie) != octets.size() || std::fflush(sortie) != 0)
    return std::string("cannot write to standard output: ") + std::strerror(errno);
  return {};
}

bool jsonDemande(const Plan& plan) { return plan.json || !plan.png; }
bool jsonSurSortie(const Plan& plan) { return jsonDemande(plan) && (!plan.json || *plan.json == SortieStandard); }
bool pngSurSortie(const Plan& plan) { return plan.png && *plan.png == SortieStandard; }

std::optional<IdentiteCible> identite(const std::string& chemin, int sortieStandard) {
  return chemin == SortieStandard ? IdentiteDuDescripteur(sortieStandard) : IdentiteDe(chemin);
}

// /dev/null takes any number of outputs: nothing is read back from it.
bool estLeNeant(const IdentiteCible& c) {
  static const std::optional<IdentiteCible> neant = IdentiteDe("/dev/null");
  return neant && c.peripherique && c.numero == neant->numero;
}

}  // namespace

std::optional<ErreurArguments> RefusDesCibles(const Plan& plan, int sortieStandard) {
  const std::optional<IdentiteCible> sortie = IdentiteDuDescripteur(sortieStandard);
  if (plan.png) {
    const auto png = identite(*plan.png, sortieStandard);
    const bool versLaSortie = pngSurSortie(plan) || (png && sortie && *png == *sortie);
    if (versLaSortie && isatty(sortieStandard))
      return ErreurArguments{"--png: refusing to write a PNG to a terminal; redirect it or use --png FILE"};
  }
  if (!plan.json || !plan.png) return std::nullopt;
  const auto json = identite(*plan.json, sortieStandard), png = identite(*plan.png, sortieStandard);
  if (!json || !png || !(*json == *png) || estLeNeant(*json)) return std::nullopt;
  if (sortie && *png == *sortie)
    return ErreurArguments{"--png: " + CiterChemin(*plan.png) + " and the --json path " + CiterChemin(*plan.json) +
                           " are both standard output (give a file path to one of them)"};
  return ErreurArguments{"--png: " + CiterChemin(*plan.png) + " is the same file as the --json path " +
                         CiterChemin(*plan.json) + " (give two different files)"};
}

std::string EcrireSorties(const Plan& plan, FenetreSansAffichage& fenetre, std::FILE* sortieStandard) {
  const std::string json = jsonDemande(plan) ? EtatEnJson(fenetre.Fenetre()).dump() + "\n" : std::string();
  std::string png;
  if (plan.png)
    if (auto e = EncoderPng(ImageFenetre(fenetre.Fenetre(), fenetre.Couleurs(), PanneauxDeLaFenetre(fenetre.Fenetre())), png);
        !e.empty())
      return "cannot write " + CiterChemin(*plan.png) + ": " + e;

  // Every file is prepared first: the temporary files written beside their targets.
  std::optional<FichierEntier> fichierJson, fichierPng;
  if (jsonDemande(plan) && !jsonSurSortie(plan))
    if (auto e = fichierJson.emplace(*plan.json).Preparer(json); !e.empty()) return e;
  if (plan.png && !pngSurSortie(plan))
    if (auto e = fichierPng.emplace(*plan.png).Preparer(png); !e.empty()) return e;
  std::vector<FichierEntier*> fichiers;
  for (auto* f : {&fichierJson, &fichierPng})
    if (*f) fichiers.push_back(&**f);

  // Then what cannot be taken back once written, so that a failure there leaves every file as it
  // was; then the renames, which do not fail short of a fault of the folder.
  for (FichierEntier* f : fichiers)
    if (f->Direct())
      if (auto e = f->Valider(); !e.empty()) return e;
  if (jsonSurSortie(plan))
    if (auto e = ecrireSortieStandard(json, sortieStandard); !e.empty()) return e;
  if (pngSurSortie(plan))
    if (auto e = ecrireSortieStandard(png, sortieStandard); !e.empty()) return e;
  for (FichierEntier* f : fichiers)
    if (!f->Direct())
      if (auto e = f->Valider(); !e.empty()) return e;
  return {};
}

std::string EcrireTexteEtFermer(std::string_view texte, std::FILE* sortie) {
  if (auto e = ecrireSortieStandard(texte, sortie); !e.empty()) return e;
  // Closing reports what the system reports only then (a file system that writes at close).
  if (std::fclose(sortie) != 0) return std::string("cannot write to standard output: ") + std::strerror(errno);
  return {};
}

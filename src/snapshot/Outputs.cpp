#include "snapshot/Outputs.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "export/PanelPicture.h"
#include "export/Png.h"
#include "export/WholeFile.h"
#include "snapshot/StateJson.h"

namespace {

std::string ecrireSortieStandard(const std::string& texte, std::FILE* sortie) {
  if (std::fwrite(texte.data(), 1, texte.size(), sortie) != texte.size() || std::fflush(sortie) != 0)
    return std::string("cannot write to standard output: ") + std::strerror(errno);
  return {};
}

}  // namespace

// The JSON file is prepared first and put in place last, so a PNG that cannot be written leaves
// neither file behind.
std::string EcrireSorties(const Plan& plan, const FenetreSansAffichage& fenetre, std::FILE* sortieStandard) {
  const bool jsonDemande = plan.json || !plan.png;
  const bool jsonSurSortie = jsonDemande && (!plan.json || *plan.json == SortieStandard);
  const std::string json = jsonDemande ? EtatEnJson(fenetre.Fenetre()).dump() + "\n" : std::string();

  // The PNG writer renames too; its target is checked before anything is written.
  if (plan.png)
    if (auto e = VerifierCibleOrdinaire(*plan.png); !e.empty()) return e;
  std::optional<FichierEntier> fichierJson;
  if (jsonDemande && !jsonSurSortie) {
    fichierJson.emplace(*plan.json);
    if (auto e = fichierJson->Preparer(json); !e.empty()) return e;
  }
  if (plan.png)
    if (auto e = EcrirePng(*plan.png, ImagePanel1(fenetre.Fenetre(), fenetre.Couleurs())); !e.empty()) return e;
  if (fichierJson) return fichierJson->Valider();
  if (jsonSurSortie) return ecrireSortieStandard(json, sortieStandard);
  return {};
}

#include "snapshot/Outputs.h"

#include <cerrno>
#include <cstring>
#include <optional>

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

}  // namespace

// Every output is made and every file prepared before any is put in place, so one that cannot be
// written leaves the others as they were; standard output, which cannot be taken back, comes last.
std::string EcrireSorties(const Plan& plan, const FenetreSansAffichage& fenetre, std::FILE* sortieStandard) {
  const bool jsonDemande = plan.json || !plan.png;
  const bool jsonSurSortie = jsonDemande && (!plan.json || *plan.json == SortieStandard);
  const bool pngSurSortie = plan.png && *plan.png == SortieStandard;
  const std::string json = jsonDemande ? EtatEnJson(fenetre.Fenetre()).dump() + "\n" : std::string();
  std::string png;
  if (plan.png)
    if (auto e = EncoderPng(ImagePanel1(fenetre.Fenetre(), fenetre.Couleurs()), png); !e.empty())
      return "cannot write " + *plan.png + ": " + e;

  std::optional<FichierEntier> fichierJson, fichierPng;
  if (jsonDemande && !jsonSurSortie)
    if (auto e = fichierJson.emplace(*plan.json).Preparer(json); !e.empty()) return e;
  if (plan.png && !pngSurSortie)
    if (auto e = fichierPng.emplace(*plan.png).Preparer(png); !e.empty()) return e;

  if (fichierPng)
    if (auto e = fichierPng->Valider(); !e.empty()) return e;
  if (fichierJson)
    if (auto e = fichierJson->Valider(); !e.empty()) return e;
  if (jsonSurSortie) return ecrireSortieStandard(json, sortieStandard);
  if (pngSurSortie) return ecrireSortieStandard(png, sortieStandard);
  return {};
}

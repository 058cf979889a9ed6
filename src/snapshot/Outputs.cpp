#include "snapshot/Outputs.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "actions/SerieExercices.h"
#include "actions/Wording.h"
#include "export/FicheExercices.h"
#include "export/FichePdf.h"
#include "export/PanelPicture.h"
#include "export/Png.h"
#include "export/WholeFile.h"
#include "window/EtatCsv.h"
#include "window/EtatJson.h"
#include "texts/Textes.h"

namespace {

std::string ecrireSortieStandard(std::string_view octets, std::FILE* sortie) {
  if (std::fwrite(octets.data(), 1, octets.size(), sortie) != octets.size() || std::fflush(sortie) != 0)
    return std::string("cannot write to standard output: ") + std::strerror(errno);
  return {};
}

bool jsonDemande(const Plan& plan) { return plan.json || (!plan.png && !plan.csv && !plan.fiche); }
bool jsonSurSortie(const Plan& plan) { return jsonDemande(plan) && (!plan.json || *plan.json == SortieStandard); }
bool pngSurSortie(const Plan& plan) { return plan.png && *plan.png == SortieStandard; }
bool csvSurSortie(const Plan& plan) { return plan.csv && *plan.csv == SortieStandard; }
bool ficheSurSortie(const Plan& plan) { return plan.fiche && *plan.fiche == SortieStandard; }

// A worksheet is printed French: with the decimal comma unless the command line gives another.
std::string separateurFiche(const Plan& plan) { return plan.separateur.value_or(","); }

std::optional<IdentiteCible> identite(const std::string& chemin, int sortieStandard) {
  return chemin == SortieStandard ? IdentiteDuDescripteur(sortieStandard) : IdentiteDe(chemin);
}

// /dev/null takes any number of outputs: nothing is read back from it.
bool estLeNeant(const IdentiteCible& c) {
  static const std::optional<IdentiteCible> neant = IdentiteDe("/dev/null");
  return neant && c.peripherique && c.numero == neant->numero;
}

// Two outputs that are one file (not /dev/null), or both standard output under other names.
std::optional<ErreurArguments> refusDeLaPaire(std::string_view nomA, const std::optional<std::string>& cheminA,
                                              std::string_view nomB, const std::optional<std::string>& cheminB,
                                              int sortieStandard, const std::optional<IdentiteCible>& sortie) {
  if (!cheminA || !cheminB) return std::nullopt;
  const auto a = identite(*cheminA, sortieStandard), b = identite(*cheminB, sortieStandard);
  if (!a || !b || !(*a == *b) || estLeNeant(*a)) return std::nullopt;
  const std::string debut = std::string(nomB) + ": " + CiterChemin(*cheminB);
  const std::string autre = " the " + std::string(nomA) + " path " + CiterChemin(*cheminA);
  if (sortie && *b == *sortie)
    return ErreurArguments{debut + " and" + autre + " are both standard output (give a file path to one of them)"};
  return ErreurArguments{debut + " is the same file as" + autre + " (give two different files)"};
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
  if (plan.fiche) {
    const auto pdf = identite(*plan.fiche, sortieStandard);
    const bool versLaSortie = ficheSurSortie(plan) || (pdf && sortie && *pdf == *sortie);
    if (versLaSortie && isatty(sortieStandard)) return ErreurArguments{std::string(catalogue::fiche::RefusTerminal())};
  }
  // Every pair of outputs, the later one named at fault, as the command line checks them.
  const std::pair<std::string_view, const std::optional<std::string>*> sorties[] = {
      {"--json", &plan.json}, {"--png", &plan.png}, {"--csv", &plan.csv}, {"--worksheet", &plan.fiche}};
  for (std::size_t b = 1; b < std::size(sorties); ++b)
    for (std::size_t a = 0; a < b; ++a)
      if (auto refus = refusDeLaPaire(sorties[a].first, *sorties[a].second, sorties[b].first, *sorties[b].second,
                                      sortieStandard, sortie))
        return refus;
  return std::nullopt;
}

std::optional<ErreurArguments> RefusDeLaFiche(const Plan& plan, TForm1& fenetre) {
  if (plan.fiche && !SerieDe(fenetre).Active())
    return ErreurArguments{catalogue::fiche::SansSerie({.types = ListeDesTypes()})};
  return std::nullopt;
}

std::string EcrireSorties(const Plan& plan, FenetreSansAffichage& fenetre, std::FILE* sortieStandard) {
  const std::string json = jsonDemande(plan) ? EtatEnJson(fenetre.Fenetre()).dump() + "\n" : std::string();
  const std::string csv = plan.csv ? EtatEnCsv(fenetre.Fenetre()) : std::string();
  std::string png;
  if (plan.png)
    if (auto e = EncoderPng(ImageFenetre(fenetre.Fenetre(), fenetre.Couleurs(), PanneauxDeLaFenetre(fenetre.Fenetre())), png);
        !e.empty())
      return "cannot write " + CiterChemin(*plan.png) + ": " + e;
  std::string pdf;
  if (plan.fiche) {
    const SerieExercices& serie = SerieDe(fenetre.Fenetre());
    const Fiche fiche = FicheDeLaSerie(*serie.Type(), serie.Graine(), serie.Nombre(), separateurFiche(plan));
    if (auto e = EncoderFichePdf(fiche, pdf); !e.empty()) return "cannot write " + CiterChemin(*plan.fiche) + ": " + e;
  }

  // The outputs in the order of their options: what each holds, where it goes.
  struct Sortie {
    bool demandee, surLaSortie;
    const std::optional<std::string>& chemin;
    const std::string& contenu;
  };
  const Sortie sorties[] = {{jsonDemande(plan), jsonSurSortie(plan), plan.json, json},
                            {plan.png.has_value(), pngSurSortie(plan), plan.png, png},
                            {plan.csv.has_value(), csvSurSortie(plan), plan.csv, csv},
                            {plan.fiche.has_value(), ficheSurSortie(plan), plan.fiche, pdf}};

  // Every file is prepared first: the temporary files written beside their targets.
  std::optional<FichierEntier> fichiers[std::size(sorties)];
  for (std::size_t n = 0; n < std::size(sorties); ++n)
    if (sorties[n].demandee && !sorties[n].surLaSortie)
      if (auto e = fichiers[n].emplace(*sorties[n].chemin).Preparer(sorties[n].contenu); !e.empty()) return e;

  // Then what cannot be taken back once written, so that a failure there leaves every file as it
  // was; then the renames, which do not fail short of a fault of the folder.
  for (auto& f : fichiers)
    if (f && f->Direct())
      if (auto e = f->Valider(); !e.empty()) return e;
  for (const Sortie& s : sorties)
    if (s.demandee && s.surLaSortie)
      if (auto e = ecrireSortieStandard(s.contenu, sortieStandard); !e.empty()) return e;
  for (auto& f : fichiers)
    if (f && !f->Direct())
      if (auto e = f->Valider(); !e.empty()) return e;
  return {};
}

std::string EcrireTexteEtFermer(std::string_view texte, std::FILE* sortie) {
  if (auto e = ecrireSortieStandard(texte, sortie); !e.empty()) return e;
  // Closing reports what the system reports only then (a file system that writes at close).
  if (std::fclose(sortie) != 0) return std::string("cannot write to standard output: ") + std::strerror(errno);
  return {};
}

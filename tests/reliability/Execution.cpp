#include "Execution.h"

#include <sstream>
#include <string_view>

#include "FromScratchTwin.h"
#include "Reduction.h"
#include "WindowModel.h"
#include "canvas/Colour.h"
#include "window/FenetreSansAffichage.h"

namespace {

// While the about box is open its own loop goes on ticking; closing it uncovers the window.
class PlateformeDeTest : public TPlateforme {
public:
  TForm1* fenetre = nullptr;
  int ticsPendantLaBoite = 0;

  void MessageBox(std::string_view, std::string_view, int) override {
    for (int k = 0; k < ticsPendantLaBoite; ++k) fenetre->Timer1.Tick();
    fenetre->RepeintSysteme();
  }
  void OuvrirAdresse(std::string_view) override {}
};

bool echoue(const Sequence& s) { return Executer(s).echec.has_value(); }

// A burst of ticks is cut down to the fewest that still fail (searched by halves: a failure that
// needs n ticks usually fails with more too; the count kept always fails).
void reduireLesTics(Sequence& s) {
  for (Action& a : s.actions) {
    if (a.geste != Geste::Tics && a.geste != Geste::APropos) continue;
    int echoueAvec = a.valeur, passeAvec = a.geste == Geste::Tics ? 0 : -1;
    while (echoueAvec - passeAvec > 1) {
      a.valeur = passeAvec + (echoueAvec - passeAvec) / 2;
      (echoue(s) ? echoueAvec : passeAvec) = a.valeur;
    }
    a.valeur = echoueAvec;
  }
}

// The usual separator reads better, when the failure does not depend on the other one.
void reduireLeSeparateur(Sequence& s) {
  if (s.separateurDepart == ".") return;
  Sequence point = s;
  point.separateurDepart = ".";
  if (echoue(point)) s = point;
}

}  // namespace

// The window is checked against its model, and against a twin that redraws everything from
// scratch and receives the same actions.
Bilan Executer(const Sequence& s, bool avecJumeau) {
  PlateformeDeTest plateforme, plateformeDuJumeau;
  FenetreSansAffichage sansAffichage(plateforme, s.separateurDepart),
      jumeauSansAffichage(plateformeDuJumeau, s.separateurDepart);
  TForm1& f = sansAffichage.Fenetre();
  TForm1& jumeau = jumeauSansAffichage.Fenetre();
  plateforme.fenetre = &f;
  plateformeDuJumeau.fenetre = &jumeau;
  jumeau.ReutiliserCalques = false;
  ModeleFenetre modele(s.separateurDepart);
  f.TraceGestionnaires = [&modele](std::string_view nom, int profondeur) { modele.GestionnaireEntre(nom, profondeur); };
  auto verifier = [&] {
    auto ecarts = modele.Verifier(f);
    if (avecJumeau)
      for (std::string& e : EcartsAvecLeJumeau(f, jumeau)) ecarts.push_back(std::move(e));
    return ecarts;
  };

  Bilan bilan;
  modele.Demarrage();
  sansAffichage.DemarrerCommeLaBoucle();
  if (avecJumeau) jumeauSansAffichage.DemarrerCommeLaBoucle();
  if (auto ecarts = verifier(); !ecarts.empty()) bilan.echec = Echec{0, std::move(ecarts)};

  for (std::size_t k = 0; k < s.actions.size() && !bilan.echec; ++k) {
    const Action& a = s.actions[k];
    modele.Prevoir(a);
    plateforme.ticsPendantLaBoite = plateformeDuJumeau.ticsPendantLaBoite = a.valeur;
    if (a.geste == Geste::Couleurs) {
      // As a desktop's new colours do, they leave the window's "Contraste élevé" as it is.
      Palette theme = Themes[std::size_t(a.valeur)];
      theme.ContrasteEleve = sansAffichage.Couleurs().ContrasteEleve;
      sansAffichage.Couleurs() = jumeauSansAffichage.Couleurs() = theme;
    }
    Appliquer(f, a);
    if (avecJumeau) Appliquer(jumeau, a);
    ++bilan.actions;
    if (auto ecarts = verifier(); !ecarts.empty()) bilan.echec = Echec{int(k) + 1, std::move(ecarts)};
  }
  bilan.redessins = f.RedessinsComplets();
  return bilan;
}

Sequence ReduireEchec(const Sequence& s) {
  Sequence r = s;
  const Bilan bilan = Executer(s);
  if (bilan.echec) r.actions.resize(std::size_t(bilan.echec->action));  // nothing after the failure matters
  r.actions = Reduire(r.actions, [&r](const std::vector<Action>& actions) {
    return echoue(Sequence{r.separateurDepart, actions});
  });
  reduireLesTics(r);
  reduireLeSeparateur(r);
  return r;
}

std::string RapportDEchec(std::uint64_t graine, const std::string& relancer, const Sequence& s, const Echec& echec) {
  std::ostringstream o;
  auto ecarts = [&o](const Echec& e) {
    for (const std::string& ecart : e.ecarts) o << "    " << ecart << "\n";
  };
  auto actions = [](std::size_t n) { return std::to_string(n) + (n == 1 ? " action" : " actions"); };
  o << "Sequence of seed " << graine << " (" << actions(s.actions.size()) << ") failed "
    << (echec.action == 0 ? std::string("right after start-up") : "after action " + std::to_string(echec.action))
    << ":\n";
  ecarts(echec);
  o << "Run it again with: " << relancer << "\n";
  const Sequence courte = ReduireEchec(s);
  const Bilan bilan = Executer(courte);
  o << "Shortest failing sequence found (" << actions(courte.actions.size()) << "):\n" << Decrire(courte);
  if (bilan.echec) {
    o << "  which fails "
      << (bilan.echec->action == 0 ? std::string("right after start-up")
                                   : "after action " + std::to_string(bilan.echec->action))
      << ":\n";
    ecarts(*bilan.echec);
  }
  return o.str();
}

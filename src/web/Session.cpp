#include "Session.h"

#include "Description.h"
#include "Json.h"

Session::Session(const std::string& separateur) : sansAffichage_(plateforme_, separateur) {
  SuivreLesControles();
  sansAffichage_.DemarrerCommeLaBoucle();
}

void Session::SuivreLesControles() {
  const auto& controles = sansAffichage_.Fenetre().Controles();
  changes_.assign(controles.size(), 0);
  for (std::size_t i = 0; i < controles.size(); ++i) controles[i]->Vue = [this, i] { changes_[i] = 1; };
}

std::string Session::DispositionJson() const {
  std::string controles;
  const auto& liste = sansAffichage_.Fenetre().Controles();
  for (std::size_t i = 0; i < liste.size(); ++i)
    controles += (i ? "," : "") + DescriptionJson(*liste[i], static_cast<int>(i), Couleurs());
  return "{\"caption\":" + ChaineJson(LegendeFenetre) + ",\"clientWidth\":" + std::to_string(LargeurClient) +
         ",\"clientHeight\":" + std::to_string(HauteurClient) +
         ",\"color\":" + ChaineJson(CouleurCss(clBtnFace, Couleurs())) +
         ",\"timerInterval\":" + std::to_string(sansAffichage_.Fenetre().Timer1.Interval) +
         ",\"authorPage\":" + ChaineJson(AdressePageAuteur) + ",\"controls\":[" + controles + "]}";
}

std::string Session::ChangementsJson() {
  std::string controles, paintBoxes;
  const auto& liste = sansAffichage_.Fenetre().Controles();
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (!changes_[i]) continue;
    changes_[i] = 0;
    if (liste[i]->Type == TypeControle::PaintBox)
      paintBoxes += (paintBoxes.empty() ? "" : ",") + std::to_string(i);
    else
      controles += (controles.empty() ? "" : ",") + DescriptionJson(*liste[i], static_cast<int>(i), Couleurs());
  }
  return "{\"controls\":[" + controles + "],\"paintBoxes\":[" + paintBoxes + "],\"requests\":" + plateforme_.Retirer() +
         "}";
}

/*
 * Gathers what happens in the window between two polls by the page and hands it over as JSON.
 * Control callbacks raise flags, user actions and ticks may leave an announcement, and
 * ChangementsJson collects these with the panel descriptions and the platform's requests, emptying
 * each as it goes. The page can rebuild itself from DispositionJson, which consumes nothing, then
 * apply the successive differences.
 */
#include "Session.h"

#include "Description.h"
#include "Json.h"

Session::Session(const std::string& separateur) : sansAffichage_(plateforme_, separateur) {
  // The callbacks go in before the start, so that whatever the start changes is already flagged
  // for the first ChangementsJson.
  SuivreLesControles();
  sansAffichage_.DemarrerCommeLaBoucle();
  faceEnvoyee_ = Couleurs().Resoudre(clBtnFace);
}

void Session::SuivreLesControles() {
  const auto& controles = Fenetre().Controles();
  changes_.assign(controles.size(), 0);
  descriptions_.assign(controles.size(), {});
  // Each callback keeps `this` and the control's index, so the session must stay at one address
  // and the list must keep its order.
  for (std::size_t i = 0; i < controles.size(); ++i) controles[i]->Vue = [this, i] { changes_[i] = 1; };
}

void Session::ActionUtilisateur(const std::function<void()>& action, std::int64_t maintenant) {
  const Constat avant = ConstatDe(Fenetre());
  action();
  // Read after the action, so an action that starts the animation is already throttled as part of
  // it.
  const bool animation = Fenetre().Etat.AnimationActive == 1;
  if (auto texte = annonceur_.Proposer(TexteAnnonce(avant, ConstatDe(Fenetre())), animation, maintenant))
    annonce_ = std::move(texte);
}

void Session::Tic(std::int64_t maintenant) {
  Fenetre().Timer1.Tick();
  if (auto texte = annonceur_.Echeance(maintenant)) annonce_ = std::move(texte);
}

std::string Session::DispositionJson() const {
  std::string controles;
  const TForm1& f = sansAffichage_.Fenetre();
  const auto& liste = f.Controles();
  for (std::size_t i = 0; i < liste.size(); ++i)
    controles += (i ? "," : "") + DescriptionJson(*liste[i], static_cast<int>(i), f, Couleurs());
  return "{\"caption\":" + ChaineJson(LegendeFenetre) + ",\"clientWidth\":" + std::to_string(LargeurClient) +
         ",\"clientHeight\":" + std::to_string(HauteurClient) +
         ",\"color\":" + ChaineJson(CouleurCss(clBtnFace, Couleurs())) +
         ",\"timerInterval\":" + std::to_string(f.Timer1.Interval) +
         ",\"authorPage\":" + ChaineJson(AdressePageAuteur) + ",\"controls\":[" + controles + "]}";
}

// A description changes with the state and the boxes, not only when its panel is drawn on.
std::string Session::DescriptionsChangees() {
  std::string json;
  const auto& liste = Fenetre().Controles();
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (liste[i]->Type != TypeControle::PaintBox) continue;
    std::string texte = Fenetre().DescriptionPanneau(static_cast<const TPaintBox&>(*liste[i]));
    // The stored texts start empty, so the first call sends each panel whose description is not
    // empty.
    if (texte == descriptions_[i]) continue;
    json += (json.empty() ? "" : ",") + std::string("{\"index\":") + std::to_string(i) +
            ",\"text\":" + ChaineJson(texte) + "}";
    descriptions_[i] = std::move(texte);
  }
  return json;
}

std::string Session::ChangementsJson() {
  std::string controles, paintBoxes;
  const TForm1& f = Fenetre();
  const auto& liste = f.Controles();
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (!changes_[i]) continue;
    // Lowered as it is read: a control changed several times between two calls is sent once, with
    // its latest values.
    changes_[i] = 0;
    if (liste[i]->Type == TypeControle::PaintBox)
      paintBoxes += (paintBoxes.empty() ? "" : ",") + std::to_string(i);
    else
      controles += (controles.empty() ? "" : ",") + DescriptionJson(*liste[i], static_cast<int>(i), f, Couleurs());
  }
  std::string face;
  if (const TColor c = Couleurs().Resoudre(clBtnFace); c != faceEnvoyee_) {
    faceEnvoyee_ = c;
    face = ",\"face\":" + ChaineJson(CouleurCss(clBtnFace, Couleurs()));
  }
  const std::string annonce = annonce_ ? ChaineJson(*annonce_) : "null";
  // An announcement goes out once; the next call gives null unless a new one was set.
  annonce_.reset();
  return "{\"controls\":[" + controles + "],\"paintBoxes\":[" + paintBoxes + "],\"descriptions\":[" +
         DescriptionsChangees() + "]" + face + ",\"announcement\":" + annonce +
         ",\"requests\":" + plateforme_.Retirer() + "}";
}

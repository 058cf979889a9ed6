#include "Reglages.h"

#include <variant>

#include "actions/ApplyAction.h"
#include "actions/ReadAction.h"
#include "model/EtatSignal.h"

namespace {

// A long value is cut in the message so that the message stays readable.
std::string cite(std::string_view nom, std::string_view valeur) {
  constexpr std::size_t Longueur = 40;
  std::string s = "« " + std::string(nom) + "=" + std::string(valeur.substr(0, Longueur));
  if (valeur.size() > Longueur) s += "…";
  return s + " »";
}

void ajouter(std::string& requete, std::string_view nom, const std::string& valeur) {
  if (!requete.empty()) requete += '&';
  requete += std::string(nom) + "=" + valeur;
}

const char* etat(bool coche) { return coche ? "on" : "off"; }

}  // namespace

std::string AppliquerReglage(TForm1& fenetre, std::string_view nom, std::string_view valeur) {
  if (!EstUneAction(nom))
    return "Réglage ignoré : " + cite(nom, valeur) + " n'est pas un réglage connu (" + ListeDesActions() + ").";
  const auto action = LireAction(nom, valeur);
  if (const auto* refus = std::get_if<std::string>(&action))
    return "Réglage ignoré : " + cite(nom, valeur) + " — " + *refus;
  AppliquerAction(fenetre, std::get<Action>(action));
  return {};
}

std::string ReglageEnAdresse(const TForm1& f) {
  std::string requete;
  if (f.ScrollBar1.Position() != PlageAmplitude.Depart)
    ajouter(requete, "amplitude", std::to_string(-f.ScrollBar1.Position()));
  if (f.ScrollBar2.Position() != PlagePhase.Depart)
    ajouter(requete, "phase-v", std::to_string(f.ScrollBar2.Position()));
  if (f.ScrollBar8.Position() != PlagePulsation.Depart)
    ajouter(requete, "pulsation", std::to_string(f.ScrollBar8.Position()));
  // Moving the phase of i, and changing "puissance p(t)" either way, check "courant i(t)".
  bool courant = false;
  if (f.ScrollBar3.Position() != PlagePhase.Depart) {
    ajouter(requete, "phase-i", std::to_string(f.ScrollBar3.Position()));
    courant = true;
  }
  if (f.CheckBoxPuissance.Checked()) {
    ajouter(requete, "power", "on");
    courant = true;
  }
  if (f.CheckBoxCourant.Checked() != courant) ajouter(requete, "current", etat(f.CheckBoxCourant.Checked()));
  if (f.CheckBoxAuto.Checked()) ajouter(requete, "animation", "on");
  // Before the time: turning an option on redraws the panels, which would erase the cursor.
  for (const DescriptionOption& d : DescriptionsOptions)
    if (f.Options().Active(d.option)) ajouter(requete, d.action, "on");
  if (f.ScrollBar4.Position() != PlagePositionT.Depart)
    ajouter(requete, "time", std::to_string(f.ScrollBar4.Position()));
  return requete;
}

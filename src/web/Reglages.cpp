#include "Reglages.h"

#include <variant>
#include <vector>

#include "model/SignalState.h"
#include "actions/ApplyAction.h"
#include "snapshot/Arguments.h"

namespace {

// The actions of the command line; its output options (--json, --png, --decimal-separator) have
// no meaning in a page.
constexpr std::string_view NomsDesReglages[] = {"amplitude", "phase-v", "phase-i", "time", "pulsation",
                                                "current", "power", "animation", "click", "ticks"};

bool estUnReglage(std::string_view nom) {
  for (const auto n : NomsDesReglages)
    if (n == nom) return true;
  return false;
}

std::string listeDesReglages() {
  std::string liste;
  for (const auto n : NomsDesReglages) liste += (liste.empty() ? "" : ", ") + std::string(n);
  return liste;
}

// A long value is cut in the message so that the message stays readable.
std::string cite(std::string_view nom, std::string_view valeur) {
  constexpr std::size_t Longueur = 40;
  std::string s = "« " + std::string(nom) + "=" + std::string(valeur.substr(0, Longueur));
  if (valeur.size() > Longueur) s += "…";
  return s + " »";
}

// The parser's message starts with the option's name, which the citation already gives.
std::string explication(const std::string& message, std::string_view nom) {
  const std::string prefixe = "--" + std::string(nom) + ": ";
  return message.starts_with(prefixe) ? message.substr(prefixe.size()) : message;
}

void ajouter(std::string& requete, std::string_view nom, const std::string& valeur) {
  if (!requete.empty()) requete += '&';
  requete += std::string(nom) + "=" + valeur;
}

const char* etat(bool coche) { return coche ? "on" : "off"; }

}  // namespace

std::string AppliquerReglage(TForm1& fenetre, std::string_view nom, std::string_view valeur) {
  if (!estUnReglage(nom))
    return "Réglage ignoré : " + cite(nom, valeur) + " n'est pas un réglage connu (" + listeDesReglages() + ").";
  const auto analyse = AnalyserArguments({"--" + std::string(nom), std::string(valeur)});
  if (const auto* e = std::get_if<ErreurArguments>(&analyse))
    return "Réglage ignoré : " + cite(nom, valeur) + " — " + explication(e->message, nom);
  for (const Action& a : std::get<Plan>(analyse).actions) AppliquerAction(fenetre, a);
  return {};
}

std::string ReglageEnAdresse(const TForm1& f) {
  std::string requete;
  if (f.ScrollBar1.Position() != PlageAmplitude.Depart) ajouter(requete, "amplitude", std::to_string(-f.ScrollBar1.Position()));
  if (f.ScrollBar2.Position() != PlagePhase.Depart) ajouter(requete, "phase-v", std::to_string(f.ScrollBar2.Position()));
  if (f.ScrollBar8.Position() != PlagePulsation.Depart) ajouter(requete, "pulsation", std::to_string(f.ScrollBar8.Position()));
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
  if (f.ScrollBar4.Position() != PlagePositionT.Depart) ajouter(requete, "time", std::to_string(f.ScrollBar4.Position()));
  return requete;
}

/*
 * Applies named settings to the window and writes the window's current setting back as a query
 * string. A setting passes a name check, then the command-line parser, and the resulting actions
 * are played on the controls so that their handlers run; a refusal comes back as a French message.
 * The way back compares the controls with their start values and writes only the differences, in
 * an order that takes into account which settings also check the current's box when they are
 * replayed.
 */
#include "Reglages.h"

#include <type_traits>
#include <variant>
#include <vector>

#include "model/SignalState.h"
#include "snapshot/Arguments.h"

namespace {

// The actions of the command line; its output options (--json, --png, --decimal-separator) have
// no meaning in a page.
constexpr std::string_view NomsDesReglages[] = {"amplitude", "phase-v", "phase-i", "time", "pulsation",
                                                "current", "power", "animation", "click", "ticks"};

// Exact match, without the leading dashes. It runs before the parser, so the output options are
// refused here even though the command line knows them.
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
  // A value of exactly 40 bytes is quoted whole; the ellipsis appears only when something was cut.
  if (valeur.size() > Longueur) s += "…";
  return s + " »";
}

TScrollBar& curseur(TForm1& f, Curseur c) {
  switch (c) {
    case Curseur::ScrollBar1: return f.ScrollBar1;
    case Curseur::ScrollBar2: return f.ScrollBar2;
    case Curseur::ScrollBar3: return f.ScrollBar3;
    case Curseur::ScrollBar4: return f.ScrollBar4;
    case Curseur::ScrollBar8: return f.ScrollBar8;
  }
  // Reached only by a value outside the enumerators above. The switch has no default, so a
  // compiler that checks enum switches can report a new enumerator left out.
  return f.ScrollBar1;
}

TCheckBox& boite(TForm1& f, Case c) {
  switch (c) {
    case Case::Courant: return f.CheckBoxCourant;
    case Case::Puissance: return f.CheckBoxPuissance;
    case Case::Auto: return f.CheckBoxAuto;
  }
  return f.CheckBoxCourant;
}

TButton& bouton(TForm1& f, Bouton b) {
  switch (b) {
    case Bouton::Nettoyage: return f.BtnTracer_Axes;
    case Bouton::Initialisation: return f.Btn_Init;
    case Bouton::Tracer: return f.BtnTracer_Courbes;
    case Bouton::EnPhase: return f.ButtonEnPhase;
    case Bouton::QuadratureAV: return f.ButtonQuadratureAV;
    case Bouton::QuadratureAR: return f.ButtonQuadratureAR;
    case Bouton::Opposition: return f.ButtonEnOppo;
  }
  return f.BtnTracer_Axes;
}

// Through the control, as the user would: the handlers run and nest as in the window.
void appliquer(TForm1& f, const Action& action) {
  std::visit(
      [&f](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        // The type of the action picks the branch at compile time. The last branch takes every
        // remaining type and reads its nombre, so a new kind of action needs a branch of its own
        // before it.
        if constexpr (std::is_same_v<A, PositionnerCurseur>) curseur(f, a.curseur).SetPosition(a.position);
        else if constexpr (std::is_same_v<A, Cocher>) boite(f, a.boite).SetChecked(a.coche);
        else if constexpr (std::is_same_v<A, Cliquer>) bouton(f, a.bouton).Click();
        else
          for (int k = 0; k < a.nombre; ++k) f.Timer1.Tick();
      },
      action);
}

// The parser's message starts with the option's name, which the citation already gives.
std::string explication(const std::string& message, std::string_view nom) {
  // For amplitude the prefix is "--amplitude: "; a message that does not start with it is returned
  // whole.
  const std::string prefixe = "--" + std::string(nom) + ": ";
  return message.starts_with(prefixe) ? message.substr(prefixe.size()) : message;
}

// Nothing is escaped: callers pass only fixed names, integers and on or off. The result has no
// leading question mark.
void ajouter(std::string& requete, std::string_view nom, const std::string& valeur) {
  if (!requete.empty()) requete += '&';
  requete += std::string(nom) + "=" + valeur;
}

const char* etat(bool coche) { return coche ? "on" : "off"; }

}  // namespace

// Returns an empty string on success, otherwise the message to show.
std::string AppliquerReglage(TForm1& fenetre, std::string_view nom, std::string_view valeur) {
  if (!estUnReglage(nom))
    return "Réglage ignoré : " + cite(nom, valeur) + " n'est pas un réglage connu (" + listeDesReglages() + ").";
  const auto analyse = AnalyserArguments({"--" + std::string(nom), std::string(valeur)});
  // Returning here, before the loop, means a refused value leaves the window untouched.
  if (const auto* e = std::get_if<ErreurArguments>(&analyse))
    return "Réglage ignoré : " + cite(nom, valeur) + " — " + explication(e->message, nom);
  for (const Action& a : std::get<Plan>(analyse).actions) appliquer(fenetre, a);
  return {};
}

// Empty when every control compared is at its start value. Replaying the result restores the
// setting only in a window that is itself at the start values, since whatever is left out is
// assumed to be there.
std::string ReglageEnAdresse(const TForm1& f) {
  std::string requete;
  // The slider holds the amplitude negated: position -100 is written as amplitude=100, and the
  // start position -230 is not written.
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
  // By now courant is the state the box will have once phase-i and power are replayed, so only a
  // difference is written. With the phase of i moved and the box unchecked, this adds current=off;
  // it must follow those two, which would check the box again.
  if (f.CheckBoxCourant.Checked() != courant) ajouter(requete, "current", etat(f.CheckBoxCourant.Checked()));
  if (f.CheckBoxAuto.Checked()) ajouter(requete, "animation", "on");
  if (f.ScrollBar4.Position() != PlagePositionT.Depart) ajouter(requete, "time", std::to_string(f.ScrollBar4.Position()));
  return requete;
}

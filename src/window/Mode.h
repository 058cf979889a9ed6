#pragma once
// A mode of the window: the original signal (ModeOriginal) or the circuit R, L, C (ModeRLC), and
// later others. The window holds one mode at a time and asks it, instead of testing which one it
// is: the redraw for the current and the diagram it draws, the readouts and descriptions for
// their texts, the handlers for the special cases and the controls it leaves. A mode reads the
// signal state and the window's check box "courant i(t)" as it is asked, and keeps nothing
// derived from them: each answer is computed from the state of the moment.
//
// Adding a mode: its values in src/model, its own drawing over the phasors (an alternative of
// redraw/DessinPropre.h, drawn by a file of its own in src/panels) if it draws something of its
// own, as the circuit's chain, a class here, its row in RegistreModes.h, and the rows that choose it.

#include <optional>
#include <string>
#include <string_view>

#include "model/Descriptions.h"
#include "model/EtatCircuit.h"
#include "model/EtatSignal.h"
#include "model/Extended.h"
#include "model/Puissances.h"
#include "panels/Phasors.h"
#include "redraw/DessinPropre.h"
#include "redraw/EntreesRedessin.h"

// What the mode gives the redraw: the phasor diagram, its own drawing over the phasors,
// the height of the current's curve in pixels, the factor k the current's legends are divided
// by (1: none), and p(t)'s own factor kP with the ratio k / kP its table is scaled by (1: the
// original's p = v·i / 100).
struct DessinMode {
  DiagrammePhaseurs diagramme;  // `diagramme.courant`: i drawn, its box checked and its current finite
  DessinPropre propre;  // monostate: none
  Etendu hauteurCourant = 0;
  double facteurCourant = 1;
  double facteurPuissance = 1, rapportPuissance = 1;
  bool nomsDegages = false;  // the curves' names kept clear of the legends and graduation
  CourbesDuMode courbes;     // monostate: TraceEcran's v, i and p
  double facteurEchelle = 1;  // the voltage scale's labels times this: the voltages drawn so much smaller
};

// A special-case button as the mode leaves it: enabled or not, and its hint.
struct CommandeCas {
  bool active = true;
  std::string bulle;
  bool operator==(const CommandeCas&) const = default;
};

// The buttons of "Cas particuliers :".
enum class CasParticulier { EnPhase, QuadratureAV, QuadratureAR, EnOpposition };

// What a special case does, in this order: nothing at all if it is not `possible`; the markers of
// the measure back on the crossings (`remettreMarqueurs`); the time cursor to 0 and "courant i(t)"
// checked; then the phase of v, the pulsation or the circuit it sets, if any; then a full redraw.
struct EffetCas {
  bool possible = true;
  bool remettreMarqueurs = false;
  std::optional<int> phaseV, pulsation;
  std::optional<EtatCircuit> circuit;
};

class Mode {
public:
  virtual ~Mode() = default;

  // The phase of i the mode imposes at this pulsation and amplitude, if it imposes one: before
  // each redraw the window writes it into the state and shows it on the disabled slider.
  virtual std::optional<double> PhaseIImposee(const EtatSignal& etat) const = 0;
  virtual DessinMode Dessin(const EtatSignal& etat, bool courantCoche) const = 0;
  // Whether the current has a finite value (not in a short circuit): without one, neither i(t)
  // nor p(t), nor i's marker of the measure, is drawn, whatever their boxes say.
  virtual bool CourantFini(const EtatSignal& etat) const = 0;
  // What the option "Puissances" shows.
  virtual Puissances PuissancesAffichees(const EtatSignal& etat) const = 0;

  // The readouts of i and of the phase shift, and which controls change them besides their own.
  virtual std::string TexteI(const EtatSignal& etat, std::string_view separateur) const = 0;
  virtual std::string TexteEcart(EtatSignal& etat, std::string_view separateur) const = 0;
  virtual bool ISuitPhaseV() const = 0;
  virtual bool EcartSuitPulsation() const = 0;

  // For screen readers: what it adds to the view of the panels, and the end of the phasor
  // diagram's description (from its leading space; empty: nothing).
  virtual void CompleterVue(VuePanneaux& vue, const EtatSignal& etat) const = 0;
  virtual std::string SuiteDescriptionDiagramme(const EtatSignal& etat, std::string_view separateur) const = 0;

  // The controls the mode leaves: the phase-of-i slider, "Opposition de Ph." with its hint
  // (empty: enabled, no hint), and "v(t) ; i(t) en phase" with its hint: what it does, or why it
  // cannot (then it is disabled).
  virtual bool PhaseIReglable() const = 0;
  virtual std::string_view BulleOpposition() const = 0;
  // The phase of i's hint while the mode sets it; empty where its slider keeps its own.
  virtual std::string_view BullePhaseI() const = 0;
  virtual CommandeCas CommandeEnPhase() const = 0;
  virtual EffetCas Cas(CasParticulier cas, int phaseI) const = 0;
  // Whether each full redraw tells the front-ends' panel of the mode (its readouts follow it).
  virtual bool VueApresRedessin() const = 0;
};

#include "actions/ApplyAction.h"

#include "actions/SerieExercices.h"
#include "actions/ValeursSaisies.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "model/Compensation.h"
#include "model/EtatSignal.h"

namespace {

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

// The ticks an animated cursor at `position` takes to join its cycle 0, 3, … 477: none from a
// multiple of 3 below the end, else up to the wrap to 0 (from 478, 479 or 480 the next tick wraps).
int ticsAvantLeCycle(int position) {
  if (position >= PlagePositionT.Max) return 1;
  if (position % 3 == 0) return 0;
  return (PlagePositionT.Max - position + 2) / 3;
}

// The circuit's actions change a copy of the circuit and hand it to the window whole.
void appliquerCircuit(TForm1& f, const auto& a) {
  EtatCircuit c = f.Circuit();
  using A = std::decay_t<decltype(a)>;
  if constexpr (std::is_same_v<A, ChoisirCircuit>) {
    c.ChangerMode(a.mode);
  } else if constexpr (std::is_same_v<A, ReglerComposant>) {
    c.Valeur(a.composant) = a.valeur;
  } else if constexpr (std::is_same_v<A, ReglerFacteurCible>) {
    c.FacteurCible = a.facteur;
  } else if constexpr (std::is_same_v<A, PoserCapacite>) {
    const std::optional<double> capacite = CapaciteAPoser(c, f.Grandeurs());
    if (!capacite) return;  // as the disabled button
    c.C = *capacite;
    c.AvecC = true;
  } else {
    c.AvecR = a.r;
    c.AvecL = a.l;
    c.AvecC = a.c;
  }
  f.ChangerCircuit(c);
}

// The mode's actions change a copy of its state and hand it to the window whole; choosing a
// coupling selects the mode, "off" leaves it.
void appliquerTriphase(TForm1& f, const auto& a) {
  EtatTriphase t = f.Triphase();
  bool actif = f.TriphaseActif();
  using A = std::decay_t<decltype(a)>;
  if constexpr (std::is_same_v<A, ChoisirTriphase>) {
    actif = a.couplage.has_value();
    if (a.couplage) t.Branchement = *a.couplage;
  } else if constexpr (std::is_same_v<A, ChoisirEquilibre>) {
    t.Equilibre = a.equilibre;
  } else if constexpr (std::is_same_v<A, ChoisirComposees>) {
    t.Composees = a.composees;
  } else if constexpr (std::is_same_v<A, ReglerComposantPhase>) {
    ChargePhase& c = t.Charges[static_cast<std::size_t>(a.phase)];
    (a.composant == Composant::R ? c.R : a.composant == Composant::L ? c.L : c.C) = a.valeur;
  } else {
    ChargePhase& c = t.Charges[static_cast<std::size_t>(a.phase)];
    c.AvecR = a.r;
    c.AvecL = a.l;
    c.AvecC = a.c;
  }
  f.ChangerTriphase(t, actif);
}

void appliquerExercice(TForm1& f, const ChoisirExercice& a) {
  SerieExercices& s = SerieDe(f);
  switch (a.geste) {
    case ChoisirExercice::Geste::Commencer: s.Commencer(TypesExercices()[std::size_t(a.type)]); break;
    case ChoisirExercice::Geste::Suivant: s.Suivant(); break;
    case ChoisirExercice::Geste::Arreter: s.Arreter(); break;
  }
}
void appliquerExercice(TForm1& f, const ReglerSerie& a) {
  if (a.champ == ReglerSerie::Champ::Nombre)
    SerieDe(f).ChoisirNombre(static_cast<int>(a.valeur));
  else
    SerieDe(f).ChoisirGraine(a.valeur);
}
void appliquerExercice(TForm1& f, const RepondreExercice& a) { SerieDe(f).Repondre(a.texte); }

}  // namespace

TScrollBar& GlissiereDe(TForm1& f, Glissiere c) {
  switch (c) {
    case Glissiere::ScrollBar1: return f.ScrollBar1;
    case Glissiere::ScrollBar2: return f.ScrollBar2;
    case Glissiere::ScrollBar3: return f.ScrollBar3;
    case Glissiere::ScrollBar4: return f.ScrollBar4;
    case Glissiere::ScrollBar8: return f.ScrollBar8;
  }
  return f.ScrollBar1;
}

const TScrollBar& GlissiereDe(const TForm1& f, Glissiere c) { return GlissiereDe(const_cast<TForm1&>(f), c); }

int TicsUtiles(const TForm1& f, int nombre) {
  if (f.TraceGestionnaires || nombre <= 0) return nombre;
  const int enAttente = f.Etat.RedessinEnAttente == 1 ? 1 : 0;  // that tick only redraws
  if (f.Etat.AnimationActive != 1) return std::min(nombre, enAttente);
  // Every animated tick moves the cursor, which redraws the panels whole and draws the overlay:
  // after one of them the pixels follow from the state alone. Keep at least one past the
  // approach, and the same place in the cycle.
  const int anime = nombre - enAttente, approche = ticsAvantLeCycle(f.ScrollBar4.Position());
  if (anime <= approche + PeriodeAnimation) return nombre;
  return enAttente + approche + 1 + (anime - approche - 1) % PeriodeAnimation;
}

// A disabled slider takes no student's action (the phase of i while the circuit sets it); a
// disabled button ignores its click by itself.
void AppliquerAction(TForm1& f, const Action& action) {
  std::visit(
      [&f](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, PositionnerGlissiere>) {
          TScrollBar& g = GlissiereDe(f, a.glissiere);
          if (g.Enabled) g.SetPosition(a.position);
        } else if constexpr (std::is_same_v<A, Cocher>) {
          boite(f, a.boite).SetChecked(a.coche);
        } else if constexpr (std::is_same_v<A, Cliquer>) {
          bouton(f, a.bouton).Click();
        } else if constexpr (std::is_same_v<A, ChoisirOption>) {
          f.ChangerOption(a.option, a.active);
        } else if constexpr (std::is_same_v<A, PlacerMarqueur>) {
          f.PlacerMarqueur(a.courbe, a.colonne);
        } else if constexpr (std::is_same_v<A, ChoisirCalibre>) {
          f.ChoisirCalibre(a.voie, a.indice);
        } else if constexpr (std::is_same_v<A, ChoisirSecteur>) {
          // As a student moving the two sliders: the phases and the circuit stay as they are.
          const ValeursSecteur& s = ValeursDe(a.secteur);
          f.ScrollBar1.SetPosition(-s.tension);
          f.ScrollBar8.SetPosition(s.pulsation);
        } else if constexpr (std::is_same_v<A, Tics>) {
          for (int k = TicsUtiles(f, a.nombre); k > 0; --k) f.Timer1.Tick();
        } else if constexpr (std::is_same_v<A, ChoisirTriphase> || std::is_same_v<A, ChoisirEquilibre> ||
                             std::is_same_v<A, ChoisirComposees> || std::is_same_v<A, ReglerComposantPhase> ||
                             std::is_same_v<A, ChoisirComposantsPhase>) {
          appliquerTriphase(f, a);
        } else if constexpr (std::is_same_v<A, ChoisirExercice> || std::is_same_v<A, ReglerSerie> ||
                             std::is_same_v<A, RepondreExercice>) {
          appliquerExercice(f, a);
        } else {
          appliquerCircuit(f, a);
        }
      },
      action);
}

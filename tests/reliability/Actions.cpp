/*
 * Turns a seed into a list of user actions on the window, puts those actions into words and
 * carries them out on a TForm1. The random draw fills an Action with a gesture, a target and a
 * value whose meaning depends on the gesture, so tirerAction, Decrire and Appliquer have to agree
 * on the same encoding of cible and valeur. TirerSequence feeds a single generator through all its
 * draws, so the number and order of draws are part of what a seed means. Drawing and describing
 * touch no window; Appliquer is the step that does, and it reads the window's current state for
 * gestures that toggle or move relative to it.
 */
#include "Actions.h"

#include "ExercicesTestes.h"
#include "Secteurs.h"

#include <climits>
#include <cmath>
#include <sstream>

namespace {

// SplitMix64: tiny, and the same numbers everywhere, unlike the standard distributions.
class Hasard {
public:
  explicit Hasard(std::uint64_t graine) : etat_(graine) {}
  // The state moves by a fixed step and the mixing works on a copy, so the state depends on
  // nothing but the seed and the number of draws made. The arithmetic is unsigned and wraps around
  // by definition.
  std::uint64_t Suivant() {
    std::uint64_t z = (etat_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  int Entre(int bas, int haut) {  // bas … haut, both included
    // Widened before the subtraction so that a range as wide as int itself does not overflow. For
    // -20 … 540 the width is 561. It needs haut >= bas: with haut = bas - 1 the width is 0 and the
    // modulo divides by zero.
    const auto etendue = static_cast<std::uint64_t>(static_cast<long long>(haut) - bas + 1);
    return static_cast<int>(bas + static_cast<long long>(Suivant() % etendue));
  }
  bool Sur(int cas) { return Entre(1, cas) == 1; }  // one chance in `cas`

private:
  std::uint64_t etat_;
};

// Weights out of the sum below. A full redraw is the costly part of every action, and a burst of
// ticks with the animation on is hundreds of them, so bursts are rare and short ticks common.
struct Poids {
  Geste geste;
  int poids;
};
// The table adds up to 116, so Glissiere comes 24 times in 116, or 24 in 142 with the circuit's
// extras. Adding, reordering or reweighting an entry changes the sequence that existing seeds
// give.
constexpr Poids PoidsDesGestes[] = {
    {Geste::Glissiere, 24}, {Geste::Pas, 8},        {Geste::Case, 15},      {Geste::Bouton, 14},  {Geste::Tics, 22},
    {Geste::Repeint, 5},    {Geste::EntreeLien, 3}, {Geste::SortieLien, 3}, {Geste::ClicLien, 1}, {Geste::APropos, 1},
    {Geste::Separateur, 4}, {Geste::Option, 3},     {Geste::Marqueur, 6},   {Geste::Couleurs, 2},
    {Geste::Calibre, 3},
    {Geste::Secteur, 2},
};

// With the circuit, its actions, the exercises' and the three-phase mode's come on top of the others'.
constexpr int PoidsDuCircuit = 12, PoidsDuTriphase = 8;
constexpr int PoidsDesExercices = 6;

// Subtracts the weights one after the other from a single draw until nothing is left of it. With
// the circuit the draw runs from 1 to 142: 120 leaves 4 after the table and gives Exercice, 130
// leaves 14, then 8, and gives Triphase, 131 leaves 9 and gives Circuit.
Geste tirerGeste(Hasard& h, bool avecCircuit) {
  int total = avecCircuit ? PoidsDuCircuit + PoidsDesExercices + PoidsDuTriphase : 0;
  for (const auto& p : PoidsDesGestes) total += p.poids;
  int tirage = h.Entre(1, total);
  for (const auto& p : PoidsDesGestes)
    if ((tirage -= p.poids) <= 0) return p.geste;
  // Without the circuit the total is the table's own sum, so the loop has already returned by now;
  // this keeps the later tests for the circuit's draws.
  if (!avecCircuit) return Geste::Tics;
  if (tirage <= PoidsDesExercices) return Geste::Exercice;  // what is left of the draw
  tirage -= PoidsDesExercices;
  return tirage <= PoidsDuTriphase ? Geste::Triphase : Geste::Circuit;
}

// The ends of the range and just beyond them come often: that is where clamping has to work.
int tirerPosition(Hasard& h, const PlageGlissiere& plage) {
  if (h.Sur(6)) {
    const int bords[] = {plage.Min - 1, plage.Min, plage.Max, plage.Max + 1};
    return bords[h.Entre(0, 3)];
  }
  // Reached when the first chance missed, so about one position in 36 is far out. The extremes of
  // int are there for the arithmetic around the clamping.
  if (h.Sur(30)) {
    const int loin[] = {INT_MIN, INT_MAX, plage.Min - 1000, plage.Max + 1000};
    return loin[h.Entre(0, 3)];
  }
  return h.Entre(plage.Min, plage.Max);
}

int tirerTics(Hasard& h) {
  if (h.Sur(200)) return h.Entre(100, 500);  // a burst: the animation running on its own
  if (h.Sur(5)) return h.Entre(2, 20);
  return 1;
}

// tirerAction picks the index with the fixed bounds 0 … 3, so the number of entries and those
// bounds have to change together.
const char* const SeparateursPossibles[] = {",", ".", "٫", ""};  // "" : the settings give none

// Each draw is a statement of its own or a condition evaluated first, which fixes the order of the
// draws. Gestures that need no target or value end in the default case and keep the zeros of
// Action.
Action tirerAction(Hasard& h, bool avecCircuit) {
  Action a{tirerGeste(h, avecCircuit)};
  switch (a.geste) {
    case Geste::Glissiere:
      a.cible = h.Entre(0, int(Glissieres.size()) - 1);
      a.valeur = tirerPosition(h, Glissieres[std::size_t(a.cible)].plage);
      break;
    case Geste::Pas:
      a.cible = h.Entre(0, int(Glissieres.size()) - 1);
      // One step in four is of 3 units, the others of 1, up or down with equal chances.
      a.valeur = h.Sur(4) ? (h.Sur(2) ? 3 : -3) : (h.Sur(2) ? 1 : -1);
      break;
    case Geste::Case: a.cible = h.Entre(0, int(Cases.size()) - 1); break;
    case Geste::Bouton: a.cible = h.Entre(0, int(Boutons.size()) - 1); break;
    case Geste::Tics: a.valeur = tirerTics(h); break;
    case Geste::APropos: a.valeur = h.Entre(0, 10); break;
    case Geste::Separateur: a.separateur = SeparateursPossibles[h.Entre(0, 3)]; break;
    case Geste::Option: a.cible = h.Entre(0, int(DescriptionsOptions.size()) - 1); break;
    case Geste::Marqueur:
      a.cible = h.Entre(0, 5);
      a.valeur = h.Entre(-20, 540);
      break;
    case Geste::Couleurs: a.valeur = h.Entre(0, int(Themes.size()) - 1); break;
    case Geste::Calibre: {
      a.cible = h.Entre(0, 3);
      const PlageCalibres p = PlageDe(static_cast<Voie>(a.cible));
      // One index past the range is drawn on purpose: Decrire and Appliquer both read it as the
      // automatic calibre.
      a.valeur = h.Entre(p.min, p.max + 1);
      break;
    }
    case Geste::Secteur: a.cible = h.Entre(0, NombreDeSecteurs() - 1); break;
    case Geste::Circuit:
      // The mode is favoured: one chance in three directly, plus one in six of the rest, 4 in 9 in
      // all.
      a.cible = h.Sur(3) ? 0 : h.Entre(0, 5);
      // The value follows the target: a mode, a mask of three bits for the components checked, or
      // thousandths of a range.
      a.valeur = a.cible == 0 ? h.Entre(0, 3) : a.cible == 4 ? h.Entre(0, 7) : h.Entre(0, 1000);
      break;
    case Geste::Triphase:
      a.cible = h.Sur(3) ? 0 : h.Entre(0, 14);
      // Targets 12 … 14 take a mask of three bits. The two toggles, 1 and 2, draw a value as well,
      // though neither Decrire nor Appliquer uses it.
      a.valeur = a.cible == 0 ? h.Entre(0, 3) : a.cible >= 12 ? h.Entre(0, 7) : h.Entre(0, 1000);
      break;
    case Geste::Exercice:
      a.cible = h.Entre(0, 3);
      a.valeur = a.cible == 0 ? h.Entre(0, 1000) : h.Entre(0, 2);
      break;
    default: break;
  }
  return a;
}

}  // namespace

// Any value but 1 and 2 gives Triangle, 0 included, so callers deal with 0, the mode being off,
// before they call.
Couplage CouplageTire(int valeur) {
  return valeur == 1 ? Couplage::Etoile : valeur == 2 ? Couplage::EtoileNeutre : Couplage::Triangle;
}

// R, L and C over their range on a logarithmic scale; the coil's resistance (5) from 0, linearly.
double ValeurDuComposant(int cible, int milliemes) {
  // Dealt with apart because a scale that multiplies from its minimum cannot start at 0.
  if (cible == 5) return PlageResistanceBobine.Max * milliemes / 1000.0;
  const PlageComposant& p = PlageDe(static_cast<Composant>(cible - 1));
  // 0 gives Min, 1000 gives Max and 500 their geometric mean: a range of 1 … 100 would give 10 at
  // its middle. Min must be above 0.
  return p.Min * std::pow(p.Max / p.Min, milliemes / 1000.0);
}

// Draws the separator, then the length, then the actions. The length takes one draw whatever
// longueurMax is, so the same seed with a larger maximum gives the same actions, just more or
// fewer of them. longueurMax must be at least 1.
Sequence TirerSequence(std::uint64_t graine, int longueurMax, bool avecCircuit) {
  Hasard h(graine);
  Sequence s;
  s.separateurDepart = h.Sur(4) ? "," : ".";
  const int longueur = h.Entre(1, longueurMax);
  for (int k = 0; k < longueur; ++k) s.actions.push_back(tirerAction(h, avecCircuit));
  return s;
}

std::string Decrire(const Action& a) {
  std::ostringstream o;
  switch (a.geste) {
    // The value asked for, before any clamping, so a report can show a position outside the
    // slider's range.
    case Geste::Glissiere: o << Glissieres[std::size_t(a.cible)].nom << " := " << a.valeur; break;
    case Geste::Pas: o << Glissieres[std::size_t(a.cible)].nom << (a.valeur > 0 ? " +" : " ") << a.valeur; break;
    case Geste::Case: o << "click " << Cases[std::size_t(a.cible)].nom; break;
    case Geste::Bouton: o << "click " << Boutons[std::size_t(a.cible)].nom; break;
    case Geste::Tics: o << a.valeur << (a.valeur == 1 ? " tick" : " ticks"); break;
    case Geste::Repeint: o << "system repaint"; break;
    case Geste::EntreeLien: o << "mouse enters Label12"; break;
    case Geste::SortieLien: o << "mouse leaves Label12"; break;
    case Geste::ClicLien: o << "click Label12"; break;
    case Geste::APropos: o << "about box, open for " << a.valeur << " ticks, then closed"; break;
    case Geste::Separateur: o << "decimal separator becomes \"" << a.separateur << "\""; break;
    case Geste::Option: o << "toggle the option \"" << DescriptionsOptions[std::size_t(a.cible)].libelle() << "\""; break;
    case Geste::Marqueur:
      o << (a.cible < 2   ? "drag"
            : a.cible < 4 ? "release"
                          : "place")
        << " the marker of " << (a.cible % 2 ? "i" : "v") << " at column " << a.valeur;
      break;
    case Geste::Couleurs: o << "desktop colours become theme " << a.valeur; break;
    case Geste::Calibre: {
      const Voie voie = static_cast<Voie>(a.cible);
      o << "calibre of " << "vipt"[a.cible] << " := "
        << (a.valeur > PlageDe(voie).max ? std::string("auto") : TexteCalibre(voie, a.valeur, "."));
      break;
    }
    case Geste::Secteur: o << "mains " << NomDuSecteurTeste(a.cible); break;
    // The mask spells out its components: 5 gives "rc". A value is printed in its converted form,
    // not in thousandths.
    case Geste::Circuit:
      if (a.cible == 0)
        o << "circuit " << NomMode(static_cast<ModeCircuit>(a.valeur));
      else if (a.cible == 4)
        o << "components " << (a.valeur == 0 ? "(none)" : "") << (a.valeur & 1 ? "r" : "") << (a.valeur & 2 ? "l" : "")
          << (a.valeur & 4 ? "c" : "");
      else
        o << (a.cible == 5 ? 'r' : "RLC"[a.cible - 1]) << " := " << ValeurDuComposant(a.cible, a.valeur);
      break;
    // Targets 3 … 11 are split by division: 7 gives (7 - 3) % 3 = 1, so L, and (7 - 3) / 3 + 1 =
    // 2, so "L of phase 2". Phases are numbered from 1 here and from 0 in Appliquer.
    case Geste::Triphase:
      if (a.cible == 0)
        o << "three-phase " << (a.valeur == 0 ? "off" : NomCouplage(CouplageTire(a.valeur)));
      else if (a.cible == 1)
        o << "toggle the three-phase balance";
      else if (a.cible == 2)
        o << "toggle the line voltages";
      else if (a.cible >= 12)
        o << "components of phase " << a.cible - 11 << " " << (a.valeur & 1 ? "r" : "") << (a.valeur & 2 ? "l" : "")
          << (a.valeur & 4 ? "c" : "");
      else
        o << "RLC"[(a.cible - 3) % 3] << " of phase " << (a.cible - 3) / 3 + 1
          << " := " << ValeurDuComposant((a.cible - 3) % 3 + 1, a.valeur);
      break;
    case Geste::Exercice:
      if (a.cible == 0)
        o << "exercise " << NomDuTypeTeste(a.valeur) << " seed " << a.valeur << " count 3";
      else if (a.cible == 1)
        o << "answer " << (a.valeur == 0 ? "right" : a.valeur == 1 ? "wrong" : "not an answer");
      else
        o << (a.cible == 2 ? "exercise next" : "exercise off");
      break;
  }
  return o.str();
}

std::string Decrire(const Sequence& s) {
  std::ostringstream o;
  o << "  (start-up with decimal separator \"" << s.separateurDepart << "\")\n";
  // Numbered from 1, as Executer numbers the action after which a check failed.
  for (std::size_t k = 0; k < s.actions.size(); ++k) o << "  " << k + 1 << ". " << Decrire(s.actions[k]) << "\n";
  return o.str();
}

void Appliquer(TForm1& f, const Action& a) {
  switch (a.geste) {
    case Geste::Glissiere: (f.*Glissieres[std::size_t(a.cible)].controle).SetPosition(a.valeur); break;
    case Geste::Pas: {
      TScrollBar& s = f.*Glissieres[std::size_t(a.cible)].controle;
      // Relative to where the slider stands now, so the result depends on the actions before it.
      s.SetPosition(s.Position() + a.valeur);
      break;
    }
    case Geste::Case: (f.*Cases[std::size_t(a.cible)].controle).Click(); break;
    case Geste::Bouton: (f.*Boutons[std::size_t(a.cible)].controle).Click(); break;
    case Geste::Tics:
      for (int k = 0; k < a.valeur; ++k) f.Timer1.Tick();
      break;
    case Geste::Repeint: f.RepeintSysteme(); break;
    case Geste::EntreeLien: f.Label12.OnMouseEnter(); break;
    case Geste::SortieLien: f.Label12.OnMouseLeave(); break;
    case Geste::ClicLien: f.Label12.OnClick(); break;
    // The number of ticks is not read here: Executer has already put it in the test platform,
    // whose MessageBox does the ticking.
    case Geste::APropos: f.proposde1Click(); break;
    case Geste::Separateur: f.SetSeparateurDecimal(a.separateur); break;
    case Geste::Option: {
      const OptionAffichage o = DescriptionsOptions[std::size_t(a.cible)].option;
      // Toggles from the window's present state, so the same action twice brings the option back.
      f.ChangerOption(o, !f.Options().Active(o));
      break;
    }
    case Geste::Marqueur: {
      const Courbe c = a.cible % 2 ? Courbe::I : Courbe::V;
      if (a.cible < 2)
        f.DeplacerMarqueur(c, a.valeur);
      else if (a.cible < 4)
        f.LacherMarqueur(c, a.valeur);
      else
        f.PlacerMarqueur(c, a.valeur);
      break;
    }
    // Nothing to do on the window: Executer replaces the palettes just before it calls this.
    case Geste::Couleurs: break;
    case Geste::Calibre: {
      const Voie voie = static_cast<Voie>(a.cible);
      f.ChoisirCalibre(voie, a.valeur > PlageDe(voie).max ? std::nullopt : std::optional<int>(a.valeur));
      break;
    }
    case Geste::Secteur: AppliquerSecteur(f, a.cible); break;
    case Geste::Circuit: {
      // Works on a copy and hands it back whole, so the fields the action does not name keep their
      // present values.
      EtatCircuit c = f.Circuit();
      if (a.cible == 0) {
        c.ChangerMode(static_cast<ModeCircuit>(a.valeur));
      } else if (a.cible == 4) {
        c.AvecR = a.valeur & 1, c.AvecL = a.valeur & 2, c.AvecC = a.valeur & 4;
      } else {
        const double v = ValeurDuComposant(a.cible, a.valeur);
        (a.cible == 1 ? c.R : a.cible == 2 ? c.L : a.cible == 3 ? c.C : c.RBobine) = v;
      }
      f.ChangerCircuit(c);
      break;
    }
    case Geste::Triphase: {
      EtatTriphase t = f.Triphase();
      // Passed back unchanged by every target but 0, so loads and toggles can change while the
      // mode is off without switching it on.
      bool actif = f.TriphaseActif();
      if (a.cible == 0) {
        actif = a.valeur != 0;
        // Switching off leaves the coupling as it was; without this test, 0 would turn it into
        // Triangle.
        if (actif) t.Branchement = CouplageTire(a.valeur);
      } else if (a.cible == 1) {
        t.Equilibre = !t.Equilibre;
      } else if (a.cible == 2) {
        t.Composees = !t.Composees;
      } else if (a.cible >= 12) {
        ChargePhase& c = t.Charges[std::size_t(a.cible - 12)];
        c.AvecR = a.valeur & 1, c.AvecL = a.valeur & 2, c.AvecC = a.valeur & 4;
      } else {
        // Target 10 gives phase index (10 - 3) / 3 = 2 and k = 1, the L of the third load.
        // ValeurDuComposant counts from 1, hence k + 1.
        ChargePhase& c = t.Charges[std::size_t((a.cible - 3) / 3)];
        const int k = (a.cible - 3) % 3;
        (k == 0 ? c.R : k == 1 ? c.L : c.C) = ValeurDuComposant(k + 1, a.valeur);
      }
      f.ChangerTriphase(t, actif);
      break;
    }
    case Geste::Exercice: AppliquerExerciceTeste(f, a.cible, a.valeur); break;
  }
}

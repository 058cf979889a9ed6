// Every slider step, tick and repaint runs a full redraw; none of them may allocate once the
// first redraw is done, and CalculerTables allocates nothing at all.

#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "BenchWindow.h"
#include "model/SampleTables.h"

namespace {

using compteur_allocations::Mesure;

// Changes of the state that make a redraw compute new tables or move the phasors.
struct Changement {
  const char* nom;
  void (*appliquer)(EtatSignal&);
};
const Changement Changements[] = {
    {"unchanged", [](EtatSignal&) {}},
    {"amplitude", [](EtatSignal& e) { e.Amplitude = -250; }},
    {"phase of v", [](EtatSignal& e) { e.PhaseV = 157; }},
    {"phase of i", [](EtatSignal& e) { e.PhaseI = -629; }},
    {"pulsation", [](EtatSignal& e) { e.Pulsation = 414; }},
    {"cursor", [](EtatSignal& e) { e.PositionT = 480; }},
    {"zero amplitude", [](EtatSignal& e) { e.Amplitude = 0; }},
};

TEST(Allocations, FullRedrawAfterTheFirstAllocatesNothing) {
  FenetreDemarree fenetre;  // its start-up performed the first redraws
  fenetre.f.CheckBoxCourant.SetChecked(true);
  fenetre.f.CheckBoxPuissance.SetChecked(true);
  for (const Changement& c : Changements) {
    c.appliquer(fenetre.f.Etat);
    const Mesure mesure;
    fenetre.RedessinComplet();
    fenetre.f.TraceCurseurTemps();
    EXPECT_EQ(mesure.Allocations(), 0u) << c.nom;
  }
}

TEST(Allocations, AnimationTickAllocatesNothing) {
  FenetreDemarree fenetre;
  fenetre.f.CheckBoxAuto.Click();
  const Mesure mesure;
  for (int tick = 0; tick < 200; ++tick) fenetre.f.OnTimer();  // past the wrap from 480 to 0
  EXPECT_EQ(mesure.Allocations(), 0u);
}

TEST(Allocations, CalculerTablesAllocatesNothingFromTheFirstCall) {
  EtatSignal e;
  e.Amplitude = -230;
  e.Pulsation = 314;
  for (const Changement& c : Changements) {
    c.appliquer(e);
    const Mesure mesure;
    CalculerTables(e);
    EXPECT_EQ(mesure.Allocations(), 0u) << c.nom;
  }
}

// The counter itself: a test that sees no allocation must be able to see one.
TEST(Allocations, CounterSeesAnAllocation) {
  const Mesure mesure;
  int* volatile p = new int(3);  // volatile: the compiler may not leave the allocation out
  EXPECT_EQ(mesure.Allocations(), 1u);
  delete p;
}

}  // namespace

// CalculerTables skips the sines of a table whose inputs did not change. Whatever the order of the
// changes, the tables must be exactly those of a fresh computation from the same inputs.

#include <gtest/gtest.h>

#include "model/EtatSignal.h"
#include "model/SampleTables.h"

namespace {

EtatSignal calculNeuf(const EtatSignal& entrees) {
  EtatSignal e;
  e.Amplitude = entrees.Amplitude;
  e.PhaseV = entrees.PhaseV;
  e.PhaseI = entrees.PhaseI;
  e.Pulsation = entrees.Pulsation;
  CalculerTables(e);
  return e;
}

struct Pas {
  const char* nom;
  void (*appliquer)(EtatSignal&);
};

// Each input alone, several at once, and returns to earlier values (a memo keyed on too little
// would hand back a table computed for other inputs).
const Pas Sequence[] = {
    {"start", [](EtatSignal&) {}},
    {"amplitude", [](EtatSignal& e) { e.Amplitude = -100; }},
    {"phase of v", [](EtatSignal& e) { e.PhaseV = 157; }},
    {"phase of i", [](EtatSignal& e) { e.PhaseI = -314; }},
    {"pulsation", [](EtatSignal& e) { e.Pulsation = 214; }},
    {"phase of v back", [](EtatSignal& e) { e.PhaseV = 0; }},
    {"amplitude back", [](EtatSignal& e) { e.Amplitude = -230; }},
    {"both phases equal", [](EtatSignal& e) { e.PhaseI = e.PhaseV; }},
    {"amplitude and pulsation", [](EtatSignal& e) { e.Amplitude = -250, e.Pulsation = 414; }},
    {"zero amplitude", [](EtatSignal& e) { e.Amplitude = 0; }},
    {"cursor only", [](EtatSignal& e) { e.PositionT = 240; }},
};

TEST(CalculerTablesMemo, TablesMatchAFreshComputationAfterEveryChange) {
  EtatSignal e;
  e.Amplitude = -230;
  e.Pulsation = 314;
  for (const Pas& pas : Sequence) {
    pas.appliquer(e);
    CalculerTables(e);
    const EtatSignal neuf = calculNeuf(e);
    EXPECT_EQ(e.TableV, neuf.TableV) << pas.nom;
    EXPECT_EQ(e.TableI, neuf.TableI) << pas.nom;
    EXPECT_EQ(e.TableP, neuf.TableP) << pas.nom;
  }
}

// A state copied with its tables carries the inputs they were computed from.
TEST(CalculerTablesMemo, ACopiedStateKeepsItsTablesConsistent) {
  EtatSignal a;
  a.Amplitude = -230;
  a.Pulsation = 314;
  CalculerTables(a);
  EtatSignal b = a;
  b.PhaseV = 300;
  CalculerTables(b);
  EXPECT_EQ(b.TableV, calculNeuf(b).TableV);
  EXPECT_EQ(b.TableI, a.TableI);
}

}  // namespace

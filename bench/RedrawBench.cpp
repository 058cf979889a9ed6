// The full redraw of the three panels, one step of a dragged slider and one animation tick, each
// through the window's own handlers.

#include <benchmark/benchmark.h>

#include "BenchWindow.h"
#include "Counters.h"
#include "actions/CommandesCircuit.h"

namespace {

// Neither, one or both curve boxes checked: 0 = v alone, 1 = v and i, 2 = v, i and p.
void cocherCourbes(TForm1& f, int courbes) {
  f.CheckBoxCourant.SetChecked(courbes >= 1);
  f.CheckBoxPuissance.SetChecked(courbes >= 2);
}

// The two drawing buttons pressed one after the other: the full redraw from scratch, as the
// redraw cycle was before its layers (the buttons draw over what the panels show, so they never
// put a layer back).
void BM_RedessinComplet(benchmark::State& state) {
  FenetreDemarree fenetre;
  cocherCourbes(fenetre.f, static_cast<int>(state.range(0)));
  fenetre.RedessinComplet();
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    fenetre.RedessinComplet();
    benchmark::ClobberMemory();
  }
  CompterAllocations(state, mesure);
  CompterPixels(state, PixelsDesTroisPanneaux);
}
BENCHMARK(BM_RedessinComplet)->ArgName("courbes")->Arg(0)->Arg(1)->Arg(2);

// The same with the sample tables computed from scratch each time, as after a change of the
// amplitude or the pulsation.
void BM_RedessinCompletTablesNeuves(benchmark::State& state) {
  FenetreDemarree fenetre;
  cocherCourbes(fenetre.f, static_cast<int>(state.range(0)));
  fenetre.RedessinComplet();
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    fenetre.f.Etat.Memo = {};
    fenetre.RedessinComplet();
    benchmark::ClobberMemory();
  }
  CompterAllocations(state, mesure);
  CompterPixels(state, PixelsDesTroisPanneaux);
}
BENCHMARK(BM_RedessinCompletTablesNeuves)->ArgName("courbes")->Arg(0)->Arg(1)->Arg(2);

// The circuit R, L, C on in series at its start values (resonance at 311 rad/s, inside the
// pulsation's range), "courant i(t)" checked: the current's curve at I / k, the legends' "÷ k"
// where k ≠ 1, the components' chain over the phasors and the circuit's readouts.
void allumerCircuit(TForm1& f) {
  EtatCircuit c = f.Circuit();
  c.ChangerMode(ModeCircuit::Serie);
  f.ChangerCircuit(c);
  f.CheckBoxCourant.SetChecked(true);
}

// The calibrated screen ("Oscilloscope") or its figure XY at the start values, as the targets'
// cases without it: the traces at their calibres from the model, the graticule, the peak lines,
// the scale strip in volts; the figure and its ellipse method.
// Or the mode "Triphasé", its heaviest picture: an unbalanced star with its neutral (the chain
// of the currents open, I_N drawn), R-L on phase 1, the currents and p1 + p2 + p3 shown.
enum class Ecran { Original, Oscilloscope, XY, Triphase };
void allumerEcran(TForm1& f, Ecran e) {
  if (e == Ecran::Triphase) {
    EtatTriphase t = f.Triphase();
    t.Branchement = Couplage::EtoileNeutre;
    t.Equilibre = false;
    t.Charges[0].AvecL = true, t.Charges[0].L = 0.3;
    t.Charges[1].R = 200, t.Charges[2].R = 50;
    f.ChangerTriphase(t, true);
    f.CheckBoxCourant.SetChecked(true);
    f.CheckBoxPuissance.SetChecked(true);
    return;
  }
  if (e != Ecran::Original) f.ChangerOption(e == Ecran::XY ? OptionAffichage::XY : OptionAffichage::Oscilloscope, true);
}

// A slider dragged one position at a time, back and forth over its whole range: its handler
// with the full redraw and the readouts it rewrites.
void pasAllerRetour(benchmark::State& state, TScrollBar TForm1::*curseur, bool circuit = false,
                    Ecran ecran = Ecran::Original) {
  FenetreDemarree fenetre;
  if (circuit) allumerCircuit(fenetre.f);
  allumerEcran(fenetre.f, ecran);
  TScrollBar& barre = fenetre.f.*curseur;
  int sens = 1;
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    if (barre.Position() + sens > barre.Max || barre.Position() + sens < barre.Min) sens = -sens;
    barre.SetPosition(barre.Position() + sens);
    benchmark::ClobberMemory();
  }
  CompterAllocations(state, mesure);
  CompterPixels(state, PixelsDesTroisPanneaux);
}

// The phase of v: one sample table and the curves change; the phasor background stays.
void BM_PasScrollBar2(benchmark::State& state) { pasAllerRetour(state, &TForm1::ScrollBar2); }
BENCHMARK(BM_PasScrollBar2);

// The amplitude: both tables, the curves and the circles change.
void BM_PasScrollBar1(benchmark::State& state) { pasAllerRetour(state, &TForm1::ScrollBar1); }
BENCHMARK(BM_PasScrollBar1);

// The pulsation: both tables and the curves change, and four readouts.
void BM_PasScrollBar8(benchmark::State& state) { pasAllerRetour(state, &TForm1::ScrollBar8); }
BENCHMARK(BM_PasScrollBar8);

// The same three with the circuit on: every step also follows the circuit (the phase of i, the
// current and k, the diagram's scale); the amplitude and the pulsation change the current, so
// the curves, and at times the legends' factor and the diagram's circles, are drawn again.
void BM_PasScrollBar2Circuit(benchmark::State& state) { pasAllerRetour(state, &TForm1::ScrollBar2, true); }
BENCHMARK(BM_PasScrollBar2Circuit);
void BM_PasScrollBar1Circuit(benchmark::State& state) { pasAllerRetour(state, &TForm1::ScrollBar1, true); }
BENCHMARK(BM_PasScrollBar1Circuit);
void BM_PasScrollBar8Circuit(benchmark::State& state) { pasAllerRetour(state, &TForm1::ScrollBar8, true); }
BENCHMARK(BM_PasScrollBar8Circuit);

// The pulsation with the circuit on and its panel followed as a front-end follows it after each
// step (its drawing areas that changed drawn again), without and with the resonance curve, whose
// point moves over its kept background. The schematic, whose values follow the pulsation too, is
// left out: it is measured with its own option.
void pasPulsationPanneau(benchmark::State& state, bool courbe, bool schema = false) {
  FenetreDemarree fenetre;
  allumerCircuit(fenetre.f);
  fenetre.f.ChangerOption(OptionAffichage::Schema, schema);
  fenetre.f.ChangerOption(OptionAffichage::CourbeResonance, courbe);
  PanneauCircuit panneau(fenetre.f);
  const Palette palette;  // the surfaces' canvases keep it
  DessinsPanneau dessins(panneau, palette);
  panneau.Suivre();
  dessins.Actualiser(true);
  TScrollBar& barre = fenetre.f.ScrollBar8;
  int sens = 1;
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    if (barre.Position() + sens > barre.Max || barre.Position() + sens < barre.Min) sens = -sens;
    barre.SetPosition(barre.Position() + sens);
    panneau.Suivre();
    benchmark::DoNotOptimize(dessins.Actualiser(false));
    benchmark::ClobberMemory();
  }
  CompterAllocations(state, mesure);
  CompterPixels(state, PixelsDesTroisPanneaux);
}
void BM_PasScrollBar8CircuitPanneau(benchmark::State& state) { pasPulsationPanneau(state, false); }
BENCHMARK(BM_PasScrollBar8CircuitPanneau);
void BM_PasScrollBar8Resonance(benchmark::State& state) { pasPulsationPanneau(state, true); }
BENCHMARK(BM_PasScrollBar8Resonance);
void BM_PasScrollBar8CircuitSchema(benchmark::State& state) { pasPulsationPanneau(state, false, true); }
BENCHMARK(BM_PasScrollBar8CircuitSchema);

// The phase of v with the calibrated screen, or its figure XY: the traces (or the figure) drawn
// again at each step over their kept background.
void BM_PasScrollBar2Oscilloscope(benchmark::State& state) {
  pasAllerRetour(state, &TForm1::ScrollBar2, false, Ecran::Oscilloscope);
}
BENCHMARK(BM_PasScrollBar2Oscilloscope);
void BM_PasScrollBar2XY(benchmark::State& state) { pasAllerRetour(state, &TForm1::ScrollBar2, false, Ecran::XY); }
BENCHMARK(BM_PasScrollBar2XY);
// In the mode "Triphasé": its three sources' tables and curves, its diagram, over backgrounds kept.
void BM_PasScrollBar2Triphase(benchmark::State& state) {
  pasAllerRetour(state, &TForm1::ScrollBar2, false, Ecran::Triphase);
}
BENCHMARK(BM_PasScrollBar2Triphase);

// A repaint of the window by the system (uncovered, resized): the three boxes wiped, then OnPaint
// with its full redraw.
void BM_RepeintSysteme(benchmark::State& state) {
  FenetreDemarree fenetre;
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    fenetre.f.RepeintSysteme();
    benchmark::ClobberMemory();
  }
  CompterAllocations(state, mesure);
  CompterPixels(state, PixelsDesTroisPanneaux);
}
BENCHMARK(BM_RepeintSysteme);

// A tick of the running animation with no redraw pending: the cursor moves by 3 (and, once per
// sweep, wraps to 0 in the same tick), the panels are redrawn and the overlay is drawn.
void topAnimation(benchmark::State& state, bool circuit, Ecran ecran = Ecran::Original) {
  FenetreDemarree fenetre;
  if (circuit) allumerCircuit(fenetre.f);
  allumerEcran(fenetre.f, ecran);
  fenetre.f.CheckBoxAuto.Click();
  fenetre.f.Etat.RedessinEnAttente = 0;
  // The layers of the circuit's pictures are kept by its fourth tick, as the start-up keeps the
  // original's: what follows is the animation as it runs.
  if (circuit || ecran != Ecran::Original)
    for (int k = 0; k < 4; ++k) fenetre.f.OnTimer();
  const compteur_allocations::Mesure mesure;
  for (auto _ : state) {
    fenetre.f.OnTimer();
    benchmark::ClobberMemory();
  }
  CompterAllocations(state, mesure);
  CompterPixels(state, PixelsDesTroisPanneaux);
}
void BM_TopAnimation(benchmark::State& state) { topAnimation(state, false); }
BENCHMARK(BM_TopAnimation);
// With the circuit on, the chain of the components' phasors turns with the cursor too.
void BM_TopAnimationCircuit(benchmark::State& state) { topAnimation(state, true); }
BENCHMARK(BM_TopAnimationCircuit);
// With the calibrated screen, and with its figure XY, whose overlay is the cursor's point.
void BM_TopAnimationOscilloscope(benchmark::State& state) { topAnimation(state, false, Ecran::Oscilloscope); }
BENCHMARK(BM_TopAnimationOscilloscope);
void BM_TopAnimationXY(benchmark::State& state) { topAnimation(state, false, Ecran::XY); }
BENCHMARK(BM_TopAnimationXY);
// In the mode "Triphasé", whose phasors turn with the cursor.
void BM_TopAnimationTriphase(benchmark::State& state) { topAnimation(state, false, Ecran::Triphase); }
BENCHMARK(BM_TopAnimationTriphase);

}  // namespace

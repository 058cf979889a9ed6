#include "window/EtatJson.h"

#include "model/Compensation.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "model/Lissajous.h"
#include "model/MesureDephasage.h"
#include "model/Puissances.h"
#include "model/Resonance.h"
#include "window/JsonTriphase.h"
#include "window/SchemaFenetre.h"

namespace {

using nlohmann::ordered_json;

// The slider-backed values are held as doubles but are whole numbers: they are written as JSON
// integers. Should one ever not be whole, it is written as it is rather than rounded out of sight.
ordered_json nombreEntier(double x) {
  if (std::trunc(x) == x && std::fabs(x) < 9.0e15) return static_cast<std::int64_t>(x);
  return x;
}

ordered_json etat(const EtatSignal& e) {
  ordered_json j;
  j["Amplitude"] = e.Amplitude;
  j["PhaseV"] = nombreEntier(e.PhaseV);
  j["PhaseI"] = nombreEntier(e.PhaseI);
  j["PositionT"] = nombreEntier(e.PositionT);
  j["Pulsation"] = nombreEntier(e.Pulsation);
  j["Dephasage"] = e.Dephasage;  // printed so that it reads back to the same double
  j["RedessinEnAttente"] = static_cast<int>(e.RedessinEnAttente);
  j["AnimationActive"] = static_cast<int>(e.AnimationActive);
  j["XPointeV"] = e.XPointeV;
  j["YPointeV"] = e.YPointeV;
  j["XPointeI"] = e.XPointeI;
  j["YPointeI"] = e.YPointeI;
  return j;
}

ordered_json controles(const TForm1& f) {
  ordered_json j;
  j["ScrollBar1"] = f.ScrollBar1.Position();
  j["ScrollBar2"] = f.ScrollBar2.Position();
  j["ScrollBar3"] = f.ScrollBar3.Position();
  j["ScrollBar4"] = f.ScrollBar4.Position();
  j["ScrollBar8"] = f.ScrollBar8.Position();
  j["CheckBoxCourant"] = f.CheckBoxCourant.Checked();
  j["CheckBoxPuissance"] = f.CheckBoxPuissance.Checked();
  j["CheckBoxAuto"] = f.CheckBoxAuto.Checked();
  return j;
}

ordered_json lectures(const TForm1& f) {
  ordered_json j;
  j["Edit1_U"] = f.Edit1_U.Text();
  j["Edit2_Dephasage"] = f.Edit2_Dephasage.Text();
  j["Edit3_I"] = f.Edit3_I.Text();
  j["Edit4_freq"] = f.Edit4_freq.Text();
  j["Edit5_T"] = f.Edit5_T.Text();
  return j;
}

// Index 1 first, all 512 entries.
ordered_json tables(const EtatSignal& e) {
  ordered_json j;
  j["TableV"] = e.TableV.valeurs();
  j["TableI"] = e.TableI.valeurs();
  j["TableP"] = e.TableP.valeurs();
  return j;
}

// Unrounded, as the model computes them; present whether the option is on or not. With the
// circuit on, from its current and phase shift; in a short circuit all but U are null (no p(t),
// hence no mean row, is drawn).
ordered_json puissances(const TForm1& f) {
  const Puissances p = f.PuissancesAffichees();
  const auto fini = [&p](double x) { return p.Illimitees ? ordered_json(nullptr) : ordered_json(x); };
  ordered_json j;
  j["meanPower"] = f.Options().Puissances;
  j["U"] = p.U;
  j["I"] = fini(p.I);
  j["phiDegrees"] = fini(p.PhiDegres);
  j["cosPhi"] = fini(p.CosPhi);
  j["P"] = fini(p.P);
  j["Q"] = fini(p.Q);
  j["S"] = fini(p.S);
  j["meanRow"] = p.Illimitees ? ordered_json(nullptr) : ordered_json(p.LigneMoyenne);
  return j;
}

// Where the markers stand (moved by hand or not), whether the option is on or not: tv and ti in
// seconds, unrounded; null for i and what needs it while i(t) is hidden.
ordered_json mesure(const TForm1& f) {
  const MesureDephasage m = f.Mesure();
  const auto ouNull = [](const std::optional<double>& x) { return x ? ordered_json(*x) : ordered_json(nullptr); };
  ordered_json j;
  j["on"] = f.Options().Mesure;
  j["tv"] = m.tV;
  j["ti"] = ouNull(m.tI);
  j["dtMs"] = ouNull(m.dtMs);
  j["phiDegrees"] = ouNull(m.phiDegres);
  return j;
}

// The calibrated screen, whether the option is on or not: the calibres shown in V, A, W and s per
// division and whether each is automatic, the RMS and peak values (the current's null in a short
// circuit).
ordered_json oscilloscope(const TForm1& f) {
  const EcranOscilloscope e = f.Ecran();
  const auto courant = [&](double x) { return e.courantFini ? ordered_json(x) : ordered_json(nullptr); };
  ordered_json j;
  j["on"] = f.Options().Oscilloscope;
  j["voltsPerDiv"] = ValeurCalibre(e.calibres.v);
  j["ampsPerDiv"] = ValeurCalibre(e.calibres.i);
  j["wattsPerDiv"] = ValeurCalibre(e.calibres.p);
  j["timePerDiv"] = ValeurCalibre(e.calibres.t);
  ordered_json automatique;
  automatique["volts"] = !f.Calibres().v.has_value();
  automatique["amps"] = !f.Calibres().i.has_value();
  automatique["watts"] = !f.Calibres().p.has_value();
  automatique["time"] = !f.Calibres().t.has_value();
  j["auto"] = automatique;
  j["U"] = e.U;
  j["peakU"] = e.creteV;
  j["I"] = courant(e.I);
  j["peakI"] = courant(e.creteI);
  return j;
}

// The ellipse method of the figure XY, whether the option is on or not: b and B in amperes.
ordered_json xy(const TForm1& f) {
  const MethodeEllipse m = CalculerMethodeEllipse(f.Ecran());
  ordered_json j;
  j["on"] = f.Options().XY;
  j["b"] = m.b;
  j["B"] = m.B;
  j["sinPhi"] = m.sinPhi;
  j["phiDegrees"] = m.phiDegres;
  j["sense"] = m.sens > 0 ? "counterclockwise" : m.sens < 0 ? "clockwise" : "none";
  return j;
}

// The compensation's powers (W, var, VA), currents (A) and power factors, its target and the
// capacitor that target needs (F, null where none is).
ordered_json compensation(const EtatCircuit& c, const GrandeursCircuit& g) {
  const BilanCompensation b = CalculerCompensation(c, g);
  ordered_json j;
  j["cosPhi1"] = b.Charge ? ordered_json(b.CosPhi1) : ordered_json(nullptr);
  j["I1"] = b.I1;
  j["cosPhi2"] = g.ZInfinie ? ordered_json(nullptr) : ordered_json(b.CosPhi2);
  j["I"] = b.I;
  j["IC"] = b.IC;
  j["P"] = b.P;
  j["Q1"] = b.Q1;
  j["QC"] = b.QC;
  j["Q"] = b.Q;
  j["S1"] = b.S1;
  j["S"] = b.S;
  j["overcompensated"] = b.SurCompense;
  j["target"] = c.FacteurCible;
  j["CNeeded"] = b.CNecessaire ? ordered_json(*b.CNecessaire) : ordered_json(nullptr);
  return j;
}

// Unrounded, as the model computes them, and there whether the circuit is on or not. A value that
// has no finite or defined value (the current and φ of a short circuit, f₀ without L or C) is null.
ordered_json circuit(const TForm1& f) {
  const EtatCircuit& c = f.Circuit();
  const GrandeursCircuit g = f.Grandeurs();
  const bool serie = c.Branchement == Montage::Serie;
  const auto fini = [](bool defini, double x) { return defini ? ordered_json(x) : ordered_json(nullptr); };
  const auto facultatif = [](const std::optional<double>& x) { return x ? ordered_json(*x) : ordered_json(nullptr); };
  ordered_json j;
  j["mode"] = NomMode(c.Mode());
  j["wiring"] = NomMontage(c.Branchement);
  j["components"] = NomComposants(c);
  j["R"] = c.AvecR ? c.R : 0.0;
  j["L"] = c.AvecL ? c.L : 0.0;
  j["C"] = c.AvecC ? c.C : 0.0;
  j["rCoil"] = c.RBobineEnCircuit();
  j["XL"] = g.XL;
  j["XC"] = g.XC;
  j["Z"] = fini(!g.ZInfinie, g.Z);
  j["phiDegrees"] = fini(!g.CourtCircuit, g.PhiDegres);
  j["I"] = fini(!g.CourtCircuit, g.I);
  j["shortCircuit"] = g.CourtCircuit;
  j["f0"] = facultatif(g.F0);
  j["Q"] = facultatif(g.Q);
  j["k"] = fini(!g.CourtCircuit, g.K);
  if (serie) {
    j["UR"] = fini(!g.CourtCircuit, g.UR);
    j["Ur"] = fini(!g.CourtCircuit, g.Ur);
    j["UL"] = fini(!g.CourtCircuit, g.UL);
    j["UC"] = fini(!g.CourtCircuit, g.UC);
  } else if (c.Branchement == Montage::Parallele) {
    j["IR"] = g.IR;
    j["IL"] = g.IL;
    j["IC"] = g.IC;
  } else {
    j["compensation"] = compensation(c, g);
  }
  return j;
}

// The option, whether the schematic is shown (the circuit on too) and what a screen reader says of
// it, whether it is shown or not.
ordered_json schema(const TForm1& f) {
  ordered_json j;
  j["on"] = f.Options().Schema;
  j["shown"] = SchemaMontre(f);
  j["description"] = DescriptionSchema(EntreesDuSchema(f));
  return j;
}

// The option, and the resonance of the circuit as it is wired, whether the option and the circuit
// are on or not: f₀, f₁, f₂ in Hz, Q read off the band, I₀ in mA at the present voltage; null
// where the circuit has none (the compensation, a component unchecked, the band in parallel with a
// coil's resistance).
ordered_json resonance(const TForm1& f) {
  const Resonance r = CalculerResonance(f.Circuit(), f.Grandeurs().Tension);
  const auto facultatif = [](const std::optional<double>& x) { return x ? ordered_json(*x) : ordered_json(nullptr); };
  ordered_json j;
  j["on"] = f.Options().CourbeResonance;
  j["f0"] = facultatif(r.F0);
  j["f1"] = facultatif(r.F1);
  j["f2"] = facultatif(r.F2);
  j["Q"] = facultatif(r.Q);
  j["I0"] = facultatif(r.I0);
  return j;
}

}  // namespace

nlohmann::ordered_json EtatEnJson(const TForm1& fenetre) {
  ordered_json j;
  j["state"] = etat(fenetre.Etat);
  j["controls"] = controles(fenetre);
  j["readouts"] = lectures(fenetre);
  j["tables"] = tables(fenetre.Etat);
  j["powers"] = puissances(fenetre);
  j["measure"] = mesure(fenetre);
  j["circuit"] = circuit(fenetre);
  j["oscilloscope"] = oscilloscope(fenetre);
  j["xy"] = xy(fenetre);
  j["schematic"] = schema(fenetre);
  j["resonance"] = resonance(fenetre);
  // There whether the mode is on or not, as the circuit's, with its coupling "off" while it is off.
  j["threePhase"] = TriphaseEnJson(fenetre.Triphase(), fenetre.GrandeursTri(), fenetre.TriphaseActif());
  if (fenetre.Exercices) fenetre.Exercices->CompleterJson(j);
  return j;
}

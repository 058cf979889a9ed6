/*
 * Draws exercises on the signals and the R, L, C circuit from a seed, puts the window in their
 * setting and marks the typed answer. The table `types` ties an id to a generator, hidden readouts
 * and a tolerance; GenererSerie runs the generator over one Alea and completes the Enonce from the
 * row. PoserEnonce resets the window and plays the Enonce's actions, and Corriger chooses how to
 * read and compare by the tolerance's kind. Generators redraw until a setting is fit to ask, so
 * changing a range or a bound changes the series a seed gives.
 */
#include "actions/Exercices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "actions/ApplyAction.h"
#include "model/Compensation.h"
#include "model/GrandeursCircuit.h"
#include "model/NumberText.h"
#include "model/Puissances.h"
#include "model/Readouts.h"
#include "model/SiPrefixes.h"
#include "texts/Textes.h"

namespace {

using namespace catalogue::exercices;
using L = ::LectureCachee;
using std::string_view;

std::string nombre(double x, int decimales, string_view sep) { return ReelAvecDecimales(x, decimales, sep); }
// A negative value in parentheses, as a formula writes it after an operator.
std::string terme(double x, int decimales, string_view sep) {
  const std::string t = nombre(x, decimales, sep);
  // Compared as text with a written zero: a tiny negative whose rounding reads the same as zero
  // gets no parentheses.
  return x < 0 && t != nombre(0, decimales, sep) ? "(" + t + ")" : t;
}
// µF with as many decimals as a lab's parts are marked with.
std::string microfarads(double farads, string_view sep) { return ReelEnTexte(farads * 1e6, sep); }

// The phase difference φv − φi, in hundredths of a radian, within ±300 (±172°) and at least 0,10
// rad away from in phase so that the curves show it.
int ecartPhases(Alea& a) {
  int e = 0;
  // Redrawn while within ±9, so the number of draws used varies, but in the same way for the same
  // seed.
  do e = a.Entre(-300, 300);
  while (std::abs(e) < 10);
  return e;
}

Enonce phase(Alea& a, string_view sep) {
  const int ecart = ecartPhases(a);
  // Bounds that keep both sliders within ±300 whatever the difference. With ecart = 120, phaseV
  // runs from -180 to 300, hence phaseI from -300 to 180.
  const int phaseV = a.Entre(std::max(-300, -300 + ecart), std::min(300, 300 + ecart));
  const int phaseI = phaseV - ecart;
  EtatSignal etat;
  etat.PhaseV = phaseV;
  etat.PhaseI = phaseI;
  const double phi = CalculerDephasage(etat);
  Enonce e;
  e.reglage = {PositionnerGlissiere{Glissiere::ScrollBar2, phaseV}, PositionnerGlissiere{Glissiere::ScrollBar3, phaseI},
               Cocher{Case::Courant, true}};
  e.question = QuestionPhase();
  e.valeur = phi;
  e.unite = "°";
  e.reponse = nombre(phi, 1, sep) + "°";
  e.solution = SolutionPhase({.phaseV = terme(phaseV / 100.0, 2, sep),
                              .phaseI = terme(phaseI / 100.0, 2, sep),
                              .pi = nombre(3.14, 2, sep),
                              .phi = nombre(phi, 1, sep)});
  return e;
}

// From the RMS value to the peak, or back with the peak given and v's expression hidden.
Enonce crete(Alea& a, string_view sep) {
  const int u = a.Entre(20, 250);
  // The peak for an RMS value u: u = 100 gives 141.4 V. The slider takes the RMS value negated,
  // here as in the other settings of ScrollBar1.
  const double vmax = u * std::numbers::sqrt2;
  const bool versLEfficace = a.PileOuFace();
  Enonce e;
  e.reglage = {PositionnerGlissiere{Glissiere::ScrollBar1, -u}};
  e.unite = "V";
  const std::string racine = nombre(std::numbers::sqrt2, 3, sep);
  if (versLEfficace) {
    // Only this direction hides v's expression, so the mask belongs to the exercise and not to the
    // kind's row; GenererSerie joins the two.
    e.cachees = {L::ExpressionV};
    e.question = QuestionEfficace({.crete = nombre(vmax, 1, sep)});
    // The question gives the peak rounded to one decimal while the expected value is the whole u;
    // the kind's 2 % takes up that rounding.
    e.valeur = u;
    e.reponse = ReelEnTexte(u, sep) + " V";
    e.solution = SolutionEfficace({.crete = nombre(vmax, 1, sep), .racine = racine, .u = ReelEnTexte(u, sep)});
  } else {
    e.question = QuestionCrete();
    e.valeur = vmax;
    e.reponse = nombre(vmax, 1, sep) + " V";
    e.solution = SolutionCrete({.u = ReelEnTexte(u, sep), .racine = racine, .crete = nombre(vmax, 1, sep)});
  }
  return e;
}

// φ kept away from ±90°, where P is near zero and 2 % of it less than the readouts' rounding.
Enonce puissance(Alea& a, string_view sep) {
  const int u = a.Entre(50, 250);
  int ecart = 0;
  double phi = 0;
  // Drops a |φ| strictly between 70° and 110°. The difference alone decides φ, so it is settled
  // first and phaseV is drawn afterwards, within the bounds that keep phaseI on its slider.
  do {
    ecart = a.Entre(-250, 250);
    EtatSignal etat;
    etat.PhaseV = ecart;
    phi = CalculerDephasage(etat);
  } while (std::abs(std::abs(phi) - 90) < 20);
  const int phaseV = a.Entre(std::max(-300, -300 + ecart), std::min(300, 300 + ecart));
  EtatSignal etat;
  etat.Amplitude = -u;
  etat.PhaseV = phaseV;
  etat.PhaseI = phaseV - ecart;
  const Puissances p = CalculerPuissances(etat);
  Enonce e;
  e.reglage = {PositionnerGlissiere{Glissiere::ScrollBar1, -u}, PositionnerGlissiere{Glissiere::ScrollBar2, phaseV},
               PositionnerGlissiere{Glissiere::ScrollBar3, phaseV - ecart}, Cocher{Case::Courant, true}};
  e.question = QuestionPuissance();
  e.valeur = p.P;
  e.unite = "W";
  e.reponse = nombre(p.P, 2, sep) + " W";
  e.solution = SolutionPuissance({.u = ReelEnTexte(u, sep),
                                  .i = ReelEnTexte(CourantEfficaceAffiche(-u) / 1000, sep),
                                  .phi = nombre(phi, 1, sep),
                                  .p = nombre(p.P, 2, sep)});
  return e;
}

// Parts a lab stocks (E12 values), as exact as the circuit's fields read them.
constexpr double Resistances[] = {22, 33, 47, 68, 100, 150, 220};
constexpr double Inductances[] = {0.1, 0.15, 0.22, 0.33, 0.47, 0.68, 1, 1.5, 2.2, 3.3, 4.7};
constexpr double Capacites[] = {1e-6, 1.5e-6, 2.2e-6, 3.3e-6, 4.7e-6, 6.8e-6, 10e-6, 15e-6, 22e-6, 33e-6, 47e-6};

EtatCircuit serie(double r, double l, double c) {
  EtatCircuit k;
  k.ChangerMode(ModeCircuit::Serie);
  k.R = r, k.L = l, k.C = c;
  return k;
}

// The schematic off: its labels write the circuit's currents and voltages, which the exercise hides.
std::vector<Action> reglageCircuit(const EtatCircuit& k, int pulsation) {
  // Actions are played in this order: the mode and the components present come first, then the
  // values and the pulsation. The caller adds whether the current is shown.
  return {ChoisirOption{OptionAffichage::Schema, false}, ChoisirCircuit{k.Mode()}, ChoisirComposants{k.AvecR, k.AvecL, k.AvecC}, ReglerComposant{Composant::R, k.R},
          ReglerComposant{Composant::L, k.L}, ReglerComposant{Composant::C, k.C},
          PositionnerGlissiere{Glissiere::ScrollBar8, pulsation}};
}

// X_L and X_C at least 20 % apart, so that the answer does not hang on a rounding.
Enonce nature(Alea& a, string_view sep) {
  double r = 0, l = 0, c = 0, xl = 0, xc = 0;
  int w = 0;
  do {
    r = a.Parmi(Resistances), l = a.Parmi(Inductances), c = a.Parmi(Capacites);
    w = a.Entre(PlagePulsation.Min, PlagePulsation.Max);
    // For L = 1 H, C = 10 µF and ω = 314, X_L = 314 Ω and X_C = 318 Ω, too close, so all four
    // values are drawn again; C = 22 µF gives X_C = 145 Ω and is kept as inductive.
    xl = l * w, xc = 1 / (c * w);
  } while (std::max(xl, xc) < 1.2 * std::min(xl, xc));
  Enonce e;
  const EtatCircuit k = serie(r, l, c);
  e.reglage = reglageCircuit(k, w);
  // The current's curve stays off: its lead or lag on the voltage would show the answer.
  e.reglage.push_back(Cocher{Case::Courant, false});
  const bool inductif = xl > xc;
  e.nature = inductif ? Nature::Inductif : Nature::Capacitif;
  e.reponse = inductif ? Inductif() : Capacitif();
  e.question = QuestionNature({.r = ReelEnTexte(r, sep), .l = ReelEnTexte(l, sep), .c = microfarads(c, sep),
                               .w = ReelEnTexte(w, sep)});
  e.solution = SolutionReactances({.l = ReelEnTexte(l, sep), .omegaL = ReelEnTexte(w, sep), .xl = nombre(xl, 1, sep),
                                   .c = ValeurSIEnTexte(c, sep), .omegaC = ReelEnTexte(w, sep), .xc = nombre(xc, 1, sep)}) +
               "\n" + std::string(inductif ? SolutionInductif() : SolutionCapacitif());
  return e;
}

// ω₀ inside the slider's range and far enough from the start, and a whole pulsation near it at
// which |φ| < 1°, so that the slider can reach it.
Enonce resonance(Alea& a, string_view sep) {
  EtatCircuit k;
  double w0 = 0;
  int depart = 0;
  for (;;) {
    k = serie(a.Parmi(Resistances), a.Parmi(Inductances), a.Parmi(Capacites));
    // A candidate failing a test below is dropped whole, parts included, and the loop starts over.
    w0 = 1 / std::sqrt(k.L * k.C);
    if (w0 < PlagePulsation.Min + 10 || w0 > PlagePulsation.Max - 10) continue;
    // The bound of 1° is the tolerance in this kind's row, so the two must change together. Near
    // ω₀, φ turns by about 2L/R radians per rad/s: with L = 4.7 H and R = 22 Ω that is some 24°,
    // so such a circuit passes only if ω₀ is almost whole.
    if (std::abs(CalculerCircuit(k, std::round(w0), 230).PhiDegres) >= 1) continue;
    depart = a.Entre(PlagePulsation.Min, PlagePulsation.Max);
    if (std::abs(depart - w0) >= 40) break;
  }
  Enonce e;
  e.reglage = reglageCircuit(k, depart);
  e.reglage.push_back(Cocher{Case::Courant, true});
  // Corriger computes φ again from this circuit and voltage, so they must be the ones the setting
  // was checked with.
  e.circuit = k;
  e.tension = 230;
  e.valeur = w0;
  e.unite = "rad/s";
  // The answer shown is the whole pulsation checked above, which the slider can reach; `valeur`
  // keeps the unrounded ω₀.
  e.reponse = ReelEnTexte(std::round(w0), sep) + " rad/s";
  e.question = QuestionResonance({.r = ReelEnTexte(k.R, sep), .l = ReelEnTexte(k.L, sep), .c = microfarads(k.C, sep)});
  e.solution = SolutionResonance({.l = ReelEnTexte(k.L, sep), .c = ValeurSIEnTexte(k.C, sep), .w0 = nombre(w0, 1, sep)});
  return e;
}

// An inductive load R, L across the mains' 230 V, and a target its cos φ₁ is below; the capacitor
// it needs inside C's range.
Enonce compensation(Alea& a, string_view sep) {
  constexpr double Cibles[] = {0.85, 0.9, 0.93, 0.95, 1.0};
  EtatCircuit k;
  k.ChangerMode(ModeCircuit::Compensation);
  // The load starts without its capacitor, so that the pupil has one to find.
  k.AvecC = false;
  int w = 0;
  BilanCompensation b;
  for (;;) {
    k.R = a.Parmi(Resistances), k.L = a.Parmi(Inductances), k.FacteurCible = a.Parmi(Cibles);
    w = a.Entre(PlagePulsation.Min, PlagePulsation.Max);
    b = CalculerCompensation(k, CalculerCircuit(k, w, 230));
    // CNecessaire may be empty and is tested before it is read. The last condition leaves
    // something to correct: a target of 0.85 needs cos φ₁ below 0.80.
    if (b.CNecessaire && *b.CNecessaire >= PlageCapacite.Min && *b.CNecessaire <= PlageCapacite.Max &&
        b.CosPhi1 < k.FacteurCible - 0.05)
      break;
  }
  Enonce e;
  e.reglage = {ChoisirOption{OptionAffichage::Schema, false}, ChoisirCircuit{ModeCircuit::Compensation},
               ChoisirComposants{true, true, false},
               ReglerComposant{Composant::R, k.R}, ReglerComposant{Composant::L, k.L},
               ReglerFacteurCible{k.FacteurCible}, PositionnerGlissiere{Glissiere::ScrollBar8, w},
               PositionnerGlissiere{Glissiere::ScrollBar1, -230}};
  // `valeur` is in µF, the unit lireMicrofarads returns, so that the two compare directly.
  const double c = *b.CNecessaire * 1e6;
  e.valeur = c;
  e.unite = "µF";
  e.reponse = nombre(c, 2, sep) + " µF";
  // The tangents the worked solution quotes: cos φ₁ = 0.6 gives 1.333, and a target of 1 gives 0.
  const double tan1 = std::tan(std::acos(b.CosPhi1)), tan2 = std::tan(std::acos(k.FacteurCible));
  e.question = QuestionCompensation({.p = nombre(b.P, 1, sep), .cos1 = nombre(b.CosPhi1, 3, sep), .u = "230",
                                     .w = ReelEnTexte(w, sep), .cible = nombre(k.FacteurCible, 2, sep)});
  e.solution = SolutionCompensation({.p = nombre(b.P, 1, sep), .tan1 = nombre(tan1, 3, sep), .tan2 = nombre(tan2, 3, sep),
                                     .w = ReelEnTexte(w, sep), .u = "230", .c = nombre(c, 2, sep)});
  return e;
}

// A row's mask and tolerance reach each exercise through GenererSerie, so a generator sets only
// what is particular to one draw. The value 5 is in degrees, 0.02 is a share of the answer, and a
// word needs none.
const std::vector<TypeExercice> types{
    {"phase", TypePhase, phase, {L::Dephasage, L::PhaseV, L::PhaseI}, {Tolerance::Genre::Absolue, 5}},
    {"peak", TypeCrete, crete, {}, {Tolerance::Genre::Relative, 0.02}},
    {"power", TypePuissance, puissance, {}, {Tolerance::Genre::Relative, 0.02}},
    {"nature", TypeNature, nature, {L::Dephasage, L::PhaseI, L::Circuit}, {Tolerance::Genre::Choix}},
    {"resonance", TypeResonance, resonance, {L::Dephasage, L::PhaseI, L::Circuit}, {Tolerance::Genre::Resonance, 1}},
    {"compensation", TypeCompensation, compensation, {L::Circuit}, {Tolerance::Genre::Relative, 0.02}},
};

// What the pupil may write after the number, by the exercise's unit.
std::vector<string_view> unitesDe(string_view unite) {
  // LireReponse strips the first of these that ends the text, matching case exactly; a unit with
  // no other spelling stands alone.
  if (unite == "°") return {"°", "deg"};
  if (unite == "rad/s") return {"rad/s", "rad.s-1"};
  if (unite == "µF") return {"µF", "uF"};
  return {unite};
}

std::string minuscules(string_view t) {
  std::string s;
  // Only ASCII letters change; the bytes of an accented letter or of µ pass through as they are.
  for (const char ch : t) s += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
  return s;
}

// The result is a view into the caller's text, not a copy, so it must not outlive it.
string_view rogner(string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

// The whole trimmed word must match, in any case: "L" is inductive. Anything else, an empty text
// included, yields nothing, which Corriger reports as unreadable and not as wrong.
std::optional<Nature> lireNature(string_view texte) {
  const std::string t = minuscules(rogner(texte));
  for (const string_view mot : {"inductif", "inductive", "i", "l"})
    if (t == mot) return Nature::Inductif;
  for (const string_view mot : {"capacitif", "capacitive", "c"})
    if (t == mot) return Nature::Capacitif;
  return std::nullopt;
}

// The capacitor's answer: µF by default, or farads with a prefix when an F ends it.
std::optional<double> lireMicrofarads(string_view texte, string_view sep) {
  if (const auto v = LireReponse(texte, sep, {"µF", "uF"})) return v;
  const string_view t = rogner(texte);
  // Reached only when the reading in µF failed. "4700nF" loses its F, "4700n" reads as 4.7e-6
  // farads, and the factor 1e6 makes it 4.7.
  if (!t.ends_with("F")) return std::nullopt;
  if (const auto f = LireReponse(t.substr(0, t.size() - 1), sep, {})) return *f * 1e6;
  return std::nullopt;
}

std::string exemple(const Enonce& e, string_view sep) {
  // The same word whichever nature is right, so that the message does not give the answer away.
  if (e.nature) return std::string(Inductif());
  if (e.unite == "µF") return nombre(4.7, 1, sep) + " µF";
  return nombre(12.5, 1, sep) + " " + e.unite;
}

}  // namespace

const std::vector<TypeExercice>& TypesExercices() { return types; }

// The id must match exactly, case included; null when no kind has it. The pointer stays valid, as
// the table never changes.
const TypeExercice* TypeDeNom(string_view id) {
  for (const TypeExercice& t : types)
    if (t.id == id) return &t;
  return nullptr;
}

std::string ListeDesTypes() {
  std::string s;
  for (const TypeExercice& t : types) s += (s.empty() ? "" : ", ") + std::string(t.id);
  return s;
}

std::vector<Enonce> GenererSerie(const TypeExercice& type, std::uint64_t graine, int nombre, string_view sep) {
  // One generator serves the whole series, so each exercise depends on the draws before it, and a
  // longer series from the same seed begins with the shorter one. A count of zero or less gives an
  // empty series.
  Alea alea(graine);
  std::vector<Enonce> serie;
  for (int i = 0; i < nombre; ++i) {
    Enonce e = type.generer(alea, sep);
    e.type = std::string(type.id);
    e.indice = i;
    // A union, so that what the generator hid for this draw is kept.
    e.cachees = e.cachees | type.cachees;
    e.tolerance = type.tolerance;
    serie.push_back(std::move(e));
  }
  return serie;
}

void PoserEnonce(TForm1& f, const Enonce& e) {
  // The reset comes before the exercise's actions because these set only what matters to them: the
  // phase exercise moves two sliders and checks a box, and relies on the rest being at its start.
  for (const DescriptionOption& d : DescriptionsOptions)
    if (d.option != OptionAffichage::ContrasteEleve) f.ChangerOption(d.option, d.depart);
  for (const Voie v : {Voie::Tension, Voie::Courant, Voie::Puissance, Voie::Temps}) f.ChoisirCalibre(v, std::nullopt);
  f.ChangerTriphase(f.Triphase(), false);
  f.ChangerCircuit(EtatCircuit{});
  f.CheckBoxAuto.SetChecked(false);
  f.Btn_Init.Click();
  for (const Action& a : e.reglage) AppliquerAction(f, a);
  f.CacherLectures(OrigineMasque::Exercice, e.cachees);
}

// An empty set under the origin PoserEnonce uses; the window's setting is left as it is.
void LeverMasques(TForm1& f) { f.CacherLectures(OrigineMasque::Exercice, {}); }

std::optional<double> LireReponse(string_view texte, string_view sep, const std::vector<string_view>& unites) {
  string_view t = rogner(texte);
  for (const string_view u : unites)
    if (!u.empty() && t.ends_with(u)) {
      // The unit goes before the number is read, since a prefix stands against it: "4.7 kW" leaves
      // "4.7 k", hence 4700. One unit at most is removed.
      t = rogner(t.substr(0, t.size() - u.size()));
      break;
    }
  double signe = 1;
  if (t.starts_with("-")) signe = -1, t.remove_prefix(1);
  else if (t.starts_with("\xE2\x88\x92")) signe = -1, t.remove_prefix(3);  // −, U+2212
  else if (t.starts_with("+")) t.remove_prefix(1);
  t = rogner(t);
  // A text with only a unit or only a sign ends up empty here and is no answer.
  if (t.empty()) return std::nullopt;
  const auto v = LireValeurSI(t, sep);
  if (!v) return std::nullopt;
  return signe * *v;
}

Verdict Corriger(const Enonce& e, string_view reponse, const TForm1& f) {
  const string_view sep = f.SeparateurDecimal();
  const auto illisible = [&] {
    return Verdict{false, false, ReponseIllisible({.texte = std::string(rogner(reponse)), .exemple = exemple(e, sep)})};
  };
  switch (e.tolerance.genre) {
    case Tolerance::Genre::Choix: {
      const auto n = lireNature(reponse);
      if (!n) return illisible();
      // `e.nature` is optional: an exercise without one would compare unequal.
      const bool juste = *n == e.nature;
      return {true, juste, juste ? Juste({.reponse = e.reponse}) : Faux({.reponse = e.reponse})};
    }
    case Tolerance::Genre::Resonance: {
      const bool vide = rogner(reponse).empty();
      const auto w = vide ? std::optional<double>(f.Etat.Pulsation) : LireReponse(reponse, sep, unitesDe(e.unite));
      // Written as a negation so that NaN is refused along with zero and negative pulsations, at
      // which the circuit has no meaningful φ.
      if (!w || !(*w > 0)) return illisible();
      // φ at the typed pulsation is judged, not the distance to ω₀, so the width accepted depends
      // on the circuit: about 19 rad/s either side for R = 220 Ω and L = 0.1 H, far less for a
      // sharp resonance.
      const double phi = CalculerCircuit(e.circuit, *w, e.tension).PhiDegres;
      const bool juste = std::abs(phi) < e.tolerance.valeur;
      const std::string tw = ReelEnTexte(*w, sep), tphi = nombre(phi, 2, sep);
      return {true, juste,
              juste ? ResonanceJuste({.w = tw, .phi = tphi})
                    : ResonanceFausse({.w = tw, .phi = tphi, .w0 = nombre(*e.valeur, 1, sep)})};
    }
    case Tolerance::Genre::Absolue:
    case Tolerance::Genre::Relative: {
      const auto v = e.unite == "µF" ? lireMicrofarads(reponse, sep) : LireReponse(reponse, sep, unitesDe(e.unite));
      if (!v) return illisible();
      const double ecart = std::abs(*v - *e.valeur);
      const double marge = e.tolerance.genre == Tolerance::Genre::Absolue ? e.tolerance.valeur
                                                                          : e.tolerance.valeur * std::abs(*e.valeur);
      // The limit itself counts as right, and the tiny factor absorbs floating-point error there:
      // for 100 V at 2 %, 98 and 102 both pass.
      const bool juste = ecart <= marge * (1 + 1e-12);
      return {true, juste, juste ? Juste({.reponse = e.reponse}) : Faux({.reponse = e.reponse})};
    }
  }
  // Each kind of tolerance returns above; this gives a result for a value outside the enumeration.
  return illisible();
}

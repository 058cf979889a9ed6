/*
 * Predicts what the window should hold after each action and lists where it differs. Prevoir
 * advances the model's sliders, boxes and flags and notes the handlers the event loop should run;
 * GestionnaireEntre records those that do run; Verifier compares the two and reads the window's
 * controls, texts and tables. Prevoir has to come before the action itself, since it empties the
 * records the handlers fill. After a circuit, three-phase or exercise action the model predicts
 * nothing more, and Verifier turns to rules drawn from the window's own state.
 */
#include "WindowModel.h"

#include "ExercicesTestes.h"

#include "Secteurs.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "model/Readouts.h"
#include "model/Rounding.h"
#include "model/Oscilloscope.h"
#include "model/SampleTables.h"

namespace {

// Ties a text box to the builder of its text, so that the expected words are computed again from
// the state and a separator.
struct BoiteTestee {
  const char* nom;
  TEdit TForm1::*controle;
  std::string (*texte)(EtatSignal, const std::string&);  // on a copy: TexteDephasage writes Dephasage
};
// The order must match the columns of Ecritures, because both are read with the same box number.
const std::array<BoiteTestee, NombreDeBoites> Boites{{
    {"Edit1_U", &TForm1::Edit1_U, [](EtatSignal e, const std::string& s) { return ExpressionV(e, s); }},
    {"Edit3_I", &TForm1::Edit3_I, [](EtatSignal e, const std::string& s) { return ExpressionI(e, s); }},
    {"Edit2_Dephasage", &TForm1::Edit2_Dephasage,
     [](EtatSignal e, const std::string& s) { return TexteDephasage(e, s); }},
    {"Edit4_freq", &TForm1::Edit4_freq, [](EtatSignal e, const std::string& s) { return TexteFrequence(e, s); }},
    {"Edit5_T", &TForm1::Edit5_T, [](EtatSignal e, const std::string& s) { return TextePeriode(e, s); }},
}};

// Which handler writes which boxes. The frequency and period boxes get fixed texts at creation;
// those equal the builders' at the start pulsation, with any separator.
struct Ecriture {
  std::string_view gestionnaire;
  std::array<bool, NombreDeBoites> boites;  // in the order of IndiceBoite
};
// A handler missing from this table leaves the noted separators alone, so a box keeps its old
// separator until one of these rewrites it. ScrollBar2Change, for instance, refreshes Edit1_U and
// Edit2_Dephasage only.
constexpr Ecriture Ecritures[] = {
    {"FormCreate", {true, true, true, true, true}},          {"ScrollBar1Change", {true, true, false, false, false}},
    {"ScrollBar2Change", {true, false, true, false, false}}, {"ScrollBar3Change", {false, true, true, false, false}},
    {"ScrollBar8Change", {true, true, false, true, true}},
};

// Indexed by the target of a Geste::Case action, so the order must be that of Cases.
const char* const GestionnairesDesCases[] = {"CheckBoxCourantClick", "CheckBoxPuissanceClick", "CheckBoxAutoClick"};

// Gives the position of v's phase for a special case, from the position p of i's phase. With 314
// for half a turn, the shift is 157 or 314; past the thresholds it goes the other way by 471 or
// 314, which lands a whole turn of 628 away. QuadratureAV with p = 500 gives 29 instead of 657.
// Any other button returns p, which puts v in phase with i.
int cibleDuCasParticulier(int bouton, int p) {
  switch (bouton) {
    case QuadratureAV: return p > 471 ? p - 471 : p + 157;
    case QuadratureAR: return p < -471 ? p + 471 : p - 157;
    case EnOppo: return p > 314 ? p - 314 : p + 314;
    default: return p;
  }
}

// Numbers print with the stream's default six significant digits, so two values reported as
// different can look alike in a message.
template <class... T>
std::string ligne(const T&... morceaux) {
  std::ostringstream o;
  (o << ... << morceaux);
  return o.str();
}

std::string cite(const std::string& texte) { return "\"" + texte + "\""; }

}  // namespace

// An empty separator counts as a point, here as in Prevoir, and the sliders begin at their own
// start positions.
ModeleFenetre::ModeleFenetre(std::string separateurDepart)
    : separateur_(separateurDepart.empty() ? "." : std::move(separateurDepart)) {
  for (std::size_t c = 0; c < Glissieres.size(); ++c) positions_[c] = Glissieres[c].plage.Depart;
}

void ModeleFenetre::Demarrage() {
  // The order matters: verifierGestionnaires compares this list with the handlers actually run,
  // element by element.
  prevus_ = {"FormCreate", "OnPaint", "OnPaint", "OnTimer"};
  premiers_.clear();
  fautesDeNid_.clear();
  redessinEnAttente_ = 0;  // set by the creation and both paints, cleared by the first tick
}

// A slider clamps first; only a new position runs its handler (and what that handler sets off).
void ModeleFenetre::positionner(int glissiere, long long valeur) {
  const PlageGlissiere& plage = Glissieres[std::size_t(glissiere)].plage;
  // The sum of a position and a step arrives as long long, so it cannot overflow before the clamp
  // brings it back to the slider's range.
  const int borne = int(std::clamp<long long>(valeur, plage.Min, plage.Max));
  // Leaving here also skips the side effect below: setting PhaseI3 to where it already stands must
  // not check Courant.
  if (borne == positions_[std::size_t(glissiere)]) return;
  positions_[std::size_t(glissiere)] = borne;
  if (glissiere == PhaseI3) cocher(Courant, true);
}

// Follows a box and what it sets off. An unchanged state returns at once, otherwise clearing an
// Auto box that is already clear would flip the animation on.
void ModeleFenetre::cocher(int boite, bool etat) {
  if (coches_[std::size_t(boite)] == etat) return;
  coches_[std::size_t(boite)] = etat;
  // Unchecking Puissance turns Courant on just as checking it does.
  if (boite == Puissance) cocher(Courant, true);
  if (boite == Auto) animationActive_ = 1 - animationActive_;
}

// A pending redraw uses up the whole tick, and the cursor stays where it is. On the other ticks
// the cursor moves by 3, provided the animation is on.
void ModeleFenetre::tic() {
  if (redessinEnAttente_ == 1) {
    redessinEnAttente_ = 0;
    return;
  }
  if (animationActive_ == 0) return;
  positionner(Temps4, positions_[Temps4] + 3LL);
  // The clamp stops the cursor exactly at Max, so this test catches an overshoot too, and an
  // animated tick does not leave the cursor at the end.
  if (positions_[Temps4] >= PlagePositionT.Max) positionner(Temps4, 0);
}

void ModeleFenetre::repeint() { redessinEnAttente_ = 1; }

// Must run before the action reaches the window, because it clears what GestionnaireEntre fills.
// Only handlers entered directly from the event loop are added to prevus_; what they set off in
// turn is followed through positionner and cocher.
void ModeleFenetre::Prevoir(const Action& a) {
  prevus_.clear();
  premiers_.clear();
  fautesDeNid_.clear();
  pile_.clear();
  // The flag outlasts this action: from here on the model's positions are no longer advanced, so
  // they could not be compared with the window again.
  if (a.geste == Geste::Circuit || a.geste == Geste::Triphase || a.geste == Geste::Exercice) horsModele_ = true;
  if (horsModele_) return;
  const auto c = std::size_t(a.cible);
  switch (a.geste) {
    case Geste::Glissiere:
    case Geste::Pas: {
      const int avant = positions_[c];
      positionner(a.cible, a.geste == Geste::Pas ? avant + static_cast<long long>(a.valeur) : a.valeur);
      // Compared after the clamp: a step beyond the end where the slider already stands runs no
      // handler.
      if (positions_[c] != avant) gestionnairePrevu(std::string(Glissieres[c].nom) + "Change");
      break;
    }
    case Geste::Case:
      gestionnairePrevu(GestionnairesDesCases[c]);
      cocher(a.cible, !coches_[c]);
      break;
    case Geste::Bouton:
      gestionnairePrevu(Boutons[c].gestionnaire);
      if (a.cible == Initialisation) {
        // The order counts. Moving PhaseI3 checks Courant, and unchecking Puissance checks it as
        // well, so Courant can be cleared only after both.
        for (std::size_t k = 0; k < Glissieres.size(); ++k) positionner(int(k), Glissieres[k].plage.Depart);
        cocher(Puissance, false);
        cocher(Courant, false);
        cocher(Auto, false);
        // Unchecking Auto has flipped the flag if the box was checked; the plain zero makes the
        // result independent of what it was before.
        animationActive_ = 0;
      } else if (a.cible >= EnPhase) {
        // The special cases leave i where it is and move v. With i at 0, QuadratureAV sends v to
        // 157, QuadratureAR to -157 and EnOppo to 314.
        positionner(Temps4, 0);
        cocher(Courant, true);
        positionner(PhaseV2, cibleDuCasParticulier(a.cible, positions_[PhaseI3]));
      }
      break;
    case Geste::Tics:
      // Each tick is an event of its own and is expected once per turn. Three ticks after a
      // repaint move an animated cursor by 6, not 9, as the first one only clears the pending
      // redraw.
      for (int k = 0; k < a.valeur; ++k) {
        gestionnairePrevu("OnTimer");
        tic();
      }
      break;
    case Geste::Repeint:
      gestionnairePrevu("OnPaint");
      repeint();
      break;
    case Geste::EntreeLien:
      gestionnairePrevu("Label12MouseEnter");
      couleurLien_ = clBlue;
      break;
    case Geste::SortieLien:
      gestionnairePrevu("Label12MouseLeave");
      couleurLien_ = clRed;
      break;
    case Geste::ClicLien: gestionnairePrevu("Label12Click"); break;
    case Geste::APropos:  // the box's own loop ticks behind it; closing it uncovers the window
      gestionnairePrevu("proposde1Click");
      // These ticks happen inside proposde1Click, so OnTimer is not added to the expected
      // handlers. The repaint follows them, which leaves a redraw pending even if a tick has just
      // cleared an earlier one.
      for (int k = 0; k < a.valeur; ++k) tic();
      repeint();
      break;
    case Geste::Separateur: separateur_ = a.separateur.empty() ? "." : a.separateur; break;
    case Geste::Option: gestionnairePrevu("ChangerOption"); break;  // a toggle always changes it
    case Geste::Marqueur:
      gestionnairePrevu(a.cible < 2 ? "DeplacerMarqueur" : a.cible < 4 ? "LacherMarqueur" : "PlacerMarqueur");
      break;
    case Geste::Couleurs: break;  // no handler runs
    case Geste::Calibre: {  // a calibre it already has changes nothing
      // A value above the channel's largest calibre stands for no chosen calibre, kept as an empty
      // optional.
      const std::optional<int> choix =
          a.valeur > PlageDe(static_cast<Voie>(a.cible)).max ? std::nullopt : std::optional<int>(a.valeur);
      if (calibres_[std::size_t(a.cible)] != choix) gestionnairePrevu("ChoisirCalibre");
      calibres_[std::size_t(a.cible)] = choix;
      break;
    }
    case Geste::Secteur:  // two sliders set, each running its handler if it moves
      // Amplitude goes first because the handlers are compared in order.
      for (const auto& [g, position] : {std::pair{Amplitude1, AmplitudeDuSecteur(a.cible)},
                                        std::pair{Pulsation8, PulsationDuSecteur(a.cible)}}) {
        const int avant = positions_[std::size_t(g)];
        positionner(g, position);
        if (positions_[std::size_t(g)] != avant) gestionnairePrevu(std::string(Glissieres[std::size_t(g)].nom) + "Change");
      }
      break;
    case Geste::Circuit:
    case Geste::Triphase:
    case Geste::Exercice: break;
  }
}

// Rebuilds the stack of running handlers from each entry's depth. An entry at depth 2 with three
// on the stack drops the upper two and takes the second place. A depth may exceed the stack's size
// by one at most; any other is noted as a fault and the entry is not recorded.
void ModeleFenetre::GestionnaireEntre(std::string_view nom, int profondeur) {
  if (profondeur < 1 || std::size_t(profondeur) > pile_.size() + 1) {
    fautesDeNid_.push_back(ligne(nom, " entered at depth ", profondeur, " with ", pile_.size(), " running"));
    return;
  }
  pile_.resize(std::size_t(profondeur) - 1);  // the deeper ones have returned
  // Searched before the name is pushed, or every handler would find itself.
  if (std::find(pile_.begin(), pile_.end(), nom) != pile_.end())
    fautesDeNid_.push_back(ligne(nom, " ran nested inside itself"));
  if (profondeur > 3) fautesDeNid_.push_back(ligne(nom, " ran at nesting depth ", profondeur, " (at most 3)"));
  pile_.emplace_back(nom);
  if (profondeur == 1) premiers_.emplace_back(nom);
  // Done at any depth, so that boxes written by a nested handler count too. The separator is noted
  // per box because boxes written at different times can carry different ones.
  for (const Ecriture& e : Ecritures)
    if (e.gestionnaire == nom)
      for (std::size_t b = 0; b < NombreDeBoites; ++b)
        if (e.boites[b]) separateurDesBoites_[b] = separateur_;
}

// An empty list means that the window agrees. The early return keeps the model's outdated
// predictions from being compared once horsModele_ is set.
std::vector<std::string> ModeleFenetre::Verifier(const TForm1& f) const {
  std::vector<std::string> ecarts;
  if (horsModele_) {
    verifierInvariants(f, ecarts);
    return ecarts;
  }
  verifierControles(f, ecarts);
  verifierBoites(f, ecarts);
  verifierTables(f, ecarts);
  verifierMesure(f, ecarts);
  verifierGestionnaires(f, ecarts);
  return ecarts;
}

void ModeleFenetre::verifierControles(const TForm1& f, std::vector<std::string>& ecarts) const {
  const EtatSignal& e = f.Etat;
  // Both arrays follow the order of Glissieres, since one index reads all three.
  const double variables[] = {double(e.Amplitude), e.PhaseV, e.PhaseI, e.PositionT, e.Pulsation};
  const char* const noms[] = {"Amplitude", "PhaseV", "PhaseI", "PositionT", "Pulsation"};
  for (std::size_t c = 0; c < Glissieres.size(); ++c) {
    const int position = (f.*Glissieres[c].controle).Position();
    if (position != positions_[c])
      ecarts.push_back(ligne(Glissieres[c].nom, " stands at ", position, ", expected ", positions_[c]));
    if (variables[c] != position)
      ecarts.push_back(ligne(noms[c], " is ", variables[c], " but ", Glissieres[c].nom, " stands at ", position));
  }
  for (std::size_t b = 0; b < Cases.size(); ++b)
    if ((f.*Cases[b].controle).Checked() != coches_[b])
      ecarts.push_back(
          ligne(Cases[b].nom, coches_[b] ? " is unchecked, expected checked" : " is checked, expected unchecked"));
  if (e.AnimationActive != (f.CheckBoxAuto.Checked() ? 1 : 0))
    ecarts.push_back(ligne("AnimationActive is ", int(e.AnimationActive), " while CheckBoxAuto is ",
                           f.CheckBoxAuto.Checked() ? "checked" : "unchecked"));
  // The flag is held against the box and then against the model, so a flag and a box that went
  // wrong together are still noticed.
  if (e.AnimationActive != animationActive_)
    ecarts.push_back(ligne("AnimationActive is ", int(e.AnimationActive), ", expected ", animationActive_));
  if (e.RedessinEnAttente != redessinEnAttente_)
    ecarts.push_back(ligne("RedessinEnAttente is ", int(e.RedessinEnAttente), ", expected ", redessinEnAttente_));
  if (f.Label12.Font.Color != couleurLien_)
    ecarts.push_back(ligne("Label12's font colour is ", f.Label12.Font.Color, ", expected ", couleurLien_));
}

void ModeleFenetre::verifierBoites(const TForm1& f, std::vector<std::string>& ecarts) const {
  for (std::size_t b = 0; b < NombreDeBoites; ++b) {
    // The state is the present one, but the separator is that of the box's last writing: after a
    // change of the settings alone, the old separator must still be on screen.
    const std::string attendu = Boites[b].texte(f.Etat, separateurDesBoites_[b]);
    const std::string& montre = (f.*Boites[b].controle).Text();
    if (montre != attendu)
      ecarts.push_back(ligne(Boites[b].nom, " shows ", cite(montre), ", expected ", cite(attendu),
                             " (written with separator ", cite(separateurDesBoites_[b]), ")"));
  }
  // Worked out in long double and rounded once at the end, because the comparison below is exact
  // and another grouping could change the last bit. Phases of 157 and 0 give 90.
  const double dephasage = static_cast<double>(((static_cast<long double>(f.Etat.PhaseV) - f.Etat.PhaseI) * 180) / 314);
  if (f.Etat.Dephasage != dephasage)
    ecarts.push_back(ligne("Dephasage is ", f.Etat.Dephasage, ", expected ", dephasage, " from the phases"));
}

// The markers stand on the panel's columns; where none was moved by hand, the measure is the
// phase shift of the window less whole turns of the curves.
void ModeleFenetre::verifierMesure(const TForm1& f, std::vector<std::string>& ecarts) const {
  const MesureDephasage m = f.Mesure();
  for (const Courbe c : {Courbe::V, Courbe::I})
    if (const auto colonne = f.MarqueurALaMain(c); colonne && (*colonne < 0 || *colonne > 512))
      ecarts.push_back(ligne("a marker moved by hand stands on column ", *colonne));
  if (m.colonneI.has_value() != f.CheckBoxCourant.Checked())
    ecarts.push_back(ligne("i's marker is ", m.colonneI ? "there" : "missing", " while CheckBoxCourant is ",
                           f.CheckBoxCourant.Checked() ? "checked" : "unchecked"));
  // A marker placed by hand measures whatever was chosen, so the phases say something about the
  // reading only when neither was moved.
  if (!m.phiDegres || f.MarqueurALaMain(Courbe::V) || f.MarqueurALaMain(Courbe::I)) return;
  // The phases convert at 180 degrees for 314 positions, while the curves repeat after 2π, so a
  // turn reads about 360.18 degrees rather than 360.
  const double tour = 360 * 3.141592653589793 / 3.14;
  const double tours = (((f.Etat.PhaseV - f.Etat.PhaseI) * 180) / 314 - *m.phiDegres) / tour;
  // Only the distance to the nearest whole number of turns counts; the tolerance absorbs the
  // rounding of the divisions.
  if (std::abs(tours - std::round(tours)) > 1e-9) ecarts.push_back(ligne("the measure reads ", *m.phiDegres, "°"));
}

namespace {

// The calibrated screen's traces stay within its eight divisions, and are those of the screen the
// window shows now.
bool tracesDeLEcran(const TForm1& f, std::vector<std::string>& ecarts) {
  // The result tells the caller whether the tables have been dealt with here. On false, it must
  // check them itself against the uncalibrated heights.
  if (!f.CalibresMontres()) return false;
  const EtatSignal& e = f.Etat;
  for (const auto& [nom, table] : {std::pair<const char*, const TableEchantillons*>{"TableV", &e.TableV},
                                   {"TableI", &e.TableI}, {"TableP", &e.TableP}})
    for (int k = TableEchantillons::Premier; k <= TableEchantillons::Dernier; ++k)
      if ((*table)[k] < 50 || (*table)[k] > 450) {
        // One message per table: the break ends the loop over the samples, and the next table is
        // still examined.
        ecarts.push_back(ligne(nom, "[", k, "] is ", (*table)[k], ", outside the graticule's 50 … 450"));
        break;
      }
  EtatSignal neuf;
  CalculerTraces(neuf, f.Ecran());
  if (neuf.TableV != e.TableV || neuf.TableI != e.TableI || neuf.TableP != e.TableP)
    ecarts.push_back("the screen's traces differ from a fresh computation from the state");
  return true;
}

}  // namespace

void ModeleFenetre::verifierTables(const TForm1& f, std::vector<std::string>& ecarts) const {
  const EtatSignal& e = f.Etat;
  if (tracesDeLEcran(f, ecarts)) return;
  const int hauteurV = std::abs(e.Amplitude);
  // A third of a whole number ends in 0, 1/3 or 2/3, so lround meets no tie: 100 gives 33 and 200
  // gives 67.
  const int hauteurI = int(std::lround(hauteurV / 3.0));  // never an exact half
  struct Bornes {
    const char* nom;
    const TableEchantillons& table;
    int bas, haut;
  };
  const Bornes bornes[] = {{"TableV", e.TableV, 250 - hauteurV, 250 + hauteurV},
                           {"TableI", e.TableI, 250 - hauteurI, 250 + hauteurI},
                           {"TableP", e.TableP, 42, 458}};
  for (const Bornes& b : bornes)
    for (int k = TableEchantillons::Premier; k <= TableEchantillons::Dernier; ++k)
      if (b.table[k] < b.bas || b.table[k] > b.haut) {
        ecarts.push_back(ligne(b.nom, "[", k, "] is ", b.table[k], ", outside ", b.bas, " … ", b.haut));
        break;
      }

  // The tables must be those of the state as it is now, not left over from an earlier one.
  EtatSignal neuf;
  // Only these four fields enter the fresh computation; a table that came to depend on another one
  // would need it copied here too, or it would be reported as different.
  neuf.Amplitude = e.Amplitude;
  neuf.PhaseV = e.PhaseV;
  neuf.PhaseI = e.PhaseI;
  neuf.Pulsation = e.Pulsation;
  CalculerTables(neuf);
  if (neuf.TableV != e.TableV || neuf.TableI != e.TableI || neuf.TableP != e.TableP)
    ecarts.push_back("the sample tables differ from a fresh computation from the state");

  const std::pair<const char*, int> pointes[] = {
      {"XPointeV", e.XPointeV}, {"YPointeV", e.YPointeV}, {"XPointeI", e.XPointeI}, {"YPointeI", e.YPointeI}};
  for (const auto& [nom, valeur] : pointes)
    if (valeur < 0 || valeur > 500) ecarts.push_back(ligne(nom, " is ", valeur, ", outside 0 … 500"));
}

void ModeleFenetre::verifierGestionnaires(const TForm1& f, std::vector<std::string>& ecarts) const {
  verifierNids(f, ecarts);
  if (premiers_ != prevus_) {
    auto liste = [](const std::vector<std::string>& noms) {
      std::string s;
      // A long run of ticks would flood the report, so the list stops after eight names and then
      // gives the total.
      for (std::size_t k = 0; k < noms.size() && k < 8; ++k) s += (k ? ", " : "") + noms[k];
      return "[" + s + (noms.size() > 8 ? ", … (" + std::to_string(noms.size()) + " in all)]" : "]");
    };
    ecarts.push_back(ligne("the event loop ran ", liste(premiers_), ", expected ", liste(prevus_)));
  }
}

void ModeleFenetre::verifierNids(const TForm1& f, std::vector<std::string>& ecarts) const {
  // The model's own notes and the window's counters are both reported, so that nesting seen by
  // only one of them still shows.
  ecarts.insert(ecarts.end(), fautesDeNid_.begin(), fautesDeNid_.end());
  if (f.ReentreesDetectees() != 0)
    ecarts.push_back(ligne("the window counted ", f.ReentreesDetectees(), " handlers entered inside themselves"));
  if (f.ProfondeurMaximale() > 3)
    ecarts.push_back(ligne("the window saw handlers nested ", f.ProfondeurMaximale(), " deep (at most 3)"));
}

// What holds whatever the circuit does: handlers never nested in themselves, the sliders and the
// state agreeing (the phase of i the circuit's, its slider showing the nearest position, disabled),
// the tables those of the state at the circuit's current height, every value finite.
void ModeleFenetre::verifierInvariants(const TForm1& f, std::vector<std::string>& ecarts) const {
  // Works from the window's state and its circuit alone; the model's positions, boxes and expected
  // handlers are not used.
  verifierNids(f, ecarts);
  const EtatSignal& e = f.Etat;
  // A mode that sets the phase of i: the circuit's or the three-phase one's (phase 1's current).
  const bool actif = !f.ModeActuel().PhaseIReglable();
  const bool triphase = f.TriphaseActif();
  const GrandeursCircuit g = f.Grandeurs();
  const GrandeursTriphase gt = f.GrandeursTri();
  const std::pair<const char*, double> valeurs[] = {
      {"XL", g.XL},        {"XC", g.XC}, {"Z", g.Z},   {"PhiDegres", g.PhiDegres},
      {"I", g.I},          {"K", g.K},   {"UR", g.UR}, {"UL", g.UL},
      {"UC", g.UC},        {"IR", g.IR}, {"IL", g.IL}, {"IC", g.IC},
      {"PhaseI", e.PhaseI}};
  for (const auto& [nom, x] : valeurs)
    if (!std::isfinite(x)) ecarts.push_back(ligne("the circuit's ", nom, " is ", x));
  // Equality is the fault here: both controls must be disabled while a mode sets the phase of i,
  // and enabled otherwise.
  if (f.ScrollBar3.Enabled == actif || f.ButtonEnOppo.Enabled == actif)
    ecarts.push_back(ligne("the phase of i and the opposition are ", f.ScrollBar3.Enabled ? "enabled" : "disabled",
                           " with the circuit ", actif ? "on" : "off"));
  // On, the phase of i may pass the slider's ends (v at 629 and i ahead): the slider stops there.
  const int plusProche = std::clamp(ArrondiEntier(e.PhaseI), PlagePhase.Min, PlagePhase.Max);
  // With a mode on, the slider follows the state, rounded and clamped: a PhaseI of 12.4 wants
  // position 12. Without one the two must be equal.
  if (actif ? f.ScrollBar3.Position() != plusProche : e.PhaseI != f.ScrollBar3.Position())
    ecarts.push_back(ligne("ScrollBar3 stands at ", f.ScrollBar3.Position(), " for PhaseI ", e.PhaseI));
  const std::pair<const TScrollBar*, double> glissieres[] = {{&f.ScrollBar1, e.Amplitude},
                                                             {&f.ScrollBar2, e.PhaseV},
                                                             {&f.ScrollBar4, e.PositionT},
                                                             {&f.ScrollBar8, e.Pulsation}};
  for (const auto& [b, x] : glissieres)
    if (b->Position() != x) ecarts.push_back(ligne(b->Name, " stands at ", b->Position(), " for a state of ", x));
  if (actif && !triphase) {
    // Compared exactly, unlike the three-phase case below, which allows 1e-9. A PhiDegres of 90
    // puts i 157 positions behind v.
    const double phase = e.PhaseV - g.PhiDegres * 314 / 180;
    if (e.PhaseI != phase) ecarts.push_back(ligne("PhaseI is ", e.PhaseI, ", the circuit gives ", phase));
  }
  if (triphase && !gt.Illimite) {
    const double phase = e.PhaseV - DephasageLigne1(f.Triphase(), e.Pulsation) * 314 / 180;
    if (std::abs(e.PhaseI - phase) > 1e-9) ecarts.push_back(ligne("PhaseI is ", e.PhaseI, ", phase 1 gives ", phase));
  }
  for (std::size_t k = 0; k < 3; ++k)
    if (!std::isfinite(std::abs(gt.I[k])) || !std::isfinite(gt.PTotal))
      ecarts.push_back(ligne("the three-phase current of phase ", k + 1, " is not finite"));
  const double dephasage = static_cast<double>(((static_cast<long double>(e.PhaseV) - e.PhaseI) * 180) / 314);
  if (e.Dephasage != dephasage) ecarts.push_back(ligne("Dephasage is ", e.Dephasage, ", expected ", dephasage));
  for (std::size_t b = 0; b < NombreDeBoites; ++b) {
    const std::string& texte = (f.*Boites[b].controle).Text();
    // The words themselves are not predicted here, but a number that is not finite would show up
    // in them as one of these.
    if (texte.find("nan") != std::string::npos || texte.find("inf") != std::string::npos)
      ecarts.push_back(ligne(Boites[b].nom, " shows ", cite(texte)));
  }
  // Placed before the calibrated screen's early return, so that the masks are checked on either
  // screen.
  if (std::string ecart = EcartDesMasques(f); !ecart.empty()) ecarts.push_back(ecart);

  // The tables of the state as it is, the current at I / k pixels (none in a short circuit).
  if (tracesDeLEcran(f, ecarts)) return;
  EtatSignal neuf;
  neuf.Amplitude = e.Amplitude;
  neuf.PhaseV = e.PhaseV;
  neuf.PhaseI = e.PhaseI;
  neuf.Pulsation = e.Pulsation;
  // The height of i is handed over here instead of following from the amplitude. The conditionals
  // also keep the divisions by the scales from being evaluated in the cases where 0 is passed.
  if (triphase) {
    const EchellesTriphase echelles = CalculerEchellesTriphase(gt, e.Amplitude);
    CalculerTables(neuf, gt.Illimite ? 0 : static_cast<Etendu>(-std::abs(gt.I[0]) * 1000 / echelles.KI));
  } else if (actif)
    CalculerTables(neuf, g.CourtCircuit ? 0 : static_cast<Etendu>(-g.I / g.K), g.CourtCircuit ? 1 : g.K / g.KP);
  else
    CalculerTables(neuf);
  if (neuf.TableV != e.TableV || neuf.TableI != e.TableI || neuf.TableP != e.TableP)
    ecarts.push_back("the sample tables differ from a fresh computation from the state and the circuit");
  // While a mode sets the current, its height no longer follows the amplitude, so the fixed
  // maximum applies; otherwise it is the same third as in verifierTables.
  const int hauteurI = actif ? int(HauteurMaxCourant) : int(std::lround(std::abs(e.Amplitude) / 3.0));
  for (int k = TableEchantillons::Premier; k <= TableEchantillons::Dernier; ++k)
    if (std::abs(e.TableI[k] - 250) > hauteurI) {
      ecarts.push_back(ligne("TableI[", k, "] is ", e.TableI[k], ", beyond ", hauteurI, " pixels"));
      break;
    }
}

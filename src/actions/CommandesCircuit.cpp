/*
 * Runs the side panel of the circuit R, L, C: its table of controls, what each one shows, and what
 * a check, a press, a slide or a typed text does to the circuit. A control is known by its index
 * in LignesCircuit(). The circuit itself lives in the window: a handler edits a copy, and Changer
 * hands it over whole and returns the sentence to announce, an empty string meaning there is
 * nothing to say. Suivre compares the window with the last state it saw and raises rewrite
 * counters, which Vue passes on with the current texts, so it has to run after a change for Vue to
 * report it.
 */
#include "CommandesCircuit.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "actions/LigneCourbeResonance.h"
#include "actions/LigneSchema.h"
#include "actions/ReadAction.h"
#include "actions/Wording.h"
#include "model/CircuitReadouts.h"
#include "model/Compensation.h"
#include "model/E12Series.h"
#include "model/NumberText.h"
#include "panels/PowerTriangle.h"
#include "model/SiPrefixes.h"
#include "texts/Textes.h"

namespace {

// The letters and the units' symbols are the same in every language; the names are the catalogue's.
struct Libelles {
  Composant composant;
  std::string_view lettre, unite;
  // The catalogue's identifier and not the text, so the table can be constexpr and the name is
  // looked up at each use.
  catalogue::Id nom;
};
// The index here is the rank of the component's lines. Suivre counts rewrites by the enum's value
// while Vue, Saisir and RetirerMessage use the rank, so this order has to match that of Composant.
// Presser also relies on C being at index 2.
constexpr std::array<Libelles, 4> Composants{{
    {Composant::R, "R", "Ω", catalogue::Id::panneau_NomR},
    {Composant::L, "L", "H", catalogue::Id::panneau_NomL},
    {Composant::C, "C", "F", catalogue::Id::panneau_NomC},
    {Composant::RBobine, "r", "Ω", catalogue::Id::panneau_NomRBobine},
}};
constexpr int RangRBobine = 3;
// The compensation's line: its target power factor.
constexpr int RangFacteur = 4;
// The power triangle's drawing area, within the panel's 260 pixels.
constexpr int LargeurTriangle = 240, HauteurTriangle = 150;
// Indexed by the rank of the three choice lines, so the order must be the one construireLignes
// gives them.
constexpr std::array<Montage, 3> Montages{Montage::Serie, Montage::Parallele, Montage::Compensation};

// The number of stops, both ends included. Rounding matters: from 0.80 to 1.00 by 0.01 the
// division gives a little less than 20 in doubles, which a plain cast would cut to 19; lround
// gives 20, hence 21 stops.
int positionsFacteur() {
  return static_cast<int>(std::lround((PlageFacteurCible.Max - PlageFacteurCible.Min) / PlageFacteurCible.Pas)) + 1;
}
// Hundredths from 0,80: the nearest double to each decimal value.
double facteurA(int position) { return (80 + position) / 100.0; }
// Inverse of facteurA: 0.95 gives 95 - 80 = 15, and facteurA(15) gives 0.95 back. A factor between
// two stops takes the nearest one, and one outside the range is held at the first or last stop.
int positionDuFacteur(double facteur) {
  return std::clamp(static_cast<int>(std::lround(facteur * 100)) - 80, 0, positionsFacteur() - 1);
}
std::string texteFacteur(double facteur, std::string_view sep) { return ReelAvecDecimales(facteur, 2, sep); }

const Libelles& libelles(int rang) { return Composants[static_cast<std::size_t>(rang)]; }

std::string_view nomComposant(const Libelles& l) { return catalogue::Texte(l.nom); }

// The order of the lines fixes the index by which every control is addressed afterwards. The names
// given here are also tested as text in Vue and Dessiner, so a drawing renamed here must be
// renamed there.
std::vector<LigneCommande> construireLignes() {
  using G = GenreCommande;
  using P = PlaceCommande;
  std::vector<LigneCommande> l{
      {G::Choix, P::Groupe, 0, "CircuitSerie", std::string(catalogue::panneau::Serie()),
       std::string(catalogue::panneau::MontageSerie())},
      {G::Choix, P::Groupe, 1, "CircuitParallele", std::string(catalogue::panneau::Parallele()),
       std::string(catalogue::panneau::MontageParallele())},
      {G::Choix, P::Groupe, 2, "CircuitCompensation", std::string(catalogue::panneau::Compensation()),
       std::string(catalogue::panneau::MontageCompensation())},
  };
  // The coil's resistance has its caption where the others have their box: it is there with L.
  for (int i = 0; i <= RangRBobine; ++i) {
    const Libelles& c = libelles(i);
    // The coil's "r" gets a longer name, otherwise its controls would differ from those of R by
    // the case of one letter.
    const std::string lettre(c.lettre == "r" ? "RBobine" : c.lettre), unite(c.unite);
    const std::string_view nom = nomComposant(c);
    if (i == RangRBobine)
      l.push_back({G::Unite, P::Ligne, i, "Legende" + lettre, std::string(catalogue::panneau::LegendeRBobine()),
                   std::string(nom)});
    else
      l.push_back({G::Case, P::Ligne, i, "Circuit" + lettre, lettre, catalogue::panneau::Presente({.composant = nom})});
    // The number of positions stored here is also the bound that Glisser checks before it turns a
    // position into a value.
    l.push_back({G::Glissiere, P::Ligne, i, "Glissiere" + lettre, "", catalogue::panneau::Glissiere({.composant = nom}),
                 PositionsE12(PlageDe(c.composant)), 3});  // a page is a quarter of a decade
    l.push_back(
        {G::Champ, P::Ligne, i, "Champ" + lettre, "", catalogue::panneau::Champ({.composant = nom, .unite = unite})});
    l.push_back({G::Unite, P::Ligne, i, "Unite" + lettre, unite, unite});
  }
  // The compensation's target and the button that sizes C for it, shown in that wiring only.
  const std::string facteur(catalogue::panneau::NomFacteur());
  l.push_back({G::Libelle, P::Ligne, RangFacteur, "LegendeFacteur", std::string(catalogue::panneau::LegendeFacteur()),
               facteur});
  // A page is five stops, that is 0.05 of power factor.
  l.push_back({G::Glissiere, P::Ligne, RangFacteur, "GlissiereFacteur", "", facteur, positionsFacteur(), 5});
  l.push_back({G::Champ, P::Ligne, RangFacteur, "ChampFacteur", "", facteur});
  l.push_back({G::Bouton, P::Colonne, 0, "BoutonCapacite", std::string(catalogue::panneau::BoutonCapacite()),
               std::string(catalogue::panneau::BoutonCapacite())});
  l.push_back({G::Dessin, P::Colonne, 0, "TrianglePuissances", "", std::string(catalogue::panneau::NomTriangle()), 0, 0,
               LargeurTriangle, HauteurTriangle});
  l.push_back(LigneCourbeResonance());
  l.push_back({G::Lectures, P::Colonne, 0, "LecturesCircuit", "", std::string(catalogue::panneau::Lectures())});
  l.push_back({G::Message, P::Colonne, 0, "MessageCircuit", "", std::string(catalogue::panneau::Message())});
  l.push_back(LigneSchema());
  return l;
}

// Null for an index past the table, which every caller tests first. The pointer stays valid
// because the table is a static that is not modified once built.
const LigneCommande* ligneDe(std::size_t i) {
  const auto& l = CommandesCircuit::LignesCircuit();
  return i < l.size() ? &l[i] : nullptr;
}

std::string valeurEnTexte(const TForm1& f, int rang) {
  const Libelles& c = libelles(rang);
  return ValeurSIEnTexte(f.Circuit().Valeur(c.composant), f.SeparateurDecimal());
}

// "Inductance L : 4,7H", as announced once a value changed.
std::string direValeur(const Libelles& k, double valeur, std::string_view separateur) {
  return catalogue::panneau::Valeur(
      {.composant = nomComposant(k), .valeur = ValeurSIEnTexte(valeur, separateur), .unite = k.unite});
}

// The triangle's powers as the readouts write them, and its scale.
std::string descriptionTriangle(const TForm1& f) {
  const std::vector<std::string> l = LecturesCircuit(f.Circuit(), f.Grandeurs(), f.SeparateurDecimal());
  std::string puissances;
  // The readouts are picked by how their text begins: P needs a space after it, while Q and S pass
  // with any subscript. A change in the wording of LecturesCircuit can therefore drop a power from
  // this description without any error.
  for (const std::string& x : l)
    if (x.starts_with("P ") || x.starts_with("Q") || x.starts_with("S")) puissances += (puissances.empty() ? "" : ", ") + x;
  const TrianglePuissances t = PlacerTriangle(CalculerCompensation(f.Circuit(), f.Grandeurs()), LargeurTriangle, HauteurTriangle);
  // An empty triangle has no scale to tell.
  if (!t.vide) puissances += ", " + TexteEchelleTriangle(t.echelle, f.SeparateurDecimal());
  return catalogue::circuit::DescriptionTriangle({.lectures = LectureParlee(puissances)});
}

// Hidden, one line that says so in place of the values.
std::vector<std::string> lectures(const TForm1& f) {
  // Changer compares these lines before and after a change, so while they are hidden the same
  // single line stands on both sides and the announcement does not give the values away.
  if (f.LecturesMasquees().Contient(LectureCachee::Circuit)) return {std::string(catalogue::exercices::LecturesCircuitCachees())};
  return LecturesCircuit(f.Circuit(), f.Grandeurs(), f.SeparateurDecimal());
}

// The separator goes between lines, not before the first; an empty list gives an empty string,
// which Changer takes as nothing new.
std::string joindre(const std::vector<std::string>& lignes, std::string_view entre, bool parlees) {
  std::string s;
  for (const std::string& l : lignes) s += (s.empty() ? "" : std::string(entre)) + (parlees ? LectureParlee(l) : l);
  return s;
}

}  // namespace

// Makes a readout fit to be spoken: the underscore that marks a subscript becomes a space, so
// "Q_C" is read as "Q C".
std::string LectureParlee(std::string_view ligne) {
  std::string s(ligne);
  std::replace(s.begin(), s.end(), '_', ' ');
  return s;
}

DescriptionPanneauLateral CommandesCircuit::Description() {
  const std::string_view titre = catalogue::panneau::Titre();
  return {"PanneauCircuit", titre, titre, catalogue::panneau::NomMontage(), 260, "circuit", "GroupeCircuit"};
}

bool CommandesCircuit::Montre() const { return fenetre_.Circuit().Actif; }

// Built at the first call and kept, so the captions are those the catalogue gave at that moment.
const std::vector<LigneCommande>& CommandesCircuit::LignesCircuit() {
  static const std::vector<LigneCommande> lignes = construireLignes();
  return lignes;
}

// The remembered state starts equal to the window's, so a first Suivre with nothing changed finds
// no difference and would not by itself get the fields filled.
CommandesCircuit::CommandesCircuit(TForm1& fenetre)
    : fenetre_(fenetre), montre_(fenetre.Circuit()), separateurMontre_(fenetre.SeparateurDecimal()) {
  reecritures_.fill(1);  // the fields are written once at the start
}

// A counter carries no meaning beyond having changed: a new number tells that the text must be
// written again, and an unchanged one leaves alone what is being typed. All comparisons must come
// before montre_ and separateurMontre_ are updated, or no change would be seen.
void CommandesCircuit::Suivre() {
  const EtatCircuit& c = fenetre_.Circuit();
  const bool separateur = fenetre_.SeparateurDecimal() != separateurMontre_;  // every value written anew
  for (const Libelles& l : Composants)
    if (separateur || c.Valeur(l.composant) != montre_.Valeur(l.composant))
      ++reecritures_[static_cast<std::size_t>(l.composant)];
  if (separateur || c.FacteurCible != montre_.FacteurCible) ++reecritures_[RangFacteur];
  // The triangle is drawn again when its powers or the separator of its scale changed.
  if (c.Branchement == Montage::Compensation) {
    // The powers also depend on the window's signal values, so they are computed and compared
    // themselves; comparing the circuit alone would miss a change of voltage.
    const BilanCompensation b = CalculerCompensation(c, fenetre_.Grandeurs());
    const std::array<double, 3> puissances{b.P, b.Q1, b.QC};
    if (separateur || puissances != puissancesDessinees_) ++dessinTriangle_;
    puissancesDessinees_ = puissances;
  }
  montre_ = c;
  separateurMontre_ = fenetre_.SeparateurDecimal();
  schema_.Suivre(fenetre_);
  courbe_.Suivre(fenetre_);
}

VueCommande CommandesCircuit::Vue(std::size_t i) const {
  VueCommande v;
  const LigneCommande* l = ligneDe(i);
  if (!l) return v;
  const EtatCircuit& c = fenetre_.Circuit();
  const auto rang = static_cast<std::size_t>(l->rang);
  const bool compensation = c.Mode() == ModeCircuit::Compensation;  // off, the panel shows nothing
  // Has to come before the switch: rank 4 has no entry in Composants, and the slider and field
  // cases below would read past the table.
  if (l->rang == RangFacteur && l->place == PlaceCommande::Ligne) {
    v.visible = compensation;
    const std::string texte = texteFacteur(c.FacteurCible, fenetre_.SeparateurDecimal());
    v.position = positionDuFacteur(c.FacteurCible);
    v.texte = l->genre == GenreCommande::Champ ? texte : "";
    v.texteValeur = l->genre == GenreCommande::Libelle ? "" : texte;
    v.reecriture = reecritures_[RangFacteur];
    return v;
  }
  switch (l->genre) {
    case GenreCommande::Choix: v.coche = c.Branchement == Montages[rang]; break;
    case GenreCommande::Bouton:
      v.visible = compensation;
      // The same test as in Presser, so the button is enabled exactly when a press has a capacitor
      // to put in.
      v.actif = CapaciteAPoser(c, fenetre_.Grandeurs()).has_value();
      break;
    case GenreCommande::Dessin:
      // Three drawings share this kind and are told apart by name. The schematic is whatever
      // remains, so a further drawing needs its own test before that line.
      if (l->nom == "CourbeResonance") return courbe_.Vue(fenetre_);
      if (l->nom != "TrianglePuissances") return schema_.Vue(fenetre_);
      v.visible = compensation;
      v.reecriture = dessinTriangle_;
      if (compensation) v.texteValeur = descriptionTriangle(fenetre_);
      break;
    case GenreCommande::Case: {
      const Composant k = libelles(l->rang).composant;
      v.coche = c.Present(k);
      v.actif = !(v.coche && c.NombrePresents() == 1);  // the last component checked stays so
      break;
    }
    case GenreCommande::Glissiere:
      v.position = PositionE12(PlageDe(libelles(l->rang).composant), c.Valeur(libelles(l->rang).composant));
      // The text comes from the value and not from the slider's position, so a typed value that
      // falls between two stops is still told as it is.
      v.texteValeur = valeurEnTexte(fenetre_, l->rang) + std::string(libelles(l->rang).unite);
      break;
    case GenreCommande::Champ:
      v.texte = valeurEnTexte(fenetre_, l->rang);
      v.texteValeur = v.texte + std::string(libelles(l->rang).unite);
      v.reecriture = reecritures_[rang];
      break;
    case GenreCommande::Unite: break;
    case GenreCommande::Lectures: {
      const auto lignes = lectures(fenetre_);
      // One readout per line for the eye, then the same ones on a single line in their spoken
      // form.
      v.texte = joindre(lignes, "\n", false);
      v.texteValeur = joindre(lignes, " ; ", true);
      break;
    }
    case GenreCommande::Message: v.texte = v.texteValeur = message_; break;
    default: break;
  }
  return v;
}

// The control's new value, then the readouts that were not on the panel before.
std::string CommandesCircuit::Changer(const EtatCircuit& circuit, std::string dit) {
  // Must be taken before ChangerCircuit, since lectures reads the window's current state.
  const auto avant = lectures(fenetre_);
  fenetre_.ChangerCircuit(circuit);
  std::vector<std::string> nouvelles;
  // A line is new when its whole text was absent before, so a readout whose value moved is told
  // again, while an unchanged or vanished one is not mentioned.
  for (const std::string& l : lectures(fenetre_))
    if (std::find(avant.begin(), avant.end(), l) == avant.end()) nouvelles.push_back(l);
  const std::string suite = joindre(nouvelles, " ; ", true);
  return suite.empty() ? dit : dit + " ; " + suite;
}

// refuse_ is the rank of the field still holding a refused text, or -1 for none. The circuit did
// not change when the text was refused, so Suivre would not have that field rewritten; raising its
// counter here brings the held value back.
void CommandesCircuit::RetirerMessage() {
  message_.clear();
  if (refuse_ >= 0) ++reecritures_[static_cast<std::size_t>(refuse_)];  // its text was never taken
  refuse_ = -1;
}

std::string CommandesCircuit::Cocher(std::size_t i, bool coche) {
  const LigneCommande* l = ligneDe(i);
  if (!l) return {};
  EtatCircuit c = fenetre_.Circuit();
  if (l->genre == GenreCommande::Choix) {
    // Choosing another wiring unchecks the former one; the newly checked choice does the work and
    // the announcement.
    if (!coche) return {};
    const Montage m = Montages[static_cast<std::size_t>(l->rang)];
    // With the circuit off, the same wiring is not a repeat: it goes on to ChangerMode.
    if (c.Actif && c.Branchement == m) return {};
    c.ChangerMode(m == Montage::Serie       ? ModeCircuit::Serie
                  : m == Montage::Parallele ? ModeCircuit::Parallele
                                            : ModeCircuit::Compensation);
    return Changer(c, l->nomAccessible);
  }
  if (l->genre != GenreCommande::Case) return {};
  const Libelles& k = libelles(l->rang);
  if (c.Present(k.composant) == coche) return {};
  c.Presence(k.composant) = coche;
  // The copy is dropped here before it reaches the window, so the circuit keeps its last component
  // even if the box was not disabled in time.
  if (c.NombrePresents() == 0) return {};  // the last component checked stays so
  return Changer(c, coche ? l->nomAccessible : catalogue::panneau::Absente({.composant = nomComposant(k)}));
}

// "cos φ₂ visé : 0,95", as announced once the target changed.
std::string CommandesCircuit::ChangerFacteur(double facteur) {
  EtatCircuit c = fenetre_.Circuit();
  c.FacteurCible = facteur;
  if (c == fenetre_.Circuit()) return {};
  return Changer(c, catalogue::panneau::ValeurFacteur({.valeur = texteFacteur(facteur, fenetre_.SeparateurDecimal())}));
}

// The drawing areas: the power triangle, the resonance curve and the schematic.
void CommandesCircuit::Dessiner(std::size_t i, TCanvas& canvas) const {
  const LigneCommande* l = ligneDe(i);
  if (!l || l->genre != GenreCommande::Dessin) return;
  if (l->nom == "CourbeResonance") {
    courbe_.Dessiner(fenetre_, canvas);
    return;
  }
  if (l->nom != "TrianglePuissances") {
    SuiviSchema::Dessiner(fenetre_, canvas);
    return;
  }
  TracerTrianglePuissances(canvas, CalculerCompensation(fenetre_.Circuit(), fenetre_.Grandeurs()),
                           fenetre_.SeparateurDecimal());
}

std::string CommandesCircuit::Presser(std::size_t i) {
  const LigneCommande* l = ligneDe(i);
  if (!l || l->genre != GenreCommande::Bouton) return {};
  EtatCircuit c = fenetre_.Circuit();
  const std::optional<double> capacite = CapaciteAPoser(c, fenetre_.Grandeurs());
  // Nothing to put in, as for the disabled button; a refusal message on show is left in place.
  if (!capacite) return {};
  RetirerMessage();
  c.C = *capacite;
  // The capacitor is also marked present, in case its box was unchecked.
  c.AvecC = true;
  if (c == fenetre_.Circuit()) return {};
  return Changer(c, direValeur(libelles(2), c.C, fenetre_.SeparateurDecimal()));
}

std::string CommandesCircuit::Glisser(std::size_t i, int position) {
  const LigneCommande* l = ligneDe(i);
  // Positions run from 0 to positions - 1; anything else is ignored before it reaches the E12
  // series or the factor's scale.
  if (!l || l->genre != GenreCommande::Glissiere || position < 0 || position >= l->positions) return {};
  if (l->rang == RangFacteur) {
    RetirerMessage();
    return ChangerFacteur(facteurA(position));
  }
  const Libelles& k = libelles(l->rang);
  EtatCircuit c = fenetre_.Circuit();
  c.Valeur(k.composant) = ValeurE12(PlageDe(k.composant), position);
  // Comes before the equality test, so sliding to the value already held still withdraws a refused
  // text and its message.
  RetirerMessage();
  if (c == fenetre_.Circuit()) return {};
  return Changer(c, direValeur(k, c.Valeur(k.composant), fenetre_.SeparateurDecimal()));
}

// The window's separator or a point; a refused text stays in its field while its message shows.

std::string CommandesCircuit::Saisir(std::size_t i, std::string_view texte) {
  const LigneCommande* l = ligneDe(i);
  if (!l || l->genre != GenreCommande::Champ) return {};
  const bool facteur = l->rang == RangFacteur;
  // Both readers give either a refusal or a number; nothing in the window is touched until the
  // refusal has been ruled out.
  const auto lu = facteur ? LireFacteurCible(texte, fenetre_.SeparateurDecimal())
                          : LireValeurComposant(libelles(l->rang).composant, texte, fenetre_.SeparateurDecimal());
  if (const auto* refus = std::get_if<RefusAction>(&lu)) {
    // One refusal is kept at a time. Another field that held a refused text gets its value back,
    // while a second refusal in the same field leaves the counter alone, so the typed text stays
    // there to be corrected.
    if (refuse_ >= 0 && refuse_ != l->rang) ++reecritures_[static_cast<std::size_t>(refuse_)];
    refuse_ = l->rang;
    message_ = catalogue::panneau::Refus({.lettre = facteur ? std::string_view("cos φ₂") : libelles(l->rang).lettre,
                                          .refus = DireRefus(*refus, Langue::Francais)});
    return message_;
  }
  RetirerMessage();
  // Needed when the typed text means the value already held, written differently: Suivre then sees
  // no change and the field would keep the text as typed.
  ++reecritures_[static_cast<std::size_t>(l->rang)];  // the value as the window writes it
  if (facteur) return ChangerFacteur(std::get<double>(lu));
  const Libelles& k = libelles(l->rang);
  EtatCircuit c = fenetre_.Circuit();
  c.Valeur(k.composant) = std::get<double>(lu);
  // No equality test here, unlike Glisser: a component value typed again is still confirmed aloud,
  // whereas an unchanged factor gives an empty string through ChangerFacteur.
  return Changer(c, direValeur(k, c.Valeur(k.composant), fenetre_.SeparateurDecimal()));
}

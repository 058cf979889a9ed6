/*
 * Turns a name and a value, both text, into a typed Action, and an Action back into that pair. One
 * constant table, joined from five lists, ties a name to its kind, target and bounds: reading
 * finds the row by name, writing finds it by kind and target. LireAction checks the lengths, reads
 * itself the values that depend on the separator or have a reader of their own, and leaves the
 * rest to lire. A refused value comes back with what was expected. The tables are constant and
 * nothing else is kept between calls, so the functions can be called in whatever order.
 */
#include "actions/ReadAction.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "actions/CaracteresTrompeurs.h"
#include "actions/SerieExercices.h"
#include "actions/ValeursSaisies.h"
#include "canvas/Utf8.h"
#include "model/EtatSignal.h"
#include "window/OptionsAffichage.h"
#include "model/SiPrefixes.h"

namespace {

using std::string_view;

// The kind settles how a value is read, what attendu reports and what cible, min and max mean in
// the row. A new kind needs its case in attendu and in lire, and a test in LireAction if its value
// depends on the separator.
enum class Genre { Glissiere, Case, Option, Marqueur, Calibre, Bouton, Tics, Circuit, Composant, Composants, Saisie,
                   Secteur, Facteur, Exercice, Nombre, Graine, Reponse, Triphase, Equilibre, Composees, ComposantPhase,
                   ComposantsPhase };

// One row of the grammar. Names must differ, and so must the pairs of genre and cible that
// EcrireAction looks up, because both searches stop at the first match.
struct ActionConnue {
  string_view nom;
  Genre genre;
  int cible = 0;         // the Glissiere, the Case, the OptionAffichage or the Courbe
  int min = 0, max = 0;  // whole numbers, in the action's own unit; for Saisie, the GrandeurSaisie
};

// A larger number of ticks is refused, not brought down to this bound.
constexpr int TicsMax = 100000;

// amplitude is in volts, while ScrollBar1 holds the negated volts (see EtatSignal.h). The display
// options' actions come between the check boxes and the buttons, under the names that
// DescriptionsOptions gives them.
constexpr std::array controles{
    ActionConnue{"amplitude", Genre::Glissiere, int(Glissiere::ScrollBar1), -PlageAmplitude.Max, -PlageAmplitude.Min},
    ActionConnue{"phase-v", Genre::Glissiere, int(Glissiere::ScrollBar2), PlagePhase.Min, PlagePhase.Max},
    ActionConnue{"phase-i", Genre::Glissiere, int(Glissiere::ScrollBar3), PlagePhase.Min, PlagePhase.Max},
    ActionConnue{"time", Genre::Glissiere, int(Glissiere::ScrollBar4), PlagePositionT.Min, PlagePositionT.Max},
    ActionConnue{"pulsation", Genre::Glissiere, int(Glissiere::ScrollBar8), PlagePulsation.Min, PlagePulsation.Max},
    ActionConnue{"current", Genre::Case, int(Case::Courant)},
    ActionConnue{"power", Genre::Case, int(Case::Puissance)},
    ActionConnue{"animation", Genre::Case, int(Case::Auto)},
};
// The markers of the option "Mesure du déphasage", after the options.
constexpr std::array marqueurs{
    ActionConnue{"marker-v", Genre::Marqueur, int(Courbe::V), PremiereColonneMesure, DerniereColonneMesure},
    ActionConnue{"marker-i", Genre::Marqueur, int(Courbe::I), PremiereColonneMesure, DerniereColonneMesure},
};
// The calibres of the options "Oscilloscope" and "XY", after the markers.
constexpr std::array calibres{
    ActionConnue{"volts-per-div", Genre::Calibre, int(Voie::Tension)},
    ActionConnue{"amps-per-div", Genre::Calibre, int(Voie::Courant)},
    ActionConnue{"watts-per-div", Genre::Calibre, int(Voie::Puissance)},
    ActionConnue{"time-per-div", Genre::Calibre, int(Voie::Temps)},
};
// The integers change meaning with the kind. A Saisie row keeps its slider in cible and its
// GrandeurSaisie in min, so its min is no bound. A ComposantPhase row packs two numbers:
// capacitance-2 is phase 1 × 3 + component 2 = 5, and 5 / 3 and 5 % 3 give them back. This relies
// on R, L and C being 0, 1 and 2 in Composant.
constexpr std::array boutonsEtTics{
    ActionConnue{"click", Genre::Bouton},
    ActionConnue{"ticks", Genre::Tics, 0, 0, TicsMax},
    ActionConnue{"circuit", Genre::Circuit},
    ActionConnue{"resistance", Genre::Composant, int(Composant::R)},
    ActionConnue{"inductance", Genre::Composant, int(Composant::L)},
    ActionConnue{"capacitance", Genre::Composant, int(Composant::C)},
    ActionConnue{"coil-resistance", Genre::Composant, int(Composant::RBobine)},
    ActionConnue{"components", Genre::Composants},
    ActionConnue{"voltage", Genre::Saisie, int(Glissiere::ScrollBar1), int(GrandeurSaisie::Tension)},
    ActionConnue{"frequency", Genre::Saisie, int(Glissiere::ScrollBar8), int(GrandeurSaisie::Frequence)},
    ActionConnue{"phase-v-degrees", Genre::Saisie, int(Glissiere::ScrollBar2), int(GrandeurSaisie::Phase)},
    ActionConnue{"phase-i-degrees", Genre::Saisie, int(Glissiere::ScrollBar3), int(GrandeurSaisie::Phase)},
    ActionConnue{"mains", Genre::Secteur},
    ActionConnue{"target-power-factor", Genre::Facteur},
    ActionConnue{"exercise", Genre::Exercice},
    ActionConnue{"count", Genre::Nombre, 0, 1, NombreExercicesMax},
    ActionConnue{"seed", Genre::Graine},
    ActionConnue{"answer", Genre::Reponse},
    ActionConnue{"three-phase", Genre::Triphase},
    ActionConnue{"balanced", Genre::Equilibre},
    ActionConnue{"line-voltages", Genre::Composees},
    // cible: phase × 3 + component for a value, the phase for the components checked
    ActionConnue{"resistance-1", Genre::ComposantPhase, 0},
    ActionConnue{"inductance-1", Genre::ComposantPhase, 1},
    ActionConnue{"capacitance-1", Genre::ComposantPhase, 2},
    ActionConnue{"components-1", Genre::ComposantsPhase, 0},
    ActionConnue{"resistance-2", Genre::ComposantPhase, 3},
    ActionConnue{"inductance-2", Genre::ComposantPhase, 4},
    ActionConnue{"capacitance-2", Genre::ComposantPhase, 5},
    ActionConnue{"components-2", Genre::ComposantsPhase, 1},
    ActionConnue{"resistance-3", Genre::ComposantPhase, 6},
    ActionConnue{"inductance-3", Genre::ComposantPhase, 7},
    ActionConnue{"capacitance-3", Genre::ComposantPhase, 8},
    ActionConnue{"components-3", Genre::ComposantsPhase, 2},
};

// Joined at compile time by a lambda called on the spot. The size is the sum of the lists' sizes,
// so a longer list needs no change here, but a list added to the sum also needs its loop, or empty
// rows would remain at the end. The order of the loops is the order in which ListeDesActions and
// NomsDesActions give the names.
constexpr auto actions = [] {
  std::array<ActionConnue, controles.size() + DescriptionsOptions.size() + marqueurs.size() + calibres.size() +
                               boutonsEtTics.size()>
      liste{};
  std::size_t i = 0;
  for (const auto& a : controles) liste[i++] = a;
  // An option added to DescriptionsOptions becomes an action through this loop, with no row to
  // write by hand. Its min and max stay 0 and are not looked at, since it takes on or off.
  for (const auto& d : DescriptionsOptions) liste[i++] = {d.action, Genre::Option, int(d.option)};
  for (const auto& a : marqueurs) liste[i++] = a;
  for (const auto& a : calibres) liste[i++] = a;
  for (const auto& a : boutonsEtTics) liste[i++] = a;
  return liste;
}();

// Pairs the word that click takes with its button. lire searches by name and EcrireAction by
// button, so neither may appear twice.
struct NomBouton {
  string_view nom;
  Bouton bouton;
};
constexpr std::array boutons{
    NomBouton{"nettoyage", Bouton::Nettoyage},
    NomBouton{"initialisation", Bouton::Initialisation},
    NomBouton{"tracer", Bouton::Tracer},
    NomBouton{"en-phase", Bouton::EnPhase},
    NomBouton{"quadrature-av", Bouton::QuadratureAV},
    NomBouton{"quadrature-ar", Bouton::QuadratureAR},
    NomBouton{"opposition", Bouton::Opposition},
};

// Exact match, case included. The pointer leads into the constant table, so it stays valid and
// nobody has to free it; null means that no action has this name.
const ActionConnue* chercherAction(string_view nom) {
  for (const auto& a : actions)
    if (a.nom == nom) return &a;
  return nullptr;
}

// The reverse search, for writing. Callers must pass a pair that the table holds, because the
// fallback is merely the first row, whatever the kind asked for.
const ActionConnue& actionDe(Genre genre, int cible) {
  for (const auto& a : actions)
    if (a.genre == genre && a.cible == cible) return a;
  return actions[0];
}

// Derives from the row the description that accompanies a refusal, so the bounds reported are the
// very ones that lire checks. Where the kind has no whole-number range, min and max are 0 and
// carry no meaning. The separator stays empty, as the row knows nothing of the window.
ValeurAttendue attendu(const ActionConnue& a) {
  switch (a.genre) {
    case Genre::Glissiere:
    case Genre::Marqueur:
    case Genre::Nombre:
    case Genre::Tics: return {ValeurAttendue::Genre::Entier, a.min, a.max};
    case Genre::Exercice: return {ValeurAttendue::Genre::TypeExercice};
    case Genre::Graine: return {ValeurAttendue::Genre::Graine};
    case Genre::Reponse: return {ValeurAttendue::Genre::Reponse};
    case Genre::Case:
    case Genre::Equilibre:
    case Genre::Composees:
    case Genre::Option: return {ValeurAttendue::Genre::OnOff};
    case Genre::Triphase: return {ValeurAttendue::Genre::CouplageTriphase};
    case Genre::ComposantPhase:
      // The remainder drops the phase: inductance-3 has cible 7, and 7 % 3 = 1 is the inductance.
      // The expectation is therefore the same for the three phases.
      return {ValeurAttendue::Genre::ValeurComposant, 0, 0, static_cast<Composant>(a.cible % 3)};
    case Genre::ComposantsPhase: return {ValeurAttendue::Genre::Composants};
    case Genre::Bouton: return {ValeurAttendue::Genre::NomDeBouton};
    case Genre::Circuit: return {ValeurAttendue::Genre::ModeCircuit};
    case Genre::Composant: return {ValeurAttendue::Genre::ValeurComposant, 0, 0, static_cast<Composant>(a.cible)};
    case Genre::Composants: return {ValeurAttendue::Genre::Composants};
    case Genre::Calibre: {
      // voie is the last field, so it is set by name instead of spelling out all the fields before
      // it.
      ValeurAttendue v{ValeurAttendue::Genre::Calibre};
      v.voie = static_cast<Voie>(a.cible);
      return v;
    }
    case Genre::Saisie:
      // Here min holds the GrandeurSaisie, so it goes to the last field given and zeros take the
      // places of the bounds.
      return {ValeurAttendue::Genre::ValeurSaisie, 0, 0, Composant::R, {}, static_cast<GrandeurSaisie>(a.min)};
    case Genre::Secteur: return {ValeurAttendue::Genre::Secteur};
    case Genre::Facteur: return {ValeurAttendue::Genre::FacteurPuissance};
  }
  return {ValeurAttendue::Genre::OnOff};
}

// A whole word of decimal digits, with an optional sign, that fits in an int.
std::optional<int> entierStrict(string_view mot) {
  // from_chars takes a minus but no plus, so the plus is removed by hand, and only before a digit:
  // +5 reads as 5, while +-5 stays whole and is refused instead of passing as -5.
  if (mot.size() > 1 && mot[0] == '+' && mot[1] >= '0' && mot[1] <= '9') mot.remove_prefix(1);
  int valeur = 0;
  const auto [fin, code] = std::from_chars(mot.data(), mot.data() + mot.size(), valeur);
  // from_chars stops at the first character it cannot use, so 12a gives 12 with fin on the a;
  // comparing fin with the end refuses it. An empty word or a number too large for an int sets the
  // error code.
  if (code != std::errc{} || fin != mot.data() + mot.size()) return std::nullopt;
  return valeur;
}

// "rlc", "lr", "c": each letter once, at least one.
std::optional<Action> lireComposants(string_view texte) {
  ChoisirComposants c{false, false, false};
  if (texte.empty()) return std::nullopt;
  for (const char lettre : texte) {
    // Points at the flag for this letter. Null means a foreign letter, and a flag already true
    // means a repeated one: rr fails on its second r. The order of the letters is not kept, so rl
    // and lr give the same action.
    bool* champ = lettre == 'r' ? &c.r : lettre == 'l' ? &c.l : lettre == 'c' ? &c.c : nullptr;
    if (!champ || *champ) return std::nullopt;
    *champ = true;
  }
  return c;
}

// Reads the kinds whose value can be judged from the row and the text alone. It returns nullopt
// for a bad value and LireAction builds the refusal. The kinds that LireAction settles beforehand
// keep a case here so that the switch names them all.
std::optional<Action> lire(const ActionConnue& a, string_view texte) {
  switch (a.genre) {
    case Genre::Glissiere:
    case Genre::Marqueur:
    case Genre::Tics: {
      const auto n = entierStrict(texte);
      // The bounds are in the action's own unit, so this test must come before the change of sign
      // made below for the amplitude.
      if (!n || *n < a.min || *n > a.max) return std::nullopt;
      if (a.genre == Genre::Tics) return Tics{*n};
      if (a.genre == Genre::Marqueur) return PlacerMarqueur{static_cast<Courbe>(a.cible), *n};
      const auto glissiere = static_cast<Glissiere>(a.cible);
      // amplitude 230 becomes position -230. The table negates and swaps the slider's bounds in
      // the same way, and EcrireAction changes the sign back.
      return PositionnerGlissiere{glissiere, glissiere == Glissiere::ScrollBar1 ? -*n : *n};
    }
    case Genre::Case:
      if (texte != "on" && texte != "off") return std::nullopt;
      return Cocher{static_cast<Case>(a.cible), texte == "on"};
    case Genre::Option:
      if (texte != "on" && texte != "off") return std::nullopt;
      return ChoisirOption{static_cast<OptionAffichage>(a.cible), texte == "on"};
    case Genre::Bouton:
      for (const auto& b : boutons)
        if (b.nom == texte) return Cliquer{b.bouton};
      return std::nullopt;
    case Genre::Circuit:
      // The words come from NomMode, which EcrireAction uses too, so reading and writing cannot
      // drift apart. A new mode must be added to this list before it can be read.
      for (const ModeCircuit m :
           {ModeCircuit::Eteint, ModeCircuit::Serie, ModeCircuit::Parallele, ModeCircuit::Compensation})
        if (NomMode(m) == texte) return ChoisirCircuit{m};
      return std::nullopt;
    case Genre::Facteur:    // read by LireFacteurCible
    case Genre::Composant:  // read by LireValeurComposant
    case Genre::Saisie:     // read by LirePositionSaisie
    case Genre::Calibre: return std::nullopt;  // read with the window's separator, in LireAction
    case Genre::Composants: return lireComposants(texte);
    case Genre::Nombre: {
      const auto n = entierStrict(texte);
      if (!n || *n < a.min || *n > a.max) return std::nullopt;
      // The row's minimum is 1, so the cast to an unsigned type never meets a negative number.
      return ReglerSerie{ReglerSerie::Champ::Nombre, static_cast<std::uint64_t>(*n)};
    }
    case Genre::Graine: {
      std::uint64_t g = 0;
      const auto [fin, code] = std::from_chars(texte.data(), texte.data() + texte.size(), g);
      // For an unsigned type from_chars takes no sign at all, so -1 is refused rather than wrapped
      // to a huge seed. A number beyond 64 bits sets the error code, and one that fits may still
      // exceed GraineMax, hence the last test.
      if (texte.empty() || code != std::errc{} || fin != texte.data() + texte.size() || g > GraineMax) return std::nullopt;
      return ReglerSerie{ReglerSerie::Champ::Graine, g};
    }
    case Genre::Exercice: {
      // These two words are tried before the kinds, so no kind may have next or off as its id. A
      // kind is kept as its index in TypesExercices, which EcrireAction uses to find the id again.
      if (texte == "next") return ChoisirExercice{ChoisirExercice::Geste::Suivant};
      if (texte == "off") return ChoisirExercice{ChoisirExercice::Geste::Arreter};
      const auto& types = TypesExercices();
      for (std::size_t k = 0; k < types.size(); ++k)
        if (types[k].id == texte) return ChoisirExercice{ChoisirExercice::Geste::Commencer, static_cast<int>(k)};
      return std::nullopt;
    }
    // Any text is accepted here, even an empty one; judging the answer is not the grammar's
    // business.
    case Genre::Reponse: return RepondreExercice{std::string(texte)};
    case Genre::Secteur:
      for (const auto& s : Secteurs)
        if (s.nom == texte) return ChoisirSecteur{s.secteur};
      return std::nullopt;
    case Genre::Triphase:
      // An empty optional stands for the mode switched off, and EcrireAction writes it back as
      // off.
      if (texte == "off") return ChoisirTriphase{std::nullopt};
      for (const Couplage c : {Couplage::Etoile, Couplage::EtoileNeutre, Couplage::Triangle})
        if (NomCouplage(c) == texte) return ChoisirTriphase{c};
      return std::nullopt;
    case Genre::Equilibre:
    case Genre::Composees:
      if (texte != "on" && texte != "off") return std::nullopt;
      if (a.genre == Genre::Equilibre) return ChoisirEquilibre{texte == "on"};
      return ChoisirComposees{texte == "on"};
    case Genre::ComposantPhase: return std::nullopt;  // read by LireValeurComposant
    case Genre::ComposantsPhase:
      if (const auto lu = lireComposants(texte)) {
        // lireComposants wraps its result in an Action, but a ChoisirComposants is all it ever
        // puts there, so this get cannot throw.
        const auto& c = std::get<ChoisirComposants>(*lu);
        return ChoisirComposantsPhase{a.cible, c.r, c.l, c.c};
      }
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

bool EstUneAction(string_view nom) { return chercherAction(nom) != nullptr; }

std::string ListeDesActions() {
  std::string noms;
  // The separator goes before a name, not after it; the string is still empty for the first one,
  // which therefore gets none.
  for (const auto& a : actions) noms += (noms.empty() ? "" : ", ") + std::string(a.nom);
  return noms;
}

std::vector<string_view> NomsDesActions() {
  std::vector<string_view> noms;
  for (const auto& a : actions) noms.push_back(a.nom);
  return noms;
}

std::string ListeDesBoutons() {
  std::string noms;
  for (const auto& b : boutons) noms += (noms.empty() ? "" : ", ") + std::string(b.nom);
  return noms;
}

// The expectation comes without a separator, because no window is given here; a caller that words
// an example for a component has to fill it in.
std::optional<ValeurAttendue> AttenduPour(string_view nom) {
  const ActionConnue* a = chercherAction(nom);
  if (!a) return std::nullopt;
  return attendu(*a);
}

// The order of the tests matters: lengths first, then the name, then the special word target, then
// the kinds with their own readers, and lire last, since it answers nullopt for those kinds.
std::variant<Action, RefusAction> LireAction(string_view nom, string_view texte, string_view separateur) {
  for (const string_view mot : {nom, texte})
    if (mot.size() > LongueurMotMax) return RefusAction{RefusAction::Motif::TropLong, std::string(mot), {}};
  const ActionConnue* a = chercherAction(nom);
  if (!a) return RefusAction{RefusAction::Motif::ActionInconnue, std::string(nom), {}};
  // Must come before the numeric reader, which can only yield a value. The circuit's capacitance
  // alone takes this word: capacitance-1 to capacitance-3 are of the kind ComposantPhase and go on
  // to be read as numbers.
  if (a->genre == Genre::Composant && a->cible == int(Composant::C) && texte == "target") return PoserCapacite{};
  if (a->genre == Genre::Facteur) {
    auto lu = LireFacteurCible(texte, separateur);
    // The refusal is passed on as it is, because it already holds the separator, which attendu
    // would leave empty.
    if (auto* refus = std::get_if<RefusAction>(&lu)) return std::move(*refus);
    return ReglerFacteurCible{std::get<double>(lu)};
  }
  if (a->genre == Genre::Composant || a->genre == Genre::ComposantPhase) {
    const bool phase = a->genre == Genre::ComposantPhase;  // cible: phase × 3 + R, L or C
    const auto composant = static_cast<Composant>(phase ? a->cible % 3 : a->cible);
    auto lu = LireValeurComposant(composant, texte, separateur);
    if (auto* refus = std::get_if<RefusAction>(&lu)) return std::move(*refus);
    // resistance-3 has cible 6: 6 / 3 gives phase 2, counted from 0, and 6 % 3 gives component 0,
    // the resistance.
    if (phase) return ReglerComposantPhase{a->cible / 3, composant, std::get<double>(lu)};
    return ReglerComposant{composant, std::get<double>(lu)};
  }
  if (a->genre == Genre::Calibre) {
    const auto voie = static_cast<Voie>(a->cible);
    if (texte == "auto") return ChoisirCalibre{voie, std::nullopt};
    const auto valeur = LireValeurSI(texte, separateur, UniteCalibre(voie));
    // Being a readable number is not enough: the value must also have an index among the channel's
    // calibres. Failing either, control falls to the refusal below. The action keeps the index,
    // not the value.
    if (const auto n = valeur ? IndiceCalibre(voie, *valeur) : std::nullopt) return ChoisirCalibre{voie, *n};
    return RefusAction{RefusAction::Motif::ValeurRefusee, std::string(texte), attendu(*a)};
  }
  if (a->genre == Genre::Saisie) {
    auto lu = LirePositionSaisie(static_cast<GrandeurSaisie>(a->min), texte, separateur);
    if (auto* refus = std::get_if<RefusAction>(&lu)) return std::move(*refus);
    // A typed quantity ends as an ordinary slider move, so voltage is written back by EcrireAction
    // as amplitude. The position goes in as the reader gives it, without the change of sign that
    // lire makes.
    return PositionnerGlissiere{static_cast<Glissiere>(a->cible), std::get<int>(lu)};
  }
  if (auto action = lire(*a, texte)) return *action;
  return RefusAction{RefusAction::Motif::ValeurRefusee, std::string(texte), attendu(*a)};
}

// A decimal number from 0.80 to 1.00, with a point or the window's separator.
std::variant<double, RefusAction> LireFacteurCible(string_view texte, string_view separateur) {
  // Checked again because this reader can also be called directly, without passing through
  // LireAction.
  if (texte.size() > LongueurMotMax) return RefusAction{RefusAction::Motif::TropLong, std::string(texte), {}};
  const auto valeur = LireValeurSI(texte, separateur);
  if (valeur && *valeur >= PlageFacteurCible.Min && *valeur <= PlageFacteurCible.Max) return *valeur;
  return RefusAction{RefusAction::Motif::ValeurRefusee, std::string(texte),
                     {ValeurAttendue::Genre::FacteurPuissance, 0, 0, Composant::R, std::string(separateur)}};
}

// Serves the circuit's components and those of a single phase, so both obey the same ranges, ends
// included. A value out of range gets the same motive as an unreadable one, ValeurRefusee.
std::variant<double, RefusAction> LireValeurComposant(Composant composant, string_view texte, string_view separateur) {
  if (texte.size() > LongueurMotMax) return RefusAction{RefusAction::Motif::TropLong, std::string(texte), {}};
  const PlageComposant& p = PlageDe(composant);
  const auto valeur = LireValeurSI(texte, separateur, UniteDe(composant));
  if (valeur && *valeur >= p.Min && *valeur <= p.Max) return *valeur;
  return RefusAction{RefusAction::Motif::ValeurRefusee, std::string(texte),
                     {ValeurAttendue::Genre::ValeurComposant, 0, 0, composant, std::string(separateur)}};
}

// The decoder stands U+FFFD for a malformed sequence, so that one code point counts only when it
// is written as itself. A separator the readouts would show as part of a number ("5", "e", a
// space) would make them read as another number.
std::optional<RefusAction> LireSeparateur(string_view texte) {
  std::size_t fin = 0;
  // An empty text is treated as malformed without calling the decoder, and it then fails the
  // comparison below.
  const char32_t c = texte.empty() ? CodeInvalide : LireUtf8(texte, fin);
  // For an ordinary character, fin must have reached the end of the text: one comma passes with
  // fin at 1 of 1, two commas stop at 1 of 2 and are refused.
  const bool unCaractere = c == CodeInvalide ? texte == "\xEF\xBF\xBD" : fin == texte.size();
  // Here nullopt means accepted, the reverse of what it means in lire.
  if (unCaractere && !SeLitDansUnNombre(c)) return std::nullopt;
  return RefusAction{RefusAction::Motif::ValeurRefusee, std::string(texte), {ValeurAttendue::Genre::UnCaractere}};
}

// The branch is chosen at compile time from the type held. Names come from the table and most
// words from the functions that reading compares with, so a change there serves both directions.
std::pair<string_view, std::string> EcrireAction(const Action& action) {
  return std::visit(
      [](const auto& a) -> std::pair<string_view, std::string> {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, PositionnerGlissiere>) {
          // Position -230 of ScrollBar1 is written as 230, undoing the sign change made on
          // reading.
          const int valeur = a.glissiere == Glissiere::ScrollBar1 ? -a.position : a.position;
          return {actionDe(Genre::Glissiere, int(a.glissiere)).nom, std::to_string(valeur)};
        } else if constexpr (std::is_same_v<A, Cocher>) {
          return {actionDe(Genre::Case, int(a.boite)).nom, a.coche ? "on" : "off"};
        } else if constexpr (std::is_same_v<A, ChoisirOption>) {
          return {actionDe(Genre::Option, int(a.option)).nom, a.active ? "on" : "off"};
        } else if constexpr (std::is_same_v<A, Cliquer>) {
          for (const auto& b : boutons)
            if (b.bouton == a.bouton) return {actionDe(Genre::Bouton, 0).nom, std::string(b.nom)};
          return {actionDe(Genre::Bouton, 0).nom, {}};
        } else if constexpr (std::is_same_v<A, PlacerMarqueur>) {
          return {actionDe(Genre::Marqueur, int(a.courbe)).nom, std::to_string(a.colonne)};
        } else if constexpr (std::is_same_v<A, Tics>) {
          return {actionDe(Genre::Tics, 0).nom, std::to_string(a.nombre)};
        } else if constexpr (std::is_same_v<A, ChoisirCircuit>) {
          return {actionDe(Genre::Circuit, 0).nom, std::string(NomMode(a.mode))};
        } else if constexpr (std::is_same_v<A, ChoisirCalibre>) {
          return {actionDe(Genre::Calibre, int(a.voie)).nom, a.indice ? ValeurCalibreEcrite(*a.indice) : "auto"};
        } else if constexpr (std::is_same_v<A, ReglerComposant>) {
          return {actionDe(Genre::Composant, int(a.composant)).nom, ValeurSIExacte(a.valeur)};
        } else if constexpr (std::is_same_v<A, ChoisirSecteur>) {
          return {actionDe(Genre::Secteur, 0).nom, std::string(ValeursDe(a.secteur).nom)};
        } else if constexpr (std::is_same_v<A, ChoisirTriphase>) {
          return {actionDe(Genre::Triphase, 0).nom, std::string(a.couplage ? NomCouplage(*a.couplage) : "off")};
        } else if constexpr (std::is_same_v<A, ChoisirEquilibre>) {
          return {actionDe(Genre::Equilibre, 0).nom, a.equilibre ? "on" : "off"};
        } else if constexpr (std::is_same_v<A, ChoisirComposees>) {
          return {actionDe(Genre::Composees, 0).nom, a.composees ? "on" : "off"};
        } else if constexpr (std::is_same_v<A, ReglerComposantPhase>) {
          // Packs the pair as the table does: phase 1 and component 2 give 5, the row of
          // capacitance-2.
          return {actionDe(Genre::ComposantPhase, a.phase * 3 + int(a.composant)).nom, ValeurSIExacte(a.valeur)};
        } else if constexpr (std::is_same_v<A, ChoisirComposantsPhase>) {
          // This EtatCircuit serves only to carry the three flags to NomComposants, which takes a
          // whole circuit.
          EtatCircuit c;
          c.AvecR = a.r, c.AvecL = a.l, c.AvecC = a.c;
          return {actionDe(Genre::ComposantsPhase, a.phase).nom, NomComposants(c)};
        } else if constexpr (std::is_same_v<A, ReglerFacteurCible>) {
          // The shortest decimal that reads back to it, without a prefix: "0.95", not "950m".
          char texte[32];
          // For 0.95, one digit prints 0.9, which reads back as another number; two digits print
          // 0.95, which matches, and the loop stops. Seventeen significant digits are enough for
          // any double, so the last turn always gives a faithful text.
          for (int chiffres = 1; chiffres <= 17; ++chiffres) {
            std::snprintf(texte, sizeof texte, "%.*g", chiffres, a.facteur);
            if (std::strtod(texte, nullptr) == a.facteur) break;
          }
          return {actionDe(Genre::Facteur, 0).nom, std::string(texte)};
        } else if constexpr (std::is_same_v<A, PoserCapacite>) {
          return {actionDe(Genre::Composant, int(Composant::C)).nom, "target"};
        } else if constexpr (std::is_same_v<A, ChoisirExercice>) {
          const string_view nom = actionDe(Genre::Exercice, 0).nom;
          if (a.geste == ChoisirExercice::Geste::Suivant) return {nom, "next"};
          if (a.geste == ChoisirExercice::Geste::Arreter) return {nom, "off"};
          // The index is used here alone, after next and off have returned; it must be a valid
          // position in TypesExercices.
          return {nom, std::string(TypesExercices()[std::size_t(a.type)].id)};
        } else if constexpr (std::is_same_v<A, ReglerSerie>) {
          // The length and the seed share one 64-bit field, so champ decides under which name it
          // is written.
          return {actionDe(a.champ == ReglerSerie::Champ::Nombre ? Genre::Nombre : Genre::Graine, 0).nom,
                  std::to_string(a.valeur)};
        } else if constexpr (std::is_same_v<A, RepondreExercice>) {
          return {actionDe(Genre::Reponse, 0).nom, a.texte};
        } else {
          // Takes ChoisirComposants, the alternative left over; a new alternative needs its own
          // branch above this one.
          EtatCircuit c;
          c.AvecR = a.r, c.AvecL = a.l, c.AvecC = a.c;
          return {actionDe(Genre::Composants, 0).nom, NomComposants(c)};
        }
      },
      action);
}

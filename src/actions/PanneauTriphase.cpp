/*
 * Shows the window's three-phase state as rows and sends each change back to it. Vue reads the
 * window afresh; Cocher and Saisir work on a copy of the state, alter one thing in it and pass it
 * to Changer, which hands it to the window and composes the announcement. Suivre compares the
 * window with the state last seen and renumbers the fields whose text must be rewritten, so it has
 * to run before the views are read. The methods share one row numbering, which construireLignes
 * must respect.
 */
#include "actions/PanneauTriphase.h"

#include <algorithm>
#include <variant>

#include "actions/CommandesCircuit.h"
#include "actions/ReadAction.h"
#include "actions/Wording.h"
#include "model/SiPrefixes.h"
#include "model/TriphaseReadouts.h"
#include "texts/Textes.h"

namespace {

// Rows: the three couplings (0 … 2), the two boxes (3, 4), then per field k = phase × 3 + component
// its box, its field and its unit (5 + 3k …), the readouts and the message.
constexpr std::size_t PremierChamp = 5, Lectures = PremierChamp + 27, Message = Lectures + 1;
// The position in this table is also the row number of the choice, 0 to 2. The component tables
// below share one order, R, L, C, which presence and valeur follow too; reordering one alone would
// pair a letter with another component's unit or value.
constexpr std::array<Couplage, 3> Couplages{Couplage::EtoileNeutre, Couplage::Etoile, Couplage::Triangle};
constexpr std::array<Composant, 3> Composants{Composant::R, Composant::L, Composant::C};
constexpr std::array<std::string_view, 3> Lettres{"R", "L", "C"};
constexpr std::array<std::string_view, 3> Unites{"Ω", "H", "F"};
constexpr std::array<catalogue::Id, 3> Noms{catalogue::Id::panneau_NomR, catalogue::Id::panneau_NomL,
                                           catalogue::Id::panneau_NomC};

// The order of the pushes makes the row constants true: 3 choices and 2 boxes put the first
// component row at 5, 9 components of 3 rows each put the readouts at 32 and the message at 33.
std::vector<LigneCommande> construireLignes() {
  using G = GenreCommande;
  using P = PlaceCommande;
  using namespace catalogue::triphase;
  std::vector<LigneCommande> l;
  for (int k = 0; k < 3; ++k) {
    const std::string_view nom = NomAfficheCouplage(Couplages[std::size_t(k)]);
    l.push_back({G::Choix, P::Groupe, k, "Triphase" + std::string(NomCouplage(Couplages[std::size_t(k)])),
                 std::string(nom), std::string(nom)});
  }
  // Shown short, so that the panel keeps the circuit's width; said whole.
  l.push_back({G::Case, P::Colonne, 0, "TriphaseEquilibre", std::string(CaseEquilibreCourte()),
               std::string(CaseEquilibre())});
  l.push_back({G::Case, P::Colonne, 1, "TriphaseComposees", std::string(CaseComposees()), std::string(CaseComposees())});
  for (int phase = 0; phase < 3; ++phase)
    for (int c = 0; c < 3; ++c) {
      // One number for phase and component, split again by / 3 and % 3 wherever a row is read. For
      // phase 1 and c 2 it is 5: that component's box, field and unit are rows 20, 21 and 22, and
      // 5 / 3 = 1, 5 % 3 = 2 leads back.
      const int rang = phase * 3 + c;
      const std::string lettre = std::string(Lettres[std::size_t(c)]) + std::string(NomPhase(phase));
      const std::string composant(catalogue::Texte(Noms[std::size_t(c)]));
      const std::string unite(Unites[std::size_t(c)]);
      l.push_back({G::Case, P::Ligne, rang, "Triphase" + lettre, lettre,
                   PresentePhase({.composant = composant, .phase = std::string(NomPhase(phase))})});
      l.push_back({G::Champ, P::Ligne, rang, "Champ" + lettre, "",
                   ChampPhase({.composant = composant, .phase = std::string(NomPhase(phase)), .unite = unite})});
      l.push_back({G::Unite, P::Ligne, rang, "Unite" + lettre, unite, unite});
    }
  l.push_back({G::Lectures, P::Colonne, 2, "LecturesTriphase", "", std::string(catalogue::triphase::Lectures())});
  l.push_back({G::Message, P::Colonne, 3, "MessageTriphase", "", std::string(catalogue::triphase::Message())});
  return l;
}

// Returns a reference, as valeur does, so that the same choice of member serves for reading and
// for writing. Callers that must not change the window pass a copy.
bool& presence(ChargePhase& c, int k) { return k == 0 ? c.AvecR : k == 1 ? c.AvecL : c.AvecC; }
double& valeur(ChargePhase& c, int k) { return k == 0 ? c.R : k == 1 ? c.L : c.C; }
int presents(const ChargePhase& c) { return int(c.AvecR) + int(c.AvecL) + int(c.AvecC); }

std::string joindre(const std::vector<std::string>& lignes, std::string_view entre, bool parlees) {
  std::string s;
  for (const std::string& l : lignes) s += (s.empty() ? "" : std::string(entre)) + (parlees ? LectureParlee(l) : l);
  return s;
}

}  // namespace

PanneauTriphase::PanneauTriphase(TForm1& fenetre)
    : fenetre_(fenetre), montre_(fenetre.Triphase()), separateurMontre_(fenetre.SeparateurDecimal()) {
  // Numbering starts at 1, where a default view carries 0, so the first view of a field already
  // differs from an empty one.
  reecritures_.fill(1);
}

DescriptionPanneauLateral PanneauTriphase::Description() const {
  const std::string_view titre = catalogue::triphase::Titre();
  return {"PanneauTriphase", titre, titre, catalogue::triphase::NomCouplage(), 300, "triphase", "GroupeTriphase"};
}

const std::vector<LigneCommande>& PanneauTriphase::Lignes() const {
  static const std::vector<LigneCommande> lignes = construireLignes();
  return lignes;
}

// A new decimal separator changes the text of all nine fields, a new value only its own. Presence
// is not compared, because a field's text depends on its value alone.
void PanneauTriphase::Suivre() {
  const EtatTriphase& t = fenetre_.Triphase();
  const bool separateur = fenetre_.SeparateurDecimal() != separateurMontre_;
  for (int phase = 0; phase < 3; ++phase)
    for (int c = 0; c < 3; ++c) {
      ChargePhase a = t.Charges[std::size_t(phase)], b = montre_.Charges[std::size_t(phase)];
      if (separateur || valeur(a, c) != valeur(b, c)) ++reecritures_[std::size_t(phase * 3 + c)];
    }
  montre_ = t;
  separateurMontre_ = fenetre_.SeparateurDecimal();
}

VueCommande PanneauTriphase::Vue(std::size_t i) const {
  VueCommande v;
  const auto& lignes = Lignes();
  if (i >= lignes.size()) return v;
  EtatTriphase t = fenetre_.Triphase();
  if (i < 3) {
    v.coche = t.Branchement == Couplages[i];
  } else if (i == 3) {
    v.coche = t.Equilibre;
  } else if (i == 4) {
    v.coche = t.Composees;
  } else if (i < Lectures) {
    const int rang = lignes[i].rang, phase = rang / 3, c = rang % 3;
    ChargePhase& charge = t.Charges[std::size_t(phase)];
    // The box, the field and the unit of phases 2 and 3 disappear together while the load is
    // balanced.
    v.visible = phase == 0 || !t.Equilibre;
    if (lignes[i].genre == GenreCommande::Case) {
      v.coche = presence(charge, c);
      // With R alone checked, its box is disabled while those of L and C stay enabled; once L is
      // checked too, R can be unchecked again.
      v.actif = !(v.coche && presents(charge) == 1);  // the last component of a phase stays checked
    } else if (lignes[i].genre == GenreCommande::Champ) {
      // The text comes from the value in the window, not from what was typed, so rewriting a field
      // also puts back the current value after a refusal.
      v.texte = ValeurSIEnTexte(valeur(charge, c), fenetre_.SeparateurDecimal());
      v.texteValeur = v.texte + std::string(Unites[std::size_t(c)]);
      v.reecriture = reecritures_[std::size_t(rang)];
    }
  } else if (i == Lectures) {
    const auto l = LecturesTriphase(t, fenetre_.GrandeursTri(), fenetre_.SeparateurDecimal());
    v.texte = joindre(l, "\n", false);
    v.texteValeur = joindre(l, " ; ", true);
  } else if (i == Message) {
    v.texte = v.texteValeur = message_;
  }
  return v;
}

// What changed, then the readouts that were not on the panel before. The balance is said as the
// load is after the change (equal loads are balanced whatever the box says).
std::string PanneauTriphase::Changer(EtatTriphase t, std::string dit, bool equilibre) {
  // Must be read before ChangerTriphase: taken afterwards, the two lists would be equal and no
  // readout would be announced.
  const auto avant = LecturesTriphase(fenetre_.Triphase(), fenetre_.GrandeursTri(), fenetre_.SeparateurDecimal());
  fenetre_.ChangerTriphase(t, true);
  // Built only now because it describes the quantities resulting from the change; it replaces the
  // text passed in.
  if (equilibre)
    dit = catalogue::triphase::AnnonceEquilibre({.equilibre = std::string(TexteEquilibre(fenetre_.GrandeursTri()))});
  // Lines are compared as whole texts, so a readout whose value changed counts as new. If "a", "b"
  // become "a", "c", only "c" is said; a line that disappeared is not mentioned.
  std::vector<std::string> nouvelles;
  for (const std::string& l : LecturesTriphase(fenetre_.Triphase(), fenetre_.GrandeursTri(), fenetre_.SeparateurDecimal()))
    if (std::find(avant.begin(), avant.end(), l) == avant.end()) nouvelles.push_back(l);
  const std::string suite = joindre(nouvelles, " ; ", true);
  return suite.empty() ? dit : dit + " ; " + suite;
}

std::string PanneauTriphase::Cocher(std::size_t i, bool coche) {
  const auto& lignes = Lignes();
  if (i >= Lectures) return {};
  EtatTriphase t = fenetre_.Triphase();
  if (i < 3) {
    // Unchecking a choice does nothing: the coupling changes only when another one is checked.
    if (!coche || t.Branchement == Couplages[i]) return {};
    t.Branchement = Couplages[i];
    return Changer(t, catalogue::triphase::AnnonceCouplage({.couplage = std::string(NomAfficheCouplage(Couplages[i]))}));
  }
  if (i == 3) {
    if (t.Equilibre == coche) return {};
    t.Equilibre = coche;
    return Changer(t, {}, true);
  }
  if (i == 4) {
    if (t.Composees == coche) return {};
    t.Composees = coche;
    return Changer(t, std::string(coche ? catalogue::triphase::ComposeesAffichees()
                                        : catalogue::triphase::SimplesAffichees()));
  }
  // Of the three rows of a component only the box can be checked; its field and unit stop here.
  if (lignes[i].genre != GenreCommande::Case) return {};
  const int rang = lignes[i].rang, phase = rang / 3, c = rang % 3;
  ChargePhase& charge = t.Charges[std::size_t(phase)];
  if (presence(charge, c) == coche) return {};
  presence(charge, c) = coche;
  // The box was cleared in the copy only, so returning here drops the change and the window never
  // receives from this method a phase emptied by it.
  if (presents(charge) == 0) return {};
  const std::string composant(catalogue::Texte(Noms[std::size_t(c)]));
  return Changer(t, coche ? lignes[i].nomAccessible
                          : catalogue::triphase::AbsentePhase({.composant = composant,
                                                               .phase = std::string(NomPhase(phase))}));
}

std::string PanneauTriphase::Saisir(std::size_t i, std::string_view texte) {
  const auto& lignes = Lignes();
  if (i < PremierChamp || i >= Lectures || lignes[i].genre != GenreCommande::Champ) return {};
  const int rang = lignes[i].rang, phase = rang / 3, c = rang % 3;
  const auto lu = LireValeurComposant(Composants[std::size_t(c)], texte, fenetre_.SeparateurDecimal());
  // A refused text leaves the window's value alone and stays in its field for correction, since
  // that field is not renumbered. A field refused earlier gets its value back: with L1 refused (1)
  // and then R2 (3), field 1 is renumbered and refuse_ becomes 3.
  if (const auto* refus = std::get_if<RefusAction>(&lu)) {
    if (refuse_ >= 0 && refuse_ != rang) ++reecritures_[std::size_t(refuse_)];
    refuse_ = rang;
    message_ = catalogue::panneau::Refus({.lettre = std::string(Lettres[std::size_t(c)]) + std::string(NomPhase(phase)),
                                          .refus = DireRefus(*refus, Langue::Francais)});
    return message_;
  }
  message_.clear();
  // Once a value is accepted the message goes, and the field it was about, if another one, must no
  // longer show its refused text.
  if (refuse_ >= 0) ++reecritures_[std::size_t(refuse_)];
  refuse_ = -1;
  // Needed even when the value is the same as before: Suivre would then see no difference, and the
  // field would keep the text as typed instead of the panel's own writing of it.
  ++reecritures_[std::size_t(rang)];
  EtatTriphase t = fenetre_.Triphase();
  valeur(t.Charges[std::size_t(phase)], c) = std::get<double>(lu);
  const std::string composant(catalogue::Texte(Noms[std::size_t(c)]));
  return Changer(t, catalogue::triphase::ValeurPhase({.composant = composant,
                                                      .phase = std::string(NomPhase(phase)),
                                                      .valeur = ValeurSIEnTexte(std::get<double>(lu), fenetre_.SeparateurDecimal()),
                                                      .unite = std::string(Unites[std::size_t(c)])}));
}

#include "Reglages.h"

#include <variant>
#include <vector>

#include "actions/ApplyAction.h"
#include "actions/ReadAction.h"
#include "actions/SerieExercices.h"
#include "actions/Wording.h"
#include "model/EtatSignal.h"
#include "texts/Textes.h"

namespace {

constexpr Langue Fr = Langue::Francais;

std::string ignore(std::string_view nom, std::string_view raison) {
  return catalogue::adresse::Ignore({.nom = Citer(nom, Fr), .raison = raison});
}

// A name too long to read is not quoted twice: the refusal quotes its excerpt already.
std::string texteRefus(std::string_view nom, const RefusAction& refus) {
  if (refus.motif == RefusAction::Motif::TropLong && nom.size() > LongueurMotMax)
    return catalogue::adresse::NomTropLong({.refus = DireRefus(refus, Fr)});
  if (refus.motif == RefusAction::Motif::ActionInconnue)
    return catalogue::adresse::Inconnu(
        {.refus = DireRefus(refus, Fr), .actions = ListeDesActions(), .separateur = NomSeparateur});
  return ignore(nom, DireRefus(refus, Fr));
}

// Everything but the unreserved characters is percent-encoded, so that any separator (& = # + or a
// space) comes back as itself.
std::string encoder(std::string_view valeur) {
  constexpr char Hexa[] = "0123456789ABCDEF";
  std::string s;
  for (const char c : valeur) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || c == '-' || c == '.' ||
        c == '_' || c == '~')
      s += c;
    else
      s += std::string{'%', Hexa[u >> 4], Hexa[u & 0xF]};
  }
  return s;
}

void ajouter(std::string& requete, std::string_view nom, const std::string& valeur) {
  if (!requete.empty()) requete += '&';
  requete += std::string(nom) + "=" + valeur;
}

// The circuit's values and components where they differ from the start, then its mode while it
// is on. Off, the wiring it keeps is not written: turning it on and off again would leave the
// phase-of-i slider where the circuit put it.
void ajouterCircuit(const EtatCircuit& c, std::vector<Action>& actions) {
  const EtatCircuit depart;
  if (c.R != depart.R) actions.push_back(ReglerComposant{Composant::R, c.R});
  if (c.L != depart.L) actions.push_back(ReglerComposant{Composant::L, c.L});
  if (c.C != depart.C) actions.push_back(ReglerComposant{Composant::C, c.C});
  if (c.RBobine != depart.RBobine) actions.push_back(ReglerComposant{Composant::RBobine, c.RBobine});
  if (c.FacteurCible != depart.FacteurCible) actions.push_back(ReglerFacteurCible{c.FacteurCible});
  if (NomComposants(c) != NomComposants(depart)) actions.push_back(ChoisirComposants{c.AvecR, c.AvecL, c.AvecC});
  if (c.Actif) actions.push_back(ChoisirCircuit{c.Mode()});
}

// The mode "Triphasé" likewise: each phase's values and components, the balance and the line
// voltages where they differ from the start, then its coupling while it is on.
void ajouterTriphase(const TForm1& f, std::vector<Action>& actions) {
  const EtatTriphase& t = f.Triphase();
  const EtatTriphase depart;
  for (int k = 0; k < 3; ++k) {
    const ChargePhase &c = t.Charges[static_cast<std::size_t>(k)], &d = depart.Charges[static_cast<std::size_t>(k)];
    if (c.R != d.R) actions.push_back(ReglerComposantPhase{k, Composant::R, c.R});
    if (c.L != d.L) actions.push_back(ReglerComposantPhase{k, Composant::L, c.L});
    if (c.C != d.C) actions.push_back(ReglerComposantPhase{k, Composant::C, c.C});
    if (c.AvecR != d.AvecR || c.AvecL != d.AvecL || c.AvecC != d.AvecC)
      actions.push_back(ChoisirComposantsPhase{k, c.AvecR, c.AvecL, c.AvecC});
  }
  if (t.Equilibre != depart.Equilibre) actions.push_back(ChoisirEquilibre{t.Equilibre});
  if (t.Composees != depart.Composees) actions.push_back(ChoisirComposees{t.Composees});
  if (f.TriphaseActif()) actions.push_back(ChoisirTriphase{t.Branchement});
}

// The controls' actions from a fresh page to the present setting: only what differs from the
// start. Each one written changes its control, so its handler runs and redraws the panels.
std::vector<Action> actionsDuReglage(const TForm1& f) {
  std::vector<Action> actions;
  actions.reserve(48);  // more than the actions a setting takes
  const auto glissiere = [&](Glissiere g, const TScrollBar& b, const PlageGlissiere& plage) {
    if (b.Position() != plage.Depart) actions.push_back(PositionnerGlissiere{g, b.Position()});
  };
  glissiere(Glissiere::ScrollBar1, f.ScrollBar1, PlageAmplitude);
  glissiere(Glissiere::ScrollBar2, f.ScrollBar2, PlagePhase);
  glissiere(Glissiere::ScrollBar8, f.ScrollBar8, PlagePulsation);
  ajouterCircuit(f.Circuit(), actions);
  ajouterTriphase(f, actions);
  // Moving the phase of i, and changing "puissance p(t)" either way, check "courant i(t)". With
  // the circuit on, the phase of i is the mode's, its slider disabled.
  bool courant = false;
  if (f.ModeActuel().PhaseIReglable() && f.ScrollBar3.Position() != PlagePhase.Depart) {
    actions.push_back(PositionnerGlissiere{Glissiere::ScrollBar3, f.ScrollBar3.Position()});
    courant = true;
  }
  if (f.CheckBoxPuissance.Checked()) {
    actions.push_back(Cocher{Case::Puissance, true});
    courant = true;
  }
  if (f.CheckBoxCourant.Checked() != courant) actions.push_back(Cocher{Case::Courant, f.CheckBoxCourant.Checked()});
  for (const DescriptionOption& d : DescriptionsOptions)
    if (f.Options().Active(d.option) != d.depart) actions.push_back(ChoisirOption{d.option, !d.depart});
  for (const Voie v : {Voie::Tension, Voie::Courant, Voie::Puissance, Voie::Temps})
    if (const auto n = f.Calibres().De(v)) actions.push_back(ChoisirCalibre{v, *n});
  // After the settings they measure, which would put them back on the crossings; only while they
  // are shown, when placing one redraws the panels as the actions before it do.
  for (const Courbe c : {Courbe::V, Courbe::I})
    if (const auto colonne = f.MarqueurALaMain(c); colonne && f.MarqueurAffiche(c))
      actions.push_back(PlacerMarqueur{c, *colonne});
  return actions;
}

// Then the time and the animation, and the steps that draw the picture since the last full
// redraw. Moving the time redraws and draws its overlay; a later redraw erases that overlay.
void ajouterTempsEtImage(const TForm1& f, std::vector<Action>& actions) {
  using Image = TForm1::ImagePanneaux;
  const Image image = f.Image();
  const int temps = f.ScrollBar4.Position();
  const bool curseur = image == Image::AvecCurseur || image == Image::AvecCurseurEtCourbes;
  const bool redessinApres = !actions.empty();  // every action so far ends with a full redraw
  const auto versTemps = PositionnerGlissiere{Glissiere::ScrollBar4, temps};
  if (temps != PlagePositionT.Depart && !curseur && redessinApres) actions.insert(actions.begin(), versTemps);
  if (f.CheckBoxAuto.Checked()) actions.push_back(Cocher{Case::Auto, true});  // draws nothing
  if (curseur) {
    // At its start the slider must leave and come back for its handler to run.
    if (temps == PlagePositionT.Depart) actions.push_back(PositionnerGlissiere{Glissiere::ScrollBar4, temps + 1});
    actions.push_back(versTemps);
    if (image == Image::AvecCurseurEtCourbes) actions.push_back(Cliquer{Bouton::Tracer});
  } else if (temps != PlagePositionT.Depart && !redessinApres) {
    // The overlay alone would show: the backgrounds and the curves again are the full redraw.
    actions.push_back(versTemps);
    if (image == Image::Complete) actions.insert(actions.end(), {Cliquer{Bouton::Nettoyage}, Cliquer{Bouton::Tracer}});
  }
  if (image == Image::Fonds) actions.push_back(Cliquer{Bouton::Nettoyage});
}

}  // namespace

std::string RefusControle(std::string_view nom, std::string_view valeur) {
  if (!ContientUnControle(nom) && !ContientUnControle(valeur)) return {};
  return catalogue::adresse::Controle({.reglage = Citer(std::string(nom) + "=" + std::string(valeur), Fr)});
}

std::string AppliquerReglage(TForm1& fenetre, std::string_view nom, std::string_view valeur, TravailAdresse& fait) {
  if (auto refus = RefusControle(nom, valeur); !refus.empty()) return refus;
  if (nom == NomSeparateur) return {};  // read before the start
  if (++fait.reglages > ReglagesMax)
    return ignore(nom, catalogue::adresse::TropDeReglages({.maximum = std::to_string(ReglagesMax)}));
  const auto lu = LireAction(nom, valeur, fenetre.SeparateurDecimal());
  if (const auto* refus = std::get_if<RefusAction>(&lu)) return texteRefus(nom, *refus);
  const Action& action = std::get<Action>(lu);
  int tics = 0;
  if (const auto* t = std::get_if<Tics>(&action)) tics = TicsUtiles(fenetre, t->nombre);
  if (fait.tics + tics > TicsAdresseMax)
    return ignore(nom, catalogue::adresse::TropDeTics({.maximum = std::to_string(TicsAdresseMax)}));
  fait.tics += tics;
  AppliquerAction(fenetre, action);
  return {};
}

std::string RefusSeparateur(std::string_view valeur, bool dejaDonne) {
  if (auto refus = RefusControle(NomSeparateur, valeur); !refus.empty()) return refus;
  if (dejaDonne) return ignore(NomSeparateur, catalogue::adresse::DonneDeuxFois());
  if (const auto refus = LireSeparateur(valeur)) return ignore(NomSeparateur, DireRefus(*refus, Fr));
  return {};
}

// A series of exercises is written as the series, never as the setting of the exercise shown,
// which would give its answer away: a teacher's link gives every pupil the same series.
std::string ReglageEnAdresse(const TForm1& f, std::string_view separateur) {
  std::string requete;
  if (!separateur.empty()) ajouter(requete, NomSeparateur, encoder(separateur));
  if (const SerieExercices* s = SerieSiFaite(f); s && s->Active()) {
    if (f.ContrasteEleve()) ajouter(requete, EcrireAction(ChoisirOption{OptionAffichage::ContrasteEleve, true}).first, "on");
    for (const Action& a : {Action(ChoisirExercice{ChoisirExercice::Geste::Commencer, static_cast<int>(s->Type() - TypesExercices().data())}),
                            Action(ReglerSerie{ReglerSerie::Champ::Nombre, static_cast<std::uint64_t>(s->Nombre())}),
                            Action(ReglerSerie{ReglerSerie::Champ::Graine, s->Graine()})}) {
      const auto [nom, valeur] = EcrireAction(a);
      ajouter(requete, nom, valeur);
    }
    return requete;
  }
  std::vector<Action> actions = actionsDuReglage(f);
  ajouterTempsEtImage(f, actions);
  for (const Action& a : actions) {
    const auto [nom, valeur] = EcrireAction(a);
    ajouter(requete, nom, valeur);
  }
  return requete;
}

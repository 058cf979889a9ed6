#include "Session.h"

#include "Description.h"
#include "Json.h"
#include "actions/PoigneesMesure.h"
#include "model/MesureDephasage.h"
#include "panels/MeasureMarkers.h"
#include "texts/Textes.h"

namespace {

// The page's JSON is written by hand: nlohmann's library, which writes the window's state for the
// snapshot tool and the tests, would add 37 KB to the page's module (measured: 256 → 293 KB, and
// the single file over its 450 KB budget) for these few records.
std::string booleen(bool b) { return b ? "true" : "false"; }

struct Objet {
  std::string s;
  Objet& operator()(const char* cle, const std::string& json) {
    s += (s.empty() ? "{\"" : ",\"") + std::string(cle) + "\":" + json;
    return *this;
  }
  Objet& texte(const char* cle, std::string_view t) { return (*this)(cle, ChaineJson(t)); }
  Objet& entier(const char* cle, long long n) { return (*this)(cle, std::to_string(n)); }
  Objet& oui(const char* cle, bool b) { return (*this)(cle, booleen(b)); }
  std::string fin() const { return s.empty() ? "{}" : s + "}"; }
};

std::string tableau(const std::vector<std::string>& elements) {
  std::string s;
  for (const std::string& e : elements) s += (s.empty() ? "" : ",") + e;
  return "[" + s + "]";
}

const char* nomGenre(GenreCommande g) {
  switch (g) {
    case GenreCommande::Choix: return "choice";
    case GenreCommande::Case: return "box";
    case GenreCommande::Glissiere: return "slider";
    case GenreCommande::Champ: return "field";
    case GenreCommande::Unite: return "unit";
    case GenreCommande::Lectures: return "readouts";
    case GenreCommande::Message: return "message";
    default: return "";
  }
}

const char* nomPlace(PlaceCommande p) {
  switch (p) {
    case PlaceCommande::Groupe: return "wiring";
    case PlaceCommande::Ligne: return "component";
    case PlaceCommande::Colonne: return "column";
  }
  return "";
}

// The circuit's panel as the page builds it: the panel, its wiring's group, then one object per row.
std::string panneauCircuit() {
  const DescriptionPanneauLateral d = CommandesCircuit::Description();
  std::vector<std::string> lignes;
  for (const LigneCommande& l : CommandesCircuit::LignesCircuit())
    lignes.push_back(Objet{}
                         .texte("kind", nomGenre(l.genre))
                         .texte("place", nomPlace(l.place))
                         .entier("rank", l.rang)
                         .texte("name", l.nom)
                         .texte("caption", l.legende)
                         .texte("accessibleName", l.nomAccessible)
                         .entier("positions", l.positions)
                         .fin());
  return Objet{}
      .texte("name", d.nom)
      .texte("accessibleName", d.nomAccessible)
      .texte("groupTitle", d.titreGroupe)
      .texte("groupName", d.nomGroupe)
      ("rows", tableau(lignes))
      .fin();
}

}  // namespace

Session::Session(const std::string& separateur) : sansAffichage_(plateforme_, separateur), circuit_(Fenetre()) {
  SuivreLesControles();
  sansAffichage_.DemarrerCommeLaBoucle();
  faceEnvoyee_ = Couleurs().Resoudre(clBtnFace);
}

void Session::SuivreLesControles() {
  const auto& controles = Fenetre().Controles();
  changes_.assign(controles.size(), 0);
  descriptions_.assign(controles.size(), {});
  for (std::size_t i = 0; i < controles.size(); ++i) controles[i]->Vue = [this, i] { changes_[i] = 1; };
}

void Session::Proposer(std::string texte, std::int64_t maintenant) {
  const bool animation = Fenetre().Etat.AnimationActive == 1;
  if (auto dit = annonceur_.Proposer(std::move(texte), animation, maintenant)) annonce_ = std::move(dit);
}

void Session::ActionUtilisateur(const std::function<void()>& action, std::int64_t maintenant) {
  const Constat avant = ConstatDe(Fenetre());
  action();
  Proposer(TexteAnnonce(avant, ConstatDe(Fenetre())), maintenant);
}

void Session::CommandeCircuit(std::size_t ligne, int nombre, std::string_view texte, std::int64_t maintenant) {
  const auto& lignes = CommandesCircuit::LignesCircuit();
  if (ligne >= lignes.size()) return;
  std::string dit;
  switch (lignes[ligne].genre) {
    case GenreCommande::Choix:
    case GenreCommande::Case: dit = circuit_.Cocher(ligne, nombre != 0); break;
    case GenreCommande::Glissiere: dit = circuit_.Glisser(ligne, nombre); break;
    case GenreCommande::Champ: dit = circuit_.Saisir(ligne, texte); break;
    default: return;
  }
  Proposer(std::move(dit), maintenant);
}

void Session::PasMarqueur(Courbe courbe, int colonne, std::int64_t maintenant) {
  TForm1& f = Fenetre();
  const int avant = f.ColonneMarqueur(courbe);
  f.DeplacerMarqueur(courbe, colonne);
  if (f.ColonneMarqueur(courbe) == avant) return;
  Proposer(TextePoignee(f, courbe), maintenant);
}

void Session::Tic(std::int64_t maintenant) {
  Fenetre().Timer1.Tick();
  if (auto texte = annonceur_.Echeance(maintenant)) annonce_ = std::move(texte);
}

// The display options, in the order of the page's bar.
std::string Session::Options() const {
  std::vector<std::string> liste;
  for (const DescriptionOption& d : DescriptionsOptions)
    liste.push_back(Objet{}
                        .texte("action", d.action)
                        .texte("caption", d.libelle())
                        .oui("on", sansAffichage_.Fenetre().Options().Active(d.option))
                        .fin());
  return tableau(liste);
}

// The markers of the phase measure, for their handles: where each stands and what it says.
std::string Session::Mesure() const {
  const TForm1& f = sansAffichage_.Fenetre();
  const auto marqueur = [&f](Courbe c) {
    Objet o;
    o.oui("shown", f.MarqueurAffiche(c)).entier("column", f.ColonneMarqueur(c));
    if (f.MarqueurAffiche(c)) o.texte("valueText", TextePoignee(f, c));
    return o.fin();
  };
  return Objet{}("v", marqueur(Courbe::V))("i", marqueur(Courbe::I)).fin();
}

// The circuit's panel: on or off, its wiring (the bar's toggle turns it on so), and while it is
// on each row's view.
std::string Session::Circuit() {
  const EtatCircuit& c = Fenetre().Circuit();
  Objet j;
  j.oui("on", c.Actif).texte("wiring", c.Branchement == Montage::Serie ? "serie" : "parallele");
  if (!c.Actif) return j.fin();
  circuit_.Suivre();
  std::vector<std::string> vues;
  for (std::size_t i = 0; i < CommandesCircuit::LignesCircuit().size(); ++i) {
    const VueCommande v = circuit_.Vue(i);
    vues.push_back(Objet{}
                       .oui("checked", v.coche)
                       .oui("enabled", v.actif)
                       .entier("position", v.position)
                       .texte("text", v.texte)
                       .texte("valueText", v.texteValeur)
                       .entier("rewrite", v.reecriture)
                       .fin());
  }
  return j("rows", tableau(vues)).fin();
}

std::string Session::DispositionJson() {
  std::string controles;
  const TForm1& f = sansAffichage_.Fenetre();
  const auto& liste = f.Controles();
  for (std::size_t i = 0; i < liste.size(); ++i)
    controles += (i ? "," : "") + DescriptionJson(*liste[i], static_cast<int>(i), f, Couleurs());
  optionsEnvoyees_ = Options();
  mesureEnvoyee_ = Mesure();
  circuitEnvoye_ = Circuit();
  contrasteEnvoye_ = booleen(f.ContrasteEleve());
  const std::string marqueurs = Objet{}
                                    .entier("top", HautMarqueurs)
                                    .entier("bottom", BasMarqueurs)
                                    .entier("firstColumn", PremiereColonneMesure)
                                    .entier("lastColumn", DerniereColonneMesure)
                                    .texte("nameV", NomPoignee(Courbe::V))
                                    .texte("nameI", NomPoignee(Courbe::I))
                                    .fin();
  return Objet{}
      .texte("caption", LegendeFenetre)
      .entier("clientWidth", LargeurClient)
      .entier("clientHeight", HauteurClient)
      .texte("color", CouleurCss(clBtnFace, Couleurs()))
      .entier("timerInterval", f.Timer1.Interval)
      .texte("authorPage", AdressePageAuteur)
      ("controls", "[" + controles + "]")
      ("markers", marqueurs)
      ("sidePanels", tableau({panneauCircuit()}))
      ("options", optionsEnvoyees_)
      ("measure", mesureEnvoyee_)
      ("circuit", circuitEnvoye_)
      ("highContrast", contrasteEnvoye_)
      .fin();
}

// A description changes with the state and the boxes, not only when its panel is drawn on.
std::string Session::DescriptionsChangees() {
  std::vector<std::string> json;
  const auto& liste = Fenetre().Controles();
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (liste[i]->Type != TypeControle::PaintBox) continue;
    std::string texte = Fenetre().DescriptionPanneau(static_cast<const TPaintBox&>(*liste[i]));
    if (texte == descriptions_[i]) continue;
    json.push_back(Objet{}.entier("index", static_cast<long long>(i)).texte("text", texte).fin());
    descriptions_[i] = std::move(texte);
  }
  return tableau(json);
}

std::string Session::ChangementsJson() {
  std::vector<std::string> controles, paintBoxes;
  const TForm1& f = Fenetre();
  const auto& liste = f.Controles();
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (!changes_[i]) continue;
    changes_[i] = 0;
    if (liste[i]->Type == TypeControle::PaintBox)
      paintBoxes.push_back(std::to_string(i));
    else
      controles.push_back(DescriptionJson(*liste[i], static_cast<int>(i), f, Couleurs()));
  }
  Objet record;
  record("controls", tableau(controles))("paintBoxes", tableau(paintBoxes))("descriptions", DescriptionsChangees());
  if (const TColor c = Couleurs().Resoudre(clBtnFace); c != faceEnvoyee_) {
    faceEnvoyee_ = c;
    record.texte("face", CouleurCss(clBtnFace, Couleurs()));
  }
  // Each part only when it differs from what was sent last.
  const auto siChange = [&record](const char* cle, std::string valeur, std::string& envoye) {
    if (valeur == envoye) return;
    record(cle, valeur);
    envoye = std::move(valeur);
  };
  siChange("options", Options(), optionsEnvoyees_);
  siChange("measure", Mesure(), mesureEnvoyee_);
  siChange("circuit", Circuit(), circuitEnvoye_);
  siChange("highContrast", booleen(f.ContrasteEleve()), contrasteEnvoye_);
  record("announcement", annonce_ ? ChaineJson(*annonce_) : "null");
  annonce_.reset();
  return record("requests", plateforme_.Retirer()).fin();
}

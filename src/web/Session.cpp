/*
 * Turns the window's state into the JSON records the page reads, and the page's events into calls
 * on the window. DispositionJson describes everything and stores a copy of each changeable part;
 * ChangementsJson compares the present state with those copies, sends what differs and replaces
 * them, so the disposition has to be asked for first. Control changes arrive another way, as flags
 * raised by the Vue callbacks. The event methods hand their texts to Proposer, and what it lets
 * out waits in annonce_ until the next ChangementsJson takes it.
 */
#include "Session.h"

#include <nlohmann/json.hpp>

#include "actions/PanneauExercice.h"
#include "actions/SerieExercices.h"

#include <algorithm>

#include "Description.h"
#include "Json.h"
#include "actions/PoigneesMesure.h"
#include "window/CommandesCalibres.h"
#include "model/MesureDephasage.h"
#include "panels/MeasureMarkers.h"
#include "texts/Textes.h"

namespace {

// The page's JSON is written by hand: nlohmann's library, which writes the window's state for the
// snapshot tool and the tests, would add 37 KB to the page's module (measured: 256 → 293 KB, and
// the single file over its 450 KB budget) for these few records.
std::string booleen(bool b) { return b ? "true" : "false"; }

// Builds one JSON object by appending to s. An s still empty means no key yet, so the first key
// opens the brace and later ones put a comma: entier("a", 1).oui("b", true).fin() gives
// {"a":1,"b":true}. Keys go in unescaped, and operator() expects a value that is already JSON;
// plain text has to go through texte.
struct Objet {
  std::string s;
  Objet& operator()(const char* cle, const std::string& json) {
    s += (s.empty() ? "{\"" : ",\"") + std::string(cle) + "\":" + json;
    return *this;
  }
  Objet& texte(const char* cle, std::string_view t) { return (*this)(cle, ChaineJson(t)); }
  Objet& entier(const char* cle, long long n) { return (*this)(cle, std::to_string(n)); }
  Objet& oui(const char* cle, bool b) { return (*this)(cle, booleen(b)); }
  // The closing brace goes on the returned copy, not on s; an object that received no key gives
  // "{}".
  std::string fin() const { return s.empty() ? "{}" : s + "}"; }
};

// The elements must be finished JSON and not empty strings, because the comma depends on whether s
// is still empty. No element gives "[]".
std::string tableau(const std::vector<std::string>& elements) {
  std::string s;
  for (const std::string& e : elements) s += (s.empty() ? "" : ",") + e;
  return "[" + s + "]";
}

// These words are what the page receives as a row's "kind", so changing one means changing its
// reader too. Without a default label, a compiler can warn when a new enumerator has no case; the
// "" after the switch covers a value outside the enumeration.
const char* nomGenre(GenreCommande g) {
  switch (g) {
    case GenreCommande::Choix: return "choice";
    case GenreCommande::Case: return "box";
    case GenreCommande::Glissiere: return "slider";
    case GenreCommande::Champ: return "field";
    case GenreCommande::Unite: return "unit";
    case GenreCommande::Lectures: return "readouts";
    case GenreCommande::Message: return "message";
    case GenreCommande::Libelle: return "label";
    case GenreCommande::Bouton: return "button";
    case GenreCommande::Dessin: return "drawing";
  }
  return "";
}

const char* nomPlace(PlaceCommande p) {
  switch (p) {
    case PlaceCommande::Groupe: return "group";
    case PlaceCommande::Ligne: return "line";
    case PlaceCommande::Colonne: return "column";
  }
  return "";
}

// A side panel as the page builds it: the panel, its group, then one object per row.
std::string panneauLateral(const PanneauLateral& p) {
  const DescriptionPanneauLateral d = p.Description();
  std::vector<std::string> lignes;
  for (const LigneCommande& l : p.Lignes()) {
    Objet o;
    o.texte("kind", nomGenre(l.genre))
        .texte("place", nomPlace(l.place))
        .entier("rank", l.rang)
        .texte("name", l.nom)
        .texte("caption", l.legende)
        .texte("accessibleName", l.nomAccessible)
        .entier("positions", l.positions);
    // Only drawing rows carry "width" and "height"; for the other kinds the keys are absent, not
    // zero.
    if (l.genre == GenreCommande::Dessin) o.entier("width", l.largeur).entier("height", l.hauteur);
    lignes.push_back(o.fin());
  }
  return Objet{}
      .texte("name", d.nom)
      .texte("class", d.classe)
      .texte("accessibleName", d.nomAccessible)
      .texte("groupTitle", d.titreGroupe)
      .texte("groupName", d.nomGroupe)
      ("rows", tableau(lignes))
      .fin();
}

}  // namespace

// The members are built in the order the class declares them: the platform first, since the window
// is constructed on it, then the panels, which are found from the window. Reordering the
// declarations would break this. dessins_ gets one entry per panel at the same index, which Dessin
// and Panneaux rely on. The callbacks are set before the window starts, so that a control changed
// during the start is already flagged.
Session::Session(const std::string& separateur)
    : sansAffichage_(plateforme_, separateur), panneaux_(PanneauxDeLaFenetre(Fenetre())) {
  for (const auto& p : panneaux_) dessins_.push_back(std::make_unique<DessinsPanneau>(*p, Couleurs()));
  SuivreLesControles();
  sansAffichage_.DemarrerCommeLaBoucle();
  faceEnvoyee_ = Couleurs().Resoudre(clBtnFace);
}

// Index i of the control list is the key shared by changes_, descriptions_ and the callbacks, so
// the list must keep its size and order afterwards. Each callback holds `this`, which ties it to
// this very object. A control that changes several times between two records raises the same flag
// and is reported once.
void Session::SuivreLesControles() {
  const auto& controles = Fenetre().Controles();
  changes_.assign(controles.size(), 0);
  descriptions_.assign(controles.size(), {});
  for (std::size_t i = 0; i < controles.size(); ++i) controles[i]->Vue = [this, i] { changes_[i] = 1; };
}

// The animation is read here, after the action has run, so an action that stops it is announced
// without delay. When the announcer holds the text back, annonce_ keeps what it had; when it lets
// the text out, that replaces an earlier one the page has not yet fetched.
void Session::Proposer(std::string texte, std::int64_t maintenant) {
  const bool animation = Fenetre().Etat.AnimationActive == 1;
  if (auto dit = annonceur_.Proposer(std::move(texte), animation, maintenant)) annonce_ = std::move(dit);
}

// The text comes from comparing the window before and after, so the action has to do its work
// before it returns. If nothing announceable changed, the text is empty and the announcer ignores
// it.
void Session::ActionUtilisateur(const std::function<void()>& action, std::int64_t maintenant) {
  const Constat avant = ConstatDe(Fenetre());
  action();
  Proposer(TexteAnnonce(avant, ConstatDe(Fenetre())), maintenant);
}

// Asking for the state already in force does nothing: a second "on" neither restarts the running
// series nor announces it again.
void Session::Exercices(bool actif, std::int64_t maintenant) {
  SerieExercices& s = SerieDe(Fenetre());
  if (actif == s.Active()) return;
  if (actif) {
    s.Commencer(TypesExercices().front());
    Proposer(AnnonceExercice(s), maintenant);
  } else {
    s.Arreter();
    Proposer(std::string(catalogue::exercices::SerieArretee()), maintenant);
  }
}

std::string Session::ProgressionJson() const {
  const SerieExercices* s = SerieSiFaite(sansAffichage_.Fenetre());
  if (!s || !s->Active()) return "null";
  nlohmann::ordered_json j;
  j["kind"] = s->Type()->id;
  j["index"] = s->Indice();
  j["count"] = s->Nombre();
  j["answered"] = s->Repondues();
  j["correct"] = s->Justes();
  // The verdict is read only once the current question is answered; until then "last" is null,
  // which the page can tell from false, a wrong answer.
  j["last"] = s->Repondu() ? nlohmann::ordered_json(s->DernierVerdict()->juste) : nlohmann::ordered_json(nullptr);
  j["finished"] = s->Terminee();
  j["score"] = s->Score();
  j["seed"] = s->Graine();
  return j.dump();
}

// Only the panel's index is checked here; the row goes to the panel as given. The panel itself
// returns the text to announce, so no snapshots are compared as in ActionUtilisateur.
void Session::CommandePanneau(std::size_t panneau, std::size_t ligne, int nombre, std::string_view texte,
                              std::int64_t maintenant) {
  if (panneau >= panneaux_.size()) return;
  Proposer(panneaux_[panneau]->Commande(ligne, nombre, texte), maintenant);
}

const SurfaceDessin* Session::Dessin(std::size_t panneau, std::size_t ligne) const {
  return panneau < dessins_.size() ? dessins_[panneau]->Surface(ligne) : nullptr;
}

// The column is compared with the one before the move, not with the one asked for: a marker that
// ends up where it stood is not announced.
void Session::PasMarqueur(Courbe courbe, int colonne, std::int64_t maintenant) {
  TForm1& f = Fenetre();
  const int avant = f.ColonneMarqueur(courbe);
  f.DeplacerMarqueur(courbe, colonne);
  if (f.ColonneMarqueur(courbe) == avant) return;
  Proposer(TextePoignee(f, courbe), maintenant);
}

// The window ticks first, then a held text is let out if its time has come. With nothing due,
// annonce_ is left alone, so a text not yet fetched survives the tick.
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

// The calibres' steps for the page's bar and the oscillogram's keys, and whether an option shows
// them (the group and the keys work only then).
std::string Session::Calibres() const {
  std::vector<std::string> liste;
  for (const CommandeCalibre& c : CommandesCalibres)
    liste.push_back(Objet{}
                        .texte("caption", c.libelle())
                        .texte("short", c.court())
                        .texte("key", std::string(1, c.touche))
                        .fin());
  return Objet{}
      .oui("shown", sansAffichage_.Fenetre().CalibresMontres())
      .texte("group", catalogue::calibres::Groupe())
      ("commands", tableau(liste))
      .fin();
}

// The markers of the phase measure, for their handles: where each stands and what it says.
std::string Session::Mesure() const {
  const TForm1& f = sansAffichage_.Fenetre();
  // The column is given even for a hidden marker, but "valueText" only for a shown one.
  const auto marqueur = [&f](Courbe c) {
    Objet o;
    o.oui("shown", f.MarqueurAffiche(c)).entier("column", f.ColonneMarqueur(c));
    if (f.MarqueurAffiche(c)) o.texte("valueText", TextePoignee(f, c));
    return o.fin();
  };
  return Objet{}("v", marqueur(Courbe::V))("i", marqueur(Courbe::I)).fin();
}

// The circuit's mode for the bar's toggle: on or off, and its wiring (the toggle turns it on so).
std::string Session::Circuit() const {
  const EtatCircuit& c = sansAffichage_.Fenetre().Circuit();
  return Objet{}.oui("on", c.Actif).texte("wiring", NomMontage(c.Branchement)).fin();
}

// The mode "Triphasé" for the bar's toggle: on or off, and its coupling (the toggle turns it on so).
std::string Session::Triphase() const {
  const TForm1& f = sansAffichage_.Fenetre();
  return Objet{}.oui("on", f.TriphaseActif()).texte("coupling", NomCouplage(f.Triphase().Branchement)).fin();
}

// The side panels, each shown or not, and while shown each row's view. The drawing areas whose
// picture changed are drawn again here; `dessines` gets them as {panel, row}.
std::string Session::Panneaux(std::vector<std::string>& dessines) {
  // Besides building the text, this has the panels follow the window and refreshes their drawings,
  // so it should run once per record, with `dessines` sent in that same record. A hidden panel
  // gives only {"shown":false} and its drawings are not refreshed until it is shown again.
  std::vector<std::string> panneaux;
  for (std::size_t k = 0; k < panneaux_.size(); ++k) {
    PanneauLateral& p = *panneaux_[k];
    Objet j;
    j.oui("shown", p.Montre());
    if (!p.Montre()) {
      panneaux.push_back(j.fin());
      continue;
    }
    p.Suivre();
    std::vector<std::string> vues;
    for (std::size_t i = 0; i < p.Lignes().size(); ++i) {
      const VueCommande v = p.Vue(i);
      Objet o;
      o.oui("checked", v.coche)
          .oui("enabled", v.actif)
          .entier("position", v.position)
          .texte("text", v.texte)
          .texte("valueText", v.texteValeur)
          .entier("rewrite", v.reecriture);
      // Written only when false: a row without the key is visible.
      if (!v.visible) o.oui("visible", false);
      vues.push_back(o.fin());
    }
    panneaux.push_back(j("rows", tableau(vues)).fin());
    // A redrawn area on row 3 of the second panel is reported as {"panel":1,"row":3}.
    for (const std::size_t i : dessins_[k]->Actualiser())
      dessines.push_back(Objet{}.entier("panel", static_cast<long long>(k)).entier("row", static_cast<long long>(i)).fin());
  }
  return tableau(panneaux);
}

// Each call renews the copies that ChangementsJson compares with, so the page must apply the whole
// record or it will miss changes. The flags in changes_ and the texts in descriptions_ are left as
// they are: what was flagged earlier still comes in the next ChangementsJson.
std::string Session::DispositionJson() {
  std::string controles;
  const TForm1& f = sansAffichage_.Fenetre();
  std::vector<std::string> panneaux;
  for (const auto& p : panneaux_) panneaux.push_back(panneauLateral(*p));
  const auto& liste = f.Controles();
  visibles_.clear();
  for (std::size_t i = 0; i < liste.size(); ++i) {
    controles += (i ? "," : "") + DescriptionJson(*liste[i], static_cast<int>(i), f, Couleurs());
    visibles_.push_back(liste[i]->Visible);
  }
  // Each part is stored first and the stored text is what goes into the record, so the copy and
  // what the page received cannot differ.
  optionsEnvoyees_ = Options();
  mesureEnvoyee_ = Mesure();
  calibresEnvoyes_ = Calibres();
  circuitEnvoye_ = Circuit();
  triphaseEnvoye_ = Triphase();
  std::vector<std::string> dessines;
  panneauxEnvoyes_ = Panneaux(dessines);
  contrasteEnvoye_ = booleen(f.ContrasteEleve());
  // Finds a control by its address and gives its place in "controls", the number the page knows it
  // by. A control not in the list would give the list's size.
  const auto indice = [&liste](const TControl& c) {
    return static_cast<long long>(std::find(liste.begin(), liste.end(), &c) - liste.begin());
  };
  const TPaintBox& boite = BoitePoignees(f);
  const std::string marqueurs = Objet{}
                                    .entier("box", indice(boite))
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
      .entier("picturePanel", boite.Parent ? indice(*boite.Parent) : -1)
      ("markers", marqueurs)
      ("sidePanels", tableau(panneaux))
      ("options", optionsEnvoyees_)
      ("measure", mesureEnvoyee_)
      ("calibres", calibresEnvoyes_)
      ("circuit", circuitEnvoye_)
      ("threePhase", triphaseEnvoye_)
      ("panels", panneauxEnvoyes_)
      ("drawings", tableau(dessines))
      ("highContrast", contrasteEnvoye_)
      .fin();
}

// A description changes with the state and the boxes, not only when its panel is drawn on.
std::string Session::DescriptionsChangees() {
  // descriptions_ starts with empty texts, so the first call reports every paint box that has a
  // description; afterwards only those whose text differs. The cast below relies on the type test
  // before it.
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

// Reading consumes: flags, copies and the announcement are updated as the record is built, so a
// record that is dropped cannot be asked for again.
std::string Session::ChangementsJson() {
  std::vector<std::string> controles, paintBoxes;
  const TForm1& f = Fenetre();
  const auto& liste = f.Controles();
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (!changes_[i]) continue;
    changes_[i] = 0;
    // A paint box's pixels; its description too when it was hidden or shown.
    const bool visibilite = i < visibles_.size() && visibles_[i] != liste[i]->Visible;
    if (i < visibles_.size()) visibles_[i] = liste[i]->Visible;
    // If box 7 was only redrawn, 7 goes into "paintBoxes" alone; if it was also hidden or shown,
    // its full description goes into "controls" too. Other controls go into "controls" alone.
    if (liste[i]->Type == TypeControle::PaintBox) paintBoxes.push_back(std::to_string(i));
    if (liste[i]->Type != TypeControle::PaintBox || visibilite)
      controles.push_back(DescriptionJson(*liste[i], static_cast<int>(i), f, Couleurs()));
  }
  Objet record;
  record("controls", tableau(controles))("paintBoxes", tableau(paintBoxes))("descriptions", DescriptionsChangees());
  // clBtnFace names a system colour and never changes itself, so it is the resolved colour that is
  // compared.
  if (const TColor c = Couleurs().Resoudre(clBtnFace); c != faceEnvoyee_) {
    faceEnvoyee_ = c;
    record.texte("face", CouleurCss(clBtnFace, Couleurs()));
  }
  // Each part only when it differs from what was sent last.
  const auto siChange = [&record](const char* cle, std::string valeur, std::string& envoye) {
    // A key that is absent means unchanged, not empty. The value is written to the record before
    // it is moved into the copy.
    if (valeur == envoye) return;
    record(cle, valeur);
    envoye = std::move(valeur);
  };
  siChange("options", Options(), optionsEnvoyees_);
  siChange("measure", Mesure(), mesureEnvoyee_);
  siChange("calibres", Calibres(), calibresEnvoyes_);
  siChange("circuit", Circuit(), circuitEnvoye_);
  siChange("threePhase", Triphase(), triphaseEnvoye_);
  std::vector<std::string> dessines;
  siChange("panels", Panneaux(dessines), panneauxEnvoyes_);
  // Sent every time, even as "[]", and not through siChange: a picture can change while the rows'
  // values in "panels" stay the same.
  record("drawings", tableau(dessines));
  siChange("highContrast", booleen(f.ContrasteEleve()), contrasteEnvoye_);
  // Cleared once written, so that the same announcement is not spoken again with the next record.
  record("announcement", annonce_ ? ChaineJson(*annonce_) : "null");
  annonce_.reset();
  return record("requests", plateforme_.Retirer()).fin();
}

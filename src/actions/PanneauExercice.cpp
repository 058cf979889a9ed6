/*
 * Builds the panel's fixed rows, derives what each one shows from the window's series, and turns
 * the pupil's actions into calls on that series. Question, verdict and score are read from the
 * series at each Vue; the panel keeps only the field's text and what it needs to notice a new
 * exercise. Suivre has to run before Vue, or the field would still show the answer to the previous
 * exercise. Entering a text and pressing the check button both end in repondre.
 */
#include "actions/PanneauExercice.h"

#include "texts/Textes.h"

namespace {

using namespace catalogue::exercices;

// The rows after the kinds' choices, by name.
enum Rang { RQuestion, RChamp, RVerifier, RVerdict, RSolution, RSuivant, RScore, RTerminer, NombreDeRangs };

// The rows pushed after the loop stand in the order of Rang, because rangDe finds a row's role
// only by subtracting the number of kinds. A row added or moved here needs the same change in the
// enum.
std::vector<LigneCommande> construireLignes() {
  using G = GenreCommande;
  using P = PlaceCommande;
  std::vector<LigneCommande> l;
  int k = 0;
  for (const TypeExercice& t : TypesExercices()) {
    const std::string nom(t.nom());
    l.push_back({G::Choix, P::Groupe, k++, "Exercice" + std::string(t.id), nom, nom});
  }
  l.push_back({G::Lectures, P::Colonne, 0, "QuestionExercice", "", std::string(NomQuestion())});
  l.push_back({G::Champ, P::Colonne, 1, "ChampReponse", "", std::string(NomReponse())});
  l.push_back({G::Bouton, P::Colonne, 2, "BoutonVerifier", std::string(Verifier()), std::string(Verifier())});
  l.push_back({G::Message, P::Colonne, 3, "VerdictExercice", "", std::string(NomVerdict())});
  l.push_back({G::Lectures, P::Colonne, 4, "SolutionExercice", "", std::string(NomSolution())});
  l.push_back({G::Bouton, P::Colonne, 5, "BoutonSuivant", std::string(Suivant()), std::string(Suivant())});
  l.push_back({G::Lectures, P::Colonne, 6, "ScoreExercice", "", std::string(NomScore())});
  l.push_back({G::Bouton, P::Colonne, 7, "BoutonTerminer", std::string(Terminer()), std::string(Terminer())});
  return l;
}

// The readouts' lines are not wrapped by the front-ends (the circuit's are short): a question or a
// solution is cut into lines of at most `largeur` characters at its spaces, for the panel's width.
constexpr std::size_t LargeurLigne = 40;
// Fills each line greedily; a word longer than the limit is left whole on its own line, and
// newlines already in the text are kept.
std::string couper(const std::string& texte) {
  std::string resultat, ligne;
  const auto longueur = [](const std::string& t) {
    std::size_t n = 0;
    // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so "é", two
    // bytes, counts for one.
    for (const char c : t) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
  };
  std::size_t debut = 0;
  // The bound is inclusive so that an empty text, or one ending in a separator, gets a last pass
  // with an empty word; debut then passes the size and the loop ends.
  while (debut <= texte.size()) {
    std::size_t fin = texte.find_first_of(" \n", debut);
    if (fin == std::string::npos) fin = texte.size();
    const std::string mot = texte.substr(debut, fin - debut);
    // The 1 is the joining space: 34 characters and a word of 5 make 40 and stay together, a word
    // of 6 makes 41 and opens a new line.
    if (!ligne.empty() && longueur(ligne) + 1 + longueur(mot) > LargeurLigne) {
      resultat += ligne + "\n";
      ligne.clear();
    }
    ligne += (ligne.empty() ? "" : " ") + mot;
    if (fin < texte.size() && texte[fin] == '\n') {
      resultat += ligne + "\n";
      ligne.clear();
    }
    debut = fin + 1;
  }
  return resultat + ligne;
}

// The row's place after the kinds, or NombreDeRangs for a kind's choice.
int rangDe(std::size_t ligne) {
  // With four kinds, for example, row 2 is a choice and gives NombreDeRangs, while row 5 gives 1,
  // RChamp.
  const std::size_t types = TypesExercices().size();
  return ligne < types ? NombreDeRangs : static_cast<int>(ligne - types);
}

const SerieExercices* serieDe(const TForm1& f) {
  const SerieExercices* s = SerieSiFaite(f);
  return s && s->Active() ? s : nullptr;
}

// Needs an active series: unless it is over, EnCours is read without a test. Indice counts from 0,
// hence the + 1.
std::string texteQuestion(const SerieExercices& s) {
  if (s.Terminee()) return std::string(SerieTerminee());
  const std::string ou = Progression({.numero = std::to_string(s.Indice() + 1), .nombre = std::to_string(s.Nombre())});
  return ou + "\n" + couper(s.EnCours()->question);
}

}  // namespace

const std::vector<LigneCommande>& PanneauExercice::LignesExercice() {
  static const std::vector<LigneCommande> lignes = construireLignes();
  return lignes;
}

DescriptionPanneauLateral PanneauExercice::DescriptionExercice() {
  return {"PanneauExercice", Titre(), Titre(), NomTypes(), 260, "exercice", "GroupeExercice"};
}

bool PanneauExercice::Montre() const { return serieDe(fenetre_) != nullptr; }

// A new exercise empties the field.
void PanneauExercice::Suivre() {
  // A change of either the address or the index counts as a new exercise. Without a series they
  // become nullptr and -1. The kept pointer is only compared, never followed.
  const SerieExercices* s = serieDe(fenetre_);
  const Enonce* e = s ? s->EnCours() : nullptr;
  const int indice = s ? s->Indice() : -1;
  if (e != enonce_ || indice != indice_) {
    enonce_ = e, indice_ = indice;
    texte_.clear();
    ++reecriture_;
  }
}

VueCommande PanneauExercice::Vue(std::size_t ligne) const {
  VueCommande v;
  const SerieExercices* s = serieDe(fenetre_);
  if (!s) return v;
  const bool encours = s->EnCours() != nullptr, repondu = s->Repondu();
  const int rang = rangDe(ligne);
  switch (rang) {
    case NombreDeRangs: v.coche = s->Type() == &TypesExercices()[ligne]; break;
    case RQuestion:
      v.texte = texteQuestion(*s);
      // The uncut question, so that the breaks made for the panel's width stay out of what is
      // spoken.
      v.texteValeur = s->EnCours() ? s->EnCours()->question : v.texte;
      break;
    case RChamp:
      v.visible = encours;
      v.actif = !repondu;
      v.texte = texte_;
      v.texteValeur = texte_;
      v.reecriture = reecriture_;
      break;
    case RVerifier: v.visible = encours; v.actif = !repondu; break;
    case RVerdict:
      if (s->DernierVerdict()) v.texte = v.texteValeur = s->DernierVerdict()->message;
      break;
    case RSolution:
      // Until the answer is given the texts stay empty too, so a hidden row does not carry the
      // solution.
      v.visible = encours && repondu;
      if (v.visible) {
        v.texte = couper(s->EnCours()->solution);
        v.texteValeur = s->EnCours()->solution;
      }
      break;
    case RSuivant: v.visible = encours; v.actif = repondu; break;
    case RScore: v.texte = v.texteValeur = ScoreSerie({.score = s->TexteScore()}); break;
    default: break;
  }
  return v;
}

std::string PanneauExercice::Cocher(std::size_t ligne, bool coche) {
  if (!coche || rangDe(ligne) != NombreDeRangs) return {};
  SerieExercices& s = SerieDe(fenetre_);
  // Kinds are compared by address; choosing the current one again must not restart its series.
  if (s.Type() == &TypesExercices()[ligne]) return {};
  s.Commencer(TypesExercices()[ligne]);
  return AnnonceExercice(s);
}

std::string PanneauExercice::repondre(std::string_view texte) {
  SerieExercices& s = SerieDe(fenetre_);
  // An exercise takes no second answer once Repondu is true, whichever way the text came in.
  if (!s.EnCours() || s.Repondu()) return {};
  // The verdict is the panel's message, read out as it appears; the solution follows it.
  const ::Verdict v = s.Repondre(texte);
  return v.lue ? s.EnCours()->solution : std::string();
}

std::string PanneauExercice::Saisir(std::size_t ligne, std::string_view texte) {
  if (rangDe(ligne) != RChamp) return {};
  // Kept before answering, so that Vue shows the entered text and RVerifier can submit it again.
  texte_ = std::string(texte);
  return repondre(texte);
}

std::string PanneauExercice::Presser(std::size_t ligne) {
  SerieExercices& s = SerieDe(fenetre_);
  switch (rangDe(ligne)) {
    case RVerifier: return repondre(texte_);
    case RSuivant:
      if (!s.Repondu()) return {};
      s.Suivant();
      return AnnonceExercice(s);
    case RTerminer:
      s.Arreter();
      return std::string(SerieArretee());
    default: return {};
  }
}

std::string AnnonceExercice(const SerieExercices& s) {
  if (!s.Active()) return {};
  if (s.Terminee()) return std::string(SerieTerminee()) + " " + ScoreSerie({.score = s.TexteScore()});
  return texteQuestion(s);
}

// The exercises: each kind's settings within the window's ranges and its answer against our own
// closed forms, the tolerances' edges, answers in both separators and with units, the readouts
// hidden everywhere a value could leak (the boxes, the JSON, the descriptions, the sliders' value
// texts, the circuit's readouts) and shown again after the answer, the series' score, the seeds,
// and the actions' grammar.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "actions/ApplyAction.h"
#include "actions/CommandesCircuit.h"
#include "actions/Exercices.h"
#include "actions/PanneauExercice.h"
#include "actions/ReadAction.h"
#include "actions/SerieExercices.h"
#include "model/EtatSignal.h"
#include "model/NumberText.h"
#include "model/Rounding.h"
#include "window/EtatJson.h"
#include "window/FenetreSansAffichage.h"

namespace {

const TypeExercice& type(std::string_view id) {
  const TypeExercice* t = TypeDeNom(id);
  EXPECT_NE(t, nullptr) << id;
  return *t;
}

struct Fenetre {
  FenetreSansAffichage sansAffichage;
  TForm1& f = sansAffichage.Fenetre();
  explicit Fenetre(const std::string& sep = ".") : sansAffichage(sep) { sansAffichage.DemarrerCommeLaBoucle(); }
};

constexpr double Pi = std::numbers::pi;

// The answer from the window's controls after the setting, by our own formulas: the window's
// degrees take π as 3.14; the current of the original is |A| / 3 mA.
double reponseCalculee(const Enonce& e, const TForm1& f) {
  const double u = -f.ScrollBar1.Position();
  const double phi = (f.ScrollBar2.Position() - f.ScrollBar3.Position()) * 180.0 / 314.0;
  const EtatCircuit c = f.Circuit();
  const double w = f.ScrollBar8.Position();
  if (e.type == "phase") return phi;
  if (e.type == "peak") return e.cachees.Contient(LectureCachee::ExpressionV) ? u : u * std::sqrt(2.0);
  if (e.type == "power") return u * (u / 3) / 1000 * std::cos(phi * Pi / 180);
  if (e.type == "resonance") return 1 / std::sqrt(c.L * c.C);
  if (e.type == "compensation") {
    const double x = c.L * w, r = c.R, p = u * u * r / (r * r + x * x);
    return p * (x / r - std::tan(std::acos(c.FacteurCible))) / (w * u * u) * 1e6;
  }
  return NAN;
}

// Over many seeds: every setting lands within the sliders' ranges (the slider holds what the
// generator asked), and the answer is the closed form's.
TEST(Exercices, SettingsInsideTheRangesAndAnswersAgainstTheModel) {
  for (const TypeExercice& t : TypesExercices())
    for (std::uint64_t graine = 0; graine < 40; ++graine) {
      const Enonce e = GenererSerie(t, graine, 1)[0];
      Fenetre w;
      PoserEnonce(w.f, e);
      for (const Action& a : e.reglage)
        if (const auto* g = std::get_if<PositionnerGlissiere>(&a)) {
          const TScrollBar& s = GlissiereDe(w.f, g->glissiere);
          EXPECT_EQ(s.Position(), g->position) << t.id << " seed " << graine;
          EXPECT_TRUE(g->position >= s.Min && g->position <= s.Max);
        }
      SCOPED_TRACE(std::string(t.id) + " seed " + std::to_string(graine) + ": " + e.question);
      if (t.id == "nature") {
        const EtatCircuit c = w.f.Circuit();
        const double ww = w.f.ScrollBar8.Position();
        EXPECT_EQ(e.nature == Nature::Inductif, c.L * ww > 1 / (c.C * ww));
        EXPECT_EQ(w.f.Grandeurs().PhiDegres > 0, e.nature == Nature::Inductif);
        continue;
      }
      ASSERT_TRUE(e.valeur);
      EXPECT_NEAR(*e.valeur, reponseCalculee(e, w.f), 1e-9 * std::max(1.0, std::abs(*e.valeur)));
      if (t.id == "phase") {

        EXPECT_LE(std::abs(*e.valeur), 180);
      }
      if (t.id == "power") {
        EXPECT_GT(std::abs(*e.valeur), 0.3 * std::pow(w.f.ScrollBar1.Position(), 2) / 3000);
      }
      if (t.id == "resonance") {

        EXPECT_GE(std::abs(w.f.ScrollBar8.Position() - *e.valeur), 40);
      }
    }
}

// The tolerances' edges, with the window's separator or a point, a sign, and units or none.
TEST(Exercices, TolerancesEdgesSeparatorsAndUnits) {
  struct Cas {
    std::string_view type;
    double ecart;  // added to the answer, in its unit, or a fraction of it for a relative tolerance
    bool relatif, juste;
  };
  const Cas cas[] = {{"phase", 4.99, false, true},  {"phase", -4.99, false, true}, {"phase", 5.01, false, false},
                     {"phase", -5.01, false, false}, {"power", 0.0199, true, true}, {"power", -0.0201, true, false},
                     {"peak", -0.0199, true, true},  {"peak", 0.0201, true, false}, {"compensation", 0.0199, true, true},
                     {"compensation", -0.0201, true, false}};
  for (const std::string sep : {".", ","})
    for (const Cas& c : cas) {
      Fenetre w(sep);
      const Enonce e = GenererSerie(type(c.type), 7, 1, sep)[0];
      const double x = c.relatif ? *e.valeur * (1 + c.ecart) : *e.valeur + c.ecart;
      char texte[64];
      std::snprintf(texte, sizeof texte, "%.6f", x);
      std::string virgule = texte;
      if (sep == ",") std::replace(virgule.begin(), virgule.end(), '.', ',');
      for (const std::string& ecrit : {std::string(texte), virgule, " " + virgule + " " + e.unite, virgule + e.unite}) {
        const Verdict v = Corriger(e, ecrit, w.f);
        EXPECT_TRUE(v.lue) << c.type << " \"" << ecrit << "\"";
        EXPECT_EQ(v.juste, c.juste) << c.type << " \"" << ecrit << "\" for " << *e.valeur;
      }
    }
}

TEST(Exercices, AnswersReadOrRefused) {
  Fenetre w(",");
  const Enonce phase = GenererSerie(type("phase"), 3, 1, ",")[0];
  const std::string juste = ReelAvecDecimales(*phase.valeur, 1, ",");
  // A minus sign as typography writes it, and the degrees spelt out.
  std::string moins = juste;
  if (moins.starts_with("-")) moins = "\xE2\x88\x92" + moins.substr(1);
  EXPECT_TRUE(Corriger(phase, moins + " °", w.f).juste) << moins;
  for (const std::string_view refus : {"", "abc", "12°°", "--3", "1,2,3"}) {
    const Verdict v = Corriger(phase, refus, w.f);
    EXPECT_FALSE(v.lue) << refus;
    EXPECT_NE(v.message.find("12,5"), std::string::npos) << v.message;  // its example in the window's separator
  }
  const Enonce nature = GenererSerie(type("nature"), 3, 1)[0];
  const bool inductif = nature.nature == Nature::Inductif;
  EXPECT_TRUE(Corriger(nature, inductif ? " Inductif " : "CAPACITIF", w.f).juste);
  EXPECT_FALSE(Corriger(nature, inductif ? "capacitive" : "inductive", w.f).juste);
  EXPECT_FALSE(Corriger(nature, "résistif", w.f).lue);
  // The capacitor: µF by default, or farads with a prefix.
  const Enonce c = GenererSerie(type("compensation"), 3, 1)[0];
  for (const std::string& ecrit : {ReelEnTexte(*c.valeur, ","), ReelEnTexte(*c.valeur, ",") + " µF",
                                   ReelEnTexte(*c.valeur, ".") + "uF", ReelEnTexte(*c.valeur * 1000, ".") + "nF",
                                   ReelEnTexte(*c.valeur * 1e-6, ".") + " F"})
    EXPECT_TRUE(Corriger(c, ecrit, w.f).juste) << ecrit;
}

// The resonance counts a pulsation at which |φ| < 1°; an empty answer reads the window's.
TEST(Exercices, ResonanceCountsWherePhiIsBelowOneDegree) {
  for (std::uint64_t graine = 0; graine < 10; ++graine) {
    Fenetre w;
    const Enonce e = GenererSerie(type("resonance"), graine, 1)[0];
    PoserEnonce(w.f, e);
    EXPECT_FALSE(Corriger(e, "", w.f).juste);  // the start is 40 rad/s away or more
    const int w0 = static_cast<int>(std::lround(*e.valeur));
    EXPECT_TRUE(Corriger(e, std::to_string(w0) + " rad/s", w.f).juste);
    AppliquerAction(w.f, PositionnerGlissiere{Glissiere::ScrollBar8, w0});
    EXPECT_TRUE(Corriger(e, "  ", w.f).juste);
    EXPECT_LT(std::abs(w.f.Grandeurs().PhiDegres), 1);
    EXPECT_FALSE(Corriger(e, std::to_string(w0 + 15), w.f).juste);
  }
}

bool contient(const std::string& texte, const std::string& morceau) { return texte.find(morceau) != std::string::npos; }

// What a pupil's screen reader and a script could read, gathered.
std::string toutCeQuiSeLit(TForm1& f) {
  CommandesCircuit circuit(f);
  circuit.Suivre();
  std::string s = EtatEnJson(f)["readouts"].dump() + "\n";
  for (const TControl* c : f.Controles()) {
    if (c->Type == TypeControle::Edit) s += static_cast<const TEdit*>(c)->Text() + "\n";
    if (c->Type == TypeControle::PaintBox) s += f.DescriptionPanneau(*static_cast<const TPaintBox*>(c)) + "\n";
    if (c->Type == TypeControle::ScrollBar) s += f.TexteValeur(*static_cast<const TScrollBar*>(c)) + "\n";
  }
  for (std::size_t l = 0; l < CommandesCircuit::LignesCircuit().size(); ++l)
    if (CommandesCircuit::LignesCircuit()[l].genre == GenreCommande::Lectures) {
      s += circuit.Vue(l).texte + "\n" + circuit.Vue(l).texteValeur + "\n";
    }
  return s;
}

// While hidden, neither the phase shift's degrees and radians nor the phases, the circuit's φ or
// its nature reach the boxes, the JSON's readouts, the descriptions or the sliders' texts; the
// answer shows them again, byte for byte as without the exercise.
TEST(Exercices, HiddenReadoutsReachNothingUntilAnswered) {
  for (const std::string_view id : {"phase", "nature", "resonance", "peak"})
    for (std::uint64_t graine = 0; graine < 6; ++graine) {
      Fenetre w(",");
      SerieExercices& s = SerieDe(w.f);
      s.ChoisirGraine(graine);
      s.Commencer(type(id));
      const Enonce& e = *s.EnCours();
      const std::string lu = toutCeQuiSeLit(w.f);
      Fenetre temoin(",");
      for (const Action& a : e.reglage) AppliquerAction(temoin.f, a);
      SCOPED_TRACE(std::string(id) + " " + std::to_string(graine) + "\n" + lu);
      const std::string degres = ReelEnTexte(ArrondiDecimal(temoin.f.Etat.Dephasage, -1), ",");
      if (e.cachees.Contient(LectureCachee::Dephasage)) {
        EXPECT_FALSE(contient(lu, temoin.f.Edit2_Dephasage.Text()));
        EXPECT_FALSE(contient(lu, degres + "°"));
        EXPECT_FALSE(contient(lu, "retard") || contient(lu, "avance"));
      }
      if (e.cachees.Contient(LectureCachee::PhaseV)) {

        EXPECT_FALSE(contient(lu, temoin.f.Edit1_U.Text()));
      }
      if (e.cachees.Contient(LectureCachee::ExpressionV)) {
        EXPECT_FALSE(contient(lu, std::to_string(-temoin.f.ScrollBar1.Position()) + " V"));
      }
      if (e.cachees.Contient(LectureCachee::Circuit)) {
        EXPECT_FALSE(contient(lu, "inductif") || contient(lu, "capacitif"));
        EXPECT_FALSE(contient(lu, "φ = "));
      }
      ASSERT_TRUE(s.Repondre(e.nature ? "inductif" : "300").lue);
      EXPECT_EQ(toutCeQuiSeLit(w.f), toutCeQuiSeLit(temoin.f));
    }
}

TEST(Exercices, NothingHiddenChangesNoText) {
  Fenetre w, temoin;
  const std::string avant = toutCeQuiSeLit(w.f);
  w.f.CacherLectures(OrigineMasque::Enseignant, {LectureCachee::Frequence});
  EXPECT_TRUE(contient(toutCeQuiSeLit(w.f), "à trouver"));
  w.f.CacherLectures(OrigineMasque::Enseignant, {});
  EXPECT_EQ(toutCeQuiSeLit(w.f), avant);
  EXPECT_EQ(EtatEnJson(w.f), EtatEnJson(temoin.f));
}

// A series of ten: seven right make "7 / 10" and 70; an unreadable answer does not count, a second
// answer changes nothing, and after the last "Suivant" the score stays.
TEST(Exercices, SeriesScore) {
  Fenetre w;
  SerieExercices& s = SerieDe(w.f);
  s.ChoisirGraine(42);
  s.Commencer(type("phase"));
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(s.Indice(), i);
    EXPECT_FALSE(s.Repondre("pas un nombre").lue);
    const double v = *s.EnCours()->valeur;
    EXPECT_EQ(s.Repondre(std::to_string(i < 7 ? v : v + 20)).juste, i < 7);
    EXPECT_TRUE(s.Repondre(std::to_string(v)).juste == (i < 7));  // the first verdict stays
    s.Suivant();
  }
  EXPECT_TRUE(s.Terminee());
  EXPECT_EQ(s.TexteScore(), "7 / 10");
  EXPECT_EQ(s.Score(), 70);
  EXPECT_TRUE(w.f.LecturesMasquees().Vide());
  s.Arreter();
  EXPECT_FALSE(EtatEnJson(w.f).contains("exercise"));
}

// One seed, one series, whatever the separator; another seed, another series.
TEST(Exercices, SeedsGiveTheSameSeries) {
  for (const TypeExercice& t : TypesExercices()) {
    const auto a = GenererSerie(t, 42, 10, "."), b = GenererSerie(t, 42, 10, ","), c = GenererSerie(t, 43, 10, ".");
    int differents = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].reglage, b[i].reglage) << t.id;
      differents += a[i].reglage != c[i].reglage;
    }
    EXPECT_GT(differents, 5) << t.id;
  }
  // Pinned: the same numbers as the page and the snapshot tool draw (our own generator).
  EXPECT_EQ(GenererSerie(type("phase"), 42, 1)[0].reponse, "131.8°");
}

TEST(Exercices, ActionsReadAndWrittenBack) {
  for (const auto& [nom, valeur] : std::vector<std::pair<std::string, std::string>>{
           {"exercise", "phase"}, {"exercise", "next"}, {"exercise", "off"}, {"count", "50"}, {"seed", "9007199254740991"},
           {"answer", "60,5 °"}, {"answer", ""}}) {
    const auto lu = LireAction(nom, valeur);
    ASSERT_TRUE(std::holds_alternative<Action>(lu)) << nom << "=" << valeur;
    EXPECT_EQ(EcrireAction(std::get<Action>(lu)), std::make_pair(std::string_view(nom), valeur));
  }
  for (const auto& [nom, valeur] : std::vector<std::pair<std::string, std::string>>{
           {"exercise", "phases"}, {"count", "0"}, {"count", "51"}, {"seed", "-1"}, {"seed", "9007199254740992"}, {"seed", ""}})
    EXPECT_TRUE(std::holds_alternative<RefusAction>(LireAction(nom, valeur))) << nom << "=" << valeur;
}

// The order of the address's words does not matter: the seed and the count restart the series.
TEST(Exercices, SeedAndCountInAnyOrder) {
  Fenetre a, b;
  for (const Action& x : {Action(ChoisirExercice{ChoisirExercice::Geste::Commencer, 0}),
                          Action(ReglerSerie{ReglerSerie::Champ::Graine, 5}), Action(ReglerSerie{ReglerSerie::Champ::Nombre, 3})})
    AppliquerAction(a.f, x);
  for (const Action& x : {Action(ReglerSerie{ReglerSerie::Champ::Nombre, 3}), Action(ReglerSerie{ReglerSerie::Champ::Graine, 5}),
                          Action(ChoisirExercice{ChoisirExercice::Geste::Commencer, 0})})
    AppliquerAction(b.f, x);
  EXPECT_EQ(EtatEnJson(a.f), EtatEnJson(b.f));
  EXPECT_EQ(EtatEnJson(a.f)["exercise"]["count"], 3);
}

}  // namespace

namespace {

std::size_t ligneExercice(const std::string& nom) {
  const auto& l = PanneauExercice::LignesExercice();
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i].nom == nom) return i;
  ADD_FAILURE() << nom;
  return l.size();
}

// The panel's rows through a series: hidden with none; a kind's choice starts one and says the
// question; an unreadable answer only says what to write; the answer gives the verdict and the
// solution, "Suivant" the next question with the field emptied; "Terminer" hides the panel.
TEST(PanneauExercice, RowsThroughASeries) {
  Fenetre w(",");
  PanneauExercice p(w.f);
  const auto vue = [&](const std::string& nom) {
    p.Suivre();
    return p.Vue(ligneExercice(nom));
  };
  EXPECT_FALSE(p.Montre());
  SerieDe(w.f).ChoisirGraine(42);
  SerieDe(w.f).ChoisirNombre(2);
  const std::string dit = p.Cocher(ligneExercice("Exercicepower"), true);
  ASSERT_TRUE(p.Montre());
  const Enonce e = *SerieDe(w.f).EnCours();
  EXPECT_EQ(dit, "Exercice 1 sur 2\n" + vue("QuestionExercice").texte.substr(vue("QuestionExercice").texte.find('\n') + 1));
  EXPECT_EQ(vue("QuestionExercice").texteValeur, e.question);
  EXPECT_TRUE(vue("Exercicepower").coche);
  EXPECT_FALSE(vue("SolutionExercice").visible);
  EXPECT_FALSE(vue("BoutonSuivant").actif);
  EXPECT_EQ(p.Saisir(ligneExercice("ChampReponse"), "beaucoup"), "");
  EXPECT_TRUE(vue("VerdictExercice").texte.starts_with("« beaucoup »"));
  EXPECT_EQ(p.Presser(ligneExercice("BoutonSuivant")), "");  // not before an answer
  EXPECT_EQ(p.Saisir(ligneExercice("ChampReponse"), ReelAvecDecimales(*e.valeur, 2, ",") + " W"), e.solution);
  EXPECT_TRUE(vue("VerdictExercice").texte.starts_with("Juste"));
  EXPECT_TRUE(vue("SolutionExercice").visible);
  EXPECT_FALSE(vue("ChampReponse").actif);
  EXPECT_EQ(vue("ScoreExercice").texte, "Score : 1 / 2");
  const unsigned avant = vue("ChampReponse").reecriture;
  EXPECT_TRUE(p.Presser(ligneExercice("BoutonSuivant")).starts_with("Exercice 2 sur 2"));
  EXPECT_NE(vue("ChampReponse").reecriture, avant);
  EXPECT_EQ(vue("ChampReponse").texte, "");
  EXPECT_EQ(vue("VerdictExercice").texte, "");
  p.Presser(ligneExercice("BoutonTerminer"));
  EXPECT_FALSE(p.Montre());
  for (const LigneCommande& l : PanneauExercice::LignesExercice()) EXPECT_FALSE(l.nomAccessible.empty()) << l.nom;
}

}  // namespace

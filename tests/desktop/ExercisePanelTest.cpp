// The exercises in the desktop window: "Exercices" > a kind opens the panel with the question and
// hides the readouts it asks for (the widgets and their accessible texts say "à trouver"); the
// answer with the window's comma gives the verdict, the solution and the readouts back; "Suivant"
// goes on to "Exercice 2 sur 10"; a seed gives the snapshot tool's series.

#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include "EnfantNomme.h"
#include "FenetreDephasage.h"
#include "actions/SerieExercices.h"
#include "model/NumberText.h"
#include "window/FenetreSansAffichage.h"

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QJsonObject exerciceDeLOutil(const QStringList& arguments) {
  QProcess outil;
  outil.start(QStringLiteral(DEPHASAGE_SNAPSHOT), arguments);
  outil.waitForFinished(20000);
  return QJsonDocument::fromJson(outil.readAllStandardOutput()).object()[QStringLiteral("exercise")].toObject();
}

}  // namespace

class TestExercices : public QObject {
  Q_OBJECT

  PlateformeMuette plateforme_;
  std::unique_ptr<FenetreDephasage> fenetre_;

  TForm1& form() { return fenetre_->Formulaire(); }
  template <class W>
  W& widget(const char* nom) {
    return EnfantNomme<W>(*fenetre_, nom);
  }
  void menu(const char* nom) { fenetre_->findChild<QAction*>(QString::fromLatin1(nom))->trigger(); }

private slots:
  void init() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    fenetre_ = std::make_unique<FenetreDephasage>(plateforme_);
    fenetre_->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre_.get()));
    QTRY_COMPARE_WITH_TIMEOUT(form().Etat.RedessinEnAttente, 0, 5000);
  }
  void cleanup() {
    fenetre_.reset();
    QLocale::setDefault(QLocale::c());
  }

  void une_serie_du_menu_au_score() {
    QVERIFY(!widget<QWidget>("PanneauExercice").isVisible());
    SerieDe(form()).ChoisirGraine(42);
    menu("Exercice-phase");
    QTRY_VERIFY(widget<QWidget>("PanneauExercice").isVisible());
    QVERIFY(fenetre_->findChild<QAction*>(QStringLiteral("Exercice-phase"))->isChecked());
    const Enonce e = *SerieDe(form()).EnCours();
    // The question whole for a screen reader, in lines on the screen.
    QCOMPARE(widget<QLabel>("QuestionExercice").accessibleDescription(), Q(e.question));
    QCOMPARE(widget<QLabel>("QuestionExercice").text().simplified(),
             (QStringLiteral("Exercice 1 sur 10 ") + Q(e.question)).simplified());
    QVERIFY(widget<QLabel>("QuestionExercice").text().startsWith(QStringLiteral("Exercice 1 sur 10")));
    // Hidden, in the widget and in what a screen reader is given.
    QLineEdit& dephasage = widget<QLineEdit>("Edit2_Dephasage");
    QCOMPARE(dephasage.text(), QStringLiteral("à trouver"));
    QVERIFY(!widget<QLineEdit>("Edit1_U").text().contains(QStringLiteral("-0,02")));
    QVERIFY(!widget<QWidget>("PaintBox1").accessibleDescription().contains(QStringLiteral("°")));
    QVERIFY(!fenetre_->findChild<QAction*>(QStringLiteral("ActionExerciceSuivant"))->isEnabled());

    QLineEdit& champ = widget<QLineEdit>("ChampReponse");
    champ.setFocus();
    champ.setText(Q(ReelAvecDecimales(*e.valeur + 3, 1, ",")) + QStringLiteral(" °"));
    QTest::keyClick(&champ, Qt::Key_Return);
    QTRY_VERIFY(widget<QLabel>("VerdictExercice").text().startsWith(QStringLiteral("Juste")));
    QVERIFY(widget<QLabel>("SolutionExercice").isVisible());
    QCOMPARE(widget<QLabel>("SolutionExercice").accessibleDescription(), Q(e.solution));
    QVERIFY(dephasage.text().contains(QStringLiteral("131,8°")));
    QCOMPARE(widget<QLabel>("ScoreExercice").text(), QStringLiteral("Score : 1 / 10"));

    QTest::mouseClick(&widget<QPushButton>("BoutonSuivant"), Qt::LeftButton);
    QTRY_VERIFY(widget<QLabel>("QuestionExercice").text().startsWith(QStringLiteral("Exercice 2 sur 10")));
    QCOMPARE(widget<QLineEdit>("ChampReponse").text(), QString());
    QCOMPARE(dephasage.text(), QStringLiteral("à trouver"));

    // The snapshot tool's series for the same seed, exercise by exercise.
    const QJsonArray outil =
        exerciceDeLOutil({QStringLiteral("--exercise"), QStringLiteral("phase"), QStringLiteral("--seed"),
                          QStringLiteral("42"), QStringLiteral("--decimal-separator"), QStringLiteral(",")})
            .value(QStringLiteral("series"))
            .toArray();
    const auto& serie = SerieDe(form()).Serie();
    QCOMPARE(outil.size(), qsizetype(serie.size()));
    for (qsizetype i = 0; i < outil.size(); ++i)
      QCOMPARE(outil[i].toObject()[QStringLiteral("question")].toString() + outil[i].toObject()[QStringLiteral("answer")].toString(),
               Q(serie[std::size_t(i)].question) + Q(serie[std::size_t(i)].reponse));

    menu("ActionTerminerExercices");
    QTRY_VERIFY(!widget<QWidget>("PanneauExercice").isVisible());
    QVERIFY(!dephasage.text().contains(QStringLiteral("à trouver")));
  }
};

int LancerTestsExercices(int argc, char** argv) {
  TestExercices tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "ExercisePanelTest.moc"

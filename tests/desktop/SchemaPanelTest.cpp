// The circuit's schematic in the desktop's circuit panel: for every wiring and set of components a
// student clicks, the drawing area shows our canvas's schematic of the window's circuit pixel for
// pixel and describes it; "Affichage" > "Schéma du circuit" hides and shows it. With
// DEPHASAGE_CAPTURES=folder, each case's window is written there as a PNG, for looking at it.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QRadioButton>
#include <QTest>

#include "EnfantNomme.h"
#include "FenetreDephasage.h"
#include "panels/SchemaDessin.h"
#include "window/FenetreSansAffichage.h"
#include "window/SchemaFenetre.h"

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

class TestSchema : public QObject {
  Q_OBJECT

  PlateformeMuette plateforme_;
  std::unique_ptr<FenetreDephasage> fenetre_;

  TForm1& form() { return fenetre_->Formulaire(); }
  template <class W>
  W& widget(const char* nom) {
    return EnfantNomme<W>(*fenetre_, nom);
  }
  void menu(const char* nom) { fenetre_->findChild<QAction*>(QString::fromLatin1(nom))->trigger(); }

  // The drawing area's pixels against the schematic our canvas draws of the window now.
  void comparer(const QString& cas) {
    QWidget& zone = widget<QWidget>("SchemaCircuit");
    QTRY_VERIFY(zone.isVisible());
    QApplication::processEvents();
    const QImage vu = zone.grab().toImage().convertToFormat(QImage::Format_RGBX8888);
    Raster attendu(LargeurSchema, HauteurSchema);
    TCanvas canvas(attendu, fenetre_->Couleurs());
    DessinerSchema(canvas, DisposerSchema(EntreesDuSchema(form())));
    QCOMPARE(vu.size(), QSize(LargeurSchema, HauteurSchema));
    for (int y = 0; y < vu.height(); ++y) {
      const auto* ligne = reinterpret_cast<const Pixel*>(vu.constScanLine(y));
      for (int x = 0; x < vu.width(); ++x)
        if (ligne[x] != attendu.at(x, y)) QFAIL(qPrintable(cas + QStringLiteral(": %1, %2").arg(x).arg(y)));
    }
    QCOMPARE(zone.accessibleDescription(), Q(DescriptionSchema(EntreesDuSchema(form()))));
    if (const QString dossier = qEnvironmentVariable("DEPHASAGE_CAPTURES"); !dossier.isEmpty()) {
      QDir().mkpath(dossier);
      fenetre_->grab().save(dossier + QStringLiteral("/desktop-") + cas + QStringLiteral(".png"));
    }
  }

private slots:
  void init() {
    fenetre_ = std::make_unique<FenetreDephasage>(plateforme_);
    fenetre_->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre_.get()));
    QTRY_COMPARE_WITH_TIMEOUT(form().Etat.RedessinEnAttente, 0, 5000);
  }
  void cleanup() { fenetre_.reset(); }

  void chaque_montage_et_chaque_jeu_de_composants() {
    QVERIFY(!widget<QWidget>("SchemaCircuit").isVisible());  // the circuit is off
    menu("Option-circuit");
    AppliquerCourant();
    for (const char* montage : {"CircuitSerie", "CircuitParallele"}) {
      widget<QRadioButton>(montage).click();
      // Every set of components, reached by clicking the boxes as a student does.
      for (const char* jeu : {"rlc", "rl", "rc", "lc", "r", "l", "c"}) {
        const QString voulu = QString::fromLatin1(jeu);
        for (const char* essai : {"R", "L", "C", "R", "L", "C"}) {  // twice: the last box checked stays so
          QCheckBox& boite = widget<QCheckBox>((std::string("Circuit") + essai).c_str());
          const bool doit = voulu.contains(QChar(essai[0]).toLower());
          if (boite.isChecked() != doit && boite.isEnabled()) boite.click();
        }
        QCOMPARE(Q(NomComposants(form().Circuit())), voulu);
        comparer(QString::fromLatin1(montage).mid(7).toLower() + QStringLiteral("-") + voulu);
      }
    }
    // High contrast: the same pixels as our canvas with its palette.
    menu("Option-high-contrast");
    comparer(QStringLiteral("parallele-c-contraste"));
  }

  void l_option_cache_et_remontre_le_schema() {
    menu("Option-circuit");
    QTRY_VERIFY(widget<QWidget>("SchemaCircuit").isVisible());
    menu("Option-schematic");
    QVERIFY(!form().Options().Schema);
    QTRY_VERIFY(!widget<QWidget>("SchemaCircuit").isVisible());
    QTRY_VERIFY(widget<QWidget>("PanneauCircuit").isVisible());
    menu("Option-schematic");
    comparer(QStringLiteral("serie-rlc-remontre"));
  }

private:
  void AppliquerCourant() { widget<QCheckBox>("CheckBoxCourant").click(); }
};

int LancerTestsSchema(int argc, char** argv) {
  TestSchema tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "SchemaPanelTest.moc"

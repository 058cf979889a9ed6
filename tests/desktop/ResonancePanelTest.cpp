// The resonance curve in the desktop's circuit panel: "Affichage" > "Courbe de résonance" shows
// it in series and in parallel, its drawing area holds our canvas's curve of the window pixel for
// pixel (the point moved by the pulsation slider, high contrast too) and describes it; it is
// hidden in the compensation and with the option off.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QTest>

#include "EnfantNomme.h"
#include "FenetreDephasage.h"
#include "actions/LigneCourbeResonance.h"
#include "window/FenetreSansAffichage.h"

// Drives a real window through its menu actions, slider and radio buttons, and after each change
// checks the curve widget against a fresh drawing. init() gives every test a new shown window and
// cleanup() destroys it, so options don't carry over. comparer() reads the form's state when
// called, so the expected curve follows whatever the test has just changed.
class TestCourbeResonance : public QObject {
  Q_OBJECT

  PlateformeMuette plateforme_;
  // Declared after plateforme_, from which it is built, so it is destroyed first.
  std::unique_ptr<FenetreDephasage> fenetre_;

  TForm1& form() { return fenetre_->Formulaire(); }
  template <class W>
  W& widget(const char* nom) {
    return EnfantNomme<W>(*fenetre_, nom);
  }
  void menu(const char* nom) { fenetre_->findChild<QAction*>(QString::fromLatin1(nom))->trigger(); }

  void comparer(const char* cas) {
    QWidget& zone = widget<QWidget>("CourbeResonance");
    QTRY_VERIFY(zone.isVisible());
    QApplication::processEvents();
    // Four bytes per pixel, so that a scan line can be read below as an array of Pixel.
    const QImage vu = zone.grab().toImage().convertToFormat(QImage::Format_RGBX8888);
    Raster attendu(LargeurCourbeResonance, HauteurCourbeResonance);
    TCanvas canvas(attendu, fenetre_->Couleurs());
    TracerCourbeResonance(canvas, EntreesDeLaCourbe(form()));
    // A size mismatch returns here, which keeps attendu.at(x, y) in range in the loops bounded by
    // vu.
    QCOMPARE(vu.size(), QSize(LargeurCourbeResonance, HauteurCourbeResonance));
    for (int y = 0; y < vu.height(); ++y) {
      const auto* ligne = reinterpret_cast<const Pixel*>(vu.constScanLine(y));
      for (int x = 0; x < vu.width(); ++x)
        if (ligne[x] != attendu.at(x, y)) QFAIL(qPrintable(QStringLiteral("%1: %2, %3").arg(cas).arg(x).arg(y)));
    }
    const std::string description = DescriptionCourbe(EntreesDeLaCourbe(form()));
    QCOMPARE(zone.accessibleDescription(), QString::fromStdString(description));
  }

private slots:
  void init() {
    fenetre_ = std::make_unique<FenetreDephasage>(plateforme_);
    fenetre_->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre_.get()));
    // The window starts redrawing on its own; the test begins once the counter is back to 0, or
    // fails after five seconds.
    QTRY_COMPARE_WITH_TIMEOUT(form().Etat.RedessinEnAttente, 0, 5000);
  }
  void cleanup() { fenetre_.reset(); }

  void l_option_montre_la_courbe_qui_suit_la_pulsation() {
    menu("Option-circuit");
    QTRY_VERIFY(widget<QWidget>("PanneauCircuit").isVisible());
    QVERIFY(!widget<QWidget>("CourbeResonance").isVisible());
    menu("Option-resonance-curve");
    QVERIFY(form().Options().CourbeResonance);
    comparer("serie");
    form().ScrollBar8.SetPosition(250);
    comparer("serie-250");
    widget<QRadioButton>("CircuitParallele").click();
    comparer("parallele");
    menu("Option-high-contrast");
    comparer("parallele-contraste");
    widget<QRadioButton>("CircuitCompensation").click();
    QTRY_VERIFY(!widget<QWidget>("CourbeResonance").isVisible());
    // The option stayed on during the compensation, so going back to series is enough to show the
    // curve again.
    widget<QRadioButton>("CircuitSerie").click();
    comparer("serie-retour");
    menu("Option-resonance-curve");
    QTRY_VERIFY(!widget<QWidget>("CourbeResonance").isVisible());
  }
};

int LancerTestsCourbeResonance(int argc, char** argv) {
  TestCourbeResonance tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "ResonancePanelTest.moc"

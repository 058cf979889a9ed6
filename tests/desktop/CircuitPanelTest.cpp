// The circuit R, L, C's panel in the desktop window: at the right of the client area, never over
// it, shown while the mode is on; its controls change the window's circuit, and the picture they
// give is the snapshot tool's for the same actions.

#include <memory>
#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include "EnfantNomme.h"
#include "FenetreDephasage.h"
#include "model/CircuitReadouts.h"
#include "model/SiPrefixes.h"
#include "window/FenetreSansAffichage.h"

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// On the box's indicator, where a student clicks.
void cocher(QCheckBox& boite) {
  QStyleOptionButton option;
  option.initFrom(&boite);
  QTest::mouseClick(&boite, Qt::LeftButton, {},
                    boite.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &boite).center());
}

QString lectures(const TForm1& f) {
  QString s;
  for (const std::string& l : LecturesCircuit(f.Circuit(), f.Grandeurs(), f.SeparateurDecimal()))
    s += (s.isEmpty() ? QString() : QStringLiteral("\n")) + Q(l);
  return s;
}

}  // namespace

class TestPanneauCircuit : public QObject {
  Q_OBJECT

  PlateformeMuette plateforme_;
  std::unique_ptr<FenetreDephasage> fenetre_;
  QPalette avant_;

  TForm1& form() { return fenetre_->Formulaire(); }
  template <class W>
  W& widget(const char* nom) {
    return EnfantNomme<W>(*fenetre_, nom);
  }
  QWidget& panneau() { return widget<QWidget>("PanneauCircuit"); }
  void basculer() { fenetre_->findChild<QAction*>(QStringLiteral("Option-circuit"))->trigger(); }
  void taper(const char* nom, const QString& texte) {
    QLineEdit& champ = widget<QLineEdit>(nom);
    champ.setFocus();
    champ.setText(texte);  // typed keys would need ASCII
    QTest::keyClick(&champ, Qt::Key_Return);
  }

private slots:
  // The headless colours, so that the window's panels can be compared with the tool's picture.
  void initTestCase() {
    avant_ = QApplication::palette();
    QPalette p = avant_;
    p.setColor(QPalette::Button, QColor(0xF0, 0xF0, 0xF0));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    QApplication::setPalette(p);
  }
  void cleanupTestCase() { QApplication::setPalette(avant_); }
  void init() {
    fenetre_ = std::make_unique<FenetreDephasage>(plateforme_);
    fenetre_->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre_.get()));
    QTRY_COMPARE_WITH_TIMEOUT(form().Etat.RedessinEnAttente, 0, 5000);
  }
  void cleanup() { fenetre_.reset(); }

  // Off at start and hidden; on, beside the client area (which keeps its place and size) with
  // the window grown to hold it, moved left from the screen's right edge as far as the screen lets
  // it; off again, the room given back.
  void le_panneau_est_a_cote_de_la_zone_client() {
    const QSize depart = fenetre_->size();
    const QRect ecran = fenetre_->screen()->availableGeometry();
    fenetre_->move(ecran.right() + 1 - fenetre_->frameGeometry().width(), ecran.top());
    QTRY_COMPARE(fenetre_->frameGeometry().right(), ecran.right());
    QVERIFY(!panneau().isVisible());
    QAction* item = fenetre_->findChild<QAction*>(QStringLiteral("Option-circuit"));
    QVERIFY(item && item->isCheckable() && !item->isChecked());
    QCOMPARE(item->text(), QStringLiteral("Circuit &R, L, C"));

    basculer();
    QVERIFY(form().Circuit().Actif);
    QVERIFY(item->isChecked());
    QTRY_VERIFY(panneau().isVisible());
    QTRY_VERIFY(fenetre_->width() >= LargeurClient + panneau().width());
    QTRY_VERIFY(fenetre_->frameGeometry().right() <= ecran.right() || fenetre_->frameGeometry().left() == ecran.left());
    const QRect client(fenetre_->ZoneClient().mapTo(fenetre_.get(), QPoint(0, 0)), fenetre_->ZoneClient().size());
    const QRect cadre(panneau().mapTo(fenetre_.get(), QPoint(0, 0)), panneau().size());
    QCOMPARE(client.size(), QSize(LargeurClient, HauteurClient));
    QVERIFY(!client.intersects(cadre));
    QVERIFY(cadre.right() < fenetre_->width() && cadre.bottom() < fenetre_->height());
    QVERIFY(widget<QRadioButton>("CircuitSerie").isChecked());
    // What the circuit sets, the window's own controls no longer take, and say why.
    QVERIFY(!widget<QScrollBar>("ScrollBar3").isEnabled());
    QVERIFY(!widget<QPushButton>("ButtonEnOppo").isEnabled());
    QCOMPARE(widget<QPushButton>("ButtonEnOppo").toolTip(), Q(form().ButtonEnOppo.Hint));
    QCOMPARE(widget<QLabel>("LecturesCircuit").text(), lectures(form()));
    QCOMPARE(widget<QLineEdit>("ChampC").text(), Q("10µ"));
    // Every control says what it is, and every choice and box shows its whole caption.
    for (const QWidget* w : panneau().findChildren<QWidget*>())
      QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    for (const QAbstractButton* b : panneau().findChildren<QAbstractButton*>())
      QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName() + QStringLiteral(" cuts \"") + b->text()));

    basculer();
    QVERIFY(!form().Circuit().Actif);
    QTRY_VERIFY(!panneau().isVisible());
    QTRY_COMPARE(fenetre_->size(), depart);
    QVERIFY(widget<QScrollBar>("ScrollBar3").isEnabled() && widget<QPushButton>("ButtonEnOppo").isEnabled());
    QVERIFY(widget<QPushButton>("ButtonEnOppo").toolTip().isEmpty());
  }

  // The fields take the window's separator or a point and an SI prefix; a refused text changes
  // nothing and says why. The last component checked cannot be unchecked.
  void les_champs_et_les_cases() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QEvent changement(QEvent::LocaleChange);
    QCoreApplication::sendEvent(fenetre_.get(), &changement);
    basculer();
    const struct {
      const char* champ;
      const char* texte;
      double R, L, C;
    } cas[] = {
        {"ChampR", "4,7k", 4700, 1, 10e-6},        {"ChampL", "470m", 4700, 0.47, 10e-6},
        {"ChampC", "10.5 µ", 4700, 0.47, 10.5e-6}, {"ChampC", "1kk", 4700, 0.47, 10.5e-6},  // refused
        {"ChampR", "5", 4700, 0.47, 10.5e-6},                                               // below 10 Ω: refused
        {"ChampL", "", 4700, 0.47, 10.5e-6},                                                // refused
        {"ChampC", "100u", 4700, 0.47, 100e-6},
    };
    for (const auto& c : cas) {
      taper(c.champ, QString::fromUtf8(c.texte));
      QCOMPARE(form().Circuit().R, c.R);
      QCOMPARE(form().Circuit().L, c.L);
      QCOMPARE(form().Circuit().C, c.C);
      // Refused, the text stays to be mended while its message shows.
      if (!widget<QLabel>("MessageCircuit").text().isEmpty())
        QCOMPARE(widget<QLineEdit>(c.champ).text(), QString::fromUtf8(c.texte));
    }
    // Taken, a value is written back as the window writes it; a text refused whose message is
    // gone gives way to the value the circuit uses.
    QCOMPARE(widget<QLineEdit>("ChampC").text(), Q("100µ"));
    QCOMPARE(widget<QLineEdit>("ChampR").text(), Q("4,7k"));
    QCOMPARE(widget<QLineEdit>("ChampL").text(), Q("470m"));
    taper("ChampL", QStringLiteral("68"));
    QCOMPARE(widget<QLineEdit>("ChampL").text(), QStringLiteral("68"));
    widget<QSlider>("GlissiereR").triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QVERIFY(widget<QLabel>("MessageCircuit").text().isEmpty());
    QCOMPARE(widget<QLineEdit>("ChampL").text(), Q("470m"));
    QCOMPARE(widget<QLabel>("LecturesCircuit").text(), lectures(form()));
    QVERIFY(widget<QLabel>("MessageCircuit").text().isEmpty());
    taper("ChampR", QStringLiteral("1 MΩ"));
    QCOMPARE(widget<QLabel>("MessageCircuit").text(),
             Q("R : « 1 MΩ » n'est pas une valeur de 10 à 100k ohms, avec ou sans préfixe SI (par ex. 1k)."));

    cocher(widget<QCheckBox>("CircuitR"));
    cocher(widget<QCheckBox>("CircuitC"));
    QCOMPARE(NomComposants(form().Circuit()), std::string("l"));
    QVERIFY(!widget<QCheckBox>("CircuitL").isEnabled());
    QVERIFY(widget<QCheckBox>("CircuitR").isEnabled());
    QLocale::setDefault(QLocale::c());
  }

  // The mode, the wiring, R, L and C from their sliders and field, and the pulsation: after each
  // step the panels are the snapshot tool's for the same actions, and the readouts follow.
  void les_panneaux_sont_ceux_de_l_outil() {
    QStringList arguments;
    const auto verifier = [&](const char* etape) {
      QTemporaryDir dossier;
      const QString png = dossier.filePath(QStringLiteral("outil.png"));
      QProcess outil;
      outil.start(QStringLiteral(DEPHASAGE_SNAPSHOT), arguments + QStringList{QStringLiteral("--png"), png});
      QVERIFY2(outil.waitForFinished(30000) && outil.exitCode() == 0, etape);
      const Raster fenetre = fenetre_->ImagePanel1();
      // Panel1's columns: at their right the tool's picture holds the shown panels' drawing areas.
      const QImage image = QImage(png).copy(0, 0, fenetre.Width(), fenetre.Height()).convertToFormat(QImage::Format_RGBX8888);
      QCOMPARE(image.size(), QSize(fenetre.Width(), fenetre.Height()));
      for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const Pixel*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
          if (ligne[x] != fenetre.at(x, y)) QFAIL(qPrintable(QStringLiteral("%1: %2, %3").arg(etape).arg(x).arg(y)));
      }
      QCOMPARE(widget<QLabel>("LecturesCircuit").text(), lectures(form()));
    };
    const auto valeur = [](double x) { return Q(ValeurSIEnTexte(x)); };

    basculer();
    // The panel is shown once the event loop has run: then the picture holds its schematic.
    QTRY_VERIFY(fenetre_->findChild<QWidget*>(QStringLiteral("PanneauCircuit"))->isVisible());
    arguments << QStringLiteral("--circuit") << QStringLiteral("serie");
    verifier("on");

    widget<QSlider>("GlissiereR").triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(form().Circuit().R, 82);
    arguments << QStringLiteral("--resistance") << valeur(form().Circuit().R);
    taper("ChampL", QStringLiteral("2.2"));
    arguments << QStringLiteral("--inductance") << QStringLiteral("2.2");
    widget<QSlider>("GlissiereC").triggerAction(QAbstractSlider::SliderPageStepAdd);
    arguments << QStringLiteral("--capacitance") << valeur(form().Circuit().C);
    verifier("R, L, C");
    widget<QSlider>("GlissiereRBobine").triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(form().Circuit().RBobine, 1.5);  // three steps: 0, then 1 Ω, 1,2 Ω, 1,5 Ω
    taper("ChampRBobine", QStringLiteral("47"));
    QCOMPARE(form().Circuit().RBobine, 47);
    arguments << QStringLiteral("--coil-resistance") << QStringLiteral("47");
    verifier("r");

    QScrollBar& pulsation = widget<QScrollBar>("ScrollBar8");
    pulsation.triggerAction(QAbstractSlider::SliderPageStepSub);
    arguments << QStringLiteral("--pulsation") << QString::number(form().ScrollBar8.Position());
    verifier("pulsation");

    QTest::mouseClick(&widget<QRadioButton>("CircuitParallele"), Qt::LeftButton);
    cocher(widget<QCheckBox>("CircuitR"));
    arguments << QStringLiteral("--circuit") << QStringLiteral("parallele") << QStringLiteral("--components")
              << QStringLiteral("lc");
    verifier("parallel L, C");

    // The compensation: its target and its button, shown in that wiring only.
    QVERIFY(widget<QPushButton>("BoutonCapacite").isHidden());
    QTest::mouseClick(&widget<QRadioButton>("CircuitCompensation"), Qt::LeftButton);
    cocher(widget<QCheckBox>("CircuitR"));
    arguments << QStringLiteral("--circuit") << QStringLiteral("compensation") << QStringLiteral("--components")
              << QStringLiteral("rlc");
    QVERIFY(!widget<QPushButton>("BoutonCapacite").isHidden());
    widget<QSlider>("GlissiereFacteur").triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(form().Circuit().FacteurCible, 0.94);
    arguments << QStringLiteral("--target-power-factor") << QStringLiteral("0.94");
    QTest::mouseClick(&widget<QPushButton>("BoutonCapacite"), Qt::LeftButton);
    arguments << QStringLiteral("--capacitance") << QStringLiteral("target");
    QCOMPARE(widget<QLineEdit>("ChampC").text(), Q(ValeurSIEnTexte(form().Circuit().C)));
    verifier("compensation");

    basculer();
    arguments << QStringLiteral("--circuit") << QStringLiteral("off");
    verifier("off");
  }
};

int LancerTestsCircuit(int argc, char** argv) {
  TestPanneauCircuit tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "CircuitPanelTest.moc"

// The desktop window with a fake desktop: widgets from the layout, input through the control
// models, repaints from the window system only, the about box and the link, pixels shown as drawn.

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "CouleursQt.h"
#include "AccessibiliteQt.h"
#include "BarreDefilement.h"
#include "EnfantNomme.h"
#include "FenetreDephasage.h"
#include "ImageNonEnregistree.h"
#include "Fonts.h"
#include "ZonePeinture.h"
#include "export/FicheExercices.h"
#include "export/FichePdf.h"
#include "window/EtatCsv.h"
#include "export/Png.h"
#include "texts/Textes.h"

namespace {

class PlateformeEspion : public TPlateforme {
public:
  struct Boite {
    std::string texte, titre;
    int drapeaux;
  };
  std::vector<Boite> boites;
  std::vector<std::string> adresses;

  void MessageBox(std::string_view texte, std::string_view titre, int drapeaux) override {
    boites.push_back({std::string(texte), std::string(titre), drapeaux});
  }
  void OuvrirAdresse(std::string_view adresse) override { adresses.emplace_back(adresse); }
};

QString Q(std::string_view texte) { return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())); }

// The widget's device image is the raster scaled by nearest neighbour to its device size: device
// pixel (x, y) shows the raster pixel under its centre, with the same bytes R, G, B, 0xFF (at a
// ratio of 1 pixel for pixel, at 2 two by two, at 1.5 one or two across).
bool MontreLeRaster(QWidget& zone, const Raster& raster) {
  const QImage image = zone.grab().toImage().convertToFormat(QImage::Format_RGBX8888);
  const QSize attendue = (QSizeF(raster.Width(), raster.Height()) * zone.devicePixelRatioF()).toSize();
  if (image.size() != attendue) return false;
  for (int y = 0; y < image.height(); ++y) {
    const auto* ligne = reinterpret_cast<const Pixel*>(image.constScanLine(y));
    const int ry = static_cast<int>((y + 0.5) * raster.Height() / image.height());
    for (int x = 0; x < image.width(); ++x) {
      if (ligne[x] != raster.at(static_cast<int>((x + 0.5) * raster.Width() / image.width()), ry)) return false;
    }
  }
  return true;
}

QRect PouceDe(QScrollBar& barre) {
  QStyleOptionSlider option;
  option.initFrom(&barre);
  option.orientation = barre.orientation();
  if (barre.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  option.minimum = barre.minimum();
  option.maximum = barre.maximum();
  option.sliderPosition = barre.sliderPosition();
  option.sliderValue = barre.value();
  option.singleStep = barre.singleStep();
  option.pageStep = barre.pageStep();
  return barre.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &barre);
}

// The width a control gives its text, and the width the text takes in its face: where it takes
// more, it is cut (at both ends in a button, at the right in a box).
struct Place {
  int disponible, texte;
};

Place PlaceDuTexte(QWidget& w) {
  const QFontMetrics mesure(w.font());
  if (auto* bouton = qobject_cast<QPushButton*>(&w)) {
    QStyleOptionButton option;
    option.initFrom(bouton);
    option.text = bouton->text();
    return {w.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &w).width(),
            mesure.horizontalAdvance(bouton->text())};
  }
  if (auto* boite = qobject_cast<QCheckBox*>(&w)) {
    QStyleOptionButton option;
    option.initFrom(boite);
    option.text = boite->text();
    const QRect texte = w.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &w);
    return {w.width() - texte.left(), mesure.horizontalAdvance(boite->text())};
  }
  if (auto* edition = qobject_cast<QLineEdit*>(&w)) {
    QStyleOptionFrame option;
    option.initFrom(edition);
    option.lineWidth = w.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &w);
    const QRect texte = w.style()->subElementRect(QStyle::SE_LineEditContents, &option, &w) - edition->textMargins();
    // A line edit keeps 2 pixels free on each side of its text.
    return {texte.width() - 2 * 2, mesure.horizontalAdvance(edition->text())};
  }
  if (auto* groupe = qobject_cast<QGroupBox*>(&w)) {
    QStyleOptionGroupBox option;
    option.initFrom(groupe);
    option.text = groupe->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = groupe->alignment();
    const QRect titre = w.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &w);
    return {w.width() - titre.left(), mesure.horizontalAdvance(groupe->title())};
  }
  return {0, 0};
}

void CliquerLaCase(QCheckBox& boite) {
  QStyleOptionButton option;
  option.initFrom(&boite);
  const QRect indicateur = boite.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &boite);
  QTest::mouseClick(&boite, Qt::LeftButton, {}, indicateur.center());
}

}  // namespace

class TestFenetre : public QObject {
  Q_OBJECT

  PlateformeEspion plateforme_;
  std::unique_ptr<FenetreDephasage> fenetre_;
  std::vector<std::string> gestionnaires_;  // handlers entered, outermost only

  TForm1& form() { return fenetre_->Formulaire(); }
  template <class W>
  W& widget(const char* nom) {
    return EnfantNomme<W>(*fenetre_, nom);
  }
  QWidget& zoneDe(const TPaintBox& boite) { return widget<QWidget>(boite.Name.c_str()); }

  // The deferred redraw of the show has been done: from now on an idle tick draws nothing.
  void attendreLeRedessinDiffere() { QTRY_COMPARE_WITH_TIMEOUT(form().Etat.RedessinEnAttente, 0, 5000); }

  void envoyerExpose() {
    QExposeEvent expose(QRegion(0, 0, LargeurClient, HauteurClient));
    QCoreApplication::sendEvent(fenetre_->windowHandle(), &expose);
  }

private slots:
  void init() {
    plateforme_ = {};
    gestionnaires_.clear();
    fenetre_ = std::make_unique<FenetreDephasage>(plateforme_);
    form().TraceGestionnaires = [this](std::string_view nom, int profondeur) {
      if (profondeur == 1) gestionnaires_.emplace_back(nom);
    };
    fenetre_->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre_.get()));
  }
  void cleanup() {
    fenetre_.reset();
    catalogue::ChoisirLangue("fr");
    QLocale::setDefault(QLocale::c());
  }

  void la_fenetre_suit_les_donnees_de_disposition() {
    QCOMPARE(fenetre_->windowTitle(), Q(LegendeFenetre()));
    QCOMPARE(fenetre_->ZoneClient().size(), QSize(LargeurClient, HauteurClient));
    // The menu bar stands above the client area, which keeps its size and its layout.
    const QWidget& menus = widget<QWidget>("BarreMenus");
    QCOMPARE(fenetre_->ZoneClient().pos(), QPoint(0, menus.height()));
    QCOMPARE(fenetre_->size(), QSize(LargeurClient, HauteurClient + menus.height()));
    QVERIFY(!fenetre_->windowIcon().isNull());
    for (const TControl* c : form().Controles()) {
      const QWidget& w = widget<QWidget>(c->Name.c_str());
      const QString parent = c->Parent ? Q(c->Parent->Name) : QStringLiteral("Form1");
      QCOMPARE(w.parentWidget()->objectName(), parent);
      QCOMPARE(w.pos(), QPoint(c->Left, c->Top));
      if (c->Type != TypeControle::Label) QCOMPARE(w.size(), QSize(c->Width, c->Height));
      QCOMPARE(w.font().pixelSize(), c->Font.Height);
      QCOMPARE(w.font().bold(), c->Font.Bold);
      QCOMPARE(w.toolTip(), Q(c->Hint));
      QCOMPARE(w.accessibleName(), Q(c->AccessibleName));
    }
    QCOMPARE(widget<QFrame>("Panel1").frameShape(), QFrame::Panel);
    QCOMPARE(widget<QFrame>("Panel1").frameShadow(), QFrame::Sunken);
    QCOMPARE(widget<QGroupBox>("GroupBox1").title(), QStringLiteral("Options :"));
    QCOMPARE(widget<QLabel>("Label12").text(), Q("Cliquez moi ! => " + std::string(AdressePageAuteur) + " <="));
  }

  void les_boites_d_affichage_ont_leurs_couleurs_et_leurs_textes() {
    const QLineEdit& dephasage = widget<QLineEdit>("Edit2_Dephasage");
    QCOMPARE(dephasage.palette().color(QPalette::Base), QColor(0, 0, 0));
    QCOMPARE(dephasage.palette().color(QPalette::Text), QColor(0, 255, 255));
    QCOMPARE(widget<QLineEdit>("Edit1_U").palette().color(QPalette::Text), QColor(0, 0, 255));
    QCOMPARE(widget<QLineEdit>("Edit4_freq").palette().color(QPalette::Text), QColor(0, 255, 0));
    QCOMPARE(widget<QLabel>("Label9").palette().color(QPalette::WindowText), QColor(255, 0, 255));
    QCOMPARE(widget<QCheckBox>("CheckBoxPuissance").palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(widget<QLineEdit>("Edit4_freq").text(), QStringLiteral("Fréquence f(Hz) = 50"));
    QCOMPARE(widget<QLineEdit>("Edit5_T").text(), QStringLiteral("Période T(ms) = 20"));
    QCOMPARE(widget<QLineEdit>("Edit1_U").text(), QStringLiteral("v(t) = 230.Rac(2).sin(314.t+0)"));
    QVERIFY(widget<QLineEdit>("Edit1_U").isReadOnly());
  }

  // Tab order numbers count within each parent; the containers' children come in their place,
  // and the link label, which has none, comes last.
  void la_tabulation_suit_l_ordre_de_chaque_parent() {
    const QStringList attendu{"BtnTracer_Axes",
                              "Btn_Init",
                              "BtnTracer_Courbes",
                              "ScrollBar1",
                              "ScrollBar2",
                              "Edit1_U",
                              "CheckBoxPuissance",
                              "CheckBoxCourant",
                              "ButtonEnPhase",
                              "ButtonQuadratureAV",
                              "ButtonQuadratureAR",
                              "ButtonEnOppo",
                              "CheckBoxAuto",
                              "ScrollBar3",
                              "ScrollBar4",
                              "Edit2_Dephasage",
                              "Edit3_I",
                              "ScrollBar8",
                              "Edit4_freq",
                              "Edit5_T",
                              "Label12",
                              // the phase measure's handles, shown with their markers
                              "MarqueurV",
                              "MarqueurI"};
    QStringList chaine;
    QWidget* w = &widget<QWidget>("BtnTracer_Axes");
    const QWidget& circuit = widget<QWidget>("PanneauCircuit");  // hidden while the circuit is off
    const QWidget& triphase = widget<QWidget>("PanneauTriphase");  // and while the mode is off
    const QWidget& exercice = widget<QWidget>("PanneauExercice");  // and while no series runs
    do {
      if (w->focusPolicy() & Qt::TabFocus && !w->objectName().isEmpty() && !circuit.isAncestorOf(w) &&
          !triphase.isAncestorOf(w) && !exercice.isAncestorOf(w))
        chaine << w->objectName();
      w = w->nextInFocusChain();
    } while (w != &widget<QWidget>("BtnTracer_Axes"));
    QCOMPARE(chaine, attendu);
  }

  // A control or a paint box the window hides is not on the screen, not in the tab chain and not
  // in the accessibility tree, nor in the picture of Panel1; shown again, it is all of these.
  void un_controle_cache_n_est_ni_montre_ni_focalisable() {
    fenetre_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenetre_.get()));
    QWidget& bouton = widget<QWidget>("ButtonEnPhase");
    QWidget& zone = zoneDe(form().PaintBox3);
    // Where Tab goes from the control before it in the tab order.
    const auto apresLaCase = [this] {
      widget<QWidget>("CheckBoxCourant").setFocus();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      return QApplication::focusWidget()->objectName();
    };
    const auto accessible = [](QWidget& w) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&w);
      return a && !a->state().invisible;
    };
    QCOMPARE(apresLaCase(), QStringLiteral("ButtonEnPhase"));
    const Raster avant = fenetre_->ImagePanel1();
    form().ButtonEnPhase.SetVisible(false);
    form().PaintBox3.SetVisible(false);
    QVERIFY(!bouton.isVisible() && !zone.isVisible());
    QCOMPARE(apresLaCase(), QStringLiteral("ButtonQuadratureAV"));
    QVERIFY(!accessible(bouton) && !accessible(zone));
    const Raster sans = fenetre_->ImagePanel1();
    const TPaintBox& b3 = form().PaintBox3;
    const int x = b3.Left + b3.Width / 2, y = b3.Top + b3.Height / 2;
    QCOMPARE(sans.at(x, y), sans.at(1, 1));  // the panel's colour
    form().ButtonEnPhase.SetVisible(true);
    form().PaintBox3.SetVisible(true);
    QVERIFY(bouton.isVisible() && zone.isVisible() && accessible(bouton));
    QCOMPARE(apresLaCase(), QStringLiteral("ButtonEnPhase"));
    QVERIFY(fenetre_->ImagePanel1() == avant);
  }

  // Every caption and readout shows whole on one line, at the start and with the widest texts
  // (also run with the machine's fonts limited to DejaVu, as on a fresh machine, where only the
  // program's own face has the widths the layout was made for).
  // In every language of the catalogue, with the window's own faces and metrics: a translation
  // too long for its control fails here, naming the control, the language and the text.
  void les_textes_tiennent_dans_leurs_controles_data() {
    QTest::addColumn<QString>("langue");
    QTest::addColumn<QList<int>>("positions");  // amplitude, phase of v, phase of i, pulsation sliders
    for (const std::string_view code : catalogue::Langues) {
      const QString l = Q(code);
      QTest::newRow(qPrintable(l + ": start")) << l << QList<int>{-230, 0, 0, 314};
      QTest::newRow(qPrintable(l + ": 250 V, v at -629, i at 629, 214")) << l << QList<int>{-250, -629, 629, 214};
      QTest::newRow(qPrintable(l + ": 250 V, v at 629, i at -629, 414")) << l << QList<int>{-250, 629, -629, 414};
      QTest::newRow(qPrintable(l + ": 250 V, both at -629, 414")) << l << QList<int>{-250, -629, -629, 414};
    }
  }
  void les_textes_tiennent_dans_leurs_controles() {
    QFETCH(QString, langue);
    QFETCH(QList<int>, positions);
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE")) {
      QVERIFY2(!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")), "the fonts are not limited");
    }
    if (langue != QStringLiteral("fr")) {
      fenetre_->findChild<QAction*>(QStringLiteral("Langue-") + langue)->trigger();
      QTRY_COMPARE(Q(catalogue::CodeLangue()), langue);
    }
    const char* barres[] = {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar8"};
    for (int i = 0; i < 4; ++i) widget<QScrollBar>(barres[i]).setValue(positions[i]);
    QCOMPARE(widget<QScrollBar>("ScrollBar8").value(), positions[3]);

    for (const TControl* c : form().Controles()) {
      QWidget& w = widget<QWidget>(c->Name.c_str());
      QCOMPARE(QFontInfo(w.font()).family(), FamilleDuProgramme);
      if (c->Type == TypeControle::Label) {
        // A label takes its caption's size: one line, and no wider than the place the layout gives
        // it (the link's caption holds the author's address, whose length the layout cannot know).
        const QString texte = static_cast<QLabel&>(w).text();
        QVERIFY(w.height() < 2 * QFontMetrics(w.font()).lineSpacing());
        QVERIFY2(w.width() <= c->Width || c->Name == "Label12",
                 qPrintable(QStringLiteral("%1 (%2): %3 > %4").arg(texte, langue).arg(w.width()).arg(c->Width)));
        continue;
      }
      const Place place = PlaceDuTexte(w);
      QString texte;
      if (auto* b = qobject_cast<QAbstractButton*>(&w)) texte = b->text();
      if (auto* e = qobject_cast<QLineEdit*>(&w)) texte = e->text();
      if (auto* g = qobject_cast<QGroupBox*>(&w)) texte = g->title();
      const QString ecart =
          QStringLiteral("%1 (%2, \"%3\"): %4 pixels of text in ").arg(w.objectName(), langue, texte).arg(place.texte) +
          QStringLiteral("%1");
      QVERIFY2(place.texte <= place.disponible, qPrintable(ecart.arg(place.disponible)));
    }
  }

  // Enter and Return click the focused button as Space does, once per key press.
  void entree_clique_le_bouton_qui_a_le_focus_data() {
    QTest::addColumn<int>("touche");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }
  void entree_clique_le_bouton_qui_a_le_focus() {
    QFETCH(int, touche);
    auto& bouton = widget<QPushButton>("ButtonEnOppo");
    bouton.setFocus();
    gestionnaires_.clear();
    const Qt::KeyboardModifiers pave = touche == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(&bouton, Qt::Key(touche), pave);
    QCOMPARE(gestionnaires_, std::vector<std::string>{"ButtonEnOppoClick"});

    // A held key repeats its press: no further click.
    gestionnaires_.clear();
    QKeyEvent repetition(QEvent::KeyPress, touche, pave, QString(), true);
    QCoreApplication::sendEvent(&bouton, &repetition);
    QTest::keyRelease(&bouton, Qt::Key(touche), pave);
    QVERIFY(gestionnaires_.empty());
  }

  // One move of the thumb is one new position: the handler runs once, the readouts and the
  // panels follow.
  void glisser_le_pouce_met_a_jour_les_affichages_et_les_panneaux() {
    attendreLeRedessinDiffere();
    auto& barre = widget<QScrollBar>("ScrollBar2");
    const Raster avant = form().PaintBox1.Boite.raster();
    const QString expressionAvant = widget<QLineEdit>("Edit1_U").text();
    gestionnaires_.clear();

    const QPoint pouce = PouceDe(barre).center();
    QTest::mousePress(&barre, Qt::LeftButton, {}, pouce);
    QTest::mouseMove(&barre, pouce + QPoint(20, 0));
    QTest::mouseRelease(&barre, Qt::LeftButton, {}, pouce + QPoint(20, 0));

    QVERIFY(form().ScrollBar2.Position() > 0);
    QCOMPARE(barre.value(), form().ScrollBar2.Position());
    QCOMPARE(gestionnaires_, std::vector<std::string>{"ScrollBar2Change"});
    QCOMPARE(form().Etat.PhaseV, double(form().ScrollBar2.Position()));
    QVERIFY(widget<QLineEdit>("Edit1_U").text() != expressionAvant);
    QCOMPARE(widget<QLineEdit>("Edit1_U").text(), Q(form().Edit1_U.Text()));
    QCOMPARE(widget<QLineEdit>("Edit2_Dephasage").text(), Q(form().Edit2_Dephasage.Text()));
    QVERIFY(!(form().PaintBox1.Boite.raster() == avant));
    QVERIFY(MontreLeRaster(zoneDe(form().PaintBox1), form().PaintBox1.Boite.raster()));
  }

  void les_touches_vont_vers_le_minimum_a_gauche_et_en_haut_data() {
    QTest::addColumn<QString>("barre");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("position");
    QTest::newRow("Right") << "ScrollBar2" << int(Qt::Key_Right) << 1;
    QTest::newRow("Left") << "ScrollBar2" << int(Qt::Key_Left) << -1;
    QTest::newRow("Home") << "ScrollBar2" << int(Qt::Key_Home) << -629;
    QTest::newRow("End") << "ScrollBar2" << int(Qt::Key_End) << 629;
    QTest::newRow("PageDown") << "ScrollBar8" << int(Qt::Key_PageDown) << 315;
    QTest::newRow("Up on the vertical one") << "ScrollBar1" << int(Qt::Key_Up) << -231;
    QTest::newRow("Down on the vertical one") << "ScrollBar1" << int(Qt::Key_Down) << -229;
    QTest::newRow("Home on the vertical one") << "ScrollBar1" << int(Qt::Key_Home) << -250;
    QTest::newRow("End on the vertical one") << "ScrollBar1" << int(Qt::Key_End) << 0;
  }
  void les_touches_vont_vers_le_minimum_a_gauche_et_en_haut() {
    QFETCH(QString, barre);
    QFETCH(int, touche);
    QFETCH(int, position);
    auto& w = widget<QScrollBar>(barre.toLatin1().constData());
    QTest::keyClick(&w, Qt::Key(touche));
    QCOMPARE(w.value(), position);
    const auto& modele = barre == "ScrollBar1"   ? form().ScrollBar1
                         : barre == "ScrollBar2" ? form().ScrollBar2
                                                 : form().ScrollBar8;
    QCOMPARE(modele.Position(), position);
  }

  // The button moves two sliders and a check box from code: their widgets follow, and none of
  // their handlers runs a second time from the widgets' signals.
  void un_cas_particulier_deplace_les_widgets() {
    widget<QScrollBar>("ScrollBar3").triggerAction(QAbstractSlider::SliderToMaximum);  // p = 629
    widget<QScrollBar>("ScrollBar4").triggerAction(QAbstractSlider::SliderSingleStepAdd);
    gestionnaires_.clear();
    const int redessinsAvant = form().RedessinsComplets();

    QTest::mouseClick(&widget<QPushButton>("ButtonQuadratureAR"), Qt::LeftButton);

    QCOMPARE(gestionnaires_, std::vector<std::string>{"ButtonQuadratureARClick"});
    QCOMPARE(widget<QScrollBar>("ScrollBar2").value(), 472);
    QCOMPARE(widget<QScrollBar>("ScrollBar4").value(), 0);
    QVERIFY(widget<QCheckBox>("CheckBoxCourant").isChecked());
    QCOMPARE(form().Etat.PhaseV, 472.0);
    // ScrollBar4Change and ScrollBar2Change each redraw once, then the button's own redraw
    // (the box was checked by ScrollBar3 already).
    QCOMPARE(form().RedessinsComplets() - redessinsAvant, 3);
    QCOMPARE(form().ReentreesDetectees(), 0);
  }

  void cocher_puissance_coche_aussi_courant() {
    CliquerLaCase(widget<QCheckBox>("CheckBoxPuissance"));
    QVERIFY(form().CheckBoxPuissance.Checked());
    QVERIFY(form().CheckBoxCourant.Checked());
    QVERIFY(widget<QCheckBox>("CheckBoxPuissance").isChecked());
    QVERIFY(widget<QCheckBox>("CheckBoxCourant").isChecked());
    QCOMPARE(gestionnaires_.back(), std::string("CheckBoxPuissanceClick"));
  }

  void initialisation_remet_tous_les_widgets() {
    widget<QScrollBar>("ScrollBar1").triggerAction(QAbstractSlider::SliderToMinimum);
    widget<QScrollBar>("ScrollBar8").triggerAction(QAbstractSlider::SliderToMaximum);
    CliquerLaCase(widget<QCheckBox>("CheckBoxAuto"));
    QTest::mouseClick(&widget<QPushButton>("Btn_Init"), Qt::LeftButton);
    QCOMPARE(widget<QScrollBar>("ScrollBar1").value(), -230);
    QCOMPARE(widget<QScrollBar>("ScrollBar8").value(), 314);
    QVERIFY(!widget<QCheckBox>("CheckBoxAuto").isChecked());
    QCOMPARE(form().Etat.AnimationActive, 0);
    QCOMPARE(widget<QLineEdit>("Edit4_freq").text(), QStringLiteral("Fréquence f(Hz) = 50"));
  }

  // Only the window's own free area is a click on the window; every control keeps its clicks.
  void seule_la_zone_libre_montre_l_a_propos() {
    const struct {
      const char* nom;
      QPoint position;  // in the control
    } controles[] = {
        {"Label1", {10, 5}},      {"Label8", {10, 5}},      {"GroupBox1", {140, 40}},
        {"GroupBox2", {140, 10}}, {"Panel1", {3, 3}},       {"PaintBox1", {265, 250}},
        {"PaintBox3", {5, 5}},    {"Edit4_freq", {20, 10}}, {"Label12", {10, 5}},
    };
    for (const auto& c : controles) {
      QTest::mouseClick(&widget<QWidget>(c.nom), Qt::LeftButton, {}, c.position);
      QVERIFY2(plateforme_.boites.empty(), c.nom);
    }
    QCOMPARE(plateforme_.adresses, std::vector<std::string>{std::string(AdressePageAuteur)});

    QTest::mouseClick(&fenetre_->ZoneClient(), Qt::LeftButton, {}, QPoint(3, 620));
    QCOMPARE(plateforme_.boites.size(), 1u);
    QCOMPARE(Q(plateforme_.boites[0].titre), QStringLiteral("À propos de Déphasage"));
    QCOMPARE(plateforme_.boites[0].texte, TexteAPropos());
    QCOMPARE(plateforme_.boites[0].drapeaux, 64);
  }

  // A press on the free area released over a control, or a right click, is no click.
  void un_clic_commence_et_finit_sur_la_zone_libre() {
    QTest::mousePress(&fenetre_->ZoneClient(), Qt::LeftButton, {}, QPoint(3, 620));
    QTest::mouseRelease(&fenetre_->ZoneClient(), Qt::LeftButton, {}, QPoint(20, 540));  // Label23
    QTest::mouseClick(&fenetre_->ZoneClient(), Qt::RightButton, {}, QPoint(3, 620));
    QVERIFY(plateforme_.boites.empty());
  }

  void le_lien_change_de_couleur_sous_la_souris() {
    auto& lien = widget<QLabel>("Label12");
    QTest::mouseMove(&lien, QPoint(10, 5));
    QTRY_COMPARE(lien.palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QTest::mouseMove(&fenetre_->ZoneClient(), QPoint(3, 620));
    QTRY_COMPARE(lien.palette().color(QPalette::WindowText), QColor(255, 0, 0));
  }

  // Hovering buttons and check boxes repaints them and their parents, never the panels: the
  // time-cursor overlay stays until the time slider next changes or the system repaints.
  void le_curseur_de_temps_reste_quand_la_souris_passe() {
    attendreLeRedessinDiffere();
    auto& temps = widget<QScrollBar>("ScrollBar4");
    for (int i = 0; i < 40; ++i) temps.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const Raster avecCurseur = form().PaintBox1.Boite.raster();
    const int redessins = form().RedessinsComplets();

    for (const char* nom : {"BtnTracer_Axes", "Btn_Init", "ButtonEnPhase", "ButtonEnOppo", "CheckBoxCourant",
                            "ScrollBar2", "Label12", "Edit1_U"}) {
      QWidget& w = widget<QWidget>(nom);
      QTest::mouseMove(&w, w.rect().center());
      w.update();
      QTest::qWait(20);
    }
    QTest::mouseMove(&fenetre_->ZoneClient(), QPoint(3, 620));
    QTest::qWait(250);  // a tick too: idle, it draws nothing

    QCOMPARE(form().RedessinsComplets(), redessins);
    QVERIFY(form().PaintBox1.Boite.raster() == avecCurseur);
    QVERIFY(MontreLeRaster(zoneDe(form().PaintBox1), avecCurseur));

    // The next step of the slider draws the overlay at the new place, still over fresh panels.
    temps.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QVERIFY(!(form().PaintBox1.Boite.raster() == avecCurseur));
  }

  // The window system's repaint wipes and redraws the panels at once and leaves a redraw for the
  // next tick; the overlay is gone. Children repainting themselves does none of this.
  void seul_le_systeme_repeint_les_panneaux() {
    attendreLeRedessinDiffere();
    widget<QScrollBar>("ScrollBar4").triggerAction(QAbstractSlider::SliderSingleStepAdd);
    const Raster avecCurseur = form().PaintBox1.Boite.raster();
    const int redessins = form().RedessinsComplets();

    for (QWidget* enfant : fenetre_->findChildren<QWidget*>()) enfant->update();
    fenetre_->update();
    QTest::qWait(50);
    QCOMPARE(form().RedessinsComplets(), redessins);
    QCOMPARE(form().Etat.RedessinEnAttente, 0);

    envoyerExpose();
    QCOMPARE(form().RedessinsComplets(), redessins + 1);
    QCOMPARE(form().Etat.RedessinEnAttente, 1);
    QVERIFY(!(form().PaintBox1.Boite.raster() == avecCurseur));
    attendreLeRedessinDiffere();
    QCOMPARE(form().RedessinsComplets(), redessins + 2);

    fenetre_->resize(LargeurClient + 40, HauteurClient + 20);
    QCOMPARE(form().Etat.RedessinEnAttente, 1);
    QCOMPARE(widget<QWidget>("ScrollBar8").pos(), QPoint(896, 616));
  }

  // Exposes delivered one after the other (on X11 the mapping of the window gives two) are one
  // system repaint; the event loop coming round, or input between two of them, makes the next
  // one a repaint of its own.
  void des_exposes_de_suite_sont_un_seul_repeint() {
    attendreLeRedessinDiffere();
    const int redessins = form().RedessinsComplets();
    envoyerExpose();
    envoyerExpose();
    QCOMPARE(form().RedessinsComplets(), redessins + 1);

    // The loop's turn, without a timer tick that would redraw too.
    QCoreApplication::sendPostedEvents(fenetre_.get(), QEvent::MetaCall);
    envoyerExpose();
    QCOMPARE(form().RedessinsComplets(), redessins + 2);

    QMouseEvent survol(QEvent::MouseMove, QPointF(4, 4), QPointF(4, 4), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(fenetre_->windowHandle(), &survol);
    envoyerExpose();
    QCOMPARE(form().RedessinsComplets(), redessins + 3);
  }

  // The menus and their items, with their keys; every item's accessible name is its text.
  void la_barre_de_menus_et_ses_raccourcis() {
    const struct {
      const char* nom;
      QString texte;
      QKeySequence raccourci;
    } items[] = {
        {"ActionEnregistrerImage", QStringLiteral("&Enregistrer l'image…"), QKeySequence(QStringLiteral("Ctrl+S"))},
        {"ActionCopierImage", QStringLiteral("&Copier l'image"), QKeySequence(QStringLiteral("Ctrl+C"))},
        {"ActionExporterDonnees", QStringLiteral("E&xporter les données (CSV)…"), QKeySequence()},
        {"ActionFicheExercices", QStringLiteral("&Fiche d'exercices (PDF)…"), QKeySequence()},
        {"ActionQuitter", QStringLiteral("&Quitter"), QKeySequence(QStringLiteral("Ctrl+Q"))},
        {"ActionSaisirValeurs", QStringLiteral("&Saisir les valeurs…"), QKeySequence(QStringLiteral("Ctrl+E"))},
        {"ActionAPropos", QStringLiteral("À &propos…"), QKeySequence(QStringLiteral("F1"))},
    };
    for (const auto& i : items) {
      const QAction* a = fenetre_->findChild<QAction*>(QString::fromLatin1(i.nom));
      QVERIFY2(a, i.nom);
      QCOMPARE(a->text(), i.texte);
      QCOMPARE(a->shortcut(), i.raccourci);
    }
    QStringList titres;
    for (const QAction* a : widget<QMenuBar>("BarreMenus").actions()) titres << a->text();
    QCOMPARE(titres, (QStringList{QStringLiteral("&Fichier"), QStringLiteral("&Affichage"), QStringLiteral("&Réglages"),
                                  QStringLiteral("&Exercices"), QStringLiteral("&Langue"), QStringLiteral("A&ide")}));
    const QAction* puissances = fenetre_->findChild<QAction*>(QStringLiteral("Option-mean-power"));
    QVERIFY(puissances && puissances->isCheckable() && !puissances->isChecked());
    QCOMPARE(puissances->text(), QStringLiteral("&Puissances"));
    // Within the bar and within each menu, Alt and a letter (or the letter in the open menu)
    // reaches one item only.
    const auto lettre = [](const QAction* a) { return QKeySequence::mnemonic(a->text()); };
    const auto unique = [&](const QList<QAction*>& actions, const QString& ou) {
      QList<QKeySequence> vues;
      for (const QAction* a : actions) {
        if (a->isSeparator()) continue;
        QVERIFY2(!lettre(a).isEmpty(), qPrintable(ou + " : " + a->text()));
        QVERIFY2(!vues.contains(lettre(a)), qPrintable(ou + " : " + a->text()));
        vues << lettre(a);
      }
    };
    unique(widget<QMenuBar>("BarreMenus").actions(), QStringLiteral("bar"));
    for (const QAction* titre : widget<QMenuBar>("BarreMenus").actions()) unique(titre->menu()->actions(), titre->text());
  }

  // Every text of the window as it shows: its title, the menus' items, the widgets' texts, hints
  // and accessible names, the side panels' and the readouts.
  static std::string Png(const Raster& image) {
    std::string octets;
    EncoderPng(image, octets);
    return octets;
  }

  QStringList textesMontres() const {
    QStringList textes{fenetre_->windowTitle()};
    for (const QAction* a : fenetre_->findChildren<QAction*>()) textes << a->text();
    for (const QWidget* w : fenetre_->findChildren<QWidget*>()) {
      if (w->objectName().isEmpty() || !w->isVisibleTo(fenetre_.get())) continue;
      textes << w->objectName() + QStringLiteral(": ") + w->toolTip() + QStringLiteral(" | ") + w->accessibleName();
      if (const auto* b = qobject_cast<const QAbstractButton*>(w)) textes << b->text();
      if (const auto* e = qobject_cast<const QLineEdit*>(w)) textes << e->text();
      if (const auto* l = qobject_cast<const QLabel*>(w)) textes << l->text();
      if (const auto* g = qobject_cast<const QGroupBox*>(w)) textes << g->title();
    }
    textes.sort();
    return textes;
  }

  // "Langue" lists each language in its own name and switches at once: the menus, the controls,
  // the readouts and the panels' pictures speak it, the setting kept; back to French, every text
  // is the French again.
  void la_langue_change_tout_aussitot() {
    attendreLeRedessinDiffere();
    fenetre_->findChild<QAction*>(QStringLiteral("Option-circuit"))->trigger();
    widget<QScrollBar>("ScrollBar2").triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCoreApplication::processEvents();
    const QStringList francais = textesMontres();
    const std::string imageFrancaise = Png(fenetre_->ImagePanel1());
    QStringList noms;
    for (const std::string_view code : catalogue::Langues) {
      const QAction* a = fenetre_->findChild<QAction*>(QStringLiteral("Langue-") + Q(code));
      QVERIFY(a && a->isCheckable());
      noms << a->text();
    }
    QVERIFY2(noms.size() == 1 || noms.contains(QStringLiteral("&English")), qPrintable(noms.join(", ")));
    for (const std::string_view code : catalogue::Langues) {
      if (code == "fr") continue;
      fenetre_->findChild<QAction*>(QStringLiteral("Langue-") + Q(code))->trigger();
      QTRY_COMPARE(Q(catalogue::CodeLangue()), Q(code));
      QTRY_VERIFY(fenetre_->findChild<QAction*>(QStringLiteral("Langue-") + Q(code))->isChecked());
      QCOMPARE(widget<QLineEdit>("Edit4_freq").text(), Q(catalogue::lectures::Frequence({.valeur = "50"})));
      QCOMPARE(widget<QAbstractButton>("BtnTracer_Axes").text(), Q(catalogue::Texte(catalogue::Id::legendes_BtnTracerAxes)));
      QVERIFY(textesMontres() != francais);
      QVERIFY(Png(fenetre_->ImagePanel1()) != imageFrancaise);
      QCOMPARE(form().ScrollBar2.Position(), 1 + PlagePhase.Depart);
    }
    fenetre_->findChild<QAction*>(QStringLiteral("Langue-fr"))->trigger();
    QTRY_COMPARE(Q(catalogue::CodeLangue()), QStringLiteral("fr"));
    const QStringList apres = textesMontres();
    for (const QString& t : francais)
      if (!apres.contains(t)) qWarning("lost: %s", qPrintable(t));
    for (const QString& t : apres)
      if (!francais.contains(t)) qWarning("new: %s", qPrintable(t));
    QCOMPARE(apres, francais);
    QCOMPARE(Png(fenetre_->ImagePanel1()), imageFrancaise);
  }

  // Ctrl+S writes, through the snapshot tool's writer, the picture of Panel1 that the window
  // shows: each paint box's raster at its place, the panel's colour around them. Ctrl+C puts the
  // same image on the clipboard.
  void enregistrer_et_copier_l_image_au_clavier() {
    attendreLeRedessinDiffere();
    widget<QScrollBar>("ScrollBar3").triggerAction(QAbstractSlider::SliderPageStepAdd);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("réglage.png"));
    int questions = 0;
    fenetre_->DemanderCheminImage = [&] {
      ++questions;
      return chemin;
    };
    fenetre_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenetre_.get()));
    QTest::keyClick(fenetre_.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(questions, 1);
    const QImage image = QImage(chemin).convertToFormat(QImage::Format_RGBX8888);
    QCOMPARE(image.size(), QSize(1097, 513));
    const auto pixel = [&](int x, int y) { return reinterpret_cast<const Pixel*>(image.constScanLine(y))[x]; };
    const struct {
      const TPaintBox* boite;
      QPoint place;
    } boites[] = {{&form().PaintBox2, {8, 5}}, {&form().PaintBox3, {512, 5}}, {&form().PaintBox1, {545, 5}}};
    for (const auto& b : boites) {
      const Raster& r = b.boite->Boite.raster();
      for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x)
          if (pixel(b.place.x() + x, b.place.y() + y) != r.at(x, y))
            QFAIL(qPrintable(QStringLiteral("%1 at %2, %3").arg(b.boite->Name.c_str()).arg(x).arg(y)));
    }
    const Pixel face = PixelDe(PaletteDepuis(QApplication::palette()).Resoudre(clBtnFace));
    QCOMPARE(pixel(0, 0), face);
    QCOMPARE(pixel(1096, 512), face);

    QTest::keyClick(fenetre_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             image.convertToFormat(QImage::Format_RGB32));

    // A cancelled dialog writes nothing.
    QFile::remove(chemin);
    fenetre_->DemanderCheminImage = [] { return QString(); };
    QTest::keyClick(fenetre_.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!QFile::exists(chemin));
  }

  // A picture that cannot be saved is told in French throughout: the file quoted, the reason in
  // the catalogue's words, or the system's own labelled as such when the catalogue has none.
  void une_image_non_enregistree_le_dit_en_francais() {
    QTemporaryDir dossier;
    const struct {
      QString chemin;
      QString raison;
    } cas[] = {
        {dossier.filePath(QStringLiteral("absent/dephasage.png")), QStringLiteral("son dossier n'existe pas")},
        {dossier.path(), QStringLiteral("c'est un dossier")},
    };
    for (const auto& c : cas) {
      fenetre_->DemanderCheminImage = [&] { return c.chemin; };
      QString titre, texte;
      QTimer::singleShot(100, [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(boite);
        titre = boite->windowTitle();
        texte = boite->text();
        boite->button(QMessageBox::Ok)->click();
      });
      fenetre_->findChild<QAction*>(QStringLiteral("ActionEnregistrerImage"))->trigger();
      QCOMPARE(titre, QStringLiteral("Enregistrer l'image"));
      QCOMPARE(texte, QStringLiteral("L'image n'a pas été enregistrée.\nLe fichier « %1 » ne peut pas être écrit : %2.")
                          .arg(c.chemin, c.raison));
    }
    QCOMPARE(Q(MessageImageNonEnregistree("/dev/x", EIO, "cannot write /dev/x: Input/output error")),
             QStringLiteral("L'image n'a pas été enregistrée.\nLe fichier « /dev/x » ne peut pas être écrit.\n"
                            "Raison donnée par le système : ") + QString::fromLocal8Bit(std::strerror(EIO)));
  }

  // "Saisir les valeurs…" opens on the sliders' values in the window's separator; "OK" moves the
  // four sliders to the nearest positions, or, with one value refused, moves none and says why.
  void la_saisie_des_valeurs_deplace_les_glissieres() {
    attendreLeRedessinDiffere();
    const auto saisir = [&](const std::function<void(QDialog&)>& remplir) {
      QTimer::singleShot(100, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        remplir(*d);
      });
      fenetre_->findChild<QAction*>(QStringLiteral("ActionSaisirValeurs"))->trigger();
    };
    const auto champ = [](QDialog& d, const char* nom) { return d.findChild<QLineEdit*>(QString::fromLatin1(nom)); };
    QString ouvert;
    saisir([&](QDialog& d) {
      ouvert = champ(d, "SaisieTension")->text() + " " + champ(d, "SaisieFrequence")->text();
      champ(d, "SaisieTension")->setText(QStringLiteral("120 V"));
      champ(d, "SaisieFrequence")->setText(QStringLiteral("60"));
      champ(d, "SaisiePhaseV")->setText(QStringLiteral("30°"));
      champ(d, "SaisiePhaseI")->setText(QStringLiteral("-1") + QString::fromStdString(form().SeparateurDecimal()) +
                                        QStringLiteral("57rad"));
      d.accept();
    });
    QCOMPARE(ouvert, QStringLiteral("230 50"));
    QCOMPARE(form().ScrollBar1.Position(), -120);
    QCOMPARE(form().ScrollBar8.Position(), 377);
    QCOMPARE(form().ScrollBar2.Position(), 52);
    QCOMPARE(form().ScrollBar3.Position(), -157);

    QString refus;
    bool resteOuvert = false;
    saisir([&](QDialog& d) {
      champ(d, "SaisieTension")->setText(QStringLiteral("230"));
      champ(d, "SaisieFrequence")->setText(QStringLiteral("70 Hz"));
      d.accept();
      resteOuvert = d.isVisible();
      refus = d.findChild<QLabel*>(QStringLiteral("RefusSaisie"))->text();
      d.reject();
    });
    QVERIFY(resteOuvert);
    QCOMPARE(refus, QStringLiteral("Fréquence f (Hz) : « 70 Hz » est hors de la plage de la fréquence, de 34 à 66 Hz."));
    QCOMPARE(form().ScrollBar1.Position(), -120);
    QCOMPARE(form().ScrollBar8.Position(), 377);
  }

  // A preset moves the amplitude and the pulsation and keeps the circuit's components.
  void les_prereglages_du_secteur_gardent_les_composants() {
    attendreLeRedessinDiffere();
    EtatCircuit c = form().Circuit();
    c.ChangerMode(ModeCircuit::Serie);
    c.R = 470;
    form().ChangerCircuit(c);
    fenetre_->findChild<QAction*>(QStringLiteral("Secteur-120-60"))->trigger();
    QCOMPARE(form().ScrollBar1.Position(), -120);
    QCOMPARE(form().ScrollBar8.Position(), 377);
    QCOMPARE(form().Circuit(), c);
    fenetre_->findChild<QAction*>(QStringLiteral("Secteur-230-50"))->trigger();
    QCOMPARE(form().ScrollBar1.Position(), -230);
    QCOMPARE(form().ScrollBar8.Position(), 314);
    QCOMPARE(form().Circuit(), c);
  }

  // "Exporter les données (CSV)…" writes what the snapshot tool's --csv writes.
  void l_export_des_donnees_ecrit_le_csv() {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("données.csv"));
    fenetre_->DemanderCheminDonnees = [&] { return chemin; };
    fenetre_->findChild<QAction*>(QStringLiteral("ActionExporterDonnees"))->trigger();
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().toStdString(), EtatEnCsv(form()));
    fenetre_->DemanderCheminDonnees = [] { return QString(); };
  }

  // "Fiche d'exercices (PDF)…" writes what the snapshot tool's --worksheet writes for the series
  // chosen, in the window's separator; a cancelled choice or path writes nothing.
  void la_fiche_d_exercices_ecrit_le_pdf_de_la_serie_choisie() {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("fiche.pdf"));
    const TypeExercice& type = *TypeDeNom("power");
    std::optional<ChoixFiche> choix;
    fenetre_->DemanderChoixFiche = [&] { return choix; };
    fenetre_->DemanderCheminFiche = [&] { return chemin; };
    QAction* item = fenetre_->findChild<QAction*>(QStringLiteral("ActionFicheExercices"));
    item->trigger();
    QVERIFY(!QFile::exists(chemin));
    choix = ChoixFiche{&type, 2, 42};
    item->trigger();
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::ReadOnly));
    std::string attendu;
    QCOMPARE(EncoderFichePdf(FicheDeLaSerie(type, 42, 2, form().SeparateurDecimal()), attendu), std::string());
    QVERIFY(f.readAll().toStdString() == attendu);
    fenetre_->DemanderChoixFiche = [] { return std::nullopt; };
    fenetre_->DemanderCheminFiche = [] { return QString(); };
  }

  // The dialog opens on the first kind, six exercises and the seed proposed; a seed that is not
  // one is refused under the fields and the dialog stays open; a good one is the choice.
  void le_dialogue_de_la_fiche_refuse_une_graine_qui_n_en_est_pas_une() {
    DialogueFiche dialogue(form(), 123, fenetre_.get());
    auto* type = dialogue.findChild<QComboBox*>(QStringLiteral("FicheType"));
    auto* nombre = dialogue.findChild<QSpinBox*>(QStringLiteral("FicheNombre"));
    auto* graine = dialogue.findChild<QLineEdit*>(QStringLiteral("FicheGraine"));
    auto* refus = dialogue.findChild<QLabel*>(QStringLiteral("RefusFiche"));
    QVERIFY(type && nombre && graine && refus);
    QCOMPARE(type->count(), static_cast<int>(TypesExercices().size()));
    QCOMPARE(type->currentIndex(), 0);
    QCOMPARE(nombre->value(), 6);
    QCOMPARE(graine->text(), QStringLiteral("123"));
    for (const char* mauvaise : {"", "-1", "4,2", "douze", "9007199254740992"}) {
      graine->setText(QString::fromUtf8(mauvaise));
      dialogue.accept();
      QVERIFY2(!dialogue.Choix() && !refus->isHidden() && !refus->text().isEmpty(), mauvaise);
    }
    type->setCurrentIndex(2);
    nombre->setValue(9);
    graine->setText(QStringLiteral(" 9007199254740991 "));
    dialogue.accept();
    QVERIFY(dialogue.Choix());
    QCOMPARE(dialogue.Choix()->type, &TypesExercices()[2]);
    QCOMPARE(dialogue.Choix()->nombre, 9);
    QCOMPARE(dialogue.Choix()->graine, std::uint64_t{9007199254740991});
  }

  // The item changes the window's option and the picture; a change from elsewhere (the window's
  // own ChangerOption) shows on the item.
  void le_menu_affichage_change_l_option() {
    attendreLeRedessinDiffere();
    QAction* puissances = fenetre_->findChild<QAction*>(QStringLiteral("Option-mean-power"));
    const Raster avant = form().PaintBox1.Boite.raster();
    puissances->trigger();
    QVERIFY(form().Options().Puissances);
    QVERIFY(puissances->isChecked());
    QVERIFY(!(form().PaintBox1.Boite.raster() == avant));
    QVERIFY(MontreLeRaster(zoneDe(form().PaintBox1), form().PaintBox1.Boite.raster()));
    form().ChangerOption(OptionAffichage::Puissances, false);
    QVERIFY(!puissances->isChecked());
    QVERIFY(form().PaintBox1.Boite.raster() == avant);
  }

  // "Oscilloscope" from the menu: the calibres' submenu is enabled, its items step a calibre, and
  // the focused oscillogram's keys do the same (v up, V down, a all automatic); off, the
  // oscillogram takes no focus and the submenu is disabled.
  void les_calibres_au_menu_et_au_clavier() {
    attendreLeRedessinDiffere();
    QMenu* calibres = fenetre_->findChild<QMenu*>(QStringLiteral("MenuCalibres"));
    QVERIFY(!calibres->isEnabled());
    QWidget& zone = zoneDe(form().PaintBox1);
    QCOMPARE(zone.focusPolicy(), Qt::NoFocus);
    fenetre_->findChild<QAction*>(QStringLiteral("Option-oscilloscope"))->trigger();
    QVERIFY(form().Options().Oscilloscope);
    QVERIFY(calibres->isEnabled());
    QCOMPARE(ValeurCalibre(form().Ecran().calibres.v), 100);
    fenetre_->findChild<QAction*>(QStringLiteral("Calibre-0"))->trigger();  // v: a larger calibre
    QCOMPARE(ValeurCalibre(form().Ecran().calibres.v), 200);
    QVERIFY(MontreLeRaster(zone, form().PaintBox1.Boite.raster()));
    zone.setFocus();
    QTest::keyClicks(&zone, QStringLiteral("V"));
    QCOMPARE(ValeurCalibre(form().Ecran().calibres.v), 100);
    QTest::keyClicks(&zone, QStringLiteral("t"));
    QCOMPARE(ValeurCalibre(form().Ecran().calibres.t), 0.005);
    QTest::keyClicks(&zone, QStringLiteral("a"));
    QVERIFY(form().Calibres() == ChoixCalibres{});
    fenetre_->findChild<QAction*>(QStringLiteral("Option-oscilloscope"))->trigger();
    QVERIFY(!calibres->isEnabled());
    QCOMPARE(zone.focusPolicy(), Qt::NoFocus);
  }

  // The option from the menu: the markers' handles stand on the markers; a drag with the mouse
  // or a finger moves one and snaps within 4 columns; a focused handle moves by one column a key;
  // the readouts follow, in the handle's description.
  void la_mesure_a_la_souris_au_doigt_et_au_clavier() {
    attendreLeRedessinDiffere();
    fenetre_->findChild<QAction*>(QStringLiteral("Option-measure"))->trigger();
    QVERIFY(form().Options().Mesure);
    form().ScrollBar2.SetPosition(157);
    auto& v = widget<QWidget>("MarqueurV");
    auto& i = widget<QWidget>("MarqueurI");
    QVERIFY(v.isVisible() && !i.isVisible());  // i(t) hidden: only v's marker
    form().CheckBoxCourant.SetChecked(true);
    QVERIFY(i.isVisible());
    // For a screen reader, a slider: its column as its value, what the measure reads as its text.
    QAccessibleInterface* lu = QAccessible::queryAccessibleInterface(&i);
    QCOMPARE(lu->role(), QAccessible::Slider);
    QCOMPARE(lu->text(QAccessible::Name), QStringLiteral("Repère de i(t)"));
    QCOMPARE(i.geometry().center().x(), 481);
    QCOMPARE(lu->valueInterface()->currentValue().toInt(), 481);
    QCOMPARE(lu->valueInterface()->minimumValue().toInt(), PremiereColonneMesure);
    QCOMPARE(lu->valueInterface()->maximumValue().toInt(), DerniereColonneMesure);
    QVERIFY(lu->text(QAccessible::Value).startsWith(QStringLiteral("colonne 481 ; Δt = 5.00 ms")));

    const auto souris = [](QWidget& w, QEvent::Type type, int x, Qt::MouseButtons boutons) {
      const QPointF local(x - w.x(), 100);
      QMouseEvent e(type, local, w.mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    boutons, Qt::NoModifier);
      QApplication::sendEvent(&w, &e);
    };
    souris(i, QEvent::MouseButtonPress, 481, Qt::LeftButton);
    souris(i, QEvent::MouseMove, 470, Qt::LeftButton);
    QCOMPARE(form().ColonneMarqueur(Courbe::I), 470);
    QCOMPARE(i.geometry().center().x(), 470);
    souris(i, QEvent::MouseMove, 460, Qt::LeftButton);
    souris(i, QEvent::MouseButtonRelease, 460, Qt::NoButton);
    QCOMPARE(form().ColonneMarqueur(Courbe::I), 460);
    QCOMPARE(TextesMesure(form().Mesure())[0], "Δt = 4.13 ms");
    QVERIFY(lu->text(QAccessible::Value).startsWith(QStringLiteral("colonne 460 ; Δt = 4.13 ms")));
    QVERIFY(i.hasFocus());  // the drag gave it the focus, whose frame it draws over the raster
    i.clearFocus();
    QVERIFY(MontreLeRaster(zoneDe(form().PaintBox1), form().PaintBox1.Boite.raster()));

    // A finger.
    const std::unique_ptr<QPointingDevice> appareil(QTest::createTouchDevice());  // the test owns it
    QPointingDevice* ecran = appareil.get();
    QWidget& zone = zoneDe(form().PaintBox1);
    QTest::touchEvent(fenetre_.get(), ecran).press(0, zone.mapTo(fenetre_.get(), QPoint(460, 200)));
    QTest::touchEvent(fenetre_.get(), ecran).move(0, zone.mapTo(fenetre_.get(), QPoint(470, 200)));
    QCOMPARE(form().ColonneMarqueur(Courbe::I), 470);
    QTest::touchEvent(fenetre_.get(), ecran).move(0, zone.mapTo(fenetre_.get(), QPoint(478, 200)));
    QTest::touchEvent(fenetre_.get(), ecran).release(0, zone.mapTo(fenetre_.get(), QPoint(478, 200)));
    QCOMPARE(form().ColonneMarqueur(Courbe::I), 481);  // released 2.8 columns from the crossing

    i.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&i, Qt::Key_Left);
    QTest::keyClick(&i, Qt::Key_Left);
    QCOMPARE(form().ColonneMarqueur(Courbe::I), 479);
    QTest::keyClick(&i, Qt::Key_Right);
    QCOMPARE(form().ColonneMarqueur(Courbe::I), 480);
    // Said at once: the column, then what the measure reads there.
    const auto* annonce = fenetre_->findChild<Annonce*>(QStringLiteral("Annonce"));
    QVERIFY(annonce->Texte().startsWith(QStringLiteral("colonne 480 ; Δt = ")));

    form().BtnTracer_Axes.Click();  // "Nettoyage": no marker to move until the curves come back
    QVERIFY(!v.isVisible() && !i.isVisible());
    form().BtnTracer_Courbes.Click();
    QCOMPARE(i.geometry().center().x(), 481);
  }

  void f1_montre_l_a_propos_et_ctrl_q_ferme() {
    fenetre_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenetre_.get()));
    QTest::keyClick(fenetre_.get(), Qt::Key_F1);
    QCOMPARE(plateforme_.boites.size(), 1u);
    QCOMPARE(plateforme_.boites[0].texte, TexteAPropos());
    QTest::keyClick(fenetre_.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!fenetre_->isVisible());
  }

  // Also run at device pixel ratios of 1.25, 1.5, 2 and 2.5 (QT_SCALE_FACTOR): each panel fills
  // its box, its lines sharp.
  void les_panneaux_montrent_leur_raster() {
    widget<QScrollBar>("ScrollBar3").triggerAction(QAbstractSlider::SliderPageStepAdd);
    QTest::qWait(10);
    for (const TPaintBox* boite : {&form().PaintBox1, &form().PaintBox2, &form().PaintBox3}) {
      QVERIFY2(MontreLeRaster(zoneDe(*boite), boite->Boite.raster()), boite->Name.c_str());
    }
  }

  // The strip and the oscillogram touch in the layout (x = 545 in the panel): on the screen the
  // strip's last column and the oscillogram's first are neighbours, no face between them, at
  // every ratio. Both columns are marked so that a gap in the face colour would show.
  void le_bandeau_touche_l_oscillogramme() {
    attendreLeRedessinDiffere();
    Raster& bandeau = form().PaintBox3.Boite.Canvas.raster();
    Raster& oscillogramme = form().PaintBox1.Boite.Canvas.raster();
    const Pixel rouge = PixelDe(RGB(255, 0, 0)), bleu = PixelDe(RGB(0, 0, 255));
    for (int y = 0; y < oscillogramme.Height(); ++y) {
      bandeau.at(bandeau.Width() - 1, y) = rouge;
      oscillogramme.at(0, y) = bleu;
    }
    zoneDe(form().PaintBox3).update();
    zoneDe(form().PaintBox1).update();
    QTest::qWait(10);

    const qreal ratio = fenetre_->devicePixelRatioF();
    const QImage image = fenetre_->grab().toImage().convertToFormat(QImage::Format_RGBX8888);
    const QPoint bord = zoneDe(form().PaintBox1).mapTo(fenetre_.get(), QPoint(0, 0));
    const int colonne = qRound(bord.x() * ratio);
    const int haut = qRound(bord.y() * ratio), bas = qRound((bord.y() + oscillogramme.Height()) * ratio);
    for (int y = haut; y < bas; ++y) {
      const auto* ligne = reinterpret_cast<const Pixel*>(image.constScanLine(y));
      QVERIFY2(ligne[colonne - 1] == rouge && ligne[colonne] == bleu, qPrintable(QStringLiteral("row %1").arg(y)));
    }
  }

  void l_animation_avance_avec_le_timer() {
    CliquerLaCase(widget<QCheckBox>("CheckBoxAuto"));
    QCOMPARE(form().Etat.AnimationActive, 1);
    QTRY_VERIFY_WITH_TIMEOUT(widget<QScrollBar>("ScrollBar4").value() >= 6, 5000);
    QCOMPARE(widget<QScrollBar>("ScrollBar4").value(), form().ScrollBar4.Position());
    QCOMPARE(form().ScrollBar4.Position() % 3, 0);
  }

  // The separator is read at start and on a change of the settings; texts already shown keep theirs.
  void le_separateur_decimal_vient_de_la_locale() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QEvent changement(QEvent::LocaleChange);
    QCoreApplication::sendEvent(fenetre_.get(), &changement);
    QCOMPARE(form().SeparateurDecimal(), std::string(","));
    QCOMPARE(widget<QLineEdit>("Edit3_I").text(), QStringLiteral("i(t) = 76.7.Rac(2).sin(314.t+0)"));
    widget<QScrollBar>("ScrollBar1").triggerAction(QAbstractSlider::SliderSingleStepSub);  // 231 V
    widget<QScrollBar>("ScrollBar1").triggerAction(QAbstractSlider::SliderSingleStepSub);  // 232 V
    QCOMPARE(widget<QLineEdit>("Edit3_I").text(), QStringLiteral("i(t) = 77,3.Rac(2).sin(314.t+0)"));

    fenetre_ = std::make_unique<FenetreDephasage>(plateforme_);
    QCOMPARE(widget<QLineEdit>("Edit3_I").text(), QStringLiteral("i(t) = 76,7.Rac(2).sin(314.t+0)"));
  }

  // A change of the desktop's colours repaints the window as the system does: the widgets and the
  // panels take the new face at once, without waiting for another repaint.
  void les_couleurs_systeme_suivent_le_bureau() {
    attendreLeRedessinDiffere();
    const QPalette avant = QApplication::palette();
    QPalette p = avant;
    p.setColor(QPalette::Button, QColor(200, 100, 50));
    p.setColor(QPalette::Base, QColor(250, 250, 200));
    QApplication::setPalette(p);  // announced through the event loop
    QTRY_COMPARE(fenetre_->palette().color(QPalette::Window), QColor(200, 100, 50));
    QCOMPARE(widget<QLineEdit>("Edit1_U").palette().color(QPalette::Base), QColor(250, 250, 200));
    QCOMPARE(widget<QLineEdit>("Edit1_U").palette().color(QPalette::Text), QColor(0, 0, 255));
    const Raster& echelle = form().PaintBox3.Boite.raster();
    QCOMPARE(echelle.at(0, echelle.Height() - 1), PixelDe(RGB(200, 100, 50)));
    QTest::qWait(10);
    QVERIFY(MontreLeRaster(zoneDe(form().PaintBox3), echelle));
    QApplication::setPalette(avant);
    QTRY_COMPARE(fenetre_->palette().color(QPalette::Window), avant.color(QPalette::Button));
  }

  // The style draws no focus on a scroll bar: ours is a frame two pixels wide along its edges,
  // in the focus colour, and nothing else of the bar changes.
  void un_curseur_montre_le_focus_par_son_cadre_seul() {
    auto& barre = widget<QScrollBar>("ScrollBar2");
    fenetre_->activateWindow();
    widget<QWidget>("BtnTracer_Axes").setFocus();
    QTRY_VERIFY(!barre.hasFocus());
    const QImage sans = barre.grab().toImage().convertToFormat(QImage::Format_RGB32);
    barre.setFocus();
    QTRY_VERIFY(barre.hasFocus());
    const QImage avec = barre.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(avec.size(), sans.size());
    const int e = BarreDefilement::EpaisseurFocus, l = avec.width(), h = avec.height();
    const QRgb focus = QColor(0, 0, 0x80).rgb();
    int changes = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < l; ++x) {
        const bool cadre = x < e || y < e || x >= l - e || y >= h - e;
        if (cadre)
          QCOMPARE(avec.pixel(x, y), focus);
        else
          QCOMPARE(avec.pixel(x, y), sans.pixel(x, y));
        changes += avec.pixel(x, y) != sans.pixel(x, y);
      }
    QVERIFY(changes > 0);
  }

  // "Contraste élevé" recolours the widgets and the panels, and off again gives back the
  // original's colours.
  void le_contraste_eleve_recolore_et_revient() {
    attendreLeRedessinDiffere();
    const Raster& echelle = form().PaintBox3.Boite.raster();
    const Pixel fond = echelle.at(0, echelle.Height() - 1);
    form().ChangerOption(OptionAffichage::ContrasteEleve, true);
    QCOMPARE(widget<QLabel>("Label4").palette().color(QPalette::WindowText), QColor(0xB0, 0, 0));
    QCOMPARE(fenetre_->palette().color(QPalette::Window), QColor(255, 255, 255));
    QCOMPARE(echelle.at(0, echelle.Height() - 1), PixelDe(RGB(255, 255, 255)));
    form().ChangerOption(OptionAffichage::ContrasteEleve, false);
    QCOMPARE(widget<QLabel>("Label4").palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(echelle.at(0, echelle.Height() - 1), fond);
  }

  // The focused button, check box or field is ringed by two pixels just outside it, in the focus
  // colour (navy, black with "Contraste élevé"), at 3 : 1 and more against the face; the control's
  // own pixels stay as they are.
  void le_focus_est_un_anneau_de_deux_pixels_autour_du_controle() {
    fenetre_->activateWindow();
    for (const char* nom : {"BtnTracer_Axes", "CheckBoxCourant", "ButtonQuadratureAV"}) {
      auto& c = widget<QWidget>(nom);
      c.setFocus();
      QTRY_VERIFY(c.hasFocus());
      auto& anneau = widget<QWidget>("CadreFocus");
      QTRY_VERIFY(anneau.isVisible());
      QCOMPARE(anneau.parentWidget(), c.parentWidget());
      QCOMPARE(anneau.geometry(), c.geometry().adjusted(-2, -2, 2, 2));
      QCOMPARE(anneau.mask(), QRegion(anneau.rect()).subtracted(QRegion(anneau.rect().adjusted(2, 2, -2, -2))));
      const QImage image = anneau.grab().toImage().convertToFormat(QImage::Format_RGB32);
      QCOMPARE(QColor(image.pixel(0, 0)), QColor(0, 0, 0x80));
      QCOMPARE(QColor(image.pixel(1, image.height() / 2)), QColor(0, 0, 0x80));
    }
    form().ChangerOption(OptionAffichage::ContrasteEleve, true);
    const QImage noir = widget<QWidget>("CadreFocus").grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(QColor(noir.pixel(0, 0)), QColor(0, 0, 0));
    // A scroll bar marks its focus itself, inside its own edges.
    widget<QWidget>("ScrollBar2").setFocus();
    QTRY_VERIFY(!widget<QWidget>("CadreFocus").isVisible());
  }

  // With "Contraste élevé" a scroll bar's thumb is black on a white track (21 : 1); off, the
  // style's bar comes back pixel for pixel.
  void le_contraste_eleve_montre_le_pouce_sur_sa_piste() {
    auto& barre = widget<QScrollBar>("ScrollBar2");
    const QImage avant = barre.grab().toImage().convertToFormat(QImage::Format_RGB32);
    form().ChangerOption(OptionAffichage::ContrasteEleve, true);
    const QImage image = barre.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QStyleOptionSlider option;
    option.initFrom(&barre);
    option.orientation = barre.orientation();
    option.minimum = barre.minimum();
    option.maximum = barre.maximum();
    option.sliderPosition = option.sliderValue = barre.value();
    option.pageStep = barre.pageStep();
    option.singleStep = barre.singleStep();
    const QRect pouce = barre.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &barre);
    const QRect piste = barre.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &barre);
    const int y = image.height() / 2;
    QCOMPARE(QColor(image.pixel(pouce.center().x(), y)), QColor(0, 0, 0));
    const int xPiste = pouce.left() > piste.left() + 8 ? piste.left() + 4 : piste.right() - 4;
    QCOMPARE(QColor(image.pixel(xPiste, y)), QColor(255, 255, 255));
    form().ChangerOption(OptionAffichage::ContrasteEleve, false);
    QCOMPARE(barre.grab().toImage().convertToFormat(QImage::Format_RGB32), avant);
  }
};

int LancerTestsFenetre(int argc, char** argv) {
  TestFenetre tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "FenetreDephasageTest.moc"

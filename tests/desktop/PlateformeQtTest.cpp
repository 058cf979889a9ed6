// The desktop's side of the about box and the link, without a browser: the message box is closed
// from a timer, the address goes to a URL handler of the test's own.

#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "BarreDefilement.h"
#include "PlateformeQt.h"
#include "Translations.h"

class ReceveurAdresses : public QObject {
  Q_OBJECT
public:
  QList<QUrl> recues;
public slots:
  void ouvrir(const QUrl& adresse) { recues << adresse; }
};

class TestPlateforme : public QObject {
  Q_OBJECT

private slots:
  // The box is modal, and its loop goes on delivering timer ticks until it is closed.
  void la_boite_est_une_information_modale_et_les_tics_continuent() {
    PlateformeQt plateforme;
    QString titre, texte;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    int boutons = 0;
    int tics = 0;
    QTimer metronome;
    QObject::connect(&metronome, &QTimer::timeout, [&] { ++tics; });
    metronome.start(10);
    QTimer::singleShot(200, [&] {
      auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(boite);
      titre = boite->windowTitle();
      texte = boite->text();
      icone = boite->icon();
      boutons = static_cast<int>(boite->buttons().size());
      boite->button(QMessageBox::Ok)->click();
    });
    plateforme.MessageBox("Un programme de ORVIN     https://orvin.example/", "À propos de Déphasage", 64);
    QCOMPARE(titre, QStringLiteral("À propos de Déphasage"));
    QCOMPARE(texte, QStringLiteral("Un programme de ORVIN     https://orvin.example/"));
    QCOMPARE(icone, QMessageBox::Information);
    QCOMPARE(boutons, 1);
    QVERIFY2(tics >= 5, qPrintable(QString::number(tics)));
  }

  // The toolkit's own texts (a scroll bar's context menu, the buttons of the desktop's dialogs)
  // are French whatever the desktop's language, as the program's own texts are.
  void les_textes_du_toolkit_sont_ceux_du_programme_data() {
    QTest::addColumn<QString>("langue");
    for (const char* langue : {"C", "de_DE", "en_GB", "fr_FR"}) QTest::newRow(langue) << QString::fromLatin1(langue);
  }
  void les_textes_du_toolkit_sont_ceux_du_programme() {
    QFETCH(QString, langue);
    const QLocale avant;
    QLocale::setDefault(QLocale(langue));
    QTranslator* traduction = ChargerTraductionsDuToolkit(QLocale(QLocale::French, QLocale::France));
    QLocale::setDefault(avant);
    QVERIFY(traduction);
    const QString defilerIci = QStringLiteral("Défiler jusqu'ici");

    BarreDefilement barre(Qt::Horizontal, nullptr);
    barre.resize(200, 20);
    QStringList entrees;
    QTimer::singleShot(100, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      for (const QAction* a : menu->actions()) entrees << a->text();
      menu->close();
    });
    QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(50, 10), QPoint(50, 10));
    QCoreApplication::sendEvent(&barre, &clic);
    QVERIFY2(!entrees.isEmpty() && entrees[0] == defilerIci, qPrintable(entrees.join(QStringLiteral(", "))));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Save"), QStringLiteral("Enregistrer"));

    // The next language's translation replaces it (Translations.cpp keeps it).
  }

  void l_adresse_va_au_bureau() {
    ReceveurAdresses receveur;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &receveur, "ouvrir");
    PlateformeQt().OuvrirAdresse(AdressePageAuteur);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(receveur.recues, QList<QUrl>{QUrl(QString::fromUtf8(AdressePageAuteur.data()))});
  }
};

int LancerTestsPlateforme(int argc, char** argv) {
  TestPlateforme tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "PlateformeQtTest.moc"

#include "PlateformeQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace {

QString enQString(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// The icon bits of the message box flags: 16 stop, 32 question, 48 exclamation, 64 information.
QMessageBox::Icon iconeDe(int drapeaux) {
  switch (drapeaux & 0xF0) {
    case 0x10: return QMessageBox::Critical;
    case 0x20: return QMessageBox::Question;
    case 0x30: return QMessageBox::Warning;
    case 0x40: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

// Modal: exec() runs its own loop, which goes on delivering the window's paints and timer ticks.
// Escape and Enter close it (its one button is both the default and the escape button), and the
// keyboard goes back to the control that had it, even where no window manager hands it back.
void PlateformeQt::MessageBox(std::string_view texte, std::string_view titre, int drapeaux) {
  const QPointer<QWidget> focus = QApplication::focusWidget();
  QMessageBox boite(iconeDe(drapeaux), enQString(titre), enQString(texte), QMessageBox::Ok, proprietaire_);
  boite.exec();
  if (focus) {
    focus->activateWindow();
    focus->setFocus(Qt::OtherFocusReason);
  }
}

// Where nothing can open the address, openUrl returns false; the window goes on all the same.
void PlateformeQt::OuvrirAdresse(std::string_view adresse) { QDesktopServices::openUrl(QUrl(enQString(adresse))); }

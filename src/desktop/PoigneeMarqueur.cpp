/*
 * Turns mouse, touch, pen and arrow-key input on a thin strip into moves of one marker, and keeps
 * the strip over that marker. Pointer input of each kind reduces to Prendre, Tirer and Lacher,
 * which share tire_ as the drag state; keys and setValue move the marker without it. The column is
 * not stored here: the form holds it, and Suivre reads it back, so the strip follows a move only
 * once Suivre is called.
 */
#include "PoigneeMarqueur.h"

#include <cmath>
#include <utility>

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "CadreFocus.h"
#include "actions/PoigneesMesure.h"
#include "panels/MeasureMarkers.h"

namespace {

QString enQString(const std::string& texte) { return QString::fromUtf8(texte.data(), qsizetype(texte.size())); }

}  // namespace

PoigneeMarqueur::PoigneeMarqueur(TForm1& form, Courbe courbe, QWidget* zone, std::function<void(std::string)> annoncer)
    : QWidget(zone), form_(form), courbe_(courbe), annoncer_(std::move(annoncer)) {
  const bool v = courbe == Courbe::V;
  setObjectName(v ? QStringLiteral("MarqueurV") : QStringLiteral("MarqueurI"));
  setAccessibleName(enQString(NomPoignee(courbe)));
  TexteValeur = [this] { return enQString(TextePoignee(form_, courbe_)); };
  setFocusPolicy(Qt::StrongFocus);
  setProperty(CadreFocus::Propre, true);
  setCursor(Qt::SizeHorCursor);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_AcceptTouchEvents);
  // Pen moves now arrive while the pen merely hovers too, so Tirer has to check tire_.
  setAttribute(Qt::WA_TabletTracking);
  hide();
}

void PoigneeMarqueur::Suivre() {
  const int colonne = form_.ColonneMarqueur(courbe_);
  const bool montre = form_.MarqueurAffiche(courbe_) && colonne >= 0 && colonne <= DerniereColonneMesure;
  // The marker's column is the middle pixel: for column 100 the strip is 11 wide, from 95 to 105.
  setGeometry(colonne - DemiLargeur, HautMarqueurs, 2 * DemiLargeur + 1, BasMarqueurs - HautMarqueurs);
  if (!montre) {
    // Hiding a focused widget makes Qt pass the focus along the tab chain; handing it over first
    // keeps it on the paint box.
    if (hasFocus()) parentWidget()->setFocus(Qt::OtherFocusReason);
    hide();
    return;
  }
  const QString texte = TexteValeur();
  if (texte != ditAvant_) {
    ditAvant_ = texte;
    setToolTip(accessibleName() + QStringLiteral(" : ") + texte);
    QAccessibleValueChangeEvent changement(this, colonne);
    QAccessible::updateAccessibility(&changement);
  }
  show();
  raise();
}

int PoigneeMarqueur::value() const { return form_.ColonneMarqueur(courbe_); }
int PoigneeMarqueur::minimum() const { return PremiereColonneMesure; }
int PoigneeMarqueur::maximum() const { return DerniereColonneMesure; }
void PoigneeMarqueur::setValue(int colonne) { form_.DeplacerMarqueur(courbe_, colonne); }

void PoigneeMarqueur::paintEvent(QPaintEvent*) {
  if (!hasFocus()) return;
  // In its curve's colour, so that the focused one of two markers side by side is told at once.
  QPainter peintre(this);
  PeindreCadre(peintre, rect(), courbe_ == Courbe::V ? QColor(0, 0, 255) : QColor(255, 0, 0), 2);
}

// Goes through the parent's coordinates because the strip itself moves during a drag. With the
// strip at 95, a point at 7.6 gives 102.6, so column 102; floor also turns -0.4 into -1, where a
// cast alone would give 0.
int PoigneeMarqueur::ColonneSousLePointeur(const QPointerEvent* event) const {
  return static_cast<int>(std::floor(mapToParent(event->points().first().position()).x()));
}

void PoigneeMarqueur::Prendre() {
  tire_ = true;
  setFocus(Qt::MouseFocusReason);
}

void PoigneeMarqueur::Tirer(int colonne) {
  if (tire_) form_.DeplacerMarqueur(courbe_, colonne);
}

void PoigneeMarqueur::Lacher(int colonne) {
  if (!tire_) return;
  tire_ = false;
  form_.LacherMarqueur(courbe_, colonne);
}

// The first point of a mouse, a touch or a pen event, in the paint box's columns.
// A finger and a pen, each through its own events.
bool PoigneeMarqueur::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TabletPress: Prendre(); break;
    case QEvent::TouchUpdate:
    case QEvent::TabletMove: Tirer(ColonneSousLePointeur(static_cast<QPointerEvent*>(event))); break;
    case QEvent::TouchEnd:
    case QEvent::TabletRelease: Lacher(ColonneSousLePointeur(static_cast<QPointerEvent*>(event))); break;
    // A cancelled touch ends the drag without LacherMarqueur.
    case QEvent::TouchCancel: tire_ = false; break;
    default: return QWidget::event(event);
  }
  // Qt sends the rest of a touch only to a widget that accepted its start, and makes mouse events
  // from pen events left unaccepted.
  event->accept();
  return true;
}

void PoigneeMarqueur::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  Prendre();
  event->accept();
}

void PoigneeMarqueur::mouseMoveEvent(QMouseEvent* event) {
  Tirer(ColonneSousLePointeur(event));
  event->accept();
}

void PoigneeMarqueur::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return event->ignore();
  Lacher(ColonneSousLePointeur(event));
  event->accept();
}

void PoigneeMarqueur::keyPressEvent(QKeyEvent* event) {
  const int pas = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
  if (!pas) return QWidget::keyPressEvent(event);
  const int avant = form_.ColonneMarqueur(courbe_);
  form_.DeplacerMarqueur(courbe_, avant + pas);
  // Compares the column read back, so a step the form did not carry out is not announced.
  if (form_.ColonneMarqueur(courbe_) != avant && annoncer_) annoncer_(TextePoignee(form_, courbe_));
  event->accept();
}

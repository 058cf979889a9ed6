/*
 * Turns Qt's events into the SurEntree, SurSortie and SurClic callbacks, each of which may be left
 * empty. The mouse reaches SurClic through presse_, set by the press and used up by the release;
 * the keys reach it through Activer.
 */
#include "EtiquetteQt.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "CadreFocus.h"

EtiquetteQt::EtiquetteQt(QWidget* parent, bool lien) : QLabel(parent), lien_(lien) {
  if (lien_) setFocusPolicy(Qt::StrongFocus);
  setProperty(CadreFocus::Propre, true);  // its frame, inside its caption's box
  setTextFormat(Qt::PlainText);  // "=> … <=" is a caption, not markup
}

void EtiquetteQt::enterEvent(QEnterEvent* event) {
  QLabel::enterEvent(event);
  if (SurEntree) SurEntree();
}

void EtiquetteQt::leaveEvent(QEvent* event) {
  QLabel::leaveEvent(event);
  if (SurSortie) SurSortie();
}

void EtiquetteQt::mousePressEvent(QMouseEvent* event) {
  // Pressing another button before the left one is released clears this, so that release is no
  // click.
  presse_ = event->button() == Qt::LeftButton;
  event->accept();
}

// A click is a left press and release on the label, as on any control.
void EtiquetteQt::mouseReleaseEvent(QMouseEvent* event) {
  // Qt sends the release here even when the pointer has left the label: dragging off cancels the
  // click.
  const bool clic = presse_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  presse_ = false;
  event->accept();
  if (clic && SurClic) SurClic();
}

void EtiquetteQt::keyPressEvent(QKeyEvent* event) {
  const int touche = event->key();
  // Key_Enter is the keypad's key.
  if (lien_ && (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Space)) {
    event->accept();
    Activer();
    return;
  }
  QLabel::keyPressEvent(event);
}

void EtiquetteQt::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!lien_ || !hasFocus()) return;
  QPainter peintre(this);
  PeindreCadre(peintre, rect(), couleurFocus_, 2);
}

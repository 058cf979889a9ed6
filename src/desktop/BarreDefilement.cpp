/*
 * Maps the movement keys to slider actions by hand and paints a focus frame over the style's
 * drawing. Keys outside the map keep Qt's own handling.
 */
#include "BarreDefilement.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

// Qt's scroll bars invert Left and Right on some styles; the window wants the minimum on the left
// and at the top.
bool actionDeTouche(int touche, QAbstractSlider::SliderAction& action) {
  switch (touche) {
    case Qt::Key_Left:
    case Qt::Key_Up: action = QAbstractSlider::SliderSingleStepSub; return true;
    case Qt::Key_Right:
    case Qt::Key_Down: action = QAbstractSlider::SliderSingleStepAdd; return true;
    case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; return true;
    case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; return true;
    case Qt::Key_Home: action = QAbstractSlider::SliderToMinimum; return true;
    case Qt::Key_End: action = QAbstractSlider::SliderToMaximum; return true;
    default: return false;
  }
}

}  // namespace

void BarreDefilement::keyPressEvent(QKeyEvent* event) {
  QAbstractSlider::SliderAction action{};
  if (!actionDeTouche(event->key(), action)) {
    QScrollBar::keyPressEvent(event);
    return;
  }
  // The action goes through QAbstractSlider, which applies the step sizes and stops at the range's
  // ends; accepting the event then keeps the key from reaching the parent widget.
  triggerAction(action);
  event->accept();
}

void BarreDefilement::SetCouleurFocus(const QColor& couleur) {
  if (couleur == couleurFocus_) return;
  couleurFocus_ = couleur;
  update();
}

void BarreDefilement::paintEvent(QPaintEvent* event) {
  // The style paints first, otherwise it would cover the frame.
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QPainter peintre(this);
  const int e = EpaisseurFocus, l = width(), h = height();
  // Top, bottom, left and right bands; they overlap at the corners, which an opaque colour hides.
  for (const QRect& bande : {QRect(0, 0, l, e), QRect(0, h - e, l, e), QRect(0, 0, e, h), QRect(l - e, 0, e, h)})
    peintre.fillRect(bande, couleurFocus_);
}

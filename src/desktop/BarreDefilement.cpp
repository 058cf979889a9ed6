/*
 * Gives a scroll bar its own keys, focus frame and high-contrast drawing. Keys are turned into
 * slider actions, while the setters only store a colour or a mode and ask for a repaint.
 * paintEvent then chooses between the style's drawing and PeindreContraste, and adds the focus
 * marks last so that nothing covers them.
 */
#include "BarreDefilement.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <utility>

#include "CadreFocus.h"

namespace {

// Qt's scroll bars invert Left and Right on some styles; the window wants the minimum on the left
// and at the top.
bool actionDeTouche(int touche, QAbstractSlider::SliderAction& action) {
  // The action is written only when the result is true; on false the caller must not use it.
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
  // Step sizes and the stop at either end come from QAbstractSlider, which also emits the usual
  // change signals.
  triggerAction(action);
  event->accept();
}

void BarreDefilement::SetCouleurFocus(const QColor& couleur) {
  if (couleur == couleurFocus_) return;
  couleurFocus_ = couleur;
  update();
}

void BarreDefilement::SetContraste(bool contraste) {
  if (contraste == contraste_) return;
  contraste_ = contraste;
  update();
}

void BarreDefilement::PeindreContraste(QPainter& peintre) const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  // The style supplies the geometry, so the parts drawn here lie where it places them for the
  // mouse.
  const auto partie = [&](QStyle::SubControl c) { return style()->subControlRect(QStyle::CC_ScrollBar, &option, c, this); };
  peintre.fillRect(rect(), Qt::white);
  PeindreCadre(peintre, rect(), Qt::black, 1);
  const bool horizontal = orientation() == Qt::Horizontal;
  for (const auto& [c, vers] : {std::pair{QStyle::SC_ScrollBarSubLine, -1}, std::pair{QStyle::SC_ScrollBarAddLine, 1}}) {
    const QRect r = partie(c);
    PeindreCadre(peintre, r, Qt::black, 1);
    // A triangle 7 pixels across and 4 deep, pointing away from the bar's middle.
    const QPointF m = QRectF(r).center();
    const double a = 3.5, p = 2;
    // The sign of vers turns the arrow: around (8, 8) with −1, a horizontal bar gets its tip at x
    // = 6 and its base at x = 10, from y = 4.5 to 11.5, and so points left.
    const QPolygonF triangle = horizontal ? QPolygonF{{m.x() + vers * p, m.y()}, {m.x() - vers * p, m.y() - a}, {m.x() - vers * p, m.y() + a}}
                                          : QPolygonF{{m.x(), m.y() + vers * p}, {m.x() - a, m.y() - vers * p}, {m.x() + a, m.y() - vers * p}};
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(isEnabled() ? Qt::black : Qt::gray);
    peintre.drawPolygon(triangle);
  }
  // A disabled bar shows its thumb as a grey outline, never as a filled block.
  if (isEnabled()) peintre.fillRect(partie(QStyle::SC_ScrollBarSlider), Qt::black);
  else PeindreCadre(peintre, partie(QStyle::SC_ScrollBarSlider), Qt::gray, 2);
}

void BarreDefilement::paintEvent(QPaintEvent* event) {
  // The style's painting must be over before the painter below opens, since a widget takes one
  // active painter at a time.
  if (!contraste_) QScrollBar::paintEvent(event);
  QPainter peintre(this);
  if (contraste_) PeindreContraste(peintre);
  if (!hasFocus()) return;
  PeindreCadre(peintre, rect(), couleurFocus_, EpaisseurFocus);
  // On the black thumb, a white ring too, as the page draws it: the edge alone barely changes.
  if (contraste_ && isEnabled()) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect pouce = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    // Inset by 2 on each side, the ring keeps a black edge around it: a thumb of 20 by 16 gets a
    // ring of 16 by 12.
    PeindreCadre(peintre, pouce.adjusted(2, 2, -2, -2), Qt::white, EpaisseurFocus);
  }
}

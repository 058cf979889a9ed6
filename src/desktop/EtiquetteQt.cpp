#include "EtiquetteQt.h"

#include <QMouseEvent>

EtiquetteQt::EtiquetteQt(QWidget* parent) : QLabel(parent) {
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
  presse_ = event->button() == Qt::LeftButton;
  event->accept();
}

// A click is a left press and release on the label, as on any control.
void EtiquetteQt::mouseReleaseEvent(QMouseEvent* event) {
  const bool clic = presse_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  presse_ = false;
  event->accept();
  if (clic && SurClic) SurClic();
}

#include "BoutonPoussoir.h"

#include <QKeyEvent>

// One click per key press: a held key clicks once, as Space does.
void BoutonPoussoir::keyPressEvent(QKeyEvent* event) {
  const bool entree = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!entree || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QPushButton::keyPressEvent(event);
    return;
  }
  event->accept();
  if (!event->isAutoRepeat()) click();
}

/*
 * Keeps one ring widget around whichever control has the focus. The application's focusChanged
 * signal leads to Suivre, which chooses the target and watches it through an event filter; the
 * target's moves, resizes, shows and hides then lead to Placer, which lays the ring out again.
 */
#include "CadreFocus.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QRegion>

void PeindreCadre(QPainter& peintre, const QRect& r, const QColor& couleur, int e) {
  const int l = r.width(), h = r.height(), x = r.x(), y = r.y();
  for (const QRect& bande : {QRect(x, y, l, e), QRect(x, y + h - e, l, e), QRect(x, y, e, h), QRect(x + l - e, y, e, h)})
    peintre.fillRect(bande, couleur);
}

CadreFocus::CadreFocus(std::function<bool(const QWidget*)> dansLaFenetre) : dansLaFenetre_(std::move(dansLaFenetre)) {
  setObjectName(QStringLiteral("CadreFocus"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* maintenant) { Suivre(maintenant); });
}

void CadreFocus::SetCouleur(const QColor& couleur) {
  if (couleur == couleur_) return;
  couleur_ = couleur;
  update();
}

void CadreFocus::Suivre(QWidget* focus) {
  if (cible_) cible_->removeEventFilter(this);
  cible_ = nullptr;
  // A top-level widget is left unmarked, since it has no parent in which the ring could sit beside
  // it.
  const bool marque = focus && focus->parentWidget() && !focus->property(Propre).toBool() && dansLaFenetre_(focus);
  if (!marque) {
    hide();
    return;
  }
  cible_ = focus;
  cible_->installEventFilter(this);
  // The ring becomes the target's sibling, so both geometries share the same coordinates. Qt hides
  // a widget that changes parent; Placer shows it again.
  if (parentWidget() != focus->parentWidget()) setParent(focus->parentWidget());
  Placer();
}

// Around the control, over its neighbours' edges but never over the control itself: the ring is
// the widget's only part that takes room on the screen.
void CadreFocus::Placer() {
  if (!cible_ || !cible_->isVisible()) {
    hide();
    return;
  }
  // A control at (10, 10) of 80 × 20 gives a ring at (8, 8) of 84 × 24, whose mask cuts out the
  // inner 80 × 20.
  const QRect r = cible_->geometry().adjusted(-Epaisseur, -Epaisseur, Epaisseur, Epaisseur);
  setGeometry(r);
  const QRect tout(QPoint(0, 0), r.size());
  setMask(QRegion(tout).subtracted(QRegion(tout.adjusted(Epaisseur, Epaisseur, -Epaisseur, -Epaisseur))));
  raise();
  show();
}

bool CadreFocus::eventFilter(QObject* objet, QEvent* event) {
  if (objet == cible_) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide: Placer(); break;
      default: break;
    }
  }
  return QWidget::eventFilter(objet, event);
}

void CadreFocus::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  PeindreCadre(peintre, rect(), couleur_, Epaisseur);
}

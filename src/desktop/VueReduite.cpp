#include "VueReduite.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QWidget>

namespace {

constexpr QLatin1StringView NomContenu("ContenuReduit");

// The content in the scene is a window of its own to the toolkit: screen readers find it under
// the view, where it shows, and the view is no control of its own, only its holder.
class VueAccessible : public QAccessibleWidget {
public:
  VueAccessible(QWidget* vue, QWidget* contenu) : QAccessibleWidget(vue, QAccessible::Client), contenu_(contenu) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = false;
    s.focused = false;
    return s;
  }
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int i) const override {
    return i == 0 ? QAccessible::queryAccessibleInterface(contenu_) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* enfant) const override {
    return enfant && enfant->object() == contenu_ ? 0 : -1;
  }

private:
  QWidget* contenu_;
};

class ContenuAccessible : public QAccessibleWidget {
public:
  explicit ContenuAccessible(QWidget* contenu) : QAccessibleWidget(contenu, QAccessible::Client) {}
  QAccessibleInterface* parent() const override {
    const QGraphicsProxyWidget* proxy = widget()->graphicsProxyWidget();
    if (!proxy || !proxy->scene() || proxy->scene()->views().isEmpty()) return QAccessibleWidget::parent();
    return QAccessible::queryAccessibleInterface(proxy->scene()->views().first());
  }
};

// The application without the content as a window of its own: it is under the view.
class ApplicationAccessible : public QAccessibleApplication {
public:
  int childCount() const override { return static_cast<int>(enfants().size()); }
  QAccessibleInterface* child(int i) const override {
    const auto liste = enfants();
    return i >= 0 && i < static_cast<int>(liste.size()) ? liste[static_cast<std::size_t>(i)] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* enfant) const override {
    const auto liste = enfants();
    const auto trouve = std::find(liste.begin(), liste.end(), enfant);
    return trouve == liste.end() ? -1 : static_cast<int>(trouve - liste.begin());
  }

private:
  std::vector<QAccessibleInterface*> enfants() const {
    std::vector<QAccessibleInterface*> liste;
    for (int i = 0; i < QAccessibleApplication::childCount(); ++i) {
      QAccessibleInterface* c = QAccessibleApplication::child(i);
      if (c && !(c->object() && c->object()->objectName() == NomContenu)) liste.push_back(c);
    }
    return liste;
  }
};

QAccessibleInterface* fabrique(const QString& classe, QObject* objet) {
  if (objet == qApp && classe == QLatin1String("QApplication")) return new ApplicationAccessible;
  auto* w = qobject_cast<QWidget*>(objet);
  if (!w) return nullptr;
  if (classe == QLatin1String("VueReduite")) return new VueAccessible(w, static_cast<VueReduite*>(w)->Contenu());
  if (w->objectName() == NomContenu && w->graphicsProxyWidget()) return new ContenuAccessible(w);
  return nullptr;
}

}  // namespace

double EchelleQuiTient(QSize contenu, QSize ecran) {
  const QSize tout = contenu + CadreEstime;
  if (tout.width() <= ecran.width() && tout.height() <= ecran.height()) return 1.0;
  const double f = std::min(static_cast<double>(ecran.width()) / tout.width(),
                            static_cast<double>(ecran.height()) / tout.height());
  return std::clamp(std::floor(f * 100.0) / 100.0, 0.1, 1.0);
}

void InstallerAccessibiliteReduite() {
  static const bool installee = [] {
    QAccessible::installFactory(fabrique);
    return true;
  }();
  (void)installee;
}

VueReduite::VueReduite(QWidget* contenu, QWidget* parent) : QGraphicsView(parent), contenu_(contenu) {
  InstallerAccessibiliteReduite();
  setObjectName(QStringLiteral("VueReduite"));
  contenu_->setObjectName(NomContenu);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setScene(&scene_);
  proxy_ = scene_.addWidget(contenu_);
  contenu_->installEventFilter(this);
}

void VueReduite::MettreALEchelle(double echelle) {
  echelle_ = echelle;
  // Smaller, the toolkit's lines and frames are smoothed (the panels' own pixels are averaged by
  // ZonePeinture); at 1:1 they are drawn as in the window, pixel for pixel.
  const bool lisser = echelle < 1.0;
  setRenderHint(QPainter::Antialiasing, lisser);
  setRenderHint(QPainter::SmoothPixmapTransform, lisser);
  setTransform(QTransform::fromScale(echelle, echelle));
  const QSize taille = contenu_->size();
  // The proxy keeps the content's size limits of the time it took it: a panel shown since has
  // widened the content past them.
  proxy_->setMaximumSize(QSizeF(taille));
  proxy_->setGeometry(QRectF(QPointF(0, 0), QSizeF(taille)));
  scene_.setSceneRect(0, 0, taille.width(), taille.height());
  setFixedSize(static_cast<int>(std::ceil(taille.width() * echelle)), static_cast<int>(std::ceil(taille.height() * echelle)));
}

// The content grows and shrinks with the circuit's panel: the view follows.
bool VueReduite::eventFilter(QObject* objet, QEvent* event) {
  if (objet == contenu_ && event->type() == QEvent::Resize) MettreALEchelle(echelle_);
  return QGraphicsView::eventFilter(objet, event);
}

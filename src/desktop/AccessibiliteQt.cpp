/*
 * Puts the desktop widgets before screen readers. InstallerAccessibilite registers one factory
 * with Qt; the factory picks an adapter by the widget's class name, and the adapter reads the
 * widget afresh at each question instead of keeping a copy of its value or text. Annonce and
 * MessageAlerte work the other way: they store their new text first and then send events, because
 * a reader that hears an event comes back through the adapter to ask for the name.
 */
#include "AccessibiliteQt.h"

#include <algorithm>
#include <cmath>

#include <QAccessibleWidget>
#include <QScrollBar>

#include "BarreDefilement.h"
#include "EtiquetteQt.h"
#include "FenetreDephasage.h"
#include "PoigneeMarqueur.h"
#include "ZonePeinture.h"

namespace {

// The window: a frame, which Qt names after its title.
class FenetreAccessible : public QAccessibleWidget {
public:
  explicit FenetreAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
};

// A panel: a graphic named and described by the window (setAccessibleName/Description).
class PanneauAccessible : public QAccessibleWidget {
public:
  explicit PanneauAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}
};

// The link label: a link, which "Press" opens as Enter and Space do.
class LienAccessible : public QAccessibleWidget {
public:
  explicit LienAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Link) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<EtiquetteQt*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
  // Press goes straight to the label's Activer; other actions, such as taking the focus, stay with
  // the base class, whose names actionNames keeps in its list.
  void doAction(const QString& action) override {
    if (action == pressAction())
      static_cast<EtiquetteQt*>(widget())->Activer();
    else
      QAccessibleWidget::doAction(action);
  }
};

// The notification the window speaks through.
class AnnonceAccessible : public QAccessibleWidget {
public:
  explicit AnnonceAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<Annonce*>(widget())->Texte();
    // Every other question gets an empty answer, so nothing but the message itself can be spoken.
    return {};
  }
};

// A slider, its value in the user's units (the position times the bar's factor: volts, radians,
// milliseconds, hertz) and, as its value text and its text, what the window says of it.
template <class Barre>
class GlissiereAccessible : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface {
public:
  explicit GlissiereAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Slider) {}

  // The base class does not know the two added interfaces. Each cast must stay explicit: the bases
  // lie at different addresses within the object, and a plain this returned as void* would point
  // at the wrong one.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return valeurTexte();
    return QAccessibleWidget::text(t);
  }

  QVariant currentValue() const override { return bout(barre()->value()); }
  void setCurrentValue(const QVariant& v) override {
    // The inverse of bout, rounded to the nearest position: with a factor of 0.1, 0.3 / 0.1 comes
    // out just under 3, and truncation would give 2. The factor must not be zero.
    barre()->setValue(static_cast<int>(std::lround(v.toDouble() / barre()->Facteur)));
  }
  // A negative factor swaps the ends: positions 0 to 100 at −0.5 give 0 and −50, so the maximum
  // comes from the bar's minimum.
  QVariant maximumValue() const override { return std::max(bout(barre()->minimum()), bout(barre()->maximum())); }
  QVariant minimumValue() const override { return std::min(bout(barre()->minimum()), bout(barre()->maximum())); }
  QVariant minimumStepSize() const override { return std::fabs(barre()->Facteur); }

  // The value text, read-only, with no selection and the caret at its start.
  QString text(int debut, int fin) const override { return valeurTexte().mid(debut, fin - debut); }
  int characterCount() const override { return static_cast<int>(valeurTexte().size()); }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void selection(int, int* debut, int* fin) const override { *debut = *fin = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // The whole text is reported as a single run without attributes, from 0 to its length.
  QString attributes(int, int* debut, int* fin) const override {
    *debut = 0;
    *fin = characterCount();
    return {};
  }

private:
  // Valid only because fabrique pairs each class name with the same Barre; that type must supply
  // Facteur and TexteValeur besides the slider's value and range.
  Barre* barre() const { return static_cast<Barre*>(widget()); }
  // Position 0 times a negative factor is −0, and adding 0.0 turns it into +0 while leaving other
  // values alone, so the addition is not redundant.
  double bout(int position) const { return position * barre()->Facteur + 0.0; }  // never −0
  // Without a TexteValeur the raw position is given, not multiplied by the factor.
  QString valeurTexte() const {
    return barre()->TexteValeur ? barre()->TexteValeur() : QString::number(barre()->value());
  }
};

// A message shown at once: an alert named by its text while it shows one.
class AlerteAccessible : public QAccessibleWidget {
public:
  explicit AlerteAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::AlertMessage) {}
  QString text(QAccessible::Text t) const override {
    const QString& texte = static_cast<QLabel*>(widget())->text();
    if (t == QAccessible::Name && !texte.isEmpty()) return texte;
    return QAccessibleWidget::text(t);
  }
};

// Returning nullptr leaves the object to Qt's own lookup. The names compared are those of the
// meta-object, so a widget class needs Q_OBJECT to be recognised here.
QAccessibleInterface* fabrique(const QString& classe, QObject* objet) {
  auto* w = qobject_cast<QWidget*>(objet);
  if (!w) return nullptr;
  if (classe == QLatin1String("FenetreDephasage")) return new FenetreAccessible(w);
  if (classe == QLatin1String("ZonePeinture")) return new PanneauAccessible(w);
  if (classe == QLatin1String("BarreDefilement")) return new GlissiereAccessible<BarreDefilement>(w);
  if (classe == QLatin1String("GlissiereCircuit")) return new GlissiereAccessible<GlissiereCircuit>(w);
  if (classe == QLatin1String("PoigneeMarqueur")) return new GlissiereAccessible<PoigneeMarqueur>(w);
  if (classe == QLatin1String("MessageAlerte")) return new AlerteAccessible(w);
  if (classe == QLatin1String("Annonce")) return new AnnonceAccessible(w);
  // The class name is not enough here: a label that is no link falls through and keeps Qt's
  // standard interface.
  if (classe == QLatin1String("EtiquetteQt") && static_cast<EtiquetteQt*>(w)->EstUnLien()) return new LienAccessible(w);
  return nullptr;
}

}  // namespace

void InstallerAccessibilite() {
  // The static's initialiser runs once, at the first call, so later calls register nothing more.
  static const bool installee = [] {
    QAccessible::installFactory(fabrique);
    return true;
  }();
  (void)installee;
}

Annonce::Annonce(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Annonce"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 0, 0);
}

// The text is not compared with the previous one, so the same sentence said twice sends its events
// twice. The name must be in place before either event goes out.
void Annonce::Dire(const QString& texte) {
  texte_ = texte;
  QAccessibleEvent nom(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nom);
  QAccessibleEvent montre(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&montre);
}

// Plain text keeps a message containing "<" or "&" from being read as markup.
MessageAlerte::MessageAlerte(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

// QLabel::setText is not virtual: a call through a QLabel pointer changes the text without sending
// these events.
void MessageAlerte::setText(const QString& texte) {
  if (texte == text()) return;
  QLabel::setText(texte);
  QAccessibleEvent nom(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&nom);
  // Clearing the message changes the name but raises no alert, as there is nothing to speak.
  if (texte.isEmpty()) return;
  QAccessibleEvent alerte(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alerte);
}

#pragma once
// What the desktop window tells screen readers through Qt's accessibility (AT-SPI on Linux): the
// window as a frame named by its title, each panel as a graphic with its name and its description
// in words, each slider as a slider whose value is in the user's units and whose text says it
// ("230 V"), the link label as a link, and a notification that speaks what a user's change
// changed. Qt 6.4 has no announcement event: a notification object that is shown with a new
// name is what screen readers speak without moving the focus.

#include <functional>

#include <QLabel>
#include <QSlider>
#include <QString>
#include <QWidget>

// Installs the interfaces above for the window's widget classes; once per program, before the
// first accessible is asked for (asking again does nothing).
void InstallerAccessibilite();

// The notification: an empty child of the window that draws nothing and takes no input.
class Annonce : public QWidget {
  Q_OBJECT
public:
  explicit Annonce(QWidget* parent);
  const QString& Texte() const { return texte_; }
  // Says `texte` once: the object takes it as its name and shows itself again.
  void Dire(const QString& texte);

private:
  QString texte_;
};

// A slider of a panel beside the window (the circuit's E12 steps): for screen readers, its
// position and, as its value text, what the panel's row says of it ("4,7kΩ").
class GlissiereCircuit : public QSlider {
  Q_OBJECT
public:
  explicit GlissiereCircuit(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}
  static constexpr double Facteur = 1;
  std::function<QString()> TexteValeur;
};

// A message that a screen reader speaks at once when it appears (a value refused): an alert, its
// name its text.
class MessageAlerte : public QLabel {
  Q_OBJECT
public:
  explicit MessageAlerte(QWidget* parent);
  void setText(const QString& texte);
};

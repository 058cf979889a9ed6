#pragma once
// A slider's widget. The arrow keys move towards the minimum (Left, Up) or the maximum (Right,
// Down) whatever the style thinks, Home and End go to the ends; every move is an action of the
// scroll bar, so it reaches the slider's model like a mouse move does. While it has the focus it
// shows a frame of its own two pixels wide along its edges, which the style does not draw for a
// scroll bar; without the focus it is the style's scroll bar, pixel for pixel.

#include <functional>

#include <QColor>
#include <QScrollBar>
#include <QString>

class QPainter;

class BarreDefilement : public QScrollBar {
  Q_OBJECT
public:
  BarreDefilement(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
    setProperty("dephasageFocusPropre", true);  // CadreFocus::Propre
  }

  // For screen readers: the value in the user's units is the position times Facteur, and
  // TexteValeur says it in words ("230 V").
  double Facteur = 1;
  std::function<QString()> TexteValeur;

  static constexpr int EpaisseurFocus = 2;
  void SetCouleurFocus(const QColor& couleur);
  // "Contraste élevé" turns the face white, where the style's light thumb on its light track
  // cannot be told apart (1.2 : 1): the bar is then drawn black on white, as the page draws it, a
  // white track and arrow buttons edged in black, black arrows, a black thumb.
  void SetContraste(bool contraste);

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void PeindreContraste(QPainter& peintre) const;

  QColor couleurFocus_ = Qt::black;
  bool contraste_ = false;
};

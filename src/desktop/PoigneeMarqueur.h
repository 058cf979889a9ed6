#pragma once
// The handle of one marker of the phase measure, over the oscillogram's paint box: a strip a few
// pixels wide along the marker, invisible but for the focus frame. It takes the marker along the
// time axis when dragged with the mouse, a finger or a pen (touch and tablet events are taken as
// they come, rather than as the mouse events Qt would make of them, which stop once the handle
// has moved away from under the finger), and one column at a time with the Left and Right keys
// while it has the focus. Its accessible name says which marker it is,
// its description what the measure reads.

#include <QWidget>

class QPointerEvent;

#include "window/TForm1.h"

class PoigneeMarqueur : public QWidget {
  Q_OBJECT
public:
  PoigneeMarqueur(TForm1& form, Courbe courbe, QWidget* zone);

  // Follows the window: where the marker stands, whether it is shown, what the measure reads.
  void Suivre();

  static constexpr int DemiLargeur = 5;

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  int ColonneSousLePointeur(const QPointerEvent* event) const;
  void Prendre();
  void Tirer(int colonne);
  void Lacher(int colonne);

  TForm1& form_;
  Courbe courbe_;
  bool tire_ = false;
};

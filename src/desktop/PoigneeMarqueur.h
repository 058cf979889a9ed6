#pragma once
// The handle of one marker of the phase measure, over the oscillogram's paint box: a strip a few
// pixels wide along the marker, invisible but for the focus frame. It takes the marker along the
// time axis when dragged with the mouse, a finger or a pen (touch and tablet events are taken as
// they come, rather than as the mouse events Qt would make of them, which stop once the handle
// has moved away from under the finger), and one column at a time with the Left and Right keys
// while it has the focus, which is announced. For screen readers it is a slider: its name says
// which marker it is, its value is its column and its value text what the measure reads there.

#include <functional>
#include <string>

#include <QString>
#include <QWidget>

class QPointerEvent;

#include "window/TForm1.h"

class PoigneeMarqueur : public QWidget {
  Q_OBJECT
public:
  // `annoncer` speaks what a step by the keys changed.
  PoigneeMarqueur(TForm1& form, Courbe courbe, QWidget* zone, std::function<void(std::string)> annoncer);

  // Follows the window: where the marker stands, whether it is shown, what the measure reads.
  void Suivre();

  static constexpr int DemiLargeur = 5;

  // The slider a screen reader sees (AccessibiliteQt): positions are columns.
  static constexpr double Facteur = 1;
  int value() const;
  int minimum() const;
  int maximum() const;
  void setValue(int colonne);
  std::function<QString()> TexteValeur;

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
  std::function<void(std::string)> annoncer_;
  QString ditAvant_;  // the value text last told to screen readers
};

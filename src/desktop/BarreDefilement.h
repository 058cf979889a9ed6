#pragma once
// A slider's widget. The arrow keys move towards the minimum (Left, Up) or the maximum (Right,
// Down) whatever the style thinks, Home and End go to the ends; every move is an action of the
// scroll bar, so it reaches the slider's model like a mouse move does.

#include <QScrollBar>

class BarreDefilement : public QScrollBar {
  Q_OBJECT
public:
  BarreDefilement(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

protected:
  void keyPressEvent(QKeyEvent* event) override;
};

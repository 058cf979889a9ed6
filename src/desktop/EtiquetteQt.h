#pragma once
// A label's widget. Unlike Qt's label it keeps its mouse presses, so a click on it never reaches
// the window's free-area click; it reports the mouse entering, leaving and clicking it.

#include <functional>

#include <QLabel>

class EtiquetteQt : public QLabel {
  Q_OBJECT
public:
  explicit EtiquetteQt(QWidget* parent);

  std::function<void()> SurEntree, SurSortie, SurClic;

protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  bool presse_ = false;
};

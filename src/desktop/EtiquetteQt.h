#pragma once
// A label's widget. Unlike Qt's label it keeps its mouse presses, so a click on it never reaches
// the window's free-area click; it reports the mouse entering, leaving and clicking it. A label
// made a link also takes the focus, opens with Enter or Space, and shows the focus with a frame.

#include <functional>

#include <QColor>
#include <QLabel>

class EtiquetteQt : public QLabel {
  Q_OBJECT
public:
  // A link is one from the start: screen readers learn its role when it is made.
  EtiquetteQt(QWidget* parent, bool lien);

  std::function<void()> SurEntree, SurSortie, SurClic;

  bool EstUnLien() const { return lien_; }
  void Activer() {
    if (SurClic) SurClic();
  }
  void SetCouleurFocus(const QColor& couleur) { couleurFocus_ = couleur; }

protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  bool presse_ = false;
  bool lien_ = false;
  QColor couleurFocus_ = Qt::black;
};

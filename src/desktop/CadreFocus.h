#pragma once
// The focus mark of the window's controls: a ring two pixels wide just outside the control that
// has the focus, in the window's focus colour (navy on the grey face, black with "Contraste
// élevé": 3 : 1 and more against the face around it, whatever the control looks like inside). The
// style's own marks are a one-pixel border or a faint frame; this one is the same for the buttons,
// the check boxes, the fields, the circuit's sliders and the link. Controls that mark their focus
// themselves (the window's scroll bars, the markers' handles) say so with the property
// CadreFocus::Propre.

#include <functional>

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QPainter;

// Fills a frame `epaisseur` pixels wide along the inside of `r`.
void PeindreCadre(QPainter& peintre, const QRect& r, const QColor& couleur, int epaisseur);

class CadreFocus : public QWidget {
  Q_OBJECT
public:
  static constexpr int Epaisseur = 2;
  static constexpr const char* Propre = "dephasageFocusPropre";

  // Marks the focused widget wherever `dansLaFenetre` says it belongs to the window.
  explicit CadreFocus(std::function<bool(const QWidget*)> dansLaFenetre);
  void SetCouleur(const QColor& couleur);

protected:
  bool eventFilter(QObject* objet, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void Suivre(QWidget* focus);
  void Placer();

  std::function<bool(const QWidget*)> dansLaFenetre_;
  QPointer<QWidget> cible_;
  QColor couleur_ = Qt::black;
};

#pragma once
// The window's content scaled down as one, for a screen smaller than the window: the toolkit's
// widgets do not paint below one device pixel per pixel, so the content lives in a graphics scene
// shown through a view that scales it, input and focus going through as usual. Used only where the
// window does not fit its screen; elsewhere the widgets stay where they always were.

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSize>

class QGraphicsProxyWidget;

// Room kept for the window system's frame (title bar, borders), unknown before the window shows.
inline constexpr QSize CadreEstime{8, 32};

// 1 where `contenu` and the frame fit in `ecran`, else the largest factor, in hundredths rounded
// down, that makes them fit.
double EchelleQuiTient(QSize contenu, QSize ecran);

// What screen readers are told of the view and its content; before the first accessible is asked
// for (the application's own is kept once made). Installing again does nothing.
void InstallerAccessibiliteReduite();

class VueReduite : public QGraphicsView {
  Q_OBJECT
public:
  // Takes `contenu` (a widget without a parent) into its scene.
  VueReduite(QWidget* contenu, QWidget* parent);
  double Echelle() const { return echelle_; }
  QWidget* Contenu() const { return contenu_; }
  // The content at this factor; the view takes its size, the content's own size times the factor.
  void MettreALEchelle(double echelle);

protected:
  bool eventFilter(QObject* objet, QEvent* event) override;

private:
  QGraphicsScene scene_;
  QGraphicsProxyWidget* proxy_ = nullptr;
  QWidget* contenu_ = nullptr;
  double echelle_ = 1.0;
};

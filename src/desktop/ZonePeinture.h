#pragma once
// A paint box on the screen: shows its raster, filling its box exactly at any device pixel ratio,
// and nothing else. It never draws; the window's handlers draw on the raster and then ask it to
// repaint.

#include <cstdint>
#include <functional>
#include <vector>

#include <QWidget>

#include "controls/SurfaceDessin.h"

class ZonePeinture : public QWidget {
  Q_OBJECT
public:
  ZonePeinture(const SurfaceDessin& boite, QWidget* parent);

  // Told after each paint of the widget (the first frame on the screen is awaited through it).
  std::function<void()> ApresPeinture;
  // A key pressed while the box has the focus, as the character it types; true when taken.
  std::function<bool(char)> Touche;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  const SurfaceDessin& boite_;
  std::vector<std::uint32_t> bande_;  // rows on their way to the screen
  std::vector<int> colonnes_;         // the raster column of each of its device columns
};

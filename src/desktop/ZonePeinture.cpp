#include "ZonePeinture.h"

#include <cmath>
#include <vector>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Where a logical rectangle lands in device pixels: each edge rounded on its own, so two boxes
// that share an edge in the layout share a device column or row, whatever the scale.
QRect rectangleSurLEcran(const QTransform& versEcran, const QRect& rectangle) {
  const QRectF exact = versEcran.mapRect(QRectF(rectangle));
  const QPoint hautGauche(qRound(exact.left()), qRound(exact.top()));
  const QPoint basDroite(qRound(exact.right()), qRound(exact.bottom()));
  return {hautGauche, QSize(basDroite.x() - hautGauche.x(), basDroite.y() - hautGauche.y())};
}

// The source pixel under the centre of device pixel `i` of `n`, for a raster `taille` wide:
// floor((i + ½) × taille / n), in integers so that every row and column agrees exactly.
int sousLeCentre(int i, int n, int taille) {
  return static_cast<int>((2 * static_cast<long long>(i) + 1) * taille / (2 * static_cast<long long>(n)));
}

// Nearest neighbour from the raster to `image`'s size, which keeps its memory from one paint to
// the next while the size stays.
void auPlusProche(const Raster& r, QImage& image, std::vector<int>& colonnes) {
  colonnes.resize(static_cast<std::size_t>(image.width()));
  for (int x = 0; x < image.width(); ++x) {
    colonnes[static_cast<std::size_t>(x)] = sousLeCentre(x, image.width(), r.Width());
  }
  for (int y = 0; y < image.height(); ++y) {
    const auto rangee = static_cast<std::size_t>(sousLeCentre(y, image.height(), r.Height()));
    const Pixel* source = r.data() + rangee * static_cast<std::size_t>(r.Width());
    auto* ligne = reinterpret_cast<Pixel*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) ligne[x] = source[colonnes[static_cast<std::size_t>(x)]];
  }
}

bool enPixelsEntiers(const QTransform& versEcran) {
  return versEcran.type() <= QTransform::TxTranslate && versEcran.dx() == std::round(versEcran.dx()) &&
         versEcran.dy() == std::round(versEcran.dy());
}

}  // namespace

ZonePeinture::ZonePeinture(const SurfaceDessin& boite, QWidget* parent) : QWidget(parent), boite_(boite) {
  // Every pixel comes from the raster, so Qt need not paint the panel behind it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(boite.Width(), boite.Height());
}

// The box fills its place on the screen exactly: at a device pixel ratio other than 1 the raster
// is scaled by nearest neighbour to the box's device size, so every raster pixel is a block of
// whole device pixels (one or two across at 1.5) and lines stay sharp, never smoothed.
void ZonePeinture::paintEvent(QPaintEvent*) {
  const Raster& r = boite_.raster();
  // Raster pixels are the bytes R, G, B, 0xFF: an RGBX image over the same memory, no copy.
  const QImage image(reinterpret_cast<const uchar*>(r.data()), r.Width(), r.Height(), r.Width() * 4,
                     QImage::Format_RGBX8888);
  QPainter peintre(this);
  const QTransform versEcran = peintre.deviceTransform();
  if (enPixelsEntiers(versEcran)) {
    peintre.drawImage(QPoint(0, 0), image);
  } else {
    const QRect cible = rectangleSurLEcran(versEcran, QRect(0, 0, r.Width(), r.Height()));
    peintre.setTransform(versEcran.inverted(), true);  // from here on, device pixels
    if (agrandie_.size() != cible.size()) agrandie_ = QImage(cible.size(), QImage::Format_RGBX8888);
    auPlusProche(r, agrandie_, colonnes_);
    peintre.drawImage(cible.topLeft(), agrandie_);
  }
  peintre.end();
  if (ApresPeinture) ApresPeinture();
}

void ZonePeinture::mousePressEvent(QMouseEvent* event) {
  event->accept();  // a click on a panel is not a click on the window's free area
}

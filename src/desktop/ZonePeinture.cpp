#include "ZonePeinture.h"

#include <algorithm>
#include <cmath>

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

ZonePeinture::ZonePeinture(const SurfaceDessin& boite, QWidget* parent) : QWidget(parent), boite_(boite) {
  // Every pixel comes from the raster, so Qt need not paint the panel behind it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(boite.Width(), boite.Height());
}

void ZonePeinture::paintEvent(QPaintEvent*) {
  const Raster& r = boite_.raster();
  // Raster pixels are the bytes R, G, B, 0xFF: an RGBX image over the same memory, no copy.
  const QImage image(reinterpret_cast<const uchar*>(r.data()), r.Width(), r.Height(), r.Width() * 4,
                     QImage::Format_RGBX8888);
  QPainter peintre(this);
  peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const qreal ratio = devicePixelRatioF();
  const int facteur = std::max(1, static_cast<int>(std::floor(ratio)));
  if (facteur == ratio) {
    // One raster pixel becomes facteur × facteur screen pixels: lines stay sharp.
    peintre.drawImage(QRect(0, 0, r.Width(), r.Height()), image);
  } else {
    // A fractional ratio would blur the lines; keep a whole scale and leave the rest in the face.
    const QRectF cible(0, 0, r.Width() * facteur / ratio, r.Height() * facteur / ratio);
    peintre.fillRect(rect(), palette().color(QPalette::Window));
    peintre.drawImage(cible, image);
  }
  peintre.end();
  if (ApresPeinture) ApresPeinture();
}

void ZonePeinture::mousePressEvent(QMouseEvent* event) {
  event->accept();  // a click on a panel is not a click on the window's free area
}

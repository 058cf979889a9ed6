#include "ZonePeinture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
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

// A raster pixel, the bytes R, G, B, 0xFF, as the word 0xFFRRGGBB of a QImage::Format_RGB32: red
// and blue trade places. That is the format of the backing stores (X11, Wayland, offscreen), which
// Qt fills from it with a plain copy; an RGBX image it converts at every paint through its generic
// path, spread over a thread pool, several times slower.
inline std::uint32_t enRgb32(Pixel p) { return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu); }

// The picture goes to the screen a band of rows at a time through one small image, which stays in
// the cache and is all the memory the paints need: a copy of the whole raster would be new memory
// to fault in at the first paint, half a millisecond a megabyte. `ligne(y, vers)` writes row y of
// `cible` (device pixels of the painter) in RGB32.
template <class Ligne>
void dessinerParBandes(QPainter& peintre, const QRect& cible, std::vector<std::uint32_t>& bande, Ligne ligne) {
  constexpr int lignesParBande = 32;
  const auto largeur = static_cast<std::size_t>(cible.width());
  bande.resize(largeur * lignesParBande);
  const QImage image(reinterpret_cast<const uchar*>(bande.data()), cible.width(), lignesParBande,
                     static_cast<qsizetype>(largeur * sizeof(std::uint32_t)), QImage::Format_RGB32);
  for (int haut = 0; haut < cible.height(); haut += lignesParBande) {
    const int lignes = std::min(lignesParBande, cible.height() - haut);
    for (int y = 0; y < lignes; ++y) ligne(haut + y, bande.data() + static_cast<std::size_t>(y) * largeur);
    peintre.drawImage(cible.topLeft() + QPoint(0, haut), image, QRect(0, 0, cible.width(), lignes));
  }
}

// The first raster pixel of device pixel `i` of `n`: floor(i × taille / n).
int bloc(int i, int n, int taille) {
  return static_cast<int>(static_cast<long long>(i) * taille / static_cast<long long>(n));
}

// The mean of the raster's pixels in [x0, x1) × [y0, y1), in RGB32.
std::uint32_t moyenne(const Raster& r, int x0, int x1, int y0, int y1) {
  std::uint32_t rouge = 0, vert = 0, bleu = 0;
  for (int y = y0; y < y1; ++y) {
    const Pixel* ligne = r.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(r.Width());
    for (int x = x0; x < x1; ++x) {
      rouge += ligne[x] & 0xFFu;
      vert += (ligne[x] >> 8) & 0xFFu;
      bleu += (ligne[x] >> 16) & 0xFFu;
    }
  }
  const auto n = static_cast<std::uint32_t>((x1 - x0) * (y1 - y0));
  return 0xFF000000u | ((rouge + n / 2) / n) << 16 | ((vert + n / 2) / n) << 8 | (bleu + n / 2) / n;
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

// One Latin-1 letter, without Ctrl or Alt: the window's own shortcuts keep theirs.
void ZonePeinture::keyPressEvent(QKeyEvent* event) {
  const QString texte = event->text();
  const bool lettre = texte.size() == 1 && texte[0].unicode() < 0x80 && texte[0].isLetter() &&
                      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  if (lettre && Touche && Touche(static_cast<char>(texte[0].unicode()))) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The box fills its place on the screen exactly: at a device pixel ratio other than 1 the raster
// is scaled by nearest neighbour to the box's device size, so every raster pixel is a block of
// whole device pixels (one or two across at 1.5) and lines stay sharp, never smoothed.
void ZonePeinture::paintEvent(QPaintEvent* event) {
  const Raster& r = boite_.raster();
  const auto largeur = static_cast<std::size_t>(r.Width());
  QPainter peintre(this);
  const QTransform versEcran = peintre.deviceTransform();
  if (enPixelsEntiers(versEcran)) {
    // Pixel for pixel, and only the part Qt repaints.
    const QRect zone = event->rect() & QRect(0, 0, r.Width(), r.Height());
    if (!zone.isEmpty()) {
      dessinerParBandes(peintre, zone, bande_, [&](int y, std::uint32_t* vers) {
        const Pixel* source = r.data() + static_cast<std::size_t>(zone.top() + y) * largeur + zone.left();
        for (int x = 0; x < zone.width(); ++x) vers[x] = enRgb32(source[x]);
      });
    }
  } else if (const QRect cible = rectangleSurLEcran(versEcran, QRect(0, 0, r.Width(), r.Height()));
             cible.width() < r.Width() || cible.height() < r.Height()) {
    // Smaller than the raster (a window scaled down to fit its screen): each device pixel is the
    // mean of the raster pixels it covers, so that no one-pixel line vanishes.
    peintre.setTransform(versEcran.inverted(), true);
    dessinerParBandes(peintre, cible, bande_, [&](int y, std::uint32_t* vers) {
      const int y0 = bloc(y, cible.height(), r.Height()), y1 = std::max(y0 + 1, bloc(y + 1, cible.height(), r.Height()));
      for (int x = 0; x < cible.width(); ++x) {
        const int x0 = bloc(x, cible.width(), r.Width()), x1 = std::max(x0 + 1, bloc(x + 1, cible.width(), r.Width()));
        vers[x] = moyenne(r, x0, x1, y0, y1);
      }
    });
  } else {
    peintre.setTransform(versEcran.inverted(), true);  // from here on, device pixels
    colonnes_.resize(static_cast<std::size_t>(cible.width()));
    for (int x = 0; x < cible.width(); ++x)
      colonnes_[static_cast<std::size_t>(x)] = sousLeCentre(x, cible.width(), r.Width());
    dessinerParBandes(peintre, cible, bande_, [&](int y, std::uint32_t* vers) {
      const Pixel* source = r.data() + static_cast<std::size_t>(sousLeCentre(y, cible.height(), r.Height())) * largeur;
      for (int x = 0; x < cible.width(); ++x) vers[x] = enRgb32(source[colonnes_[static_cast<std::size_t>(x)]]);
    });
  }
  peintre.end();
  if (ApresPeinture) ApresPeinture();
}

void ZonePeinture::mousePressEvent(QMouseEvent* event) {
  event->accept();  // a click on a panel is not a click on the window's free area
}

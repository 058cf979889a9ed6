#include "CouleursQt.h"

#include "Fonts.h"

namespace {

TColor enTColor(const QColor& c) {
  return RGB(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
             static_cast<std::uint8_t>(c.blue()));
}

}  // namespace

Palette PaletteDepuis(const QPalette& qt) {
  Palette p;
  p.BtnFace = enTColor(qt.color(QPalette::Active, QPalette::Button));
  p.WindowText = enTColor(qt.color(QPalette::Active, QPalette::WindowText));
  p.Window = enTColor(qt.color(QPalette::Active, QPalette::Base));
  return p;
}

QColor CouleurQt(TColor couleur, const Palette& palette) { return CouleurRgbQt(palette.Resoudre(couleur)); }

QColor CouleurRgbQt(TColor c) {
  return QColor(static_cast<int>(c & 0xFFu), static_cast<int>((c >> 8) & 0xFFu), static_cast<int>((c >> 16) & 0xFFu));
}

QFont PoliceQt(const TControlFont& police) {
  QFont f;
  // The program's own face has the widths the layout was made for; the others stand in only if
  // it could not be loaded.
  f.setFamilies({FamilleDuProgramme, QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(police.Height);
  f.setBold(police.Bold);
  return f;
}

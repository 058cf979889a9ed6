/*
 * Draws the three panels into QImages with QPainter. RedessinComplet first erases and frames each
 * image, then computes the sample tables, and only then draws the curves and phasors over the
 * frames. Each step opens its own Peintre, whose destructor ends the painting before a later step
 * opens another on the same image. The phasor step also writes the tips' coordinates back into the
 * state.
 */
#include "QPainterPeer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPolygon>
#include <QString>

#include <cmath>

#include "model/Extended.h"
#include "model/Rounding.h"
#include "model/SampleTables.h"

namespace {

const QColor Bleu(0, 0, 255), Rouge(255, 0, 0), Vert(0, 128, 0), Argent(192, 192, 192), Noir(0, 0, 0);

// A painter as a Qt programmer opens one on an image: no antialiasing of shapes, the toolkit's
// antialiased text on an opaque box of the panel colour.
class Peintre : public QPainter {
public:
  // The brush and the opaque text background both have the panel colour, so ellipses and text
  // boxes hide what lies under them. The ascent is read after setFont, since it depends on the
  // font.
  Peintre(QImage& image, const QFont& police, const QColor& face) : QPainter(&image) {
    setRenderHint(QPainter::Antialiasing, false);
    setFont(police);
    setBackgroundMode(Qt::OpaqueMode);
    setBackground(face);
    setBrush(face);
    ascendante_ = fontMetrics().ascent();
  }

  void Trait(const QColor& couleur, int largeur) {
    setPen(QPen(couleur, largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  // Text by its top-left corner, as the canvas places it.
  void Texte(int x, int y, const QColor& couleur, const QString& texte) {
    // Replaces the pen, so a line drawn after a text needs its own Trait.
    setPen(couleur);
    drawText(x, y + ascendante_, texte);
  }
  void Effacer(const QColor& face) { fillRect(0, 0, device()->width(), device()->height(), face); }

private:
  int ascendante_ = 0;
};

// The offsets are pixels taken from the tick's x to place each label; a null temps means no time
// label.
struct Graduation {
  const char* degres;
  int decalageDegres;
  const char* temps;
  int decalageTemps;
};
constexpr Graduation Graduations[12] = {
    {"30°", 7, nullptr, 0},   {"60°", 7, nullptr, 0},   {"90°", 7, "5", 3},       {"120°", 10, nullptr, 0},
    {"150°", 10, nullptr, 0}, {"180°", 10, "10", 5},    {"210°", 10, nullptr, 0}, {"240°", 10, nullptr, 0},
    {"270°", 10, "15", 5},    {"300°", 10, nullptr, 0}, {"330°", 10, nullptr, 0}, {"360°", 10, "20", 5},
};

// The table counts from 1 and the polygon from 0: table[1] goes to x = 0, and from table[2] on, x
// is the index.
void tracerCourbe(Peintre& p, const TableEchantillons& table, const QColor& couleur) {
  QPolygon points(TableEchantillons::Dernier);
  points.setPoint(0, 0, table[1]);
  for (int k = 2; k <= TableEchantillons::Dernier; ++k) points.setPoint(k - 1, k, table[k]);
  p.Trait(couleur, 3);
  p.drawPolyline(points);
}

struct Pointe {
  int x, y;
};

Pointe tracerPhaseur(Peintre& p, const EtatSignal& etat, double phase, Etendu longueur, const QColor& couleur,
                     const QString& lettre, const QFontMetrics& mesures) {
  // 15072000 is 480 * 314 * 100, so at Pulsation 314 a PositionT of 120 gives 1.57 rad, a quarter
  // turn. phase is in hundredths of a radian.
  const Etendu theta =
      ((static_cast<Etendu>(etat.PositionT) * 628) * etat.Pulsation) / 15072000 + static_cast<Etendu>(phase) / 100;
  // A negative longueur points right at angle 0 and up at a quarter turn: with -120 and 1.57 rad
  // the tip is (250, 130).
  const Pointe t{ArrondiEntier(250 - std::cos(theta) * longueur), ArrondiEntier(std::sin(theta) * longueur + 250)};
  p.Trait(couleur, 3);
  p.drawLine(250, 250, t.x, t.y);
  // A small arrow 5 pixels above the tip, over the letter.
  p.Trait(couleur, 1);
  p.drawLine(t.x, t.y - 5, t.x + 10, t.y - 5);
  p.drawLine(t.x + 10, t.y - 5, t.x + 7, t.y - 3);
  p.drawLine(t.x + 10, t.y - 5, t.x + 7, t.y - 7);
  p.Texte(t.x, t.y, couleur, lettre);
  // In hundredths of a radian: PositionT 120 with phase -157 gives 0, and no level line is drawn.
  // The exact values 0, 314 and -314 are the ones left out.
  const Etendu s = static_cast<Etendu>(etat.PositionT) * 628 / 480 + phase;
  if (s != 0 && s != 314 && s != -314) {
    p.Trait(Argent, 1);
    p.drawLine(t.x + mesures.horizontalAdvance(lettre), t.y, 499, t.y);
  }
  return t;
}

}  // namespace

// QImage leaves its pixels uninitialised here; the erasing in RedessinComplet gives them their
// first values.
PairQPainter::PairQPainter()
    : paintBox1_(530, 501, QImage::Format_RGB32),
      paintBox2_(500, 501, QImage::Format_RGB32),
      paintBox3_(33, 506, QImage::Format_RGB32),
      police_(QStringLiteral("Liberation Sans")),
      face_(240, 240, 240) {
  police_.setPixelSize(11);
}

void PairQPainter::RedessinComplet(EtatSignal& etat, bool courant, bool puissance) {
  InitPaintBox3();
  InitPaintBox2();
  InitPaintBox1();
  CalculerTables(etat);
  TraceEcran(etat, courant, puissance);
  CercleEtVecteur(etat, courant);
}

void PairQPainter::InitPaintBox3() {
  Peintre p(paintBox3_, police_, face_);
  p.Effacer(face_);
  p.Trait(Noir, 1);
  p.drawLine(0, 250, 32, 250);
  p.drawLine(32, 0, 32, 505);
  for (int n = -15; n <= 15; ++n) {
    // One step is 22 pixels for 30 units: n = -5 puts 150 at y = 140. Beyond n = ±11 the marks
    // fall outside the image and are clipped.
    const int y = 250 + 22 * n;
    p.Trait(Noir, 1);
    p.drawLine(29, y, 32, y);
    p.Texte(5, y - 7, Noir, QString::number(-30 * n));
  }
}

void PairQPainter::InitPaintBox2() {
  Peintre p(paintBox2_, police_, face_);
  p.Effacer(face_);
  p.Trait(Noir, 1);
  p.drawLine(0, 250, 499, 250);
  p.drawLine(250, 0, 250, 500);
  p.Trait(Bleu, 3);
  p.drawLine(0, 5, 3, 5);
  p.Trait(Rouge, 3);
  p.drawLine(0, 20, 3, 20);
  p.Texte(10, 0, Bleu, QStringLiteral("Vecteur associé à v(t), en (V)"));
  p.Texte(10, 15, Rouge, QStringLiteral("Vecteur associé à i(t), en (mA)"));
  p.Texte(0, 485, Noir, QStringLiteral("Représentation(s) vectorielle(s) à un instant \"t\" :"));
}

void PairQPainter::InitPaintBox1() {
  Peintre p(paintBox1_, police_, face_);
  p.Effacer(face_);
  p.Trait(Noir, 1);
  p.drawLine(0, 250, 529, 250);
  p.Texte(10, 0, Bleu, QStringLiteral("v(t) en (V)"));
  p.Texte(10, 15, Rouge, QStringLiteral("i(t) en (mA)"));
  p.Texte(360, 0, Vert, QStringLiteral("Puissance instantanée p(t) en (W)"));
  p.Texte(500, 252, Noir, QStringLiteral("t (ms)"));
  p.Texte(500, 235, Noir, QStringLiteral("angle°"));
  for (int i = 1; i <= 12; ++i) {
    // 40 pixels stand for 30°, so the third tick is at x = 120, with "90°" starting at 113 and "5"
    // at 117.
    const int x = 40 * i;
    const Graduation& g = Graduations[i - 1];
    p.Trait(Noir, 1);
    p.drawLine(x, 250, x, 254);
    if (g.temps != nullptr) p.Texte(x - g.decalageTemps, 260, Noir, QString::fromUtf8(g.temps));
    p.Texte(x - g.decalageDegres, 230, Noir, QString::fromUtf8(g.degres));
    p.Texte(5, 485, Noir, QStringLiteral("Oscillogramme(s) de(s) grandeur(s) temporelle(s) :"));
  }
}

// Needs the tables already computed. Each label sits 15 pixels above a sample near its x, and
// later curves cover earlier ones.
void PairQPainter::TraceEcran(const EtatSignal& etat, bool courant, bool puissance) {
  Peintre p(paintBox1_, police_, face_);
  tracerCourbe(p, etat.TableV, Bleu);
  p.Texte(60, etat.TableV[70] - 15, Bleu, QStringLiteral("v(t)"));
  if (courant) {
    tracerCourbe(p, etat.TableI, Rouge);
    p.Texte(160, etat.TableI[170] - 15, Rouge, QStringLiteral("i(t)"));
  }
  if (puissance) {
    tracerCourbe(p, etat.TableP, Vert);
    p.Texte(110, etat.TableP[120] - 15, Vert, QStringLiteral("p(t)"));
  }
}

void PairQPainter::CercleEtVecteur(EtatSignal& etat, bool courant) {
  Peintre p(paintBox2_, police_, face_);
  const QFontMetrics mesures = p.fontMetrics();
  // Amplitude is negated to get a radius: -120 gives 120, and ri is then 40.
  const int r = -etat.Amplitude;
  p.Trait(Argent, 1);
  p.drawEllipse(250 - r, 250 - r, 2 * r - 1, 2 * r - 1);
  // The smaller circle comes second because the larger one is filled and would cover it.
  if (courant) {
    const int ri = ArrondiEntier(static_cast<Etendu>(r) / 3);
    p.drawEllipse(250 - ri, 250 - ri, 2 * ri - 1, 2 * ri - 1);
  }
  // The filled circles have covered the axes that InitPaintBox2 drew, so they are drawn again
  // before the phasors.
  p.Trait(Noir, 1);
  p.drawLine(0, 250, 499, 250);
  p.drawLine(250, 0, 250, 500);
  const Pointe v = tracerPhaseur(p, etat, etat.PhaseV, etat.Amplitude, Bleu, QStringLiteral("V"), mesures);
  etat.XPointeV = v.x;
  etat.YPointeV = v.y;
  // Without the current, XPointeI and YPointeI keep their previous values.
  if (courant) {
    const Pointe i = tracerPhaseur(p, etat, etat.PhaseI, static_cast<Etendu>(etat.Amplitude) / 3, Rouge,
                                   QStringLiteral("I"), mesures);
    etat.XPointeI = i.x;
    etat.YPointeI = i.y;
  }
}

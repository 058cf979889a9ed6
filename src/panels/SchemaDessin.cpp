#include "panels/SchemaDessin.h"

#include <cmath>
#include <numbers>

#include "panels/PanelErase.h"

namespace {

// Lines paint their start pixel and not their end: a wire or a stroke is drawn one pixel further
// so that both its ends are inked.
void trait(TCanvas& canvas, Point a, Point b) {
  const int dx = (b.x > a.x) - (b.x < a.x), dy = (b.y > a.y) - (b.y < a.y);
  canvas.MoveTo(a.x, a.y);
  if (dx == 0 && dy == 0) {
    canvas.LineTo(a.x + 1, a.y);
    return;
  }
  canvas.LineTo(b.x + dx, b.y + dy);
}

// A filled arrowhead 7 pixels long, its point at `tete`, pointing from `queue`.
void pointe(TCanvas& canvas, Point queue, Point tete) {
  const int dx = (tete.x > queue.x) - (tete.x < queue.x), dy = (tete.y > queue.y) - (tete.y < queue.y);
  for (int k = 0; k < 7; ++k) {
    const int h = (k + 1) / 2;
    const Point p{tete.x - k * dx, tete.y - k * dy};
    trait(canvas, {p.x - h * dy, p.y - h * dx}, {p.x + h * dy, p.y + h * dx});
  }
}

void source(TCanvas& canvas, const BoiteTexte& b) {
  canvas.Ellipse(b.x0, b.y0, b.x1, b.y1);
  // "~": a period of a sine across the middle of the circle.
  const int cx = (b.x0 + b.x1 - 1) / 2, cy = (b.y0 + b.y1 - 1) / 2;
  canvas.MoveTo(cx - 6, cy);
  for (int x = -5; x <= 7; ++x)
    canvas.LineTo(cx + x, cy - static_cast<int>(std::lround(3 * std::sin(std::numbers::pi * x / 6))));
}

// Four arcs down the box's left edge, bulging rightwards.
void bobine(TCanvas& canvas, const BoiteTexte& b) {
  const double hauteurArc = (b.y1 - b.y0 - 1) / 4.0;
  canvas.MoveTo(b.x0, b.y0);
  for (int arc = 0; arc < 4; ++arc)
    for (int k = 1; k <= 8; ++k) {
      const double t = std::numbers::pi * k / 8;
      canvas.LineTo(b.x0 + static_cast<int>(std::lround(5 * std::sin(t))),
                    b.y0 + static_cast<int>(std::lround(hauteurArc * (arc + (1 - std::cos(t)) / 2))));
    }
  canvas.LineTo(b.x0, b.y1);
}

// Two plates 2 pixels thick, 6 apart, and their leads to the terminals.
void condensateur(TCanvas& canvas, const BoiteTexte& b) {
  const int cx = (b.x0 + b.x1 - 1) / 2, cy = (b.y0 + b.y1 - 1) / 2;
  trait(canvas, {cx, b.y0}, {cx, cy - 4});
  trait(canvas, {cx, cy + 4}, {cx, b.y1 - 1});
  for (const int y : {cy - 4, cy - 3, cy + 3, cy + 4}) trait(canvas, {b.x0, y}, {b.x1 - 1, y});
}

void piece(TCanvas& canvas, const Piece& p) {
  const BoiteTexte& b = p.boite;
  switch (p.genre) {
    case GenrePiece::Source: source(canvas, b); break;
    case GenrePiece::Resistance: canvas.Rectangle(b.x0, b.y0, b.x1, b.y1); break;
    case GenrePiece::Bobine: bobine(canvas, b); break;
    case GenrePiece::Condensateur: condensateur(canvas, b); break;
  }
}

void fleche(TCanvas& canvas, const Fleche& f) {
  canvas.Pen.Color = f.couleur;
  // A voltage's shaft runs from its tail to the arrowhead; a current's arrowhead is on its wire.
  if (f.genre == GenreFleche::Tension) trait(canvas, f.queue, f.tete);
  pointe(canvas, f.queue, f.tete);
  canvas.Font.Color = f.couleur;
  canvas.TextOut(f.boiteNom.x0, f.boiteNom.y0, f.nom);
}

}  // namespace

void DessinerSchema(TCanvas& canvas, const Schema& s) {
  canvas.Brush.Color = clBtnFace;
  canvas.Brush.Style = bsSolid;
  EffacerPanneau(canvas);
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clWindowText;
  for (const Fil& f : s.fils) trait(canvas, f.a, f.b);
  for (const Piece& p : s.pieces) piece(canvas, p);
  canvas.Brush.Color = clWindowText;
  for (const Point& n : s.noeuds) canvas.Ellipse(n.x - 2, n.y - 2, n.x + 3, n.y + 3);
  canvas.Brush.Color = clBtnFace;
  TCanvas::SansFond sansFond(canvas);
  for (const Fleche& f : s.fleches) fleche(canvas, f);
  for (const TexteSchema& t : s.textes) {
    canvas.Font.Color = t.couleur;
    canvas.TextOut(t.boite.x0, t.boite.y0, t.texte);
  }
  canvas.Font.Color = clWindowText;
}

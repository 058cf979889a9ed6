/*
 * Compares a window with its twin and gathers the differences as readable lines.
 * EcartsAvecLeJumeau takes the paint boxes first, then the signal state, the description of the
 * image and the count of full redraws. The helpers append to the one list it owns, so a mismatch
 * in one place never hides those found later, and an empty list means agreement on everything
 * compared. The order of the arguments matters to the wording: the first window is reported as
 * "with the layers", the second as "from scratch".
 */
#include "FromScratchTwin.h"

#include <string_view>

namespace {

// The first pixel that differs, as a reader wants it: where, and both values.
void comparerRasters(std::string_view nom, const Raster& a, const Raster& b, std::vector<std::string>& ecarts) {
  // Equal rasters leave here; the row-by-row scan is only paid for when there is a pixel to name.
  if (a == b) return;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.at(x, y) != b.at(x, y)) {
        ecarts.push_back(std::string(nom) + " pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                         std::to_string(a.at(x, y)) + " with the layers, " + std::to_string(b.at(x, y)) +
                         " from scratch");
        return;
      }
}

void comparerToiles(std::string_view nom, const TCanvas& a, const TCanvas& b, std::vector<std::string>& ecarts) {
  // Widening to long long lets colours, widths and coordinates go through the same comparison and
  // message.
  auto ecart = [&](std::string_view quoi, long long avec, long long sans) {
    if (avec != sans)
      ecarts.push_back(std::string(nom) + " canvas " + std::string(quoi) + " is " + std::to_string(avec) +
                       " with the layers, " + std::to_string(sans) + " from scratch");
  };
  ecart("pen colour", a.Pen.Color, b.Pen.Color);
  ecart("pen width", a.Pen.Width, b.Pen.Width);
  ecart("brush colour", a.Brush.Color, b.Brush.Color);
  ecart("font colour", a.Font.Color, b.Font.Color);
  ecart("position x", a.PenPos().x, b.PenPos().x);
  ecart("position y", a.PenPos().y, b.PenPos().y);
}

// Its pixels, its canvas, and what it says to a screen reader of what it shows.
void comparerBoite(std::string_view nom, const TForm1& f, const TPaintBox& a, const TForm1& jumeau, const TPaintBox& b,
                   std::vector<std::string>& ecarts) {
  comparerRasters(nom, a.Boite.raster(), b.Boite.raster(), ecarts);
  comparerToiles(nom, a.Boite.Canvas, b.Boite.Canvas, ecarts);
  // Each window describes its own paint box, so the two texts come from separate states.
  if (const std::string avec = f.DescriptionPanneau(a), sans = jumeau.DescriptionPanneau(b); avec != sans)
    ecarts.push_back(std::string(nom) + " is described \"" + avec + "\" with the layers, \"" + sans +
                     "\" from scratch");
}

}  // namespace

std::vector<std::string> EcartsAvecLeJumeau(const TForm1& f, const TForm1& jumeau) {
  std::vector<std::string> ecarts;
  comparerBoite("PaintBox1", f, f.PaintBox1, jumeau, jumeau.PaintBox1, ecarts);
  comparerBoite("PaintBox2", f, f.PaintBox2, jumeau, jumeau.PaintBox2, ecarts);
  comparerBoite("PaintBox3", f, f.PaintBox3, jumeau, jumeau.PaintBox3, ecarts);
  const EtatSignal &a = f.Etat, &b = jumeau.Etat;
  if (!(a.TableV == b.TableV && a.TableI == b.TableI && a.TableP == b.TableP))
    ecarts.push_back("the sample tables differ from the twin's");
  if (a.XPointeV != b.XPointeV || a.YPointeV != b.YPointeV || a.XPointeI != b.XPointeI || a.YPointeI != b.YPointeI)
    ecarts.push_back("the phasor tips differ from the twin's");
  if (f.Image() != jumeau.Image()) ecarts.push_back("what the panels show is described otherwise than the twin's");
  // Reusing layers may change how a redraw is done, but the number counted must stay the same.
  if (f.RedessinsComplets() != jumeau.RedessinsComplets())
    ecarts.push_back("full redraws: " + std::to_string(f.RedessinsComplets()) + " with the layers, " +
                     std::to_string(jumeau.RedessinsComplets()) + " from scratch");
  return ecarts;
}

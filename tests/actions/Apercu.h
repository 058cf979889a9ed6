/*
 * Takes a snapshot of a window by value, so it can be kept while the window goes on changing and
 * compared later. ApercuDe fills it from the form, the defaulted equality decides whether two
 * snapshots match, and Difference is only called to explain a mismatch in a test's output.
 */
#pragma once
// What a window shows, to compare two windows: the panels' pixels, every control's value and the
// readouts, and the state the next action starts from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "window/TForm1.h"

struct Apercu {
  std::vector<std::vector<Pixel>> panneaux;
  std::vector<int> positions;
  std::vector<bool> coches;
  std::vector<std::string> textes;
  double positionT;
  int animation;
  // Exact on every member, positionT included: there is no tolerance on the double.
  bool operator==(const Apercu&) const = default;
};

inline std::vector<Pixel> pixelsDe(const TPaintBox& p) {
  const Raster& r = p.Boite.raster();
  return {r.data(), r.data() + static_cast<std::size_t>(r.Width()) * static_cast<std::size_t>(r.Height())};
}

inline Apercu ApercuDe(const TForm1& f) {
  return {{pixelsDe(f.PaintBox1), pixelsDe(f.PaintBox2), pixelsDe(f.PaintBox3)},
          {f.ScrollBar1.Position(), f.ScrollBar2.Position(), f.ScrollBar3.Position(), f.ScrollBar4.Position(),
           f.ScrollBar8.Position()},
          {f.CheckBoxCourant.Checked(), f.CheckBoxPuissance.Checked(), f.CheckBoxAuto.Checked()},
          {f.Edit1_U.Text(), f.Edit2_Dephasage.Text(), f.Edit3_I.Text(), f.Edit4_freq.Text(), f.Edit5_T.Text()},
          f.Etat.PositionT,
          f.Etat.AnimationActive};
}

// Where two views differ, for the failure message.
inline std::string Difference(const Apercu& a, const Apercu& b) {
  static const char* noms[] = {"PaintBox1", "PaintBox2", "PaintBox3"};
  std::string d;
  // Both views must have the same number of panels and the same pixel count in each, since b is
  // read at a's indices, and no more than the three panels named above.
  for (std::size_t k = 0; k < a.panneaux.size(); ++k) {
    int n = 0;
    for (std::size_t i = 0; i < a.panneaux[k].size(); ++i) n += a.panneaux[k][i] != b.panneaux[k][i];
    if (n) d += std::string(noms[k]) + ": " + std::to_string(n) + " pixels differ; ";
  }
  if (a.positions != b.positions) d += "slider positions differ; ";
  if (a.coches != b.coches) d += "check boxes differ; ";
  if (a.textes != b.textes) d += "readouts differ; ";
  if (a.positionT != b.positionT || a.animation != b.animation) d += "state differs; ";
  return d;
}

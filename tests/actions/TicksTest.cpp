// A long run of ticks is cut by whole periods of the animation: the window must end exactly as
// if every tick had run, whatever it started from.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Apercu.h"
#include "actions/ApplyAction.h"
#include "window/FenetreSansAffichage.h"

namespace {

struct Depart {
  std::string nom;
  std::function<void(TForm1&)> preparer;
};

// Sets the position before checking the box, so the animation starts from the slider's new place.
void animer(TForm1& f, int position) {
  f.ScrollBar4.SetPosition(position);
  f.CheckBoxAuto.SetChecked(true);
}

const std::vector<Depart> departs = {
    {"still", [](TForm1&) {}},
    {"still with a redraw pending", [](TForm1& f) { f.RepeintSysteme(); }},
    {"animated from 0", [](TForm1& f) { animer(f, 0); }},
    {"animated from 1", [](TForm1& f) { animer(f, 1); }},
    {"animated from 2", [](TForm1& f) { animer(f, 2); }},
    {"animated from 477", [](TForm1& f) { animer(f, 477); }},
    {"animated from 478", [](TForm1& f) { animer(f, 478); }},
    {"animated from 479", [](TForm1& f) { animer(f, 479); }},
    {"animated from 480", [](TForm1& f) { animer(f, 480); }},
    {"animated over cleared panels",
     [](TForm1& f) {
       animer(f, 3);
       f.BtnTracer_Axes.Click();
     }},
    {"animated with a redraw pending",
     [](TForm1& f) {
       animer(f, 100);
       f.RepeintSysteme();
     }},
};

TEST(Tics, ACutRunEndsAsTheWholeRun) {
  // Must stay in increasing order: the slow window is never restarted, and faits carries its ticks
  // from one count to the next. The counts fall on both sides of one and two periods of 160.
  const std::vector<int> nombres = {1, 2, 161, 162, 321, 322, 323, 482, 700};
  for (const Depart& d : departs) {
    SCOPED_TRACE(d.nom);
    FenetreSansAffichage lente;
    lente.DemarrerCommeLaBoucle();
    d.preparer(lente.Fenetre());
    int faits = 0;
    for (const int n : nombres) {
      for (; faits < n; ++faits) lente.Fenetre().Timer1.Tick();
      // A new window for each count, prepared the same way, because the cut depends on the state
      // the run starts from.
      FenetreSansAffichage coupee;
      coupee.DemarrerCommeLaBoucle();
      d.preparer(coupee.Fenetre());
      EXPECT_LE(TicsUtiles(coupee.Fenetre(), n), 1 + 160 + 160);
      AppliquerAction(coupee.Fenetre(), Tics{n});
      const Apercu attendu = ApercuDe(lente.Fenetre()), obtenu = ApercuDe(coupee.Fenetre());
      EXPECT_TRUE(obtenu == attendu) << n << " ticks: " << Difference(obtenu, attendu);
    }
  }
}

TEST(Tics, WhatIsCut) {
  FenetreSansAffichage fenetre;
  fenetre.DemarrerCommeLaBoucle();
  TForm1& f = fenetre.Fenetre();
  EXPECT_EQ(TicsUtiles(f, 100000), 0);  // nothing moves
  f.RepeintSysteme();
  EXPECT_EQ(TicsUtiles(f, 100000), 1);  // the pending redraw
  f.Timer1.Tick();
  animer(f, 0);
  EXPECT_EQ(TicsUtiles(f, 160), 160);
  // 99999 % 160 is 159, so 160 ticks are left of the 100000.
  EXPECT_EQ(TicsUtiles(f, 100000), 1 + (100000 - 1) % PeriodeAnimation);
  animer(f, 1);  // 160 ticks to the wrap
  // The ticks up to the wrap are kept, and whole periods are cut only from what follows: 99839 %
  // 160 is 159, so 160 + 1 + 159 = 320 ticks remain.
  EXPECT_EQ(TicsUtiles(f, 100000), 160 + 1 + (100000 - 160 - 1) % PeriodeAnimation);
  // Whoever watches the handlers sees every tick.
  f.TraceGestionnaires = [](std::string_view, int) {};
  EXPECT_EQ(TicsUtiles(f, 100000), 100000);
}

}  // namespace

// The layout's invariants: every control fits in its parent, tab orders are distinct within a
// parent, the paint boxes stand edge to edge, and the texts a user or a screen reader meets.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "WindowFixture.h"

namespace {

TEST_F(FenetreTest, EveryControlIsListedOnceWithItsName) {
  std::set<std::string> noms;
  for (const TControl* c : f.Controles()) {
    EXPECT_FALSE(c->Name.empty());
    EXPECT_TRUE(noms.insert(c->Name).second) << c->Name;
  }
  EXPECT_EQ(noms.size(), 37u);  // every component of the form but the timer
  EXPECT_EQ(f.Controles().front(), &f.PaintBox1);
  EXPECT_EQ(f.Controles().back(), &f.Label12);
}

TEST_F(FenetreTest, EveryControlFitsInItsParent) {
  for (const TControl* c : f.Controles()) {
    const int largeur = c->Parent ? c->Parent->Width : LargeurClient;
    const int hauteur = c->Parent ? c->Parent->Height : HauteurClient;
    EXPECT_GE(c->Left, 0) << c->Name;
    EXPECT_GE(c->Top, 0) << c->Name;
    EXPECT_LE(c->Left + c->Width, largeur) << c->Name;
    EXPECT_LE(c->Top + c->Height, hauteur) << c->Name;
  }
}

TEST_F(FenetreTest, TabOrdersAreDistinctWithinEachParent) {
  std::map<const TControl*, std::set<int>> vus;
  for (const TControl* c : f.Controles()) {
    if (c->TabOrder < 0) continue;
    EXPECT_TRUE(vus[c->Parent].insert(c->TabOrder).second) << c->Name;
  }
  EXPECT_EQ(vus[nullptr].size(), 15u);
  EXPECT_EQ(vus[&f.GroupBox1].size(), 4u);
  EXPECT_EQ(vus[&f.GroupBox2].size(), 4u);
}

// One y is one screen row in all three boxes; the strip's last column touches the oscillogram.
TEST_F(FenetreTest, PaintBoxesShareTheirTopEdgeInPanel1) {
  for (const TPaintBox* p : {&f.PaintBox1, &f.PaintBox2, &f.PaintBox3}) {
    EXPECT_EQ(p->Parent, &f.Panel1);
    EXPECT_EQ(p->Top, 5);
    EXPECT_EQ(p->Width, p->Boite.Width()) << p->Name;
    EXPECT_EQ(p->Height, p->Boite.Height()) << p->Name;
  }
  EXPECT_EQ(f.PaintBox3.Left + f.PaintBox3.Width, f.PaintBox1.Left);
  EXPECT_EQ(std::pair(f.PaintBox1.Width, f.PaintBox1.Height), std::pair(530, 501));
  EXPECT_EQ(std::pair(f.PaintBox2.Width, f.PaintBox2.Height), std::pair(500, 501));
  EXPECT_EQ(std::pair(f.PaintBox3.Width, f.PaintBox3.Height), std::pair(33, 506));
}

TEST_F(FenetreTest, SlidersHaveTheirRangesAndDirections) {
  struct Cas {
    const TScrollBar* s;
    int min, max;
    TScrollBarKind sens;
  };
  for (const Cas& c : {Cas{&f.ScrollBar1, -250, 0, TScrollBarKind::sbVertical},
                       Cas{&f.ScrollBar2, -629, 629, TScrollBarKind::sbHorizontal},
                       Cas{&f.ScrollBar3, -629, 629, TScrollBarKind::sbHorizontal},
                       Cas{&f.ScrollBar4, 0, 480, TScrollBarKind::sbHorizontal},
                       Cas{&f.ScrollBar8, 214, 414, TScrollBarKind::sbHorizontal}}) {
    EXPECT_EQ(c.s->Min, c.min) << c.s->Name;
    EXPECT_EQ(c.s->Max, c.max) << c.s->Name;
    EXPECT_EQ(c.s->Kind, c.sens) << c.s->Name;
  }
}

// Controls without a caption of their own, and the group boxes, whose nested one would otherwise
// be read with its parent's title.
TEST_F(FenetreTest, UncaptionedControlsAndGroupsHaveAccessibleNames) {
  const std::map<std::string, std::string> attendus = {
      {"ScrollBar1", "Amplitude de v(t)"},
      {"ScrollBar2", "Phase à l'origine de v(t)"},
      {"ScrollBar3", "Phase à l'origine de i(t)"},
      {"ScrollBar4", "Se déplacer sur la période"},
      {"ScrollBar8", "Changer la fréquence f(Hz)"},
      {"Edit1_U", "Expression temporelle de v(t)"},
      {"Edit3_I", "Expression temporelle de i(t)"},
      {"Edit2_Dephasage", "Déphasage de v(t) par rapport à i(t)"},
      {"Edit4_freq", "Fréquence"},
      {"Edit5_T", "Période"},
      {"GroupBox1", "Options :"},
      {"GroupBox2", "Cas particuliers :"},
      {"Panel1", "Graphiques"},
      {"PaintBox1", "Oscillogramme de v(t), i(t) et p(t)"},
      {"PaintBox2", "Diagramme de Fresnel"},
      {"PaintBox3", "Échelle des tensions"},
  };
  std::map<std::string, std::string> vus;
  for (const TControl* c : f.Controles())
    if (!c->AccessibleName.empty()) vus[c->Name] = c->AccessibleName;
  EXPECT_EQ(vus, attendus);
}

// Only the three top buttons and the first four sliders have a hint.
TEST_F(FenetreTest, HintsOnlyWhereTheLayoutGivesThem) {
  std::set<std::string> avecBulle;
  for (const TControl* c : f.Controles())
    if (!c->Hint.empty()) avecBulle.insert(c->Name);
  EXPECT_EQ(avecBulle, (std::set<std::string>{"BtnTracer_Axes", "Btn_Init", "BtnTracer_Courbes", "ScrollBar1",
                                              "ScrollBar2", "ScrollBar3", "ScrollBar4"}));
  EXPECT_EQ(f.BtnTracer_Axes.Hint, "Efface les écrans et trace les axes ");
}

// Edit5_T included: the original accepted typing there and ignored it.
TEST_F(FenetreTest, AllFiveDisplayBoxesAreReadOnly) {
  for (const TEdit* e : {&f.Edit1_U, &f.Edit2_Dephasage, &f.Edit3_I, &f.Edit4_freq, &f.Edit5_T})
    EXPECT_TRUE(e->ReadOnly) << e->Name;
}

TEST_F(FenetreTest, CaptionsKeepTheirExactSpacing) {
  EXPECT_EQ(f.Label3.Caption, "Amplitude de v(t) : ");
  EXPECT_EQ(f.Label23.Caption, "Un programme de ");
  EXPECT_EQ(f.Label8.Caption, "ORVIN  -  V2.3");
  EXPECT_EQ(f.Label12.Caption, "Cliquez moi ! => " + std::string(AdressePageAuteur) + " <=");
  EXPECT_EQ(f.Label12.Font.Color, clRed);
  EXPECT_EQ(f.CheckBoxAuto.Font.Color, f.GroupBox1.Font.Color);  // takes its parent's font
  EXPECT_EQ(f.ButtonEnOppo.Font.Color, f.GroupBox2.Font.Color);
}

}  // namespace

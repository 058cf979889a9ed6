// Which boxes each slider rewrites, when, and with which decimal separator.

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "WindowFixture.h"

namespace {

// No expected readout equals this text, so a box that still holds it after the slider has moved
// was not written to.
constexpr const char* Intacte = "intacte";

struct CasLecture {
  std::string glissiere;
  int position;
  // The five boxes in the order Edit1_U, Edit3_I, Edit2_Dephasage, Edit4_freq, Edit5_T;
  // nullopt for a box the change leaves alone.
  std::optional<std::string> textes[5];
};

class LectureTest : public FenetreTest, public ::testing::WithParamInterface<CasLecture> {
protected:
  void SetUp() override { Demarrer(); }
  std::vector<TEdit*> Boites() { return {&f.Edit1_U, &f.Edit3_I, &f.Edit2_Dephasage, &f.Edit4_freq, &f.Edit5_T}; }
  // Looks the slider up by its Name, since a case holds only a string. An unknown name throws,
  // which fails the case instead of moving another slider.
  TScrollBar& Glissiere(const std::string& nom) {
    for (TScrollBar* s : {&f.ScrollBar1, &f.ScrollBar2, &f.ScrollBar3, &f.ScrollBar4, &f.ScrollBar8})
      if (s->Name == nom) return *s;
    throw std::invalid_argument(nom);
  }
};

TEST_P(LectureTest, SliderRewritesExactlyTheBoxesThatDependOnIt) {
  // After Demarrer the boxes already hold the start-up texts, so a rewrite with the same text
  // would go unnoticed. Overwriting all five first makes every write show.
  for (TEdit* e : Boites()) e->SetText(Intacte);
  Glissiere(GetParam().glissiere).SetPosition(GetParam().position);
  const auto boites = Boites();
  for (std::size_t i = 0; i < boites.size(); ++i)
    EXPECT_EQ(boites[i]->Text(), GetParam().textes[i].value_or(Intacte)) << boites[i]->Name;
}

// The phase sliders count hundredths of a radian: 157 gives 1.57 rad and 157 × 180 / 314 = 90°.
// The shift is v minus i, so -157 on ScrollBar3 gives +1.57. For 214, f = 214 / 6.28 = 34.08 and T
// = 1000 / f = 29.35. Slider names become test names, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Glissieres, LectureTest,
    ::testing::Values(
        CasLecture{
            "ScrollBar1", -100, {"v(t) = 100.Rac(2).sin(314.t+0)", "i(t) = 33.3.Rac(2).sin(314.t+0)", {}, {}, {}}},
        CasLecture{"ScrollBar2", 157, {"v(t) = 230.Rac(2).sin(314.t+1.57)", {}, "(1.57rad) ou (90°)", {}, {}}},
        CasLecture{"ScrollBar3", -157, {{}, "i(t) = 76.7.Rac(2).sin(314.t-1.57)", "(1.57rad) ou (90°)", {}, {}}},
        CasLecture{"ScrollBar4", 100, {}},
        CasLecture{"ScrollBar8",
                   214,
                   {"v(t) = 230.Rac(2).sin(214.t+0)",
                    "i(t) = 76.7.Rac(2).sin(214.t+0)",
                    {},
                    "Fréquence f(Hz) = 34.08",
                    "Période T(ms) = 29.35"}}),
    [](const auto& info) { return info.param.glissiere; });

// The boxes are written after the redraw, in the order of the columns of the readout table.
TEST_F(FenetreTest, ReadoutsAreWrittenAfterTheRedrawInColumnOrder) {
  Demarrer();
  std::vector<std::pair<std::string, int>> ecrits;
  for (TEdit* e : {&f.Edit1_U, &f.Edit3_I, &f.Edit2_Dephasage, &f.Edit4_freq, &f.Edit5_T})
    e->Vue = [this, e, &ecrits] { ecrits.emplace_back(e->Name, f.RedessinsComplets()); };
  const int avant = f.RedessinsComplets();
  f.ScrollBar8.SetPosition(400);
  // The count avant + 1 shows that the single full redraw was done before the first box was
  // written. Edit2_Dephasage is absent because the pulsation leaves the phase shift alone.
  const std::vector<std::pair<std::string, int>> attendus = {
      {"Edit1_U", avant + 1}, {"Edit3_I", avant + 1}, {"Edit4_freq", avant + 1}, {"Edit5_T", avant + 1}};
  EXPECT_EQ(ecrits, attendus);
}

TEST_F(FenetreTest, ThePhaseShiftIsRecomputedWithItsText) {
  Demarrer();
  f.ScrollBar2.SetPosition(10);
  f.ScrollBar3.SetPosition(3);
  // 10 - 3 = 7 hundredths, so 0.07 rad; 7 × 180 / 314 is about 4.01, which the text rounds to 4°
  // while the state keeps the unrounded value.
  EXPECT_EQ(f.Edit2_Dephasage.Text(), "(0.07rad) ou (4°)");
  EXPECT_DOUBLE_EQ(f.Etat.Dephasage, 7.0 * 180 / 314);
}

// A new separator applies to the texts built after it; those already shown keep theirs.
TEST_F(FenetreTest, NewSeparatorAppliesToTextsBuiltAfterIt) {
  Demarrer();
  f.SetSeparateurDecimal(",");
  EXPECT_EQ(f.Edit3_I.Text(), "i(t) = 76.7.Rac(2).sin(314.t+0)");
  f.ScrollBar2.SetPosition(-157);
  EXPECT_EQ(f.Edit1_U.Text(), "v(t) = 230.Rac(2).sin(314.t-1,57)");
  EXPECT_EQ(f.Edit2_Dephasage.Text(), "(-1,57rad) ou (-90°)");
  // ScrollBar2 does not rewrite this box, so it keeps its point until ScrollBar8 moves below.
  EXPECT_EQ(f.Edit3_I.Text(), "i(t) = 76.7.Rac(2).sin(314.t+0)");
  f.ScrollBar8.SetPosition(214);
  EXPECT_EQ(f.Edit3_I.Text(), "i(t) = 76,7.Rac(2).sin(214.t+0)");
  EXPECT_EQ(f.Edit5_T.Text(), "Période T(ms) = 29,35");
}

TEST_F(FenetreTest, NoSeparatorFromTheSettingsMeansAPoint) {
  f.SetSeparateurDecimal("");
  EXPECT_EQ(f.SeparateurDecimal(), ".");
}

}  // namespace

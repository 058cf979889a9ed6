// The tool's exercise series: --exercise KIND --seed N [--count N] writes the setting's picture and
// the question, the answer and the solution in the JSON's "exercise" object, the readouts hidden;
// the seed and the count in any order; bad words refused before anything is written.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "RunTool.h"

namespace {

using nlohmann::ordered_json;
using Mots = std::vector<std::string>;

ordered_json jsonDe(const Mots& mots) {
  const ResultatOutil r = LancerOutil(mots);
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  return ordered_json::parse(r.sortie);
}

TEST(SnapshotExercise, QuestionAnswerAndHiddenReadoutsInTheJson) {
  const ordered_json j = jsonDe({"--exercise", "phase", "--seed", "42", "--count", "3", "--decimal-separator", ","});
  const ordered_json& e = j["exercise"];
  EXPECT_EQ(e["kind"], "phase");
  EXPECT_EQ(e["seed"], 42);
  EXPECT_EQ(e["count"], 3);
  EXPECT_EQ(e["series"].size(), 3u);
  EXPECT_EQ(e["current"]["answer"], "131,8°");
  EXPECT_EQ(e["current"]["hidden"], ordered_json::parse(R"(["phase-shift","phase-v","phase-i"])"));
  EXPECT_EQ(e["current"]["tolerance"]["value"], 5);
  EXPECT_EQ(j["readouts"]["Edit2_Dephasage"], "à trouver");
  EXPECT_EQ(j["readouts"]["Edit1_U"], "v(t) = 230.Rac(2).sin(314.t+?)");
  // The order of the words does not matter; an answer gives the verdict and the readouts again.
  EXPECT_EQ(jsonDe({"--seed", "42", "--decimal-separator", ",", "--count", "3", "--exercise", "phase"}), j);
  const ordered_json r = jsonDe({"--exercise", "phase", "--seed", "42", "--answer", "130", "--decimal-separator", ","});
  EXPECT_EQ(r["exercise"]["correct"], true);
  EXPECT_EQ(r["exercise"]["score"], "1 / 10");
  EXPECT_EQ(r["readouts"]["Edit2_Dephasage"].get<std::string>().find("131,8°") != std::string::npos, true);
  // No exercise: no key at all.
  EXPECT_FALSE(jsonDe({"--phase-i", "-157"}).contains("exercise"));
}

// The picture is the setting's: the same bytes as its actions give without the exercise.
TEST(SnapshotExercise, PictureIsTheSettings) {
  DossierTemporaire dossier;
  const ordered_json j = jsonDe({"--exercise", "power", "--seed", "7", "--png", dossier.Chemin() + "/e.png", "--json", "-"});
  const ordered_json& c = j["controls"];
  ASSERT_EQ(LancerOutil({"--amplitude", std::to_string(-c["ScrollBar1"].get<int>()), "--phase-v",
                         std::to_string(c["ScrollBar2"].get<int>()), "--phase-i", std::to_string(c["ScrollBar3"].get<int>()),
                         "--png", dossier.Chemin() + "/r.png"})
                .statut,
            0);
  EXPECT_EQ(ContenuFichier(dossier.Chemin() + "/e.png"), ContenuFichier(dossier.Chemin() + "/r.png"));
}

TEST(SnapshotExercise, BadWordsRefused) {
  for (const Mots& mots : {Mots{"--exercise", "phases"}, Mots{"--count", "0"}, Mots{"--seed", "x"}, Mots{"--exercise"}}) {
    const ResultatOutil r = LancerOutil(mots);
    EXPECT_EQ(r.statut, 2) << mots[0];
    EXPECT_EQ(r.sortie, "");
    EXPECT_NE(r.erreurs.find(mots[0]), std::string::npos) << r.erreurs;
  }
  EXPECT_NE(LancerOutil({"--exercise", "x"}).erreurs.find("phase, peak, power, nature, resonance, compensation"),
            std::string::npos);
}

}  // namespace

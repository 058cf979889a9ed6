// Settings that never touch the circuit give, pixel for pixel and key for key, what the window
// gave before the circuit existed. The hashes were taken from that build; the picture is hashed
// as raw pixels (not as PNG bytes, which depend on the encoder) and the JSON as its original four
// objects (the objects added since then are left out).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "actions/ApplyAction.h"
#include "export/PanelPicture.h"
#include "snapshot/Arguments.h"
#include "window/EtatJson.h"
#include "window/FenetreSansAffichage.h"

namespace {

// FNV-1a, 64 bits: a fingerprint, not a defence against forgery.
std::uint64_t empreinte(const void* donnees, std::size_t taille) {
  std::uint64_t h = 1469598103934665603ULL;
  const auto* octets = static_cast<const unsigned char*>(donnees);
  for (std::size_t i = 0; i < taille; ++i) h = (h ^ octets[i]) * 1099511628211ULL;
  return h;
}

struct Reglage {
  const char* nom;
  std::vector<std::string> mots;
  std::uint64_t image, json;
};

struct Empreintes {
  std::uint64_t image, json;
};

Empreintes executer(const std::vector<std::string>& mots) {
  const auto analyse = AnalyserArguments(mots);
  const Plan plan = std::get<Plan>(analyse);
  FenetreSansAffichage fenetre(plan.separateur.value_or("."));
  fenetre.DemarrerCommeLaBoucle();
  for (const Action& a : plan.actions) AppliquerAction(fenetre.Fenetre(), a);
  const Raster image = ImagePanel1(fenetre.Fenetre(), fenetre.Couleurs());
  const auto json = EtatEnJson(fenetre.Fenetre());
  nlohmann::ordered_json original;
  for (const char* cle : {"state", "controls", "readouts", "tables"}) original[cle] = json.at(cle);
  const std::string texte = original.dump();
  return {empreinte(image.data(), sizeof(Pixel) * static_cast<std::size_t>(image.Width() * image.Height())),
          empreinte(texte.data(), texte.size())};
}

TEST(ModeOff, PicturesAndJsonAsBeforeTheCircuit) {
  const std::vector<Reglage> reglages{
      {"start", {}, 0xf73f3ed41658de77ULL, 0x23d80c4281bb5ee4ULL},
      {"quadrature",
       {"--power", "on", "--phase-i", "-157", "--time", "120"},
       0x4683389e2edb3021ULL,
       0xbd38d811462a2597ULL},
      {"full",
       {"--amplitude", "250", "--pulsation", "414", "--current", "on", "--phase-v", "300"},
       0xabcbe68db5c9d16fULL,
       0xe3feb1db1122d68eULL},
      {"sweep",
       {"--pulsation", "214", "--current", "on", "--power", "on", "--time", "333", "--phase-i", "100"},
       0x66eaedce01c3135bULL,
       0x3f2008ffbbc7249fULL},
      {"buttons",
       {"--phase-i", "472", "--click", "quadrature-av", "--click", "en-phase", "--time", "77", "--ticks", "40"},
       0x36fb1eb9d61cbf5dULL,
       0x25c23b55331af074ULL},
      {"oppo",
       {"--click", "opposition", "--animation", "on", "--ticks", "13", "--decimal-separator", ","},
       0xe3011cd6b1201947ULL,
       0x5149bee727052933ULL},
  };
  for (const Reglage& r : reglages) {
    const Empreintes e = executer(r.mots);
    EXPECT_EQ(e.image, r.image) << r.nom << std::hex << " image 0x" << e.image;
    EXPECT_EQ(e.json, r.json) << r.nom << std::hex << " json 0x" << e.json;
  }
}

}  // namespace

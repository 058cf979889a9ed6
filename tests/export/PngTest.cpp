/*
 * Writes rasters with EcrirePng into a temporary folder made for each test, then judges the result
 * from outside the encoder. An empty string from EcrirePng means success; anything else is the
 * error message, which the failure tests inspect. Good files are decoded by libpng and compared
 * pixel by pixel, and one test also runs pngcheck on them. Listing the folder afterwards shows
 * what was left behind.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "export/Png.h"

namespace fs = std::filesystem;

namespace {

class Png : public testing::Test {
protected:
  void SetUp() override {
    std::string modele = (fs::temp_directory_path() / "png-test-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so dossier_ can be set only after this
    // call.
    ASSERT_NE(mkdtemp(modele.data()), nullptr);
    dossier_ = modele;
  }
  void TearDown() override { fs::remove_all(dossier_); }

  // Gives bare names in no guaranteed order; the tests expect at most one entry, so they need no
  // sorting.
  std::vector<fs::path> Fichiers() const {
    std::vector<fs::path> f;
    for (const auto& e : fs::directory_iterator(dossier_)) f.push_back(e.path().filename());
    return f;
  }

  fs::path dossier_;
};

// The largest products are 240, 240 and 24, so no channel wraps and all 35 pixels differ; swapped
// channels or rows would show.
Raster Degrade() {
  Raster r(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      r.at(x, y) = PixelDe(RGB(static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 60),
                               static_cast<std::uint8_t>(255 - x * y)));
  return r;
}

// Reads an 8-bit RGB PNG back into a raster; empty on any other kind of file.
Raster Lire(const fs::path& chemin, bool& rgb8) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // The file's own format has to be noted before the next line overwrites it with the one wanted
  // for decoding.
  rgb8 = png_image_begin_read_from_file(&image, chemin.c_str()) && image.format == PNG_FORMAT_RGB;
  image.format = PNG_FORMAT_RGBA;
  Raster r(static_cast<int>(image.width), static_cast<int>(image.height));
  if (!png_image_finish_read(&image, nullptr, r.data(), 0, nullptr)) return Raster(0, 0);
  return r;
}

// Noise that no compressor can shrink: its stream spans several of the encoder's output blocks.
Raster Bruit(int largeur, int hauteur) {
  Raster r(largeur, hauteur);
  std::uint32_t graine = 12345;
  for (int i = 0; i < largeur * hauteur; ++i) {
    graine = graine * 1664525u + 1013904223u;
    // Alpha is forced to opaque because an RGB file cannot store it and decoding gives back 255.
    r.data()[i] = 0xFF000000u | (graine >> 8);
  }
  return r;
}

// A panel-like picture: the face colour, long lines and a few rows repeated, at Panel1's size.
Raster Panneau() {
  Raster r(1097, 513);
  r.fill(PixelDe(RGB(240, 240, 240)));
  for (int x = 0; x < r.Width(); ++x) r.at(x, 250) = PixelDe(RGB(0, 0, 0));
  for (int y = 0; y < r.Height(); ++y) r.at(530 + y % 7, y) = PixelDe(RGB(255, 0, 0));
  return r;
}

// Another decoder and a checker of every chunk, CRC and the zlib stream.
TEST_F(Png, EveryPixelComesBackAndTheFileIsValid) {
  const std::vector<std::pair<const char*, Raster>> cas = {
      {"gradient", Degrade()},    {"one pixel", Raster(1, 1)}, {"one column", Bruit(1, 100)},
      {"noise", Bruit(300, 300)}, {"panel", Panneau()},
  };
  for (const auto& [quoi, original] : cas) {
    SCOPED_TRACE(quoi);
    const fs::path chemin = dossier_ / "image.png";
    ASSERT_EQ(EcrirePng(chemin.string(), original), "");
    bool rgb8 = false;
    EXPECT_EQ(Lire(chemin, rgb8), original);
    EXPECT_TRUE(rgb8);
    // Needs pngcheck on the PATH: if it is absent the shell returns a non-zero status and the test
    // fails.
    EXPECT_EQ(std::system(("pngcheck -q " + chemin.string() + " >/dev/null").c_str()), 0) << "pngcheck refused it";
    EXPECT_EQ(Fichiers(), std::vector<fs::path>{"image.png"});  // no temporary file left
  }
}

TEST_F(Png, ReplacesAnExistingFile) {
  const fs::path chemin = dossier_ / "image.png";
  std::ofstream(chemin) << "old";
  ASSERT_EQ(EcrirePng(chemin.string(), Degrade()), "");
  bool rgb8 = false;
  EXPECT_EQ(Lire(chemin, rgb8), Degrade());
}

TEST_F(Png, MissingFolderGivesAMessageAndNoFile) {
  const fs::path chemin = dossier_ / "absent" / "image.png";
  const std::string message = EcrirePng(chemin.string(), Degrade());
  EXPECT_NE(message.find(chemin.string()), std::string::npos) << message;
  EXPECT_NE(message.find("No such file or directory"), std::string::npos) << message;
  // Also proves that the absent parent folder was not created on the way.
  EXPECT_TRUE(Fichiers().empty());
}

TEST_F(Png, TargetThatIsAFolderIsLeftAlone) {
  const fs::path chemin = dossier_ / "image.png";
  fs::create_directory(chemin);
  // A file inside makes it visible if the folder were emptied or replaced.
  std::ofstream(chemin / "inside") << "kept";
  const std::string message = EcrirePng(chemin.string(), Degrade());
  EXPECT_NE(message.find(chemin.string()), std::string::npos) << message;
  EXPECT_EQ(Fichiers(), std::vector<fs::path>{"image.png"});
  EXPECT_TRUE(fs::exists(chemin / "inside"));
}

TEST_F(Png, DashIsAnOrdinaryFileName) {
  const fs::path ancien = fs::current_path();
  fs::current_path(dossier_);
  // EXPECT rather than ASSERT, so that a failure still reaches the line restoring the working
  // directory before TearDown deletes the folder.
  EXPECT_EQ(EcrirePng("-", Degrade()), "");
  fs::current_path(ancien);
  EXPECT_EQ(Fichiers(), std::vector<fs::path>{"-"});
}

TEST_F(Png, EmptyRasterIsRefused) {
  const fs::path chemin = dossier_ / "vide.png";
  EXPECT_NE(EcrirePng(chemin.string(), Raster(0, 3)), "");
  EXPECT_TRUE(Fichiers().empty());
}

}  // namespace

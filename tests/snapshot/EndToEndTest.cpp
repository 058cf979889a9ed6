// The built tool, run as a user runs it: start-up, actions, outputs, and its answers to bad input.

#include <png.h>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunTool.h"

namespace {

using nlohmann::ordered_json;
using Mots = std::vector<std::string>;

ordered_json jsonDe(const Mots& mots) {
  const ResultatOutil r = LancerOutil(mots);
  EXPECT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_EQ(r.erreurs, "");
  return ordered_json::parse(r.sortie);
}

std::vector<std::string> cles(const ordered_json& objet) {
  std::vector<std::string> noms;
  for (const auto& [cle, valeur] : objet.items()) noms.push_back(cle);
  return noms;
}

TEST(Snapshot, StartStateAsJsonOnStandardOutput) {
  const ordered_json j = jsonDe({});
  EXPECT_EQ(cles(j), (Mots{"state", "controls", "readouts", "tables", "powers", "measure", "circuit", "oscilloscope",
                            "xy", "schematic", "resonance", "threePhase"}));
  EXPECT_EQ(cles(j["state"]),
            (Mots{"Amplitude", "PhaseV", "PhaseI", "PositionT", "Pulsation", "Dephasage", "RedessinEnAttente",
                  "AnimationActive", "XPointeV", "YPointeV", "XPointeI", "YPointeI"}));
  EXPECT_EQ(cles(j["controls"]), (Mots{"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar8",
                                       "CheckBoxCourant", "CheckBoxPuissance", "CheckBoxAuto"}));

  const auto& etat = j["state"];
  EXPECT_EQ(etat["Amplitude"], -230);
  EXPECT_TRUE(etat["PhaseV"].is_number_integer());
  EXPECT_EQ(etat["Pulsation"], 314);
  EXPECT_EQ(etat["Dephasage"], 0.0);
  EXPECT_EQ(etat["RedessinEnAttente"], 0);  // the first tick performed the deferred redraw
  EXPECT_EQ(etat["AnimationActive"], 0);
  EXPECT_EQ(etat["XPointeV"], 480);
  EXPECT_EQ(etat["YPointeV"], 250);

  EXPECT_EQ(j["controls"]["ScrollBar1"], -230);
  EXPECT_EQ(j["controls"]["ScrollBar8"], 314);
  EXPECT_EQ(j["controls"]["CheckBoxCourant"], false);

  const auto& lectures = j["readouts"];
  EXPECT_EQ(lectures["Edit1_U"], "v(t) = 230.Rac(2).sin(314.t+0)");
  EXPECT_EQ(lectures["Edit2_Dephasage"], "(0rad) ou (0°)");
  EXPECT_EQ(lectures["Edit3_I"], "i(t) = 76.7.Rac(2).sin(314.t+0)");
  EXPECT_EQ(lectures["Edit4_freq"], "Fréquence f(Hz) = 50");
  EXPECT_EQ(lectures["Edit5_T"], "Période T(ms) = 20");

  for (const char* table : {"TableV", "TableI", "TableP"}) EXPECT_EQ(j["tables"][table].size(), 512u) << table;
  const auto& tableV = j["tables"]["TableV"];
  EXPECT_EQ(Mots({tableV[0].dump(), tableV[1].dump(), tableV[2].dump()}), (Mots{"249", "246", "243"}));
}

TEST(Snapshot, ActionsRunTheirHandlersNestedAsInTheWindow) {
  // Moving the phase of i checks "courant i(t)" on the way.
  const ordered_json phaseI = jsonDe({"--phase-i", "-157"});
  EXPECT_EQ(phaseI["controls"]["CheckBoxCourant"], true);
  EXPECT_EQ(phaseI["state"]["YPointeI"], 327);  // the i phasor was drawn, straight below the centre
  EXPECT_EQ(phaseI["readouts"]["Edit2_Dephasage"], "(1.57rad) ou (90°)");

  // A special case: the cursor goes back to 0, i is shown, v leads i by a quarter period.
  const ordered_json quadrature = jsonDe({"--phase-i", "100", "--time", "50", "--click", "quadrature-av"});
  EXPECT_EQ(quadrature["controls"]["ScrollBar4"], 0);
  EXPECT_EQ(quadrature["controls"]["ScrollBar2"], 257);
  EXPECT_EQ(quadrature["state"]["PositionT"], 0);
  EXPECT_EQ(quadrature["state"]["PhaseV"], 257);
  EXPECT_EQ(quadrature["state"]["Dephasage"], 90.0);
  EXPECT_EQ(quadrature["readouts"]["Edit1_U"], "v(t) = 230.Rac(2).sin(314.t+2.57)");

  // "Initialisation" undoes all of it, boxes and animation included, and the texts follow.
  const ordered_json depart = jsonDe({});
  const ordered_json reinitialise =
      jsonDe({"--phase-i", "100", "--time", "50", "--click", "quadrature-av", "--amplitude", "100", "--pulsation",
              "414", "--power", "on", "--animation", "on", "--click", "initialisation"});
  EXPECT_EQ(reinitialise["controls"], depart["controls"]);
  EXPECT_EQ(reinitialise["readouts"], depart["readouts"]);
  EXPECT_EQ(reinitialise["tables"], depart["tables"]);
  EXPECT_EQ(reinitialise["state"]["AnimationActive"], 0);
}

TEST(Snapshot, TimerTicksMoveTheCursorAndWrapAtTheEndOfThePeriod) {
  struct Cas {
    Mots mots;
    int position;
  };
  const std::vector<Cas> cas = {
      {{"--time", "477", "--animation", "on", "--ticks", "1"}, 0},  // 480, then 0, within the one tick
      {{"--time", "479", "--animation", "on", "--ticks", "1"}, 0},  // the step is clamped to 480
      {{"--time", "5", "--animation", "on", "--ticks", "2"}, 11},   // the remainder of 5 by 3 is kept
      {{"--animation", "on", "--ticks", "160"}, 0},                 // one sweep of the period
      {{"--time", "30", "--ticks", "5"}, 30},                       // animation off: ticks do nothing
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.mots));
    const ordered_json j = jsonDe(c.mots);
    EXPECT_EQ(j["controls"]["ScrollBar4"], c.position);
    EXPECT_EQ(j["state"]["PositionT"], c.position);
  }
}

TEST(Snapshot, DecimalSeparatorFromTheStart) {
  EXPECT_EQ(jsonDe({"--decimal-separator", ",", "--phase-v", "-157"})["readouts"]["Edit1_U"],
            "v(t) = 230.Rac(2).sin(314.t-1,57)");
  // the start texts are built with it too
  EXPECT_EQ(jsonDe({"--decimal-separator", "٫"})["readouts"]["Edit3_I"], "i(t) = 76٫7.Rac(2).sin(314.t+0)");
}

TEST(Snapshot, JsonFileHoldsWhatStandardOutputWouldAndIsAnOrdinaryFile) {
  const DossierTemporaire dossier;
  const mode_t ancien = umask(022);
  const ResultatOutil r = LancerOutil({"--phase-v", "157", "--json", dossier / "etat.json"});
  umask(ancien);
  ASSERT_EQ(r.statut, 0) << r.erreurs;
  EXPECT_EQ(r.sortie, "");
  EXPECT_EQ(dossier.Contenu(), Mots{"etat.json"});

  std::ifstream f(dossier / "etat.json");
  std::stringstream texte;
  texte << f.rdbuf();
  EXPECT_EQ(texte.str(), LancerOutil({"--phase-v", "157"}).sortie);

  struct stat s {};
  ASSERT_EQ(stat((dossier / "etat.json").c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0644u);  // not the private mode of a temporary file
}

TEST(Snapshot, BadInputWritesNothingAndExitsWithStatus2) {
  struct Cas {
    Mots mots;
    std::string option;  // what the message must start with, after the program's name
  };
  const std::vector<Cas> cas = {
      {{"--bogus"}, "\"--bogus\""},
      {{"stray"}, "\"stray\""},
      {{"--phase-v"}, "--phase-v"},
      {{"--phase-v", "1.5"}, "--phase-v"},
      {{"--time", "abc"}, "--time"},
      {{"--current", "maybe"}, "--current"},
      {{"--ticks", "-1"}, "--ticks"},
      {{"--amplitude", "1e2"}, "--amplitude"},
      {{"--amplitude", ""}, "--amplitude"},
      {{"--phase-i", "12x"}, "--phase-i"},
      {{"--pulsation", "99999999999"}, "--pulsation"},
      {{"--time", "481"}, "--time"},
      {{"--click", "everything"}, "--click"},
      {{"--decimal-separator", ",,"}, "--decimal-separator"},
      {{"--json", "again.json"}, "--json"},
      {{"--png", "again.png"}, "--png"},
      {{"--phase-v", "1\n2"}, "--phase-v"},
      // a good action before the bad one does not run either
      {{"--phase-v", "157", "--ticks", "x"}, "--ticks"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.mots));
    const DossierTemporaire dossier;
    Mots mots{"--json", dossier / "out.json", "--png", dossier / "out.png"};
    mots.insert(mots.end(), c.mots.begin(), c.mots.end());
    const ResultatOutil r = LancerOutil(mots);
    EXPECT_EQ(r.statut, 2);
    EXPECT_EQ(r.erreurs.rfind("dephasage-snapshot: " + c.option, 0), 0u) << r.erreurs;
    EXPECT_EQ(std::count(r.erreurs.begin(), r.erreurs.end(), '\n'), 1) << r.erreurs;
    EXPECT_EQ(r.erreurs.back(), '\n');
    EXPECT_EQ(r.sortie, "");
    EXPECT_EQ(dossier.Contenu(), Mots{});
  }
}

TEST(Snapshot, UnwritableOutputExitsWithStatus1AndLeavesNoFile) {
  const DossierTemporaire dossier;
  const std::string absent = dossier / "missing/out";
  const std::vector<Mots> cas = {
      {"--json", absent + ".json"},
      {"--png", absent + ".png"},
      // the JSON is put in place only once the picture is written
      {"--json", dossier / "ok.json", "--png", absent + ".png"},
      {"--json", "-", "--png", absent + ".png"},
      {"--json", dossier / "ok.json", "--png", dossier / "."},
      // a name that would break the message's line, or send the terminal a command
      {"--json", dossier / "missing/a\nb"},
      {"--png", dossier / "missing/\x1B[2Jeffacé"},
  };
  for (const auto& mots : cas) {
    SCOPED_TRACE(::testing::PrintToString(mots));
    const ResultatOutil r = LancerOutil(mots);
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.erreurs.rfind("dephasage-snapshot: cannot write ", 0), 0u) << r.erreurs;
    EXPECT_EQ(std::count(r.erreurs.begin(), r.erreurs.end(), '\n'), 1) << r.erreurs;
    EXPECT_EQ(r.erreurs.find('\x1B'), std::string::npos) << r.erreurs;
    EXPECT_EQ(r.sortie, "");
    EXPECT_EQ(dossier.Contenu(), Mots{});
  }
  // The path is quoted whole, escaped as an argument is.
  EXPECT_EQ(LancerOutil({"--json", dossier / "missing/a\nb\""}).erreurs,
            "dephasage-snapshot: cannot write \"" + (dossier / "missing/a\\x0Ab\\\"") +
                "\": cannot create a temporary file beside it: No such file or directory\n");
}

// A PNG read back as RGB, with its size.
struct Image {
  int largeur = 0, hauteur = 0;
  std::vector<png_byte> rgb;
  std::vector<int> pixel(int x, int y) const {
    const auto i = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur) + static_cast<std::size_t>(x));
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

Image lirePng(const std::string& chemin) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Image resultat;
  if (!png_image_begin_read_from_file(&image, chemin.c_str())) {
    ADD_FAILURE() << chemin << ": " << image.message;
    return resultat;
  }
  image.format = PNG_FORMAT_RGB;
  resultat.largeur = static_cast<int>(image.width);
  resultat.hauteur = static_cast<int>(image.height);
  resultat.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, resultat.rgb.data(), 0, nullptr)) ADD_FAILURE() << image.message;
  return resultat;
}

TEST(Snapshot, PictureOfPanel1AsTheLastActionLeftIt) {
  const std::vector<int> noir{0, 0, 0}, fond{0xF0, 0xF0, 0xF0};
  constexpr int x1 = 545, y1 = 5;  // PaintBox1's place in Panel1
  const DossierTemporaire dossier;

  ASSERT_EQ(LancerOutil({"--time", "120", "--png", dossier / "curseur.png"}).statut, 0);
  const Image avec = lirePng(dossier / "curseur.png");
  ASSERT_EQ(avec.largeur, 1097);
  ASSERT_EQ(avec.hauteur, 513);
  EXPECT_EQ(avec.pixel(x1 + 100, y1 + 250), noir);  // the time axis
  EXPECT_EQ(avec.pixel(x1 + 120, y1 + 400), noir);  // the cursor line of the overlay
  EXPECT_EQ(avec.pixel(x1 + 300, y1 + 400), fond);
  EXPECT_EQ(avec.pixel(0, 0), fond);  // the panel around the paint boxes

  // "Nettoyage" after the cursor moved: the overlay is gone with the curves.
  ASSERT_EQ(LancerOutil({"--time", "120", "--click", "nettoyage", "--png", dossier / "nettoye.png"}).statut, 0);
  const Image sans = lirePng(dossier / "nettoye.png");
  ASSERT_EQ(sans.largeur, 1097);
  EXPECT_EQ(sans.pixel(x1 + 100, y1 + 250), noir);
  EXPECT_EQ(sans.pixel(x1 + 120, y1 + 400), fond);
}

// "Contraste élevé" draws in its own colours; turned off again, or never on, the picture is the
// original's byte for byte.
TEST(Snapshot, HighContrastPictureAndBackToTheOriginal) {
  const std::vector<int> noir{0, 0, 0}, blanc{0xFF, 0xFF, 0xFF}, rougeFonce{0xB0, 0, 0};
  constexpr int x1 = 545, y1 = 5;
  const DossierTemporaire dossier;
  ASSERT_EQ(LancerOutil({"--high-contrast", "on", "--current", "on", "--png", dossier / "contraste.png"}).statut, 0);
  const Image contraste = lirePng(dossier / "contraste.png");
  EXPECT_EQ(contraste.pixel(0, 0), blanc);
  EXPECT_EQ(contraste.pixel(x1 + 300, y1 + 400), blanc);
  EXPECT_EQ(contraste.pixel(x1 + 100, y1 + 250), noir);
  int rouges = 0, rougesFonces = 0;
  for (int y = 0; y < contraste.hauteur; ++y)
    for (int x = 0; x < contraste.largeur; ++x) {
      rouges += contraste.pixel(x, y) == std::vector<int>{0xFF, 0, 0};
      rougesFonces += contraste.pixel(x, y) == rougeFonce;
    }
  EXPECT_EQ(rouges, 0);
  EXPECT_GT(rougesFonces, 1000);  // the curve of i, its phasor and its legends

  ASSERT_EQ(LancerOutil({"--current", "on", "--png", dossier / "original.png"}).statut, 0);
  ASSERT_EQ(LancerOutil({"--high-contrast", "off", "--current", "on", "--png", dossier / "jamais.png"}).statut, 0);
  ASSERT_EQ(LancerOutil(
                {"--high-contrast", "on", "--high-contrast", "off", "--current", "on", "--png", dossier / "retour.png"})
                .statut,
            0);
  const Image original = lirePng(dossier / "original.png");
  EXPECT_EQ(lirePng(dossier / "jamais.png").rgb, original.rgb);
  EXPECT_EQ(lirePng(dossier / "retour.png").rgb, original.rgb);
}

TEST(Snapshot, HelpAndVersion) {
  const ResultatOutil aide = LancerOutil({"--help"});
  EXPECT_EQ(aide.statut, 0);
  EXPECT_EQ(aide.sortie.rfind("Usage: dephasage-snapshot ", 0), 0u);

  const ResultatOutil version = LancerOutil({"--version"});
  EXPECT_EQ(version.statut, 0);
  EXPECT_EQ(version.sortie, std::string("dephasage-snapshot ") + DEPHASAGE_VERSION + "\n");
}

// Text that never reached standard output is a failure, said on standard error.
TEST(Snapshot, HelpAndVersionThatCannotBeWrittenExitWithStatus1) {
  struct Cas {
    const char* option;
    Sortie sortie;
    const char* cause;
  };
  const std::vector<Cas> cas = {
      {"--help", Sortie::Chemin, "No space left on device"},
      {"--version", Sortie::Chemin, "No space left on device"},
      {"--help", Sortie::Fermee, "Bad file descriptor"},
      {"--version", Sortie::Fermee, "Bad file descriptor"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.option) + " " + c.cause);
    Lancement lancement;
    lancement.sortie = c.sortie;
    lancement.cheminSortie = "/dev/full";
    const ResultatOutil r = LancerOutil({c.option}, lancement);
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.erreurs, std::string("dephasage-snapshot: cannot write to standard output: ") + c.cause + "\n");
  }
}

}  // namespace

// The option "Puissances" from the command line: its values in the JSON whether it is on or not,
// and on the picture the mean row in dashes and the four lines; without it, not a pixel changes.
TEST(Snapshot, MeanPowerOption) {
  const ordered_json sans = jsonDe({"--power", "on", "--phase-i", "-105"});
  const ordered_json avec = jsonDe({"--power", "on", "--phase-i", "-105", "--mean-power", "on"});
  EXPECT_EQ(sans["powers"]["meanPower"], false);
  EXPECT_EQ(avec["powers"]["meanPower"], true);
  for (const char* cle : {"U", "I", "phiDegrees", "cosPhi", "P", "Q", "S", "meanRow"})
    EXPECT_EQ(avec["powers"][cle], sans["powers"][cle]) << cle;
  EXPECT_DOUBLE_EQ(avec["powers"]["phiDegrees"].get<double>(), 105 * 180.0 / 314);
  EXPECT_EQ(avec["powers"]["meanRow"], 206);  // 250 − 230 × 76.67 × cos 60.19° / 200 = 206.2
  ordered_json autres = avec;
  autres.erase("powers");
  ordered_json autresSans = sans;
  autresSans.erase("powers");
  EXPECT_EQ(autres, autresSans);  // the option changes nothing else in the JSON

  const DossierTemporaire dossier;
  ASSERT_EQ(LancerOutil({"--power", "on", "--phase-i", "-105", "--png", dossier / "sans.png"}).statut, 0);
  ASSERT_EQ(
      LancerOutil({"--power", "on", "--phase-i", "-105", "--mean-power", "on", "--png", dossier / "avec.png"}).statut,
      0);
  ASSERT_EQ(LancerOutil({"--power", "on", "--phase-i", "-105", "--mean-power", "on", "--mean-power", "off", "--png",
                         dossier / "retour.png"})
                .statut,
            0);
  const Image a = lirePng(dossier / "avec.png"), s = lirePng(dossier / "sans.png"), r = lirePng(dossier / "retour.png");
  EXPECT_EQ(r.rgb, s.rgb);
  constexpr int x1 = 545, y1 = 5;
  const std::vector<int> vert{0, 128, 0};
  int tirets = 0;
  for (int x = 300; x < 340; ++x) tirets += a.pixel(x1 + x, y1 + 206) == vert && x % 8 < 4;
  EXPECT_GE(tirets, 12);  // of 20 dash pixels, those no curve covers
  int differents = 0;
  for (int y = 15; y < 75; ++y)
    for (int x = 400; x < 530; ++x) differents += a.pixel(x1 + x, y1 + y) != s.pixel(x1 + x, y1 + y);
  EXPECT_GT(differents, 300);  // the four lines of text
}

// The phase measure from the command line: the JSON's measure object with null fields while i(t)
// is hidden, markers moved by hand in command-line order, and nothing else changed in the JSON;
// with the option off again the picture is the one without it.
TEST(Snapshot, MeasureOption) {
  const ordered_json sans = jsonDe({"--phase-v", "157"});
  EXPECT_EQ(sans["measure"]["on"], false);
  EXPECT_TRUE(sans["measure"]["ti"].is_null());
  EXPECT_TRUE(sans["measure"]["dtMs"].is_null());
  EXPECT_TRUE(sans["measure"]["phiDegrees"].is_null());
  EXPECT_NEAR(sans["measure"]["tv"].get<double>(), (2 * 3.141592653589793 - 1.56) / 314, 1e-15);

  const ordered_json avec = jsonDe({"--phase-v", "157", "--current", "on", "--measure", "on"});
  EXPECT_EQ(avec["measure"]["on"], true);
  EXPECT_DOUBLE_EQ(avec["measure"]["dtMs"].get<double>(), 5);
  EXPECT_DOUBLE_EQ(avec["measure"]["phiDegrees"].get<double>(), 90);
  ordered_json autres = avec, autresSans = jsonDe({"--phase-v", "157", "--current", "on"});
  autres.erase("measure");
  autresSans.erase("measure");
  EXPECT_EQ(autres, autresSans);

  // i's marker by hand on column 470, 10.8 columns before its crossing: the readouts follow.
  const ordered_json main = jsonDe({"--phase-v", "157", "--current", "on", "--measure", "on", "--marker-i", "470"});
  EXPECT_NEAR(main["measure"]["ti"].get<double>(), 2 * 3.141592653589793 * 470 / (314 * 480), 1e-15);
  EXPECT_LT(main["measure"]["dtMs"].get<double>(), 5);
  // Moving a phase afterwards puts it back on the crossing.
  const ordered_json remis = jsonDe({"--current", "on", "--measure", "on", "--marker-i", "470", "--phase-v", "157"});
  EXPECT_DOUBLE_EQ(remis["measure"]["dtMs"].get<double>(), 5);

  const DossierTemporaire dossier;
  const auto png = [&dossier](std::vector<std::string> mots, const char* nom) {
    mots.insert(mots.end(), {"--png", dossier / nom});
    EXPECT_EQ(LancerOutil(mots).statut, 0);
    return lirePng(dossier / nom);
  };
  const Image s = png({"--phase-i", "-157", "--time", "120"}, "sans.png");
  const Image r = png({"--measure", "on", "--marker-v", "30", "--measure", "off", "--phase-i", "-157", "--time", "120"},
                      "retour.png");
  const Image a = png({"--measure", "on", "--phase-i", "-157", "--time", "120"}, "avec.png");
  EXPECT_EQ(r.rgb, s.rgb);
  EXPECT_NE(a.rgb, s.rgb);
  constexpr int x1 = 545, y1 = 5;  // the oscillogram in Panel1's picture
  // i rises at 120.7 (column 121, beside the cursor at 120): a dash of its marker from row 102.
  EXPECT_EQ(a.pixel(x1 + 121, y1 + 102), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(a.pixel(x1 + 121, y1 + 106), s.pixel(x1 + 121, y1 + 106));
}

// A worksheet folder already holds last lesson's outputs. A run that fails, on bad arguments or
// on an output it cannot write, must leave those files exactly as they were: same bytes, same
// modification time, and no temporary file beside them. That holds when the output that fails is
// a device or standard output, and when two outputs are one file under two names.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fcntl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RunTool.h"

namespace {

using Mots = std::vector<std::string>;

struct Empreinte {
  std::string octets;
  long long secondes = 0, nanosecondes = 0;
  bool operator==(const Empreinte&) const = default;
};

Empreinte empreinte(const std::string& chemin) {
  struct stat s {};
  if (stat(chemin.c_str(), &s) != 0) return {};
  return {ContenuFichier(chemin), s.st_mtim.tv_sec, s.st_mtim.tv_nsec};
}

// Last lesson's files, dated well in the past, so that even a rewrite within the same second shows.
void ecrireAncien(const std::string& chemin, const std::string& octets) {
  std::ofstream(chemin, std::ios::binary) << octets;
  const timespec date[2] = {{978307200, 123456789}, {978307200, 123456789}};  // 2001-01-01
  ASSERT_EQ(utimensat(AT_FDCWD, chemin.c_str(), date, 0), 0);
}

struct Cas {
  Mots mots;  // {json} and {png} stand for the two existing files, {dossier} for their folder
  int statut;
  Sortie sortie = Sortie::Fichier;  // the tool's standard output
  std::string cheminSortie = {};    // for Sortie::Chemin; {json} stands for the JSON file
};

TEST(SnapshotExistingFiles, AFailedRunLeavesThemByteForByteAndUndated) {
  const std::vector<Cas> cas = {
      // bad arguments, after good actions and outputs that name the existing files
      {{"--phase-v", "157", "--json", "{json}", "--png", "{png}", "--amplitude", "251"}, 2},
      {{"--json", "{json}", "--png", "{png}", "--time", "4O"}, 2},
      {{"--json", "{json}", "--png", "{png}", "--ticks", "100001"}, 2},
      {{"--json", "{json}", "--png", "{png}", "--decimal-separator", "\xE2\x82"}, 2},
      {{"--json", "{json}", "--png", "{png}", "--click", "tout"}, 2},
      {{"--json", "{json}", "--png", "{png}", "--png"}, 2},
      {{"--json", "{json}", "--png", "{json}"}, 2},  // one file for both
      {{"--json", "{json}", "--phase-i"}, 2},
      // a good run whose other output cannot be written
      {{"--json", "{json}", "--png", "{dossier}/missing/out.png"}, 1},
      {{"--png", "{png}", "--json", "{dossier}/missing/out.json"}, 1},
      {{"--json", "{json}", "--png", "{dossier}"}, 1},
      // the device or standard output fails after the other output was prepared
      {{"--json", "/dev/full", "--png", "{png}"}, 1},
      {{"--png", "{png}", "--json", "/dev/full"}, 1},
      {{"--json", "{dossier}/new.json", "--png", "/dev/full"}, 1},
      {{"--json", "{json}", "--png", "-"}, 1, Sortie::Fermee},
      {{"--json", "{json}", "--png", "-"}, 1, Sortie::TubeSansLecteur},
      {{"--json", "{json}", "--png", "-"}, 1, Sortie::Chemin, "/dev/full"},
      {{"--png", "{png}", "--json", "-"}, 1, Sortie::Chemin, "/dev/full"},
      // two outputs that are one file
      {{"--json", "{json}", "--png", "{dossier}/./etat.json"}, 2},
      {{"--json", "{dossier}/../{base}/etat.json", "--png", "{json}"}, 2},
      {{"--json", "{json}", "--png", "{dossier}/lien"}, 2},           // a symbolic link to it
      {{"--png", "{png}", "--json", "{dossier}/dur"}, 2},             // a hard link to it
      {{"--json", "{dossier}/new.out", "--png", "{dossier}/./new.out"}, 2},  // not there yet
      {{"--json", "{dossier}/lien-nouveau", "--png", "{dossier}/new.out"}, 2},
      {{"--json", "/dev/stdout", "--png", "-"}, 2, Sortie::Tube},
      {{"--json", "-", "--png", "/dev/stdout"}, 2, Sortie::Tube},
      {{"--json", "/proc/self/fd/1", "--png", "/dev/fd/1"}, 2, Sortie::Tube},
      {{"--json", "{json}", "--png", "-"}, 2, Sortie::Chemin, "{json}"},  // standard output is the file
      {{"--json", "{dossier}/lien", "--png", "/dev/stdout"}, 2, Sortie::Chemin, "{json}"},
      // the data's CSV is one more output, under the same rules
      {{"--csv", "{json}", "--voltage", "300"}, 2},
      {{"--json", "{json}", "--csv", "{png}", "--png", "/dev/full"}, 1},
      {{"--csv", "{json}", "--json", "/dev/full"}, 1},
      {{"--csv", "{png}", "--png", "{dossier}/missing/out.png"}, 1},
      {{"--csv", "{json}", "--png", "-"}, 1, Sortie::TubeSansLecteur},
      {{"--json", "{json}", "--csv", "{dossier}/lien"}, 2},
      {{"--csv", "{png}", "--png", "{dossier}/dur"}, 2},
      {{"--csv", "-", "--json", "/dev/stdout"}, 2, Sortie::Tube},
      {{"--png", "{png}", "--csv", "-"}, 2, Sortie::Chemin, "{png}"},
      // a picture for a terminal
      {{"--json", "{json}", "--png", "-"}, 2, Sortie::Terminal},
      {{"--json", "{json}", "--png", "/dev/stdout"}, 2, Sortie::Terminal},
      // a value that is an option's name was left out, rather than taken for a file named so
      {{"--json", "--", "--png", "{png}"}, 2},
      {{"--png", "--json", "{json}"}, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.mots));
    const DossierTemporaire dossier;
    const std::string json = dossier / "etat.json", png = dossier / "panneaux.png";
    ecrireAncien(json, "{\"last\": \"lesson\"}\n");
    ecrireAncien(png, std::string("\x89PNG\r\n\x1a\n", 8) + "last lesson");
    std::filesystem::create_symlink("etat.json", dossier / "lien");
    std::filesystem::create_symlink("new.out", dossier / "lien-nouveau");
    std::filesystem::create_hard_link(png, dossier / "dur");
    const Empreinte avantJson = empreinte(json), avantPng = empreinte(png);

    const auto remplacer = [&](std::string m) {
      if (m == "{json}") m = json;
      if (m == "{png}") m = png;
      if (m.rfind("{dossier}", 0) == 0) m = dossier.Chemin() + m.substr(9);
      if (const auto base = m.find("{base}"); base != std::string::npos)
        m.replace(base, 6, std::filesystem::path(dossier.Chemin()).filename().string());
      return m;
    };
    Mots mots;
    for (const std::string& m : c.mots) mots.push_back(remplacer(m));
    Lancement lancement;
    lancement.sortie = c.sortie;
    lancement.cheminSortie = remplacer(c.cheminSortie);
    const ResultatOutil r = LancerOutil(mots, lancement);
    EXPECT_EQ(r.statut, c.statut) << r.erreurs;
    EXPECT_EQ(r.erreurs.rfind("dephasage-snapshot: ", 0), 0u) << r.erreurs;
    EXPECT_EQ(r.sortie, "");
    EXPECT_EQ(empreinte(json), avantJson);
    EXPECT_EQ(empreinte(png), avantPng);
    EXPECT_EQ(std::count(r.erreurs.begin(), r.erreurs.end(), '\n'), 1) << r.erreurs;
    EXPECT_EQ(dossier.Contenu(), (Mots{"dur", "etat.json", "lien", "lien-nouveau", "panneaux.png"}));
  }
}

}  // namespace

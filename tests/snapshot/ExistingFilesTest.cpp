// A worksheet folder already holds last lesson's outputs. A run that fails, on bad arguments or
// on an output it cannot write, must leave those files exactly as they were: same bytes, same
// modification time, and no temporary file beside them.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fcntl.h>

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
  Mots mots;  // {json} and {png} stand for the two existing files
  int statut;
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
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.mots));
    const DossierTemporaire dossier;
    const std::string json = dossier / "etat.json", png = dossier / "panneaux.png";
    ecrireAncien(json, "{\"last\": \"lesson\"}\n");
    ecrireAncien(png, std::string("\x89PNG\r\n\x1a\n", 8) + "last lesson");
    const Empreinte avantJson = empreinte(json), avantPng = empreinte(png);

    Mots mots;
    for (std::string m : c.mots) {
      if (m == "{json}") m = json;
      if (m == "{png}") m = png;
      if (m.rfind("{dossier}", 0) == 0) m = (dossier / "") + m.substr(9);
      mots.push_back(m);
    }
    const ResultatOutil r = LancerOutil(mots);
    EXPECT_EQ(r.statut, c.statut) << r.erreurs;
    EXPECT_EQ(r.erreurs.rfind("dephasage-snapshot: ", 0), 0u) << r.erreurs;
    EXPECT_EQ(r.sortie, "");
    EXPECT_EQ(empreinte(json), avantJson);
    EXPECT_EQ(empreinte(png), avantPng);
    EXPECT_EQ(dossier.Contenu(), (Mots{"etat.json", "panneaux.png"}));
  }
}

}  // namespace

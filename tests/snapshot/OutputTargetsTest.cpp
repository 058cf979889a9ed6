// Every kind of output target a user may name: the exit status, and what is left on disk.
// A regular file is replaced whole, keeping its mode, through any symbolic links; a device, a
// FIFO or standard output is written to as it is; a file the user may not write is refused.

#include <fcntl.h>
#include <png.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "RunTool.h"

namespace fs = std::filesystem;

namespace {

using Mots = std::vector<std::string>;

// Runs the tool once per row of a table of targets, each row in a fresh temporary folder, and
// compares what is left there with the outputs of separate runs to standard output. A row's
// preparer lays out files, links or a FIFO and returns the arguments, LancerOutil runs them, then
// verifier inspects the folder and the captured output. Photo and Json compute the reference bytes
// at first use and keep them for the later rows. A second test runs the tool as a user other than
// root on files whose mode forbids writing.
void ecrire(const std::string& chemin, const std::string& octets, mode_t mode) {
  std::ofstream(chemin, std::ios::binary) << octets;
  // The mode is set after the bytes are written, since a file already at 0444 could not be opened
  // for writing by its owner.
  ASSERT_EQ(chmod(chemin.c_str(), mode), 0);
}

struct stat etat(const std::string& chemin) {
  struct stat s {};
  // lstat does not follow a symbolic link, which lets the S_ISLNK checks see the link itself. On
  // failure the zeroed struct is returned and the test goes on.
  EXPECT_EQ(lstat(chemin.c_str(), &s), 0) << chemin;
  return s;
}
// The mask drops the file type: a regular file's 0100600 becomes 0600.
mode_t permissions(const std::string& chemin) { return etat(chemin).st_mode & 07777; }
std::string texteDuLien(const std::string& chemin) { return fs::read_symlink(chemin).string(); }

Lancement ParTube() {
  Lancement l;
  // LancerOutil looks at this flag first, so the sortie left at Fichier has no effect.
  l.sortieParTube = true;
  return l;
}
Lancement Vers(Sortie sortie, std::string chemin = {}) {
  Lancement l;
  l.sortie = sortie;
  l.cheminSortie = std::move(chemin);
  return l;
}

mode_t modeDUnNouveauFichier() {
  // umask can be read only by setting it, so the old mask is put back at once. A mask of 022 gives
  // 0644.
  const mode_t masque = umask(0);
  umask(masque);
  return 0666 & ~masque;
}

// What every target must receive: the outputs of the same run to standard output.
const std::string& Photo() {
  // The initializer of a local static runs once, so the tool is launched for the first caller
  // only, and a failed check here is reported under that caller's row.
  static const std::string octets = [] {
    const ResultatOutil r = LancerOutil({"--png", "-"}, ParTube());
    png_image image{};
    // libpng refuses the image unless the version is set beforehand. The begin call reads the
    // header, enough for the size, and png_image_free releases its state because no pixels are
    // read afterwards.
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, r.sortie.data(), r.sortie.size())) << r.erreurs;
    EXPECT_EQ(image.width, 1097u);
    EXPECT_EQ(image.height, 513u);
    png_image_free(&image);
    return r.sortie;
  }();
  return octets;
}
const std::string& Json() {
  static const std::string octets = LancerOutil({"--json", "-"}).sortie;
  return octets;
}

struct Lieu {
  DossierTemporaire dossier;
  int lecteur = -1;  // the reading end of a FIFO, open before the run so that the tool need not wait
  // The body runs before the members are destroyed, so the FIFO's descriptor is closed before the
  // folder is removed.
  ~Lieu() {
    if (lecteur >= 0) close(lecteur);
  }
  std::string operator/(const std::string& nom) const { return dossier / nom; }
};

std::string toutLire(int fd) {
  std::string lu;
  char bloc[65536];
  // Stops at end of file, and also on any error, as read then returns -1. The caller must wait
  // until the tool has exited, or a non-blocking descriptor could end the loop early.
  for (ssize_t n; (n = read(fd, bloc, sizeof bloc)) > 0;) lu.append(bloc, static_cast<std::size_t>(n));
  return lu;
}

struct CasCible {
  const char* quoi;
  std::function<Mots(Lieu&)> preparer;  // sets the target up, gives the arguments
  Lancement lancement;
  int statut;
  // May be left empty when the exit status and a silent standard error are all there is to check.
  std::function<void(Lieu&, const ResultatOutil&)> verifier;
};

TEST(SnapshotTargets, EachKindOfTargetGetsTheOutputAndKeepsWhatItIs) {
  // The preparers capture this by reference, so it is declared before the table and outlives it.
  const std::string ancien = "last lesson";
  const std::vector<CasCible> cas = {
      {"a new file",
       [](Lieu& l) {
         return Mots{"--png", l / "nouveau.png"};
       },
       {},
       0,
       [](Lieu& l, const ResultatOutil&) {
         // An exact listing also proves that no temporary file stays behind.
         EXPECT_EQ(l.dossier.Contenu(), Mots{"nouveau.png"});
         EXPECT_EQ(ContenuFichier(l / "nouveau.png"), Photo());
         // The tool inherits the umask of the test process, which makes the two modes comparable.
         EXPECT_EQ(permissions(l / "nouveau.png"), modeDUnNouveauFichier());
       }},
      {"an existing file of mode 0600",
       [&](Lieu& l) {
         ecrire(l / "prive.json", ancien, 0600);
         return Mots{"--json", l / "prive.json"};
       },
       {},
       0,
       [](Lieu& l, const ResultatOutil&) {
         EXPECT_EQ(l.dossier.Contenu(), Mots{"prive.json"});
         EXPECT_EQ(ContenuFichier(l / "prive.json"), Json());
         EXPECT_EQ(permissions(l / "prive.json"), 0600u);
       }},
      // the rename gives the name a new file; the other name keeps the old one
      {"a file with a second hard link",
       [&](Lieu& l) {
         ecrire(l / "cible.png", ancien, 0644);
         fs::create_hard_link(l / "cible.png", l / "autre.png");
         return Mots{"--png", l / "cible.png"};
       },
       {},
       0,
       [&](Lieu& l, const ResultatOutil&) {
         EXPECT_EQ(ContenuFichier(l / "cible.png"), Photo());
         EXPECT_EQ(ContenuFichier(l / "autre.png"), ancien);
       }},
      {"a symbolic link to a file",
       [&](Lieu& l) {
         fs::create_directory(l / "vrai");
         ecrire(l / "vrai/cible.png", ancien, 0640);
         // A relative target is resolved from the link's own folder, not from the directory the
         // tool runs in.
         fs::create_symlink("vrai/cible.png", l / "lien.png");
         return Mots{"--png", l / "lien.png"};
       },
       {},
       0,
       [](Lieu& l, const ResultatOutil&) {
         EXPECT_EQ(texteDuLien(l / "lien.png"), "vrai/cible.png");
         EXPECT_EQ(ContenuFichier(l / "vrai/cible.png"), Photo());
         EXPECT_EQ(permissions(l / "vrai/cible.png"), 0640u);
         EXPECT_EQ(l.dossier.Contenu(), (Mots{"lien.png", "vrai"}));
         // Contenu lists the top folder only, so the real file's folder is counted apart to catch
         // a leftover beside it.
         EXPECT_EQ(std::distance(fs::directory_iterator(l / "vrai"), fs::directory_iterator()), 1);
       }},
      {"a link to a link to a file not there yet",
       [](Lieu& l) {
         // The chain is lien.json, then suite by a relative path, then cible.json by an absolute
         // one. Both links may be made before the file they lead to exists.
         fs::create_symlink("suite", l / "lien.json");
         fs::create_symlink(l / "cible.json", l / "suite");
         return Mots{"--json", l / "lien.json"};
       },
       {},
       0,
       [](Lieu& l, const ResultatOutil&) {
         EXPECT_EQ(l.dossier.Contenu(), (Mots{"cible.json", "lien.json", "suite"}));
         EXPECT_EQ(ContenuFichier(l / "cible.json"), Json());
         EXPECT_TRUE(S_ISLNK(etat(l / "lien.json").st_mode));
         EXPECT_TRUE(S_ISLNK(etat(l / "suite").st_mode));
       }},
      {"a link that leads back to itself",
       [](Lieu& l) {
         fs::create_symlink("boucle", l / "boucle");
         return Mots{"--png", l / "boucle"};
       },
       {},
       1,
       [](Lieu& l, const ResultatOutil& r) {
         EXPECT_NE(r.erreurs.find("Too many levels of symbolic links"), std::string::npos) << r.erreurs;
         EXPECT_EQ(l.dossier.Contenu(), Mots{"boucle"});
       }},
      {"/dev/null for the JSON",
       [](Lieu&) {
         return Mots{"--json", "/dev/null"};
       },
       {},
       0,
       {}},
      {"/dev/null for the picture",
       [](Lieu&) {
         return Mots{"--png", "/dev/null"};
       },
       {},
       0,
       {}},
      {"/dev/null for both outputs",
       [](Lieu&) {
         return Mots{"--json", "/dev/null", "--png", "/dev/null"};
       },
       {},
       0,
       {}},
      {"/dev/stdout and standard output, both /dev/null",
       [](Lieu&) {
         return Mots{"--json", "/dev/stdout", "--png", "-"};
       },
       Vers(Sortie::Chemin, "/dev/null"), 0, {}},
      {"both outputs over existing files, their values attached with =",
       [&](Lieu& l) {
         ecrire(l / "etat.json", ancien, 0644);
         ecrire(l / "image.png", ancien, 0600);
         return Mots{"--json=" + (l / "etat.json"), "--png=" + (l / "image.png")};
       },
       {},
       0,
       [](Lieu& l, const ResultatOutil&) {
         EXPECT_EQ(l.dossier.Contenu(), (Mots{"etat.json", "image.png"}));
         EXPECT_EQ(ContenuFichier(l / "etat.json"), Json());
         EXPECT_EQ(ContenuFichier(l / "image.png"), Photo());
         EXPECT_EQ(permissions(l / "image.png"), 0600u);
       }},
      {"the picture to a file while standard output is closed",
       [](Lieu& l) {
         return Mots{"--png", l / "image.png"};
       },
       Vers(Sortie::Fermee), 0,
       [](Lieu& l, const ResultatOutil&) { EXPECT_EQ(ContenuFichier(l / "image.png"), Photo()); }},
      {"the JSON on a terminal",
       [](Lieu&) {
         return Mots{"--json", "-"};
       },
       Vers(Sortie::Terminal), 0,
       [](Lieu&, const ResultatOutil& r) {
         // Only a key is looked for, because a terminal by default turns each newline into a
         // carriage return and a newline, and the bytes would differ from Json().
         EXPECT_NE(r.sortie.find("\"readouts\""), std::string::npos) << r.sortie.substr(0, 200);
       }},
      {"a FIFO",
       [](Lieu& l) {
         EXPECT_EQ(mkfifo((l / "tube").c_str(), 0600), 0);
         // Without O_NONBLOCK this open would wait for a writer, and the tool starts only after
         // preparer returns.
         l.lecteur = open((l / "tube").c_str(), O_RDONLY | O_NONBLOCK);
         // Nothing reads the FIFO until the tool has exited, so a picture larger than its capacity
         // would block the tool for good. The call returns the capacity obtained, which may exceed
         // the 1048576 bytes asked for.
         EXPECT_GE(fcntl(l.lecteur, F_SETPIPE_SZ, 1 << 20), 1 << 20);  // room for the whole picture
         return Mots{"--png", l / "tube"};
       },
       {},
       0,
       [](Lieu& l, const ResultatOutil&) {
         EXPECT_EQ(toutLire(l.lecteur), Photo());
         EXPECT_TRUE(S_ISFIFO(etat(l / "tube").st_mode));
         EXPECT_EQ(l.dossier.Contenu(), Mots{"tube"});
       }},
      {"standard output through a pipe, and the JSON to a file",
       [](Lieu& l) {
         return Mots{"--png", "-", "--json", l / "etat.json"};
       },
       ParTube(), 0,
       [](Lieu& l, const ResultatOutil& r) {
         EXPECT_EQ(r.sortie, Photo());
         EXPECT_EQ(ContenuFichier(l / "etat.json"), Json());
         EXPECT_EQ(l.dossier.Contenu(), Mots{"etat.json"});
       }},
      {"/dev/stdout through a pipe",
       [](Lieu&) {
         return Mots{"--json", "/dev/stdout"};
       },
       ParTube(), 0, [](Lieu&, const ResultatOutil& r) { EXPECT_EQ(r.sortie, Json()); }},
      {"a missing folder",
       [](Lieu& l) {
         return Mots{"--png", l / "absent/image.png"};
       },
       {},
       1,
       [](Lieu& l, const ResultatOutil& r) {
         EXPECT_NE(r.erreurs.find("No such file or directory"), std::string::npos) << r.erreurs;
         // The empty listing shows that the missing folder was not created either.
         EXPECT_EQ(l.dossier.Contenu(), Mots{});
       }},
      {"a name of 255 bytes",
       [](Lieu& l) {
         // 251 letters and the 4 of ".png" make 255, the usual limit for one name: a temporary
         // name built by lengthening this one would be too long.
         return Mots{"--png", l / (std::string(251, 'n') + ".png")};
       },
       {},
       0,
       [](Lieu& l, const ResultatOutil&) {
         EXPECT_EQ(l.dossier.Contenu(), Mots{std::string(251, 'n') + ".png"});
         EXPECT_EQ(ContenuFichier(l / (std::string(251, 'n') + ".png")), Photo());
       }},
  };
  const struct stat null = etat("/dev/null");
  for (const CasCible& c : cas) {
    SCOPED_TRACE(c.quoi);
    Lieu lieu;
    const Mots mots = c.preparer(lieu);
    const ResultatOutil r = LancerOutil(mots, c.lancement);
    EXPECT_EQ(r.statut, c.statut) << r.erreurs;
    if (c.statut == 0) {
      EXPECT_EQ(r.erreurs, "");
    }
    // sortieParTube is tested as well because ParTube leaves sortie at Fichier, and those rows do
    // expect output.
    if (!c.lancement.sortieParTube && c.lancement.sortie == Sortie::Fichier) {
      EXPECT_EQ(r.sortie, "");
    }
    // Calling an empty std::function throws, hence the test.
    if (c.verifier) c.verifier(lieu, r);
    // Renaming over the device would have replaced it with a plain file.
    const struct stat apres = etat("/dev/null");
    // A fatal check, so that no further row runs once the device is lost.
    ASSERT_TRUE(S_ISCHR(apres.st_mode) && apres.st_rdev == null.st_rdev) << "/dev/null is no longer the device";
  }
}

// A file the user may not write must be refused, although the folder's permission would let a
// rename replace it. Root may write anything, so as root the tool runs as "nobody"; as another
// user it runs as that user, and another user's file cannot be set up.
TEST(SnapshotTargets, AFileTheUserMayNotWriteIsRefusedAndLeftAsItIs) {
  const bool root = geteuid() == 0;
  const passwd* personne = root ? getpwnam("nobody") : nullptr;
  if (root && !personne) GTEST_SKIP() << "no user \"nobody\" to run the tool as";
  // The uid is copied now because getpwnam returns static storage, which the getpwuid call in
  // LancerOutil may overwrite.
  const uid_t utilisateur = root ? personne->pw_uid : geteuid();
  Lancement lancement;
  if (root) lancement.utilisateur = utilisateur;

  struct Cas {
    const char* quoi;
    uid_t proprietaire;
    mode_t mode;
  };
  std::vector<Cas> cas = {{"one's own file of mode 0444", utilisateur, 0444}};
  if (root) cas.push_back({"another user's file of mode 0644", 0, 0644});
  for (const Cas& c : cas)
    for (const char* option : {"--json", "--png"}) {
      SCOPED_TRACE(std::string(c.quoi) + " " + option);
      const DossierTemporaire dossier;
      // mkdtemp makes the folder 0700, which would keep "nobody" out and give a refusal for the
      // wrong reason.
      ASSERT_EQ(chmod((dossier / "").c_str(), 0777), 0);  // anyone may create and rename here
      const std::string cible = dossier / "fiche";
      ecrire(cible, "last lesson", c.mode);
      // A group of -1 leaves the group alone. Without root the owner is already the caller, so
      // nothing changes.
      ASSERT_EQ(lchown(cible.c_str(), c.proprietaire, static_cast<gid_t>(-1)), 0);
      const ResultatOutil r = LancerOutil({option, cible}, lancement);
      EXPECT_EQ(r.statut, 1);
      EXPECT_EQ(r.erreurs, "dephasage-snapshot: cannot write \"" + cible + "\": Permission denied\n");
      EXPECT_EQ(ContenuFichier(cible), "last lesson");
      EXPECT_EQ(permissions(cible), c.mode);
      EXPECT_EQ(etat(cible).st_uid, c.proprietaire);
      EXPECT_EQ(dossier.Contenu(), Mots{"fiche"});
    }
  // Reached after the checks on one's own file have run; a failure among them still counts as a
  // failure.
  if (!root) GTEST_SKIP() << "another user's file needs root to set up";
}

}  // namespace

#pragma once
// Writing an output file the way users of command-line tools expect.
//
// A regular file (reached through any symbolic links) appears whole or not at all: the contents
// go to a temporary file of a short fixed name beside it, which takes the old file's mode and is
// renamed over it only when told, once on the disk. Until then the file is untouched, and a
// temporary file that is never put in place is removed. Renaming gives the name a new file: other hard links to the old
// one keep the old contents.
//
// Anything else that exists (a device such as /dev/null, a FIFO, an open descriptor such as
// /dev/stdout) is opened and written to, never renamed over: renaming would replace it rather
// than write into it.
//
// A target the user may not write is refused, although the folder's permission would let a
// rename replace it.
//
// A program that writes several outputs puts the direct ones first and renames last, so that a
// failure anywhere leaves every file it would have replaced as it was.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

class FichierEntier {
public:
  explicit FichierEntier(std::string cible) : cible_(std::move(cible)) {}
  FichierEntier(const FichierEntier&) = delete;
  FichierEntier& operator=(const FichierEntier&) = delete;
  ~FichierEntier();

  // Checks the target, then writes the contents into the temporary file (for a target written
  // directly, keeps them for Valider: a FIFO is opened only then, as opening waits for its
  // reader). Returns "" on success, else a message naming the target and the cause.
  std::string Preparer(std::string_view contenu);
  // Whether Valider writes into the target rather than renaming over it; known once prepared.
  bool Direct() const { return direct_; }
  // Puts the prepared contents in place; same answer as Preparer.
  std::string Valider();
  // The system's error (errno) behind the last answer of Preparer or Valider, 0 when none.
  int ErreurSysteme() const { return erreurSysteme_; }

private:
  std::string preparer(std::string_view contenu);
  std::string valider();

  std::string cible_;
  std::string final_;       // the file the rename replaces, or the direct target, links followed
  std::string temporaire_;  // empty when there is none left to remove
  bool direct_ = false;     // written through open(), never renamed over
  std::string differe_;     // what a direct target receives at Valider
  int erreurSysteme_ = 0;
};

// What a target names once its links are followed: the file itself where it exists, else the
// folder it would be created in and its name there. Two paths with the same identity are one
// output. Empty when the path cannot be followed (the writing then says why).
struct IdentiteCible {
  dev_t appareil = 0;
  ino_t inode = 0;
  std::string nom;  // the name in the folder (appareil, inode) of a file not there yet
  bool existe = false;
  bool peripherique = false;  // a character device
  dev_t numero = 0;           // the device's number, for a device
  bool operator==(const IdentiteCible& autre) const {
    return appareil == autre.appareil && inode == autre.inode && nom == autre.nom;
  }
};
std::optional<IdentiteCible> IdentiteDe(const std::string& cible);
// The same for what an open descriptor names (standard output: a file, a pipe, a terminal).
std::optional<IdentiteCible> IdentiteDuDescripteur(int fd);

// Removes the temporary files not yet put in place, then ends the process by the signal, as it
// would have ended without us: installed for SIGHUP, SIGINT and SIGTERM by a program that writes
// files, so that an interrupted run (a FIFO waiting for its reader, a stalled disk) leaves nothing
// beside its targets.
void RetirerLesTemporairesAuxSignaux();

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

#include <string>
#include <string_view>

class FichierEntier {
public:
  explicit FichierEntier(std::string cible) : cible_(std::move(cible)) {}
  FichierEntier(const FichierEntier&) = delete;
  FichierEntier& operator=(const FichierEntier&) = delete;
  ~FichierEntier();

  // Checks the target, then writes the contents into the temporary file (for a target written
  // directly, keeps them for Valider). Returns "" on success, else a message naming the target
  // and the cause.
  std::string Preparer(std::string_view contenu);
  // Puts the prepared contents in place; same answer as Preparer.
  std::string Valider();
  // The system's error (errno) behind the last answer of Preparer or Valider, 0 when none.
  int ErreurSysteme() const { return erreurSysteme_; }

private:
  std::string preparer(std::string_view contenu);
  std::string valider();

  std::string cible_;
  std::string final_;       // the file the rename replaces, links followed
  std::string temporaire_;  // empty when there is none left to remove
  bool direct_ = false;     // written through open(), never renamed over
  int fd_ = -1;             // a direct target, opened by Preparer
  std::string differe_;     // what it receives at Valider
  int erreurSysteme_ = 0;
};

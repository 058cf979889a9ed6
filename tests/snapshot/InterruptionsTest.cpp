// A run stopped by a signal while it waits on an output (here a FIFO whose reader never comes)
// ends by that signal and leaves no temporary file beside the other output, which keeps its old
// contents.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "RunTool.h"

extern char** environ;

namespace {

using Mots = std::vector<std::string>;

pid_t demarrer(const Mots& arguments) {
  std::vector<std::string> mots{DEPHASAGE_SNAPSHOT};
  mots.insert(mots.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& m : mots) argv.push_back(m.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Waits (a few seconds at most) until the folder holds `n` entries: the tool has written its
// temporary file and is waiting for the FIFO.
bool attendreEntrees(const DossierTemporaire& dossier, std::size_t n) {
  for (int essai = 0; essai < 500; ++essai) {
    if (dossier.Contenu().size() == n) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(SnapshotInterruptions, ASignalLeavesNoTemporaryFileBehind) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    for (const bool jsonDAbord : {true, false}) {
      SCOPED_TRACE(std::string(strsignal(signal)) + (jsonDAbord ? ", the file first" : ", the FIFO first"));
      const DossierTemporaire dossier;
      const std::string fichier = dossier / "etat.json", tube = dossier / "tube";
      std::ofstream(fichier) << "last lesson";
      ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
      const Mots mots = jsonDAbord ? Mots{"--json", fichier, "--png", tube} : Mots{"--png", tube, "--json", fichier};
      const pid_t pid = demarrer(mots);
      ASSERT_GT(pid, 0);
      EXPECT_TRUE(attendreEntrees(dossier, 3)) << "no temporary file appeared";
      // Still waiting for the FIFO's reader, which never comes.
      int etat = 0;
      EXPECT_EQ(waitpid(pid, &etat, WNOHANG), 0);
      ASSERT_EQ(kill(pid, signal), 0);
      ASSERT_EQ(waitpid(pid, &etat, 0), pid);
      EXPECT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == signal) << "status " << etat;
      EXPECT_EQ(dossier.Contenu(), (Mots{"etat.json", "tube"}));
      EXPECT_EQ(ContenuFichier(fichier), "last lesson");
    }
  }
}

}  // namespace

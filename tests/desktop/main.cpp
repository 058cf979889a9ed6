// The desktop tests share one application object. `desktop_tests window|platform|circuit|schematic|resonance|exercises [Qt
// Test options]` runs one class; without a class name all run, each with the options given.

#include <cstring>
#include <vector>

#include <QApplication>

#include "Fonts.h"

// Each function runs one test class through Qt Test and returns its result; main() picks one or
// all from the first argument and adds the results up.
int LancerTestsFenetre(int argc, char** argv);
int LancerTestsPlateforme(int argc, char** argv);
int LancerTestsCircuit(int argc, char** argv);
int LancerTestsSchema(int argc, char** argv);
int LancerTestsCourbeResonance(int argc, char** argv);
int LancerTestsExercices(int argc, char** argv);

int main(int argc, char** argv) {
  // QApplication removes the arguments it recognises, such as -platform, so argv is examined only
  // afterwards.
  QApplication application(argc, argv);
  ChargerPolicesDuProgramme();
  const char* classe = argc > 1 ? argv[1] : "";
  const bool choisie =
      std::strcmp(classe, "window") == 0 || std::strcmp(classe, "platform") == 0 || std::strcmp(classe, "circuit") == 0 ||
      std::strcmp(classe, "schematic") == 0 || std::strcmp(classe, "resonance") == 0 ||
      std::strcmp(classe, "exercises") == 0;
  std::vector<char*> options(argv, argv + argc);
  // Qt Test would take the class name for a test function. "circuit -v2" leaves the program's name
  // and "-v2", so n is 2; an unknown word stays and is passed on.
  if (choisie) options.erase(options.begin() + 1);
  const int n = static_cast<int>(options.size());

  int echecs = 0;
  if (!choisie || std::strcmp(classe, "window") == 0) echecs += LancerTestsFenetre(n, options.data());
  if (!choisie || std::strcmp(classe, "platform") == 0) echecs += LancerTestsPlateforme(n, options.data());
  if (!choisie || std::strcmp(classe, "circuit") == 0) echecs += LancerTestsCircuit(n, options.data());
  if (!choisie || std::strcmp(classe, "schematic") == 0) echecs += LancerTestsSchema(n, options.data());
  if (!choisie || std::strcmp(classe, "resonance") == 0) echecs += LancerTestsCourbeResonance(n, options.data());
  if (!choisie || std::strcmp(classe, "exercises") == 0) echecs += LancerTestsExercices(n, options.data());
  // Reduced to 0 or 1, since a Unix exit status keeps only eight bits and 256 failures would read
  // as success.
  return echecs == 0 ? 0 : 1;
}

#pragma once
// The command line of dephasage-snapshot, read into a plan before anything runs or any file is
// opened, so bad input never leaves a half-done run behind.
//
//   dephasage-snapshot [ACTION ...] [--decimal-separator C] [--json PATH] [--png PATH]
//
// Actions keep their command-line order: each is one student's action on one control.

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The sliders, by the field that holds them in the window.
enum class Curseur { ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar8 };
// The check boxes "courant i(t)", "puissance p(t)" and "Animation = f(t)".
enum class Case { Courant, Puissance, Auto };
// The seven buttons, in the order of the --click names.
enum class Bouton { Nettoyage, Initialisation, Tracer, EnPhase, QuadratureAV, QuadratureAR, Opposition };

// Sets the slider to this position (for the amplitude, the negated volts: the slider's own value).
struct PositionnerCurseur {
  Curseur curseur;
  int position;
  bool operator==(const PositionnerCurseur&) const = default;
};
struct Cocher {
  Case boite;
  bool coche;
  bool operator==(const Cocher&) const = default;
};
struct Cliquer {
  Bouton bouton;
  bool operator==(const Cliquer&) const = default;
};
struct Tics {
  int nombre;
  bool operator==(const Tics&) const = default;
};
using Action = std::variant<PositionnerCurseur, Cocher, Cliquer, Tics>;

// "-" as the JSON path means standard output.
inline constexpr const char* SortieStandard = "-";

struct Plan {
  std::vector<Action> actions;
  std::optional<std::string> separateur;  // one UTF-8 character; "." when not given
  std::optional<std::string> json;
  std::optional<std::string> png;
  bool aide = false;
  bool version = false;
};

// One line, without the program's name or a newline, naming the option at fault and what it takes.
struct ErreurArguments {
  std::string message;
};

// `arguments` are the words after the program's name. Pure: reads nothing else, writes nothing.
std::variant<Plan, ErreurArguments> AnalyserArguments(const std::vector<std::string>& arguments);

// The usage text printed by --help.
std::string TexteAide();

#pragma once
// The command line of dephasage-snapshot, read into a plan before anything runs or any file is
// opened, so bad input never leaves a half-done run behind.
//
//   dephasage-snapshot [ACTION ...] [--decimal-separator C] [--language L] [--json PATH] [--png PATH] [--csv PATH]
//                      [--worksheet PATH]
//
// Actions keep their command-line order: each is one student's action on one control, named and
// read as actions/ReadAction.h says.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "actions/Action.h"

// "-" as the path of the JSON, of the PNG, of the CSV or of the worksheet (one of them) means
// standard output.
inline constexpr const char* SortieStandard = "-";

struct Plan {
  std::vector<Action> actions;
  std::optional<std::string> separateur;  // one UTF-8 character; "." when not given
  std::optional<std::string> langue;      // a code of catalogue::Langues; French when not given
  std::optional<std::string> json;
  std::optional<std::string> png;
  std::optional<std::string> csv;
  std::optional<std::string> fiche;  // the worksheet's PDF of the exercise series the actions started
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

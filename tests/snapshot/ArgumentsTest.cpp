/*
 * Turns lists of command-line words into a Plan, or into a refusal message, and compares the
 * result with what is written in the tables here. Both helpers call AnalyserArguments: planDe is
 * for words that must be accepted, refus for words that must be refused. Accepted lists are judged
 * by their sequence of actions or by the Plan's option fields, refused ones by the whole message,
 * so rewording a message in the parser means changing it here too. The last test searches the help
 * text instead of parsing anything.
 */
#include "snapshot/Arguments.h"
#include "texts/Textes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Mots = std::vector<std::string>;

// A refusal is recorded with ADD_FAILURE, which does not stop the test, and a default Plan is
// returned so that the caller's comparisons still run. That record matters: where a row expects no
// actions, the default Plan alone could look like a success.
Plan planDe(const Mots& mots) {
  auto r = AnalyserArguments(mots);
  if (const auto* e = std::get_if<ErreurArguments>(&r)) ADD_FAILURE() << "refused: " << e->message;
  // std::get throws when the variant holds the other type, hence the check before it.
  return std::holds_alternative<Plan>(r) ? std::get<Plan>(r) : Plan{};
}

// Accepted input comes back as "(accepted)", so a row that should have been refused fails as an
// ordinary text mismatch and the rows after it still run.
std::string refus(const Mots& mots) {
  auto r = AnalyserArguments(mots);
  if (const auto* e = std::get_if<ErreurArguments>(&r)) return e->message;
  return "(accepted)";
}

// The actions are listed in the order their options stand in the words. Comparing whole vectors
// makes order, number and repetition count.
struct CasAction {
  Mots mots;
  std::vector<Action> actions;
};

// Repeated options are neither merged nor overridden: "--time 480 ... --time 0" must leave two
// actions with the pulsation between them, since a later step may depend on the earlier one.
// Numbers are read as signed decimals, so "+157" gives 157, "-0" gives 0 and "007" gives 7. Only
// the amplitude changes sign on the way: 250 becomes -250, while a phase of -629 stays -629.
TEST(Arguments, ActionsKeepTheirCommandLineOrderAndValues) {
  const std::vector<CasAction> cas = {
      {{}, {}},
      // volts become the slider's negated position
      {{"--amplitude", "250"}, {PositionnerGlissiere{Glissiere::ScrollBar1, -250}}},
      {{"--amplitude", "0"}, {PositionnerGlissiere{Glissiere::ScrollBar1, 0}}},
      {{"--phase-v", "-629", "--phase-i", "629"},
       {PositionnerGlissiere{Glissiere::ScrollBar2, -629}, PositionnerGlissiere{Glissiere::ScrollBar3, 629}}},
      {{"--time", "480", "--pulsation", "214", "--time", "0", "--pulsation", "414"},
       {PositionnerGlissiere{Glissiere::ScrollBar4, 480}, PositionnerGlissiere{Glissiere::ScrollBar8, 214},
        PositionnerGlissiere{Glissiere::ScrollBar4, 0}, PositionnerGlissiere{Glissiere::ScrollBar8, 414}}},
      {{"--phase-v", "+157", "--phase-i", "-0", "--time", "007"},
       {PositionnerGlissiere{Glissiere::ScrollBar2, 157}, PositionnerGlissiere{Glissiere::ScrollBar3, 0},
        PositionnerGlissiere{Glissiere::ScrollBar4, 7}}},
      {{"--current", "on", "--power", "off", "--animation", "on"},
       {Cocher{Case::Courant, true}, Cocher{Case::Puissance, false}, Cocher{Case::Auto, true}}},
      {{"--click", "nettoyage", "--click", "initialisation", "--click", "tracer", "--click", "en-phase", "--click",
        "quadrature-av", "--click", "quadrature-ar", "--click", "opposition"},
       {Cliquer{Bouton::Nettoyage}, Cliquer{Bouton::Initialisation}, Cliquer{Bouton::Tracer}, Cliquer{Bouton::EnPhase},
        Cliquer{Bouton::QuadratureAV}, Cliquer{Bouton::QuadratureAR}, Cliquer{Bouton::Opposition}}},
      {{"--ticks", "0", "--ticks", "100000"}, {Tics{0}, Tics{100000}}},
      {{"--mean-power", "on", "--power", "on", "--mean-power", "off"},
       {ChoisirOption{OptionAffichage::Puissances, true}, Cocher{Case::Puissance, true},
        ChoisirOption{OptionAffichage::Puissances, false}}},
      {{"--measure", "on", "--marker-v", "0", "--marker-i", "512", "--measure", "off"},
       {ChoisirOption{OptionAffichage::Mesure, true}, PlacerMarqueur{Courbe::V, 0}, PlacerMarqueur{Courbe::I, 512},
        ChoisirOption{OptionAffichage::Mesure, false}}},
      // output options may stand between actions without breaking their order
      {{"--phase-i", "-157", "--json", "-", "--click", "quadrature-av", "--ticks", "3", "--current", "off"},
       {PositionnerGlissiere{Glissiere::ScrollBar3, -157}, Cliquer{Bouton::QuadratureAV}, Tics{3},
        Cocher{Case::Courant, false}}},
  };
  for (const auto& c : cas) {
    // The rows share one assertion, so the trace is what tells which words failed. It also covers
    // the failure planDe may record.
    SCOPED_TRACE(::testing::PrintToString(c.mots));
    EXPECT_EQ(planDe(c.mots).actions, c.actions);
  }
}

TEST(Arguments, OutputOptions) {
  // With no words at all, none of the five fields may be set; this guards against a default being
  // mistaken for a choice of the user.
  const Plan rien = planDe({});
  EXPECT_FALSE(rien.json || rien.png || rien.separateur || rien.aide || rien.version);

  // This separator takes two bytes in UTF-8. With the comma, the euro sign and the four-byte
  // character below, the accepted lengths from one to four bytes are covered, so a test on the
  // byte count alone cannot replace decoding the character.
  const Plan p = planDe({"--decimal-separator", "٫", "--json", "-", "--png", "-panels.png"});
  EXPECT_EQ(p.separateur, "٫");
  EXPECT_EQ(p.json, "-");
  EXPECT_EQ(p.png, "-panels.png");  // a single dash starts a file name, not an option
  // The picture may go to standard output here because the JSON goes to a file; sending both there
  // is refused in the table further down.
  EXPECT_EQ(planDe({"--json", "etat.json", "--png", "-"}).png, "-");

  EXPECT_EQ(planDe({"--decimal-separator", ","}).separateur, ",");
  EXPECT_EQ(planDe({"--decimal-separator", "€"}).separateur, "€");                    // three bytes
  EXPECT_EQ(planDe({"--decimal-separator", "\U0001F538"}).separateur, "\U0001F538");  // four bytes
  // Words after --help are still parsed: the valid phase is accepted here, whereas a bad value
  // after --help is reported as an error in the refusal test.
  EXPECT_TRUE(planDe({"--help", "--phase-v", "3"}).aide);
  EXPECT_TRUE(planDe({"--version"}).version);
  // /dev/null takes both outputs
  EXPECT_EQ(planDe({"--json", "/dev/null", "--png", "/dev/null"}).png, "/dev/null");
}

// `--name=value` is `--name value` for every option; the value attached is taken as it is.
TEST(Arguments, AValueMayBeAttachedWithAnEqualsSign) {
  // Each pair holds the attached form, then the same options with separate values. The split is at
  // the first equals sign: "--json=a=b" gives the option --json and the path "a=b".
  const std::vector<std::pair<Mots, Mots>> cas = {
      {{"--json=etat.json"}, {"--json", "etat.json"}},
      {{"--png=-", "--json=a=b"}, {"--png", "-", "--json", "a=b"}},
      {{"--decimal-separator=,"}, {"--decimal-separator", ","}},
      {{"--phase-v=-157", "--click=tracer", "--resistance=4.7k", "--components=rl"},
       {"--phase-v", "-157", "--click", "tracer", "--resistance", "4.7k", "--components", "rl"}},
  };
  for (const auto& [attaches, separes] : cas) {
    SCOPED_TRACE(::testing::PrintToString(attaches));
    // The two plans are compared with each other, not with fixed values. If both forms were
    // refused, the two default plans would match, and only the failures recorded by planDe would
    // show it.
    const Plan a = planDe(attaches), b = planDe(separes);
    EXPECT_EQ(a.actions, b.actions);
    EXPECT_EQ(a.separateur, b.separateur);
    EXPECT_EQ(a.png, b.png);
    EXPECT_EQ(a.json, b.json);
  }
  // Only the attached form allows this. As a separate word after --json, "--" counts as a missing
  // value, as the refusal table shows.
  EXPECT_EQ(planDe({"--json=--"}).json, "--");  // a name that starts like an option, given on purpose
}

// The message is the complete text expected, without the program's name or a line end.
struct CasRefuse {
  Mots mots;
  std::string message;
};

// Joins the catalogue's codes in their own order, with a comma and a space before each code but
// the first. Building the list from the catalogue keeps the expected messages right when a
// language is added.
std::string langues() {
  std::string liste;
  for (const std::string_view code : catalogue::Langues) liste += (liste.empty() ? "" : ", ") + std::string(code);
  return liste;
}

// Three kinds of fault are kept apart: an unknown or stray word is quoted at the start of the
// message, a missing value is described without quotes, and a bad value is quoted after its
// option. A following word that is an option's name means a missing value, but "-1" after --ticks
// is read as a value and fails on its range.
TEST(Arguments, BadInputIsRefusedWithOneLineNamingTheOption) {
  // The leading space is part of this ending because it directly follows the closing quote in the
  // rows. The separator's ending below has none, so its rows add the space themselves.
  const std::string phase = " is not a whole number from -629 to 629";
  const std::string separateur =
      "is not one character that cannot be read as part of a number (no digit, sign, space, e, prefix or unit)";
  // Some rows are less plain than they look. The bytes C0 AC are an overlong form of the comma, ED
  // A0 80 encodes a surrogate, and F4 90 80 80 lies past U+10FFFF, so none is well-formed UTF-8.
  // In the quoted value a space is shown as a visible sign and a line feed as \x0A. When two
  // outputs clash, the order given does not decide which is named: "--csv - --json -" still names
  // --csv.
  const std::vector<CasRefuse> cas = {
      {{"--bogus"}, "\"--bogus\": unknown option (see --help)"},
      {{"-h"}, "\"-h\": unknown option (see --help)"},
      {{"--phase-v=5x"}, "--phase-v: \"5x\"" + phase},
      {{"--bogus=5"}, "\"--bogus\": unknown option (see --help)"},
      {{"--"}, "\"--\": unknown option (see --help)"},
      {{"--help=yes"}, "--help: takes no value"},
      {{"--version="}, "--version: takes no value"},
      {{"--json="}, "--json: \"\" is not a file path, or - for standard output"},
      // A language the catalogue lacks, one given by its territory, twice: refused as any value.
      {{"--language", "xx"}, "--language: \"xx\" is not one of " + langues()},
      {{"--language", "fr_FR"}, "--language: \"fr_FR\" is not one of " + langues()},
      {{"--language="}, "--language: \"\" is not one of " + langues()},
      {{"--language", "fr", "--language", "fr"}, "--language: given twice (give it once)"},
      {{"quadrature"}, "\"quadrature\": unexpected argument (every value follows its option; see --help)"},
      {{"--phase-v", "1", "2"}, "\"2\": unexpected argument (every value follows its option; see --help)"},
      // missing values
      {{"--phase-v"}, "--phase-v: missing value (a whole number from -629 to 629)"},
      {{"--click"},
       "--click: missing value (one of nettoyage, initialisation, tracer, en-phase, "
       "quadrature-av, quadrature-ar, opposition)"},
      {{"--json", "--png", "x.png"}, "--json: missing value (a file path, or - for standard output)"},
      {{"--png"}, "--png: missing value (a file path, or - for standard output)"},
      // a value that is an option's name, or "--", was left out
      {{"--json", "--"}, "--json: missing value (a file path, or - for standard output)"},
      {{"--png", "--json=x"}, "--png: missing value (a file path, or - for standard output)"},
      {{"--phase-v", "--json", "x"}, "--phase-v: missing value (a whole number from -629 to 629)"},
      // malformed whole numbers
      {{"--phase-v", "1.5"}, "--phase-v: \"1.5\"" + phase},
      {{"--time", "abc"}, "--time: \"abc\" is not a whole number from 0 to 480"},
      {{"--amplitude", "1e2"}, "--amplitude: \"1e2\" is not a whole number from 0 to 250"},
      {{"--amplitude", ""}, "--amplitude: \"\" is not a whole number from 0 to 250"},
      {{"--phase-i", "12x"}, "--phase-i: \"12x\"" + phase},
      {{"--phase-i", " 12"}, "--phase-i: \"␠12\"" + phase},
      {{"--phase-i", "+-12"}, "--phase-i: \"+-12\"" + phase},
      {{"--phase-i", "0x10"}, "--phase-i: \"0x10\"" + phase},
      {{"--pulsation", "99999999999"}, "--pulsation: \"99999999999\" is not a whole number from 214 to 414"},
      {{"--ticks", "-1"}, "--ticks: \"-1\" is not a whole number from 0 to 100000"},
      // out of range, one past each end
      {{"--amplitude", "-1"}, "--amplitude: \"-1\" is not a whole number from 0 to 250"},
      {{"--amplitude", "251"}, "--amplitude: \"251\" is not a whole number from 0 to 250"},
      {{"--phase-v", "-630"}, "--phase-v: \"-630\"" + phase},
      {{"--phase-i", "630"}, "--phase-i: \"630\"" + phase},
      {{"--time", "481"}, "--time: \"481\" is not a whole number from 0 to 480"},
      {{"--pulsation", "213"}, "--pulsation: \"213\" is not a whole number from 214 to 414"},
      {{"--pulsation", "415"}, "--pulsation: \"415\" is not a whole number from 214 to 414"},
      {{"--ticks", "100001"}, "--ticks: \"100001\" is not a whole number from 0 to 100000"},
      // check boxes and buttons
      {{"--current", "maybe"}, "--current: \"maybe\" is not on or off"},
      {{"--power", "ON"}, "--power: \"ON\" is not on or off"},
      {{"--animation", ""}, "--animation: \"\" is not on or off"},
      {{"--mean-power", "1"}, "--mean-power: \"1\" is not on or off"},
      {{"--mean-power"}, "--mean-power: missing value (on or off)"},
      {{"--measure", "yes"}, "--measure: \"yes\" is not on or off"},
      {{"--marker-v", "513"}, "--marker-v: \"513\" is not a whole number from 0 to 512"},
      {{"--marker-i", "-1"}, "--marker-i: \"-1\" is not a whole number from 0 to 512"},
      {{"--marker-i", "12.5"}, "--marker-i: \"12.5\" is not a whole number from 0 to 512"},
      {{"--click", "Nettoyage"},
       "--click: \"Nettoyage\" is not one of nettoyage, initialisation, tracer, "
       "en-phase, quadrature-av, quadrature-ar, opposition"},
      // the separator: one well-formed UTF-8 character that no number holds
      {{"--decimal-separator", ""}, "--decimal-separator: \"\" " + separateur},
      {{"--decimal-separator", ",,"}, "--decimal-separator: \",,\" " + separateur},
      {{"--decimal-separator", "\xC3"}, "--decimal-separator: \"\xC3\" " + separateur},
      {{"--decimal-separator", "\xC0\xAC"}, "--decimal-separator: \"\xC0\xAC\" " + separateur},
      {{"--decimal-separator", "\xED\xA0\x80"}, "--decimal-separator: \"\xED\xA0\x80\" " + separateur},
      {{"--decimal-separator", "\xF4\x90\x80\x80"}, "--decimal-separator: \"\xF4\x90\x80\x80\" " + separateur},
      {{"--decimal-separator", "5"}, "--decimal-separator: \"5\" " + separateur},
      {{"--decimal-separator", "e"}, "--decimal-separator: \"e\" " + separateur},
      {{"--decimal-separator", "-"}, "--decimal-separator: \"-\" " + separateur},
      {{"--decimal-separator", " "}, "--decimal-separator: \"␠\" " + separateur},
      {{"--decimal-separator", "\xC2\xA0"}, "--decimal-separator: \"\\u00A0\" " + separateur},
      {{"--decimal-separator", "\n"}, "--decimal-separator: \"\\x0A\" " + separateur},
      // outputs
      {{"--json", "a", "--json", "b"}, "--json: given twice (give it once)"},
      {{"--png", "a", "--png", "a"}, "--png: given twice (give it once)"},
      {{"--decimal-separator", ",", "--decimal-separator", ","}, "--decimal-separator: given twice (give it once)"},
      {{"--json", ""}, "--json: \"\" is not a file path, or - for standard output"},
      {{"--png", ""}, "--png: \"\" is not a file path, or - for standard output"},
      {{"--json", "-", "--png", "-"},
       "--png: standard output already receives the JSON (give a file path to --json or --png)"},
      {{"--json", "out", "--png", "out"}, "--png: \"out\" is also the --json path (give two different files)"},
      {{"--csv", "-", "--json", "-"},
       "--csv: standard output already receives the JSON (give a file path to --json or --csv)"},
      {{"--png", "-", "--csv", "-"},
       "--csv: standard output already receives the PNG (give a file path to --png or --csv)"},
      {{"--png", "d", "--csv", "d"}, "--csv: \"d\" is also the --png path (give two different files)"},
      {{"--csv", ""}, "--csv: \"\" is not a file path, or - for standard output"},
      {{"--voltage", "260"},
       "--voltage: \"260\" is out of range: an RMS voltage from 0 to 250 V (e.g. 230 or 230V)"},
      {{"--mains", "230"}, "--mains: \"230\" is not one of 230-50, 120-60"},
      // a value is quoted so that nothing in it can break the message's one line
      {{"--phase-v", "1\n2\"\\"}, "--phase-v: \"1\\x0A2\\\"\\\\\"" + phase},
      // the first fault is reported, --help does not hide it
      {{"--help", "--time", "x", "--bogus"}, "--time: \"x\" is not a whole number from 0 to 480"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.mots));
    // Equality on the whole text also proves that nothing follows the first fault, such as a
    // second message for "--bogus" in the last row.
    EXPECT_EQ(refus(c.mots), c.message);
  }
}

// The examples are searched as substrings, so the help's layout and surrounding words may change
// freely. The last three entries are bare option names, for which no particular value is required.
TEST(Arguments, HelpShowsOneExamplePerKindOfAction) {
  const std::string aide = TexteAide();
  // A missing example is reported by name and the loop goes on, so one run lists them all.
  for (const char* exemple :
       {"--amplitude 250", "--phase-v -157", "--phase-i 157", "--time 120", "--pulsation 414", "--current on",
        "--power on", "--animation on", "--mean-power on", "--measure on", "--marker-i 300", "--click quadrature-av",
        "--ticks 160", "--decimal-separator", "--json", "--png"})
    EXPECT_NE(aide.find(exemple), std::string::npos) << exemple;
}

}  // namespace

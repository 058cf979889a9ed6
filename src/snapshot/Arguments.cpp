/*
 * Turns the words of the command line into a Plan, or into the message of the first fault met, and
 * builds the --help text. AnalyserArguments cuts each word into option and attached value, looks
 * the option up, and hands the value to lireValeur, which fills the plan and appends actions in
 * the order read. Once all the words are read, a second pass compares the output paths with each
 * other. TexteAide sets the lines of the actions, laid out in columns from a table, between two
 * fixed blocks of text. Nothing is written or run here: faults come back as values, and the
 * helpers share no mutable state.
 */
#include "snapshot/Arguments.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "actions/ReadAction.h"
#include "actions/Wording.h"
#include "texts/Textes.h"

// The words are read by hand rather than with CLI11: the actions must run in command-line order
// across different options (--phase-i, then --click, then --ticks, …), and CLI11 2.1 gathers the
// values by option, which loses that order. A loop over the words keeps it.

namespace {

using std::string_view;

// The options besides the actions (--amplitude is the action amplitude, and so on).
enum class Genre { Action, Separateur, Langue, Json, Png, Csv, Fiche };

// A recognised option. For an action, `nom` is a view of the word on the command line, not of a
// table, so it is valid only as long as the argument strings live; AnalyserArguments uses it
// within one turn of its loop.
struct OptionConnue {
  string_view nom;
  Genre genre;
};

// The options that are not actions but take a value, separator and language included. --help and
// --version take none and are dealt with in AnalyserArguments before this table is searched.
constexpr std::array sorties{
    OptionConnue{"--decimal-separator", Genre::Separateur},
    OptionConnue{"--language", Genre::Langue},
    OptionConnue{"--json", Genre::Json},
    OptionConnue{"--png", Genre::Png},
    OptionConnue{"--csv", Genre::Csv},
    OptionConnue{"--worksheet", Genre::Fiche},
};

// The fixed options are compared whole, dashes included, and come first, so an action of the same
// name would be hidden by them. There are no abbreviations: "--sep" finds nothing.
std::optional<OptionConnue> chercherOption(string_view mot) {
  for (const auto& o : sorties)
    if (o.nom == mot) return o;
  // Actions are known by their name without dashes: "--click" is looked up as "click". This test
  // is what lets `attendu` dereference AttenduPour later without checking it, as Genre::Action is
  // given nowhere else.
  if (mot.starts_with("--") && EstUneAction(mot.substr(2))) return OptionConnue{mot, Genre::Action};
  return std::nullopt;
}

// The catalogue's languages, "fr, en, …", as the messages list them.
std::string languesConnues() {
  // The separator goes in front of each code but the first, which is recognised by the list still
  // being empty.
  std::string liste;
  for (const string_view code : catalogue::Langues) liste += (liste.empty() ? "" : ", ") + std::string(code);
  return liste;
}

// What the option takes, as the messages say it.
std::string attendu(const OptionConnue& o) {
  // No default case, so that a compiler warning can point out a new Genre that has no wording
  // here. The return after the switch serves only a value outside the enumeration.
  switch (o.genre) {
    case Genre::Action: return DireAttendu(*AttenduPour(o.nom.substr(2)), Langue::Anglais);
    case Genre::Separateur: return DireAttendu({ValeurAttendue::Genre::UnCaractere}, Langue::Anglais);
    case Genre::Langue: return "one of " + languesConnues();
    case Genre::Json: return "a file path, or - for standard output";
    case Genre::Png: return "a file path, or - for standard output";
    case Genre::Csv: return "a file path, or - for standard output";
    case Genre::Fiche: return "a file path, or - for standard output";
  }
  return {};
}

// Every message has the form "--option: text", the option being named as it was typed but without
// its attached value.
ErreurArguments erreur(string_view option, const std::string& texte) { return {std::string(option) + ": " + texte}; }

// Used where the value is read here rather than by the actions' readers: an unknown language or an
// empty path. For --png with an empty value, the message ends in "is not a file path, or - for
// standard output".
ErreurArguments valeurRefusee(const OptionConnue& o, string_view valeur) {
  return erreur(o.nom, Citer(valeur) + " is not " + attendu(o));
}

// `chemin` is the plan's own field for this option, and its being set is the only record that the
// option was already given. Hence an empty path is refused rather than stored, and the repeat is
// tested before the value. The path itself is not opened or checked here.
std::optional<ErreurArguments> lireChemin(const OptionConnue& o, string_view valeur,
                                          std::optional<std::string>& chemin) {
  if (chemin) return erreur(o.nom, "given twice (give it once)");
  if (valeur.empty()) return valeurRefusee(o, valeur);
  chemin = std::string(valeur);
  return std::nullopt;
}

// Returns nothing on success and the fault otherwise. The plan is changed only after the value is
// accepted, and by one field or one action per call.
std::optional<ErreurArguments> lireValeur(const OptionConnue& o, string_view valeur, Plan& plan) {
  switch (o.genre) {
    case Genre::Action: {
      // LireAction gives either the action or its refusal; the refusal is tested first, so the
      // std::get below cannot throw.
      auto action = LireAction(o.nom.substr(2), valeur);
      if (auto* refus = std::get_if<RefusAction>(&action)) return erreur(o.nom, DireRefus(*refus, Langue::Anglais));
      // Actions may be repeated, unlike the other options: "--ticks 5 --click tracer --ticks 5"
      // leaves three entries, in that order.
      plan.actions.push_back(std::get<Action>(action));
      return std::nullopt;
    }
    case Genre::Separateur:
      if (plan.separateur) return erreur(o.nom, "given twice (give it once)");
      // LireSeparateur returns a refusal, not the separator: an empty result means the value is
      // good and is then stored as typed.
      if (auto refus = LireSeparateur(valeur)) return erreur(o.nom, DireRefus(*refus, Langue::Anglais));
      plan.separateur = std::string(valeur);
      return std::nullopt;
    case Genre::Langue:
      if (plan.langue) return erreur(o.nom, "given twice (give it once)");
      // The code must match exactly, case included; the message for any other lists those the
      // catalogue has.
      if (std::ranges::find(catalogue::Langues, valeur) == std::end(catalogue::Langues)) return valeurRefusee(o, valeur);
      plan.langue = std::string(valeur);
      return std::nullopt;
    case Genre::Json: return lireChemin(o, valeur, plan.json);
    case Genre::Png: return lireChemin(o, valeur, plan.png);
    case Genre::Csv: return lireChemin(o, valeur, plan.csv);
    case Genre::Fiche: return lireChemin(o, valeur, plan.fiche);
  }
  return std::nullopt;
}

// What an output option writes, as the messages name it.
std::string quoi(std::string_view option) {
  // Anything other than the three names tested is called a worksheet, so an output option added to
  // the pairs in AnalyserArguments needs its own line here.
  if (option == "--json") return "JSON";
  if (option == "--png") return "PNG";
  if (option == "--csv") return "CSV";
  return "worksheet";
}

// A following word that is itself an option, or "--", means the value was left out (`--json
// --png x.png` would otherwise write the JSON into a file called "--png"). A value that starts so
// is given attached: `--json=--x`, or spelt another way: `--json ./--x`.
bool estUneOption(string_view mot) { return mot.starts_with("--"); }

// `--name=value` is `--name value`: the option's name, and the value when one is attached.
std::pair<string_view, std::optional<string_view>> couper(string_view mot) {
  // Only the first "=" cuts: "--png=a=b.png" gives "--png" and "a=b.png". "--json=" gives an empty
  // value, which is not the same as none: the next word is not taken in its place, and lireChemin
  // refuses it. A word without the leading dashes stays whole, whatever "=" it holds. Both parts
  // are views of `mot`.
  const auto egal = mot.find('=');
  if (!mot.starts_with("--") || egal == string_view::npos) return {mot, std::nullopt};
  return {mot.substr(0, egal), mot.substr(egal + 1)};
}

// Each action's lines in --help, by its name: what its value is called, what it does (on a second
// line when the first is full) and an example value.
struct AideAction {
  // An empty `suite` means the text fits on one line. `exemple` holds the value alone, the
  // option's name being put before it when the line is built.
  string_view nom, valeur, texte, suite, exemple;
};
// The order here does not matter for --help, which follows NomsDesActions and finds each entry by
// name. An entry whose name is not an action is never shown.
constexpr std::array aidesActions{
    AideAction{"amplitude", "V", "amplitude of v(t) in volts RMS, 0 to 250", "", "250"},
    AideAction{"phase-v", "N", "phase at the origin of v(t), hundredths of a radian,", "-629 to 629", "-157"},
    AideAction{"phase-i", "N", "phase at the origin of i(t), -629 to 629", "", "157"},
    AideAction{"time", "N", "time cursor, pixels of the time axis, 0 to 480", "", "120"},
    AideAction{"pulsation", "W", "pulsation in rad/s, 214 to 414", "", "414"},
    AideAction{"current", "on|off", "the box \"courant i(t)\"", "", "on"},
    AideAction{"power", "on|off", "the box \"puissance p(t)\"", "", "on"},
    AideAction{"animation", "on|off", "the box \"Animation = f(t)\"", "", "on"},
    AideAction{"mean-power", "on|off", "the option \"Puissances\": the mean of p(t) in dashes, and P, Q, S and",
               "cos φ written on the oscillogram", "on"},
    AideAction{"high-contrast", "on|off", "the option \"Contraste élevé\": every text at 4.5 : 1 or more,",
               "every curve and phasor at 3 : 1", "on"},
    AideAction{"measure", "on|off", "the option \"Mesure du déphasage\": markers on the zero crossings",
               "of v(t) and i(t), Δt and φ = 360 × Δt / T", "on"},
    AideAction{"oscilloscope", "on|off", "the option \"Oscilloscope\": graticule, calibres of the 1-2-5",
               "series, peak values", "on"},
    AideAction{"xy", "on|off", "the option \"XY (Lissajous)\": i(t) against v(t), the ellipse method",
               "sin |φ| = b / B", "on"},
    AideAction{"schematic", "on|off", "the option \"Schéma\" (on at start): the circuit's",
               "schematic at the right of the picture while the circuit is on", "off"},
    AideAction{"resonance-curve", "on|off", "the option \"Courbe de résonance\": I against f in series or",
               "in parallel (R, L, C), the band f1, f2 and Q, the pulsation's point", "on"},
    AideAction{"marker-v", "N", "the marker of v(t) by hand on column N of the oscillogram,",
               "0 to 512 (after the settings it measures)", "20"},
    AideAction{"marker-i", "N", "the marker of i(t) likewise", "", "300"},
    AideAction{"volts-per-div", "V", "the calibre of v on the 1-2-5 series, 100m to 200 V/div,", "or auto", "50"},
    AideAction{"amps-per-div", "A", "the calibre of i, 1u to 50 A/div, or auto", "", "20m"},
    AideAction{"watts-per-div", "W", "the calibre of p, 1u to 20k W/div, or auto", "", "5"},
    AideAction{"time-per-div", "S", "the time base (the divisions' width), 500u to 10m s/div,", "or auto", "5m"},
    AideAction{"click", "NAME", "a button: nettoyage, initialisation, tracer, en-phase,",
               "quadrature-av, quadrature-ar, opposition", "quadrature-av"},
    AideAction{"ticks", "N", "N ticks of the 200 ms timer, 0 to 100000", "", "160"},
    AideAction{"circuit", "MODE", "the circuit R, L, C: off, serie, parallele or compensation; on, the phase",
               "of i and the current follow from it", "serie"},
    AideAction{"resistance", "R", "ohms, 10 to 100k (start 68), with an SI prefix", "(p n u µ m k M G)", "470"},
    AideAction{"inductance", "L", "henrys, 10m to 10 (start 1), point or comma", "", "470m"},
    AideAction{"capacitance", "C", "farads, 10n to 100u (start 10u); target: the capacitor the", "compensation's target needs (its button)", "4.7u"},
    AideAction{"target-power-factor", "K", "the compensation's target cos φ₂, 0.80 to 1.00", "(start 0.93)", "0.95"},
    AideAction{"coil-resistance", "r", "the coil's own resistance in series with L, ohms,", "0 to 1k (start 0, ideal)", "22"},
    AideAction{"components", "SET", "the components in the circuit, r, l and c", "", "rl"},
    AideAction{"voltage", "U", "the RMS voltage typed in, 0 to 250 V, onto the amplitude's", "nearest position", "230"},
    AideAction{"frequency", "F", "the frequency typed in, 34 to 66 Hz, onto the pulsation",
               "round(6.28 F): 50 Hz is 314, 60 Hz 377", "60"},
    AideAction{"phase-v-degrees", "P", "the phase of v(t) typed in, -360 to 360 degrees, or radians",
               "with rad (0.52rad); to the nearest hundredth", "30"},
    AideAction{"phase-i-degrees", "P", "the phase of i(t) likewise", "", "-60"},
    AideAction{"mains", "NAME", "the mains' voltage and frequency at once: 230-50 or 120-60;", "the phases and the circuit stay", "120-60"},
    AideAction{"exercise", "KIND", "an exercise series: phase, peak, power, nature, resonance,",
               "compensation; next, off. The readouts it asks for are hidden", "phase"},
    AideAction{"count", "N", "the series' length, 1 to 50 (default 10)", "", "6"},
    AideAction{"seed", "N", "the series' seed, 0 to 2^53-1; the same seed gives the same series", "", "42"},
    AideAction{"answer", "TEXT", "the pupil's answer to the exercise shown (point or comma, units", "optional)", "60,5"},
};

// `gauche` padded with spaces to `colonne`, then `droite`; at least two spaces after a longer
// `gauche`. Characters are counted, not bytes, so that a line with a φ lines up too.
std::string enColonnes(string_view gauche, std::size_t colonne, string_view droite) {
  // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so masking with 0xC0
  // gives 0x80 for them and they are left out: φ takes two bytes and counts once. The cast keeps
  // the sign of char out of the comparison.
  const auto largeur = static_cast<std::size_t>(std::count_if(
      gauche.begin(), gauche.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  // With `colonne` 23, a width of 15 gets 8 spaces, and a width of 22 gets 2, the right part then
  // starting at 24. The comparison adds to `largeur` instead of subtracting first, since the
  // difference is unsigned and would wrap around for a longer left part.
  return std::string(gauche) + std::string(colonne >= largeur + 2 ? colonne - largeur : 2, ' ') + std::string(droite);
}

// An action's lines in --help, from the table above, in the columns of the other options; an
// action without an entry there is still listed, with what its value must be.
std::string aideDeLAction(string_view nom) {
  // Columns counted from 0. `Texte` matches the indent of the continuation lines typed by hand in
  // TexteAide, so the two must change together.
  constexpr std::size_t Texte = 23, Exemple = 74;
  const std::string option = "  --" + std::string(nom) + " ";
  const auto a = std::find_if(aidesActions.begin(), aidesActions.end(), [&](const auto& e) { return e.nom == nom; });
  // `nom` must be the name of an action, since the result of AttenduPour is dereferenced
  // unchecked; TexteAide passes only names from NomsDesActions.
  if (a == aidesActions.end())
    return enColonnes(option + "VALUE", Texte, DireAttendu(*AttenduPour(nom), Langue::Anglais)) + "\n";
  const std::string exemple = "e.g. --" + std::string(nom) + " " + std::string(a->exemple);
  const std::string premiere = enColonnes(option + std::string(a->valeur), Texte, a->texte);
  // The example closes the last line of the entry: the only one here, or the second one below,
  // whose left part is blank up to `Texte`.
  if (a->suite.empty()) return enColonnes(premiere, Exemple, exemple) + "\n";
  return premiere + "\n" + enColonnes(enColonnes("", Texte, a->suite), Exemple, exemple) + "\n";
}

}  // namespace

// Stops at the first fault, in the order of the words, and then returns no part of the plan. An
// empty list is not a fault: it gives a plan with nothing set.
std::variant<Plan, ErreurArguments> AnalyserArguments(const std::vector<std::string>& arguments) {
  Plan plan;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Both are views into arguments[i], which stays unchanged during the loop, so they remain
    // valid when `i` moves on to the value below.
    const auto [mot, attachee] = couper(arguments[i]);
    // These only set a flag and the reading goes on, so a bad word after --help is still reported;
    // what the flags lead to is up to the caller.
    if (mot == "--help" || mot == "--version") {
      if (attachee) return erreur(mot, "takes no value");
      (mot == "--help" ? plan.aide : plan.version) = true;
      continue;
    }
    const std::optional<OptionConnue> option = chercherOption(mot);
    // An unknown word starting with a dash is taken for a mistyped option, any other for a stray
    // value, so that the message fits the likelier mistake.
    if (!option && mot.starts_with("-")) return erreur(Citer(mot), "unknown option (see --help)");
    if (!option) return erreur(Citer(mot), "unexpected argument (every value follows its option; see --help)");
    // The value is missing at the end of the words or before a word starting with two dashes. A
    // single dash does not count: "-157" after --phase-i and "-" after --json are values.
    if (!attachee && (i + 1 == arguments.size() || estUneOption(arguments[i + 1])))
      return erreur(option->nom, "missing value (" + attendu(*option) + ")");
    // `++i` runs only when nothing was attached, and then the test above has shown that a next
    // word exists. It also makes the loop skip that word, so a value is never read as an option.
    if (auto e = lireValeur(*option, attachee ? *attachee : string_view(arguments[++i]), plan)) return *e;
  }
  // The outputs by pairs, in the order of their options: the later one is named at fault.
  const std::pair<std::string_view, const std::optional<std::string>*> sorties[] = {
      {"--json", &plan.json}, {"--png", &plan.png}, {"--csv", &plan.csv}, {"--worksheet", &plan.fiche}};
  // For each output, those before it are compared: JSON with PNG, then JSON and PNG with CSV, then
  // all three with the worksheet. The check waits for the end of the words because the options may
  // come in any order.
  for (std::size_t b = 1; b < std::size(sorties); ++b)
    for (std::size_t a = 0; a < b; ++a) {
      // References to the optionals in the plan, not to the paths: they may be read through only
      // after the test that follows, which skips a pair when either output was not asked for.
      const auto &premier = *sorties[a].second, &second = *sorties[b].second;
      if (!premier || !second) continue;
      const std::string nomA(sorties[a].first), nomB(sorties[b].first);
      if (*premier == SortieStandard && *second == SortieStandard)
        return erreur(nomB, "standard output already receives the " + quoi(nomA) + " (give a file path to " + nomA +
                                " or " + nomB + ")");
      // /dev/null takes both; other targets that are one file under two spellings are found when
      // the outputs are resolved.
      if (*premier == *second && *second != "/dev/null")
        return erreur(nomB, CiterChemin(*second) + " is also the " + nomA + " path (give two different files)");
    }
  // Options that were not given stay empty in the plan, so the caller can tell a default from a
  // value that was typed.
  return plan;
}

// Line breaks and spaces inside the raw literals are printed as they stand, so indenting them with
// the code would shift the help text.
std::string TexteAide() {
  std::string aide = R"aide(Usage: dephasage-snapshot [ACTION ...] [--decimal-separator C] [--language L] [--json PATH]
                          [--png PATH] [--csv PATH] [--worksheet PATH]

Starts the window's logic without a display, applies the actions in the order given, each as a
student's action on its control, then writes what the window shows.

Actions:
)aide";
  // The list comes from the actions themselves, so a new action appears in the help without a
  // change here; each entry brings its own line ending.
  for (const string_view nom : NomsDesActions()) aide += aideDeLAction(nom);
  aide += R"aide(
Output:
  --decimal-separator C  the decimal separator of the readouts, one character (default ".")
  --language L         the language of the texts, the readouts' and the picture's: one of
                       )aide" + languesConnues() + R"aide( (default fr)
  --json PATH          the state, the controls, the readouts and the sample tables as JSON
                       (- for standard output; the default when no --png or --csv is given)
  --png PATH           the picture of the three panels, 1097 x 513 pixels, as PNG
                       (- for standard output; the JSON is then written only to a --json PATH)
  --csv PATH           the oscillogram's data, one row per column of its time axis: t in ms,
                       v in V, i in mA, p in W (and the circuit's components), from the model;
                       fields separated by ";" with --decimal-separator , else by ","
                       (- for standard output)
  --worksheet PATH     the exercise series that --exercise started (with its --count and
                       --seed) as an A4 worksheet in French, PDF: each exercise's picture with
                       the answer's readouts hidden, its question and lines to answer on, then
                       the answer key with the worked solutions; numbers with a decimal comma
                       unless --decimal-separator says otherwise (- for standard output)
  --help               this text
  --version            the version

Every option takes its value as the next word or attached: --png=panels.png.

An output file is replaced whole or not at all, keeping its mode; a symbolic link is followed to
the file it names. A device or a pipe (/dev/null, /dev/stdout, a FIFO) is written to as it is.
A file you may not write is refused and left as it is. Devices, pipes and standard output are
written first and the files put in place last, so a run that fails replaces no file. Two outputs
that are one file (other than /dev/null), and a picture for a terminal, are refused.

Exit status: 0 on success, 1 when an output cannot be written (no file is then replaced), 2 for
bad arguments (nothing is written).

Example: dephasage-snapshot --power on --phase-i -157 --time 120 --png quadrature.png
         dephasage-snapshot --circuit serie --current on --pulsation 311 --png resonance.png
         dephasage-snapshot --exercise phase --count 6 --seed 42 --worksheet fiche.pdf
)aide";
  return aide;
}

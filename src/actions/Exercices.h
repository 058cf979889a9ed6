#pragma once
// Exercises that check themselves: each kind is one row of data (its setting's generator, the
// readouts it hides, its tolerance), and an exercise (Enonce) is a setting as actions, a question,
// the answer and the worked solution with the setting's numbers, all from the catalogue. A kind's
// generator draws from a seeded Alea only, so a kind, a seed and a count give the same series in
// every front-end. SerieExercices.h runs a series in a window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/Action.h"
#include "actions/Alea.h"
#include "window/LecturesCachees.h"
#include "window/TForm1.h"

// How near an answer must be: within `valeur` of it (degrees), within `valeur` times it, one of
// two words, or a pulsation at which |φ| < `valeur` degrees.
struct Tolerance {
  enum class Genre { Absolue, Relative, Choix, Resonance };
  Genre genre;
  double valeur = 0;
};

// A word answer's choices ("inductif", "capacitif"): what the pupil may type for each.
enum class Nature { Inductif, Capacitif };

struct Enonce {
  std::string type;             // the kind's id
  int indice = 0;               // within the series, from 0
  std::vector<Action> reglage;  // applied to the window after it is put back to its start
  LecturesCachees cachees;
  std::string question;
  std::string reponse;          // the answer as written, with its unit: "60,2°", "inductif"
  std::optional<double> valeur; // its number in `unite`; none for a word
  std::optional<Nature> nature; // the word's
  std::string unite;            // "°", "V", "W", "rad/s", "µF"
  Tolerance tolerance;
  std::string solution;         // the worked solution, lines separated by "\n"
  // For the resonance: the circuit, whose φ at the pulsation typed is checked.
  EtatCircuit circuit;
  double tension = 0;
};

// One kind, one row. `generer` draws one exercise of the kind, its texts written with
// `separateur`.
struct TypeExercice {
  std::string_view id;
  std::string_view (*nom)();  // the kind's caption, from the catalogue
  Enonce (*generer)(Alea& alea, std::string_view separateur);
  LecturesCachees cachees;
  Tolerance tolerance;
};

// The kinds, in the menus' order: phase, peak, power, nature, resonance, compensation.
const std::vector<TypeExercice>& TypesExercices();
const TypeExercice* TypeDeNom(std::string_view id);
// Their ids separated by ", ", for the messages.
std::string ListeDesTypes();

// The series of `nombre` exercises of a kind from a seed; each exercise's `indice` is its place.
std::vector<Enonce> GenererSerie(const TypeExercice& type, std::uint64_t graine, int nombre,
                                 std::string_view separateur = ".");

// The window in the exercise's setting: the options off ("Contraste élevé" kept), the calibres
// automatic, "Initialisation", the three-phase mode and the circuit off, then the exercise's
// actions, then its readouts hidden.
void PoserEnonce(TForm1& fenetre, const Enonce& enonce);
// The exercise's readouts shown again.
void LeverMasques(TForm1& fenetre);

// The pupil's answer against the exercise: `lue` false when the text is not an answer at all (its
// message says what to write), else whether it is right within the kind's tolerance. The
// resonance reads an empty answer as the window's present pulsation.
struct Verdict {
  bool lue = false;
  bool juste = false;
  std::string message;
  bool operator==(const Verdict&) const = default;
};
Verdict Corriger(const Enonce& enonce, std::string_view reponse, const TForm1& fenetre);

// The number a pupil typed: a sign or none, digits with a point, a comma or `separateur`, an SI
// prefix or none, one of `unites` or none (spaces around allowed). For the tests.
std::optional<double> LireReponse(std::string_view texte, std::string_view separateur,
                                  const std::vector<std::string_view>& unites);

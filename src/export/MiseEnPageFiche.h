#pragma once
// The worksheet's layout, apart from the drawing: an A4 page in points (1/72 inch), the lines of
// a paragraph cut to a width, and the blocks put on pages. A block is never cut across two
// pages: an exercise keeps its picture, its question and its lines to answer on together.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fiche {

inline constexpr double PageLargeur = 210.0 / 25.4 * 72.0;  // A4, 595.28 points
inline constexpr double PageHauteur = 297.0 / 25.4 * 72.0;  // 841.89 points
inline constexpr double Marge = 2.0 / 2.54 * 72.0;          // 2 cm left, right and top
inline constexpr double MargeBas = 2.5 / 2.54 * 72.0;       // room for the page's number
inline constexpr double LargeurTexte = PageLargeur - 2 * Marge;
inline constexpr double HauteurUtile = PageHauteur - Marge - MargeBas;

// The width in points of a run of text in one of the two faces at a size.
using Mesure = std::function<double(std::string_view texte, bool gras, double taille)>;

// The paragraph's words on lines no wider than `largeur`, cut at spaces; '\n' starts a new line.
// A word wider than the line stands alone on its line rather than being cut. No-break spaces
// (U+00A0, U+202F) hold their words together, as French typography puts them before ":" and "?".
std::vector<std::string> CouperLignes(std::string_view paragraphe, double largeur, bool gras, double taille,
                                      const Mesure& mesure);

enum class Bloc { EnTete, Exercice, TitreCorrige, Corrige };

struct Place {
  Bloc bloc;
  int numero;  // the exercise's index, for Exercice and Corrige
  double y;    // the block's top, from the page's top
};
using Page = std::vector<Place>;

// The heading, then the exercises in order, as many on a page as fit; the answer key's title on a
// new page, then each exercise's solution. A block taller than a page gets a page of its own.
std::vector<Page> Paginer(double hauteurEnTete, const std::vector<double>& exercices, double hauteurTitreCorrige,
                          const std::vector<double>& corriges);

}  // namespace fiche

/*
 * Words a marker handle's name and value from the window's column and measure texts, without
 * changing the window.
 */
#include "PoigneesMesure.h"

#include "model/MesureDephasage.h"
#include "texts/Textes.h"

std::string NomPoignee(Courbe courbe) {
  return std::string(courbe == Courbe::V ? catalogue::annonces::RepereV() : catalogue::annonces::RepereI());
}

const TPaintBox& BoitePoignees(const TForm1& f) { return f.PaintBox1; }

std::string TextePoignee(const TForm1& f, Courbe courbe) {
  std::string dit = catalogue::annonces::ColonneMarqueur({.colonne = std::to_string(f.ColonneMarqueur(courbe))});
  // Empty readouts are skipped, so no separator is left with nothing after it.
  for (const std::string& t : TextesMesure(f.Mesure(), f.SeparateurDecimal()))
    if (!t.empty()) dit += " ; " + t;
  return dit;
}

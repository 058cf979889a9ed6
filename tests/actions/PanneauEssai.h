#pragma once
// A side panel of two rows for the tests: a button that moves the drawing's line, and a drawing
// area 20 × 10 where a red line crosses row `ligne`, its end pixel in the last column left
// unpainted (drawn again when it moves).

#include "actions/PanneauLateral.h"

class PanneauEssai : public PanneauLateral {
public:
  static constexpr int Largeur = 20, Hauteur = 10;
  DescriptionPanneauLateral Description() const override { return {"PanneauEssai", "Essai", "", "", 60, "essai"}; }
  const std::vector<LigneCommande>& Lignes() const override {
    static const std::vector<LigneCommande> lignes{
        {GenreCommande::Bouton, PlaceCommande::Colonne, 0, "Bouton", "Plus bas", "Plus bas"},
        {GenreCommande::Dessin, PlaceCommande::Colonne, 1, "Dessin", "", "Une ligne", 0, 0, Largeur, Hauteur},
    };
    return lignes;
  }
  bool Montre() const override { return montre; }
  VueCommande Vue(std::size_t i) const override {
    VueCommande v;
    if (i == 1) {
      v.texteValeur = "ligne " + std::to_string(ligne);
      v.reecriture = static_cast<unsigned>(ligne);
    }
    return v;
  }
  std::string Presser(std::size_t i) override {
    if (i != 0) return {};
    ++ligne;
    return "ligne " + std::to_string(ligne);
  }
  void Dessiner(std::size_t i, TCanvas& canvas) const override {
    ++dessins;
    if (i != 1) return;
    canvas.Pen.Color = clRed;
    canvas.MoveTo(0, ligne);
    canvas.LineTo(Largeur - 1, ligne);
  }

  bool montre = true;
  int ligne = 2;
  mutable int dessins = 0;
};

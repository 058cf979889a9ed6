#pragma once
// A window with a fake desktop, and a record of the handlers it runs: for each one its name, its
// nesting depth and how many full redraws had been done when it began.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "window/FenetreSansAffichage.h"
#include "window/TForm1.h"

struct FaussePlateforme : TPlateforme {
  struct Boite {
    std::string texte, titre;
    int drapeaux;
  };
  std::vector<Boite> boites;
  std::vector<std::string> adresses;
  std::function<void()> pendantLaBoite;  // what the modal loop delivers while the box is open

  void MessageBox(std::string_view texte, std::string_view titre, int drapeaux) override {
    boites.push_back({std::string(texte), std::string(titre), drapeaux});
    if (pendantLaBoite) pendantLaBoite();
  }
  void OuvrirAdresse(std::string_view adresse) override { adresses.emplace_back(adresse); }
};

struct Appel {
  std::string nom;
  int profondeur;
  int redessinsAvant;
  bool operator==(const Appel&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Appel& a) {
  return os << "{" << a.nom << ", depth " << a.profondeur << ", after " << a.redessinsAvant << " redraws}";
}

class FenetreTest : public ::testing::Test {
protected:
  FaussePlateforme plateforme;
  FenetreSansAffichage sansAffichage{plateforme, "."};
  TForm1& f = sansAffichage.Fenetre();
  const Palette& palette = sansAffichage.Couleurs();
  std::vector<Appel> appels;

  // What the event loop does at start: creation, the show event, the first paint, the first tick.
  void Demarrer() { sansAffichage.DemarrerCommeLaBoucle(); }

  // From here on, record the handlers; redraw counts are relative to this moment.
  void Enregistrer() {
    appels.clear();
    base_ = f.RedessinsComplets();
    f.TraceGestionnaires = [this](std::string_view nom, int profondeur) {
      appels.push_back({std::string(nom), profondeur, f.RedessinsComplets() - base_});
    };
  }
  int Redessins() const { return f.RedessinsComplets() - base_; }

  // The state and the five boxes as start-up leaves them.
  void ExpectEtatEtTextesDeDepart() {
    EXPECT_EQ(f.Etat.Amplitude, -230);
    EXPECT_EQ(f.Etat.PhaseV, 0);
    EXPECT_EQ(f.Etat.PhaseI, 0);
    EXPECT_EQ(f.Etat.PositionT, 0);
    EXPECT_EQ(f.Etat.Pulsation, 314);
    EXPECT_EQ(f.Etat.Dephasage, 0);
    EXPECT_EQ(f.Etat.AnimationActive, 0);
    EXPECT_EQ(f.Edit1_U.Text(), "v(t) = 230.Rac(2).sin(314.t+0)");
    EXPECT_EQ(f.Edit3_I.Text(), "i(t) = 76.7.Rac(2).sin(314.t+0)");
    EXPECT_EQ(f.Edit2_Dephasage.Text(), "(0rad) ou (0°)");
    EXPECT_EQ(f.Edit4_freq.Text(), "Fréquence f(Hz) = 50");
    EXPECT_EQ(f.Edit5_T.Text(), "Période T(ms) = 20");
  }

private:
  int base_ = 0;
};

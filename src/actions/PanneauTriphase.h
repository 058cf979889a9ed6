#pragma once
// The mode "Triphasé"'s side panel (actions/PanneauLateral.h), shown while the mode is selected:
//   "Étoile avec neutre" / "Étoile sans neutre" / "Triangle"
//   "Récepteur équilibré …", "Tensions composées u12, u23, u31"
//   per phase and component: a check box ("R1", "L2", …; the last one of a phase stays checked),
//   a field that takes any value in the component's range with an SI prefix, and its unit; the
//   phases 2 and 3 hidden while the load is balanced (phase 1's is the three phases')
//   the network's readouts (LecturesTriphase), one line each, and the message of a value refused
// Every change goes through TForm1::ChangerTriphase.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "actions/PanneauLateral.h"
#include "window/TForm1.h"

class PanneauTriphase final : public PanneauLateral {
public:
  explicit PanneauTriphase(TForm1& fenetre);

  DescriptionPanneauLateral Description() const override;
  const std::vector<LigneCommande>& Lignes() const override;
  bool Montre() const override { return fenetre_.TriphaseActif(); }
  void Suivre() override;
  VueCommande Vue(std::size_t ligne) const override;
  std::string Cocher(std::size_t ligne, bool coche) override;
  std::string Saisir(std::size_t ligne, std::string_view texte) override;

private:
  std::string Changer(EtatTriphase t, std::string dit, bool equilibre = false);

  TForm1& fenetre_;
  std::string message_;
  int refuse_ = -1;  // the field (phase × 3 + component) whose text was refused, while its message shows
  EtatTriphase montre_;
  std::string separateurMontre_;
  std::array<unsigned, 9> reecritures_{};
};

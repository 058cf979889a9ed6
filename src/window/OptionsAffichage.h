#pragma once
// The display options beyond the original program. Each is off at start, and while it is off the
// window draws and shows exactly what it always has; the circuit's schematic alone is on at start,
// as it shows nothing but in the circuit's panel, which is closed at start. The window holds them (TForm1::Options gives
// them as this value; "Contraste élevé" is kept in the palette alone, which the canvases read) and
// every front-end changes them the same way, through TForm1::ChangerOption: the desktop's
// "Affichage" menu, the page's bar, the snapshot tool's action and the page's address.

#include <array>
#include <string_view>

#include "texts/Textes.h"

enum class OptionAffichage { Puissances, ContrasteEleve, Mesure, Oscilloscope, XY, Schema, CourbeResonance };

struct OptionsAffichage {
  bool Puissances = false;      // the mean power on the oscillogram, and P, Q, S, cos φ
  bool ContrasteEleve = false;  // the high-contrast colours (Colour.h), for a projector or weak sight
  bool Mesure = false;          // the markers of the phase shift's measure, Δt and φ = 360 × Δt / T
  bool Oscilloscope = false;    // the oscillogram as a calibrated screen: graticule, calibres, peak values
  bool XY = false;              // i(t) against v(t), the ellipse method
  bool Schema = true;           // the circuit's schematic in its panel, while the circuit is on
  bool CourbeResonance = false;  // the resonance curve in the circuit's panel, in series or in parallel

  bool Active(OptionAffichage o) const { return const_cast<OptionsAffichage&>(*this).champ(o); }
  void Activer(OptionAffichage o, bool active) { champ(o) = active; }
  bool operator==(const OptionsAffichage&) const = default;

private:
  bool& champ(OptionAffichage o) {
    switch (o) {
      case OptionAffichage::Puissances: return Puissances;
      case OptionAffichage::ContrasteEleve: return ContrasteEleve;
      case OptionAffichage::Mesure: return Mesure;
      case OptionAffichage::Oscilloscope: return Oscilloscope;
      case OptionAffichage::XY: return XY;
      case OptionAffichage::Schema: return Schema;
      case OptionAffichage::CourbeResonance: return CourbeResonance;
    }
    return Puissances;
  }
};

// Each option's caption (the menu item and the page's toggle) and the name of its action (the
// snapshot tool's --NAME on|off, the address's NAME=on, or NAME=off for one on at start). Adding an
// option: a field and a case above, an enumerator, and one line here; the menu, the page's bar and
// the actions follow.
struct DescriptionOption {
  OptionAffichage option;
  std::string_view (*libelle)();  // the caption, from the catalogue
  std::string_view action;
  bool depart = false;  // its value at start
};
inline constexpr std::array DescriptionsOptions{
    DescriptionOption{OptionAffichage::Puissances, catalogue::options::Puissances, "mean-power"},
    DescriptionOption{OptionAffichage::ContrasteEleve, catalogue::options::ContrasteEleve, "high-contrast"},
    DescriptionOption{OptionAffichage::Mesure, catalogue::options::Mesure, "measure"},
    DescriptionOption{OptionAffichage::Oscilloscope, catalogue::options::Oscilloscope, "oscilloscope"},
    DescriptionOption{OptionAffichage::XY, catalogue::options::XY, "xy"},
    DescriptionOption{OptionAffichage::Schema, catalogue::options::Schema, "schematic", true},
    DescriptionOption{OptionAffichage::CourbeResonance, catalogue::options::CourbeResonance, "resonance-curve"},
};

/*
 * Builds one JSON object per control by joining text: the fields common to all controls first,
 * then those of its kind from propre. The helpers put a comma before each field they write, so a
 * field can be left out or added without touching its neighbours, as long as something without a
 * comma opens the object.
 */
#include "Description.h"

#include "Json.h"

namespace {

const char* nomDuType(TypeControle t) {
  switch (t) {
    case TypeControle::Label: return "Label";
    case TypeControle::Button: return "Button";
    case TypeControle::ScrollBar: return "ScrollBar";
    case TypeControle::CheckBox: return "CheckBox";
    case TypeControle::Edit: return "Edit";
    case TypeControle::GroupBox: return "GroupBox";
    case TypeControle::Panel: return "Panel";
    case TypeControle::PaintBox: return "PaintBox";
  }
  // Reached only by a value outside the cases. With no default in the switch, a compiler can warn
  // when a new type has no name here.
  return "";
}

// valeurJson goes in as it stands, so it must already be JSON: entier("left", 8) gives ,"left":8
// while texte escapes and quotes its value first.
std::string champ(const char* nom, const std::string& valeurJson) {
  return std::string(",\"") + nom + "\":" + valeurJson;
}

std::string entier(const char* nom, int valeur) { return champ(nom, std::to_string(valeur)); }
std::string booleen(const char* nom, bool valeur) { return champ(nom, valeur ? "true" : "false"); }
std::string texte(const char* nom, const std::string& valeur) { return champ(nom, ChaineJson(valeur)); }

std::string police(const TControlFont& f, const Palette& palette) {
  return "{\"height\":" + std::to_string(f.Height) + ",\"bold\":" + (f.Bold ? "true" : "false") +
         ",\"color\":" + ChaineJson(CouleurCss(f.Color, palette)) + "}";
}

// What only this kind of control has.
std::string propre(const TControl& c, const TForm1& fenetre) {
  // The casts below are unchecked: Type must agree with the control's real class.
  switch (c.Type) {
    case TypeControle::ScrollBar: {
      const auto& s = static_cast<const TScrollBar&>(c);
      return texte("kind", s.Kind == TScrollBarKind::sbVertical ? "vertical" : "horizontal") + entier("min", s.Min) +
             entier("max", s.Max) + entier("position", s.Position()) + texte("valueText", fenetre.TexteValeur(s));
    }
    case TypeControle::CheckBox: return booleen("checked", static_cast<const TCheckBox&>(c).Checked());
    case TypeControle::Edit: {
      const auto& e = static_cast<const TEdit&>(c);
      return texte("text", e.Text()) + booleen("readOnly", e.ReadOnly);
    }
    case TypeControle::Panel: return booleen("bevelLowered", static_cast<const TPanel&>(c).BevelLowered);
    // The other kinds add nothing, which leaves the object well formed.
    default: return {};
  }
}

}  // namespace

std::string DescriptionJson(const TControl& c, int index, const TForm1& fenetre, const Palette& palette) {
  // "index" is written by hand because it opens the object and takes no comma. "visible" appears
  // only when false, so a reader must take its absence as true; a missing parent or label gives an
  // empty name.
  return "{\"index\":" + std::to_string(index) + texte("name", c.Name) + texte("type", nomDuType(c.Type)) +
         texte("parent", c.Parent ? c.Parent->Name : std::string()) + entier("left", c.Left) + entier("top", c.Top) +
         entier("width", c.Width) + entier("height", c.Height) + texte("caption", c.Caption) +
         champ("font", police(c.Font, palette)) + texte("color", CouleurCss(c.Color, palette)) + texte("hint", c.Hint) +
         booleen("enabled", c.Enabled) + (c.Visible ? std::string() : booleen("visible", false)) +
         entier("tabOrder", c.TabOrder) + texte("accessibleName", c.AccessibleName) +
         texte("labelledBy", c.LibellePar ? c.LibellePar->Name : std::string()) + propre(c, fenetre) + "}";
}

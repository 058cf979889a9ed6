#include "export/PolicesFiche.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstddef>

extern const unsigned char PoliceFicheRegular[];
extern const std::size_t PoliceFicheRegularTaille;
extern const unsigned char PoliceFicheBold[];
extern const std::size_t PoliceFicheBoldTaille;

namespace {

cairo_user_data_key_t cleFace;

// The FreeType face lives as long as the cairo face that draws with it; the library is never
// closed, since cairo may release its last face at exit.
cairo_font_face_t* creerFace(FT_Library bibliotheque, const unsigned char* octets, std::size_t taille) {
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(bibliotheque, octets, static_cast<FT_Long>(taille), 0, &face) != 0) return nullptr;
  cairo_font_face_t* police = cairo_ft_font_face_create_for_ft_face(face, 0);
  if (cairo_font_face_set_user_data(police, &cleFace, face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); }) !=
      CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(police);
    FT_Done_Face(face);
    return nullptr;
  }
  return police;
}

PolicesFiche creerPolices() {
  FT_Library bibliotheque = nullptr;
  if (FT_Init_FreeType(&bibliotheque) != 0) return {};
  PolicesFiche polices{creerFace(bibliotheque, PoliceFicheRegular, PoliceFicheRegularTaille),
                       creerFace(bibliotheque, PoliceFicheBold, PoliceFicheBoldTaille)};
  if (!polices.normale || !polices.grasse) return {};
  return polices;
}

}  // namespace

const PolicesFiche& PolicesDeLaFiche() {
  static const PolicesFiche polices = creerPolices();
  return polices;
}

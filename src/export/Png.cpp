#include "export/Png.h"

#include <png.h>

#include <csetjmp>
#include <vector>

#include "export/WholeFile.h"

namespace {

struct Encodage {
  std::vector<unsigned char> octets;
  std::string cause;
};

// libpng reports errors by longjmp; the message goes to the caller's string first.
void surErreur(png_structp png, png_const_charp message) {
  static_cast<Encodage*>(png_get_error_ptr(png))->cause = message;
  png_longjmp(png, 1);
}
void surAvertissement(png_structp, png_const_charp) {}

void ajouter(png_structp png, png_bytep donnees, png_size_t taille) {
  auto* e = static_cast<Encodage*>(png_get_io_ptr(png));
  e->octets.insert(e->octets.end(), donnees, donnees + taille);
}
void RienAVider(png_structp) {}

// Encodes the raster in memory, row by row through `ligne` (3 bytes a pixel). Everything this
// frame touches after setjmp belongs to the caller, so the longjmp back here leaves no local in
// doubt and skips no destructor.
bool encoder(const Raster& raster, std::vector<png_byte>& ligne, Encodage& e) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &e, surErreur, surAvertissement);
  if (!png) {
    e.cause = "libpng could not start";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (e.cause.empty()) e.cause = "libpng failed";
    return false;
  }
  png_set_write_fn(png, &e, ajouter, RienAVider);
  png_set_IHDR(png, info, static_cast<png_uint_32>(raster.Width()), static_cast<png_uint_32>(raster.Height()), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) {
      const Pixel p = raster.at(x, y);  // $FFBBGGRR as a value, whatever the byte order
      png_byte* rgb = &ligne[3 * static_cast<std::size_t>(x)];
      rgb[0] = static_cast<png_byte>(p);
      rgb[1] = static_cast<png_byte>(p >> 8);
      rgb[2] = static_cast<png_byte>(p >> 16);
    }
    png_write_row(png, ligne.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::string EcrirePng(const std::string& chemin, const Raster& raster) {
  if (raster.Width() <= 0 || raster.Height() <= 0) return "cannot write " + chemin + ": the image is empty";

  Encodage e;
  std::vector<png_byte> ligne(3 * static_cast<std::size_t>(raster.Width()));
  if (!encoder(raster, ligne, e)) return "cannot write " + chemin + ": " + e.cause;

  FichierEntier fichier(chemin);
  const std::string_view octets(reinterpret_cast<const char*>(e.octets.data()), e.octets.size());
  if (auto probleme = fichier.Preparer(octets); !probleme.empty()) return probleme;
  return fichier.Valider();
}

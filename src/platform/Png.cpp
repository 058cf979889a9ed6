#include "platform/Png.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// libpng reports errors by longjmp; the message goes to the caller's string first.
void SurErreur(png_structp png, png_const_charp message) {
  *static_cast<std::string*>(png_get_error_ptr(png)) = message;
  png_longjmp(png, 1);
}
void SurAvertissement(png_structp, png_const_charp) {}

// Writes the raster to an open file, row by row through `ligne` (3 bytes a pixel). Everything
// this frame touches after setjmp belongs to the caller, so the longjmp back here leaves no
// local in doubt and skips no destructor.
bool EcrireFlux(std::FILE* f, const Raster& raster, std::vector<png_byte>& ligne, std::string& cause) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &cause, SurErreur, SurAvertissement);
  if (!png) {
    cause = "libpng could not start";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    if (cause.empty()) cause = "libpng failed";
    return false;
  }
  png_init_io(png, f);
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

std::string Cause(const std::string& quoi) { return quoi + ": " + std::strerror(errno); }

mode_t ModeDeFichierOrdinaire() {  // what the process's umask leaves of rw-rw-rw-
  const mode_t masque = umask(0);
  umask(masque);
  return 0666 & ~masque;
}

// Writes, flushes and closes the temporary file; returns the cause of a failure, or empty.
std::string RemplirTemporaire(int fd, const std::string& temporaire, const Raster& raster) {
  std::FILE* f = fdopen(fd, "wb");
  if (!f) {
    const std::string cause = Cause("cannot open the temporary file " + temporaire);
    close(fd);
    return cause;
  }
  std::vector<png_byte> ligne(3 * static_cast<std::size_t>(raster.Width()));
  std::string cause;
  EcrireFlux(f, raster, ligne, cause);
  if (cause.empty() && std::fflush(f) != 0) cause = Cause("write failed");
  if (cause.empty() && fsync(fileno(f)) != 0) cause = Cause("write failed");
  if (std::fclose(f) != 0 && cause.empty()) cause = Cause("write failed");
  // mkstemp makes the file private to its owner; the image is an ordinary document.
  if (cause.empty() && chmod(temporaire.c_str(), ModeDeFichierOrdinaire()) != 0) cause = Cause("cannot set its mode");
  return cause;
}

}  // namespace

std::string EcrirePng(const std::string& chemin, const Raster& raster) {
  const std::string echec = "cannot write " + chemin + ": ";
  if (raster.Width() <= 0 || raster.Height() <= 0) return echec + "the image is empty";

  std::string temporaire = chemin + ".XXXXXX";
  const int fd = mkstemp(temporaire.data());
  if (fd < 0) return echec + Cause("cannot create a temporary file beside it");
  std::string cause = RemplirTemporaire(fd, temporaire, raster);
  if (cause.empty() && std::rename(temporaire.c_str(), chemin.c_str()) != 0) cause = Cause("cannot replace it");
  if (!cause.empty()) {
    unlink(temporaire.c_str());
    return echec + cause;
  }
  return {};
}

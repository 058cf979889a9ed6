#include "export/Png.h"

#include <isa-l.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "export/WholeFile.h"

// Every row is stored with the PNG filter Up (each byte less the one above it), which turns the
// rows that repeat the row above into zeros, and the rows are deflated by ISA-L at its fast
// level: on the panels' pictures about fifteen times faster than zlib's default level, for a
// file about a third larger. The container (signature and chunks) is the PNG format's own.

namespace {

constexpr std::string_view Signature("\x89PNG\r\n\x1a\n", 8);
constexpr unsigned char FiltreHaut = 2;
constexpr int LignesParBande = 32;      // the rows filtered before each call to the compressor
constexpr std::size_t Morceau = 65536;  // the output the compressor is given room for each time

void ajouterU32(std::string& png, std::uint32_t v) {
  const char octets[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                          static_cast<char>(v)};
  png.append(octets, 4);
}

// A chunk is its length, its type, its data and the CRC of type and data. The data is already at
// the end of `png`, from `debut` on, behind the 8 bytes kept for length and type.
void fermerMorceau(std::string& png, std::size_t debut, std::string_view type) {
  const auto longueur = static_cast<std::uint32_t>(png.size() - debut - 8);
  std::string entete;
  ajouterU32(entete, longueur);
  entete += type;
  png.replace(debut, 8, entete);
  const auto* octets = reinterpret_cast<const Bytef*>(png.data() + debut + 4);
  ajouterU32(png, static_cast<std::uint32_t>(crc32(0, octets, static_cast<uInt>(longueur + 4))));
}

std::size_t ouvrirMorceau(std::string& png) {
  png.append(8, '\0');
  return png.size() - 8;
}

// Row `y` as PNG bytes with its filter: the filter type, then R, G, B of each pixel less those of
// the pixel above (nothing above the first row).
void filtrerLigne(const Raster& raster, int y, unsigned char* ligne) {
  *ligne++ = FiltreHaut;
  const Pixel* courante = raster.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(raster.Width());
  const Pixel* dessus = y > 0 ? courante - raster.Width() : nullptr;
  for (int x = 0; x < raster.Width(); ++x) {
    const Pixel p = courante[x], q = dessus ? dessus[x] : 0;  // $FFBBGGRR as a value
    ligne[3 * x] = static_cast<unsigned char>(p - q);
    ligne[3 * x + 1] = static_cast<unsigned char>((p >> 8) - (q >> 8));
    ligne[3 * x + 2] = static_cast<unsigned char>((p >> 16) - (q >> 16));
  }
}

// Appends the zlib stream of the filtered rows to `png`.
std::string compresser(const Raster& raster, std::string& png) {
  std::vector<unsigned char> tampon(ISAL_DEF_LVL1_DEFAULT);
  isal_zstream flux;
  isal_deflate_init(&flux);
  flux.level = 1;
  flux.level_buf = tampon.data();
  flux.level_buf_size = static_cast<std::uint32_t>(tampon.size());
  flux.gzip_flag = IGZIP_ZLIB;

  const std::size_t octetsParLigne = 1 + 3 * static_cast<std::size_t>(raster.Width());
  std::vector<unsigned char> bande(octetsParLigne * LignesParBande);
  for (int y0 = 0; y0 < raster.Height(); y0 += LignesParBande) {
    const int lignes = std::min(LignesParBande, raster.Height() - y0);
    for (int k = 0; k < lignes; ++k) filtrerLigne(raster, y0 + k, bande.data() + octetsParLigne * k);
    flux.next_in = bande.data();
    flux.avail_in = static_cast<std::uint32_t>(octetsParLigne * static_cast<std::size_t>(lignes));
    flux.end_of_stream = y0 + lignes == raster.Height();
    do {
      const std::size_t avant = png.size();
      png.resize(avant + Morceau);
      flux.next_out = reinterpret_cast<std::uint8_t*>(png.data() + avant);
      flux.avail_out = static_cast<std::uint32_t>(Morceau);
      if (isal_deflate(&flux) != COMP_OK) return "the compressor failed";
      png.resize(avant + Morceau - flux.avail_out);
    } while (flux.avail_in > 0 || (flux.end_of_stream && flux.internal_state.state != ZSTATE_END));
  }
  return {};
}

}  // namespace

std::string EncoderPng(const Raster& raster, std::string& png) {
  png.clear();
  if (raster.Width() <= 0 || raster.Height() <= 0) return "the image is empty";
  // A row's bytes are counted in 32 bits by the compressor, and a chunk's in 31.
  if (raster.Width() > (1 << 24) || raster.Height() > (1 << 24)) return "the image is too large";

  png.append(Signature);
  std::size_t debut = ouvrirMorceau(png);
  ajouterU32(png, static_cast<std::uint32_t>(raster.Width()));
  ajouterU32(png, static_cast<std::uint32_t>(raster.Height()));
  png.append({8, 2, 0, 0, 0});  // 8 bits a sample, RGB, deflate, adaptive filters, not interlaced
  fermerMorceau(png, debut, "IHDR");

  debut = ouvrirMorceau(png);
  if (auto e = compresser(raster, png); !e.empty()) return e;
  if (png.size() - debut - 8 > 0x7FFFFFFF) return "the image is too large";
  fermerMorceau(png, debut, "IDAT");

  fermerMorceau(png, ouvrirMorceau(png), "IEND");
  return {};
}

std::string EcrirePng(const std::string& chemin, const Raster& raster, int* erreurSysteme) {
  if (erreurSysteme) *erreurSysteme = 0;
  std::string png;
  if (auto e = EncoderPng(raster, png); !e.empty()) return "cannot write " + chemin + ": " + e;
  FichierEntier fichier(chemin);
  std::string e = fichier.Preparer(png);
  if (e.empty()) e = fichier.Valider();
  if (erreurSysteme) *erreurSysteme = fichier.ErreurSysteme();
  return e;
}

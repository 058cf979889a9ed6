#include "export/FichePdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <memory>

#include "export/MiseEnPageFiche.h"
#include "export/PolicesFiche.h"
#include "export/WholeFile.h"
#include "texts/Textes.h"

namespace {

using namespace fiche;

// Sizes in points. The picture is 14.1 cm wide, its 11-pixel labels printed at 4 points: two
// exercises fit on a page with their lines, one under the heading on the first.
constexpr double TailleTitre = 18, TailleSousTitre = 12, TailleTexte = 11, TailleCorrige = 10.5, TailleLecture = 9,
                 TaillePied = 8;
constexpr double Interligne = 1.35;        // a line's height over its size
constexpr double LargeurImage = 400;
constexpr double EcartReglure = 24;        // the ruled lines to answer on
constexpr int LignesReponse = 2;
constexpr double Retrait = 14;             // the worked solutions under their answer
constexpr int Agrandissement = 3;          // each pixel of the raster as 3 × 3 in the file
constexpr double Gris = 0.45;

struct Contexte {
  cairo_t* cr;
  const PolicesFiche& polices;
};

void police(const Contexte& c, bool gras, double taille) {
  cairo_set_font_face(c.cr, gras ? c.polices.grasse : c.polices.normale);
  cairo_set_font_size(c.cr, taille);
}

double largeur(const Contexte& c, std::string_view texte, bool gras, double taille) {
  police(c, gras, taille);
  cairo_text_extents_t e;
  cairo_text_extents(c.cr, std::string(texte).c_str(), &e);
  return e.x_advance;
}

Mesure mesureDe(const Contexte& c) {
  return [&c](std::string_view t, bool g, double s) { return largeur(c, t, g, s); };
}

// Writes a run with its baseline at `y`; returns where it ends.
double ecrire(const Contexte& c, double x, double y, std::string_view texte, bool gras, double taille) {
  police(c, gras, taille);
  cairo_move_to(c.cr, x, y);
  cairo_show_text(c.cr, std::string(texte).c_str());
  return x + largeur(c, texte, gras, taille);
}

// Writes the lines one under another, the first baseline a line's height below `y`; returns the
// top of the line after the last.
double ecrireLignes(const Contexte& c, double x, double y, const std::vector<std::string>& lignes, bool gras,
                    double taille) {
  // The face's capitals stand about 0.72 of the size above the baseline: the leading is shared
  // above and below them.
  for (const std::string& l : lignes) {
    ecrire(c, x, y + taille * (0.72 + (Interligne - 0.72) / 2), l, gras, taille);
    y += taille * Interligne;
  }
  return y;
}

void filet(cairo_t* cr, double x0, double x1, double y, double epaisseur, double gris) {
  cairo_set_source_rgb(cr, gris, gris, gris);
  cairo_set_line_width(cr, epaisseur);
  cairo_move_to(cr, x0, y);
  cairo_line_to(cr, x1, y);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
}

// --- The blocks: each measured, then drawn at its place ---

std::vector<std::string> lignesQuestion(const Contexte& c, const ExerciceFiche& e) {
  return CouperLignes(e.question, LargeurTexte, false, TailleTexte, mesureDe(c));
}
// The readouts in two columns under the picture, the first half at the left: each column's lines.
constexpr double EcartColonnes = 12;
constexpr double LargeurColonne = (LargeurImage - EcartColonnes) / 2;
std::pair<std::vector<std::string>, std::vector<std::string>> colonnesLectures(const Contexte& c, const ExerciceFiche& e) {
  std::pair<std::vector<std::string>, std::vector<std::string>> colonnes;
  const std::size_t gauche = (e.lectures.size() + 1) / 2;
  for (std::size_t n = 0; n < e.lectures.size(); ++n)
    for (std::string& l : CouperLignes(e.lectures[n], LargeurColonne, false, TailleLecture, mesureDe(c)))
      (n < gauche ? colonnes.first : colonnes.second).push_back(std::move(l));
  return colonnes;
}
std::size_t lignesLectures(const Contexte& c, const ExerciceFiche& e) {
  const auto [gauche, droite] = colonnesLectures(c, e);
  return std::max(gauche.size(), droite.size());
}
std::vector<std::string> lignesSolution(const Contexte& c, const ExerciceFiche& e) {
  return CouperLignes(e.solution, LargeurTexte - Retrait, false, TailleCorrige, mesureDe(c));
}
std::vector<std::string> lignesTitre(const Contexte& c, const Fiche& f) {
  return CouperLignes(f.titre, LargeurTexte, true, TailleSousTitre, mesureDe(c));
}

double hauteurImage(const Raster& r) { return r.Width() > 0 ? LargeurImage * r.Height() / r.Width() : 0; }
double ligne(double taille) { return taille * Interligne; }

double hauteurEnTete(const Contexte& c, const Fiche& f) {
  return ligne(TailleTitre) + lignesTitre(c, f).size() * ligne(TailleSousTitre) + ligne(TailleTexte) + 16 +
         ligne(TailleTexte) + 14;
}
double hauteurExercice(const Contexte& c, const ExerciceFiche& e) {
  return ligne(TailleTexte) + 4 + hauteurImage(e.image) + 4 + lignesLectures(c, e) * ligne(TailleLecture) + 4 +
         lignesQuestion(c, e).size() * ligne(TailleTexte) + LignesReponse * EcartReglure + 16;
}
double hauteurTitreCorrige(const Contexte& c, const Fiche& f) {
  return ligne(TailleTitre) + lignesTitre(c, f).size() * ligne(TailleSousTitre) + 14;
}
double hauteurCorrige(const Contexte& c, const ExerciceFiche& e) {
  return ligne(TailleTexte) + lignesSolution(c, e).size() * ligne(TailleCorrige) + 10;
}

// The title, what the series trains and its seed, the pupil's lines, a rule.
void dessinerEnTete(const Contexte& c, const Fiche& f, double y) {
  y = ecrireLignes(c, Marge, y, {std::string(catalogue::fiche::Titre())}, true, TailleTitre);
  y = ecrireLignes(c, Marge, y, lignesTitre(c, f), true, TailleSousTitre);
  cairo_set_source_rgb(c.cr, Gris, Gris, Gris);
  y = ecrireLignes(c, Marge, y, {f.serie}, false, TailleTexte);
  cairo_set_source_rgb(c.cr, 0, 0, 0);
  y += 16 + ligne(TailleTexte);
  // Name across half the width, class and date sharing the rest.
  const double base = y - 4, fin = Marge + LargeurTexte;
  const std::pair<std::string_view, double> champs[] = {
      {catalogue::fiche::Nom(), Marge}, {catalogue::fiche::Classe(), Marge + LargeurTexte * 0.5},
      {catalogue::fiche::Date(), Marge + LargeurTexte * 0.75}};
  for (std::size_t n = 0; n < std::size(champs); ++n) {
    const double x = ecrire(c, champs[n].second, base, champs[n].first, true, TailleTexte) + 4;
    const double jusqua = n + 1 < std::size(champs) ? champs[n + 1].second - 10 : fin;
    filet(c.cr, x, jusqua, base + 1, 0.5, Gris);
  }
  filet(c.cr, Marge, fin, y + 8, 0.8, 0);
}

// The raster as an image three times its size, each pixel a block of 3 × 3, in cairo's 0x00RRGGBB.
cairo_surface_t* imageAgrandie(const Raster& r) {
  const int k = Agrandissement;
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, r.Width() * k, r.Height() * k);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) return image;
  cairo_surface_flush(image);
  unsigned char* donnees = cairo_image_surface_get_data(image);
  const int pas = cairo_image_surface_get_stride(image);
  for (int y = 0; y < r.Height(); ++y) {
    auto* ligne = reinterpret_cast<std::uint32_t*>(donnees + static_cast<std::size_t>(y * k) * pas);
    for (int x = 0; x < r.Width(); ++x) {
      const Pixel p = r.at(x, y);  // $FFBBGGRR
      const std::uint32_t rgb = ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
      std::fill_n(ligne + x * k, k, rgb);
    }
    for (int d = 1; d < k; ++d)
      std::copy_n(donnees + static_cast<std::size_t>(y * k) * pas, pas, donnees + static_cast<std::size_t>(y * k + d) * pas);
  }
  cairo_surface_mark_dirty(image);
  return image;
}

void dessinerImage(cairo_t* cr, const Raster& r, double x, double y) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  cairo_surface_t* image = imageAgrandie(r);
  const double echelle = LargeurImage / (r.Width() * Agrandissement);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, echelle, echelle);
  cairo_set_source_surface(cr, image, 0, 0);
  // Written as /Interpolate false: a viewer or a printer enlarges the pixels without smoothing.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(image);
  cairo_rectangle(cr, x - 0.25, y - 0.25, LargeurImage + 0.5, hauteurImage(r) + 0.5);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
}

void dessinerExercice(const Contexte& c, const ExerciceFiche& e, int numero, double y) {
  y = ecrireLignes(c, Marge, y, {catalogue::fiche::Exercice({.numero = std::to_string(numero + 1)})}, true,
                   TailleTexte) + 4;
  const double gauche = Marge + (LargeurTexte - LargeurImage) / 2;
  dessinerImage(c.cr, e.image, gauche, y);
  const auto [colonneGauche, colonneDroite] = colonnesLectures(c, e);
  const double haut = y + hauteurImage(e.image) + 4;
  ecrireLignes(c, gauche + LargeurColonne + EcartColonnes, haut, colonneDroite, false, TailleLecture);
  y = ecrireLignes(c, gauche, haut, colonneGauche, false, TailleLecture);
  y = ecrireLignes(c, Marge, std::max(y, haut + colonneDroite.size() * ligne(TailleLecture)) + 4, lignesQuestion(c, e),
                   false, TailleTexte);
  // "Réponse :" on the first ruled line, the others under it.
  y += EcartReglure;
  const double apres = ecrire(c, Marge, y - 4, catalogue::fiche::Reponse(), true, TailleTexte) + 6;
  for (int n = 0; n < LignesReponse; ++n)
    filet(c.cr, n == 0 ? apres : Marge, Marge + LargeurTexte, y + n * EcartReglure, 0.5, Gris);
}

void dessinerTitreCorrige(const Contexte& c, const Fiche& f, double y) {
  y = ecrireLignes(c, Marge, y, {std::string(catalogue::fiche::Corrige())}, true, TailleTitre);
  y = ecrireLignes(c, Marge, y, lignesTitre(c, f), true, TailleSousTitre);
  filet(c.cr, Marge, Marge + LargeurTexte, y + 6, 0.8, 0);
}

void dessinerCorrige(const Contexte& c, const ExerciceFiche& e, int numero, double y) {
  const std::string tete =
      catalogue::fiche::CorrigeExercice({.numero = std::to_string(numero + 1), .reponse = e.reponse});
  y = ecrireLignes(c, Marge, y, {tete}, true, TailleTexte);
  ecrireLignes(c, Marge + Retrait, y, lignesSolution(c, e), false, TailleCorrige);
}

void dessinerPied(const Contexte& c, const Fiche& f, int page, int pages) {
  cairo_set_source_rgb(c.cr, Gris, Gris, Gris);
  const double y = PageHauteur - MargeBas / 2;
  const std::string numero = catalogue::fiche::Page({.page = std::to_string(page), .pages = std::to_string(pages)});
  const double l = largeur(c, numero, false, TaillePied);
  ecrire(c, Marge + LargeurTexte - l, y, numero, false, TaillePied);
  // What the sheet is, in what room is left at the left.
  std::vector<std::string> titre = CouperLignes(f.titre, LargeurTexte - l - 20, false, TaillePied, mesureDe(c));
  if (!titre.empty()) ecrire(c, Marge, y, titre.front(), false, TaillePied);
  cairo_set_source_rgb(c.cr, 0, 0, 0);
}

void dessinerPage(const Contexte& c, const Fiche& f, const Page& page) {
  for (const Place& p : page) switch (p.bloc) {
      case Bloc::EnTete: dessinerEnTete(c, f, p.y); break;
      case Bloc::Exercice: dessinerExercice(c, f.exercices[p.numero], p.numero, p.y); break;
      case Bloc::TitreCorrige: dessinerTitreCorrige(c, f, p.y); break;
      case Bloc::Corrige: dessinerCorrige(c, f.exercices[p.numero], p.numero, p.y); break;
    }
}

std::vector<Page> paginer(const Contexte& c, const Fiche& f) {
  std::vector<double> exercices, corriges;
  for (const ExerciceFiche& e : f.exercices) {
    exercices.push_back(hauteurExercice(c, e));
    corriges.push_back(hauteurCorrige(c, e));
  }
  return Paginer(hauteurEnTete(c, f), exercices, hauteurTitreCorrige(c, f), corriges);
}

cairo_status_t ajouter(void* sortie, const unsigned char* octets, unsigned int taille) {
  static_cast<std::string*>(sortie)->append(reinterpret_cast<const char*>(octets), taille);
  return CAIRO_STATUS_SUCCESS;
}

// The document's properties; the creation date cairo would write is taken out, so the same
// worksheet gives the same file.
void proprietes(cairo_surface_t* surface, const Fiche& f) {
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                 catalogue::fiche::TitreDocument({.titre = f.titre}).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_SUBJECT, f.serie.c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, std::string(catalogue::fiche::Createur()).c_str());
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, "");
}

// The PDF surface and its context, released together.
struct Document {
  cairo_surface_t* surface;
  cairo_t* cr;
  ~Document() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
};

}  // namespace

std::string EncoderFichePdf(const Fiche& fiche, std::string& octets) {
  octets.clear();
  const PolicesFiche& polices = PolicesDeLaFiche();
  if (!polices.normale) return "the built-in faces could not be read";
  Document d{cairo_pdf_surface_create_for_stream(ajouter, &octets, PageLargeur, PageHauteur), nullptr};
  d.cr = cairo_create(d.surface);
  proprietes(d.surface, fiche);
  // Outlines as the face gives them: the widths measured are those printed.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(d.cr, options);
  cairo_font_options_destroy(options);

  const Contexte c{d.cr, polices};
  const std::vector<Page> pages = paginer(c, fiche);
  for (std::size_t n = 0; n < pages.size(); ++n) {
    dessinerPage(c, fiche, pages[n]);
    dessinerPied(c, fiche, static_cast<int>(n + 1), static_cast<int>(pages.size()));
    cairo_show_page(d.cr);
  }
  cairo_surface_finish(d.surface);
  if (const cairo_status_t s = cairo_status(d.cr); s != CAIRO_STATUS_SUCCESS) return cairo_status_to_string(s);
  if (const cairo_status_t s = cairo_surface_status(d.surface); s != CAIRO_STATUS_SUCCESS)
    return cairo_status_to_string(s);
  return {};
}

std::string EcrireFichePdf(const std::string& chemin, const Fiche& fiche, int* erreurSysteme) {
  if (erreurSysteme) *erreurSysteme = 0;
  std::string pdf;
  if (auto e = EncoderFichePdf(fiche, pdf); !e.empty()) return "cannot write " + chemin + ": " + e;
  FichierEntier fichier(chemin);
  std::string e = fichier.Preparer(pdf);
  if (e.empty()) e = fichier.Valider();
  if (erreurSysteme) *erreurSysteme = fichier.ErreurSysteme();
  return e;
}

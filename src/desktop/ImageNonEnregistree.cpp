/*
 * Puts a failed save into one message for the user. raisonConnue looks the errno up among the
 * causes the catalogue can word; the three public functions share that lookup and differ in the
 * catalogue sentences they fill. When the lookup finds nothing, a second sentence takes the
 * system's words instead.
 */
#include "ImageNonEnregistree.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string_view>

#include "texts/Textes.h"

namespace {

// Empty for 0 as for an errno without a case, so a caller's one test covers both. An errno listed
// here hides the writer's own message.
std::optional<std::string_view> raisonConnue(int erreur) {
  using namespace catalogue::bureau;
  switch (erreur) {
    case EACCES:
    case EPERM: return RaisonDroits();
    case EROFS: return RaisonLectureSeule();
    case ENOENT: return RaisonDossierAbsent();
    case ENOTDIR: return RaisonPasUnDossier();
    case EISDIR: return RaisonEstUnDossier();
    case ENOSPC: return RaisonDisquePlein();
    case EDQUOT: return RaisonQuota();
    case ENAMETOOLONG: return RaisonNomTropLong();
    case ELOOP: return RaisonTropDeLiens();
    case ETXTBSY:
    case EBUSY: return RaisonOccupe();
    default: return std::nullopt;
  }
}

}  // namespace

std::string MessageImageNonEnregistree(const std::string& chemin, int erreurSysteme, const std::string& messageSysteme) {
  if (const auto raison = raisonConnue(erreurSysteme))
    return catalogue::bureau::NonEnregistree({.chemin = chemin, .raison = *raison});
  // Reached for 0 too: std::strerror(0) would describe no error at all, so the writer's message
  // stands in. An unlisted errno such as EIO gets strerror's text, copied at once because a later
  // call may overwrite its buffer.
  const std::string raison = erreurSysteme != 0 ? std::strerror(erreurSysteme) : messageSysteme;
  return catalogue::bureau::NonEnregistreeSysteme({.chemin = chemin, .raison = raison});
}

std::string MessageDonneesNonExportees(const std::string& chemin, int erreurSysteme, const std::string& messageSysteme) {
  if (const auto raison = raisonConnue(erreurSysteme))
    return catalogue::bureau::DonneesNonExportees({.chemin = chemin, .raison = *raison});
  const std::string raison = erreurSysteme != 0 ? std::strerror(erreurSysteme) : messageSysteme;
  return catalogue::bureau::DonneesNonExporteesSysteme({.chemin = chemin, .raison = raison});
}

std::string MessageFicheNonEnregistree(const std::string& chemin, int erreurSysteme, const std::string& messageSysteme) {
  if (const auto raison = raisonConnue(erreurSysteme))
    return catalogue::bureau::FicheNonEnregistree({.chemin = chemin, .raison = *raison});
  const std::string raison = erreurSysteme != 0 ? std::strerror(erreurSysteme) : messageSysteme;
  return catalogue::bureau::FicheNonEnregistreeSysteme({.chemin = chemin, .raison = raison});
}

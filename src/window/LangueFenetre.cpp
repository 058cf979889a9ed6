// A change of the catalogue's language while the window runs: every text it shows is written again.

#include "model/Readouts.h"
#include "window/GardeGestionnaire.h"
#include "window/TForm1.h"

void TForm1::ChangerDeLangue() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "ChangerDeLangue");
  LegenderControles();
  MontrerCommandesMode();  // the hints a mode gives
  Edit1_U.SetText(ExpressionV(Etat, separateur_));
  Edit3_I.SetText(TexteI());
  Edit2_Dephasage.SetText(TexteEcart());
  Edit4_freq.SetText(TexteFrequence(Etat, separateur_));
  Edit5_T.SetText(TextePeriode(Etat, separateur_));
  // The panels' legends and readouts are drawn in the new language, the picture kept as it was:
  // its backgrounds, its curves, the time cursor's overlay.
  redessin_.Oublier();
  if (!image_) return;
  const ImagePanneaux image = *image_;
  if (image == ImagePanneaux::Fonds) {
    EffacerEtTracerFonds();
    return;
  }
  RedessinComplet();
  if (image == ImagePanneaux::Complete) return;
  TraceCurseurTemps();
  if (image == ImagePanneaux::AvecCurseurEtCourbes) {
    TracerCourbes();
    image_ = ImagePanneaux::AvecCurseurEtCourbes;
  }
}

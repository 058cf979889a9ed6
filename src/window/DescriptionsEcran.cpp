/*
 * Puts the oscilloscope screen into sentences, from the window's state at the call: PhraseEcran
 * starts with PhraseCalibres, then adds the readings.
 */
#include "window/DescriptionsEcran.h"

#include "model/Lissajous.h"
#include "texts/Textes.h"
#include "window/TForm1.h"

std::string PhraseCalibres(const TForm1& f) {
  if (!f.CalibresMontres()) return {};
  const EcranOscilloscope e = f.Ecran();
  const std::string& sep = f.SeparateurDecimal();
  const std::string v = TexteCalibre(Voie::Tension, e.calibres.v, sep), i = TexteCalibre(Voie::Courant, e.calibres.i, sep);
  // XY names two calibres only, v's and i's.
  if (f.Options().XY) return catalogue::descriptions::CalibresXY({.v = v, .i = i});
  return catalogue::descriptions::Calibres(
      {.v = v, .i = i, .p = TexteCalibre(Voie::Puissance, e.calibres.p, sep), .t = TexteCalibre(Voie::Temps, e.calibres.t, sep)});
}

std::string PhraseEcran(const TForm1& f) {
  // Tested here too, or the readings would follow an empty calibre sentence.
  if (!f.CalibresMontres()) return {};
  const EcranOscilloscope e = f.Ecran();
  const std::string& sep = f.SeparateurDecimal();
  std::string phrase = PhraseCalibres(f);
  if (f.Options().XY) {
    const MethodeEllipse m = CalculerMethodeEllipse(e);
    return phrase + " " + TexteMethodeEllipse(m, sep) + " ; " + std::string(TexteSensDeParcours(m)) + ".";
  }
  phrase += " " + TexteTensionCrete(e, sep) + ".";
  // With a current that is not finite, the text ends at the voltage's peak.
  if (e.courantFini) phrase += " " + TexteCourantCrete(e, sep) + ".";
  return phrase;
}

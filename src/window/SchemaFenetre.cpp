#include "window/SchemaFenetre.h"

// Amplitude is negative: the RMS voltage is its opposite, as the descriptions say it.
EntreesSchema EntreesDuSchema(const TForm1& f) {
  EntreesSchema e;
  e.circuit = f.Circuit();
  e.grandeurs = f.Grandeurs();
  e.tension = -static_cast<double>(f.Etat.Amplitude);
  e.pulsation = f.Etat.Pulsation;
  e.separateur = f.SeparateurDecimal();
  return e;
}

bool SchemaMontre(const TForm1& f) { return f.Circuit().Actif && f.Options().Schema; }

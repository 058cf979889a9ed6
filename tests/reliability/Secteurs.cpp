/*
 * Reads the mains presets by index and applies them; an index must lie from 0 to
 * NombreDeSecteurs() - 1.
 */
#include "Secteurs.h"

#include "actions/ApplyAction.h"
#include "actions/ValeursSaisies.h"

namespace {
const ValeursSecteur& secteur(int index) { return Secteurs[static_cast<std::size_t>(index)]; }
}  // namespace

int NombreDeSecteurs() { return static_cast<int>(Secteurs.size()); }
const char* NomDuSecteurTeste(int index) { return secteur(index).nom.data(); }
// The slider's position has the opposite sign: a tension of 100 gives -100.
int AmplitudeDuSecteur(int index) { return -secteur(index).tension; }
int PulsationDuSecteur(int index) { return secteur(index).pulsation; }
void AppliquerSecteur(TForm1& fenetre, int index) { AppliquerAction(fenetre, ChoisirSecteur{secteur(index).secteur}); }

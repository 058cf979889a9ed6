#pragma once
// The message when the picture could not be saved, in the program's language throughout: the
// file's path quoted, and the reason in the catalogue's words for the errors a user can mend;
// for any other, the system's own words, labelled as such.

#include <string>

// `erreurSysteme` is the errno behind the failure (0 for none), `messageSysteme` the writer's own
// message, used only for an error the catalogue does not word.
std::string MessageImageNonEnregistree(const std::string& chemin, int erreurSysteme, const std::string& messageSysteme);
// The same when the data's CSV could not be exported.
std::string MessageDonneesNonExportees(const std::string& chemin, int erreurSysteme, const std::string& messageSysteme);
// The same when the worksheet's PDF could not be written.
std::string MessageFicheNonEnregistree(const std::string& chemin, int erreurSysteme, const std::string& messageSysteme);

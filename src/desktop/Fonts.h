#pragma once
// The program's own faces, built into it: subsets of Liberation Sans Regular and Bold renamed
// "Dephasage Sans" (data/fonts). The window's layout was made for their widths, so the captions
// fit their controls on every machine, whatever fonts it has.

#include <QString>

inline const QString FamilleDuProgramme = QStringLiteral("Dephasage Sans");

// Registers both faces with the application's font database; needs the QApplication, and must
// run before the first widget. False if one could not be read (the desktop's sans face is then
// used, which may cut captions).
bool ChargerPolicesDuProgramme();

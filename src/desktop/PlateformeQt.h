#pragma once
// What the window asks of the desktop, done with Qt: a modal message box and opening a web
// address with the desktop's usual program.

#include <QPointer>
#include <QWidget>

#include "window/TForm1.h"

class PlateformeQt : public TPlateforme {
public:
  // The window the message boxes belong to; until it is set they have no owner.
  void SetProprietaire(QWidget* fenetre) { proprietaire_ = fenetre; }

  void MessageBox(std::string_view texte, std::string_view titre, int drapeaux) override;
  void OuvrirAdresse(std::string_view adresse) override;

private:
  QPointer<QWidget> proprietaire_;
};

#pragma once
// A push button's widget. Enter and Return click the focused button, as Space does, the way the
// window's platform does it; Qt's own button takes them only as a dialog's default button.

#include <QPushButton>

class BoutonPoussoir : public QPushButton {
  Q_OBJECT
public:
  BoutonPoussoir(const QString& texte, QWidget* parent) : QPushButton(texte, parent) { setAutoDefault(false); }

protected:
  void keyPressEvent(QKeyEvent* event) override;
};

#include "FabriqueWidgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "BarreDefilement.h"
#include "CouleursQt.h"
#include "EtiquetteQt.h"
#include "ZonePeinture.h"

namespace {

QString EnQString(const std::string& texte) { return QString::fromStdString(texte); }

void RoleDe(QWidget& widget, QPalette::ColorRole role, const QColor& couleur) {
  QPalette p = widget.palette();
  p.setColor(role, couleur);
  widget.setPalette(p);
}

// A label sizes itself to its caption, in whatever face the desktop gives it.
QWidget* CreerEtiquette(TLabel& etiquette, QWidget* parent, const Palette& palette) {
  auto* w = new EtiquetteQt(parent);
  w->setText(EnQString(etiquette.Caption));
  w->SurEntree = [&etiquette] { if (etiquette.OnMouseEnter) etiquette.OnMouseEnter(); };
  w->SurSortie = [&etiquette] { if (etiquette.OnMouseLeave) etiquette.OnMouseLeave(); };
  w->SurClic = [&etiquette] { if (etiquette.OnClick) etiquette.OnClick(); };
  etiquette.Vue = [&etiquette, w, &palette] {
    w->setText(EnQString(etiquette.Caption));
    ColorerWidget(etiquette, *w, palette);
    w->adjustSize();
  };
  return w;
}

QWidget* CreerBouton(TButton& bouton, QWidget* parent) {
  auto* w = new QPushButton(EnQString(bouton.Caption), parent);
  w->setAutoDefault(false);
  QObject::connect(w, &QPushButton::clicked, w, [&bouton] { bouton.Click(); });
  return w;
}

// valueChanged reaches the model only from the user: the model's own changes come back with the
// widget's signals blocked.
QWidget* CreerBarre(TScrollBar& barre, QWidget* parent) {
  const auto sens = barre.Kind == TScrollBarKind::sbVertical ? Qt::Vertical : Qt::Horizontal;
  auto* w = new BarreDefilement(sens, parent);
  w->setRange(barre.Min, barre.Max);
  w->setSingleStep(1);
  w->setPageStep(1);
  w->setValue(barre.Position());
  w->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(w, &QScrollBar::valueChanged, w, [&barre](int valeur) { barre.SetPosition(valeur); });
  barre.Vue = [&barre, w] {
    const QSignalBlocker bloque(w);
    w->setValue(barre.Position());
  };
  return w;
}

// A user's click has already toggled the widget; the model toggles itself and runs its handler.
QWidget* CreerCase(TCheckBox& boite, QWidget* parent) {
  auto* w = new QCheckBox(EnQString(boite.Caption), parent);
  w->setChecked(boite.Checked());
  QObject::connect(w, &QCheckBox::clicked, w, [&boite] { boite.Click(); });
  boite.Vue = [&boite, w] {
    const QSignalBlocker bloque(w);
    w->setChecked(boite.Checked());
  };
  return w;
}

QWidget* CreerEdition(TEdit& edition, QWidget* parent) {
  auto* w = new QLineEdit(parent);
  w->setReadOnly(edition.ReadOnly);
  const auto montrer = [&edition, w] {
    const QString texte = EnQString(edition.Text());
    if (w->text() == texte) return;
    const QSignalBlocker bloque(w);
    w->setText(texte);
    w->setCursorPosition(0);  // show the start of a text longer than the box
  };
  montrer();
  edition.Vue = montrer;
  if (!edition.ReadOnly) {
    QObject::connect(w, &QLineEdit::textEdited, w,
                     [&edition](const QString& texte) { edition.SetText(texte.toStdString()); });
  }
  return w;
}

QWidget* CreerPanneau(QWidget* parent) {
  auto* w = new QFrame(parent);
  w->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  w->setLineWidth(1);
  w->setAutoFillBackground(true);
  return w;
}

// The window tells a paint box after drawing on it; the widget shows the raster at its next paint.
QWidget* CreerZone(TPaintBoxControl& boite, QWidget* parent) {
  auto* w = new ZonePeinture(boite.Boite, parent);
  boite.Vue = [w] { w->update(); };
  return w;
}

QWidget* CreerSelonType(TControl& c, QWidget* parent, const Palette& palette) {
  switch (c.Type) {
    case TypeControle::Label: return CreerEtiquette(static_cast<TLabel&>(c), parent, palette);
    case TypeControle::Button: return CreerBouton(static_cast<TButton&>(c), parent);
    case TypeControle::ScrollBar: return CreerBarre(static_cast<TScrollBar&>(c), parent);
    case TypeControle::CheckBox: return CreerCase(static_cast<TCheckBox&>(c), parent);
    case TypeControle::Edit: return CreerEdition(static_cast<TEdit&>(c), parent);
    case TypeControle::GroupBox: return new QGroupBox(EnQString(c.Caption), parent);
    case TypeControle::Panel: return CreerPanneau(parent);
    case TypeControle::PaintBox: return CreerZone(static_cast<TPaintBoxControl&>(c), parent);
  }
  return nullptr;
}

}  // namespace

QWidget* CreerWidget(TControl& c, QWidget* parent, const Palette& palette) {
  QWidget* w = CreerSelonType(c, parent, palette);
  w->setObjectName(EnQString(c.Name));
  w->setFont(PoliceQt(c.Font));
  if (c.Type == TypeControle::Label) {
    w->move(c.Left, c.Top);
    w->adjustSize();
  } else {
    w->setGeometry(c.Left, c.Top, c.Width, c.Height);
  }
  if (!c.Hint.empty()) w->setToolTip(EnQString(c.Hint));
  if (!c.AccessibleName.empty()) w->setAccessibleName(EnQString(c.AccessibleName));
  ColorerWidget(c, *w, palette);
  return w;
}

void ColorerWidget(const TControl& c, QWidget& w, const Palette& palette) {
  const QColor police = CouleurQt(c.Font.Color, palette);
  switch (c.Type) {
    case TypeControle::Label:
    case TypeControle::CheckBox:
    case TypeControle::GroupBox: RoleDe(w, QPalette::WindowText, police); break;
    case TypeControle::Edit:
      RoleDe(w, QPalette::Base, CouleurQt(c.Color, palette));
      RoleDe(w, QPalette::Text, police);
      break;
    case TypeControle::Panel: RoleDe(w, QPalette::Window, CouleurQt(c.Color, palette)); break;
    // A push button draws its caption in the desktop's button text; the paint boxes show their raster.
    case TypeControle::Button:
    case TypeControle::ScrollBar:
    case TypeControle::PaintBox: break;
  }
}

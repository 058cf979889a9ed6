#include "FabriqueWidgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "BarreDefilement.h"
#include "BoutonPoussoir.h"
#include "CouleursQt.h"
#include "EtiquetteQt.h"
#include "ZonePeinture.h"

namespace {

QString enQString(const std::string& texte) { return QString::fromStdString(texte); }

void roleDe(QWidget& widget, QPalette::ColorRole role, const QColor& couleur) {
  QPalette p = widget.palette();
  p.setColor(role, couleur);
  widget.setPalette(p);
}

// A label sizes itself to its caption, in whatever face the desktop gives it.
// The one label with a click handler is the link: it takes the focus too.
QWidget* creerEtiquette(TLabel& etiquette, QWidget* parent, const Palette& palette) {
  auto* w = new EtiquetteQt(parent, static_cast<bool>(etiquette.OnClick));
  w->setText(enQString(etiquette.Caption));
  w->SurEntree = [&etiquette] {
    if (etiquette.OnMouseEnter) etiquette.OnMouseEnter();
  };
  w->SurSortie = [&etiquette] {
    if (etiquette.OnMouseLeave) etiquette.OnMouseLeave();
  };
  w->SurClic = [&etiquette] {
    if (etiquette.OnClick) etiquette.OnClick();
  };
  etiquette.Vue = [&etiquette, w, &palette] {
    w->setText(enQString(etiquette.Caption));
    ColorerWidget(etiquette, *w, palette);
    w->adjustSize();
  };
  return w;
}

QWidget* creerBouton(TButton& bouton, QWidget* parent, const ContexteWidgets& x) {
  auto* w = new BoutonPoussoir(enQString(bouton.Caption), parent);
  QObject::connect(w, &QPushButton::clicked, w,
                   [&bouton, agir = x.agir] { agir(bouton, [&bouton] { bouton.Click(); }); });
  return w;
}

// valueChanged reaches the model only from the user: the model's own changes come back with the
// widget's signals blocked.
QWidget* creerBarre(TScrollBar& barre, QWidget* parent, const ContexteWidgets& x) {
  const auto sens = barre.Kind == TScrollBarKind::sbVertical ? Qt::Vertical : Qt::Horizontal;
  auto* w = new BarreDefilement(sens, parent);
  w->Facteur = x.form.FacteurUnite(barre);
  w->TexteValeur = [&barre, &form = x.form] { return enQString(form.TexteValeur(barre)); };
  w->setRange(barre.Min, barre.Max);
  w->setSingleStep(1);
  w->setPageStep(1);
  w->setValue(barre.Position());
  w->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(w, &QScrollBar::valueChanged, w, [&barre, agir = x.agir](int valeur) {
    agir(barre, [&barre, valeur] { barre.SetPosition(valeur); });
  });
  barre.Vue = [&barre, w] {
    const QSignalBlocker bloque(w);
    w->setValue(barre.Position());  // Qt tells screen readers of the new value
  };
  return w;
}

// A user's click has already toggled the widget; the model toggles itself and runs its handler.
QWidget* creerCase(TCheckBox& boite, QWidget* parent, const ContexteWidgets& x) {
  auto* w = new QCheckBox(enQString(boite.Caption), parent);
  w->setChecked(boite.Checked());
  QObject::connect(w, &QCheckBox::clicked, w, [&boite, agir = x.agir] { agir(boite, [&boite] { boite.Click(); }); });
  boite.Vue = [&boite, w] {
    const QSignalBlocker bloque(w);
    w->setChecked(boite.Checked());
  };
  return w;
}

QWidget* creerEdition(TEdit& edition, QWidget* parent) {
  auto* w = new QLineEdit(parent);
  w->setReadOnly(edition.ReadOnly);
  const auto montrer = [&edition, w] {
    const QString texte = enQString(edition.Text());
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

QWidget* creerPanneau(QWidget* parent) {
  auto* w = new QFrame(parent);
  w->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  w->setLineWidth(1);
  w->setAutoFillBackground(true);
  return w;
}

// The window tells a paint box after drawing on it; the widget shows the raster at its next paint.
QWidget* creerZone(TPaintBox& boite, QWidget* parent) {
  auto* w = new ZonePeinture(boite.Boite, parent);
  boite.Vue = [w] { w->update(); };
  return w;
}

QWidget* creerSelonType(TControl& c, QWidget* parent, const ContexteWidgets& x) {
  switch (c.Type) {
    case TypeControle::Label: return creerEtiquette(static_cast<TLabel&>(c), parent, x.palette);
    case TypeControle::Button: return creerBouton(static_cast<TButton&>(c), parent, x);
    case TypeControle::ScrollBar: return creerBarre(static_cast<TScrollBar&>(c), parent, x);
    case TypeControle::CheckBox: return creerCase(static_cast<TCheckBox&>(c), parent, x);
    case TypeControle::Edit: return creerEdition(static_cast<TEdit&>(c), parent);
    case TypeControle::GroupBox: return new QGroupBox(enQString(c.Caption), parent);
    case TypeControle::Panel: return creerPanneau(parent);
    case TypeControle::PaintBox: return creerZone(static_cast<TPaintBox&>(c), parent);
  }
  return nullptr;
}

}  // namespace

QWidget* CreerWidget(TControl& c, QWidget* parent, const ContexteWidgets& x) {
  const Palette& palette = x.palette;
  QWidget* w = creerSelonType(c, parent, x);
  w->setObjectName(enQString(c.Name));
  w->setFont(PoliceQt(c.Font));
  if (c.Type == TypeControle::Label) {
    w->move(c.Left, c.Top);
    w->adjustSize();
  } else {
    w->setGeometry(c.Left, c.Top, c.Width, c.Height);
  }
  if (!c.Hint.empty()) w->setToolTip(enQString(c.Hint));
  if (!c.AccessibleName.empty()) w->setAccessibleName(enQString(c.AccessibleName));
  ColorerWidget(c, *w, palette);
  // A control the window hides is not shown, takes no focus and is not in the accessibility tree.
  if (!c.Visible) w->setHidden(true);
  const auto montrerVisible = [&c, w] {
    if (w->isHidden() == c.Visible) w->setHidden(!c.Visible);
  };
  // A control the window disables (with the circuit on: the phase of i, "Opposition de Ph.", and
  // "v(t) ; i(t) en phase" where no resonance is reachable) looks so, takes no input and no
  // focus, and says why in its tooltip. The paint boxes, told of every drawing, are never disabled.
  if (c.Type == TypeControle::PaintBox) {
    c.Vue = [montrerVisible, montrer = std::move(c.Vue)] {
      if (montrer) montrer();
      montrerVisible();
    };
    return w;
  }
  w->setEnabled(c.Enabled);
  c.Vue = [&c, w, montrerVisible, montrer = std::move(c.Vue)] {
    if (montrer) montrer();
    montrerVisible();
    w->setEnabled(c.Enabled);
    w->setToolTip(enQString(c.Hint));
  };
  return w;
}

void ColorerWidget(const TControl& c, QWidget& w, const Palette& palette) {
  const QColor police = CouleurQt(c.Font.Color, palette);
  switch (c.Type) {
    case TypeControle::Label:
      roleDe(w, QPalette::WindowText, police);
      static_cast<EtiquetteQt&>(w).SetCouleurFocus(CouleurRgbQt(palette.Focus()));
      break;
    case TypeControle::CheckBox:
    case TypeControle::GroupBox: roleDe(w, QPalette::WindowText, police); break;
    case TypeControle::Edit:
      roleDe(w, QPalette::Base, CouleurQt(c.Color, palette));
      roleDe(w, QPalette::Text, police);
      break;
    case TypeControle::Panel: roleDe(w, QPalette::Window, CouleurQt(c.Color, palette)); break;
    // A push button draws its caption in the desktop's button text; the paint boxes show their raster.
    case TypeControle::ScrollBar:
      static_cast<BarreDefilement&>(w).SetCouleurFocus(CouleurRgbQt(palette.Focus()));
      static_cast<BarreDefilement&>(w).SetContraste(palette.ContrasteEleve);
      break;
    case TypeControle::Button:
    case TypeControle::PaintBox: break;
  }
}

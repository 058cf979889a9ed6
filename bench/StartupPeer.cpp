// The start-up peer: a plain Qt form with the window's widgets at their places, with their texts
// and faces, and nothing drawn in the three paint boxes: no raster shown, no redraw, no timer, no
// handler. What it takes to show its first frame is what any Qt form of this kind takes;
// scripts/bench-startup.sh times it beside the program in the same run, with the same
// protocol: it prints the same "startup-epoch-ns" steps, then "first-frame-epoch-ns" once the
// three boxes have had their first paint, and quits.
//
// The widgets, texts and places are read from the window's layout data, so the two cannot drift
// apart; building the window's model and running its creation handler draw nothing. The menu bar
// above them is the window's own class (its menus and items, whose commands do nothing here).

#include <cstdio>
#include <ctime>
#include <functional>
#include <unordered_map>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "BarreMenus.h"
#include "window/FenetreSansAffichage.h"
#include "window/TForm1.h"

namespace {

void noter(const char* quoi, const char* etape) {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  std::printf("%s%s %lld\n", quoi, etape, static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
}

QFont police(const TControlFont& f) {
  QFont q;
  q.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
  q.setStyleHint(QFont::SansSerif);
  q.setPixelSize(f.Height);
  q.setBold(f.Bold);
  return q;
}

// A paint box's place, left empty; the form's first frame is there once all three were painted.
class BoiteVide : public QWidget {
public:
  BoiteVide(QWidget* parent, int& restantes) : QWidget(parent), restantes_(restantes) {}

protected:
  void paintEvent(QPaintEvent*) override {
    if (peinte_) return;
    peinte_ = true;
    if (--restantes_ == 0)
      QTimer::singleShot(0, [] {
        noter("first-frame-epoch-ns", "");
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
  }

private:
  int& restantes_;
  bool peinte_ = false;
};

QWidget* widgetDe(TControl& c, QWidget* parent, int& boitesRestantes) {
  const QString texte = QString::fromStdString(c.Caption);
  switch (c.Type) {
    case TypeControle::Label: return new QLabel(texte, parent);
    case TypeControle::Button: return new QPushButton(texte, parent);
    case TypeControle::ScrollBar: {
      auto& barre = static_cast<TScrollBar&>(c);
      auto* w = new QScrollBar(barre.Kind == TScrollBarKind::sbVertical ? Qt::Vertical : Qt::Horizontal, parent);
      w->setRange(barre.Min, barre.Max);
      w->setValue(barre.Position());
      return w;
    }
    case TypeControle::CheckBox: return new QCheckBox(texte, parent);
    case TypeControle::Edit: {
      auto* w = new QLineEdit(QString::fromStdString(static_cast<TEdit&>(c).Text()), parent);
      w->setReadOnly(true);
      w->setCursorPosition(0);
      return w;
    }
    case TypeControle::GroupBox: return new QGroupBox(texte, parent);
    case TypeControle::Panel: {
      auto* w = new QFrame(parent);
      w->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      return w;
    }
    case TypeControle::PaintBox: ++boitesRestantes; return new BoiteVide(parent, boitesRestantes);
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  noter("startup-epoch-ns ", "main");
  QApplication application(argc, argv);
  noter("startup-epoch-ns ", "application");

  // The layout data, and the readouts' start texts: the creation handler draws nothing.
  FenetreSansAffichage modele;
  modele.Fenetre().FormCreate();
  QWidget forme;
  forme.setWindowTitle(QString::fromUtf8(LegendeFenetre.data(), static_cast<qsizetype>(LegendeFenetre.size())));
  forme.setFont(police(TControlFont{}));
  // As in the window: the menu bar, and under it the client area at its fixed size.
  auto* client = new QWidget(&forme);
  client->setFixedSize(LargeurClient, HauteurClient);
  auto* menus = new BarreMenus(modele.Fenetre(), {}, &forme);
  auto* disposition = new QVBoxLayout(&forme);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  disposition->setMenuBar(menus);
  disposition->addWidget(client, 0, Qt::AlignLeft | Qt::AlignTop);
  forme.resize(LargeurClient, HauteurClient + menus->sizeHint().height());
  int boitesRestantes = 0;
  std::unordered_map<const TControl*, QWidget*> construits;
  std::function<QWidget*(TControl&)> construire = [&](TControl& c) -> QWidget* {
    if (const auto trouve = construits.find(&c); trouve != construits.end()) return trouve->second;
    QWidget* w = widgetDe(c, c.Parent ? construire(*c.Parent) : client, boitesRestantes);
    w->setFont(police(c.Font));
    if (c.Type == TypeControle::Label) {
      w->move(c.Left, c.Top);
      w->adjustSize();
    } else {
      w->setGeometry(c.Left, c.Top, c.Width, c.Height);
    }
    construits.emplace(&c, w);
    return w;
  };
  for (TControl* c : modele.Fenetre().Controles()) construire(*c);
  noter("startup-epoch-ns ", "window");

  if (const QScreen* ecran = QGuiApplication::primaryScreen())
    forme.move(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, forme.size(), ecran->availableGeometry()).topLeft());
  forme.show();
  noter("startup-epoch-ns ", "shown");
  return application.exec();
}

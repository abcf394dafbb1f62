#include "fixed_size_guard.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace tambri {

namespace {

constexpr Qt::WindowStates Agrandie = Qt::WindowMaximized | Qt::WindowFullScreen;
// A compositor answers a maximise request within milliseconds; one that ignores it altogether
// (as a compositor that honours the fixed size does) must not leave the window unfixed for long.
constexpr int DelaiRetourMs = 1000;
// A window still normal at another size after this many delays (a border dragged meanwhile, or a
// compositor restoring a size of its own) will not come back by itself: it is fixed at its size
// all the same. Only delays at whose end the window is normal count: one that a compositor keeps
// maximised stays free, since a size fixed against a maximised configuration ends the program.
constexpr int EssaisRetour = 3;

// One fixed-size window, followed through a maximise request and its refusal.
class SuiviFenetre : public QObject {
  Q_OBJECT
 public:
  explicit SuiviFenetre(QWidget& fenetre) : QObject(&fenetre), fenetre_(fenetre) {
    fenetre.installEventFilter(this);
    fenetre.windowHandle()->installEventFilter(this);
    // The title bar's button changes the window's state at once, before the compositor answers:
    // the size is freed then, so that the maximised configuration that follows can be obeyed.
    connect(fenetre.windowHandle(), &QWindow::windowStateChanged, this, &SuiviFenetre::etatChange);
    secours_.setSingleShot(true);
    secours_.setInterval(DelaiRetourMs);
    connect(&secours_, &QTimer::timeout, this, &SuiviFenetre::retourForce);
  }

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (!liberee_) return false;
    // A state that comes from the window system is the compositor's configuration; the one that
    // a request sets at once is only the window's wish.
    if (objet == fenetre_.windowHandle()) {
      if (evenement->type() == QEvent::WindowStateChange && evenement->spontaneous())
        configure_ = fenetre_.windowHandle()->windowStates();
      return false;
    }
    if (evenement->type() == QEvent::Resize) suit();
    // A window that fixes its own size whenever its layout is asked again (a message box does)
    // would hold itself to it against the compositor: the request waits until the size is fixed.
    if (evenement->type() == QEvent::LayoutRequest) {
      miseEnPageRetenue_ = true;
      return true;
    }
    return false;
  }

 private:
  void etatChange(Qt::WindowState etat) {
    if (!(etat & Agrandie) || liberee_) return;
    if (fenetre_.minimumSize() != fenetre_.maximumSize()) return;
    tailleFixe_ = fenetre_.minimumSize();
    liberee_ = true;
    fenetre_.setMinimumSize(0, 0);
    fenetre_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    essais_ = 0;
    configure_.reset();
    secours_.start();
  }

  // The compositor has answered since the size was freed, and its last configuration is not
  // maximised: it answers every maximise request in order, so none is on its way any more.
  bool normaleConfiguree() const { return configure_ && !(*configure_ & Agrandie); }

  // Maximised at the compositor's size: back to normal. Normal at its own size: fixed again.
  void suit() {
    QWindow* fenetre = fenetre_.windowHandle();
    if ((fenetre->windowStates() & Agrandie) && fenetre_.size() != tailleFixe_)
      QTimer::singleShot(0, this, &SuiviFenetre::demandeEtatNormal);
    else if (normaleConfiguree() && fenetre_.size() == tailleFixe_)
      refixe();
  }

  void demandeEtatNormal() {
    QWindow* fenetre = fenetre_.windowHandle();
    fenetre->setWindowStates(fenetre->windowStates() & ~Agrandie);
  }

  // No answer came in time: the request was ignored, or the answer is slow. A window still
  // maximised is asked again and left free for another delay, as is one whose compositor has not
  // configured it normal yet: a size fixed before its maximised configuration arrives ends the
  // program. A normal window at another size is not fixed yet, since the compositor may still be
  // bringing it back.
  void retourForce() {
    if (!liberee_) return;
    if (fenetre_.windowHandle()->windowStates() & Agrandie)
      demandeEtatNormal();
    else if (normaleConfiguree() && (fenetre_.size() == tailleFixe_ || ++essais_ == EssaisRetour))
      return refixe();
    secours_.start();
  }

  void refixe() {
    secours_.stop();
    liberee_ = false;
    fenetre_.setFixedSize(tailleFixe_);
    if (miseEnPageRetenue_) QCoreApplication::postEvent(&fenetre_, new QEvent(QEvent::LayoutRequest));
    miseEnPageRetenue_ = false;
  }

  QWidget& fenetre_;
  QSize tailleFixe_;
  bool liberee_ = false;  // the size is free while a maximise request is refused
  bool miseEnPageRetenue_ = false;
  QTimer secours_;
  int essais_ = 0;  // delays run out in the normal state since the size was freed
  std::optional<Qt::WindowStates> configure_;  // the compositor's last state since then
};

}  // namespace

GardeTailleFixe::GardeTailleFixe(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

bool GardeTailleFixe::eventFilter(QObject* objet, QEvent* evenement) {
  if (evenement->type() != QEvent::Show || !objet->isWidgetType()) return false;
  auto* fenetre = static_cast<QWidget*>(objet);
  if (fenetre->isWindow() && fenetre->windowHandle() && !fenetre->findChild<SuiviFenetre*>(QString(), Qt::FindDirectChildrenOnly))
    new SuiviFenetre(*fenetre);
  return false;
}

}  // namespace tambri

#include "fixed_size_guard.moc"

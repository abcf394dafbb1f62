#include "msg_window.h"

#include <memory>

namespace tambri {

namespace {
std::unique_ptr<Msg>& instance() {
  static std::unique_ptr<Msg> msg;
  return msg;
}
QWidget* fenetreJeu = nullptr;
}  // namespace

Msg::Msg() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), MUSIC(new MMControl(this)) {
  setWindowTitle(QStringLiteral("MESSAGE"));
}

bool MsgCharge() { return instance() != nullptr; }

Msg& MSG() {
  if (!instance()) instance() = std::make_unique<Msg>();
  return *instance();
}

void DefinitFenetreJeu(QWidget* jeu) { fenetreJeu = jeu; }
QWidget* FenetreJeu() { return fenetreJeu; }

}  // namespace tambri

#pragma once
// The program's own message window MSG: borderless and light yellow, loaded hidden on first use
// (by the first sound or the first message) and never unloaded. It also owns the multimedia
// control MUSIC through which every sound of the program plays. MSG1 fills it and shows it.

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "mm_control.h"
#include "shape_widget.h"

namespace tambri {

// The dark blue that the about box and the end of a game give the message panel FormeMes.
inline constexpr QColor BleuFoncePanneau(0, 0, 192);

class Msg : public QWidget {
  Q_OBJECT
 public:
  Msg();

  MMControl* MUSIC;
  QLabel* Logo = nullptr;
  QPushButton* LuMessage = nullptr;
  QLabel* TitreMessage = nullptr;
  std::array<QLabel*, 6> Iconinfo{};  // hidden icon store
  QLabel* IconMessage = nullptr;
  QLabel* CONTENU = nullptr;
  Forme* FormeMes = nullptr;  // the message panel; its fill colour is set by the callers
  Forme* OmbreMes = nullptr;

  void Form_Activate();
  void LuMessage_Click();

  // Sizes kept in twips, as the layout code reads them back. The window's height, and CONTENU's
  // width, read back exactly what was set; CONTENU's height follows its wrapped text.
  void MetHauteurTwips(float twips);
  float HauteurTwips() const { return hauteurTwips_; }
  void MetLargeurTwips(float twips);
  void MetLargeurContenuTwips(float twips);
  float LargeurContenuTwips() const { return largeurContenuTwips_; }
  float HauteurContenuTwips() const;
  // CONTENU's caption; a carriage return and line feed starts a new line.
  void MetTexteContenu(const QString& texte);

 signals:
  void Masquee();

 protected:
  void changeEvent(QEvent* evenement) override;
  void closeEvent(QCloseEvent* evenement) override;
  void hideEvent(QHideEvent* evenement) override;

 private:
  void AjusteHauteurContenu();

  float hauteurTwips_ = 0;
  float largeurContenuTwips_ = 0;
};

// True once the window has been loaded.
bool MsgCharge();
// The window, loaded (hidden) on first use.
Msg& MSG();
// The window the message window places itself against (the game window), set when it loads.
void DefinitFenetreJeu(QWidget* jeu);
QWidget* FenetreJeu();

}  // namespace tambri

#pragma once
// The game window JEU: the board's 324 cells on a page of squared paper, the score counters, the
// computer's percentage and mood face, and five picture buttons. It owns the game (state, pattern
// table, random source, computer player) and carries out the rules' outward operations.

#include <QLine>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "computer_move.h"
#include "controles.h"
#include "game_state.h"
#include "outward_operations.h"
#include "patterns.h"
#include "random_source.h"

namespace tambri {

class Jeu : public QWidget, public OperationsExterieures {
 public:
  // hasard: the random source to use, kept by the caller; none: a clock-seeded one of its own.
  explicit Jeu(SourceHasard* hasard = nullptr);
  ~Jeu() override;

  void Form_Load();
  // Closes the help viewer, opens the maker's page one time in six, and ends the process.
  void Form_Unload();

  void croix_Click(int16_t Index);
  void ErreurFrappe_Click();

  void VOLUPUB_Click();
  void BoutonAide_Click();
  void BoutonIdentite_Click();
  void BoutonWeb_Click();
  void BoutonFin_Click();
  // Mouse handlers of the buttons with a tip; Button: 1 left, 2 right, 4 middle.
  void VOLUPUB_MouseDown(int Button);
  void VOLUPUB_MouseUp(int Button);
  void BoutonAide_MouseDown(int Button);
  void BoutonAide_MouseUp(int Button);
  void BoutonIdentite_MouseDown(int Button);
  void BoutonIdentite_MouseUp(int Button);
  void BoutonFin_MouseDown(int Button);
  void BoutonFin_MouseUp(int Button);
  void AfficheAide(const QString& TexteAide, const QWidget& Controle);

  // Outward operations of the rules.
  void AfficheCase(int16_t NumCase, int16_t NumImage) override;
  void ClignoteCase(int16_t NumCase, int16_t NumImage, int16_t NbFois) override;
  void TraceLigne(int16_t CaseDebut, int16_t CaseFin) override;
  void EffaceLignes() override;
  void AfficheNote(int16_t Indice, int16_t Score) override;
  void AffichePourcent(const std::string& Texte) override;
  void AfficheHumeur(int16_t Humeur) override;
  void MetSablier() override;
  void RetireSablier() override;
  bool SablierActif() override;
  void TraiteEvenements() override;
  void JoueSon(const std::string& Nom) override;
  void FinDePartie() override;
  void Sleep(int32_t Millisecondes) override;

  EtatJeu& etat() { return etat_; }
  JoueurMachine& joueur() { return joueur_; }
  // The lines drawn on the window since the last clearing, in pixels.
  const std::vector<QLine>& lignes() const { return lignes_; }
  // The window's mouse pointer number: 0 default, 11 hourglass.
  int MousePointer() const { return pointeur_; }

  // The picture stores: croixcolore(0) none, (1) red cross, (2) blue cross; face(0..5) the moods.
  const QPixmap& croixcolore(int i) const { return croixcolore_.at(static_cast<std::size_t>(i)); }
  const QPixmap& face(int i) const { return face_.at(static_cast<std::size_t>(i)); }

  // The controls.
  Image* croix(int k) const { return croix_.at(static_cast<std::size_t>(k)); }
  BoutonImage* VOLUPUB = nullptr;
  BoutonImage* BoutonAide = nullptr;
  BoutonImage* BoutonIdentite = nullptr;
  BoutonImage* BoutonWeb = nullptr;
  BoutonImage* BoutonFin = nullptr;
  Etiquette* MsgAide = nullptr;
  Etiquette* Label1 = nullptr;
  Image* Smiley = nullptr;
  Etiquette* AffPourcent = nullptr;
  std::array<Etiquette*, 2> LabelTotal{};
  std::array<Etiquette*, 2> AffNote{};
  Etiquette* ErreurFrappe = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override;
  // Any closing unloads the window; a closing is never refused.
  void closeEvent(QCloseEvent*) override;

 private:
  void ConstruitControles();
  void BrancheBoutons();
  void CacheConseil(int Button);

  std::unique_ptr<SourceHasard> hasardPropre_;
  SourceHasard& hasard_;
  EtatJeu etat_;
  TableMotifs motifs_;
  JoueurMachine joueur_;

  QPixmap fond_;
  std::array<QPixmap, 3> croixcolore_;
  std::array<QPixmap, 6> face_;
  std::array<Image*, 325> croix_{};  // croix_[0] unused
  std::vector<QLine> lignes_;
  int pointeur_ = 0;
};

}  // namespace tambri

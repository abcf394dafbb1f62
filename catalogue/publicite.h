#pragma once
// The catalogue window of the maker's other titles: five product buttons, each showing a title's
// description, screenshot and details; two web links; and an animated header (the maker's name
// dropping in, then three sliding bars) run by two timers.

#include <QDialog>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QTimer;

namespace tambri {

class BoiteImage;
class BoutonGraphique;
class Cadre3D;
class LabelCliquable;
class Panneau3D;

// Loads a fresh catalogue window, shows it application-modal and returns when its "Quitte" button
// has unloaded it. appelante: the window it is opened from, to which the catalogue belongs (its
// transient parent), so that the desktop keeps it above that window.
void AffichePublicite(QWidget& appelante);

class Publicite : public QDialog {
  Q_OBJECT
 public:
  // Loading: the controls as the window defines them, then Form_Load.
  Publicite();

  void ButtonSoft_Click(int16_t Index);
  void Appuyer_Click();
  void BoutonInternet_Click();
  void RetourJeu_Click();
  void AnimeTitre_Timer();
  void AnimationPermanente_Timer();

  BoutonGraphique* RetourJeu = nullptr;
  std::array<BoutonGraphique*, 6> ButtonSoft{};  // 1..5
  QPushButton* BoutonInternet = nullptr;
  BoiteImage* ImageSoft = nullptr;
  LabelCliquable* Appuyer = nullptr;
  Panneau3D* Panel3D1 = nullptr;
  QLabel* Descript = nullptr;
  Cadre3D* CadreTitre = nullptr;
  std::array<QLabel*, 8> Champ{};
  std::array<QLabel*, 6> TEXTE{};  // 1..5, hidden: the descriptions
  std::array<QImage, 6> ImaStock;  // 1..5: the screenshots
  BoiteImage* ImageTitre = nullptr;
  std::array<BoiteImage*, 4> ImageBarre{};   // 1..3
  std::array<BoiteImage*, 4> ImageSource{};  // 0..3, below the client area
  QTimer* AnimeTitre = nullptr;
  QTimer* AnimationPermanente = nullptr;

  // The catalogue table: row k (1..5) holds the nine field texts of title k.
  std::array<std::array<QString, 9>, 6> FicheSoft;

 protected:
  // Only "Quitte" closes the window: the window asks for no close box (a window manager may still
  // draw one), and close requests and Escape are ignored.
  void closeEvent(QCloseEvent* evenement) override;
  void reject() override {}

 private:
  void ConstruitControles();
  void ConstruitEntete();
  void Form_Load();
  void AnimeBandeau();
  void DessineImage(BoiteImage& cible, const BoiteImage& source, int dx, int dy);
  bool animationEnCours_ = false;  // a run is in progress: timer ticks are dropped
};

}  // namespace tambri

// How the game window carries out the outward operations of the rules.

#include "init.h"
#include "jeu.h"
#include "jeu_layout.h"
#include "platform.h"
#include "twips.h"

namespace tambri {

// croixcolore and croix read through at(), so a picture number outside 0 to 2 or a cell outside 0
// to 324 throws std::out_of_range.
void Jeu::AfficheCase(int16_t NumCase, int16_t NumImage) { croix(NumCase)->setImage(croixcolore(NumImage)); }

// Each flash: no picture for 100 ms, then the final picture for 150 ms, each shown at once.
void Jeu::ClignoteCase(int16_t NumCase, int16_t NumImage, int16_t NbFois) {
  // An NbFois of zero or less gives no flash and leaves the picture unchanged.
  const int flashes = NbFois;
  for (int i = 1; i <= flashes; ++i) {
    AfficheCase(NumCase, 0);
    // repaint() draws at once, so the blank cell shows during the Sleep rather than waiting for a
    // queued update.
    croix(NumCase)->repaint();
    Sleep(100);
    AfficheCase(NumCase, NumImage);
    croix(NumCase)->repaint();
    Sleep(150);
  }
}

// Each end sits 100 twips right of and below its cell's top-left corner. For cell 1 at (2025,
// 1620) that is (2125, 1720) twips, which is then turned into pixels. The line stays in lignes_
// until EffaceLignes.
void Jeu::TraceLigne(int16_t CaseDebut, int16_t CaseFin) {
  const auto point = [](int16_t k) {
    const QRect r = layout::RectangleCase(k);
    return QPoint(TwipsVersPixels(r.left() + layout::DecalageLigne), TwipsVersPixels(r.top() + layout::DecalageLigne));
  };
  lignes_.emplace_back(point(CaseDebut), point(CaseFin));
  repaint();
}

void Jeu::EffaceLignes() {
  lignes_.clear();
  repaint();
}

// Indice picks the counter, 0 or 1, through at().
void Jeu::AfficheNote(int16_t Indice, int16_t Score) {
  QLabel* note = AffNote.at(static_cast<std::size_t>(Indice));
  note->setText(QString::number(Score));
  note->repaint();
}

void Jeu::AffichePourcent(const std::string& Texte) { AffPourcent->setText(QString::fromStdString(Texte)); }

void Jeu::AfficheHumeur(int16_t Humeur) {
  Smiley->setImage(face(Humeur));
  Smiley->repaint();
}

void Jeu::MetSablier() {
  // 11 is the value SablierActif tests and MousePointer reports.
  pointeur_ = 11;
  setCursor(Qt::WaitCursor);
}

void Jeu::RetireSablier() {
  pointeur_ = 0;
  unsetCursor();
}

bool Jeu::SablierActif() { return pointeur_ == 11; }

void Jeu::TraiteEvenements() { plateforme().DoEvents(); }

void Jeu::JoueSon(const std::string& Nom) { INIT::JoueSon(QString::fromStdString(Nom)); }

void Jeu::Sleep(int32_t Millisecondes) { plateforme().Sleep(Millisecondes); }

}  // namespace tambri

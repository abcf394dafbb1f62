#pragma once
// The pictures of the message window: its six icons (32 x 32, with transparency), its window icon
// and the maker's logo (69 x 35).

#include <QImage>

namespace tambri::images {

QImage PanneauStop();
QImage PanneauQuestion();
QImage PanneauExclamation();
QImage PanneauInformation();
QImage PoigneeDeMain();
QImage LettreEtEnveloppe();
QImage FeuilleNote();
QImage LogoVolutrem();

}  // namespace tambri::images

#pragma once
// Showing a message in the program's own message window.

#include <QString>
#include <cstdint>

namespace tambri::MSG1 {

// Plays "Ding" and puts the message window back to its default layout.
void RazMessage();
// Shows a title, a text and the icon of the type code Style, modally; returns after OK.
void AfficheMessage(const QString& TexteMessage, int16_t Style, const QString& Titre);

}  // namespace tambri::MSG1

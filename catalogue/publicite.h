#pragma once
// The catalogue window of the maker's other titles.

namespace tambri {

// Loads a fresh catalogue window, shows it modally (application-modal, no owner) and returns when
// its "Quitte" button has unloaded it.
void AffichePublicite();

}  // namespace tambri

#pragma once

namespace Vorsa {

class Dialog;

/// Saving to and loading from the cloud as the player sees it: behind the progress overlay, with a toast for the
/// outcome.
namespace CloudActions {

void SaveGame();
/// On success it hides the dialog, starts the game again from its first scene and, if told to, stores the consent.
void LoadGame(Dialog& dialog, bool storeConsent);

} // namespace CloudActions

} // namespace Vorsa

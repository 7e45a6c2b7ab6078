/*
 * Wraps each cloud request in a progress overlay, raised before the request and lowered in its
 * callback. The callbacks keep Refs and test them first, because the dialogs may be gone by the
 * time the answer comes.
 */
#include "ui/settings/CloudActions.h"

#include "core/Context.h"
#include "core/cloud/SavingHelper.h"
#include "core/scenes/SceneLoader.h"
#include "core/startup/UserConsentManager.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa::CloudActions {

void SaveGame() {
    // A second request would be dropped unanswered, and its overlay would never go.
    if (Context::SavingHelper().InAction()) return;
    const Ref dialogs = &VorsaDialogsContainer::Current();
    dialogs->ShowProgress();
    Context::SavingHelper().SaveGame([dialogs](bool success) {
        if (!dialogs) return;
        dialogs->HideProgress();
        dialogs->ShowToast(success ? "save_game_success_message" : "save_game_error_message");
    });
}

void LoadGame(Dialog& dialog, bool storeConsent) {
    if (Context::SavingHelper().InAction()) return;
    const Ref dialogs = &VorsaDialogsContainer::Current();
    dialogs->ShowProgress();
    Context::SavingHelper().LoadCloudData([dialogs, asker = Ref(&dialog), storeConsent](bool success) {
        if (dialogs) dialogs->HideProgress();
        // A failed load leaves the asking dialog open and the stored consent as it was.
        if (!success) {
            if (dialogs) dialogs->ShowToast("load_game_error_message");
            return;
        }
        if (asker) asker->Hide();
        // The restart and the consent do not depend on the dialogs, so they go ahead even if both
        // Refs have become empty.
        Context::SceneLoader().LoadScene(0);
        if (storeConsent) Platform::Current().Preferences().SetInt(UserConsentManager::ConsentPref, 1);
    });
}

} // namespace Vorsa::CloudActions

/*
 * Attaches side effects to a dialog's events: window sounds on showing and hiding, and a possible
 * advert after hiding.
 */
#include "ui/dialogs/DialogExtras.h"

#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "core/audio/SoundPlayer.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {

void DialogSound::OnStart() {
    auto* dialog = Get<Dialog>();
    // Without a dialog on the node the component stays silent.
    if (!dialog) return;
    constexpr float Volume = 0.1f;
    dialog->AddShownHandler(
        this, [](Dialog&) { Context::SoundPlayer().PlaySound("window_open", MasterMixerGroup::SFXCONST, Volume); });
    dialog->AddHiddenHandler(
        this, [](Dialog&) { Context::SoundPlayer().PlaySound("window_close", MasterMixerGroup::SFXCONST, Volume); });
}

void InterstitialDialog::OnStart() {
    // A dialog set in the content wins over the one on the node.
    if (!_dialog) _dialog = &GetNode().Require<Dialog>();
    _dialog->AddHiddenHandler(this, [](Dialog&) { Context::AdsHelper().ShowInterstitialIfNeed(); });
}

} // namespace Vorsa

/*
 * Fills two columns, one from the values passed to Setup and one from the running game, and ties a
 * button to each: the local one saves over the cloud copy, the server one loads it.
 */
#include "ui/settings/ResolveSavesDialog.h"

#include "core/startup/UserConsentManager.h"
#include "core/text/LargeNumber.h"
#include "economy/wallet/PlayerState.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "ui/localization/LocalizedText.h"
#include "ui/settings/CloudActions.h"

#include <algorithm>

namespace Vorsa {

namespace {

/// As "2026-01-05 12:00".
void ShowTime(LocalizedText& text, int64_t ticks) {
    // Ticks outside the range are shown as its nearest end. Characters 0 to 9 are the date and 11
    // to 15 the hours and minutes, so the separator and the seconds drop out.
    const std::string iso = FormatIsoTime(std::clamp<int64_t>(ticks, 0, MaxTicks));
    text.SetText("ResolveSavesDialog_time_format", {iso.substr(0, 10) + " " + iso.substr(11, 5)});
}

} // namespace

void ResolveSavesDialog::OnCreated() {
    _localButton->Clicked.Add(this, CloudActions::SaveGame);
    _serverButton->Clicked.Add(this, [this] {
        // Consent is read at the click, before the load, and stored again afterwards only if it
        // was 1.
        CloudActions::LoadGame(*this, Platform::Current().Preferences().GetInt(UserConsentManager::ConsentPref) == 1);
    });
}

void ResolveSavesDialog::Setup(double serverMoney, int64_t serverDiamonds, int64_t serverTime) {
    _serverMoneyText->SetText(LargeNumber::ToString(serverMoney));
    _serverDiamondsText->SetText(LargeNumber::ToString(static_cast<double>(serverDiamonds)));
    ShowTime(*_serverTimeText, serverTime);
    _localMoneyText->SetText(LargeNumber::ToString(PlayerState::GetMoneyCount()));
    _localDiamondsText->SetText(LargeNumber::ToString(static_cast<double>(PlayerState::GetDiamondsCount())));
    // The local game is the one being played, so its time is now.
    ShowTime(*_localTimeText, Platform::Current().Clock().UtcTicks());
}

} // namespace Vorsa

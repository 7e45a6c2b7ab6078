/*
 * Carries a purchase from the button to the new level, and leaves the currency and the looks to
 * the derived line. Upgrade stores the level before it refreshes the price view, which reads the
 * stored level again. The view also follows the line's balance message while the component is
 * enabled.
 */
#include "location/town/UpgradeLine.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "core/messages/Messenger.h"
#include "core/text/LargeNumber.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {
namespace {

constexpr char LevelFormat[] = "Upgrade_level_format";

} // namespace

void UpgradeLine::Upgrade() {
    const int level = Level() + 1;
    if (level > LastLevel() || Balance() < Price()) return;
    // Comes before SetLevel, because Price follows the stored level and would afterwards give that
    // of the level after.
    Pay(Price());
    CityBalance::SetLevel(_type, level);
    ShowLevel(level);
    UnlockUpgrade(level);
    UpdatePriceView();
    Context::SoundPlayer().PlaySound("level_up", MasterMixerGroup::SFXCONST, 0.4F);
}

// With 8 pieces, none of them given, a stored 9 reads as 8, which keeps ShowLevel within the
// pieces.
int UpgradeLine::Level() const { return std::min(CityBalance::GetLevel(_type), LastLevel()); }

void UpgradeLine::OnCreated() { _regularPriceColor = _upgradePrice->Get<Label>()->color; }

void UpgradeLine::OnEnabled() { Messenger::AddListener(_balanceMessage, this, &UpgradeLine::UpdatePriceView); }

void UpgradeLine::OnDisabled() { Messenger::RemoveListeners(this); }

void UpgradeLine::OnStart() {
    _upgradeButton->Clicked.Add(this, &UpgradeLine::Upgrade);
    ShowLevel(Level());
    UpdatePriceView();
}

void UpgradeLine::UpdatePriceView() {
    const bool complete = Level() == LastLevel();
    _upgradeLvlTextInLine->SetText(LevelFormat, {Level() + _givenPieces});
    _upgradePrice->SetExactText(complete ? "MAX" : LargeNumber::ToString(Price()));
    _upgradePrice->Get<Label>()->color = !complete && Balance() < Price() ? _notEnoughtMoneyColor : _regularPriceColor;
    _upgradeButton->interactable = !complete;
}

} // namespace Vorsa

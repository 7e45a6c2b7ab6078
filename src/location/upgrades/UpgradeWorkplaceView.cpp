/*
 * Keeps a workplace's sign in step with its level and the player's money. Setup hands over the
 * record and the click handler, and from then on each money message received while the sign is
 * enabled refreshes the arrows.
 */
#include "location/upgrades/UpgradeWorkplaceView.h"

#include "core/Context.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/records/Workplace.h"
#include "economy/wallet/PlayerState.h"
#include "story/pointers/CustomPointer.h"
#include "story/tutorial/TutorialModule.h"
#include "ui/localization/LocalizedText.h"
#include "ui/widgets/Tint2DButton.h"

namespace Vorsa {
namespace {

constexpr char LevelFormat[] = "Upgrade_level_format";

} // namespace

void UpgradeWorkplaceView::OnCreated() {
    GetNode().Require<Tint2DButton>().OnClick.Add(this, [this] {
        // Calls a copy, since the click may lead to Setup, which would replace the handler while
        // it runs.
        if (const ClickHandler handler = _onClick) handler();
    });
}

void UpgradeWorkplaceView::OnEnabled() {
    Messenger::AddListener(MessageKeys::MoneyUpdated, this, [this](const Bundle& bundle) {
        UpdateUpgradePossibility(bundle.Get<double>(MessageKeys::MoneyUpdatedValue));
    });
    // Catches up on money changes missed while the listener was off. Before the first Setup there
    // is no record to compare with.
    if (_workplace) UpdateUpgradePossibility(PlayerState::GetMoneyCount());
}

void UpgradeWorkplaceView::OnDisabled() { Messenger::RemoveListeners(this); }

void UpgradeWorkplaceView::Setup(std::shared_ptr<Workplace> workplace, ClickHandler onClick) {
    _workplace = std::move(workplace);
    _onClick = std::move(onClick);
    _levelText->SetText(LevelFormat, {_workplace->Level});
    UpdateUpgradePossibility(PlayerState::GetMoneyCount());
}

void UpgradeWorkplaceView::UpdateUpgradePossibility(double moneyCount) {
    // While the button is disabled, the arrows stay as they were.
    if (!_workplace || !GetNode().Require<Tint2DButton>().IsEnabled()) return;
    // With 600 in hand and prices of 100, 550 and 1200, the first two arrows show.
    if (_arrow1) _arrow1->SetActive(_workplace->Next1Price < moneyCount);
    if (_arrow2) _arrow2->SetActive(_workplace->Next5Price < moneyCount);
    if (_arrow3) _arrow3->SetActive(_workplace->Next10Price < moneyCount);
}

void UpgradeWorkplaceView::SetPointer(TUTOR_NAME_ID id) {
    Context::TutorialModule().UpgradeRobberyPointer().Instantiate<CustomPointer>(&GetNode()).Setup(id);
}

} // namespace Vorsa

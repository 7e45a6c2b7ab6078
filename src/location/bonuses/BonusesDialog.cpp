/*
 * Lists the stored and the running bonuses as groups of equal ones, and uses a stored one when it
 * is clicked. Setup must come before OnStart, because the first refresh reads the controller.
 * UpdateBonusesView is the single refresh behind the controller's signals, the message about a
 * used bonus and a clock set back: it rebuilds both group lists, and the list views then read them
 * through SetupView. A click leads to UseBonus at once, or after a video for a rewarded bonus.
 */
#include "location/bonuses/BonusesDialog.h"

#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "core/audio/SoundPlayer.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/VorsaContext.h"
#include "economy/bonuses/BonusesController.h"
#include "economy/setup/BonusesSetup.h"
#include "engine/scene/Find.h"
#include "engine/ui/Layout.h"
#include "location/bonuses/ActiveBonusesMultiplier.h"
#include "location/bonuses/BonusListItemView.h"
#include "story/tutorial/TutorialMessageKeys.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/settings/SettingsDialog.h"

#include <algorithm>

namespace Vorsa {

namespace {

using BonusGroup = BonusesDialog::BonusGroup;

// Groups appear in the order of their first member, which also represents the group: A, B, A gives
// A, then B. The bonus in a group is thus the very record that a click will use.
std::vector<BonusGroup> Grouped(const BonusList& bonuses, bool byOrigin) {
    // With byOrigin off the last trait is false for all, so rewarded and ordinary bonuses merge.
    // With it on they stay apart, as only the rewarded ones ask for a video.
    const auto traits = [byOrigin](const Bonus& b) {
        return std::tuple(b.Duration, b.CapacityRatio, b.SpeedRatio, b.Type, byOrigin && b.IsRewarded);
    };
    std::vector<BonusGroup> groups;
    for (const auto& bonus : bonuses) {
        const auto equal =
            std::ranges::find(groups, traits(*bonus), [&](const BonusGroup& g) { return traits(*g.bonus); });
        if (equal == groups.end())
            groups.push_back({bonus});
        else
            ++equal->count;
    }
    return groups;
}

/// It does without the dialog, which may be gone by the end of a video.
void UseBonus(const Ref<BonusesController>& controller, const std::shared_ptr<Bonus>& bonus) {
    // The controller can be gone as well when a video ends, and the bonus is then not used.
    if (!controller) return;
    controller->SetLocationBonus(bonus);
    Context::SoundPlayer().PlaySound("bonus", MasterMixerGroup::SFXCONST, 0.4f);
}

} // namespace

void BonusesDialog::Setup(BonusesController& bonusesController) {
    _bonusesController = &bonusesController;
    _activeBonusesMultiplier->Setup(bonusesController);
    bonusesController.CardUnset.Add(this, &BonusesDialog::UpdateBonusesView);
    bonusesController.RewardedSet.Add(this, &BonusesDialog::UpdateBonusesView);
    Messenger::AddListener(MessageKeys::BonusUsed, this, &BonusesDialog::UpdateBonusesView);
    // Comes after the subscriptions, so that a signal raised during this check already refreshes
    // the dialog.
    bonusesController.CheckRewardedBonus();
}

void BonusesDialog::Show(Node& parentTransform) {
    Dialog::Show(parentTransform);
    // The dialog does not stay open over the settings: it is shown first and then hides itself.
    if (Find<SettingsDialog>()) Hide();
}

void BonusesDialog::OnStart() {
    Dialog::OnStart();
    // Both adapters must be set before the first refresh, in which the lists ask for their items.
    _inventoryBonusesListView->SetAdapter(this);
    _activeBonusesListView->SetAdapter(this);
    UpdateBonusesView();
    // The bonuses and boosts that run have moved their starts back by then, as the location's guard runs first.
    Context::ClockSetBack().Add(this, [this](int64_t /*ticks*/) { UpdateBonusesView(); });
    Messenger::Broadcast(TutorialMessageKeys::TutorialBonusesDialogShowed);
}

void BonusesDialog::OnDisabled() {
    Messenger::RemoveListeners(this);
    Context::ClockSetBack().Remove(this);
    // Without a controller there are no signals to leave; the messages and the clock are released
    // either way.
    if (!_bonusesController) return;
    _bonusesController->CardUnset.Remove(this);
    _bonusesController->RewardedSet.Remove(this);
}

const std::vector<BonusGroup>& BonusesDialog::GroupsOf(const ListView& listView) const {
    return listView.ListViewEnum() == ListView::BonusesListViewEnum::Inventory ? _groupedBonuses
                                                                               : _activeGroupedBonuses;
}

void BonusesDialog::SetupView(int i, Node& itemObject, const ListView& listView) {
    // The index counts groups, not single bonuses, and must fit the list as last loaded.
    const BonusGroup& group = GroupsOf(listView).at(static_cast<size_t>(i));
    itemObject.Require<BonusListItemView>().UpdateView(group.bonus, group.count,
                                                       [this](auto bonus) { OnBonusClicked(bonus); });
}

// The order matters: the groups are loaded before the lists create items from them, and FitStash
// comes last because it measures the finished list.
void BonusesDialog::UpdateBonusesView() {
    _activeBonusesMultiplier->UpdateValues();
    LoadBonuses();
    LoadActiveBonuses();
    _inventoryBonusesListView->UpdateCreateItems();
    _activeBonusesListView->UpdateCreateItems();
    UpdateCount();
    FitStash();
}

void BonusesDialog::FitStash() {
    if (!_stashWell || !_window) return;
    Node& list = _inventoryBonusesListView->GetNode();
    // Arranged right away, so that the size read below already counts the items just created.
    if (Layout* layout = list.Get<Layout>()) layout->Arrange();
    const float margin = _stashWell->Size().y - list.Parent()->Size().y;
    // An empty stash counts as 0, whatever size its list node still has.
    const float content = _groupedBonuses.empty() ? 0 : list.Size().y;
    // With a well of 300 around an area of 280 the margin is 20, so a list of 150 asks for 170.
    // Limits of 100 and 400 allow that, while a list of 500 would stop at 400.
    const float height = std::clamp(content + margin, _stashHeights.x, _stashHeights.y);
    // The window changes by the same amount as the well, here by -130, so the space around the
    // well keeps its height.
    const glm::vec2 change{0, height - _stashWell->Size().y};
    _stashWell->SetSize(_stashWell->Size() + change);
    _window->SetSize(_window->Size() + change);
}

// Origin is ignored here, since a bonus that already runs no longer needs a video.
void BonusesDialog::LoadActiveBonuses() { _activeGroupedBonuses = Grouped(_bonusesController->ActiveBonuses(), false); }

void BonusesDialog::UpdateCount() {
    _emptyView->SetActive(_groupedBonuses.empty());
    _noneActiveView->SetActive(_activeGroupedBonuses.empty());
}

void BonusesDialog::LoadBonuses() {
    BonusList inventory = VorsaContext::DataHelper().GetAvailableBonuses();
    // Bonuses that the catalogue does not know are left out of this local list only; nothing is
    // written to the store.
    std::erase_if(inventory,
                  [this](const auto& bonus) { return !_bonusesSetup->Contains(bonus->Type, bonus->CapacityRatio); });
    _groupedBonuses = Grouped(inventory, true);
    // The strongest group comes first: 2 times 3 stands before 4 times 1. Groups with equal
    // products keep their order.
    std::ranges::stable_sort(_groupedBonuses, std::greater(), [](const BonusGroup& group) {
        return group.bonus->SpeedRatio * static_cast<float>(group.bonus->CapacityRatio);
    });
}

void BonusesDialog::OnBonusClicked(const std::shared_ptr<Bonus>& bonus) {
    // Captures the controller and the bonus but not the dialog, and the shared pointer keeps the
    // record alive until the callback runs.
    const auto useBonus = [controller = _bonusesController, bonus] { UseBonus(controller, bonus); };
    if (!bonus->IsRewarded) {
        useBonus();
        return;
    }
    // The bonus is used only from the callback handed to the video, so accepting the offer alone
    // does not spend it.
    const auto watch = [useBonus] { Context::AdsHelper().PlayRewardedVideo(useBonus, ADPlacement::apply_bonus); };
    VorsaDialogsContainer::Current().ShowTwoButtonsDialog("BonusesDialog_video_title", "BonusesDialog_video_message",
                                                          watch, {});
}

} // namespace Vorsa

/*
 * Carries out a purchase in the dialog, paid with money or with a rewarded video. Both ways end in
 * Grant, which takes the actual change as a callback and wraps it in the sound, the milestone
 * diamonds, the display and the tutorial message. The video's reward may come when the dialog is
 * gone, so Grant also works without one and then skips what is only for show. If no purchase can
 * be made or the video is turned down, ReleaseTutorial keeps a locked dialog from trapping the
 * player.
 */
#include "core/Context.h"
#include "core/adverts/AdsDealer.h"
#include "core/adverts/AdsHelper.h"
#include "core/audio/SoundPlayer.h"
#include "core/data/DataHelper.h"
#include "core/messages/Messenger.h"
#include "economy/records/Workplace.h"
#include "economy/wallet/PlayerState.h"
#include "engine/render/Label.h"
#include "engine/scene/Random.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tweens.h"
#include "location/upgrades/BuyUpgradesDialog.h"
#include "location/upgrades/UpgradeFigures.h"
#include "location/workplaces/WorkplaceController.h"
#include "story/tutorial/TutorialMessageKeys.h"
#include "ui/dialogs/VorsaDialogsContainer.h"
#include "ui/motion/MovingSceneObject.h"

// The buying half of BuyUpgradesDialog: for money, for a video, and the diamonds that a milestone brings.
namespace Vorsa {

namespace {

constexpr char DiamondsHintKey[] = "diamondsTutorialShown";
constexpr float DiamondInterval = 0.2f;
/// How far to the side a diamond's flight may bend, in pixels.
constexpr float DiamondSwerve = 220;

} // namespace

void BuyUpgradesDialog::OnPositiveClicked() {
    if (_enoughMoney)
        Buy();
    else if (CanOfferAds())
        OfferAds();
    else
        ReleaseTutorial();
}

void BuyUpgradesDialog::Buy() {
    // A copy, since paying changes the selection.
    const CalculatedUpgradeInfo upgrade = *_upgradeInfo;
    // Grant calls the callback before it returns, so capturing the local copy by reference is
    // enough.
    Grant(this, *_workplace, upgrade.LevelsCount, [&] { _onBuyClicked(upgrade); });
}

void BuyUpgradesDialog::OfferAds() {
    // Shared by the two callbacks, as it must outlive this call: the watch handler sets it, and
    // the hidden handler reads it to tell a refusal from a started video.
    const auto accepted = std::make_shared<bool>(false);
    const auto watch = [accepted, reward = GetUpgradeByAds()] {
        *accepted = true;
        Context::AdsHelper().Dealer().UseAds();
        Context::AdsHelper().PlayRewardedVideo(reward, ADPlacement::upgrade_floor);
    };
    const auto decline = [] { Context::AdsHelper().Dealer().SetSkipCooldown(); };
    VorsaDialogsContainer::Current()
        .ShowViewVideoDialog("VideoDialog_title_upgrade", "VideoDialog_message_upgrade", watch, decline)
        .AddHiddenHandler(this, [this, accepted](Dialog&) {
            TryActivateAds();
            // After an accepted offer the lock stays, and Grant releases it once the level has
            // been given.
            if (!*accepted) ReleaseTutorial();
        });
}

std::function<void()> BuyUpgradesDialog::GetUpgradeByAds() {
    // Holds references instead of a bare this, because the video ends at some later time. Without
    // the controller there is nothing to upgrade; without a visible dialog the level is still
    // granted, only with no show.
    return [self = Ref(this), controller = _workplaceController] {
        if (!controller) return;
        Grant(self && self->Visible() ? self.Get() : nullptr, *controller->GetWorkplace(), 1,
              [&] { controller->GrantLevelByAds(); });
    };
}

void BuyUpgradesDialog::Grant(BuyUpgradesDialog* dialog, const Workplace& workplace, int64_t levels,
                              const std::function<void()>& apply) {
    Context::SoundPlayer().PlaySound("buy", MasterMixerGroup::SFXCONST, 0.25f);
    // Has to come before apply: the milestones are counted from the level before the purchase, and
    // afterwards the same ones would no longer lie ahead.
    const auto milestones = MilestoneOutlook::Of(workplace, levels);
    // One by one, so that the counter rises as each lands.
    const float flight = dialog ? dialog->_diamondMovingObject->Duration() : 0;
    // With a flight of 0.8 seconds, three diamonds are credited after 0.8, 1.0 and 1.2 seconds.
    // Without a dialog the flight counts as 0.
    for (int64_t i = 0; i < milestones.diamonds; ++i)
        PlayerState::AppendDiamondsCount(1, HardCurrencyChangeValueType::UPGRADE, "specialLevel",
                                         static_cast<float>(i) * DiamondInterval + flight);
    apply();

    if (dialog) {
        dialog->UpdateDialog();
        // Finishes a punch that is still running, so that quick purchases don't start the next one
        // from a half-scaled label.
        Tweens::Complete(dialog->_levelText->GetNode());
        Tweens::Punch(dialog->_levelText->GetNode(), 0.12f, 0.3f);
        if (milestones.reached > 0) dialog->StartRoutine(dialog->MoveDiamonds(milestones.diamonds));
    }
    // Read first: the message may move the tutorial on to a step that locks the dialog for the next purchase.
    const bool wasLocked = dialog && dialog->_isLocked;
    Messenger::Broadcast(TutorialMessageKeys::TutorialStageUpgraded,
                         Bundle().Set(TutorialBundleKeys::StageNumber, workplace.Number));
    if (wasLocked) dialog->ReleaseTutorial();
}

// Does nothing unless the tutorial has locked the dialog, so callers need not check.
void BuyUpgradesDialog::ReleaseTutorial() {
    if (!_isLocked) return;
    SetTutorialState(false);
    Hide();
}

Routine BuyUpgradesDialog::MoveDiamonds(int64_t count) {
    if (Context::DataHelper().GetLong(DiamondsHintKey) != 1) {
        ShowDiamondsTutorial();
        while (_diamondsTutorial->IsActive()) co_await Seconds(DiamondInterval);
        // Stored only after the hint has closed; a routine that ends earlier leaves it to be shown
        // again.
        Context::DataHelper().SetLong(DiamondsHintKey, 1);
    }
    Context::SoundPlayer().PlaySound("level_up", MasterMixerGroup::SFXCONST, 0.4f);
    _progressMultiplierText->SetText("");
    _diamondsCountText->SetText("");
    for (int64_t i = 0; i < count; ++i) {
        LaunchDiamond();
        co_await Seconds(DiamondInterval);
    }
    // Redraws the bars and brings back the two texts emptied above, one interval after the last
    // launch.
    SetProgressBars();
}

void BuyUpgradesDialog::LaunchDiamond() {
    const Node& icon = _diamondMovingObject->GetNode();
    const glm::vec2 target = _diamondTarget->ScreenPosition();
    // The bend lies halfway, shifted sideways only: from x 0 to x 400 it falls between -20 and
    // 420.
    const glm::vec2 middle =
        (icon.Position() + target) * 0.5f + glm::vec2(Random::Range(-DiamondSwerve, DiamondSwerve), 0);
    // The icon itself stays put as the template; each copy flies alone and is destroyed on
    // arrival.
    Node& copy = Duplicate(icon, icon.Parent());
    copy.SetActive(true);
    copy.Require<MovingSceneObject>().Move(icon.Position(), middle, target, [](Node& arrived) {
        Context::SoundPlayer().PlaySound("diamond", MasterMixerGroup::SFXCONST, 0.3f);
        arrived.Destroy();
    });
}

} // namespace Vorsa

#pragma once

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/startup/GameController.h"
#include "economy/prizes/ChestUtils.h"
#include "economy/wallet/PlayerState.h"
#include "engine/scene/Find.h"
#include "progression/wheel/RouletteButtonController.h"
#include "story/comics/ComicsUtils.h"
#include "story/locks/LockUtils.h"
#include "story/tutorial/TutorNameId.h"
#include "support/GameTest.h"
#include "support/Syndicate.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

namespace Vorsa {

/// The City of a player who has the tutorial and the story behind them and every feature open, but no income, so that
/// the wallet moves only by rewards. A diamond is worth 100.
class RewardsTest : public GameTest {
protected:
    /// From the tap on a video's button until its reward.
    static constexpr double VideoSeconds = 6;
    /// Until the last flying icon has landed.
    static constexpr double FlightSeconds = 1.6;

    RewardsTest() {
        game.Wait(0.1);
        ForEach<LockType>(LockUtils::OpenGameExtension);
        ForEach<ComicsType>([](auto strip) {
            ComicsUtils::SetComicsShown(strip, strip != ComicsType::DESERT);
            ComicsUtils::SetComicsRewardReceived(strip, true);
        });
        for (const char* flag : {GameController::ShownFirstTimeRateAppKey, GameController::RateAppShownKey,
                                 RouletteButtonController::ROULETTE_IS_OPENED})
            Store().SetLong(flag, 1);
        Relaunch();
    }

    void Relaunch(double secondsAway = 0) {
        game.Relaunch(secondsAway);
        game.UntilScene("MainScene");
        game.Wait(0.5);
    }

    /// Taps, and waits for what that opens to have popped in.
    void Press(const std::string& target) {
        game.Tap(target);
        game.Wait(0.6);
    }

    template <class Enum> static void ForEach(auto action) {
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto item) { action(item.value); });
    }

    static VorsaDataHelper& Store() { return VorsaContext::DataHelper(); }
    static VorsaDialogsContainer& Dialogs() { return VorsaDialogsContainer::Current(); }
    static const BonusesSetup& Catalogue() { return *VorsaContext::SettingsHolder().BonusesSetup; }
    static double Cash() { return PlayerState::GetMoneyCount(); }
    static int64_t Diamonds() { return PlayerState::GetDiamondsCount(); }
    static void SetDiamonds(int64_t count) {
        PlayerState::AppendDiamondsCount(count - Diamonds(), HardCurrencyChangeValueType::NONE, "none");
    }

    /// The inventory, without the bonuses that wait there for a video.
    static BonusList Stash() {
        BonusList bonuses = Store().GetAvailableBonuses();
        std::erase_if(bonuses, [](const auto& bonus) { return bonus->IsRewarded; });
        return bonuses;
    }
};

} // namespace Vorsa

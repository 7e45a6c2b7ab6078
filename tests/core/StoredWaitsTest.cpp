#include "core/Context.h"
#include "core/adverts/AdsDealer.h"
#include "core/data/DataHelper.h"
#include "core/util/Now.h"
#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "economy/records/WantedPerson.h"
#include "engine/scene/Find.h"
#include "location/hud/LocationInterface.h"
#include "minigames/attempts/AttemptController.h"
#include "progression/chests/CollectionChestView.h"
#include "progression/daily/DailySurpriseUtils.h"
#include "progression/wheel/RouletteDialog.h"
#include "support/GameTest.h"

#include <functional>

namespace Vorsa {
namespace {

constexpr double TwoDays = 2 * 86400.0;

/// The stored times that waits are measured from, each with its value from the moment that the wait begins. A
/// clock set back only lengthens such a wait, so none of them is moved, however the clock is put right again.
struct Wait {
    std::string key;
    int64_t fromStart = 0;
};

const std::vector<Wait>& Waits() {
    static const std::string city = "City";
    static const std::vector<Wait> waits{
        {RouletteDialog::LAST_ROTATION_TIME_PREF},
        {CollectionChestView::CHEST_LAST_ADS_TIME + std::string("GOLD")},
        {"AttemptController_miniGame_time_FLY_OR_DIE"},
        {city + LocationInterface::LAST_SPEED_UP_TIME},
        {city + LocationInterface::LAST_UPGRADE_DISCOUNT_TIME},
        {"upgrade_ads_time"},
        {"reward_bonus_delay_start_timeBonus5"},
        // The advert recharge stores its end, here beyond the few days that the clock goes.
        {AdsDealer::AdsRechargeKey, 3 * TicksPerDay},
        {"DailySurpriseUtils_last_regular_surprise_time"},
        {"DailySurpriseUtils_last_special_surprise_time"},
        {"BossTutorialController_boss_prize_tutorial_date"},
    };
    return waits;
}

class StoredWaitsTest : public GameTest {
protected:
    StoredWaitsTest() {
        game.UntilScene("MainScene");
        game.LoadScene("MapScene");
    }

    /// Every wait begun now: the wheel spun, the surprises taken, one of a side game's free attempts used, a hunt on
    /// offer and one under way.
    int64_t BeginEveryWait() {
        DataHelper& data = Context::DataHelper();
        const int64_t start = UtcNow();
        for (const auto& wait : Waits()) data.SetLong(wait.key, start + wait.fromStart);
        data.SetLong("AttemptController_miniGame_attempts_FLY_OR_DIE", 1);
        for (const auto& [id, started] : {std::pair{1, int64_t{0}}, {2, start}}) {
            auto person = std::make_shared<WantedPerson>();
            person->Id = id;
            person->CreateTime = start;
            person->OperationStartTime = started;
            VorsaContext::DataHelper().Set(person);
        }
        return start;
    }
};

TEST_F(StoredWaitsTest, AClockSetBackDuringPlayShortensNoWaitWhereverItIsPutRight) {
    struct Case {
        const char* where;
        std::function<void()> putRight;
    };
    const Case cases[]{
        {"during play", [&] { game.Run("clock 172800\nwait 0.3"); }},
        {"during an absence", [&] { game.Away(TwoDays); }},
        {"between launches", [&] { game.Relaunch(TwoDays), game.UntilScene("MainScene"); }},
    };
    for (const Case& put : cases) {
        const int64_t start = BeginEveryWait();
        // A step of a second or two is the machine's own correction.
        game.Run("clock -172800\nwait 0.3\nclock -2\nwait 0.3\nclock 2\nwait 0.3");
        put.putRight();
        game.Wait(0.5);

        DataHelper& data = Context::DataHelper();
        for (const auto& wait : Waits())
            EXPECT_EQ(data.GetLong(wait.key), start + wait.fromStart) << wait.key << ", put right " << put.where;
        for (const int id : {1, 2}) {
            const WantedPerson& hunt = *VorsaContext::DataHelper().Get<WantedPerson>(id);
            EXPECT_EQ(hunt.CreateTime, start) << "hunt " << id << ", put right " << put.where;
        }
        EXPECT_FALSE(DailySurpriseUtils::HasRegularSurprise()) << put.where;
        EXPECT_FALSE(DailySurpriseUtils::HasSpecialSurprise()) << put.where;
        game.LoadScene("FlyOrDieScene");
        EXPECT_EQ(Find<AttemptController>()->GetAttemptsLeft(), 2) << put.where;
        game.LoadScene("MapScene");
    }
}

} // namespace
} // namespace Vorsa

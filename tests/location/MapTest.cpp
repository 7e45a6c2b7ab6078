/*
 * Covers the map scene: selling locations, travelling between scenes, rebirth, the map's ambiance
 * and the hint that something can be bought. Money, locks and locations are set through the
 * economy, and the map is then reloaded or left open to show whether its markers follow. The
 * journeys run through real scene changes, so a test waits for the target scene before it checks
 * anything there.
 */
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/EconomyTest.h"
#include "economy/balance/LocationUtils.h"
#include "economy/packs/PremPurchaseUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "location/map/LoadSceneButton.h"
#include "location/map/LocationButton.h"
#include "location/map/MapSceneController.h"
#include "story/locks/LockUtils.h"

#include <sstream>

namespace Vorsa {

namespace {

class MapTest : public EconomyTest {
protected:
    static double PriceOf(LocationType type) { return Syndicate::Locations().Get(type).LocationPrice; }
    // Buys the location directly, without the map's dialogs.
    static void Own(LocationType type) { LocationUtils::BuyLocation(Syndicate::Locations().Get(type)); }

    void TapAndWait(const std::string& target) {
        game.Tap(target);
        game.Wait(0.5);
    }

    void ReturnToMap() {
        Find<LoadSceneButton>()->LoadMapScene();
        game.UntilScene("MapScene");
    }

    // Keeps the statistics before the draw calls, which depend on the frame drawn and not on what
    // is alive. Without that word in the text, the whole of it is returned.
    std::string LiveCounts() {
        std::ostringstream stats;
        game.PrintStats(stats);
        return stats.str().substr(0, stats.str().find("draw_calls"));
    }
};

TEST_F(MapTest, ALocationIsSoldForExactlyItsPrice) {
    const double price = PriceOf(LocationType::Bank);
    PlayerState::AppendMoneyCount(price - 1);
    game.LoadScene("MapScene");
    TapAndWait("Markers/Bank");
    TapAndWait("Neutral");
    EXPECT_TRUE(game.Sees("Bank/Padlock"));

    // The marker must react to the change at once, without a reload of the scene.
    PlayerState::AppendMoneyCount(1);
    EXPECT_FALSE(game.Sees("Bank/Padlock"));
    TapAndWait("Markers/Bank");
    // The money drops below the price while the offer is open, so the price has to be checked
    // again on confirmation.
    PlayerState::AppendMoneyCount(-1);
    TapAndWait("Positive");
    EXPECT_TRUE(game.Sees("dialog_no_money"));
    EXPECT_FALSE(LocationUtils::GetLocation(LocationType::Bank)->Purchased);
}

TEST_F(MapTest, OnePressedMarkerDeadensTheOthersAndEachJourneyIsAnnouncedOnce) {
    const Object listener;
    int journeys = 0;
    Messenger::AddListener(MessageKeys::LocationButtonPressed, &listener, [&] { ++journeys; });
    game.LoadScene("MapScene");
    EXPECT_FALSE(game.Sees("Markers/Town"));
    LockUtils::OpenGameExtension(LockType::CityScene);
    game.LoadScene("MapScene");

    // The first tap starts the journey, and the other two must neither redirect it nor open an
    // offer.
    game.Run("tap Markers/Town\ntap Markers/City\ntap Markers/Bank\nexpect-no dialog_common");
    game.UntilScene("CityScene");
    game.Run("tap Stock/Map\ntap Stock/Map\nwait 4");
    EXPECT_EQ(PerRun<Scenes>().Current(), "MapScene");
    // Five taps in all, but one announcement for each of the two journeys.
    EXPECT_EQ(journeys, 2);
}

TEST_F(MapTest, EachRebirthTakesALaterLocation) {
    // The locations owned add up over the passes, so the second one also shows that the Bank no
    // longer suffices after one rebirth.
    const std::pair<int, LocationType> cases[]{
        {0, LocationType::Bank}, {1, LocationType::Village}, {2, LocationType::Desert}};
    for (const auto& [rebirths, location] : cases) {
        Store().SetLong("rebirthKey", rebirths);
        game.LoadScene("MapScene");
        EXPECT_FALSE(game.Sees("Markers/Rebirth"));
        Own(location);
        game.LoadScene("MapScene");
        EXPECT_TRUE(game.Sees("Markers/Rebirth"));
    }
}

TEST_F(MapTest, ARebirthKeepsOnlyThePacksAndDoublesCapacitiesForGood) {
    Syndicate::Found(LocationType::City, 3);
    Own(LocationType::Bank);
    PlayerState::AppendMoneyCount(1e9);
    PremPurchaseUtils::SetPurchased(PremPurchaseType::X2_ACTIVE_INCOME, true);
    game.LoadScene("MapScene");
    // Confirms the first question and refuses the second, which must leave the game as it was.
    for (const char* target : {"Markers/Rebirth", "Positive", "Negative"}) TapAndWait(target);
    EXPECT_EQ(PlayerState::GetMoneyCount(), 1e9);
    for (const char* target : {"Markers/Rebirth", "Positive", "Positive"}) TapAndWait(target);
    game.UntilScene("MainScene");
    // Given after the rebirth, so this bonus belongs to the new game and has to survive the
    // relaunch.
    Syndicate::GiveBonus(BonusType::Bonus50);

    Relaunch();
    game.UntilScene("MainScene");
    EXPECT_EQ(PlayerState::GetMoneyCount(), 10);
    EXPECT_THAT(Store().GetRobberyWorkplaces(LocationType::City), testing::IsEmpty());
    EXPECT_FALSE(LocationUtils::GetLocation(LocationType::Bank)->Purchased);
    EXPECT_TRUE(PremPurchaseUtils::IsPurchased(PremPurchaseType::X2_ACTIVE_INCOME));
    // The collector's starting capacity of 30, doubled by one rebirth.
    EXPECT_EQ(Store().GetCollectingWorkplace(LocationType::City)->Capacity, 2 * 30);
    EXPECT_EQ(Store().GetAvailableBonuses().size(), 1U) << "the relaunch must not migrate the new game again";
}

TEST_F(MapTest, ItsAmbianceDoesNotFollowARebirthIntoTheCity) {
    const auto heard = [] {
        return std::ranges::any_of(FindAll<AudioSource>(), [](const AudioSource* source) {
            return source->clip.name == "map_ambiance" && source->IsPlaying();
        });
    };
    game.UntilScene("MainScene");
    game.LoadScene("MapScene");
    // Proves that the sound plays on the map, without which its absence later would mean nothing.
    EXPECT_TRUE(heard());
    GameBalance::RebirthGame();
    game.UntilScene("MainScene");
    EXPECT_FALSE(heard());
}

TEST_F(MapTest, TheHintFollowsTheMoneyUntilALockRaisesIt) {
    game.UntilScene("MainScene");
    const auto hinted = [] { return Store().GetLong("LastViewState") == 1; };
    const double price = PriceOf(LocationType::Bank);
    PlayerState::AppendMoneyCount(price);
    EXPECT_TRUE(hinted());
    PlayerState::AppendMoneyCount(-price);
    EXPECT_FALSE(hinted());
    LockUtils::OpenGameExtension(LockType::CityScene);
    // A change of zero leaves the balance alone but makes the hint be worked out again, now with
    // the lock open.
    PlayerState::AppendMoneyCount(0);
    EXPECT_TRUE(hinted());
    ReturnToMap();
    // Visiting the map settles the hint, though the lock is still open.
    EXPECT_FALSE(hinted());
}

TEST_F(MapTest, JourneysLeaveNothingBehind) {
    Syndicate::Found(LocationType::City, 3);
    game.UntilScene("MainScene");
    std::string first;
    for (int roundTrip = 0; roundTrip <= 5; ++roundTrip) {
        ReturnToMap();
        game.Wait(1.5);
        // The first visit sets the measure, and five more are compared with it at the same point
        // of the same scene. Anything left over from a journey would raise the counts.
        if (roundTrip == 0) first = LiveCounts();
        ASSERT_EQ(LiveCounts(), first) << roundTrip;
        Find<MapSceneController>()->GetNode().Find("Markers/City")->Require<LocationButton>().Press();
        game.UntilScene("MainScene");
    }
}

} // namespace

} // namespace Vorsa

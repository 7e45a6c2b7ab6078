/*
 * Follows a hunt for a wanted person from the list of offers to the reward, with the record in the
 * store as the state all steps share. Tests either buy a person through the dialogs or use
 * StartHunt for a hunt of known length and reward. Time is then passed by waiting, by moving the
 * clock or by watching an advert, and the wallet, bonuses, weapons and buttons are checked. The
 * last test runs the search dialog on a stage of its own.
 */
#include "core/audio/SoundPlayer.h"
#include "economy/EconomyTest.h"
#include "economy/records/Task.h"
#include "economy/records/WantedPerson.h"
#include "engine/scene/Find.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "minigames/hunt/SearchDialog.h"
#include "minigames/hunt/WantedPersonLocation.h"
#include "minigames/hunt/WantedUtils.h"
#include "story/locks/LockUtils.h"
#include "support/CitySave.h"
#include "support/StageTest.h"

#include <set>

namespace Vorsa {
namespace {

class HuntTest : public EconomyTest {
protected:
    HuntTest() { LockUtils::OpenGameExtension(LockType::WantedPersons); }

    static WantedUtils::Persons Offer() { return Store().Get<WantedPerson>(); }
    static size_t BonusCount() { return Store().Get<Bonus>().size(); }
    // Finds the task by its setup number. Zero can mean no progress or no such task, so only a
    // value above zero proves anything.
    static double HuntTaskProgress() {
        constexpr int FiftyHunts = 135;
        for (const auto& task : Store().Get<Task>())
            if (task->SetupNumber == FiftyHunts) return task->Value;
        return 0;
    }
    static void SetMoney(double money) {
        // Takes out all there is before adding the sum, so the wallet holds exactly that amount
        // whatever came before.
        PlayerState::AppendMoneyCount(-PlayerState::GetMoneyCount());
        PlayerState::AppendMoneyCount(money);
    }

    void Press(const std::string& target) {
        game.Tap(target);
        game.Wait(0.5);
    }

    void EnterFromMap() {
        game.LoadScene("MapScene");
        game.Tap("Markers/Wanted");
        game.UntilScene("WantedScene");
    }

    void BuyFirstPerson() {
        // Gives exactly the price of the first person, who is the one in Row1, so the purchase
        // must leave the wallet at 0.
        SetMoney(Offer().front()->Price);
        for (const char* target : {"Row1", "Frame/Start", "Confirm"}) Press(target);
    }

    /// Starts a hunt for weapon 3, 7 diamonds and two bonuses, and opens its scene.
    std::shared_ptr<WantedPerson> StartHunt(int64_t duration) {
        const auto person = std::make_shared<WantedPerson>();
        person->ViewType = WantedPersonViewType::PERSON_2;
        person->Name = "wanted_name_1";
        person->Duration = duration;
        person->DiamondsReward = 7;
        person->WeaponNumber = 3;
        person->BonusesCount = 2;
        person->SearchSpeed = 1;
        // The hunt has to be under way before the scene is loaded, as the scene is to open on a
        // running hunt.
        WantedUtils::StartSearch(person);
        game.LoadScene("WantedScene");
        game.Wait(0.5);
        return person;
    }

    void WatchSpeedUp() {
        game.Tap("Bar/SpeedUp");
        // Long enough for the advert to play to its end. Game time runs on meanwhile, which
        // matters for hunts of a few seconds.
        game.Wait(7);
    }
};

TEST_F(HuntTest, AHuntIsBoughtSurvivesARestartIsShortenedAndPaysOnce) {
    EnterFromMap();
    Press("FindVictim");
    BuyFirstPerson();
    EXPECT_EQ(PlayerState::GetMoneyCount(), 0);
    // A copy, not the shared record: the speed-up moves the start time in the record, and the old
    // one is needed to compare.
    const WantedPerson hunted = *WantedUtils::GetCurrentPerson();

    game.Relaunch(30);
    EnterCity(game);
    EnterFromMap();
    game.Wait(0.5);
    WatchSpeedUp();
    // The advert takes off half the duration by moving the start back. A hunt of 4 hours then
    // counts as begun 2 hours earlier.
    EXPECT_EQ(WantedUtils::GetCurrentPerson()->OperationStartTime, hunted.OperationStartTime - hunted.Duration / 2);
    game.Wait(12);
    EXPECT_FALSE(game.Sees("TakeReward"));

    // Adds the other half, turned from ticks into seconds for the clock. With the time already
    // played, the hunt is now over.
    game.GetClock().Advance(static_cast<double>(hunted.Duration) / 2 / TicksPerSecond);
    game.Wait(1);
    EXPECT_FALSE(game.Sees("Bar/SpeedUp"));
    const int64_t diamonds = PlayerState::GetDiamondsCount();
    const size_t bonuses = BonusCount();
    Press("TakeReward");
    // Asks for the reward a second time, past the button. The checks below would show double
    // diamonds, two bonuses or a task progress of 2 if it paid again.
    Find<WantedPersonLocation>()->TakeReward();

    EXPECT_EQ(PlayerState::GetDiamondsCount(), diamonds + hunted.DiamondsReward);
    EXPECT_EQ(BonusCount(), bonuses + 1);
    EXPECT_TRUE(WantedUtils::HasWeapon(hunted.WeaponNumber));
    EXPECT_EQ(HuntTaskProgress(), 1);
    EXPECT_FALSE(WantedUtils::GetCurrentPerson());
    EXPECT_TRUE(game.Sees("FindVictim"));
}

TEST_F(HuntTest, TheOfferHoldsFiveFacesIsRepricedAndExpires) {
    game.LoadScene("WantedScene");
    Press("FindVictim");
    const WantedUtils::Persons first = Offer();
    std::set<WantedPersonViewType> faces;
    std::set<std::string> names;
    for (const auto& person : first) {
        faces.insert(person->ViewType);
        names.insert(person->Name);
        // Whole minutes are compared, since the division drops any rest.
        EXPECT_THAT(person->Duration / TicksPerMinute, testing::AnyOf(121, 151, 181, 211));
        EXPECT_LE(VorsaContext::SettingsHolder().BonusesSetup->BonusesData.at(person->BonusNumber).WholeRatio(), 10);
    }
    // Five different faces and five different names mean that nobody on the list appears twice.
    EXPECT_EQ(faces.size(), 5);
    EXPECT_EQ(names.size(), 5);
    BuyFirstPerson();
    const double paid = first[0]->Price;

    // A new location in the syndicate changes the price of a diamond, and with it the offer. The
    // person already bought must keep the price paid.
    Syndicate::Found(LocationType::City, 3);
    Press("List");
    // Compares the shared pointers, so it holds only if the same records were kept and repriced,
    // not replaced by equal ones.
    EXPECT_EQ(Offer(), first);
    EXPECT_EQ(first[0]->Price, paid);
    // Three twentieths of what the diamonds are worth: 10 diamonds at a price of 100 would cost
    // 150.
    EXPECT_DOUBLE_EQ(first[1]->Price, GameBalance::GetDiamondPrice(Syndicate::Locations()) *
                                          static_cast<double>(first[1]->DiamondsReward) * 0.15);
    EXPECT_FALSE(game.Sees("Row1"));
    Press("Follow");

    // Makes the offer eight hours older without touching the clock, so the running hunt is not
    // affected.
    for (const auto& person : first) person->CreateTime -= 8 * TicksPerHour;
    Press("List");
    EXPECT_EQ(Offer().size(), 5);
    // Only the person being hunted outlives the offer. The list still holds five, so the other
    // four are new.
    for (const auto& person : first) EXPECT_EQ(std::ranges::count(Offer(), person), person == first[0] ? 1 : 0);
}

TEST_F(HuntTest, TheListOfALocationSellsOnlyAChosenPersonToWhoeverCanPay) {
    game.LoadScene("MainScene");
    game.Wait(0.5);
    Press("Events/Wanted");
    // The second tap on the row takes the choice back, so the start button has nobody to begin
    // with and no confirmation opens.
    for (const char* target : {"Row2", "Row2", "Frame/Start"}) Press(target);
    EXPECT_FALSE(game.Sees("Confirm"));

    // Half the price gets as far as the confirmation; the purchase must then be refused without
    // starting a hunt.
    SetMoney(Offer()[1]->Price / 2);
    for (const char* target : {"Row2", "Frame/Start", "Confirm"}) Press(target);
    EXPECT_TRUE(game.Sees("dialog_no_money/Frame"));
    EXPECT_FALSE(WantedUtils::GetCurrentPerson());
    game.Tap("dialog_no_money/Frame/Close");
    game.Wait(0.5);

    BuyFirstPerson();
    EXPECT_EQ(PerRun<Scenes>().Current(), "WantedScene");
    EXPECT_TRUE(game.Sees("Poster/Countdown"));
}

TEST_F(HuntTest, AWeaponWonAgainPaysADiamondAndEffectsMayBeOff) {
    // Rewards and scenes have to work the same with the sound effects switched off.
    Context::SoundPlayer().SetEnabled(false);
    // The first round pays the 7 diamonds and the weapon. In the second the weapon is already
    // owned, so one more diamond takes its place: 7 + 1 = 8.
    for (const int64_t pay : {7, 8}) {
        StartHunt(4 * TicksPerSecond);
        const int64_t diamonds = PlayerState::GetDiamondsCount();
        const size_t bonuses = BonusCount();
        game.Wait(5);
        Press("TakeReward");
        EXPECT_EQ(PlayerState::GetDiamondsCount(), diamonds + pay);
        EXPECT_EQ(BonusCount(), bonuses + 2);
        EXPECT_TRUE(game.Sees("WaterPistol/Won"));
        EXPECT_FALSE(game.Sees("Banana/Won"));
    }
}

TEST_F(HuntTest, AnAdvertThatOutlastsTheCountdownLeavesTheRewardOnOffer) {
    // Three seconds of hunting against the 7 seconds of WatchSpeedUp: the hunt ends while the
    // advert is playing. The speed must then stay at 1, and the reward must not be hidden.
    const auto person = StartHunt(3 * TicksPerSecond);
    WatchSpeedUp();
    EXPECT_EQ(person->SearchSpeed, 1);
    EXPECT_TRUE(game.CanTap("TakeReward"));
}

TEST_F(HuntTest, ASpeedUpThatEndsTheHuntIsTheLast) {
    const auto person = StartHunt(2 * TicksPerHour);
    // One of two hours has passed, and the advert takes off half the duration, another hour.
    // Nothing is left, so no further speed-up may be offered.
    game.GetClock().Advance(3600);
    WatchSpeedUp();
    EXPECT_FALSE(game.Sees("Bar/SpeedUp"));
    game.Until("TakeReward", 10);
}

TEST_F(HuntTest, NoAdvertStartsOnTheWayBackToTheMap) {
    const auto person = StartHunt(2 * TicksPerHour);
    game.Tap("Bar/Map");
    // Tapped while the scene is on its way out. An advert starting now would show in the speed or
    // hold up the change of scene.
    game.Tap("Bar/SpeedUp");
    game.UntilScene("MapScene", 3);
    EXPECT_EQ(person->SearchSpeed, 1);
}

// The clock goes back in three situations: away from the game, during play and in another scene.
// Counted plainly from the start time, an hour back would show 3 hours left of 2.
TEST_F(HuntTest, AClockSetBackDoesNotLengthenTheHunt) {
    const auto person = StartHunt(2 * TicksPerHour);
    game.Away(-3600);
    EXPECT_LE(WantedUtils::GetTimeLeft(*person), 2 * TicksPerHour);
    game.Run("clock -3600\nwait 0.3");
    EXPECT_LE(WantedUtils::GetTimeLeft(*person), 2 * TicksPerHour) << "set back during play";

    game.LoadScene("MapScene");
    game.GetClock().Advance(-3600);
    game.LoadScene("WantedScene");
    EXPECT_LE(WantedUtils::GetTimeLeft(*person), 2 * TicksPerHour);
}

TEST_F(HuntTest, TheMapAnnouncesTheEndOnceAndLeadsThere) {
    StartHunt(5 * TicksPerSecond);
    game.LoadScene("MapScene");
    // With the half second in StartHunt this makes 3.5 of 5 seconds, too early for the message.
    // Four more bring it to 7.5.
    game.Wait(3);
    EXPECT_FALSE(game.Sees("\"Got one!\""));
    game.Wait(4);
    ASSERT_TRUE(game.Sees("\"Got one!\""));
    game.Tap("Positive");
    game.UntilScene("WantedScene");
    EXPECT_TRUE(game.Sees("TakeReward"));

    // The reward has not been taken, yet the message must not come again on the next visit to the
    // map.
    game.LoadScene("MapScene");
    game.Wait(1);
    EXPECT_FALSE(game.Sees("\"Got one!\""));
}

using SearchDialogTest = StageTest;

TEST_F(SearchDialogTest, OffersItsButtonWhenTheCountdownEnds) {
    // Builds only what the dialog refers to. The names in its fields must match those of the
    // children, and the dot stands for the panel itself.
    Node& panel = Make(R"(
        Image: {picture: none}
        SearchDialog: {_timer: Timer, _faceImage: ., _takeMoneyButton: Take}
        children: [{name: Timer, from: Templates/Timer}, {name: Take, from: Templates/Button}])");
    game.Wait(0.1);
    // Setup is given a reference to this variable, so it has to live until the button has been
    // tapped.
    bool taken = false;
    panel.Require<SearchDialog>().Setup(TicksPerSecond, {}, [&] { taken = true; });
    EXPECT_FALSE(game.Sees("Take"));
    game.Wait(1.1);
    game.Tap("Take");
    EXPECT_TRUE(taken);
}

} // namespace

} // namespace Vorsa

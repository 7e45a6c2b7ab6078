/*
 * Runs a whole game against a data folder and a clock that the tests control, and checks what its
 * services do across frames, scene changes, absences and restarts. Apart from the logo test, which
 * needs the normal start, the tests begin in an empty scene, and Relaunch leads back into one, so
 * nothing but the service under test reacts. Services are reached through Context, and their
 * results are read from the saved state, the playing voices, the visible nodes or the files on
 * disk. Game time passes only where a test waits or moves the clock, so the order of calls and the
 * sums of the waits are part of what is checked.
 */
#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "core/audio/MusicPlayer.h"
#include "core/audio/SoundPlayer.h"
#include "core/cloud/SavingHelper.h"
#include "core/data/DataHelper.h"
#include "core/notifications/NotificationScheduler.h"
#include "core/scenes/DelayedCallback.h"
#include "core/scenes/SceneData.h"
#include "core/scenes/SceneLoader.h"
#include "core/scenes/TimeRewindController.h"
#include "core/services/ServicesHelper.h"
#include "core/startup/GameController.h"
#include "economy/records/Location.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentLibrary.h"
#include "engine/render/Label.h"
#include "engine/scene/Errors.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "platform/services/DesktopNotifications.h"
#include "support/GameTest.h"
#include "testing/TestingController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/localization/LocaleHelper.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {
namespace {

using namespace testing;
using enum MasterMixerGroup;

/// The context's services in an empty scene, where no gameplay uses them too.
class ServicesTest : public GameTest {
protected:
    ServicesTest() { EnterEmptyScene(); }

    // Waits for the logo first, so that the game's own start does not load a scene over the empty
    // one later. Runs at the start of a test and again after a relaunch.
    void EnterEmptyScene() {
        game.UntilScene("LogoScene");
        // The scene is defined just once per content library, as a second launch in the same test
        // comes through here too.
        if (!PerRun<ContentLibrary>().Exists("Scenes/Empty"))
            PerRun<ContentLibrary>().Define("Scenes/Empty", "children: []");
        ChangeScene();
    }

    // Loads the same empty scene again, which still counts as a change: the nodes of the old one
    // go. The short wait gives the load time to happen, and tests with running delays count these
    // 0.05 seconds.
    void ChangeScene() {
        Context::SceneLoader().LoadScene("Empty");
        game.Wait(0.05);
    }

    // A negative number sets the clock back between the two runs. Nodes made before this call are
    // gone afterwards, so tests that need the interface instantiate it again.
    void Relaunch(double secondsAway = 0) {
        game.Relaunch(secondsAway);
        EnterEmptyScene();
    }

    // Sends one request to the saving helper and returns its answer. The result stays empty if no
    // answer comes within 0.1 seconds, so comparing it with false also proves that the failure was
    // reported. The handler writes to a local variable, so the answer has to arrive before the
    // return.
    std::optional<bool> Cloud(void (SavingHelper::*request)(SavingHelper::OperationCompletedHandler)) {
        std::optional<bool> outcome;
        (Context::SavingHelper().*request)([&](bool success) { outcome = success; });
        game.Wait(0.1);
        EXPECT_FALSE(Context::SavingHelper().InAction());
        return outcome;
    }

    /// The voices that play the clip.
    static std::vector<std::shared_ptr<const Voice>> Playing(std::string_view clip) {
        auto voices = Audio::Current().Voices();
        std::erase_if(voices, [&](const auto& voice) { return voice->Clip().name != clip; });
        return voices;
    }

    // Initialised after the base class, whose data folder it is built from.
    std::filesystem::path cloudCopy = dataFolder.Path() / "cloud/data";
};

// Uses the plain GameTest, because the logo must run its course here. After 2.5 seconds the logo
// still shows the version, and the main scene follows shortly. Loading scene 0 a second time must
// not create a second context: the only DataHelper found is the one from before.
TEST_F(GameTest, TheLogoHasItsTimeAndComesBackOnTheSameContext) {
    game.Wait(2.5);
    EXPECT_TRUE(game.Sees("\"Game version 1.0.0\""));
    EXPECT_EQ(Context::DataHelper().GetString(Context::ActualVersionKey), "1.0.0");
    game.UntilScene("MainScene", 1);

    const Ref<DataHelper> store = &Context::DataHelper();
    Context::SceneLoader().LoadScene(0);
    game.UntilScene("LogoScene");
    game.UntilScene("MainScene");
    EXPECT_THAT(FindAll<DataHelper>(), ElementsAre(store.Get()));
}

TEST_F(ServicesTest, ValuesAndThePauseTimeOutlastAQuitButADamagedSaveEndsTheGame) {
    Context::DataHelper().SetLong("kept", 7);
    // Read before the relaunch, because the pause time must be the moment of quitting and not the
    // moment of return 60 seconds later.
    const int64_t quitTime = game.GetClock().UtcTicks();
    Relaunch(60);
    EXPECT_EQ(Context::DataHelper().GetLong("kept"), 7);
    EXPECT_EQ(Context::DataHelper().GetPauseTime(), quitTime);

    // The game is quit first, so that the file is replaced between two runs. The 500 letters form
    // no database, and the next launch must throw an error that names the file instead of starting
    // with an empty save.
    game.Quit();
    ReplaceFile(dataFolder.Path() / "vorsa.db", std::string(500, 'x'));
    EXPECT_THAT([&] { Relaunch(); },
                ThrowsMessage<std::exception>(AllOf(HasSubstr("vorsa.db"), HasSubstr("not a database"))));
}

// Three callbacks are due after 0.2 seconds, and the two scene changes take only 0.1 together, so
// none has run when the first change comes. The tween is killed, the checked callback is dropped
// with its node, and only the free one is left to run.
TEST_F(ServicesTest, ASceneChangeKillsTweensAndHandsValuesOverOnce) {
    std::string ran;
    Tweens::Delay(Context::Instance(), 0.2f, [&] { ran += "tween "; });
    Context::DelayedCallback().Invoke(
        0.2f, [&] { ran += "checked "; }, &Node::Create("Checker"));
    Context::DelayedCallback().Invoke(0.2f, [&] { ran += "free"; });
    Context::SceneData().AddObject("restart", true);
    // An added object is meant for the next scene: it is absent in the scene that adds it, present
    // after one change and gone after two.
    EXPECT_FALSE(Context::SceneData().GetObject("restart").has_value());

    ChangeScene();
    EXPECT_TRUE(Context::SceneData().GetObject("restart").has_value());
    ChangeScene();
    EXPECT_FALSE(Context::SceneData().GetObject("restart").has_value());
    game.Wait(0.5);
    EXPECT_EQ(ran, "free");
}

TEST_F(ServicesTest, AClockSetBackBetweenVisitsIsNoticed) {
    Node::Create("Place").Add<TimeRewindController>();
    Context::SceneLoader().LoadScene("Empty");
    // One frame completes the load, in place of ChangeScene with its longer wait, because the
    // result is compared with exactly one hour. The second controller sits on a node of the same
    // name, and the backward step of 3600 seconds is reported as a positive number of ticks.
    game.RunFrame();
    game.GetClock().Advance(-3600);
    EXPECT_EQ(Node::Create("Place").Add<TimeRewindController>().CalculateTimeRewindOnStartGame(), TicksPerHour);
}

TEST_F(ServicesTest, ACloudCopyReplacesTheStateOfAnotherDatabase) {
    EXPECT_EQ(Cloud(&SavingHelper::LoadCloudData), false);
    // The value is too large for a float or a 64-bit integer, so it comes back equal only if it is
    // carried as a double all the way.
    Context::DataHelper().SetDouble("loot", 1.5e40);
    EXPECT_EQ(Cloud(&SavingHelper::SaveGame), true);

    game.Quit();
    // Without its database the next run starts from nothing, and the value it then stores stands
    // for progress that the cloud copy does not know.
    std::filesystem::remove(dataFolder.Path() / "vorsa.db");
    Relaunch();
    Context::DataHelper().SetLong("local", 1);
    EXPECT_EQ(Cloud(&SavingHelper::LoadCloudData), true);
    // The loaded state is checked after another launch, which proves that it reached the disk. The
    // local value reads 0, the answer for a missing key, because the copy replaces the state and
    // is not merged into it.
    Relaunch();
    EXPECT_EQ(Context::DataHelper().GetDouble("loot"), 1.5e40);
    EXPECT_EQ(Context::DataHelper().GetLong("local"), 0);
}

TEST_F(ServicesTest, ABrokenCloudIsAFailureThatLeavesTheGameAlone) {
    Context::DataHelper().SetLong("local", 1);
    // A folder with something in it stands where the file should go, and a plain remove does not
    // delete a folder that is not empty.
    std::filesystem::create_directories(cloudCopy / "in the way");
    EXPECT_EQ(Cloud(&SavingHelper::SaveGame), false);

    // The folder has to go before a file can take its place. The first text is complete but holds
    // no saved state, the second breaks off in the middle.
    std::filesystem::remove_all(cloudCopy);
    for (const char* text : {"{}", "{\"Vorsa.Libr"}) {
        ReplaceFile(cloudCopy, text);
        EXPECT_EQ(Cloud(&SavingHelper::LoadCloudData), false) << text;
    }

    // Now a file stands where the parent folder should be, so no path below it can be created.
    // After four failures the local value must still be there.
    std::filesystem::remove_all(cloudCopy.parent_path());
    ReplaceFile(cloudCopy.parent_path(), "not a folder");
    EXPECT_EQ(Cloud(&SavingHelper::SaveGame), false);
    EXPECT_EQ(Context::DataHelper().GetLong("local"), 1);
}

TEST_F(ServicesTest, OnlyAnAdvertSeenToItsEndPays) {
    int rewards = 0;
    // Starts a video and stays in it for one second, during which game time must stand still. The
    // reward handler counts, so a reward paid twice would show as well.
    const auto play = [&] {
        Context::AdsHelper().PlayRewardedVideo([&] { ++rewards; });
        game.Wait(1);
        EXPECT_EQ(Time::Scale(), 0);
    };
    play();
    // Time spent away is not time spent watching: after 60 seconds away the advert can still be
    // skipped without pay. Going back and changing the scene are the other two ways out, and the
    // wait of 6 seconds would reveal a reward that arrives late.
    game.Away(60);
    game.Tap("Advert/TopBar/Skip");
    play();
    game.Back();
    play();
    ChangeScene();
    game.Wait(6);
    EXPECT_EQ(rewards, 0);

    play();
    // With the second inside the helper this makes 6 seconds, enough for the video to end by
    // itself, close and let time run again.
    game.Wait(5);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(game.Sees("Advert"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ServicesTest, AnInterstitialWaitsThreeMinutesAfterTheLastAdvert) {
    // Asks for an interstitial after the given wait and tells whether an advert appeared. The call
    // itself takes another 0.1 seconds, which count towards the next wait.
    const auto showsAfter = [&](double seconds) {
        game.Wait(seconds);
        Context::AdsHelper().ShowInterstitialIfNeed();
        game.Wait(0.1);
        return game.Sees("Advert");
    };
    // The first three minutes of a run are free of interstitials too, although no advert has been
    // shown yet.
    EXPECT_FALSE(showsAfter(170));
    Context::AdsHelper().PlayRewardedVideo({});
    // The video gets 5.6 seconds, then 179 of the 180 pass, which is too early. Another 0.1 + 2
    // seconds make 181.1, and the advert comes. Once skipped, it starts the three minutes again.
    EXPECT_FALSE(showsAfter(5.6 + 179));
    EXPECT_TRUE(showsAfter(2));
    game.Tap("Skip");
    EXPECT_FALSE(showsAfter(0));
}

TEST_F(ServicesTest, InTestModeADialogsButtonPaysInsteadOfAnAdvert) {
    // The empty scene has no interface, and the dialog needs one to appear in.
    Template("Templates/Interface").Instantiate();
    bool paid = false;
    TestingController::TestingModeEnabled(true);
    Context::AdsHelper().PlayRewardedVideo([&] { paid = true; });
    // Longer than a video takes, so the reward cannot come from one that plays unseen. Only the
    // button pays.
    game.Wait(7);
    EXPECT_FALSE(paid);
    game.Tap("\"OK\"");
    EXPECT_TRUE(paid);
}

TEST_F(ServicesTest, TheProfilesScreensShowTheSavedGameButOnlyWhileSignedIn) {
    Template("Templates/Interface").Instantiate();
    // The location is stored before the screen opens, since the leaderboard gets its figures from
    // the saved game: 2.5e6 must appear as $2.5m.
    const auto village = std::make_shared<Location>();
    village->Type = LocationType::Village;
    village->TotalIncomes = 2.5e6;
    Context::DataHelper().Set(village);

    Context::ServicesHelper().ShowLeaderboards();
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("Village/Rank"), "1");
    EXPECT_EQ(game.TextOf("Total"), "$2.5m");

    Context::ServicesHelper().Logout();
    game.Wait(0.1);
    Context::ServicesHelper().ShowAchievements();
    game.Wait(0.5);
    EXPECT_FALSE(game.Sees("dialog_achievements"));

    // The screen is requested from the handler, because it opens only for a signed-in player and
    // signing in is not finished when the call returns.
    Context::ServicesHelper().Authenticate([] { Context::ServicesHelper().ShowAchievements(); });
    game.Until("\"0 / 10\"", 1);
}

// Five uses empty the budget, and before each of them it must still be open. The 150 seconds away
// count towards the recharge: after about 150 + 48 = 198 seconds it is still running, after about
// 201 it is over.
TEST_F(ServicesTest, TheAdvertBudgetRechargesAcrossARestart) {
    for (int use = 0; use < 5; ++use) {
        EXPECT_FALSE(Context::AdsHelper().Dealer().InRecharge());
        Context::AdsHelper().Dealer().UseAds();
    }
    Relaunch(150);
    EXPECT_TRUE(Context::AdsHelper().Dealer().InRecharge());
    game.Wait(48);
    EXPECT_TRUE(Context::AdsHelper().Dealer().InRecharge());
    game.Wait(3);
    EXPECT_FALSE(Context::AdsHelper().Dealer().InRecharge());
}

TEST_F(ServicesTest, MusicRestartsOnlyForAChangeAndIsRememberedWhileOff) {
    MusicPlayer& music = Context::MusicPlayer();
    const auto play = [&](float volume) { music.PlayMusic("vorsa", MusicPlayer::Channel::Music, volume, true); };
    music.SetEnabled(false);
    play(0.25f);
    // Nothing sounds while the music is off, but the request is kept and starts playing when the
    // music is switched on.
    EXPECT_THAT(Playing("vorsa"), IsEmpty());
    music.SetEnabled(true);
    game.Wait(1);
    // The same request again leaves the track running at about 1 second. A volume that differs by
    // only 0.0002 counts as a change and starts it from 0.
    play(0.25f);
    EXPECT_NEAR(music.GetTrackTime(MusicPlayer::Channel::Music), 1, 0.05);
    play(0.2502f);
    EXPECT_EQ(music.GetTrackTime(MusicPlayer::Channel::Music), 0);

    // A fade that a scene change cuts short must not leave the track quiet.
    music.StopChannel(MusicPlayer::Channel::Music);
    game.Wait(1);
    ChangeScene();
    play(0.2502f);
    game.Wait(2);
    EXPECT_EQ(Playing("vorsa").at(0)->settings.volume, 0.2502f);
}

TEST_F(ServicesTest, EffectsComeBackAfterAJourneyAndABusyPoolSparesItsLoops) {
    // The player's level differs from the default, so that the later check can tell a return to -6
    // from a return to 0.
    Platform::Current().Preferences().SetFloat(AudioMixerController::SfxVolumePref, -6);
    Context::AudioMixerController().SetSlowMuteMixerGroup(SFX, 0.1f);
    game.Wait(0.2);
    EXPECT_EQ(Audio::Current().Level(MixerGroup::Effects), MuteLevel);
    Context::AudioMixerController().SetSlowUnMuteMixerGroup(SFX, 5);
    // The scene changes at the very start of a fade of 5 seconds. The level must be back at the
    // player's setting at once, without waiting for the rest of the fade.
    ChangeScene();
    EXPECT_EQ(Audio::Current().Level(MixerGroup::Effects), -6);

    SoundPlayer& sounds = Context::SoundPlayer();
    sounds.StopPlayingSounds();
    // The loop takes the first source and is thus older than the sound called oldest. When the
    // pool is full, the next sound must pass over the loop and reuse the oldest source that does
    // not loop.
    sounds.PlaySound("map_ambiance", SFX, 1)->loop = true;
    AudioSource* oldest = sounds.PlaySound("jump", SFX, 1);
    oldest->pitch = 2;
    // Counts from 2 because two sources are already in use, so the pool is exactly full
    // afterwards. The reused source must also lose the pitch of 2 set on it above.
    for (size_t i = 2; i < SoundPlayer::SourceCount; ++i) sounds.PlaySound("jump", SFX, 1);
    EXPECT_EQ(sounds.PlaySound("buy", SFX, 1), oldest);
    EXPECT_EQ(oldest->pitch, 1);
    EXPECT_THAT(Playing("map_ambiance"), SizeIs(1));
}

TEST_F(ServicesTest, AClockSetBackDoesNotLengthenTheAdvertBudgetsRecharge) {
    for (int use = 0; use < AdsDealer::UsesPerCharge; ++use) Context::AdsHelper().Dealer().UseAds();
    // The clock goes back a whole year. If the end of the recharge were kept as a fixed moment,
    // the player would wait that year as well; it must be over after one normal recharge.
    Relaunch(-365 * 24 * 3600);
    EXPECT_TRUE(Context::AdsHelper().Dealer().InRecharge());
    game.Wait(AdsDealer::RechargeSeconds + 1);
    EXPECT_FALSE(Context::AdsHelper().Dealer().InRecharge());
}

TEST_F(ServicesTest, TheMapTradesTheMusicForItsAmbiance) {
    // An empty scene replaces the real map, so the ambiance cannot come from the map's own nodes.
    PerRun<ContentLibrary>().Define("Scenes/MapScene", "children: []");
    Find<GameController>()->SetEnabled(true);
    ChangeScene();
    EXPECT_THAT(Playing("vorsa"), SizeIs(1));

    game.LoadScene("MapScene");
    // Two minutes later the ambiance must still be there, and as a single voice.
    game.Wait(120);
    EXPECT_THAT(Playing("vorsa"), IsEmpty());
    EXPECT_THAT(Playing("map_ambiance"), SizeIs(1));
}

TEST_F(ServicesTest, ARatingIsAskedForOnceADayUntilThePlayerAnswers) {
    // Stored before the relaunch, so the new run finds the value in its save from the start.
    Context::DataHelper().SetLong("TutorialProgressModel_PurchaseSecondRobbery", 1);
    Relaunch();
    Template("Templates/Interface").Instantiate();
    // Moves the clock by whole days, has the controller check, and waits 10.5 seconds because the
    // dialog does not appear at once.
    const auto asksAfter = [&](double days) {
        game.GetClock().Advance(days * 24 * 3600);
        Find<GameController>()->CheckWhetherNeedToShowRateAppDialog();
        game.Wait(10.5);
        return game.Sees("dialog_rate_game");
    };
    ASSERT_TRUE(asksAfter(0));
    // Hiding the dialog is no answer: it stays away for the rest of the day and returns on the
    // next. Tapping No is an answer and ends the asking.
    Find<Dialog>()->Hide();
    EXPECT_FALSE(asksAfter(0));
    ASSERT_TRUE(asksAfter(1));
    game.Tap("\"No\"");
    EXPECT_FALSE(asksAfter(1));
}

TEST_F(ServicesTest, LabelsFollowTheChosenLanguageWhichIsKept) {
    Node& node = Node::Create("Text");
    const Label& label = node.Add<Label>();
    LocalizedText& text = node.Add<LocalizedText>();
    // The first piece is a key with its own argument 2, the second a literal text with a named
    // parameter. With P0 set to 3 they fill {0}/{1} and give "Game version 2/3 left".
    text.SetFormattedMultiText("{0}/{1}", {{"Logo_version", {2}}, "{P0} left"});
    text.SetParameter("P0", 3);
    EXPECT_EQ(label.Text(), "Game version 2/3 left");

    // The text is inactive while the texts reload, so it has to catch up with the new language
    // when it is activated.
    node.SetActive(false);
    Context::LocaleHelper().SetLocale("es");
    LocalizedText::ReloadAll();
    node.SetActive(true);
    EXPECT_EQ(label.Text(), "Versión del juego 2/3 left");

    Relaunch();
    EXPECT_EQ(Context::LocaleHelper().GetCurrentLocaleKey(), "es");
    // A name that belongs to no language falls back to English.
    Context::LocaleHelper().SetLocale("../xx");
    EXPECT_EQ(Context::LocaleHelper().GetCurrentLocaleKey(), "en");
}

TEST_F(ServicesTest, TheReminderIsHandedOverOnLeavingAndCancelledOnReturn) {
    // A reference to the live list, so the later checks see its current contents without fetching
    // it again.
    const auto& scheduled = Platform::Current().Notifications().Scheduled();
    game.Wait(1.1);
    Platform::Current().Preferences().SetInt(NotificationScheduler::NotificationPref, 1);
    game.Away(1);

    // Another window taking the keyboard focus is no leaving: the game is still in front of the player.
    game.GetEngine().SetFocused(false);
    EXPECT_THAT(scheduled, IsEmpty());
    game.GetEngine().SetPaused(true);
    ASSERT_THAT(scheduled, SizeIs(1));
    EXPECT_EQ(scheduled[0].Title, "The gang misses you, boss");
    // The delivery is set in local time, eight hours after leaving, with one second of tolerance.
    // The focus coming back is enough to cancel it.
    EXPECT_NEAR(static_cast<double>(scheduled[0].DeliveryTime.value() - game.GetClock().LocalTicks()), 8 * TicksPerHour,
                TicksPerSecond);
    game.GetEngine().SetFocused(true);
    EXPECT_THAT(scheduled, IsEmpty());
}

} // namespace
} // namespace Vorsa

/*
 * Plays the side games from the outside, by loading their scenes and tapping their buttons, and
 * checks that they leave the rest of the game as they found it. The shared state at stake is the
 * time scale, the music speed and the looping sounds, which outlive a single scene. Loops gives a
 * snapshot of those sounds, which the tests compare before and after a visit or use to see which
 * clip is on.
 */
#include "core/Context.h"
#include "core/audio/MusicPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "location/map/LoadSceneButton.h"
#include "minigames/escape/Audio.h"
#include "support/CityTest.h"
#include "support/ContentLists.h"
#include "ui/localization/LocaleHelper.h"

#include <set>

namespace Vorsa {
namespace {

// Works on the set-up of CityTest and adds a view of the looping sounds.
class SideGames : public CityTest {
protected:
    /// The clips that would go on for ever, other than the main tune.
    static std::multiset<std::string> Loops() {
        // A multiset keeps duplicates, so a loop that was started twice differs from one started
        // once. Erasing by name removes every entry of the main tune.
        std::multiset<std::string> names;
        for (const auto& voice : Audio::Current().Voices())
            if (voice->settings.loop && !voice->HasEnded()) names.insert(voice->Clip().name);
        names.erase("vorsa");
        return names;
    }
};

TEST_F(SideGames, LeavingInMidGameGivesTheMapBackItsTimeAndItsSounds) {
    // Builds keys such as GovernorTutorialController_governor_runner_tutorial and stores them
    // before the map and the games load.
    for (const std::string hint : {"escape", "runner", "fly_or_die"})
        Context::DataHelper().SetLong("GovernorTutorialController_governor_" + hint + "_tutorial", 1);
    game.LoadScene("MapScene");
    game.Wait(2);
    const auto onTheMap = Loops();
    // An empty set would make the later comparison pass even if the map had lost its sounds.
    ASSERT_FALSE(onTheMap.empty());

    PlayerState::AppendMoneyCount(1e6);
    // The taps for each marker, in order: start the game, then leave it through its map button. In
    // the first three the way out leads through the pause, so a time scale that stays at 0 would
    // be noticed on the map.
    const std::pair<std::string, std::vector<std::string>> visits[]{
        {"Runner", {"Play", "Screen/Pause", "Screen/Map"}},
        {"FlyOrDie", {"Play", "Pause", "Map"}},
        {"Escape", {"Play", "Pause", "Map"}},
        {"Wanted", {"FindVictim", "Row1", "Frame/Start", "Confirm", "Bar/Map"}},
    };
    for (const auto& [marker, taps] : visits) {
        SCOPED_TRACE(marker);
        game.Tap("Markers/" + marker);
        for (const std::string& target : taps) {
            game.Until(target);
            // The target may be visible while it still moves into place or cannot be tapped yet,
            // hence the wait before the tap.
            game.Wait(1.2);
            game.Tap(target);
        }
        game.UntilScene("MapScene");
        game.Wait(2);
        EXPECT_EQ(Loops(), onTheMap);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Context::MusicPlayer().MusicSpeed(), 1);
    }
}

TEST_F(SideGames, EachGoesByOneNameAndLeadsBackToTheMapFromOneCorner) {
    LocaleHelper& texts = Context::LocaleHelper();
    for (const std::string& language : Languages()) {
        texts.SetLocale(language);
        // Pairs the name on the map with the title inside the game. Both must be the same text in
        // every language.
        for (const auto& [onTheMap, inTheGame] : {std::pair{"Map_runner", "Runner_title"},
                                                  {"Map_fly_or_die", "FODStartScreen_title"},
                                                  {"Map_escape", "Escape_start_game"},
                                                  {"Map_wanted", "Hud_wanted"}})
            EXPECT_EQ(texts.GetText(onTheMap), texts.GetText(inTheGame)) << language << " " << inTheGame;
    }

    std::vector<glm::vec2> corners;
    for (const char* scene : {"RunnerScene", "FlyOrDieScene", "Escape", "WantedScene"}) {
        game.LoadScene(scene);
        game.Wait(2);
        EXPECT_TRUE(game.CanTap("Map")) << scene;
        const Node& button = Find<LoadSceneButton>()->GetNode();
        const Rect area = button.Transform() * button.Bounds();
        // Takes the point with the largest x and the smallest y, so buttons of different sizes
        // still agree when they sit in the same corner. The distance to the first one must stay
        // below 1.
        corners.emplace_back(area.max.x, area.min.y);
    }
    for (const glm::vec2 corner : corners) EXPECT_LT(glm::distance(corner, corners.front()), 1) << corner.x;
}

TEST_F(SideGames, APauseDuringTheWayOutCannotHoldTheEscapeBack) {
    game.LoadScene("Escape");
    for (const char* target : {"Play", "Pause", "Map"}) {
        game.Until(target, 5);
        game.Tap(target);
    }
    // The way out has already begun with the tap on Map. Resume and a new pause now try to
    // interfere, the latter only if its button can still be reached; the map must come all the
    // same, with time running.
    game.Tap("Resume");
    if (game.CanTap("Pause")) game.Tap("Pause");
    game.UntilScene("MapScene", 5);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SideGames, IncomeEarnedAwayWaitsUntilTheGameIsLeft) {
    // A managed floor earns while the player is away, so each absence below brings income that
    // could open the dialog in the middle of a game.
    BuildCity(game, {.floors = 1, .managed = true});
    for (const char* scene : {"RunnerScene", "FlyOrDieScene", "Escape"}) {
        game.LoadScene(scene);
        game.Away(600);
        game.Wait(1);
        EXPECT_FALSE(game.Sees("dialog_get_passive_income")) << scene;
    }
    game.LoadScene("MainScene");
    // One second away is enough to bring up the dialog that the three absences of ten minutes left
    // closed.
    game.Away(1);
    game.Until("dialog_get_passive_income", 2);
}

TEST_F(SideGames, TheEscapesSpareLoopPlaysOneClipAtATime) {
    game.LoadScene("Escape");
    auto& sounds = *Find<Escape::Audio>();
    sounds.ChangeLoopSounds(Escape::Bank::Siren0, true);
    // The first siren plays police_siren_1 and the second police_siren_2 on the same spare loop,
    // so the second must push the first out. Times(0) means that the clip is not in the set.
    sounds.ChangeLoopSounds(Escape::Bank::Siren1, true);
    EXPECT_THAT(Loops(),
                testing::AllOf(testing::Contains("police_siren_2"), testing::Contains("police_siren_1").Times(0)));
    sounds.ChangeLoopSounds(Escape::Bank::Siren1, false);
    EXPECT_FALSE(Loops().contains("police_siren_2"));
}

} // namespace
} // namespace Vorsa

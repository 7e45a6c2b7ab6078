/*
 * Works the settings dialog and two related ones, for choosing a language and for resolving two
 * saved games, and follows each choice to where it must arrive: audio levels, stored preferences,
 * label texts, the cloud copy and the scene. SettingsTest opens its dialog in the constructor, so
 * its tests start with taps. Saving and loading take time, so the tests wait for the message or
 * scene that marks the end before they go on.
 */
#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/wallet/PlayerState.h"
#include "engine/audio/Audio.h"
#include "engine/render/Image.h"
#include "engine/scene/Find.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "support/ContentLists.h"
#include "support/StageTest.h"
#include "ui/localization/LocaleHelper.h"
#include "ui/localization/LocalizedImage.h"

#include <fstream>

namespace Vorsa {
namespace {

class SettingsTest : public StageTest {
protected:
    SettingsTest() {
        Dialogs().ShowSettingsDialog();
        game.Wait(0.5);
    }

    static Preferences& Prefs() { return Platform::Current().Preferences(); }
};

TEST_F(SettingsTest, SlidersAndTheSwitchActAndAreStored) {
    game.Drag("Music/Volume", {-400, 0}, 0.3);
    game.Tap("Sounds/Volume");
    EXPECT_EQ(Audio::Current().Level(MixerGroup::Music), -80);
    EXPECT_EQ(Prefs().GetFloat("music_volume"), -80);
    // The tapped slider must land above -38. The midpoint between -80 and 0 is -40, so a slider
    // that turned its travel evenly into level would fail at its middle.
    EXPECT_THAT(Prefs().GetFloat("sfx_volume"), testing::AllOf(testing::Lt(0), testing::Gt(-38)));
    // One slider sets two groups of the mixer, and both must match the single stored value.
    for (const MixerGroup group : {MixerGroup::Effects, MixerGroup::Interface})
        EXPECT_EQ(Audio::Current().Level(group), Prefs().GetFloat("sfx_volume"));

    EXPECT_EQ(Prefs().GetInt("notification_value"), 1);
    game.Tap("Reminders/Switch");
    EXPECT_EQ(Prefs().GetInt("notification_value"), 0);
    EXPECT_EQ(game.TextOf("Reminders/Name"), "Reminders off");
}

TEST_F(SettingsTest, AnotherLanguageReachesEveryLabel) {
    Node& hidden = Make("{name: Hidden, from: Templates/Caption, with: {text: Hud_shop}}");
    game.Wait(0.1);
    // Hidden after it has shown its first text, the label is inactive when the language changes
    // and has to catch up once it is active again.
    hidden.SetActive(false);
    int broadcasts = 0;
    Messenger::AddListener(MessageKeys::LocalizationChanged, &hidden, [&] { ++broadcasts; });
    game.Tap("Language/Next");
    hidden.SetActive(true);
    EXPECT_EQ(game.TextOf("Title"), "Ajustes");
    EXPECT_EQ(game.TextOf("Reminders/Name"), "Avisos activados");
    EXPECT_EQ(game.TextOf("Hidden"), "Tienda");
    EXPECT_EQ(broadcasts, 1);
}

TEST_F(SettingsTest, TheCloudCopyComesBackAndRestartsTheGame) {
    // Comes before the first save, while there is nothing to load, and must end in a message
    // instead of a restart.
    game.Tap("Load");
    game.Until("\"No saved game could be loaded\"", 3);

    Context::DataHelper().SetLong("marker", 1);
    game.Tap("Save");
    game.Until("\"Game saved to the cloud\"", 3);
    // Changed after the save, so reading 1 at the end proves that the cloud copy replaced the
    // local data.
    Context::DataHelper().SetLong("marker", 2);
    game.Tap("Load");
    // A successful load starts the game anew from its first scene; the marker is read only after
    // that.
    game.UntilScene("LogoScene", 3);
    EXPECT_EQ(Context::DataHelper().GetLong("marker"), 1);
    EXPECT_EQ(Prefs().GetInt("cons"), 1);
}

TEST_F(SettingsTest, AFailedSaveIsReportedAndTheDialogStays) {
    std::filesystem::remove_all(dataFolder.Path() / "cloud");
    // A plain file takes the folder's place, so nothing can be written beneath it. The temporary
    // stream closes at the end of this statement, before the tap.
    std::ofstream(dataFolder.Path() / "cloud") << "a file where the folder should be";
    game.Tap("Save");
    game.Until("\"The game could not be saved\"", 3);
    EXPECT_TRUE(game.CanTap("Save"));
}

using SideDialogsTest = StageTest;

TEST_F(SideDialogsTest, TheLanguageChooserWrapsAroundAndStaysUntilItIsAnswered) {
    int confirmations = 0;
    Dialogs().ShowSelectLanguageDialog([&] { ++confirmations; }, {});
    game.Wait(0.5);
    // Looks the picture up on each call, as it changes with the language.
    const auto flag = [] { return Find<LocalizedImage>()->Get<Image>()->picture; };
    // Backwards through the whole list, wrapping from the first language to the last: each shows a flag of its own.
    const std::vector<std::string> languages = Languages();
    std::vector<Picture> flags{flag()};
    for (size_t step = 1; step < languages.size(); ++step) {
        game.Tap("Previous");
        // Starting from the first language, step 1 lands on the last in the list, and the final
        // step on the second.
        const std::string& language = languages[languages.size() - step];
        EXPECT_EQ(Context::LocaleHelper().GetCurrentLocaleKey(), language);
        EXPECT_THAT(flags, testing::Not(testing::Contains(flag()))) << language;
        flags.push_back(flag());
    }
    // One more step completes the circle and must bring back the first flag.
    game.Tap("Previous");
    EXPECT_EQ(flag(), flags.front());
    // Forward from the first language leads to the second, Spanish, whose key is expected in the
    // preferences below.
    game.Tap("Next");
    EXPECT_EQ(game.TextOf("Title"), "Idioma");

    // A tap beside the dialog must not count as an answer.
    game.Tap("360 40");
    EXPECT_TRUE(Dialogs().HasActiveDialog());
    game.Tap("Positive");
    EXPECT_FALSE(Dialogs().HasActiveDialog());
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(Platform::Current().Preferences().GetString("LocaleHelper_key"), "es");
}

TEST_F(SideDialogsTest, TheSaveConflictComparesBothGamesAndKeepsTheChosenOne) {
    // Gives the local game an amount that differs from the server's, so that the two columns
    // cannot be mixed up unnoticed.
    PlayerState::AppendMoneyCount(1500);
    Dialogs().ShowResolveSavesDialog(2e6, 7, ParseIsoTime("2025-12-31T23:59:00Z").value());
    game.Wait(0.5);
    EXPECT_EQ(game.TextOf("Server/Money"), "2m");
    EXPECT_EQ(game.TextOf("Server/Time"), "2025-12-31 23:59 UTC");
    EXPECT_EQ(game.TextOf("Local/Money"), "1.5k");

    game.Tap("Local/Keep");
    // The save has to be complete before the money changes, or the copy might hold 1501.
    game.Until("\"Game saved to the cloud\"", 3);
    PlayerState::AppendMoneyCount(1);
    game.Tap("Server/Keep");
    game.UntilScene("LogoScene", 3);
    // The server's side loads what the cloud really holds, the 1500 just saved. It is neither the
    // local 1501 nor the 2e6 that was passed in for display.
    EXPECT_EQ(PlayerState::GetMoneyCount(), 1500);
    EXPECT_FALSE(Platform::Current().Preferences().HasKey("cons")) << "only the settings dialog grants consent";
}

} // namespace
} // namespace Vorsa

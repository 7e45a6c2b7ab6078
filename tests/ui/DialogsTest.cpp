/*
 * Checks how dialogs stack, count themselves, block what lies beneath and answer their buttons.
 * DialogsTest records each count that the dialog manager reports, and its tests compare the whole
 * sequence, which shows openings and closings that did or did not happen. CountDialogTest opens
 * the dialog for choosing a number and works on its stepping, typing and limits.
 */
#include "core/messages/Messenger.h"
#include "story/tutorial/TutorialMessageKeys.h"
#include "support/StageTest.h"
#include "ui/chooser/ChooseCountDialog.h"
#include "ui/dialogs/ViewVideoDialogController.h"

namespace Vorsa {
namespace {

using testing::ElementsAre;

class DialogsTest : public StageTest {
protected:
    DialogsTest() {
        Dialogs().AddCountChangeListener(&Dialogs(), [this](int count) { counts.push_back(count); });
    }

    std::vector<int> counts;
};

TEST_F(DialogsTest, TheyStackAndCloseInAnyOrderButNotByTheBackKey) {
    int announced = 0;
    Messenger::AddListener(TutorialMessageKeys::TutorialDialogOpen, &Dialogs(), [&](const Bundle& bundle) {
        announced += bundle.Get<std::string>(TutorialBundleKeys::ClassName) == "ThreeButtonDialog";
    });
    Dialog& first = Dialogs().ShowOneButtonDialog("", "first");
    Dialogs().ShowOneButtonDialog("", "second");
    Dialogs().ShowOneButtonDialog("", "third");
    first.Hide();
    // Hiding a dialog twice must not lower the count twice.
    first.Hide();
    // The key itself reaches no dialog on this stage; the direct call on the next line is what
    // closes the third one.
    game.Back();
    EXPECT_TRUE(Dialogs().OnBackKey());

    EXPECT_THAT(counts, ElementsAre(1, 2, 3, 2, 1));
    // Three openings and two closings that leave a dialog open make five messages.
    EXPECT_EQ(announced, 5);
    game.Wait(0.5);
    EXPECT_TRUE(game.Sees("\"second\""));
    game.Tap("Neutral");
    EXPECT_FALSE(Dialogs().OnBackKey());
}

TEST_F(DialogsTest, AHiddenHandlerStillCountsItsDialogAndMayOpenAndCloseOthers) {
    Dialog& below = Dialogs().ShowOneButtonDialog("", "below");
    // The last handler runs while its own dialog is still counted. Hiding the one below gives 1,
    // opening the next gives 2, and only then does the dialog itself drop out, giving 1. The
    // second text is filled before it is joined to the first, hence "a + 7!".
    Dialogs().ShowTwoButtonsDialog("", " + ", {"a", {"{0}!", {7}}}, {}, {}, [&](Dialog&) {
        below.Hide();
        EXPECT_TRUE(Dialogs().HasActiveDialog());
        Dialogs().ShowOneButtonDialog("", "next");
    });
    game.Until("\"a + 7!\"", 1);
    game.Tap("Negative");
    EXPECT_THAT(counts, ElementsAre(1, 2, 1, 2, 1));
}

TEST_F(DialogsTest, OneThatMayNotHideStillAnswersAndADisabledBackdropStillBlocks) {
    Make("{name: Beneath, anchor: fill, Button: {}}");
    int answers = 0;
    Dialog& dialog = Dialogs().ShowTwoButtonsDialog("", "sure?", true, [&] { ++answers; }, {});
    game.Wait(0.5);
    // This point lies on the backdrop, outside the dialog. The tap must neither close the dialog
    // nor reach the button beneath.
    game.Tap("20 20");
    EXPECT_FALSE(game.CanTap("Beneath"));

    // From here on both buttons may be pressed, but neither closes the dialog, so the recorded
    // counts end at 1.
    dialog.IsCanHide = false;
    game.Tap("Positive");
    game.Tap("Close");
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(counts, ElementsAre(1));
}

TEST_F(DialogsTest, ThereIsOneToastOneOverlayAndOneVideoOffer) {
    Dialogs().ShowToast("old");
    game.Wait(1.5);
    // The new toast gets its full time. Were the old one's timer still running, it would end the
    // new toast half a second from now instead of about two.
    Dialogs().ShowToast("new {0}", {2});
    game.Wait(1.9);
    EXPECT_FALSE(game.Sees("\"old\""));
    EXPECT_TRUE(game.Sees("\"new 2\""));
    game.Wait(0.2);
    EXPECT_FALSE(game.Sees("Toast"));

    int watched = 0;
    Dialogs().ShowViewVideoDialog("", "one", [&] { watched = 1; }, {});
    // While the first offer is open a second one is dropped, handler included.
    Dialogs().ShowViewVideoDialog("", "two", [&] { watched = 2; }, {});
    Dialogs().ShowProgress();
    Dialogs().ShowProgress();
    game.Wait(0.5);
    EXPECT_FALSE(game.CanTap("Positive"));
    // One call ends the overlay although it was shown twice. It counted as a dialog, once, which
    // gives the 2 in the sequence.
    Dialogs().HideProgress();
    game.Tap("Positive");
    EXPECT_EQ(watched, 1);
    EXPECT_THAT(counts, ElementsAre(1, 2, 1, 0));
}

class CountDialogTest : public StageTest {
protected:
    ChooseCountDialog& Open(int64_t min, int64_t max) {
        auto& dialog = Template("Dialogs/dialog_choose_count").Instantiate<ChooseCountDialog>(&Make("{anchor: fill}"));
        Dialogs().ShowDialog(dialog.Setup(0.5f, min, max));
        game.Wait(0.5);
        return dialog;
    }
};

TEST_F(CountDialogTest, StepsFollowTheOrderOfMagnitude) {
    ChooseCountView& view = Open(0, INT64_MAX).CountView();
    // A step up is the leading power of ten: 10 goes to 20, 101 to 201. A step down from an exact
    // power is one size smaller, so 100 goes to 90 and not to 0. The last case shows a ceiling: at
    // 5,000,000,000 the step is 100,000,000.
    const int64_t cases[][3] = {
        {9, 8, 10}, {10, 9, 20}, {100, 90, 200}, {101, 1, 201}, {5'000'000'000, 4'900'000'000, 5'100'000'000}};
    for (const auto& [from, less, more] : cases) {
        view.SetCount(from);
        view.Less();
        EXPECT_EQ(view.Count(), less);
        view.SetCount(from);
        view.More();
        EXPECT_EQ(view.Count(), more);
    }
    // One more digit would need ten times the largest range, so the value must stop at INT64_MAX,
    // and the tap on More must leave it there.
    view.SetCount(INT64_MAX - 1);
    game.Tap("Field");
    game.Wait(0.5);
    game.Tap("Key9");
    game.Tap("More");
    EXPECT_EQ(view.Count(), INT64_MAX);
}

TEST_F(CountDialogTest, ATypedNumberIsClampedAndAppliedOnce) {
    std::vector<int64_t> applied;
    ChooseCountDialog& dialog = Open(1, 500).SetApplyHandler([&](float, int64_t count) { applied.push_back(count); });
    EXPECT_FALSE(game.CanTap("Key3"));
    game.Tap("Field");
    game.Wait(0.5);
    // Typing is held within 1 to 500 at each key. From 500, a 5 would make 5005 and stays 500; the
    // deletes give 50, 5 and then the minimum 1 instead of nothing, so the 3 makes 13. At 0.5 each
    // that is 6.5, shown as 7.
    for (const char* key : {"Key5", "Delete", "Delete", "Delete", "Key3"}) game.Tap(key);
    EXPECT_EQ(game.TextOf("Result"), "Total: 7");

    const Button& accept = dialog.GetNode().Find("Accept")->Require<Button>();
    // Raised directly, because a second tap might no longer reach the button of a closing dialog.
    accept.Clicked();
    accept.Clicked();
    EXPECT_THAT(applied, ElementsAre(13));
}

} // namespace
} // namespace Vorsa

/*
 * Builds dialogs from the templates of the dialog source. An opener creates a copy, fills in what
 * it was given, then opens it at once or, for the rate-game question, hands it to
 * ShowDialogDelayed, which leaves a routine to wait for a free screen. The question openers share
 * WithAnswers, so their buttons are set in one way.
 */
#include "ui/dialogs/VorsaDialogsContainer.h"

#include "engine/scene/Find.h"
#include "engine/scene/Routine.h"
#include "ui/dialogs/ScreenCard.h"
#include "ui/dialogs/ViewVideoDialogController.h"
#include "ui/settings/ResolveSavesDialog.h"
#include "ui/settings/SelectLanguageDialog.h"
#include "ui/settings/SettingsDialog.h"

#include <stdexcept>

namespace Vorsa {

namespace {

// Sets up a question with two answers: the neutral button goes off and the other two on, whatever
// the template says. An empty handler leaves its button working, but adds nothing to the closing
// of the dialog.
ThreeButtonDialog& WithAnswers(ThreeButtonDialog& dialog, ThreeButtonDialog::Handler positive,
                               ThreeButtonDialog::Handler negative) {
    dialog.SetNeutralEnabled(false).SetPositiveEnabled(true).SetNegativeEnabled(true);
    return dialog.AddPositiveHandler(std::move(positive)).AddNegativeHandler(std::move(negative));
}

} // namespace

// Searches anew on each call, so no pointer is kept that a change of scene could leave stale.
// Callers get a reference and need no null test.
VorsaDialogsContainer& VorsaDialogsContainer::Current() {
    auto* container = Find<VorsaDialogsContainer>();
    if (!container) throw std::runtime_error("the scene has no VorsaDialogsContainer");
    return *container;
}

void VorsaDialogsContainer::ShowDialogDelayed(Dialog& dialog) {
    // Switched off before the routine starts, so that the copy isn't seen while it waits.
    dialog.GetNode().SetActive(false);
    StartRoutine(WaitAndShow(&dialog));
}

// Takes the Ref by value: a coroutine keeps its own copy of such a parameter across its waits,
// while a reference could outlive what it refers to.
Routine VorsaDialogsContainer::WaitAndShow(Ref<Dialog> dialog) {
    // Waiting first gives the caller the rest of the frame to finish the dialog through the
    // reference it got. The Ref is tested again after each wait, since the dialog may be gone by
    // then, and the routine then ends without showing it. Nothing waits between the last look at
    // the screen and ShowDialog, so what was seen still holds.
    co_await EndOfFrame();
    while (dialog && (HasActiveDialog() || ScreenCard::AnyShown())) co_await NextFrame();
    if (dialog) ShowDialog(*dialog);
}

ThreeButtonDialog& VorsaDialogsContainer::ShowRateGameDialog(const std::string& titleKey, const std::string& messageKey,
                                                             Handler positiveHandler, Handler negativeHandler) {
    auto& dialog = Create<ThreeButtonDialog>(_dialogSource->GetRateGameDialogTemplate());
    dialog.SetTitle(titleKey).SetMessage(messageKey);
    ShowDialogDelayed(WithAnswers(dialog, std::move(positiveHandler), std::move(negativeHandler)));
    return dialog;
}

ThreeButtonDialog& VorsaDialogsContainer::ShowSelectLanguageDialog(Handler positiveHandler, Handler negativeHandler) {
    auto& dialog = Create<SelectLanguageDialog>(_dialogSource->GetSelectLanguageDialogTemplate());
    return Open(WithAnswers(dialog, std::move(positiveHandler), std::move(negativeHandler)));
}

ThreeButtonDialog& VorsaDialogsContainer::ShowPlotChoiceDialog(Handler positiveHandler, Handler negativeHandler) {
    auto& dialog = Create<ThreeButtonDialog>(_dialogSource->GetChoiceDialogTemplate());
    return Open(WithAnswers(dialog, std::move(positiveHandler), std::move(negativeHandler)));
}

ThreeButtonDialog& VorsaDialogsContainer::ShowViewVideoDialog(const std::string& titleKey,
                                                              const std::string& messageKey, Handler positiveHandler,
                                                              Handler negativeHandler) {
    auto& dialog = Create<ViewVideoDialogController>(_dialogSource->GetViewVideoDialogTemplate());
    dialog.SetTitle(titleKey).SetMessage(messageKey);
    return Open(WithAnswers(dialog, std::move(positiveHandler), std::move(negativeHandler)));
}

ThreeButtonDialog& VorsaDialogsContainer::ShowViewVideoDialog(const std::string& titleKey, TextArguments titleArgs,
                                                              const std::string& messageKey, TextArguments messageArgs,
                                                              Handler positiveHandler) {
    auto& dialog = Create<ViewVideoDialogController>(_dialogSource->GetViewVideoDialogTemplate());
    dialog.SetTitle(titleKey, std::move(titleArgs)).SetMessage(messageKey, std::move(messageArgs));
    // With no negative handler, that button stays on and just closes the dialog.
    return Open(WithAnswers(dialog, std::move(positiveHandler), {}));
}

void VorsaDialogsContainer::ShowAchievementsDialog() {
    Open(Create<Dialog>(_dialogSource->GetAchievementsDialogTemplate()));
}

void VorsaDialogsContainer::ShowLeaderboardsDialog() {
    Open(Create<Dialog>(_dialogSource->GetLeaderboardsDialogTemplate()));
}

void VorsaDialogsContainer::ShowSettingsDialog() {
    Open(Create<SettingsDialog>(_dialogSource->GetSettingsDialogTemplate()));
}

ResolveSavesDialog& VorsaDialogsContainer::ShowResolveSavesDialog(double moneyCount, int64_t diamondsCount,
                                                                  int64_t serverTime) {
    auto& dialog = Create<ResolveSavesDialog>(_dialogSource->GetResolveSavesDialogTemplate());
    // Setup comes before Open, so the dialog is filled in when it appears.
    dialog.Setup(moneyCount, diamondsCount, serverTime);
    return Open(dialog);
}

} // namespace Vorsa

/*
 * Opens a scene's dialogs, progress overlay and toasts under one parent node. The ready-made
 * questions share one path: `Common` makes a copy, the texts and buttons are set, and `Open` hands
 * it to the controller, which shows and tracks it. The parent and the controller are found or made
 * on first use and then kept. The overlay and the toast are held apart from the dialog stack, so
 * they do not count as shown dialogs.
 */
#include "ui/dialogs/DialogsContainer.h"

#include "engine/scene/Find.h"
#include "engine/ui/Canvas.h"
#include "ui/dialogs/Toast.h"

#include <stdexcept>

namespace Vorsa {

namespace {

using Handler = DialogsContainer::Handler;

// Turns off the neutral button and returns the same dialog, ready for `Open`.
ThreeButtonDialog& WithTwoButtons(ThreeButtonDialog& dialog, Handler positive, Handler negative) {
    return dialog.SetNeutralEnabled(false)
        .AddPositiveHandler(std::move(positive))
        .AddNegativeHandler(std::move(negative));
}

// The single button is the neutral one, so its handler goes there and the other two are turned
// off.
ThreeButtonDialog& WithOneButton(ThreeButtonDialog& dialog, Handler handler) {
    return dialog.SetPositiveEnabled(false).SetNegativeEnabled(false).AddNeutralHandler(std::move(handler));
}

Node& OverlayCanvas(Node& dialogParent) {
    // The dialogs' own canvas comes first, because it goes with the scene: a lasting one would keep the overlay.
    std::vector<Canvas*> canvases = FindAll<Canvas>();
    // The first match wins below, so inserting at the front gives this canvas priority. It may
    // appear again later in the list, which does no harm. If it fails the test, the search goes on
    // to the others.
    if (auto* own = dialogParent.GetInParents<Canvas>()) canvases.insert(canvases.begin(), own);
    for (const Canvas* canvas : canvases)
        if (canvas->IsOnScreen() && canvas->GetNode().Tag() != "Testing Canvas") return canvas->GetNode();
    throw std::runtime_error("the scene has no canvas for the progress overlay");
}

} // namespace

Node& DialogsContainer::Parent() {
    // A node set in the content skips the search, and a found one is kept for later calls.
    if (!_parentRectTransform) _parentRectTransform = FindWithTag("UiParentRect");
    if (!_parentRectTransform) throw std::runtime_error("the scene has no node tagged UiParentRect");
    return *_parentRectTransform;
}

// Made on demand, since components that come earlier in the scene may subscribe before this one is created.
DialogController& DialogsContainer::Controller() {
    if (!_dialogController) _dialogController.emplace(Parent());
    return *_dialogController;
}

bool DialogsContainer::OnBackKey() {
    // The check comes first because `CloseTopDialog` throws on an empty stack. The key counts as
    // handled even when the top dialog refuses to hide, so it does not pass on to what lies
    // beneath.
    if (!HasActiveDialog()) return false;
    Controller().CloseTopDialog();
    return true;
}

void DialogsContainer::AddCountChangeListener(const Object* owner, std::function<void(int)> handler) {
    Controller().OnCountChanged.Add(owner, std::move(handler));
}

void DialogsContainer::RemoveCountChangeListener(const Object* owner) {
    // Does not go through `Controller()`, which would create a controller, and throw if the scene
    // has no parent node, merely to remove nothing.
    if (_dialogController) _dialogController->OnCountChanged.Remove(owner);
}

ThreeButtonDialog& DialogsContainer::ShowTwoButtonsDialog(const std::string& titleKey, const std::string& messageKey,
                                                          Handler positiveHandler, Handler negativeHandler) {
    // Each question gets a new copy, so no text or handler carries over from an earlier one. It is
    // set up in full before `Open`, because showing it runs listeners at once.
    ThreeButtonDialog& dialog = Common().SetTitle(titleKey).SetMessage(messageKey);
    return Open(WithTwoButtons(dialog, std::move(positiveHandler), std::move(negativeHandler)));
}

// The unnamed flag just selects this overload. The hide area is removed after the dialog has
// opened.
ThreeButtonDialog& DialogsContainer::ShowTwoButtonsDialog(const std::string& titleKey, const std::string& messageKey,
                                                          bool /*withHideArea*/, Handler positiveHandler,
                                                          Handler negativeHandler) {
    return ShowTwoButtonsDialog(titleKey, messageKey, std::move(positiveHandler), std::move(negativeHandler))
        .RemoveHideArea();
}

ThreeButtonDialog& DialogsContainer::ShowTwoButtonsDialog(const std::string& titleKey, TextArguments titleArgs,
                                                          const std::string& messageKey, TextArguments messageArgs,
                                                          Handler positiveHandler, Handler negativeHandler) {
    ThreeButtonDialog& dialog =
        Common().SetTitle(titleKey, std::move(titleArgs)).SetMessage(messageKey, std::move(messageArgs));
    return Open(WithTwoButtons(dialog, std::move(positiveHandler), std::move(negativeHandler)));
}

ThreeButtonDialog& DialogsContainer::ShowTwoButtonsDialog(const std::string& titleKey, const std::string& delimiter,
                                                          TextParts messageParts, Handler positiveHandler,
                                                          Handler negativeHandler,
                                                          Dialog::DialogHiddenHandler hiddenHandler) {
    ThreeButtonDialog& dialog = Common().SetTitle(titleKey).SetMessageParts(delimiter, std::move(messageParts));
    // Added before `Open` subscribes the controller, so this handler runs first, while the dialog
    // is still on the stack. A dialog that it opens goes on top, and the old one is then removed
    // from beneath it.
    dialog.AddHiddenHandler(this, std::move(hiddenHandler));
    return Open(WithTwoButtons(dialog, std::move(positiveHandler), std::move(negativeHandler)));
}

ThreeButtonDialog& DialogsContainer::ShowOneButtonDialog(const std::string& titleKey, const std::string& messageKey,
                                                         Handler handler) {
    return Open(WithOneButton(Common().SetTitle(titleKey).SetMessage(messageKey), std::move(handler)));
}

ThreeButtonDialog& DialogsContainer::ShowOneButtonDialog(const std::string& titleKey, TextArguments titleArgs,
                                                         const std::string& messageKey, TextArguments messageArgs,
                                                         Handler handler) {
    ThreeButtonDialog& dialog =
        Common().SetTitle(titleKey, std::move(titleArgs)).SetMessage(messageKey, std::move(messageArgs));
    return Open(WithOneButton(dialog, std::move(handler)));
}

ThreeButtonDialog& DialogsContainer::ShowOneButtonDialog(const std::string& titleKey, const std::string& delimiter,
                                                         TextParts messageParts, Handler handler) {
    ThreeButtonDialog& dialog = Common().SetTitle(titleKey).SetMessageParts(delimiter, std::move(messageParts));
    return Open(WithOneButton(dialog, std::move(handler)));
}

void DialogsContainer::ShowProgress() {
    // Calls are not counted: after two calls, a single `HideProgress` takes the overlay away.
    if (!_progressLayout) _progressLayout = &_progressLayoutTemplate.Instantiate(&OverlayCanvas(Parent()));
}

void DialogsContainer::HideProgress() {
    if (!_progressLayout) return;
    // Switched off first, so that it disappears without waiting for its destruction.
    _progressLayout->SetActive(false);
    // The reference is cleared before the destruction, so a later `ShowProgress` makes a new
    // overlay instead of keeping this one.
    std::exchange(_progressLayout, nullptr)->Destroy();
}

void DialogsContainer::ShowToast(const std::string& textKey, TextArguments objects) {
    // The old toast is hidden before the reference moves on, as nothing here could reach it
    // afterwards.
    if (_currentToast) _currentToast->Hide();
    _currentToast = &Create<Toast>(_toastTemplate);
    _currentToast->Show(Parent(), textKey, std::move(objects));
}

} // namespace Vorsa

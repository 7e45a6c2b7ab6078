/*
 * Takes a dialog from hidden to shown and back, with `_visible` as the state that guards both
 * steps. The close buttons lead to `Hide`, and both `Show` and `Hide` finish by raising the event
 * for the new state, through which others follow the dialog.
 */
#include "ui/dialogs/Dialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Vorsa {

void Dialog::OnStart() {
    // A missing button is null and skipped. The click calls a virtual method, so a derived
    // dialog's own `Hide` runs.
    for (Button* button : {_closeButton.Get(), _hideDialogButtonArea.Get(), Get<Button>()})
        if (button) button->Clicked.Add(this, &Dialog::Hide);
}

void Dialog::Show(Node& parentTransform) {
    if (_visible) return;
    GetNode().SetParent(&parentTransform);
    GetNode().SetActive(true);
    // Must be set before the listeners run: it selects the event, and a handler that hides the
    // dialog at once would otherwise be ignored.
    _visible = true;
    NotifyListeners();
}

void Dialog::Hide() {
    if (!_visible || !IsCanHide) return;
    // Cleared first, so that a nested `Hide` returns at once. The listeners can still use the
    // dialog, since it is destroyed at the end of the frame.
    _visible = false;
    GetNode().SetActive(false);
    GetNode().Destroy();
    NotifyListeners();
}

void Dialog::NotifyListeners() { (_visible ? OnDialogShown : OnDialogHidden)(*this); }

Dialog& Dialog::AddShownHandler(const Object* owner, DialogShownHandler handler) {
    OnDialogShown.Add(owner, std::move(handler));
    return *this;
}

Dialog& Dialog::RemoveShownHandler(const Object* owner) {
    OnDialogShown.Remove(owner);
    return *this;
}

Dialog& Dialog::AddHiddenHandler(const Object* owner, DialogHiddenHandler handler) {
    OnDialogHidden.Add(owner, std::move(handler));
    return *this;
}

Dialog& Dialog::RemoveHiddenHandler(const Object* owner) {
    OnDialogHidden.Remove(owner);
    return *this;
}

void Dialog::SetOnTopCanvas() {
    constexpr int AboveStrips = 160;
    GetNode().order = AboveStrips;
    const Node* parent = GetNode().Parent();
    const Canvas* canvas = parent ? parent->GetInParents<Canvas>() : nullptr;
    // A dialog without a parent, or without a canvas above it, stays where it is with just its
    // order raised.
    if (!canvas) return;
    // The drawing order that it inherited must come along, or it would sink below the other dialogs.
    if (!GetNode().order) GetNode().order = parent->order;
    GetNode().SetParent(&canvas->GetNode());
}

// The area goes on catching the pointer, so that what lies beneath stays blocked.
Dialog& Dialog::DisableHideArea() {
    if (_hideDialogButtonArea) _hideDialogButtonArea->interactable = false;
    return *this;
}

} // namespace Vorsa

/*
 * Turns button clicks into answers: OnStart ties each button to its click method, which passes
 * that button's own event to Answer, and Answer runs the handlers and closes the dialog. The Add
 * and Remove methods work on the same three events through Subscribe and Unsubscribe. Handlers can
 * be added before the dialog starts, since the events don't depend on the buttons.
 */
#include "ui/dialogs/ThreeButtonDialog.h"

#include "engine/ui/Button.h"

namespace Vorsa {

void ThreeButtonDialog::OnStart() {
    Dialog::OnStart();
    // All three buttons must be assigned, even one that is to be switched off, since they are used
    // here without a test. The positive click method is virtual, so a subclass's override is what
    // runs.
    _positiveButton->Clicked.Add(this, &ThreeButtonDialog::OnPositiveClicked);
    _neutralButton->Clicked.Add(this, &ThreeButtonDialog::OnNeutralClicked);
    _negativeButton->Clicked.Add(this, &ThreeButtonDialog::OnNegativeClicked);
}

ThreeButtonDialog& ThreeButtonDialog::SetTitle(const std::string& textKey) {
    // The title is optional: without one the call does nothing and the chain goes on.
    if (_txtTitle) _txtTitle->SetText(textKey);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::SetTitle(const std::string& textKey, TextArguments args) {
    if (_txtTitle) _txtTitle->SetText(textKey, std::move(args));
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::SetMessage(const std::string& textKey) {
    if (_txtMessage) _txtMessage->SetText(textKey);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::SetMessage(const std::string& textKey, TextArguments args) {
    if (_txtMessage) _txtMessage->SetText(textKey, std::move(args));
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::SetMessageParts(const std::string& delimiter,
                                                      std::vector<LocalizedText::Entry> parts) {
    if (_txtMessage) _txtMessage->SetMultiText(delimiter, std::move(parts));
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::AddPositiveHandler(Handler handler, const Object* owner) {
    return Subscribe(OnPositive, std::move(handler), owner);
}

ThreeButtonDialog& ThreeButtonDialog::AddNeutralHandler(Handler handler, const Object* owner) {
    return Subscribe(OnNeutral, std::move(handler), owner);
}

ThreeButtonDialog& ThreeButtonDialog::AddNegativeHandler(Handler handler, const Object* owner) {
    return Subscribe(OnNegative, std::move(handler), owner);
}

ThreeButtonDialog& ThreeButtonDialog::RemoveHideArea() {
    DisableHideArea();
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::Switch(const Ref<Button>& button, bool on) {
    button->GetNode().SetActive(on);
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::Subscribe(Event<>& answer, Handler handler, const Object* owner) {
    // A handler without an owner is filed under the dialog itself, so removing by another owner
    // leaves it in place.
    answer.Add(owner ? owner : this, std::move(handler));
    return *this;
}

ThreeButtonDialog& ThreeButtonDialog::Unsubscribe(Event<>& answer, const Object* owner) {
    answer.Remove(owner);
    return *this;
}

// Handlers run while the dialog is still open, so they can still read from it; with none added,
// the answer only closes it.
void ThreeButtonDialog::Answer(const Event<>& answer) {
    answer();
    Hide();
}

} // namespace Vorsa

/*
 * Wires the count view to an accept and a cancel button. Show arms the dialog, and the first
 * accept or hide disarms it, so one showing yields at most one result; cancelling yields none.
 */
#include "ui/chooser/ChooseCountDialog.h"

#include "engine/ui/Button.h"

namespace Vorsa {

void ChooseCountDialog::OnCreated() {
    CountView().OnCountChanged.Add(this, &ChooseCountDialog::OnCountChanged);
    _acceptButton->Clicked.Add(this, &ChooseCountDialog::Accept);
    _cancelButton->Clicked.Add(this, &ChooseCountDialog::Hide);
}

ChooseCountDialog& ChooseCountDialog::Setup(float rate, int64_t min, int64_t max,
                                            ChooseCountView::ResultValueCalculator calculator) {
    CountView().Setup(rate, min, max, std::move(calculator));
    return *this;
}

ChooseCountDialog& ChooseCountDialog::SetApplyHandler(ApplyHandler onApply) {
    _onApply = std::move(onApply);
    return *this;
}

void ChooseCountDialog::Show(Node& parentTransform) {
    _active = true;
    Dialog::Show(parentTransform);
}

void ChooseCountDialog::Hide() {
    _active = false;
    Dialog::Hide();
}

void ChooseCountDialog::Accept() {
    // Disarmed before the handler runs, so a repeated tap cannot apply the count twice.
    if (!std::exchange(_active, false)) return;
    if (_onApply) _onApply(CountView().Rate(), CountView().Count());
    Hide();
}

} // namespace Vorsa

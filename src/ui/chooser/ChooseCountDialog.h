#pragma once

#include "ui/chooser/ChooseCountView.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {

/// Asks for a number through the count view on its node, and hands it over at most once.
class ChooseCountDialog : public Dialog {
public:
    using ApplyHandler = std::function<void(float rate, int64_t count)>;

    ChooseCountDialog& Setup(float rate, int64_t min, int64_t max,
                             ChooseCountView::ResultValueCalculator calculator = {});
    ChooseCountDialog& SetApplyHandler(ApplyHandler onApply);
    ChooseCountView& CountView() const { return GetNode().Require<ChooseCountView>(); }

    void Show(Node& parentTransform) override;
    void Hide() override;

protected:
    void OnCreated() override;
    virtual void OnCountChanged(int64_t /*count*/, float /*rate*/) {}

private:
    void Accept();

    Ref<Button> _acceptButton;
    Ref<Button> _cancelButton;
    bool _active = false;
    ApplyHandler _onApply;
    BOOST_DESCRIBE_CLASS(ChooseCountDialog, (Dialog), (), (), (_acceptButton, _cancelButton))
};

} // namespace Vorsa

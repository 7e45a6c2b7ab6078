#pragma once

#include "ui/dialogs/Dialog.h"

namespace Vorsa {

class LocalizedText;

/// Offers what was earned during an absence, plain or doubled for a video. Leaving the game collects the plain amount.
class GetPassiveIncomeDialog : public Dialog {
public:
    /// Pays, and hides the dialog. The duration is in ticks.
    using CollectHandler = std::function<void(GetPassiveIncomeDialog& dialog, int64_t duration, double money)>;

    void Setup(int64_t duration, double moneyCount, CollectHandler onRegularCollectClicked,
               CollectHandler onX2CollectClicked);
    /// Collects the plain amount, reporting a duration of 0.
    void CollectReward();

private:
    void OnStart() override;
    void OnQuit() override { CollectReward(); }
    void OnPause(bool paused) override;

    Ref<LocalizedText> _durationText;
    Ref<LocalizedText> _moneyText;
    Ref<Button> _regularCollectButton;
    /// A `ViewVideoButton` beside it keeps it in step with the videos.
    Ref<Button> _x2CollectButton;
    /// False on the city screen, which pays details.
    bool _paysMoney = true;

    int64_t _duration = 0;
    double _moneyCount = 0;
    CollectHandler _onRegularCollectClicked;
    CollectHandler _onX2CollectClicked;
    BOOST_DESCRIBE_CLASS(GetPassiveIncomeDialog, (Dialog), (), (),
                         (_durationText, _moneyText, _regularCollectButton, _x2CollectButton, _paysMoney))
};

} // namespace Vorsa

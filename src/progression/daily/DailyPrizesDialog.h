#pragma once

#include "engine/content/Config.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {

class CountdownTimer;
class CustomUiSlider;
class DailyPrizeExtraRewardView;
class DailyPrizeListItemView;
class Label;
struct DailyPrizeItem;
struct DailyPrizesSetup;

/// The login calendar: the run's progress with its extra rewards, and a strip of seven days that repeats.
class DailyPrizesDialog : public Dialog {
public:
    static constexpr int DAYS_IN_ROW = 7;

private:
    void OnStart() override;
    /// Shows the run as it stands; a clock set back since the last prize restarts it here.
    void ShowRun();
    const DailyPrizeItem* FindActualItem(int stripDay) const;
    void SetupStrip(int stripDay, const DailyPrizeItem* actual);
    void Collect(const DailyPrizeItem& item);

    Ref<Label> _dayText;
    Ref<CountdownTimer> _countdown;
    /// Holds the countdown, and is shown while there is nothing to take.
    Ref<Node> _waitView;
    Ref<CustomUiSlider> _progressBar;
    Config<DailyPrizesSetup> _dailyPrizesSetup;
    std::vector<Ref<DailyPrizeListItemView>> _dayViews;
    std::vector<Ref<DailyPrizeExtraRewardView>> _extraViews;
    int64_t _runDay = 1;

    BOOST_DESCRIBE_CLASS(DailyPrizesDialog, (Dialog), (), (),
                         (_dayText, _countdown, _waitView, _progressBar, _dailyPrizesSetup, _dayViews, _extraViews))
};

} // namespace Vorsa

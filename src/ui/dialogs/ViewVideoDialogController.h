#pragma once

#include "ui/dialogs/ThreeButtonDialog.h"

namespace Vorsa {

class ResizeProgressBar;

/// Offers a rewarded video; its play button works only while one is ready. A second such dialog closes itself.
class ViewVideoDialogController : public ThreeButtonDialog {
public:
    /// After a location's name, the stored time at which its last speed-up began.
    static constexpr char LAST_SPEED_UP_TIME[] = "_last_speed_up_time";

    /// Shows how much of an hour has passed since the location's last speed-up, and bars playing until it has.
    void UpdateProgress();

private:
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<ResizeProgressBar> _progressBar;
    Ref<Button> _playButton;
    BOOST_DESCRIBE_CLASS(ViewVideoDialogController, (ThreeButtonDialog), (), (), (_progressBar, _playButton))
};

} // namespace Vorsa

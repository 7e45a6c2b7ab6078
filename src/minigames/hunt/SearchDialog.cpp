/*
 * Hides the button, runs the countdown and shows the button at its end.
 */
#include "minigames/hunt/SearchDialog.h"

#include "core/util/Now.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "ui/counters/CountdownTimer.h"

namespace Vorsa {

// A default of two minutes. It would replace a countdown set up earlier, which is why Setup has to
// come after the start.
void SearchDialog::OnStart() { CountDown(2 * TicksPerMinute); }

void SearchDialog::Setup(int64_t duration, Picture face, std::function<void()> onTakeMoney) {
    _faceImage->picture = face;
    // Removing the old handler first keeps a repeated Setup from leaving two on one click.
    _takeMoneyButton->Clicked.Remove(this);
    _takeMoneyButton->Clicked.Add(this, std::move(onTakeMoney));
    _timer->OnCountdownEnd.Remove(this);
    _timer->OnCountdownEnd.Add(this, [this] { _takeMoneyButton->GetNode().SetActive(true); });
    CountDown(duration);
}

void SearchDialog::CountDown(int64_t duration) {
    _takeMoneyButton->GetNode().SetActive(false);
    _timer->StartCountdown(UtcNow(), duration);
}

} // namespace Vorsa

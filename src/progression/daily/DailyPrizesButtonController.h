#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Keeps the calendar's button hidden from a player who is still new.
class DailyPrizesButtonController : public Component {
public:
    static constexpr char SHOWN_FIRST_TIME_RATE_APP[] = "shown_first_time_rate_app";

private:
    void OnStart() override;
};

} // namespace Vorsa

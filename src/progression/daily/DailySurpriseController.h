#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace Vorsa {

class GetPrizeDialog;

/// Offers the owners of the two surprise packs their diamonds, once in a UTC day.
class DailySurpriseController : public Component {
public:
    static constexpr int REGULAR_SURPRISE_DIAMONDS_COUNT = 100;
    static constexpr int SPECIAL_SURPRISE_DIAMONDS_COUNT = 200;

private:
    void OnEnabled() override;
    void OnStart() override { GiveSurprises(); }
    void OnDisabled() override;
    void GiveSurprises();

    /// A surprise stays due until it is collected, so one that is on screen must not be offered again.
    Ref<GetPrizeDialog> _regularDialog;
    Ref<GetPrizeDialog> _specialDialog;
};

} // namespace Vorsa

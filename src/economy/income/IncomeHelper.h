#pragma once

#include "engine/content/Config.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

#include <deque>

namespace Vorsa {

class LocationDataContainer;

/// Adds up the time that the player is away, and offers its income on return.
class IncomeHelper : public Component {
public:
    /// Adds the time since the last pause to the stored absence; no stretch is counted twice.
    void AppendDuration();
    /// Offers the stored absence, at most once between two pauses. Where no dialog can show, the absence is kept.
    void ProcessPassiveIncome();
    /// Pays the income, and pays it again a little later if the player owns the pack for that.
    Routine CollectPassiveIncome(int64_t duration, double income);

private:
    struct DuePayment {
        double amount;
        int64_t generation;
    };

    void OnCreated() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    /// False when the game that earned it is gone.
    bool PayOldestDue();

    Config<LocationDataContainer> _locationDataContainer;
    Template _x2Template;
    bool _passiveIncomeProcessed = false;
    std::deque<DuePayment> _duePayments;
    BOOST_DESCRIBE_CLASS(IncomeHelper, (Component), (), (), (_locationDataContainer, _x2Template))
};

} // namespace Vorsa

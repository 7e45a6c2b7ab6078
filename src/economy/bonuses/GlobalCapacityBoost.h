#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Vorsa {

/// Where a boost comes from. Saves hold the names.
enum class GlobalCapacityBoostType { None = 0, Helicopter = 5, Roulette = 10 };
BOOST_DESCRIBE_ENUM(GlobalCapacityBoostType, None, Helicopter, Roulette)

/// Multiplies the load of every worker in every location for a while. It travels in a `Bundle` by value.
class GlobalCapacityBoost {
public:
    GlobalCapacityBoost() = default;
    GlobalCapacityBoost(int64_t seconds, double rate) : boostDuration(seconds), boostRate(rate) {}

    /// Starts it now and stores it as the source's boost.
    void Activate(GlobalCapacityBoostType source);
    int64_t LeftoverDurationTics() const;
    int64_t LeftoverDurationSecs() const;

    int64_t boostDuration = 0; ///< Seconds.
    double boostRate = 1;
    GlobalCapacityBoostType ActivatedType = GlobalCapacityBoostType::None;

private:
    int64_t _activationTimeTicks = 0;
};

/// The stored boost of each source.
namespace GlobalCapacityBoostUtils {

double GetBoostRate(GlobalCapacityBoostType source);
void SetBoostRate(GlobalCapacityBoostType source, double rate);
int64_t GetBoostDurationTics(GlobalCapacityBoostType source);
void SetBoostDurationTics(GlobalCapacityBoostType source, int64_t ticks);
void SetBoostDurationSecs(GlobalCapacityBoostType source, int64_t seconds);
int64_t GetBoostActivationTimeTics(GlobalCapacityBoostType source);
/// Stores the present time.
void SetBoostActivationTime(GlobalCapacityBoostType source);
void SetBoostActivationTime(GlobalCapacityBoostType source, int64_t ticks);

} // namespace GlobalCapacityBoostUtils

} // namespace Vorsa

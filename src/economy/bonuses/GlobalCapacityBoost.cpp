/*
 * Times a capacity boost and keeps its rate, length and start in the save, one set of keys per
 * source. Activating stamps the start into the object and the store alike, so the time left can be
 * worked out from either. Lengths are seconds in the object but ticks in the store, and the
 * conversions saturate, so an extreme number cannot overflow.
 */
#include "economy/bonuses/GlobalCapacityBoost.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/util/EnumName.h"
#include "core/util/Now.h"
#include "engine/math/Saturate.h"

namespace Vorsa {

namespace {

// The enumerator's name is part of the key, as in "capacity_boost_type_Helicopter_rate", so
// renaming one would lose its stored boost.
std::string KeyOf(GlobalCapacityBoostType source, const char* suffix) {
    return "capacity_boost_type_" + EnumName(source) + suffix;
}

} // namespace

void GlobalCapacityBoost::Activate(GlobalCapacityBoostType source) {
    ActivatedType = source;
    GlobalCapacityBoostUtils::SetBoostRate(source, boostRate);
    GlobalCapacityBoostUtils::SetBoostDurationSecs(source, boostDuration);
    GlobalCapacityBoostUtils::SetBoostActivationTime(source);
    _activationTimeTicks = UtcNow();
}

int64_t GlobalCapacityBoost::LeftoverDurationTics() const {
    // A boost of 90 seconds started 30 seconds ago has 60 left; past its end the result stays at
    // 0.
    const int64_t end = SaturatingAdd(_activationTimeTicks, SaturatingMultiply(boostDuration, TicksPerSecond));
    return std::max<int64_t>(SaturatingSubtract(end, UtcNow()), 0);
}

// Rounds down, so a boost in its last fraction of a second already has 0 left here.
int64_t GlobalCapacityBoost::LeftoverDurationSecs() const { return LeftoverDurationTics() / TicksPerSecond; }

double GlobalCapacityBoostUtils::GetBoostRate(GlobalCapacityBoostType source) {
    return Context::DataHelper().GetDouble(KeyOf(source, "_rate"));
}

void GlobalCapacityBoostUtils::SetBoostRate(GlobalCapacityBoostType source, double rate) {
    Context::DataHelper().SetDouble(KeyOf(source, "_rate"), rate);
}

int64_t GlobalCapacityBoostUtils::GetBoostDurationTics(GlobalCapacityBoostType source) {
    return Context::DataHelper().GetLong(KeyOf(source, "_duration"));
}

void GlobalCapacityBoostUtils::SetBoostDurationTics(GlobalCapacityBoostType source, int64_t ticks) {
    Context::DataHelper().SetLong(KeyOf(source, "_duration"), ticks);
}

void GlobalCapacityBoostUtils::SetBoostDurationSecs(GlobalCapacityBoostType source, int64_t seconds) {
    SetBoostDurationTics(source, SaturatingMultiply(seconds, TicksPerSecond));
}

int64_t GlobalCapacityBoostUtils::GetBoostActivationTimeTics(GlobalCapacityBoostType source) {
    return Context::DataHelper().GetLong(KeyOf(source, "_start_time"));
}

void GlobalCapacityBoostUtils::SetBoostActivationTime(GlobalCapacityBoostType source) {
    SetBoostActivationTime(source, UtcNow());
}

void GlobalCapacityBoostUtils::SetBoostActivationTime(GlobalCapacityBoostType source, int64_t ticks) {
    Context::DataHelper().SetLong(KeyOf(source, "_start_time"), ticks);
}

} // namespace Vorsa

#pragma once

#include <cstdint>
#include <string_view>

namespace Vorsa {

enum class HardCurrencyChangeValueType {
    NONE,
    BUY,
    CITY_MINING,
    WON_RACING,
    UPGRADE,
    HUNTING,
    TASKS,
    CHEST_PRIZE,
    OFFER,
    DAIILY_PRIZE,
};

namespace HardCurrencyChangeReason {
inline constexpr char none[] = "none";
inline constexpr char buy_new_floor[] = "buy_new_floor";
inline constexpr char buy_money[] = "buy_diamond";
inline constexpr char buy_chest[] = "buy_chest";
inline constexpr char buy_bonus[] = "buy_bonus";
inline constexpr char reward_for_hunting[] = "reward_for_hunting";
inline constexpr char city_mining[] = "city_mining";
inline constexpr char upgrade_farm[] = "upgrade_farm";
inline constexpr char bank_exchange[] = "bank_exchange";
inline constexpr char chest_prize[] = "chest_prize";
inline constexpr char tasks_prize[] = "tasks_prize";
inline constexpr char offer_reward[] = "offer_reward";
inline constexpr char race_prize[] = "race_prize";
inline constexpr char reward_for_upgrade[] = "reward_for_upgrade";
} // namespace HardCurrencyChangeReason

/// The player's wallet. Each append saves the balance, broadcasts it and returns it. Spending is a negative append,
/// and nothing stops at zero: the caller checks the price first. A `delay` is how many seconds the counters on screen
/// wait before they follow.
namespace PlayerState {

double GetMoneyCount();
double AppendMoneyCount(double change, float delay = 0);

int64_t GetDiamondsCount();
int64_t AppendDiamondsCount(int64_t change, HardCurrencyChangeValueType kind, std::string_view reason, float delay = 0);

double GetDetailsCount();
double AppendDetailsCount(double change);

double GetMinedDiamondsCount();
double AppendMinedDiamondsCount(double change);

/// The change to apply so that the balance stays a finite number.
double GetNonInfiniteChangeValue(double current, double change);

} // namespace PlayerState

} // namespace Vorsa

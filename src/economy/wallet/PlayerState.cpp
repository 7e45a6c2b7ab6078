/*
 * Keeps the player's four balances in the `DataHelper`, each under its own key, and holds no state
 * itself. An append changes the stored balance first and broadcasts afterwards, so listeners that
 * read the balance see the new one. Money and diamonds also report the new balance to the
 * achievements; the floating-point balances first pass their change through
 * `GetNonInfiniteChangeValue`.
 */
#include "economy/wallet/PlayerState.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/services/AchievementsUtils.h"
#include "economy/wallet/Money.h"

namespace Vorsa::PlayerState {

namespace {

// These keys name the stored balances, so changing one would make the game look for that balance
// in another place.
constexpr char MoneyKey[] = "PlayerState_money";
constexpr char DiamondsKey[] = "PlayerState_diamonds";
constexpr char DetailsKey[] = "PlayerState_details";
constexpr char MinedDiamondsKey[] = "PlayerState_mined_diamonds";

// Shared by the balances whose message carries no amounts; a listener has to read the new balance
// itself.
double AppendAndAnnounce(const char* key, double change, const char* message) {
    DataHelper& data = Context::DataHelper();
    const double balance = data.AppendDouble(key, GetNonInfiniteChangeValue(data.GetDouble(key), change));
    Messenger::Broadcast(message);
    return balance;
}

} // namespace

double GetMoneyCount() { return Context::DataHelper().GetDouble(MoneyKey); }

double AppendMoneyCount(double change, float delay) {
    // The message reports this limited change rather than the requested one, so that it agrees
    // with the balance sent along with it.
    const double applied = GetNonInfiniteChangeValue(GetMoneyCount(), change);
    const double balance = Context::DataHelper().AppendDouble(MoneyKey, applied);
    Messenger::Broadcast(MessageKeys::MoneyUpdated, Bundle()
                                                        .Set(MessageKeys::MoneyUpdatedValue, balance)
                                                        .Set(MessageKeys::MoneyChangeValue, applied)
                                                        .Set(MessageKeys::ValueUpdateDelay, delay));
    AchievementsUtils::OnMoneyAdded(balance);
    return balance;
}

int64_t GetDiamondsCount() { return Context::DataHelper().GetLong(DiamondsKey); }

int64_t AppendDiamondsCount(int64_t change, HardCurrencyChangeValueType, std::string_view, float delay) {
    const int64_t balance = Context::DataHelper().AppendLong(DiamondsKey, change);
    Messenger::Broadcast(MessageKeys::DiamondsUpdated, Bundle()
                                                           .Set(MessageKeys::DiamondsUpdatedValue, balance)
                                                           .Set(MessageKeys::DiamondsChangeValue, change)
                                                           .Set(MessageKeys::ValueUpdateDelay, delay));
    // Gets the whole balance, not the change, and runs after the listeners of the message;
    // spending comes through here too.
    AchievementsUtils::OnDiamondsAdded(balance);
    return balance;
}

double GetDetailsCount() { return Context::DataHelper().GetDouble(DetailsKey); }

double AppendDetailsCount(double change) {
    return AppendAndAnnounce(DetailsKey, change, MessageKeys::DetailsValueChanged);
}

double GetMinedDiamondsCount() { return Context::DataHelper().GetDouble(MinedDiamondsKey); }

double AppendMinedDiamondsCount(double change) {
    return AppendAndAnnounce(MinedDiamondsKey, change, MessageKeys::MinedDiamondsValueChanged);
}

// For example, 1.5e308 plus 1e308 would be infinite, so the change becomes about 2.8e307 and the
// balance lands on `MaxMoney`. A change that keeps the sum finite passes as it is, and one that is
// not a number becomes 0.
double GetNonInfiniteChangeValue(double current, double change) {
    if (std::isnan(change)) return 0;
    return std::isinf(current + change) ? MaxMoney - current : change;
}

} // namespace Vorsa::PlayerState

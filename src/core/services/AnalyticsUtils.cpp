/*
 * Turns game happenings into fixed event names and passes them to Send, which writes a log line
 * whose level depends on the flag in AnalyticsHelper. Of the arguments, only the currency affects
 * what is logged.
 */
#include "core/services/AnalyticsUtils.h"

#include "core/services/AnalyticsHelper.h"

#include <spdlog/spdlog.h>

namespace Vorsa::AnalyticsUtils {

namespace {

// Nothing is queued: an event that comes before the dependency check has succeeded is logged as
// failed and not repeated later.
void Send(std::string_view eventName) {
    if (AnalyticsHelper::AnalyticsInitialized())
        spdlog::info("Sending event with name \"{}\" was successful", eventName);
    else
        spdlog::warn("Sending event with name \"{}\" failed", eventName);
}

} // namespace

void SendRateOpened() { Send("RATED"); }

void SendEventOccurred(std::string_view) { Send("EVENT_OCCURED"); }

void SendComicsShownEvent(ComicsType) { Send("COMICS_SHOWN"); }

void SendCurrencySpent(CurrencyType currency, double) {
    Send(currency == CurrencyType::Money ? "MONEY_SPENT" : currency == CurrencyType::Diamonds ? "DIAMONDS_SPENT" : "");
}

void SendLocationPurchased(LocationType, double price) {
    // A purchase gives two events, first what was bought and then the currency spent, here
    // LOCATION_PURCHASED and MONEY_SPENT.
    Send("LOCATION_PURCHASED");
    SendCurrencySpent(CurrencyType::Money, price);
}

void SendWorkplacePurchased(LocationType, const Workplace&, double price, CurrencyType currency) {
    Send(currency == CurrencyType::Diamonds ? "WORKPLACE_PURCHASED_FOR_DIAMONDS" : "WORKPLACE_PURCHASED_FOR_MONEY");
    // Passes the same currency on, so a purchase for diamonds is followed by DIAMONDS_SPENT.
    SendCurrencySpent(currency, price);
}

void SendWorkplaceUpgradePurchased(LocationType, const Workplace&, int64_t, double price) {
    Send("UPGRADE_PURCHASED");
    SendCurrencySpent(CurrencyType::Money, price);
}

void SendAdsShown(std::string_view) { Send("ADS_VIDEO_SHOWN"); }

} // namespace Vorsa::AnalyticsUtils

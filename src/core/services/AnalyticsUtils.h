#pragma once

#include "core/scenes/LocationType.h"

#include <cstdint>
#include <string_view>

namespace Vorsa {

enum class ComicsType;
struct Workplace;

/// The points at which the game reports an event. Each writes the event's name to the log and sends nothing.
namespace AnalyticsUtils {

enum class CurrencyType { Money, Diamonds };

void SendRateOpened();
void SendEventOccurred(std::string_view eventName);
void SendComicsShownEvent(ComicsType comics);
void SendCurrencySpent(CurrencyType currency, double count);
void SendLocationPurchased(LocationType location, double price);
void SendWorkplacePurchased(LocationType location, const Workplace& workplace, double price, CurrencyType currency);
void SendWorkplaceUpgradePurchased(LocationType location, const Workplace& workplace, int64_t levels, double price);
void SendAdsShown(std::string_view place);

} // namespace AnalyticsUtils
} // namespace Vorsa

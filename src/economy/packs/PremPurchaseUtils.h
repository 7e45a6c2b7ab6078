#pragma once

#include "economy/packs/PremPurchaseType.h"
#include "economy/setup/OffersConfig.h"

#include <cstdint>

namespace Vorsa {

struct BonusesSetup;

/// What each pack holds, and which of the lasting ones the player owns.
namespace PremPurchaseUtils {

bool IsPurchased(PremPurchaseType type);
void SetPurchased(PremPurchaseType type, bool purchased);
/// Grants the pack and those it includes. One that is already owned gives no diamonds or chests again. Only an offer
/// needs the catalogue. Throws `std::out_of_range` for a value that is no pack.
void ApplyPurchase(PremPurchaseType purchaseType, const BonusesSetup* bonusesSetup);
void OnOfferPurchased(OfferType type, const BonusesSetup* bonusesSetup);

int64_t GetDiamondsCount(PremPurchaseType type);
int64_t GetBronzeChestsCount(PremPurchaseType type);
int64_t GetGoldChestsCount(PremPurchaseType type);
int64_t GetPlatinumPacksCount(PremPurchaseType type);

} // namespace PremPurchaseUtils

} // namespace Vorsa

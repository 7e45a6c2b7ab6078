/*
 * Prices the floors of a location and creates the records of new workplaces. Prices come from the
 * floor table, with a power formula for numbers past its end. InitializeIfNeed gives a location
 * its first carriers, and BuyRobbery adds one floor at a time; both build the record through one
 * template and then store it.
 */
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "core/services/AchievementsUtils.h"
#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "economy/balance/FloorTable.h"
#include "economy/balance/GameBalance.h"
#include "economy/setup/LocationData.h"
#include "economy/setup/WorkplacesViewSetup.h"
#include "engine/math/Saturate.h"

#include <cmath>

namespace Vorsa::GameBalance {

namespace {

template <class Kind>
std::shared_ptr<Kind> NewWorkplace(const LocationData& location, int64_t number, const WorkplacesViewSetup& viewSetup) {
    // Capacity, speed, workers and next prices are not set here; InitializeWorkplace derives them
    // from Level and Number.
    auto workplace = std::make_shared<Kind>();
    workplace->LocationType = location.Type;
    workplace->Level = 1;
    workplace->Number = number;
    workplace->Purchased = true;
    workplace->NameKey = viewSetup.RandomWorkerNameKey();
    return workplace;
}

} // namespace

double GetWorkplacePrice(const WorkplaceSetup& setup, int64_t number) {
    const FloorScale* floor = FindFloorScale(number);
    const double price =
        floor ? setup.BaseWorkplacePrice_ * floor->price + floor->extraPrice
              : setup.BaseWorkplacePrice_ * PriceBeyondFloorTable * std::pow(20.0, FloorsBeyondTable(number));
    // The ratio is applied last, so it multiplies a table floor's extraPrice as well as its base
    // part.
    return price * std::pow(setup.PriceRatio, static_cast<double>(number));
}

int64_t GetWorkplacePriceDiamonds(const WorkplaceSetup& setup, int64_t number) {
    // A plain cast of a float outside the range of int64_t would be undefined.
    return SaturateCast<int64_t>(setup.BaseDiamondsPrice + setup.BaseDiamondPriceGrow * static_cast<float>(number));
}

void InitializeIfNeed(const LocationData& location, const WorkplacesViewSetup& viewSetup) {
    VorsaDataHelper& data = VorsaContext::DataHelper();
    // Each kind is checked by itself, so a stored workplace is never replaced. The broadcast goes
    // out even when both existed.
    if (!data.GetDeliveringWorkplace(location.Type)) data.Set(NewWorkplace<Delivering>(location, 1, viewSetup));
    if (!data.GetCollectingWorkplace(location.Type)) data.Set(NewWorkplace<Collecting>(location, 1, viewSetup));
    Messenger::Broadcast(MessageKeys::LocationInitialized);
}

std::shared_ptr<Robbery> BuyRobbery(const LocationData& location, int64_t number, const WorkplacesViewSetup& viewSetup,
                                    int skinNumber) {
    auto floor = NewWorkplace<Robbery>(location, number, viewSetup);
    floor->SkinNumber = skinNumber;
    VorsaContext::DataHelper().Set(floor);
    AchievementsUtils::OnWorkplacePurchased();
    return floor;
}

} // namespace Vorsa::GameBalance

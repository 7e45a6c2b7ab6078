#include "location/hud/PriceColor.h"

#include "economy/VorsaContext.h"
#include "economy/setup/SettingsHolder.h"
#include "location/UpgradeDiscountSettings.h"

namespace Vorsa {

Color PriceColor(bool affordable, Color normal, double discountMult) {
    if (!affordable) return {1, 0, 0, 1};
    return discountMult < 1 ? VorsaContext::SettingsHolder().UpgradeDiscountSettings->Color : normal;
}

} // namespace Vorsa

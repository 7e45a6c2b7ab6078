#include "location/hud/PriceColor.h"

#include "economy/VorsaContext.h"
#include "economy/setup/SettingsHolder.h"
#include "engine/render/Label.h"
#include "location/UpgradeDiscountSettings.h"

namespace Vorsa {

void ColorPrice(Label& label, bool affordable, Color normal, double discountMult) {
    if (!affordable)
        label.color = {1, 0, 0, 1};
    else
        label.color = discountMult < 1 ? VorsaContext::SettingsHolder().UpgradeDiscountSettings->Color : normal;
    // Pure red is hard to read on the dark plates without a pale edge.
    label.outlineColor = Color::Hex(affordable ? 0x1d1533 : 0xfff1e6);
}

} // namespace Vorsa

/*
 * Fills one prize view with picture, time and bonus strength, for the reel's slots and for the win
 * card alike.
 */
#include "progression/wheel/RouletteItemView.h"

#include "core/text/NumberText.h"
#include "economy/VorsaContext.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/setup/SettingsHolder.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "progression/wheel/RoulettePrizesConfig.h"
#include "ui/localization/LocaleHelper.h"

namespace Vorsa {

std::string RouletteItemView::DurationText(int64_t seconds) {
    constexpr int64_t Minute = 60;
    constexpr int64_t Hour = 60 * Minute;
    // Exactly 3600 seconds still reads as 60 minutes; 5400 reads as 1 hour, as the division drops
    // the rest.
    const bool inHours = seconds > Hour;
    return std::to_string(seconds / (inHours ? Hour : Minute)) +
           Context::LocaleHelper().GetText(inHours ? "COMMON_HOUR_SHORT" : "COMMON_MINUTE_SHORT");
}

void RouletteItemView::SetupView(const RoulettePrize& prize) const {
    _prizeImage->picture = prize._prizeSprite;
    _prizeDurationText->SetText(DurationText(prize.TimeSeconds));
    const BonusData* bonus = VorsaContext::SettingsHolder().BonusesSetup->Find(prize.BonusType);
    // Cleared when no bonus matches, since the reused win card would otherwise keep the previous
    // prize's ratio.
    _ratioText->SetText(bonus ? "x" + NumberText::Format(bonus->WholeRatio()) : "");
}

} // namespace Vorsa

/*
 * Creates the next spot under its own node; two spots would appear in the order 0, 1, 0.
 */
#include "core/adverts/HouseAdvertPresenter.h"

#include "platform/Platform.h"
#include "platform/services/HouseAds.h"

namespace Vorsa {

void HouseAdvertPresenter::OnLateFrame() {
    // The check for empty `_spots` also keeps the modulo from dividing by zero.
    if (!_advert && !_spots.empty() && Platform::Current().Ads().NowShowing() != HouseAds::Showing::Nothing)
        _advert = &_spots[_shownCount++ % _spots.size()].Instantiate(&GetNode());
}

} // namespace Vorsa

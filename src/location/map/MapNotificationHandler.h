#pragma once

#include "engine/content/Config.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Vorsa {

class LocationDataContainer;
class TutorialUiPointer;
enum class LockType;

/// Points at the map button while another location is affordable, and when something on the map has just opened.
class MapNotificationHandler : public Component {
    void OnStart() override;
    void CheckMoney();
    void OnLockChanged(LockType lock);
    void SetShown(bool shown);

    Ref<TutorialUiPointer> _tutorialUiPointer;
    Config<LocationDataContainer> _locationDataContainer;
    std::vector<LockType> _mapLockTypes;
    bool _viewShowed = false;
    /// A lock raised the pointer, so money no longer decides.
    bool _viewShowedByMiniGame = false;
    BOOST_DESCRIBE_CLASS(MapNotificationHandler, (Component), (), (),
                         (_tutorialUiPointer, _locationDataContainer, _mapLockTypes))
};

} // namespace Vorsa

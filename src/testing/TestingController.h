#pragma once

#include "core/scenes/LocationType.h"
#include "engine/scene/Component.h"
#include "story/locks/LockType.h"
#include "testing/TestingDialogListElementData.h"

namespace Vorsa {

/// The developers' cheats, as the rows of the testing dialog's three tabs.
class TestingController : public Component {
public:
    static constexpr char TEST_MODE_PREF[] = "TestingContoller_testing_mode";

    /// In test mode a dialog stands in for every advert.
    static bool GetTestModeState();
    static void SetTestModeState(bool enabled);

    static TestingItems GetDataElements();
    TestingItems GetLocationElements() const;
    TestingItems GetSidebuttonsElements() const;

private:
    void OnCreated() override;

    std::vector<LocationType> _buyableLocationTypes;
    std::vector<std::string> _buyableLocationNames;
    std::vector<LockType> _specialLocationTypes;
    std::vector<std::string> _specialLocationNames;
    std::vector<LockType> _sidebuttonsTypes;
    std::vector<std::string> _sidebuttonsNames;

    BOOST_DESCRIBE_CLASS(TestingController, (Component), (), (),
                         (_buyableLocationTypes, _buyableLocationNames, _specialLocationTypes, _specialLocationNames,
                          _sidebuttonsTypes, _sidebuttonsNames))
};

} // namespace Vorsa

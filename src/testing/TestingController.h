#pragma once

#include "core/scenes/LocationType.h"
#include "engine/scene/Component.h"
#include "story/locks/LockType.h"
#include "testing/TestingDialogListElementData.h"

namespace Vorsa {

/// The developers' cheats, as the rows of the testing dialog's three tabs, and the test mode, in which a dialog stands
/// in for every advert.
class TestingController : public Component {
public:
    static constexpr char TEST_MODE_PREF[] = "TestingContoller_testing_mode";

    /// The test mode in force; the advert service reads it.
    static bool TestingModeEnabled();
    static void TestingModeEnabled(bool enabled);
    /// The controller that the testing dialog uses: the first to wake while no other lived.
    static TestingController* Instance();

    /// The stored test mode.
    static bool GetTestModeState();
    static void SetTestModeState(bool enabled);

    /// Each tab's rows, made when first asked for and kept.
    const TestingItems& GetDataElements();
    const TestingItems& GetLocationElements();
    const TestingItems& GetSidebuttonsElements();

    void GiveMoney();
    void ClearMoney();
    void GiveDiamonds();
    void ClearDiamonds();
    void GiveMinedDiamonds();
    void ClearMinedDiamonds();
    void GiveDetails();
    void ClearDetails();
    void CreateManager(bool special);
    void ClearManagers();
    void ClearGlobalCapacityBoosts();
    void ClearData();
    void ClearWithoutTutorial();
    void RebirthGame();
    void UnlockRoulette();

private:
    void OnCreated() override;
    void AssignDataListElements();
    void AssignLocationListElements();
    void AssignSideButtonsListElements();

    /// What the Add buttons add.
    int64_t _currentIncriment = 10'000'000'000;
    std::vector<LocationType> _buyableLocationTypes;
    std::vector<std::string> _buyableLocationNames;
    std::vector<LockType> _specialLocationTypes;
    std::vector<std::string> _specialLocationNames;
    std::vector<LockType> _sidebuttonsTypes;
    std::vector<std::string> _sidebuttonsNames;
    TestingItems _dataElementsData;
    TestingItems _locationElementsData;
    TestingItems _otherElementsData;

    BOOST_DESCRIBE_CLASS(TestingController, (Component), (), (),
                         (_buyableLocationTypes, _buyableLocationNames, _specialLocationTypes, _specialLocationNames,
                          _sidebuttonsTypes, _sidebuttonsNames))
};

} // namespace Vorsa

/*
 * Builds the rows of the testing dialog and carries out what they trigger. A tab's list is filled
 * on the first request with callbacks, which pass the change on to the wallet, the managers, the
 * locks or the saved data. The test mode exists twice: stored in the saved data, and in force for
 * the run in state that controllers share. A controller copies the first to the second when it is
 * created, and SetTestModeState changes both.
 */
#include "testing/TestingController.h"

#include "core/scenes/SceneLoader.h"
#include "economy/VorsaContext.h"
#include "economy/balance/GameBalance.h"
#include "economy/balance/ManagerUtils.h"
#include "economy/bonuses/GlobalCapacityBoostController.h"
#include "economy/setup/SettingsHolder.h"
#include "economy/wallet/PlayerState.h"
#include "engine/math/Saturate.h"
#include "engine/scene/Find.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "testing/TestingUtils.h"
#include "ui/dialogs/VorsaDialogsContainer.h"

#include <algorithm>

namespace Vorsa {
namespace {

using enum TestDialogListElementType;
using namespace PlayerState;

/// What would be the controller's statics, for one run.
struct TestingState {
    bool _testingModeEnabled = false;
    Ref<TestingController> instance;
};

const LocationDataContainer& Locations() { return *VorsaContext::SettingsHolder().LocationDataContainer; }

void AppendDiamonds(int64_t change) {
    AppendDiamondsCount(change, HardCurrencyChangeValueType::NONE, HardCurrencyChangeReason::none);
}

// Loads the scene that is current when the row is tapped, not the one in which the rows were
// built.
void ReloadLevel() { Context::SceneLoader().LoadScene(PerRun<Scenes>().Current()); }

void Append(TestingItems& items, const TestingItems& more) { std::ranges::copy(more, std::back_inserter(items)); }

} // namespace

bool TestingController::TestingModeEnabled() { return PerRun<TestingState>()._testingModeEnabled; }

// Changes the mode in force only; the stored one stays as it was.
void TestingController::TestingModeEnabled(bool enabled) { PerRun<TestingState>()._testingModeEnabled = enabled; }

TestingController* TestingController::Instance() { return PerRun<TestingState>().instance.Get(); }

void TestingController::OnCreated() {
    // The local name refers to the shared slot itself, so the assignment reaches later callers of
    // Instance(). A second controller leaves a living first one in place but still refreshes the
    // mode below.
    if (Ref<TestingController>& instance = PerRun<TestingState>().instance; !instance) instance = this;
    TestingModeEnabled(GetTestModeState());
}

bool TestingController::GetTestModeState() { return Context::DataHelper().GetLong(TEST_MODE_PREF) == 1; }

void TestingController::SetTestModeState(bool enabled) {
    Context::DataHelper().SetLong(TEST_MODE_PREF, enabled ? 1 : 0);
    TestingModeEnabled(enabled);
}

void TestingController::GiveMoney() { AppendMoneyCount(GetMoneyCount() * GetMoneyCount() + _currentIncriment); }
void TestingController::ClearMoney() { AppendMoneyCount(-GetMoneyCount()); }
// The sum is held at the int64_t limit, since overflow of a plain signed sum is undefined.
void TestingController::GiveDiamonds() { AppendDiamonds(SaturatingAdd(GetDiamondsCount(), _currentIncriment)); }
// Subtracting from 0 with saturation also copes with the lowest int64_t, whose plain negation
// would overflow.
void TestingController::ClearDiamonds() { AppendDiamonds(SaturatingSubtract(0, GetDiamondsCount())); }
void TestingController::GiveMinedDiamonds() { AppendMinedDiamondsCount(GetMinedDiamondsCount() + _currentIncriment); }
void TestingController::ClearMinedDiamonds() { AppendMinedDiamondsCount(-GetMinedDiamondsCount()); }
void TestingController::GiveDetails() { AppendDetailsCount(GetDetailsCount() + _currentIncriment); }
void TestingController::ClearDetails() { AppendDetailsCount(-GetDetailsCount()); }
void TestingController::CreateManager(bool special) { ManagerUtils::CreateManager(Locations(), special); }

void TestingController::ClearManagers() {
    for (const auto& manager : VorsaContext::DataHelper().GetAllFreeManagers())
        VorsaContext::DataHelper().Delete(manager);
}

void TestingController::ClearGlobalCapacityBoosts() { VorsaContext::GlobalCapacityBoostController().ClearBoosts(); }

void TestingController::ClearData() {
    // Cleared before the load, so that MainScene starts from the emptied data.
    Context::DataHelper().Clear();
    Context::SceneLoader().LoadScene("MainScene");
}

void TestingController::ClearWithoutTutorial() { ClearData(); }

void TestingController::RebirthGame() { GameBalance::RebirthGame(); }

void TestingController::UnlockRoulette() {
    // Without a dialogs container to be found, the tap does nothing.
    if (auto* dialogs = Find<VorsaDialogsContainer>()) dialogs->ShowRouletteDialog();
}

const TestingItems& TestingController::GetDataElements() {
    if (_dataElementsData.empty()) AssignDataListElements();
    return _dataElementsData;
}

const TestingItems& TestingController::GetLocationElements() {
    // An empty list means not built yet. The three fixed rows keep it from being empty afterwards,
    // so changes to the type and name lists after the first request add no rows.
    if (_locationElementsData.empty()) AssignLocationListElements();
    return _locationElementsData;
}

const TestingItems& TestingController::GetSidebuttonsElements() {
    if (_otherElementsData.empty()) AssignSideButtonsListElements();
    return _otherElementsData;
}

void TestingController::AssignDataListElements() {
    // Turns a member function into a callback. The pointer to the controller and the method are
    // both copied, so the callback may outlive this function, but it must not be called after the
    // controller is gone.
    const auto run = [this](void (TestingController::*cheat)()) { return [this, cheat] { (this->*cheat)(); }; };
    using Self = TestingController;
    // An AddRemove row takes two callbacks, giving first and clearing second; a Click row takes
    // one. CreateManager needs an argument and so has lambdas of its own instead of going through
    // run.
    _dataElementsData = {{"Money", AddRemove, run(&Self::GiveMoney), run(&Self::ClearMoney)},
                         {"Diamonds", AddRemove, run(&Self::GiveDiamonds), run(&Self::ClearDiamonds)},
                         {"Mined Diamonds", AddRemove, run(&Self::GiveMinedDiamonds), run(&Self::ClearMinedDiamonds)},
                         {"Car Details", AddRemove, run(&Self::GiveDetails), run(&Self::ClearDetails)},
                         {"Give Default Manager", Click, [this] { CreateManager(false); }},
                         {"Give Special Manager", Click, [this] { CreateManager(true); }},
                         {"Clear Managers", Click, run(&Self::ClearManagers)},
                         {"Clear Capacity Boosts", Click, run(&Self::ClearGlobalCapacityBoosts)},
                         {"Clear Data", Click, run(&Self::ClearData)},
                         {"Clear Data Without Tutorial", Click, run(&Self::ClearWithoutTutorial)},
                         {"Rebirth Game", Click, run(&Self::RebirthGame)}};
}

void TestingController::AssignLocationListElements() {
    using namespace TestingUtils;
    // buyAll(true) and buyAll(false) are the on and off callbacks of one Check row. The type list
    // is read through the controller at each tap, not copied.
    const auto buyAll = [this](bool bought) {
        return [this, bought] { UpdateAllBuyableLocationsLockState(Locations(), _buyableLocationTypes, bought); };
    };
    const auto openAll = [this](bool open) {
        return [this, open] { UpdateAllSpecialLocationsLockState(_specialLocationTypes, open); };
    };
    _locationElementsData = {{"Reload Level", Click, ReloadLevel},
                             {"Unlock All Buyable Locations", Check, buyAll(true), buyAll(false),
                              [this] { return CheckBuyableLocations(_buyableLocationTypes); }},
                             {"Unlock All Special Locations", Check, openAll(true), openAll(false),
                              [this] { return CheckSpecialLocations(_specialLocationTypes); }}};
    Append(_locationElementsData, GenerateDialogElementsDataFromLocationList(Check, _buyableLocationTypes,
                                                                             _buyableLocationNames, Locations()));
    Append(_locationElementsData,
           GenerateDialogElementsFromLockList(Check, _specialLocationTypes, _specialLocationNames));
}

void TestingController::AssignSideButtonsListElements() {
    _otherElementsData = {
        {"Testing Mode", Check, [] { SetTestModeState(true); }, [] { SetTestModeState(false); }, GetTestModeState}};
    // Locks become Click rows here, while the location tab has the same generator make Check rows
    // for its special locations.
    Append(_otherElementsData,
           TestingUtils::GenerateDialogElementsFromLockList(Click, _sidebuttonsTypes, _sidebuttonsNames));
    _otherElementsData.push_back({"Unlock Roulette", Click, [this] { UnlockRoulette(); }});
}

} // namespace Vorsa

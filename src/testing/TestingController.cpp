#include "testing/TestingController.h"

#include "core/adverts/AdsHelper.h"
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

constexpr int64_t Increment = 10'000'000'000;

const LocationDataContainer& Locations() { return *VorsaContext::SettingsHolder().LocationDataContainer; }

void AppendDiamonds(int64_t change) {
    AppendDiamondsCount(change, HardCurrencyChangeValueType::NONE, HardCurrencyChangeReason::none);
}

void GiveMoney() { AppendMoneyCount(GetMoneyCount() * GetMoneyCount() + Increment); }
void ClearMoney() { AppendMoneyCount(-GetMoneyCount()); }
void GiveDiamonds() { AppendDiamonds(SaturatingAdd(GetDiamondsCount(), Increment)); }
void ClearDiamonds() { AppendDiamonds(SaturatingSubtract(0, GetDiamondsCount())); }
void GiveMinedDiamonds() { AppendMinedDiamondsCount(GetMinedDiamondsCount() + Increment); }
void ClearMinedDiamonds() { AppendMinedDiamondsCount(-GetMinedDiamondsCount()); }
void GiveDetails() { AppendDetailsCount(GetDetailsCount() + Increment); }
void ClearDetails() { AppendDetailsCount(-GetDetailsCount()); }

void ClearManagers() {
    for (const auto& manager : VorsaContext::DataHelper().GetAllFreeManagers())
        VorsaContext::DataHelper().Delete(manager);
}

void ClearGlobalCapacityBoosts() { VorsaContext::GlobalCapacityBoostController().ClearBoosts(); }

void ClearData() {
    Context::DataHelper().Clear();
    Context::SceneLoader().LoadScene("MainScene");
}

void ReloadLevel() { Context::SceneLoader().LoadScene(PerRun<Scenes>().Current()); }

void UnlockRoulette() {
    if (auto* dialogs = Find<VorsaDialogsContainer>()) dialogs->ShowRouletteDialog();
}

void Append(TestingItems& items, const TestingItems& more) { std::ranges::copy(more, std::back_inserter(items)); }

} // namespace

void TestingController::OnCreated() { Context::AdsHelper().testingMode = GetTestModeState(); }

bool TestingController::GetTestModeState() { return Context::DataHelper().GetLong(TEST_MODE_PREF) == 1; }

void TestingController::SetTestModeState(bool enabled) {
    Context::DataHelper().SetLong(TEST_MODE_PREF, enabled ? 1 : 0);
    Context::AdsHelper().testingMode = enabled;
}

TestingItems TestingController::GetDataElements() {
    return {{"Money", AddRemove, GiveMoney, ClearMoney},
            {"Diamonds", AddRemove, GiveDiamonds, ClearDiamonds},
            {"Mined Diamonds", AddRemove, GiveMinedDiamonds, ClearMinedDiamonds},
            {"Car Details", AddRemove, GiveDetails, ClearDetails},
            {"Give Default Manager", Click, [] { ManagerUtils::CreateManager(Locations(), false); }},
            {"Give Special Manager", Click, [] { ManagerUtils::CreateManager(Locations(), true); }},
            {"Clear Managers", Click, ClearManagers},
            {"Clear Capacity Boosts", Click, ClearGlobalCapacityBoosts},
            {"Clear Data", Click, ClearData},
            {"Clear Data Without Tutorial", Click, ClearData},
            {"Rebirth Game", Click, GameBalance::RebirthGame}};
}

TestingItems TestingController::GetLocationElements() const {
    using namespace TestingUtils;
    const auto buyAll = [this](bool bought) {
        return [this, bought] { UpdateAllBuyableLocationsLockState(Locations(), _buyableLocationTypes, bought); };
    };
    const auto openAll = [this](bool open) {
        return [this, open] { UpdateAllSpecialLocationsLockState(_specialLocationTypes, open); };
    };
    TestingItems items{{"Reload Level", Click, ReloadLevel},
                       {"Unlock All Buyable Locations", Check, buyAll(true), buyAll(false),
                        [this] { return CheckBuyableLocations(_buyableLocationTypes); }},
                       {"Unlock All Special Locations", Check, openAll(true), openAll(false),
                        [this] { return CheckSpecialLocations(_specialLocationTypes); }}};
    Append(items, GenerateDialogElementsDataFromLocationList(Check, _buyableLocationTypes, _buyableLocationNames,
                                                             Locations()));
    Append(items, GenerateDialogElementsFromLockList(Check, _specialLocationTypes, _specialLocationNames));
    return items;
}

TestingItems TestingController::GetSidebuttonsElements() const {
    TestingItems items{
        {"Testing Mode", Check, [] { SetTestModeState(true); }, [] { SetTestModeState(false); }, GetTestModeState}};
    Append(items, TestingUtils::GenerateDialogElementsFromLockList(Click, _sidebuttonsTypes, _sidebuttonsNames));
    items.push_back({"Unlock Roulette", Click, UnlockRoulette});
    return items;
}

} // namespace Vorsa

#include "economy/SaveRepair.h"

#include "economy/VorsaContext.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/setup/SettingsHolder.h"
#include "economy/wallet/Money.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>
#include <set>

namespace Vorsa {

namespace {

constexpr int64_t Unlimited = std::numeric_limits<int64_t>::max();
/// Far above any manager's skill, yet low enough for the workers' timing to stay sound.
constexpr float HighestSkill = 10;

template <class Value> void Correct(std::string_view field, Value& value, std::type_identity_t<Value> sound) {
    if (value == sound) return;
    spdlog::warn("[SaveRepair] {} is out of range in the saved game", field);
    value = sound;
}

template <class Value>
void Limit(std::string_view field, Value& value, std::type_identity_t<Value> min, std::type_identity_t<Value> max) {
    Correct(field, value, value >= min ? std::min(value, max) : min);
}

void RepairLocation(VorsaDataHelper& store, const LocationData& data) {
    if (const auto location = store.GetLocation(data.Type)) {
        if (data.Type == LocationType::City) Correct("Location.Purchased", location->Purchased, true);
        Limit("Location.ManagerPurchasesCount", location->ManagerPurchasesCount, 0, Unlimited);
    }
    int64_t floors = 0;
    for (const auto& workplace : store.GetAllWorkplaces(data.Type)) {
        const bool isFloor = workplace->Kind() == WorkplaceKind::Robbery;
        if (isFloor && ++floors > data.MaxRobberyCount)
            Correct("The number of floors", workplace->LocationType, LocationType::None);
        Correct("Workplace.Purchased", workplace->Purchased, true);
        if (!isFloor || workplace->Number < 1 || workplace->Number > data.MaxRobberyCount)
            Correct("Workplace.Number", workplace->Number, isFloor ? floors : 1);
        Limit("Workplace.Level", workplace->Level, 1, Unlimited);
        Limit("Workplace.BagMoney", workplace->BagMoney, 0, MaxMoney);
    }
}

void RepairManagers(VorsaDataHelper& store, const std::vector<const LocationData*>& locations) {
    for (const auto& manager : store.Get<Manager>()) {
        if (std::ranges::find(locations, manager->LocationType, &LocationData::Type) == locations.end())
            Correct("Manager.LocationType", manager->LocationType, locations.front()->Type);
        Limit("Manager.BonusValue", manager->BonusValue, 0, HighestSkill);
    }
}

void RepairBonuses(VorsaDataHelper& store, const BonusesSetup& catalogue) {
    const int fastest = std::ranges::max(catalogue.BonusesData, {}, &BonusData::SpeedRatio).SpeedRatio;
    const int largest = std::ranges::max(catalogue.BonusesData, {}, &BonusData::CapacityRatio).CapacityRatio;
    std::set<std::pair<LocationType, BonusType>> running;
    for (const auto& bonus : store.GetAllBonuses()) {
        Limit("Bonus.SpeedRatio", bonus->SpeedRatio, 1, static_cast<float>(fastest));
        Limit("Bonus.CapacityRatio", bonus->CapacityRatio, 1, largest);
        // Speeds multiply, which only stays finite because a location runs one bonus of each type.
        const bool mayRun = bonus->StartTime != 0 && catalogue.Find(bonus->Type) &&
                            running.emplace(bonus->LocationType, bonus->Type).second;
        if (!mayRun) Correct("Bonus.LocationType", bonus->LocationType, LocationType::None);
    }
}

void RepairRecords() {
    VorsaDataHelper& store = VorsaContext::DataHelper();
    const SettingsHolder& settings = VorsaContext::SettingsHolder();
    const auto locations = settings.LocationDataContainer->GetAll();
    for (const LocationData* location : locations) RepairLocation(store, *location);
    RepairManagers(store, locations);
    RepairBonuses(store, *settings.BonusesSetup);
}

} // namespace

void SaveRepair::OnCreated() {
    if (!Context::DataHelper().IsOpen()) return;
    RepairRecords();
    Context::DataHelper().Replaced.Add(this, RepairRecords);
}

} // namespace Vorsa

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Vorsa {

class LocationDataContainer;
class WantedPersonsViewSetup;
struct BonusesSetup;
struct WantedPerson;

/// The rules of the hunt: who is on offer and at what price, and how a hunt starts and ends. They move no money.
namespace WantedUtils {

using Persons = std::vector<std::shared_ptr<WantedPerson>>;

/// Replaces offers older than eight hours, prices the others anew and fills the stored list up to five.
void UpdatePersonsIfNeed(const LocationDataContainer& locations, const WantedPersonsViewSetup& viewSetup,
                         const BonusesSetup& bonuses);
/// A new, unstored person with a face that none of `listed` has.
std::shared_ptr<WantedPerson> GetRandomWantedPerson(const LocationDataContainer& locations,
                                                    const WantedPersonsViewSetup& viewSetup,
                                                    const BonusesSetup& bonuses, const Persons& listed);
double GetPrice(const LocationDataContainer& locations, const WantedPerson& person);

/// The person being hunted, or caught and not yet paid for; null when there is none.
std::shared_ptr<WantedPerson> GetCurrentPerson();
/// Ticks until the end of a started hunt; 0 or less once it is over.
int64_t GetTimeLeft(const WantedPerson& person);
void StartSearch(const std::shared_ptr<WantedPerson>& person);
void CompleteSearch(const std::shared_ptr<WantedPerson>& person);

/// Whether the end of the current hunt has been announced.
bool IsNotificationShown();
void SetNotificationShown(bool shown);

bool HasWeapon(int weaponNumber);
void CollectWeapon(int weaponNumber);

} // namespace WantedUtils

} // namespace Vorsa

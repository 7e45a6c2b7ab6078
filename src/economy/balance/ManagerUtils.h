#pragma once

#include "economy/records/Manager.h"

#include <memory>

namespace Vorsa {

class LocationDataContainer;

namespace ManagerUtils {

/// A new saved manager of a random location, owned or not, with a random look, name and skill.
std::shared_ptr<Manager> CreateManager(const LocationDataContainer& locations, bool isSpecial);

} // namespace ManagerUtils

/// A manager's skill as a factor: 1 plus the bonus for the skill they have; 1 for any other, and for no manager.
namespace ManagerExtentions {

float GetMoveDurationDivider(const Manager* manager);
float GetCapacityMultiplier(const Manager* manager);
float GetRobberyDurationDivider(const Manager* manager);
float GetAdditionalMoneyMultiplier(const Manager* manager);
float GetBagActionDurationDivider(const Manager* manager);

} // namespace ManagerExtentions

} // namespace Vorsa

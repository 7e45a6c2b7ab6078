#pragma once

#include <boost/describe/enum.hpp>

namespace Vorsa {

BOOST_DEFINE_ENUM_CLASS(CityUpgradeType, City, Boat, Farm)

/// The levels of the city screen's three lines, and the prices and incomes that follow from them.
namespace CityBalance {

/// The stored level, within what a line can reach.
int GetLevel(CityUpgradeType line);
void SetLevel(CityUpgradeType line, int level);
/// Stores a level that a damaged or edited save holds beyond what a line can reach as the highest, with a log line.
void RepairLevels();

/// Of the line's next level, in its own currency: money, details or diamonds.
double GetUpgradePrice(CityUpgradeType line);
/// The details that the town makes in so many days.
double GetIncome(double days);
/// The diamonds that the farm grows in so many days.
double GetDiamondsIncome(double days);

} // namespace CityBalance

} // namespace Vorsa

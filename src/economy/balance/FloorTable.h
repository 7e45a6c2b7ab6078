#pragma once

#include <array>
#include <cstdint>

namespace Vorsa {

/// How a robbery floor scales its location's base values.
struct FloorScale {
    double capacity;
    double price;
    double extraPrice = 0; ///< Added to the floor's own price, as a hurdle after every five floors.
};

inline constexpr std::array<FloorScale, 30> FloorTable{{
    {50, 1},
    {50, 260},
    {500, 7800},
    {5000, 156000},
    {50000, 3120000},
    {1.5e7, 6.24e8, 6.24e8},
    {1.5e8, 1.25e10},
    {1.5e9, 2.5e11},
    {1.5e10, 4.99e12},
    {1.5e11, 9.98e13},
    {3e14, 2e17, 3.98e16},
    {1.5e16, 7.98e18},
    {1.5e17, 3.98e20},
    {1.5e18, 7.98e21},
    {1.5e19, 1.6e23},
    {3e23, 3.17e27, 9.57e25},
    {3e24, 6.37e28},
    {3e25, 1.28e30},
    {3e26, 2.56e31},
    {3e27, 5.1e32},
    {3e31, 5.1e36, 4.58e37},
    {2.25e34, 5.1e38},
    {1.7e37, 5.1e40},
    {1.25e40, 5.1e42},
    {9.5e42, 5.1e44},
    {9.5e46, 5.1e52, 3.82e53},
    {7e49, 5.1e54},
    {5e52, 7.64e58},
    {3.5e55, 1.53e62},
    {3e58, 3.82e65},
}};

/// The price scale from which floors beyond the table grow.
inline constexpr double PriceBeyondFloorTable = 9.82e65;

/// Null for a floor beyond the table.
inline const FloorScale* FindFloorScale(int64_t number) {
    return number >= 1 && number <= std::ssize(FloorTable) ? &FloorTable[static_cast<size_t>(number - 1)] : nullptr;
}

inline double FloorsBeyondTable(int64_t number) { return static_cast<double>(number) - FloorTable.size(); }

} // namespace Vorsa

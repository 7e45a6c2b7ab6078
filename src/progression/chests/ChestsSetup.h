#pragma once

#include "economy/prizes/ChestType.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Vorsa {

class Node;
struct Value;

/// What one kind of chest may hold. The chances are for each item and should add up to 1.
struct Chest {
    ChestType Type = ChestType::NONE;
    /// Includes the assured managers.
    int ItemsCount = 0;
    float MoneyChance = 0;
    /// In diamond prices.
    float MinMoneyTimeMinutes = 0;
    float MaxMoneyTimeMinutes = 0;
    float DiamondsChance = 0;
    int64_t MinDiamonds = 0;
    /// Never drawn itself, unless it equals the minimum.
    int64_t MaxDiamonds = 0;
    float BonusChance = 0;
    float BonusesSetChance = 0;
    int AssuredSpecialManagerCount = 0;
    float SpecialManagerChance = 0;

    /// The items that an opening lays out: the assured managers may be more than `ItemsCount`.
    int LaidOutCount() const { return std::max(ItemsCount, AssuredSpecialManagerCount); }
    /// A content error at the field that sets `LaidOutCount`, in the file that the record was read from.
    [[noreturn]] void FailOnCount(std::string_view message) const;

    /// Where the record was written, if it was read from content.
    const Value* Source = nullptr;
};
BOOST_DESCRIBE_STRUCT(Chest, (),
                      (Type, ItemsCount, MoneyChance, MinMoneyTimeMinutes, MaxMoneyTimeMinutes, DiamondsChance,
                       MinDiamonds, MaxDiamonds, BonusChance, BonusesSetChance, AssuredSpecialManagerCount,
                       SpecialManagerChance))
/// Reads the described members and remembers where they were written.
void Read(const Value& value, Chest& out, Node* origin);

struct ChestsSetup {
    static constexpr std::array Required{"Chests"};

    /// Throws `std::out_of_range` for a kind without a record.
    const Chest& Get(ChestType type) const {
        const auto chest = std::ranges::find(Chests, type, &Chest::Type);
        if (chest == Chests.end()) throw std::out_of_range("There is no chest of that type");
        return *chest;
    }

    std::vector<Chest> Chests;
};
BOOST_DESCRIBE_STRUCT(ChestsSetup, (), (Chests))

} // namespace Vorsa

#pragma once

#include "core/data/Record.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <string>

namespace Vorsa {

BOOST_DEFINE_ENUM_CLASS(WantedPersonViewType, NONE, PERSON_1, PERSON_2, PERSON_3, PERSON_4, PERSON_5, PERSON_6,
                        PERSON_7, PERSON_8, PERSON_9, PERSON_10, PERSON_11, PERSON_12, PERSON_13, PERSON_14, PERSON_15,
                        PERSON_16, PERSON_17, PERSON_18, PERSON_19, PERSON_20)

/// A hunt that is on offer, running, or over and not yet collected. Times are UTC ticks.
struct WantedPerson : Record {
    static constexpr char FullName[] = "Vorsa.App.Wanted.WantedPerson";
    static constexpr char PrimaryKey[] = "Id";

    int Id = 0;
    WantedPersonViewType ViewType = WantedPersonViewType::NONE;
    std::string Name; ///< A text key.
    int64_t Duration = 0;
    double Price = 0;
    int64_t DiamondsReward = 0;
    int BonusNumber = 0;
    int WeaponNumber = 0;
    int BonusesCount = 0;
    int SearchSpeed = 0;
    int64_t CreateTime = 0;
    int64_t OperationStartTime = 0; ///< 0 while on offer.
};
BOOST_DESCRIBE_STRUCT(WantedPerson, (Record),
                      (Id, ViewType, Name, Duration, Price, DiamondsReward, BonusNumber, WeaponNumber, BonusesCount,
                       SearchSpeed, CreateTime, OperationStartTime))

} // namespace Vorsa

#pragma once

#include <boost/describe/class.hpp>

namespace Vorsa {

/// Base of everything that the data store keeps. A record is a plain struct that describes itself:
///
///     struct Guard : Record {
///         static constexpr char FullName[] = "Vorsa.App.Guard"; // in a cloud copy; its last word names the table
///         static constexpr char PrimaryKey[] = "Id";
///         static constexpr std::array Ignored{"Mood"};          // optional: fields that have no column
///
///         int Id = 0;
///         double Wage = 0;
///         float Mood = 0;
///     };
///     BOOST_DESCRIBE_STRUCT(Guard, (Record), (Id, Wage, Mood))
///
/// A field is a `bool`, `int`, `int64_t`, `float`, `double`, `std::string` or an enumeration.
/// The type must be listed in `DataHelper::GetDatabaseTypes`.
struct Record {
    virtual ~Record() = default;
};
BOOST_DESCRIBE_STRUCT(Record, (), ())

} // namespace Vorsa

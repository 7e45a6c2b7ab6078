/*
 * Checks how numbers become text, how patterns are filled, how doubles are rounded and how a pool
 * reuses its objects. The formatting tests run tables of values paired with their exact text, so a
 * new edge case is one more row. The MathA tests look at values next to a whole number and at the
 * ends of the integer range. The pool test follows three objects through a pool that keeps two.
 */
#include "core/text/LargeNumber.h"
#include "core/text/NumberText.h"
#include "core/text/TextPattern.h"
#include "core/util/MathA.h"
#include "core/util/Pool.h"
#include "engine/scene/PerRun.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>
#include <set>

namespace Vorsa {
namespace {

using Cases = std::vector<std::pair<double, std::string>>;

TEST(LargeNumber, RoundsAndPicksItsSuffix) {
    // Halves go to the even number, so 0.5 gives 0 and 2.5 gives 2. The suffix is chosen before
    // rounding: 999.5 becomes 1000 without a k, and 999999 becomes 1000k, not 1m. 1005 gives 1.01k
    // although the double nearest to 1.005 lies just below it. A negative value that rounds to
    // zero loses its sign.
    for (const auto& [value, text] : Cases{{0.5, "0"},
                                           {-0.4, "0"},
                                           {2.5, "2"},
                                           {999.5, "1000"},
                                           {-1500, "-1500"},
                                           {1000, "1k"},
                                           {1005, "1.01k"},
                                           {999999, "1000k"},
                                           {1234567, "1.23m"},
                                           {1e18, "1aa"},
                                           {1e78, "1au"},
                                           {1e81, "1kk"},
                                           {1e96, "1kaa"},
                                           {1e159, "1mk"},
                                           {DBL_MAX, "179.77bas"},
                                           {-INFINITY, "Inf"}})
        EXPECT_EQ(LargeNumber::ToString(value), text);

    // Parsing each power from text gives the nearest double, whereas repeated multiplication would
    // gather errors. The pattern demands a bare 1, so a power assigned to the suffix below, as
    // 1000k, fails.
    for (int zeros = 3; zeros <= 306; zeros += 3)
        EXPECT_THAT(LargeNumber::ToString(std::stod("1e" + std::to_string(zeros))), testing::MatchesRegex("1[a-z]+"));
    EXPECT_EQ(LargeNumber::ToStringWithDollarChar(1500), "$1.5k");
    EXPECT_EQ(LargeNumber::ToStringWithDollarChar(INFINITY), "Inf");
}

TEST(LargeNumber, WithDecimalsAFigureBelowTenKeepsWhatMakesItTrue) {
    // Two decimals would turn 0.004 into 0, so it keeps a third. From ten on the decimals go, as
    // 10.4 shows, until a suffix brings them back.
    for (const auto& [value, text] : Cases{{1.0 / 6, "0.17"},
                                           {5.0 / 3, "1.67"},
                                           {2, "2"},
                                           {0.004, "0.004"},
                                           {0, "0"},
                                           {-0.25, "-0.25"},
                                           {9.994, "9.99"},
                                           {10.4, "10"},
                                           {1500, "1.5k"},
                                           {INFINITY, "Inf"}})
        EXPECT_EQ(LargeNumber::ToStringWithDecimals(value), text) << value;
}

TEST(NumberText, StoredFormSwitchesToAnExponentAtItsLimits) {
    // Fifteen significant digits are kept, so 0.1 + 0.2 reads 0.3. 999999999999999 still fits, but
    // with .9 added it rounds up to sixteen digits and takes an exponent. Infinity is stored as
    // the largest finite value.
    for (const auto& [value, text] : Cases{{-0.0, "0"},
                                           {0.1 + 0.2, "0.3"},
                                           {-1200, "-1200"},
                                           {0.00001, "0.00001"},
                                           {1.5e-7, "1.5E-07"},
                                           {999999999999999, "999999999999999"},
                                           {999999999999999.9, "1E+15"},
                                           {-INFINITY, "-1.79769313486232E+308"}})
        EXPECT_EQ(NumberText::Stored(value), text);
    // A float is written with seven digits; widened to a double, 0.1f would read
    // 0.100000001490116.
    EXPECT_EQ(NumberText::Stored(0.1f), "0.1");
    EXPECT_EQ(NumberText::Stored(12345678.f), "1.234568E+07");
}

TEST(TextPattern, FillsWidthsAndNumberPatterns) {
    EXPECT_EQ(FillPattern("{0:00}:{1:00}", {5, 123}), "05:123");
    // A positive width aligns right and a negative one left. Width counts characters: the two
    // bytes of ñ in UTF-8 take one place, so two blanks follow.
    EXPECT_EQ(FillPattern("[{1,4}|{0,-4}]", {"ñu", 7}), "[   7|ñu  ]");
    // Doubled braces stand for single ones. INT64_MAX must not pass through a double, which would
    // end it in 808.
    EXPECT_EQ(FillPattern("{{{0}}} {1} {2}", {0.1f, 2.5, INT64_MAX}), "{0.1} 2.5 9223372036854775807");
    EXPECT_EQ(FillPattern("x{0: #.#} {1:P0} {2:N0} {3:0.##} {4:0}", {12.0, 0.255, 1234567, 9.996, -0.2}),
              "x 12 26% 1,234,567 10 0");
    for (const char* pattern : {"{1}", "{", "a}", "{0", "{x}", "{-1}", "{}"})
        EXPECT_THROW(FillPattern(pattern, {1}), std::invalid_argument) << pattern;
}

TEST(MathA, RoundsAsTheNumberReads) {
    // This is the double one step below 3 and counts as 3, while 2.99 is far enough away to be cut
    // to 2.
    EXPECT_EQ(MathA::Floor(2.9999999999999996), 3);
    EXPECT_EQ(MathA::Floor(2.99), 2);
    EXPECT_EQ(MathA::Floor(-0.5), -1);
    EXPECT_EQ(MathA::Floor(1e300), INT64_MAX);
    // One float step above 1 still counts as 1, but 0.001 is a real remainder and goes up.
    EXPECT_EQ(MathA::Ceil(1.0000001f), 1);
    EXPECT_EQ(MathA::Ceil(0.001f), 1);
    EXPECT_EQ(MathA::Ceil(-1.5f), -1);
}

TEST(MathA, RandomCoversItsRangeWithoutTheTop) {
    const RunScope run;
    std::set<int64_t> drawn;
    // The top is excluded, which leaves three possible values; with an even spread, 200 draws
    // practically cannot miss one.
    for (int i = 0; i < 200; ++i) drawn.insert(MathA::Random(INT64_MAX - 3, INT64_MAX));
    EXPECT_THAT(drawn, testing::ElementsAre(INT64_MAX - 3, INT64_MAX - 2, INT64_MAX - 1));
    EXPECT_EQ(MathA::Random(4, 4), 4);
}

TEST(Pool, KeepsUpToItsMaximumInOrderAndResetsAll) {
    struct Item : IPoolable {
        void Reset() override { ++resets; }
        int resets = 0;
    };
    struct ItemPool : Pool<std::shared_ptr<Item>> {
        using Pool::Pool;
        std::shared_ptr<Item> NewObject() override { return std::make_shared<Item>(); }
    } pool(2);

    const std::array items{pool.Obtain(), pool.Obtain(), pool.Obtain()};
    for (const auto& item : items) pool.Free(item);
    // The third object finds the pool full and is not kept, yet it is reset as well.
    EXPECT_EQ(items[2]->resets, 1);
    EXPECT_EQ(pool.Peak(), 2);
    EXPECT_EQ(pool.Obtain(), items[0]);
    EXPECT_EQ(pool.Obtain(), items[1]);
    // The array still holds the third object, so its address cannot be reused and a new object is
    // sure to differ.
    EXPECT_NE(pool.Obtain(), items[2]);
    EXPECT_THROW(pool.Free(nullptr), std::invalid_argument);
}

} // namespace
} // namespace Vorsa

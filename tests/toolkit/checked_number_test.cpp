/*
 * Drives the number conversions across the edges of their target ranges and checks both the value
 * and what gets logged. The fixture redirects the platform log into a vector, so a test can tell a
 * silent conversion from a reported one. Most conversion tests feed rows to one shared helper,
 * which runs the clamping and the refusing conversion on the same input and expects them to agree
 * whenever the value fits. The enumeration, truncation and counting helpers follow with checks of
 * their own.
 */
#include "toolkit/checked_number.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr double kNanD = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfD = std::numeric_limits<double>::infinity();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr std::uint32_t kUintMax = std::numeric_limits<std::uint32_t>::max();

class CheckedNumberTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures the fixture itself, so it must not outlive the test; TearDown replaces
        // it for that reason.
        platform::Log::setSink([this](const platform::LogLine& line) { logged.push_back(line.text); });
    }
    void TearDown() override { platform::Log::setSink({}); }

    std::vector<std::string> logged;
};

template <class To, class From>
struct ConversionCase {
    From in;
    // Expected from clampedNumber in every row, and from exactNumber too when the value fits.
    To clamped;
    bool fits;
};

// Both conversions run on each row in a fixed order, clamping first, so a value that does not fit
// must leave exactly two lines: logged[0] from the clamp and logged[1] from the refusal. The
// differing field names, count and index, show which call wrote which line.
template <class To, class From>
void expectCases(const std::vector<ConversionCase<To, From>>& cases, std::vector<std::string>& logged) {
    for (const auto& c : cases) {
        // Unary plus promotes narrow integer types, so a char-sized input would be printed as a
        // number rather than a character.
        SCOPED_TRACE(testing::Message() << +c.in);
        logged.clear();
        EXPECT_EQ(clampedNumber<To>(c.in, {"readThing", "count"}), c.clamped);
        const std::optional<To> exact = exactNumber<To>(c.in, {"readThing", "index"});
        EXPECT_EQ(exact.has_value(), c.fits);
        if (c.fits) {
            EXPECT_EQ(*exact, c.clamped);
            EXPECT_TRUE(logged.empty());
        } else {
            // An assertion, not an expectation, because the lines below index the vector. On
            // failure it leaves this helper, skipping the rows that remain.
            ASSERT_EQ(logged.size(), 2u);
            EXPECT_NE(logged[0].find("readThing: count"), std::string::npos) << logged[0];
            EXPECT_NE(logged[0].find("clamped"), std::string::npos) << logged[0];
            EXPECT_NE(logged[1].find("readThing: index"), std::string::npos) << logged[1];
            EXPECT_NE(logged[1].find("refused"), std::string::npos) << logged[1];
        }
    }
}

TEST_F(CheckedNumberTest, UnsignedToSignedKeepsWhatFitsAndClampsTheRest) {
    expectCases<int, std::uint32_t>({{0, 0, true},
                                     {1, 1, true},
                                     {2147483647u, kIntMax, true},
                                     {2147483648u, kIntMax, false},
                                     {kUintMax, kIntMax, false}},
                                    logged);
    expectCases<int, std::uint64_t>(
        {{0, 0, true}, {std::numeric_limits<std::uint64_t>::max(), kIntMax, false}}, logged);
}

TEST_F(CheckedNumberTest, SignedToUnsignedRefusesNegatives) {
    expectCases<std::uint32_t, int>(
        {{0, 0, true}, {1, 1, true}, {-1, 0, false}, {kIntMin, 0, false}, {kIntMax, 2147483647u, true}},
        logged);
    // 65535 is the largest 16-bit value; one more clamps back to it instead of wrapping to 0.
    expectCases<std::uint16_t, int>({{65535, 65535, true}, {65536, 65535, false}}, logged);
}

TEST_F(CheckedNumberTest, SixtyFourBitsToThirtyTwoClampAtBothEnds) {
    // The sums one step past each end are made in 64 bits; the same sums in int would overflow.
    expectCases<int, std::int64_t>({{0, 0, true},
                                    {-1, -1, true},
                                    {kIntMin, kIntMin, true},
                                    {kIntMax, kIntMax, true},
                                    {std::int64_t{kIntMax} + 1, kIntMax, false},
                                    {std::int64_t{kIntMin} - 1, kIntMin, false},
                                    {std::numeric_limits<std::int64_t>::min(), kIntMin, false},
                                    {std::numeric_limits<std::int64_t>::max(), kIntMax, false}},
                                   logged);
}

TEST_F(CheckedNumberTest, FloatsTruncateTowardZeroAndNanOrInfinityFitsNoInteger) {
    // INT_MAX has no exact float: the nearest one is 2147483648.0f, already one too large. A range
    // check against the limit converted to float must therefore exclude that value. The lower
    // limit, -2147483648, is exact and fits.
    expectCases<int, float>({{0.0f, 0, true},
                             {1.9f, 1, true},
                             {-1.9f, -1, true},
                             {-2147483648.0f, kIntMin, true},
                             {2147483648.0f, kIntMax, false},
                             {4.29497e+09f, kIntMax, false},
                             {-3e9f, kIntMin, false},
                             {kInf, kIntMax, false},
                             {-kInf, kIntMin, false},
                             {kNan, 0, false}},
                            logged);
    // Truncation comes before the range check: -0.5 becomes 0 and fits, while -1.0 is refused.
    // 4294967040 is the largest float below 2^32, as floats there are 256 apart.
    expectCases<std::uint32_t, float>({{-0.5f, 0, true},
                                       {-1.0f, 0, false},
                                       {4294967040.0f, 4294967040u, true},
                                       {4294967296.0f, kUintMax, false},
                                       {kNan, 0, false}},
                                      logged);
    // A double can hold INT_MAX plus a fraction, so 2147483647.9 still truncates to a value that
    // fits.
    expectCases<int, double>({{2147483647.9, kIntMax, true},
                              {2147483648.0, kIntMax, false},
                              {-2147483648.0, kIntMin, true},
                              {kInfD, kIntMax, false},
                              {kNanD, 0, false}},
                             logged);
}

TEST_F(CheckedNumberTest, DoublesNarrowToFloatOnlyWithinItsRange) {
    constexpr double kBeyond = 1e300;
    constexpr float kFloatMax = std::numeric_limits<float>::max();
    expectCases<float, double>(
        {{1.5, 1.5f, true}, {kBeyond, kFloatMax, false}, {-kBeyond, -kFloatMax, false}}, logged);
    // An infinity stays itself: it is a float's own value, not an overflow.
    logged.clear();
    EXPECT_EQ(clampedNumber<float>(kInfD, {"readThing", "time"}), kInf);
    // NaN compares unequal to itself, so it needs isnan rather than an equality check, which also
    // keeps it out of the shared helper.
    EXPECT_TRUE(std::isnan(clampedNumber<float>(kNanD, {"readThing", "time"})));
    EXPECT_TRUE(logged.empty());
}

enum class Rarity { None, Normal, Rare };

TEST_F(CheckedNumberTest, EnumerationsOutsideTheirValuesAreRefused) {
    const struct {
        std::int64_t in;
        std::optional<Rarity> out;
    } cases[] = {{0, Rarity::None},
                 {2, Rarity::Rare},
                 {3, std::nullopt},
                 {-1, std::nullopt},
                 {std::numeric_limits<std::int64_t>::max(), std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        logged.clear();
        // The second argument is the last valid enumerator, so 0 to 2 are accepted and 3 is the
        // first value refused above. Each refusal logs one line.
        EXPECT_EQ(checkedEnum(c.in, Rarity::Rare, {"readThing", "grade"}), c.out);
        EXPECT_EQ(logged.size(), c.out ? 0u : 1u);
    }
}

TEST_F(CheckedNumberTest, TruncatedIntReadsNanAsZeroAndClampsSilently) {
    const struct {
        float in;
        int out;
    } cases[] = {{2.7f, 2}, {-2.7f, -2}, {3e9f, kIntMax}, {-3e9f, kIntMin}, {kInf, kIntMax}, {kNan, 0}};
    // Same clamping as the reporting conversions, but the log must stay empty even for NaN and
    // infinity.
    for (const auto& c : cases) EXPECT_EQ(truncatedInt(c.in), c.out) << c.in;
    EXPECT_TRUE(logged.empty());
}

TEST_F(CheckedNumberTest, CountsLeftAndCountedOnceMoreStayAtTheEnds) {
    EXPECT_EQ(countLeft(5, 2), 3);
    // The true difference is 4294967295, beyond int, so the result stays at the upper end; the
    // next line goes one below the lower end.
    EXPECT_EQ(countLeft(kIntMax, kIntMin), kIntMax);
    EXPECT_EQ(countLeft(kIntMin, 1), kIntMin);
    EXPECT_EQ(oneMore(41), 42);
    EXPECT_EQ(oneMore(-1), 0);
    EXPECT_EQ(oneMore(kIntMax), kIntMax);
    EXPECT_TRUE(logged.empty());
}

}  // namespace

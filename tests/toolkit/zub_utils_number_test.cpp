/*
 * Checks the conversions between numbers and text in ZubUtils. Most tests are tables of input and
 * expected output run through one loop. Two of the helpers, addCommaToString and
 * convertNumberToShort, change the string they are given and return the result too, so their loops
 * work on a copy and compare both.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>

#include "common_generated.h"
#include "toolkit/zub_utils.h"

namespace {

// Leading blanks are skipped, then one sign and the decimal digits up to the first other character
// count. "0x1A" therefore gives 0, as reading ends at the x, and "- 5" gives 0 because a blank
// follows the sign. Values too large for int stop at INT_MAX or INT_MIN instead of wrapping.
TEST(ZubUtilsNumberTest, ToIntReadsLikeStreamExtraction) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {" 42xyz", 42},
        {"-7", -7},
        {"+5", 5},
        {"12abc", 12},
        {"12.7", 12},
        {"0x1A", 0},
        {"abc", 0},
        {"", 0},
        {"   ", 0},
        {"- 5", 0},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(ZubUtils::toInt(c.text), c.expected) << c.text;
}

// The same rules with the wider range: the lowest long long is read exactly, and a longer number
// is held at the limit.
TEST(ZubUtilsNumberTest, ToLongLongReadsLikeStreamExtraction) {
    const struct {
        const char* text;
        long long expected;
    } cases[] = {
        {"99999999999", 99999999999LL},
        {"\t-9223372036854775808", LLONG_MIN},
        {"99999999999999999999", LLONG_MAX},
        {"-99999999999999999999", LLONG_MIN},
        {"x1", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ZubUtils::toLongLong(c.text), c.expected) << c.text;
}

// Groups are counted from the right, so 12345678 splits into 12, 345 and 678. Counting begins at
// the first ',' if there is one, even when another separator is put in; that keeps "1,234" as it
// is and leaves the ",89" of "1234567,89" alone. A group size of 0 changes nothing.
TEST(ZubUtilsNumberTest, AddCommaToStringGroupsInPlace) {
    const struct {
        std::string text;
        int group;
        char separator;
        std::string expected;
    } cases[] = {
        {"100", 3, ',', "100"},
        {"1000", 3, ',', "1,000"},
        {"123456", 3, ',', "123,456"},
        {"12345678", 3, ',', "12,345,678"},
        {"1,234", 3, ',', "1,234"},
        {"1234567,89", 3, ',', "1,234,567,89"},  // grouped only in front of the first ','
        {"1234567,89", 3, '.', "1.234.567,89"},
        {"12345678", 4, ' ', "1234 5678"},
        {"", 3, ',', ""},
        {"12345", 0, ',', "12345"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(ZubUtils::addCommaToString(text, c.group, c.separator), c.expected) << c.text;
        EXPECT_EQ(text, c.expected);
    }
    // The defaults are groups of three and a comma.
    std::string defaults = "12345678";
    EXPECT_EQ(ZubUtils::addCommaToString(defaults), "12,345,678");
}

// Digits are cut off, not rounded: 1999 becomes 1.9K and 999999 stays at 999.9K instead of turning
// into 1.0M. Four to six digits give K and from seven on M; there is no larger unit, so 1234567890
// reads 1234.5M.
TEST(ZubUtilsNumberTest, ConvertNumberToShortCutsDigits) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"999", "999"},
        {"1000", "1.0K"},
        {"1234", "1.2K"},
        {"1999", "1.9K"},
        {"999999", "999.9K"},
        {"1000000", "1.0M"},
        {"1234567", "1.2M"},
        {"98765432", "98.7M"},
        {"1234567890", "1234.5M"},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(ZubUtils::convertNumberToShort(text), c.expected) << c.text;
        EXPECT_EQ(text, c.expected);
    }
}

// Exact halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, while 2.5000001 is past
// the half and gives 3. Large values are written out in full, without an exponent.
TEST(ZubUtilsNumberTest, DoubleToStringRoundsHalvesToEven) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {2.5, "2"}, {3.5, "4"},       {0.5, "0"},
        {1.5, "2"}, {-2.5, "-2"},     {1234.56, "1235"},
        {0.0, "0"}, {2.5000001, "3"}, {1e20, "100000000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(ZubUtils::doubleToString(c.value), c.expected) << c.value;
    // The longest result there is: 309 digits and a minus sign. A buffer sized for everyday
    // numbers would not hold it.
    EXPECT_EQ(ZubUtils::doubleToString(-DBL_MAX).size(), 310u);
}

// Floating values keep six significant digits, as streams do by default, so 1234567 turns into
// 1.23457e+06. A null C string gives empty text, where a stream must not be handed one.
TEST(ZubUtilsNumberTest, ToStringWritesDefaultStreamForms) {
    const struct {
        std::string actual;
        const char* expected;
    } cases[] = {
        {ZubUtils::toString(-5), "-5"},
        {ZubUtils::toString(4000000000u), "4000000000"},
        {ZubUtils::toString(-1234567890123L), "-1234567890123"},
        {ZubUtils::toString(LLONG_MIN), "-9223372036854775808"},
        {ZubUtils::toString(18446744073709551615UL), "18446744073709551615"},
        {ZubUtils::toString(2.0f), "2"},
        {ZubUtils::toString(0.5f), "0.5"},
        {ZubUtils::toString(1234567.0f), "1.23457e+06"},
        {ZubUtils::toString(0.1), "0.1"},
        {ZubUtils::toString(1e-5), "1e-05"},
        {ZubUtils::toString(std::string("abc")), "abc"},
        {ZubUtils::toString("xyz"), "xyz"},
        {ZubUtils::toString(static_cast<const char*>(nullptr)), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// Slot types go out as their numbers, also the ones that name no content, never as characters.
TEST(ZubUtilsNumberTest, SlotTypesAreWrittenAsTheirNumbers) {
    using GameWeb::Document::Protocol::Definition::E_SlotType;
    // The value 255 also shows that the number is taken as unsigned; read as a signed byte it
    // would come out as -1.
    const struct {
        E_SlotType value;
        const char* expected;
    } cases[] = {
        {E_SlotType::WORLD, "0"},
        {E_SlotType::ARENA, "1"},
        {E_SlotType::GUILD_ARENA, "12"},
        {E_SlotType::CONTAMINATED_LAB_30002, "18"},
        {E_SlotType::TRIBE_TOWER, "30"},
        {static_cast<E_SlotType>(13), "13"},
        {static_cast<E_SlotType>(255), "255"},
    };
    for (const auto& c : cases) EXPECT_EQ(ZubUtils::toString(c.value), c.expected);
}

}  // namespace

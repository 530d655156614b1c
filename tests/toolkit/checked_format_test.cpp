/*
 * Checks printf-style formatting where the text and its arguments may disagree, in forms that
 * treat a misfit differently. `ZubUtils::format` leaves a conversion that does not fit as written.
 * `formatFromLists` draws floating and integer values from separate lists and uses 0 once a list
 * runs out. `convertingFormat` turns one kind of number into the other and drops a conversion it
 * cannot fill. Most cases are tables of finished strings, and the limits on output length are
 * tested beside them.
 */
#include "toolkit/checked_format.h"
#include "toolkit/list_format.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/zub_utils.h"

namespace {

// A scoped enum does not turn into an int by itself, so the formatter has to accept it and print
// its value, 2 for `Rare`.
enum class Grade { None, Normal, Rare };

// Holds the finished text because the argument types differ from row to row; the formatting itself
// runs while the table is built.
struct Case {
    std::string actual;
    std::string expected;
};

TEST(CheckedFormatTest, FittingConversionsFollowPrintf) {
    // Some rows rest on C rules: `%hhd` keeps the low 8 bits (300 - 256 = 44) and `%hu` the low 16
    // (70000 - 65536 = 4464). Exact ties round to even, so 2.5 gives 2 and 2.25 gives 2.2. A
    // negative `*` width means left-justified, and a surplus argument is ignored.
    const Case cases[] = {
        {ZubUtils::format("%d apples", 3), "3 apples"},
        {ZubUtils::format("%05d|%-4d|%+d", -42, 7, 5), "-0042|7   |+5"},
        {ZubUtils::format("%x %X %o %#x", 255, 255, 8, 255), "ff FF 10 0xff"},
        {ZubUtils::format("%x", -1), "ffffffff"},
        {ZubUtils::format("%lld", -9000000000LL), "-9000000000"},
        {ZubUtils::format("%u", 4294967295u), "4294967295"},
        {ZubUtils::format("%hhd|%hu", 300, 70000), "44|4464"},
        {ZubUtils::format("%03d%03d%03d", 0, 255, 0), "000255000"},
        {ZubUtils::format("%d|%d", Grade::Rare, true), "2|1"},
        {ZubUtils::format("%5.2f|%.0f|%g", 3.14159, 2.5, 1234567.0), " 3.14|2|1.23457e+06"},
        {ZubUtils::format("%e|%Lf", 1.5f, 1.25L), "1.500000e+00|1.250000"},
        {ZubUtils::format("%s-%s-%s", "a", std::string("b"), std::string_view("c")), "a-b-c"},
        {ZubUtils::format("%.2s|%5s|%-5s|", "abcdef", "ab", "cd"), "ab|   ab|cd   |"},
        {ZubUtils::format("%s", static_cast<const char*>(nullptr)), "(null)"},
        {ZubUtils::format("%c%c", 'o', 'k'), "ok"},
        {ZubUtils::format("100%%"), "100%"},
        {ZubUtils::format("%*d|%-*d|%*d|", 4, 1, 3, 2, -3, 9), "   1|2  |9  |"},
        {ZubUtils::format("%.*f", 1, 2.25), "2.2"},
        {ZubUtils::format("%p", reinterpret_cast<void*>(0x10)), "0x10"},
        {ZubUtils::format("%d %d", 1, 2, 3), "1 2"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// A table text says %d where the code hands over a 64-bit value: the value is shown whole.
TEST(CheckedFormatTest, IntegersKeepTheirOwnWidth) {
    // Cut to 32 bits this value would print as 705032704.
    EXPECT_EQ(ZubUtils::format("%d", 5000000000LL), "5000000000");
    EXPECT_EQ(ZubUtils::format("%lld", 5), "5");
    // The argument's width wins over the `ll` in the text: an int of -1 gives 8 hex digits, not
    // 16.
    EXPECT_EQ(ZubUtils::format("%llx", -1), "ffffffff");
}

TEST(CheckedFormatTest, ConversionsThatDoNotFitStayAsWritten) {
    int written = 99;
    // A known conversion uses up its argument even when it stays as written, so `%n|%d` passes
    // over the pointer and prints 4. An unknown one such as `%y` takes nothing, which leaves the 5
    // for the `%d` after it.
    const Case cases[] = {
        {ZubUtils::format("%s%s%n", 1LL, 2LL), "%s%s%n"},
        {ZubUtils::format("%d and %d", 5), "5 and %d"},
        {ZubUtils::format("%s is %d", 7, 8), "%s is 8"},  // the mismatch still takes its argument
        {ZubUtils::format("%d", "text"), "%d"},
        {ZubUtils::format("%f|%d", 3, 2.5), "%f|%d"},
        {ZubUtils::format("%-08.3lld", "x"), "%-08.3lld"},
        {ZubUtils::format("%n|%d", &written, 4), "%n|4"},
        {ZubUtils::format("%ls|%lc", "x", 'y'), "%ls|%lc"},
        {ZubUtils::format("%*d", "w", 5), "%*d"},
        {ZubUtils::format("%p", 5), "%p"},
        {ZubUtils::format("%c", "c"), "%c"},
        {ZubUtils::format("%1$d", 5), "%1$d"},
        {ZubUtils::format("%y %d", 5), "%y 5"},
        {ZubUtils::format("50%"), "50%"},
        {ZubUtils::format("%-"), "%-"},
        {ZubUtils::format("%5%"), "%5%"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
    // `%n` must not store through the pointer it was given, so the starting value survives.
    EXPECT_EQ(written, 99);
}

TEST(CheckedFormatTest, ResultIsCutAtTheLimit) {
    const std::string big(200000, 'b');
    const std::string viaArgument = ZubUtils::format("%s", big);
    EXPECT_EQ(viaArgument.size(), ZubUtils::kFormatLimit);
    EXPECT_EQ(viaArgument, big.substr(0, ZubUtils::kFormatLimit));
    // Here the long text is the format itself, so literal characters count towards the limit too.
    EXPECT_EQ(ZubUtils::format(big.c_str()).size(), ZubUtils::kFormatLimit);
    // The limit covers the whole result: the leading `x` leaves one character less for the
    // argument.
    EXPECT_EQ(ZubUtils::format("x%s", big), "x" + big.substr(0, ZubUtils::kFormatLimit - 1));
    // Huge widths from a table text cost no more than the cut.
    EXPECT_EQ(ZubUtils::format("%999999999d", 1).size(), ZubUtils::kFormatLimit);
    // This width is too large even for 64 bits, so reading its digits must not overflow.
    EXPECT_EQ(ZubUtils::format("%99999999999999999999d", 1).size(), ZubUtils::kFormatLimit);
    EXPECT_EQ(ZubUtils::format("%.999999999f", 1.0).size(), ZubUtils::kFormatLimit);
    // With a limit of 3 the text is cut before the `%d`, for which there is no argument.
    EXPECT_EQ(toolkit::checkedFormat("abcdef%d", {}, 3), "abc");
}

TEST(CheckedFormatTest, FormattedZeroCharacterEndsTheText) {
    // The 0 becomes a null character, and the result stops there as a C string would, without the
    // `b`.
    EXPECT_EQ(ZubUtils::format("a%cb", 0), "a");
    EXPECT_EQ(ZubUtils::format(nullptr, 1), "");
}

TEST(CheckedFormatTest, TwoListsFeedFloatingAndIntegerConversionsApart) {
    struct ListCase {
        const char* format;
        std::vector<double> floats;
        std::vector<long long> integers;
        const char* expected;
    };
    // In the first row the integers 3 and 4 go to the two `%d` and 2.5 to `%.1f`, whatever the
    // order between the lists. Conversions left as written, such as `%s` or those with `*`, take
    // no value: in the `%*d|%.*f|%d` row the 9 is still there for the last one.
    const ListCase cases[] = {
        {"%d/%.1f/%d", {2.5}, {3, 4}, "3/2.5/4"},
        {"%.0f %.0f", {7}, {}, "7 0"},
        {"%d %d", {}, {5}, "5 0"},
        {"a %s b %%", {1}, {1}, "a %s b %"},
        {"%n%p%c", {1}, {1}, "%n%p%c"},
        {"%*d|%.*f|%d", {1.5}, {9}, "%*d|%.*f|9"},
        {"%q %6.2f%%", {2.5}, {}, "%q   2.50%"},
        {"%x %ld %e", {0.5}, {255, -3}, "ff -3 5.000000e-01"},
        {"no conversions", {1, 2}, {3}, "no conversions"},
        {"%", {}, {}, "%"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(toolkit::formatFromLists(c.format, c.floats, c.integers, 1000), c.expected);
    }
    // The cut falls by characters, not by conversions, so 222 loses its last digit.
    EXPECT_EQ(toolkit::formatFromLists("%d%d%d", {}, std::vector<long long>{111, 222, 333}, 5), "11122");
}

}  // namespace

namespace {

// Wraps the arguments in call order and formats them with a limit of 200 characters, which no row
// below reaches.
template <typename... Args>
std::string converting(const char* format, const Args&... args) {
    const std::array<toolkit::FormatArg, sizeof...(Args)> list{toolkit::FormatArg(args)...};
    return toolkit::convertingFormat(format, list, 200);
}

}  // namespace

TEST(CheckedFormatTest, TheConvertingFormGivesEachConversionItsKindOfNumberAndSkipsTheRest) {
    // Floating values lose their fraction towards zero (2.9 gives 2, -2.9 gives -2), and 1e30
    // stops at the largest 64-bit integer. A dropped conversion still uses up its argument: in
    // `%s|%d` with 5 and 6, the `%s` vanishes along with the 5 and the `%d` prints 6.
    const std::pair<std::string, std::string> cases[] = {
        {converting("%d pieces", 10.0), "10 pieces"},
        {converting("%d|%d", 2.9, -2.9), "2|-2"},
        {converting("%d", 1e30), "9223372036854775807"},
        {converting("%.1f|%f", 3, 2u), "3.0|2.000000"},
        {converting("%d and %d", 7), "7 and "},
        {converting("%s|%d", 5, 6), "|6"},
        {converting("%d|%s", "text", "word"), "|word"},
        {converting("%n%d", 1, 2), "2"},
        {converting("%5d|%-3d|", 4.5, 1.0), "    4|1  |"},
        {converting("100%% of %d", 3.0), "100% of 3"},
    };
    for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

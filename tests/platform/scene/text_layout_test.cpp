/*
 * Checks how text is measured and broken into lines without any real font: advances follow from
 * the character class and the font size. One parameterised group covers single advances, and the
 * rest lay out short strings and look at line indices, widths, heights and letter counts. Expected
 * numbers rest on a narrow advance of half the font size, a wide one of the full size and a line
 * height of 1.2 times the size. Non-ASCII input is spelled as UTF-8 byte escapes.
 */
#include "platform/scene/text_layout.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using platform::TextLayout;

// One code point and its expected advance: narrow characters 10, wide ones 20, and combining
// marks, variation selectors and the line feed 0.
struct AdvanceCase {
    char32_t codePoint;
    float expected;  // at font size 20
};

class AdvanceTest : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(AdvanceTest, MeasuresByCharacterClass) {
    EXPECT_FLOAT_EQ(TextLayout::advanceOf(GetParam().codePoint, 20.0f), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Classes, AdvanceTest,
                         ::testing::Values(AdvanceCase{U'a', 10.0f}, AdvanceCase{U' ', 10.0f},
                                           AdvanceCase{U'\t', 10.0f}, AdvanceCase{U'\u00e9', 10.0f},
                                           AdvanceCase{U'\ud55c', 20.0f}, AdvanceCase{U'\u6f22', 20.0f},
                                           AdvanceCase{U'\u3042', 20.0f}, AdvanceCase{U'\uff21', 20.0f},
                                           AdvanceCase{U'\U0001f600', 20.0f}, AdvanceCase{U'\u0301', 0.0f},
                                           AdvanceCase{U'\ufe0e', 0.0f}, AdvanceCase{U'\n', 0.0f}),
                         [](const ::testing::TestParamInfo<AdvanceCase>& info) {
                             char name[16];
                             // Test names may hold just letters, digits and underscores, so the
                             // code point is printed in hex in place of the character. The longest
                             // form, U and eight digits, fits the buffer with its terminator.
                             std::snprintf(name, sizeof name, "U%04X",
                                           static_cast<unsigned>(info.param.codePoint));
                             return std::string(name);
                         });

// Reduces a layout to one line index per glyph, so a whole wrap result compares in one step.
std::vector<std::size_t> linesOf(const TextLayout& layout) {
    std::vector<std::size_t> lines;
    for (const auto& glyph : layout.glyphs) lines.push_back(glyph.line);
    return lines;
}

TEST(TextLayoutTest, OneLineIsAsWideAsItsAdvances) {
    // A width limit of 0 turns wrapping off.
    TextLayout layout = TextLayout::compute("abc", 20.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(layout.width, 30.0f);
    EXPECT_FLOAT_EQ(layout.height, 24.0f);
    EXPECT_FLOAT_EQ(layout.lineHeight, 24.0f);
    ASSERT_EQ(layout.lineWidths.size(), 1u);
    EXPECT_EQ(layout.letterCount, 3u);
    // Two advances of 10 come before the third glyph.
    EXPECT_FLOAT_EQ(layout.glyphs[2].x, 20.0f);
}

TEST(TextLayoutTest, EmptyTextHasNoLines) {
    TextLayout layout = TextLayout::compute("", 20.0f, 100.0f, 5.0f);
    EXPECT_TRUE(layout.lineWidths.empty());
    EXPECT_EQ(layout.width, 0.0f);
    EXPECT_EQ(layout.height, 0.0f);
    // The line height depends on the font size alone, so it is there even with no lines.
    EXPECT_FLOAT_EQ(layout.lineHeight, 24.0f);
}

TEST(TextLayoutTest, WrapsAfterTheLastBlankThatFits) {
    // Size 20: every character advances 10.
    TextLayout layout = TextLayout::compute("hello big world", 20.0f, 95.0f, 0.0f);
    // "hello big" is 90 wide. The blank after it would reach 100, past the 95 limit, yet it stays
    // on the first line, giving that line ten glyphs.
    EXPECT_EQ(linesOf(layout), (std::vector<std::size_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}));
    ASSERT_EQ(layout.lineWidths.size(), 2u);
    // The blank that ends a line does not count.
    EXPECT_FLOAT_EQ(layout.lineWidths[0], 90.0f);
    EXPECT_FLOAT_EQ(layout.lineWidths[1], 50.0f);
    EXPECT_FLOAT_EQ(layout.glyphs[10].x, 0.0f);
    EXPECT_FLOAT_EQ(layout.width, 90.0f);
    EXPECT_FLOAT_EQ(layout.height, 48.0f);
}

TEST(TextLayoutTest, ALineAsWideAsTheLimitFits) {
    // Ten advances of 0.55 add up to a little more than 5.5 in floats.
    TextLayout layout = TextLayout::compute("abcdefghij", 1.1f, 10 * 0.55f, 0.0f);
    EXPECT_EQ(layout.lineWidths.size(), 1u);
}

TEST(TextLayoutTest, AWordLongerThanTheLimitBreaksBetweenCharacters) {
    TextLayout layout = TextLayout::compute("abcdefghij", 10.0f, 20.0f, 0.0f);
    // Each letter advances 5, so exactly four fit in 20.
    EXPECT_EQ(linesOf(layout), (std::vector<std::size_t>{0, 0, 0, 0, 1, 1, 1, 1, 2, 2}));
    EXPECT_FLOAT_EQ(layout.glyphs[4].x, 0.0f);
}

TEST(TextLayoutTest, WideCharactersBreakAnywhereButWordsStayWhole) {
    // Size 10: wide characters advance 10, others 5.
    EXPECT_EQ(
        linesOf(TextLayout::compute("\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4\xeb\x9d\xbc", 10.0f, 25.0f, 0.0f)),
        (std::vector<std::size_t>{0, 0, 1, 1}));
    // 5 + 5 + 10 = 20 fits in 25, while the next wide character would make 30.
    EXPECT_EQ(linesOf(TextLayout::compute("ab\xea\xb0\x80\xeb\x82\x98", 10.0f, 25.0f, 0.0f)),
              (std::vector<std::size_t>{0, 0, 0, 1}));
    // 10 + 15 = 25 exceeds 20, and the break falls before the word and not inside it. The literal
    // is split because a, b and c are hex digits and would otherwise extend the escape.
    EXPECT_EQ(linesOf(TextLayout::compute("\xea\xb0\x80"
                                          "abc",
                                          10.0f, 20.0f, 0.0f)),
              (std::vector<std::size_t>{0, 1, 1, 1}));
}

TEST(TextLayoutTest, LineBreaksStartLinesAndSpacingJoinsThem) {
    TextLayout layout = TextLayout::compute("a\n\nb\n", 10.0f, 0.0f, -5.0f);
    // A line feed belongs to the line it ends. The last one opens a fourth line that has no
    // glyphs.
    EXPECT_EQ(linesOf(layout), (std::vector<std::size_t>{0, 0, 1, 2, 2}));
    ASSERT_EQ(layout.lineWidths.size(), 4u);
    EXPECT_FLOAT_EQ(layout.lineWidths[1], 0.0f);
    EXPECT_FALSE(layout.glyphs[1].drawn);
    // Spacing applies between lines, so four lines have three gaps: 48 - 15 = 33.
    EXPECT_FLOAT_EQ(layout.height, 4 * 12.0f - 3 * 5.0f);
}

TEST(TextLayoutTest, LettersCountInUtf16Units) {
    TextLayout layout = TextLayout::compute(
        "a\xf0\x9f\x98\x80"
        "b",
        10.0f, 0.0f, 0.0f);
    ASSERT_EQ(layout.glyphs.size(), 3u);
    // The emoji lies beyond the 16-bit range and takes a surrogate pair: 1 + 2 + 1 = 4. The letter
    // after it therefore has index 3 though it is the third glyph.
    EXPECT_EQ(layout.letterCount, 4u);
    EXPECT_EQ(layout.glyphs[1].letterIndex, 1u);
    EXPECT_EQ(layout.glyphs[2].letterIndex, 3u);
}

TEST(TextLayoutTest, MalformedBytesBecomeOneReplacementEach) {
    // Covers a byte that is invalid anywhere followed by a lone lead byte, a cut-off sequence, an
    // overlong form and an encoded surrogate.
    for (const char* text : {"\xff\xc3", "\xe4\xb8", "\xc0\xaf", "\xed\xa0\x80"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        TextLayout layout = TextLayout::compute(text, 10.0f, 0.0f, 0.0f);
        std::size_t bytes = std::string(text).size();
        ASSERT_EQ(layout.glyphs.size(), bytes);
        EXPECT_EQ(layout.letterCount, bytes);
        for (const auto& glyph : layout.glyphs) {
            EXPECT_TRUE(glyph.drawn);
            // A replacement counts as a narrow character: half of 10.
            EXPECT_FLOAT_EQ(glyph.advance, 5.0f);
        }
    }
}

TEST(TextLayoutTest, BlanksAndMarksDrawNothing) {
    TextLayout layout = TextLayout::compute("a e\xcc\x81", 10.0f, 0.0f, 0.0f);
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_TRUE(layout.glyphs[0].drawn);
    EXPECT_FALSE(layout.glyphs[1].drawn);
    EXPECT_TRUE(layout.glyphs[2].drawn);
    EXPECT_FALSE(layout.glyphs[3].drawn);
    // a, the blank and e advance 5 each, and the combining accent adds 0.
    EXPECT_FLOAT_EQ(layout.width, 15.0f);
}

}  // namespace

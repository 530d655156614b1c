/*
 * Checks how ChangeLabel colours parts of a label's text, by reading back the colour of the
 * separate letters. Labels start in kOwn, matches are painted kMark, and colours() turns the
 * outcome into a string that lines up with the text, position by position. The two flags of
 * ChangeLabel choose between first match and every match, and whether earlier marks are taken back
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "support/platform_test.h"
#include "toolkit/zub_utils.h"

namespace {

using platform::Color3B;
using platform::Label;

constexpr Color3B kOwn{10, 20, 30};
constexpr Color3B kMark = Color3B::RED;

class ZubUtilsChangeLabelTest : public support::PlatformTest {
protected:
    Label* label(const std::string& text) {
        Label* made = Label::createWithSystemFont(text, "", 10.0f);
        made->setColor(kOwn);
        scene()->addChild(made);
        return made;
    }

    // One character per letter position: 'x' marked, '.' the label's own colour, ' ' no letter
    // (a blank, or the second unit of a surrogate pair).
    static std::string colours(Label* label) {
        std::string out;
        for (int i = 0; i < static_cast<int>(label->getStringLength()); ++i) {
            platform::Sprite* letter = label->getLetter(i);
            // The null test has to come first, as a position without a letter has no colour to ask
            // for. A '?' stands for a third colour and fails any comparison here.
            out += !letter ? ' ' : letter->getColor() == kMark ? 'x' : letter->getColor() == kOwn ? '.' : '?';
        }
        return out;
    }
};

TEST_F(ZubUtilsChangeLabelTest, ColoursTheFirstOrEveryOccurrenceWithoutOverlaps) {
    struct Case {
        const char* shown;
        const char* text;
        bool all;
        const char* expected;
    };
    // After a match the search goes on behind it: in "aaa" the match takes positions 0 and 1, and
    // the single letter left can't match "aa". The emoji fills two positions, so "ab" after it is
    // marked at 2 and 3. Its literal is split because the hex escape would otherwise swallow the
    // letters a and b.
    for (const Case& c : {Case{"abcabc", "bc", false, ".xx..."}, Case{"abcabc", "bc", true, ".xx.xx"},
                          Case{"aaa", "aa", true, "xx."}, Case{"a b a", "a b", true, "x x ."},
                          Case{"abc", "", true, "..."}, Case{"abc", "abcd", true, "..."},
                          Case{"\xF0\x9F\x98\x80"
                               "ab",
                               "ab", false, ". xx"}}) {
        Label* made = label(c.shown);
        ZubUtils::ChangeLabel(made, c.text, kMark, c.all, false);
        EXPECT_EQ(colours(made), c.expected) << c.shown << " / " << c.text;
    }
}

TEST_F(ZubUtilsChangeLabelTest, ResetFirstGivesBackTheLabelsColour) {
    Label* made = label("abcabc");
    // This paints all six letters, so the next call shows the reset: without it they would stay
    // marked.
    ZubUtils::ChangeLabel(made, "abc", kMark, true, false);
    ZubUtils::ChangeLabel(made, "bc", kMark, false, true);
    EXPECT_EQ(colours(made), ".xx...");
    // With empty text the reset still happens and nothing is marked after it.
    ZubUtils::ChangeLabel(made, "", kMark, true, true);
    EXPECT_EQ(colours(made), "......");
}

}  // namespace

#include "toolkit/zub_label.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/node.h"
#include "zub_label_fixture.h"

namespace {

using platform::Color3B;
using ZubNode::ZubLabel;

constexpr Color3B kOwn{10, 20, 30};

class ZubLabelMarkupTest : public label_test::LabelTest {
protected:
    ZubLabel* coloured(const std::string& text) {
        ZubLabel* label = ttf("");
        label->setColor(kOwn);
        label->setBBCode(true);
        label->setString(text);
        return label;
    }
};

TEST_F(ZubLabelMarkupTest, ADecimalTagColoursTheLettersUpToTheReset) {
    ZubLabel* label = coloured("[255000000]Red[-] text");
    EXPECT_EQ(label->getString(), "Red text");
    int red = 0;
    for (int i = 0; i < static_cast<int>(label->getStringLength()); ++i) {
        if (platform::Sprite* letter = label->getLetter(i)) red += letter->getColor() == Color3B::RED ? 1 : 0;
    }
    EXPECT_EQ(red, 3);
    EXPECT_EQ(letterColor(label, 2), Color3B::RED);
    EXPECT_EQ(label->getLetter(3), nullptr);  // the blank has no letter
    EXPECT_EQ(letterColor(label, 4), kOwn);
    EXPECT_EQ(letterColor(label, 7), kOwn);
}

struct TagCase {
    const char* text;
    const char* shown;
    Color3B first;  // colour of letter 0
};

// Names the ctest entry after the text, bytes outside ASCII as \xHH.
void PrintTo(const TagCase& c, std::ostream* os) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char* p = c.text; *p; ++p) {
        const auto byte = static_cast<unsigned char>(*p);
        if (byte < 0x80) {
            *os << *p;
        } else {
            *os << "\\x" << kHex[byte >> 4] << kHex[byte & 0x0F];
        }
    }
}

class ZubLabelTagTest : public ZubLabelMarkupTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(ZubLabelTagTest, RecognisesTagsAndShowsEverythingElse) {
    const TagCase& c = GetParam();
    ZubLabel* label = coloured(c.text);
    EXPECT_EQ(label->getString(), c.shown);
    EXPECT_EQ(letterColor(label, 0), c.first);
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ZubLabelTagTest,
    ::testing::Values(
        // 3 bytes
        TagCase{"[ff0000]a[-]b", "ab", Color3B::RED}, TagCase{"a[-]", "a", kOwn}, TagCase{"[-b", "[-b", kOwn},
        // 8 bytes: hexadecimal, any ASCII letter allowed, read as far as it is hexadecimal
        TagCase{"[00FF80]a", "a", Color3B(0, 255, 128)}, TagCase{"[ffzz10]a", "a", Color3B(255, 0, 16)},
        TagCase{"[ff-000]a", "[ff-000]a", kOwn},
        // 11 bytes: decimal, three digits each, kept to the lowest byte
        TagCase{"[094072050]a", "a", Color3B(94, 72, 50)}, TagCase{"[999000001]a", "a", Color3B(231, 0, 1)},
        TagCase{"[09407205x]a", "[09407205x]a", kOwn},
        // 15 bytes: link tag, colour characters read as decimal numbers whatever they are
        TagCase{"[cb2 000000255]a", "a", Color3B::BLUE},
        TagCase{"[CB9:255 12 xx]a", "a", Color3B(255, 12, 0)},
        // tags follow each other directly; the last colour wins
        TagCase{"[ff0000][00ff00]a", "a", Color3B::GREEN},
        // a '[' before a non-ASCII byte is text
        TagCase{"[\xC3\xA9"
                "f000]a",
                "[\xC3\xA9"
                "f000]a",
                kOwn},
        // cut short by the end of the text: shown as written
        TagCase{"[ff00", "[ff00", kOwn}, TagCase{"[0940720", "[0940720", kOwn},
        TagCase{"[cb2 25500000]", "[cb2 25500000]", kOwn}, TagCase{"[", "[", kOwn}));

TEST_F(ZubLabelMarkupTest, MalformedBytesNeverReadPastTheEnd) {
    // Lead bytes announcing more continuation bytes than the text holds.
    for (const char* text : {"a\xE2", "a\xFF", "\xFC[ff0000]", "[ff0000]\xF0\x9F", "[cb1 1\xFE"}) {
        ZubLabel* label = coloured(text);
        EXPECT_FALSE(label->getString().empty()) << text;
    }
    // 0xFE and 0xFF claim six and seven continuation bytes, swallowing a tag inside them.
    EXPECT_EQ(coloured("\xFE[-]abc[-]d")->getString(), "\xFE[-]abcd");
}

TEST_F(ZubLabelMarkupTest, ColoursOnlyWhenEveryCharacterHasOneLetterPosition) {
    // The emoji takes two letter positions but is one character of the markup walk.
    ZubLabel* label = coloured(
        "[ff0000]a\xF0\x9F\x98\x80"
        "b");
    EXPECT_EQ(label->getStringLength(), 4u);
    EXPECT_EQ(letterColor(label, 0), kOwn);

    label = coloured(
        "[ff0000]\xED\x95\x9C"
        "b");  // a Hangul syllable: one position
    EXPECT_EQ(letterColor(label, 0), Color3B::RED);
    EXPECT_EQ(letterColor(label, 1), Color3B::RED);
}

TEST_F(ZubLabelMarkupTest, ChildrenGoAtTheNextChangedText) {
    ZubLabel* label = coloured("[ff0000]ab");
    platform::Node* badge = platform::Node::create();
    label->addChild(badge);
    label->setString("[ff0000]ab");  // the stored text is "ab", so this is a change
    EXPECT_EQ(badge->getParent(), nullptr);
    EXPECT_EQ(letterColor(label, 1), Color3B::RED);
}

TEST_F(ZubLabelMarkupTest, WithoutMarkupTagsAreText) {
    ZubLabel* label = ttf("[ff0000]a");
    EXPECT_EQ(label->getString(), "[ff0000]a");
}

class ZubLabelTextTest : public label_test::LabelTest {};

TEST_F(ZubLabelTextTest, AnUnchangedTextIsANoOp) {
    ZubLabel* label = ttf("abc");
    label->setTTFFontSize(20.0f);
    label->setScale(3.0f);
    label->setString("abc");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 20.0f);
    EXPECT_FLOAT_EQ(label->getOriginFontSize(), 10.0f);
}

TEST_F(ZubLabelTextTest, AChangedTextResetsTheFontToOriginSizeTimesScale) {
    ZubLabel* label = ttf("abc");
    label->setTTFFontSize(20.0f);
    label->setString("abcd");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 10.0f);
    label->setScale(2.0f);
    label->setString("abcde");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 20.0f);
    label->setScale(0.0f);  // popups open from scale 0: the size is left alone
    label->setString("x");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 20.0f);
}

TEST_F(ZubLabelTextTest, ATextTwiceTheMaximumWidthHalvesTheFontUntilAShorterText) {
    ZubLabel* label = ttf("abcd");  // 20 wide
    label->setMaxScaleWidth(0.0f);
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 10.0f);
    label->setMaxScaleWidth(10.0f);
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 5.0f);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 10.0f);
    label->setString("ab");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 10.0f);
    label->setString("abcdefgh");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 2.5f);
}

TEST_F(ZubLabelTextTest, ASystemFontShrinksAndNeverGrowsBack) {
    ZubLabel* label = ZubLabel::createWithSystemFont("abcd", "", 10.0f);
    label->setMaxScaleWidth(10.0f);
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 5.0f);
    label->setString("a");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 5.0f);
    label->setString("abcdefgh");  // 20 wide at 5
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 2.5f);
}

TEST_F(ZubLabelTextTest, ABitmapFontIsLeftAloneByTheMaximumWidth) {
    resources_.write("fonts/digits.fnt", "fnt");
    ZubLabel* label = ZubLabel::createWithBMFont("12345678", "fonts/digits.fnt");
    ASSERT_NE(label, nullptr);
    scene()->addChild(label);
    const float width = label->getContentSize().width;
    ASSERT_GT(width, 10.0f);
    label->setMaxScaleWidth(10.0f);
    label->setString("123456789");
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), platform::Label::SYSTEM_FONT_DEFAULT_SIZE);
    EXPECT_FLOAT_EQ(label->getBMFontSize(), platform::Label::BMFONT_DEFAULT_SIZE);
    EXPECT_GT(label->getContentSize().width, width);
}

// The font creators take an alignment and leave it unapplied: screens lay their labels out
// against the default (left, top) and set an alignment afterwards where they want one.
TEST_F(ZubLabelTextTest, CreatorsRefuseMissingFontsAndSkipTheAlignment) {
    EXPECT_EQ(ZubLabel::createWithTTF("a", "fonts/none.ttf", 10.0f), nullptr);
    EXPECT_EQ(ZubLabel::createWithTTF("a", label_test::kFont, 0.0f), nullptr);
    EXPECT_EQ(ZubLabel::createWithBMFont("a", "fonts/none.fnt"), nullptr);

    ZubLabel* label =
        ZubLabel::createWithTTF("a", label_test::kFont, 10.0f, platform::Size::ZERO,
                                platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getHorizontalAlignment(), platform::TextHAlignment::LEFT);
    EXPECT_EQ(label->getVerticalAlignment(), platform::TextVAlignment::TOP);
    EXPECT_FLOAT_EQ(label->getOriginFontSize(), 10.0f);

    ZubLabel* system =
        ZubLabel::createWithSystemFont("a", "", 12.0f, platform::Size::ZERO, platform::TextHAlignment::RIGHT);
    EXPECT_EQ(system->getHorizontalAlignment(), platform::TextHAlignment::RIGHT);
    EXPECT_FLOAT_EQ(system->getOriginFontSize(), 1.0f);

    resources_.write("fonts/digits.fnt", "fnt");
    ZubLabel* bitmap =
        ZubLabel::createWithBMFont("12", "fonts/digits.fnt", platform::TextHAlignment::RIGHT, 40);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->getHorizontalAlignment(), platform::TextHAlignment::LEFT);
    EXPECT_EQ(bitmap->getString(), "12");
    EXPECT_FLOAT_EQ(bitmap->getMaxLineWidth(), 40.0f);
}

}  // namespace

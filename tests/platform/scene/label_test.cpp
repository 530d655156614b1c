#include "platform/scene/label.h"

#include <gtest/gtest.h>

#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "support/resource_dir.h"

namespace {

using platform::Color3B;
using platform::Color4B;
using platform::Label;
using platform::Size;
using platform::Sprite;
using platform::TextHAlignment;
using platform::TextVAlignment;
using platform::TTFConfig;
using platform::Vec2;

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        resources_.write("fonts/main.ttf", "ttf");
        resources_.write("fonts/digits.fnt", "fnt");
    }
    void TearDown() override { platform::Director::getInstance()->reset(); }

    // Size 10: characters advance 5, lines are 12 high.
    Label* ttf(const std::string& text, float size = 10.0f) {
        return Label::createWithTTF(text, "fonts/main.ttf", size);
    }

    testing_support::ResourceDir resources_;
};

TEST_F(LabelTest, ContentSizeFollowsTheText) {
    Label* label = ttf("abc", 20.0f);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(30.0f, 24.0f));
    label->setString("abc\nabcdef");
    EXPECT_EQ(label->getContentSize(), Size(60.0f, 48.0f));
    EXPECT_EQ(label->getStringNumLines(), 2u);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
}

TEST_F(LabelTest, MissingFontFilesGiveNoLabel) {
    EXPECT_EQ(Label::createWithTTF("a", "fonts/none.ttf", 10.0f), nullptr);
    EXPECT_EQ(Label::createWithBMFont("fonts/none.fnt", "a"), nullptr);
    Label* label = ttf("abc");
    EXPECT_FALSE(label->setTTFConfig(TTFConfig("fonts/none.ttf", 30.0f)));
    EXPECT_FALSE(label->setTTFConfig(TTFConfig("fonts/main.ttf", 0.0f)));
    EXPECT_EQ(label->getTTFConfig().fontFilePath, "fonts/main.ttf");
    EXPECT_EQ(label->getContentSize(), Size(15.0f, 12.0f));
}

TEST_F(LabelTest, EachFontKindMeasuresWithItsOwnSize) {
    Label* system = Label::createWithSystemFont("ab", "Helvetica", 20.0f);
    EXPECT_EQ(system->getLabelType(), Label::Type::SYSTEM_FONT);
    EXPECT_EQ(system->getContentSize(), Size(20.0f, 24.0f));
    system->setSystemFontSize(10.0f);
    EXPECT_EQ(system->getContentSize(), Size(10.0f, 12.0f));

    Label* label = ttf("ab");
    label->setSystemFontSize(40.0f);
    EXPECT_EQ(label->getContentSize(), Size(10.0f, 12.0f));
    TTFConfig config = label->getTTFConfig();
    config.fontSize = 20.0f;
    ASSERT_TRUE(label->setTTFConfig(config));
    EXPECT_EQ(label->getContentSize(), Size(20.0f, 24.0f));

    Label* bitmap = Label::createWithBMFont("fonts/digits.fnt", "12");
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->getLabelType(), Label::Type::BMFONT);
    EXPECT_FLOAT_EQ(bitmap->getRenderingFontSize(), Label::BMFONT_DEFAULT_SIZE);
    EXPECT_TRUE(bitmap->getTTFConfig().fontFilePath.empty());
    ASSERT_TRUE(label->setBMFontFilePath("fonts/digits.fnt", Vec2::ZERO, 30.0f));
    EXPECT_TRUE(label->getTTFConfig().fontFilePath.empty());
    EXPECT_EQ(label->getContentSize(), Size(30.0f, 36.0f));
}

TEST_F(LabelTest, DimensionsFixTheSidesThatAreSet) {
    Label* label = ttf("aaaa aaaa");
    label->setDimensions(30.0f, 0.0f);
    EXPECT_EQ(label->getContentSize(), Size(30.0f, 24.0f));
    label->setDimensions(0.0f, 100.0f);
    EXPECT_EQ(label->getContentSize(), Size(45.0f, 100.0f));
    label->setDimensions(0.0f, 0.0f);
    label->setMaxLineWidth(30.0f);
    EXPECT_EQ(label->getContentSize(), Size(20.0f, 24.0f));
}

TEST_F(LabelTest, LettersExistForDrawnCharactersOnly) {
    Label* label = ttf("a b\n");
    EXPECT_EQ(label->getStringLength(), 4u);
    Sprite* first = label->getLetter(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(label->getLetter(0), first);
    EXPECT_EQ(first->getParent(), label);
    EXPECT_EQ(label->getLetter(1), nullptr);
    EXPECT_NE(label->getLetter(2), nullptr);
    EXPECT_EQ(label->getLetter(3), nullptr);
    EXPECT_EQ(label->getLetter(4), nullptr);
    EXPECT_EQ(label->getLetter(-1), nullptr);
    EXPECT_EQ(label->getChildrenCount(), 2u);

    label->setString("a\xf0\x9f\x98\x80");
    EXPECT_EQ(label->getStringLength(), 3u);
    EXPECT_NE(label->getLetter(1), nullptr);
    EXPECT_EQ(label->getLetter(2), nullptr);
}

struct PlacementCase {
    TextHAlignment h;
    TextVAlignment v;
    Vec2 firstLetter;
};

class LabelPlacementTest : public LabelTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(LabelPlacementTest, AlignmentPlacesLettersInsideTheDimensions) {
    Label* label = ttf("ab");
    label->setDimensions(100.0f, 60.0f);
    label->setAlignment(GetParam().h, GetParam().v);
    Sprite* letter = label->getLetter(0);
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->getContentSize(), Size(5.0f, 12.0f));
    EXPECT_EQ(letter->getPosition(), GetParam().firstLetter);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, LabelPlacementTest,
    ::testing::Values(PlacementCase{TextHAlignment::LEFT, TextVAlignment::TOP, Vec2(2.5f, 54.0f)},
                      PlacementCase{TextHAlignment::CENTER, TextVAlignment::CENTER, Vec2(47.5f, 30.0f)},
                      PlacementCase{TextHAlignment::RIGHT, TextVAlignment::BOTTOM, Vec2(92.5f, 6.0f)}));

TEST_F(LabelTest, ShorterLinesCentreOnTheWidestAndSpacingMovesLinesApart) {
    Label* label = ttf("abcd\nab");
    label->setAlignment(TextHAlignment::CENTER);
    label->setLineSpacing(3.0f);
    EXPECT_EQ(label->getContentSize(), Size(20.0f, 27.0f));
    Sprite* letter = label->getLetter(5);
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->getPosition(), Vec2(7.5f, 6.0f));
}

TEST_F(LabelTest, KerningMovesLettersOfALineTogetherAndNarrowsIt) {
    Label* label = ttf("abcd\nab");
    label->setAdditionalKerning(-1.0f);
    EXPECT_FLOAT_EQ(label->getAdditionalKerning(), -1.0f);
    // Three gaps on the widest line; none after its last letter.
    EXPECT_FLOAT_EQ(label->getContentSize().width, 17.0f);
    Sprite* second = label->getLetter(1);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->getPositionX(), 6.5f);
    label->setAdditionalKerning(0.0f);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 20.0f);
}

TEST_F(LabelTest, LettersMoveWithTheTextAndGoWhenTheirCharacterGoes) {
    Label* label = ttf("ab");
    Sprite* second = label->getLetter(1);
    second->setColor(Color3B::RED);
    label->setAlignment(TextHAlignment::RIGHT);
    label->setString("xyz");
    EXPECT_EQ(label->getLetter(1), second);
    EXPECT_EQ(second->getColor(), Color3B::RED);
    EXPECT_EQ(second->getPosition(), Vec2(7.5f, 6.0f));
    label->setString("x ");
    EXPECT_EQ(label->getChildrenCount(), 0u);
    EXPECT_EQ(label->getLetter(1), nullptr);
}

TEST_F(LabelTest, RemovedLettersAreMadeAgain) {
    Label* label = ttf("ab");
    Sprite* first = label->getLetter(0);
    first->retain();
    label->removeAllChildren();
    Sprite* again = label->getLetter(0);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->getParent(), label);
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
}

TEST_F(LabelTest, LettersStartWithTheLabelColourAndFollowItsOpacity) {
    Label* label = ttf("ab");
    label->setColor(Color3B(94, 72, 50));
    Sprite* letter = label->getLetter(0);
    EXPECT_EQ(letter->getColor(), Color3B(94, 72, 50));
    label->setOpacity(128);
    EXPECT_EQ(letter->getDisplayedOpacity(), 128);
}

TEST_F(LabelTest, EffectsAreRecordedSeparately) {
    Label* label = ttf("ab");
    label->enableOutline(Color4B(60, 130, 95, 255), 1);
    label->enableShadow(Color4B::BLACK, Size(0.0f, -2.0f));
    EXPECT_TRUE(label->isOutlineEnabled());
    EXPECT_EQ(label->getOutlineColor(), Color4B(60, 130, 95, 255));
    EXPECT_EQ(label->getShadowOffset(), Size(0.0f, -2.0f));
    label->disableEffect(Label::Effect::OUTLINE);
    EXPECT_FALSE(label->isOutlineEnabled());
    EXPECT_TRUE(label->isShadowEnabled());
    label->enableOutline(Color4B::BLACK, 0);
    EXPECT_FALSE(label->isOutlineEnabled());
    EXPECT_EQ(label->getContentSize(), Size(10.0f, 12.0f));
}

}  // namespace

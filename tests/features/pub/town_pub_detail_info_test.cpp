// The pub's detail information opened from the master's popup: a level beside the next, the
// arrows through the table and the colours of what changes.
#include "features/pub/town_pub_detail_info.h"

#include <gtest/gtest.h>

#include "features/pub/pub_dealer_fixture.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/text_button.h"

namespace {

// Opens the pub's detail popup the way a player does, through the dealer master's popup, and reads
// its headers, row values, colours and arrows back from the live nodes. openAtLevel scripts the
// server's answers, opens the master and taps his detail button; the tests then step the level
// with taps on the arrows. The rows are compared in pairs, the shown level beside the one above
// it, and the colour of the second follows from that comparison. The three colours here are the
// expected ones: dark brown for an unchanged value, green for a changed one, brown for MAX.
const platform::Color3B kDarkBrown(94, 72, 50);
const platform::Color3B kBrown(187, 114, 61);
const platform::Color3B kGreen(85, 176, 83);

class TownPubDetailInfoTest : public pub_test::PubDealerTest {
protected:
    // The answers are scripted before the master is opened, so the popup already has the level to
    // show. Returns null when the master's popup did not open, which the tests assert on before
    // reading anything.
    TownPubDetailInfo* openAtLevel(int level) {
        answerPub({level});
        answerSales(0, 0);
        TownPubInfoPopup* master = openByMaster();
        if (master == nullptr) return nullptr;
        tapNode(master->getDetailButton());
        return shown<TownPubDetailInfo>();
    }
};

TEST_F(TownPubDetailInfoTest, TheMastersInfoButtonShowsTheLevelBesideTheNext) {
    TownPubDetailInfo* info = openAtLevel(3);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getShownLevel(), 3);
    EXPECT_EQ(info->getCurrentHeader()->getString(), "LV.3");
    EXPECT_EQ(info->getNextHeader()->getString(), "LV.4");
    EXPECT_EQ(info->getLevelText()->getString(), "Lv 3");
    ASSERT_NE(info->getPicture()->getTexture(), nullptr);
    EXPECT_TRUE(info->getPicture()->getTexture()->getPath().ends_with("res/bg/stageobj/town_pub_103.png"));
    EXPECT_FLOAT_EQ(info->getPicture()->getScale(), 2.6f);
    // Row 1 holds the same text at levels 3 and 4, so it is the one row expected to keep the dark
    // brown.
    const char* now[] = {"x5", "10 cards", "4h", "90m"};
    const char* next[] = {"x6", "10 cards", "5h", "120m"};
    for (int row = 0; row < TownPubDetailInfo::kRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(info->getCurrentValue(row)->getString(), now[row]);
        EXPECT_EQ(info->getNextValue(row)->getString(), next[row]);
        EXPECT_EQ(info->getNextValue(row)->getColor(), row == 1 ? kDarkBrown : kGreen)
            << "an unchanged value is dark brown, a changed one green";
    }
    EXPECT_TRUE(info->getLeftArrow()->isVisible());
    EXPECT_TRUE(info->getRightArrow()->isVisible());
    for (ZubNode::ZubSpriteButton* arrow : {info->getLeftArrow(), info->getRightArrow()}) {
        ASSERT_NE(arrow->sprite, nullptr);
        ASSERT_NE(arrow->sprite->getTexture(), nullptr);
        const platform::Texture2D::TexParams params = arrow->sprite->getTexture()->getTexParameters();
        EXPECT_EQ(params.minFilter, platform::Texture2D::Filter::NEAREST) << "the arrows are drawn pixel-exact";
        EXPECT_EQ(params.magFilter, platform::Texture2D::Filter::NEAREST);
    }
}

TEST_F(TownPubDetailInfoTest, TheArrowsStepToTheTopLevelAndBackToTheFirst) {
    TownPubDetailInfo* info = openAtLevel(3);
    ASSERT_NE(info, nullptr);
    // Two steps take the shown level from 3 to 5, the top, where no next level is left to compare
    // with.
    tapNode(info->getRightArrow());
    tapNode(info->getRightArrow());
    EXPECT_EQ(info->getCurrentHeader()->getString(), "LV.5");
    EXPECT_EQ(info->getNextHeader()->getString(), "MAX");
    EXPECT_FALSE(info->getRightArrow()->isVisible());
    for (int row = 0; row < TownPubDetailInfo::kRows; ++row) {
        EXPECT_EQ(info->getNextValue(row)->getString(), "MAX");
        EXPECT_EQ(info->getNextValue(row)->getColor(), kBrown);
    }
    // The arrow is hidden by now, so its handler is called directly to prove that the handler
    // itself stops at the top.
    info->onClick_ArrowBtn(info->getRightArrow());
    EXPECT_EQ(info->getShownLevel(), 5) << "the top level stays the top";
    for (int step = 0; step < 4; ++step) tapNode(info->getLeftArrow());
    EXPECT_EQ(info->getCurrentHeader()->getString(), "LV.1");
    EXPECT_FALSE(info->getLeftArrow()->isVisible());
    // Row 1 was unchanged from 3 to 4 but differs between 1 and 2, so its colour has to be worked
    // out anew at each step.
    EXPECT_EQ(info->getNextValue(1)->getColor(), kGreen);
    tapNode(info->getOkButton());
    EXPECT_EQ(shown<TownPubDetailInfo>(), nullptr);
}

TEST_F(TownPubDetailInfoTest, ALevelMissingFromATableShowsAnEmptyValue) {
    // Cleared before the popup opens. Only row 3 is expected to go blank; row 0 still shows its
    // value.
    GameManager::getInstance().pub().pubBuffExchangeList.clear();
    TownPubDetailInfo* info = openAtLevel(1);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->getLeftArrow()->isVisible());
    EXPECT_EQ(info->getCurrentValue(3)->getString(), "");
    EXPECT_EQ(info->getNextValue(3)->getString(), "");
    EXPECT_EQ(info->getCurrentValue(0)->getString(), "x3");
}

}  // namespace

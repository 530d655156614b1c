// The rows of the collected sales' rewards: each served guest's figure at the list's scale for it,
// and a guest the table lacks drawn as no figure.
#include "features/pub/town_pub_regular_reward_popup.h"

#include <gtest/gtest.h>

#include <string>

#include "data/pub/info_pub_guest.h"
#include "data/rewards/struct_reward.h"
#include "features/pub/pub_popup_fixture.h"
#include "platform/skeleton/skeleton_animation.h"
#include "ui/cell_item.h"

namespace {

// Rows are made on their own, without the popup around them. Guests come from the game's shared
// guest list, which a test fills before calling setInfo.
class TownPubRegularRewardRowTest : public pub_test::PubPopupTest {
protected:
    void SetUp() override {
        PubPopupTest::SetUp();
        // The skeleton files have to exist before a row loads a figure from them.
        writeKeptSkeleton("res/mainquest/main_obj");
        writeKeptSkeleton("res/character/npc/npc");
    }
    void TearDown() override {
        // The guest list belongs to the GameManager singleton and would carry over into later
        // tests.
        GameManager::getInstance().pub().pubGuestList.clear();
        PubPopupTest::TearDown();
    }
    static void addGuest(int type, int idx, int resource) {
        auto* record = new InfoPubGuest();
        record->setNpcType(type);
        record->setNpcIdx(idx);
        record->setResourceIdx(resource);
        GameManager::getInstance().pub().pubGuestList.adopt(record);
    }
    static StructReward gold() {
        StructReward reward;
        reward.type = 1;
        reward.index = 1;
        reward.count = 100;
        return reward;
    }
};

TEST_F(TownPubRegularRewardRowTest, AServedGuestIsDrawnAtItsListScale) {
    // The scale depends on type and resource together: type 1 with resource 1028 gives 0.8, with
    // 1000 it gives 2.5, and others here give 1.5.
    const struct {
        int type;
        int resource;
        float scale;
    } cases[] = {{1, 1031, 1.5f}, {1, 1040, 1.5f}, {1, 1028, 0.8f}, {1, 1000, 2.5f}, {2, 1, 1.5f}, {2, 3, 2.5f}};
    // The row finds its guest by type and idx, so each case takes a fresh idx; a repeated one
    // could find an earlier case's record.
    int idx = 0;
    for (const auto& c : cases) {
        ++idx;
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.resource));
        addGuest(c.type, idx, c.resource);
        TownPubRegaulerRewardCell* row = TownPubRegaulerRewardCell::create();
        ASSERT_NE(row, nullptr);
        row->setInfo(c.type, idx, gold(), false);
        ASSERT_NE(row->getFigure(), nullptr);
        EXPECT_TRUE(row->getFigure()->isVisible());
        EXPECT_FLOAT_EQ(row->getFigure()->getScale(), c.scale);
        EXPECT_FLOAT_EQ(row->getFigure()->getPositionX(), row->getContentSize().width * 0.12f);
    }
}

TEST_F(TownPubRegularRewardRowTest, AGuestTheTableLacksLeavesTheRowItsRewardWithoutAFigure) {
    TownPubRegaulerRewardCell* row = TownPubRegaulerRewardCell::create();
    ASSERT_NE(row, nullptr);
    // No guest was added, so 999 finds nothing. The figure node still exists and is only hidden,
    // while the reward of 100 is filled in as usual.
    row->setInfo(1, 999, gold(), true);
    ASSERT_NE(row->getFigure(), nullptr);
    EXPECT_FALSE(row->getFigure()->isVisible());
    EXPECT_EQ(row->getItemCell()->getRewardType(), 1);
    EXPECT_EQ(row->getItemCell()->getRewardCount(), 100);
}

}  // namespace

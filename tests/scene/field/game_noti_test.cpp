#include "scene/field/game_noti.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/info_equip.h"
#include "scene/main_scene_fixture.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "support/frame_stepper.h"
#include "toolkit/language.h"

namespace {

using scene_test::MainSceneTest;

class GameNotiTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        Language::SetTextTable(0, {{"common_48", "[color=%s]%s[/color]"}, {"item_name", "Blade"}});
        runGameScene();
        banner = hud()->getGameNoti();
        ASSERT_NE(banner, nullptr);
    }
    void TearDown() override {
        for (InfoEquip* piece : pieces) piece->release();
        MainSceneTest::TearDown();
    }

    InfoEquip* piece(int rare) {
        auto* equip = new InfoEquip();
        equip->setRareLevel(rare);
        equip->setGrade(2);
        equip->setNameKey("item_name");
        pieces.push_back(equip);
        return equip;
    }

    std::string playing() const {
        const platform::TrackEntry* entry = banner->getRewardSkeleton()->getCurrent(1);
        return entry ? entry->getAnimationName() : std::string();
    }

    GameNoti* banner = nullptr;
    std::vector<InfoEquip*> pieces;
};

TEST_F(GameNotiTest, BannersAddedInOneFramePlayInTurnAndTheBannerHidesAfterTheLast) {
    EXPECT_FALSE(banner->isVisible());
    banner->addTextNoti("text");
    banner->addEquipNoti(piece(3));
    banner->addEquipNoti(piece(2));
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->getQueue().size(), 2u);
    EXPECT_EQ(playing(), "text");
    EXPECT_EQ(banner->getShownText(), "text");
    EXPECT_FLOAT_EQ(banner->getCardRoot()->getScale(), 0.0f) << "a text leaves the card unshown";
    EXPECT_FALSE(banner->getRewardUpSkeleton()->isVisible());

    support::stepFor(1.05f);
    EXPECT_EQ(playing(), "reward_equip_epic");
    EXPECT_TRUE(banner->getRewardUpSkeleton()->isVisible());
    ASSERT_NE(banner->getRewardUpSkeleton()->getCurrent(1), nullptr);
    EXPECT_EQ(banner->getRewardUpSkeleton()->getCurrent(1)->getAnimationName(), "reward_equip_epic_up");
    EXPECT_EQ(banner->getShownText(), "[color=109196251]Blade[/color]");

    support::stepFor(1.05f);
    EXPECT_EQ(playing(), "reward_equip_normal");
    EXPECT_FALSE(banner->getRewardUpSkeleton()->isVisible());
    EXPECT_TRUE(banner->isVisible());

    support::stepFor(1.05f);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_TRUE(banner->getQueue().empty());
}

TEST_F(GameNotiTest, AStoppedBannerKeepsItsQueueForTheNextShow) {
    banner->addTextNoti("first");
    banner->addTextNoti("second");
    banner->hide();
    support::stepFor(1.05f);
    EXPECT_FALSE(banner->isVisible());
    EXPECT_EQ(banner->getQueue().size(), 1u);
    banner->show();
    EXPECT_EQ(banner->getShownText(), "second");
}

}  // namespace

/*
 * Steps the game scene's HUD through frames and checks what its updates leave on screen. One test
 * toggles the normal quest box and expects the lap-time box to move within a frame. The others
 * write remaining buff times into UserInfo, let a little over a second pass and read the icons and
 * labels back, so a time has to be written before the frames are stepped. UserInfo is a singleton,
 * so the times are zeroed again after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/battle.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "scene/hud/hud_fixture.h"
#include "scene/hud/quest_progress_new.h"
#include "state/user_info.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

using platform::Vec2;
using scene_test::HudTest;

// The HUD's own frames: the once-a-second buff refresh and the lap-time box under the quest boxes.
class HudUpdateTest : public HudTest {
protected:
    // Zeroed before the base tears the scene down; buff slots count from 1, so the loop includes
    // kBuffSlots itself.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        for (int buff = 1; buff <= GameSceneUI::kBuffSlots; ++buff) user.setBuffTime(buff, 0);
        HudTest::TearDown();
    }

    static void setBuffs(int first, int second, int third) {
        UserInfo& user = UserInfo::getInstance();
        user.setBuffTime(1, first);
        user.setBuffTime(2, second);
        user.setBuffTime(3, third);
    }

    // Expected place of the next icon: 12.5 left of the node's left edge, level with its bottom
    // edge. A box starting at (100, 40) gives (87.5, 40).
    static Vec2 leftOf(const platform::Node* node) {
        const platform::Rect box = node->getBoundingBox();
        return Vec2(box.getMinX() - 12.5f, box.getMinY());
    }
};

TEST_F(HudUpdateTest, TheLapTimeBoxFollowsTheLowerQuestBoxThatShows) {
    runGameScene();
    GameSceneUI* ui = hud();
    QuestProgressNew* main = ui->getMainQuestBox();
    QuestProgressNew* normal = ui->getNormalQuestBox();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(ui->lapTimeButton, nullptr);
    // Measured at each call, after the frame was stepped, so a quest box that moved in that frame
    // is compared at its present place.
    const auto under = [](const platform::Node* box) {
        const platform::Rect rect = box->getBoundingBox();
        return Vec2(rect.getMidX(), rect.getMinY() - 12.5f);
    };
    normal->setVisible(false);
    support::stepFrames(1);
    EXPECT_EQ(ui->lapTimeButton->getPosition(), under(main));
    normal->setVisible(true);
    support::stepFrames(1);
    EXPECT_EQ(ui->lapTimeButton->getPosition(), under(normal));
}

// Once a second a buff with time left shows its icon and minutes, one without hides both, and the
// shown icons line up leftwards from the daily buff frame.
TEST_F(HudUpdateTest, TheBuffsShowTheirTimeAndLineUpFromTheDailyFrame) {
    runGameScene();
    GameSceneUI* ui = hud();
    GameScene::getInstance()->setCurrentFieldType(1);
    // Slot 1 is the one without time, so the two shown icons must close the gap it leaves.
    setBuffs(0, 61, 5000);
    support::stepFor(1.1f);
    const UserInfo& user = UserInfo::getInstance();
    EXPECT_FALSE(ui->getBuffIcon(1)->isVisible());
    EXPECT_FALSE(ui->getBuffLabel(1)->isVisible());
    for (int buff : {2, 3}) {
        ASSERT_TRUE(ui->getBuffIcon(buff)->isVisible()) << buff;
        EXPECT_TRUE(ui->getBuffLabel(buff)->isVisible()) << buff;
        EXPECT_EQ(ui->getBuffLabel(buff)->getString(),
                  ZubUtils::convertNumberToTime(user.getBuffTime(buff), ZubUtils::FORM_MINUTES))
            << buff;
    }
    EXPECT_EQ(ui->getBuffIcon(2)->getPosition(), leftOf(ui->getDailyBuffBackground()));
    EXPECT_EQ(ui->getBuffIcon(3)->getPosition(), leftOf(ui->getBuffIcon(2)));

    // A hidden icon takes no pulse.
    ui->playBuffScaleAnimation(1);
    support::stepFor(0.2f);
    EXPECT_FLOAT_EQ(ui->getBuffIcon(1)->getScale(), 1.0f);
}

// During a lap run, and on the office field at all, the buffs are left as they are.
TEST_F(HudUpdateTest, ALapRunAndTheOfficeLeaveTheBuffsAlone) {
    runGameScene();
    GameSceneUI* ui = hud();
    GameScene* scene = GameScene::getInstance();
    scene->setCurrentFieldType(1);
    setBuffs(0, 0, 0);
    // This refresh hides the icon first; without it, a still hidden icon further down would prove
    // nothing about skipped refreshes.
    support::stepFor(1.1f);
    ASSERT_FALSE(ui->getBuffIcon(2)->isVisible());

    setBuffs(0, 600, 0);
    Battle::getInstance()->setIsLapTimeNow(true);
    support::stepFor(1.1f);
    EXPECT_FALSE(ui->getBuffIcon(2)->isVisible()) << "not refreshed during a lap run";
    // Cleared before the office part, so that the field type alone can hold the refresh back.
    Battle::getInstance()->setIsLapTimeNow(false);

    scene->setCurrentFieldType(9);
    support::stepFor(2.1f);
    EXPECT_FALSE(ui->getBuffIcon(2)->isVisible()) << "not refreshed in the office";
    scene->setCurrentFieldType(1);
    // The 600 set earlier is still there: a refresh back on field 1 shows it without a new
    // setBuffs.
    support::stepFor(1.1f);
    EXPECT_TRUE(ui->getBuffIcon(2)->isVisible());
}

}  // namespace

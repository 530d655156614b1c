#include <gtest/gtest.h>

#include "platform/input/touch.h"
#include "platform/scene/layer.h"
#include "platform/scene/sprite.h"
#include "scene/field_move_fixture.h"

namespace {

using CameraTest = scene_test::FieldMoveTest;

TEST_F(CameraTest, TheCameraPutsTheLeadersPointAtTheScreensMiddle) {
    scene->getFieldRoot()->setScale(0.8f);
    for (bool topBar : {true, false}) {
        SCOPED_TRACE(topBar ? "below the top bar" : "before the top bar");
        platform::Node* bar = hud()->topBar;
        if (topBar && bar != nullptr) bar->setContentSize(platform::Size(750.0f, 70.0f));
        if (!topBar) hud()->topBar = nullptr;
        scene->processMove(platform::Vec2(621.0f, 621.0f));
        EXPECT_NEAR(scene->getFieldRoot()->getPositionX(), 375.0f, 0.01f);
        EXPECT_NEAR(scene->getFieldRoot()->getPositionY(), -476.2f, 0.01f);
        EXPECT_EQ(scene->getDungeonMask()->getPosition(), platform::Vec2(621.0f, 621.0f));
        hud()->topBar = bar;
    }
}

TEST_F(CameraTest, ParkDragsScrollTheCameraAndAFastSwipeFlings) {
    UserInfo& user = UserInfo::getInstance();
    user.fieldX = 1111;
    user.fieldY = 1111;
    const struct {
        float step;
        float target;
        bool fling;
    } cases[] = {{3.0f, 1185.0f, false}, {4.0f, 1180.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        scene->parkScrollTarget = platform::Vec2(1200.0f, 200.0f);
        platform::Touch* touch = platform::Touch::create(0, platform::Vec2(300.0f, 600.0f));
        ASSERT_TRUE(static_cast<platform::Layer*>(scene)->onTouchBegan(touch, nullptr));
        for (int k = 1; k <= 5; ++k) {
            touch->moveTo(platform::Vec2(300.0f + c.step * static_cast<float>(k), 600.0f));
            scene->onTouchMoved(touch, nullptr);
        }
        EXPECT_FLOAT_EQ(scene->parkScrollTarget.x, c.target);
        scene->onTouchEnded(touch, nullptr);
        EXPECT_EQ(scene->parkFlingActive, c.fling);
        if (!c.fling) continue;
        EXPECT_FLOAT_EQ(scene->parkFlingVelocity, -25.0f);
        EXPECT_FLOAT_EQ(scene->parkFlingDecay, 25.0f / 750.0f * 0.1f + 0.05f);
    }
    user.fieldX = 12;
    user.fieldY = 7;
    EXPECT_FALSE(static_cast<platform::Layer*>(scene)->onTouchBegan(platform::Touch::create(1, platform::Vec2::ZERO), nullptr));
}

}  // namespace

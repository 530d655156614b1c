/*
 * Drives the row of six bottom buttons and the content locks that close some of them. Most tests
 * register frames or locks, build the scene, then click through onClick_BottomMenu or send real
 * touches, and read the result from currentMenu, the button's icon and the toasts the fixture
 * collects. Locks are set up before the scene is built; when one changes later, checkContentLocks
 * has to run before the buttons show it. The last tests turn to a locked button of the top bar and
 * to the question which fields count as a dungeon.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "platform/input/event_dispatcher.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_program_cache.h"
#include "platform/render/gl_program_state.h"
#include "platform/runtime/director.h"
#include "platform/scene/label.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/hud/hud_fixture.h"
#include "scene/menu/menu_layer.h"
#include "state/presentation/content_locks.h"
#include "support/frame_stepper.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_shader.h"

namespace {

using platform::Vec2;
using scene_test::HudTest;

using HudBottomMenuTest = HudTest;

// The cache hands out one shared program per name, so comparing the pointers is enough to tell
// whether the node is drawn with the grey shader.
bool greyed(platform::Node* node) {
    return node->getGLProgramState()->getGLProgram() ==
           platform::GLProgramCache::getInstance().getGLProgram("shader_gray");
}

// A button's background is either a stretchable scale9 sprite or a plain one. The stretchable one
// is taken when it exists, as the grey shader is looked for on the background and not on the
// button.
platform::Node* backOf(ZubNode::ZubButtonItem* button) {
    return button->scale9Sprite != nullptr ? static_cast<platform::Node*>(button->scale9Sprite)
                                           : static_cast<platform::Node*>(button->sprite);
}

TEST_F(HudBottomMenuTest, SixButtonsFillTheRowWithTheirTitles) {
    runGameScene();
    GameSceneUI* ui = hud();
    for (int i = 0; i < 6; ++i) {
        ZubNode::ZubButtonItem* button = ui->getBottomMenuButton(i);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getContentSize(), platform::Size(125, 120));
        // The buttons are 125 wide and placed by their centres, so they touch without gaps: button
        // 0 stands at 62.5, button 1 at 187.5 and button 5 at 687.5.
        EXPECT_FLOAT_EQ(button->getPositionX(), 62.5f + 125.0f * static_cast<float>(i));
        EXPECT_EQ(button->getTag(), i);
    }
    int titles = 0;
    for (platform::Node* child : ui->bottomBar->getChildren()) {
        // The titles are children of the bar, not of the buttons, and share it with other nodes,
        // so only the labels are counted.
        if (dynamic_cast<platform::Label*>(child) == nullptr) continue;
        EXPECT_FLOAT_EQ(child->getPositionY(), 24.0f);
        ++titles;
    }
    EXPECT_EQ(titles, 6);
}

TEST_F(HudBottomMenuTest, ATabOpensAloneAndItsButtonClosesIt) {
    runGameScene();
    GameSceneUI* ui = hud();
    ui->onClick_BottomMenu(ui->getBottomMenuButton(3));
    EXPECT_EQ(ui->currentMenu, 3);
    // Each tab is compared with its own menu type, so this fails both when tab 3 stays hidden and
    // when a second tab is left open beside it.
    for (MenuLayer* tab : ui->menuLayers) {
        EXPECT_EQ(tab->isVisible(), static_cast<int>(tab->getMenuType()) == 3) << static_cast<int>(tab->getMenuType());
    }
    ui->onClick_BottomMenu(ui->getBottomMenuButton(3));
    EXPECT_EQ(ui->currentMenu, 0);
    // The home button always leaves none open.
    ui->onClick_BottomMenu(ui->getBottomMenuButton(0));
    EXPECT_EQ(ui->currentMenu, 0);
}

// The open tab's button stands lit: its own icon raised at full size and its title shown; every
// other button is dim, the home button on its own background, its icon lowered and smaller, its
// title gone.
TEST_F(HudBottomMenuTest, TheOpenTabsButtonIsLitWithItsTitleAndTheOthersAreDimWithout) {
    // The frames are registered before the scene is built, so that the buttons find their pictures
    // by name when they are made.
    for (const char* frame : {"common_bottom_off.png", "common_bottom_on.png", "common_bottom_home_off.png"})
        addFrame(frame, 20, 20);
    for (int i = 0; i < 6; ++i) {
        addFrame("common_bottom_icon_" + std::to_string(i) + ".png", 10, 10);
        addFrame("common_bottom_icon_" + std::to_string(i) + "_off.png", 10, 10);
    }
    runGameScene();
    GameSceneUI* ui = hud();
    ui->onClick_BottomMenu(ui->getBottomMenuButton(3));
    // Scale, position and title are read after 0.3 s of frames rather than straight after the
    // click.
    support::stepFor(0.3f);
    const platform::SpriteFrameCache& frames = platform::SpriteFrameCache::getInstance();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ZubNode::ZubButtonItem* button = ui->getBottomMenuButton(i);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->icon, nullptr);
        const bool open = i == 3;
        // Button 3 is expected to show common_bottom_icon_3.png, while button 0, for example,
        // shows common_bottom_icon_0_off.png.
        const std::string icon = "common_bottom_icon_" + std::to_string(i) + (open ? ".png" : "_off.png");
        EXPECT_EQ(button->icon->getSpriteFrameName(), icon);
        EXPECT_FLOAT_EQ(button->icon->getScale(), open ? 1.0f : 0.8f);
        EXPECT_EQ(button->icon->getPosition(), Vec2(62.5f, open ? 78.0f : 60.0f));
        // The title stands on the bar under its button.
        const platform::Label* title = nullptr;
        for (platform::Node* child : ui->bottomBar->getChildren()) {
            auto* label = dynamic_cast<platform::Label*>(child);
            // Nothing links a title to its button except their equal x. The exact comparison works
            // because the centres, such as 437.5 for button 3, are held by a float without
            // rounding.
            if (label != nullptr && label->getPositionX() == button->getPositionX()) title = label;
        }
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->isVisible(), open);
        const char* back = open ? "common_bottom_on.png" : i == 0 ? "common_bottom_home_off.png" : "common_bottom_off.png";
        ASSERT_NE(button->scale9Sprite, nullptr);
        // A scale9 sprite draws through an inner sprite, so the frame is read from there and
        // compared by identity with the one the cache holds under the expected name.
        EXPECT_EQ(button->scale9Sprite->getSprite()->getSpriteFrame(), frames.getSpriteFrameByName(back));
    }
    ui->onClick_BottomMenu(ui->getBottomMenuButton(3));
}

// A finger on a menu button opens its tab, and a second tap on it closes the tab again.
TEST_F(HudBottomMenuTest, ATapOnAMenuButtonOpensItsTab) {
    runGameScene();
    GameSceneUI* ui = hud();
    ZubNode::ZubButtonItem* button = ui->getBottomMenuButton(3);
    ASSERT_NE(button, nullptr);
    const platform::Rect box = button->getBoundingBox();
    // The bounding box is given in the coordinates of the button's parent, so the parent, not the
    // button, converts its centre to the world point that the tap needs.
    const Vec2 centre = button->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
    tap(centre);
    EXPECT_EQ(ui->currentMenu, 3);
    support::stepFor(0.5f);
    tap(centre);
    EXPECT_EQ(ui->currentMenu, 0);
}

// The row takes its touches as one: a finger put down on the heroes button and lifted on the
// inventory button opens the inventory.
TEST_F(HudBottomMenuTest, AFingerSlidAlongTheRowOpensTheTabItLiftsFrom) {
    runGameScene();
    GameSceneUI* ui = hud();
    const auto centreOf = [ui](int index) {
        ZubNode::ZubButtonItem* button = ui->getBottomMenuButton(index);
        const platform::Rect box = button->getBoundingBox();
        return button->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
    };
    ASSERT_NE(ui->getBottomMenuButton(1), nullptr);
    ASSERT_NE(ui->getBottomMenuButton(3), nullptr);
    // The touches are injected one by one because a tap cannot begin and end in different places.
    // All four carry id 0, which makes them one finger, and the move over button 2 shows that
    // passing a button does not open it.
    auto* dispatcher = platform::Director::getInstance()->getEventDispatcher();
    dispatcher->injectTouchBegan(0, centreOf(1));
    dispatcher->injectTouchMoved(0, centreOf(2));
    dispatcher->injectTouchMoved(0, centreOf(3));
    dispatcher->injectTouchEnded(0, centreOf(3));
    EXPECT_EQ(ui->currentMenu, 3);
}

// The shop stands for five contents: any one of them open lifts its cover and lights its dot.
TEST_F(HudBottomMenuTest, AnyOneOfTheShopsFiveLocksOpensTheShop) {
    // With all five locks set to level 99 the shop starts closed, so the loop below can show that
    // each single lock is enough to open it.
    for (int lock = 42; lock <= 46; ++lock) lockAtLevel(lock, 99);
    runGameScene();
    GameSceneUI* ui = hud();
    platform::Sprite* dot = ui->getBottomMenuButton(5)->icon2;
    ASSERT_NE(dot, nullptr);
    ui->checkContentLocks();
    EXPECT_TRUE(ui->isBottomMenuLocked(E_MENU::SHOP));
    EXPECT_EQ(dot->getOpacity(), 0);
    for (int open = 42; open <= 46; ++open) {
        SCOPED_TRACE(open);
        // Each round rewrites all five locks, so the one opened in the round before is closed
        // again. With open at 43, lock 43 gets 0 and 42, 44, 45 and 46 get 99.
        for (int lock = 42; lock <= 46; ++lock)
            GameManager::getInstance().guide().GetInfoContentLock(lock)->setUnlock_idx(lock == open ? 0 : 99);
        // Changing the lock data alone does not touch the button; this call brings the cover and
        // the dot in line with it.
        ui->checkContentLocks();
        EXPECT_FALSE(ui->isBottomMenuLocked(E_MENU::SHOP));
        EXPECT_EQ(dot->getOpacity(), 255);
    }
}

TEST_F(HudBottomMenuTest, ClosedMenusOnlySayWhy) {
    lockAtLevel(16, 99);
    for (int lock = 42; lock <= 46; ++lock) lockAtLevel(lock, 99);
    runGameScene();
    GameSceneUI* ui = hud();
    EXPECT_TRUE(ui->isBottomMenuLocked(E_MENU::SHOP));
    EXPECT_TRUE(ui->isBottomMenuLocked(E_MENU::CRAFTING));
    ui->onClick_BottomMenu(ui->getBottomMenuButton(2));
    ui->onClick_BottomMenu(ui->getBottomMenuButton(5));
    EXPECT_EQ(ui->currentMenu, 0);
    // The count must be asserted before the indexed reads below, which would run past the end of a
    // shorter list. The order follows the clicks: crafting on button 2 first, then the shop on
    // button 5.
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0], ContentLocks::GetContentLockMsgIdx(16));
    // The shop depends on locks 42 to 46, but its toast is the message of lock 45.
    EXPECT_EQ(toasts[1], ContentLocks::GetContentLockMsgIdx(45));
    EXPECT_EQ(ui->getBottomMenuButton(5)->icon2->getOpacity(), 0);
}

TEST_F(HudBottomMenuTest, OnTheTribeFieldNoMenuOpens) {
    // Crafting and one of the shop's locks are opened first, so that the toasts below can only
    // come from the field and not from a closed content.
    lockAtLevel(16, 0);
    lockAtLevel(42, 0);
    runGameScene();
    GameSceneUI* ui = hud();
    GameScene::getInstance()->setCurrentFieldType(117);
    // The home button is refused like the other five, which is why six toasts are expected and not
    // five.
    for (int i = 0; i < 6; ++i) ui->onClick_BottomMenu(ui->getBottomMenuButton(i));
    EXPECT_EQ(ui->currentMenu, 0);
    ASSERT_EQ(toasts.size(), 6u);
    for (const std::string& text : toasts) EXPECT_EQ(text, Language::Lang("seed_tribe_impossible"));
}

TEST_F(HudBottomMenuTest, ALockedTopButtonIsGreyedWithOnePadlockUntilItOpens) {
    lockAtLevel(27, 10);
    runGameScene();
    GameSceneUI* ui = hud();
    ZubNode::ZubButtonItem* events = ui->getTopButton(GameSceneUI::TOP_EVENT);
    ASSERT_NE(events, nullptr);
    // Called twice on purpose: the second call finds the button already locked and must not put
    // another padlock on it.
    ui->checkContentLocks();
    ui->checkContentLocks();
    EXPECT_TRUE(greyed(backOf(events)));
    int padlocks = 0;
    // The padlock is recognised by its tag 1 among the button's children; the same tag is used
    // below to see that it is gone.
    for (platform::Node* child : events->getChildren()) padlocks += child->getTag() == 1 ? 1 : 0;
    EXPECT_EQ(padlocks, 1);
    EXPECT_EQ(events->icon->getOpacity(), 0);
    // A locked button answers with the lock's text and opens nothing.
    ui->onClick_TopMenu(events);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], ContentLocks::GetContentLockMsgIdx(27));

    // The lock asks for level 10 and the account gets exactly 10, so the limit itself already
    // opens the button.
    UserInfo::getInstance().setAccountLevel(10);
    ui->checkContentLocks();
    EXPECT_FALSE(greyed(backOf(events)));
    // Opening undoes all three signs of the lock: the grey background, the padlock child and the
    // hidden icon.
    EXPECT_EQ(events->getChildByTag(1), nullptr);
    EXPECT_EQ(events->icon->getOpacity(), 255);
}

// The flag decides only about numbered dungeons, those with a fieldDungeonIdx. With index 5 the
// answer is false without the flag and true with it, while the two fields at the end count even
// without it.
TEST_F(HudBottomMenuTest, DungeonLikeContentsCountTheDungeonsOnlyWhenAsked) {
    runGameScene();
    GameSceneUI* ui = hud();
    UserInfo& user = UserInfo::getInstance();
    EXPECT_FALSE(ui->isKindOfDungeon(true)) << "a world field";
    user.fieldDungeonIdx = 5;
    EXPECT_FALSE(ui->isKindOfDungeon(false));
    EXPECT_TRUE(ui->isKindOfDungeon(true));
    // The index goes back to 0 so that the next answers come from the field alone.
    user.fieldDungeonIdx = 0;
    standAt(1000, 8);
    EXPECT_TRUE(ui->isKindOfDungeon(false));
    standAt(1122, 117);
    EXPECT_TRUE(ui->isKindOfDungeon(false));
}

}  // namespace

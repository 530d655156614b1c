/*
 * Checks the frame around the crafting views: its four banners, the locks that darken them, the
 * dots that call for attention, and the way taps lead to a view, a popup or just a toast. Locks
 * and tables are set first, openScene then builds the frame hidden, and openCraftingTab presses
 * the bottom menu's button to show the banner bar. From there a banner or selectView replaces the
 * bar with one of three views, except for transcendence, which closes the tab and opens a popup on
 * the HUD. The locks and the player's pieces live in shared singletons, so a test with several
 * cases sets them again for each.
 */
#include "features/crafting/layer_making.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "data/equipment/info_making.h"
#include "data/records/info_equip.h"
#include "features/crafting/equipment_transcendence_popup.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/layer_making_item.h"
#include "features/crafting/layer_making_tab.h"
#include "features/crafting/layer_making_trans_material.h"
#include "features/crafting/making_fixture.h"
#include "features/crafting/making_tab.h"
#include "net/sound_manager.h"
#include "platform/runtime/director.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/hud_popup_of.h"
#include "scene/menu/menu_layer.h"
#include "state/user_info.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_sprite_button.h"

namespace {

using making_test::MakingTest;

// Adds to MakingTest the lock masks, the press on the crafting button and a state in which the
// item, equipment and transcendence activities all have something to do.
class LayerMakingTest : public MakingTest {
protected:
    // Locks 16 and 33 open, and of 34 to 39 those the mask opens (bit 0 for 34).
    static void setLocks(int equipmentOpenMask) {
        setLock(16, true);
        setLock(33, true);
        // The mask is shifted by lock - 34, so 0b100000 opens lock 39 alone and 0b000100 lock 36
        // alone.
        for (int lock = 34; lock <= 39; ++lock) setLock(lock, (equipmentOpenMask >> (lock - 34)) & 1);
    }
    static void openCraftingTab() {
        GameSceneUI* hud = GameSceneUI::getInstance();
        // The button toggles: with the crafting tab open the same call closes it, which the tests
        // below use to leave the tab. A closed lock 16 turns the press into a toast.
        hud->onClick_BottomMenu(hud->getBottomMenuButton(static_cast<int>(E_MENU::CRAFTING)));
    }
    // Something to do in each activity: an affordable item box, an equipment recipe whose cores are
    // all in, and a piece of 3001 that a second one can transcend.
    static void readyEverywhere() {
        addItem(9101);
        addMaking(1, 9101, 1, 10, 1);
        // 100 gold covers the item row's price of 10.
        setGold(100);
        addEquipRecord(1101, false);
        addEquipRecord(2101, false);
        addEquipRecipe(1101, 2101, 1, 1, 0, 0);
        addEquipRecord(3001, false);
        // Turns a piece of 3001 at grade 1 into grade 2, using up one more piece of the same index
        // and grade. The second material is set to a count of 0, so it asks for nothing.
        auto* upgrade = new InfoMaking();
        upgrade->setResultIdx(3001);
        upgrade->setGrade(2);
        upgrade->setMaterialIdx(1, 3001);
        upgrade->setMaterialGrade(1, 1);
        upgrade->setMaterialCount(1, 1);
        upgrade->setMaterialType(2, 1);
        upgrade->setMaterialGrade(2, 1);
        upgrade->setMaterialCount(2, 0);
        // The list takes over the new object; it is not deleted here.
        tables().makingEquipUpgradeList.adopt(upgrade);
        // Two pieces are needed, one to raise and one to spend. They are alike but for their
        // unique ids, which is also how pieces are removed again.
        for (std::uint32_t id : {1u, 2u}) {
            UserInfo::OwnedPiece piece;
            piece.equipIdx = 3001;
            piece.uniqueId = id;
            piece.grade = 1;
            UserInfo::getInstance().addEquip(piece);
        }
    }
    // Covers the three views inside the frame. Transcendence is not among them because it is a
    // popup on the HUD.
    static bool viewsHidden(const LayerMaking* frame) {
        return !frame->getItemView()->isVisible() && !frame->getEquipmentView()->isVisible() &&
               !frame->getTransMaterialView()->isVisible();
    }
};

TEST_F(LayerMakingTest, TheTabBarHangsFourBannersFromTheTopAndHidesEveryView) {
    setLocks(0b111111);
    LayerMaking* frame = openScene();
    ASSERT_NE(frame, nullptr);
    // Building the scene does not show the frame; that takes the press on the bottom menu.
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(frame->getMenuType(), E_MENU::CRAFTING);
    openCraftingTab();
    // The crafting menu is number 2, and 0 stands for no open menu.
    EXPECT_EQ(GameSceneUI::getInstance()->currentMenu, 2);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->getTabBar()->isVisible());
    EXPECT_TRUE(viewsHidden(frame));

    const float w = frame->getContentSize().width;
    const float h = frame->getContentSize().height;
    EXPECT_FLOAT_EQ(w, 750.0f);
    for (int i = 0; i < LayerMakingTab::kTabCount; ++i) {
        MakingTab* tab = frame->getTabBar()->getTab(i);
        ASSERT_NE(tab, nullptr) << i;
        EXPECT_FLOAT_EQ(tab->getContentSize().height, 2 * kBannerHeight);
        EXPECT_FLOAT_EQ(tab->getPositionX(), w / 2) << i;
        // With the anchor at the top middle, y is a banner's upper edge: 20 below the frame's top
        // for the first, then 250, 480 and 710.
        EXPECT_FLOAT_EQ(tab->getPositionY(), h - 20 - 230 * static_cast<float>(i)) << i;
        EXPECT_EQ(tab->getAnchorPoint(), platform::Vec2(0.5f, 1.0f));
    }
    // Just past either end of the four banners the lookup gives null rather than a wrong banner.
    EXPECT_EQ(frame->getTabBar()->getTab(4), nullptr);
    EXPECT_EQ(frame->getTabBar()->getTab(-1), nullptr);
}

TEST_F(LayerMakingTest, TheEquipmentBannerIsLockedOnlyWhileAllSixOfItsLocksAreClosed) {
    struct Case {
        const char* what;
        int openMask;
        bool blind;
    };
    // One open lock is enough, tried with the last and the first of the six; the blind appears
    // when the mask is 0.
    for (const Case& c : {Case{"only lock 39 open", 0b100000, false}, Case{"only lock 34 open", 0b000001, false},
                          Case{"all six closed", 0, true}}) {
        SCOPED_TRACE(c.what);
        GameManager::InitAllData();
        setLocks(c.openMask);
        LayerMaking* frame = openScene();
        openCraftingTab();
        MakingTab* equipment = frame->getTabBar()->getTab(LayerMaking::MAKING_EQUIPMENT);
        EXPECT_EQ(equipment->isBlindShown(), c.blind);
        // Runs what a tap on the banner does, so the blind is shown to go with a refusal and its
        // absence with the view opening.
        equipment->startCallback();
        if (c.blind) {
            // Only the message of lock 39; the bar stays as it is.
            EXPECT_EQ(toastText(), "level 939");
            EXPECT_TRUE(frame->getTabBar()->isVisible());
            EXPECT_TRUE(viewsHidden(frame));
        } else {
            EXPECT_FALSE(frame->getTabBar()->isVisible());
            EXPECT_TRUE(frame->getEquipmentView()->isVisible());
        }
        // The other banners carry no blind, and transfer material no dot either.
        EXPECT_FALSE(frame->getTabBar()->getTab(LayerMaking::MAKING_TRANSCENDENCE)->isBlindShown());
        EXPECT_FALSE(frame->getTabBar()->getTab(LayerMaking::MAKING_TRANS_MATERIAL)->isBlindShown());
        EXPECT_FALSE(frame->getTabBar()->getTab(LayerMaking::MAKING_TRANS_MATERIAL)->isAlarmShown());
    }
}

// A banner's dot follows its own activity's test, and only while its locks let the banner open;
// the transfer-material banner never carries one.
TEST_F(LayerMakingTest, EachBannersDotFollowsItsActivityWhileItsLocksAreOpen) {
    struct Case {
        const char* what;
        bool itemLockOpen;
        int equipmentOpenMask;
        bool ready;
        std::array<bool, LayerMakingTab::kTabCount> dots;
    };
    // The dots stand in the order item, equipment, transcendence, transfer material. Closing lock
    // 33 puts out the first and closing all of 34 to 39 the second, while transcendence keeps its
    // dot in both cases.
    for (const Case& c : {Case{"all open and ready", true, 0b111111, true, {true, true, true, false}},
                          Case{"all open, nothing to do", true, 0b111111, false, {false, false, false, false}},
                          Case{"item box lock closed", false, 0b111111, true, {false, true, true, false}},
                          Case{"one equipment lock open", true, 0b000100, true, {true, true, true, false}},
                          Case{"all equipment locks closed", true, 0, true, {true, false, true, false}}}) {
        SCOPED_TRACE(c.what);
        GameManager::InitAllData();
        UserInfo& user = UserInfo::getInstance();
        // Walks a copy of the list, because subEquip takes entries out of the original. Pieces
        // left by an earlier case could otherwise be transcended and light a dot where nothing
        // should be ready.
        for (InfoEquip* piece : std::vector<InfoEquip*>(user.getEquip())) user.subEquip(piece->getUniqueId());
        // Earlier gold goes too; readyEverywhere sets it again where a case needs it.
        setGold(0);
        setLock(16, true);
        setLock(33, c.itemLockOpen);
        for (int lock = 34; lock <= 39; ++lock) setLock(lock, (c.equipmentOpenMask >> (lock - 34)) & 1);
        if (c.ready) readyEverywhere();
        LayerMaking* frame = openScene();
        openCraftingTab();
        // Each activity has something to do, so only the locks decide.
        if (c.ready) {
            // These tests of the activities themselves hold even when the banner is locked, which
            // is why a dark dot below can be put down to the lock.
            ASSERT_TRUE(frame->getItemView()->isVisibleAlarms());
            ASSERT_TRUE(frame->getEquipmentView()->isVisibleAlarms());
            const auto* transcendence = hudPopupOf<EquipmentTranscendencePopup>();
            ASSERT_NE(transcendence, nullptr);
            ASSERT_TRUE(transcendence->isVisibleAlarms());
        }
        for (int i = 0; i < LayerMakingTab::kTabCount; ++i)
            EXPECT_EQ(frame->getTabBar()->getTab(i)->isAlarmShown(), c.dots[static_cast<std::size_t>(i)]) << i;
    }
}

TEST_F(LayerMakingTest, ABannersBlindIsTheImagesSizeAtTheTabsCentre) {
    setLock(16, true);
    // Lock 33 is the item banner's, so closing it puts up the blind to be measured.
    setLock(33, false);
    LayerMaking* frame = openScene();
    openCraftingTab();
    MakingTab* items = frame->getTabBar()->getTab(LayerMaking::MAKING_ITEM);
    platform::LayerColor* blind = items->getBlind();
    ASSERT_NE(blind, nullptr);
    ASSERT_TRUE(items->isBlindShown());
    // In the world: the banner is drawn twice as large, the blind keeps the image's own size.
    const platform::Vec2 low = blind->convertToWorldSpace({0.0f, 0.0f});
    // Both corners go through the scales of all parent nodes, so their difference is the size as
    // drawn and not the node's own content size.
    const platform::Vec2 high = blind->convertToWorldSpace({blind->getContentSize().width, blind->getContentSize().height});
    EXPECT_FLOAT_EQ(high.x - low.x, kBannerWidth);
    EXPECT_FLOAT_EQ(high.y - low.y, kBannerHeight);
    // The middle of the tab is converted the same way, so the two centres can be compared in world
    // coordinates.
    const platform::Vec2 centre =
        items->convertToWorldSpace({items->getContentSize().width / 2, items->getContentSize().height / 2});
    EXPECT_FLOAT_EQ((low.x + high.x) / 2, centre.x);
    EXPECT_FLOAT_EQ((low.y + high.y) / 2, centre.y);
}

TEST_F(LayerMakingTest, AClosedItemBoxLockOnlyToastsItsMessage) {
    setLock(16, true);
    setLock(33, false);
    LayerMaking* frame = openScene();
    openCraftingTab();
    MakingTab* items = frame->getTabBar()->getTab(LayerMaking::MAKING_ITEM);
    EXPECT_TRUE(items->isBlindShown());
    EXPECT_FALSE(items->isAlarmShown());
    items->startCallback();
    // The text belongs to lock 33, the banner's own, and not to lock 16 of the whole tab.
    EXPECT_EQ(toastText(), "level 933");
    EXPECT_FALSE(frame->getItemView()->isVisible());
}

// An open banner's tap sounds through the bar before the view opens; a locked one only toasts.
TEST_F(LayerMakingTest, AnOpenBannerSoundsItsTapAndALockedOneOnlyToasts) {
    constexpr const char* kButtonSound = "sound/ui/ui_button.mp3";
    setLock(16, true);
    setLock(33, false);
    LayerMaking* frame = openScene();
    openCraftingTab();
    // A sound asked for earlier is loaded on the next frame; let it land before forgetting it.
    platform::Director::getInstance()->step(0.0f);
    // Forgets the sound so that a request seen afterwards comes from the taps below. The locked
    // tap goes first and asks for none, so there is no need to forget it again in between.
    SoundManager::SoundUnload(kButtonSound);
    frame->getTabBar()->getTab(LayerMaking::MAKING_ITEM)->getButton()->runClickListener();
    EXPECT_FALSE(soundRequested(kButtonSound));
    EXPECT_EQ(toastText(), "level 933");
    EXPECT_TRUE(frame->getTabBar()->isVisible());
    frame->getTabBar()->getTab(LayerMaking::MAKING_TRANS_MATERIAL)->getButton()->runClickListener();
    EXPECT_TRUE(soundRequested(kButtonSound));
    EXPECT_FALSE(frame->getTabBar()->isVisible());
    EXPECT_TRUE(frame->getTransMaterialView()->isVisible());
}

TEST_F(LayerMakingTest, TranscendenceClosesTheTabAndReopeningLandsOnTheBar) {
    setLocks(0b111111);
    LayerMaking* frame = openScene();
    GameSceneUI* hud = GameSceneUI::getInstance();
    openCraftingTab();
    frame->selectView(LayerMaking::MAKING_TRANSCENDENCE);
    EXPECT_EQ(hud->currentMenu, 0);
    // The tab hides over kHideDuration, and the frame is checked a little after that has passed;
    // the current menu is already 0 before it.
    stepSeconds(MenuLayer::kHideDuration + 0.05f);
    EXPECT_FALSE(frame->isVisible());
    auto* transcendence = hudPopupOf<EquipmentTranscendencePopup>();
    ASSERT_NE(transcendence, nullptr);
    EXPECT_TRUE(transcendence->isVisible());
    // Closed before going on, so the rest of the test runs without the popup.
    transcendence->hidePopup();

    openCraftingTab();
    frame->selectView(LayerMaking::MAKING_EQUIPMENT);
    EXPECT_TRUE(frame->getEquipmentView()->isVisible());
    // The second press closes the tab while the equipment view is open, and the third opens it
    // again. It comes back with the banner bar and not with the view that was left.
    openCraftingTab();
    EXPECT_EQ(hud->currentMenu, 0);
    openCraftingTab();
    EXPECT_TRUE(frame->getTabBar()->isVisible());
    EXPECT_TRUE(viewsHidden(frame));
}

TEST_F(LayerMakingTest, LeavingTheTabClosesTheEquipmentSortList) {
    setLocks(0b111111);
    LayerMaking* frame = openScene();
    openCraftingTab();
    frame->selectView(LayerMaking::MAKING_EQUIPMENT);
    frame->getEquipmentView()->showSortList();
    // Must be open at this point, or the check after closing the tab would hold without proving
    // anything.
    ASSERT_TRUE(frame->getEquipmentView()->getSortList()->isVisible());
    // The crafting button again closes the tab.
    openCraftingTab();
    EXPECT_EQ(GameSceneUI::getInstance()->currentMenu, 0);
    EXPECT_FALSE(frame->getEquipmentView()->getSortList()->isVisible());
}

TEST_F(LayerMakingTest, ALockedCraftingButtonToastsAndOpensNothing) {
    // Lock 16 guards the whole crafting tab, so the press ends in its message and the frame stays
    // hidden, whatever the banners' own locks say.
    setLock(16, false);
    LayerMaking* frame = openScene();
    GameSceneUI* hud = GameSceneUI::getInstance();
    EXPECT_TRUE(hud->isBottomMenuLocked(E_MENU::CRAFTING));
    openCraftingTab();
    EXPECT_EQ(toastText(), "level 916");
    EXPECT_EQ(hud->currentMenu, 0);
    EXPECT_FALSE(frame->isVisible());
}

}  // namespace

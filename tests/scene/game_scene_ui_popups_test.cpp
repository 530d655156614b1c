/*
 * Runs the HUD's popup stack on a live game scene. Popups are pushed with addPopup or taken from
 * the prebuilt ones, then closed from the front, by name or all together, and the tests read back
 * popupList, z orders, parents and hide callbacks. Index 0 of popupList is the front, the place
 * hidePopup without a name closes first. The menu tabs follow currentMenu, which is set before
 * drawMenuLayer, and are read after 0.3 seconds of stepped frames.
 */
#include <gtest/gtest.h>

#include "data/game_manager.h"
#include "data/passes/info_chapter_pass.h"
#include "data/passes/info_chapter_pass_mission.h"
#include "data/passes/pass_tables.h"
#include "scene/main_scene_fixture.h"
#include "state/user_info.h"
#include "support/frame_stepper.h"
#include "scene/hero_effects/summon_unit_effect.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "scene/hud/die_popup.h"

namespace {

using scene_test::MainSceneTest;
using scene_test::SlotPopup;

class HudPopupStackTest : public MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        runGameScene();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests below use hud()
        // without checking it for null.
        ASSERT_NE(hud(), nullptr);
    }
};

TEST_F(HudPopupStackTest, AddedPopupsStackAndCloseTopmostFirst) {
    GameSceneUI* ui = hud();
    SlotPopup* a = SlotPopup::make("A");
    SlotPopup* b = SlotPopup::make("B");
    int hiddenA = 0;
    int hiddenB = 0;
    a->setHideCallback([&] { ++hiddenA; });
    b->setHideCallback([&] { ++hiddenB; });
    ui->addPopup(a, true);
    ui->addPopup(b, true);
    // The z order rises by one with each popup put in front: a gets 101 and b gets 102.
    EXPECT_EQ(a->getLocalZOrder(), 101);
    EXPECT_EQ(b->getLocalZOrder(), 102);
    EXPECT_EQ(ui->popupList.at(0), b);
    EXPECT_TRUE(ui->isPopup());

    // Hiding takes the popup off its parent, which drops the parent's reference. These retains
    // keep both objects alive for the getParent checks, and the releases at the end balance them.
    a->retain();
    b->retain();
    ui->hidePopup();
    EXPECT_EQ(hiddenB, 1);
    EXPECT_FALSE(ui->popupList.contains(b));
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(hiddenA, 0);
    ui->hidePopup();
    EXPECT_EQ(hiddenA, 1);
    EXPECT_EQ(a->getParent(), nullptr);
    // The list may still hold hidden prebuilt popups here, so its size is compared with itself and
    // not with 0.
    const std::size_t left = ui->popupList.size();
    ui->hidePopup();
    EXPECT_EQ(ui->popupList.size(), left);
    EXPECT_EQ(hiddenA + hiddenB, 2);
    EXPECT_FALSE(ui->isPopup());
    a->release();
    b->release();
}

// A prebuilt popup survives hiding: showing moves it to index 0 at order 101, hiding sends it to
// the last index at order 100, and it stays a child of the HUD.
TEST_F(HudPopupStackTest, APrebuiltPopupHiddenAgainWaitsAtTheBack) {
    GameSceneUI* ui = hud();
    auto* gift = dynamic_cast<PopupBase*>(ui->getPrebuilt("GiftPopup"));
    ASSERT_NE(gift, nullptr);
    gift->showPopup();
    EXPECT_EQ(ui->popupList.at(0), gift);
    EXPECT_EQ(gift->getLocalZOrder(), 101);
    gift->hidePopup();
    EXPECT_EQ(ui->popupList.at(ui->popupList.size() - 1), gift);
    EXPECT_EQ(gift->getLocalZOrder(), 100);
    EXPECT_EQ(gift->getParent(), ui);
}

TEST_F(HudPopupStackTest, NamesAreComparedWhole) {
    GameSceneUI* ui = hud();
    ASSERT_NE(ui->getPopup("GiftPopup"), nullptr);
    SlotPopup* offer = SlotPopup::make("TimingPackagePopup");
    ui->addPopup(offer, false);
    // The start of a listed name must not match, even though the popup is in the list.
    EXPECT_EQ(ui->getPopup("TimingPackage"), nullptr);
    EXPECT_EQ(ui->getPopup("TimingPackagePopup"), offer);
    // Of two of one name, the one nearer the front.
    SlotPopup* newer = SlotPopup::make("TimingPackagePopup");
    ui->addPopup(newer, true);
    EXPECT_EQ(ui->getPopup("TimingPackagePopup"), newer);
}

TEST_F(HudPopupStackTest, AddingKeepsOneEntryAndRefusesAnotherParentsPopup) {
    GameSceneUI* ui = hud();
    const std::size_t before = ui->popupList.size();
    SlotPopup* shownAlone = SlotPopup::make("Alone");
    ui->addChild(shownAlone);
    shownAlone->showPopup();
    // The popup is already a child of the HUD and shown when addPopup gets it. The list must still
    // end just one entry longer, with the popup at its front.
    ui->addPopup(shownAlone, true);
    EXPECT_EQ(ui->popupList.size(), before + 1);
    EXPECT_EQ(ui->popupList.at(0), shownAlone);
    EXPECT_TRUE(shownAlone->getRemove());

    platform::Node* elsewhere = platform::Node::create();
    GameScene::getInstance()->addChild(elsewhere);
    SlotPopup* foreign = SlotPopup::make("Foreign");
    elsewhere->addChild(foreign);
    // A popup that hangs on a node other than the HUD is refused even with the show flag set: it
    // is not listed, stays hidden and keeps its parent.
    ui->addPopup(foreign, true);
    EXPECT_FALSE(ui->popupList.contains(foreign));
    EXPECT_FALSE(foreign->isVisible());
    EXPECT_EQ(foreign->getParent(), elsewhere);
}

TEST_F(HudPopupStackTest, ClosingByNameUsesTheClassesOwnCloserWhereItHasOne) {
    GameSceneUI* ui = hud();
    static int ownCloses = 0;
    // The static keeps its value when the test is repeated in one process, so it starts from 0
    // here.
    ownCloses = 0;
    GameSceneUI::SetNamedPopupCloser("DungeonLabPopup", [](PopupBase*) { ++ownCloses; });
    SlotPopup* lab = SlotPopup::make("DungeonLabPopup");
    ui->addPopup(lab, false);
    // The registered closer stands in for the usual closing. This one just counts, so the popup
    // stays in the list.
    ui->hidePopup("DungeonLabPopup");
    EXPECT_EQ(ownCloses, 1) << "even while hidden";
    EXPECT_TRUE(ui->popupList.contains(lab));
    // The closer is registered on the class and would outlast this test.
    GameSceneUI::SetNamedPopupCloser("DungeonLabPopup", nullptr);

    SlotPopup* other = SlotPopup::make("Other");
    ui->addPopup(other, true);
    ui->hidePopup("Other");
    EXPECT_FALSE(ui->popupList.contains(other));
    ui->hidePopup("Nobody");
}

TEST_F(HudPopupStackTest, AFullCloseRunsNoHideCallbackAndKeepsTheDefeatPopupWhenAsked) {
    GameSceneUI* ui = hud();
    DiePopup* die = ui->getDiePopup();
    ASSERT_NE(die, nullptr);
    // Both rounds use the same setup, so the expectations that depend on the flag can compare with
    // keep directly.
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        int callbacks = 0;
        SlotPopup* a = SlotPopup::make("A");
        a->setHideCallback([&] { ++callbacks; });
        ui->addPopup(a, true);
        auto* gift = dynamic_cast<PopupBase*>(ui->getPrebuilt("GiftPopup"));
        gift->setHideCallback([&] { ++callbacks; });
        gift->showPopup();
        die->setVisible(true);
        platform::Node* cell = platform::Node::create();
        die->getGuideCells().push_back(cell);
        die->addChild(cell);
        platform::Node* blind = platform::Node::create();
        blind->setName("blind");
        cell->addChild(blind);
        platform::Node* hand = platform::Node::create();
        hand->setName("hand");
        die->getHandHolder()->addChild(hand);
        ui->getUpgradeEffect()->setVisible(true);
        ui->getSummonUnitEffect()->setVisible(true);
        // A menu number is set without drawing its tab, to see the full close put it back to 0.
        ui->currentMenu = 3;

        ui->allPopupClose(keep);
        EXPECT_EQ(callbacks, 0);
        EXPECT_FALSE(ui->isPopup());
        EXPECT_FALSE(ui->popupList.contains(a));
        EXPECT_EQ(die->isVisible(), keep);
        EXPECT_EQ(cell->getChildByName("blind") != nullptr, keep);
        EXPECT_EQ(die->getHandHolder()->getChildByName("hand") != nullptr, keep);
        EXPECT_FALSE(ui->getUpgradeEffect()->isVisible());
        EXPECT_FALSE(ui->getSummonUnitEffect()->isVisible());
        EXPECT_EQ(ui->currentMenu, 0);
        die->hidePopup();
        // The list of cells is emptied before the cell leaves its parent, so that no entry
        // outlasts the cell and the second round starts without it.
        die->getGuideCells().clear();
        cell->removeFromParent();
    }
}

TEST_F(HudPopupStackTest, OnlyTheTabOfTheCurrentMenuShows) {
    GameSceneUI* ui = hud();
    ASSERT_EQ(ui->menuLayers.size(), 5u);
    // Menus count from 1 and menuLayers from 0, so menu 3 is the layer at index 2. The value 0
    // stands for no open tab.
    ui->currentMenu = 3;
    ui->drawMenuLayer();
    support::stepFor(0.3f);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(ui->menuLayers.at(i)->isVisible(), i == 2) << i;
    EXPECT_TRUE(ui->isMenuLayer());

    int hides = 0;
    ui->menuLayers.at(2)->setHideCallback([&] { ++hides; });
    ui->hideMenuLayer();
    support::stepFor(0.3f);
    EXPECT_EQ(hides, 1);
    EXPECT_EQ(ui->currentMenu, 0);
    EXPECT_FALSE(ui->isMenuLayer());

    // The chapter pass screen shows only over a pass with missions.
    auto* chapterPass = new InfoChapterPass();
    chapterPass->setType(1);
    chapterPass->setIdx(1);
    // The records are tied by their numbers: the user's pass type 1 equals the pass's type, and
    // the mission carries the pass's idx 1.
    GameManager::getInstance().passes().chapterPassList.adopt(chapterPass);
    auto* chapterMission = new InfoChapterPassMission();
    chapterMission->setIdx(1);
    chapterMission->setOrder(1);
    GameManager::getInstance().passes().chapterPassMissionList.adopt(chapterMission);
    UserInfo::getInstance().setChapterPassType(1);
    MenuLayer* pass = ui->layerPopups.at(0);
    ui->drawLayerPopup(pass->getMenuType());
    support::stepFor(0.3f);
    EXPECT_TRUE(ui->isLayerPopup());
    UserInfo::getInstance().setChapterPassType(0);
    ui->hideLayerPopup();
    support::stepFor(0.3f);
    EXPECT_FALSE(ui->isLayerPopup());

    // A full close runs no tab's hide callback.
    ui->currentMenu = 1;
    ui->drawMenuLayer();
    support::stepFor(0.3f);
    ui->menuLayers.at(0)->setHideCallback([&] { ++hides; });
    ui->allPopupClose(true);
    support::stepFor(0.3f);
    // The count is still the 1 from hideMenuLayer above, though the tab at index 0 was showing
    // with a callback set.
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(ui->isMenuLayer());
}

TEST_F(HudPopupStackTest, TimedOffersAreReadInsideTheListOnly) {
    GameSceneUI* ui = hud();
    EXPECT_EQ(ui->getTimingPackageCount(), 0);
    // With no offers listed, index 0 is already past the end.
    EXPECT_EQ(ui->getTimingPackage(0), nullptr);
    EXPECT_EQ(ui->getTimingPackage(-1), nullptr);
}

}  // namespace

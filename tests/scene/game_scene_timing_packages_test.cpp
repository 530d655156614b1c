/*
 * Checks when a timed shop offer applies, what its popup does and how the story layer plays on the
 * HUD. The condition tests call static predicates of GameScene on offers built by hand, so they
 * need no scene, only the player state kept in the UserInfo singleton. The popup and story tests
 * enter the main scene first, because they work on the live HUD and its popup list. Tables and
 * player state are shared by the whole process, which is why several tests clear their rows or
 * counters before they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/event_layer.h"
#include "data/game_manager.h"
#include "data/story/info_main_event.h"
#include "data/story/story_tables.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_week_package.h"
#include "data/shop/package_tables.h"
#include "features/shop/timing_package_popup.h"
#include "net/messages/packet_manager.h"
#include "platform/input/event_dispatcher.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "state/user_info.h"
#include "support/main_scene_entry.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "ui/popup_manager.h"

namespace {

class GameSceneTimingPackagesTest : public support::PlatformTest {
protected:
    void TearDown() override {
        // The account level lives in a singleton that outlasts the fixture, so a level of 20 or 21
        // would leak into the next test.
        UserInfo::getInstance().setAccountLevel(1);
        PopupManager::getInstance()->deletePopupManager();
        PlatformTest::TearDown();
    }

    static GameScene* run() { return support::enterMainScene(); }

    // The new row is handed to the list's adopt and not deleted here, so the returned reference is
    // good only while the list keeps the row. The sell count is the stock that a test can use up
    // later through setCount.
    static InfoWeekPackage& addSpecialLimit(int idx, int sellCount) {
        auto* package = new InfoWeekPackage();
        package->setPackageType(PackageTables::kSpecialLimitType);
        package->setPackageIdx(idx);
        package->setSellCount(sellCount);
        GameManager::getInstance().packages().specialLimitList.adopt(package);
        return *package;
    }

    // One story line for the player's main quest.
    static void addStoryLine() {
        auto* row = new InfoMainEvent();
        // The row has to carry the player's own main quest index, and its type 0 is the type the
        // story tests pass to showStoryLayer.
        row->setIdx(UserInfo::getInstance().mainQuestIdx);
        row->setType(0);
        row->setDesc("line");
        GameManager::getInstance().story().mainEventList.adopt(row);
    }

    // Collects package ids in the order of the HUD's list. The cast skips the other popups that
    // share that list, and visibility is not looked at, so an offer counts as soon as it is
    // listed.
    static std::vector<int> offerPopupsShown() {
        std::vector<int> shown;
        for (PopupBase* popup : GameSceneUI::getInstance()->popupList) {
            if (auto* offer = dynamic_cast<TimingPackagePopup*>(popup)) shown.push_back(offer->getPackageId());
        }
        return shown;
    }

    testing_support::ResourceDir resources;
};

TEST_F(GameSceneTimingPackagesTest, AnOfferMeetsATriggerOfItsTypeFromItsLevelWhileOpen) {
    struct Case {
        int type;
        int level;
        unsigned int timer;
        int trigger;
        bool meets;
        bool firstPacket;
    };
    // With the account at level 5, the first row meets its trigger; the next three each break one
    // condition: trigger 12 against type 13, minimum level 9 above 5, and a timer of 0. The first
    // packet check takes no trigger and ignores the level, so the row with level 9 still passes
    // it, while type 1 does not.
    const std::vector<Case> cases = {{13, 5, 60, 13, true, true},   {13, 5, 60, 12, false, true},
                                     {13, 9, 60, 13, false, true},  {13, 5, 0, 13, false, false},
                                     {1, 5, 60, 1, true, false}};
    UserInfo::getInstance().setAccountLevel(5);
    for (const Case& c : cases) {
        // The trace number packs type and level: 13 and 5 give 1305, 1 and 5 give 105.
        SCOPED_TRACE(c.type * 100 + c.level);
        InfoNewTimingPackage offer;
        offer.setType(c.type);
        offer.setMinLevel(c.level);
        offer.setTimer(c.timer);
        EXPECT_EQ(GameScene::checkTimingPackageCondition_deys_n_achieve_list(offer, c.trigger), c.meets);
        EXPECT_EQ(GameScene::checkTimingPackageCondition_package_list(offer, c.trigger), c.meets);
        EXPECT_EQ(GameScene::checkTimingPackageCondition_first_packet(offer), c.firstPacket);
    }
}

TEST_F(GameSceneTimingPackagesTest, LevelFailureAndSealOffersMatchTheirOwnMoments) {
    UserInfo& user = UserInfo::getInstance();
    InfoNewTimingPackage level;
    level.setType(3);
    // Value 1 is the exact account level the offer waits for, so 19 and 21 both miss it although
    // 21 is higher.
    level.setValue1(20);
    level.setMinLevel(15);
    level.setTimer(60);
    // The passed level only has to reach the minimum; the player's own level must be the offer's.
    for (int own : {19, 20, 21}) {
        user.setAccountLevel(own);
        EXPECT_EQ(GameScene::checkTimingPackageCondition_account_level(level, 30), own == 20) << own;
    }
    user.setAccountLevel(20);
    // The player's level fits here, so only the passed 14, one below the minimum of 15, can make
    // the check fail.
    EXPECT_FALSE(GameScene::checkTimingPackageCondition_account_level(level, 14));
    level.setType(1);
    EXPECT_FALSE(GameScene::checkTimingPackageCondition_account_level(level, 30));

    InfoNewTimingPackage lost;
    lost.setType(14);
    lost.setValue1(4);
    lost.setValue2(3);
    // Value 1 must equal the passed 4 and value 2 is the number of failures needed. Two recorded
    // failures fall short of 3, the third meets it, and passing 5 fails because the offer is tied
    // to 4.
    user.setDungeonZuvuvorFailCount(4, 2);
    EXPECT_FALSE(GameScene::checkTimingPackageCondition_dungeon_zuvuvor_fail(lost, 4, true));
    user.setDungeonZuvuvorFailCount(4, 3);
    EXPECT_TRUE(GameScene::checkTimingPackageCondition_dungeon_zuvuvor_fail(lost, 4, true));
    EXPECT_FALSE(GameScene::checkTimingPackageCondition_dungeon_zuvuvor_fail(lost, 5, true));
    // Once the server runs its timer, only the started test matches.
    lost.setTimer(600);
    EXPECT_FALSE(GameScene::checkTimingPackageCondition_dungeon_zuvuvor_fail(lost, 4, true));
    EXPECT_TRUE(GameScene::checkTimingPackageCondition_dungeon_zuvuvor_fail(lost, 4, false));
    // Sets the shared counter back, since UserInfo keeps it after the test.
    user.setDungeonZuvuvorFailCount(4, 0);

    InfoNewTimingPackage seal;
    seal.setType(17);
    seal.setValue1(2);
    // The two failures are stored under the pair 301 and 1 and match the offer's value 1 of 2. The
    // same offer fails for the pair 301 and 0, and also when the last argument is false, as its
    // timer was not set.
    user.setZuvuvorSealLevel(301, 1, 1);
    user.setZuvuvorSealFail(301, 1, 2);
    EXPECT_TRUE(GameScene::checkTimingPackageCondition_zazidudi_fail_count(seal, 301, 1, true));
    EXPECT_FALSE(GameScene::checkTimingPackageCondition_zazidudi_fail_count(seal, 301, 0, true));
    EXPECT_FALSE(GameScene::checkTimingPackageCondition_zazidudi_fail_count(seal, 301, 1, false));
    user.clearZuvuvorSealLevel();

    // Each offer goes through both checks, so the table also shows that a type 15 offer never
    // passes the count check, nor a type 16 offer the level check. Level 16 satisfies value 16 but
    // not 17; the pair 3 and 4 satisfies values 3 and 4 but not 3 and 5.
    const struct {
        int type, value1, value2;
        bool level16, count;
    } seals[] = {{15, 16, 0, true, false}, {15, 17, 0, false, false}, {16, 3, 4, false, true}, {16, 3, 5, false, false}};
    for (const auto& c : seals) {
        InfoNewTimingPackage offer;
        offer.setType(c.type);
        offer.setValue1(c.value1);
        offer.setValue2(c.value2);
        offer.setTimer(1);
        EXPECT_EQ(GameScene::checkTimingPackageCondition_zazidudi_level(offer, 16), c.level16) << c.type << c.value1;
        EXPECT_EQ(GameScene::checkTimingPackageCondition_zazidudi_count(offer, 3, 4), c.count) << c.type << c.value2;
        // A timer of 0 closes the offer, and even 99 does not get it through either check.
        offer.setTimer(0);
        EXPECT_FALSE(GameScene::checkTimingPackageCondition_zazidudi_level(offer, 99));
        EXPECT_FALSE(GameScene::checkTimingPackageCondition_zazidudi_count(offer, 99, 99));
    }
}

TEST_F(GameSceneTimingPackagesTest, AMainQuestOfferIsFoundByItsPackageId) {
    auto* named = new InfoNewTimingPackage();
    named->setType(5);
    named->setPackageID(777);
    named->setValue1(42);
    named->setTimer(30);
    // The offer must be in the table as well, because the check is given a package id and 778,
    // which has no row, is refused.
    GameManager::getInstance().packages().newTimingPackageList.adopt(named);
    EXPECT_TRUE(GameScene::checkTimingPackageCondition_achieve_main_quest(*named, 777, 42));
    EXPECT_FALSE(GameScene::checkTimingPackageCondition_achieve_main_quest(*named, 777, 41));
    EXPECT_FALSE(GameScene::checkTimingPackageCondition_achieve_main_quest(*named, 778, 42));
    // Id 777 and value 42 match the listed row, yet the passed offer is of type 3, so its own type
    // decides too.
    InfoNewTimingPackage other;
    other.setType(3);
    EXPECT_FALSE(GameScene::checkTimingPackageCondition_achieve_main_quest(other, 777, 42));
    named->setTimer(0);
    EXPECT_FALSE(GameScene::checkTimingPackageCondition_achieve_main_quest(*named, 777, 42));
    // The list holds the adopted offer, so clearing it comes after the last use of the pointer.
    GameManager::getInstance().packages().newTimingPackageList.clear();
}

TEST_F(GameSceneTimingPackagesTest, TheOfferPopupOpensWhileItsPackageSellsAndCanReplaceTheOpenOne) {
    GameScene* game = run();
    ASSERT_NE(game, nullptr);
    addSpecialLimit(900, 1);
    InfoWeekPackage& soldOut = addSpecialLimit(901, 1);
    // One sold out of a sell count of 1 leaves nothing to buy.
    soldOut.setCount(1);
    GameSceneUI* hud = GameSceneUI::getInstance();
    const int checks = hud->getEventButtonChecks();

    // Two refusals: 901 is sold out and 902 has no row in the list.
    game->createTimingPackagePopup(901, true);
    EXPECT_TRUE(offerPopupsShown().empty());
    game->createTimingPackagePopup(902, true);
    EXPECT_TRUE(offerPopupsShown().empty());

    // The second argument chooses between replacing the open offer and adding one. The first call
    // finds no offer to replace and simply opens; the second passes false, so both stay listed.
    game->createTimingPackagePopup(900, true);
    game->createTimingPackagePopup(900, false);
    EXPECT_EQ(offerPopupsShown(), (std::vector<int>{900, 900}));
    int closings = 0;
    hud->getPopup("TimingPackagePopup")->setHideCallback([&closings] { ++closings; });
    game->createTimingPackagePopup(900, true);
    EXPECT_EQ(closings, 1) << "the replaced offer closes as by its own close button";
    // Replacing closes the offer popup shown last; the older one stays behind it.
    EXPECT_EQ(offerPopupsShown().size(), 2u);
    // One button check comes with each popup that opened, three in all; the refused 901 and 902
    // add none.
    EXPECT_EQ(hud->getEventButtonChecks(), checks + 3);
    EXPECT_TRUE(hud->getPopup("TimingPackagePopup")->isVisible());
}

TEST_F(GameSceneTimingPackagesTest, TheStoryLayerEndsOnceAndRunsItsCallback) {
    ASSERT_NE(run(), nullptr);
    addStoryLine();
    int ended = 0;
    ASSERT_TRUE(PacketManager::screens().showStoryLayer);
    ASSERT_TRUE(PacketManager::screens().showStoryLayer(0, [&ended] { ++ended; }));
    auto* layer = dynamic_cast<EventLayer*>(GameSceneUI::getInstance()->getChildByName(EventLayer::kName));
    ASSERT_NE(layer, nullptr);
    auto* director = platform::Director::getInstance();
    // Ten steps make one second, during which the story must neither close by itself nor run its
    // callback.
    for (int frame = 0; frame < 10; ++frame) director->step(0.1f);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->getShownType(), 0);
    EXPECT_EQ(ended, 0);
    layer->endLayer();
    // The second call arrives while the layer is already ending and must change nothing, or the
    // callback would run twice.
    layer->endLayer();
    for (int frame = 0; frame < 25; ++frame) director->step(0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(layer->isVisible());
    // If the dispatcher stayed disabled after the story, the game would take no more input.
    EXPECT_TRUE(director->getEventDispatcher()->isEnabled());
    GameManager::getInstance().story().mainEventList.clear();
}

// The story plays on the one layer the HUD made at start, at its place under the curtain, and
// never on a second layer made beside it.
TEST_F(GameSceneTimingPackagesTest, TheStoryPlaysOnTheHudsOwnLayer) {
    ASSERT_NE(run(), nullptr);
    addStoryLine();
    GameSceneUI* hud = GameSceneUI::getInstance();
    EventLayer* own = hud->getEventLayer();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getLocalZOrder(), 300);
    const std::size_t children = hud->getChildrenCount();
    // Under another name the layer can't be found by a name lookup. Code that searched by name and
    // made a new layer on a miss would raise the child count checked below.
    own->setName("storyUnderAnotherName");
    ASSERT_TRUE(PacketManager::screens().showStoryLayer(0, nullptr));
    EXPECT_TRUE(own->isPlaying());
    EXPECT_EQ(hud->getChildrenCount(), children);
    own->endLayer();
    // The ending gets 2.5 seconds to finish before the name is put back and the story row is
    // removed.
    for (int frame = 0; frame < 25; ++frame) platform::Director::getInstance()->step(0.1f);
    own->setName(EventLayer::kName);
    GameManager::getInstance().story().mainEventList.clear();
}

}  // namespace

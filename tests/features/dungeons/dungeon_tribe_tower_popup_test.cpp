// The tribe tower popup: its read and the towers' order by the weekday, the choice of a tower, the
// floor column's states, layout and scrolling.
#include <gtest/gtest.h>

#include "common_generated.h"
#include "features/dungeons/dungeon_tribe_tower_fixture.h"
#include "features/tutorial/guide_popup.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/content_deck/content_deck_manager.h"
#include "toolkit/zub_label.h"

namespace dungeon_tribe_test {
namespace {

using TribeTowerPopupTest = DungeonTribeTowerTest;

TEST_F(TribeTowerPopupTest, OpeningReadsTheTowersAndListsTodaysFirst) {
    DungeonTribeTowerPopup* popup = openTower();
    ASSERT_NE(popup, nullptr);
    const std::vector<support::RecordedRequest> reads = server.requestsTo(kReadPath);
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].method, "GET");
    EXPECT_NE(reads[0].query.find("version="), std::string::npos) << reads[0].query;
    EXPECT_NE(reads[0].query.find("&&useridx=77"), std::string::npos) << reads[0].query;
    EXPECT_EQ(popup->getName(), "DungeonTribeTowerPopup");
    EXPECT_EQ(popup->getMenu(), DungeonTribeTowerPopup::kTribeMenu);
    EXPECT_TRUE(popup->getSelectMenu()->isVisible());
    EXPECT_FALSE(popup->getTowerMenu()->isVisible());

    // Sunday: tribe 2 (every day) and tribe 3 (Sundays) are open, tribe 1 (Mondays) is not.
    std::vector<std::pair<int, float>> order;
    for (const CellTribeTowerMenu* cell : popup->getTowerCells())
        order.emplace_back(cell->getRecord()->getEnterTribe(), cell->getPositionY());
    EXPECT_EQ(order, (std::vector<std::pair<int, float>>{{2, 700.0f}, {3, 490.0f}, {1, 280.0f}}));
    EXPECT_FLOAT_EQ(popup->getSelectView()->getContainer()->getContentSize().height, 800.0f);
    EXPECT_TRUE(towerCell(popup, 1)->getLockOverlay()->isVisible());
    EXPECT_FALSE(towerCell(popup, 2)->getLockOverlay()->isVisible());
    EXPECT_FALSE(towerCell(popup, 3)->getLockOverlay()->isVisible());
    EXPECT_EQ(towerCell(popup, 2)->getTitle()->getString(), "enter_tribe " + GameManager::GetCharactetTribeName(2));

    // The closed tower takes no tap.
    tapNode(towerCell(popup, 1)->getBoxButton());
    EXPECT_EQ(user().getSelectedTribeTower(), 0);
    EXPECT_FALSE(towerCell(popup, 1)->getHighlight()->isVisible());
    tapNode(towerCell(popup, 3)->getBoxButton());
    EXPECT_EQ(user().getSelectedTribeTower(), 3);
    EXPECT_EQ(user().getTribeTowerDay(), 6);
    EXPECT_TRUE(towerCell(popup, 3)->getHighlight()->isVisible());
    EXPECT_FALSE(towerCell(popup, 2)->getHighlight()->isVisible());
    EXPECT_EQ(popup->getChosenCell(), towerCell(popup, 3));

    // The info button opens the tower's help pages.
    tapNode(popup->getSelectBottom()->getChildByName("INFO"));
    auto* guide = dynamic_cast<GuidePopup*>(hud()->getPopup("GuidePopup"));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getGuideType(), 28);
    guide->hidePopup();
}

// Closed towers follow the open ones by their day, and by tribe within a day; every-day and
// today's towers are ordered by tribe alone.
TEST_F(TribeTowerPopupTest, ClosedTowersAreListedByDayThenTribe) {
    // The table lists the towers by tribe.
    addTower(4, 3);
    addTower(5, 0);
    addTower(6, 0);
    addTower(7, 7);
    DungeonTribeTowerPopup* popup = openTower();
    ASSERT_NE(popup, nullptr);
    std::vector<std::pair<int, int>> order;
    for (const CellTribeTowerMenu* cell : popup->getTowerCells())
        order.emplace_back(cell->getRecord()->getEnterTribe(), cell->getRecord()->getEnterDay());
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{2, 7}, {3, 6}, {7, 7}, {1, 0}, {5, 0}, {6, 0}, {4, 3}}));
}

// Every tap of the tower list and the floor column sounds the button, except the ranking's.
TEST_F(TribeTowerPopupTest, TheTowersTapsSoundTheButtonButRanking) {
    DungeonTribeTowerPopup* popup = openTower();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(tapSounds([&] { tapNode(towerCell(popup, kTribe)->getBoxButton()); }));
    EXPECT_TRUE(tapSounds([&] { tapNode(button(popup->getSelectBottom(), "SELECT")); }));
    ASSERT_EQ(popup->getMenu(), DungeonTribeTowerPopup::kFloorMenu);
    EXPECT_TRUE(tapSounds([&] { tapFloor(popup, 2); }));
    EXPECT_EQ(user().getTribeTowerFloor(), 2);
    constexpr const char* kRankPath = "/v0/user/DungeonTribeTower/rankingList/77/2";
    server.route("GET", kRankPath, support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                             return proto::Createproto_readDungeonTribeTowerRankReplyDirect(
                                                                 fbb, 0, 0, nullptr, 0, 0, 0, nullptr);
                                                         })});
    EXPECT_FALSE(tapSounds([&] { tapNode(popup->getTowerBottom()->getChildByName("RANK")); }));
    awaitRequests(kRankPath, 1);
    awaitReply();
}

TEST_F(TribeTowerPopupTest, TheShowCallbackRunsOnceAfterTheListIsDrawn) {
    DungeonTribeTowerPopup* popup = DungeonTribeTowerPopup::create();
    ASSERT_NE(popup, nullptr);
    int runs = 0;
    float firstCellY = 0.0f;
    popup->setShowCallback([&] {
        ++runs;
        firstCellY = popup->getTowerCells().at(0)->getPositionY();
        EXPECT_TRUE(popup->getSelectMenu()->isVisible());
    });
    hud()->addPopup(popup, true);
    ASSERT_TRUE(support::pumpMainThreadUntil([popup] { return popup->isVisible(); }));
    awaitReply();
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(firstCellY, 700.0f);
    popup->showPopup();
    awaitRequests(kReadPath, 2);
    awaitReply();
    EXPECT_EQ(runs, 1);
}

TEST_F(TribeTowerPopupTest, ATowerWithoutAnOwnedOrSummonableHeroAlerts) {
    for (int id = 21; id <= 25; ++id) user().getCharacter(id)->setLevel(0);
    DungeonTribeTowerPopup* popup = openTower();
    ASSERT_NE(popup, nullptr);
    chooseTower(popup, kTribe);
    EXPECT_EQ(alertText(), "common_1017|seed_enter_error");
    EXPECT_EQ(popup->getMenu(), DungeonTribeTowerPopup::kTribeMenu);
}

// A hero not owned yet still counts for the tower while it can be summoned now.
TEST_F(TribeTowerPopupTest, ASummonableHeroOfTheTribeOpensItsFloors) {
    for (int id = 21; id <= 25; ++id) user().getCharacter(id)->setLevel(0);
    InfoUnit* summonable = user().getCharacter(23);
    summonable->setEvolution(0);
    summonable->setPiece(10, false);
    ASSERT_TRUE(summonable->isSummon());
    DungeonTribeTowerPopup* popup = openTower();
    ASSERT_NE(popup, nullptr);
    chooseTower(popup, kTribe);
    EXPECT_EQ(popup->getMenu(), DungeonTribeTowerPopup::kFloorMenu);
    EXPECT_EQ(alertText(), "");
}

TEST_F(TribeTowerPopupTest, AChosenTowerShowsItsFloorsFromTheNextOne) {
    DungeonTribeTowerPopup* popup = openTower();
    ASSERT_NE(popup, nullptr);
    chooseTower(popup, kTribe);
    ASSERT_EQ(popup->getMenu(), DungeonTribeTowerPopup::kFloorMenu);
    EXPECT_TRUE(popup->getTowerBottom()->isVisible());
    EXPECT_FALSE(popup->getSelectBottom()->isVisible());
    EXPECT_EQ(user().getTribeTowerFloor(), 1);
    for (int floor = 1; floor <= kFloors; ++floor) {
        SCOPED_TRACE(floor);
        const CellTribeTower* cell = floorCell(popup, floor);
        EXPECT_TRUE(cell->isVisible());
        EXPECT_EQ(cell->getFloorLabel()->getString(), std::to_string(floor) + "F");
        EXPECT_TRUE(cell->getFloorLabel()->getTTFConfig().bold);
        EXPECT_EQ(cell->getLight()->isVisible(), floor == 1);
        EXPECT_EQ(cell->getLock()->isVisible(), floor != 1);
        EXPECT_FALSE(cell->getShade()->isVisible());
        EXPECT_EQ(cell->getAngel()->isVisible(), floor == kAngelFloor);
    }
    EXPECT_TRUE(floorCell(popup, kAngelFloor)->isAngelAnimated());
    EXPECT_EQ(enterButton(popup)->label->getString(), "common_867");
    EXPECT_TRUE(enterButton(popup)->isEnabled());
    EXPECT_TRUE(popup->getFloorInfo()->isVisible());

    tapFloor(popup, 3);
    EXPECT_EQ(user().getTribeTowerFloor(), 3);
    EXPECT_EQ(popup->getFloorInfo()->getRecord()->getFloorIdx(), 3);
    EXPECT_FLOAT_EQ(popup->getFloorInfo()->getPositionY(), floorCell(popup, 3)->getPositionY() - 100.0f);
    EXPECT_FALSE(enterButton(popup)->isEnabled());
    tapFloor(popup, kAngelFloor);
    EXPECT_EQ(enterButton(popup)->label->getString(), "seed_angel_title2");

    // Back on the list: the close button leaves the floors, then the popup.
    tapNode(popup->getPanel()->getChildByName("CLOSE"));
    EXPECT_EQ(popup->getMenu(), DungeonTribeTowerPopup::kTribeMenu);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getChosenCell(), towerCell(popup, kTribe));
}

TEST_F(TribeTowerPopupTest, EveryFloorClearedShowsTheShadeAndEntersNone) {
    answerRead({{kTribe, kFloors}}, {});
    DungeonTribeTowerPopup* popup = openTower();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(towerCell(popup, kTribe)->getClearLabel()->getString(), "seed_clear : 10");
    EXPECT_EQ(towerCell(popup, 3)->getClearLabel()->getString(), "seed_clear : -");
    chooseTower(popup, kTribe);
    // The next floor stays capped at the column's last.
    EXPECT_EQ(user().getTribeTowerFloor(), kFloors);
    for (int floor = 1; floor <= kFloors; ++floor) {
        SCOPED_TRACE(floor);
        const CellTribeTower* cell = floorCell(popup, floor);
        EXPECT_TRUE(cell->getShade()->isVisible());
        EXPECT_FALSE(cell->getLight()->isVisible());
        EXPECT_FALSE(cell->getLock()->isVisible());
        tapFloor(popup, floor);
        EXPECT_FALSE(enterButton(popup)->isEnabled());
    }
    EXPECT_FALSE(floorCell(popup, kAngelFloor)->isAngelAnimated());
    // A caller entering goes by the floor it passes, not by its state: the cleared angel floor
    // opens the angel's popup, the capped last floor the tower's deck popup.
    popup->selectFloor(kAngelFloor, true);
    EXPECT_EQ(user().getTribeTowerFloor(), kAngelFloor);
    PopupBase* angel = hud()->getPopup("DungeonTribeTowerAngelPopup");
    ASSERT_NE(angel, nullptr);
    angel->hidePopup();
    answerDeckIdx(30, kContentDeck);
    popup->selectFloor(kFloors, true);
    EXPECT_EQ(user().getTribeTowerFloor(), kFloors);
    awaitRequests("/v0/user/hero/contents/slot/77/30", 1);
    EXPECT_NE(hud()->getContentDeckManager()->findDeck(ContentDeckManager::DECK_TRIBE_TOWER), nullptr);
}

TEST_F(TribeTowerPopupTest, TheColumnReachesEveryFloorAndScrollsToTheChosenOne) {
    DungeonTribeTowerPopup* popup = openTower();
    ASSERT_NE(popup, nullptr);
    chooseTower(popup, kTribe);
    platform::ScrollView* view = popup->getFloorView();
    EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().height, 2268.25f);
    EXPECT_FLOAT_EQ(popup->getSummit()->getPositionY(), 2168.25f);
    EXPECT_FLOAT_EQ(popup->getSummit()->getPositionX(), view->getContainer()->getContentSize().width / 2.0f);
    popup->selectFloor(10, false);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -1201.75f);
    EXPECT_FLOAT_EQ(floorCell(popup, 10)->getPositionY() + view->getContentOffset().y, 766.5f);
    EXPECT_EQ(user().getTribeTowerFloor(), 10);
    // Outside the column nothing changes.
    popup->selectFloor(11, false);
    popup->selectFloor(0, false);
    EXPECT_EQ(user().getTribeTowerFloor(), 10);
    // The clouds drift only while the floors show.
    const float before = popup->getCloud(0)->getPositionX();
    step(1.0f);
    EXPECT_GT(popup->getCloud(0)->getPositionX(), before);
}

// Opened as the tower's entrance opens it: a read that fails lowers the cover and leaves no hidden
// tower on the HUD's list, and the next good read shows the one it opened.
TEST_F(TribeTowerPopupTest, AFailedOpeningReadLeavesNoHiddenTowerAndTheNextOpeningShowsOne) {
    const auto listed = [this] {
        std::vector<PopupBase*> found;
        for (PopupBase* popup : hud()->popupList)
            if (dynamic_cast<DungeonTribeTowerPopup*>(popup) != nullptr) found.push_back(popup);
        return found;
    };
    const struct {
        const char* name;
        support::ScriptedReply reply;
    } failures[] = {
        // No table of its message: the frame refuses it before the screen reads it.
        {"unreadable", {200, std::string("\x05\x00\x00\x00garbage", 11)}},
        {"given up", {500, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                          return proto::Createproto_onException(fbb, 3, 0);
                      })}},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        server.route("GET", kReadPath, failure.reply);
        hud()->openNewPopup(DungeonTribeTowerPopup::kName);
        awaitRequests(kReadPath, requestsTo(kReadPath) + 1);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_TRUE(listed().empty());
    }
    answerRead({}, {});
    hud()->openNewPopup(DungeonTribeTowerPopup::kName);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !listed().empty() && listed()[0]->isVisible(); }));
    EXPECT_EQ(listed().size(), 1u);
    awaitReply();
}

TEST_F(TribeTowerPopupTest, ALateReadOnlyLowersTheCover) {
    DungeonTribeTowerPopup* popup = DungeonTribeTowerPopup::create();
    ASSERT_NE(popup, nullptr);
    const platform::RefPtr<DungeonTribeTowerPopup> held(popup);
    answerRead({{kTribe, 4}}, {});
    // Never listed by the HUD: the reply finds no popup to draw, but the towers' progress is kept.
    popup->showPopup();
    awaitRequests(kReadPath, 1);
    awaitReply();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->getSelectMenu(), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_EQ(user().getTribeTowerMaxFloor(kTribe), 4);
}

}  // namespace
}  // namespace dungeon_tribe_test

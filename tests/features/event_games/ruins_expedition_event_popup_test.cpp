// The ruins expedition popup opened on the HUD: the plates the read makes playable, the path's
// cells and scroll, the chosen plate's details, the all-cleared panel, and the town checks of the
// enter and exchange buttons.
#include "features/event_games/ruins_expedition_event_popup.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_ruins_expedition.h"
#include "data/game_manager.h"
#include "event_reward_generated.h"
#include "features/event_games/event_games_fixture.h"
#include "features/event_games/ruins_expedition_plate_cell.h"
#include "platform/core/ref_ptr.h"
#include "platform/input/event_listener_touch.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The request that open() and the failed-read test script an answer for. It has to match the path
// the popup asks for, or the scripted reply never reaches it.
constexpr const char* kRuinsRead = "v0/user/event/readEventRuinsExpedition/123";
constexpr int kMonster = 7001;
constexpr int kBoss = 9001;

// Builds the popup's read reply as a finished FlatBuffer. The HTTP status is 200 whatever result
// is, so a refusal is told by the body alone: 127 goes with the reads that show the board, 13 with
// the refused one. completed holds plate idx values, and hps pairs a plate idx with the HP its
// boss has left, as in {4, 300}.
support::ScriptedTransport::Reply ruinsRead(int result, std::vector<std::int32_t> completed,
                                            std::vector<proto::proto_ruinsPlateHp> hps = {}) {
    // The lambda uses completed and hps by reference, so the buffer has to be built before this
    // function returns; a lambda kept for later would read dead parameters.
    return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                return proto::Createproto_readEventRuinsExpeditionReplyDirect(fbb, result, &completed, &hps, 2);
            }),
            ""};
}

// Runs the popup against a four-plate table held by the GameManager singleton. The rows, the two
// monster records and the selected plate outlive a single test, so SetUp fills them after the base
// SetUp, and TearDown empties them before the base TearDown.
class RuinsExpeditionEventPopupTest : public event_games_test::EventGamesTest {
protected:
    void SetUp() override {
        EventGamesTest::SetUp();
        // The format makes the level checkable as a number: plate 4 is level 40 and reads "lv 40".
        // The other three texts are set to their own key, so an expectation on a label names the
        // key it was given.
        setText("common_2306", "lv %d");
        for (const char* key : {"common_2156", "common_2157", "common_2768"}) setText(key, key);
        resources.writePng("res/ui/event/plate.png", 60, 50);
        for (const char* picture : {"res/ui/event/bridge_1.png", "res/ui/event/bridge_2.png", "res/ui/event/bridge_3.png",
                                    "res/ui/infinity/infinity_mode_icon1.png", "res/ui/common/common_icon_fightpower_1.png"})
            resources.writePng(picture, 20, 20);
        // plate, group, position, next plates; plate 4 is the boss.
        plate(1, 1, 3, 2, 3);
        plate(2, 2, 1, 4, 0);
        plate(3, 2, 4, 4, 0);
        plate(4, 3, 3, 0, 0);
        auto* monster = new InfoMonster();
        monster->setIdx(kMonster);
        GameManager::getInstance().characters().monsterList.adopt(monster);
        auto* boss = new InfoMonster();
        boss->setIdx(kBoss);
        boss->setBaseStat(1, 500);
        GameManager::getInstance().characters().bossList.adopt(boss);
    }
    void TearDown() override {
        // Nothing of this test may still be in flight when the next one sends.
        settle();
        GameManager::getInstance().eventBattles().ruinsExpeditionList.clear();
        GameManager::getInstance().characters().monsterList.clear();
        GameManager::getInstance().characters().bossList.clear();
        // The selection lives in UserInfo and not in the popup, so a plate left selected here
        // would be carried into the next test. Zero is no plate's idx.
        UserInfo::getInstance().setSelectRuinsExpeditionIdx(0);
        EventGamesTest::TearDown();
    }
    // Adds one plate to the table. next1 and next2 are idx values with 0 for no plate, so the path
    // forks from 1 to 2 and 3 and joins again at 4. group is the step along the path and position
    // the column within it. The level is ten times the idx, which lets a label show whose level it
    // carries.
    static void plate(int idx, int group, int position, int next1, int next2) {
        auto* row = new InfoRuinsExpedition();
        row->setIdx(idx);
        row->setGroup(group);
        row->setPlatePosition(position);
        row->setNextIdx1(next1);
        row->setNextIdx2(next2);
        row->setLv(10 * idx);
        row->setPlateLeft(1);
        row->setPlateRight(1);
        row->setRewardType(3);
        row->setRewardIdx(1201);
        row->setRewardValue(idx);
        // Plate 4 alone gets a field type, an HP value and the boss record. This is what the
        // details panel's boss caption and HP bar are checked against, with plate 1 as the
        // ordinary counterpart.
        if (idx == 4) {
            row->setFieldType(5);
            row->setHp(2.0f);
            row->setMIdx1(kBoss);
        } else {
            row->setMIdx1(kMonster);
        }
        GameManager::getInstance().eventBattles().ruinsExpeditionList.adopt(row);
    }
    // The popup writes the outcome of its read into these same rows, so tests can check the
    // playable and completed flags and the remaining HP here without going through a cell.
    static InfoRuinsExpedition* row(int idx) { return GameManager::getInstance().eventBattles().GetInfoRuinsExpedition(idx); }

    // start is the idx of a plate to open at, 0 for none. Field type 2 is the town, where enter
    // works, and the reply is scripted before the popup is added so that its read finds it. The
    // popup is then looked up by name, so one that has left the HUD comes back as nullptr; callers
    // assert on that before using it.
    RuinsExpeditionEventPopup* open(const support::ScriptedTransport::Reply& read, int start = 0) {
        openScene();
        GameScene::getInstance()->setCurrentFieldType(2);
        script(kRuinsRead, {read});
        hud()->addPopup(RuinsExpeditionEventPopup::create(start), true);
        settle();
        return dynamic_cast<RuinsExpeditionEventPopup*>(hud()->getPopup(RuinsExpeditionEventPopup::kName));
    }
    // Tells whether the path can be dragged, as seen from the scroll view's own touch listener.
    // The intro scroll keeps it off until shortly after the path has come to rest.
    static bool pathTouches(const RuinsExpeditionEventPopup* popup) {
        return popup->getPath()->getTouchListener()->isEnabled();
    }
};

// Plate 1 leads to 2 and 3, and plate 2 leads to 4, so with 1 and 2 completed both 3 and 4 are
// playable. The popup selects 4, which follows the current plate 2, and not the lower idx 3.
TEST_F(RuinsExpeditionEventPopupTest, TwoCompletedPlatesLeadToTheBossPlate) {
    RuinsExpeditionEventPopup* popup = open(ruinsRead(127, {1, 2}));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_FALSE(row(1)->getPlayPlate());
    EXPECT_TRUE(row(3)->getPlayPlate());
    EXPECT_TRUE(row(4)->getPlayPlate());
    EXPECT_TRUE(row(2)->getCompletePlate());
    EXPECT_EQ(popup->getCurrentPlate(), 2);

    // Columns lie 120 apart and groups 250 apart. x is 120 * position - 10, so position 1 gives
    // 110 and position 4 gives 470; y is 100 + 250 * (group - 1), so group 3 gives 600.
    const std::vector<std::pair<float, float>> places = {{350, 100}, {110, 350}, {470, 350}, {350, 600}};
    ASSERT_EQ(popup->getPlateCells().size(), 4u);
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_FLOAT_EQ(popup->getPlateCells()[i]->getPositionX(), places[i].first) << i;
        EXPECT_FLOAT_EQ(popup->getPlateCells()[i]->getPositionY(), places[i].second) << i;
    }
    RuinsExpeditionPlateCell* first = popup->cellOf(row(1));
    // The bridge picture follows the plate it starts from: completed plate 1 has bridge_2 on both
    // sides although plate 3 is not completed, while plate 3, still to be played, has bridge_3.
    EXPECT_EQ(first->getLeftBridge()->getFileName(), "res/ui/event/bridge_2.png");
    EXPECT_EQ(first->getRightBridge()->getFileName(), "res/ui/event/bridge_2.png");
    EXPECT_TRUE(first->getCompleteStamp()->isVisible());
    EXPECT_EQ(popup->cellOf(row(3))->getLeftBridge()->getFileName(), "res/ui/event/bridge_3.png");
    EXPECT_FLOAT_EQ(popup->getPath()->getContainerSize().height, 960.48f);
    EXPECT_EQ(popup->getPath()->getContentOffset(), platform::Vec2(0.0f, -270.0f));

    EXPECT_EQ(UserInfo::getInstance().getSelectRuinsExpeditionIdx(), 4);
    EXPECT_EQ(popup->getKindLabel()->getString(), "common_2157");
    EXPECT_EQ(popup->getPlateIcon()->getFileName(), "res/ui/infinity/infinity_mode_icon1.png");
    EXPECT_TRUE(popup->getHpFrame()->isVisible());
    // No HP has been sent for plate 4 so far, and that must read as an unhurt boss with a full
    // bar, not as one with nothing left.
    EXPECT_FLOAT_EQ(popup->getHpFill()->getScaleX(), 1.0f);
    EXPECT_EQ(popup->getLevelLabel()->getString(), "lv 40");
    EXPECT_TRUE(popup->getArrow()->isVisible());
    const RuinsExpeditionPlateCell* boss = popup->cellOf(row(4));
    // The arrow is placed from the chosen plate's cell: 35 to the left of its x, 350 - 35 = 315,
    // and one cell height above its y. The height is taken from the cell because it is not fixed
    // by the test.
    EXPECT_FLOAT_EQ(popup->getArrow()->getPositionX(), 315.0f);
    EXPECT_FLOAT_EQ(popup->getArrow()->getPositionY(), 600.0f + boss->getContentSize().height);
    EXPECT_TRUE(popup->getEnterButton()->isEnabled());
    // Plate 1 is completed: showing it leaves enter off.
    popup->onClick_Cell(first->getPlateCellItem());
    EXPECT_EQ(UserInfo::getInstance().getSelectRuinsExpeditionIdx(), 1);
    EXPECT_FALSE(popup->getEnterButton()->isEnabled());
    EXPECT_FALSE(popup->getHpFrame()->isVisible());
    EXPECT_EQ(popup->getKindLabel()->getString(), "common_2156");
}

// Three openings over the same table show that the remaining HP belongs to the row and not to the
// popup. The entry for plate 9 matches no row and has to be passed over.
TEST_F(RuinsExpeditionEventPopupTest, ABossPlatesRemainingHpIsKeptAndACompletedBossShowsAnEmptyBar) {
    RuinsExpeditionEventPopup* popup = open(ruinsRead(127, {1, 2}, {{4, 300}, {9, 5}}));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(row(4)->getRemainBossHp(), 300u);
    // The plate's levels go into the table's shared record, which the cell shows.
    const InfoMonster* shared = GameManager::getInstance().characters().GetBossInfo(kBoss);
    EXPECT_EQ(shared->getLevel(), 40);
    EXPECT_EQ(popup->getEnemyCell(0)->info, shared);

    // Plate 3 is still uncompleted, so this is not the all-cleared board, and start 4 asks for the
    // completed boss plate's details.
    popup = open(ruinsRead(127, {1, 2, 4}), 4);
    ASSERT_NE(popup, nullptr);
    // Left out of the read, the plate keeps what it had; the completed boss's bar is empty all the same.
    EXPECT_EQ(row(4)->getRemainBossHp(), 300u);
    EXPECT_TRUE(popup->getHpFrame()->isVisible());
    EXPECT_FLOAT_EQ(popup->getHpFill()->getScaleX(), 0.0f);
    EXPECT_FALSE(popup->getEnterButton()->isEnabled());

    // With no boss record to measure, a completed boss plate's bar is still empty.
    row(4)->setMIdx1(0);
    popup = open(ruinsRead(127, {1, 2, 4}), 4);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getHpFrame()->isVisible());
    EXPECT_FLOAT_EQ(popup->getHpFill()->getScaleX(), 0.0f);
}

// Plate 4 is uncompleted in both reads, so its boss is still to be fought. Resetting the HP on a
// read that says nothing about it would heal the boss from 300 back to full.
TEST_F(RuinsExpeditionEventPopupTest, AReadLeavingOutABossPlatesHpKeepsTheHpItHad) {
    ASSERT_NE(open(ruinsRead(127, {1, 2}, {{4, 300}})), nullptr);
    ASSERT_EQ(row(4)->getRemainBossHp(), 300u);

    RuinsExpeditionEventPopup* popup = open(ruinsRead(127, {1, 2}));
    ASSERT_NE(popup, nullptr);
    // The plate's battle starts its boss at this HP.
    EXPECT_EQ(UserInfo::getInstance().getSelectRuinsExpeditionIdx(), 4);
    EXPECT_EQ(row(4)->getRemainBossHp(), 300u);
    EXPECT_TRUE(popup->getEnterButton()->isEnabled());
}

// Sixteen steps of 0.1 make 1.6 seconds, by which time the path has moved from -270 to zero while
// touches are still off; at 1.8 seconds they are on. The two step counts bracket that moment, so a
// change to the intro's timing has to be followed in both.
TEST_F(RuinsExpeditionEventPopupTest, WithNothingCompletedTheFirstPlateShowsAfterTheIntroScroll) {
    RuinsExpeditionEventPopup* popup = open(ruinsRead(127, {}));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(row(1)->getPlayPlate());
    EXPECT_EQ(UserInfo::getInstance().getSelectRuinsExpeditionIdx(), 1);
    EXPECT_EQ(popup->getPath()->getContentOffset(), platform::Vec2(0.0f, -270.0f));
    EXPECT_FALSE(pathTouches(popup));
    platform::Director* director = platform::Director::getInstance();
    for (int i = 0; i < 16; ++i) director->step(0.1f);
    EXPECT_EQ(popup->getPath()->getContentOffset(), platform::Vec2::ZERO);
    EXPECT_FALSE(pathTouches(popup));
    for (int i = 0; i < 2; ++i) director->step(0.1f);
    EXPECT_TRUE(pathTouches(popup));
}

// With no plate left to pick, the level label is moved to the middle of the info panel to carry
// the message. The selection is compared with its value before the click, because a cell that
// would normally change it must do nothing here.
TEST_F(RuinsExpeditionEventPopupTest, EveryPlateCompletedShowsTheAllClearedPanel) {
    RuinsExpeditionEventPopup* popup = open(ruinsRead(127, {1, 2, 3, 4}));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getAllCleared());
    EXPECT_EQ(popup->getLevelLabel()->getString(), "common_2768");
    EXPECT_EQ(popup->getLevelLabel()->getPosition(),
              platform::Vec2(popup->getInfoPanel()->getContentSize().width * 0.5f,
                             popup->getInfoPanel()->getContentSize().height * 0.5f));
    EXPECT_FALSE(popup->getEnterButton()->isEnabled());
    EXPECT_FALSE(popup->getArrow()->isVisible());
    const int selected = UserInfo::getInstance().getSelectRuinsExpeditionIdx();
    popup->onClick_Cell(popup->cellOf(row(2))->getPlateCellItem());
    EXPECT_EQ(UserInfo::getInstance().getSelectRuinsExpeditionIdx(), selected);
}

// Plate 1 opens both 2 and 3, and the start plate decides between them. The offset of -20 lies
// 250, one group's spacing, away from the -270 seen in the openings without a start plate.
TEST_F(RuinsExpeditionEventPopupTest, AStartPlateIsPlayableAndShown) {
    RuinsExpeditionEventPopup* popup = open(ruinsRead(127, {1}), 3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(UserInfo::getInstance().getSelectRuinsExpeditionIdx(), 3);
    EXPECT_TRUE(popup->getEnterButton()->isEnabled());
    // Only the start plate leads the path's scroll.
    EXPECT_EQ(popup->getPath()->getContentOffset(), platform::Vec2(0.0f, -20.0f));
}

TEST_F(RuinsExpeditionEventPopupTest, AReadThatFailsNeverShowsTheScreenAndTakesItOffTheHud) {
    // The refused read is a well-formed reply with result 13, the unreadable one a 200 whose body
    // is no buffer. A toast of nullptr leaves the message unchecked for that case.
    struct Case {
        const char* name;
        support::ScriptedTransport::Reply read;
        const char* toast;
    };
    for (const Case& c : std::vector<Case>{{"refused", ruinsRead(13, {}), "refused 13"},
                                           {"unreadable", {200, "not a reply", ""}, nullptr}}) {
        SCOPED_TRACE(c.name);
        openScene();
        GameScene::getInstance()->setCurrentFieldType(2);
        script(kRuinsRead, {c.read});
        // open() would return nullptr here, since the popup leaves the HUD, so it is created by
        // hand and held. The reference keeps it alive for the checks after its removal and keeps
        // its address from being reused, without which comparing it with the next popup would
        // prove nothing.
        const platform::RefPtr<RuinsExpeditionEventPopup> popup(RuinsExpeditionEventPopup::create(0));
        ASSERT_NE(popup.get(), nullptr);
        hud()->addPopup(popup.get(), true);
        settle();
        EXPECT_FALSE(popup->isVisible());
        EXPECT_FALSE(hudLists(popup.get()));
        if (c.toast != nullptr) EXPECT_EQ(toastText(), c.toast);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // The next opening is the one the HUD finds, shown.
        RuinsExpeditionEventPopup* again = open(ruinsRead(127, {}));
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again, popup.get());
        EXPECT_TRUE(again->isVisible());
        again->hidePopup();
    }
}

// A table without rows has no uncompleted plate, so the popup has to end on the all-cleared panel
// instead of looking for a first plate to show. The list is emptied before open() because the
// popup goes through it while opening.
TEST_F(RuinsExpeditionEventPopupTest, AnEmptyTableReadsAsEveryPlateCompleted) {
    GameManager::getInstance().eventBattles().ruinsExpeditionList.clear();
    RuinsExpeditionEventPopup* popup = open(ruinsRead(127, {}));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->getAllCleared());
    EXPECT_EQ(popup->getLevelLabel()->getString(), "common_2768");
    EXPECT_FALSE(popup->getEnterButton()->isEnabled());
}

// Position 7 is past the fifth column, so three cells are built for four plates. Plate 4 is still
// playable and still selected; the arrow just has no cell to stand over.
TEST_F(RuinsExpeditionEventPopupTest, APlateOutsideTheFiveColumnsGetsNoCellAndNoArrow) {
    row(4)->setPlatePosition(7);
    RuinsExpeditionEventPopup* popup = open(ruinsRead(127, {1, 2}));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getPlateCells().size(), 3u);
    EXPECT_EQ(UserInfo::getInstance().getSelectRuinsExpeditionIdx(), 4);
    EXPECT_FALSE(popup->getArrow()->isVisible());
}

// The field type is changed after the popup has opened, so the buttons have to look at it when
// tapped and not when they are built: 1 is refused with a toast, 2 lets enter open the deck.
TEST_F(RuinsExpeditionEventPopupTest, EnterAndExchangeWorkOnlyInTown) {
    RuinsExpeditionEventPopup* popup = open(ruinsRead(127, {}));
    ASSERT_NE(popup, nullptr);
    GameScene::getInstance()->setCurrentFieldType(1);
    tapNode(popup->getEnterButton());
    EXPECT_EQ(toastText(), "common_629");
    tapNode(popup->getExchangeButton());
    EXPECT_EQ(toastText(), "common_629");
    GameScene::getInstance()->setCurrentFieldType(2);
    tapNode(popup->getEnterButton());
    settle();
    PopupBase* deck = hud()->getPopup("RuinsExpeditionContentPopup");
    ASSERT_NE(deck, nullptr);
    EXPECT_TRUE(deck->isVisible());
    // Hidden by name, as the deck's start does, the popup closes without leaving anything.
    hud()->hidePopup(RuinsExpeditionEventPopup::kName);
    EXPECT_EQ(hud()->getPopup(RuinsExpeditionEventPopup::kName), nullptr);
}

// The last callable compares the HUD's event popup with closed in both directions, so an event
// list that appears after hiding by name fails just as a missing one does after the close.
TEST_F(RuinsExpeditionEventPopupTest, OnlyItsCloseLeavesTheDungeonAndOutsideItAnEditedTeamIsPutBack) {
    // The deck's start hides the board by name; the close brings the event list back when none is open.
    checkLeaving<RuinsExpeditionEventPopup>(
        1113, &GameScene::isDungeonRuinsExpedition, [this] { return open(ruinsRead(127, {})); },
        [](RuinsExpeditionEventPopup*) { hud()->hidePopup(RuinsExpeditionEventPopup::kName); },
        [](bool closed) { EXPECT_EQ(hud()->getEventPopup() != nullptr, closed); });
}

}  // namespace

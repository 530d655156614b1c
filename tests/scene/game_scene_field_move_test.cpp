/*
 * Plays moves between world fields, dungeon floors and special places, and checks the chain each
 * one sets off: new coordinates, a wipe animation, a position save to the server, and a redraw
 * once the reply is in. Tests add map rows, place the player with standAt(), start a move, step
 * time past the wipe and then wait in redrawn(). The scripted transport supplies the replies, and
 * positionSaves() gives the requests sent. Coordinates, quest progress and the dungeon table are
 * shared state, so order matters: rows come before the redraw that reads them, and the table is
 * cleared after the last use of its pointers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_dungeon.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"

#include "platform/input/event_listener_touch.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/office/office.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/language.h"
#include "scene/field_move_fixture.h"

namespace {

using scene_test::FieldMoveTest;

void expectAt(const platform::Node* node, float x, float y) {
    // Half a unit of slack, because the nodes checked are moved by animations and may not stop on
    // an exact value.
    EXPECT_NEAR(node->getPositionX(), x, 0.5f);
    EXPECT_NEAR(node->getPositionY(), y, 0.5f);
}

// Dungeon 5, entered from (12, 7), with its first floor on tile (4, 1); the table owns both.
std::pair<InfoDungeon*, InfoWorldMap*> addEntranceDungeon() {
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(5);
    dungeon->setX(12);
    dungeon->setY(7);
    auto* floor = new InfoWorldMap();
    floor->setFloorNum(1);
    floor->setX(4);
    floor->setY(1);
    floor->setDungeonIdx(5);
    floor->setFieldType(4);
    dungeon->addFloor(floor);
    // Both returned pointers hold until dungeonMap is cleared, which the calling tests do at their
    // end.
    GameManager::getInstance().world().dungeonMap.adopt(5, dungeon);
    return {dungeon, floor};
}

TEST_F(FieldMoveTest, AMoveRightWipesSavesTheFirstVisitAndRedraws) {
    addField(12, 7, 1, 2);
    InfoWorldMap* next = addField(13, 7, 1, 3);
    standAt(12, 7);
    UserInfo& user = UserInfo::getInstance();
    // A value other than the row's 7, so that the check below can tell that a sideways move sets
    // prevFieldX and leaves prevFieldY alone.
    user.prevFieldY = 4;

    scene->fieldMove(0);
    // The coordinates already name the target while the wipe is still on its way in; the drawn
    // field follows after the reply.
    EXPECT_EQ(user.fieldX, 13);
    EXPECT_EQ(user.prevFieldX, 12);
    EXPECT_EQ(user.prevFieldY, 4);
    EXPECT_EQ(user.getLocalMoveDirection(), 0);
    EXPECT_TRUE(scene->getMoveProcessing());
    platform::SkeletonAnimation* wipe = scene->getMapMoveSkeleton();
    ASSERT_NE(wipe, nullptr);
    EXPECT_TRUE(wipe->isVisible());
    EXPECT_EQ(wipe->getRotation(), 90.0f);
    // The wipe starts 2275 to the left of the screen's middle at 375 and ends as far to the right:
    // 375 - 2275 = -1900 and 375 + 2275 = 2650.
    expectAt(wipe, -1900.0f, 667.0f);

    // The wipe covers the screen after 0.3 s; the save leaves in that frame.
    int frames = 0;
    // The limit of 30 frames ends the loop if the wipe never arrives. At 60 frames a second 0.3 s
    // is 18 frames, and the tolerance of one and a half frames accepts 17 to 19.
    while (frames < 30 && wipe->getPositionX() < 375.0f - 0.5f) {
        platform::Director::getInstance()->step(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 0.3f, 1.5f / 60.0f);
    expectAt(wipe, 375.0f, 667.0f);
    // The revealed field goes from state 3 to 1 as the save is made, before any reply has been
    // read.
    EXPECT_EQ(next->getState(), 1);
    EXPECT_TRUE(scene->getCurrentFieldNew());
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !positionSaves().empty(); }));
    ASSERT_EQ(positionSaves().size(), 1u);
    const auto sent = positionSaves().front();
    EXPECT_EQ(sent.dungeon, 0u);
    EXPECT_EQ(sent.x, 13u);
    EXPECT_EQ(sent.y, 7u);
    EXPECT_EQ(sent.state, 1u);

    ASSERT_TRUE(redrawn());
    EXPECT_EQ(scene->getCurrentWorldMap(), next);
    // The direction is cleared to -1 by the redraw, so 0, which means right, cannot be mistaken
    // for "no move".
    EXPECT_EQ(user.getLocalMoveDirection(), -1);
    // A little longer than the 0.3 s the wipe takes to leave, so that it has finished and hidden
    // itself.
    stepSeconds(0.35f);
    expectAt(wipe, 2650.0f, 667.0f);
    EXPECT_FALSE(wipe->isVisible());
}

TEST_F(FieldMoveTest, TheSaveRecordsAFirstVisitOnly) {
    const struct {
        const char* name;
        int type;
        int state;
        unsigned int sent;
        int stateAfter;
    } cases[] = {
        {"a battle field never seen", 1, 0, 1, 1},
        {"a revealed battle field", 1, 3, 1, 1},
        {"a town never seen", 2, 0, 2, 2},
        {"a battle field entered before", 1, 1, 0, 1},
        {"a cleared field", 1, 2, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use tile (5, 5), so the row of the previous one has to go first.
        GameManager::getInstance().world().worldMap.clear();
        InfoWorldMap* field = addField(5, 5, c.type, c.state);
        standAt(5, 5);
        const std::size_t before = positionSaves().size();
        // As under a wipe, so that the wait below ends with the reply's redraw.
        scene->setMoveProcessing(true);
        scene->sendSaveCurrentPos();
        EXPECT_EQ(field->getState(), c.stateAfter);
        EXPECT_EQ(scene->getCurrentFieldNew(), c.sent != 0);
        ASSERT_TRUE(redrawn());
        // A save leaves in every case, even when nothing is new; the state within it is what tells
        // a first visit.
        ASSERT_EQ(positionSaves().size(), before + 1);
        EXPECT_EQ(positionSaves().back().state, c.sent);
    }
}

TEST_F(FieldMoveTest, FieldMovesAreAllowedByStateAndBounds) {
    addField(30, 19, 1, 2);
    // This field exists and is cleared, yet moving onto it is refused with 2. The refusal
    // therefore comes from its event being off and not from a missing row.
    addField(31, 19, 1, 2);
    addField(70, 7, 1, 2);
    addField(20, 20, 1, 1);
    addField(21, 20, 1, 3);
    addField(19, 20, 1, 2);
    addField(20, 19, 1, 0);
    addField(20, 21, -1, 2);
    const struct {
        const char* name;
        int x;
        int y;
        int direction;
        int expected;
    } cases[] = {
        {"uncleared here, revealed there", 20, 20, 0, 1},
        {"uncleared here, cleared there", 20, 20, 1, 0},
        {"uncleared here, never seen there", 20, 20, 3, 1},
        {"a hole", 20, 20, 2, 2},
        {"off the right edge", 70, 7, 0, 2},
        {"no field there", 70, 7, 1, 2},
        {"the event field while its event is off", 30, 19, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standAt(c.x, c.y);
        EXPECT_EQ(scene->getFieldMove(c.direction), c.expected);
    }
}

TEST_F(FieldMoveTest, TheCallbackRunsOnceAfterTheRedrawAndASecondMoveDropsTheFirst) {
    addField(12, 7, 1, 2);
    addField(13, 7, 1, 2);
    addField(14, 7, 1, 2);
    standAt(12, 7);
    int first = 0;
    int second = 0;
    scene->fieldMove(13, 7, 0, [&first] { ++first; });
    // Called while the first wipe is still running. The new target and callback take the place of
    // the old ones, so the first callback is not run late but not at all.
    scene->fieldMove(14, 7, 0, [&second] { ++second; });
    EXPECT_EQ(second, 0);
    stepSeconds(0.35f);
    ASSERT_TRUE(redrawn());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Another redraw must not run the callback again: it is used up by the redraw that ended its
    // move.
    scene->drawMap();
    EXPECT_EQ(second, 1);
}

TEST_F(FieldMoveTest, ARedrawWithoutAFieldFallsBackToTheFirstTown) {
    addTown(101, 4, 7);
    // This row gives the town's tile a field to draw. It starts as never seen, so the cleared
    // state found below was set by the redraw.
    addField(4, 7, 2, 0);
    UserInfo& user = UserInfo::getInstance();
    user.fieldDungeonIdx = 0;
    user.fieldX = 40;
    user.fieldY = 40;
    // A leftover floor number from the pub's dungeon; the fallback has to reset it, as the player
    // is no longer there.
    user.setPubDungeonFloorNum(3);
    scene->drawMap();
    EXPECT_EQ(user.fieldX, 4);
    EXPECT_EQ(user.fieldY, 7);
    EXPECT_EQ(user.prevFieldX, 40);
    EXPECT_EQ(user.getPubDungeonFloorNum(), 0u);
    ASSERT_NE(scene->getCurrentWorldMap(), nullptr);
    // A town counts as cleared once shown.
    EXPECT_EQ(scene->getCurrentWorldMap()->getState(), 2);
    EXPECT_EQ(scene->getCurrentFieldType(), 2);
}

TEST_F(FieldMoveTest, ARedrawWithoutTheFirstTownStops) {
    UserInfo& user = UserInfo::getInstance();
    user.fieldX = 40;
    user.fieldY = 40;
    // With neither a field at (40, 40) nor a town to fall back to, the redraw gives up: the
    // coordinates stay and there is no current field.
    scene->drawMap();
    EXPECT_EQ(user.fieldX, 40);
    EXPECT_EQ(scene->getCurrentWorldMap(), nullptr);
}

TEST_F(FieldMoveTest, DungeonMovesNeedAClearedTileAndStayOnTheMap) {
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(5);
    // The dungeon releases its floors.
    std::vector<InfoWorldMap*> floors;
    // The player stands on (8, 5), with floors to the left and above. Below is a tile of type 0,
    // which counts as a hole, and to the right there is none.
    for (const auto& [x, y, type] : {std::tuple{8, 5, 4}, std::tuple{7, 5, 4}, std::tuple{8, 4, 4}, std::tuple{8, 6, 0}}) {
        auto* floor = new InfoWorldMap();
        floor->setX(x);
        floor->setY(y);
        floor->setFieldType(type);
        floor->setState(1);
        dungeon->addFloor(floor);
        floors.push_back(floor);
    }
    GameManager::getInstance().world().dungeonMap.adopt(5, dungeon);
    UserInfo& user = UserInfo::getInstance();
    user.fieldDungeonIdx = 5;
    user.fieldX = 8;
    user.fieldY = 5;
    scene->setCurrentWorldMapData();
    ASSERT_EQ(scene->getCurrentWorldMap(), floors[0]);
    // The tile is entered but not cleared, so both existing neighbours answer 1. Once its state is
    // 2 they answer 0, while right and down stay at 2 because nothing can be entered there.
    for (int direction : {1, 3}) EXPECT_EQ(scene->getDungeonMove(direction), 1) << direction;
    floors[0]->setState(2);
    const struct {
        int direction;
        int expected;
    } cases[] = {{0, 2}, {1, 0}, {3, 0}, {2, 2}};
    for (const auto& c : cases) EXPECT_EQ(scene->getDungeonMove(c.direction), c.expected) << c.direction;
    GameManager::getInstance().world().dungeonMap.clear();
}


// The redraw keeps the area of the record it drew: inside a numbered dungeon that is the dungeon
// tile's own, not that of the world field whose coordinates the tile shares.
TEST_F(FieldMoveTest, TheFieldAreaIsTheOneOfTheRecordTheRedrawDrew) {
    InfoWorldMap* entrance = addField(12, 7, 3, 2);
    entrance->setObjNum(500);
    entrance->setFieldIdx(5);
    // A world field with the same coordinates as the dungeon's floor. Its area would be 300 / 100
    // = 3, the floor's is 120000 / 10000 = 12, so the result shows which record was used.
    addField(4, 1, 1, 2)->setObjNum(300);
    InfoWorldMap* floor = addEntranceDungeon().second;
    floor->setObjNum(120000);

    standAt(12, 7);
    scene->drawMap();
    EXPECT_EQ(scene->getCurrentFieldArea(), 5);
    UserInfo& user = UserInfo::getInstance();
    user.fieldDungeonIdx = 5;
    user.fieldX = 4;
    user.fieldY = 1;
    scene->drawMap();
    ASSERT_EQ(scene->getCurrentWorldMap(), floor);
    EXPECT_EQ(scene->getCurrentFieldArea(), 12);
    EXPECT_EQ(scene->getBeforeFieldArea(), 5);
    // Until the next redraw the field shown keeps its area.
    user.fieldDungeonIdx = 0;
    EXPECT_EQ(scene->getCurrentFieldArea(), 12);
    scene->drawMap();
    EXPECT_EQ(scene->getCurrentFieldArea(), 3);
    EXPECT_EQ(scene->getBeforeFieldArea(), 12);
    GameManager::getInstance().world().dungeonMap.clear();
}

TEST_F(FieldMoveTest, ADungeonClosedToThePlayerSendsTheTeamBackToItsEntrance) {
    addField(20, 20, 3, 2);
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(5);
    dungeon->setX(20);
    dungeon->setY(20);
    for (int x : {1, 2}) {
        auto* floor = new InfoWorldMap();
        floor->setX(x);
        floor->setY(1);
        floor->setFieldType(4);
        floor->setState(2);
        dungeon->addFloor(floor);
    }
    GameManager::getInstance().world().dungeonMap.adopt(5, dungeon);
    standAt(20, 20);
    UserInfo& user = UserInfo::getInstance();
    user.fieldDungeonIdx = 5;
    user.fieldX = 1;
    user.fieldY = 1;
    scene->setCurrentWorldMapData();
    Language::SetTextTable(0, {{"common_1017", "Notice"}, {"common_675", "Closed"}});
    std::vector<std::string> alerts;
    // The whole set of handlers is copied and put back at the end, because the alert handler below
    // refers to a local list that does not outlive this test.
    const MessageScreens installed = PacketManager::screens();
    PacketManager::screens().alert = [&alerts](const std::string& title, const std::string& text) {
        alerts.push_back(title + "|" + text);
    };
    // Sets the result code of the next save reply. It has to be called before the move, as the
    // request goes out while the wipe is being stepped. Code 127 accepts the position, 107 reports
    // the dungeon closed.
    const auto answer = [this](int result) {
        transport->script(std::string(kBase) + kSavePath,
                          {200, support::finishedBuffer([result](flatbuffers::FlatBufferBuilder& fbb) {
                               return GameWeb::Document::Protocol::Definition::Createproto_saveCurrentPositionReply(
                                   fbb, result);
                           }),
                           ""});
    };
    // Saved: the next floor is drawn.
    answer(127);
    scene->dungeonMove(0);
    stepSeconds(0.35f);
    ASSERT_TRUE(redrawn());
    EXPECT_EQ(user.fieldX, 2);
    EXPECT_EQ(user.fieldDungeonIdx, 5);
    EXPECT_TRUE(alerts.empty());

    answer(107);
    const int moves = scene->getMoveAnimationStarts();
    scene->dungeonMove(1);
    stepSeconds(0.35f);
    // Waits for the alert and not for a redraw, since the refusal first shows its message and
    // starts the way back.
    ASSERT_TRUE(support::pumpMainThreadUntil([&alerts] { return !alerts.empty(); }));
    EXPECT_EQ(alerts, std::vector<std::string>{"Notice|Closed"});
    // Out of the dungeon, on the way to its entrance field.
    EXPECT_EQ(scene->getMoveAnimationStarts(), moves + 2);
    EXPECT_EQ(user.fieldDungeonIdx, 0);
    EXPECT_EQ(user.fieldX, 20);
    EXPECT_EQ(user.fieldY, 20);
    PacketManager::screens() = installed;
    GameManager::getInstance().world().dungeonMap.clear();
}

}  // namespace

namespace {

using scene_test::FieldMoveTest;

TEST_F(FieldMoveTest, AContentIsEnteredWithoutASaveAndANumberedDungeonSavesItsFirstFloor) {
    InfoWorldMap* entrance = addField(12, 7, 3, 2);
    entrance->setFieldIdx(5);
    // The tile and type that dungeonTowerJoin() leads to; without this row there would be no field
    // to draw on arrival.
    addField(1000, 1000, 8, 2);
    addEntranceDungeon();
    standAt(12, 7);
    scene->drawMap();
    platform::SkeletonAnimation* wipe = scene->getMapMoveSkeleton();
    ASSERT_NE(wipe, nullptr);

    scene->dungeonTowerJoin();
    EXPECT_TRUE(wipe->isVisible());
    // This wipe stands in the middle of the screen from the first moment, while that of an
    // ordinary field move comes in from the side.
    expectAt(wipe, 375.0f, 667.0f);
    stepSeconds(0.35f);
    EXPECT_FALSE(scene->getMoveProcessing()) << "redrawn once the wipe is in, with no reply to wait for";
    EXPECT_EQ(scene->getCurrentFieldType(), 8);
    EXPECT_TRUE(positionSaves().empty());

    scene->dungeonTowerOut();
    stepSeconds(0.35f);
    ASSERT_TRUE(redrawn());
    ASSERT_EQ(scene->getCurrentFieldType(), 3);
    // Leaving the tower may have saved a position of its own, so the count is taken here and the
    // join has to add exactly one.
    const std::size_t before = positionSaves().size();
    scene->dungeonJoin();
    stepSeconds(0.35f);
    ASSERT_TRUE(redrawn());
    ASSERT_EQ(positionSaves().size(), before + 1);
    const auto sent = positionSaves().back();
    // The save already names the dungeon and its first floor's tile, (4, 1), and no longer the
    // entrance at (12, 7). Its state of 0 means no first visit is recorded.
    EXPECT_EQ(sent.dungeon, 5u);
    EXPECT_EQ(sent.x, 4u);
    EXPECT_EQ(sent.y, 1u);
    EXPECT_EQ(sent.state, 0u);
    UserInfo::getInstance().fieldDungeonIdx = 0;
    GameManager::getInstance().world().dungeonMap.clear();
    UserInfo::getInstance().initDeckPassiveVal(0, true);
}

TEST_F(FieldMoveTest, TheOfficeIsJoinedOnItsFieldAndLeftOnAnyOther) {
    // The office reads the player's data behind it; those replies are not looked at here.
    transport->fallback({200, unreadReply(), ""});
    Office* office = scene->getOffice();
    ASSERT_NE(office, nullptr);
    addField(12, 7, 9, 2);
    addField(13, 7, 1, 2);
    standAt(12, 7);
    scene->drawMap();
    EXPECT_TRUE(office->isVisible());
    // The six npcs exist only while the office is shown: joining makes them, and leaving empties
    // the list along with hiding the office.
    EXPECT_EQ(office->getNpc().size(), 6u);
    scene->fieldMove(0);
    stepSeconds(0.35f);
    ASSERT_TRUE(redrawn());
    EXPECT_FALSE(office->isVisible());
    EXPECT_TRUE(office->getNpc().empty());
}

TEST_F(FieldMoveTest, EveryRedrawCountsTheMainQuestOfTheFieldShown) {
    auto* quest = new InfoMainQuest();
    quest->setIdx(12);
    quest->setQuestType(7);
    // The quest is bound to tile (13, 7) and needs one visit. The first redraw, on (12, 7), must
    // leave the count at 0; the one after the move raises it to 1.
    quest->setQuestX(13);
    quest->setQuestY(7);
    quest->setQuestCount(1);
    GameManager::getInstance().story().mainQuestList.adopt(quest);
    UserInfo& user = UserInfo::getInstance();
    const int savedQuest = user.mainQuestIdx;
    user.mainQuestIdx = 12;
    user.mainQuestCount = 0;
    addField(12, 7, 1, 2);
    addField(13, 7, 1, 2);
    standAt(12, 7);
    scene->drawMap();
    EXPECT_EQ(user.mainQuestCount, 0) << "not the quest's field";
    scene->fieldMove(0);
    stepSeconds(0.35f);
    ASSERT_TRUE(redrawn());
    EXPECT_EQ(user.mainQuestCount, 1);
    user.mainQuestIdx = savedQuest;
    user.mainQuestCount = 0;
    GameManager::getInstance().story().mainQuestList.clear();
}

TEST_F(FieldMoveTest, TheCreatureParkTakesTheTouchesStartsItsCameraAndLaysItsThreeLanes) {
    addField(12, 7, 1, 2);
    addField(1111, 1111, 20, 2);
    standAt(12, 7);
    scene->drawMap();
    GameSceneUI* ui = scene->getHud();
    ASSERT_NE(ui, nullptr);
    scene->dungeonMonParkJoin();
    stepSeconds(0.35f);
    ASSERT_EQ(scene->getCurrentFieldType(), 20);
    EXPECT_FALSE(ui->getBottomButtonsShown());
    ASSERT_NE(scene->getTouchListener(), nullptr);
    // In the park the scene keeps touches from what lies beneath it and the bottom buttons are
    // gone. Leaving has to undo both, as the end of this test checks.
    EXPECT_TRUE(scene->getTouchListener()->isSwallowTouches());
    EXPECT_EQ(scene->parkScrollTarget, platform::Vec2(1200.0f, 200.0f));
    for (int lane = 0; lane < GameScene::kParkLanes; ++lane) {
        SCOPED_TRACE(lane);
        platform::Scale9Sprite* frame = scene->parkZoneFrames[static_cast<std::size_t>(lane)];
        platform::Scale9Sprite* highlight = scene->parkLaneHighlights[static_cast<std::size_t>(lane)];
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(highlight, nullptr);
        EXPECT_EQ(frame->getParent(), scene->getFieldRoot());
        EXPECT_FALSE(frame->isVisible());
        EXPECT_FLOAT_EQ(frame->getPositionX(), 515.0f);
        // Lanes are 240 apart, starting at 880, which gives 880, 1120 and 1360. The highlight
        // shares its frame's height, so the two have to be moved together.
        EXPECT_FLOAT_EQ(frame->getPositionY(), 880.0f + 240.0f * static_cast<float>(lane));
        EXPECT_FLOAT_EQ(highlight->getContentSize().width, 1452.0f);
        EXPECT_FLOAT_EQ(highlight->getPositionY(), frame->getPositionY());
    }
    // The HUD's drop finds the lane under the finger.
    scene->showZone();
    EXPECT_TRUE(scene->parkZoneFrames[1]->isVisible());
    // Pairs with showZone(): the lane frames are laid out hidden and are visible just between the
    // two calls.
    scene->hideZone();

    scene->dungeonMonParkOut();
    stepSeconds(0.35f);
    ASSERT_TRUE(redrawn());
    EXPECT_TRUE(ui->getBottomButtonsShown());
    EXPECT_FALSE(scene->getTouchListener()->isSwallowTouches());
}

TEST_F(FieldMoveTest, TheFirstDungeonOfMainQuestSevenPointsTheGuideAtTheMapButton) {
    GameSceneUI* ui = scene->getHud();
    ASSERT_NE(ui, nullptr);
    UserInfo& user = UserInfo::getInstance();
    const int savedQuest = user.mainQuestIdx;
    const auto [dungeon, floor] = addEntranceDungeon();
    InfoWorldMap* entrance = addField(12, 7, 3, 2);
    entrance->setFieldIdx(5);
    answerEmpty("v0/user/resource/saveCurrentPosition");
    for (int quest : {6, 7}) {
        SCOPED_TRACE(quest);
        // Quest 6 is the counter-example: the same steps must leave the arrow alone, so what quest
        // 7 shows is due to the quest and not to joining a dungeon.
        user.mainQuestIdx = quest;
        // The second round begins where the first ended, inside the dungeon, so the player is put
        // back at the entrance and the field redrawn before joining again.
        standAt(12, 7);
        scene->drawMap();
        ASSERT_EQ(scene->getCurrentDungeon(), dungeon);
        ui->showGuideArrow(false, 0.0f, platform::Vec2::ZERO);
        // The arrow may not have been created yet, hence the check. Parked at (-1, -1), it reveals
        // afterwards whether anything has placed it anew.
        if (platform::SkeletonAnimation* arrow = ui->getGuideArrow()) arrow->setPosition(-1.0f, -1.0f);
        scene->dungeonJoin();
        stepSeconds(0.35f);
        ASSERT_TRUE(redrawn());
        ASSERT_EQ(user.fieldDungeonIdx, 5);
        platform::SkeletonAnimation* arrow = ui->getGuideArrow();
        if (quest == 6) {
            EXPECT_TRUE(arrow == nullptr || arrow->getPosition() == platform::Vec2(-1.0f, -1.0f)) << "not before quest 7";
            continue;
        }
        ASSERT_NE(arrow, nullptr);
        const ZubNode::ZubButtonItem* map = ui->getBottomButton(5);
        ASSERT_NE(map, nullptr);
        // The button's position is relative to its parent, whereas the arrow is compared in world
        // coordinates, so it is converted first. The arrow belongs half a button's width to the
        // left of that point and a full button's height above it.
        const platform::Vec2 at = map->getParent()->convertToWorldSpace(map->getPosition());
        EXPECT_FLOAT_EQ(arrow->getPositionX(), at.x - map->getContentSize().width * 0.5f);
        EXPECT_FLOAT_EQ(arrow->getPositionY(), at.y + map->getContentSize().height);
        EXPECT_FLOAT_EQ(arrow->getRotation(), 0.0f);
    }
    user.mainQuestIdx = savedQuest;
    user.fieldDungeonIdx = 0;
    GameManager::getInstance().world().dungeonMap.clear();
    user.initDeckPassiveVal(0, true);
}

}  // namespace

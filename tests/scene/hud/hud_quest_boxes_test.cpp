/*
 * Runs the two quest boxes and the extra-work strip of the HUD inside a live game scene. SetUp
 * puts one story quest into the tables. The tests then set state on the shared UserInfo, build the
 * scene, call a redraw or a press callback, and read labels, popups and user state back. A changed
 * count or timer reaches the screen through a redraw call, so the tests change state first, redraw
 * second and check last. UserInfo and GameManager are shared between tests, which is why quests,
 * map tiles and the player's position are put back at the end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/quests/info_quest_normal.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/messages/packet_manager.h"
#include "platform/kits/attribution_kit.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_sprite_button.h"
#include "scene/hud/extra_work_layer.h"
#include "scene/game_scene.h"
#include "scene/hud/quest_progress_new.h"
#include "scene/tutorial/tutorial_layer.h"
#include "scene/main_scene_fixture.h"
#include "scene/menu/e_menu.h"
#include "state/user_info.h"
#include "net/global.h"
#include "net/web_client.h"
#include "support/finished_buffer.h"
#include "support/frame_stepper.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/popup_texts.h"
#include "town_quest_generated.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Base fixture for the quest box tests. It holds the one story quest that they share and a helper
// that places the player one walk away from a town quest. HudExtraWorkTapTest further down builds
// on it too, so a change to the skeleton or the quest row reaches those tests as well.
class HudQuestBoxesTest : public scene_test::MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        // The animation names have to match what the strip asks for: the stage number is appended
        // to "box", so stage 3 plays "box3". The file is written before any scene is built from
        // it.
        writeSkeleton("res/ui/effect/overtime", {"box1", "box2", "box3", "box4", "box5", "um101_idle", "um101_attack",
                                                 "mm101_run", "coin", "exp", "death"});
        GameManager::InitAllData();
        // The title is put in the language as the row loads.
        Language::SetTextTable(0, {{"quest_title_4", "Quest four"}, {"quest_box_4", "Clear the field\nof slimes"}});
        // The tests lean on these numbers: quest_count 5 gives "2/5", chapter 1 and number 1 give
        // the "1-1" of the popup title, and complete_x 4 with complete_y 7 is the field where the
        // quest is handed in. quest_desc2 names the text with a line break, of which the box shows
        // only the first line.
        loadRow("quest_main", R"({"idx": 4, "chapter_idx": 1, "chapter_num": 1, "quest_title": "quest_title_4",)"
                              R"( "quest_desc": "", "quest_desc2": "quest_box_4", "quest_type": 1, "quest_idx": 1001,)"
                              R"( "quest_count": 5, "quest_per": 0, "quest_x": 3, "quest_y": 7, "complete_type": 1,)"
                              R"( "complete_idx": 0, "complete_x": 4, "complete_y": 7, "mob_hp": 1.0, "mob_atk": 0,)"
                              R"( "reward1_type": 0, "reward1_idx": 0, "reward1_count": 0, "reward2_type": 0,)"
                              R"( "reward2_idx": 0, "reward2_count": 0, "reward3_type": 0, "reward3_idx": 0,)"
                              R"( "reward3_count": 0})");
    }
    // Puts the story quest back to 1 with count 0 and auto-run off before the base fixture takes
    // the scene down, so the next test does not start in the middle of quest 4.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.mainQuestIdx = 1;
        user.mainQuestCount = 0;
        user.setMainQuestAutoEnabled(false);
        GameManager::InitAllData();
        MainSceneTest::TearDown();
    }
    // The player on field (10, 12) of the main scene, the normal box on a taken town quest whose
    // monsters live on field (12, 14).
    void standAwayFromTheTownQuest(GameScene*& scene, InfoQuestNormal*& quest) {
        // Order matters here: the tiles and the position come first, then the scene, then the
        // lookup of the current tile, and the quest last. The quest goes back through the
        // reference parameter because the caller has to remove and release it.
        UserInfo& user = UserInfo::getInstance();
        WorldTables& world = GameManager::getInstance().world();
        // Two tiles on the line y = x + 2: x 10 gives (10, 12), where the player stands, and x 12
        // gives (12, 14).
        for (const int x : {10, 12}) {
            auto* tile = new InfoWorldMap();
            tile->setX(x);
            tile->setY(x + 2);
            tile->setFieldType(1);
            // The monster number 501 is the same as the quest's index set below. That match is
            // what makes (12, 14) the field of this quest, so both numbers must change together.
            if (x == 12) tile->setMonster(1, 501);
            // The tile is handed to the map and not released here; the tests drop it with
            // worldMap.clear().
            world.worldMap.adopt(WorldTables::positionKey(x, x + 2), tile);
        }
        user.fieldX = 10;
        user.fieldY = 12;
        user.fieldDungeonIdx = 0;
        scene = runGameScene();
        // Looks the tile up again for the position set above. It has to follow each change of
        // fieldX and fieldY, or the scene goes on with the tile it had before.
        scene->setCurrentWorldMapData();
        // A failed ASSERT leaves only this helper, not the test that called it. That is why the
        // callers wrap the call in ASSERT_NO_FATAL_FAILURE; otherwise they would go on with a null
        // quest.
        ASSERT_NE(scene->getCurrentFieldMap(), nullptr);
        quest = new InfoQuestNormal();
        quest->setDesc("Hunt slimes");
        quest->setQuestIdx(501);
        quest->setQuestCount(3);
        quest->setProgress(1);
        user.addQuestNormal(quest);
        // Null names no particular quest, so the box is redrawn from the first taken one.
        hud()->showNormalQuestProgress(nullptr);
    }
    // Feeds one JSON row to the named table as if it came from the game data. A row that fails
    // during SetUp keeps the test body from running, but a failure in a call from a test body ends
    // only this function. The main thread is settled afterwards so that work queued by the load is
    // done before the caller goes on.
    static void loadRow(const char* table, const std::string& json) {
        JsonDocument row;
        row.Parse(json.c_str());
        ASSERT_TRUE(GameManager::getInstance().LoadTableRow(table, true, row)) << table;
        support::settleMainThread();
    }
};

// The hand points at the main-quest box for the early story quests, on an open field, with auto-run
// off and no tutorial showing; a refresh of the box brings it back.
TEST_F(HudQuestBoxesTest, TheHandPointsAtTheBoxOnlyForEarlyQuestsOnAnOpenField) {
    // The last quest index for which the hand still shows: with 4, quest 4 gets the hand and quest
    // 5 does not.
    loadRow("setting", R"({"idx": "tutorial_point_out_questidx", "value": 4})");
    UserInfo& user = UserInfo::getInstance();
    user.mainQuestIdx = 4;
    GameScene* scene = runGameScene();
    GameSceneUI* ui = hud();
    platform::SkeletonAnimation* hand = ui->questHandHint;
    ASSERT_NE(hand, nullptr);
    scene->setCurrentFieldType(1);
    // The hand is tilted on purpose, so the zero checked below proves that the redraw resets the
    // rotation and does not merely leave it alone.
    hand->setRotation(30.0f);
    ui->showMainQuestProgress();
    ASSERT_TRUE(hand->isVisible());
    EXPECT_FLOAT_EQ(hand->getRotation(), 0.0f);
    // The animation runs on track 1, and getCurrent returns null for a track that plays nothing,
    // so this check guards the next line.
    ASSERT_NE(hand->getCurrent(1), nullptr);
    EXPECT_EQ(hand->getCurrent(1)->getAnimationName(), "tutorial_hand");

    // Every row breaks just one of the conditions for the hand and keeps the others met. When a
    // row fails, its name therefore tells which condition was ignored.
    const struct {
        const char* name;
        int quest;
        int fieldType;
        bool autoRun;
        bool tutorial;
    } hidden[] = {{"a later quest", 5, 1, false, false},
                  {"a dungeon floor", 4, 8, false, false},
                  {"auto-run on", 4, 1, true, false},
                  {"a tutorial showing", 4, 1, false, true}};
    for (const auto& c : hidden) {
        user.mainQuestIdx = c.quest;
        scene->setCurrentFieldType(c.fieldType);
        user.setMainQuestAutoEnabled(c.autoRun);
        if (ui->getTutorialLayer() != nullptr) ui->getTutorialLayer()->setVisible(c.tutorial);
        // Without a tutorial layer the last case cannot be staged: the hand would rightly show, so
        // the row is skipped.
        if (c.tutorial && ui->getTutorialLayer() == nullptr) continue;
        // True is only a request here; the quest, the field type, the auto-run and the tutorial
        // can each still keep the hand hidden.
        ui->setVisibleHandAni(true);
        EXPECT_FALSE(hand->isVisible()) << c.name;
    }
    // Brings back the conditions under which the hand shows, except for auto-run, which is left on
    // so that endedMainQuestAuto has a run to end.
    if (ui->getTutorialLayer() != nullptr) ui->getTutorialLayer()->setVisible(false);
    user.mainQuestIdx = 4;
    scene->setCurrentFieldType(1);
    user.setMainQuestAutoEnabled(true);
    // Ending auto-run brings the hand back.
    ui->endedMainQuestAuto();
    EXPECT_TRUE(hand->isVisible());
    // False hides the hand even though all the conditions for showing it are met at this point.
    ui->setVisibleHandAni(false);
    EXPECT_FALSE(hand->isVisible());
}

TEST_F(HudQuestBoxesTest, TheMainQuestBoxShowsTheStoryQuestAndItsCount) {
    UserInfo& user = UserInfo::getInstance();
    // Set before the scene is built, so the first checks cover the box as the HUD fills it on its
    // own, without a redraw from the test.
    user.mainQuestIdx = 4;
    user.mainQuestCount = 2;
    runGameScene();
    QuestProgressNew* box = hud()->getMainQuestBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(hud()->getNormalQuestBox(), nullptr);
    EXPECT_EQ(box->getParent(), hud()->fieldLayer);
    EXPECT_TRUE(box->isVisible());
    // The loaded text is "Clear the field\nof slimes"; the title stops at the line break.
    EXPECT_EQ(box->getTitleLabel()->getString(), "Clear the field");
    EXPECT_EQ(box->getCountLabel()->getString(), "2/5");

    // Reaching the quest's count of 5 makes the label read "5/5" and turns the box to done, but
    // only once the redraw has run.
    user.mainQuestCount = 5;
    hud()->showMainQuestProgress();
    EXPECT_EQ(box->getCountLabel()->getString(), "5/5");
    EXPECT_TRUE(box->isDone());

    // A quest the table lacks hides the box.
    user.mainQuestIdx = 99;
    hud()->showMainQuestProgress();
    EXPECT_FALSE(box->isVisible());

    // Pressing the main box starts its auto play; without a field it ends at once.
    box->startCallback();
    EXPECT_FALSE(user.getMainQuestAutoEnabled());
}

// The text bar is drawn at the icon frame's enlarged size, with its title and count.
TEST_F(HudQuestBoxesTest, BothQuestBoxesDrawTheirTextBarAtTheFramesScale) {
    runGameScene();
    for (QuestProgressNew* box : {hud()->getMainQuestBox(), hud()->getNormalQuestBox()}) {
        ASSERT_NE(box, nullptr);
        // The bar is not reached by name: it is the parent of the title label, and the next check
        // makes sure that the count label hangs on the same node.
        const platform::Node* bar = box->getTitleLabel()->getParent();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar, box->getCountLabel()->getParent());
        EXPECT_FLOAT_EQ(bar->getScale(), 1.2f) << box->getType();
        EXPECT_FLOAT_EQ(box->getQuestIcon()->getParent()->getScale(), 1.2f) << box->getType();
    }
}

TEST_F(HudQuestBoxesTest, TheNormalQuestBoxShowsTheFirstTakenTownQuest) {
    UserInfo& user = UserInfo::getInstance();
    runGameScene();
    QuestProgressNew* box = hud()->getNormalQuestBox();
    ASSERT_NE(box, nullptr);
    // Nothing taken: the box hides.
    EXPECT_FALSE(box->isVisible());

    auto* first = new InfoQuestNormal();
    first->setDesc("Bring herbs\nto the healer");
    first->setProgress(1);
    first->setQuestCount(3);
    auto* second = new InfoQuestNormal();
    second->setDesc("Second");
    // The order of adding decides which quest the box shows: the first one added is the first
    // taken.
    user.addQuestNormal(first);
    user.addQuestNormal(second);
    // Goes through the hook that server replies use instead of calling the HUD directly, so this
    // also proves that the scene has wired the hook to its box.
    PacketManager::screens().showNormalQuestProgress();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getTitleLabel()->getString(), "Bring herbs");
    EXPECT_EQ(box->getCountLabel()->getString(), "1/3");

    // Only the first taken quest is shown: another one's redraw leaves the box.
    first->setProgress(2);
    // The first quest already stands at 2, so a redraw that wrongly ran for the second quest would
    // show up as "2/3" or as another text.
    hud()->showNormalQuestProgress(second);
    EXPECT_EQ(box->getCountLabel()->getString(), "1/3");
    hud()->showNormalQuestProgress(first);
    EXPECT_EQ(box->getCountLabel()->getString(), "2/3");

    // Both quests leave the user's list before the test gives up its own references, so the list
    // does not name a quest that its creator has let go.
    user.removeQuestNormal(first);
    user.removeQuestNormal(second);
    first->release();
    second->release();
    hud()->showNormalQuestProgress(nullptr);
    EXPECT_FALSE(box->isVisible());
}

// Pressing the main box: an unfinished story quest only opens the mission tab; a finished one turns
// the auto-run on, at once on the hand-in field, else with a question whose button walks there.
TEST_F(HudQuestBoxesTest, PressingTheMainBoxRunsToTheHandInFieldOnlyForAFinishedQuest) {
    UserInfo& user = UserInfo::getInstance();
    const int savedX = user.fieldX;
    const int savedY = user.fieldY;
    WorldTables& world = GameManager::getInstance().world();
    // (4, 7) is the hand-in field from the quest row and (10, 12) is any other open field. Both
    // need a tile, since the player is made to stand on each.
    for (const auto& [x, y] : {std::pair{4, 7}, std::pair{10, 12}}) {
        auto* tile = new InfoWorldMap();
        tile->setX(x);
        tile->setY(y);
        tile->setFieldType(1);
        world.worldMap.adopt(WorldTables::positionKey(x, y), tile);
    }
    user.mainQuestIdx = 4;
    user.fieldDungeonIdx = 0;
    GameScene* scene = runGameScene();
    QuestProgressNew* box = hud()->getMainQuestBox();
    ASSERT_NE(box, nullptr);
    // Stages one press from a known start. The tile lookup follows the new position and the redraw
    // follows the new count, so the box knows whether the quest is done. Move type 3 and direction
    // -7 are marker values: if they are still there after the press, nothing has started a walk.
    auto standAt = [&](int x, int y, int count) {
        user.fieldX = x;
        user.fieldY = y;
        scene->setCurrentWorldMapData();
        user.mainQuestCount = count;
        hud()->showMainQuestProgress();
        user.setMainQuestAutoEnabled(false);
        user.setMainQuestAutoMoveType(3);
        user.setLocalMoveDirection(-7);
        hud()->currentMenu = 0;
    };

    // Unfinished: the mission tab opens and the auto-run stays off, wherever the player stands.
    standAt(4, 7, 2);
    box->startCallback();
    EXPECT_FALSE(user.getMainQuestAutoEnabled());
    // The menu was set to 0 by standAt, so this value can only come from the press.
    EXPECT_EQ(hud()->currentMenu, static_cast<int>(E_MENU::MISSIONS));
    EXPECT_FALSE(manager()->isAlertPopup());
    EXPECT_EQ(user.getLocalMoveDirection(), -7);

    // Finished, on the hand-in field: a toast, no walk; the battle's steering takes it from there.
    standAt(4, 7, 5);
    box->startCallback();
    EXPECT_EQ(support::shownToastText(), Language::Lang("common_1723"));
    EXPECT_FALSE(manager()->isAlertPopup());
    EXPECT_EQ(user.getLocalMoveDirection(), -7);
    EXPECT_EQ(hud()->currentMenu, 0);

    // Finished, elsewhere: on already while the question shows; its button walks to the hand-in field.
    standAt(10, 12, 5);
    box->startCallback();
    EXPECT_TRUE(user.getMainQuestAutoEnabled());
    // The marker 3 has been replaced, so the press itself chose the move type before the question
    // was answered.
    EXPECT_EQ(user.getMainQuestAutoMoveType(), 0);
    ASSERT_TRUE(manager()->isAlertPopup());
    // "1-1" is made of chapter_idx and chapter_num of the loaded row.
    EXPECT_EQ(manager()->getAlertTitleLable()->getString(), "1-1 " + Language::Lang("common_647"));
    EXPECT_EQ(manager()->getAlertContentLable()->getString(), Language::Lang("common_2713"));
    EXPECT_EQ(manager()->getAlertButtonYesLable()->getString(), Language::Lang("common_2019"));
    EXPECT_EQ(user.getLocalMoveDirection(), -7);
    // Answers the popup by passing its yes button as the one pressed. The walk happens in this
    // call: the direction goes from -7 to 8 and the player from (10, 12) to (4, 7).
    manager()->alertPopupCB(manager()->getAlertButtonYes());
    EXPECT_EQ(user.getLocalMoveDirection(), 8);
    EXPECT_EQ(user.fieldX, 4);
    EXPECT_EQ(user.fieldY, 7);

    user.setMainQuestAutoEnabled(false);
    world.worldMap.clear();
    user.fieldX = savedX;
    user.fieldY = savedY;
}

TEST_F(HudQuestBoxesTest, TheTownQuestMoveQuestionWalksToTheQuestFieldOnlyOnYes) {
    UserInfo& user = UserInfo::getInstance();
    const int savedX = user.fieldX;
    const int savedY = user.fieldY;
    WorldTables& world = GameManager::getInstance().world();
    GameScene* scene = nullptr;
    InfoQuestNormal* quest = nullptr;
    // Stops the test if the helper failed, since scene and quest are used through their pointers
    // below.
    ASSERT_NO_FATAL_FAILURE(standAwayFromTheTownQuest(scene, quest));

    struct Case {
        const char* answer;
        bool yes;
        bool running;
        int direction;
        int x;
        int y;
    };
    // Both answers start from the same field with auto-run on. "No" switches it off and leaves the
    // player at (10, 12); "yes" keeps it on, turns auto battle on and moves the player to (12,
    // 14).
    for (const Case& c : {Case{"no", false, false, -7, 10, 12}, Case{"yes", true, true, 8, 12, 14}}) {
        // The position and the tile are set again on each round, so a round does not depend on
        // where the one before it left the player.
        user.fieldX = 10;
        user.fieldY = 12;
        scene->setCurrentWorldMapData();
        user.setLocalAutoBattle(false);
        user.setNormalQuestAutoEnabled(true);
        user.setLocalMoveDirection(-7);
        // The quest stands at 1 of 3 and its monsters live on another field, so starting the run
        // has to ask before it moves.
        hud()->startNormalQuestAuto();
        ASSERT_TRUE(manager()->isAlertPopup()) << c.answer;
        EXPECT_EQ(manager()->getAlertTitleLable()->getString(), Language::Lang("common_1017")) << c.answer;
        EXPECT_EQ(manager()->getAlertContentLable()->getString(), Language::Lang("common_2417")) << c.answer;
        // Nothing moves while the question is open.
        EXPECT_EQ(user.getLocalMoveDirection(), -7) << c.answer;
        // Null stands for closing the question without the yes button, which counts as a no.
        manager()->alertPopupCB(c.yes ? manager()->getAlertButtonYes() : nullptr);
        EXPECT_EQ(user.getNormalQuestAutoEnabled(), c.running) << c.answer;
        EXPECT_EQ(user.getLocalAutoBattle(), c.yes) << c.answer;
        EXPECT_EQ(user.getLocalMoveDirection(), c.direction) << c.answer;
        EXPECT_EQ(user.fieldX, c.x) << c.answer;
        EXPECT_EQ(user.fieldY, c.y) << c.answer;
    }

    user.removeQuestNormal(quest);
    quest->release();
    user.setNormalQuestAutoEnabled(false);
    user.setLocalAutoBattle(false);
    world.worldMap.clear();
    user.fieldX = savedX;
    user.fieldY = savedY;
}

TEST_F(HudQuestBoxesTest, AFinishDuringTheAutoRunWalksOnToTheNextQuestsField) {
    UserInfo& user = UserInfo::getInstance();
    const int savedX = user.fieldX;
    const int savedY = user.fieldY;
    GameScene* scene = nullptr;
    InfoQuestNormal* quest = nullptr;
    ASSERT_NO_FATAL_FAILURE(standAwayFromTheTownQuest(scene, quest));
    user.setNormalQuestAutoEnabled(true);
    // A marker again: the 8 checked below can then only come from the walk that follows.
    user.setLocalMoveDirection(-7);
    // What the town quest finish's reply asks for while the auto-run is on.
    PacketManager::screens().goToFrontNormalQuestField();
    // Unlike a start from the box, this path asks nothing; the player is on the next field as soon
    // as the call returns.
    EXPECT_EQ(user.getLocalMoveDirection(), 8);
    EXPECT_EQ(user.fieldX, 12);
    EXPECT_EQ(user.fieldY, 14);

    user.removeQuestNormal(quest);
    quest->release();
    user.setNormalQuestAutoEnabled(false);
    GameManager::getInstance().world().worldMap.clear();
    user.fieldX = savedX;
    user.fieldY = savedY;
}

TEST_F(HudQuestBoxesTest, ARefusedTownQuestFinishLeavesTheAutoRunAsItWas) {
    support::LoopbackServer server;
    WebClient& web = *Global::Instance()->Web();
    // The shared web client must point at the local server before anything is sent, because the
    // press below issues a real request.
    web.SetBaseUrl(server.baseUrl());
    web.SetHeader(55, "1.0.0", "aos", 9295, 4242);
    // The HTTP status is 200, so the transport counts as a success; the refusal is carried inside
    // the message body.
    server.route("POST", "/v0/user/quest/finishUserQuest",
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            return proto::Createproto_finishUserQuestReply(fbb, 10);
                                        })});
    UserInfo& user = UserInfo::getInstance();
    // The setting is 10 and the clear count 0, so the player is below that number when the quest
    // is handed in.
    GameManager::SetSettingValue(E_SETTING::QUEST_COMPLETE_COUNT, 10.0f);
    user.questClearCount = 0;
    GameScene* scene = runGameScene();
    auto* here = new InfoWorldMap();
    here->setX(10);
    here->setY(12);
    here->setFieldType(1);
    GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(10, 12), here);
    const int savedX = user.fieldX;
    const int savedY = user.fieldY;
    user.fieldX = 10;
    user.fieldY = 12;
    user.fieldDungeonIdx = 0;
    scene->setCurrentWorldMapData();
    auto* quest = new InfoQuestNormal();
    quest->setDesc("Done");
    // Town 2, NPC 3 and quest 4 together are the key under which getQuestNormalList finds this
    // quest again at the end.
    quest->setTownIdx(2);
    quest->setNpcNum(3);
    quest->setQuestNum(4);
    quest->setQuestCount(3);
    // Progress 3 of 3 makes the quest finished, so starting the auto-run sends the finish request
    // instead of asking about a walk.
    quest->setProgress(3);
    user.addQuestNormal(quest);
    hud()->showNormalQuestProgress(nullptr);
    ASSERT_TRUE(quest->isMaxQuestCount());

    // Runs the refusal with auto-run on and off, because a reply that forced the flag either way
    // would pass one of the two rounds by chance.
    for (const bool running : {true, false}) {
        user.setNormalQuestAutoEnabled(running);
        // The count is taken before the press, so the wait below ends on a new request and not on
        // the one from the earlier round.
        const std::size_t before = server.requestCount();
        hud()->startNormalQuestAuto();
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return server.requestCount() > before; })) << running;
        // The request's arrival does not mean that the reply has been handled. The loading popup
        // goes away with the reply, so only after this wait do the checks see the final state.
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !manager()->isLoadingPopup(); })) << running;
        EXPECT_EQ(user.getNormalQuestAutoEnabled(), running);
        EXPECT_EQ(user.getQuestNormalList(2, 3, 4), quest) << "the refused quest stays taken";
    }

    user.removeQuestNormal(quest);
    quest->release();
    user.setNormalQuestAutoEnabled(false);
    user.fieldX = savedX;
    user.fieldY = savedY;
    GameManager::getInstance().world().worldMap.clear();
    // The shared web client still points at the server of this test, which ends with the test
    // body.
    Global::Close();
}

TEST_F(HudQuestBoxesTest, TheStripPlaysTheStageOfTheExtraWorkTimer) {
    UserInfo& user = UserInfo::getInstance();
    // The seconds are what is left of 43200, and the rows sit on both sides of each limit. 42900
    // left means 300 have passed and is still stage 1, while 42899 is stage 2. Stage 2 lasts to
    // 41400 left, stage 3 to 39600, stage 4 to the last second, and 0 is the full box, stage 5.
    const struct {
        int seconds;
        int stage;
    } cases[] = {{0, 5}, {42900, 1}, {42899, 2}, {41400, 2}, {41399, 3}, {39600, 3}, {39599, 4}, {1, 4}};
    runGameScene();
    ExtraWorkLayer* strip = hud()->getExtraWorkLayer();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getContentSize().height, 150.0f);
    for (const auto& c : cases) {
        user.setTimer(3, c.seconds, 43200, 0);
        hud()->drawExtraWorkStage();
        EXPECT_EQ(strip->getBoxType(), c.stage) << c.seconds;
        ASSERT_NE(strip->getSpineBox(), nullptr);
        EXPECT_EQ(strip->getSpineBox()->getCurrent(1)->getAnimationName(), "box" + std::to_string(c.stage));
    }
}

}  // namespace

namespace {

// Holds the callback given to the last opened reward popup. It lives outside the fixture because
// the opener set in SetUp captures nothing and so cannot reach the fixture's members.
std::function<void()> stripCollected;
int stripOpenings = 0;

class HudExtraWorkTapTest : public HudQuestBoxesTest {
protected:
    void SetUp() override {
        HudQuestBoxesTest::SetUp();
        before = ExtraWorkLayer::SetRewardPopupOpener([](bool, std::function<void()> collected) {
            ++stripOpenings;
            stripCollected = std::move(collected);
        });
        stripOpenings = 0;
        // Clears the logged events, so the exact list checked after a tap holds only what this
        // test caused.
        platform::AttributionKit::getInstance().reset();
    }
    void TearDown() override {
        ExtraWorkLayer::SetRewardPopupOpener(before);
        // Dropped while the scene still stands, so whatever the callback holds is let go before
        // the base fixture takes the scene down.
        stripCollected = nullptr;
        UserInfo::getInstance().setAccountLevel(0);
        HudQuestBoxesTest::TearDown();
    }
    // The opener that was in place before SetUp; SetRewardPopupOpener returns it when it sets the
    // new one.
    ExtraWorkLayer::RewardPopupOpener before = nullptr;
};

TEST_F(HudExtraWorkTapTest, TheStripStaysHiddenWhileItsLockIsClosed) {
    runGameScene();
    ExtraWorkLayer* strip = hud()->getExtraWorkLayer();
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->isVisible());
    // A hidden strip takes no stage until it shows: no box state, no fight running unseen.
    EXPECT_EQ(strip->getBoxType(), ExtraWorkLayer::BOX_NONE);
    EXPECT_FALSE(strip->getIsAction());
    // Two seconds of frames give a per-frame update the chance to start a stage on the hidden
    // strip.
    support::stepFor(2.0f);
    EXPECT_EQ(strip->getBoxType(), ExtraWorkLayer::BOX_NONE);
}

TEST_F(HudExtraWorkTapTest, ATapOnTheBoxOpensTheRewardFromLevelFiveAndIsLogged) {
    runGameScene();
    ExtraWorkLayer* strip = hud()->getExtraWorkLayer();
    ASSERT_NE(strip, nullptr);
    // The tap area is looked up by its node name, so renaming the node breaks this test. The cast
    // gives null if the child is missing or is another kind of node.
    auto* tap = dynamic_cast<ZubNode::ZubSpriteButton*>(strip->getChildByName("ExtraWorkTap"));
    ASSERT_NE(tap, nullptr);
    EXPECT_FLOAT_EQ(tap->getContentSize().width, 200.0f);

    UserInfo& user = UserInfo::getInstance();
    // Level 4 is one below the limit. The tap must leave no trace at all: no popup, no click sound
    // and no logged event.
    user.setAccountLevel(4);
    hud()->onClick_ExtraMenu(tap);
    EXPECT_EQ(stripOpenings, 0);
    EXPECT_FALSE(soundRequested("sound/ui/ui_button.mp3"));
    EXPECT_TRUE(platform::AttributionKit::getInstance().eventNames().empty());

    user.setAccountLevel(5);
    hud()->onClick_ExtraMenu(tap);
    EXPECT_EQ(stripOpenings, 1);
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), (std::vector<std::string>{"m_click_extra_work"}));

    // The same stage again plays nothing: the bubble of the full box stays as it is.
    strip->playAction(5);
    EXPECT_EQ(strip->getBubbleLabel()->getString(), Language::Lang("common_2441"));
    EXPECT_FLOAT_EQ(strip->getMonsters()[0]->getPositionX(), 800.0f);
    EXPECT_FLOAT_EQ(strip->getMonsters()[1]->getPositionX(), 1300.0f);
    // The bubble is hidden by hand as a marker. The timer at 0 asks for stage 5, which the strip
    // already shows, so a redraw that played the stage anew would bring the bubble back.
    strip->getSpeechBubble()->setVisible(false);
    user.setTimer(3, 0, 43200, 0);
    hud()->drawExtraWorkStage();
    EXPECT_FALSE(strip->getSpeechBubble()->isVisible());
}

}  // namespace

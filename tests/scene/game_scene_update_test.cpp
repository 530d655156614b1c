/*
 * Steps the game scene's update with chosen frame lengths and checks what a tick does: countdowns,
 * periodic requests, the daily reset, entrances and exits that react to the leader, the marks on
 * town NPCs and the HUD redraws. A test puts records into the GameManager tables and UserInfo,
 * places a leader where it needs one, steps the Director and reads the state back. Those
 * singletons outlive a test, so records and values are cleared in TearDown or at the test's end.
 * Server answers are set before the steps that ask for them, and requests are awaited by pumping
 * the main thread.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "data/world/world_tables.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "net/messages/packet_manager_timers.h"
#include "features/arena/town_arena_popup.h"
#include "features/missions/layer_mission.h"
#include "features/shop/layer_shop.h"
#include "data/e_setting.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/world/info_npc_shop.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/android/java_bridge.h"
#include "platform/runtime/scheduler.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_sprite_button.h"
#include "scene/field_move_fixture.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/extra_work_layer.h"
#include "scene/popup_base.h"
#include "data/world/info_npc.h"
#include "data/quests/info_quest_normal.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/scene/sprite.h"
#include "data/world/info_town.h"
#include "scene/town/talk_box.h"
#include "scene/town/town.h"
#include "scene/town/town_npc.h"
#include "state/contents_timer.h"
#include "toolkit/language.h"
#include "ui/popup_manager.h"

namespace {

using scene_test::FieldMoveTest;


// Adds what the update tests share to the field fixture: a list that catches toasts, a text table
// with known strings, and helpers that put a leader, a field type or a town in place.
class SceneUpdateTest : public FieldMoveTest {
protected:
    void SetUp() override {
        FieldMoveTest::SetUp();
        UserInfo::getInstance().setUserIdx(static_cast<int>(kUser));
        installedScreens = PacketManager::screens();
        // The hook captures this test object, so it must not stay installed after the test. That
        // is why the screens are copied first and put back in TearDown.
        PacketManager::screens().toast = [this](const std::string& text) { toasts.push_back(text); };
        Language::SetTextTable(0, {{"common_1674", "NO WAY"}, {"common_2464", "Come back"},
                                   {"common_2465", "Rewards wait"}});
    }
    void TearDown() override {
        PacketManager::screens() = installedScreens;
        // The scheduler belongs to the Director singleton, so a time scale of 2 would otherwise
        // carry over into the next test.
        platform::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
        UserInfo::getInstance().setUserIdx(0);
        for (int buff = 1; buff <= 3; ++buff) UserInfo::getInstance().setBuffTime(buff, 0);
        GameManager::getInstance().guide().contentLockList.clear();
        platform::JavaBridge::getInstance().reset();
        FieldMoveTest::TearDown();
    }

    // Each step is one frame of half a second, so 600 halves make 300 seconds. A half is exact in
    // binary, so the sums carry no rounding error.
    static void stepHalves(int halves) {
        for (int k = 0; k < halves; ++k) platform::Director::getInstance()->step(0.5f);
    }

    // A hero of the battle's team standing on the ground, chosen as its leader.
    Character* addLeader(float x, float y) {
        auto* hero = new InfoUnit();
        hero->setIdx(101);
        // The actor holds its record from here on.
        Character* leader = Character::create(hero, true, CharacterNode::PLACE_FIELD, false);
        // Drops the reference the test has held since new, so that the record can go when the
        // actor does.
        static_cast<platform::Ref*>(hero)->release();
        scene->getBattle()->addMyTeam(leader);
        scene->getField()->addChild(leader);
        leader->setPosition(x, y);
        // Given null, the scene has to find its leader in the battle's team, so the hero must have
        // joined it before this call.
        scene->setLeaderCharacter(nullptr);
        return leader;
    }

    // The player on (12, 7) in a field of that type.
    void standInFieldOfType(int fieldType) {
        addField(12, 7, fieldType, 2);
        standAt(12, 7);
        // The type is set twice, in the field's record and here in the scene. Some tests change
        // the scene's value alone and leave the record as it is.
        scene->setCurrentFieldType(fieldType);
    }
    // A leader standing on entrance A of the field.
    Character* leaderOnEntrance() {
        platform::Node* entrance = scene->getEntranceTouchA();
        EXPECT_NE(entrance, nullptr);
        // The ASSERT macros need a function that returns void, so a missing entrance comes back as
        // a null leader and the caller's own ASSERT_NE ends the test.
        if (entrance == nullptr) return nullptr;
        const platform::Rect box = entrance->getBoundingBox();
        return addLeader(box.getMidX(), box.getMidY());
    }
    // One frame of the leader walking up from the middle of entrance A.
    void walkUpIntoEntrance(Character* leader) {
        const platform::Rect box = scene->getEntranceTouchA()->getBoundingBox();
        // State, direction and position are all set anew on each call, since the frame before may
        // have moved the leader or changed its state.
        leader->setState(Character::STATE_FOLLOW);
        leader->setMoveDirection(E_DIRECTION_UP);
        leader->setPosition(box.getMidX(), box.getMidY());
        stepSeconds(1.0f / 60.0f);
    }

    // The player in the town field on (12, 7), with the NPCs' mark skeleton.
    void standInTownWithMarks() {
        // The skeleton is written before a town is joined, so that it is there when the NPCs come
        // to load their mark.
        writeKeptSkeleton("res/ui/town/condition_icon");
        standInFieldOfType(2);
    }

    // Town 101 on (12, 7) with quest board 1, whose quests 10 to 14 fill its slots and whose
    // first `done` slots are done.
    static InfoNpcQuest* addQuestBoardTown(int done) {
        // Emptying the map first lets a test call this again and get a new town 101 in place of
        // the old one.
        GameManager::getInstance().world().townMap.clear();
        auto* record = new InfoTown();
        record->setTownIdx(101);
        record->setWorldPosition(12, 7);
        auto* board = new InfoNpcQuest();
        board->setTownIdx(101);
        board->setNpcType(1);
        board->setNpcNum(1);
        board->setPos(300, 400);
        for (int slot = 0; slot < InfoNpcQuest::kQuestSlots; ++slot) {
            board->setQuestNum(slot, 10 + slot);
            // With done at 4, slots 0 to 3 with quests 10 to 13 are done, and slot 4 with quest 14
            // stays open.
            board->setQuestDone(slot, slot < done);
        }
        record->addNpc(board);
        GameManager::getInstance().world().townMap.adopt(101, record);
        // The board is handed out so that a test can change it after the town is joined. It should
        // not be used once townMap has been cleared.
        return board;
    }

    MessageScreens installedScreens;
    // Toast texts in the order they came. Tests mostly compare the whole list, so an unexpected
    // extra toast fails them too.
    std::vector<std::string> toasts;
};

TEST_F(SceneUpdateTest, CountdownsFollowRealTimeWhateverTheTimeScale) {
    UserInfo& user = UserInfo::getInstance();
    user.setBuffTime(1, 10);
    InfoNpcShop* ending = user.getTownShop(1);
    InfoNpcShop* running = user.getTownShop(2);
    ASSERT_NE(ending, nullptr);
    ASSERT_NE(running, nullptr);
    ending->setRefreshTime(1);
    ending->setRefreshCoolTime(-1);
    running->setRefreshTime(5);
    // At scale 2 a countdown on scaled time would lose two in the first 1.1 seconds. The buff
    // going from 10 to 9 shows that the tick counts real time.
    platform::Director::getInstance()->getScheduler()->setTimeScale(2.0f);

    stepSeconds(1.1f);
    EXPECT_EQ(user.getBuffTime(1), 9);
    // The last second takes a refresh time from 1 straight to -1, without a stop at 0. A cool time
    // that is already -1 stays there.
    EXPECT_EQ(ending->getRefreshTime(), -1);
    EXPECT_EQ(ending->getRefreshCoolTime(), -1);
    EXPECT_EQ(running->getRefreshTime(), 4);
    stepSeconds(1.0f);
    EXPECT_EQ(user.getBuffTime(1), 8);
    EXPECT_EQ(running->getRefreshTime(), 3);
    // These shops come from the user singleton, so times left running would go on counting in
    // later tests.
    ending->setRefreshTime(0);
    running->setRefreshTime(0);
}

TEST_F(SceneUpdateTest, ALongFrameAdvancesTheTimersOnceAndKeepsTheRest) {
    UserInfo& user = UserInfo::getInstance();
    user.setBuffTime(2, 10);
    // One frame gives one tick, however long it is, and the rest of its time is kept. Three
    // seconds take the buff from 10 to 9 and leave two, which the two empty frames below spend one
    // at a time, down to 7.
    platform::Director::getInstance()->step(3.0f);
    EXPECT_EQ(user.getBuffTime(2), 9);
    platform::Director::getInstance()->step(0.0f);
    platform::Director::getInstance()->step(0.0f);
    EXPECT_EQ(user.getBuffTime(2), 7);
}

TEST_F(SceneUpdateTest, TheLogOutReportAndTheGiftPollFollowTheirPeriods) {
    const std::string logOut = "v0/user/resource/updateLogOutTime/" + std::to_string(static_cast<int>(kUser));
    answerEmpty(logOut);
    GameManager::SetSettingValue(E_SETTING::OFFLINE_HUNT_ONOFF, 1.0f);
    // This maximum of 3600 seconds is expected again as the last argument of the notification.
    GameManager::SetSettingValue(E_SETTING::OFFLINE_MAXIMUM_TIME, 3600.0f);
    platform::JavaBridge& bridge = platform::JavaBridge::getInstance();
    bridge.defineStaticMethod(platform::JavaBridge::kActivityClass, "deleteNotification", "(I)V");
    // The signature is a void method that takes an int, two strings and an int, the same order in
    // which the arguments are checked below.
    bridge.defineStaticMethod(platform::JavaBridge::kActivityClass, "SendLocalNotifiaction",
                              "(ILjava/lang/String;Ljava/lang/String;I)V");

    // 599 halves are 299.5 seconds, one frame short of the period. The next half reaches 300
    // seconds and sends the report.
    stepHalves(599);
    EXPECT_EQ(requestsTo(logOut), 0u);
    stepHalves(1);
    // The request and the bridge calls may finish after the step has returned, so both are awaited
    // before anything is counted.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return requestsTo(logOut) == 1; }));
    ASSERT_TRUE(support::pumpMainThreadUntil([&bridge] { return !bridge.callsTo("SendLocalNotifiaction").empty(); }));
    const auto cancels = bridge.callsTo("deleteNotification");
    ASSERT_EQ(cancels.size(), 1u);
    // The id that is cancelled is the id that is sent, so a later report replaces its notification
    // and does not add a second one.
    EXPECT_EQ(cancels[0].arguments[0], platform::JavaValue{std::int32_t{1001}});
    const auto sends = bridge.callsTo("SendLocalNotifiaction");
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].arguments[0], platform::JavaValue{std::int32_t{1001}});
    EXPECT_EQ(sends[0].arguments[1], platform::JavaValue{std::string("Come back")});
    EXPECT_EQ(sends[0].arguments[2], platform::JavaValue{std::string("Rewards wait")});
    EXPECT_EQ(sends[0].arguments[3], platform::JavaValue{std::int32_t{3600}});

    const std::string gifts = "v0/user/post/readUserPostInfoList/" + std::to_string(kUser);
    answerEmpty(gifts);
    EXPECT_EQ(requestsTo(gifts), 0u);
    // Nothing asked for gifts in the first 300 seconds. Another 600 halves bring the total to 600
    // seconds, where the first gift poll and the second log-out report fall together.
    stepHalves(600);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return requestsTo(gifts) == 1 && requestsTo(logOut) == 2; }));
    // The settings are held by the class, not by the test, so the offline hunt is switched off
    // again for the tests that follow.
    GameManager::SetSettingValue(E_SETTING::OFFLINE_HUNT_ONOFF, 0.0f);
    GameManager::SetSettingValue(E_SETTING::OFFLINE_MAXIMUM_TIME, 0.0f);
}

TEST_F(SceneUpdateTest, TheDailyResetAsksForTheWeeksEventsTenSecondsLater) {
    UserInfo& user = UserInfo::getInstance();
    // Timer 4 has one second left, so the two halves below run it out. Its kNoTimer afterwards
    // shows that the tick has dealt with the reset.
    user.setTimer(4, 1, UserInfo::kNoTimer, 0);
    const std::string weekEvent = "v0/user/event/readWeekEvent";
    answerEmpty(weekEvent);
    answerEmpty(weekEvent + "/" + std::to_string(kUser));
    stepHalves(2);
    EXPECT_EQ(user.getTimer(4)->getCoolTime(), UserInfo::kNoTimer);
    // Counted from the reset, 19 halves are 9.5 seconds and still too early. Two more make 10.5
    // and bring the request.
    stepHalves(19);
    EXPECT_EQ(requestsTo(weekEvent), 0u);
    stepHalves(2);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return requestsTo(weekEvent) == 1; }));
    // Two further seconds must not ask again: one reset gives one request.
    stepHalves(4);
    EXPECT_EQ(requestsTo(weekEvent), 1u);
}

// The resync's daily-reset countdown holds the day until it runs out; then the day turns: the daily
// quests' counts go to 0, the advert pass loses a day and the tree's count is 1 again.
TEST_F(SceneUpdateTest, TheResyncsDailyResetCountdownTurnsTheDayOnlyWhenItRunsOut) {
    auto* quest = new InfoQuestDaily();
    quest->setIdx(101);
    quest->setCount(7);
    GameManager::getInstance().quests().questDailyList.adopt(quest);
    auto* pass = new InfoShop();
    pass->setIdx(4003);
    pass->setDay(3);
    GameManager::getInstance().shop().shopList.adopt(pass);
    UserInfo& user = UserInfo::getInstance();
    // The count starts from 0 so that the 1 after the reset is a visible change.
    user.setTreeCount(0);
    user.setTimer(4, 0, 0, 0);
    answerEmpty("v0/user/event/readWeekEvent");
    PacketManager::Timers::resyncTimer(4, 3);
    // The resync was given 3 seconds but adds a margin of its own. The test reads the resulting
    // countdown back and times its steps by that number.
    const int left = user.getCoolTime(4);
    ASSERT_GE(left, 4) << "a few seconds after the server's";

    // Whatever the tick's phase: one second short of the countdown, then past it.
    stepSeconds(static_cast<float>(left) - 1.05f);
    EXPECT_EQ(quest->getCount(), 7);
    EXPECT_EQ(pass->getDay(), 3);
    EXPECT_EQ(user.getTreeCount(), 0);
    stepSeconds(1.1f);
    EXPECT_EQ(user.getCoolTime(4), UserInfo::kNoTimer);
    EXPECT_EQ(quest->getCount(), 0);
    EXPECT_EQ(pass->getDay(), 2);
    EXPECT_EQ(user.getTreeCount(), 1);
    GameManager::getInstance().quests().questDailyList.clear();
    GameManager::getInstance().shop().shopList.clear();
}

TEST_F(SceneUpdateTest, ADirectedWalkIntoAnExitAsksWhetherTheMoveIsAllowed) {
    addField(12, 7, 1, 1);
    // The field to the right starts closed, so the first walk gives a toast and leaves fieldX at
    // 12. Setting its state to 2 below opens it.
    InfoWorldMap* next = addField(13, 7, 1, 0);
    standAt(12, 7);
    Character* leader = addLeader(1250.0f, 621.0f);
    ASSERT_EQ(scene->getLeaderCharacter(), leader);
    platform::Node* right = scene->getExitMarker(0);
    right->setVisible(true);
    right->setTag(1);

    leader->setState(Character::STATE_FOLLOW);
    stepSeconds(1.0f / 60.0f);
    EXPECT_EQ(toasts, std::vector<std::string>{"NO WAY"});
    EXPECT_FALSE(scene->getMoveProcessing());
    EXPECT_EQ(UserInfo::getInstance().fieldX, 12);

    next->setState(2);
    // The field is open now, yet the combat move must not leave through the exit from the same
    // point. The directed walk after it does.
    leader->setState(Character::STATE_MOVE);
    leader->setPosition(1250.0f, 621.0f);
    stepSeconds(1.0f / 60.0f);
    EXPECT_FALSE(scene->getMoveProcessing());

    leader->setState(Character::STATE_FOLLOW);
    leader->setPosition(1250.0f, 621.0f);
    stepSeconds(1.0f / 60.0f);
    EXPECT_TRUE(scene->getMoveProcessing());
    EXPECT_EQ(UserInfo::getInstance().fieldX, 13);
    // This is still the toast of the closed field; the allowed move adds none.
    EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(SceneUpdateTest, WalkingUpIntoTheTowerEntranceOpensItsPopupOnceTheLockIsOpen) {
    standInFieldOfType(7);
    setLock(5, false);
    Character* leader = leaderOnEntrance();
    ASSERT_NE(leader, nullptr);
    auto* popup = dynamic_cast<PopupBase*>(hud()->getPrebuilt("DungeonTowerPopup"));
    ASSERT_NE(popup, nullptr);
    // Hidden beforehand, so that a visible popup could come from the walk alone.
    popup->setVisible(false);

    walkUpIntoEntrance(leader);
    const InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(5);
    // The expected text is built from the lock record itself, so the test does not depend on the
    // wording.
    EXPECT_EQ(toasts, std::vector<std::string>{GameManager::GetContentLockMsg(lock)});
    EXPECT_FALSE(popup->isVisible());

    // The closed lock is taken out before the open one goes in, so a lookup of 5 cannot meet the
    // old record.
    GameManager::getInstance().guide().contentLockList.clear();
    setLock(5, true);
    walkUpIntoEntrance(leader);
    // The popup reads the tower behind the loading cover and shows on the reply.
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(toasts.size(), 1u);
}


TEST_F(SceneUpdateTest, WalkingUpIntoTheGMRaidEntrancePushesANewRaidPopup) {
    standInFieldOfType(103);
    Character* leader = leaderOnEntrance();
    ASSERT_NE(leader, nullptr);
    // There is none before the walk, so the popup found afterwards was made by the entrance.
    ASSERT_EQ(hud()->getPopup("GMRaidPopup"), nullptr);
    walkUpIntoEntrance(leader);
    PopupBase* raid = hud()->getPopup("GMRaidPopup");
    ASSERT_NE(raid, nullptr) << "the entrance has no popup of the HUD's own";
    // The popup reads the raid behind the loading cover and shows on the reply.
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_FALSE(raid->isVisible());
    EXPECT_TRUE(toasts.empty()) << "the GM raid has no lock";
}

TEST_F(SceneUpdateTest, WalkingUpIntoTheTribeTowerEntrancePushesANewTowerPopupOnceTheLockIsOpen) {
    standInFieldOfType(116);
    setLock(94, false);
    Character* leader = leaderOnEntrance();
    ASSERT_NE(leader, nullptr);
    walkUpIntoEntrance(leader);
    const InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(94);
    EXPECT_EQ(toasts, std::vector<std::string>{GameManager::GetContentLockMsg(lock)});
    // A closed lock keeps the popup from being made at all, not just from being shown.
    EXPECT_EQ(hud()->getPopup("DungeonTribeTowerPopup"), nullptr);

    GameManager::getInstance().guide().contentLockList.clear();
    setLock(94, true);
    walkUpIntoEntrance(leader);
    PopupBase* tower = hud()->getPopup("DungeonTribeTowerPopup");
    ASSERT_NE(tower, nullptr);
    // The popup reads the towers behind the loading cover and shows on the reply.
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_FALSE(tower->isVisible());
    EXPECT_EQ(toasts.size(), 1u);
}

// Each entrance field answers a closed content with the message of its own lock, which names the
// level it opens at, and opens nothing.
TEST_F(SceneUpdateTest, EachEntranceFieldIsHeldByItsOwnContentLock) {
    // Each lock opens at 1000 plus its own idx, so the text tells which lock was read: field type
    // 7 with lock 5 must answer "from level 1005".
    Language::SetTextTable(0, {{"common_1992", "from level %d"}});
    const struct {
        int fieldType;
        int lock;
    } cases[] = {{3, 3}, {7, 5}, {13, 10}, {15, 9}, {19, 11}, {21, 92}, {116, 94}, {10, 8}};
    // The locks of all cases are listed before the first walk, so a wrong lookup would meet
    // another closed lock and show its number.
    for (const auto& c : cases) {
        auto* lock = new InfoContentLock();
        lock->setIdx(c.lock);
        lock->setUnlock_type(InfoContentLock::kAccountLevel);
        lock->setUnlock_idx(1000 + c.lock);
        GameManager::getInstance().guide().contentLockList.adopt(lock);
    }
    const platform::Rect box = scene->getEntranceTouchA()->getBoundingBox();
    Character* leader = addLeader(box.getMidX(), box.getMidY());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fieldType);
        standInFieldOfType(c.fieldType);
        toasts.clear();
        // Prebuilt popups are in the list as well, so its size is compared with the size just
        // before the walk.
        const std::size_t listed = hud()->popupList.size();
        walkUpIntoEntrance(leader);
        EXPECT_EQ(toasts, std::vector<std::string>{"from level " + std::to_string(1000 + c.lock)});
        EXPECT_EQ(hud()->popupList.size(), listed);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    }
}

TEST_F(SceneUpdateTest, TheSecondEntranceLeadsSomewhereOnlyOnTheHatchery) {
    // With these locks open, an entrance that does nothing cannot be put down to closed content.
    for (int lock : {5, 7, 8}) setLock(lock, true);
    platform::Node* entrance = scene->getEntranceTouchB();
    ASSERT_NE(entrance, nullptr);
    const platform::Rect box = entrance->getBoundingBox();
    // If the two boxes overlapped, a leader in the second entrance would set off the first one
    // too, and the cases would prove nothing.
    ASSERT_FALSE(box.intersectsRect(scene->getEntranceTouchA()->getBoundingBox()));
    const struct {
        int fieldType;
        // Null means that the second entrance opens nothing in that field type.
        const char* opened;
    } cases[] = {{10, "DungeonEggPopup"}, {7, nullptr}, {3, nullptr}};
    // The egg popup reads its counts first and shows on the reply.
    const std::string eggRead = "v3/user/pet/readUserPetDungeonCount/" + std::to_string(static_cast<int>(kUser));
    Character* leader = addLeader(box.getMidX(), box.getMidY());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fieldType);
        standInFieldOfType(c.fieldType);
        for (const char* name : {"DungeonEggPopup", "DungeonCarrotPopup", "DungeonTowerPopup", "DungeonJoinPopup"})
            hud()->getPrebuilt(name)->setVisible(false);
        // Counted anew in each case, so that a read from an earlier one is not taken for this
        // one's.
        const std::size_t reads = requestsTo(eggRead);
        leader->setState(Character::STATE_FOLLOW);
        leader->setMoveDirection(E_DIRECTION_UP);
        leader->setPosition(box.getMidX(), box.getMidY());
        stepSeconds(1.0f / 60.0f);
        // Even the egg popup is still hidden after the frame, as it waits for its reply. The
        // loading cover and a new read request are what show that it was opened.
        for (const char* name : {"DungeonEggPopup", "DungeonCarrotPopup", "DungeonTowerPopup", "DungeonJoinPopup"})
            EXPECT_FALSE(hud()->getPrebuilt(name)->isVisible()) << name;
        if (c.opened != nullptr) {
            EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
            EXPECT_TRUE(support::pumpMainThreadUntil([&] { return requestsTo(eggRead) > reads; }));
        }
        EXPECT_TRUE(toasts.empty());
    }
}

TEST_F(SceneUpdateTest, InTownTheNpcsTalkAndPointWhileTheLeaderIsNear) {
    standInFieldOfType(2);
    auto* record = new InfoTown();
    record->setTownIdx(101);
    record->setWorldPosition(12, 7);
    // Type 1 is looked up below as the quest NPC and type 2 as the shop, 600 apart along x.
    for (const auto& [type, x] : {std::pair{1, 300.0f}, std::pair{2, 900.0f}}) {
        auto* npc = new InfoNpc();
        npc->setNpcType(type);
        npc->setNpcNum(1);
        // Table positions count from the town's origin: the NPCs stand at (x, 400).
        npc->setPos(x - TownNPC::kOriginX, 400 - TownNPC::kOriginY);
        record->addNpc(npc);
    }
    GameManager::getInstance().world().townMap.adopt(101, record);
    Town* town = scene->getTown();
    town->joinTown(101);
    ASSERT_EQ(town->getTownNpcs().size(), 2u);
    TownNPC* near = town->getTownNpc(E_NPCTYPE::QUEST, 1);
    TownNPC* far = town->getTownNpc(E_NPCTYPE::SHOP, 1);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(near->getParent(), scene->getField());
    // The leader at (300, 250) is 150 away from the quest NPC at (300, 400) and about 618 from the
    // shop at (900, 400). Both show their talk box, but the pointer appears at the near one alone.
    Character* leader = addLeader(300, 250);

    scene->checkField();
    EXPECT_TRUE(near->getTalkBox()->isVisible());
    EXPECT_TRUE(far->getTalkBox()->isVisible());
    EXPECT_TRUE(near->getPointer()->isVisible());
    EXPECT_FALSE(far->getPointer()->isVisible());
    // The pointer bobs down to 60 and back up to 80.
    platform::Director::getInstance()->step(0.25f);
    EXPECT_NEAR(near->getPointer()->getPositionY(), 60.0f, 0.5f);

    // The leader now stands 201 above the quest NPC, which is already too far for its pointer.
    leader->setPosition(300, 601);
    scene->checkField();
    EXPECT_FALSE(near->getPointer()->isVisible());
    // Held here so that it can be looked at once the town has let it go.
    const platform::RefPtr<TownNPC> held(near);
    town->outTown();
    EXPECT_TRUE(town->getTownNpcs().empty());
    EXPECT_EQ(held->getParent(), nullptr);
    GameManager::getInstance().world().townMap.clear();
}

TEST_F(SceneUpdateTest, JoiningTheTownMarksTheQuestBoardsThatStillOfferAQuest) {
    standInTownWithMarks();
    // Board 1 has done the first `done` slots of its five; the player holds the quests of the
    // first `held` slots that are not done.
    struct Case {
        const char* what;
        int done;
        int held;
        bool marked;
    };
    // A board wears the mark while at least one slot is neither done nor held. With four done and
    // the fifth one's quest held none is left, so the mark goes.
    const Case cases[] = {
        {"nothing done", 0, 0, true},
        {"one slot still open", 4, 0, true},
        {"all five done", 5, 0, false},
        {"the open slot's quest is held", 4, 1, false},
        {"every quest held", 0, 5, false},
    };
    UserInfo& user = UserInfo::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Held quests would add up over the cases, so each one starts with none.
        user.clearQuestNormals();
        addQuestBoardTown(c.done);
        // Held quests start at the first open slot: four done and one held means slot 4, whose
        // quest is 14.
        for (int slot = c.done; slot < c.done + c.held; ++slot) {
            auto* quest = new InfoQuestNormal();
            quest->setTownIdx(101);
            quest->setNpcNum(1);
            quest->setQuestNum(10 + slot);
            user.addQuestNormal(quest);
            // Gives up the reference from new once the user has been handed the quest.
            quest->release();
        }
        Town* town = scene->getTown();
        town->joinTown(101);
        TownNPC* npc = town->getTownNpc(E_NPCTYPE::QUEST, 1);
        ASSERT_NE(npc, nullptr);
        ASSERT_NE(npc->getAlarm(), nullptr);
        EXPECT_EQ(npc->getAlarm()->isVisible(), c.marked);
        EXPECT_EQ(npc->getAlarm()->getPosition(), platform::Vec2(0, 180));
        // The animation runs on track 1 and is expected in the unmarked cases too, so a hidden
        // mark differs from a shown one in visibility, not in setup.
        platform::TrackEntry* entry = npc->getAlarm()->getCurrent(1);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getAnimationName(), "exclamation_yellow");
        town->outTown();
    }

    // A quest reply redraws the boards: the last open slot done takes the mark away.
    user.clearQuestNormals();
    InfoNpcQuest* board = addQuestBoardTown(4);
    Town* town = scene->getTown();
    town->joinTown(101);
    TownNPC* npc = town->getTownNpc(E_NPCTYPE::QUEST, 1);
    ASSERT_NE(npc, nullptr);
    EXPECT_TRUE(npc->getAlarm()->isVisible());
    board->setQuestDone(4, true);
    town->drawQuestNpcAlarm();
    EXPECT_FALSE(npc->getAlarm()->isVisible());
    town->outTown();
    user.clearQuestNormals();
    GameManager::getInstance().world().townMap.clear();
}

TEST_F(SceneUpdateTest, TheNpcATalkQuestNamesWearsTheMarkUntilTheTalkIsDone) {
    standInTownWithMarks();
    auto* record = new InfoTown();
    record->setTownIdx(101);
    record->setWorldPosition(12, 7);
    // The two shops share town and type and differ in number, so a match on town and type alone
    // would mark both.
    for (int num : {1, 2}) {
        auto* shop = new InfoNpc();
        shop->setTownIdx(101);
        shop->setNpcType(2);
        shop->setNpcNum(num);
        record->addNpc(shop);
    }
    GameManager::getInstance().world().townMap.adopt(101, record);
    // Talk to shop 1 of town 101 (code 1010201) once.
    auto* quest = new InfoMainQuest();
    quest->setIdx(30);
    quest->setQuestType(2);
    // The code joins the town, the NPC type and the number, 101, 02 and 01, so the second shop
    // does not fit it.
    quest->setQuestIdx(1010201);
    quest->setQuestCount(1);
    GameManager::getInstance().story().mainQuestList.adopt(quest);
    UserInfo& user = UserInfo::getInstance();
    // The user's place in the main quests is kept here and put back at the end, because UserInfo
    // goes on into the next test.
    const int questBefore = user.mainQuestIdx;
    const int countBefore = user.mainQuestCount;
    user.mainQuestIdx = 30;
    user.mainQuestCount = 0;

    Town* town = scene->getTown();
    town->joinTown(101);
    TownNPC* named = town->getTownNpc(E_NPCTYPE::SHOP, 1);
    TownNPC* other = town->getTownNpc(E_NPCTYPE::SHOP, 2);
    ASSERT_TRUE(named != nullptr && other != nullptr);
    ASSERT_TRUE(named->getAlarm() != nullptr && other->getAlarm() != nullptr);
    EXPECT_TRUE(named->getAlarm()->isVisible());
    EXPECT_EQ(named->getAlarm()->getPosition(), platform::Vec2(0, 180));
    EXPECT_FALSE(other->getAlarm()->isVisible());
    // The quest asks for one talk, so a count of 1 completes it. The mark is then redrawn by a
    // direct call, without waiting for a tick.
    user.mainQuestCount = 1;
    named->drawAlarm();
    EXPECT_FALSE(named->getAlarm()->isVisible()) << "the talk is done";

    town->outTown();
    user.mainQuestIdx = questBefore;
    user.mainQuestCount = countBefore;
    GameManager::getInstance().story().mainQuestList.clear();
    GameManager::getInstance().world().townMap.clear();
}


TEST_F(SceneUpdateTest, TheTownShopsOnSaleAndTheRunningGuildRaidCountDownEachSecond) {
    GameManager& data = GameManager::getInstance();
    data.world().townMap.clear();
    auto* town = new InfoTown();
    town->setTownIdx(101);
    auto* open = new InfoNpcShop();
    // Being loaded is what lets a shop's times run. The other shop is left without the flag, and
    // its 5 must not move.
    open->setIsLoaded(true);
    open->setRefreshTime(1);
    open->setRefreshCoolTime(5);
    auto* closed = new InfoNpcShop();
    closed->setRefreshTime(5);
    town->addNpc(open);
    town->addNpc(closed);
    data.world().townMap.adopt(101, town);
    InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
    ASSERT_NE(guild, nullptr);
    guild->setRaidPhase(true);
    guild->setRaidCoolTime(1);
    auto* boss = new InfoGuildRaidBoss();
    // A play time of 0 is the last step of a fight: the next tick takes it to -1 and ends the
    // playing.
    boss->setPlayTime(0);
    boss->setPlaying(true);
    data.guild().guildRaidBossList.adopt(boss);

    stepSeconds(1.1f);
    EXPECT_EQ(open->getRefreshTime(), -1);
    // The two times run independently: while the refresh time goes from 1 to -1, the cool time
    // goes from 5 to 4, and to 3 a second later.
    EXPECT_EQ(open->getRefreshCoolTime(), 4);
    EXPECT_EQ(closed->getRefreshTime(), 5) << "a shop whose goods never came keeps its times";
    EXPECT_EQ(guild->getRaidCoolTime(), 0);
    EXPECT_EQ(boss->getPlayTime(), -1);
    EXPECT_FALSE(boss->isPlaying());

    guild->setRaidPhase(false);
    stepSeconds(1.0f);
    EXPECT_EQ(guild->getRaidCoolTime(), 0) << "only a running raid counts down";
    EXPECT_EQ(open->getRefreshTime(), -1);
    EXPECT_EQ(open->getRefreshCoolTime(), 3);
    guild->setRaidCoolTime(0);
    data.guild().guildRaidBossList.clear();
    data.world().townMap.clear();
}

TEST_F(SceneUpdateTest, RentedCostumesThatRunOutComeOffTheirHeroAndLeaveTheList) {
    UserInfo& user = UserInfo::getInstance();
    auto* wearer = new InfoUnit();
    wearer->setIdx(101);
    wearer->setCostumeIdx(7);
    user.setCharacters({wearer});
    CharacterTables& heroes = GameManager::getInstance().characters();
    const auto addCostume = [&heroes](int index, int hero, int seconds) {
        auto* costume = new InfoCostume();
        costume->setIdx(index);
        costume->setCharacterId(hero);
        costume->setRemainTime(seconds);
        heroes.costumeList.adopt(costume);
        return costume;
    };
    InfoCostume* worn = addCostume(7, 101, 1);
    InfoCostume* spare = addCostume(8, 102, 1);
    InfoCostume* later = addCostume(9, 101, 3);
    // Costumes 7 and 8 run out in the same second and stand next to each other, so removing the
    // first must not make the pass skip the second. Costume 9 has two seconds left by then, and 40
    // has no record at all.
    user.costumes = {7, 8, 9, 40};
    const std::string takeOff = "v0/user/hero/updateUserHeroCostume";
    answerEmpty(takeOff);
    answerEmpty(takeOff + "/" + std::to_string(kUser));

    stepSeconds(1.1f);
    EXPECT_EQ(user.costumes, (std::vector<int>{9, 40})) << "both costumes of this second leave, the unknown one stays";
    EXPECT_EQ(worn->getRemainTime(), 0);
    EXPECT_FALSE(worn->isExist());
    EXPECT_FALSE(spare->isExist());
    EXPECT_EQ(later->getRemainTime(), 2);
    // The hero goes back to costume index 0 and the server is told. The spare one ran out without
    // being worn and sends nothing.
    EXPECT_EQ(wearer->getCostumeIdx(), 0);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return requestsTo(takeOff) == 1; }));
    // One more second gives a stray second request time to show up.
    stepSeconds(1.0f);
    EXPECT_EQ(requestsTo(takeOff), 1u) << "only the worn costume is taken off on the server";
    heroes.costumeList.clear();
    user.costumes.clear();
    user.setCharacters({});
}

TEST_F(SceneUpdateTest, TheOvertimeAdvertButtonComesBackWhenItsWaitRunsOut) {
    UserInfo& user = UserInfo::getInstance();
    ExtraWorkLayer* work = GameSceneUI::getInstance()->getExtraWorkLayer();
    ASSERT_NE(work, nullptr);
    ASSERT_NE(work->getAdButton(), nullptr);
    // The wait is set before playAction, which decides by it whether to show the button. Two ticks
    // then take it from 2 to 1 and to 0.
    user.setOvertimeAdsLeft(2);
    work->playAction(ExtraWorkLayer::BOX_1);
    EXPECT_FALSE(work->getAdButton()->isVisible()) << "the advert still waits";

    stepSeconds(1.1f);
    EXPECT_EQ(user.getOvertimeAdsLeft(), 1);
    EXPECT_FALSE(work->getAdButton()->isVisible());
    stepSeconds(1.0f);
    EXPECT_EQ(user.getOvertimeAdsLeft(), 0);
    EXPECT_TRUE(work->getAdButton()->isVisible()) << "the last second of the wait brings the button back";

    // At a later stage of the box the advert offers nothing, whatever the wait.
    user.setOvertimeAdsLeft(1);
    work->playAction(ExtraWorkLayer::BOX_2);
    stepSeconds(1.0f);
    EXPECT_EQ(user.getOvertimeAdsLeft(), 0);
    EXPECT_FALSE(work->getAdButton()->isVisible());
}

TEST_F(SceneUpdateTest, TheDungeonDoorLeadsTheTeamOut) {
    addField(12, 7, 1, 1);
    standAt(12, 7);
    UserInfo::getInstance().fieldDungeonIdx = 3;
    // The scene's type is set alone here, while the record at (12, 7) keeps type 1.
    scene->setCurrentFieldType(101);
    Character* leader = addLeader(600.0f, 400.0f);
    platform::Node* door = scene->getPortalNode();
    ASSERT_NE(door, nullptr);
    door->setVisible(true);
    // A box of 200 by 200 around its own middle gives the door a known reach, whatever size it was
    // built with.
    door->setContentSize(platform::Size(200.0f, 200.0f));
    door->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // The leader's point is in the field's coordinates, while the door is placed in those of its
    // own parent. The point therefore goes through world space, and the door's position holds the
    // world value between the two lines.
    door->setPosition(scene->getField()->convertToWorldSpace(platform::Vec2(600.0f, 400.0f)));
    door->setPosition(door->getParent()->convertToNodeSpace(door->getPosition()));
    leader->setState(Character::STATE_MOVE);
    stepSeconds(1.0f / 60.0f);
    EXPECT_EQ(scene->getMoveAnimationStarts(), 0) << "the combat move does not use the door";

    leader->setState(Character::STATE_FOLLOW);
    // The frame of the combat move may have shifted the leader, so it is put back on the door.
    leader->setPosition(600.0f, 400.0f);
    stepSeconds(1.0f / 60.0f);
    EXPECT_EQ(scene->getMoveAnimationStarts(), 1);
    EXPECT_TRUE(scene->getChangeCharacter());
    // The index sits in the user singleton and would leave the next test inside a dungeon.
    UserInfo::getInstance().fieldDungeonIdx = 0;
}

TEST_F(SceneUpdateTest, TheDailyResetRedrawsTheOpenArenaHubAndMissionTab) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    hud->showTownArenaPopup(301, 1);
    auto* arena = dynamic_cast<TownArenaPopup*>(hud->getPrebuilt(TownArenaPopup::kName));
    ASSERT_NE(arena, nullptr);
    // Shown as its read's reply shows it; the town is set again by the reset's redraw.
    arena->setVisible(true);
    // This call passes 0 for both the town and the NPC, so the 301 and 1 found after the reset
    // come from the redraw.
    arena->showPopup(0, 0);
    auto* missions = dynamic_cast<LayerMission*>(hud->getMenuLayer(4));
    ASSERT_NE(missions, nullptr);
    missions->showView(LayerMission::ACHIEVEMENT);
    missions->setVisible(true);
    // A list drawn again with the same rows looks no different, so the test counts the draws.
    const int achieveDraws = missions->getAchieveListDraws();
    // One second on timer 4 makes the next tick the daily reset.
    UserInfo::getInstance().setTimer(4, 1, UserInfo::kNoTimer, 0);

    stepSeconds(1.1f);
    EXPECT_EQ(arena->getTownIndex(), 301) << "the hub comes back at the town of its opening";
    EXPECT_EQ(arena->getNpcIndex(), 1);
    EXPECT_EQ(missions->getAchieveListDraws(), achieveDraws + 1);
    missions->setVisible(false);
    arena->setVisible(false);
}

TEST_F(SceneUpdateTest, APickupEventsEndRedrawsTheShopsSummonTab) {
    UserInfo& user = UserInfo::getInstance();
    user.clearEvents();
    // The event has one second left, so the first tick ends it and the pickup index set below must
    // fall back to 0.
    user.addEvent(7, 101, true, 1);
    user.setPickupGachaIndex(4);
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* shop = dynamic_cast<LayerShop*>(hud->getMenuLayer(5));
    ASSERT_NE(shop, nullptr);
    shop->setCurrentTab(3);
    shop->setVisible(true);
    platform::ScrollView* summons = shop->getTabScrollView(3);
    ASSERT_NE(summons, nullptr);
    // The view is hidden by hand while its tab is the current one. The redraw makes it visible
    // again, and that is how the test notices it.
    summons->setVisible(false);

    stepSeconds(1.1f);
    EXPECT_EQ(user.getPickupGachaIndex(), 0);
    EXPECT_TRUE(summons->isVisible());
    shop->setVisible(false);
    user.clearEvents();
}

TEST_F(SceneUpdateTest, EachSecondOfPlayTheHudRefreshesTheTabDotsAndTheTopBarDots) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* missions = dynamic_cast<LayerMission*>(hud->getMenuLayer(4));
    ASSERT_NE(missions, nullptr);
    ZubNode::ZubButtonItem* mailbox = hud->getTopButton(GameSceneUI::TOP_MAILBOX);
    ASSERT_NE(mailbox, nullptr);
    ASSERT_NE(mailbox->icon, nullptr);
    // The dot is hidden by hand, so a visible one has to come from the tick, which finds the gift
    // set below.
    mailbox->icon->setVisible(false);
    UserInfo& user = UserInfo::getInstance();
    user.setExistGift(1);
    const int refreshes = missions->getAlarmRefreshes();

    stepSeconds(1.1f);
    EXPECT_EQ(missions->getAlarmRefreshes(), refreshes + 1);
    EXPECT_TRUE(mailbox->icon->isVisible());

    // The gift is gone, but in field type 9 the tick leaves the dots alone, so the mailbox still
    // shows the old one after two seconds.
    user.setExistGift(0);
    scene->setCurrentFieldType(9);
    stepSeconds(2.0f);
    EXPECT_EQ(missions->getAlarmRefreshes(), refreshes + 1) << "the office field refreshes no dot";
    EXPECT_TRUE(mailbox->icon->isVisible());
    scene->setCurrentFieldType(0);
}

}  // namespace

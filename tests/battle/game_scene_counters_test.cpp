/*
 * Drives the game's main scene and its HUD windows against a loopback HTTP server and checks three
 * kinds of outcome: the records in memory, the toasts and alerts shown, and the requests the
 * server recorded. A shared fixture signs a player in, puts recorders in place of the screen
 * callbacks and hands out quest records; derived fixtures add finishing the main quest and tapping
 * the talk box. Tables, player state and callbacks are process-wide singletons, so rows a case
 * adds have to be taken out again by its last lines or by the teardown. Replies are applied while
 * the main thread is pumped, so a case waits for a condition before it asserts on a reply.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "battle/game_effect.h"
#include "data/story/info_main_object.h"
#include "data/story/info_main_event.h"
#include "support/frame_stepper.h"
#include "battle/event_layer.h"
#include "scene/town/talk_box.h"
#include "scene/town/town_npc.h"
#include "data/world/info_npc.h"
#include "scene/field/cell_main_object.h"
#include "battle_join_field.h"
#include "served_player.h"
#include "data/e_setting.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/equipment/equipment_tables.h"
#include "data/shop/info_new_timing_package.h"
#include "data/shop/info_ruby_pay_back.h"
#include "features/arena/town_arena_popup.h"
#include "features/arena/town_new_arena_popup.h"
#include "features/event/bingo_event_popup.h"
#include "ui/text_button.h"
#include "features/event/event_popup.h"
#include "features/heroes/unit_popup.h"
#include "features/missions/layer_mission.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "features/town/town_intergrate_shop_popup.h"
#include "features/world_map/world_map_lab_time_popup.h"
#include "features/world_map/world_map_popup.h"
#include "data/characters/info_unit.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "platform/runtime/director.h"
#include "scene/popup_base.h"
#include "toolkit/zub_sprite_button.h"
#include "state/contents_timer.h"
#include "data/equipment/info_item.h"
#include "data/shop/info_week_package.h"
#include "data/shop/info_shop.h"
#include "data/shop/package_tables.h"
#include "data/shop/shop_tables.h"
#include "event_reward_generated.h"
#include "package_generated.h"
#include "platform/io/user_default.h"
#include "platform/kits/attribution_kit.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "shop_generated.h"
#include "arena_generated.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/passes/info_chapter_pass.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "net/messages/packet_manager_pet.h"
#include "pass_generated.h"
#include "pet_generated.h"
#include "data/quests/info_achievement.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/info_week_mission.h"
#include "data/quests/quest_tables.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "main_quest_generated.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "net/web_client.h"
#include "platform/core/random.h"
#include "quest_generated.h"
#include "reward_generated.h"
#include "timers_generated.h"
#include "town_quest_generated.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/quest_progress_new.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/kept_skeletons.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// These strings serve both as the scripted route and as the filter over the recorded requests. The
// filters in townPuts() and mainPuts() compare the whole path, so a count request with anything
// appended to its path would be left out of their results.
constexpr const char* kTownCount = "/v0/user/quest/count";
constexpr const char* kMainCount = "/v0/user/mainQuest/count";

using TownPut = std::tuple<unsigned, unsigned, unsigned, unsigned>;

// The main scene's counters against a loopback server: town quests and the main quest report to
// it, the other kinds change only the records.
class GameSceneCountersTest : public BattleJoinTest {
protected:
    // The base fixture has to come first, since it provides the scene and the player that the
    // sign-in and the quests below rely on. The marker quest goes in last, after the routes and
    // the toast recorder exist, so that a count on it can already be answered.
    void SetUp() override {
        BattleJoinTest::SetUp();
        // Short formats keep the expected toasts readable and show which values reach them: "Daily
        // %d: %s" with 1 and the title "Daily 9" becomes "Daily 1: Daily 9". A case that needs
        // other texts sets a table of its own, and the teardown sets an empty one.
        Language::SetTextTable(0, {{"common_45", "Weekly %s done"},
                                   {"common_73", "Achievement %d: %s"},
                                   {"common_82", "Daily %d: %s"},
                                   {"common_192", "Done: %s"},
                                   {"event_%d_bottom", "Event %d"},
                                   {"eq_desc", "Reach %d"},
                                   {"ach_title", "Hunter"},
                                   {"wk_5", "Goal 5"},
                                   {"wk_10", "Goal 10"},
                                   {"wk_20", "Goal 20"}});
        // The saved set of screens goes into installed, which TearDown assigns back to
        // PacketManager::screens(). The returned reference is the live set, so a callback assigned
        // through it takes effect for the messages sent afterwards.
        MessageScreens& screens = signInAgainst(server, installed);
        // One reply without any fields set serves both count routes, because these cases look at
        // what the scene sends and not at what the answer carries.
        const std::string unread = support::finishedBuffer(
            [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
        server.route("PUT", kTownCount, support::ScriptedReply{200, unread});
        server.route("PUT", kMainCount, support::ScriptedReply{200, unread});
        // The lambda holds the fixture's this pointer. That works because TearDown puts the
        // installed screens back before the fixture is destroyed. Cases that replace this callback
        // record into a local list instead and leave toasts empty.
        screens.toast = [this](const std::string& text) { toasts.push_back(text); };
        // Each counter's toast is gated by a content lock; these tests open them.
        for (int lock : {27, 28, 40}) {
            // The row asks for a reached quest of index 0, which the signed-in player already
            // meets. The list adopts the row, so no pointer is kept here and
            // contentLockList.clear() in TearDown drops it. A case that tests closed locks has to
            // clear these three rows first, or they stay open beside its own.
            auto* row = new InfoContentLock();
            row->setIdx(lock);
            row->setUnlock_type(InfoContentLock::kQuestReached);
            row->setUnlock_idx(0);
            GameManager::getInstance().guide().contentLockList.adopt(row);
        }
        // Town 900 and target 999 belong to no other quest in these tests, so a count on them can
        // be told apart from the counts under test. The goal of 100 is far above the number of
        // times a case settles, which keeps the marker from becoming complete by itself.
        marker = takeQuest(900, 9, 9, 1, 999, 100);
    }

    // The screens are put back first: the callbacks of a case capture its local lists, which are
    // gone by now, and the clearing below must not call into them. The player's lists are emptied
    // before the records and tables behind them, and the base fixture goes last, mirroring SetUp.
    void TearDown() override {
        PacketManager::screens() = installed;
        UserInfo& user = UserInfo::getInstance();
        user.clearQuestNormals();
        user.clearEvents();
        user.setUserIdx(0);
        user.setMainQuestAutoEnabled(false);
        user.setNormalQuestAutoEnabled(false);
        // The main quest the cases set, as a fresh player has it.
        user.mainQuestIdx = 1;
        user.mainQuestCount = 0;
        // The weekly counters are kept per mission type on the player and not in the mission rows,
        // so clearing weekMissionList alone would let a count leak into the next case.
        for (int type = 0; type < UserInfo::kWeekMissionTypes; ++type) user.setWeekMissionCount(type, 0);
        user.weekMissionIdx = 0;
        // The arena shortcuts read formations, which a login lays anew.
        for (int kind : {0, 1, 3}) user.clearArenaLocations(kind);
        GameManager& data = GameManager::getInstance();
        data.guide().contentLockList.clear();
        data.quests().achievementList.clear();
        data.quests().questDailyList.clear();
        data.quests().weekMissionList.clear();
        data.eventRewards().eventQuestList.clear();
        data.eventRewards().internQuestList.clear();
        // This drops the reference each quest got from new in takeQuest(). It comes after
        // clearQuestNormals(), so a quest that was handed in or removed during the case is still
        // released exactly once here.
        for (InfoQuestNormal* quest : ownQuests) quest->release();
        // The network singleton is closed while the loopback server, a member of this fixture,
        // still exists, so no request thread is left talking to a server that is being destroyed.
        Global::Close();
        Language::SetTextTable(0, {});
        BattleJoinTest::TearDown();
    }

    // Puts a town quest on the player as if it had been accepted. Town, NPC and number together
    // name it and come back in the TownPut tuples, while type and target decide what counts for
    // it: takeQuest(101, 1, 3, 1, 501, 5) is quest 3 of NPC 1 in town 101, asking for five kills
    // of monster 501.
    InfoQuestNormal* takeQuest(int town, int npc, int number, int type, int target, int goal) {
        auto* quest = new InfoQuestNormal();
        quest->setTownIdx(town);
        quest->setNpcNum(npc);
        quest->setQuestNum(number);
        quest->setQuestType(type);
        quest->setQuestIdx(target);
        quest->setQuestCount(goal);
        UserInfo::getInstance().addQuestNormal(quest);
        // The list keeps the reference from new, so a case may still read the quest's progress
        // after the scene has taken it off the player. The pointer handed back is borrowed and
        // must not be released by the case.
        ownQuests.push_back(quest);
        return quest;
    }

    // Adds a daily record with a single level to the shared table. The index selects the counter
    // that feeds it, and dailyType selects the period, so several records may share one index:
    // daily(9, 0, 3), daily(9, 1, 2) and daily(9, 2, 100) are all moved by one count for index 9.
    InfoQuestDaily* daily(int idx, int dailyType, std::int64_t target, int eventType = 0) {
        auto* quest = new InfoQuestDaily();
        quest->setIdx(idx);
        quest->setDailyType(dailyType);
        // The title is set as finished text and not as a key of the text table, unlike the
        // achievement's titleKey below. A toast therefore shows "Daily 9" without any entry for it
        // in the table.
        QuestDailyLevel level;
        level.title = "Daily " + std::to_string(idx);
        level.questCount = target;
        level.questType = static_cast<std::uint16_t>(eventType);
        quest->addLevel(level);
        GameManager::getInstance().quests().questDailyList.adopt(quest);
        return quest;
    }

    // Adds an achievement with one level, so reaching the target completes the whole record. The
    // count parameter is where the player starts, which lets a case begin just below the target or
    // on it. The index doubles as the counter type passed to addUserAchievementCount().
    InfoAchievement* achievement(int idx, std::int64_t target, std::int64_t count) {
        auto* record = new InfoAchievement();
        record->setIdx(idx);
        AchievementLevel level;
        level.titleKey = "ach_title";
        level.questCount = target;
        record->addLevel(level);
        record->setCount(count);
        GameManager::getInstance().quests().achievementList.adopt(record);
        return record;
    }

    // Adds a main quest to the story table without making it the player's current one; that takes
    // mainQuestIdx as well. The place x, y matters for types that count on one tile, and per is
    // the success rate in percent for the type that draws by chance. The numbered title shows up
    // in the toast, as in "Done: Story 1".
    InfoMainQuest* mainQuest(int idx, int type, int target, int goal, int x, int y, float per = 0.0f) {
        auto* quest = new InfoMainQuest();
        quest->setIdx(idx);
        quest->setTitle("Story " + std::to_string(idx));
        quest->setDesc2("Story box " + std::to_string(idx));
        quest->setQuestType(type);
        quest->setQuestIdx(target);
        quest->setQuestCount(goal);
        quest->setQuestX(x);
        quest->setQuestY(y);
        quest->setQuestPer(per);
        GameManager::getInstance().story().mainQuestList.adopt(quest);
        return quest;
    }

    // Decodes the town-quest counts in the order the server received them, from the start of the
    // test on. The four numbers are copied into a tuple because the decoded root points into the
    // request's own bytes.
    std::vector<TownPut> townPuts() const {
        std::vector<TownPut> found;
        for (const support::RecordedRequest& request : server.requests()) {
            if (request.path != kTownCount) continue;
            // GetRoot reads the body in place and without checking it, so the path test above has
            // to come first: the bytes of another message would be read under the wrong layout.
            const auto* sent = flatbuffers::GetRoot<proto::proto_updateUserQuest_count>(request.body.data());
            found.emplace_back(sent->town(), sent->npc(), sent->quest(), sent->count());
        }
        return found;
    }

    // Collects the increments and not the totals: three successes counted in one call appear as a
    // single 3, and a quest going from 2 to 3 appears as 1.
    std::vector<unsigned> mainPuts() const {
        std::vector<unsigned> found;
        for (const support::RecordedRequest& request : server.requests()) {
            if (request.path == kMainCount)
                found.push_back(flatbuffers::GetRoot<proto::proto_updateMainQuest>(request.body.data())->increment());
        }
        return found;
    }

    // The requests go out in order on one network thread: once the marker's count has reached
    // the server, everything sent before it has too. The marker is left out of the result.
    std::vector<TownPut> townPutsSettled() {
        // Waiting for one marker more than are known now makes repeated calls work, since markers
        // of earlier calls stay recorded. Each call moves the marker quest on by one. The result
        // covers the whole test so far, so a case that loops has to subtract what was there
        // before.
        const std::size_t markers = markerPuts() + 1;
        scene()->addUserQuestCount(1, 999, 0, 1, true, {});
        EXPECT_TRUE(support::pumpMainThreadUntil([&] { return markerPuts() >= markers; }));
        std::vector<TownPut> found = townPuts();
        // Removing by town 900 keeps the order of the remaining counts, which the callers compare
        // as a list.
        std::erase_if(found, [](const TownPut& put) { return std::get<0>(put) == 900u; });
        return found;
    }

    // Used both as the baseline and as the condition while townPutsSettled() pumps. It decodes the
    // recorded requests anew each time, so it sees a marker as soon as the server has recorded it.
    std::size_t markerPuts() const {
        std::size_t count = 0;
        for (const TownPut& put : townPuts()) count += std::get<0>(put) == 900u ? 1 : 0;
        return count;
    }

    // Event 51 running with its mission 4, three fights of type 3 with value 4, and the board's
    // read answered with `board` (so each read is one request: a refused one is sent again).
    InfoEventQuest* addBingoMission(int board, std::uint32_t secondsLeft, std::uint32_t selected = 0) {
        // The event has to be running for its missions to count, and 3600 seconds keep it so for
        // the whole case. The round is not started here: the case still sets the player's board
        // type to 3 and the selected index to 4.
        UserInfo::getInstance().addEvent(1, 51, true, 3600);
        auto* mission = new InfoEventQuest();
        mission->setEventIdx(51);
        mission->setIdx(4);
        mission->setQuestType(3);
        mission->setQuestIdx1(4);
        mission->setQuestCount(3);
        mission->setTitle("bingo_m");
        mission->setDesc("eq_desc");
        GameManager::getInstance().eventRewards().eventQuestList.adopt(mission);
        // The reply's target of 3 equals the mission's quest count above, so the window shows the
        // same goal whether it reads the reply or the table.
        answerBingoRead(board, secondsLeft, selected, 3);
        return mission;
    }
    // The board's read answered with `board` and, unless 0, the mission `selected` as the running one,
    // none of its `target` done yet.
    void answerBingoRead(int board, std::uint32_t secondsLeft, std::uint32_t selected, int target) {
        // The values are captured by copy and the buffer is finished before the route is set, so
        // the scripted reply does not depend on the caller's variables. Calling this again for the
        // same path gives the next read a new answer, as the go-to button's case does for each
        // mission.
        const std::string reply =
            support::finishedBuffer([board, secondsLeft, selected, target](flatbuffers::FlatBufferBuilder& fbb) {
                std::vector<proto::proto_eventQuestInfo> history;
                // The struct is a local of the builder lambda, and its address is passed on only
                // when a mission is selected. It has to live until Createproto_bingoGameInfo has
                // written it into the buffer; a selected of 0 passes null, which leaves the
                // running mission out of the reply.
                const proto::proto_eventQuestInfo running(selected, target, 0, false);
                return proto::Createproto_readBingoGameEventReply(
                    fbb, proto::Createproto_bingoGameInfo(fbb, static_cast<std::uint8_t>(board), 0, 0, 0, false, 0,
                                                          selected != 0 ? &running : nullptr,
                                                          fbb.CreateVectorOfStructs(history), secondsLeft));
            });
        server.route("GET", "/v0/user/event/readBingoGameEvent/55", support::ScriptedReply{200, reply});
    }
    // The window shown as the player opens it: its board comes with its read's reply.
    void openBingo(BingoEventPopup* bingo, int selected) {
        // Two waits are needed. The first ends once the reply has set the selected mission; the
        // second lets the remaining traffic finish, so that a count of reads taken right after
        // this call is a steady baseline.
        bingo->showPopup();
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return bingo->getSelectedQuestIdx() == selected; }));
        ASSERT_TRUE(support::settleMainThread(server));
    }
    // Matches a part of the path because the player's number follows the name. Cases compare
    // against an earlier value, for instance opened + 1, since opening the window has already
    // caused a read.
    int bingoReads() const {
        int reads = 0;
        for (const support::RecordedRequest& request : server.requests())
            reads += request.path.find("readBingoGameEvent") != std::string::npos ? 1 : 0;
        return reads;
    }

    // Keeps the requests of the whole test in order of arrival. They are not cleared between the
    // rows of a table-driven case, so such cases work with differences or with a running total.
    support::LoopbackServer server;
    // The set of screen callbacks from before the sign-in. TearDown assigns it back in one step,
    // which is why cases may replace callbacks without restoring them one by one.
    MessageScreens installed;
    std::vector<std::string> toasts;
    // Holds one reference per quest made by takeQuest(). Quests adopted by a table instead, as in
    // the auto-play case, must not be added here, or they would be released twice.
    std::vector<InfoQuestNormal*> ownQuests;
    // Borrowed from ownQuests. Besides marking the request stream it serves the quest box cases as
    // a ready quest to show.
    InfoQuestNormal* marker = nullptr;
};

// Follows two kills of monster 501 through a quest with goal 5 and one with goal 2. With goal 5
// the progress reaches 2 and the entry in getSyncKills() holds 2 until the all-sync sends them as
// one count. With goal 2 the second kill completes the quest, 2 is sent at once, the entry falls
// to 0, and the all-sync has nothing left to send.
TEST_F(GameSceneCountersTest, KillsOnAnOrdinaryFieldCountAtOnceAndReportTheirTownQuestCountOnce) {
    struct Case {
        int goal;
        std::vector<TownPut> afterKills;
        std::vector<TownPut> afterSync;
    };
    const Case cases[] = {
        // Below the goal the count waits for the tile reward's all-sync.
        {5, {}, {{101, 1, 3, 2}}},
        // The kill that completes the quest reports at once; the all-sync owes nothing more.
        {2, {{101, 1, 3, 2}}, {{101, 1, 3, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        // The server still holds the requests of the previous row, so their number is taken before
        // the row starts and sinceCase() cuts that many off the front.
        const std::size_t earlier = townPutsSettled().size();
        const auto sinceCase = [&] {
            std::vector<TownPut> puts = townPutsSettled();
            return std::vector<TownPut>(puts.begin() + static_cast<std::ptrdiff_t>(earlier), puts.end());
        };
        tableMonster(501)->setSize(1);
        InfoQuestNormal* quest = takeQuest(101, 1, 3, 1, 501, c.goal);
        scene()->battleAchievementsMonsterSettingSync(1, 501);
        scene()->battleAchievementsMonsterSettingSync(1, 501);
        EXPECT_EQ(quest->getProgress(), 2);
        EXPECT_EQ(sinceCase(), c.afterKills);
        // The entry stays in the list even when it owes nothing: its size is 1 in both rows and
        // only the count differs, 0 after the immediate report and 2 when the report is still to
        // come.
        const int expectedSync = c.goal == 2 ? 0 : 2;
        ASSERT_EQ(scene()->getSyncKills().size(), 1u);
        EXPECT_EQ(scene()->getSyncKills()[0].count, expectedSync);

        // The all-sync empties the list whether or not it sent anything. The progress is checked
        // again afterwards, because the kills were already added to the quest when they happened
        // and must not be added a second time.
        scene()->battleAchievementsMonsterCheckAllSync();
        EXPECT_TRUE(scene()->getSyncKills().empty());
        EXPECT_EQ(sinceCase(), c.afterSync);
        EXPECT_EQ(quest->getProgress(), 2) << "the all-sync only reports";
        // Both rows use the same town, NPC and number, so the finished row's quest has to leave
        // the player before the next one is taken. The pointer stays valid through ownQuests.
        UserInfo::getInstance().removeQuestNormal(quest);
    }
}

// With auto-play on, the kill that reaches the goal sends the finish by itself: the overlay is
// shown, the request goes out, and the reply with result 0 takes the quest off the player and the
// overlay down. Two kills produce one finish, because the first leaves the quest at 1 of 2.
TEST_F(GameSceneCountersTest, ATownQuestReachedWithAutoPlayOnIsFinishedBehindTheLoadingOverlay) {
    auto* quest = new InfoQuestNormal();
    quest->setTownIdx(101);
    quest->setNpcNum(1);
    quest->setQuestNum(3);
    quest->setQuestType(1);
    quest->setQuestIdx(501);
    quest->setQuestCount(2);
    // The quest is in the game's quest table as well as on the player, and the table adopts it. It
    // is therefore built here by hand and not with takeQuest(), whose teardown would release it as
    // well.
    GameManager::getInstance().quests().questNormalList.adopt(quest);
    UserInfo& user = UserInfo::getInstance();
    // Below the day's limit of finishes, whatever the cases before handed in.
    user.questClearCount = 0;
    user.addQuestNormal(quest);
    user.setNormalQuestAutoEnabled(true);
    // A limit of 5 with a clear count of 0 leaves room for this finish. At the limit the automatic
    // hand-in would be held back, as the quest box case with 3 of 3 shows from the other side.
    setting(E_SETTING::QUEST_COMPLETE_COUNT, 5);
    server.route("POST", "/v0/user/quest/finishUserQuest",
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            return proto::Createproto_finishUserQuestReply(fbb, 0);
                                        })});
    std::vector<std::string> overlay;
    MessageScreens& screens = PacketManager::screens();
    screens.showLoading = [&overlay] { overlay.push_back("show"); };
    screens.hideLoading = [&overlay] { overlay.push_back("hide"); };

    tableMonster(501)->setSize(1);
    scene()->battleAchievementsMonsterSettingSync(1, 501);
    scene()->battleAchievementsMonsterSettingSync(1, 501);
    // The request is visible at the server before its reply has been applied. Settling afterwards
    // lets the reply run, and only then can "hide" and the missing quest be checked.
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [this] { return !server.requestsTo("/v0/user/quest/finishUserQuest").empty(); }));
    EXPECT_TRUE(support::settleMainThread(server));
    EXPECT_EQ(overlay, (std::vector<std::string>{"show", "hide"}));
    EXPECT_EQ(server.requestsTo("/v0/user/quest/finishUserQuest").size(), 1u);
    EXPECT_EQ(user.getQuestNormalList(101, 1, 3), nullptr) << "the finished quest is handed in";
    // The accepted finish raises the day's count on a player object shared by all tests, so it is
    // set back here, and the quest table is emptied in the same place.
    user.questClearCount = 0;
    GameManager::getInstance().quests().questNormalList.clear();
}

// Rewards wait in a pending list where entries of the same kind and index are added up: 4 and 6 of
// kind 3, index 305 become one entry of 10, so four settings leave three entries. The check then
// turns kind 3 into counts for quest type 4 and kind 2 into counts for quest type 3; the numbering
// of rewards and quest types is not the same.
TEST_F(GameSceneCountersTest, RewardsMergeByKindAndIndexAndOnlyHeroesAndItemsReachTownQuests) {
    takeQuest(101, 2, 1, 4, 305, 50);
    takeQuest(101, 2, 2, 3, 7, 50);
    scene()->battleAchievementsRewardSetting(3, 305, 4);
    scene()->battleAchievementsRewardSetting(1, 1, 500);
    scene()->battleAchievementsRewardSetting(3, 305, 6);
    scene()->battleAchievementsRewardSetting(2, 7, 3);
    ASSERT_EQ(scene()->getPendingRewards().size(), 3u);
    EXPECT_EQ(scene()->getPendingRewards()[0].count, 10);

    scene()->battleAchievementsRewardCheck();
    EXPECT_TRUE(scene()->getPendingRewards().empty()) << "the currency entry goes too";
    // Each merged entry is sent as one count, 10 and 3. The entry of 500 from kind 1 matches no
    // town quest and leaves no request.
    EXPECT_EQ(townPutsSettled(), (std::vector<TownPut>{{101, 2, 1, 10}, {101, 2, 2, 3}}));
}

// Registers kills first and counts them all in one check. On a boss floor (5) three registrations
// of one add up to 3; on a last-boss floor (6) the second registration changes nothing, so that
// entry stays at 1. The check hands each entry's whole count on, which makes 3 + 1 = 4 for the
// kill counters.
TEST_F(GameSceneCountersTest, BulkKillsOfABossFloorReportTheirWholeCountToEachKillCounter) {
    tableMonster(620)->setSize(0);
    InfoQuestDaily* kills = daily(1, 0, 100);
    // Index 104 counts boss kills and 101 ordinary ones, next to index 1, which counts any kill.
    // All three have a target of 100, so none completes and the toasts play no part here.
    InfoQuestDaily* kindKills = daily(104, 0, 100);
    InfoQuestDaily* otherKind = daily(101, 0, 100);
    InfoAchievement* killAchievement = achievement(1, 100, 0);
    auto* bossGuild = new InfoGuildQuest();
    bossGuild->setIdx(4);
    bossGuild->setCount(100);
    GameManager::getInstance().guild().guildQuestList.adopt(bossGuild);
    takeQuest(101, 3, 1, 1, 620, 50);
    for (int i = 0; i < 3; ++i) scene()->battleAchievementsMonsterSetting(5, 620, 1);
    // A last-boss floor's entry keeps the count of its first registration.
    scene()->battleAchievementsMonsterSetting(6, 620, 1);
    scene()->battleAchievementsMonsterSetting(6, 620, 1);
    ASSERT_EQ(scene()->getPendingKills().size(), 2u);
    EXPECT_EQ(scene()->getPendingKills()[0].count, 3);
    EXPECT_EQ(scene()->getPendingKills()[1].count, 1);

    // The argument says whether the dungeon was cleared without fighting. It is false here, so
    // each counter takes part; the next case compares both values.
    scene()->battleAchievementsMonsterCheck(false);
    EXPECT_TRUE(scene()->getPendingKills().empty());
    // 3 from the boss floor, 1 from the last-boss floor.
    EXPECT_EQ(kills->getCount(), 4);
    EXPECT_EQ(kindKills->getCount(), 4) << "both floors count as boss kills";
    EXPECT_EQ(otherKind->getCount(), 0);
    EXPECT_EQ(killAchievement->getCount(), 4);
    EXPECT_EQ(bossGuild->getProgress(), 4) << "the guild's boss kills";
    GameManager::getInstance().guild().guildQuestList.clear();
    // The same monster from two kinds of floor is two entries, and each is reported by itself: 3
    // and then 1 instead of a single 4.
    EXPECT_EQ(townPutsSettled(), (std::vector<TownPut>{{101, 3, 1, 3}, {101, 3, 1, 1}}));
}

// Two ordinary kills and three boss kills are registered in each row. After a fight the guild
// counts both, 2 and 3; when the dungeon was cleared without fighting the ordinary ones are
// dropped for the guild and the three boss kills remain. The daily quest for ordinary kills moves
// by 2 in both rows.
TEST_F(GameSceneCountersTest, ADungeonClearedWithoutFightingCountsOnlyItsBossKillsForTheGuild) {
    tableMonster(630)->setSize(0);
    tableMonster(620)->setSize(0);
    const auto guildQuest = [](int type) {
        auto* quest = new InfoGuildQuest();
        quest->setIdx(type);
        quest->setCount(100);
        GameManager::getInstance().guild().guildQuestList.adopt(quest);
        return quest;
    };
    InfoGuildQuest* ordinaryGuild = guildQuest(1);
    InfoGuildQuest* bossGuild = guildQuest(4);
    InfoQuestDaily* ordinaryKind = daily(101, 0, 100);
    const struct {
        bool cleared;
        int ordinaryGuild;
        int bossGuild;
    } cases[] = {{true, 0, 3}, {false, 2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cleared);
        // The guild and daily records live through both rows and keep adding up, so each row
        // compares the change against the value it started from.
        const int ordinaryBefore = ordinaryGuild->getProgress();
        const int bossBefore = bossGuild->getProgress();
        const auto dailyBefore = ordinaryKind->getCount();
        // Two ordinary monsters of a battle tile and three of a boss floor.
        scene()->battleAchievementsMonsterSetting(1, 630, 2);
        scene()->battleAchievementsMonsterSetting(5, 620, 3);
        scene()->battleAchievementsMonsterCheck(c.cleared);
        EXPECT_EQ(ordinaryGuild->getProgress() - ordinaryBefore, c.ordinaryGuild);
        EXPECT_EQ(bossGuild->getProgress() - bossBefore, c.bossGuild);
        EXPECT_EQ(ordinaryKind->getCount() - dailyBefore, 2) << "the kind's daily quest counts either way";
    }
    GameManager::getInstance().guild().guildQuestList.clear();
}

// Here kills are counted as they happen. The first kill of monster 640 on floor kind 6 creates an
// entry and moves the counters; the second finds the entry and is ignored, so they stay at 1.
// Floor kind 5 makes a separate entry, which brings the total kills to 2 while the last-boss
// counter stays at 1.
TEST_F(GameSceneCountersTest, ALastBossKilledAgainOnItsFloorIsNeitherCountedNorApplied) {
    tableMonster(640)->setSize(0);
    InfoQuestDaily* kills = daily(1, 0, 100);
    InfoQuestDaily* lastBosses = daily(3, 0, 100);
    InfoAchievement* lastBossAchievement = achievement(3, 100, 0);
    scene()->battleAchievementsMonsterSettingSync(6, 640);
    scene()->battleAchievementsMonsterSettingSync(6, 640);
    EXPECT_EQ(kills->getCount(), 1);
    EXPECT_EQ(lastBosses->getCount(), 1);
    EXPECT_EQ(lastBossAchievement->getCount(), 1);
    ASSERT_EQ(scene()->getSyncKills().size(), 1u);
    EXPECT_EQ(scene()->getSyncKills()[0].count, 1);
    // The same boss on a boss floor is another entry, counted on its own.
    scene()->battleAchievementsMonsterSettingSync(5, 640);
    EXPECT_EQ(kills->getCount(), 2);
    EXPECT_EQ(lastBosses->getCount(), 1) << "a boss floor is no last-boss floor";
    EXPECT_EQ(scene()->getSyncKills().size(), 2u);
    // Empties the list of kills that still wait for a report, so the next case does not start with
    // this case's entries on the shared scene.
    scene()->battleAchievementsMonsterCheckAllSync();
}

// One counter per mission type is compared with the targets of all missions of that type. It goes
// from 4 to 11 in one step, which passes 5 and 10 but not 20, so two toasts appear in order of
// target. Each target passed counts, not only the one landed on.
TEST_F(GameSceneCountersTest, WeeklyMissionsToastEachTargetCrossedAndShareOneCounter) {
    UserInfo& user = UserInfo::getInstance();
    // Missions count only for the week in force, so the player's week has to equal the week index
    // of the rows added below.
    user.weekMissionIdx = 1;
    setting(E_SETTING::WEEKLY_EVENT_CLOSE, 5);
    for (int target : {5, 10, 20}) {
        auto* mission = new InfoWeekMission();
        mission->setWeekIdx(1);
        mission->setEventType(2);
        mission->setEventIdx(target);
        mission->setEventCount(target);
        mission->setTitleKey("wk_" + std::to_string(target));
        GameManager::getInstance().quests().weekMissionList.adopt(mission);
    }
    user.setWeekMissionCount(2, 4);
    // The alarm is switched off first, so that finding it on afterwards can only come from the
    // completed missions.
    GameSceneUI::getInstance()->setMailAlarm(false);

    scene()->addUserWeekMissionCount(2, 7);
    EXPECT_EQ(user.getWeekMissionCount(2), 11);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Weekly Goal 5 done", "Weekly Goal 10 done"}));
    EXPECT_TRUE(GameSceneUI::getInstance()->getMailAlarm());

    // A type without a mission this week is not counted at all.
    scene()->addUserWeekMissionCount(3, 7);
    EXPECT_EQ(user.getWeekMissionCount(3), 0);
}

// Type 6 holds a level reached and keeps the larger value: 30 with 25 stays 30, with 40 becomes
// 40. Type 1 adds: 30 and 25 make 55. The callback and the toast come when a count passes the
// target of 50 from below, so a record that starts at 50 neither moves nor calls back.
TEST_F(GameSceneCountersTest, AchievementsAddOrKeepTheLargerAndCallBackOnlyOnCompletion) {
    struct Case {
        int type;
        std::int64_t start;
        int amount;
        std::int64_t after;
        bool completes;
    };
    const Case cases[] = {
        {6, 30, 25, 30, false},  // a level reached: the larger value stays
        {6, 30, 40, 40, false},
        {6, 30, 60, 60, true},
        {1, 30, 25, 55, true},   // an ordinary type adds
        {1, 30, 5, 35, false},
        {1, 50, 5, 50, false},   // already complete: unchanged and no callback
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.start << " +" << c.amount);
        // Each row adds a record, and two rows may share an index. Emptying the table keeps the
        // count from also moving the record of the row before.
        GameManager::getInstance().quests().achievementList.clear();
        InfoAchievement* record = achievement(c.type, 50, c.start);
        toasts.clear();
        int calls = 0;
        scene()->addUserAchievementCount(c.type, c.amount, [&calls] { ++calls; });
        EXPECT_EQ(record->getCount(), c.after);
        EXPECT_EQ(calls, c.completes ? 1 : 0);
        EXPECT_EQ(toasts, c.completes ? std::vector<std::string>{"Achievement 1: Hunter"} : std::vector<std::string>{});
    }
}

// One count reaches three records of index 9. Today's goes to 3 of 3 and the week's to 3 of 2, so
// both complete in the same call, yet the player sees one toast and the callback runs once. The
// month's record at 3 of 100 only moves.
TEST_F(GameSceneCountersTest, DailyQuestsCompletedTogetherShowOneToastAndCallBackOnce) {
    InfoQuestDaily* today = daily(9, 0, 3);
    InfoQuestDaily* week = daily(9, 1, 2);
    InfoQuestDaily* month = daily(9, 2, 100);
    int calls = 0;
    scene()->addUserDailyQuestCount(9, 3, [&calls] { ++calls; });
    EXPECT_EQ(today->getCount(), 3);
    EXPECT_EQ(week->getCount(), 3);
    EXPECT_EQ(month->getCount(), 3);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Daily 1: Daily 9"}));
    EXPECT_EQ(calls, 1);

    // Complete quests stay as they are; nothing new completes, so no callback.
    scene()->addUserDailyQuestCount(9, 1, [&calls] { ++calls; });
    EXPECT_EQ(today->getCount(), 3);
    // The month's record goes on to 4 while the full one stays at 3, which shows that completion
    // is judged per record and not for the index as a whole.
    EXPECT_EQ(month->getCount(), 4);
    EXPECT_EQ(calls, 1);
}

// An event quest is announced when its count equals the target after the step, not when it has
// passed it: 9 + 3 = 12 against 10 is silent, 7 + 3 = 10 is announced. The count itself is not
// capped and goes on to 15.
TEST_F(GameSceneCountersTest, AnEventQuestIsAnnouncedOnlyWhenItLandsOnItsTarget) {
    UserInfo& user = UserInfo::getInstance();
    user.addEvent(1, 7, true, 3600);
    ASSERT_TRUE(user.isEvent(7));
    auto* quest = new InfoEventQuest();
    quest->setEventIdx(7);
    quest->setIdx(1);
    quest->setQuestType(3);
    quest->setQuestIdx1(4);
    quest->setQuestCount(10);
    quest->setDesc("eq_desc");
    quest->setCurrentCount(9);
    GameManager::getInstance().eventRewards().eventQuestList.adopt(quest);
    // Asks for exactly the same play but belongs to event 8, which the player does not have. It
    // shows that the running event is checked before the quest's type and indices.
    auto* otherEvent = new InfoEventQuest();
    otherEvent->setEventIdx(8);
    otherEvent->setQuestType(3);
    otherEvent->setQuestIdx1(4);
    otherEvent->setQuestCount(10);
    GameManager::getInstance().eventRewards().eventQuestList.adopt(otherEvent);

    // 9 + 3 passes over the target of 10: counted, not announced (this case expected a toast
    // here before).
    scene()->countEventQuests(3, 4, 0, 3);
    EXPECT_EQ(quest->getCurrentCount(), 12);
    EXPECT_EQ(otherEvent->getCurrentCount(), 0) << "an event that is not running";
    EXPECT_TRUE(toasts.empty());
    scene()->countEventQuests(3, 4, 0, 3);
    EXPECT_EQ(quest->getCurrentCount(), 15);
    EXPECT_TRUE(toasts.empty()) << "a later amount never announces it";

    quest->setCurrentCount(7);
    scene()->countEventQuests(3, 4, 0, 3);
    // The number in the text is the quest's first index, 4, and not its target of 10.
    EXPECT_EQ(toasts, (std::vector<std::string>{"[Event 7] Reach 4"}));
    // An absolute type that stays on its target is not announced again.
    quest->setQuestType(17);
    // The quest stands at 10 and type 17 stores a value instead of adding, so this call leaves it
    // at 10. The list of toasts keeps its one entry because nothing changed.
    scene()->countEventQuests(17, 4, 0, 10);
    EXPECT_EQ(toasts.size(), 1u);
}

// Counting and announcing follow different rules. While event 46 runs, each row whose type and
// indices match moves by the amount, whatever its day. A toast needs more: the day must be open
// and the count must land on the target, so day 3 goes to 1 of 1 silently and the row already at 1
// of 1 goes to 2 silently.
TEST_F(GameSceneCountersTest, NewcomerQuestsCountWhileTheirEventRunsAndAnnounceOnlyOnAnOpenDay) {
    struct Quest {
        const char* what;
        int type;
        int key;
        int day;
        int target;
        int before;
        bool received;
        int after;
        bool announced;
    };
    // Day 1's day quest received opens day 2; day 3 stays shut.
    const Quest quests[] = {
        {"today's quest reaching its target", 3, 6, 1, 2, 1, false, 2, true},
        {"an open later day", 3, 6, 2, 1, 0, false, 1, true},
        {"a day not yet open counts silently", 3, 6, 3, 1, 0, false, 1, false},
        {"passing over the target is not reaching it", 3, 6, 1, 1, 1, false, 2, false},
        {"another key", 3, 7, 1, 1, 0, false, 0, false},
        {"the received day quest", 6, 1, 1, 1, 1, true, 1, false},
    };
    // Keeps the records in the order of the table above, so that rows[i] and quests[i] describe
    // the same quest in the loops below. The records themselves are owned by internQuestList.
    std::vector<InfoEventQuest*> rows;
    int idx = 0;
    for (const Quest& q : quests) {
        auto* quest = new InfoEventQuest();
        quest->setIdx(++idx);
        quest->setEventIdx(46);
        quest->setCategory(q.day);
        quest->setQuestType(q.type);
        quest->setQuestIdx1(q.key);
        // The second index is the same for all rows and equals the third argument of the counting
        // call, so that the first index alone decides which rows match.
        quest->setQuestIdx2(1);
        quest->setQuestCount(q.target);
        quest->setCurrentCount(q.before);
        quest->setIsReward(q.received);
        quest->setDesc("eq_desc");
        GameManager::getInstance().eventRewards().internQuestList.adopt(quest);
        rows.push_back(quest);
    }

    // Without the newcomer event nothing moves.
    scene()->addInfoInternQuestCount(3, 6, 1, 1);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->getCurrentCount(), quests[i].before) << quests[i].what;

    UserInfo::getInstance().addEvent(1, 46, true, 3600);
    // Through the scene's entry, which the message replies reach too.
    scene()->addInfoInternQuestCount(3, 6, 1, 1);
    // The expected list is built from the rows marked as announced, which gives two equal texts:
    // both matching quests have 6 as their first index.
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(quests[i].what);
        EXPECT_EQ(rows[i]->getCurrentCount(), quests[i].after);
        if (quests[i].announced) expected.push_back("[Event 46] Reach 6");
    }
    EXPECT_EQ(toasts, expected);

    // An amount of 0 announces nothing, even on a quest standing at its target.
    toasts.clear();
    scene()->addInfoInternQuestCount(3, 6, 1, 0);
    EXPECT_TRUE(toasts.empty());
    GameManager::getInstance().eventRewards().internQuestList.clear();
}

// The quest is of type 5 on tile 12, 7 with 2 of 3 done. A count of type 4 is ignored, one of type
// 5 makes it 3. Reaching the goal shows the toast, ends the town quests' auto-play, updates the
// box to "3/3" and sends the increment 1.
TEST_F(GameSceneCountersTest, TheMainQuestCountsWhereItsTypeAndPlaceMatchAndAnnouncesItsGoal) {
    UserInfo& user = UserInfo::getInstance();
    mainQuest(1, 5, 0, 3, 12, 7);
    user.mainQuestIdx = 1;
    user.mainQuestCount = 2;
    user.fieldX = 12;
    user.fieldY = 7;
    user.setNormalQuestAutoEnabled(true);

    scene()->addUserMainQuestCount(4, 0, 1);
    scene()->addUserMainQuestCount(5, 0, 1);
    EXPECT_EQ(user.mainQuestCount, 3);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Done: Story 1"}));
    EXPECT_FALSE(user.getNormalQuestAutoEnabled());
    QuestProgressNew* box = GameSceneUI::getInstance()->getMainQuestBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getCountLabel()->getString(), "3/3");
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !mainPuts().empty(); }));
    EXPECT_EQ(mainPuts(), (std::vector<unsigned>{1}));

    // At its goal the quest is clamped and nothing more is sent.
    user.mainQuestCount = 5;
    // With the count set to 5, above the goal of 3, a further count brings it back to 3. No second
    // request goes out, since there is no increment to report.
    scene()->addUserMainQuestCount(5, 0, 1);
    EXPECT_EQ(user.mainQuestCount, 3);
    EXPECT_EQ(mainPuts(), (std::vector<unsigned>{1}));
}

// Each try is drawn by itself against the rate. Rates of 100 and 0 are chosen because their
// outcome cannot depend on the random numbers: three tries give 3 and 0, and the loop over three
// seeds confirms it without fixing a sequence.
TEST_F(GameSceneCountersTest, TheMainQuestOfChanceCountsTheTriesItsRateLetsThrough) {
    struct Case {
        float per;
        int tries;
        int expected;
    };
    for (const Case& c : {Case{100.0f, 3, 3}, Case{0.0f, 3, 0}}) {
        SCOPED_TRACE(c.per);
        for (int seed : {1, 2, 3}) {
            platform::Random::seedEngine(static_cast<std::uint32_t>(seed));
            EXPECT_EQ(GameScene::drawSuccesses(c.per, c.tries), c.expected);
        }
    }
    UserInfo& user = UserInfo::getInstance();
    mainQuest(2, 4, 0, 10, 3, 3, 100.0f);
    user.mainQuestIdx = 2;
    user.mainQuestCount = 0;
    user.fieldX = 3;
    user.fieldY = 3;
    // Three tries at 100 percent count as 3 and go out as one request with the increment 3. The
    // second call, made one tile away, leaves no request of its own, which the final list of a
    // single 3 shows.
    scene()->addUserMainQuestCount(4, 0, 3);
    EXPECT_EQ(user.mainQuestCount, 3);
    // Away from the quest's place nothing counts.
    user.fieldX = 4;
    scene()->addUserMainQuestCount(4, 0, 3);
    EXPECT_EQ(user.mainQuestCount, 3);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !mainPuts().empty(); }));
    EXPECT_EQ(mainPuts(), (std::vector<unsigned>{3}));
}

}  // namespace

namespace {

using GameSceneRewardsTest = GameSceneCountersTest;

// Lists the paths of all requests in order of arrival, whatever their method. The level-up case
// uses it to check which of two reads was sent first, which a count per path could not tell.
std::vector<std::string> requestedPaths(const support::LoopbackServer& server) {
    std::vector<std::string> paths;
    for (const support::RecordedRequest& request : server.requests()) paths.push_back(request.path);
    return paths;
}

// For reward kind 10 the second value is the new level and the third the experience. Going from 9
// to 11 runs the whole sequence once: the tracking event, the package flag, the HUD effect, the
// level achievement, the mail alarm and two reads for offers. A repeat with level 11 only stores
// 650 as experience and redraws the top bar.
TEST_F(GameSceneRewardsTest, ALevelRiseRunsTheLevelUpSequenceOnceAndTheSameLevelOnlyStores) {
    UserInfo& user = UserInfo::getInstance();
    user.setAccountLevel(9);
    setting(E_SETTING::ACCOUNT_LEVEL_EFFECT, 10);
    auto* package = new InfoWeekPackage();
    package->setSellConditionLv(11);
    GameManager::getInstance().packages().levelList.adopt(package);
    // The key lives in the device's stored settings, which outlast a test. It is removed before
    // the call, so that finding it true can only come from this level rise, and removed again at
    // the end.
    platform::UserDefault::getInstance().deleteValueForKey("is_package_show");
    InfoAchievement* levels = achievement(6, 100, 0);
    server.route("GET", "/v0/limitpackagelist",
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            return proto::Createproto_readLimitPackageReply(fbb);
                                        })});
    server.route("GET", "/v0/npc/shop/readLimitPackagePayBack",
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            return proto::Createproto_readRubyPayBackReply(fbb);
                                        })});
    // The recorded event names belong to a singleton, so they are dropped first. The level is
    // padded to three digits: 11 is reported as "m_level_011".
    platform::AttributionKit::getInstance().reset();
    GameSceneUI* hud = GameSceneUI::getInstance();
    hud->setMailAlarm(false);

    scene()->setReward(10, 11, 500);
    EXPECT_EQ(user.getAccountLevel(), 11);
    EXPECT_EQ(user.getAccountExp(), 500);
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames(), (std::vector<std::string>{"m_level_011"}));
    EXPECT_TRUE(platform::UserDefault::getInstance().getBoolForKey("is_package_show", false));
    EXPECT_EQ(hud->getGameEffect()->getEffectType(), GameEffect::ACCOUNT_LEVELUP);
    // Index 6 is the achievement type that keeps the level reached, so the record jumps from 0 to
    // 11 instead of gaining 2.
    EXPECT_EQ(levels->getCount(), 11);
    EXPECT_TRUE(hud->getMailAlarm());
    // Both reads are sent at once, the timed offers' first; the paths end with the player.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return requestedPaths(server).size() >= 2; }));
    const std::vector<std::string> reads = requestedPaths(server);
    EXPECT_EQ(reads[0], "/v0/limitpackagelist/55");
    EXPECT_EQ(reads[1], "/v0/npc/shop/readLimitPackagePayBack/55");

    // The same level again only stores the experience and redraws the top bar.
    const int draws = hud->getTopInfoDraws();
    // The comparison with the number of draws from just before shows one redraw, and the list of
    // tracking events still has its single entry, so the level-up part did not run again.
    scene()->setReward(10, 11, 650);
    EXPECT_EQ(user.getAccountExp(), 650);
    EXPECT_EQ(hud->getTopInfoDraws(), draws + 1);
    EXPECT_EQ(platform::AttributionKit::getInstance().eventNames().size(), 1u);

    // The additive form takes its three values as level and experience too.
    scene()->addReward(10, 12, 0);
    // Adding level 12 to level 11 gives 12 and not 23: even the additive call sets the level for
    // this kind of reward.
    EXPECT_EQ(user.getAccountLevel(), 12);
    EXPECT_EQ(levels->getCount(), 12);

    platform::UserDefault::getInstance().deleteValueForKey("is_package_show");
    GameManager::getInstance().packages().levelList.clear();
    user.setAccountLevel(0);
    user.setAccountExp(0);
}

// Currency 4 is backed by item 401, and the two have to agree after each change. The first call
// sets both to 7. The second part covers equipment pieces, whose grade decides which daily quests
// they advance.
TEST_F(GameSceneRewardsTest, ItemBackedCurrenciesMoveTheirItemOnceAndHighGradesAdvanceTheirCounters) {
    auto* ticket = new InfoItem();
    ticket->setIdx(401);
    GameManager::getInstance().equipment().itemList.adopt(ticket);
    UserInfo& user = UserInfo::getInstance();
    scene()->setReward(1, 4, 7);
    EXPECT_EQ(user.getGoods(4), 7u);
    EXPECT_EQ(ticket->getCount(), 7u);
    // The item is moved away from the currency on purpose. Adding 7 then gives 12 for both, which
    // is 5 + 7, whereas adding to the currency's own 7 would give 14. The item's count is thus the
    // base, and it is raised once.
    ticket->setCount(5);
    scene()->addReward(1, 4, 7);
    EXPECT_EQ(ticket->getCount(), 12u);
    EXPECT_EQ(user.getGoods(4), 12u);

    struct Case {
        int grade;
        std::int64_t epicDaily;
        std::int64_t legendDaily;
    };
    // Grade 4 advances neither daily quest, grade 5 the one with index 11, and grade 6 both 11 and
    // 17. The tables are emptied for each row so that the counts start at 0.
    for (const Case& c : {Case{4, 0, 0}, Case{5, 1, 0}, Case{6, 1, 1}}) {
        SCOPED_TRACE(c.grade);
        GameManager::getInstance().quests().questDailyList.clear();
        GameManager::getInstance().quests().achievementList.clear();
        InfoQuestDaily* epic = daily(11, 0, 100);
        InfoQuestDaily* legend = daily(17, 0, 100);
        InfoAchievement* pieces = achievement(8, 100, 0);
        StructReward piece;
        piece.type = 5;
        piece.index = 7001;
        piece.count = 3;
        piece.grade = c.grade;
        // Pieces are told apart by their unique number, so the rows use 904, 905 and 906 and are
        // not taken for one piece received again.
        piece.uniqueId = 900u + static_cast<std::uint32_t>(c.grade);
        scene()->addReward(piece, false);
        EXPECT_EQ(epic->getCount(), c.epicDaily);
        EXPECT_EQ(legend->getCount(), c.legendDaily);
        EXPECT_EQ(pieces->getCount(), 1) << "one piece, whatever the count";
    }
    GameManager::getInstance().equipment().itemList.clear();
    user.setGoods(4, 0);
}

using GameSceneQuestBoxTest = GameSceneCountersTest;

// The limit is counted in UTF-16 units, where the emoji takes two. Fifteen letters fit, the
// sixteenth brings the dots. Thirteen letters and the emoji are exactly 15 units, so it is kept;
// after fourteen letters only one unit is left, so the whole emoji is dropped. A line break ends
// the text without adding dots.
TEST_F(GameSceneQuestBoxTest, TheBoxTextKeepsItsFirstLineAndFifteenUnitsWithoutSplittingAPair) {
    QuestProgressNew* box = GameSceneUI::getInstance()->getNormalQuestBox();
    ASSERT_NE(box, nullptr);
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO..."},
        {"Hunt\nthe wolves", "Hunt"},
        // The fifteenth unit would be the first half of a pair: the cut ends before it.
        {"ABCDEFGHIJKLMN\xF0\x9F\x98\x80xyz", "ABCDEFGHIJKLMN..."},
        {"ABCDEFGHIJKLM\xF0\x9F\x98\x80xyz", "ABCDEFGHIJKLM\xF0\x9F\x98\x80..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        box->setInfo(marker, c.text, 1, 5);
        EXPECT_EQ(box->getTitleLabel()->getString(), c.shown);
    }
}

// The shine is placed from the count label, so its position has to be worked out after the label
// has its new text: the label's right edge plus its width plus 50. The progress then picks the
// animation, one for 2 of 5 and the clear one for 5 of 5, both on track 1.
TEST_F(GameSceneQuestBoxTest, TheBarsShineStandsOnTheBarsBaseRightOfTheCountAndPlaysByProgress) {
    QuestProgressNew* box = GameSceneUI::getInstance()->getNormalQuestBox();
    ASSERT_NE(box, nullptr);
    // The label's width differs between "2/5" and "5/5", so the expected place is taken from the
    // label again in each pass and not kept as a fixed number.
    for (const auto& [count, animation] : {std::pair{2, "animation2"}, std::pair{5, "animation_clear2"}}) {
        SCOPED_TRACE(count);
        box->setInfo(marker, "Quest", count, 5);
        platform::SkeletonAnimation* shine = box->getBarSkeleton();
        ASSERT_NE(shine, nullptr);
        const ZubNode::ZubLabel* label = box->getCountLabel();
        EXPECT_FLOAT_EQ(shine->getPositionX(), label->getBoundingBox().getMaxX() + label->getContentSize().width + 50.0f);
        EXPECT_FLOAT_EQ(shine->getPositionY(), 0.0f);
        ASSERT_NE(shine->getCurrent(1), nullptr);
        EXPECT_EQ(shine->getCurrent(1)->getAnimationName(), animation);
    }
    // The boxes belong to the HUD, which is shared between tests. Clearing the box also ends its
    // hold on the marker quest, which the teardown releases.
    box->clearQuest();
}

// Both boxes get the same full quest of 5 of 5, and their done icons differ: number 2 for the main
// box, number 3 for the town quest box. The loop has to be visible as well as playing, since a
// hidden skeleton may still have its track set.
TEST_F(GameSceneQuestBoxTest, ADoneQuestShowsItsCountTheDoneIconAndTheClearLoop) {
    struct Case {
        QuestProgressNew* box;
        const char* icon;
    };
    GameSceneUI* hud = GameSceneUI::getInstance();
    for (const Case& c : {Case{hud->getMainQuestBox(), "battle_icon_quest_2.png"},
                          Case{hud->getNormalQuestBox(), "battle_icon_quest_3.png"}}) {
        ASSERT_NE(c.box, nullptr);
        SCOPED_TRACE(c.icon);
        c.box->setInfo(marker, "Quest", 5, 5);
        EXPECT_EQ(c.box->getCountLabel()->getString(), "5/5");
        EXPECT_EQ(c.box->getQuestIcon()->getSpriteFrameName(), c.icon);
        ASSERT_NE(c.box->getLoopSkeleton(), nullptr);
        EXPECT_TRUE(c.box->getLoopSkeleton()->isVisible());
        ASSERT_NE(c.box->getLoopSkeleton()->getCurrent(1), nullptr);
        EXPECT_EQ(c.box->getLoopSkeleton()->getCurrent(1)->getAnimationName(), "animation_clear");
        c.box->clearQuest();
    }
}

// The same tap leads to two places. At 1 of 5 it opens menu 4 and leaves auto-run off; at 5 of 5
// it switches auto-run on and asks first, and the walk begins only when the alert's button is
// pressed.
TEST_F(GameSceneQuestBoxTest, AMainBoxTapOpensTheMissionTabOrAsksToWalkToTheHandIn) {
    addTile(4, 4, 1);
    standAt(4, 4, 1);
    UserInfo& user = UserInfo::getInstance();
    InfoMainQuest* quest = mainQuest(3, 1, 1001, 5, 4, 4);
    quest->setChapterIdx(2);
    quest->setChapterNum(6);
    quest->setCompleteX(9);
    quest->setCompleteY(8);
    Language::SetTextTable(0, {{"common_647", "Hand in"}, {"common_2019", "Go"}, {"common_2713", "Walk there?"}});
    user.mainQuestIdx = 3;
    user.mainQuestCount = 1;
    GameSceneUI* hud = GameSceneUI::getInstance();
    hud->showMainQuestProgress();
    struct Alert {
        std::string title;
        std::string button;
        std::function<void()> pressed;
    };
    std::vector<Alert> alerts;
    // The button's action is stored and not run, which lets the case look at the state while the
    // alert is still open. It is moved into the record, because the parameter ends with this call.
    PacketManager::screens().alertWithButton = [&alerts](const std::string& title, const std::string&,
                                                         const std::string& button, std::function<void()> pressed) {
        alerts.push_back({title, button, std::move(pressed)});
    };

    hud->getMainQuestBox()->startCallback();
    EXPECT_EQ(hud->currentMenu, 4);
    EXPECT_FALSE(user.getMainQuestAutoEnabled());
    EXPECT_TRUE(alerts.empty());

    user.mainQuestCount = 5;
    // The box does not watch the player's count. It has to be drawn again after the count was
    // changed by hand, or the tap would still act on 1 of 5.
    hud->showMainQuestProgress();
    hud->getMainQuestBox()->startCallback();
    EXPECT_TRUE(user.getMainQuestAutoEnabled()) << "on while the alert shows";
    ASSERT_EQ(alerts.size(), 1u);
    // The title is put together from the quest's chapter 2, its number 6 and the hand-in text.
    EXPECT_EQ(alerts[0].title, "2-6 Hand in");
    EXPECT_EQ(alerts[0].button, "Go");
    // Pressing the button starts the walk from tile 4, 4 towards the hand-in place at 9, 8, seen
    // here as the direction of the next step. It is set back to -1 afterwards so that the shared
    // player does not keep walking.
    alerts[0].pressed();
    EXPECT_EQ(user.getLocalMoveDirection(), 8);
    user.setLocalMoveDirection(-1);
}

// The marker stands at its goal of 100, so a tap would hand it in, but the day's count of 3 has
// reached the limit of 3. The player gets the limit's message, and auto-play is off after the tap.
TEST_F(GameSceneQuestBoxTest, ANormalBoxTapOnACompleteQuestPastTheDaysCountEndsAutoPlay) {
    addTile(4, 4, 1);
    standAt(4, 4, 1);
    setting(E_SETTING::QUEST_COMPLETE_COUNT, 3);
    Language::SetTextTable(0, {{"common_1553", "Limit"}, {"common_421", "No more today"}});
    UserInfo& user = UserInfo::getInstance();
    user.questClearCount = 3;
    marker->setProgress(100);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Passing no quest leaves the choice to the HUD. The marker is the only town quest the player
    // has in this case, so it is the one shown.
    hud->showNormalQuestProgress(nullptr);
    std::vector<std::string> alerts;
    PacketManager::screens().alert = [&alerts](const std::string& title, const std::string& text) {
        alerts.push_back(title + "/" + text);
    };
    user.setNormalQuestAutoEnabled(false);
    hud->getNormalQuestBox()->startCallback();
    EXPECT_EQ(alerts, (std::vector<std::string>{"Limit/No more today"}));
    EXPECT_FALSE(user.getNormalQuestAutoEnabled());
    user.questClearCount = 0;
}

// Icons are laid out from the daily buff's frame to the left, each 12.5 beyond the edge of its
// neighbour, and a hidden one takes no place. While buff 1 is at 0, buff 2 stands next to the
// frame; when buff 1 comes back, it takes that place itself.
TEST_F(GameSceneQuestBoxTest, BuffIconsHideBelowASecondAndLineUpLeftOfEachOther) {
    UserInfo& user = UserInfo::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    user.setBuffTime(1, 0);
    user.setBuffTime(2, 61);
    user.setBuffTime(3, 300);
    // The second that passes here takes buff 2 from 61 to 60, which is shown as "1m". Starting
    // from 60 would leave less than a minute by the time the label is read.
    step(1.0f);
    EXPECT_FALSE(hud->getBuffIcon(1)->isVisible());
    ASSERT_NE(hud->getBuffLabel(1), nullptr);
    EXPECT_FALSE(hud->getBuffLabel(1)->isVisible());
    ASSERT_TRUE(hud->getBuffIcon(2)->isVisible());
    EXPECT_EQ(hud->getBuffLabel(2)->getString(), "1m");
    const platform::Rect frame = hud->getDailyBuffBackground()->getBoundingBox();
    const platform::Rect second = hud->getBuffIcon(2)->getBoundingBox();
    EXPECT_FLOAT_EQ(hud->getBuffIcon(2)->getPositionX(), frame.getMinX() - 12.5f);
    EXPECT_FLOAT_EQ(hud->getBuffIcon(2)->getPositionY(), frame.getMinY());
    EXPECT_FLOAT_EQ(hud->getBuffIcon(3)->getPositionX(), second.getMinX() - 12.5f);

    user.setBuffTime(1, 61);
    step(1.0f);
    EXPECT_TRUE(hud->getBuffIcon(1)->isVisible());
    EXPECT_FLOAT_EQ(hud->getBuffIcon(1)->getPositionX(), frame.getMinX() - 12.5f);
    for (int k = 1; k <= 3; ++k) user.setBuffTime(k, 0);
}

}  // namespace

namespace {

using GameSceneAdsTest = GameSceneCountersTest;

// Builds the server's answer to an ad report with any number of rewards of kind, index and count.
// The timer in it is the same for all: kind 11 with no cool time and a total of 600. Cases that
// look at the stored timer give the player other values, so a replaced timer would show.
std::string finishAdsReply(int result, const std::vector<std::tuple<int, int, int>>& rewards) {
    return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> list;
        for (const auto& [type, index, count] : rewards) {
            // FlatBuffers requires the inner table to be finished before the outer one is started,
            // so each reward is written first and then wrapped as a member of the union. The
            // offsets in list are valid only for this builder.
            const auto goods = proto::Createproto_goodsResource(fbb, type, index, count);
            list.push_back(proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                                goods.Union()));
        }
        const proto::proto_contentsTimerInfo timer(11, 3, 0, 600);
        return proto::Createproto_finishAdsReplyDirect(fbb, result, &timer, &list);
    });
}

// Sends the same ad report twice. Without a running ad pass it waits two seconds as an action on
// the HUD, then the reply adds 600 + 300 = 900 seconds to buff 1 and counts for the pass. With the
// pass it goes on the next frame, and this time the server refuses: a toast, the callback, and no
// change to buff or timer.
TEST_F(GameSceneAdsTest, TheAdReportWaitsTwoSecondsUnlessTheAdPassRunsAndItsReplyFeedsTheBuff) {
    Language::SetTextTable(0, {{"common_2701", "%d min of %s"}, {"common_3183", "Not yet"}});
    // The shop row of the ad pass exists from the start but has no days left on it. It is the
    // setDay(1) further down that makes the pass run, not the presence of the row.
    auto* adPass = new InfoShop();
    adPass->setIdx(4003);
    GameManager::getInstance().shop().shopList.adopt(adPass);
    std::vector<std::string> passes;
    PacketManager::screens().addUserPassQuestCount = [&passes](int type, int amount) {
        passes.push_back(std::to_string(type) + "+" + std::to_string(amount));
    };
    UserInfo& user = UserInfo::getInstance();
    user.setBuffTime(1, 100);
    server.route("POST", "/v3/user/resource/finishAds",
                 std::vector<support::ScriptedReply>{{200, finishAdsReply(127, {{4, 2001, 600}, {4, 2001, 300}})},
                                                     {200, finishAdsReply(10, {})}});
    // Reads the reports out of the recorded requests each time it is called, as pairs of timer
    // kind and the player's choice. The requests add up, so the second report is expected as a
    // size of 2 in the end and 1 before it is due.
    const auto adReports = [this] {
        std::vector<std::pair<int, int>> sent;
        for (const support::RecordedRequest& request : server.requests()) {
            if (request.path != "/v3/user/resource/finishAds") continue;
            const auto* body = flatbuffers::GetRoot<proto::proto_finishAds>(request.body.data());
            sent.emplace_back(body->resource_time_type(), body->ads_choice_type());
        }
        return sent;
    };
    int done = 0;

    // The HUD may already run actions of its own, so the wait is recognised as one more than
    // before and not as a fixed number.
    const std::size_t hudActions = scene()->getHud()->getNumberOfRunningActions();
    scene()->sendFinishAds(11, 2, false, GameScene::FinishAdsDone([&done] { ++done; }));
    ASSERT_EQ(scene()->getHud()->getNumberOfRunningActions(), hudActions + 1) << "the wait runs on the HUD";
    step(1.9f);
    // Used here for its side effect: the marker's round trip proves that anything sent earlier has
    // arrived, so an empty list of reports means that none was sent and not that it is still on
    // its way.
    EXPECT_EQ(townPutsSettled().size(), 0u);
    EXPECT_TRUE(adReports().empty()) << "no report before the wait is over";
    // Read while no report is out: the reply may be applied within the next frames already.
    const int before = user.getBuffTime(1);
    // The steps add up to 2.1 seconds, just past the wait of two, while the 1.9 before it stayed
    // just short.
    step(0.2f);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return done == 1; }));
    EXPECT_EQ(adReports(), (std::vector<std::pair<int, int>>{{11, 2}}));
    // The buff keeps counting down on the clock (at most one second more here); the reply adds
    // to what is left.
    const int left = user.getBuffTime(1) - 900;
    EXPECT_GE(left, before - 1);
    EXPECT_LE(left, before);
    EXPECT_EQ(toasts, (std::vector<std::string>{"10 min of ", "5 min of "}));
    EXPECT_EQ(passes, (std::vector<std::string>{"1016+1"}));

    // With the ad pass the report goes on the next frame; a refusal toasts, still calls back and
    // keeps the timer the player had, whatever timer its reply carries.
    adPass->setDay(1);
    toasts.clear();
    // These values differ from the refused reply's own timer in each field: cool time 40 against
    // 0, total 500 against 600, use count 1 against 3. If the refusal stored its timer, the checks
    // below would see it.
    user.setTimer(11, 40, 500, 1);
    const std::size_t passActions = scene()->getHud()->getNumberOfRunningActions();
    scene()->sendFinishAds(11, 2, false, GameScene::FinishAdsDone([&done] { ++done; }));
    EXPECT_EQ(adReports().size(), 1u) << "the wait of 0 is still an action of the HUD";
    ASSERT_EQ(scene()->getHud()->getNumberOfRunningActions(), passActions + 1);
    // The wait has a length of 0 but still needs a frame to end, so nothing is sent until the
    // scene has been stepped once.
    step(0.1f);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return done == 2; }));
    EXPECT_EQ(toasts, (std::vector<std::string>{"Not yet"}));
    EXPECT_EQ(user.getBuffTime(1), left + 900);
    const ContentsTimer* kept = user.getTimer(11);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getUseCount(), 1);
    EXPECT_EQ(kept->getTotalTime(), 500);
    user.setBuffTime(1, 0);
    GameManager::getInstance().shop().shopList.clear();
}

// Each row reports one timer kind and lets the server answer with the same or another. The
// answered kind decides what happens: 11 feeds the buff, 26, 40 and 48 hand the reward to the
// screen, 23 and 25 announce it by mail. The timer itself is stored under the reported kind.
TEST_F(GameSceneAdsTest, WhatFollowsAnAdGoesByTheAnsweredTimerKind) {
    Language::SetTextTable(0, {{"common_1017", "Notice"}, {"common_989", "Sent by mail"}, {"common_2701", "%d min"}});
    // Kind 40 is not fixed in the scene but named by a row of the tribe table. Without this row
    // the answer for 40 would have nothing to match.
    auto* tribe = new InfoTribe();
    tribe->setTribeAdsType(40);
    GameManager::getInstance().dungeons().tribeList.adopt(tribe);
    // With the ad pass the report goes at once.
    auto* adPass = new InfoShop();
    adPass->setIdx(4003);
    adPass->setDay(1);
    GameManager::getInstance().shop().shopList.adopt(adPass);
    std::vector<std::string> calls;
    std::vector<std::string> rewarded;
    MessageScreens& screens = PacketManager::screens();
    // Replacing this callback keeps the reward from reaching the player's records and shows
    // whether it was passed on at all, which is what separates the on-screen kinds from the mailed
    // ones.
    screens.addReward = [&rewarded](const StructReward& reward, bool) {
        rewarded.push_back(std::to_string(reward.type) + "/" + std::to_string(reward.index));
    };
    screens.alert = [&calls](const std::string& title, const std::string& text) { calls.push_back(title + "|" + text); };
    screens.setMailAlarm = [&calls](bool on) { calls.push_back(on ? "mail" : "mail off"); };
    screens.drawBattleScore = [&calls] { calls.push_back("score"); };
    screens.addUserPassQuestCount = [&calls](int type, int amount) {
        calls.push_back("pass " + std::to_string(type) + "+" + std::to_string(amount));
    };
    UserInfo& user = UserInfo::getInstance();
    // Each reply carries one reward, the buff item: the buff's timer turns it into buff time, the
    // kinds shown on screen take it as it is, a mailed one brings it with the mail.
    const std::vector<std::string> added{"4/2001"};
    const struct {
        int reported;
        int answered;
        std::vector<std::string> calls;
        std::vector<std::string> rewarded;
    } cases[] = {
        {11, 11, {"score", "pass 1016+1"}, {}},
        {25, 11, {"score", "pass 1016+1"}, {}},
        {26, 26, {"pass 1016+1"}, added},
        {48, 48, {"pass 1016+1"}, added},
        {40, 40, {"pass 1016+1"}, added},
        {25, 25, {"Notice|Sent by mail", "mail", "pass 1016+1"}, {}},
        {23, 23, {"Notice|Sent by mail", "mail"}, {}},
        {11, 25, {"Notice|Sent by mail", "mail", "pass 1016+1"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.reported) + " answered as " + std::to_string(c.answered));
        calls.clear();
        // The buff is emptied for each row, because a row answered with 11 leaves time on it and
        // the check for more than 0 would then hold for the next row too.
        user.setBuffTime(1, 0);
        const std::string reply = support::finishedBuffer([&c](flatbuffers::FlatBufferBuilder& fbb) {
            const auto goods = proto::Createproto_goodsResource(fbb, 4, 2001, 600);
            const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> list{proto::Createproto_totalResourceInfo(
                fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union())};
            const proto::proto_contentsTimerInfo timer(static_cast<std::uint8_t>(c.answered), 1, 30, 600);
            return proto::Createproto_finishAdsReplyDirect(fbb, 127, &timer, &list);
        });
        server.route("POST", "/v3/user/resource/finishAds", support::ScriptedReply{200, reply});
        // The callback writes to a local of this loop pass by reference, so the pass must not end
        // before the flag is set. The wait below sees to that.
        bool done = false;
        rewarded.clear();
        scene()->sendFinishAds(c.reported, 1, false, GameScene::FinishAdsDone([&done] { done = true; }));
        step(0.1f);
        ASSERT_TRUE(support::pumpMainThreadUntil([&done] { return done; }));
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(rewarded, c.rewarded);
        // The row that reports 25 and is answered as 11 gains buff time, and the one that reports
        // 11 and is answered as 25 does not, which is how the two kinds are told apart.
        EXPECT_EQ(user.getBuffTime(1) > 0, c.answered == 11) << "only the buff's timer feeds buff 1";
        const ContentsTimer* stored = user.getTimer(c.reported);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->getCoolTime(), 30) << "the reported advert's timer is stored";
    }
    user.setBuffTime(1, 0);
    GameManager::getInstance().shop().shopList.clear();
    GameManager::getInstance().dungeons().tribeList.clear();
}

// The answer as the frame hands it to the scene: a refusal or a missing result toasts, calls back
// with its code and uncovers, in that order, and leaves the advert's timer as the player had it.
TEST_F(GameSceneAdsTest, TheReplyHandlerToastsAFailureThenCallsBackAndUncovers) {
    // Results 10 and 13 have texts of their own; any other failure falls back to the format with
    // the number, so 5 becomes "Failed 5" and a missing reply, read as result 0, becomes "Failed
    // 0".
    Language::SetTextTable(0, {{"common_3183", "Not yet"}, {"common_3184", "Used up"}, {"common_1004", "Failed %d"}});
    std::vector<std::string> order;
    MessageScreens& screens = PacketManager::screens();
    screens.toast = [&order](const std::string& text) { order.push_back(text); };
    screens.hideLoading = [&order] { order.push_back("hide"); };
    screens.addUserPassQuestCount = [&order](int type, int) { order.push_back("pass " + std::to_string(type)); };
    UserInfo& user = UserInfo::getInstance();
    user.setTimer(11, 40, 500, 1);
    user.setBuffTime(1, 0);
    // The replies are kept in named strings because the table below stores bare pointers to their
    // bytes. A temporary would be gone before the loop reads it. The third one carries a reward,
    // to show that a failed answer does not hand it out.
    const std::string refused = finishAdsReply(10, {});
    const std::string usedUp = finishAdsReply(13, {});
    const std::string other = finishAdsReply(5, {{4, 2001, 600}});
    const struct {
        const char* body;
        std::vector<std::string> order;
    } cases[] = {
        {refused.data(), {"Not yet", "done 10", "hide"}},
        {usedUp.data(), {"Used up", "done 13", "hide"}},
        {other.data(), {"Failed 5", "done 5", "hide"}},
        {nullptr, {"Failed 0", "done 0", "hide"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order.front());
        order.clear();
        // The handler is called directly with the reply's bytes, so no request or frame is
        // involved and the order of toast, callback and overlay can be compared as one list.
        GameScene::recvFinishAds(c.body, 11, false, GameScene::FinishAdsResult([&order](int result) {
                                     order.push_back("done " + std::to_string(result));
                                 }));
        EXPECT_EQ(order, c.order);
        const ContentsTimer* kept = user.getTimer(11);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->getCoolTime(), 40);
        EXPECT_EQ(kept->getTotalTime(), 500);
        EXPECT_EQ(kept->getUseCount(), 1);
        // Stays at 0 in the row with result 5 as well, although its reply holds 600 seconds for
        // this buff.
        EXPECT_EQ(user.getBuffTime(1), 0);
    }
    // Timers belong to the shared player and are not reset by the teardown, so the values this
    // case gave kind 11 are cleared here.
    user.setTimer(11, 0, 0, 0);
}

}  // namespace

namespace {

using GameSceneFinishTest = GameSceneCountersTest;

// The callback tells whether the server took the finish. A missing quest sends nothing and does
// not call back. The first real finish is answered with 2 and gives false, and the quest stays
// with the player; the same quest sent again is answered with 0, gives true and is removed.
TEST_F(GameSceneFinishTest, ATownQuestFinishCallsBackWhetherTheServerTookItBehindTheLoadingOverlay) {
    const auto finishReply = [](std::uint8_t result) {
        return support::finishedBuffer([result](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_finishUserQuestReply(fbb, result);
        });
    };
    server.route("POST", "/v0/user/quest/finishUserQuest",
                 std::vector<support::ScriptedReply>{{200, finishReply(2)}, {200, finishReply(0)}});
    std::vector<std::string> overlay;
    MessageScreens& screens = PacketManager::screens();
    screens.showLoading = [&overlay] { overlay.push_back("show"); };
    screens.hideLoading = [&overlay] { overlay.push_back("hide"); };
    InfoQuestNormal* quest = takeQuest(101, 1, 3, 1, 501, 5);
    quest->setProgress(5);
    std::vector<bool> answers;
    // The same function object is passed to all three calls, so answers shows which of them called
    // back, and in what order.
    const GameScene::FinishDone record = [&answers](bool accepted) { answers.push_back(accepted); };

    scene()->sendFinishUserQuest(nullptr, false, true, record);
    EXPECT_TRUE(overlay.empty()) << "no quest, nothing shown or sent";
    scene()->sendFinishUserQuest(quest, false, true, record);
    // The overlay is up as soon as the call returns, before the reply is in. It comes down on a
    // refusal too, so the player can try again.
    EXPECT_EQ(overlay, (std::vector<std::string>{"show"}));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(overlay, (std::vector<std::string>{"show", "hide"}));

    scene()->sendFinishUserQuest(quest, false, true, record);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(UserInfo::getInstance().getQuestNormalList(101, 1, 3), nullptr) << "the finished quest is handed in";
}

// Finishing the main quest against the loopback server: the finish, then the offer reads.
class GameSceneMainQuestFinishTest : public GameSceneCountersTest {
protected:
    // Runs the base SetUp first, because the screens changed here are the ones its sign-in
    // installed. The player ends up on quest 30 with 3 of 3 done, ready to be finished, and quest
    // 31 exists as the one to move on to.
    void SetUp() override {
        GameSceneCountersTest::SetUp();
        offersOpened().clear();
        // The factory captures nothing, so it cannot reach the fixture and records into a static
        // list instead. It returns null, so no window is built and only the package number is
        // noted. The factory from before is kept for TearDown.
        previousFactory = GameScene::SetTimingPackagePopupFactory([](int packageId, bool) -> PopupBase* {
            offersOpened().push_back(packageId);
            return nullptr;
        });
        MessageScreens& screens = PacketManager::screens();
        screens.showLoading = [this] { overlay.push_back("show"); };
        screens.hideLoading = [this] { overlay.push_back("hide"); };
        // With no toast screen set, the steps after a finish go on at once. The case about waiting
        // sets its own callback here and decides itself when the toast is closed.
        screens.touchRewardToast = nullptr;
        screens.showRubyBackPopup = [this](InfoRubyPayBack& record) { payBacksShown.push_back(record.getIdx()); };
        // The season pass read is left out: its quest is past every finish here.
        setting(E_SETTING::JUMPINGPASS_QUESTIDX, 1000);
        mainQuest(30, 1, 0, 3, 0, 0);
        mainQuest(31, 1, 0, 3, 0, 0);
        UserInfo& user = UserInfo::getInstance();
        user.mainQuestIdx = 30;
        user.mainQuestCount = 3;
    }
    // The popup factory is static and has to be put back by hand, since restoring the screens does
    // not touch it. The main quest table is emptied here too; the base fixture leaves it alone.
    void TearDown() override {
        GameScene::SetTimingPackagePopupFactory(previousFactory);
        PackageTables& packages = GameManager::getInstance().packages();
        packages.newTimingPackageList.clear();
        packages.specialLimitList.clear();
        packages.rubyPayBackList.clear();
        packages.rubyBackList.clear();
        GameManager::getInstance().story().mainQuestList.clear();
        GameManager::getInstance().story().mainEventList.clear();
        platform::Director::getInstance()->setDisplayStats(false);
        UserInfo::getInstance().setPrevMainQuestAutoState(false);
        // Only the cases that placed quest objects touch the scene's list of cells. The list is
        // cleared before the cells leave their parent, so the scene does not keep cells that are
        // no longer on the field.
        if (!questCells.empty()) {
            scene()->mainObjectCells.clear();
            for (CellMainObject* cell : questCells) cell->removeFromParent();
            questCells.clear();
        }
        // The records go after the cells that display them, so a cell never outlives the record it
        // was given.
        questRecords.clear();
        GameSceneCountersTest::TearDown();
    }

    // Keeps the object records alive for as long as their cells are on the field.
    // placeQuestObjects() gives up its own reference right after adding a record here.
    platform::RefVector<InfoMainObject> questRecords;
    // Borrowed pointers in the order of placing: the first cell is object 4, where quest 31 asks,
    // the second is object 5, where it is handed in. The field and the scene's list hold the
    // cells.
    std::vector<CellMainObject*> questCells;

    // A function-local static, because the popup factory has no access to the fixture. It outlives
    // each test, which is why SetUp empties it.
    static std::vector<int>& offersOpened() {
        static std::vector<int> opened;
        return opened;
    }
    // The mission tab's quest test switch turned on by its button, tag 7 (the tab reads the switch
    // only while the frame statistics show); the tab and the button are kept for the test's own taps.
    void turnQuestTestSwitchOn(LayerMission*& missions, ZubNode::ZubSpriteButton*& button) {
        // Results come back through reference parameters, because the ASSERT macros may only be
        // used in a function that returns nothing. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE, or they would go on with null pointers after a failure here.
        missions = dynamic_cast<LayerMission*>(GameSceneUI::getInstance()->getMenuLayer(4));
        ASSERT_NE(missions, nullptr);
        platform::Director::getInstance()->setDisplayStats(true);
        button = ZubNode::ZubSpriteButton::createSprite("zub/white_pixel.png", {});
        ASSERT_NE(button, nullptr);
        button->setTag(7);
        // The button is not part of the tab; it only carries the tag that onClick_Test() looks at.
        // The cases reuse it and change its tag to press the other test buttons.
        missions->onClick_Test(button);
        ASSERT_TRUE(missions->isQuestTestSwitchOn());
    }
    // Quest 31, asking at object 4 and handed in at object 5, taken with nothing counted yet.
    static InfoMainQuest* takeQuest31AtObjects() {
        InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(31);
        // The function returns a value, so a fatal assertion is not possible here. It notes the
        // failure and returns null, and callers check the result with ASSERT_NE.
        EXPECT_NE(quest, nullptr);
        if (quest == nullptr) return nullptr;
        // Quest 31 comes from SetUp with type 1 and a goal of 3. Target 4 and hand-in 5 are the
        // indices of the objects that placeQuestObjects() puts on the field.
        quest->setQuestIdx(4);
        quest->setCompleteIdx(5);
        UserInfo::getInstance().mainQuestIdx = 31;
        UserInfo::getInstance().mainQuestCount = 0;
        return quest;
    }
    // The field's cells of main objects 4 and 5, both of quest 31, with their markers drawn; the
    // fixture takes them off the field again, also after a failed assertion.
    void placeQuestObjects() {
        for (int idx : {4, 5}) {
            auto* record = new InfoMainObject();
            record->setIdx(idx);
            record->setQuestIdx(31);
            questRecords.pushBack(record);
            // The record now belongs to questRecords, so the reference from new is dropped at
            // once. An assertion that fails further down then leaves nothing behind that TearDown
            // does not know of.
            record->release();
            CellMainObject* cell = CellMainObject::create();
            ASSERT_NE(cell, nullptr);
            cell->setInfo(record);
            scene()->getFieldGround()->addChild(cell);
            // Being a child of the ground makes the cell part of the field, but the redraw goes
            // through this list. A cell that is missing from it would keep the marker it had.
            scene()->mainObjectCells.pushBack(cell);
            questCells.push_back(cell);
        }
        // Draws the markers once for the player's current quest and count. The cases change one of
        // the two afterwards and check what moved.
        scene()->drawFieldEvent();
    }
    // The skeletons of a main-story object and of its quest marker, kept for the whole process: the
    // first test to read one decides it for the rest, so each is the one every program writes.
    void writeMainObjectSkeletons() {
        resources.write("res/mainquest/main_obj.json", testing_support::kMainObjectSkeleton);
        resources.write("res/ui/town/condition_icon.json", testing_support::kConditionSkeleton);
    }

    // Result 0 accepts the finish, and next is the quest the player is moved to. Another result
    // leaves the quest where it is, as in answerFinish(1, 30), which the talk box cases use to
    // press again and again on quest 30.
    void answerFinish(std::uint8_t result, int next) {
        server.route("POST", "/v0/user/mainQuest/finishUserMainQuest",
                     support::ScriptedReply{200, support::finishedBuffer([result, next](flatbuffers::FlatBufferBuilder& fbb) {
                                                return proto::Createproto_finishMainQuestReply(fbb, result, next, 0);
                                            })});
    }
    // The offer reads answer that offers 1 to 4 and pay-backs 1 to 3 are running.
    void answerOfferReads() {
        server.route("GET", "/v0/limitpackagelist/55",
                     support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                // Each entry is an offer's index with 60 seconds
                                                // left. An offer that exists in the table but not in
                                                // this list counts as expired, which is how the case
                                                // with offer 6 works.
                                                const std::vector<proto::proto_limitPackageInfo> open{
                                                    {1, 60}, {2, 60}, {3, 60}, {4, 60}};
                                                return proto::Createproto_readLimitPackageReplyDirect(fbb, &open);
                                            })});
        server.route("GET", "/v0/npc/shop/readLimitPackagePayBack/55",
                     support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                std::vector<flatbuffers::Offset<proto::proto_payBackInfo>> list;
                                                for (int idx : {1, 2, 3})
                                                    list.push_back(proto::Createproto_payBackInfo(fbb, idx, 60));
                                                return proto::Createproto_readRubyPayBackReplyDirect(fbb, &list);
                                            })});
    }
    // An offer needs two rows: the timing row names the quest and the package, and the sales row
    // with the same package number makes the package available. addOffer(1, 5, 30, 901) stands for
    // offer 1, of type 5, opening package 901 when quest 30 is finished.
    static void addOffer(int idx, int type, int quest, int package) {
        auto* offer = new InfoNewTimingPackage();
        offer->setIdx(idx);
        offer->setType(type);
        offer->setValue1(quest);
        offer->setPackageID(package);
        GameManager::getInstance().packages().newTimingPackageList.adopt(offer);
        auto* sold = new InfoWeekPackage();
        sold->setPackageType(PackageTables::kSpecialLimitType);
        sold->setPackageIdx(package);
        sold->setSellCount(1);
        GameManager::getInstance().packages().specialLimitList.adopt(sold);
    }
    // Built like an offer, from a pay-back row and a sales row joined by the package number, but
    // in tables of their own. The order of the calls matters, since the table is walked from its
    // last row.
    static void addPayBack(int idx, int type, int quest, int package) {
        auto* record = new InfoRubyPayBack();
        record->setIdx(idx);
        record->setTypeNumber(type);
        record->setValue1(quest);
        record->setPackageId(package);
        GameManager::getInstance().packages().rubyPayBackList.adopt(record);
        auto* sold = new InfoWeekPackage();
        sold->setPackageIdx(package);
        sold->setSellCount(1);
        GameManager::getInstance().packages().rubyBackList.adopt(sold);
    }
    // Compares only the start of the path, so that paths ending in the player's number are counted
    // too. An argument that is the start of several paths would count them all.
    std::size_t sentTo(const std::string& path) const {
        std::size_t count = 0;
        for (const support::RecordedRequest& request : server.requests()) count += request.path.rfind(path, 0) == 0 ? 1 : 0;
        return count;
    }

    // The factory in place before SetUp, put back by TearDown so that later tests open real
    // windows again.
    GameScene::TimingPackagePopupFactory previousFactory = nullptr;
    std::vector<std::string> overlay;
    std::vector<int> payBacksShown;
};

// A finish from quest 30 to 31 sets off all that follows it: the event quest for finishing 30
// counts one, the offer reads are sent, the offers naming 30 open and one pay-back is shown.
// Auto-run, remembered as on, starts again on the new quest; at 0 of 3 that means opening menu 4.
TEST_F(GameSceneMainQuestFinishTest, AFinishedQuestCountsItsEventOpensItsOffersAndItsLastPayBackAndResumesAutoRun) {
    addTile(4, 4, 1);
    standAt(4, 4, 1);
    UserInfo& user = UserInfo::getInstance();
    user.addEvent(1, 7, true, 3600);
    auto* finishedEvent = new InfoEventQuest();
    finishedEvent->setEventIdx(7);
    finishedEvent->setQuestType(16);
    finishedEvent->setQuestIdx1(30);
    finishedEvent->setQuestCount(5);
    GameManager::getInstance().eventRewards().eventQuestList.adopt(finishedEvent);
    // Offers 1 and 3 name the finished quest; 2 another quest, 4 is of another type, and 6 has
    // no time left (the read answers 1 to 4 only).
    addOffer(1, 5, 30, 901);
    addOffer(2, 5, 29, 902);
    addOffer(3, 5, 30, 903);
    addOffer(4, 3, 30, 904);
    addOffer(6, 5, 30, 906);
    // The walk starts at the last pay-back: 3 names another quest, 2 is taken, 1 is never looked at.
    addPayBack(1, 5, 30, 801);
    addPayBack(2, 5, 30, 802);
    addPayBack(3, 5, 12, 803);
    answerFinish(0, 31);
    answerOfferReads();
    // The remembered state and not the current one decides whether auto-run goes on. It is used up
    // by the finish, as the check for false below shows.
    user.setPrevMainQuestAutoState(true);

    scene()->sendFinishUserMainQuest();
    EXPECT_EQ(overlay, (std::vector<std::string>{"show"}));
    // The offers and the pay-back come from two separate reads, so the wait asks for both results
    // before anything is compared.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !payBacksShown.empty() && offersOpened().size() >= 2; }));

    EXPECT_EQ(user.mainQuestIdx, 31);
    EXPECT_EQ(finishedEvent->getCurrentCount(), 1);
    // Offers 3 and 1 open in this order because the table is walked backwards. Offer 2 names quest
    // 29, 4 is of type 3, and 6 is missing from the server's answer.
    EXPECT_EQ(offersOpened(), (std::vector<int>{903, 901})) << "walked from the table's last offer";
    EXPECT_EQ(payBacksShown, (std::vector<int>{2}));
    EXPECT_EQ(overlay, (std::vector<std::string>{"show", "hide"}));
    EXPECT_FALSE(user.getPrevMainQuestAutoState());
    EXPECT_EQ(GameSceneUI::getInstance()->currentMenu, 4) << "auto-run starts again on a quest not reached";
    EXPECT_EQ(sentTo("/v0/user/mainQuest/finishUserMainQuest"), 1u);
    user.clearEvents();
}

// The steps after a finish form a chain: the story, then the reward toast, then the store prompts
// and the chapter pass read. Each link waits for the callback of the one before. The case holds
// both callbacks back and runs them by hand to see that nothing gets ahead.
TEST_F(GameSceneMainQuestFinishTest, ThePromptsAndTheChapterPassReadWaitForTheStoryAndTheRewardToast) {
    addTile(4, 4, 1);
    standAt(4, 4, 1);
    // Quest 31 opens with a story, and a chapter pass starts at it.
    auto* story = new InfoMainEvent();
    story->setIdx(31);
    story->setType(0);
    story->setDesc("line");
    GameManager::getInstance().story().mainEventList.adopt(story);
    auto* chapter = new InfoChapterPass();
    chapter->setStartQuest(31);
    chapter->setEndQuest(40);
    GameManager::getInstance().passes().chapterPassList.adopt(chapter);
    server.route("GET", "/v0/user/chapterPass/info/55",
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            return proto::Createproto_readChapterPassReplyDirect(fbb, 1, 3, false, nullptr);
                                        })});
    answerFinish(0, 31);
    answerOfferReads();
    std::vector<std::string> steps;
    std::function<void()> storyEnded;
    std::function<void()> toastClosed;
    MessageScreens& screens = PacketManager::screens();
    // Returning true says that a story is being shown, so the scene has to wait for ended. The
    // callback is moved into a local of the case, which then plays the player who reads the story
    // to its end.
    screens.showStoryLayer = [&](int, std::function<void()> ended) {
        steps.push_back("story");
        storyEnded = std::move(ended);
        return true;
    };
    screens.touchRewardToast = [&](const std::string&, const std::vector<int>&, const std::vector<int>&,
                                   const std::vector<int>&, bool, std::function<void()> closed) {
        steps.push_back("toast");
        toastClosed = std::move(closed);
    };
    screens.showStorePrompts = [&](int finished) { steps.push_back("prompts " + std::to_string(finished)); };

    scene()->sendFinishUserMainQuest();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return storyEnded != nullptr; }));
    storyEnded();
    ASSERT_TRUE(toastClosed);
    // Settling before the check makes the 0 below meaningful: a chapter pass read sent too early
    // would have been recorded by now.
    EXPECT_TRUE(support::settleMainThread(server));
    EXPECT_EQ(steps, (std::vector<std::string>{"story", "toast"}));
    EXPECT_EQ(sentTo("/v0/user/chapterPass/info"), 0u) << "the chapter pass is read once the toast is closed";

    toastClosed();
    // The prompts get 30, the quest just finished, although the player already stands on 31.
    EXPECT_EQ(steps, (std::vector<std::string>{"story", "toast", "prompts 30"}));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return sentTo("/v0/user/chapterPass/info") == 1; }));
    EXPECT_TRUE(support::settleMainThread(server));
    GameManager::getInstance().passes().chapterPassList.clear();
}

// Three replies leave the player on quest 30. Result 8 with the same quest is a goal not reached
// and brings an alert; result 3 and a reply that cannot be read show none. In each row the overlay
// comes down and the pending mark is lifted, since a mark left standing would block the next
// finish.
TEST_F(GameSceneMainQuestFinishTest, AFinishThatDoesNotMoveTheQuestOnOnlyTakesTheOverlayDown) {
    Language::SetTextTable(0, {{"common_650", "Not there yet"}, {"common_1004", "Error %d"}});
    std::vector<std::string> alerts;
    PacketManager::screens().alert = [&alerts](const std::string&, const std::string& text) { alerts.push_back(text); };
    addOffer(1, 5, 30, 901);
    answerOfferReads();
    const struct {
        const char* what;
        support::ScriptedReply reply;
        std::vector<std::string> alerts;
    } cases[] = {
        {"a goal not reached", {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
             return proto::Createproto_finishMainQuestReply(fbb, 8, 30, 1);
         })}, {"Not there yet"}},
        {"a refusal", {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
             return proto::Createproto_finishMainQuestReply(fbb, 3);
         })}, {}},
        {"an unreadable reply", {200, "not a reply"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        overlay.clear();
        alerts.clear();
        server.route("POST", "/v0/user/mainQuest/finishUserMainQuest", c.reply);
        scene()->sendFinishUserMainQuest();
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return overlay.size() >= 2; }));
        EXPECT_EQ(overlay, (std::vector<std::string>{"show", "hide"}));
        EXPECT_EQ(alerts, c.alerts);
        EXPECT_EQ(UserInfo::getInstance().mainQuestIdx, 30);
        EXPECT_FALSE(PacketManager::getInstance()->isMainQuestFinishPending()) << "a later finish can be sent";
    }
    EXPECT_EQ(sentTo("/v0/limitpackagelist"), 0u) << "nothing follows a finish that did not move on";
    EXPECT_TRUE(offersOpened().empty());
}

// The finished quest is worked out from the new one, 31 giving 30. For the lowest int that
// subtraction would overflow, so the number is taken as it is. The prompts still run and the
// overlay still comes down, which an overflow on the way could prevent.
TEST_F(GameSceneMainQuestFinishTest, AFinishIntoTheLowestQuestNumberStillFollowsWithThePromptsAndTheOverlayDown) {
    answerFinish(0, std::numeric_limits<int>::min());
    answerOfferReads();
    std::vector<int> prompted;
    PacketManager::screens().showStorePrompts = [&prompted](int finished) { prompted.push_back(finished); };

    scene()->sendFinishUserMainQuest();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return overlay.size() >= 2; }));
    EXPECT_TRUE(support::settleMainThread(server));
    EXPECT_EQ(overlay, (std::vector<std::string>{"show", "hide"}));
    // The lowest number has no quest before it: the finished quest is taken as that one.
    EXPECT_EQ(prompted, std::vector<int>{std::numeric_limits<int>::min()});
    EXPECT_EQ(UserInfo::getInstance().mainQuestIdx, std::numeric_limits<int>::min());
}

// With the switch on and the statistics shown, finishing moves the player from 30 to 31 on the
// device alone: the count starts at 0, both kinds of auto-play end and the overlay stays away.
// Hiding the statistics makes the same call go to the server, although the switch itself was not
// turned back.
TEST_F(GameSceneMainQuestFinishTest, TheMissionTabsTestSwitchMovesTheQuestOnWithoutTheServer) {
    Language::SetTextTable(0, {{"common_646", "Next quest"}});
    std::vector<std::string> alerts;
    PacketManager::screens().alert = [&alerts](const std::string& title, const std::string&) { alerts.push_back(title); };
    LayerMission* missions = nullptr;
    ZubNode::ZubSpriteButton* testSwitch = nullptr;
    ASSERT_NO_FATAL_FAILURE(turnQuestTestSwitchOn(missions, testSwitch));
    UserInfo& user = UserInfo::getInstance();
    user.setMainQuestAutoEnabled(true);
    user.setNormalQuestAutoEnabled(true);

    scene()->sendFinishUserMainQuest();
    EXPECT_EQ(user.mainQuestIdx, 31);
    EXPECT_EQ(user.mainQuestCount, 0);
    EXPECT_EQ(alerts, (std::vector<std::string>{"Next quest"})) << "the new quest has no story to show";
    EXPECT_FALSE(user.getMainQuestAutoEnabled());
    EXPECT_FALSE(user.getNormalQuestAutoEnabled());
    EXPECT_TRUE(overlay.empty());

    // With the statistics hidden the switch is not looked at: the finish goes to the server.
    platform::Director::getInstance()->setDisplayStats(false);
    answerFinish(0, 32);
    mainQuest(32, 1, 0, 3, 0, 0);
    // The local move reset the count to 0, so the new quest is filled to its goal of 3 before it
    // is finished.
    user.mainQuestCount = 3;
    scene()->sendFinishUserMainQuest();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return user.mainQuestIdx == 32; }));
    EXPECT_EQ(sentTo("/v0/user/mainQuest/finishUserMainQuest"), 1u);
}

// A kill moves the quest from 0 to 1 of 1. The hand-in object had no marker to show before and
// carries the complete marker right after the kill, without a new draw of the field by the test.
TEST_F(GameSceneMainQuestFinishTest, AKillThatReachesTheMainQuestsGoalMovesTheFieldsQuestMarker) {
    writeMainObjectSkeletons();
    // Quest 31 hunts monster 7001 once, asks at object 4 and is handed in at object 5.
    InfoMainQuest* quest = takeQuest31AtObjects();
    ASSERT_NE(quest, nullptr);
    quest->setQuestType(3);
    quest->setQuestCount(1);
    UserInfo& user = UserInfo::getInstance();
    ASSERT_NO_FATAL_FAILURE(placeQuestObjects());
    const std::vector<CellMainObject*>& cells = questCells;
    ASSERT_NE(cells[1]->getMarker(), nullptr);
    EXPECT_EQ(cells[1]->getMarker()->getTag(), CellMainObject::kMarkerNone);

    // The quest index names the monster of a kill quest.
    quest->setQuestIdx(7001);
    // Matches the quest because its type was set to 3 and its index to 7001 after the objects were
    // placed. While they were being placed the index was still 4, the number of the asking object.
    scene()->battleAchievementsMonsterSettingSync(1, 7001);
    EXPECT_EQ(user.mainQuestCount, 1);
    EXPECT_EQ(cells[1]->getMarker()->getTag(), CellMainObject::kMarkerComplete);
    EXPECT_TRUE(cells[1]->getMarker()->isVisible());
}

// A count sent while the player's quest has no record still redraws the field's markers.
TEST_F(GameSceneMainQuestFinishTest, ACountForAQuestWithoutARecordStillRedrawsTheFieldsMarkers) {
    writeMainObjectSkeletons();
    ASSERT_NE(takeQuest31AtObjects(), nullptr);
    ASSERT_NO_FATAL_FAILURE(placeQuestObjects());
    const std::vector<CellMainObject*>& cells = questCells;
    ASSERT_NE(cells[0]->getMarker(), nullptr);
    ASSERT_TRUE(cells[0]->getMarker()->isVisible());

    // Quest 99 is in no table, so the redraw finds no object for it and the marker of quest 31 has
    // to go. The count is raised to 1 all the same.
    UserInfo::getInstance().mainQuestIdx = 99;
    scene()->sendUpdateMainQuestCount(1);
    EXPECT_EQ(UserInfo::getInstance().mainQuestCount, 1);
    EXPECT_FALSE(cells[0]->getMarker()->isVisible());
}

// Uses the tab's own test buttons, told apart by the tag. At 0 of 3 the marker is at object 4; tag
// 6 fills the count to 3 and moves it to object 5; tag 5 puts the player on quest 1, and since
// neither object belongs to that, the marker disappears.
TEST_F(GameSceneMainQuestFinishTest, TheMissionTabsTestButtonsMoveTheFieldsQuestMarkers) {
    writeMainObjectSkeletons();
    LayerMission* missions = nullptr;
    ZubNode::ZubSpriteButton* button = nullptr;
    ASSERT_NO_FATAL_FAILURE(turnQuestTestSwitchOn(missions, button));
    ASSERT_NE(takeQuest31AtObjects(), nullptr);
    UserInfo& user = UserInfo::getInstance();
    ASSERT_NO_FATAL_FAILURE(placeQuestObjects());
    const std::vector<CellMainObject*>& cells = questCells;
    ASSERT_NE(cells[0]->getMarker(), nullptr);
    EXPECT_EQ(cells[0]->getMarker()->getTag(), CellMainObject::kMarkerTarget);
    EXPECT_EQ(cells[1]->getMarker()->getTag(), CellMainObject::kMarkerNone);

    // "Cnt": the goal is reached, so the hand-in object carries the marker now.
    button->setTag(6);
    missions->onClick_Test(button);
    EXPECT_EQ(user.mainQuestCount, 3);
    EXPECT_FALSE(cells[0]->getMarker()->isVisible());
    EXPECT_EQ(cells[1]->getMarker()->getTag(), CellMainObject::kMarkerComplete);
    EXPECT_TRUE(cells[1]->getMarker()->isVisible());

    // "OK" on quest 1, which names neither object.
    button->setTag(5);
    missions->onClick_Test(button);
    EXPECT_EQ(user.mainQuestIdx, 1);
    EXPECT_FALSE(cells[1]->getMarker()->isVisible());
}

}  // namespace

namespace {

using GameScenePassTest = GameSceneCountersTest;

// Missions of a pass are taken in order, and the one in force is the first that is not full. While
// mission 1 stands at 0 or 1 of 2, the others do not move. Type 1016 adds, so two counts fill it;
// the third goes to mission 2. Type 1006 stores the value reached, and 30 is capped at 25.
TEST_F(GameScenePassTest, OnlyTheSeasonPassMissionInForceMovesAndAFullOneIsAnnounced) {
    Language::SetTextTable(0, {{"str_pass_season", "Season\nPass"}, {"watch", "Watch %d"}, {"chapter", "Reach %d-%d"}});
    UserInfo& user = UserInfo::getInstance();
    user.setPassIdx(7);
    user.setPassType(1);
    const auto mission = [](int order, int type, int count) {
        auto* record = new InfoPass();
        record->setIdx(7);
        record->setOrder(order);
        record->setQuestType(type);
        record->setQuestCount(count);
        record->setQuestTitle(type == 1006 ? "chapter" : "watch");
        GameManager::getInstance().passes().passList.adopt(record);
        return record;
    };
    InfoPass* first = mission(1, 1016, 2);
    InfoPass* later = mission(2, 1016, 5);
    InfoPass* chapter = mission(3, 1006, 25);
    // A chapter mission's count names a main quest, here 25. The toast takes the chapter from that
    // record, giving "Reach 3-0": chapter 3, and 0 because the number within the chapter is not
    // set.
    mainQuest(25, 1, 0, 1, 0, 0)->setChapterIdx(3);

    scene()->addUserPassQuestCount(1016, 1, {});
    EXPECT_EQ(first->getQuestCurrent(), 1);
    EXPECT_TRUE(toasts.empty());
    scene()->addUserPassQuestCount(1006, 30, {});
    EXPECT_EQ(chapter->getQuestCurrent(), 0) << "not the mission in force";
    scene()->addUserPassQuestCount(1016, 1, {});
    // The line break in the pass's name becomes a space in the toast.
    EXPECT_EQ(toasts, (std::vector<std::string>{"[Season Pass] Watch 2"}));
    scene()->addUserPassQuestCount(1016, 1, {});
    EXPECT_EQ(first->getQuestCurrent(), 2);
    EXPECT_EQ(later->getQuestCurrent(), 1) << "the full mission is passed over";

    // Filled by hand so that the chapter mission, third in order, becomes the one in force.
    later->setQuestCurrent(5);
    scene()->addUserPassQuestCount(1006, 30, {});
    EXPECT_EQ(chapter->getQuestCurrent(), 25) << "a level reached is stored, capped at the count";
    EXPECT_EQ(toasts.back(), "[Season Pass] Reach 3-0");

    user.setPassIdx(0);
    user.setPassType(0);
    GameManager::getInstance().passes().passList.clear();
}

// Goes through the message instead of calling the scene's counter: the reply with result 127 is
// what counts the attempt. The creature pass keeps its index and type in fields of its own, and
// mission type 27 is the one a seal attempt feeds.
TEST_F(GameScenePassTest, ASealAttemptCountsForTheCreaturePassAndAnnouncesItsFullMission) {
    Language::SetTextTable(0, {{"str_pass_zuvuvor", "Creature\nPass"}, {"seal", "Try %d seals"}});
    UserInfo& user = UserInfo::getInstance();
    user.setZuvuvorPassIdx(9);
    user.setZuvuvorPassType(5);
    auto* tries = new InfoPass();
    tries->setIdx(9);
    tries->setOrder(1);
    tries->setQuestType(27);
    tries->setQuestCount(1);
    tries->setQuestTitle("seal");
    GameManager::getInstance().passes().passList.adopt(tries);
    server.route("POST", "/v0/user/pet/updateUserMonsterGrothLevel",
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            return proto::Createproto_updateUserMonsterGrothLevelResult(fbb, 127);
                                        })});

    bool answered = false;
    PacketManager::Pet::updateZazidudiLevel(3, 601, 0, [&answered](const char*) { answered = true; });
    // The count and the toast belong to the handling of the reply, so they are read only after the
    // message's callback has run.
    ASSERT_TRUE(support::pumpMainThreadUntil([&answered] { return answered; }));
    EXPECT_EQ(tries->getQuestCurrent(), 1);
    EXPECT_EQ(toasts, (std::vector<std::string>{"[Creature Pass] Try 1 seals"}));

    user.setZuvuvorPassIdx(0);
    user.setZuvuvorPassType(0);
    GameManager::getInstance().passes().passList.clear();
}

// The two event passes count only their own mission type, each while its event runs, and name
// themselves in the toast; a season pass that is not set does not stop them.
TEST_F(GameScenePassTest, EachEventPassCountsItsOwnTypeOnlyWhileItsEventRuns) {
    // Pass 21 counts type 99997 while event 60 runs, and pass 22 counts type 99998 while event 56
    // runs. With neither event both stay at 0; starting event 60 frees the first pass alone. The
    // toast takes its name from a separate text for each pass.
    Language::SetTextTable(0, {{"common_3209", "Event One"}, {"common_3130", "Event Two"}, {"watch", "Watch %d"}});
    UserInfo& user = UserInfo::getInstance();
    user.setEventPassIdx(21);
    user.setEventPass2Idx(22);
    const auto mission = [](int pass, int type) {
        auto* record = new InfoPass();
        record->setIdx(pass);
        record->setOrder(1);
        record->setQuestType(type);
        record->setQuestCount(2);
        record->setQuestTitle("watch");
        GameManager::getInstance().passes().passList.adopt(record);
        return record;
    };
    InfoPass* one = mission(21, 99997);
    InfoPass* two = mission(22, 99998);

    scene()->addUserPassQuestCount(99997, 1, {});
    scene()->addUserPassQuestCount(99998, 1, {});
    EXPECT_EQ(one->getQuestCurrent(), 0) << "event 60 is not running";
    EXPECT_EQ(two->getQuestCurrent(), 0) << "event 56 is not running";

    user.addEvent(1, 60, true, 3600);
    scene()->addUserPassQuestCount(99998, 1, {});
    EXPECT_EQ(two->getQuestCurrent(), 0) << "the second pass still waits for its own event";
    scene()->addUserPassQuestCount(99997, 2, {});
    EXPECT_EQ(one->getQuestCurrent(), 2);
    EXPECT_EQ(two->getQuestCurrent(), 0) << "a type counts for its own pass only";
    EXPECT_EQ(toasts, (std::vector<std::string>{"[Event One] Watch 2"}));

    user.addEvent(2, 56, true, 3600);
    scene()->addUserPassQuestCount(99998, 1, {});
    EXPECT_EQ(two->getQuestCurrent(), 1);
    // Type 1016 belongs to the season pass, which this player does not have. The call returns
    // without touching the event passes, although both events are running.
    scene()->addUserPassQuestCount(1016, 1, {});
    EXPECT_EQ(two->getQuestCurrent(), 1) << "any other type leaves the event passes alone";

    user.setEventPassIdx(0);
    user.setEventPass2Idx(0);
    user.clearEvents();
    GameManager::getInstance().passes().passList.clear();
}

// A guild quest counts until its goal; only an accepted one is announced, but the callback runs
// on completion either way.
TEST_F(GameScenePassTest, AGuildQuestAnnouncesItsGoalOnlyWhenAcceptedAndCallsBackEitherWay) {
    // With a goal of 3, two counts of 2 bring the accepted quest from 2 to 4, since the last step
    // is not capped. A further count is ignored. The second quest jumps to 5 and completes without
    // a toast or alarms, because it is not among the player's accepted quests, but its callback
    // runs.
    Language::SetTextTable(0, {{"common_91", "Guild: %s"}, {"gq_hunt", "Hunt"}, {"gq_give", "Give"}});
    std::vector<std::string> calls;
    MessageScreens& screens = PacketManager::screens();
    screens.setLayerMissionAlarms = [&calls] { calls.push_back("alarms"); };
    screens.missionTabVisible = [] { return true; };
    screens.drawGuildQuestList = [&calls](bool) { calls.push_back("list"); };
    const auto quest = [](int idx, const char* title) {
        auto* record = new InfoGuildQuest();
        record->setIdx(idx);
        record->setCount(3);
        record->setTitleKey(title);
        GameManager::getInstance().guild().guildQuestList.adopt(record);
        return record;
    };
    InfoGuildQuest* accepted = quest(1, "gq_hunt");
    InfoGuildQuest* open = quest(2, "gq_give");
    UserInfo& user = UserInfo::getInstance();
    // Accepting a quest means being in the player's own list; the table holds accepted and open
    // quests alike. The list is emptied at the end, before the table.
    user.guildQuests.pushBack(accepted);
    int done = 0;
    const GameScene::CountDone count = [&done] { ++done; };

    scene()->addUserGuildQuestCount(1, 2, count);
    EXPECT_EQ(accepted->getProgress(), 2);
    EXPECT_EQ(done, 0);
    // The visible quest list is redrawn for each count, complete or not. The alarms follow only
    // when an accepted quest is done, and after the redraw.
    EXPECT_EQ(calls, (std::vector<std::string>{"list"}));
    scene()->addUserGuildQuestCount(1, 2, count);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Guild: Hunt"}));
    EXPECT_EQ(calls, (std::vector<std::string>{"list", "list", "alarms"}));
    EXPECT_EQ(done, 1);
    scene()->addUserGuildQuestCount(1, 2, count);
    EXPECT_EQ(accepted->getProgress(), 4) << "a complete quest counts no further";
    EXPECT_EQ(done, 1);

    calls.clear();
    scene()->addUserGuildQuestCount(2, 5, count);
    EXPECT_EQ(toasts.size(), 1u) << "a quest the player has not accepted is not announced";
    EXPECT_EQ(calls, (std::vector<std::string>{"list"}));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(open->getProgress(), 5);
    scene()->addUserGuildQuestCount(3, 1, count);
    EXPECT_EQ(done, 2) << "no quest of that type";

    user.guildQuests.clear();
    GameManager::getInstance().guild().guildQuestList.clear();
}

}  // namespace

namespace {

// The talk box over a field object: tapped, it counts, tells or hands in the main quest that
// names the object.
class TalkBoxMainObjectTest : public GameSceneMainQuestFinishTest {
protected:
    // Stands an object with index 7 into the running scene at a known place. The cell is retained
    // because the fixture goes on using it and create() hands back an object that the autorelease
    // pool would otherwise end.
    void SetUp() override {
        GameSceneMainQuestFinishTest::SetUp();
        object.setIdx(7);
        object.setName("Well");
        cell = CellMainObject::create();
        cell->retain();
        cell->setInfo(&object);
        cell->setPosition(300.0f, 300.0f);
        platform::Director::getInstance()->getRunningScene()->addChild(cell);
        // Quest 30's talk scene: one narration line.
        auto* line = new InfoMainEvent();
        line->setIdx(30);
        line->setType(EventLayer::TYPE_TALK);
        line->setNum(1);
        line->setDesc("The well is dry.");
        GameManager::getInstance().story().mainEventList.adopt(line);
    }
    // Takes the cell out of the scene before giving up the reference, and both before the
    // fixture's own object record is destroyed, since the cell was given its address.
    void TearDown() override {
        cell->removeFromParent();
        cell->release();
        GameSceneMainQuestFinishTest::TearDown();
    }

    // Whether the talk scene started; a started one is skipped to its end, so input is back on.
    static bool talkSceneRan(EventLayer* story) {
        // This is more than a query: if the scene runs, it is played to its end. Left running, it
        // would keep input off, and the next press in a loop would not reach the box. The steps
        // leave time for the scene to come up and for its closing to finish.
        const bool ran = story->isPlaying() && story->getShownType() == EventLayer::TYPE_TALK;
        if (ran) {
            support::stepFor(1.0f);
            story->endLayer();
            support::stepFor(2.5f);
        }
        return ran;
    }

    // The box's press, as its tap area's click calls it.
    void tapTalkBox() {
        cell->showTalkBox();
        // The box is shared by the objects, so its owner is checked before the click. A box left
        // with another owner would act on that one's quest.
        ASSERT_EQ(cell->getTalkBox()->getOwner(), cell);
        cell->getTalkBox()->onClick();
    }

    // A finger put down and lifted where the player sees the box: the centre of its tap area,
    // through the engine's touch dispatch.
    static void touchAt(const platform::Vec2& point) {
        platform::EventDispatcher* touches = platform::Director::getInstance()->getEventDispatcher();
        // Began and ended carry the same touch number, which is how the dispatcher joins them into
        // one tap. Both are at the same point, so it is not taken for a drag.
        touches->injectTouchBegan(3, point);
        touches->injectTouchEnded(3, point);
    }
    static platform::Vec2 centreOf(const TalkBox* box) {
        const platform::Node* area = box->getButton();
        const platform::Size size = area->getContentSize();
        // The centre is given in the area's own coordinates and converted to the world's, so the
        // result holds wherever the box's owner stands.
        return area->convertToWorldSpace(platform::Vec2(size.width * 0.5f, size.height * 0.5f));
    }
    static void touchTalkBox(TalkBox* box) { touchAt(centreOf(box)); }

    // What a press did to quest 30 (goal 3): its count requests, its talk scene, its hand-in.
    struct TalkCase {
        const char* name;
        // The first four numbers set quest 30 up: its type, the object or NPC code it asks for,
        // the count it starts from and the code where it is handed in, 0 for none. The rest is
        // what one press should cause: the number of count requests, a talk scene, and a finish
        // request.
        int type;
        int target;
        int count;
        int finishAt;
        std::size_t puts;
        bool story;
        bool finish;
    };
    // Runs each row on the same quest and takes the way of pressing as a parameter, so direct
    // clicks and real touches share one set of checks. Count requests are compared as a difference
    // per row, finishes as a running total.
    void checkPresses(const std::vector<TalkCase>& cases, const std::function<void()>& press) {
        UserInfo& user = UserInfo::getInstance();
        InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(30);
        ASSERT_NE(quest, nullptr);
        EventLayer* story = GameSceneUI::getInstance()->getEventLayer();
        ASSERT_NE(story, nullptr);
        // A counted object stands on the quest's own tile.
        quest->setQuestX(user.fieldX);
        quest->setQuestY(user.fieldY);
        // Result 1 with quest 30 refuses the move, so a row that hands the quest in leaves the
        // player on 30 for the rows after it.
        answerFinish(1, 30);
        std::size_t finishes = 0;
        for (const TalkCase& c : cases) {
            SCOPED_TRACE(c.name);
            quest->setQuestType(c.type);
            quest->setQuestIdx(c.target);
            quest->setCompleteIdx(c.finishAt);
            user.mainQuestIdx = 30;
            user.mainQuestCount = c.count;
            const std::size_t putsBefore = mainPuts().size();
            press();
            if (c.finish) ++finishes;
            // Waits until no request is unanswered instead of waiting for a certain one, because
            // several rows expect none at all, and a request that should not be there must have
            // its chance to arrive.
            ASSERT_TRUE(support::pumpMainThreadUntil(
                [&] { return Global::Instance()->Web()->unansweredCount() == 0; }));
            EXPECT_EQ(mainPuts().size() - putsBefore, c.puts);
            EXPECT_EQ(talkSceneRan(story), c.story);
            EXPECT_EQ(sentTo("/v0/user/mainQuest/finishUserMainQuest"), finishes);
        }
    }

    // The NPC of town 3's quest board 1, number 2 (code 30102). It holds its record, which the
    // autorelease pool may end only after the case's body has returned.
    static TownNPC* questBoardNpc() {
        auto* record = new InfoNpc();
        record->setTownIdx(3);
        record->setNpcType(1);
        record->setNpcNum(2);
        // The NPC's code is put together from the record: town 3, type 1 and number 2 give 3 *
        // 10000 + 1 * 100 + 2 = 30102. Quests name the NPC by this code, in the target and in the
        // hand-in alike.
        TownNPC* npc = TownNPC::create(record);
        record->release();
        return npc;
    }

    // A plain member and not a counted object from a table. The cell works with its address, so a
    // case can change it and pass it to setInfo() again.
    InfoMainObject object;
    // Holds the reference taken in SetUp; released in TearDown.
    CellMainObject* cell = nullptr;
};

// A press counts when the target is this object, and hands in when the quest is full and its
// hand-in names this object. Being full is not enough elsewhere, as with hand-in 9, and standing
// at the hand-in is not enough at 1 of 3. The talk type counts and also plays the scene.
TEST_F(TalkBoxMainObjectTest, ATapCountsTellsOrHandsInOnlyTheQuestThatNamesTheObject) {
    // The object is 7.
    checkPresses({{"count quest on the object", 1, 7, 1, 0, 1, false, false},
                  {"talk quest on the object", 2, 7, 1, 0, 1, true, false},
                  {"count quest on another object", 1, 8, 1, 7, 0, false, false},
                  {"full quest handed in here", 1, 8, 3, 7, 0, false, true},
                  {"full quest handed in elsewhere", 1, 7, 3, 9, 0, false, false},
                  {"not full, handed in here", 5, 0, 1, 7, 0, false, false}},
                 [this] { tapTalkBox(); });
}

// The same presses as in the case before, but as touches through the dispatcher, so the box has to
// be visible, in the right place and ahead of the field's listener. The field sees none of the
// three taps and exactly one made 400 to the right of the box.
TEST_F(TalkBoxMainObjectTest, AFingerOnTheObjectsBoxReachesItAndTheFieldListenerBehindDoesNotSeeIt) {
    // The field's own touch listener (the tree's) sits at a fixed priority behind the scene's
    // nodes and lets touches through; a tap meant for the box must stop at the box.
    int fieldTouches = 0;
    auto* field = platform::EventListenerTouchOneByOne::create();
    field->setSwallowTouches(false);
    field->onTouchBegan = [&fieldTouches](platform::Touch*, platform::Event*) {
        ++fieldTouches;
        return true;
    };
    // A positive fixed priority is served after the listeners tied to nodes of the scene, so this
    // one sees a touch only if no node has swallowed it first.
    platform::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(field, 255);
    // The object has a look in every quest state, so it is drawn and can be touched.
    for (int state = 1; state <= 3; ++state) object.setQuestState(state, 1);
    cell->setInfo(&object);
    ASSERT_TRUE(cell->isVisible());
    checkPresses({{"count quest on the object", 1, 7, 1, 0, 1, false, false},
                  {"talk quest on the object", 2, 7, 1, 0, 1, true, false},
                  {"full quest handed in here", 1, 8, 3, 7, 0, false, true}},
                 [this] {
                     cell->showTalkBox();
                     touchTalkBox(cell->getTalkBox());
                 });
    EXPECT_EQ(fieldTouches, 0);

    // A finger beside the box reaches the field and counts nothing.
    UserInfo& user = UserInfo::getInstance();
    user.mainQuestCount = 1;
    InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(30);
    quest->setQuestType(1);
    quest->setQuestIdx(7);
    // The box's last tap has been answered by now, so the number of count requests is steady and
    // any further one would have to come from the touch beside the box.
    const std::size_t putsBefore = mainPuts().size();
    const platform::Vec2 centre = centreOf(cell->getTalkBox());
    touchAt(platform::Vec2(centre.x + 400.0f, centre.y));
    EXPECT_EQ(fieldTouches, 1);
    EXPECT_EQ(mainPuts().size(), putsBefore);
    EXPECT_EQ(user.mainQuestCount, 1);
    // The listener's callback refers to a local counter, so it has to be removed before the case
    // returns.
    platform::Director::getInstance()->getEventDispatcher()->removeEventListener(field);
}

// A bubble 100 wide would get a tap area 120 wide, standing out by 10 on each side because it is
// placed at half the bubble's size. Opacity 0 hides the button but leaves it touchable, whereas
// making it invisible would take it out of the touch handling.
TEST_F(TalkBoxMainObjectTest, TheTapAreaIsAnInvisibleButtonAFifthLargerThanTheBubbleAtItsCentre) {
    TalkBox* box = cell->getTalkBox();
    auto* button = dynamic_cast<ZubNode::ZubSpriteButton*>(box->getButton());
    ASSERT_NE(button, nullptr);
    EXPECT_FLOAT_EQ(button->getContentSize().width, 1.2f * box->getContentSize().width);
    EXPECT_FLOAT_EQ(button->getContentSize().height, 1.2f * box->getContentSize().height);
    EXPECT_FLOAT_EQ(button->getPositionX(), 0.5f * box->getContentSize().width);
    EXPECT_FLOAT_EQ(button->getPositionY(), 0.5f * box->getContentSize().height);
    EXPECT_EQ(button->getOpacity(), 0);
}

// An NPC is named by its code, here 30102. The talk step at 2 of 3 counts to 3 and so also hands
// in during the same press, while at 1 of 3 it only counts and talks. A quest of type 0 has
// nothing to count and is handed in at once. Type 1 does nothing at an NPC.
TEST_F(TalkBoxMainObjectTest, ATownNpcTapTalksThroughItsQuestAndHandsInOnlyWhenItsNameIsTheFinish) {
    TownNPC* npc = questBoardNpc();
    ASSERT_NE(npc, nullptr);
    // The NPC is not added to a scene in this case, so nothing but this reference would keep it
    // alive through the frames that the presses pump.
    npc->retain();
    ASSERT_EQ(npc->getNpcCode(), 30102);
    checkPresses({{"talk step on this NPC", 2, 30102, 1, 0, 1, true, false},
                  {"last talk step also hands in here", 2, 30102, 2, 30102, 1, true, true},
                  {"no condition, handed in here", 0, 0, 0, 30102, 0, false, true},
                  {"not full, handed in here", 1, 30102, 1, 30102, 0, false, false},
                  {"talk step on another NPC", 2, 30103, 1, 30103, 0, false, false}},
                 [npc] {
                     npc->showTalkBox();
                     ASSERT_EQ(npc->getTalkBox()->getOwner(), npc);
                     npc->getTalkBox()->onClick();
                     // Hidden after each press, so the next row has to show it again and set its
                     // owner anew.
                     npc->getTalkBox()->hide();
                     EXPECT_EQ(npc->getTalkBox()->getOwner(), nullptr) << "a hidden town box forgets its NPC";
                 });
    npc->release();
}

// Here the NPC stands in the running scene, since a touch can only find nodes that are part of it.
// After the rows the quest is set so that a press would count; touching the hidden box must then
// send nothing.
TEST_F(TalkBoxMainObjectTest, AFingerOnATownNpcsBoxReachesTheNpc) {
    TownNPC* npc = questBoardNpc();
    ASSERT_NE(npc, nullptr);
    npc->setPosition(600.0f, 500.0f);
    platform::Director::getInstance()->getRunningScene()->addChild(npc);
    checkPresses({{"talk step on this NPC", 2, 30102, 1, 0, 1, true, false},
                  {"no condition, handed in here", 0, 0, 0, 30102, 0, false, true},
                  {"talk step on another NPC", 2, 30103, 1, 30103, 0, false, false}},
                 [npc] {
                     npc->showTalkBox();
                     touchTalkBox(npc->getTalkBox());
                     npc->getTalkBox()->hide();
                 });
    // A hidden box takes no touch.
    UserInfo::getInstance().mainQuestCount = 1;
    InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(30);
    quest->setQuestType(2);
    quest->setQuestIdx(30102);
    const std::size_t putsBefore = mainPuts().size();
    // Uses the place where the box was last shown, so the touch would hit it if hiding did not
    // also stop it from taking touches.
    touchTalkBox(npc->getTalkBox());
    EXPECT_EQ(mainPuts().size(), putsBefore);
    npc->removeFromParent();
}

using GameSceneShortcutTest = GameSceneCountersTest;

// A content lock that opens at that account level; a new account is below every level but 0.
void lockRow(int idx, int level) {
    // The level also appears in the message for a closed lock: lockRow(35, 35) leads to "From
    // level 35". Rows are only added, so a case that wants an index to have another level clears
    // the table first.
    auto* row = new InfoContentLock();
    row->setIdx(idx);
    row->setUnlock_type(InfoContentLock::kAccountLevel);
    row->setUnlock_idx(level);
    GameManager::getInstance().guide().contentLockList.adopt(row);
}

// Each row sends a quest of one type to its place and checks the return value, the menu opened,
// the toast and the loading overlay. Only the closed crafting lock returns false; a type without a
// place and the closed pub still return true and leave the menu at 0.
TEST_F(GameSceneShortcutTest, AnEventQuestShortcutOpensItsPlaceOrAnswersWithTheClosedContentsMessage) {
    Language::SetTextTable(0, {{"common_1992", "From level %d"}, {"str_dungeon_pass_shortcuts", "Not in a dungeon"}});
    // Account-level locks: level 0 is open, 35 and 72 stay closed for a new account.
    // Only these rows: kind 7 must not reach lock 33 + 7.
    GameManager::getInstance().guide().contentLockList.clear();
    for (int idx : {16, 34, 69}) lockRow(idx, 0);
    lockRow(35, 35);
    // The two closed levels equal their lock numbers, so a message tells which lock was asked:
    // "From level 35" can only come from row 35.
    lockRow(72, 72);
    MessageScreens& screens = PacketManager::screens();
    int loadings = 0;
    screens.showLoading = [&loadings] { ++loadings; };
    struct Case {
        const char* name;
        int type, first, second;
        bool result;
        int menu;
        const char* toast;
        int loading;
    };
    const Case cases[] = {
        // Kind 7 is item crafting's lock, not 33 + 7; kind 2 asks for lock 35.
        {"equipment crafting, kind 7", 2, 0, 7, true, 2, nullptr, 0},
        {"equipment crafting, kind 2 closed", 2, 0, 2, false, 0, "From level 35", 0},
        {"item crafting", 13, 0, 0, true, 2, nullptr, 0},
        {"main quest list", 16, 0, 0, true, 4, nullptr, 0},
        {"heroes", 1, 0, 0, true, 1, nullptr, 0},
        // A closed pub-quest lock still closes the calling list, with the pub's own message.
        {"pub, quests closed", 17, 0, 0, true, 0, "From level 0", 0},
        {"a type with no place", 6, 0, 0, true, 0, nullptr, 0},
    };
    GameSceneUI* hud = GameSceneUI::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Menu, toasts and overlay count are set back for each row, because the HUD is shared and
        // a menu left open by the row before would pass for the result of this one.
        hud->currentMenu = 0;
        toasts.clear();
        loadings = 0;
        InfoEventQuest quest;
        quest.setQuestType(c.type);
        quest.setQuestIdx1(c.first);
        quest.setQuestIdx2(c.second);
        EXPECT_EQ(hud->goToEventQuest(&quest, false), c.result);
        EXPECT_EQ(hud->currentMenu, c.menu);
        if (c.toast != nullptr)
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        else
            EXPECT_TRUE(toasts.empty());
        EXPECT_EQ(loadings, c.loading);
    }

    // Both pub locks open: the pub is read behind the loading overlay and its reply moves the team in.
    GameManager::getInstance().guide().contentLockList.clear();
    for (int idx : {69, 72}) lockRow(idx, 0);
    // The pub's read is answered with an error, since this case looks only at the overlay going up
    // when the read is sent. Before, with lock 72 closed, no overlay was counted.
    server.route("GET", "/v1/user/pub", support::ScriptedReply{500, ""});
    InfoEventQuest pub;
    pub.setQuestType(17);
    EXPECT_TRUE(hud->goToEventQuest(&pub, false));
    EXPECT_EQ(loadings, 1);
    hud->currentMenu = 0;
}

// The fourth argument of standAt() puts the player inside a dungeon. Both dungeon types, 10 and
// 15, are then refused with the toast and false, and at the end the player is put back on the
// plain field.
TEST_F(GameSceneShortcutTest, AShortcutToADungeonIsRefusedInsideOne) {
    Language::SetTextTable(0, {{"str_dungeon_pass_shortcuts", "Not in a dungeon"}});
    addTile(4, 4, 1);
    standAt(4, 4, 1, 3);
    InfoEventQuest quest;
    for (int type : {10, 15}) {
        SCOPED_TRACE(type);
        toasts.clear();
        quest.setQuestType(type);
        EXPECT_FALSE(GameSceneUI::getInstance()->goToEventQuest(&quest, false));
        EXPECT_EQ(toasts, std::vector<std::string>{"Not in a dungeon"});
    }
    standAt(4, 4, 1);
}

// Only a closed dungeon-entry lock sends the player to the map; an open one, or none in the table,
// opens the dungeon entry.
TEST_F(GameSceneShortcutTest, ADungeonShortcutOpensTheDungeonEntryUnlessItsLockIsClosed) {
    // A missing lock row and a lock at level 0 both lead to the dungeon entry, and a lock at level
    // 3 leads to the world map instead. No toast appears even in the closed case, because the
    // player is shown where the dungeon is.
    std::vector<std::pair<int, bool>> joins;
    PacketManager::screens().showDungeonJoinPopup = [&joins](int type, bool world) { joins.emplace_back(type, world); };
    auto* map = dynamic_cast<WorldMapPopup*>(GameSceneUI::getInstance()->getPrebuilt("WorldMapPopup"));
    ASSERT_NE(map, nullptr);
    const struct {
        const char* name;
        int lockLevel;  // -1: no row for the lock
        bool opensEntry;
    } cases[] = {{"no lock row", -1, true}, {"lock open", 0, true}, {"lock closed", 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::getInstance().guide().contentLockList.clear();
        if (c.lockLevel >= 0) lockRow(3, c.lockLevel);
        joins.clear();
        toasts.clear();
        InfoEventQuest quest;
        quest.setQuestType(10);
        EXPECT_TRUE(GameSceneUI::getInstance()->goToEventQuest(&quest, false));
        EXPECT_TRUE(toasts.empty());
        if (c.opensEntry)
            EXPECT_EQ(joins, (std::vector<std::pair<int, bool>>{{0, false}}));
        else
            EXPECT_TRUE(joins.empty());
        // The map and the entry exclude each other, so the map has to be hidden in exactly those
        // rows where the entry opened.
        EXPECT_EQ(map->isVisible(), !c.opensEntry);
        map->hidePopup();
        // Hiding the map does not have to drop its selection, so the tile is cleared as well.
        // Otherwise the next row could find the place that the closed lock selected.
        map->selectTile(-1, -1, false);
    }
}

// The shortcuts whose windows take arguments reach them through the openers of the layer above.
TEST_F(GameSceneShortcutTest, ShortcutsOpenTheArenaLapTimesAHeroTheShopAndTheMapOnWhatTheQuestAsks) {
    // Each shortcut is checked by what its window received: a field number, a hero, a shop tab or
    // a map focus. Locks 23, 49, 50 and 60 are opened for them, while lock 3 is closed further
    // down, so that the dungeon shortcut has to go to the map.
    Language::SetTextTable(0, {{"common_1992", "From level %d"}});
    GameManager::getInstance().guide().contentLockList.clear();
    for (int idx : {23, 49, 50, 60}) lockRow(idx, 0);
    // Cleared battle fields: the easiest without a lap time is 103; 101 has one, 102 is not
    // cleared, 104 is a town.
    auto field = [this](int x, int tile, int type, int level, int state, int lapTime) {
        // State 2 stands for a cleared field here and type 2 for a town. Of the five fields, 101
        // is the lowest but has a lap time of 4000, 102 is only at state 1 and 104 is a town.
        // Between 103 at level 3 and 105 at level 5 the lower one is taken.
        InfoWorldMap* made = addTile(x, 40, type);
        made->setTileNum(tile);
        made->setLevel(level);
        made->setState(state);
        made->setLapTime(lapTime);
    };
    field(50, 105, 1, 5, 2, 0);
    field(51, 103, 1, 3, 2, 0);
    field(52, 101, 1, 1, 2, 4000);
    field(53, 102, 1, 2, 1, 0);
    field(54, 104, 2, 0, 2, 0);
    // The first dungeon's world field, which the map selects while the dungeon entry is closed.
    addTile(33, 20, 3);
    auto* hero = new InfoUnit();
    hero->setType(E_CHARACTER_TYPE::HERO);
    hero->setIdx(102);
    hero->setLevel(1);
    // The player owns hero 102 and no other, so the row asking for 777 has no hero to show. The
    // list is replaced by an empty one at the end.
    UserInfo::getInstance().setCharacters({hero});

    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* map = dynamic_cast<WorldMapPopup*>(hud->getPrebuilt("WorldMapPopup"));
    ASSERT_NE(map, nullptr);
    UnitPopup* heroWindow = UnitPopup::getInstance();
    ASSERT_NE(heroWindow, nullptr);
    // Looks the window up by name at the moment of the check, because such a window is made when
    // it is opened and taken away after each row. A pointer kept from before would not do.
    auto pushed = [hud](const char* name) { return hud->getPopup(name); };
    struct Case {
        const char* name;
        int type, first;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"lap times on the easiest cleared field without one", 19, 0,
         [&] {
             auto* board = dynamic_cast<WorldMapLabTimePopup*>(pushed(WorldMapLabTimePopup::kName));
             ASSERT_NE(board, nullptr);
             EXPECT_EQ(board->getTileNum(), 103);
             EXPECT_FALSE(board->getBestRecords());
             EXPECT_TRUE(board->isVisible());
         }},
        {"an owned hero's window", 22, 102,
         [&] {
             EXPECT_TRUE(heroWindow->isVisible());
             ASSERT_NE(heroWindow->getCurrentHero(), nullptr);
             EXPECT_EQ(heroWindow->getCurrentHero()->getIdx(), 102);
         }},
        {"a hero the player lacks opens nothing", 22, 777, [&] { EXPECT_FALSE(heroWindow->isVisible()); }},
        {"the integrated shop on its first tab", 20, 0,
         [&] {
             auto* shop = dynamic_cast<TownIntergrateShopPopup*>(pushed(TownIntergrateShopPopup::kName));
             ASSERT_NE(shop, nullptr);
             EXPECT_EQ(shop->getCategory(), 0);
         }},
        {"a shop quest of the integrated shop opens its second tab", 5, 8,
         [&] {
             auto* shop = dynamic_cast<TownIntergrateShopPopup*>(pushed(TownIntergrateShopPopup::kName));
             ASSERT_NE(shop, nullptr);
             EXPECT_EQ(shop->getCategory(), 1);
         }},
        {"the world map on the focus the quest names", 9, 2,
         [&] {
             EXPECT_TRUE(map->isVisible());
             EXPECT_EQ(map->getMode(), 0);
             EXPECT_EQ(map->getFocusSelector(), 2);
             EXPECT_EQ(map->getSelectedTileX(), -1);
         }},
        // Lock 3 is closed for a new account (level 3 below): the first dungeon's world field.
        {"the dungeon's world field while the dungeon entry is closed", 10, 0,
         [&] {
             EXPECT_TRUE(map->isVisible());
             EXPECT_EQ(map->getFocusSelector(), 0);
             EXPECT_EQ(map->getSelectedTileX(), 33);
             EXPECT_EQ(map->getSelectedTileY(), 20);
             EXPECT_TRUE(map->getSelectedTileFocused());
         }},
    };
    lockRow(3, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toasts.clear();
        InfoEventQuest quest;
        quest.setQuestType(c.type);
        quest.setQuestIdx1(c.first);
        EXPECT_TRUE(hud->goToEventQuest(&quest, false));
        EXPECT_TRUE(toasts.empty());
        // The row's check runs while the window is still open; everything the rows can open is
        // closed right afterwards, whether or not this row opened it.
        c.check();
        for (const char* name : {WorldMapLabTimePopup::kName, TownIntergrateShopPopup::kName})
            if (PopupBase* popup = pushed(name)) popup->removePopup();
        heroWindow->hidePopup();
        map->hidePopup();
        map->selectTile(-1, -1, false);
    }

    // A closed lap-time lock answers with its message and pushes no board.
    GameManager::getInstance().guide().contentLockList.clear();
    lockRow(60, 35);
    toasts.clear();
    InfoEventQuest lapTimes;
    lapTimes.setQuestType(19);
    // Returns true even though nothing opened: the message alone counts as the answer to this
    // shortcut. The crafting lock in the case before returns false instead.
    EXPECT_TRUE(hud->goToEventQuest(&lapTimes, false));
    EXPECT_EQ(toasts, std::vector<std::string>{"From level 35"});
    EXPECT_EQ(pushed(WorldMapLabTimePopup::kName), nullptr);
    UserInfo::getInstance().setCharacters({});
}

// Without a formation of the company arena on the device it is read first, behind the loading
// overlay; the arena's window opens on its list when the reply is in.
TEST_F(GameSceneShortcutTest, AnArenaShortcutReadsAMissingFormationBeforeTheArenaOpens) {
    // Counts the overlay going up and coming down separately, so the case can tell when a read was
    // sent and when it was answered. Both counters also include reads that the arena windows send
    // themselves.
    MessageScreens& screens = PacketManager::screens();
    int loadings = 0;
    int hidden = 0;
    screens.showLoading = [&loadings] { ++loadings; };
    screens.hideLoading = [&hidden] { ++hidden; };
    const std::string board = support::finishedBuffer(
        [](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_readArenaBoardReply(fbb, 127); });
    server.route("GET", "/v0/user/arenaRanking/readArenaBoard/55/3", support::ScriptedReply{200, board});
    server.route("GET", "/v0/user/arena/new/55", support::ScriptedReply{200, support::finishedBuffer([](auto& fbb) {
                                                                            return proto::Createproto_readNewArenaReply(fbb, 1);
                                                                        })});
    UserInfo& user = UserInfo::getInstance();
    // The whole case depends on the formation of kind 3 being missing, since an existing one would
    // open the arena without the read. TearDown clears the kinds again for the same reason.
    ASSERT_TRUE(user.getArenaLocations(3).empty());
    TownArenaPopup* arena = TownArenaPopup::shared();
    ASSERT_NE(arena, nullptr);
    // From a battle field the team also walks to the entered town, where the arena stands.
    addTile(10, 10, 1);
    addTile(12, 11, 2)->setState(2);
    auto* town = new InfoTown();
    town->setTownIdx(102);
    town->setWorldPosition(12, 11);
    GameManager::getInstance().world().townMap.adopt(102, town);
    standAt(10, 10, 1);
    const int movesBefore = scene()->getMoveAnimationStarts();
    InfoEventQuest quest;
    // The quest's first index is not the arena kind itself: index 1 selects kind 3 and index 2,
    // used further down, selects kind 1.
    quest.setQuestType(12);
    quest.setQuestIdx1(1);
    EXPECT_TRUE(GameSceneUI::getInstance()->goToEventQuest(&quest, false));
    // The town's entry has done its part once the call has returned: the move to 12, 11 is already
    // under way, as the next two checks show.
    GameManager::getInstance().world().townMap.clear();
    EXPECT_EQ(scene()->getMoveAnimationStarts(), movesBefore + 1);
    EXPECT_EQ(user.fieldX, 12);
    EXPECT_EQ(user.getArenaSelectType(), 3);
    EXPECT_EQ(loadings, 1);
    GameSceneUI* hud = GameSceneUI::getInstance();
    EXPECT_EQ(hud->getPopup(TownNewArenaPopup::kName), nullptr) << "not before the formation is read";
    // The window appears only when the formation's reply has been handled, which is why it was
    // still missing just after the call.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return hud->getPopup(TownNewArenaPopup::kName) != nullptr; }));
    EXPECT_EQ(hidden, 1);
    // The new arena's kind hands over to its own hub.
    EXPECT_EQ(arena->getTownIndex(), 301);
    EXPECT_EQ(arena->getShownArenaKind(), 3);
    hud->getPopup(TownNewArenaPopup::kName)->hidePopup();

    // An unreadable reply takes the overlay down and opens nothing.
    ASSERT_TRUE(user.getArenaLocations(1).empty());
    server.route("GET", "/v0/user/arenaRanking/readArenaBoard/55/1", support::ScriptedReply{200, "not a board"});
    quest.setQuestIdx1(2);
    // The player is already in the town this time, so the second shortcut needs no walk and only
    // the reading remains to be looked at.
    standAt(12, 11, 2);
    // The new arena hub's own read is answered first.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return hidden == loadings; }));
    // Taken after the hub's own read has ended and both counters agree, so that one more on each
    // side belongs to the reply that cannot be read.
    const int loadingsThen = loadings;
    EXPECT_TRUE(GameSceneUI::getInstance()->goToEventQuest(&quest, false));
    EXPECT_EQ(user.getArenaSelectType(), 1);
    EXPECT_EQ(loadings, loadingsThen + 1);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return hidden == loadingsThen + 1; }));
    EXPECT_FALSE(arena->isVisible());
    user.setArenaSelectType(0);
}

// The bingo window open on the HUD follows its mission as play advances it: every step redraws
// the mission, and the step that completes it reads the board again through the window.
TEST_F(GameSceneCountersTest, AnOpenBingoWindowRedrawsItsMissionAndReadsTheBoardWhenItCompletes) {
    // The mission asks for three fights. One fight gives "1/3" and 33 percent, rounded down. Two
    // more complete it: the gauge reads "CLEAR", the go-to button gives way to the flag, and the
    // player's selection is dropped while the window keeps showing mission 4.
    Language::SetTextTable(0, {{"bingo_m", "Win %d fights"}, {"event_%d_bottom", "Event %d"}, {"eq_desc", "%d"}});
    UserInfo& user = UserInfo::getInstance();
    InfoEventQuest* mission = addBingoMission(3, 3600, 4);
    user.setBingoBoadType(3);
    user.setBingoSelectIdx(4);
    GameSceneUI* hud = GameSceneUI::getInstance();
    BingoEventPopup* bingo = BingoEventPopup::create();
    ASSERT_NE(bingo, nullptr);
    hud->addPopup(bingo, false);
    ASSERT_EQ(hud->getPopup(BingoEventPopup::kName), bingo);
    openBingo(bingo, 4);
    // Opening the window has read the board already, so the reads caused by completing are counted
    // from here on.
    const int opened = bingoReads();

    scene()->countEventQuests(3, 4, 0, 1);
    EXPECT_EQ(bingo->getGaugeLabel()->getString(), "1/3");
    EXPECT_EQ(bingo->getGaugePercent(), 33);
    EXPECT_EQ(bingo->getMissionLabel()->getString(), "Win 3 fights");
    EXPECT_TRUE(bingo->getMoveButton()->isVisible());
    EXPECT_FALSE(bingo->getClearFlag()->isVisible());

    scene()->countEventQuests(3, 4, 0, 2);
    EXPECT_EQ(bingo->getGaugeLabel()->getString(), "CLEAR");
    EXPECT_EQ(bingo->getGaugePercent(), 100);
    EXPECT_FALSE(bingo->getMoveButton()->isVisible());
    EXPECT_TRUE(bingo->getClearFlag()->isVisible());
    EXPECT_EQ(user.getBingoSelectIdx(), 0);
    EXPECT_EQ(bingo->getSelectedQuestIdx(), 4) << "the window still shows the mission it cleared";
    EXPECT_TRUE(support::pumpMainThreadUntil([&] { return bingoReads() == opened + 1; }));

    // Closed, the scene reads the board itself.
    bingo->removePopup();
    ASSERT_EQ(hud->getPopup(BingoEventPopup::kName), nullptr);
    // The same mission is started over with the window gone, by setting its count to 0 and
    // selecting it again. The read that follows then has to come from the scene itself.
    mission->setCurrentCount(0);
    user.setBingoSelectIdx(4);
    scene()->countEventQuests(3, 4, 0, 3);
    EXPECT_TRUE(support::pumpMainThreadUntil([&] { return bingoReads() == opened + 2; }));
    user.setBingoBoadType(0);
    user.setBingoSelectIdx(0);
}

// Play counted through the scene's entry reaches the bingo mission only while its round runs; the
// count that completes it is announced, forgets the selection and reads the board again.
TEST_F(GameSceneCountersTest, TheRunningBingoMissionCompletesThroughTheScenesCountAndReadsTheBoard) {
    // A count reaches the mission only with board type 3. At type 2 three fights leave it at 0;
    // after that 2 + 1 complete it. The toast's number is the mission's goal of 3. The reply then
    // moves the board to type 4 with 60 seconds to wait.
    UserInfo& user = UserInfo::getInstance();
    InfoEventQuest* mission = addBingoMission(4, 60);

    // A rolled cell not yet confirmed counts nothing.
    user.setBingoBoadType(2);
    user.setBingoSelectIdx(4);
    scene()->addInfoEventQuestCount(3, 4, 0, 3);
    EXPECT_EQ(mission->getCurrentCount(), 0);
    EXPECT_TRUE(toasts.empty());

    user.setBingoBoadType(3);
    scene()->addInfoEventQuestCount(3, 4, 0, 2);
    EXPECT_EQ(mission->getCurrentCount(), 2);
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(user.getBingoSelectIdx(), 4);
    scene()->addInfoEventQuestCount(3, 4, 0, 1);
    EXPECT_EQ(toasts, std::vector<std::string>{"[Event 51] Reach 3"});
    EXPECT_EQ(user.getBingoSelectIdx(), 0);
    // First the request is waited for, then the state it brings. The wait on the board type has to
    // come before the left time is read, since both arrive with the same reply.
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return bingoReads() == 1; }));
    EXPECT_TRUE(support::pumpMainThreadUntil([&] { return user.getBingoBoadType() == 4; }));
    EXPECT_DOUBLE_EQ(user.getBingoLeftTime(), 60.0);
    user.setBingoBoadType(0);
    user.setBingoSelectIdx(0);
    user.setBingoLeftTime(0.0);
}

// The window's state comes from the board state the server last sent.
TEST_F(GameSceneCountersTest, TheBingoWindowShowsTheButtonAndPanelsOfEachBoardState) {
    // Each board type has its own set of button, text and panels. The description shows for 0 and
    // 1 and the mission from 2 on, so the two are never visible together. The button can be
    // pressed only at type 1 here, and the waiting panel belongs to type 4 alone.
    Language::SetTextTable(0, {{"common_3037", "Start"}, {"common_3040", "Confirm"}, {"common_869", "Running"},
                               {"common_3043", "Next in %s"}});
    UserInfo& user = UserInfo::getInstance();
    BingoEventPopup* bingo = BingoEventPopup::create();
    ASSERT_NE(bingo, nullptr);
    // The window is not added to the HUD in this case, so a reference is needed to keep it from
    // ending with the autorelease pool when frames are stepped.
    bingo->retain();
    struct Case {
        int board;
        bool desc, start, enabled;
        const char* name;
        const char* text;
        bool waiting;
    };
    const Case cases[] = {
        {0, true, false, false, nullptr, nullptr, false},
        {1, true, true, true, "START", "Start", false},
        // Without a rolled cell there is nothing to confirm.
        {2, false, true, false, "CONFIRM", "Confirm", false},
        {3, false, true, false, nullptr, "Running", false},
        {4, false, true, false, nullptr, "Running", true},
    };
    user.setBingoLeftTime(3700.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        user.setBingoBoadType(static_cast<std::uint8_t>(c.board));
        bingo->drawInfo();
        EXPECT_EQ(bingo->getDescLayer()->isVisible(), c.desc);
        EXPECT_EQ(bingo->getMissionLayer()->isVisible(), !c.desc);
        TextButton* start = bingo->getStartButton();
        EXPECT_EQ(start->isVisible(), c.start);
        // Whether the button is enabled is checked only where it is shown; for type 0 it is hidden
        // and its state has no meaning.
        if (c.start) { EXPECT_EQ(start->isEnabled(), c.enabled); }
        if (c.name != nullptr) { EXPECT_EQ(start->getName(), c.name); }
        if (c.text != nullptr) {
            ASSERT_NE(start->label, nullptr);
            EXPECT_EQ(start->label->getString(), c.text);
        }
        EXPECT_EQ(bingo->getWaitPanel()->isVisible(), c.waiting);
    }
    // The countdown follows the player's waiting time from its schedule's first tick.
    bingo->onEnter();
    step(0.1f);
    const std::string first = bingo->getWaitLabel()->getString();
    // Only the beginning of the text is compared, because the time left changes with the clock.
    EXPECT_EQ(first.rfind("Next in ", 0), 0U) << first;
    user.setBingoBoadType(1);
    bingo->drawInfo();
    EXPECT_FALSE(bingo->getWaitPanel()->isVisible()) << "a new round hides the wait";
    bingo->onExit();
    user.setBingoBoadType(0);
    user.setBingoLeftTime(0.0);
    bingo->release();
}

// The mission's go-to button takes the player to the mission's place and closes the window and the
// event list behind it; a place that stays closed keeps both.
TEST_F(GameSceneCountersTest, TheBingoMissionsGoToButtonClosesTheWindowOnlyWhenThePlaceOpens) {
    // Mission 7 leads to item crafting, whose lock 34 is closed: the toast appears and both
    // windows stay. Mission 6 leads to the main quest list, menu 4, and both the bingo window and
    // the event list behind it are gone.
    Language::SetTextTable(0, {{"common_1992", "From level %d"}});
    UserInfo& user = UserInfo::getInstance();
    user.setBingoBoadType(3);
    auto mission = [](int idx, int type) {
        auto* quest = new InfoEventQuest();
        quest->setEventIdx(51);
        quest->setIdx(idx);
        quest->setQuestType(type);
        quest->setQuestCount(5);
        GameManager::getInstance().eventRewards().eventQuestList.adopt(quest);
    };
    mission(6, 16);
    mission(7, 13);
    // Item crafting (lock 34) stays closed for a new account.
    lockRow(34, 34);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Both are pushed windows: closing takes them off the HUD.
    EventPopup* hub = EventPopup::create();
    ASSERT_NE(hub, nullptr);
    // The reference keeps the event list valid after the successful row has taken it off the HUD,
    // since it is used again in the lines after the loop.
    hub->retain();
    hud->addPopup(hub, true);
    hud->setEventPopup(hub);
    // Shown, as once its reads are answered.
    hub->setVisible(true);
    // The mission that stays closed has to come first. The one that opens removes the event list,
    // and the other row would then find it missing.
    for (const auto& [idx, opens] : {std::pair{7, false}, std::pair{6, true}}) {
        SCOPED_TRACE(idx);
        user.setBingoSelectIdx(idx);
        BingoEventPopup* bingo = BingoEventPopup::create();
        ASSERT_NE(bingo, nullptr);
        bingo->retain();
        hud->addPopup(bingo, true);
        // The board's answer is set anew in each pass, so that the window opens on the mission of
        // this row; openBingo() waits for exactly that index.
        answerBingoRead(3, 3600, static_cast<std::uint32_t>(idx), 5);
        openBingo(bingo, idx);
        hud->currentMenu = 0;
        toasts.clear();
        bingo->onClick_Btn(bingo->getMoveButton());
        EXPECT_EQ(hud->getPopup(BingoEventPopup::kName) != nullptr, !opens);
        EXPECT_EQ(hud->getPopup(EventPopup::kName) != nullptr, !opens);
        EXPECT_EQ(hud->currentMenu, opens ? 4 : 0);
        EXPECT_EQ(toasts, opens ? std::vector<std::string>{} : std::vector<std::string>{"From level 34"});
        // Harmless for the row where the button has already closed the window; in the other one it
        // clears the way for the next bingo window of the same name.
        bingo->removePopup();
        bingo->release();
    }
    // The HUD's pointer to the event list is taken back before the list's last reference is given
    // up.
    hud->setEventPopup(nullptr);
    hub->removePopup();
    hub->release();
    hud->currentMenu = 0;
    user.setBingoBoadType(0);
    user.setBingoSelectIdx(0);
}

}  // namespace

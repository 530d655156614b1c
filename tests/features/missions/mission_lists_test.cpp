/*
 * Drives the achievement, daily quest, guild quest and town quest rows and lists of the mission
 * tab through their click handlers, over a scripted transport. A case fills the shared tables and
 * the player's state, opens the tab or makes a row of its own, calls a handler and pumps the main
 * thread until the reply has taken effect. It then checks labels, popups and the recorded
 * requests. Replies are scripted before the click that needs them, and counters are read before
 * the step they measure, because requests and redraws complete later, while the thread is pumped.
 */
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <string>
#include <functional>
#include <utility>
#include <vector>

#include "daily_quest_generated.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/game_manager.h"
#include "dungeon_entries_generated.h"
#include "data/e_setting.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "data/quests/info_achievement.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "features/dungeons/dungeon_join_popup.h"
#include "features/guild/town_guild_popup.h"
#include "features/guild/town_guild_select_popup.h"
#include "features/missions/cell_mission.h"
#include "features/missions/cell_mission_guild_quest.h"
#include "features/missions/cell_mission_quest.h"
#include "data/quests/info_quest_normal.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "features/town/town_list_popup.h"
#include "features/town/town_quest_popup.h"
#include "quest_generated.h"
#include "support/language_texts.h"
#include "town_quest_generated.h"
#include "features/missions/mission_fixture.h"
#include "features/world_map/world_map_popup.h"
#include "guild_generated.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "data/guide/guide_tables.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "support/sound_probe.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

using mission_test::MissionTest;
namespace proto = GameWeb::Document::Protocol::Definition;

// A row's own claim and the claim of the whole list both go to this address; the single_claim
// field of the body tells them apart.
constexpr const char* kFinishAchievement = "http://game.test/v3/user/achievement/finishUserAchievement";

// Holds the builders the list cases share: records put into the game's tables, filters over the
// recorded requests, and rows kept alive by the test. The guild and town quest fixtures below
// build on it.
class MissionListsTest : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        // The current table is taken and extended rather than started afresh, so keys not named
        // here keep their present text when the table is installed again.
        Language::TextTable texts = testing_support::currentTexts();
        for (int i = 1; i <= 9; ++i) {
            texts["ach_title_" + std::to_string(i)] = "Title " + std::to_string(i);
            texts["ach_desc_" + std::to_string(i)] = "Desc " + std::to_string(i);
        }
        // The format takes the finished count and then the limit: 2 finished with a limit of 5
        // reads "2 of 5 today". Keys mapped to themselves let an alert's text be compared by key.
        texts["common_261"] = "%d of %d today";
        for (const char* key : {"common_1553", "common_421", "common_1563"}) texts[key] = key;
        Language::SetTextTable(0, texts);
    }
    void TearDown() override {
        // The player's state is one instance shared by the cases. Taken guild quests, the finished
        // count or a pass left here would change which rows, alerts and third rewards the next
        // case sees.
        UserInfo& user = UserInfo::getInstance();
        user.guildQuests.clear();
        user.guildQuestsCompleted.clear();
        user.guildQuestCount = 0;
        user.setPassType(0);
        MissionTest::TearDown();
    }

    // An achievement of `steps` steps with targets 100, 200, ... and gold rewards.
    static InfoAchievement* addAchievement(int idx, int steps, int level, long long count) {
        auto* record = new InfoAchievement();
        record->setIdx(idx);
        // Steps are numbered from 1 and each one's numbers follow from its own: step 2 has target
        // 200, a first reward of 20 and a second reward of 2.
        for (int s = 1; s <= steps; ++s) {
            AchievementLevel step;
            step.setTitleKey("ach_title_" + std::to_string(s));
            step.setDescKey("ach_desc_" + std::to_string(s));
            step.setQuestCount(100LL * s);
            step.setRewardType(1, 1);
            step.setRewardIdx(1, 1);
            step.setRewardCount(1, 10 * s);
            step.setRewardType(2, 2);
            step.setRewardIdx(2, 1);
            step.setRewardCount(2, s);
            record->addLevel(step);
        }
        // The level is the step still to be claimed, so level - 1 steps are claimed already. A
        // level one past the last step, such as 4 of 3, means the achievement is finished.
        record->setLevel(level);
        record->setCount(count);
        // The list takes over the reference from new. The returned pointer is for changing or
        // comparing the record while the list holds it, not for releasing it.
        GameManager::getInstance().quests().achievementList.adopt(record);
        return record;
    }

    // The target is stored as the count and the player's part as the progress, so addGuildQuest(3,
    // 1, 10, 4) is quest 3 of grade 1 at 4 of 10. A later read of the guild quests may replace
    // that progress.
    static InfoGuildQuest* addGuildQuest(int idx, int grade, int target, int progress) {
        auto* quest = new InfoGuildQuest();
        quest->setIdx(idx);
        quest->setGrade(grade);
        quest->setCount(target);
        quest->setProgress(progress);
        quest->setReceived(false);
        quest->setTitleKey("ach_title_1");
        quest->setDescKey("ach_desc_1");
        GameManager::getInstance().guild().guildQuestList.adopt(quest);
        return quest;
    }

    // Gives copies of the transfers whose address begins with the prefix. A short prefix also
    // matches longer addresses: one ending in "resetRuby" would match "resetRuby/123" too.
    std::vector<platform::HttpTransfer> sentTo(const std::string& prefix) const {
        std::vector<platform::HttpTransfer> found;
        for (const platform::HttpTransfer& transfer : sent()) {
            if (transfer.url.rfind(prefix, 0) == 0) found.push_back(transfer);
        }
        return found;
    }
    // Waits for the requests already on their way to reach the transport.
    bool awaitSent(const std::string& prefix, std::size_t count) {
        // Waits for at least this many, since a request can go out more than once. The count
        // covers the whole case, so a second request is awaited as 2, not as 1.
        return support::pumpMainThreadUntil([&] { return sentTo(prefix).size() >= count; });
    }
    // The result is a view into the transfer's own bytes, not a copy. The transfer must stay alive
    // while fields are read, which is why callers keep the filtered list in a variable.
    static const proto::proto_finishUserQuestSteps& finishBody(const platform::HttpTransfer& transfer) {
        return *flatbuffers::GetRoot<proto::proto_finishUserQuestSteps>(transfer.body.data());
    }
    static std::vector<unsigned int> indicesOf(const proto::proto_finishUserQuestSteps& body) {
        std::vector<unsigned int> found;
        // A vector that was not written to the buffer reads back as a null pointer in FlatBuffers;
        // it is given as an empty list here, so callers compare plain vectors.
        if (body.quest_indexes() != nullptr) found.assign(body.quest_indexes()->begin(), body.quest_indexes()->end());
        return found;
    }
    // Claims answered with result 0 and each quest's next step.
    void answerFinish(const std::vector<proto::proto_finishedQuestProgress>& quests) {
        // Each entry is the next step, the count and the record's index, in that order: {2, 150,
        // 9} moves record 9 to step 2 with a count of 150.
        transport->script(kFinishAchievement, {200, support::finishedBuffer([&](auto& fbb) {
                                                   const auto list = fbb.CreateVectorOfStructs(quests);
                                                   return proto::Createproto_finishUserQuestStepsReply(fbb, 0, list);
                                               }),
                                               ""});
    }
    // Runs the alert's own callback with its Yes button, as a touch would. An alert must be open,
    // since the callback acts on the question asked last.
    static void pressYes() {
        PopupManager* popups = PopupManager::getInstance();
        popups->alertPopupCB(popups->getAlertButtonYes());
    }
    // Rows made outside a list are held by the test: a frame's autorelease pass would free them.
    template <class Row>
    Row* held(Row* row) {
        heldRows.emplace_back(row);
        return row;
    }
    // A RefPtr retains its row, and the vector goes with the fixture object, which GoogleTest
    // destroys after TearDown. Rows therefore outlast the tear-down of the scene.
    std::vector<platform::RefPtr<platform::Ref>> heldRows;

    // Kind and record are set before drawInfo, because the draw is what carries them to the
    // labels, gauge and buttons. The row belongs to no list, so a case can check it without the
    // tab's ordering.
    CellMission* achievementRow(InfoAchievement* record) {
        CellMission* row = held(CellMission::create());
        row->setKind(CellMission::ACHIEVEMENT);
        row->setAchievement(record);
        row->drawInfo(false);
        return row;
    }
};

TEST_F(MissionListsTest, AnAchievementRowShowsItsStepAndOnlyAReachedStepIsClaimed) {
    openMissions();
    // One line of input and look. The level and count go into the record; the other fields are
    // what the row must show for them.
    struct Case {
        const char* what;
        int level;
        long long count;
        const char* name;
        const char* shown;
        bool full;
        bool button;
        bool enabled;
        bool cleared;
    };
    const Case cases[] = {
        {"a stored step of 0 counts as 1", 0, 20, "Lv1. Title 1", "20/100", false, true, false, false},
        {"beyond the target shows the target", 1, 150, "Lv1. Title 1", "100/100", true, true, true, false},
        {"below the target", 2, 50, "Lv2. Title 2", "50/200", false, true, false, false},
        {"past the last step", 4, 900, "Lv3. Title 3", "Clear", true, false, false, true},
    };
    // Records have targets 100, 200 and 300. Level 2 with a count of 50 is measured against 200
    // and reads "50/200"; level 4 is past the last step, so the name stays at step 3 and the count
    // gives way to "Clear".
    for (const Case& c : cases) {
        InfoAchievement* record = addAchievement(7, 3, c.level, c.count);
        CellMission* row = achievementRow(record);
        EXPECT_EQ(row->getNameLabel()->getString(), c.name) << c.what;
        EXPECT_EQ(row->getCountLabel()->getString(), c.shown) << c.what;
        EXPECT_EQ(row->getGaugeFull()->isVisible(), c.full) << c.what;
        EXPECT_EQ(row->getCompleteButton()->isVisible(), c.button) << c.what;
        // A finished achievement hides the button, so whether a hidden button is enabled is left
        // unchecked.
        if (c.button) { EXPECT_EQ(row->getCompleteButton()->isEnabled(), c.enabled) << c.what; }
        EXPECT_EQ(row->getClearedFlag()->isVisible(), c.cleared) << c.what;
        // An achievement has two rewards; its third cell is never shown.
        EXPECT_FALSE(row->getRewardCell(2)->isVisible()) << c.what;
        // The stored 0 of the first case is raised in the record itself, not just in the label, so
        // later readers of the level also see step 1.
        EXPECT_GE(record->getLevel(), 1) << c.what;
    }

    InfoAchievement* below = addAchievement(8, 3, 1, 50);
    // The handler is called directly, which passes by the disabled button: 50 of 100 must be
    // turned away by the handler itself. The single claim counted at the end proves that this
    // click sent nothing.
    achievementRow(below)->onClick_Complete(nullptr);
    InfoAchievement* reached = addAchievement(9, 3, 1, 150);
    CellMission* row = achievementRow(reached);
    answerFinish({{2, 150, 9}});
    row->onClick_Complete(nullptr);
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    // The reply moves the achievement on and the row is drawn again.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return row->getNameLabel()->getString() == "Lv2. Title 2"; }));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    const std::vector<platform::HttpTransfer> claims = sentTo(kFinishAchievement);
    ASSERT_EQ(claims.size(), 1u);
    // Just the clicked achievement travels in the request, marked as a single claim, although the
    // other records of this case are in the same table.
    EXPECT_EQ(indicesOf(finishBody(claims[0])), (std::vector<unsigned int>{9}));
    EXPECT_TRUE(finishBody(claims[0]).single_claim());
}

TEST_F(MissionListsTest, ADailyQuestRowShowsItsThirdRewardOnlyWithTheSeasonPassOrAQuestType) {
    openMissions();
    struct Case {
        int questType;
        int passType;
        bool third;
    };
    // Without a pass and with quest type 0 the third cell is hidden. Either a pass type of 1 or a
    // quest type of 3 is enough to show it.
    for (const Case& c : {Case{0, 0, false}, Case{0, 1, true}, Case{3, 0, true}}) {
        auto* quest = new InfoQuestDaily();
        quest->setIdx(5);
        QuestDailyLevel level;
        level.setTitle("Hunt");
        level.setQuestCount(10);
        // All three rewards are filled in each case, so a hidden third cell comes from the pass
        // and quest type, not from an empty reward.
        for (int k = 1; k <= 3; ++k) {
            level.setRewardType(k, 1);
            level.setRewardIdx(k, 1);
            level.setRewardCount(k, k);
        }
        level.setQuestType(c.questType);
        quest->addLevel(level);
        GameManager::getInstance().quests().questDailyList.adopt(quest);
        UserInfo::getInstance().setPassType(static_cast<std::uint8_t>(c.passType));
        CellMission* row = held(CellMission::create());
        row->setKind(CellMission::DAILY_QUEST);
        row->setDailyQuest(quest);
        row->drawInfo(false);
        EXPECT_EQ(row->getRewardCell(2)->isVisible(), c.third) << c.questType << " " << c.passType;
        EXPECT_EQ(row->getNameLabel()->getString(), "Lv1. Hunt");
    }
}

TEST_F(MissionListsTest, AReachedDailyQuestStepIsClaimedThroughTheDailyMessageAndTheRowShowsTheNextStep) {
    openMissions();
    const std::string finishDaily = "http://game.test/v1/user/dailyQuest/finishUserDailyQuest";
    auto* quest = new InfoQuestDaily();
    quest->setIdx(11);
    // Two steps with targets 10 and 20, so that a claim of the first has a step to move on to.
    for (int s = 1; s <= 2; ++s) {
        QuestDailyLevel level;
        level.setTitle("Hunt " + std::to_string(s));
        level.setQuestCount(10 * s);
        level.setRewardType(1, 1);
        level.setRewardIdx(1, 1);
        level.setRewardCount(1, 5);
        quest->addLevel(level);
    }
    quest->setLevel(1);
    quest->setCount(6);
    GameManager::getInstance().quests().questDailyList.adopt(quest);
    CellMission* row = held(CellMission::create());
    row->setKind(CellMission::DAILY_QUEST);
    row->setDailyQuest(quest);
    row->drawInfo(false);
    EXPECT_EQ(row->getCountLabel()->getString(), "6/10");
    EXPECT_FALSE(row->getCompleteButton()->isEnabled());
    // The handler is called although the button is disabled: at 6 of 10 it must neither raise the
    // loading cover nor send a claim.
    row->onClick_Complete(nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // Work already queued is let through before the list is found empty; otherwise a claim still
    // on its way would go unnoticed.
    ASSERT_TRUE(support::settleMainThread());
    EXPECT_TRUE(sentTo(finishDaily).empty());

    // The count may run past the target. The label stops at the target, so 12 of 10 reads "10/10",
    // while the record keeps 12 for the next step.
    quest->setCount(12);
    row->drawInfo(false);
    EXPECT_EQ(row->getCountLabel()->getString(), "10/10");
    EXPECT_TRUE(row->getCompleteButton()->isEnabled());
    // The answer names step 2, count 12 and record 11, and must be in place before the click that
    // sends the claim.
    transport->script(finishDaily, {200, support::finishedBuffer([](auto& fbb) {
                                        const std::vector<proto::proto_finishedQuestProgress> quests{{2, 12, 11}};
                                        const auto list = fbb.CreateVectorOfStructs(quests);
                                        return proto::Createproto_finishUserQuestStepsReply(fbb, 0, list);
                                    }),
                                    ""});
    row->onClick_Complete(nullptr);
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return row->getNameLabel()->getString() == "Lv2. Hunt 2"; }));
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // The count is carried over rather than restarted: the 12 reached under the target of 10 is
    // shown against the next target as "12/20".
    EXPECT_EQ(row->getCountLabel()->getString(), "12/20");
    const std::vector<platform::HttpTransfer> claims = sentTo(finishDaily);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(indicesOf(finishBody(claims[0])), (std::vector<unsigned int>{11}));
}

TEST_F(MissionListsTest, TheAchievementListPutsClaimableFirstAndFinishedLastAndClaimsEveryReachedStep) {
    // A finished (count at its last target), B below its target, C reached.
    InfoAchievement* a = addAchievement(1, 3, 4, 300);
    // With targets 100, 200 and 300, B has 50 of 100, and C at step 2 has 250 of 200. They are
    // added in an order that differs from the expected one, so the sort has something to move.
    InfoAchievement* b = addAchievement(2, 3, 1, 50);
    InfoAchievement* c = addAchievement(3, 3, 2, 250);
    // Never listed, never counted, but claimed with the others.
    InfoAchievement* hidden = addAchievement(18, 3, 1, 100);
    LayerMission* tab = openMissions();
    ASSERT_NE(tab, nullptr);
    // Four records give three rows: number 18 gets none, though its first step is reached at 100
    // of 100.
    ASSERT_EQ(tab->getAchievementRows().size(), 3u);
    tab->drawAchieveList();
    const std::vector<CellMission*>& rows = tab->getAchievementRows();
    EXPECT_EQ(rows[0]->getAchievement(), c);
    EXPECT_EQ(rows[1]->getAchievement(), b);
    EXPECT_EQ(rows[2]->getAchievement(), a);
    EXPECT_GT(rows[0]->getPositionY(), rows[1]->getPositionY());
    // Rows stand 237 apart from centre to centre, with the first row highest, since y grows
    // upwards.
    EXPECT_FLOAT_EQ(rows[0]->getPositionY() - rows[1]->getPositionY(), 237.0f);
    const LayerMission::AchievementNodes& nodes = tab->getAchievementNodes();
    EXPECT_TRUE(nodes.claimAll->isEnabled());
    // Claimed steps 3 + 0 + 1 of 9.
    EXPECT_EQ(nodes.percent->getString(), "44%");
    EXPECT_FALSE(nodes.full->isVisible());

    // C goes to step 3 with 250 of 300 and number 18 to step 2 with 100 of 200. Neither is
    // reached, so the reply leaves nothing more to claim.
    answerFinish({{3, 250, 3}, {2, 100, 18}});
    // Read before the click, so the wait below ends with a draw the reply has caused and not with
    // the earlier call to drawAchieveList.
    const int draws = tab->getAchieveListDraws();
    tab->onClick_AllAchievementReward(nullptr);
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return tab->getAchieveListDraws() > draws; }));
    // The transfer is copied out of the temporary list, which keeps its bytes valid for the two
    // reads of its body that follow.
    const platform::HttpTransfer claim = sentTo(kFinishAchievement)[0];
    // One request carries both reached records, the unlisted one included. B is left out at 50 of
    // 100, and A because no step is left to claim.
    EXPECT_EQ(indicesOf(finishBody(claim)), (std::vector<unsigned int>{3, 18}));
    EXPECT_FALSE(finishBody(claim).single_claim());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    // Redrawn from the reply: C moved to its last step, below its target, and keeps its place
    // before B; the finished A stays last.
    EXPECT_EQ(c->getLevel(), 3);
    EXPECT_EQ(hidden->getLevel(), 2);
    EXPECT_EQ(tab->getAchievementRows()[0]->getAchievement(), c);
    EXPECT_EQ(tab->getAchievementRows()[1]->getAchievement(), b);
    EXPECT_EQ(tab->getAchievementRows()[2]->getAchievement(), a);
    // After the reply no record has a reached step: A is finished, B has 50 of 100, C 250 of 300
    // and number 18 has 100 of 200.
    EXPECT_FALSE(tab->getAchievementNodes().claimAll->isEnabled());
}

TEST_F(MissionListsTest, TheAchievementDotLightsForAListedUnclaimedReachedStepWhileItsLockIsOpen) {
    InfoAchievement* record = addAchievement(1, 2, 1, 0);
    // Never listed: its reached step lights nothing.
    addAchievement(18, 2, 1, 500);
    // Content lock 40 guards the achievement dot. It is added shut before the tab opens, and the
    // cases then open and shut the same record.
    setLock(40, false);
    LayerMission* tab = openMissions();
    ASSERT_NE(tab, nullptr);
    InfoContentLock* lock = GameManager::getInstance().guide().GetInfoContentLock(40);
    ASSERT_NE(lock, nullptr);
    GameSceneUI* hud = GameSceneUI::getInstance();
    // The achievement has two steps, with targets 100 and 200. A count equal to the target is
    // reached, as with 200 at level 2; level 3 is past both steps, so even 500 lights nothing.
    const struct {
        const char* name;
        bool open;
        int level;
        long long count;
        bool lit;
    } cases[] = {
        {"reached behind the lock", false, 1, 150, false},
        {"below its target", true, 1, 50, false},
        {"reached", true, 1, 150, true},
        {"a level below 1 counts as the first", true, 0, 100, true},
        {"last step reached", true, 2, 200, true},
        {"every step claimed", true, 3, 500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An unlock index of 0 opens the lock for this player and 999 keeps it shut, so one lock
        // record serves both states.
        lock->setUnlock_idx(c.open ? 0 : 999);
        record->setLevel(c.level);
        record->setCount(c.count);
        // Changing the lock or the record does not move the dots by itself; this call works them
        // out again from the present state.
        tab->setLayerMissionAlarms();
        // The tab's own dot and the one on the HUD's bottom menu must agree. Number 18, reached
        // throughout, would light both in the unlit cases if it were counted.
        EXPECT_EQ(tab->getTabAlarm(LayerMission::ACHIEVEMENT)->isVisible(), c.lit);
        EXPECT_EQ(hud->getBottomAlarm(static_cast<int>(E_MENU::MISSIONS)), c.lit);
    }
}

TEST_F(MissionListsTest, TheAchievementPercentCountsClaimedStepsAndNothingReachedSendsNothing) {
    // Each has five steps, and claimed steps are the level less one: 0, 2 and, at level 6, 5. The
    // counts are 0, which shows that the percentage looks at levels and not at progress.
    addAchievement(1, 5, 1, 0);
    addAchievement(2, 5, 3, 0);
    addAchievement(3, 5, 6, 0);
    LayerMission* tab = openMissions();
    tab->drawAchieveList();
    const LayerMission::AchievementNodes& nodes = tab->getAchievementNodes();
    // 0 + 2 + 5 of 15.
    EXPECT_EQ(nodes.percent->getString(), "47%");
    // The bar keeps the exact share, about 46.67, while the label rounds it to the nearest whole
    // number and reads 47.
    EXPECT_FLOAT_EQ(nodes.bar->getPercentage(), 700.0f / 15.0f);
    // Finished ones count as reached, but there is nothing to claim; the list keeps table order.
    EXPECT_FALSE(nodes.claimAll->isEnabled());
    EXPECT_EQ(tab->getAchievementRows()[0]->getAchievement()->getIdx(), 1);
    // Called past the disabled button: with no reached step left, the handler must return without
    // raising the loading cover or sending an empty claim.
    tab->onClick_AllAchievementReward(nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    support::settleMainThread();
    EXPECT_TRUE(sentTo(kFinishAchievement).empty());
}

TEST_F(MissionListsTest, EveryStepClaimedReadsAHundredPercentWithTheFullMark) {
    // Level 3 of two steps and level 2 of one step are both finished, so 2 + 1 of 3 steps are
    // claimed.
    addAchievement(1, 2, 3, 200);
    addAchievement(2, 1, 2, 100);
    LayerMission* tab = openMissions();
    tab->drawAchieveList();
    EXPECT_EQ(tab->getAchievementNodes().percent->getString(), "100%");
    // The full mark appears with the last step claimed, and the claim button is off at the same
    // time because nothing is left.
    EXPECT_TRUE(tab->getAchievementNodes().full->isVisible());
    EXPECT_FALSE(tab->getAchievementNodes().claimAll->isEnabled());
}

// Adds the scripted answer of the guild quest read and puts the player back outside a guild after
// each case.
class GuildQuestListTest : public MissionListsTest {
protected:
    void TearDown() override {
        // Guild index 0 stands for a player without a guild, the state one of the cases below
        // requires at its start.
        UserInfo::getInstance().getGuildInfo()->setIdx(0);
        MissionListsTest::TearDown();
    }
    // Scripts the read of the player's guild quests. Each entry begins with the quest's index and
    // its progress, and `today` becomes the number finished today. The 123 in the address is the
    // fixture's user index.
    void answerGuildQuests(const std::vector<proto::proto_guildQuestProgress>& quests, int today) {
        transport->script("http://game.test/v0/guild/quest/123",
                          {200, support::finishedBuffer([&](auto& fbb) {
                               return proto::Createproto_readGuildQuestReplyDirect(fbb, &quests, today);
                           }),
                           ""});
    }
};

TEST_F(GuildQuestListTest, TheTabReadsTheQuestsAndListsCompletedThenHigherGradeThenLowerIndex) {
    GameManager::SetSettingValue(E_SETTING::GUILD_QUEST_MAXCOUNT, 5.0f);
    setLock(1, true);
    // Index and grade decide the order, not the order of adding: q4 is index 3 and q3 is index 7,
    // both of grade 2. Their progress of 0 is replaced by the reply.
    InfoGuildQuest* q1 = addGuildQuest(1, 1, 10, 0);
    InfoGuildQuest* q2 = addGuildQuest(2, 5, 10, 0);
    InfoGuildQuest* q4 = addGuildQuest(3, 2, 10, 0);
    InfoGuildQuest* q3 = addGuildQuest(7, 2, 10, 0);
    addGuildQuest(4, 1, 10, 0);
    LayerMission* tab = openMissions();
    ASSERT_NE(tab, nullptr);
    // Another view is brought up first, so that the redraw request below meets a hidden guild
    // quest list and the tap is what starts the read.
    tab->showMenuLayer();
    answerGuildQuests({{1, 10, false}, {2, 3, false}, {7, 12, false}, {3, 10, false}}, 2);
    // Nothing is read for a field count while another view shows.
    tab->redrawGuildQuestList();
    tab->onClick_Tap(tab->getTabButton(LayerMission::GUILD_QUEST));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return tab->getGuildQuestListDraws() == 1; }));
    const std::vector<platform::HttpTransfer> reads = sentTo("http://game.test/v0/guild/quest/123");
    // Exactly one read: the redraw asked for while another view showed has sent nothing, and the
    // tap has sent one.
    ASSERT_EQ(reads.size(), 1u);
    EXPECT_EQ(reads[0].method, platform::HttpMethod::Get);

    const std::vector<CellMissionGuildQuest*>& rows = tab->getGuildQuestRows();
    // A row exists for each of the five records, but the reply names four quests. Quest 4 is
    // missing from it, so the fifth row holds no quest and stays hidden.
    ASSERT_EQ(rows.size(), 5u);
    // Quests 3, 7 and 1 are complete. Of these the grade 2 ones come first, 3 before 7 by index,
    // and then 1 of grade 1. Quest 2 has the highest grade, 5, but stands last with 3 of 10.
    EXPECT_EQ(rows[0]->getQuest(), q4);
    EXPECT_EQ(rows[1]->getQuest(), q3);
    EXPECT_EQ(rows[2]->getQuest(), q1);
    EXPECT_EQ(rows[3]->getQuest(), q2);
    EXPECT_EQ(rows[4]->getQuest(), nullptr);
    EXPECT_FALSE(rows[4]->isVisible());
    platform::ScrollView* view = tab->getTabScrollView(LayerMission::GUILD_QUEST);
    // Four rows of 335 plus 40 left below the last give 1380. The first centre is half a row under
    // the top, 1380 - 167.5 = 1212.5, and each further one is 335 lower, down to 207.5.
    EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().height, 1380.0f);
    const float centres[] = {1212.5f, 877.5f, 542.5f, 207.5f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(rows[static_cast<std::size_t>(i)]->getPositionY(), centres[i]) << i;
    EXPECT_EQ(tab->getGuildQuestNodes().dailyCount->getString(), "2 of 5 today");
    EXPECT_FALSE(tab->getGuildQuestNodes().empty->isVisible());
    // Complete: the complete button in place of the go button.
    EXPECT_TRUE(rows[0]->getCompleteButton()->isVisible());
    EXPECT_FALSE(rows[0]->getGoButton()->isVisible());
    // Quest 7 was answered with a progress of 12; the label stops at the target of 10.
    EXPECT_EQ(rows[1]->getCountLabel()->getString(), "10 / 10");
    EXPECT_TRUE(rows[1]->getPremiumMark()->isVisible());
    EXPECT_TRUE(rows[3]->getGoButton()->isVisible());
    EXPECT_EQ(rows[3]->getCountLabel()->getString(), "3 / 10");
}

TEST_F(GuildQuestListTest, TheGoButtonLeadsToTheQuestsPlaceOrToItsLockedTile) {
    // Quest 4 leads to a dungeon behind content lock 3. The lock starts shut, which is the first
    // of the two ways checked here.
    setLock(3, false);
    InfoGuildQuest* dungeonQuest = addGuildQuest(4, 1, 10, 0);
    InfoGuildQuest* other = addGuildQuest(9, 1, 10, 0);
    // The first dungeon's world field, which the map selects.
    auto* entrance = new InfoWorldMap();
    entrance->setX(33);
    entrance->setY(20);
    GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(33, 20), entrance);
    openMissions();
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Both popups are built ahead with the HUD, so their pointers can be taken while they are
    // hidden and watched through the whole case.
    auto* worldMap = dynamic_cast<WorldMapPopup*>(hud->getPrebuilt("WorldMapPopup"));
    auto* join = dynamic_cast<DungeonJoinPopup*>(hud->getPrebuilt(DungeonJoinPopup::kName));
    ASSERT_NE(worldMap, nullptr);
    ASSERT_NE(join, nullptr);
    CellMissionGuildQuest* row = held(CellMissionGuildQuest::create());
    row->setQuest(dungeonQuest);
    row->drawInfo();
    row->onClick_WorldMap(nullptr);
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));
    EXPECT_TRUE(worldMap->isVisible());
    // Mode 0 is the plain map. The town quest rows open the same popup in mode 1, on a quest.
    EXPECT_EQ(worldMap->getMode(), 0);
    EXPECT_EQ(worldMap->getSelectedTileX(), 33);
    EXPECT_EQ(worldMap->getSelectedTileY(), 20);
    EXPECT_TRUE(worldMap->getSelectedTileFocused());
    EXPECT_EQ(toastText(), GameManager::GetContentLockMsg(GameManager::getInstance().guide().GetInfoContentLock(3)));
    EXPECT_FALSE(join->isVisible());

    worldMap->hidePopup();
    // The shut lock leaves the list before the open one enters, so a lookup of lock 3 can find no
    // other record than the open one.
    GameManager::getInstance().guide().contentLockList.clear();
    setLock(3, true);
    // Open, with the main scene's current dungeon at (12, 14): its entry popup, and the team walks
    // to the dungeon's field, facing no direction.
    auto* field = new InfoWorldMap();
    field->setX(12);
    field->setY(14);
    field->setFieldType(1);
    GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(12, 14), field);
    auto* dungeon = new InfoDungeon();
    dungeon->setX(12);
    dungeon->setY(14);
    // new leaves one reference and the RefPtr adds a second; release() drops the first. The test
    // then holds the dungeon by itself until the case ends.
    const platform::RefPtr<InfoDungeon> keptDungeon(dungeon);
    dungeon->release();
    GameScene::getInstance()->setCurrentDungeon(dungeon);
    UserInfo& user = UserInfo::getInstance();
    // The direction starts at 0, so the 4 checked after the click has been written by the walk to
    // the entrance.
    user.setLocalMoveDirection(0);
    // The entry popup shows once its dungeon's read has answered.
    transport->script("http://game.test/v0/user/dungeonInfo/123/0",
                      {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                           return GameWeb::Document::Protocol::Definition::Createproto_readDungeonReply(fbb);
                       }),
                       ""});
    row->onClick_WorldMap(nullptr);
    EXPECT_TRUE(support::pumpMainThreadUntil([join] { return join->isVisible(); }));
    EXPECT_FALSE(worldMap->isVisible());
    EXPECT_EQ(user.fieldX, 12);
    EXPECT_EQ(user.fieldY, 14);
    EXPECT_EQ(user.getLocalMoveDirection(), 4);
    // The scene lets go of the dungeon while keptDungeon still holds it, before the end of the
    // case frees the record.
    GameScene::getInstance()->setCurrentDungeon(nullptr);
    join->hidePopup();

    row->setQuest(other);
    // Quest 9 has no place to go to: the click opens neither the entry popup nor the map.
    row->onClick_WorldMap(nullptr);
    EXPECT_FALSE(join->isVisible());
    EXPECT_FALSE(worldMap->isVisible());
}

// Where the button leads depends on the player: without a guild to the guild entry popup, and in a
// guild with quests taken back to the guild quest tab. The reads are counted over the whole case,
// one for each way.
TEST_F(GuildQuestListTest, TheGoButtonLeadsOutOfAGuildToItsEntryAndWithTakenQuestsBackToTheList) {
    setLock(1, true);
    InfoGuildQuest* quest = addGuildQuest(2, 1, 10, 0);
    LayerMission* tab = openMissions();
    GameSceneUI* hud = GameSceneUI::getInstance();
    UserInfo& user = UserInfo::getInstance();
    ASSERT_EQ(user.getGuildInfo()->getIdx(), 0);
    // The go button itself is silent; what it opens speaks for itself.
    EXPECT_FALSE(support::playsSound("sound/ui/ui_button.mp3", [tab] { tab->onClick_GoGuildQuestNPC(nullptr); }));
    auto* entry = dynamic_cast<TownGuildSelectPopup*>(hud->getPopup(TownGuildSelectPopup::kName));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(sentTo("http://game.test/v0/guild/quest/123").empty());
    // The answer is scripted before the popup closes because closing it is what starts the read.
    // The check just above shows that opening it has sent none.
    answerGuildQuests({}, 0);
    entry->hidePopup();
    ASSERT_TRUE(awaitSent("http://game.test/v0/guild/quest/123", 1));

    // In a guild with quests taken, the tab shows its guild quests again.
    user.getGuildInfo()->setIdx(9);
    // The quest comes from the game's table and is placed among the player's taken ones; together
    // with guild index 9 this selects the way back to the tab.
    user.guildQuests.pushBack(quest);
    answerGuildQuests({{2, 0, false}}, 0);
    EXPECT_FALSE(support::playsSound("sound/ui/ui_button.mp3", [tab] { tab->onClick_GoGuildQuestNPC(nullptr); }));
    EXPECT_EQ(tab->getCurrentTab(), LayerMission::GUILD_QUEST);
    ASSERT_TRUE(awaitSent("http://game.test/v0/guild/quest/123", 2));
}

TEST_F(GuildQuestListTest, TheGoButtonInAGuildWithoutTakenQuestsOpensTheGuildsQuestTabAndReadsOnItsClose) {
    setLock(1, true);
    addGuildQuest(2, 1, 10, 0);
    LayerMission* tab = openMissions();
    // The player is in guild 9, but no quest is added to the taken ones. That leads to the guild's
    // own popup on its quest tab instead of the mission tab.
    UserInfo::getInstance().getGuildInfo()->setIdx(9);
    answerGuildQuests({}, 0);
    tab->onClick_GoGuildQuestNPC(nullptr);
    TownGuildPopup* guild = TownGuildPopup::shared();
    ASSERT_NE(guild, nullptr);
    EXPECT_TRUE(guild->isVisible());
    EXPECT_EQ(guild->getShownTab(), static_cast<int>(TownGuildPopup::TAP_QUEST));
    // Reads that opening the popup may have caused are let through first, so the one more awaited
    // below belongs to the closing.
    support::settleMainThread();
    const std::size_t before = sentTo("http://game.test/v0/guild/quest/123").size();
    // Taken before the popup closes, so the last wait sees a draw made from the new answer and not
    // one left over from opening.
    const int draws = tab->getGuildQuestListDraws();
    guild->hidePopup();
    ASSERT_TRUE(awaitSent("http://game.test/v0/guild/quest/123", before + 1));
    EXPECT_TRUE(support::pumpMainThreadUntil([&] { return tab->getGuildQuestListDraws() > draws; }));
}

TEST_F(GuildQuestListTest, CompletingSendsFinishTypeZeroBelowTheDailyLimitAndAlertsAtIt) {
    GameManager::SetSettingValue(E_SETTING::GUILD_QUEST_MAXCOUNT, 3.0f);
    InfoGuildQuest* quest = addGuildQuest(2, 1, 10, 10);
    openMissions();
    CellMissionGuildQuest* row = held(CellMissionGuildQuest::create());
    row->setQuest(quest);
    row->drawInfo();
    // The limit is reached when the count equals it: 3 of 3 gives the alert. The single request
    // counted further down shows that this click sent nothing.
    UserInfo::getInstance().guildQuestCount = 3;
    row->onClick_Complete(nullptr);
    EXPECT_EQ(alertText(), "common_1553/common_421");
    PopupManager::getInstance()->hideAlertPopup();
    UserInfo::getInstance().guildQuestCount = 2;
    // Refused: the handler's toast, and the loading cover lifted.
    transport->script("http://game.test/v0/guild/sp_finishGuildQuest",
                      {200, support::finishedBuffer([](auto& fbb) { return proto::Createproto_finishGuildQuestReply(fbb, 1); }), ""});
    row->onClick_Complete(nullptr);
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    EXPECT_EQ(toastText(), Language::Lang("common_1786"));
    // The list is kept in a variable because `body` points into the bytes of its first transfer.
    const std::vector<platform::HttpTransfer> finishes = sentTo("http://game.test/v0/guild/sp_finishGuildQuest");
    ASSERT_EQ(finishes.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_finishGuildQuest>(finishes[0].body.data());
    EXPECT_EQ(body->quest_index(), 2u);
    // Finish type 0 claims a completed quest; giving a quest up sends the same message with type
    // 1.
    EXPECT_EQ(static_cast<int>(body->finish_type()), 0);

    // A limit with a fraction is not rounded down: 3 finished are still below 3.5.
    GameManager::SetSettingValue(E_SETTING::GUILD_QUEST_MAXCOUNT, 3.5f);
    UserInfo::getInstance().guildQuestCount = 3;
    // No alert may appear at 3 against 3.5. A limit cut down to 3 would have refused this click.
    row->onClick_Complete(nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
    ASSERT_TRUE(awaitSent("http://game.test/v0/guild/sp_finishGuildQuest", 2));
}

TEST_F(GuildQuestListTest, GivingUpAsksFirstAndSendsTheQuestOnlyForARowThatHoldsOne) {
    InfoGuildQuest* quest = addGuildQuest(3, 1, 10, 4);
    openMissions();
    const std::string finishPath = "http://game.test/v0/guild/sp_finishGuildQuest";
    // This row has no quest yet. The question is still asked, but answering Yes raises no cover
    // and sends nothing.
    CellMissionGuildQuest* row = held(CellMissionGuildQuest::create());
    EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [row] { row->onClick_Fail(nullptr); }));
    EXPECT_EQ(alertText(), Language::Lang("common_1017") + "/common_1563");
    pressYes();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_TRUE(support::settleMainThread());
    EXPECT_TRUE(sentTo(finishPath).empty());

    row->setQuest(quest);
    row->drawInfo();
    // Refused: the handler's toast, and the row's cover lifted.
    transport->script(finishPath, {200, support::finishedBuffer([](auto& fbb) {
                                       return proto::Createproto_finishGuildQuestReply(fbb, 1);
                                   }),
                                   ""});
    // With a quest in the row the question comes first as well; the list of requests is still
    // empty until Yes is pressed.
    row->onClick_Fail(nullptr);
    EXPECT_TRUE(sentTo(finishPath).empty());
    pressYes();
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    EXPECT_EQ(toastText(), Language::Lang("common_1788"));
    const std::vector<platform::HttpTransfer> gives = sentTo(finishPath);
    ASSERT_EQ(gives.size(), 1u);
    const auto* body = flatbuffers::GetRoot<proto::proto_finishGuildQuest>(gives[0].body.data());
    EXPECT_EQ(body->quest_index(), 3u);
    // Type 1 marks the quest as given up, where a completed one goes out with 0 to the same
    // address.
    EXPECT_EQ(static_cast<int>(body->finish_type()), 1);
}

// A hunt marks the hunted size on the plain map. A dungeon quest opens its dungeon and walks the
// team to the entrance, facing no direction; while its content is locked the plain map shows that
// entrance instead, with the lock's toast.
TEST_F(GuildQuestListTest, TheGoButtonMarksTheHuntedSizeAndLeadsToEachPetAndDefenseDungeon) {
    // The entrances are shared by every record of their class: the next test gets them back.
    struct EntrancesKept {
        // The members copy the entrances when the object is made and the destructor writes them
        // back. This also covers a failed ASSERT, which returns from the middle of the case.
        int petX = InfoDungeonPet::GetX(), petY = InfoDungeonPet::GetY();
        int defenseX = InfoDungeonDefense::GetX(), defenseY = InfoDungeonDefense::GetY();
        ~EntrancesKept() {
            InfoDungeonPet::InitPosition(petX, petY);
            InfoDungeonDefense::InitPosition(defenseX, defenseY);
        }
    } const kept;
    InfoDungeonPet::InitPosition(40, 22);
    InfoDungeonDefense::InitPosition(44, 25);
    // The map can select just the fields it has, so each entrance gets a tile under its position
    // key before the HUD is opened.
    for (const auto& [x, y] : {std::pair{40, 22}, std::pair{44, 25}}) {
        auto* tile = new InfoWorldMap();
        tile->setX(x);
        tile->setY(y);
        tile->setFieldType(1);
        GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(x, y), tile);
    }
    openMissions();
    auto* worldMap = dynamic_cast<WorldMapPopup*>(GameSceneUI::getInstance()->getPrebuilt("WorldMapPopup"));
    ASSERT_NE(worldMap, nullptr);
    UserInfo& user = UserInfo::getInstance();
    CellMissionGuildQuest* row = held(CellMissionGuildQuest::create());
    // The hunt quests' indices run without a gap from small to large, and the marker on the map
    // takes the same number as the quest's index.
    for (int size = CellMissionGuildQuest::HUNT_SMALL; size <= CellMissionGuildQuest::HUNT_LARGE; ++size) {
        SCOPED_TRACE(size);
        row->setQuest(addGuildQuest(size, 1, 10, 0));
        EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [row] { row->onClick_WorldMap(nullptr); }));
        EXPECT_TRUE(worldMap->isVisible());
        EXPECT_EQ(worldMap->getMode(), 0);
        EXPECT_EQ(worldMap->getMonsterSizeMarker(), size);
        worldMap->hidePopup();
    }

    struct Case {
        int quest;
        int lock;
        int x;
        int y;
        const char* read;
    };
    // Carrot and egg quests share the entrance (40, 22) and the read but have locks of their own,
    // 8 and 7. The defense quest has lock 10 and the entrance (44, 25).
    const Case cases[] = {{CellMissionGuildQuest::CARROT, 8, 40, 22, "http://game.test/v3/user/pet/readUserPetDungeonCount"},
                          {CellMissionGuildQuest::EGG, 7, 40, 22, "http://game.test/v3/user/pet/readUserPetDungeonCount"},
                          {CellMissionGuildQuest::DEFENSE, 10, 44, 25, "http://game.test/v0/user/dungeonDefence"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        row->setQuest(addGuildQuest(c.quest, 1, 10, 0));
        // The list is emptied on each pass, so the lock of the quest before cannot decide this
        // one.
        GameManager::getInstance().guide().contentLockList.clear();
        setLock(c.lock, false);
        user.fieldX = 0;
        user.fieldY = 0;
        // Requests from the earlier steps are let through before they are counted; a late one
        // would otherwise look like a read from the locked click.
        ASSERT_TRUE(support::settleMainThread());
        const std::size_t readsBefore = sentTo(c.read).size();
        EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [row] { row->onClick_WorldMap(nullptr); }));
        EXPECT_TRUE(worldMap->isVisible());
        EXPECT_EQ(worldMap->getMode(), 0);
        EXPECT_EQ(worldMap->getSelectedTileX(), c.x);
        EXPECT_EQ(worldMap->getSelectedTileY(), c.y);
        EXPECT_TRUE(worldMap->getSelectedTileFocused());
        EXPECT_EQ(toastText(), GameManager::GetContentLockMsg(GameManager::getInstance().guide().GetInfoContentLock(c.lock)));
        // Waiting here gives a wrongly sent read time to show up. Behind the lock the count must
        // stay the same and the player must not move.
        ASSERT_TRUE(support::settleMainThread());
        EXPECT_EQ(sentTo(c.read).size(), readsBefore);
        EXPECT_EQ(user.fieldX, 0);
        worldMap->hidePopup();
        // The toast fades before the open case looks for none.
        stepSeconds(5.0f);

        GameManager::getInstance().guide().contentLockList.clear();
        setLock(c.lock, true);
        // The same row and handler are used again; the lock alone has changed. Now the map stays
        // shut, no toast appears and the player's field becomes the entrance.
        row->onClick_WorldMap(nullptr);
        EXPECT_FALSE(worldMap->isVisible());
        EXPECT_EQ(toastText(), "");
        EXPECT_EQ(user.fieldX, c.x);
        EXPECT_EQ(user.fieldY, c.y);
        EXPECT_EQ(user.getLocalMoveDirection(), 4);
        ASSERT_TRUE(awaitSent(c.read, readsBefore + 1));
        ASSERT_TRUE(support::settleMainThread());
        // No answer is scripted for these reads, so a loading cover that is still up is taken down
        // before the next quest's pass.
        PopupManager::getInstance()->hideLoadingPopup(false);
    }
}


// Adds town quests of one fixed town and NPC, the texts of their alerts, and the settings behind
// the daily limit and the price of finishing at once.
class TownQuestListTest : public MissionListsTest {
protected:
    void SetUp() override {
        MissionListsTest::SetUp();
        // Read after the base set-up, so the texts installed there are part of the table that is
        // extended and installed again here.
        Language::TextTable texts = testing_support::currentTexts();
        for (const char* key : {"common_1017", "common_1553", "common_421", "common_611", "common_1560", "common_1188",
                                "common_1555", "common_1556", "common_908"})
            texts[key] = key;
        // The raise of 5 set below fills this format, so the question reads "raise by 5".
        texts["common_615"] = "raise by %d";
        texts["common_166"] = "+%d";
        Language::SetTextTable(0, texts);
        // Five quests may be finished a day and a paid raise adds five. The third setting is the
        // price in gems that the rows show and charge, here 50.
        GameManager::SetSettingValue(E_SETTING::QUEST_COMPLETE_COUNT, 5.0f);
        GameManager::SetSettingValue(E_SETTING::QUEST_COMPLETE_COUNT_ADD, 5.0f);
        GameManager::SetSettingValue(E_SETTING::UNLISTED, 50.0f);
    }
    void TearDown() override {
        UserInfo::getInstance().questClearCount = 0;
        MissionListsTest::TearDown();
    }
    // A taken quest of town 2, NPC 3, with `progress` of target 10.
    static InfoQuestNormal* takeQuest(int questNum, int type, int progress, bool taken = true) {
        auto* quest = new InfoQuestNormal();
        // Town 2 and NPC 3 are the same for each quest made here; the quest number tells them
        // apart, and the three together identify a quest in the requests.
        quest->setTownIdx(2);
        quest->setNpcNum(3);
        quest->setQuestNum(questNum);
        quest->setQuestType(type);
        quest->setQuestCount(10);
        quest->setProgress(progress);
        quest->setTitle("quest " + std::to_string(questNum));
        GameManager::getInstance().quests().questNormalList.adopt(quest);
        // The table owns the record either way. A taken quest is also entered with the player,
        // which is what the tab's list shows; one not taken can still be drawn by a row of the
        // test's own.
        if (taken) UserInfo::getInstance().addQuestNormal(quest);
        return quest;
    }
    // Gives a drawn row outside the tab's list. A later change to the quest or the settings needs
    // another drawInfo before the row shows it.
    CellMissionQuest* rowOf(InfoQuestNormal* quest) {
        CellMissionQuest* row = held(CellMissionQuest::create());
        row->setQuest(quest);
        row->drawInfo();
        return row;
    }
    // Reads the request in place, so the transfer it came from must outlive the reference.
    static const proto::proto_finishUserQuest& finishOf(const platform::HttpTransfer& transfer) {
        return *flatbuffers::GetRoot<proto::proto_finishUserQuest>(transfer.body.data());
    }
};

TEST_F(TownQuestListTest, ARowShowsItsTargetProgressAndTheButtonsOfItsState) {
    openMissions();
    struct Case {
        int type;
        int progress;
        const char* count;
        bool complete;
    };
    // Type 7 names no target; progress past the target shows the target on both sides.
    const Case cases[] = {{7, 12, "10 / 10", true}, {1, 4, "4 / 10", false}, {4, 10, "10 / 10", true}};
    for (const Case& c : cases) {
        // The quest is not entered with the player: the row draws from the record it is given.
        // Progress 12 of 10 is complete and reads "10 / 10"; 4 of 10 is not.
        CellMissionQuest* row = rowOf(takeQuest(1, c.type, c.progress, false));
        if (c.type == 7) { EXPECT_EQ(row->getTitleLabel()->getString(), "quest 1 ()"); }
        EXPECT_EQ(row->getCountLabel()->getString(), c.count) << c.type;
        EXPECT_EQ(row->getGaugeFull()->isVisible(), c.complete) << c.type;
        // The completion effect's skeleton is not among the test's files, so the row has none.
        EXPECT_EQ(row->getCompleteEffect(), nullptr);
        // The free button and the pair of paid finish and map buttons replace each other: a
        // complete quest shows the first, an open one the other two. Giving up is offered in both
        // states.
        EXPECT_EQ(row->getCompleteButton()->isVisible(), c.complete) << c.type;
        EXPECT_EQ(row->getPaidCompleteButton()->isVisible(), !c.complete) << c.type;
        EXPECT_EQ(row->getWorldMapButton()->isVisible(), !c.complete) << c.type;
        EXPECT_TRUE(row->getFailButton()->isVisible());
        EXPECT_EQ(row->getPriceLabel()->getString(), "50");
    }
}

// The map button hands the row's own quest to the map, which opens on it; a gold quest is done once
// the player holds its gold, whatever its count says.
TEST_F(TownQuestListTest, TheMapButtonOpensTheMapOnTheRowsQuestAndAGoldQuestIsDoneByTheGoldHeld) {
    openMissions();
    auto* worldMap = dynamic_cast<WorldMapPopup*>(GameSceneUI::getInstance()->getPrebuilt("WorldMapPopup"));
    ASSERT_NE(worldMap, nullptr);
    InfoQuestNormal* other = takeQuest(1, 1, 3);
    InfoQuestNormal* quest = takeQuest(2, 1, 3);
    // A second quest's row is drawn first, so a map that opened on the first quest or on the last
    // drawn row's neighbour would be noticed.
    rowOf(other);
    CellMissionQuest* row = rowOf(quest);
    EXPECT_TRUE(support::playsSound("sound/ui/ui_button.mp3", [row] { row->onClick_WorldMap(row->getWorldMapButton()); }));
    EXPECT_TRUE(worldMap->isVisible());
    EXPECT_EQ(worldMap->getMode(), 1);
    EXPECT_EQ(worldMap->getMissionQuest(), quest);
    worldMap->hidePopup();

    // A quest of type 6 with target 10 and a progress that stays 0. With 9 gold it is open, with
    // 10 it is done, and the label reads "0 / 10" both times.
    InfoQuestNormal* gold = takeQuest(3, 6, 0);
    setGold(9);
    row->setQuest(gold);
    row->drawInfo();
    EXPECT_FALSE(row->getCompleteButton()->isVisible());
    EXPECT_TRUE(row->getPaidCompleteButton()->isVisible());
    EXPECT_EQ(row->getCountLabel()->getString(), "0 / 10");
    // The new amount shows after the redraw that follows; the row is not drawn again by the change
    // of gold itself.
    setGold(10);
    row->drawInfo();
    EXPECT_TRUE(row->getCompleteButton()->isVisible());
    EXPECT_FALSE(row->getPaidCompleteButton()->isVisible());
    EXPECT_FALSE(row->getWorldMapButton()->isVisible());
    EXPECT_TRUE(row->getGaugeFull()->isVisible());
    EXPECT_EQ(row->getCountLabel()->getString(), "0 / 10");
}

// The town and the guild quest rows name a rarity alike; an unknown one reads as normal.
TEST(QuestRowRarityTest, EachRowNamesEveryGradeAndAnUnknownOneAsNormal) {
    struct Case {
        int rarity;
        const char* name;
    };
    // 1 to 3 are the named grades; 0 and 4 lie just outside on either side and must fall back to
    // the first name.
    const Case cases[] = {{1, "[NORMAL]"}, {2, "[RARE]"}, {3, "[EPIC]"}, {0, "[NORMAL]"}, {4, "[NORMAL]"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(CellMissionQuest::getRareName(c.rarity), c.name) << c.rarity;
        EXPECT_STREQ(CellMissionGuildQuest::getRareName(c.rarity), c.name) << c.rarity;
    }
}

// Both quest rows lay their rewards out with one maker: cell i shows the quest's reward i, and a
// row drawn again for a quest with fewer rewards hides the cells the earlier quest filled.
TEST_F(TownQuestListTest, RewardCellsShowTheQuestsRewardsFromTheFirstAndHideTheRestOnARedraw) {
    openMissions();
    struct Reward {
        int type;
        int idx;
        int count;
    };
    InfoQuestNormal* three = takeQuest(1, 1, 0, false);
    InfoQuestNormal* one = takeQuest(2, 1, 0, false);
    // The three differ in type, index and count, so a cell filled from the wrong reward would fail
    // at least one check. Reward number n is read from entry n - 1.
    const Reward townRewards[] = {{1, 1, 500}, {3, 301, 2}, {1, 2, 30}};
    for (int number = 1; number <= 3; ++number) {
        const Reward& r = townRewards[number - 1];
        three->setRewardType(number, r.type);
        three->setRewardIdx(number, r.idx);
        three->setRewardCount(number, r.count);
    }
    one->setRewardType(1, 3);
    one->setRewardIdx(1, 301);
    one->setRewardCount(1, 7);

    InfoGuildQuest* guildThree = addGuildQuest(1, 1, 10, 0);
    InfoGuildQuest* guildOne = addGuildQuest(2, 1, 10, 0);
    // A guild quest has a fixed number of slots, and each one is written. Those without a reward
    // get index -1 and count 0, so the cells past the third have to stay hidden.
    for (int number = 1; number <= InfoGuildQuest::kSlots; ++number) {
        const bool filled = number <= 3;
        guildThree->setSlotType(number, filled ? townRewards[number - 1].type : 1);
        guildThree->setSlotIdx(number, filled ? townRewards[number - 1].idx : -1);
        guildThree->setSlotCount(number, filled ? townRewards[number - 1].count : 0);
        guildOne->setSlotType(number, number == 1 ? 3 : 1);
        guildOne->setSlotIdx(number, number == 1 ? 301 : -1);
        guildOne->setSlotCount(number, number == 1 ? 7 : 0);
    }
    // Called once the slots are complete, so that what it derives from them takes in the last slot
    // as well.
    guildThree->settleRewards();
    guildOne->settleRewards();

    CellMissionQuest* townRow = rowOf(three);
    CellMissionGuildQuest* guildRow = held(CellMissionGuildQuest::create());
    guildRow->setQuest(guildThree);
    guildRow->drawInfo();
    // The two row classes are reached through the same four fields, so one loop checks both
    // without a common base class. The functions refer to the locals above and are used just
    // within this case.
    struct Row {
        const char* what;
        std::function<CellItem*(int)> cell;
        int cells;
        std::function<void()> redrawWithOne;
    };
    const Row rows[] = {
        {"town", [&](int i) { return townRow->getRewardCell(i); }, CellMissionQuest::kRewardCells,
         [&] {
             townRow->setQuest(one);
             townRow->drawInfo();
         }},
        {"guild", [&](int i) { return guildRow->getRewardCell(i); }, CellMissionGuildQuest::kRewardCells,
         [&] {
             guildRow->setQuest(guildOne);
             guildRow->drawInfo();
         }},
    };
    for (const Row& row : rows) {
        for (int i = 0; i < row.cells; ++i) {
            CellItem* cell = row.cell(i);
            ASSERT_NE(cell, nullptr) << row.what << " " << i;
            // Three cells are visible out of however many the row has. A mismatch ends the case
            // here, before values are read from a cell that should be hidden.
            ASSERT_EQ(cell->isVisible(), i < 3) << row.what << " " << i;
            if (i >= 3) continue;
            EXPECT_EQ(cell->getRewardType(), townRewards[i].type) << row.what << " " << i;
            EXPECT_EQ(cell->getRewardIndex(), townRewards[i].idx) << row.what << " " << i;
            EXPECT_EQ(cell->getRewardCount(), townRewards[i].count) << row.what << " " << i;
        }
        // The cells stand left to right, none on another.
        for (int i = 1; i < row.cells; ++i)
            EXPECT_GT(row.cell(i)->getPositionX(), row.cell(i - 1)->getPositionX()) << row.what << " " << i;
        // The same row now gets the quest with a single reward of 7. Cell 0 must be overwritten
        // and the others hidden, or rewards of the earlier quest would remain on show.
        row.redrawWithOne();
        EXPECT_TRUE(row.cell(0)->isVisible()) << row.what;
        EXPECT_EQ(row.cell(0)->getRewardCount(), 7) << row.what;
        for (int i = 1; i < row.cells; ++i) EXPECT_FALSE(row.cell(i)->isVisible()) << row.what << " " << i;
    }
}

TEST_F(TownQuestListTest, FinishingRespectsTheDailyLimitAndThePriceAndGivingUpSendsTheQuestsNumbers) {
    openMissions();
    CellMissionQuest* row = rowOf(takeQuest(4, 1, 10));
    UserInfo& user = UserInfo::getInstance();
    // Five finished with a limit of 5: the limit is checked before the finish, even though the
    // quest itself is complete at 10 of 10.
    user.questClearCount = 5;
    row->onClick_Complete(row->getCompleteButton());
    EXPECT_EQ(alertText(), "common_1553/common_421");
    PopupManager::getInstance()->hideAlertPopup();

    user.questClearCount = 2;
    // One gem short of the price of 50. The question is asked first, and the shortage is found
    // after Yes, which replaces it with the second alert.
    user.setGoods(2, 49);
    // The button passed in selects the paid way. The quest is complete and would show the free
    // button, yet the sender alone leads to the price question.
    row->onClick_Complete(row->getPaidCompleteButton());
    EXPECT_EQ(alertText(), "common_1017/common_1560");
    pressYes();
    EXPECT_EQ(alertText(), "common_1017/common_611");
    PopupManager::getInstance()->hideAlertPopup();
    EXPECT_TRUE(sentTo("http://game.test/v0/user/quest/finishUserQuest").empty());

    // Exactly the price is enough: 50 gems for 50.
    user.setGoods(2, 50);
    row->onClick_Complete(row->getPaidCompleteButton());
    pressYes();
    ASSERT_TRUE(awaitSent("http://game.test/v0/user/quest/finishUserQuest", 1));
    // The test's transport drops the request and the client sends it again: every try has gone out
    // before the count that the refusal below compares with is taken.
    ASSERT_TRUE(support::settleMainThread());
    // The request's bytes live in the list of transfers: the list is held while they are read.
    const std::vector<platform::HttpTransfer> finishes = sentTo("http://game.test/v0/user/quest/finishUserQuest");
    const proto::proto_finishUserQuest& paid = finishOf(finishes[0]);
    // Type 1 marks a paid finish. The three numbers that follow are those takeQuest wrote: town 2,
    // NPC 3 and quest 4.
    EXPECT_EQ(static_cast<int>(paid.finish_type()), 1);
    EXPECT_EQ(paid.town(), 2u);
    EXPECT_EQ(paid.npc(), 3u);
    EXPECT_EQ(paid.quest(), 4u);

    // A price with a fraction is not rounded down in the player's favour.
    GameManager::SetSettingValue(E_SETTING::UNLISTED, 12.5f);
    row->drawInfo();
    EXPECT_EQ(row->getPriceLabel()->getString(), "12.5");
    // Counted again here because the earlier finish may have gone out more than once; what follows
    // is measured from this number.
    const std::size_t finishesBefore = sentTo("http://game.test/v0/user/quest/finishUserQuest").size();
    // 12 gems are less than 12.5 and are refused; 13 are enough. A price cut down to 12 would have
    // let the first try through.
    user.setGoods(2, 12);
    row->onClick_Complete(row->getPaidCompleteButton());
    pressYes();
    EXPECT_EQ(alertText(), "common_1017/common_611");
    PopupManager::getInstance()->hideAlertPopup();
    EXPECT_EQ(sentTo("http://game.test/v0/user/quest/finishUserQuest").size(), finishesBefore);
    user.setGoods(2, 13);
    row->onClick_Complete(row->getPaidCompleteButton());
    pressYes();
    ASSERT_TRUE(awaitSent("http://game.test/v0/user/quest/finishUserQuest", finishesBefore + 1));

    // Without a price the finish at once costs nothing and goes out with no gems at all.
    GameManager::SetSettingValue(E_SETTING::UNLISTED, 0.0f);
    row->drawInfo();
    EXPECT_EQ(row->getPriceLabel()->getString(), "0");
    // With a price of 0 the comparison must hold for a player with no gems, so Yes leads straight
    // to the request.
    user.setGoods(2, 0);
    row->onClick_Complete(row->getPaidCompleteButton());
    pressYes();
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
    ASSERT_TRUE(awaitSent("http://game.test/v0/user/quest/finishUserQuest", finishesBefore + 2));
    GameManager::SetSettingValue(E_SETTING::UNLISTED, 50.0f);

    row->onClick_Fail(nullptr);
    EXPECT_EQ(alertText(), "common_1017/" + Language::Lang("common_1563"));
    pressYes();
    // Giving up is sent as a DELETE request, which sets it apart from the finishes recorded
    // earlier in this case.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] {
        for (const platform::HttpTransfer& t : sent())
            if (t.method == platform::HttpMethod::Delete) return true;
        return false;
    }));
    for (const platform::HttpTransfer& t : sent()) {
        if (t.method != platform::HttpMethod::Delete) continue;
        EXPECT_NE(t.url.find("questidx"), std::string::npos) << t.url;
        // %22 is a double quote in URL encoding, so the text looked for is the quest number 4 as a
        // quoted JSON value.
        EXPECT_NE(t.url.find("%224%22"), std::string::npos) << t.url;
    }
}

TEST_F(TownQuestListTest, GivingUpLowersTheCoverAndChecksItsPortraitEvenForAQuestTakenNoMore) {
    openMissions();
    std::vector<std::string> lines;
    // The sink writes to a local vector by reference, so it has to be replaced before the case
    // ends. The steps up to that point use EXPECT, since a failed ASSERT would return with the
    // sink still in place.
    platform::Log::setSink([&lines](const platform::LogLine& line) { lines.push_back(line.text); });
    // Counts lines equal to the whole text, so a check of another condition or with other numbers
    // is not taken for this one.
    const auto giveUpChecks = [&lines] {
        return std::count(lines.begin(), lines.end(), std::string("portrait condition 10024 re-tested with 0, 0"));
    };
    const struct {
        const char* what;
        bool taken;
    } cases[] = {{"taken", true}, {"given up elsewhere meanwhile", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass starts with no lines, so the single check expected below belongs to the quest
        // of that pass.
        lines.clear();
        // The quests get different numbers, 5 and 6, so the second pass cannot find the first
        // one's quest with the player.
        InfoQuestNormal* quest = takeQuest(c.taken ? 5 : 6, 1, 0, c.taken);
        CellMissionQuest* row = rowOf(quest);
        // The quest's numbers travel in the path, as a JSON object.
        transport->script("http://game.test/v0/user/quest/%7B%22useridx%22%3A%22123%22%2C%22townidx%22%3A%222%22%2C"
                          "%22npcnum%22%3A%223%22%2C%22questidx%22%3A%22" + std::to_string(quest->getQuestNum()) + "%22%7D",
                          {200, support::finishedBuffer([](auto& fbb) { return proto::Createproto_unreadReply(fbb); }), ""});
        row->onClick_Fail(nullptr);
        pressYes();
        EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_TRUE(support::settleMainThread());
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_EQ(giveUpChecks(), 1);
        // In the first pass the reply has removed the taken quest; in the second it was not there
        // to begin with, and the lookup gives null both times.
        EXPECT_EQ(UserInfo::getInstance().getQuestNormalList(2, 3, c.taken ? 5 : 6), nullptr);
    }
    platform::Log::setSink({});
}

TEST_F(TownQuestListTest, TheListPutsDoneQuestsFirstAndShowsTheEmptyTextWithoutQuests) {
    LayerMission* tab = openMissions();
    ASSERT_NE(tab, nullptr);
    // Without a taken quest the empty text appears along with the button that leads to a quest
    // giver.
    tab->drawQuestList(true);
    EXPECT_TRUE(tab->getTownQuestNodes().empty->isVisible());
    EXPECT_TRUE(tab->getTownQuestNodes().goButton->isVisible());

    InfoQuestNormal* a = takeQuest(1, 1, 3);
    InfoQuestNormal* b = takeQuest(2, 1, 10);
    InfoQuestNormal* c = takeQuest(3, 1, 0);
    tab->drawQuestList(true);
    const std::vector<CellMissionQuest*>& rows = tab->getTownQuestRows();
    // The list has a fixed set of 30 rows that are filled and hidden as needed, so its size does
    // not follow the number of quests.
    ASSERT_EQ(rows.size(), 30u);
    // Quest 2, at 10 of 10, moves to the front. The two open ones keep the order in which they
    // were taken, 1 before 3.
    EXPECT_EQ(rows[0]->getQuest(), b);
    EXPECT_EQ(rows[1]->getQuest(), a);
    EXPECT_EQ(rows[2]->getQuest(), c);
    EXPECT_FALSE(rows[3]->isVisible());
    // Three rows of 247 and 40 below them make 781. The first centre is 781 - 123.5 = 657.5, and
    // the next two are 247 lower each, which leaves 163.5 for the last.
    EXPECT_FLOAT_EQ(tab->getTabScrollView(LayerMission::TOWN_QUEST)->getContainer()->getContentSize().height, 781.0f);
    const float centres[] = {657.5f, 410.5f, 163.5f};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(rows[i]->getPositionY(), centres[i]) << i;
    EXPECT_FALSE(tab->getTownQuestNodes().empty->isVisible());

    // A row redraws alone when its quest moves on.
    a->setProgress(5);
    // Draws the one row that holds this quest, without sorting or laying out the list again, so it
    // stays in second place.
    tab->drawQuestNormal(a);
    EXPECT_EQ(rows[1]->getCountLabel()->getString(), "5 / 10");

    // Past the 30 rows: the rows show the first 30, a 31st done quest among them not at all.
    for (int num = 4; num <= 30; ++num) takeQuest(num, 1, 0);
    // The 31st quest is complete and would belong at the front. The list is cut to 30 before done
    // quests are moved up, so it does not appear and quest 2 stays first.
    InfoQuestNormal* past = takeQuest(31, 1, 10);
    tab->drawQuestList(true);
    int shown = 0;
    for (const CellMissionQuest* row : rows) {
        shown += row->isVisible() ? 1 : 0;
        EXPECT_NE(row->getQuest(), past);
    }
    EXPECT_EQ(shown, 30);
    EXPECT_EQ(rows[0]->getQuest(), b);
}

// A count that moves town quests on redraws each one's row where it stands: the list keeps its
// order and the place the player scrolled to.
TEST_F(TownQuestListTest, ACountedQuestRedrawsItsOwnRowAndTheListStaysWhereItWasScrolled) {
    LayerMission* tab = openMissions();
    ASSERT_NE(tab, nullptr);
    InfoQuestNormal* done = takeQuest(1, 1, 10);
    // The progress equals the quest's number, 2 to 6. Three more give 5 to 9, so none of them
    // reaches 10 and no row changes to its complete look.
    for (int num = 2; num <= 6; ++num) takeQuest(num, 1, num);
    tab->drawQuestList(true);
    platform::ScrollView* view = tab->getTabScrollView(LayerMission::TOWN_QUEST);
    // The content must be taller than the view, or there would be no scrolled place that a redraw
    // could lose.
    ASSERT_GT(view->getContainer()->getContentSize().height, view->getViewSize().height);
    view->setContentOffset(view->getMaxContainerOffset(), false);
    const float scrolled = view->getContentOffset().y;
    const std::vector<CellMissionQuest*>& rows = tab->getTownQuestRows();
    // Remembers which quest each row held, so a reordering is noticed even when the labels happen
    // to be right.
    std::vector<InfoQuestNormal*> before;
    for (std::size_t i = 0; i < 6; ++i) before.push_back(rows[i]->getQuest());

    // Counts 3 for quests of type 1, the type each quest here has. Five open quests move on at
    // once, while the done one is passed over.
    GameScene::getInstance()->addUserQuestCount(1, 0, 3, 0, false, {});
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->getQuest(), before[i]) << "the rows keep their places";
        const InfoQuestNormal* quest = rows[i]->getQuest();
        ASSERT_NE(quest, nullptr);
        if (quest == done) continue;
        EXPECT_EQ(rows[i]->getCountLabel()->getString(), std::to_string(quest->getQuestNum() + 3) + " / 10");
    }
    EXPECT_EQ(done->getProgress(), 10) << "a complete quest is not counted";
    EXPECT_FLOAT_EQ(view->getContentOffset().y, scrolled);
}

TEST_F(TownQuestListTest, TheGoButtonOpensTheQuestBoardOfTheTownsLastQuestNpc) {
    LayerMission* tab = openMissions();
    auto* town = new InfoTown();
    town->setTownIdx(7);
    // NPCs 1 and 3 give quests and NPC 2 is of another type. The board must open for 3, the last
    // quest giver, rather than for the first one.
    for (int num : {1, 2, 3}) {
        // The town table makes quest givers of its type-1 rows.
        InfoNpc* npc = num == 2 ? new InfoNpc() : new InfoNpcQuest();
        npc->setTownIdx(7);
        npc->setNpcNum(num);
        npc->setNpcType(num == 2 ? 2 : static_cast<int>(E_NPCTYPE::QUEST));
        town->addNpc(npc);  // the town takes over the reference
    }
    GameManager::getInstance().world().townMap.adopt(7, town);
    // The go button itself is silent; the town list it opens speaks for itself.
    EXPECT_FALSE(support::playsSound("sound/ui/ui_button.mp3", [tab] { tab->onClick_GoQuestNPC(nullptr); }));
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* list = dynamic_cast<TownListPopup*>(hud->getPopup(TownListPopup::kName));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getListType(), 1);
    auto* board = dynamic_cast<TownQuestPopup*>(hud->getPrebuilt("TownQuestPopup"));
    ASSERT_NE(board, nullptr);
    // Choosing the town in the list is what opens the board; the go button leads no further than
    // the list.
    list->pickTown(7);
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(board->getTownIdx(), 7);
    EXPECT_EQ(board->getNpcNum(), 3);
}

TEST_F(TownQuestListTest, TheClearLimitGaugeAndItsPaidRaise) {
    LayerMission* tab = openMissions();
    UserInfo& user = UserInfo::getInstance();
    // Below the limit of 5 the number has its highlight colour and the raise is off; a raise is
    // offered once the limit is reached.
    user.questClearCount = 3;
    tab->drawQuestClearCount();
    const LayerMission::TownQuestNodes& nodes = tab->getTownQuestNodes();
    EXPECT_EQ(nodes.count->getString(), "3 / 5");
    ASSERT_NE(nodes.count->getLetter(0), nullptr);
    EXPECT_EQ(nodes.count->getLetter(0)->getColor(), platform::Color3B(246, 206, 44));
    EXPECT_FALSE(nodes.full->isVisible());
    EXPECT_FALSE(nodes.resetButton->isEnabled());

    // At 5 of 5 the colour, the full mark and the raise button change together. They follow from
    // the redraw, not from setting the count.
    user.questClearCount = 5;
    tab->drawQuestClearCount();
    EXPECT_EQ(nodes.count->getString(), "5 / 5");
    ASSERT_NE(nodes.count->getLetter(0), nullptr);
    EXPECT_EQ(nodes.count->getLetter(0)->getColor(), platform::Color3B(247, 245, 235));
    EXPECT_TRUE(nodes.full->isVisible());
    EXPECT_TRUE(nodes.resetButton->isEnabled());

    transport->script("http://game.test/v0/user/quest/resetRuby/123",
                      {200, support::finishedBuffer([](auto& fbb) { return proto::Createproto_questResetRubyReply(fbb, 50); }), ""});
    // The click first asks the server for the price. The question appears when the answer of 50
    // has come, and the loading cover is down by then.
    tab->onClick_QuestCount(nullptr);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return PopupManager::getInstance()->isAlertPopup(); }));
    EXPECT_EQ(alertText(), "common_1188/raise by 5");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    user.setGoods(2, 49);
    pressYes();
    EXPECT_EQ(alertText(), "common_1017/common_611");
    PopupManager::getInstance()->hideAlertPopup();
    // The question mark matters: the price was read from "resetRuby/123", and a shorter prefix
    // would match that read. None of the paying requests may have gone out with 49 gems.
    EXPECT_TRUE(sentTo("http://game.test/v0/user/quest/resetRuby?").empty());

    // One answer to a paid raise, given as a function that writes it into the buffer, with the
    // alert, count and gems it must lead to.
    struct Case {
        std::function<flatbuffers::Offset<proto::proto_questResetCountReply>(flatbuffers::FlatBufferBuilder&)> reply;
        const char* alert;
        int count;
        std::uint32_t gems;
    };
    // Whatever the result, the count and the gems become the server's, a 0 left out of the bytes
    // included.
    const Case cases[] = {
        {[](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_questResetCountReply(fbb, 10, 0, 45); }, "common_1556", 0, 45},
        {[](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_questResetCountReply(fbb, 2, 5, 30); }, "common_611", 5, 30},
        {[](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_questResetCountReply(fbb, 127, 0, 0); }, "common_1555", 0, 0},
    };
    for (const Case& c : cases) {
        user.setGoods(2, 50);
        transport->script("http://game.test/v0/user/quest/resetRuby", {200, support::finishedBuffer(c.reply), ""});
        // Hands the price to the tab as if the server had just sent it, which opens the question
        // again without another price read in each pass.
        tab->recvQuestResetRuby(50);
        pressYes();
        ASSERT_TRUE(support::pumpMainThreadUntil([] { return PopupManager::getInstance()->isAlertPopup(); }));
        EXPECT_EQ(alertText(), std::string("common_1017/") + c.alert);
        PopupManager::getInstance()->hideAlertPopup();
        // The player's own figures are not worked out here: 50 gems less a price of 50 would be 0,
        // but the first answer says 45 and 45 is kept.
        EXPECT_EQ(user.questClearCount, c.count);
        EXPECT_EQ(user.getGoods(2), c.gems);
        EXPECT_EQ(nodes.count->getString(), std::to_string(c.count) + " / 5");
    }
    // The last answer leaves the count at 0, below the limit of 5, so the raise is off again.
    EXPECT_FALSE(nodes.resetButton->isEnabled());
}

}  // namespace

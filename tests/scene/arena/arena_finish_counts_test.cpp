// What a finished arena match counts for the player, per arena kind and ending: the daily quest,
// achievement and weekly mission counts, the title conditions and the arena event quest, each
// read from the records and the counters it reaches.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/guild/info_guild.h"
#include "data/quests/info_achievement.h"
#include "data/quests/info_week_mission.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/core/log.h"
#include "scene/arena/arena_overlay_fixture.h"
#include "support/daily_quest_rows.h"
#include "ui/popup_manager.h"

namespace arena_scene_test {
namespace {

// The three values double as the finish types sent to the server: the first test compares a case's
// ending directly with sentFinishType(), so renumbering them breaks that comparison.
constexpr int kWinEnd = 0;
constexpr int kLossEnd = 1;
constexpr int kDrawEnd = 2;

// One call of the event quest hook with its arguments in call order, so {12, 1, 0, 1} is type 12,
// first 1, second 0, amount 1. The memberwise comparison lets EXPECT_EQ compare whole vectors of
// them.
struct Count {
    int type, first, second, amount;
    bool operator==(const Count&) const = default;
};

// GoogleTest finds this through the argument's namespace and prints readable values when a
// comparison fails; without it a failure would show raw bytes.
std::ostream& operator<<(std::ostream& out, const Count& c) {
    return out << "(" << c.type << ", " << c.first << ", " << c.second << ", " << c.amount << ")";
}

// What one match added: daily quests 4, 6 and 1019, achievements 4 and 17, weekly mission 3.
struct Added {
    // The order matters because the tables fill these by position: {1, 0, 0, 1, 0, 1} means one
    // each for daily 4, achievement 4 and week 3. The zero defaults make Added{} mean that nothing
    // was counted.
    int daily4 = 0, daily6 = 0, daily1019 = 0, achievement4 = 0, achievement17 = 0, week3 = 0;
    bool operator==(const Added&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Added& a) {
    return out << "daily 4:" << a.daily4 << " 6:" << a.daily6 << " 1019:" << a.daily1019
               << " achievement 4:" << a.achievement4 << " 17:" << a.achievement17 << " week 3:" << a.week3;
}

// Builds expected lines in the same "%d %d %d" form that trace() stores, so titles({1014}, 1, 0)
// gives the single line "1014 1 0". The two formats have to change together.
std::vector<std::string> titles(std::initializer_list<int> triggers, int value, int extra) {
    std::vector<std::string> lines;
    for (int trigger : triggers) lines.push_back(ZubUtils::format("%d %d %d", trigger, value, extra));
    return lines;
}

// Keeps the order of the parts, because the recorded titles are compared as an ordered list and
// the kinds re-test them in different orders.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The titles every counted ranked or new-arena finish re-tests, the first five with `extra`.
std::vector<std::string> arenaTitles(int extra) {
    // For example, arenaTitles(3) gives "10017 0 3" to "10021 0 3", followed by "10023 0 0",
    // "10026 0 0", "10009 0 0" and "1041 0 0": nine lines in this exact order.
    return joined({titles({10017, 10018, 10019, 10020, 10021}, 0, extra), titles({10023, 10026, 10009, 1041}, 0, 0)});
}

// Declared ahead because expectCounted() takes it by reference inside the class; that method's
// body stands below the full definition, where the members can be read.
struct FinishCase;

// Far daily quests, achievements and a weekly mission of the types an arena finish may count,
// the arena event quest's entry recorded, the guild "Owls" of index 55, and the title and pass
// traces kept.
class ArenaFinishCountsTest : public ArenaOverlayTest {
protected:
    void SetUp() override {
        ArenaOverlayTest::SetUp();
        QuestTables& quests = GameManager::getInstance().quests();
        // The map keeps a plain pointer for each type, so added() can read a quest's count
        // directly and forgetCounts() can reset it.
        for (int type : {4, 6, 1019}) daily[type] = support::addFarDailyQuest(type);
        for (int type : {4, 17}) {
            auto* achievement = new InfoAchievement();
            achievement->setIdx(type);
            AchievementLevel level;
            // One match adds a single count, so a target of 100 is never reached by these tests.
            level.questCount = 100;
            achievement->addLevel(level);
            quests.achievementList.adopt(achievement);
            achievements[type] = achievement;
        }
        // Settings are reached through GameManager and outlive the fixture, so the old value is
        // kept for TearDown() to put back.
        weekCloseBefore = GameManager::GetSettingValue(E_SETTING::WEEKLY_EVENT_CLOSE);
        GameManager::SetSettingValue(E_SETTING::WEEKLY_EVENT_CLOSE, 5.0f);
        weekBefore = user().weekMissionIdx;
        user().weekMissionIdx = 1;
        // This is the baseline for week mission 3: added() reports only the difference from it,
        // and it is read after the week index has been set to 1.
        weekCountBefore = user().getWeekMissionCount(3);
        auto* mission = new InfoWeekMission();
        mission->setWeekIdx(1);
        mission->setEventType(3);
        mission->setEventIdx(1);
        mission->setEventCount(100);
        quests.weekMissionList.adopt(mission);
        // The hook is wrapped rather than replaced: the recorder notes the call and then passes it
        // on, so the event quest still counts as it does in play. An empty hook is skipped.
        installedEvent = PacketManager::screens().addEventQuestCount;
        PacketManager::screens().addEventQuestCount = [this](int type, int first, int second, int amount) {
            events.push_back({type, first, second, amount});
            if (installedEvent) installedEvent(type, first, second, amount);
        };
        // The sink captures this fixture, so it must be removed in TearDown() before the fixture
        // is destroyed; the same holds for the hook above.
        platform::Log::setSink([this](const platform::LogLine& line) { trace(line.text); });
        platform::Log::setConsoleLevel(platform::LogLevel::Debug);
        InfoGuild* guild = user().getGuildInfo();
        // Only the index is saved; TearDown() writes it back and sets the name to an empty string.
        guildBefore = guild->getIdx();
        guild->setIdx(55);
        guild->setName("Owls");
    }
    // The scene is left first, while the hooks, quest lists and settings it was started with are
    // still in place. The base class is torn down last, after the shared state has been put back.
    void TearDown() override {
        leaveArena();
        platform::Log::setSink({});
        PacketManager::screens().addEventQuestCount = installedEvent;
        QuestTables& quests = GameManager::getInstance().quests();
        // The lists are emptied whole, so the pointers held in `daily` and `achievements` must not
        // be used after this.
        quests.questDailyList.clear();
        quests.achievementList.clear();
        quests.weekMissionList.clear();
        GameManager::SetSettingValue(E_SETTING::WEEKLY_EVENT_CLOSE, weekCloseBefore);
        // The count goes back before the week index does, so it is written under the same week 1
        // in which it was read.
        user().setWeekMissionCount(3, weekCountBefore);
        user().weekMissionIdx = weekBefore;
        user().getGuildInfo()->setIdx(guildBefore);
        user().getGuildInfo()->setName("");
        ArenaOverlayTest::TearDown();
    }

    // Turns log text into the two recorded lists. "portrait condition 1014 re-tested with 1, 0" is
    // stored as "1014 1 0", and "pass missions of type 4: +1" as "4: +1". Other lines are dropped,
    // so a change to the wording of these log messages would empty the lists and fail the tests.
    void trace(const std::string& text) {
        static const std::string portrait = "portrait condition ";
        static const std::string pass = "pass missions of type ";
        int trigger = 0, value = 0, extra = 0;
        // Only the arena's own titles: the items and the weekly count the finish changes re-test theirs.
        static const std::set<int> arenaTriggers{1004, 1014, 1041, 10009, 10017, 10018, 10019, 10020, 10021, 10023, 10026};
        // rfind with position 0 is a starts-with test. The checks run in order: the numbers are
        // parsed only for a matching line, and the trigger is looked up only when all three were
        // read.
        if (text.rfind(portrait, 0) == 0 &&
            std::sscanf(text.c_str(), "portrait condition %d re-tested with %d, %d", &trigger, &value, &extra) == 3 &&
            arenaTriggers.count(trigger) != 0)
            titleLines.push_back(ZubUtils::format("%d %d %d", trigger, value, extra));
        if (text.rfind(pass, 0) == 0) passLines.push_back(text.substr(pass.size()));
    }

    // The daily and achievement counts are taken as they stand, which is right only after
    // forgetCounts() has set them to 0. The weekly count is a difference from the baseline
    // instead. at() throws for a type that SetUp() did not install.
    Added added() const {
        Added a;
        a.daily4 = static_cast<int>(daily.at(4)->getCount());
        a.daily6 = static_cast<int>(daily.at(6)->getCount());
        a.daily1019 = static_cast<int>(daily.at(1019)->getCount());
        a.achievement4 = static_cast<int>(achievements.at(4)->getCount());
        a.achievement17 = static_cast<int>(achievements.at(17)->getCount());
        a.week3 = user().getWeekMissionCount(3) - weekCountBefore;
        return a;
    }
    // The counters back at nothing for the next case.
    void forgetCounts() {
        // Tests call this once the match is running and before it ends, so that whatever the start
        // of the match recorded is not taken for an effect of the finish.
        for (auto& [type, quest] : daily) quest->setCount(0);
        for (auto& [type, achievement] : achievements) achievement->setCount(0);
        // Back to the baseline rather than to 0, because added() subtracts that baseline.
        user().setWeekMissionCount(3, weekCountBefore);
        events.clear();
        titleLines.clear();
        passLines.clear();
        // Without this, the finish request of an earlier case of the same kind would satisfy the
        // wait at once and break the check for exactly one request.
        server.forgetRequests();
    }

    // The record is attached whatever the result is. A refused reply therefore carries a complete
    // record too, and it is the result alone that keeps the counts from moving.
    void answerFinish(const char* path, std::uint8_t result) {
        const proto::proto_finishArenaRecord record(1520, 3, 5, 2, 5, 17, 10, 3, 1);
        server.route("POST", path, support::ScriptedReply{200, support::finishedBuffer([&](auto& fbb) {
                                                             return proto::Createproto_finishArenaReply(fbb, result, &record);
                                                         })});
    }
    // The grade 6, score 2100 and badge total 7 are the same for every result, so the rows of this
    // kind differ on the reply side only in the result code.
    void answerNew(std::int32_t result) {
        server.route("POST", kNewFinishPath, support::ScriptedReply{200, support::finishedBuffer([&](auto& fbb) {
                                                                        return proto::Createproto_finishArenaNewReply(
                                                                            fbb, result, 6, 2100, 7);
                                                                    })});
    }
    void answerGuild() {
        // The Direct builder copies the vector into the buffer while the reply is being built, so
        // this local needs to live only until route() has been called.
        const std::vector<proto::proto_finishArenaReward> rewards{{3, 402, 5}};
        server.route("POST", kGuildFinishPath, support::ScriptedReply{200, support::finishedBuffer([&](auto& fbb) {
                                                                           return proto::Createproto_finishArenaGuildReplyDirect(
                                                                               fbb, 1300, 3, &rewards);
                                                                       })});
    }

    // The guild match as its team editor starts it, one team a side, run in and fighting.
    ArenaScene* guildMatch() {
        ArenaScene* arena = openArena(2);
        if (arena == nullptr) return nullptr;
        // Both sides get their names and teams before the heroes are placed and the match is
        // started.
        arena->setOtherDataForCvC(900, "Rivals", 10, 3, {1, 2, 3});
        arena->setMyDataForCvC({{1, {{1, opponentHero(1, 1)}}}});
        arena->setEnemyDataForCvC({{1, {{1, opponentHero(5, 1)}}}});
        arena->setReadyPosition();
        arena->startRankArena();
        // The 1 s intro, the run-in and its 2 s wait.
        stepFor(3.6f);
        return arena;
    }
    // The kind's finish answered with that result (the guild reply has none), and its match started.
    ArenaScene* answeredMatch(int kind, int result) {
        // The route is installed before the match starts, so the scripted reply is ready whenever
        // the finish is sent. The result argument is ignored for kind 2.
        if (kind == 2) {
            answerGuild();
            return guildMatch();
        }
        if (kind == 3) {
            answerNew(result);
        } else {
            // The ranked and grand reply holds its result in one byte, so a case of these kinds
            // must stay within 0 to 255; the new arena takes a full 32-bit value.
            answerFinish(finishPathOf(kind), static_cast<std::uint8_t>(result));
        }
        // One hero a side means that a single death decides the fight, which end() depends on.
        return startedMatch(kind, {101}, {102});
    }

    // The fight ended the way the ending says: a kill each way after three whole seconds, or the
    // clock running out with a hero left on each side.
    static void end(ArenaScene& arena, int ending) {
        // The heroes are paused so that none of them falls on its own while the clock is stepped;
        // the ending then depends only on what follows.
        pauseAll(arena);
        if (ending == kDrawEnd) {
            // Long enough for the fight clock to run out with both heroes alive, which makes it a
            // draw.
            stepFor(60.5f);
            return;
        }
        // The wait fixes the 57 that trigger 1004 reports in the loss rows, so changing it means
        // changing those rows. The extra half second keeps the kill away from a whole-second tick.
        stepFor(3.5f);
        if (ending == kWinEnd) {
            // The killer has to be passed: a death with no killer does not end the fight, and no
            // finish would be sent.
            arena.enemyTeam.front()->die(arena.myTeam.front());
        } else {
            arena.myTeam.front()->die(arena.enemyTeam.front());
        }
    }
    void expectCounted(const FinishCase& c) const;
    // The finish type the request carries: 0 win, 1 lose, 2 draw.
    static int sentFinishType(int kind, const char* body) {
        // The guild and the new arena have request tables of their own, while ranked and grand
        // share one. The body must be read with the table of its kind, since GetRoot does not
        // check the type.
        if (kind == 2) return static_cast<int>(flatbuffers::GetRoot<proto::proto_finishArenaGuild>(body)->finish_type());
        if (kind == 3) return static_cast<int>(flatbuffers::GetRoot<proto::proto_finishArenaNew>(body)->finish_type());
        return static_cast<int>(flatbuffers::GetRoot<proto::proto_finishArena>(body)->finish_type());
    }
    static const char* finishPathOf(int kind) {
        switch (kind) {
            case 0: return kFinishPath;
            case 1: return kGrandFinishPath;
            case 2: return kGuildFinishPath;
            // Kind 3 takes this branch, and so would any unknown kind.
            default: return kNewFinishPath;
        }
    }

    static constexpr const char* kGrandFinishPath = "/v0/user/arenaGrand/finishArenaGrand";
    std::map<int, InfoQuestDaily*> daily;
    std::map<int, InfoAchievement*> achievements;
    std::vector<Count> events;
    std::vector<std::string> titleLines;
    std::vector<std::string> passLines;
    // Taking the type from the member itself keeps this copy assignable to the hook if its
    // signature changes.
    decltype(MessageScreens::addEventQuestCount) installedEvent;
    float weekCloseBefore = 0.0f;
    int weekBefore = 0;
    int weekCountBefore = 0;
    int guildBefore = 0;
};

// Filled by position in the tables, so a new field has to go at the end or every row must be
// updated. An omitted or empty list means that nothing of that sort may be recorded.
struct FinishCase {
    const char* name;
    int kind;
    int ending;
    int result;  // the reply's result; the guild reply has none
    Added added;
    std::vector<Count> events;
    std::vector<std::string> titles;
    std::vector<std::string> passes;
};

// Whole lists are compared, so a missing, additional or reordered line fails as well. EXPECT
// rather than ASSERT lets one case report all four differences.
void ArenaFinishCountsTest::expectCounted(const FinishCase& c) const {
    EXPECT_EQ(added(), c.added);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(titleLines, c.titles);
    EXPECT_EQ(passLines, c.passes);
}

// Every kind with every ending, and the refused replies, as the finish reply reaches the scene.
TEST_F(ArenaFinishCountsTest, EachKindAndEndingCountsWhatItsFinishCounts) {
    // Ranked and new-arena matches share these counts, grand matches move daily 6 and achievement
    // 17 instead, and both sets include week mission 3. A guild match moves daily 1019 alone.
    const Added ranked{1, 0, 0, 1, 0, 1};
    const Added grand{0, 1, 0, 0, 1, 1};
    const Added guild{0, 0, 1, 0, 0, 0};
    const Added none{};
    // The event quest tells the kinds apart by its second number: 0 for ranked and new-arena
    // matches, 1 for grand ones. Guild matches do not reach it.
    const std::vector<Count> rankedEvent{{12, 0, 0, 1}};
    const std::vector<Count> grandEvent{{12, 1, 0, 1}};
    // Result 0 counts for ranked and grand, 127 for the new arena. Other results stop the counts
    // but not the event quest, except 52 and 106, which stop both. Ranked re-tests 1014 as the
    // fight ends, so its refused row still has that title and it comes first; the new arena
    // re-tests it after the titles of a counted reply, and not at all after a draw.
    const FinishCase cases[] = {
        {"ranked win", 0, kWinEnd, 0, ranked, rankedEvent, joined({titles({1014}, 1, 0), arenaTitles(0)}), {"4: +1"}},
        {"ranked loss", 0, kLossEnd, 0, ranked, rankedEvent,
         joined({titles({1014}, 0, 0), arenaTitles(0), titles({1004}, 57, 0)}), {"4: +1"}},
        {"ranked draw", 0, kDrawEnd, 0, ranked, rankedEvent, joined({titles({1014}, 0, 0), arenaTitles(0)}), {"4: +1"}},
        {"ranked refused", 0, kLossEnd, 3, none, rankedEvent, titles({1014}, 0, 0), {}},
        {"grand win", 1, kWinEnd, 0, grand, grandEvent, {}, {"17: +1"}},
        {"grand loss", 1, kLossEnd, 0, grand, grandEvent, {}, {"17: +1"}},
        {"grand draw", 1, kDrawEnd, 0, grand, grandEvent, {}, {"17: +1"}},
        {"grand refused", 1, kWinEnd, 3, none, grandEvent, {}, {}},
        {"new win", 3, kWinEnd, 127, ranked, rankedEvent, joined({arenaTitles(3), titles({1014}, 1, 1)}), {"4: +1"}},
        {"new loss", 3, kLossEnd, 127, ranked, rankedEvent,
         joined({arenaTitles(3), titles({1004}, 57, 0), titles({1014}, 0, 1)}), {"4: +1"}},
        {"new draw", 3, kDrawEnd, 127, ranked, rankedEvent, arenaTitles(3), {"4: +1"}},
        {"new unset result", 3, kWinEnd, 0, none, rankedEvent, {}, {}},
        {"new other result", 3, kLossEnd, 9, none, rankedEvent, {}, {}},
        {"new arena closed", 3, kWinEnd, 52, none, {}, {}, {}},
        {"new season over", 3, kWinEnd, 106, none, {}, {}, {}},
        {"guild win", 2, kWinEnd, 0, guild, {}, {}, {"1019: +1"}},
        {"guild loss", 2, kLossEnd, 0, guild, {}, {}, {"1019: +1"}},
        {"guild draw", 2, kDrawEnd, 0, guild, {}, {}, {"1019: +1"}},
    };
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(c.name);
        ArenaScene* arena = answeredMatch(c.kind, c.result);
        ASSERT_NE(arena, nullptr);
        ASSERT_EQ(arena->phase, ArenaScene::PHASE_FIGHTING);
        // Comes after the match has started and before it ends, so the lists hold only what the
        // finish causes.
        forgetCounts();
        end(*arena, c.ending);
        // The request reaches the test server asynchronously, so the main thread is pumped until
        // it has arrived; the check below then makes sure that it was sent only once.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !server.requestsTo(finishPathOf(c.kind)).empty(); }));
        const auto sent = server.requestsTo(finishPathOf(c.kind));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sentFinishType(c.kind, sent[0].body.data()), c.ending) << "the finish type sent";
        // The reply handled and the result played up to its panel.
        step(0.0f);
        support::settleMainThread();
        // Runs past the 2 s wait and the animation's "hit", so anything counted while the result
        // is shown would be caught as well.
        stepFor(2.6f);
        expectCounted(c);
        leaveArena();
        // The rows with results 52 and 106 open an alert that turns automatic closing off. Its
        // button is not pressed here, so the flag is put back by hand for the next case.
        PopupManager::getInstance()->setAlertAutoClose(true);
    }
}

TEST_F(ArenaFinishCountsTest, ATrainingMatchCountsNothing) {
    for (int ending : {kWinEnd, kLossEnd, kDrawEnd}) {
        SCOPED_TRACE(ending);
        ArenaScene* arena = trainingMatch();
        ASSERT_NE(arena, nullptr);
        // Clears what the start of the match sent and recorded, so the empty checks below speak
        // only about its end.
        forgetCounts();
        end(*arena, ending);
        support::settleMainThread();
        stepFor(2.6f);
        // All four finish paths are checked, so a training result sent under any kind would be
        // noticed.
        for (int kind : {0, 1, 2, 3}) EXPECT_TRUE(server.requestsTo(finishPathOf(kind)).empty()) << kind;
        EXPECT_EQ(added(), Added{});
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(titleLines.empty());
        EXPECT_TRUE(passLines.empty());
        leaveArena();
    }
}

// A finish answered after the player left the scene counts what the finish counts all the same.
TEST_F(ArenaFinishCountsTest, AFinishAnsweredAfterTheSceneClosedStillCounts) {
    // The expected values equal those of the open-scene rows for the same kind, ending and result:
    // counting must not depend on the scene being alive.
    const FinishCase cases[] = {
        {"ranked loss", 0, kLossEnd, 0, {1, 0, 0, 1, 0, 1}, {{12, 0, 0, 1}},
         joined({titles({1014}, 0, 0), arenaTitles(0), titles({1004}, 57, 0)}), {"4: +1"}},
        {"grand win", 1, kWinEnd, 0, {0, 1, 0, 0, 1, 1}, {{12, 1, 0, 1}}, {}, {"17: +1"}},
        {"new win", 3, kWinEnd, 127, {1, 0, 0, 1, 0, 1}, {{12, 0, 0, 1}},
         joined({arenaTitles(3), titles({1014}, 1, 1)}), {"4: +1"}},
        {"new other result", 3, kWinEnd, 9, {}, {{12, 0, 0, 1}}, {}, {}},
        {"new arena closed", 3, kWinEnd, 52, {}, {}, {}, {}},
        {"guild win", 2, kWinEnd, 0, {0, 0, 1, 0, 0, 0}, {}, {}, {"1019: +1"}},
    };
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(c.name);
        ArenaScene* arena = answeredMatch(c.kind, c.result);
        ASSERT_NE(arena, nullptr);
        forgetCounts();
        end(*arena, c.ending);
        // Leaving right after the fight ends, before the main thread is pumped, makes sure that
        // the reply finds no scene. The next assertion confirms that the scene is really gone.
        leaveArena();
        ASSERT_EQ(ArenaScene::getInstance(), nullptr);
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !server.requestsTo(finishPathOf(c.kind)).empty(); }));
        support::settleMainThread();
        step(0.0f);
        expectCounted(c);
        // This matters most for result 52, which opens an alert when the scene is still there.
        EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup()) << "nothing shows for a closed scene";
    }
}

}  // namespace
}  // namespace arena_scene_test

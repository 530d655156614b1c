// The contaminated lab against the local server: the read's state and play count, the rankings of
// each boss from the runs the store keeps, the season read, and the entry refused while the lab's
// break runs.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "counter_store.h"
#include "dungeon_entries_generated.h"
#include "dungeon_generated.h"
#include "lab_routes.h"
#include "net/messages/packet_manager_dungeons.h"
#include "net/messages/packet_manager_timers.h"
#include "progress_store.h"
#include "server/message_server_fixture.h"
#include "state/user_info.h"
#include "timers_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Dungeons = PacketManager::Dungeons;

// UserInfo is shared by the whole program, so what one case's replies write into it would be seen
// by the next. The cases seed the store with seedRuns or directly, start the server, then read
// back through the Dungeons messages.
class LabServerTest : public MessageServerFixture {
protected:
    // Puts back the two lab values that the lab read fills in, before the base fixture takes down
    // the rest.
    void TearDown() override {
        UserInfo::getInstance().setContaminatedLabPlayCount(0);
        UserInfo::getInstance().setContaminatedLabOpen(0);
        MessageServerFixture::TearDown();
    }

    // Players 123 (the asker) and 200 to 202, with the best runs given per user: (boss, stage, ms).
    void seedRuns(const std::vector<std::tuple<int, int, int, int>>& runs) {
        // The store handle closes when this method returns. A failed ASSERT here leaves only this
        // helper, not the test that called it.
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->run([](sqlite3* db) {
            return sqlite3_exec(db,
                                "INSERT INTO players VALUES (123, 'me', 1, 'Me'); INSERT INTO players VALUES (200, 'a', 1, 'Ann');"
                                " INSERT INTO players VALUES (201, 'b', 1, 'Bo'); INSERT INTO players VALUES (202, 'c', 1, 'Cy');",
                                nullptr, nullptr, nullptr) == SQLITE_OK;
        }));
        CounterStore counters(*store);
        for (const auto& [user, boss, stage, ms] : runs) {
            // A run is kept as two counters under the same user and boss. {200, 1, 12, 90000}
            // becomes stage 12 and time 90000 for user 200 at boss 1.
            counters.set(static_cast<std::uint32_t>(user), LabRoutes::kBestStageKind, boss, stage);
            counters.set(static_cast<std::uint32_t>(user), LabRoutes::kBestTimeKind, boss, ms);
        }
    }

    struct Ranking {
        // -1 means that no reply was handled, which keeps it apart from the rank 0 the server
        // sends for an asker without a run.
        int rank = -1;
        int stage = -1;
        int timeMs = -1;
        std::vector<std::string> names;
        std::vector<int> ranks;
    };
    // Sends one ranking read, waits for it and copies the reply's values out inside the callback.
    // It uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
    // value.
    Ranking ranking(bool previous, int boss) {
        Ranking got;
        EXPECT_TRUE(answered([&](auto done) {
            Dungeons::readLabRankList(previous, boss, [&got, done](const char* body) {
                const auto* reply = flatbuffers::GetRoot<proto::proto_readDungeonLabRankingReply>(body);
                got.rank = reply->rank();
                got.stage = reply->stage();
                got.timeMs = reply->time_ms();
                // FlatBuffers gives a null vector when the field was left out, so a ranking
                // without entries ends with empty names and ranks.
                if (reply->entries() != nullptr) {
                    for (const auto* entry : *reply->entries()) {
                        // A missing nickname still adds an empty string, so names[i] and ranks[i]
                        // keep describing the same entry.
                        got.names.push_back(entry->nickname() != nullptr ? entry->nickname()->str() : "");
                        got.ranks.push_back(entry->rank());
                    }
                }
                done(body);
            }, [] {});
        }));
        return got;
    }
};

TEST_F(LabServerTest, TheReadIsOpenUntilTheBreakAndCountsTheEntriesMade) {
    seedPlayer(0, 0);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        CounterStore(*store).set(kUser, LabRoutes::kEntriesKind, 0, 2);
    }
    start();
    int state = -1;
    ASSERT_TRUE(answered([&state](auto done) {
        Dungeons::readContaminatedLabInfo([&state, done](const char* body) {
            state = flatbuffers::GetRoot<proto::proto_readDungeonLabReply>(body)->state();
            done(body);
        });
    }));
    EXPECT_EQ(state, 127);
    EXPECT_EQ(UserInfo::getInstance().getContaminatedLabPlayCount(), 2);
    EXPECT_EQ(UserInfo::getInstance().getContaminatedLabOpen(), 1);

    {
        std::unique_ptr<PlayerStore> store = openStore();
        // The timer is written while the server is running. The next read must turn from 127 to 50
        // and the open flag from 1 to 0, so the state has to follow the store and not what held at
        // the start.
        ASSERT_TRUE(ProgressStore(*store).setTimer(kUser, {6, 0, 3600, 3600}));
    }
    ASSERT_TRUE(answered([&state](auto done) {
        Dungeons::readContaminatedLabInfo([&state, done](const char* body) {
            state = flatbuffers::GetRoot<proto::proto_readDungeonLabReply>(body)->state();
            done(body);
        });
    }));
    EXPECT_EQ(state, 50);
    EXPECT_EQ(UserInfo::getInstance().getContaminatedLabOpen(), 0);
    // The entry is refused as closed, whatever the client thinks.
    int result = -1;
    ASSERT_TRUE(answered([&result](auto done) {
        Dungeons::enterDungeonLab(2, [&result, done](const char* body) {
            result = flatbuffers::GetRoot<proto::proto_enterUserDungeonLabReply>(body)->result();
            done(body);
        });
    }));
    // The refusal carries the same 50 that the read gave as its state.
    EXPECT_EQ(result, 50);
}

TEST_F(LabServerTest, TheRankingOrdersTheBestRunsAndNamesTheAsker) {
    seedPlayer(0, 0);
    // The higher stage comes first and the shorter time breaks a tie. Bo leads with stage 14
    // despite the slowest time; at stage 12 the order is 80000, 85000, 90000, so Cy, Me, Ann.
    // Ann's run at boss 2 must not show up in the ranking of boss 1.
    seedRuns({{200, 1, 12, 90000}, {201, 1, 14, 95000}, {202, 1, 12, 80000}, {123, 1, 12, 85000}, {200, 2, 3, 1000}});
    start();
    const Ranking first = ranking(false, 1);
    EXPECT_EQ(first.names, (std::vector<std::string>{"Bo", "Cy", "Me", "Ann"}));
    EXPECT_EQ(first.ranks, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(first.rank, 3);
    EXPECT_EQ(first.stage, 12);
    EXPECT_EQ(first.timeMs, 85000);
    const Ranking second = ranking(false, 2);
    EXPECT_EQ(second.names, (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(second.rank, 0) << "no run of the asker";
    // One season is kept: the last one ranked nobody.
    const Ranking last = ranking(true, 1);
    EXPECT_TRUE(last.names.empty());
    EXPECT_EQ(last.rank, 0);

    int season = -1;
    ASSERT_TRUE(answered([&season](auto done) {
        PacketManager::Timers::readUserSeason([&season, done](const char* body) {
            season = flatbuffers::GetRoot<proto::proto_readUserSeasonReply>(body)->season();
            done(body);
        });
    }));
    EXPECT_EQ(season, 1);
}

TEST_F(LabServerTest, ABossOutsideTheLabIsRefused) {
    seedPlayer(0, 0);
    start();
    bool answeredReply = false;
    // The reply callback must not run here, so the test lets things settle instead of waiting in
    // answered, which needs that callback.
    Dungeons::readLabRankList(false, 6, [&answeredReply](const char*) { answeredReply = true; }, [] {});
    settle();
    EXPECT_FALSE(answeredReply);
    bool refused = false;
    // The log line must name the asker 123 and boss 6 and also carry the 400, which shows that the
    // request did reach the server and was turned down there.
    for (const std::string& line : stoppedLog())
        if (line.find("GET /v0/user/dungeon/lab/rankinglist/123/6") != std::string::npos &&
            line.find("-> 400") != std::string::npos)
            refused = true;
    EXPECT_TRUE(refused);
}

}  // namespace

// The new arena hub's messages against the local server: the standing with the offered opponents,
// this season's ranking, and the refresh, free once, then paid from the store's gems at a rising
// price up to the daily count.
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <string>
#include <vector>

#include "arena_generated.h"
#include "gem_purse.h"
#include "net/messages/packet_manager_arena.h"
#include "server/message_server_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Arena = PacketManager::Arena;

// Six server players; the refresh starts at 50 gems, rises by 10 and is allowed twice a day.
class NewArenaServerTest : public MessageServerFixture {
protected:
    // Only the sample files are filled here. Each test calls start() itself, so it can still seed
    // the store before the server runs.
    void SetUp() override {
        MessageServerFixture::SetUp();
        sample.addFile("setting.json",
                       R"([{"idx": "arena_change_ruby_start", "value": 50},)"
                       R"( {"idx": "arena_change_ruby_increase", "value": 10},)"
                       R"( {"idx": "arena_daily_change_count", "value": 2}])");
        std::string opponents = "[";
        // Scores climb by 100 from P1's 1000 to P6's 1500, so five players stand above the 1000
        // points the player starts with and P1 ties with them. The rank and order checks below
        // rest on this spread.
        for (int i = 1; i <= 6; ++i) {
            opponents += (i > 1 ? ", " : "") + std::string(R"({"opponent": )") + std::to_string(i) +
                         R"(, "user": )" + std::to_string(900000 + i) + R"(, "nickname": "P)" + std::to_string(i) +
                         R"(", "score": )" + std::to_string(900 + 100 * i) + R"(, "grade": 1, "portrait": 101,)"
                         R"( "guild": "", "hero": 101, "level": 1, "cell": 1, "slot": 1})";
        }
        sample.addFile("arena_opponent.json", opponents + "]");
    }

    // What one refresh reply carried. The result starts at -1, which no test expects, so a reply
    // that never came cannot pass for an answer.
    struct Refreshed {
        std::int32_t result = -1;
        std::uint32_t gems = 0;
        std::int32_t count = 0;
        std::vector<std::string> names;
    };
    // An absent vector gives an empty list. Each entry joins its number in the offer with the
    // nickname, as in "2:P3", so one comparison covers both the numbering and who was offered.
    static std::vector<std::string> namesOf(const flatbuffers::Vector<flatbuffers::Offset<proto::proto_newArenaOpponent>>* list) {
        std::vector<std::string> names;
        if (list == nullptr) return names;
        for (const proto::proto_newArenaOpponent* entry : *list)
            names.push_back(std::to_string(entry->idx()) + ":" + entry->info()->nickname()->str());
        return names;
    }
    // A refresh that succeeds moves the day's count on and may take gems, so the order of these
    // calls within a test decides what each one costs.
    Refreshed refresh() {
        Refreshed seen;
        EXPECT_TRUE(answered([&seen](auto done) {
            Arena::refreshNewArenaMatchingUsers([&seen, done](const char* reply) {
                const auto* answer = flatbuffers::GetRoot<proto::proto_updateMatchingUserArenaNewReply>(reply);
                seen = {answer->result(), answer->gems(), answer->refresh_count(), namesOf(answer->opponents())};
                done(reply);
            });
        }));
        return seen;
    }
    // An UPDATE that matches no row still returns SQLITE_OK, so the player's row has to be in the
    // store before this is called.
    void setGems(unsigned int gems) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        const std::string sql = "UPDATE player_resources SET ruby = " + std::to_string(gems) + " WHERE user_index = 123";
        EXPECT_TRUE(store->run([&sql](sqlite3* db) {
            return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        }));
    }
    // Reads the balance from the store instead of a reply, which shows what was really taken. A
    // store that does not open and a player without a balance both read as 0.
    std::uint32_t storedGems() {
        std::unique_ptr<PlayerStore> store = openStore();
        return store ? GemPurse::held(*store, kUser).value_or(0) : 0;
    }
};

TEST_F(NewArenaServerTest, TheStandingOffersFiveServerPlayersNumberedFromOne) {
    start();
    int refreshes = -1;
    std::uint32_t rank = 0;
    std::vector<std::string> names;
    ASSERT_TRUE(answered([&](auto done) {
        Arena::readNewArenaInfo([&, done](const char* reply) {
            const auto* info = flatbuffers::GetRoot<proto::proto_readNewArenaReply>(reply);
            refreshes = info->refresh_count();
            rank = info->rank();
            names = namesOf(info->opponents());
            done(reply);
        });
    }));
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(rank, 6u) << "five of the server's players score above the start's 1000";
    EXPECT_EQ(names, (std::vector<std::string>{"1:P1", "2:P2", "3:P3", "4:P4", "5:P5"}));
    EXPECT_EQ(UserInfo::getInstance().arenaStanding.point[3], 1000);
    // The standing lives in a singleton that outlasts the test, so it is put back to its defaults
    // for the tests that follow.
    UserInfo::getInstance().arenaStanding = {};
}

// The 65 gems cover the first paid refresh at 50 but leave 15, too few for the second at 50 + 10 =
// 60.
TEST_F(NewArenaServerTest, TheRefreshIsFreeOnceThenPaidAtARisingPriceUntilNoneIsLeft) {
    seedPlayer(0, 65);
    start();
    const Refreshed free = refresh();
    EXPECT_EQ(free.result, 127);
    EXPECT_EQ(free.gems, 65u);
    EXPECT_EQ(free.count, 1);
    EXPECT_EQ(free.names, (std::vector<std::string>{"1:P2", "2:P3", "3:P4", "4:P5", "5:P6"}));

    const Refreshed first = refresh();
    EXPECT_EQ(first.result, 127);
    EXPECT_EQ(first.gems, 15u);
    EXPECT_EQ(first.count, 2);

    // The refused refresh does not use up a turn either: the next one that succeeds reports a
    // count of 3, not 4.
    const Refreshed poor = refresh();
    EXPECT_EQ(poor.result, 2);
    EXPECT_EQ(storedGems(), 15u) << "a refused refresh takes nothing";

    // Exactly the second price, so a balance equal to the cost has to be enough and ends at 0.
    setGems(60);
    const Refreshed second = refresh();
    EXPECT_EQ(second.result, 127);
    EXPECT_EQ(second.gems, 0u);
    EXPECT_EQ(second.count, 3);

    // With 500 gems the price cannot be the obstacle, so this refusal comes from the daily count:
    // one free and two paid refreshes are used up.
    setGems(500);
    EXPECT_EQ(refresh().result, 10);
    EXPECT_EQ(storedGems(), 500u);
}

// The player and P1 both hold 1000 points. The list still gives them separate ranks, 6 and 7, and
// the player's own rank of 6 puts them ahead of P1.
TEST_F(NewArenaServerTest, TheSeasonRankingListsThePlayerAmongTheServersPlayers) {
    start();
    std::int32_t ownRank = 0;
    std::vector<std::string> ranked;
    ASSERT_TRUE(answered([&](auto done) {
        Arena::readNewArenaCurrentSeaonRanking([&, done](const char* reply) {
            const auto* ranking = flatbuffers::GetRoot<proto::proto_readNewArenaRankingReply>(reply);
            ownRank = ranking->rank();
            for (const proto::proto_userArenaRankingInfo_v4* entry : *ranking->entries())
                ranked.push_back(std::to_string(entry->rank()) + ":" + std::to_string(entry->point()));
            done(reply);
        });
    }));
    EXPECT_EQ(ownRank, 6);
    EXPECT_EQ(ranked, (std::vector<std::string>{"1:1500", "2:1400", "3:1300", "4:1200", "5:1100", "6:1000", "7:1000"}));
    EXPECT_EQ(UserInfo::getInstance().arenaStanding.rank[3], 6);
    UserInfo::getInstance().arenaStanding = {};
}

}  // namespace

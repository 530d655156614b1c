// The ranking popup's reads against the local server: the season top lists of the arenas from its
// opponents and the player's standing, the guild-private lists of the player's own guild, and the
// refusal of a path that names another player or guild.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

#include "counter_store.h"
#include "data/guild/info_guild.h"
#include "guild_store.h"
#include "net/messages/packet_manager_arena.h"
#include "net/messages/packet_manager_guild.h"
#include "net/messages/packet_manager_rankings.h"
#include "ranking_generated.h"
#include "server/message_server_fixture.h"

namespace {

using Rankings = PacketManager::Rankings;
namespace proto = GameWeb::Document::Protocol::Definition;

// SetUp leaves the server stopped, so that a test can seed a guild before it calls start().
class RankingServerTest : public MessageServerFixture {
protected:
    // The player's own guild. Guild 60 in seedGuild serves as the foreign one.
    static constexpr std::uint32_t kGuild = 55;

    void SetUp() override {
        MessageServerFixture::SetUp();
        // The scores 5000 and 10 lie far apart to leave room for the player's start score between
        // them, which puts him at rank 2.
        sample.addFile("arena_opponent.json",
                       R"([{"opponent": 1, "user": 900001, "nickname": "Keeper", "score": 5000, "grade": 2, "portrait": 101,)"
                       R"( "guild": "Keepers", "hero": 101, "level": 10, "cell": 10, "slot": 1, "equip": 0, "uid": 1, "pet": 0},)"
                       R"( {"opponent": 2, "user": 900002, "nickname": "Rookie", "score": 10, "grade": 0, "portrait": 102,)"
                       R"( "guild": "", "hero": 102, "level": 1, "cell": 10, "slot": 1, "equip": 0, "uid": 2, "pet": 0}])");
    }
    // The replies write the guild, the standings and the season flag into the shared UserInfo. A
    // guild index left over would make the next test's player look like a member.
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.getGuildInfo()->setIdx(0);
        user.arenaStanding = {};
        user.arenaPrevStanding = {};
        user.setShowLastSeaonContent(false);
        MessageServerFixture::TearDown();
    }

    // Puts the player and 124 into the same guild and 130 into another. Nothing is seeded for 130
    // beyond the membership, as that player only has to be absent from the lists.
    void seedGuild() {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(GuildStore::join(*store, kUser, kGuild, 1, "Owls"));
        ASSERT_TRUE(GuildStore::join(*store, 124, kGuild, 3, "Owls"));
        ASSERT_TRUE(GuildStore::join(*store, 130, 60, 1, "Bees"));
        CounterStore counters(*store);
        // Five thousand million does not fit into 32 bits, so the damage has to stay 64 bits wide
        // all the way to the reply.
        ASSERT_TRUE(counters.set(124, "guild_raid_damage", 0, 5000000000LL));
        ASSERT_TRUE(counters.set(kUser, "guild_raid_damage", 0, 700));
        ASSERT_TRUE(counters.set(124, "guild_arena_record", 1, 9));
    }

    // The reply of one read, copied before the callback returns.
    template <class Reply, class Send>
    std::string read(Send send, std::string (*describe)(const Reply&)) {
        // This text remains if the callback never comes, so a failed comparison says so plainly.
        std::string seen = "no reply";
        EXPECT_TRUE(answered([&](auto done) {
            // The reply is turned into a string before done is called, because the buffer is only
            // good inside the callback and done ends the wait.
            send([&seen, done, describe](const char* body) {
                seen = describe(*flatbuffers::GetRoot<Reply>(body));
                done(body);
            });
        }));
        return seen;
    }
    // Gives " rank:name" for each entry. A missing list and an empty one both give an empty
    // string, so the tests need not tell them apart.
    static std::string arenaNames(const flatbuffers::Vector<flatbuffers::Offset<proto::proto_arenaRankingEntry>>* list) {
        std::string names;
        if (list == nullptr) return names;
        for (const auto* entry : *list) names += " " + std::to_string(entry->rank()) + ":" + entry->nickname()->str();
        return names;
    }

    // Asks over plain HTTP, because the Rankings calls take no player or guild and could not name
    // a foreign one. The query always names the real player, so only the path differs. 0 means
    // that no response came.
    int status(const std::string& path) {
        httplib::Client client("127.0.0.1", server->port());
        const httplib::Result result = client.Get(path + "?useridx=" + std::to_string(kUser));
        return result ? result->status : 0;
    }
};

// Reads the lists of the running season and of the last one, first for the arena and then for the
// grand arena, and ends with the lists that have nobody in them.
TEST_F(RankingServerTest, TheArenaTopListsRankTheOpponentsAndThePlayerAndThePreviousSeasonIsEmpty) {
    start();
    // The text starts with the result and the player's rank, followed by the entries, as in "0 2
    // 1:Keeper".
    const auto current = read<proto::proto_arenaTopListReply>(
        [](auto done) { Rankings::readArenaTopList(done, {}); },
        +[](const proto::proto_arenaTopListReply& reply) {
            return std::to_string(reply.result()) + " " + std::to_string(reply.rank()) + arenaNames(reply.entries());
        });
    // The player stands between the two opponents with the arena's start score.
    EXPECT_EQ(current.substr(0, 4), "0 2 ");
    EXPECT_NE(current.find("1:Keeper"), std::string::npos) << current;
    // Rookie at rank 3 shows that the player takes a place in the list himself and is not just
    // told a number.
    EXPECT_NE(current.find("3:Rookie"), std::string::npos) << current;
    // The reply also updates the client's standing, with the arena at position 0 and the grand
    // arena at position 1.
    EXPECT_EQ(UserInfo::getInstance().arenaStanding.rank[0], 2);

    const auto previous = read<proto::proto_arenaSeasonTopListReply>(
        [](auto done) { Rankings::readArenaPrevTopList(done, {}); },
        +[](const proto::proto_arenaSeasonTopListReply& reply) { return arenaNames(reply.entries()); });
    EXPECT_EQ(previous, "");

    // Both seasons go through the same call. The last one gives exactly "0", which is rank 0 and
    // no entries.
    for (const bool seasonNow : {true, false}) {
        const auto grand = read<proto::proto_arenaSeasonTopListReply>(
            [seasonNow](auto done) { Rankings::readGrandTopList(seasonNow, done, {}); },
            +[](const proto::proto_arenaSeasonTopListReply& reply) {
                return std::to_string(reply.rank()) + arenaNames(reply.entries());
            });
        if (seasonNow)
            EXPECT_NE(grand.find("1:Keeper"), std::string::npos) << grand;
        else
            EXPECT_EQ(grand, "0");
    }
    // Still 2 although the last season's read came second and answered 0, so that read must not
    // overwrite the current standing.
    EXPECT_EQ(UserInfo::getInstance().arenaStanding.rank[1], 2);

    // A new player too is told once per season that last season's results were not shown yet;
    // every later read of the season reports them shown.
    UserInfo::getInstance().setShowLastSeaonContent(true);
    // The flag was set to true beforehand, so the first false can only come from the reply.
    for (const bool shown : {false, true, true}) {
        ASSERT_TRUE(answered([](auto done) { PacketManager::Arena::readRankContent(done); }));
        EXPECT_EQ(UserInfo::getInstance().getShowLastSeaonContent(), shown);
    }

    // The pet dungeons and the unlucky event rank nobody yet and answer read.
    for (const auto& [carrot, previousSeason] : std::vector<std::pair<bool, bool>>{{false, false}, {false, true}, {true, false}, {true, true}}) {
        // All four pairings of event and season are tried, and each must answer 127 even without
        // entries.
        const auto pets = read<proto::proto_petTopListReply>(
            [carrot, previousSeason](auto done) { Rankings::readPetTopList(carrot, previousSeason, done, {}); },
            +[](const proto::proto_petTopListReply& reply) { return std::to_string(reply.result()); });
        EXPECT_EQ(pets, "127") << carrot << previousSeason;
    }
    EXPECT_TRUE(reports.empty());
}

// Covers the guild lists from both sides: the client's calls must show the right members, and the
// plain requests must be refused when they ask for somebody else.
TEST_F(RankingServerTest, TheGuildListsAnswerThePlayersOwnGuildOnly) {
    seedGuild();
    start();
    // The guild is read first because the ranking calls below are given no guild, and the
    // assertion after it stops the test if the client does not know its own.
    ASSERT_TRUE(answered([](auto done) { PacketManager::Guild::readGuild(done); }));
    ASSERT_EQ(UserInfo::getInstance().getGuildInfo()->getIdx(), static_cast<int>(kGuild));

    const auto raid = read<proto::proto_guildRaidRankingReply>(
        [](auto done) { Rankings::readGuildRaidRanking(done, {}); },
        +[](const proto::proto_guildRaidRankingReply& reply) {
            std::string rows;
            for (const auto* entry : *reply.entries())
                rows += " " + std::to_string(entry->rank()) + ":" + std::to_string(entry->user_idx()) + ":" +
                        std::to_string(entry->damage());
            return rows;
        });
    // Player 124 joined second and has the higher number but comes first, so the order follows the
    // damage. The large figure also arrives uncut.
    EXPECT_EQ(raid, " 1:124:5000000000 2:123:700");

    const auto members = read<proto::proto_readGuildMemberArenaInfoListReply>(
        [](auto done) { Rankings::readGuildMemberArenaInfoList(done, {}); },
        +[](const proto::proto_readGuildMemberArenaInfoListReply& reply) {
            std::string rows;
            for (const auto* entry : *reply.members())
                rows += " " + std::to_string(entry->user_idx()) + ":" + std::to_string(entry->grade()) + ":" +
                        std::to_string(entry->record_1());
            return rows;
        });
    // Grade 3 comes from the join and 9 from the counter, so this one entry joins two separate
    // records.
    EXPECT_NE(members.find("124:3:9"), std::string::npos) << members;
    EXPECT_EQ(members.find("130:"), std::string::npos) << "another guild's member";

    // A path naming another player or another guild is refused without data.
    const struct {
        // The status expected for the path when player 123 of guild 55 asks for it.
        std::string path;
        int status;
    } cases[] = {
        {"/v3/user/arenaRanking/getUserArenaRankingTopList/124", 403},
        {"/v0/user/arenaRanking/getUserArenaRankingPrevTopList/124", 403},
        {"/v1/user/arenaGrand/readUserArenaGrandAllRankingTopList/124/1", 403},
        {"/v1/user/arenaGrand/readUserArenaGrandAllRankingTopList/123/2", 400},
        {"/v0/user/event/unluckyRankingList/124", 403},
        {"/v1/user/dungeon/guildraid/ranking/60", 403},
        {"/v0/user/arenaGuild/readArenaGuildRankList/60", 403},
        {"/v0/user/arenaGuild/readArenaGuildPrevRankList/60", 403},
        {"/v1/user/arenaGuild/readGuildMemberArenaInfoList/60/123", 403},
        {"/v1/user/arenaGuild/readGuildMemberArenaInfoList/55/124", 403},
        {"/v0/user/arenaGuild/readArenaGuildGradeRankList/55/124", 403},
        {"/v0/user/arenaGuild/readArenaGuildGradeRankList/60/123", 200},
        {"/v1/user/dungeon/guildraid/ranking/55'", 400},
        {"/v1/user/dungeon/guildraid/ranking/55", 200},
    };
    // 403 answers a foreign player or guild, and 400 a value out of form, such as a last number of
    // 2 or an id with a stray quote. The grade list goes by the player alone: 60/123 is answered
    // with 200 while 55/124 is refused. The last row is the same path as the one before it without
    // the quote, and its 200 shows that the path itself is served.
    for (const auto& c : cases) EXPECT_EQ(status(c.path), c.status) << c.path;
}

}  // namespace

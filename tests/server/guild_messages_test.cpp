/*
 * Runs the guild, guild raid and guild arena messages against the local server and checks what
 * comes back. A case first puts table files and store rows in place, then calls start(), sends
 * messages through the PacketManager classes and looks at the reply, at the shared UserInfo and
 * GameManager data the reply fills, or at the store itself. Most member cases send readGuild
 * first, which puts the player's own guild into UserInfo. Arena replies with teams hand hero
 * objects to the callback, which gives them back through releaseTeams.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "counter_store.h"
#include "data/guild/guild_records.h"
#include "data/guild/guild_tables.h"
#include "data/guild/info_guild.h"
#include "guild_generated.h"
#include "guild_store.h"
#include "net/messages/packet_manager_guild.h"
#include "net/messages/packet_manager_guild_arena.h"
#include "net/messages/packet_manager_guild_raid.h"
#include "server/message_server_fixture.h"
#include "server/table_hero_records.h"

namespace {

using Guild = PacketManager::Guild;
using GuildRaid = PacketManager::GuildRaid;
using GuildArena = PacketManager::GuildArena;
namespace proto = GameWeb::Document::Protocol::Definition;

// Sets up the table files the server reads and, beside them, the client's own quest and boss
// objects that replies are written into. Membership is left to seedGuild, so that a case can also
// run with a player who has no guild.
class GuildServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // Replaces the chat hook with one that records the room name, so a case can check which
        // room was joined and how often.
        screens().joinChatRoom = [this](const std::string& room) { calls.push_back("chat " + room); };
        sample.addFile("guild_quest.json",
                       R"([{"idx": 301, "count": 10, "reward1_type": 1, "reward1_idx": 2, "reward1_cnt": 50,)"
                       R"( "reward2_type": 1, "reward2_idx": -1, "reward2_cnt": 0}])");
        // The hit points of raid 2 are the figure the raid case expects on the boss after the
        // reads.
        sample.addFile("guild_raid_start.json", R"([{"idx": 1, "hp": 500}, {"idx": 2, "hp": 4000}])");
        sample.addFile("guild_raid_boss.json",
                       R"([{"idx": 1, "tile": 12}, {"idx": 2, "tile": 1}, {"idx": 2, "tile": 2}])");
        // These are the client's own boss entries, separate from the JSON above, and they get no
        // hit points here. A value found on them later must therefore have come in through a
        // message. The lists adopt the pointers, so nothing is deleted in this class.
        for (const auto& [idx, tile] : {std::pair{2, 1}, std::pair{2, 2}}) {
            auto* boss = new InfoGuildRaidBoss();
            boss->setIdx(idx);
            boss->setTile(tile);
            GameManager::getInstance().guild().guildRaidBossList.adopt(boss);
        }
        // The list adopts the quest, and the fixture keeps a plain pointer to see what the quest
        // read writes into it.
        quest = new InfoGuildQuest();
        quest->setIdx(301);
        GameManager::getInstance().guild().guildQuestList.adopt(quest);
    }
    // Clears the guild data in the UserInfo singleton, which lives on after the case; a raid phase
    // or a quest list left behind would show up in the next one.
    void TearDown() override {
        InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
        own.setIdx(0);
        own.setName("");
        own.setGuildMyGrade(0);
        own.setRaidPhase(false);
        UserInfo::getInstance().guildUsers.clear();
        UserInfo::getInstance().guildQuests.clear();
        UserInfo::getInstance().guildQuestsCompleted.clear();
        MessageServerFixture::TearDown();
    }

    // Returns a reference, so that SetUp changes the hook in the shared object and not in a copy.
    static MessageScreens& screens() { return PacketManager::screens(); }

    // Puts the player into guild 55 at grade 1 and user 124 beside it at grade 7, an applicant. It
    // must run before start(), and its store handle is closed again on return.
    void seedGuild() {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(GuildStore::join(*store, kUser, 55, 1, "Owls"));
        ASSERT_TRUE(GuildStore::join(*store, 124, 55, 7, "Owls"));
        // The progress of 10 equals the count of 10 in the quest table, so the quest can be
        // completed without further play.
        ASSERT_TRUE(GuildStore::addQuest(*store, 55, {301, 10, false}));
    }

    InfoGuildQuest* quest = nullptr;
};

TEST_F(GuildServerTest, TheStartUpReadsGiveANewPlayerNoGuild) {
    start();
    // An old name is planted so that the empty name checked below proves the read clears the data
    // and does not merely leave it alone.
    UserInfo::getInstance().getGuildInfo()->setName("Stale");
    ASSERT_TRUE(answered([](auto done) { Guild::readGuild(done); }));
    ASSERT_TRUE(answered([](auto done) { Guild::readGuildSkillMy(done); }));
    ASSERT_TRUE(answered([](auto done) { Guild::readGuildQuest(done); }));
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getIdx(), 0);
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getName(), "");
    EXPECT_TRUE(UserInfo::getInstance().guildQuests.empty());
    const std::vector<std::string> lines = stoppedLog();
    // The guild and quest paths end in the player's number 123, while the skill path ends in 0 for
    // a player without a guild.
    for (const char* read : {"GET /v3/guild/123", "GET /v0/guild/skill/0", "GET /v0/guild/quest/123"})
        EXPECT_EQ(countOf(lines, read), 1u) << read;
}

TEST_F(GuildServerTest, AMemberReadsItsGuildAndCompletesAQuestOnce) {
    seedGuild();
    start();
    ASSERT_TRUE(answered([](auto done) { Guild::readGuild(done); }));
    ASSERT_TRUE(answered([](auto done) { Guild::readGuildInfoMy(done); }));
    ASSERT_TRUE(answered([](auto done) { Guild::readGuildUser(55, done); }));
    ASSERT_TRUE(answered([](auto done) { Guild::readGuildQuest(done); }));
    const InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
    EXPECT_EQ(own.getIdx(), 55);
    EXPECT_EQ(own.getGuildMyGrade(), 1);
    EXPECT_EQ(own.getName(), "Owls");
    // The applicant is listed but is no member yet.
    EXPECT_EQ(own.getMemberCount(), 1);
    // The whole list is compared, so the four reads together must have joined the room exactly
    // once.
    EXPECT_EQ(calls, (std::vector<std::string>{"chat Guild-55"}));
    EXPECT_EQ(UserInfo::getInstance().guildUsers.size(), 2u);
    // User 124 at grade 7 is what makes the guild show a waiting applicant.
    EXPECT_TRUE(own.getStanbyMember());
    EXPECT_EQ(quest->getProgress(), 10);
    ASSERT_EQ(UserInfo::getInstance().guildQuests.size(), 1u);

    ASSERT_TRUE(answered([](auto done) { Guild::completeGuildQuest(301, done); }));
    EXPECT_TRUE(reports.empty());
    // The second completion is still answered, so the caller is not left waiting, but it raises a
    // report where the first raised none.
    ASSERT_TRUE(answered([](auto done) { Guild::completeGuildQuest(301, done); }));
    EXPECT_EQ(reports.size(), 1u);
    ASSERT_TRUE(answered([](auto done) { Guild::readGuildQuest(done); }));
    // The received mark is checked after a fresh read, so it comes from the server's record of the
    // first completion.
    EXPECT_TRUE(quest->isReceived());
    EXPECT_EQ(UserInfo::getInstance().guildQuestCount, 1);
}

TEST_F(GuildServerTest, TheGuildArenaRankingAnswersTheOwnGuildAndTheRankedGuildsByRank) {
    seedGuild();
    {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(GuildStore::join(*store, 130, 60, 1, "Bees"));
        ASSERT_TRUE(GuildStore::join(*store, 131, 61, 1, "Cats"));
        // This guild gets no standing below and must therefore be missing from the ranking.
        ASSERT_TRUE(GuildStore::join(*store, 132, 62, 1, "Unranked"));
        CounterStore counters(*store);
        // grade, rank, point, three record numbers, exp, emblem parts
        const std::vector<std::pair<std::uint32_t, std::vector<std::int64_t>>> standings{
            {55, {5, 2, 1200, 3, 1, 2, 0, 1, 2, 3}}, {60, {6, 1, 1500, 0, 0, 0, 900, 4, 5, 6}},
            {61, {4, 4, 800, 0, 0, 0, 0, 0, 0, 0}}};
        for (const auto& [guild, values] : standings)
            for (std::size_t key = 0; key < values.size(); ++key)
                ASSERT_TRUE(counters.set(guild, "guild_arena_standing", static_cast<std::int64_t>(key), values[key]));
    }
    start();
    ASSERT_TRUE(answered([](auto done) { Guild::readGuild(done); }));
    std::string body;
    ASSERT_TRUE(answered([&body](auto done) {
        // The text is captured by reference because it outlives the wait, but done by value, since
        // the outer lambda may have returned before the reply arrives.
        GuildArena::readGuildArenaRank([&body, done](const char* reply) {
            const auto* read = flatbuffers::GetRoot<proto::proto_readArenaGuildGradeRankListReply>(reply);
            body = std::to_string(read->grade()) + " " + std::to_string(read->rank()) + " " +
                   std::to_string(read->point()) + " " + std::to_string(read->stat1()) + std::to_string(read->stat2()) +
                   std::to_string(read->stat3()) + ":";
            for (const auto* entry : *read->ranks())
                body += " " + entry->name()->str() + "/" + std::to_string(entry->guild_idx()) + "/" +
                        std::to_string(entry->rank()) + "/" + std::to_string(entry->point()) + "/" +
                        std::to_string(entry->emblem_symbol());
            done(reply);
        });
    }));
    // The own standing comes first: grade 5, rank 2, 1200 points, and the records 3, 1 and 2 run
    // together as 312. The guilds follow by rank 1, 2, 4 and not in the seeded order 55, 60, 61;
    // the gap at rank 3 is not closed up.
    EXPECT_EQ(body, "5 2 1200 312: Bees/60/1/1500/6 Owls/55/2/1200/3 Cats/61/4/800/0");
}

TEST_F(GuildServerTest, TheStartGuildsStandRankedAndTakeTheMemberTheirRowNames) {
    // Each row tests one rule. Wolves name a member but have rank 0, Crows and Keep stand in the
    // file against their rank order, and the last two rows lack an index or a name.
    sample.addFile("start_guild.json",
                   R"([{"guild": 70, "name": "Wolves", "member": "Me", "member_grade": 1, "arena_grade": 5,)"
                   R"( "arena_rank": 0, "arena_point": 1200, "stat_1": 3, "stat_2": 1, "stat_3": 2},)"
                   R"( {"guild": 71, "name": "Crows", "arena_rank": 2, "arena_point": 900, "emblem_symbol": 4},)"
                   R"( {"guild": 72, "name": "Keep", "arena_rank": 1, "arena_point": 1500},)"
                   R"( {"guild": 0, "name": "No index", "arena_rank": 3}, {"guild": 73, "arena_rank": 4}])");
    struct Case {
        const char* nickname;
        int guild;
        const char* standing;
    };
    // The standing is the own guild's; the ranked guilds come by rank whoever reads them, and a row
    // without an index or a name makes no guild.
    for (const Case& c : {Case{"Me", 70, "5 0 1200 312:"}, Case{"Other", 0, "0 0 0 000:"}}) {
        SCOPED_TRACE(c.nickname);
        {
            std::unique_ptr<PlayerStore> store = openStore();
            ASSERT_TRUE(store);
            // The membership rows are deleted as well, so that the second pass cannot keep the
            // guild the first one was given. The player returns under the same number 123 with
            // another nickname.
            const std::string sql = std::string("DELETE FROM players; DELETE FROM player_resources;"
                                                " DELETE FROM guild_members;"
                                                " INSERT INTO players VALUES (123, 'me', 1, '") +
                                    c.nickname + "')";
            ASSERT_TRUE(store->run([&sql](sqlite3* db) {
                // sqlite3_exec runs all the statements in the string, one after another, and stops
                // at the first that fails.
                return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
            }));
        }
        // The resource rows were deleted above, so they are seeded again before the server starts.
        seedPlayer(0, 0);
        start();
        ASSERT_TRUE(answered([](auto done) { Guild::readGuild(done); }));
        EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getIdx(), c.guild);
        std::string body;
        ASSERT_TRUE(answered([&body](auto done) {
            GuildArena::readGuildArenaRank([&body, done](const char* reply) {
                const auto* read = flatbuffers::GetRoot<proto::proto_readArenaGuildGradeRankListReply>(reply);
                body = std::to_string(read->grade()) + " " + std::to_string(read->rank()) + " " +
                       std::to_string(read->point()) + " " + std::to_string(read->stat1()) +
                       std::to_string(read->stat2()) + std::to_string(read->stat3()) + ":";
                for (const auto* entry : *read->ranks())
                    body += " " + entry->name()->str() + "/" + std::to_string(entry->rank()) + "/" +
                            std::to_string(entry->point()) + "/" + std::to_string(entry->emblem_symbol());
                done(reply);
            });
        }));
        // The ranked part is the same in both passes. Wolves are missing even for their own member
        // because of rank 0, and the rows without an index or a name are missing although they
        // carry ranks 3 and 4.
        EXPECT_EQ(body, std::string(c.standing) + " Keep/1/1500/0 Crows/2/900/4");
        server->stop();
        // The client data outlives the server run, so the index 70 from the first pass is cleared
        // before the second begins.
        UserInfo::getInstance().getGuildInfo()->setIdx(0);
    }
}

TEST_F(GuildServerTest, AStandingEarnedSinceOutlivesTheStartGuildsRow) {
    sample.addFile("start_guild.json", R"([{"guild": 71, "name": "Crows", "arena_rank": 2, "arena_point": 900}])");
    {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        // Key 2 holds the points, and it is the only value stored before the start.
        ASSERT_TRUE(CounterStore(*store).set(71, "guild_arena_standing", 2, 4000));
    }
    start();
    std::string body;
    ASSERT_TRUE(answered([&body](auto done) {
        GuildArena::readGuildArenaRank([&body, done](const char* reply) {
            const auto* read = flatbuffers::GetRoot<proto::proto_readArenaGuildGradeRankListReply>(reply);
            for (const auto* entry : *read->ranks())
                body += entry->name()->str() + "/" + std::to_string(entry->rank()) + "/" +
                        std::to_string(entry->point());
            done(reply);
        });
    }));
    // The stored 4000 points win over the 900 in the row, while the rank 2, which the store did
    // not hold, is still taken from the row. The start row thus fills gaps value by value and
    // overwrites nothing earned.
    EXPECT_EQ(body, "Crows/2/4000");
}

TEST_F(GuildServerTest, ASummonedRaidIsReadJoinedAndClosed) {
    seedGuild();
    start();
    ASSERT_TRUE(answered([](auto done) { Guild::readGuild(done); }));
    ASSERT_TRUE(answered([](auto done) { GuildRaid::readGuildRaid(done); }));
    // A read before the summons must leave the phase off, so the later true can only come from
    // opening the raid.
    EXPECT_FALSE(UserInfo::getInstance().getGuildInfo()->isRaidPhase());
    ASSERT_TRUE(answered([](auto done) { GuildRaid::openGuildRaid(2, done); }));
    EXPECT_TRUE(UserInfo::getInstance().getGuildInfo()->isRaidPhase());
    // The phase is already set by the opening itself; reading again shows that the server kept the
    // raid as well.
    ASSERT_TRUE(answered([](auto done) { GuildRaid::readGuildRaid(done); }));
    EXPECT_TRUE(UserInfo::getInstance().getGuildInfo()->isRaidPhase());
    // The 4000 is the figure for raid 2 in guild_raid_start.json, found here on tile 2 of the
    // boss.
    EXPECT_EQ(GameManager::getInstance().guild().GetGuildRaidBossInfo(2, 2, false)->getHp(), 4000);
    ASSERT_TRUE(answered([](auto done) { GuildRaid::joinGuildRaid(1, done); }));
    // No free allowance is set here: the one entry is a paid one.
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getRaidCountOver(), 1);
    ASSERT_TRUE(answered([](auto done) { GuildRaid::closeGuildRaid(done); }));
    EXPECT_FALSE(UserInfo::getInstance().getGuildInfo()->isRaidPhase());
    // A refused request such as a second quest completion raises a report, so an empty list means
    // the whole sequence went through without one.
    EXPECT_TRUE(reports.empty());
}

TEST_F(GuildServerTest, TheUploadedBoardsComeBackWithTheOwnTeams) {
    seedGuild();
    start();
    ASSERT_TRUE(answered([](auto done) { Guild::readGuild(done); }));
    UserInfo& user = UserInfo::getInstance();
    // Fills the own boards of three teams with 49 cells each: cell 30 holds slot 4 and the other
    // cells are empty.
    for (int team = 1; team <= 3; ++team) {
        for (int cell = 1; cell <= 49; ++cell)
            user.setCompanyArenaLocation(true, team, cell, cell == 30 ? 4 : 0);
    }
    ASSERT_TRUE(answered([](auto done) { GuildArena::updateGuildArenaLocation(done); }));
    // One cell is emptied locally after the upload. The 4 checked below can then only have been
    // brought back by the read.
    user.setCompanyArenaLocation(true, 2, 30, 0);
    ASSERT_TRUE(answered([](auto done) {
        GuildArena::readGuildArenaMyInfo(
            [done](const char* reply, GuildArena::TeamsMap teams, platform::RefVector<InfoUnit>) {
                // The callback owns the heroes in the teams it is given, so it releases them even
                // though this case looks only at the boards.
                GuildArena::releaseTeams(teams);
                done(reply);
            });
    }));
    EXPECT_EQ(user.getCompanyArenaLocationInIndex(true, 2, 30).slot, 4);
    ASSERT_TRUE(answered([](auto done) {
        GuildArena::readGuildArenaMatchingInfo(
            [done](const char* reply, GuildArena::TeamsMap own, GuildArena::TeamsMap opponent) {
                GuildArena::releaseTeams(own);
                GuildArena::releaseTeams(opponent);
                done(reply);
            });
    }));
    // The case writes only to the own boards, so a slot on the opponent's side must have been
    // filled by the matching read.
    EXPECT_EQ(user.getCompanyArenaLocationInIndex(false, 1, 3).slot, 3);
    ASSERT_TRUE(answered([](auto done) { GuildArena::readGuildArenaRank(done); }));
    ASSERT_TRUE(answered([](auto done) { GuildArena::finishRoundGuildArena(55, 1, 1, done); }));
    ASSERT_TRUE(answered([](auto done) {
        GuildArena::readGuildArenaBossInfo([done](const char* reply, GuildArena::TeamsMap teams) {
            GuildArena::releaseTeams(teams);
            done(reply);
        });
    }));
}

// The guild's teams and the members' two heroes are kept in the player store: what a member saves
// comes back on the team read, with the roster of what the members offer.
// The first round's answer carries the buff of the second; later rounds carry none.
TEST_F(GuildServerTest, OnlyTheFirstGuildArenaRoundHandsOutABuff) {
    seedGuild();
    start();
    // Pairs each round with the number of buffs it should bring: one after round 1, none after
    // round 2.
    for (const auto& [round, buffs] : std::vector<std::pair<int, std::size_t>>{{1, 1u}, {2, 0u}}) {
        SCOPED_TRACE(round);
        int result = -1;
        std::vector<std::pair<int, float>> got;
        ASSERT_TRUE(answered([&](auto done) {
            GuildArena::finishRoundGuildArena(55, 900, round, [&, done](const char* body) {
                const auto* reply = flatbuffers::GetRoot<
                    GameWeb::Document::Protocol::Definition::proto_finishRoundRandomBuffGuildArenaInfoReply>(body);
                result = reply->result();
                // The buff list may be absent from a reply. It then counts as empty, which is what
                // round 2 expects.
                if (reply->buffs() != nullptr) {
                    for (const auto* buff : *reply->buffs()) got.emplace_back(buff->effect(), buff->value());
                }
                done(body);
            });
        }));
        EXPECT_EQ(result, 0);
        // An ASSERT, because the lines below read the first entry.
        ASSERT_EQ(got.size(), buffs);
        if (buffs == 1u) {
            EXPECT_EQ(got[0].first, 120);
            // The value is a float, and 0.1 has no exact binary form, so it is compared with a
            // tolerance.
            EXPECT_FLOAT_EQ(got[0].second, 0.1f);
        }
    }
}

TEST_F(GuildServerTest, TheGuildArenaTeamsAndHeroesAreKeptAndReadBack) {
    seedGuild();
    {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        CollectionStore owned(*store);
        // The player owns heroes 1 and 2 and user 124 owns hero 3. Hero 2 is owned but will never
        // be offered, which the refusals below depend on.
        for (const auto& [user, id, level] : {std::tuple{kUser, 1u, 30}, std::tuple{kUser, 2u, 20},
                                              std::tuple{124u, 3u, 40}}) {
            CollectionStore::Hero hero;
            hero.id = id;
            hero.level = level;
            ASSERT_TRUE(owned.saveHero(user, hero));
        }
        // The other member offers hero 3.
        ASSERT_TRUE(GuildStore::setArenaHero(*store, 124, 0, 3));
    }
    server_testing::adoptTableHeroes({1, 2, 3});
    start();
    ASSERT_TRUE(answered([](auto done) { Guild::readGuild(done); }));

    // Sends one hero offer and returns the bare result code. The reply callback gets no body here,
    // so done is called with a null pointer just to end the wait.
    const auto heroSave = [this](int hero, int slot) {
        int result = -1;
        EXPECT_TRUE(answered([&](auto done) {
            GuildArena::updateGuildArenaSlot(hero, slot, [&result, done](int r) {
                result = r;
                done(nullptr);
            });
        }));
        return result;
    };
    // Slot 1 takes an owned hero; a hero not owned or a third slot cannot be placed.
    EXPECT_EQ(heroSave(1, 1), 0);
    EXPECT_EQ(heroSave(7, 0), 6);
    // The player does own hero 2, so this refusal comes from the slot: only 0 and 1 exist.
    EXPECT_EQ(heroSave(2, 2), 6);

    using Entry = GuildArena::SlotEntry;
    // Sends a whole list of placements as one request, which gets a single result code for all of
    // its entries.
    const auto teamSave = [this](const std::vector<Entry>& entries) {
        int result = -1;
        EXPECT_TRUE(answered([&](auto done) {
            GuildArena::updateGuildArenaSlotList(entries, [&result, done](int r) {
                result = r;
                done(nullptr);
            });
        }));
        return result;
    };
    // An entry is team, slot, owner, character. The first two place hero 3 of user 124 and the
    // player's hero 1, both offered before; the third has owner 0 and character 0 and empties its
    // slot.
    EXPECT_EQ(teamSave({{1, 1, 124, 3}, {1, 2, static_cast<int>(kUser), 1}, {2, 1, 0, 0}}), 0);
    struct Refused {
        const char* name;
        Entry entry;
    };
    // Each entry breaks one rule: hero 2 is owned but not offered, user 124 does not have hero 1,
    // and the last two lie outside the teams and slots allowed.
    for (const Refused& refused : {Refused{"hero not offered", {1, 3, static_cast<int>(kUser), 2}},
                                   Refused{"owner without it", {1, 3, 124, 1}},
                                   Refused{"team 4", {4, 1, 0, 0}},
                                   Refused{"slot 11", {1, 11, 0, 0}}}) {
        SCOPED_TRACE(refused.name);
        // Every refused list starts with a valid entry that would empty team 1, slot 1. The read
        // below still finds hero 3 there, so one bad entry rejects the whole list and nothing of
        // it is applied.
        EXPECT_EQ(teamSave({{1, 1, 0, 0}, refused.entry}), 3);
    }

    // Holds plain numbers copied from the reply, because the hero objects are given back before
    // the checks run.
    struct Seen {
        std::vector<int> heroIds;
        std::vector<std::tuple<int, int, int, int>> placed;  // team, slot, owner, character
        std::vector<std::pair<int, int>> roster;            // owner, character
    } seen;
    ASSERT_TRUE(answered([&seen](auto done) {
        GuildArena::readGuildArenaMyInfo(
            [&seen, done](const char* reply, GuildArena::TeamsMap teams, platform::RefVector<InfoUnit> roster) {
                const auto* body =
                    flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_readArenaGuildMySlotReply>(
                        reply);
                seen.heroIds = {body->hero_id_1(), body->hero_id_2()};
                // A slot may be present with a null hero, so it is tested before its owner and
                // index are read.
                for (const auto& [team, slots] : teams)
                    for (const auto& [slot, hero] : slots)
                        if (hero != nullptr)
                            seen.placed.emplace_back(team, slot, hero->getUserIdxForCvC(), hero->getIdx());
                for (const InfoUnit* hero : roster) seen.roster.emplace_back(hero->getUserIdxForCvC(), hero->getIdx());
                GuildArena::releaseTeams(teams);
                done(reply);
            });
    }));
    EXPECT_EQ(seen.heroIds, (std::vector<int>{0, 1}));
    // Sorted so that the comparison does not depend on the order in which the maps yield their
    // entries.
    std::sort(seen.placed.begin(), seen.placed.end());
    // The emptied slot 1 of team 2 does not show up as a placed hero.
    EXPECT_EQ(seen.placed, (std::vector<std::tuple<int, int, int, int>>{{1, 1, 124, 3}, {1, 2, kUser, 1}}));
    std::sort(seen.roster.begin(), seen.roster.end());
    // The roster holds offered heroes only: hero 2 is missing although the player owns it.
    EXPECT_EQ(seen.roster, (std::vector<std::pair<int, int>>{{kUser, 1}, {124, 3}}));

    // The boss-team read answers the guild's teams too.
    std::vector<std::tuple<int, int, int, int>> boss;
    ASSERT_TRUE(answered([&boss](auto done) {
        GuildArena::readGuildArenaBossInfo([&boss, done](const char* reply, GuildArena::TeamsMap teams) {
            for (const auto& [team, slots] : teams)
                for (const auto& [slot, hero] : slots)
                    if (hero != nullptr) boss.emplace_back(team, slot, hero->getUserIdxForCvC(), hero->getIdx());
            GuildArena::releaseTeams(teams);
            done(reply);
        });
    }));
    std::sort(boss.begin(), boss.end());
    EXPECT_EQ(boss, seen.placed);

    // The store holds the emptied slot too, so that a later pick fills it again.
    std::unique_ptr<PlayerStore> store = openStore();
    ASSERT_TRUE(store);
    // The store is read directly because the replies above leave out the emptied slot.
    const std::vector<GuildStore::ArenaSlot> kept = GuildStore::arenaSlots(*store, 55);
    // Two filled slots and one emptied. An ASSERT is needed since the third entry is read next,
    // and the list is expected to have team 2 last.
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[2].team, 2u);
    EXPECT_EQ(kept[2].owner, 0u);
}

}  // namespace

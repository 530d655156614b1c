/*
 * Takes the guild raid messages from request to stored result: a test queues a server reply by
 * method and path, sends a message through handled, and compares the number of finished callbacks
 * with the expected one. The effects are then read back from the own guild, the boss rows, the gem
 * count and two logs, calls for what the screens were told and reports for the toasts. Guild,
 * gems, settings and tables sit in singletons, so SetUp gives them known values. A guild has to be
 * joined before a raid message goes out.
 */
#include "net/messages/packet_manager_guild_raid.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/e_setting.h"
#include "data/guild/guild_tables.h"
#include "guild_generated.h"
#include "net/messages/guild_message_fixture.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using GuildRaid = PacketManager::GuildRaid;

// Adds a raid to the guild fixture: raid 2 with bosses on tiles 1 and 2, three free entries, no
// gems and no current boss.
class GuildRaidMessagesTest : public GuildMessageFixture {
protected:
    void SetUp() override {
        GuildMessageFixture::SetUp();
        // With three free entries, the five entries of answerRead split into 3 free and 2 paid,
        // which the read tests count on.
        GameManager::SetSettingValue(E_SETTING::GUILD_RAID_RESPAWN_COUNT, 3.0f);
        // The gems a join writes start from none, whatever a case before left.
        UserInfo::getInstance().setGoods(2, 0);
        firstBoss = addBoss(2, 1);
        lastBoss = addBoss(2, 2);
        // A marker no reply carries: when a test later finds 9000 here, the read must have written
        // this row.
        lastBoss->setHp(1234);
        // The hook looks at currentBoss when it is called, not now, so a test can choose the boss
        // after SetUp has run.
        PacketManager::screens().currentGuildRaidBoss = [this] { return currentBoss; };
    }
    // The setting is held statically and would otherwise carry over, so it goes back to 0 before
    // the base class cleans up.
    void TearDown() override {
        GameManager::SetSettingValue(E_SETTING::GUILD_RAID_RESPAWN_COUNT, 0.0f);
        GuildMessageFixture::TearDown();
    }

    // The table adopts the new boss, so the returned pointer is for setting and checking values
    // and must not be released by a test. The idx has to equal the raid index of the replies, 2,
    // for a row to be found by its tile.
    static InfoGuildRaidBoss* addBoss(int idx, int tile) {
        auto* boss = new InfoGuildRaidBoss();
        boss->setIdx(idx);
        boss->setTile(tile);
        GameManager::getInstance().guild().guildRaidBossList.adopt(boss);
        return boss;
    }

    // Queues a read reply of raid 2 with 5 entries and a cool time of 600. Each listed tile gets
    // the same boss values, so a test tells rows apart by which record changed, not by what was
    // written. The path holds user 123 and guild 55, so the test must have joined guild 55.
    void answerRead(std::uint8_t code, const std::vector<int>& tiles) {
        answer("GET", "/v0/user/dungeon/guildraid/123/55", [&](flatbuffers::FlatBufferBuilder& fbb) {
            // The boss tables are finished before the reply is created, because FlatBuffers does
            // not allow one table to be built inside another.
            std::vector<flatbuffers::Offset<proto::proto_guildRaidBoss>> bosses;
            for (const int tile : tiles)
                bosses.push_back(proto::Createproto_guildRaidBossDirect(fbb, tile, 9000, 45, "Kai", true,
                                                                        "Lee", 800, 6, 2));
            return proto::Createproto_readGuildRaidReplyDirect(fbb, code, 2, 5, 600, &bosses);
        });
    }

    // Queues a join reply with 7000 HP, 2 entries, 340 gems and one reward of 4 pieces of goods 3.
    // An empty fighter stands for a boss nobody is fighting.
    void answerJoin(std::uint8_t code, const char* fighter) {
        answer("POST", "/v0/user/dungeon/guildraid/joinGuildRaidTile",
               [&](flatbuffers::FlatBufferBuilder& fbb) {
                   // Rewards and name are both complete before the reply table starts: the rewards
                   // come first, and CreateString runs as an argument, ahead of the call.
                   const auto rewards = goodsRewards(fbb, 3, {4});
                   return proto::Createproto_joinGuildRaidTileReply(
                       fbb, code, 7000, fbb.CreateString(fighter), 2, 340, rewards);
               });
    }

    static const InfoGuild& own() { return *UserInfo::getInstance().getGuildInfo(); }

    InfoGuildRaidBoss* firstBoss = nullptr;
    InfoGuildRaidBoss* lastBoss = nullptr;
    // Stays null until a test picks a boss, which is also how a join without a boss record is set
    // up.
    InfoGuildRaidBoss* currentBoss = nullptr;
};

// Covers two reasons for not sending: having no guild, which stops all four messages, and opening
// a raid of level 0, which is refused even with a guild.
TEST_F(GuildRaidMessagesTest, WithoutAGuildNoRaidMessageIsSentNorCalledBack) {
    const auto count = [this](auto send) { return handled(send); };
    EXPECT_EQ(count([](auto done) { GuildRaid::readGuildRaid(done); }), 0);
    EXPECT_EQ(count([](auto done) { GuildRaid::openGuildRaid(2, done); }), 0);
    EXPECT_EQ(count([](auto done) { GuildRaid::joinGuildRaid(2, done); }), 0);
    EXPECT_EQ(count([](auto done) { GuildRaid::closeGuildRaid(done); }), 0);
    // Guild 55 is joined now, so the zero below comes from the level alone.
    joinGuild(55, 1);
    EXPECT_EQ(count([](auto done) { GuildRaid::openGuildRaid(0, done); }), 0);
    EXPECT_TRUE(sentPaths().empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(GuildRaidMessagesTest, TheReadStoresTheRaidAndGivesABossOfAnUnknownTileTheLastRow) {
    joinGuild(55, 1);
    // Tile 1 matches firstBoss. Tile 9 matches neither boss, so its row lands on lastBoss and
    // replaces the 1234 set in SetUp.
    answerRead(3, {1, 9});
    EXPECT_EQ(handled([](auto done) { GuildRaid::readGuildRaid(done); }), 1);
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"GET /v0/user/dungeon/guildraid/123/55"}));
    EXPECT_TRUE(own().isRaidPhase());
    EXPECT_EQ(own().getRaidState(), 3);
    EXPECT_EQ(own().getRaidCoolTime(), 600);
    EXPECT_EQ(calls, (std::vector<std::string>{"raidIndex 2"}));
    // The reply's 5 entries are stored as two numbers: 3 within the free count and 2 over it.
    EXPECT_EQ(own().getRaidCount(), 3);
    EXPECT_EQ(own().getRaidCountOver(), 2);
    EXPECT_EQ(firstBoss->getHp(), 9000);
    EXPECT_TRUE(firstBoss->isPlaying());
    EXPECT_EQ(firstBoss->getPlayTime(), 45);
    EXPECT_EQ(firstBoss->getPlayUser(), "Kai");
    EXPECT_EQ(firstBoss->getHighUserName(), "Lee");
    EXPECT_EQ(firstBoss->getHighUserValue(), 800u);
    EXPECT_EQ(firstBoss->getHighUserEmblem(), 6u);
    EXPECT_EQ(firstBoss->getHighUserGrade(), 2u);
    // Tile 9 has no boss row of the raid: the table's last row takes it.
    EXPECT_EQ(lastBoss->getHp(), 9000);
    EXPECT_EQ(lastBoss->getPlayUser(), "Kai");
    EXPECT_EQ(lastBoss->getHighUserGrade(), 2u);
}

// Separates a good read from an open raid: code 1 is applied in full yet closes the raid, while
// code 3 opens it. Failure codes close it too, and leave the rest of the record alone.
TEST_F(GuildRaidMessagesTest, OnlyASuccessfulReadWithCodeThreeOpensTheRaid) {
    joinGuild(55, 1);
    const struct {
        std::uint8_t code;
        std::vector<int> tiles;
        bool open;
        // The state to expect is the reply's code, with one exception: code 3 without boss rows is
        // stored as 0, whereas the test above gets 3 from the same code with bosses.
        int lastResult;
        std::vector<std::string> reports;
        // A failed read keeps the time, the entries and the bosses of the last good one.
        bool applied;
        // The loop sets 1 before each read, so 1 means the boss was not written and 9000 means it
        // was.
        std::int64_t bossHp;
    } cases[] = {
        {1, {1}, false, 1, {}, true, 9000},
        {3, {}, true, 0, {}, true, 1},
        {5, {1}, false, 5, {"|Raid over"}, false, 1},
        // A code without a text of its own reads as the general failure 0.
        {77, {1}, false, 77, {"|Error 0"}, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        InfoGuild& guild = *UserInfo::getInstance().getGuildInfo();
        // Starts open with zeroed numbers, so that a closed raid and an untouched field can both
        // be told from a leftover of the case before.
        guild.setRaidPhase(true);
        guild.setRaidCoolTime(0);
        guild.setRaidCount(0);
        guild.setRaidCountOver(0);
        firstBoss->setHp(1);
        reports.clear();
        calls.clear();
        answerRead(c.code, c.tiles);
        EXPECT_EQ(handled([](auto done) { GuildRaid::readGuildRaid(done); }), 1);
        EXPECT_EQ(own().isRaidPhase(), c.open);
        EXPECT_EQ(own().getRaidState(), c.lastResult);
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(own().getRaidCoolTime(), c.applied ? 600 : 0);
        EXPECT_EQ(own().getRaidCount(), c.applied ? 3 : 0);
        EXPECT_EQ(own().getRaidCountOver(), c.applied ? 2 : 0);
        EXPECT_EQ(calls, c.applied ? std::vector<std::string>{"raidIndex 2"} : std::vector<std::string>{});
        EXPECT_EQ(firstBoss->getHp(), c.bossHp);
    }
}

TEST_F(GuildRaidMessagesTest, OfTheRaidRepliesOnlyTheJoinWaitsForTheMainScene) {
    joinGuild(55, 1);
    // Takes the main scene away. The read, the close and the open still finish and count 1; the
    // join counts 0.
    sceneUp = false;
    currentBoss = firstBoss;
    answerRead(3, {1});
    EXPECT_EQ(handled([](auto done) { GuildRaid::readGuildRaid(done); }), 1);
    EXPECT_TRUE(own().isRaidPhase());
    EXPECT_EQ(firstBoss->getHp(), 9000);

    // Drops the raidIndex call of the read, so the list below holds the join's calls alone.
    calls.clear();
    answerJoin(4, "Mia");
    EXPECT_EQ(handled([](auto done) { GuildRaid::joinGuildRaid(1, done); }), 0);
    // Only the join's cover comes down: no tile, boss, entries, gems, rewards nor toast.
    EXPECT_EQ(calls, std::vector<std::string>{"hideLoading"});
    EXPECT_EQ(firstBoss->getHp(), 9000);
    // Kai is from the earlier read; the join reply named Mia, so a join applied by mistake would
    // show here.
    EXPECT_EQ(firstBoss->getPlayUser(), "Kai");
    EXPECT_EQ(own().getRaidCount(), 3);
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 0u);
    EXPECT_TRUE(reports.empty());

    answer("POST", "/v0/user/dungeon/guildraid/finishGuildRaid", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_guildRaidResultReply(fbb, 1);
    });
    EXPECT_EQ(handled([](auto done) { GuildRaid::closeGuildRaid(done); }), 1);
    EXPECT_FALSE(own().isRaidPhase());
    answer("POST", "/v0/user/dungeon/guildraid/summonsGuildRaid", [](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_guildRaidResultReply(fbb, 1);
    });
    EXPECT_EQ(handled([](auto done) { GuildRaid::openGuildRaid(2, done); }), 1);
    EXPECT_TRUE(own().isRaidPhase());
}

// Sends each code through the read, the open and the join in turn, since all three have to agree
// on which codes succeed.
TEST_F(GuildRaidMessagesTest, TheRaidRepliesTakeOnlyTheirFiveSuccessCodes) {
    joinGuild(55, 1);
    const struct {
        std::uint8_t code;
        bool success;
        std::vector<std::string> reports;
    } cases[] = {
        {1, true, {}},           {3, true, {}},  {4, true, {}},  {8, true, {}}, {12, true, {}},
        {5, false, {"|Raid over"}},
        // Codes of no text of their own, success-looking ones too, read as the general failure 0.
        {0, false, {"|Error 0"}}, {125, false, {"|Error 0"}}, {131, false, {"|Error 0"}},
        {133, false, {"|Error 0"}}, {32, false, {"|Error 0"}},  {244, false, {"|Error 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // The read and the open both report the raid index after a success, so one expected list
        // serves both.
        const std::vector<std::string> raidIndex =
            c.success ? std::vector<std::string>{"raidIndex 2"} : std::vector<std::string>{};
        reports.clear();
        calls.clear();
        answerRead(c.code, {1});
        EXPECT_EQ(handled([](auto done) { GuildRaid::readGuildRaid(done); }), 1);
        EXPECT_EQ(calls, raidIndex);
        EXPECT_EQ(reports, c.reports);

        reports.clear();
        calls.clear();
        answer("POST", "/v0/user/dungeon/guildraid/summonsGuildRaid", [&](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_guildRaidResultReply(fbb, c.code);
        });
        EXPECT_EQ(handled([](auto done) { GuildRaid::openGuildRaid(2, done); }), 1);
        // Any of the five success codes opens the raid here, unlike the read, where code 1
        // succeeds and leaves it closed.
        EXPECT_EQ(own().isRaidPhase(), c.success);
        EXPECT_EQ(calls, raidIndex);
        EXPECT_EQ(reports, c.reports);

        reports.clear();
        calls.clear();
        currentBoss = firstBoss;
        // The read may have left 9000 on this boss; 1 makes the join's 7000, or its absence,
        // plain.
        firstBoss->setHp(1);
        answerJoin(c.code, "Kai");
        EXPECT_EQ(handled([](auto done) { GuildRaid::joinGuildRaid(1, done); }), 1);
        EXPECT_EQ(firstBoss->getHp(), c.success ? 7000 : 1);
        std::vector<std::string> joinReports = c.reports;
        // Code 4 is a success with a toast of its own, so a join adds one report where the read
        // and the open add none.
        if (c.code == 4) joinReports.push_back("|Entered late");
        EXPECT_EQ(reports, joinReports);
    }
    // Successful joins left 340 gems in the shared user record.
    UserInfo::getInstance().setGoods(2, 0);
}

TEST_F(GuildRaidMessagesTest, ARunningRaidGivesABossBelowHalfItsLevelsHpItsSecondForm) {
    // The level's idx 2 matches the raid index of the reply, which is how the boss finds its
    // maximum of 20000. Half of that is 10000, so 9000 HP is below the limit.
    auto* level = new InfoGuildRaidLevel();
    level->setIdx(2);
    level->setMaxHp(20000);
    GameManager::getInstance().guild().guildRaidLevelList.adopt(level);
    Language::SetTextTable(0, {{"str_guild_raid_boss_after1", "Enraged"}, {"str_guild_raid_boss_before1", "Calm"}});
    joinGuild(55, 1);
    const struct {
        std::uint8_t code;
        int index;
        const char* name;
    } cases[] = {{3, 20002, "Enraged"}, {1, 20001, "Calm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // The read leaves tile 1 at 9000 of the level's 20000.
        answerRead(c.code, {1});
        EXPECT_EQ(handled([](auto done) { GuildRaid::readGuildRaid(done); }), 1);
        EXPECT_EQ(firstBoss->getBossIndex(), c.index);
        EXPECT_EQ(firstBoss->getName(), c.name);
    }
}

// Free entries are filled up to the setting and the rest counts as paid: 5 entries with 3 free
// give 3 and 2, while 2 entries give 2 and 0.
TEST_F(GuildRaidMessagesTest, TheEntrySplitGivesTheFreeEntriesFirst) {
    const struct {
        // The setting is a float and may hold a fraction. With 2.5 free and 4 entries the result
        // is 2 and 1, as 2.5 and the remaining 1.5 are each cut to a whole number.
        float freeCount;
        std::uint32_t entries;
        int free;
        // Both parts stop at the largest int. The largest unsigned count less 3 is 4294967292,
        // which does not fit and becomes 2147483647; a free count of 1e10 takes everything and
        // leaves 0 paid.
        int paid;
    } cases[] = {{3, 5, 3, 2},
                 {3, 2, 2, 0},
                 {3, 3, 3, 0},
                 {2.5f, 4, 2, 1},
                 {0, 0, 0, 0},
                 {3, std::numeric_limits<std::uint32_t>::max(), 3, std::numeric_limits<int>::max()},
                 {1e10f, std::numeric_limits<std::uint32_t>::max(), std::numeric_limits<int>::max(), 0}};
    for (const auto& c : cases) {
        GameManager::SetSettingValue(E_SETTING::GUILD_RAID_RESPAWN_COUNT, c.freeCount);
        const GuildRaid::EntrySplit split = GuildRaid::splitEntries(c.entries);
        EXPECT_EQ(split.free, c.free) << c.entries;
        EXPECT_EQ(split.paid, c.paid) << c.entries;
    }
}

TEST_F(GuildRaidMessagesTest, AJoinWritesTheCurrentBossTheEntriesAndTheGems) {
    joinGuild(55, 1);
    // The join below asks for tile 2 while this boss stands on tile 1. It is still the one
    // written, because the record comes from the currentBoss hook and not from the tile sent.
    currentBoss = firstBoss;
    answerJoin(4, "Mia");
    EXPECT_EQ(handled([](auto done) { GuildRaid::joinGuildRaid(2, done); }), 1);
    const auto& body = sentBody<proto::proto_joinGuildRaidTile>(0);
    EXPECT_EQ(body.guild_index(), 55u);
    EXPECT_EQ(body.tile(), 2u);
    EXPECT_EQ(firstBoss->getHp(), 7000);
    EXPECT_EQ(firstBoss->getPlayUser(), "Mia");
    EXPECT_TRUE(firstBoss->isPlaying());
    // Two entries fit within the three free ones, so nothing is counted over.
    EXPECT_EQ(own().getRaidCount(), 2);
    EXPECT_EQ(own().getRaidCountOver(), 0);
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 340u);
    // The join waits behind the loading cover, which comes down before the reply is applied.
    EXPECT_EQ(calls, (std::vector<std::string>{"hideLoading", "raidTile 2", "addReward 1 3 4", "topInfo"}));
    EXPECT_EQ(reports, (std::vector<std::string>{"|Entered late"}));

    // Set to true by hand so that the false below can come from nothing but the empty fighter
    // name.
    firstBoss->setPlaying(true);
    reports.clear();
    answerJoin(1, "");
    handled([](auto done) { GuildRaid::joinGuildRaid(2, done); });
    EXPECT_FALSE(firstBoss->isPlaying());
    EXPECT_TRUE(reports.empty());
    UserInfo::getInstance().setGoods(2, 0);
}

// Two ways a join is cut short: without a current boss the gems are still stored, while a failure
// code stores nothing and just lifts the loading cover.
TEST_F(GuildRaidMessagesTest, AJoinWithoutABossRecordOrWithAFailureSkipsWhatItCannotWrite) {
    joinGuild(55, 1);
    answerJoin(1, "Mia");
    EXPECT_EQ(handled([](auto done) { GuildRaid::joinGuildRaid(2, done); }), 1);
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 340u);
    // Back to 0, so that gems written by the failing join would be noticed.
    UserInfo::getInstance().setGoods(2, 0);

    calls.clear();
    currentBoss = firstBoss;
    answerJoin(6, "Mia");
    EXPECT_EQ(handled([](auto done) { GuildRaid::joinGuildRaid(2, done); }), 1);
    EXPECT_EQ(calls, std::vector<std::string>{"hideLoading"});
    // This boss was never given HP in the test, so 0 means the reply's 7000 was not applied.
    EXPECT_EQ(firstBoss->getHp(), 0);
    EXPECT_EQ(UserInfo::getInstance().getGoods(2), 0u);
}

TEST_F(GuildRaidMessagesTest, OpeningAndClosingFollowTheResultCheck) {
    joinGuild(55, 1);
    const struct {
        std::uint8_t open;
        std::uint8_t close;
        bool openAfterOpen;
        bool openAfterClose;
    } cases[] = {{3, 1, true, false}, {2, 2, false, true}};
    // The first case succeeds both ways, 3 opening and 1 closing; the second fails both ways with
    // code 2, and each failure leaves the phase as it was.
    for (const auto& c : cases) {
        calls.clear();
        answer("POST", "/v0/user/dungeon/guildraid/summonsGuildRaid",
               [&](flatbuffers::FlatBufferBuilder& fbb) {
                   return proto::Createproto_guildRaidResultReply(fbb, c.open);
               });
        answer("POST", "/v0/user/dungeon/guildraid/finishGuildRaid",
               [&](flatbuffers::FlatBufferBuilder& fbb) {
                   return proto::Createproto_guildRaidResultReply(fbb, c.close);
               });
        EXPECT_EQ(handled([](auto done) { GuildRaid::openGuildRaid(2, done); }), 1);
        EXPECT_EQ(own().isRaidPhase(), c.openAfterOpen);
        EXPECT_EQ(calls,
                  c.openAfterOpen ? std::vector<std::string>{"raidIndex 2"} : std::vector<std::string>{});
        // Opened by hand because the second case's open fails, and a close that fails must be seen
        // to keep an open raid open.
        UserInfo::getInstance().getGuildInfo()->setRaidPhase(true);
        EXPECT_EQ(handled([](auto done) { GuildRaid::closeGuildRaid(done); }), 1);
        EXPECT_EQ(own().isRaidPhase(), c.openAfterClose);
    }
    const auto& summon = sentBody<proto::proto_summonsGuildRaid>(0);
    EXPECT_EQ(summon.guild_index(), 55u);
    EXPECT_EQ(summon.raid_level(), 2u);
    EXPECT_EQ(sentBody<proto::proto_finishGuildRaid>(2).guild_index(), 55u);
}

}  // namespace

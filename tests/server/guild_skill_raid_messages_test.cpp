// The guild skill purchase, the join request and the raid's summon and test tools through the message
// layer against the local server: the server decides rights, prices, levels, room and the raid's
// time from its own store and changes nothing it refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/guild/info_guild.h"
#include "guild_entry_store.h"
#include "guild_generated.h"
#include "guild_member_store.h"
#include "guild_skill_store.h"
#include "guild_store.h"
#include "net/messages/packet_manager_guild.h"
#include "net/messages/packet_manager_guild_member.h"
#include "net/messages/packet_manager_guild_raid.h"
#include "server/message_server_fixture.h"
#include "state/user_info.h"

namespace {

using MemberMessages = PacketManager::GuildMember;
using RaidMessages = PacketManager::GuildRaid;

constexpr std::uint32_t kSkillGuild = 55;
constexpr std::uint32_t kSkillMaster = 124;
// The raid tests start their clock at this fixed second and move it by hand, so the remaining time
// can be compared exactly instead of within a tolerance.
constexpr std::int64_t kRaidNow = 1'800'000'000;

// Joins three sides that a test compares: the server's data files and clock, the guild rows in its
// store, and the client's guild info held by the UserInfo singleton. A test seeds the store, calls
// start(), sends messages, then looks at the store or the singleton to see what really changed.
class GuildSkillRaidServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        sample.addFile("setting.json", R"([{"idx": "guild_raid_time", "value": 24}])");
        sample.addFile("guild_exp.json", R"([{"level": 1, "exp": 0}, {"level": 2, "exp": 1000}, {"level": 3, "exp": 3000}])");
        // The price of a step grows with the level already held: skill 113 costs 100 from level 0
        // and 100 + 50 = 150 from level 1, where max_lv 2 stops it. Skill 115 needs guild level 3,
        // which the seeded guild does not reach.
        sample.addFile("guild_skill.json",
                       R"([{"passive_skill": 113, "condition": 1, "max_lv": 2, "value": 2.0, "value_add": 0.5, "price": 100, "price_add": 50},)"
                       R"( {"passive_skill": 115, "condition": 3, "max_lv": 10, "value": 2.0, "value_add": 0.5, "price": 100, "price_add": 50}])");
        sample.addFile("guild_raid_start.json", R"([{"idx": 1, "price": 100, "hp": 1000000}])");
        // Both tiles share idx 1, so one summon of raid 1 puts up two bosses, each starting from
        // the 1000000 hp of the start row.
        sample.addFile("guild_raid_boss.json", R"([{"idx": 1, "tile": 1}, {"idx": 1, "tile": 2}])");
        // The lambda reads the member at each call, so a test that advances `now` moves the
        // server's time while the server runs.
        clock = [this] { return now; };
        UserInfo::getInstance().getGuildInfo()->setIdx(static_cast<int>(kSkillGuild));
    }
    // UserInfo is a singleton that outlives the fixture, so the guild number and the passive
    // levels are put back here; otherwise the next test in the process would start with this
    // guild's state.
    void TearDown() override {
        UserInfo::getInstance().getGuildInfo()->setIdx(0);
        UserInfo::getInstance().getGuildInfo()->initGuildPassive();
        MessageServerFixture::TearDown();
    }

    // The requester at `grade` in guild 55 with its points; player 124 its master when the requester is not.
    void seed(std::int64_t grade, std::int64_t points) {
        // An ASSERT in here ends only this helper, not the calling test. The store is released on
        // return, and addPoints adds to what the guild has, so a repeated seed raises the balance
        // rather than setting it.
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(GuildStore::join(*store, kUser, kSkillGuild, grade, "Owls"));
        if (grade != 0) { ASSERT_TRUE(GuildStore::join(*store, kSkillMaster, kSkillGuild, 0, "Owls")); }
        ASSERT_TRUE(GuildEntryStore::addPoints(*store, kSkillGuild, points));
    }
    // Opens the store anew for each call, so the number comes from what was written and not from a
    // copy the test holds.
    std::int64_t points() { return GuildEntryStore::points(*openStore(), kSkillGuild); }
    template <class Send>
    int codeOf(Send send) {
        // -1 marks "no answer yet", and the pump runs main thread work until the callback
        // overwrites it. A request that stays unanswered therefore fails the expectation and also
        // returns -1, which matches no expected code.
        int result = -1;
        send([&result](int code) { result = code; });
        EXPECT_TRUE(support::pumpMainThreadUntil([&result] { return result != -1; }));
        return result;
    }
    int buy(std::uint32_t kind) {
        return codeOf([kind](MemberMessages::Result answer) { MemberMessages::updateGuildSkill(kSkillGuild, kind, std::move(answer)); });
    }
    int join(std::uint32_t guild) {
        return codeOf([guild](MemberMessages::Result answer) { MemberMessages::joinGuildMember(guild, std::move(answer)); });
    }
    // The raid result of a reply the callback got, or -1.
    template <class Send>
    int raidCode(Send send) {
        // The reply is decoded inside the callback and just the number is kept, so no pointer into
        // the reply's buffer is used after the callback returns.
        int result = -1;
        send([&result](const char* body) {
            result = flatbuffers::GetRoot<GameWeb::Document::Protocol::Definition::proto_guildRaidResultReply>(body)->result();
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&result] { return result != -1; }));
        return result;
    }
    // Waits for the reply but returns nothing: the tests look for the effect in the client's
    // InfoGuild and in the stored raid.
    void readRaid() {
        EXPECT_TRUE(answered([](PacketManager::ReplyCallback done) { RaidMessages::readGuildRaid(std::move(done)); }));
    }

    std::int64_t now = kRaidNow;
};

TEST_F(GuildSkillRaidServerTest, OnlyTheMasterBuysASkillLevelForItsPriceWithinTheCapAndTheGuildLevel) {
    seed(1, 1000);
    start();
    EXPECT_EQ(buy(113), 4) << "a sub-master does not buy";
    EXPECT_EQ(points(), 1000);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        // Joining the same guild again rewrites the requester's grade, here from 1 to 0, which is
        // how these tests promote and demote a player.
        ASSERT_TRUE(GuildStore::join(*store, kUser, kSkillGuild, 0, "Owls"));
        // Takes 760 of the 1000 points and leaves 240: enough for the first level at 100, after
        // which 140 falls 10 short of the 150 for the second.
        ASSERT_TRUE(GuildEntryStore::chargePoints(*store, kSkillGuild, 1000 - 240));
    }
    EXPECT_EQ(buy(113), 0);
    EXPECT_EQ(points(), 140);
    EXPECT_EQ(buy(113), 22) << "level 1 to 2 costs 150";
    EXPECT_EQ(points(), 140);
    ASSERT_TRUE(GuildEntryStore::addPoints(*openStore(), kSkillGuild, 10));
    EXPECT_EQ(buy(113), 0);
    EXPECT_EQ(points(), 0);
    // With 1000 points in hand, price cannot be the cause of the next three refusals, and the
    // balance must still be 1000 after them.
    ASSERT_TRUE(GuildEntryStore::addPoints(*openStore(), kSkillGuild, 1000));
    EXPECT_EQ(buy(113), 23) << "at its highest level";
    EXPECT_EQ(buy(115), 4) << "the guild's level 1 is below the condition 3";
    EXPECT_EQ(buy(999), 4) << "no such skill";
    EXPECT_EQ(points(), 1000);
    EXPECT_EQ(GuildSkillStore::level(*openStore(), kSkillGuild, 113), 2);

    // The skill read hands the bought levels to any reader.
    EXPECT_TRUE(answered([](PacketManager::ReplyCallback done) { PacketManager::Guild::readGuildSkill(kSkillGuild, std::move(done)); }));
    // The read has filled the client's guild info: 113 shows its two bought levels, and 115, whose
    // purchase was refused, shows 0.
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->findGuildPassive(113).getLevel(), 2);
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->findGuildPassive(115).getLevel(), 0);
}

TEST_F(GuildSkillRaidServerTest, AJoinFollowsTheGuildsJoinTypeAndRoomAndOneApplicationAtATime) {
    constexpr std::uint32_t kOpen = 61;
    constexpr std::uint32_t kApproval = 62;
    constexpr std::uint32_t kClosed = 63;
    constexpr std::uint32_t kFull = 64;
    {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        // Incremented before each use, so the four guilds get the distinct masters 501 to 504; a
        // shared one would be moved from guild to guild.
        std::uint32_t master = 500;
        // The second value is the join type: 0 takes a player at once, 1 files an application and
        // 2 takes nobody. The full guild has type 0 as well, so its refusal can come only from the
        // lack of room.
        for (const auto& [guild, type] : {std::pair{kOpen, 0}, std::pair{kApproval, 1}, std::pair{kClosed, 2}, std::pair{kFull, 0}}) {
            ASSERT_TRUE(GuildStore::join(*store, ++master, guild, 0, "G" + std::to_string(guild)));
            ASSERT_TRUE(GuildMemberStore::setJoinType(*store, guild, type));
        }
        // Players 600 to 628 are 29 members, which with the master make the 30 that the server
        // answers as full.
        for (std::uint32_t member = 600; member < 629; ++member) ASSERT_TRUE(GuildStore::join(*store, member, kFull, 6, "G64"));
    }
    start();
    EXPECT_EQ(join(kFull), 18);
    EXPECT_EQ(join(kClosed), 4);
    EXPECT_EQ(join(999), 4) << "no such guild";
    EXPECT_EQ(join(kApproval), 0);
    EXPECT_EQ(GuildStore::membership(*openStore(), kUser).grade, 7) << "filed as an application";
    EXPECT_EQ(join(kOpen), 4) << "one application at a time";
    // Grade 8 is written straight into the store to stand for a rejection by the guild, which
    // frees the requester to ask elsewhere.
    ASSERT_TRUE(GuildStore::join(*openStore(), kUser, kApproval, 8, "G62"));
    // An open guild answers 7 and enters the player at grade 6, while a filed application answers
    // 0 and leaves grade 7.
    EXPECT_EQ(join(kOpen), 7) << "a rejected application no longer binds";
    const GuildStore::Membership member = GuildStore::membership(*openStore(), kUser);
    EXPECT_EQ(member.guild, kOpen);
    EXPECT_EQ(member.grade, 6);
    EXPECT_EQ(join(kApproval), 4) << "a member of a guild joins no other";
}

TEST_F(GuildSkillRaidServerTest, ALeaderSummonsForThePriceTheRaidRunsItsHoursAndAPastRaidIsClosedByTheRead) {
    seed(2, 150);
    start();
    EXPECT_EQ(raidCode([](PacketManager::ReplyCallback done) { RaidMessages::openGuildRaid(1, std::move(done)); }), 4)
        << "grade 2 does not summon";
    EXPECT_EQ(GuildStore::raid(*openStore(), kSkillGuild), 0);
    ASSERT_TRUE(GuildStore::join(*openStore(), kUser, kSkillGuild, 1, "Owls"));
    // 150 - 60 = 90 points, so the requester now has the right grade and lacks only the price.
    ASSERT_TRUE(GuildEntryStore::chargePoints(*openStore(), kSkillGuild, 60));
    EXPECT_EQ(raidCode([](PacketManager::ReplyCallback done) { RaidMessages::openGuildRaid(1, std::move(done)); }), 4)
        << "90 points do not pay 100";
    ASSERT_TRUE(GuildEntryStore::addPoints(*openStore(), kSkillGuild, 60));
    // 3 is the answer to a summon that worked: 90 + 60 = 150 points, less the price of 100, leaves
    // 50.
    EXPECT_EQ(raidCode([](PacketManager::ReplyCallback done) { RaidMessages::openGuildRaid(1, std::move(done)); }), 3);
    EXPECT_EQ(points(), 50);
    EXPECT_EQ(raidCode([](PacketManager::ReplyCallback done) { RaidMessages::openGuildRaid(1, std::move(done)); }), 4)
        << "one raid at a time";
    InfoGuild& guild = *UserInfo::getInstance().getGuildInfo();
    // One of the raid's 24 hours passes, which leaves 23 * 3600 = 82800 seconds.
    now += 3600;
    readRaid();
    EXPECT_TRUE(guild.isRaidPhase());
    EXPECT_EQ(guild.getRaidCoolTime(), 23 * 3600);
    // Now 25 hours after the summon, an hour past the end. The plain difference would be -3600,
    // but the client must show 0, and the same read must clear the raid in the store.
    now += 24 * 3600;
    readRaid();
    EXPECT_FALSE(guild.isRaidPhase());
    EXPECT_EQ(guild.getRaidCoolTime(), 0) << "never a time below 0";
    EXPECT_EQ(GuildStore::raid(*openStore(), kSkillGuild), 0);
}

TEST_F(GuildSkillRaidServerTest, TheRaidTestToolsAnswerOnlyADevelopmentServerAndALeader) {
    for (bool development : {false, true}) {
        SCOPED_TRACE(development);
        // The setting has to be in place before start(), since the server started in this pass is
        // the one meant to run under it.
        sample.addFile("server_setting.json", std::string(R"([{"idx": "development_mode", "value": )") +
                                                  (development ? "1" : "0") + "}]");
        seed(1, 500);
        start();
        ASSERT_EQ(raidCode([](PacketManager::ReplyCallback done) { RaidMessages::openGuildRaid(1, std::move(done)); }), 3);
        EXPECT_EQ(raidCode([](PacketManager::ReplyCallback done) { RaidMessages::allClearGuildRaid(std::move(done)); }),
                  development ? 3 : 4);
        const auto bosses = GuildStore::raidBosses(*openStore(), kSkillGuild);
        ASSERT_EQ(bosses.size(), 2u);
        // The second value of a boss entry is its remaining hp: the clear brings it to 0 in
        // development mode, and a refused clear leaves the full 1000000.
        EXPECT_EQ(bosses.front().second, development ? 0 : 1000000);
        EXPECT_EQ(raidCode([](PacketManager::ReplyCallback done) { RaidMessages::resetGuildRaid(std::move(done)); }),
                  development ? 1 : 4);
        // Compares two truths: the raid is gone exactly when the server runs in development mode.
        EXPECT_EQ(GuildStore::raid(*openStore(), kSkillGuild) == 0, development);
        // The server is stopped and dropped so that the next start() brings up a new one under the
        // other setting.
        server->stop();
        server.reset();
        // The refused reset of the first pass leaves its raid open, and an open raid would make
        // the summon of the next pass answer 4 instead of 3.
        GuildStore::closeRaid(*openStore(), kSkillGuild);
    }
    // A member below grade 1 is refused even there.
    seed(2, 500);
    start();
    // The last pass left development mode on, so the grade alone decides here. The requester is
    // raised to grade 1 to summon and then lowered to 2, which must make the reset fail and keep
    // the raid.
    ASSERT_TRUE(GuildStore::join(*openStore(), kUser, kSkillGuild, 1, "Owls"));
    ASSERT_EQ(raidCode([](PacketManager::ReplyCallback done) { RaidMessages::openGuildRaid(1, std::move(done)); }), 3);
    ASSERT_TRUE(GuildStore::join(*openStore(), kUser, kSkillGuild, 2, "Owls"));
    EXPECT_EQ(raidCode([](PacketManager::ReplyCallback done) { RaidMessages::resetGuildRaid(std::move(done)); }), 4);
    EXPECT_NE(GuildStore::raid(*openStore(), kSkillGuild), 0);
}

}  // namespace

// A guild member's changes through the message layer against the local server: the server
// authorises each by the requester's own grade and guild and changes nothing it refuses.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/guild/info_guild.h"
#include "gem_purse.h"
#include "guild_member_store.h"
#include "guild_store.h"
#include "net/messages/packet_manager_guild.h"
#include "net/messages/packet_manager_guild_member.h"
#include "server/message_server_fixture.h"

namespace {

using Member = PacketManager::GuildMember;

// The second guild gives requests a target where the requester is no member, so a refusal there
// can be told apart from one over grade.
constexpr std::uint32_t kOwnGuild = 55;
constexpr std::uint32_t kOtherGuild = 66;
constexpr std::uint32_t kMate = 124;
constexpr std::uint32_t kApplicant = 125;
constexpr std::uint32_t kStranger = 126;

// Each case seeds the player store, starts the server, sends changes as the player kUser and then
// reads the store directly. The answer code and the stored row are thus checked separately: a
// refusal must give a nonzero code and also leave the row as it was.
class GuildMemberServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // The cases count on these two values: a maximum of 2 refuses a third quest, and a price
        // of 100 takes 150 gems down to 50.
        sample.addFile("setting.json", R"([{"idx": "guild_quest_maxcount", "value": 2},)"
                                       R"( {"idx": "guild_donate_gem", "value": 100}])");
        // Three quests are one more than the daily maximum of 2, so the third accept meets the
        // limit and not an unknown index. Index 99 is left out on purpose of the unknown-quest
        // check.
        sample.addFile("guild_quest.json", R"([{"idx": 1, "count": 5}, {"idx": 2, "count": 5}, {"idx": 3, "count": 5}])");
        // A fixed day, so that a once-a-day change stays closed for the whole case.
        clock = [] { return std::int64_t{1'800'000'000}; };
    }
    // UserInfo is a singleton that outlives the case, so the guild fields that the reads fill are
    // put back here. Without this the next case in the same process would begin with this one's
    // guild.
    void TearDown() override {
        InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
        own.setIdx(0);
        own.setName("");
        own.setNotice("");
        own.setGuildMyGrade(0);
        UserInfo::getInstance().guildUsers.clear();
        MessageServerFixture::TearDown();
    }

    // The requester at `grade` in guild 55 with a mate of grade 3 and an applicant; a stranger in guild 66.
    void seed(std::int64_t grade) {
        // The handle is local and closes when seed returns, before the caller starts the server. A
        // failed ASSERT in here ends only seed and not the calling test, though the test is still
        // marked as failed.
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(GuildStore::join(*store, kUser, kOwnGuild, grade, "Owls"));
        ASSERT_TRUE(GuildStore::join(*store, kMate, kOwnGuild, 3, "Owls"));
        ASSERT_TRUE(GuildStore::join(*store, kApplicant, kOwnGuild, 7, "Owls"));
        // Grade 0 makes the stranger the master of guild 66, and grade 7 above makes kApplicant an
        // applicant and not yet a member.
        ASSERT_TRUE(GuildStore::join(*store, kStranger, kOtherGuild, 0, "Crows"));
    }

    // The guild result of one change, or -1 when no answer came.
    template <class Send>
    int resultOf(Send send) {
        // The value -1 stands for "no answer yet", and the wait below ends as soon as the callback
        // writes anything else.
        int result = -1;
        send([&result](int code) { result = code; });
        // A timeout returns -1, which would also satisfy the callers' EXPECT_NE(..., 0), so this
        // check is what fails the case then. It has to be an EXPECT, because ASSERT needs a
        // function that returns void.
        EXPECT_TRUE(support::pumpMainThreadUntil([&result] { return result != -1; }));
        return result;
    }

    // Opens the store anew on each call, so the grade is what was really saved. An empty optional
    // means the user has no row in that guild, which is how the cases tell a removed member from
    // one at grade 0.
    std::optional<std::int64_t> gradeOf(std::uint32_t user, std::uint32_t guild = kOwnGuild) {
        std::unique_ptr<PlayerStore> store = openStore();
        return GuildMemberStore::gradeIn(*store, guild, user);
    }
    std::string storedNotice(std::uint32_t guild = kOwnGuild) {
        std::unique_ptr<PlayerStore> store = openStore();
        return GuildMemberStore::notice(*store, guild);
    }
};

TEST_F(GuildMemberServerTest, OnlyTheMasterWritesTheNoticeOfTheOwnGuildCappedAtAHundredCharacters) {
    seed(1);
    start();
    EXPECT_NE(resultOf([](auto done) { Member::updateGuildNotify(kOwnGuild, "sub-master's", done); }), 0);
    EXPECT_EQ(storedNotice(), "");
    server->stop();

    // The grade is raised in the store between two server runs, since no message lets a sub-master
    // make itself master.
    std::unique_ptr<PlayerStore> store = openStore();
    ASSERT_TRUE(GuildMemberStore::setGrade(*store, kUser, 0));
    store.reset();
    start();
    // The requester is a master by now, so this refusal can rest only on the guild being another
    // one.
    EXPECT_NE(resultOf([](auto done) { Member::updateGuildNotify(kOtherGuild, "theirs", done); }), 0);
    EXPECT_EQ(storedNotice(kOtherGuild), "");
    // A notice of 120 three-byte letters keeps its first hundred whole.
    std::string long_notice;
    for (int i = 0; i < 120; ++i) long_notice += "가";
    EXPECT_EQ(resultOf([&](auto done) { Member::updateGuildNotify(kOwnGuild, long_notice, done); }), 0);
    // The letter takes three bytes in UTF-8, so a hundred characters are 300 bytes. A cap counted
    // in bytes would stop at byte 100, inside the 34th letter.
    EXPECT_EQ(storedNotice(), long_notice.substr(0, 300));
    // The information read carries it back, with the master's name.
    ASSERT_TRUE(answered([](auto done) { PacketManager::Guild::readGuild(done); }));
    ASSERT_TRUE(answered([](auto done) { PacketManager::Guild::readGuildInfoMy(done); }));
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getNoticeText(), long_notice.substr(0, 300));
}

TEST_F(GuildMemberServerTest, GradesFollowTheManagersRules) {
    seed(1);
    start();
    // The rows run in order against one store and only the last is to be accepted, so the grades
    // read after the loop also show whether a refused row changed something.
    const struct {
        std::uint32_t user;
        std::uint8_t grade;
        bool done;
    } cases[] = {
        {kMate, 0, false},       // the hand-over is its own route
        {kMate, 1, false},       // the requester is the one sub-master
        {kStranger, 4, false},   // another guild's member
        {kApplicant, 4, false},  // an applicant gets 6 or 8 only
        {kApplicant, 6, true},
    };
    for (const auto& c : cases) {
        const int result = resultOf([&](auto done) { Member::updateGuildMemberGrade(kOwnGuild, c.user, c.grade, done); });
        // The grade is cast to int because a std::uint8_t would be streamed as a character.
        EXPECT_EQ(result == 0, c.done) << c.user << " " << int(c.grade);
    }
    EXPECT_EQ(gradeOf(kMate), 3);
    EXPECT_EQ(gradeOf(kApplicant), 6);
    EXPECT_EQ(gradeOf(kStranger, kOtherGuild), 0);
    // The same requester and mate as in the refused rows, so those refusals came from the grades
    // asked for, 0 and 1.
    EXPECT_EQ(resultOf([](auto done) { Member::updateGuildMemberGrade(kOwnGuild, kMate, 5, done); }), 0);
    EXPECT_EQ(gradeOf(kMate), 5);
}

TEST_F(GuildMemberServerTest, TheMasterHandsOverAndBecomesGradeTwo) {
    seed(0);
    start();
    // This call takes the user first and the guild second, the reverse of the other member
    // changes. Both are plain integers, so the compiler would not notice a swap.
    EXPECT_NE(resultOf([](auto done) { Member::updateGuildMaster(kStranger, kOwnGuild, done); }), 0);
    EXPECT_NE(resultOf([](auto done) { Member::updateGuildMaster(kApplicant, kOwnGuild, done); }), 0);
    EXPECT_EQ(resultOf([](auto done) { Member::updateGuildMaster(kMate, kOwnGuild, done); }), 0);
    // One accepted hand-over writes two rows: the mate goes from 3 to 0 and the old master from 0
    // to 2, so the guild keeps one master.
    EXPECT_EQ(gradeOf(kMate), 0);
    EXPECT_EQ(gradeOf(kUser), 2);
    // No longer the master: the next hand-over and the dissolution are refused.
    EXPECT_NE(resultOf([](auto done) { Member::updateGuildMaster(kMate, kOwnGuild, done); }), 0);
    EXPECT_NE(resultOf([](auto done) { Member::deleteGuild(kOwnGuild, done); }), 0);
    EXPECT_EQ(gradeOf(kMate), 0);
}

// One message serves both uses: naming oneself is leaving, naming somebody else is expelling and
// is judged by grade.
TEST_F(GuildMemberServerTest, LeavingIsOwnAndExpellingTakesAHigherGrade) {
    seed(3);
    start();
    // A grade-3 member cannot expel a grade-3 mate, nor the master of another guild.
    EXPECT_NE(resultOf([](auto done) { Member::leaveGuildMember(kOwnGuild, kMate, done); }), 0);
    EXPECT_NE(resultOf([](auto done) { Member::leaveGuildMember(kOtherGuild, kStranger, done); }), 0);
    EXPECT_EQ(gradeOf(kMate), 3);
    EXPECT_EQ(resultOf([](auto done) { Member::leaveGuildMember(kOwnGuild, kUser, done); }), 0);
    // Leaving removes the row, so there is no grade at all afterwards.
    EXPECT_FALSE(gradeOf(kUser).has_value());
    server->stop();

    std::unique_ptr<PlayerStore> store = openStore();
    // The requester comes back at grade 1. The request refused above at grade 3 is then sent again
    // unchanged, so the grade alone makes the difference.
    ASSERT_TRUE(GuildStore::join(*store, kUser, kOwnGuild, 1, "Owls"));
    store.reset();
    start();
    EXPECT_EQ(resultOf([](auto done) { Member::leaveGuildMember(kOwnGuild, kMate, done); }), 0);
    EXPECT_FALSE(gradeOf(kMate).has_value());
}

TEST_F(GuildMemberServerTest, MemosAreTheWritersToEditAndTheManagersToDeleteOncePerDay) {
    seed(3);
    start();
    EXPECT_EQ(resultOf([](auto done) { Member::registGuildMemo(kOwnGuild, "first", done); }), 0);
    // The fixed clock keeps both memos on one day, so the second is refused however long the case
    // runs.
    EXPECT_NE(resultOf([](auto done) { Member::registGuildMemo(kOwnGuild, "second", done); }), 0);
    EXPECT_NE(resultOf([](auto done) { Member::registGuildMemo(kOtherGuild, "theirs", done); }), 0);
    std::vector<GuildMemberStore::Memo> memos;
    {
        std::unique_ptr<PlayerStore> store = openStore();
        // The mate's memo goes straight into the store because messages here are sent as kUser.
        // The indexes are read back since the store assigns them.
        ASSERT_TRUE(GuildMemberStore::addMemo(*store, kOwnGuild, kMate, "mate's", "now"));
        memos = GuildMemberStore::memos(*store, kOwnGuild);
    }
    // Only "first" and the mate's memo may be there. This must be an ASSERT, as the next lines
    // index both entries: the requester's is expected first, in the order of writing.
    ASSERT_EQ(memos.size(), 2u);
    const auto own = static_cast<std::uint32_t>(memos[0].index);
    const auto mates = static_cast<std::uint32_t>(memos[1].index);
    EXPECT_EQ(resultOf([&](auto done) { Member::updateGuildMemo(kOwnGuild, own, "edited", done); }), 0);
    EXPECT_NE(resultOf([&](auto done) { Member::updateGuildMemo(kOwnGuild, mates, "forged", done); }), 0);
    EXPECT_NE(resultOf([&](auto done) { Member::deleteGuildMemo(kOwnGuild, mates, done); }), 0);
    EXPECT_EQ(resultOf([&](auto done) { Member::deleteGuildMemo(kOwnGuild, own, done); }), 0);
    // The board lists what is left, with the writer's name; another guild's board is closed.
    bool read = false;
    Member::readGuildMemo(kOwnGuild, [&](const Member::MemoListReply& reply) {
        // Set before the ASSERTs, which leave only this lambda when they fail; the wait below
        // would otherwise run to its timeout.
        read = true;
        ASSERT_NE(reply.memos(), nullptr);
        ASSERT_EQ(reply.memos()->size(), 1u);
        EXPECT_EQ(reply.memos()->Get(0)->text()->str(), "mate's");
    });
    EXPECT_TRUE(support::pumpMainThreadUntil([&read] { return read; }));
    EXPECT_EQ(countOf(stoppedLog(), "GET /v0/guild/memo/55"), 1u);
}

TEST_F(GuildMemberServerTest, QuestsAreAcceptedOnceEachUpToTheDailyMaximum) {
    seed(4);
    start();
    EXPECT_EQ(resultOf([](auto done) { Member::acceptGuildQuest(kOwnGuild, 1, done); }), 0);
    EXPECT_NE(resultOf([](auto done) { Member::acceptGuildQuest(kOwnGuild, 1, done); }), 0);
    EXPECT_NE(resultOf([](auto done) { Member::acceptGuildQuest(kOwnGuild, 99, done); }), 0);
    // Refused attempts do not use up the maximum: three accepts were sent before this one, but
    // only one of them counted.
    EXPECT_EQ(resultOf([](auto done) { Member::acceptGuildQuest(kOwnGuild, 2, done); }), 0);
    // Quest 3 is in the table and not yet taken, so only the maximum of 2 refuses it.
    EXPECT_NE(resultOf([](auto done) { Member::acceptGuildQuest(kOwnGuild, 3, done); }), 0);
    std::unique_ptr<PlayerStore> store = openStore();
    EXPECT_EQ(GuildStore::quests(*store, kOwnGuild).size(), 2u);
}

// A gem donation and an advert donation each have their own once-a-day limit. From 150 gems the
// first costs 100 and leaves 50, the advert one leaves those 50 untouched, and each repeat is
// refused.
TEST_F(GuildMemberServerTest, ADonationIsOncePerDayAndTheGemsAreCharged) {
    seed(4);
    seedPlayer(0, 150);
    start();
    std::vector<std::pair<int, std::optional<int>>> answers;
    const auto donate = [&](bool advert) {
        bool came = false;
        Member::contributeGuild(kOwnGuild, advert, [&](const Member::DonateReply& reply) {
            came = true;
            // The gem count may be absent from a reply, and the optional keeps that apart from a
            // count of zero.
            answers.emplace_back(reply.result(), reply.gems() ? std::optional<int>(*reply.gems()) : std::nullopt);
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&came] { return came; }));
    };
    donate(false);
    donate(false);
    donate(true);
    donate(true);
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0], (std::pair<int, std::optional<int>>{0, 50}));
    EXPECT_NE(answers[1].first, 0);
    EXPECT_EQ(answers[2], (std::pair<int, std::optional<int>>{0, 50}));
    EXPECT_NE(answers[3].first, 0);
    std::unique_ptr<PlayerStore> store = openStore();
    EXPECT_EQ(GemPurse::held(*store, kUser), 50u);
    // Of the four requests only the two accepted ones are counted.
    EXPECT_EQ(GuildMemberStore::stats(*store, kUser).donate, 2);
}

TEST_F(GuildMemberServerTest, TheMasterDissolvesTheGuildWithItsMembers) {
    seed(0);
    start();
    EXPECT_NE(resultOf([](auto done) { Member::deleteGuild(kOtherGuild, done); }), 0);
    EXPECT_EQ(resultOf([](auto done) { Member::deleteGuild(kOwnGuild, done); }), 0);
    EXPECT_FALSE(gradeOf(kUser).has_value());
    EXPECT_FALSE(gradeOf(kMate).has_value());
    // Members of the other guild keep their rows when guild 55 is dissolved.
    EXPECT_EQ(gradeOf(kStranger, kOtherGuild), 0);
    ASSERT_TRUE(answered([](auto done) { PacketManager::Guild::readGuild(done); }));
    // Index 0 is how the client data shows a player without a guild.
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getIdx(), 0);
}

}  // namespace

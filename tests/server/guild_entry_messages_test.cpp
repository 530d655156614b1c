// The guild attendance, the master's edits, the dismissal and the investment through the message
// layer against the local server: the server decides rights, prices, holdings and the day's limit
// from its own store and changes nothing it refuses.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection_store.h"
#include "counter_store.h"
#include "data/guild/info_guild.h"
#include "guild_entry_store.h"
#include "guild_member_store.h"
#include "guild_store.h"
#include "log_out_routes.h"
#include "net/messages/packet_manager_guild_entry.h"
#include "server/message_server_fixture.h"

namespace {

using EntryMessages = PacketManager::GuildEntry;
using EntryResource = EntryMessages::Resource;

// The guild and its seeded master; the requester is kUser, who takes the master's place when
// seeded with grade 0.
constexpr std::uint32_t kEntryGuild = 55;
constexpr std::uint32_t kEntryMaster = 124;
// A fixed time for the server's clock, so that waits and absences can be computed to the second.
constexpr std::int64_t kEntryNow = 1'800'000'000;
// Has to equal guild_master_time in SetUp, because the dismissal test works one second short of it
// and exactly at it.
constexpr std::int64_t kEntryWeek = 604800;

// Seeds the server's store directly, sends through the message layer, and reads the store again to
// see what was really saved. Each helper opens its own store handle and drops it on return.
class GuildEntryServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        // The tests' sums rest on these values: an emblem costs 200 points, a rename 300, and a
        // day's investments may reach 250. Pieces of grade 3 and 4 bring 5 and 9 points; grade 5
        // has no entry, so such a piece cannot be invested.
        sample.addFile("setting.json",
                       R"([{"idx": "remark_company_price", "value": 200}, {"idx": "rename_company_price", "value": 300},)"
                       R"( {"idx": "guild_master_time", "value": 604800},)"
                       R"( {"idx": "guild_investment_dailylimit", "value": 250},)"
                       R"( {"idx": "guild_investment_equipment3", "value": 5},)"
                       R"( {"idx": "guild_investment_equipment4", "value": 9},)"
                       R"( {"idx": "guild_investment_charactercard", "value": 10},)"
                       R"( {"idx": "guild_investment_petcard", "value": 10}])");
        // One gold brings 100 points, so two gold and two grade 3 pieces make 200 + 10 = 210.
        sample.addFile("guild_invest.json", R"([{"item_type": 1, "item_idx": 1, "count": 1, "get_guildmoney": 100}])");
        sample.addFile("guild_attendance.json",
                       R"([{"reward1_type": 1, "reward1_idx": 1, "reward1_count": 1000,)"
                       R"( "reward2_type": 1, "reward2_idx": 2, "reward2_count": 20}])");
        clock = [] { return kEntryNow; };
    }

    // The requester at `grade` in guild 55, whose master (when the requester is not) is player 124.
    void seed(std::int64_t grade, std::int64_t points = 0) {
        // Grade 0 is the master. A requester seeded with it is the sole member added, so the guild
        // never gets two masters.
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(GuildStore::join(*store, kUser, kEntryGuild, grade, "Owls"));
        if (grade != 0) { ASSERT_TRUE(GuildStore::join(*store, kEntryMaster, kEntryGuild, 0, "Owls")); }
        ASSERT_TRUE(GuildEntryStore::addPoints(*store, kEntryGuild, points));
    }
    // Reads the stored points, independent of what a reply reported.
    std::int64_t points() {
        std::unique_ptr<PlayerStore> store = openStore();
        return GuildEntryStore::points(*store, kEntryGuild);
    }
    // Sends one message and waits for its result code. The -1 stands for no answer yet, so a code
    // of -1 could not be told from silence.
    template <class Send>
    int codeOf(Send send) {
        int result = -1;
        send([&result](int code) { result = code; });
        EXPECT_TRUE(support::pumpMainThreadUntil([&result] { return result != -1; }));
        return result;
    }
    // Plain copies of the reply's values, so the checks can run after the callback has returned.
    struct Invested {
        int result = -1;
        int points = 0;
        std::vector<std::vector<int>> resources;
    };
    Invested invest(const std::vector<EntryResource>& resources) {
        Invested seen;
        bool done = false;
        EntryMessages::investGuildPoint(kEntryGuild, resources, [&](const EntryMessages::InvestReply& reply) {
            seen.result = reply.result();
            seen.points = reply.points();
            // A reply without the list gives null here, and the copied list then stays empty.
            if (reply.resources() != nullptr)
                for (const EntryResource* entry : *reply.resources())
                    seen.resources.push_back({entry->type(), entry->index(), entry->count()});
            done = true;
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&done] { return done; }));
        return seen;
    }
    // A wornDeck of -1 means the piece is not worn; 0 is already a deck, so passing 0 makes it
    // worn.
    void addPiece(std::uint32_t uniqueId, std::int32_t grade, bool locked = false, std::int32_t wornDeck = -1) {
        std::unique_ptr<PlayerStore> store = openStore();
        CollectionStore::Piece piece;
        piece.uniqueId = uniqueId;
        piece.index = 1001;
        piece.grade = grade;
        piece.locked = locked;
        piece.wornDeck = wornDeck;
        ASSERT_TRUE(CollectionStore(*store).addPiece(kUser, piece));
    }
    bool holdsPiece(std::uint32_t uniqueId) {
        std::unique_ptr<PlayerStore> store = openStore();
        return CollectionStore(*store).piece(kUser, uniqueId).has_value();
    }
};

// The second attempt on the same day gets code 13 and pays nothing: the holdings stay at one
// reward, 1000 gold and 20 gems.
TEST_F(GuildEntryServerTest, AttendanceIsOnceADayWithTheServersRewardsAndTheGuildReadShowsIt) {
    seedPlayer(0, 0);
    seed(3);
    start();
    std::vector<int> results;
    int rewards = 0;
    int wait = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool done = false;
        EntryMessages::attendanceGuild(kEntryGuild, [&](const EntryMessages::AttendReply& reply) {
            results.push_back(reply.result());
            // Rewards and wait are kept from the first answer alone, so the refusal cannot
            // overwrite them.
            if (attempt == 0) {
                rewards = reply.rewards() != nullptr ? static_cast<int>(reply.rewards()->size()) : 0;
                wait = reply.attend_time();
            }
            done = true;
        });
        ASSERT_TRUE(support::pumpMainThreadUntil([&done] { return done; }));
    }
    EXPECT_EQ(results, (std::vector<int>{0, 13}));
    EXPECT_EQ(rewards, 2);
    EXPECT_GE(wait, 1);
    EXPECT_EQ(holdings().gold, 1000u);
    EXPECT_EQ(holdings().gems, 20u);
    std::unique_ptr<PlayerStore> store = openStore();
    // The wait is also read from the store, which shows that the attendance was saved and not just
    // announced.
    EXPECT_GE(GuildEntryStore::attendWait(*store, kUser, kEntryNow), 1);
}

TEST_F(GuildEntryServerTest, OnlyTheMasterChangesTheEmblemAndNameAndPaysInGuildPoints) {
    seed(0, 500);
    start();
    // The accepted edits answer 127 here, not 0. The emblem takes 200 of the 500 points and leaves
    // 300.
    EXPECT_EQ(codeOf([](auto done) { EntryMessages::updateGuildEmblem(kEntryGuild, 3, 4, 5, done); }), 127);
    EXPECT_EQ(points(), 300);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        EXPECT_EQ(GuildEntryStore::emblem(*store, kEntryGuild), (std::array<std::int64_t, 3>{3, 4, 5}));
    }
    // 300 points pay the rename; nothing is left for a second emblem.
    EXPECT_EQ(codeOf([](auto done) { EntryMessages::updateGuildName(kEntryGuild, "Hawks", done); }), 127);
    EXPECT_EQ(points(), 0);
    // Code 14 refuses the edit for want of points, and the emblem read below is still the first
    // one.
    EXPECT_EQ(codeOf([](auto done) { EntryMessages::updateGuildEmblem(kEntryGuild, 1, 1, 1, done); }), 14);
    std::unique_ptr<PlayerStore> store = openStore();
    EXPECT_EQ(GuildStore::name(*store, kEntryGuild), "Hawks");
    EXPECT_EQ(GuildEntryStore::emblem(*store, kEntryGuild), (std::array<std::int64_t, 3>{3, 4, 5}));
}

TEST_F(GuildEntryServerTest, ARenameIsRefusedForATakenOrIllFormedNameAndForAMember) {
    // 1000 points would pay for three renames, so none of the refusals below can be due to the
    // price.
    seed(0, 1000);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        // Puts a second guild in the store, which serves both as the taken name and as a guild the
        // requester does not belong to.
        ASSERT_TRUE(GuildStore::join(*store, 300, 66, 0, "Crows"));
    }
    start();
    // A taken name gives 60, while one of eleven characters and one with a quote and a semicolon
    // both give 107. Renaming guild 66 gives 72, since the requester has no rights there.
    EXPECT_EQ(codeOf([](auto done) { EntryMessages::updateGuildName(kEntryGuild, "Crows", done); }), 60);
    EXPECT_EQ(codeOf([](auto done) { EntryMessages::updateGuildName(kEntryGuild, "elevenchars", done); }), 107);
    EXPECT_EQ(codeOf([](auto done) { EntryMessages::updateGuildName(kEntryGuild, "a'; DROP", done); }), 107);
    EXPECT_EQ(codeOf([](auto done) { EntryMessages::updateGuildName(66, "Ravens", done); }), 72);
    EXPECT_EQ(points(), 1000);
    std::unique_ptr<PlayerStore> store = openStore();
    EXPECT_EQ(GuildStore::name(*store, kEntryGuild), "Owls");
}

TEST_F(GuildEntryServerTest, AMemberDismissesAMasterAwayForTheSettingsTimeAndBecomesMaster) {
    seed(3);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        // The master logged out 604799 seconds ago, one second short of the limit, so the
        // dismissal is refused with code 4.
        ASSERT_TRUE(CounterStore(*store).set(kEntryMaster, LogOutRoutes::kLogOutTime, 0, kEntryNow - kEntryWeek + 1));
    }
    start();
    EXPECT_EQ(codeOf([](auto done) { EntryMessages::dismissalGuildMaster(kEntryGuild, done); }), 4);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        // One second earlier makes the absence exactly 604800 seconds, which is enough: the limit
        // itself counts as reached.
        ASSERT_TRUE(CounterStore(*store).set(kEntryMaster, LogOutRoutes::kLogOutTime, 0, kEntryNow - kEntryWeek));
        EXPECT_EQ(GuildEntryStore::masterTime(*store, kEntryGuild, kEntryNow), kEntryWeek);
    }
    EXPECT_EQ(codeOf([](auto done) { EntryMessages::dismissalGuildMaster(kEntryGuild, done); }), 0);
    std::unique_ptr<PlayerStore> store = openStore();
    // The two change places: the requester now has grade 0, and the old master stays in the store
    // with another grade.
    EXPECT_EQ(GuildMemberStore::gradeIn(*store, kEntryGuild, kUser), 0);
    EXPECT_NE(GuildMemberStore::gradeIn(*store, kEntryGuild, kEntryMaster), 0);
}

TEST_F(GuildEntryServerTest, TheMasterCannotDismissThemself) {
    seed(0);
    start();
    // The requester is the master here, and the answer is the same code 4 as for a master not away
    // long enough.
    EXPECT_EQ(codeOf([](auto done) { EntryMessages::dismissalGuildMaster(kEntryGuild, done); }), 4);
}

TEST_F(GuildEntryServerTest, AnInvestmentTakesWhatItNamesAndAnswersTheNewHoldingsAndPieces) {
    seedPlayer(5, 0);
    seed(3);
    addPiece(901, 3);
    addPiece(902, 3);
    start();
    // An entry is type, index and count. For type 5 the index holds the piece's unique id, not its
    // record index.
    const Invested seen = invest({EntryResource(1, 1, 2), EntryResource(5, 901, 1), EntryResource(5, 902, 1)});
    EXPECT_EQ(seen.result, 0);
    EXPECT_EQ(seen.points, 210);
    // The gold entry answers what is left, 5 - 2 = 3, not the amount invested; the pieces come
    // back as they were sent.
    EXPECT_EQ(seen.resources, (std::vector<std::vector<int>>{{1, 1, 3}, {5, 901, 1}, {5, 902, 1}}));
    EXPECT_EQ(holdings().gold, 3u);
    EXPECT_FALSE(holdsPiece(901));
    EXPECT_EQ(points(), 210);
    // 40 points are left today: one more gold (100) passes the limit and takes nothing.
    EXPECT_EQ(invest({EntryResource(1, 1, 1)}).result, 9);
    EXPECT_EQ(holdings().gold, 3u);
}

TEST_F(GuildEntryServerTest, AnInvestmentIsRefusedWholeForAPieceNotFreeOrAResourceNotHeld) {
    seedPlayer(1, 0);
    seed(3);
    addPiece(903, 3, true);
    addPiece(904, 3, false, 0);
    addPiece(905, 5);
    addPiece(906, 4);
    start();
    // In order: a locked piece, a worn one, one of a grade without a price, one not held, a good
    // piece beside more gold than is held, the same piece twice, an item not held, and a negative
    // count.
    for (const std::vector<EntryResource>& entries :
         {std::vector<EntryResource>{EntryResource(5, 903, 1)}, {EntryResource(5, 904, 1)}, {EntryResource(5, 905, 1)},
          {EntryResource(5, 999, 1)}, {EntryResource(5, 906, 1), EntryResource(1, 1, 2)}, {EntryResource(5, 906, 1), EntryResource(5, 906, 1)},
          {EntryResource(3, 407, 1)}, {EntryResource(1, 1, -1)}}) {
        EXPECT_EQ(invest(entries).result, 4) << entries.size();
    }
    // Piece 906 was in two refused requests and is still held, so a valid entry is not spent when
    // another entry in its request fails.
    EXPECT_TRUE(holdsPiece(906));
    EXPECT_EQ(holdings().gold, 1u);
    EXPECT_EQ(points(), 0);
}

}  // namespace

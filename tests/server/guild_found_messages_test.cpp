// The guild window's founding, guild lists and application withdrawal against the local server:
// what the server checks again, what the player state takes from the replies, and what the lists
// hold.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "guild_found_routes.h"
#include "guild_found_store.h"
#include "guild_store.h"
#include "net/messages/packet_manager_guild_found.h"
#include "server/message_server_fixture.h"

namespace {

using Found = PacketManager::GuildFound;

// Runs the guild window's requests one at a time, each helper waiting for its callback, and
// records screen calls in calls and shown texts in reports.
class GuildFoundServerTest : public MessageServerFixture {
protected:
    void SetUp() override {
        MessageServerFixture::SetUp();
        Language::TextTable texts{{"common_1004", "Error %d"}};
        // Each key is its own text, so a recorded toast names the key that was chosen.
        for (const char* key : {"common_1931", "common_1146", "common_1141", "common_1771", "common_303"})
            texts[key] = key;
        Language::SetTextTable(0, texts);
        // With 800 gold seeded below, one founding at 500 is affordable and leaves 300, too little
        // for a second.
        sample.addFile("setting.json", R"([{"idx": "guild_price_make", "value": 500}])");
        sample.addFile("check_string.json", R"([{"text": "admin"}])");
        PacketManager::screens().setReward = [this](int type, int index, unsigned int amount) {
            calls.push_back("reward " + std::to_string(type) + " " + std::to_string(index) + " " +
                            std::to_string(amount));
        };
        PacketManager::screens().checkPortraitCondition = [this](int trigger, int, int) {
            calls.push_back("portrait " + std::to_string(trigger));
        };
        GameManager::SetPresentationPopups({[this](const std::string& text) { reports.push_back("|" + text); }, {}});
        seedPlayer(800, 0);
    }
    void TearDown() override {
        // The player state is a singleton that outlives the test, so a guild founded here has to
        // be cleared or the next test would start as a member.
        InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
        own.setIdx(0);
        own.setGuildMyGrade(0);
        GameManager::SetPresentationPopups({});
        MessageServerFixture::TearDown();
    }

    // The founding's answer: null for a refusal.
    const Found::CreateReply* found(const std::string& name, std::uint32_t edge = 1, std::uint32_t background = 2,
                                    std::uint32_t symbol = 3) {
        // The wait ends on this flag and not on the answer, because a refusal also delivers null.
        bool done = false;
        const Found::CreateReply* answer = nullptr;
        Found::createGuild(name, edge, background, symbol, [&](const Found::CreateReply* reply) {
            answer = reply;
            done = true;
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&] { return done; }));
        return answer;
    }
    // The recommended list, the search's or, with `applied`, the requester's pending requests.
    std::vector<std::string> listed(bool search, const std::string& text = {}, bool applied = false) {
        std::vector<std::string> names;
        bool done = false;
        // One callback serves all three requests. A null reply or a missing list leaves the names
        // empty, so a failed request and an empty list look alike to the caller.
        auto take = [&](const Found::ListReply* reply) {
            done = true;
            if (reply == nullptr || reply->guilds() == nullptr) return;
            // A star marks a guild whose join check is set, meaning the requester has applied
            // there: "Wolfpack*".
            for (const auto* guild : *reply->guilds())
                names.push_back(guild->name()->str() + (guild->join_check() != 0 ? "*" : ""));
        };
        // The applied flag is tested first, so it wins over search and the text is then unused.
        if (applied) {
            Found::readGuildApply(take);
        } else if (search) {
            Found::searchGuild(text, take);
        } else {
            Found::recommendGuild(take);
        }
        EXPECT_TRUE(support::pumpMainThreadUntil([&] { return done; }));
        return names;
    }
    // Any reply counts as success, since a refusal reaches the callback as null.
    bool withdrawn(std::uint32_t guild) {
        bool done = false;
        bool succeeded = false;
        Found::cancelGuildMember(guild, [&](const Found::CancelReply* reply) {
            succeeded = reply != nullptr;
            done = true;
        });
        EXPECT_TRUE(support::pumpMainThreadUntil([&] { return done; }));
        return succeeded;
    }
    // Joining with grade 0 makes the user that guild's master, while the applicant grade records a
    // pending application and no membership.
    void seedGuild(std::uint32_t user, std::uint32_t guild, std::int64_t grade, const std::string& name) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        ASSERT_TRUE(GuildStore::join(*store, user, guild, grade, name));
    }
};

TEST_F(GuildFoundServerTest, AFoundingMakesTheFounderMasterAndSetsTheGoldTheServerLeft) {
    start();
    const Found::CreateReply* reply = found("Owls");
    ASSERT_NE(reply, nullptr);
    const InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
    EXPECT_NE(own.getIdx(), 0);
    EXPECT_EQ(own.getGuildMyGrade(), 0);
    // The reward call carries the balance after the price, 800 - 500 = 300, not an amount to add.
    EXPECT_EQ(calls, (std::vector<std::string>{"showLoading", "hideLoading", "portrait 58", "reward 1 1 300"}));
    EXPECT_EQ(holdings().gold, 300u);
    std::unique_ptr<PlayerStore> store = openStore();
    const GuildStore::Membership member = GuildStore::membership(*store, kUser);
    // The server's membership must name the same guild as the client's state, so the index was
    // taken from the reply.
    EXPECT_EQ(member.guild, static_cast<std::uint32_t>(own.getIdx()));
    EXPECT_EQ(member.grade, 0);
    EXPECT_EQ(GuildStore::name(*store, member.guild), "Owls");
}

TEST_F(GuildFoundServerTest, TheServerRefusesWhatTheClientCouldForgeAndChargesNothing) {
    seedGuild(124, 40, 0, "Taken");
    start();
    // The background stays at 2 in each case, so a refusal is due to the name, the edge or the
    // symbol.
    struct Case {
        const char* name;
        std::uint32_t edge;
        std::uint32_t symbol;
        const char* toast;
    };
    // Codes 1 (name), 2 (taken) and 4 (not allowed) show their guild result texts.
    const std::vector<Case> cases = {
        {"", 1, 3, "|common_1931"},
        {"ab c", 1, 3, "|common_1931"},
        {"admins", 1, 3, "|common_1931"},
        {"Name\xF0\x9F\x98\x80", 1, 3, "|common_1931"},
        {"ElevenChars", 1, 3, "|common_1931"},
        {"Taken", 1, 3, "|common_1146"},
        {"Edges", 17, 3, "|common_1771"},
        {"Symbols", 1, 73, "|common_1771"},
        {"NoSymbol", 1, 0, "|common_1771"},
    };
    // Between them the cases cover an empty name, a space, a name containing the listed "admin", a
    // four-byte UTF-8 character, eleven characters, a taken name, an edge of 17, and symbols of 73
    // and 0.
    for (const Case& c : cases) {
        reports.clear();
        EXPECT_EQ(found(c.name, c.edge, 2, c.symbol), nullptr) << c.name;
        EXPECT_EQ(reports, (std::vector<std::string>{c.toast})) << c.name;
    }
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getIdx(), 0);
    EXPECT_EQ(holdings().gold, 800u);
    // This name has 8 characters but 20 bytes in UTF-8, while the eleven-byte name above was
    // refused, so the length is counted in characters. It comes last because it succeeds and
    // spends the gold.
    EXPECT_TRUE(found("한글かな漢字10") != nullptr);
}

TEST_F(GuildFoundServerTest, AMemberOrAPlayerWhoseWaitRunsOrWhoseGoldIsShortFoundsNothing) {
    start();
    ASSERT_NE(found("First"), nullptr);
    // The founder is now a member, which alone refuses a second guild; the gold stays at 300, so
    // nothing was charged.
    EXPECT_EQ(found("Second"), nullptr);
    EXPECT_EQ(holdings().gold, 300u);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        // Takes the player out of the guild but leaves a join time, the state of someone whose
        // wait still runs. The statement names no user and so changes each row of the table.
        ASSERT_TRUE(store->run([](sqlite3* db) {
            return sqlite3_exec(db, "UPDATE guild_members SET guild_index = 0, join_time = 600", nullptr, nullptr,
                                nullptr) == SQLITE_OK;
        }));
    }
    EXPECT_EQ(found("Third"), nullptr);
    {
        std::unique_ptr<PlayerStore> store = openStore();
        // With the join time at 0 the wait is gone too, and the missing gold is the one obstacle
        // left: 300 against a price of 500.
        ASSERT_TRUE(store->run([](sqlite3* db) {
            return sqlite3_exec(db, "UPDATE guild_members SET join_time = 0", nullptr, nullptr, nullptr) == SQLITE_OK;
        }));
    }
    // Drops the toasts of the earlier refusals, so the comparison sees the fourth attempt alone.
    reports.clear();
    EXPECT_EQ(found("Fourth"), nullptr);
    EXPECT_EQ(reports, (std::vector<std::string>{"|common_303"}));
    EXPECT_EQ(holdings().gold, 300u);
}

TEST_F(GuildFoundServerTest, TheListsHoldGuildsWithRoomAndNamesHoldingTheSearchAsItIs) {
    seedGuild(201, 11, 0, "Wolves");
    seedGuild(202, 12, 0, "50%Off");
    seedGuild(203, 13, 0, "Wolfpack");
    // The requester's own application to guild 13 is what puts the star on Wolfpack in both lists.
    seedGuild(kUser, 13, GuildFoundStore::kApplicantGrade, "Wolfpack");
    {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store->run([](sqlite3* db) {
            return sqlite3_exec(db,
                                "INSERT INTO guild_details VALUES (11, 1, 1, 1, 0, 2, 1)", nullptr, nullptr,
                                nullptr) == SQLITE_OK;
        }));
    }
    start();
    // Wolves is full at its limit of one; the applicant does not count as a member.
    EXPECT_EQ(listed(false), (std::vector<std::string>{"50%Off", "Wolfpack*"}));
    // The search also returns Wolves, which the recommendation left out as full.
    EXPECT_EQ(listed(true, "Wol"), (std::vector<std::string>{"Wolves", "Wolfpack*"}));
    // Percent and underscore are wildcards in an SQL LIKE pattern. Here they must match as plain
    // characters: the percent finds one name, and the underscore finds none.
    EXPECT_EQ(listed(true, "%"), (std::vector<std::string>{"50%Off"}));
    EXPECT_EQ(listed(true, "_"), (std::vector<std::string>{}));
}

TEST_F(GuildFoundServerTest, AWithdrawalDropsOnlyTheRequestersOwnApplication) {
    seedGuild(kUser, 13, GuildFoundStore::kApplicantGrade, "Wolfpack");
    seedGuild(124, 14, GuildFoundStore::kApplicantGrade, "Owls");
    seedGuild(125, 15, 0, "Bears");
    start();
    // Guild 14 has an application, but from player 124, so the requester has nothing to withdraw
    // there.
    EXPECT_FALSE(withdrawn(14));
    EXPECT_EQ(reports, (std::vector<std::string>{"|common_1141"}));
    // Guild 15 has a master and no application from the requester, which is refused in the same
    // way.
    EXPECT_FALSE(withdrawn(15));
    EXPECT_TRUE(withdrawn(13));
    // The first withdrawal removed the application, so repeating it fails.
    EXPECT_FALSE(withdrawn(13));
    std::unique_ptr<PlayerStore> store = openStore();
    EXPECT_EQ(GuildStore::membership(*store, kUser).guild, 0u);
    // The other player's application survives the requester's attempt on guild 14.
    EXPECT_EQ(GuildStore::membership(*store, 124).guild, 14u);
}

TEST_F(GuildFoundServerTest, ThePendingRequestsAreTheRequestersOwnUntilWithdrawn) {
    seedGuild(kUser, 13, GuildFoundStore::kApplicantGrade, "Wolfpack");
    seedGuild(124, 14, GuildFoundStore::kApplicantGrade, "Owls");
    seedGuild(125, 15, 0, "Bears");
    start();
    EXPECT_EQ(listed(false, {}, true), (std::vector<std::string>{"Wolfpack*"}));
    EXPECT_TRUE(withdrawn(13));
    EXPECT_EQ(listed(false, {}, true), (std::vector<std::string>{}));
    const std::vector<std::string> lines = stoppedLog();
    // Two reads were made, one before and one after the withdrawal, and each must have reached the
    // server: the second, empty list is not a remembered answer.
    EXPECT_EQ(countOf(lines, "GET /v0/guild/apply/123"), 2u);
}

// A founding answer that leaves the gold out gives the founder the 0 it reads as, like every
// balance a reply leaves out.
class GuildFoundWithoutGoldTest : public GuildFoundServerTest {
protected:
    void SetUp() override {
        GuildFoundServerTest::SetUp();
        // The scripted reply succeeds with guild 9 but carries no gold field, and it takes the
        // place of the server's own founding.
        sample.writeRoutes(R"({"routes": [{"method": "POST", "path": "v0/guild/createGuild",
            "request": "proto_createGuild", "reply": "proto_createGuildReply",
            "body": {"result": 0, "guild_index": 9}}]})");
    }
};

TEST_F(GuildFoundWithoutGoldTest, TheMissingGoldReadsZero) {
    start();
    // A balance of 700 beforehand means the zero checked below must have been written by the
    // reply.
    UserInfo::getInstance().setGoods(1, 700);
    // Removes the recording hook set by the base SetUp, so the balance can be checked in the
    // player state instead of in the list of calls.
    PacketManager::screens().setReward = {};
    ASSERT_NE(found("Owls"), nullptr);
    EXPECT_EQ(UserInfo::getInstance().getGuildInfo()->getIdx(), 9);
    EXPECT_EQ(UserInfo::getInstance().getGoods(1), 0u);
    UserInfo::getInstance().setGoods(1, 0);
}

}  // namespace

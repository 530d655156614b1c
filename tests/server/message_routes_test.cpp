/*
 * Drives a game server running in this process over HTTP and checks its answers to account,
 * nickname and membership messages, mostly through one helper that turns a reply into a letter and
 * a server number. The early tests post hand-built bodies and restart the server to tell stored
 * state from state in memory. The middle ones break a route table, a schema or a player store and
 * look for the reason in the error text. The last group sends through the client's own
 * PacketManager, whose handlers run only while the test pumps the main thread. There the server's
 * log is read after the server has stopped.
 */
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "account_generated.h"
#include "data_folder.h"
#include "game_server.h"
#include "net/messages/packet_manager.h"
#include "player_store.h"
#include "server/account_requests.h"
#include "server/noon_clock.h"
#include "server/sample_data_folder.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "support/temp_dir.h"
#include "test_messages_generated.h"
#include "toolkit/language.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
namespace ft = FrameTest;
using server_testing::accountBody;
using server_testing::membershipBody;
using server_testing::nicknameBody;
using server_testing::openSampleFolder;
using server_testing::SampleDataFolder;

constexpr const char* kMembership = "/v1/user/account/isMembership";
constexpr const char* kCreateAccount = "/v0/user/account";
constexpr const char* kCreateNickname = "/v0/user/resource";

// What a reply says about a player. In these tests the membership letter is 'e' for an id without
// an account, 'f' for an account without a nickname and 'g' once a nickname is taken on.
struct Standing {
    char letter;
    std::uint32_t server;
    bool operator==(const Standing&) const = default;
};

// Lets a failed expectation print both values in readable form instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Standing& standing) {
    return out << "'" << standing.letter << "' on " << standing.server;
}

// Gives nullopt when no response came, the status is not 200 or the body fails verification. An
// empty optional equals no Standing, so a single EXPECT_EQ against a Standing covers all these
// failures. The account, nickname and membership replies are all read as the same table.
std::optional<Standing> standingOf(const httplib::Result& result) {
    if (!result || result->status != 200) return std::nullopt;
    const std::string& body = result->body;
    // The verifier has to pass before GetRoot is used, because GetRoot follows the offsets in the
    // body without checking them.
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    if (!verifier.VerifyBuffer<proto::proto_userMembership>(nullptr)) return std::nullopt;
    const auto* reply = flatbuffers::GetRoot<proto::proto_userMembership>(body.data());
    // The letter travels as a number: a membership of 103 becomes 'g'.
    return Standing{static_cast<char>(reply->membership()), reply->server()};
}

using MessageRoutesTest = server_testing::RestartableServerTest;

// Walks one account through 'e', 'f' and 'g', then asks again after a restart. Every step builds
// on the one before, so their order matters.
TEST_F(MessageRoutesTest, PlayerKeepsItsStandingAcrossARestartOfTheServer) {
    EXPECT_EQ(standingOf(post(kMembership, membershipBody("acc-1"))), (Standing{'e', 2}));
    EXPECT_EQ(standingOf(post(kCreateAccount, accountBody("acc-1"))), (Standing{'f', 2}));
    // A second creation, even asked for another server, keeps the account where it is.
    EXPECT_EQ(standingOf(post(kCreateAccount, accountBody("acc-1"), "?server=5")), (Standing{'f', 2}));
    // The nickname reply answers 0 for a name taken on.
    EXPECT_EQ(standingOf(post(kCreateNickname, nicknameBody("acc-1", "Aria"))), (Standing{0, 2}));
    // The nickname reply itself carried the letter 0, so only this question shows that the
    // standing moved from 'f' to 'g'.
    EXPECT_EQ(standingOf(post(kMembership, membershipBody("acc-1"))), (Standing{'g', 2}));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(sample.path()) / "players.sqlite"));

    restart();
    // The stored server 2 wins over the 3 in the query.
    EXPECT_EQ(standingOf(post(kMembership, membershipBody("acc-1"), "?server=3")), (Standing{'g', 2}));
    // An id with no account has no stored server, so the answer takes the one asked for; without a
    // query the first question above got 2.
    EXPECT_EQ(standingOf(post(kMembership, membershipBody("acc-2"), "?server=3")), (Standing{'e', 3}));
}

TEST_F(MessageRoutesTest, ANicknameIsTakenOnOnlyWhenNoOtherPlayerOfTheServerHasIt) {
    // These are assertions because the cases below need all three accounts: two rivals on server 2
    // and one player on server 3.
    ASSERT_EQ(standingOf(post(kCreateAccount, accountBody("acc-1"))), (Standing{'f', 2}));
    ASSERT_EQ(standingOf(post(kCreateAccount, accountBody("acc-2"))), (Standing{'f', 2}));
    ASSERT_EQ(standingOf(post(kCreateAccount, accountBody("far"), "?server=3")), (Standing{'f', 3}));
    // The rows share one server and run in order: the second is refused only because the first has
    // already given the name to acc-1.
    const struct {
        const char* account;
        const char* nickname;
        // 0 when the name is taken on, 'k' when another player of the same server has it, 'e' when
        // the account does not exist.
        char answer;
    } cases[] = {
        {"acc-1", "Aria", 0},
        // Taken on the same server; the same player may ask again.
        {"acc-2", "Aria", 'k'},
        {"acc-1", "Aria", 0},
        // Another server's players are no rivals.
        {"far", "Aria", 0},
        {"nobody", "Brin", 'e'},
    };
    for (const auto& c : cases) {
        const std::optional<Standing> standing = standingOf(post(kCreateNickname, nicknameBody(c.account, c.nickname)));
        // Stops before the dereference below if the reply was unusable.
        ASSERT_TRUE(standing) << c.account;
        EXPECT_EQ(standing->letter, c.answer) << c.account << " " << c.nickname;
    }
    // The refused nickname left no trace: acc-2 is still at 'f' and not at 'g'.
    EXPECT_EQ(standingOf(post(kMembership, membershipBody("acc-2"))), (Standing{'f', 2}));
}

TEST_F(MessageRoutesTest, AccountIdsAreStoredAsGivenNeverRunAsStatements) {
    // Pasted into an SQL text, the quote and parenthesis would close the literal and the rest
    // would drop the players table. Stored as given, it is an id like any other.
    const std::string hostile = "x'); DROP TABLE players; --";
    EXPECT_EQ(standingOf(post(kCreateAccount, accountBody(hostile))), (Standing{'f', 2}));
    EXPECT_EQ(standingOf(post(kCreateAccount, accountBody("plain"))), (Standing{'f', 2}));
    // After the restart both answers have to come from the stored table, so a dropped table or an
    // altered id would show as something other than 'f'.
    restart();
    EXPECT_EQ(standingOf(post(kMembership, membershipBody(hostile))), (Standing{'f', 2}));
    EXPECT_EQ(standingOf(post(kMembership, membershipBody("plain"))), (Standing{'f', 2}));
}

TEST_F(MessageRoutesTest, CorruptOrUnusableBodiesAnswer400) {
    std::string truncated = accountBody("acc-1");
    truncated.resize(truncated.size() / 2);
    // The first five bodies are not readable messages, while the last three are well formed and
    // carry a value of refused length: an empty id, an id of 129 characters, a nickname of 65. The
    // body with zero bytes gives its length, 8, because the string would otherwise end at the
    // first zero.
    const struct {
        const char* what;
        const char* path;
        std::string body;
    } cases[] = {
        {"empty", kCreateAccount, ""},
        {"garbage", kCreateAccount, "not a flatbuffer at all"},
        {"truncated", kCreateAccount, truncated},
        {"all ones", kMembership, std::string(64, '\xff')},
        {"root past the end", kCreateNickname, std::string("\xff\xff\x00\x00\x00\x00\x00\x00", 8)},
        {"empty account id", kCreateAccount, accountBody("")},
        {"long account id", kMembership, membershipBody(std::string(129, 'a'))},
        {"long nickname", kCreateNickname, nicknameBody("acc-1", std::string(65, 'n'))},
    };
    for (const auto& c : cases) {
        const httplib::Result result = post(c.path, c.body);
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->status, 400) << c.what;
    }
    // The server is still there and stored nothing.
    EXPECT_EQ(standingOf(post(kMembership, membershipBody("acc-1"))), (Standing{'e', 2}));
    // The body is a valid nickname message, so the 404 can come only from the path.
    const httplib::Result unknown = post("/v0/user/resource/noSuchMessage", nicknameBody("acc-1", "Aria"));
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
}

// A route in routes.json answers in place of the server's own handler until its "times" is used
// up; one without "times" is not counted down here.
TEST_F(MessageRoutesTest, FixtureRoutesStandInForTheServersOwnForTheirCount) {
    sample.writeRoutes(R"({"routes": [
        {"method": "POST", "path": "v1/user/account/isMembership", "request": "proto_checkUserMembership",
         "status": 500, "reply": "proto_onException", "body": {"code": 3, "sub_code": 9}, "times": 2}]})");
    // The running server keeps the routes it was built with, so a changed file needs a restart to
    // count.
    restart();
    for (int i = 0; i < 2; ++i) {
        const httplib::Result failed = post(kMembership, membershipBody("acc-1"));
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->status, 500);
        const std::string& body = failed->body;
        flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
        ASSERT_TRUE(verifier.VerifyBuffer<proto::proto_onException>(nullptr));
        const auto* record = flatbuffers::GetRoot<proto::proto_onException>(body.data());
        EXPECT_EQ(record->code(), 3);
        EXPECT_EQ(record->sub_code(), 9);
    }
    // The third request finds the two uses spent and gets the server's own answer again, 'e' on
    // server 2.
    EXPECT_EQ(standingOf(post(kMembership, membershipBody("acc-1"))), (Standing{'e', 2}));
    // The fixture names a request table, so a corrupt body is still refused.
    sample.writeRoutes(R"({"routes": [{"method": "POST", "path": "v1/user/account/isMembership",
        "request": "proto_checkUserMembership", "reply": "proto_userMembership", "body": {"membership": 103}}]})");
    restart();
    EXPECT_EQ(post(kMembership, "garbage")->status, 400);
    // The fixture's 103 is 'g', though acc-1 never had an account, so the answer is the fixture's.
    // Its body names no server, and the missing field reads as 0.
    EXPECT_EQ(standingOf(post(kMembership, membershipBody("acc-1"))), (Standing{'g', 0}));
}

// A bad route table may be refused at either of two stages, when the folder is opened or when the
// server starts. Each case accepts both and requires only that the error contains its reason.
TEST(FixtureRoutesTest, UnusableRoutesAreRefusedWithAReason) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"[", "routes.json: "},
        {R"({"routes": {}})", "a \"routes\" array"},
        {R"({"routes": [{"path": "v0/x", "reply": "proto_onException"}]})", "needs a text \"method\""},
        {R"({"routes": [{"method": "PATCH", "path": "v0/x", "reply": "proto_onException"}]})",
         "unknown method"},
        {R"({"routes": [{"method": "GET", "path": "../x", "reply": "proto_onException"}]})",
         "not a message path"},
        {R"({"routes": [{"method": "GET", "path": "v0/x", "reply": "proto_nothing"}]})",
         "no table named proto_nothing"},
        {R"({"routes": [{"method": "GET", "path": "v0/x", "reply": "proto_onException", "body": {"cod": 1}}]})",
         "the body is not a proto_onException"},
        {R"({"routes": [{"method": "GET", "path": "v0/x", "reply": "proto_onException", "status": 99}]})",
         "\"status\""},
        {R"({"routes": [{"method": "POST", "path": "v0/x", "request": "proto_none", "reply": "proto_onException"}]})",
         "no request table proto_none"},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case keeps one bad table from reaching the next.
        const SampleDataFolder sample;
        sample.writeRoutes(c.text);
        std::string error;
        std::optional<DataFolder> folder = DataFolder::open(sample.path(), error);
        if (folder) {
            // Route tables are checked when the server builds its routes.
            std::ostringstream log;
            GameServer server(std::move(*folder), log, server_testing::noonClock());
            EXPECT_FALSE(server.start(0)) << c.text;
            // From here the check is the same whichever stage refused the table.
            error = server.error();
        }
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << "\n" << error;
    }
}

// The twice.fbs case puts a known table name into another namespace. Routes name their tables
// without a namespace, so such a name would fit two tables.
TEST(MessageSchemaTest, MissingOrBrokenSchemaIsRefusedWithAReason) {
    const struct {
        const char* file;  // written into "schema/", or removed when text is null
        const char* text;
        const char* reason;
    } cases[] = {
        {nullptr, nullptr, "no schema files in"},
        {"broken.fbs", "table proto_broken { x:nothing; }", "broken.fbs"},
        {"twice.fbs", "namespace Other; table proto_onException { code:ushort; }",
         "two tables are named proto_onException"},
    };
    for (const auto& c : cases) {
        const SampleDataFolder sample;
        const std::filesystem::path schema = std::filesystem::path(sample.path()) / "schema";
        if (c.text == nullptr) {
            std::filesystem::remove_all(schema);
        } else {
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before the folder is opened.
            std::ofstream(schema / c.file) << c.text;
        }
        std::string error;
        // The row without a file has a null name, which must not be streamed as text.
        EXPECT_FALSE(DataFolder::open(sample.path(), error)) << (c.file ? c.file : "none");
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Makes a valid store first, then raises only its version number, so the version is the sole
// ground for refusal.
TEST(PlayerStoreTest, FileOfANewerServerIsRefused) {
    const testing_support::TempDir dir;
    const std::string file = dir.path() + "players.sqlite";
    std::string error;
    ASSERT_NE(PlayerStore::open(file, error), nullptr) << error;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EXPECT_EQ(PlayerStore::open(file, error), nullptr);
    EXPECT_NE(error.find("newer server"), std::string::npos) << error;
}

// The frame's own test message, declared as a message area declares one, against the local server
// answering it from a fixture route.
constexpr Message<ft::proto_testRequest, ft::proto_testByteReply> kLevelUp{
    .name = "levelUp", .path = "v0/test/hero/levelUp", .result = ResultKind::OneByte};
// A read without a body. sendForUser adds the user index to the path, giving v0/test/gold/123 for
// user 123, which is why its fixture route declares one parameter.
constexpr Message<NoBody, ft::proto_testIntReply> kReadGold{.name = "readGold",
                                                            .path = "v0/test/gold",
                                                            .method = platform::HttpMethod::Get,
                                                            .result = ResultKind::Int32};

// Connects the process-wide web client to a server that answers two test messages from fixture
// routes. Each test gets its own folder, log and server.
class FrameAgainstServerTest : public testing::Test {
protected:
    void SetUp() override {
        sample.writeRoutes(R"({"routes": [{"method": "POST", "path": "v0/test/hero/levelUp",
            "request": "proto_testRequest", "reply": "proto_testByteReply", "body": {"level": 12}},
            {"method": "GET", "path": "v0/test/gold", "parameters": 1, "reply": "proto_testIntReply",
             "body": {"gold": 900}}]})");
        // The routes must be written before this point, and the base URL is asked for only after a
        // successful start.
        server = std::make_unique<GameServer>(openSampleFolder(sample), log, server_testing::noonClock());
        ASSERT_TRUE(server->start(0)) << server->error();
        web().SetBaseUrl(server->baseUrl());
        // The user index, version and table version set here reappear in the server's log lines,
        // where the tests look for them.
        web().SetHeader(31, "1.0.0", "aos", 9295, 4242);
        web().SetException([this](const GameWeb::data_onException& record) { exceptions.push_back(record); });
    }
    // The failure display, text table and client are shared by the whole process. A display set by
    // a test captures that test's locals, so it must be gone before another test runs.
    void TearDown() override {
        PacketManager::getInstance()->setFailureShow({});
        Language::SetTextTable(0, {});
        Global::Close();
    }

    static WebClient& web() { return *Global::Instance()->Web(); }

    // Stops the server first, because a line is written only after its reply has gone out and
    // might still be missing. Call it last in a test, as nothing answers afterwards.
    std::vector<std::string> logLines() {
        server->stop();
        return server_testing::logLinesOf(log.str());
    }

    testing_support::WritableDir writable;
    SampleDataFolder sample;
    // Declared before the server so that it is destroyed after it, since the server writes to this
    // stream.
    std::ostringstream log;
    std::unique_ptr<GameServer> server;
    std::vector<GameWeb::data_onException> exceptions;
};

TEST_F(FrameAgainstServerTest, TestMessageReachesTheServerVerifiedAndItsHandlerGetsTheTypedReply) {
    // Stays empty until the handler runs, which tells a missing reply from a level of 0.
    std::optional<std::int32_t> level;
    PacketManager::send(
        kLevelUp,
        [](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return ft::Createproto_testRequestDirect(fbb, header, 5, "Aria");
        },
        [&](const VerifiedReply<ft::proto_testByteReply>& reply) { level = reply->level(); });
    // The handler runs from the main thread's queue, so the test has to pump that queue while it
    // waits.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return level.has_value(); }));
    EXPECT_EQ(*level, 12);
    EXPECT_TRUE(exceptions.empty());
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    // The server parsed the query string the transport built; the token stays out of its log.
    EXPECT_EQ(lines[0].rfind("POST /v0/test/hero/levelUp", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("useridx=31"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("table_version=9295"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("-> 200"), std::string::npos) << lines[0];
}

TEST_F(FrameAgainstServerTest, HeaderCarriesTheUserIndexAndAReadNamesItInItsPath) {
    for (const std::uint32_t userIndex : {123u, 0u}) {
        web().SetHeader(userIndex, "1.0.0", "aos", 9295, 4242);
        bool answered = false;
        PacketManager::send(
            kLevelUp,
            [](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
                return ft::Createproto_testRequestDirect(fbb, header, 5, "Aria");
            },
            [&](const VerifiedReply<ft::proto_testByteReply>&) { answered = true; });
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return answered; })) << userIndex;
    }
    // The loop ended with user 0; the read below must name 123 in its path.
    web().SetHeader(123, "1.0.0", "aos", 9295, 4242);
    bool read = false;
    PacketManager::sendForUser(kReadGold, [&](const VerifiedReply<ft::proto_testIntReply>&) { read = true; });
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return read; }));

    const std::vector<std::string> lines = logLines();
    // Two level-up posts and one read.
    ASSERT_EQ(lines.size(), 3u);
    // The server verified both bodies against the request table, header first. A line is
    // written once its reply has gone out, so the next request's line may come before it.
    struct Expected {
        const char* start;
        const char* userIndex;
    };
    // The spaces around each piece make it match whole: " useridx=0 " cannot match a longer
    // number, and the path must end right after 123.
    const Expected expected[] = {{"POST /v0/test/hero/levelUp ", " useridx=123 "},
                                 {"POST /v0/test/hero/levelUp ", " useridx=0 "},
                                 {"GET /v0/test/gold/123 ", " useridx=123 "}};
    for (const Expected& want : expected) {
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
            // rfind from position 0 finds the text only at the very start of the line, so this is
            // a prefix test.
            return line.rfind(want.start, 0) == 0 && line.find(want.userIndex) != std::string::npos &&
                   line.find(" version=1.0.0 ") != std::string::npos &&
                   line.find("-> 200") != std::string::npos;
        });
        EXPECT_NE(found, lines.end()) << want.start << want.userIndex;
    }
}

// The route fills in the gold but no result. The reply still verifies and reaches the handler with
// its 900, and it is checkResult that turns the missing result into a failure.
TEST_F(FrameAgainstServerTest, ReplyWithoutItsResultFailsWithTheUnknownCodeText) {
    // The %d takes the result code, so a reply without one shows "Error 0".
    Language::SetTextTable(0, {{"common_1004", "Error %d"}});
    std::vector<std::string> shown;
    PacketManager::getInstance()->setFailureShow(
        [&](const ResultTexts::Report& report) { shown.push_back(report.text); });
    std::optional<bool> succeeded;
    PacketManager::sendForUser(kReadGold, [&](const VerifiedReply<ft::proto_testIntReply>& reply) {
        EXPECT_EQ(reply->gold(), 900u);
        succeeded = PacketManager::checkResult(kReadGold, reply);
    });
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return succeeded.has_value(); }));
    EXPECT_FALSE(*succeeded);
    // Comparing the whole list also proves that the failure was shown exactly once.
    EXPECT_EQ(shown, (std::vector<std::string>{"Error 0"}));
}

}  // namespace

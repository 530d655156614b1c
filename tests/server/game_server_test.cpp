/*
 * Runs GameServer inside the test process on a port the system picks, and checks its replies,
 * refusals, log lines and stopping. The fixture opens a sample data folder, starts the server on
 * it and sends raw HTTP requests. Reply bodies are verified as FlatBuffers, copied into Listed
 * values and compared with entries computed from the same sample folder. One test replaces the raw
 * client with the game's own WebClient and ReplyReader. Log checks stop the server first, so they
 * come after a test's last request.
 */
#include "game_server.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "build_settings.h"
#include "game_data_generated.h"
#include "net/reply_reader.h"
#include "net/web_client.h"
#include "server/noon_clock.h"
#include "server/sample_data_folder.h"
#include "support/main_thread_pump.h"
#include "support/temp_dir.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using server_testing::SampleDataFolder;

// A fixed number that the log test can search for in the written lines.
constexpr std::uint32_t kLoginToken = 424242;
// Ends in a slash because the asked version is appended directly; kLanguage has none because it is
// also requested bare.
constexpr const char* kUpperVersion = "/v0/gameData/table/getGameTableUpperVersion/";
constexpr const char* kLanguage = "/v0/gameData/table/getLanguageDataTable";

DataFolder openFolder(const SampleDataFolder& sample) {
    std::string error;
    std::optional<DataFolder> folder = DataFolder::open(sample.path(), error);
    // Throws because the fixture calls this while constructing its members, and the fatal ASSERT
    // macros work only in functions returning void.
    if (!folder) throw std::runtime_error(error);
    return std::move(*folder);
}

// An owned copy of one table entry, so it can outlive the reply body it was read from. The
// equality and the stream operator let the assertions compare entries and print them on a
// mismatch.
struct Listed {
    std::int32_t version;
    std::string name;
    std::string url;
    bool operator==(const Listed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Listed& entry) {
    return out << "{" << entry.version << ", " << entry.name << ", " << entry.url << "}";
}

// Gives null for a body that fails verification. Otherwise the pointer leads into body itself, so
// the string must outlive it.
template <class Reply>
const Reply* verified(const std::string& body) {
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    if (!verifier.VerifyBuffer<Reply>(nullptr)) return nullptr;
    return flatbuffers::GetRoot<Reply>(body.data());
}

Listed listed(const proto::proto_gameTableInfo& info) {
    // FlatBuffers returns null for an absent string. It becomes an empty one here, so an
    // incomplete entry shows up as a mismatch instead of a crash.
    return {info.version(), info.name() ? info.name()->str() : "", info.url() ? info.url()->str() : ""};
}

// An empty optional means an unreadable reply, while an empty vector means a valid reply that
// lists no tables; an absent tables field counts as the latter.
std::optional<std::vector<Listed>> upperVersionEntries(const std::string& body) {
    const auto* reply = verified<proto::proto_getGameTableUpperVersion>(body);
    if (reply == nullptr) return std::nullopt;
    std::vector<Listed> entries;
    if (reply->tables() != nullptr) {
        for (const proto::proto_gameTableInfo* info : *reply->tables()) entries.push_back(listed(*info));
    }
    return entries;
}

// The query string exactly as the game's transport builds it.
std::string clientQuery(std::uint32_t tableVersion) {
    WebClient web("http://127.0.0.1:1/");
    web.SetHeader(0, "1.0.0", "aos", tableVersion, kLoginToken);
    return web.makeHeaderQueryString();
}

class GameServerTest : public testing::Test {
protected:
    GameServerTest() : server(openFolder(sample), log, server_testing::noonClock()) {}

    void SetUp() override {
        // The port is asked for after start, since port 0 leaves the choice to the system.
        ASSERT_TRUE(server.start(0));
        client = std::make_unique<httplib::Client>("127.0.0.1", server.port());
        client->set_connection_timeout(5);
        client->set_read_timeout(5);
        // Targets go out as written, escapes and dot segments included.
        client->set_url_encode(false);
    }

    // The result is empty when no reply arrived, so tests check it before they look at the status
    // or body.
    httplib::Result get(const std::string& target) { return client->Get(target.c_str()); }

    std::string urlOf(const std::string& file) const { return server.baseUrl() + "tables/" + file; }

    Listed entryOf(const std::string& name) const {
        for (const SampleDataFolder::Table& table : sample.tables()) {
            if (table.name == name) return {table.version, table.name, urlOf(name + ".json")};
        }
        // A name that is not in the sample is a mistake in the test itself, so it ends the test
        // instead of yielding an entry to compare.
        throw std::invalid_argument(name);
    }

    // Stopping waits for the requests in progress, so every line is written by then.
    std::vector<std::string> logLines() {
        // Requests sent after this get no answer, so call it when a test has nothing more to ask.
        server.stop();
        std::vector<std::string> lines;
        std::istringstream in(log.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Members are built in this order and destroyed in reverse. The server is constructed from
    // sample and log, so both must stand before it.
    SampleDataFolder sample;
    std::ostringstream log;
    GameServer server;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(GameServerTest, VersionQueryListsTheTablesNewerThanAskedWithUrlsBackToItself) {
    struct Case {
        const char* version;
        std::vector<std::string> names;
    };
    // Raising the asked version drops tables one by one: item is gone at 9295, setting at 9300,
    // language at 9310 and tutorial at 9500. A negative version acts like 0. The names must come
    // in the order given, because the vectors are compared element by element.
    const Case cases[] = {
        {"0", {"language", "setting", "item", "tutorial"}},
        {"-5", {"language", "setting", "item", "tutorial"}},
        {"9295", {"language", "setting", "tutorial"}},
        {"9300", {"language", "tutorial"}},
        {"9310", {"tutorial"}},
        {"9500", {}},
        {"2147483647", {}},
    };
    for (const Case& c : cases) {
        // The query string carries 9295 in all cases, so the differing answers show that the
        // version in the path decides.
        const httplib::Result result = get(kUpperVersion + std::string(c.version) + clientQuery(9295));
        ASSERT_TRUE(result) << c.version;
        EXPECT_EQ(result->status, 200) << c.version;
        EXPECT_EQ(result->get_header_value("Content-Type"), "application/octet-stream");
        std::vector<Listed> expected;
        // Expected entries are built at run time because their addresses contain the port.
        for (const std::string& name : c.names) expected.push_back(entryOf(name));
        EXPECT_EQ(upperVersionEntries(result->body), expected) << c.version;
    }
}

TEST_F(GameServerTest, ListedFilesDownloadByteExact) {
    const httplib::Result listing = get(kUpperVersion + std::string("0") + clientQuery(0));
    ASSERT_TRUE(listing);
    const std::optional<std::vector<Listed>> entries = upperVersionEntries(listing->body);
    ASSERT_TRUE(entries);
    // Entries and sample tables are paired by index below, so the counts have to agree first.
    ASSERT_EQ(entries->size(), sample.tables().size());
    for (std::size_t i = 0; i < entries->size(); ++i) {
        const std::string& url = (*entries)[i].url;
        // rfind with position 0 tests for a prefix. It must hold before the substr below, which
        // cuts by length alone and leaves, for example, "tables/item.json".
        ASSERT_EQ(url.rfind(server.baseUrl(), 0), 0u) << url;
        // The client fetches the address exactly, without a query string.
        const httplib::Result file = get("/" + url.substr(server.baseUrl().size()));
        ASSERT_TRUE(file) << url;
        EXPECT_EQ(file->status, 200) << url;
        EXPECT_EQ(file->body, sample.tables()[i].body) << url;
    }
}

TEST_F(GameServerTest, LanguageQueryNamesTheLanguageFileAndTheLanguageFilesAreServed) {
    // Added while the server is already running, and not part of the sample's table list, yet it
    // must be served.
    sample.addFile("language_fr.json", "[{\"idx\":\"common_1\",\"fr\":\"Un\"}]\n");
    // As a read without parameters, and as the plain read that adds the user index.
    for (const std::string& path :
         {std::string(kLanguage), std::string(kLanguage) + "/0", std::string(kLanguage) + "/123"}) {
        const httplib::Result result = get(path + clientQuery(9295));
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(result->status, 200) << path;
        const auto* reply = verified<proto::proto_getLanguageDataTable>(result->body);
        ASSERT_NE(reply, nullptr) << path;
        ASSERT_NE(reply->entry(), nullptr) << path;
        EXPECT_EQ(listed(*reply->entry()), entryOf("language")) << path;
    }
    // Confirms that language.json lies under the same tables/ path from which the French file is
    // requested next.
    EXPECT_EQ(urlOf("language.json").substr(server.baseUrl().size()), "tables/language.json");
    const httplib::Result french = get("/tables/language_fr.json");
    ASSERT_TRUE(french);
    EXPECT_EQ(french->status, 200);
    EXPECT_EQ(french->body, "[{\"idx\":\"common_1\",\"fr\":\"Un\"}]\n");
}

TEST(GameServerWithoutLanguageTest, LanguageQueryAnswersWithoutEntry) {
    // This sample lists just item. A missing language table is still answered with status 200 and
    // a valid reply, whose entry is null.
    const SampleDataFolder sample({{"item", 9295, "[]"}});
    std::ostringstream log;
    GameServer server(openFolder(sample), log, server_testing::noonClock());
    ASSERT_TRUE(server.start(0));
    httplib::Client client("127.0.0.1", server.port());
    const httplib::Result result = client.Get(kLanguage);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    const auto* reply = verified<proto::proto_getLanguageDataTable>(result->body);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(reply->entry(), nullptr);
}

TEST_F(GameServerTest, PathsOutsideTheServedFormAreRefused) {
    struct Case {
        const char* target;
        int status;
    };
    // A path that fits no served form gives 404, while the version route with a value that is not
    // a usable number gives 400. "+5" and "12x" are refused although parts of them are digits, and
    // the twenty nines exceed even 64 bits. The language route answers 404 to "abc". The %2F, %2e
    // and %00 forms check names that change meaning once decoded.
    const Case cases[] = {
        {"/tables/../manifest.json", 404},
        {"/tables/..%2Fmanifest.json", 404},
        {"/tables/%2e%2e%2fmanifest.json", 404},
        {"/tables/%2Fetc%2Fpasswd", 404},
        {"/tables//etc/passwd", 404},
        {"/tables/item.json/", 404},
        {"/tables/item.json%00", 404},
        {"/tables/item.txt", 404},
        {"/tables/missing.json", 404},
        {"/tables/", 404},
        {"/manifest.json", 404},
        {"/", 404},
        {"/v0/unknown", 404},
        {"/v0/gameData/table/getGameTableUpperVersion", 404},
        {"/v0/gameData/table/getGameTableUpperVersion/", 404},
        {"/v0/gameData/table/getGameTableUpperVersion/9295/1", 404},
        {"/v0/gameData/table/getGameTableUpperVersion/abc", 400},
        {"/v0/gameData/table/getGameTableUpperVersion/12x", 400},
        {"/v0/gameData/table/getGameTableUpperVersion/+5", 400},
        {"/v0/gameData/table/getGameTableUpperVersion/99999999999999999999", 400},
        {"/v0/gameData/table/getLanguageDataTable/abc", 404},
        {"/v0/gameData/table/getLanguageDataTable/0/1", 404},
    };
    for (const Case& c : cases) {
        const httplib::Result result = get(c.target);
        ASSERT_TRUE(result) << c.target;
        EXPECT_EQ(result->status, c.status) << c.target;
        // Whatever the status, a refusal must not return JSON holding a "tables" key.
        EXPECT_EQ(result->body.find("\"tables\""), std::string::npos) << c.target;
    }
    // The same path answers a GET with the file, so the 404 here comes from the method.
    const httplib::Result post = client->Post("/tables/item.json", "", "application/octet-stream");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 404);
}

TEST_F(GameServerTest, EachRequestLogsOneLineWithoutTheTokenOrTheAgentValue) {
    // XOR with the same constant turns this value back into the token, so hiding the token in the
    // log would achieve nothing if this number were shown.
    const std::string agent = std::to_string(kLoginToken ^ BuildSettings::kAgentConstant);
    ASSERT_TRUE(get(kUpperVersion + std::string("9295") + clientQuery(9295)));
    ASSERT_TRUE(get("/tables/missing.json?loginToken=" + std::to_string(kLoginToken)));
    // A decoded line break in the path must not start a line of its own.
    ASSERT_TRUE(get("/v0/x%0a[200]%20forged"));

    const std::vector<std::string> lines = logLines();
    // Three requests must give exactly three lines; a raw line break from the last path would make
    // a fourth.
    ASSERT_EQ(lines.size(), 3u) << log.str();
    // Each request is logged by the worker that answered it, after its reply went out, so the
    // lines of consecutive requests may come in either order.
    auto lineWith = [&lines](const std::string& text) -> std::string {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return line;
        }
        return {};
    };
    const std::string versionLine = lineWith("GET /v0/gameData/table/getGameTableUpperVersion/9295 ");
    EXPECT_NE(versionLine.find("table_version=9295"), std::string::npos) << log.str();
    EXPECT_NE(versionLine.find("loginToken=(hidden)"), std::string::npos) << versionLine;
    EXPECT_NE(versionLine.find("agent=(hidden)"), std::string::npos) << versionLine;
    EXPECT_NE(versionLine.find("-> 200"), std::string::npos) << versionLine;
    EXPECT_FALSE(lineWith("GET /tables/missing.json loginToken=(hidden) -> 404").empty()) << log.str();
    // The line break appears as the four characters \x0a, while the decoded space is written as it
    // is.
    EXPECT_FALSE(lineWith("GET /v0/x\\x0a[200] forged -> 404").empty()) << log.str();
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(std::to_string(kLoginToken)), std::string::npos) << line;
        EXPECT_EQ(line.find(agent), std::string::npos) << line;
    }
}

TEST_F(GameServerTest, StopIsPromptAndRepeatable) {
    ASSERT_TRUE(get("/tables/item.json"));
    server.stop();
    // The second call finds the server already stopped and must simply return. A requested stop
    // must not count as a failure, and the last request has to go unanswered.
    server.stop();
    EXPECT_FALSE(server.failed());
    EXPECT_FALSE(get("/tables/item.json"));
}

TEST_F(GameServerTest, APortInUseIsReported) {
    std::ostringstream otherLog;
    GameServer other(openFolder(sample), otherLog, server_testing::noonClock());
    // The fixture's server already holds this port, so start must report false.
    EXPECT_FALSE(other.start(server.port()));
}

// The game's own transport against the server: the path it builds, its query string and its
// reply verification all meet.
TEST_F(GameServerTest, TheGameTransportReadsBothReplies) {
    // With 9300 in the path, the list holds language and tutorial, as in the version cases above.
    testing_support::WritableDir writable;
    WebClient web(server.baseUrl());
    web.SetHeader(0, "1.0.0", "aos", 9300, kLoginToken);

    std::optional<std::vector<Listed>> versions;
    web.SendDirectRead("v0/gameData/table/getGameTableUpperVersion", std::vector<std::string>{"9300"},
                       [&](const char* body, std::size_t length) {
                           const auto* reply = ReplyReader::read<proto::proto_getGameTableUpperVersion>(
                               body, length, "versions");
                           if (reply == nullptr) return false;
                           // Set before the loop, so that even an empty list counts as a received
                           // reply in the wait below.
                           versions.emplace();
                           for (const proto::proto_gameTableInfo* info : *reply->tables()) {
                               versions->push_back(listed(*info));
                           }
                           return true;
                       });
    std::optional<Listed> language;
    web.SendDirectRead("v0/gameData/table/getLanguageDataTable", [&](const char* body, std::size_t length) {
        const auto* reply = ReplyReader::read<proto::proto_getLanguageDataTable>(body, length, "language");
        // The sample has a language table, so a reply without an entry is treated as a failed read
        // and language stays empty.
        if (reply == nullptr || reply->entry() == nullptr) return false;
        language = listed(*reply->entry());
        return true;
    });
    // The callbacks write to locals of this test. The wait ends successfully once both hold a
    // value, which makes the dereferences below valid.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return versions && language; }));
    EXPECT_EQ(*versions, (std::vector<Listed>{entryOf("language"), entryOf("tutorial")}));
    EXPECT_EQ(*language, entryOf("language"));
}

}  // namespace

#include "host_boot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "boot_summary.h"
#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/pipeline/table_dispatch.h"
#include "data_folder.h"
#include "game_server.h"
#include "net/global.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/net/http_client.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/runtime/main_thread_queue.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/temp_dir.h"
#include "toolkit/language.h"
#include "toolkit/zub_aes256.h"

namespace {

namespace fs = std::filesystem;

const std::string kAssets = ZUB_SOURCE_DIR "/assets/";
const std::string kPackaged = ZUB_BINARY_DIR "/resources/";
const std::string kServerData = ZUB_BINARY_DIR "/server_data/";
constexpr int kFrench = 4;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

JsonDocument shippedTable(const std::string& name) {
    JsonDocument document;
    document.Parse(readFile(kAssets + "tables/" + name + ".json").c_str());
    return document;
}

// The text of the row whose "idx" is key, in column.
std::string shippedText(const JsonDocument& table, const std::string& key, const char* column) {
    for (const JsonRow& row : table.GetArray()) {
        if (row["idx"].GetString() == key) return row[column].GetString();
    }
    return "<missing>";
}

std::string shippedSetting(const JsonDocument& table, const std::string& key) {
    for (const JsonRow& row : table.GetArray()) {
        if (row["idx"].GetString() == key) return std::to_string(row["value"].GetInt64());
    }
    return "<missing>";
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, ec)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A copy of a build-tree folder the test may break.
std::string copyOf(const std::string& from, const testing_support::TempDir& to) {
    fs::copy(from, to.path(), fs::copy_options::recursive);
    return to.path();
}

std::unique_ptr<GameServer> startServer(const std::string& dataDir, std::ostream& log) {
    std::string error;
    std::optional<DataFolder> folder = DataFolder::open(dataDir, error);
    if (!folder) throw std::runtime_error(error);
    auto server = std::make_unique<GameServer>(std::move(*folder), log);
    if (!server->start(0)) throw std::runtime_error("the game server did not start");
    return server;
}

// The host's boot in this process, against the local game server over the data the build lays
// out, on a device whose writable folder is new.
class HostBootTest : public testing::Test {
protected:
    void SetUp() override {
        savedRoot = files.getResourceRoot();
        savedSearchPaths = files.getSearchPaths();
        platform::MainThreadQueue::getInstance().clear();
        Language::SetTextTable(0, {});
    }

    void TearDown() override {
        if (server) fence();
        platform::MainThreadQueue::getInstance().clear();
        GameManager& manager = GameManager::getInstance();
        manager.SetDataLoadingProgress(false);
        manager.SetDataLoadingComplete(false);
        manager.SetLoadList({});
        GameManager::InitAllData();
        Language::SetTextTable(0, {});
        Global::Close();
        platform::Director::getInstance()->reset();
        platform::Application::getInstance()->reset();
        files.setResourceRoot(savedRoot);
        files.setSearchPaths(savedSearchPaths);
        platform::UserDefault::destroyInstance();
        files.setWritablePath({});
    }

    HostOptions options(const std::string& serverUrl, const std::string& packaged = kPackaged) const {
        HostOptions options;
        options.serverUrl = serverUrl;
        options.resourceDirs = {packaged, kAssets};
        options.writableDir = writable.path();
        options.language = kFrench;
        return options;
    }

    BootOutcome boot(const HostOptions& options) {
        HostBoot host(options, progress);
        if (!host.launch()) return {false, "<launch>", "<launch>"};
        return host.loadTables();
    }

    void serve(const std::string& dataDir) { server = startServer(dataDir, serverLog); }

    // The file downloads share the HTTP client's one queue: once a request sent last is answered,
    // the pass's stragglers are too.
    void fence() {
        bool answered = false;
        auto request = std::make_shared<platform::HttpRequest>();
        request->setUrl(server->baseUrl() + "tables/item.json");
        request->setMethod(platform::HttpMethod::Get);
        request->setResponseHandler(
            [&answered](platform::HttpClient&, const std::shared_ptr<platform::HttpResponse>&) {
                answered = true;
            });
        platform::HttpClient::getInstance().send(std::move(request));
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return answered; }));
    }

    std::vector<std::string> tableDownloads() {
        server->stop();
        std::vector<std::string> downloads;
        for (const std::string& line : linesOf(serverLog.str())) {
            if (line.rfind("GET /tables/", 0) == 0) downloads.push_back(line.substr(0, line.find(" (")));
        }
        return downloads;
    }

    std::string storedCopy(const std::string& name) const {
        return ZubAes256::Decrypt(readFile(writable.path() + "data/" + name + ".txt"));
    }

    platform::FileUtils& files = platform::FileUtils::getInstance();
    std::string savedRoot;
    std::vector<std::string> savedSearchPaths;
    testing_support::TempDir writable;
    std::ostringstream serverLog;
    std::unique_ptr<GameServer> server;
    std::ostringstream progress;
};

TEST_F(HostBootTest, FreshDeviceDownloadsTheNewerTablesAndLoadsEveryTable) {
    serve(kServerData);
    const BootOutcome outcome = boot(options(server->baseUrl()));
    ASSERT_TRUE(outcome.ok) << outcome.errorTitle << ": " << outcome.errorMessage << "\n" << progress.str();

    EXPECT_EQ(
        linesOf(progress.str()),
        (std::vector<std::string>{"download 0/3", "download 1/3", "download 2/3", "download 3/3",
                                  "download complete", "load 0/166", "load 17/166", "load 34/166",
                                  "load 50/166", "load 67/166", "load 83/166", "load 100/166", "load 117/166",
                                  "load 133/166", "load 150/166", "load 166/166", "load complete"}));
    EXPECT_EQ(platform::Director::getInstance()->getVisibleSize().height, 1334.0f);

    // Stored enciphered, exactly as served.
    EXPECT_EQ(filesIn(writable.path() + "data"),
              (std::vector<std::string>{"content_lock.txt", "language.txt", "setting.txt"}));
    for (const char* name : {"content_lock", "language", "setting"}) {
        std::string served = readFile(kServerData + "tables/" + name + ".json");
        served = served.substr(served.find('['), served.rfind(']') - served.find('[') + 1);
        EXPECT_EQ(storedCopy(name), served) << name;
    }
    EXPECT_EQ(ZubAes256::Decrypt(platform::UserDefault::getInstance().getStringForKey("dt")), "9302");

    const std::vector<GameManager::TableLoadCount> counts = GameManager::getInstance().GetLoadCounts();
    std::vector<std::string> loaded;
    for (const GameManager::TableLoadCount& table : counts) loaded.push_back(table.name);
    EXPECT_EQ(loaded, fullTableList());
    EXPECT_TRUE(GameManager::getInstance().IsDataLoadingComplete());

    // The server writes its line once an answer is out, so the order of the lines is its threads'.
    std::vector<std::string> downloads = tableDownloads();
    std::sort(downloads.begin(), downloads.end());
    EXPECT_EQ(downloads, (std::vector<std::string>{"GET /tables/content_lock.json -> 200",
                                                   "GET /tables/language.json -> 200",
                                                   "GET /tables/setting.json -> 200"}));
    EXPECT_NE(serverLog.str().find("GET /v0/gameData/table/getGameTableUpperVersion/9295 "),
              std::string::npos);
    EXPECT_NE(serverLog.str().find(" country=fr "), std::string::npos);
}

TEST_F(HostBootTest, SummaryTellsTheTablesSettingsAndTextsInTheChosenLanguage) {
    serve(kServerData);
    ASSERT_TRUE(boot(options(server->baseUrl())).ok) << progress.str();

    const JsonDocument language = shippedTable("language");
    const JsonDocument setting = shippedTable("setting");
    const std::vector<std::string> lines = linesOf(BootSummary::text());
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "table version 9302");
    EXPECT_EQ(lines[1].rfind("tables loaded: 166, ", 0), 0u) << lines[1];
    EXPECT_TRUE(has("  language: " + std::to_string(language.GetArray().Size()) + " texts"));
    EXPECT_TRUE(has("  setting: " + std::to_string(setting.GetArray().Size()) + " rows"));
    for (const char* key :
         {"quest_initialize_gem", "boss_respawn_count", "hero_revive_gem", "hero_return_time"}) {
        EXPECT_TRUE(has(std::string("  ") + key + " = " + shippedSetting(setting, key))) << key;
    }
    EXPECT_TRUE(has("texts in language 4 (fr):"));
    for (const char* key : {"common_1017", "common_354", "common_959"}) {
        EXPECT_TRUE(has(std::string("  ") + key + ": " + shippedText(language, key, "fr"))) << key;
    }
}

TEST_F(HostBootTest, MissingPackagedTableFailsTheLoad) {
    testing_support::TempDir packaged;
    copyOf(kPackaged, packaged);
    fs::remove(packaged.path() + "build_data/tutorial.txt");
    serve(kServerData);

    const BootOutcome outcome = boot(options(server->baseUrl(), packaged.path()));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.errorTitle, "[tutorial] Error");
    EXPECT_EQ(outcome.errorMessage, "[tutorial] File Not Found");
    EXPECT_EQ(linesOf(progress.str()).back(), "load failed");
}

TEST_F(HostBootTest, ListedFileTheServerNoLongerHasFailsTheDownload) {
    testing_support::TempDir data;
    copyOf(kServerData, data);
    serve(data.path());
    fs::remove(data.path() + "tables/setting.json");

    const BootOutcome outcome = boot(options(server->baseUrl()));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.errorTitle, "[setting] Error");
    EXPECT_EQ(outcome.errorMessage, "[setting] File Download Failed");
    EXPECT_EQ(linesOf(progress.str()).back(), "download failed");
    EXPECT_EQ(ZubAes256::Decrypt(platform::UserDefault::getInstance().getStringForKey("dt")), "9295");
}

TEST_F(HostBootTest, ServerThatDoesNotAnswerFailsTheBoot) {
    serve(kServerData);
    const std::string gone = server->baseUrl();
    server.reset();

    const BootOutcome outcome = boot(options(gone));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.errorTitle, "Server Error");
    EXPECT_EQ(outcome.errorMessage, "no answer from " + gone);
}

TEST_F(HostBootTest, UnreadableVersionReplyFailsWithThePipelinesTextsNotTheTransports) {
    // The web client reports a refused reply to its exception hook after the pipeline has posted
    // its own failure.
    support::LoopbackServer garbled;
    support::ScriptedReply reply;
    reply.body = "not a table list";
    garbled.route("GET", "/v0/gameData/table/getGameTableUpperVersion/9295", reply);

    const BootOutcome outcome = boot(options(garbled.baseUrl()));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.errorTitle, "[getGameTableUpperVersion] Data Error");
    EXPECT_EQ(outcome.errorMessage, "[getGameTableUpperVersion] is Parse Error");
    EXPECT_EQ(linesOf(progress.str()), std::vector<std::string>{"download failed"});
}

}  // namespace

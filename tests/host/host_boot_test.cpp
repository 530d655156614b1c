/*
 * Boots the host inside the test process against a local GameServer and checks the table pass from
 * the version query to the loaded records, along with its failures and the release-data export. A
 * test first serves a data folder, then builds options from the server's address, launches a
 * HostBoot and runs the pass. Results are read from the progress stream, the server's log, the
 * writable folder and the game's singletons. Expected texts and counts come largely from the
 * shipped JSON tables. The game's state is process-wide, so TearDown() waits for late replies
 * before it restores the device.
 */
#include "host_boot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/intro_scene.h"
#include "boot_summary.h"
#include "booted_device.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/pipeline/table_dispatch.h"
#include "data/records/info_equip.h"
#include "net/messages/loading/data_loading_manager.h"
#include "data_folder.h"
#include "game_server.h"
#include "net/global.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/net/http_client.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"
#include "platform/runtime/main_thread_queue.h"
#include "server/noon_clock.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/temp_dir.h"
#include "toolkit/language.h"
#include "toolkit/zub_aes256.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

namespace fs = std::filesystem;

// File names are appended directly to these paths, so each must end in a slash. The tests read
// from these folders but break or extend copies of them.
const std::string kAssets = ZUB_SOURCE_DIR "/assets/";
const std::string kPackaged = ZUB_BINARY_DIR "/resources/";
const std::string kServerData = ZUB_BINARY_DIR "/server_data/";
constexpr int kFrench = 4;

// Binary mode keeps enciphered bytes unchanged. A file that cannot be opened gives an empty
// string, so a missing file shows up as a failed comparison and not as an exception.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads the expectation from the shipped JSON, independently of the loaders under test. Rows taken
// by reference live inside the document, so callers that keep a row keep the document in a local
// as well.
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
    // A marker instead of an exception: a lookup that fails then shows up in the failed
    // comparison, and the equipment test checks for this very text to find names without a row.
    return "<missing>";
}

// Settings are read as 64-bit integers and turned into text, because they are compared with lines
// of the printed summary.
std::string shippedSetting(const JsonDocument& table, const std::string& key) {
    for (const JsonRow& row : table.GetArray()) {
        if (row["idx"].GetString() == key) return std::to_string(row["value"].GetInt64());
    }
    return "<missing>";
}

// The line ends are dropped. A newline at the very end adds no empty last line, and an empty text
// gives an empty list.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The error code overload keeps a folder that cannot be opened from throwing; it gives an empty
// list. Directory iteration has no fixed order, so the names are sorted to be comparable with a
// literal list.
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
    // The returned path is good only while the TempDir lives, so the caller has to keep that
    // object for as long as the copy is used.
    fs::copy(from, to.path(), fs::copy_options::recursive);
    return to.path();
}

// Throws if the folder does not open or the server does not start, so a caller never gets a null
// server. Port 0 leaves the choice of port open, and tests take the address from baseUrl(). The
// log is written to while the server runs, so the stream has to outlive it.
std::unique_ptr<GameServer> startServer(const std::string& dataDir, std::ostream& log) {
    std::string error;
    std::optional<DataFolder> folder = DataFolder::open(dataDir, error);
    if (!folder) throw std::runtime_error(error);
    auto server = std::make_unique<GameServer>(std::move(*folder), log, server_testing::noonClock());
    if (!server->start(0)) throw std::runtime_error("the game server did not start");
    return server;
}

// The host's boot in this process, against the local game server over the data the build lays
// out, on a device whose writable folder is new.
class HostBootTest : public testing::Test {
protected:
    // The order matters. Late replies are drained while the server object still exists, and only
    // then are the routes and the process-wide state put back; a reply that came in afterwards
    // would reach a device already restored.
    void TearDown() override {
        if (server) fence();
        platform::HttpClient::getInstance().clearRoutes();
        device.restore();
    }

    HostOptions options(const std::string& serverUrl, const std::string& packaged = kPackaged) const {
        HostOptions options;
        options.serverUrl = serverUrl;
        // The packaged folder is listed ahead of the assets. It is a parameter so that a test can
        // pass a copy with a table removed, or an export folder of its own.
        options.resourceDirs = {packaged, kAssets};
        options.writableDir = writable.path();
        options.language = kFrench;
        return options;
    }

    BootOutcome boot(const HostOptions& options) {
        HostBoot host(options, progress);
        // A launch that fails is reported with texts no test expects, so it cannot be taken for
        // the failure a test is looking for.
        if (!host.launch()) return {false, "<launch>", "<launch>"};
        return host.loadTables();
    }

    // The server writes its player store into its data folder, so each test serves a copy of its
    // own: tests in other processes copy the build's folder at the same time.
    // Returns the folder served.
    std::string serve(const std::string& dataDir) {
        // The folder is kept as long as the fixture, because the server goes on reading table
        // files from it at each request.
        servedData.push_back(std::make_unique<testing_support::TempDir>());
        const std::string served = copyOf(dataDir, *servedData.back());
        server = startServer(served, serverLog);
        return served;
    }

    // The file downloads share the HTTP client's one queue: once a request sent last is answered,
    // the pass's stragglers are too.
    void fence() {
        bool answered = false;
        auto request = std::make_shared<platform::HttpRequest>();
        request->setUrl(server->baseUrl() + "tables/item.json");
        request->setMethod(platform::HttpMethod::Get);
        request->setResponseHandler(
            [&answered](platform::HttpClient&, const std::shared_ptr<platform::HttpResponse>&) {
                // The flag is set without a look at the response, so an error answer ends the wait
                // just as a good one does.
                answered = true;
            });
        platform::HttpClient::getInstance().send(std::move(request));
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return answered; }));
    }

    std::vector<std::string> tableDownloads() {
        // The server writes a log line after its answer has gone out, so it is stopped before the
        // log is read. It serves nothing after this call, which therefore comes late in a test.
        server->stop();
        std::vector<std::string> downloads;
        for (const std::string& line : linesOf(serverLog.str())) {
            // rfind with position 0 matches at the start of the line only. The cut at " (" drops
            // the tail of the line: what is left reads like "GET /tables/setting.json -> 200".
            if (line.rfind("GET /tables/", 0) == 0) downloads.push_back(line.substr(0, line.find(" (")));
        }
        return downloads;
    }

    // Undoes the enciphering of a downloaded table, so that its text can be compared with what the
    // server holds.
    std::string storedCopy(const std::string& name) const {
        return ZubAes256::Decrypt(readFile(writable.path() + "data/" + name + ".txt"));
    }

    // The order of the members counts. The device is made first and so notes the resource paths
    // before a boot changes them. Destruction runs backwards: the server goes before the folders
    // it serves and the log it writes to.
    host_test::BootedDevice device;
    testing_support::TempDir writable;
    std::ostringstream serverLog;
    std::vector<std::unique_ptr<testing_support::TempDir>> servedData;
    std::unique_ptr<GameServer> server;
    std::ostringstream progress;
};

TEST_F(HostBootTest, FreshDeviceDownloadsTheNewerTablesAndLoadsEveryTable) {
    serve(kServerData);
    const BootOutcome outcome = boot(options(server->baseUrl()));
    ASSERT_TRUE(outcome.ok) << outcome.errorTitle << ": " << outcome.errorMessage << "\n" << progress.str();

    // The load count is printed when it first reaches a further tenth of the 166 tables: a tenth
    // is 16.6, so 17; three tenths are 49.8, so 50; half is exactly 83. A table added to the list
    // shifts these numbers.
    const std::vector<std::string> pass = {
        "download 0/3", "download 1/3", "download 2/3", "download 3/3", "download complete", "load 0/166",
        "load 17/166",  "load 34/166",  "load 50/166",  "load 67/166",  "load 83/166",       "load 100/166",
        "load 117/166", "load 133/166", "load 150/166", "load 166/166", "load complete"};
    std::vector<std::string> printed = linesOf(progress.str());
    // Guards the iterator arithmetic below, which would run past the end if fewer lines had been
    // printed.
    ASSERT_GE(printed.size(), pass.size()) << progress.str();
    EXPECT_EQ(std::vector<std::string>(printed.begin(), printed.begin() + pass.size()), pass);
    // The summary follows the pass at once.
    EXPECT_EQ(std::vector<std::string>(printed.begin() + pass.size(), printed.end()),
              linesOf(BootSummary::text()));
    EXPECT_EQ(platform::Director::getInstance()->getVisibleSize().height, 1334.0f);
    // Started through the game's own launch, which runs the intro scene.
    EXPECT_NE(IntroScene::getInstance(), nullptr);

    // Stored enciphered, exactly as served.
    EXPECT_EQ(filesIn(writable.path() + "data"),
              (std::vector<std::string>{"content_lock.txt", "language.txt", "setting.txt"}));
    for (const char* name : {"content_lock", "language", "setting"}) {
        std::string served = readFile(kServerData + "tables/" + name + ".json");
        // Cuts the body down to its rows, from the first "[" to the last "]". For "xx[1]yy" these
        // stand at 2 and 4, so 3 characters are taken: "[1]". The stored copy holds that part
        // alone.
        served = served.substr(served.find('['), served.rfind(']') - served.find('[') + 1);
        EXPECT_EQ(storedCopy(name), served) << name;
    }
    // The stored version has moved on to 9302. The query in the server's log was still asked with
    // 9295, the version the device started from.
    EXPECT_EQ(ZubAes256::Decrypt(platform::UserDefault::getInstance().getStringForKey("dt")), "9302");

    const std::vector<GameManager::TableLoadCount> counts = GameManager::getInstance().GetLoadCounts();
    std::vector<std::string> loaded;
    for (const GameManager::TableLoadCount& table : counts) loaded.push_back(table.name);
    // Compares names and order alike, so a table that is skipped, loaded twice or moved shows up
    // here.
    EXPECT_EQ(loaded, fullTableList());
    EXPECT_TRUE(GameManager::getInstance().IsDataLoadingComplete());

    // The server writes its line once an answer is out, so the order of the lines is its threads'.
    std::vector<std::string> downloads = tableDownloads();
    std::sort(downloads.begin(), downloads.end());
    EXPECT_EQ(downloads, (std::vector<std::string>{"GET /tables/content_lock.json -> 200",
                                                   "GET /tables/language.json -> 200",
                                                   "GET /tables/setting.json -> 200"}));
    // The space after the number makes sure the whole version is matched and not just the start of
    // a longer one.
    EXPECT_NE(serverLog.str().find("GET /v0/gameData/table/getGameTableUpperVersion/9295 "),
              std::string::npos);
    EXPECT_NE(serverLog.str().find(" country=fr "), std::string::npos);
}

TEST_F(HostBootTest, SummaryTellsTheTablesSettingsAndTextsInTheChosenLanguage) {
    serve(kServerData);
    ASSERT_TRUE(boot(options(server->baseUrl())).ok) << progress.str();

    const JsonDocument language = shippedTable("language");
    const JsonDocument setting = shippedTable("setting");
    const JsonDocument equipment = shippedTable("equipment");
    const JsonDocument grades = shippedTable("equipment_grade");
    const std::vector<std::string> lines = linesOf(BootSummary::text());
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    const auto rows = [](const JsonDocument& table) { return std::to_string(table.GetArray().Size()); };
    ASSERT_FALSE(lines.empty());
    // The first two lines are checked by position; most later ones are looked up anywhere in the
    // summary, so their order is left open.
    EXPECT_EQ(lines[0], "table version 9302");
    EXPECT_EQ(lines[1].rfind("tables loaded: 166, ", 0), 0u) << lines[1];
    // Each table with a loader: its rows and its first record.
    const JsonRow& equip = equipment.GetArray()[0];
    const JsonRow& grade = grades.GetArray()[0];
    // The expected lines are put together from the shipped files with the first row of each table
    // as the sample, so a change to the data needs no change here, while a change to the summary's
    // wording does.
    for (const std::string& line : {
             "  language: " + rows(language) + " texts, e.g. common_1017 \"" +
                 shippedText(language, "common_1017", "fr") + "\"",
             ZubUtils::format("  equipment: %s rows, e.g. %d \"%s\", grade %d, slot %d, main value %g",
                              rows(equipment), equip["idx"].GetInt(),
                              shippedText(language, equip["name"].GetString(), "fr"), equip["grade"].GetInt(),
                              equip["type_main"].GetInt(), equip["value"].GetDouble()),
             ZubUtils::format("  equipment_grade: %s rows, e.g. grade %d: reinforce %d gold, sells for %d",
                              rows(grades), grade["grade"].GetInt(), grade["r_gold"].GetInt(),
                              grade["price"].GetInt()),
             "  setting: " + rows(setting) +
                 " rows, e.g. quest_initialize_gem = " + shippedSetting(setting, "quest_initialize_gem"),
         }) {
        EXPECT_TRUE(has(line)) << line << "\n" << BootSummary::text();
    }
    // A loader that lands brings its sample along.
    const std::size_t tablesWithLoader = static_cast<std::size_t>(BootSummary::totals().withLoader);
    ASSERT_GE(lines.size(), 2 + tablesWithLoader);
    for (std::size_t i = 2; i < 2 + tablesWithLoader; ++i) {
        EXPECT_NE(lines[i].find(", e.g. "), std::string::npos) << lines[i];
    }
    for (const char* key :
         {"quest_initialize_gem", "boss_respawn_count", "hero_revive_gem", "hero_return_time"}) {
        EXPECT_TRUE(has(std::string("  ") + key + " = " + shippedSetting(setting, key))) << key;
    }
    EXPECT_TRUE(has("texts in language 4 (fr):"));
    for (const char* key : {"common_1017", "common_354", "common_959"}) {
        EXPECT_TRUE(has(std::string("  ") + key + ": " + shippedText(language, key, "fr"))) << key;
    }
}

// The shipped world hangs together: every piece loads, with a grade row for its grade and a name
// in every shipped language.
TEST_F(HostBootTest, EveryShippedEquipmentPieceLoadsWithItsGradeAndName) {
    serve(kServerData);
    ASSERT_TRUE(boot(options(server->baseUrl())).ok) << progress.str();

    const GameManager& manager = GameManager::getInstance();
    const JsonDocument language = shippedTable("language");
    const JsonDocument equipment = shippedTable("equipment");
    // Without a lower bound, an empty or unparsed table would let the loop below pass without
    // checking a single piece.
    ASSERT_GE(equipment.GetArray().Size(), 12u);
    std::set<int> slots;
    for (const JsonRow& row : equipment.GetArray()) {
        const int idx = row["idx"].GetInt();
        const InfoEquip* piece = manager.equipment().GetEquip(idx);
        ASSERT_NE(piece, nullptr) << idx;
        EXPECT_EQ(piece->getGrade(), row["grade"].GetInt()) << idx;
        EXPECT_NE(manager.equipment().GetEquipGrade(piece->getGrade(), false), nullptr) << idx;
        for (const char* code : {"en", "cn", "fr"}) {
            // The loaded piece gives the name key and the shipped text table is searched for it,
            // so a key that was misread in loading fails as much as a text that was left out.
            EXPECT_NE(shippedText(language, piece->getNameKey(), code), "<missing>") << idx << " " << code;
        }
        slots.insert(piece->getMainType());
    }
    // Comparing whole sets checks both directions: slots 1 to 6 have at least one piece each, and
    // no piece uses a slot outside them.
    EXPECT_EQ(slots, (std::set<int>{1, 2, 3, 4, 5, 6}));
    // The loop shows that each shipped row has its piece; equal counts show that no further pieces
    // were loaded.
    EXPECT_EQ(manager.equipment().GetEquip().size(), equipment.GetArray().Size());
    EXPECT_EQ(manager.equipment().GetEquipGradeMax(),
              static_cast<int>(shippedTable("equipment_grade").GetArray().Size()));
}

// The game sets its own completion flag on the loading thread, before the main thread hears of it;
// the host's account of the pass follows its main thread.
TEST_F(HostBootTest, TablePassReadsAsTheMainThreadSawIt) {
    serve(kServerData);
    {
        // The block ends the first host before a second one is launched on the same singletons.
        HostBoot host(options(server->baseUrl()), progress);
        EXPECT_EQ(host.tablePass(), "idle");
        ASSERT_TRUE(host.launch());
        host.startTables();
        EXPECT_EQ(host.tablePass(), "running");
        // frame() returns false once the driver has stalled, so the loop ends even if the pass
        // never does, and the check after it then fails instead of hanging.
        while (!host.passEnded() && host.frames().frame()) {
        }
        EXPECT_EQ(host.tablePass(), "complete");
    }
    testing_support::TempDir packaged;
    copyOf(kPackaged, packaged);
    fs::remove(packaged.path() + "build_data/tutorial.txt");
    HostBoot failing(options(server->baseUrl(), packaged.path()), progress);
    ASSERT_TRUE(failing.launch());
    EXPECT_FALSE(failing.loadTables().ok);
    EXPECT_EQ(failing.tablePass(), "failed");
}

// The loading thread's progress and end all reach the main thread in one frame, not in as many as
// the machine's speed spread them over, so the pass ends as many frames into the boot on any
// machine.
TEST_F(HostBootTest, TheLoadingThreadsPostsLandInOneFrame) {
    serve(kServerData);
    HostBoot host(options(server->baseUrl()), progress);
    ASSERT_TRUE(host.launch());
    // Marks the end of each frame in the same stream the pass prints to. If the loading thread's
    // posts were spread over several frames, a "frame" line would fall between two "load" lines
    // and break the comparison.
    host.frames().setAfterFrame([this] { progress << "frame\n"; });
    ASSERT_TRUE(host.loadTables().ok) << progress.str();

    std::vector<std::string> pass;
    for (const std::string& line : linesOf(progress.str())) {
        // Keeps the frame marks and the pass's own lines and leaves out the rest, such as the
        // summary.
        if (line == "frame" || line.rfind("download ", 0) == 0 || line.rfind("load ", 0) == 0) pass.push_back(line);
    }
    const std::vector<std::string> loading = {"load 0/166",   "load 17/166",  "load 34/166",  "load 50/166",
                                              "load 67/166",  "load 83/166",  "load 100/166", "load 117/166",
                                              "load 133/166", "load 150/166", "load 166/166", "load complete"};
    const auto first = std::find(pass.begin(), pass.end(), loading.front());
    // If "load 0/166" was not printed, first is the end and the distance is 0, so this also
    // catches a failed search before the range below is built.
    ASSERT_GE(pass.end() - first, static_cast<std::ptrdiff_t>(loading.size())) << progress.str();
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(loading.size())), loading);
}

// The launch builds the intro's popups, whose texts load the text table: the device's language is
// chosen by then.
TEST_F(HostBootTest, TextsTheLaunchLoadsAreInTheDevicesLanguage) {
    serve(kServerData);
    HostBoot host(options(server->baseUrl()), progress);
    ASSERT_TRUE(host.launch());
    EXPECT_EQ(Language::GetLanguage(), kFrench);
    // No table pass has run at this point; the text comes from what the launch itself loaded.
    EXPECT_EQ(Language::Lang("common_959"), shippedText(shippedTable("language"), "common_959", "fr"));
}

TEST_F(HostBootTest, MissingPackagedTableFailsTheLoad) {
    testing_support::TempDir packaged;
    copyOf(kPackaged, packaged);
    // The tutorial table is not among the three the server sends as newer, so no download makes up
    // for the missing packaged file and the load has to fail on it.
    fs::remove(packaged.path() + "build_data/tutorial.txt");
    serve(kServerData);

    const BootOutcome outcome = boot(options(server->baseUrl(), packaged.path()));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.errorTitle, "[tutorial] Error");
    EXPECT_EQ(outcome.errorMessage, "[tutorial] File Not Found");
    EXPECT_EQ(linesOf(progress.str()).back(), "load failed");
}

TEST_F(HostBootTest, ListedFileTheServerNoLongerHasFailsTheDownload) {
    const std::string served = serve(kServerData);
    // The server is already running and still lists the table, so the version reply offers a file
    // whose download then fails.
    fs::remove(served + "tables/setting.json");

    const BootOutcome outcome = boot(options(server->baseUrl()));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.errorTitle, "[setting] Error");
    EXPECT_EQ(outcome.errorMessage, "[setting] File Download Failed");
    EXPECT_EQ(linesOf(progress.str()).back(), "download failed");
    // The stored version stays at 9295, where a completed pass would have left 9302. The device
    // does not claim tables it failed to get.
    EXPECT_EQ(ZubAes256::Decrypt(platform::UserDefault::getInstance().getStringForKey("dt")), "9295");
}

TEST_F(HostBootTest, ThePicturesTheShippedTablesNameOnTheirHostComeFromTheGameServer) {
    serve(kServerData);
    HostBoot host(options(server->baseUrl()), progress);
    ASSERT_TRUE(host.launch()) << progress.str();

    JsonDocument served;
    served.Parse(readFile(kAssets + "server/pictures.json").c_str());
    ASSERT_TRUE(served.IsObject() && served.HasMember("files"));
    const std::string pictureHost = "http://banners.example.test/";
    std::set<std::string> addresses;
    // Lists, for each table, the columns that hold picture addresses. A new column with pictures
    // has to be added here to be covered.
    const std::pair<const char*, std::vector<const char*>> columnsOf[] = {{"event", {"url_1", "url_2"}},
                                                                          {"new_timing_package", {"img_cdn"}}};
    for (const auto& [table, columns] : columnsOf) {
        const JsonDocument rows = shippedTable(table);
        for (const JsonRow& row : rows.GetArray()) {
            for (const char* column : columns) {
                const std::string address = row[column].GetString();
                // Addresses on other hosts are passed over; the local server stands in for this
                // one host.
                if (address.rfind(pictureHost, 0) != 0) continue;
                // The tables name a few pictures the server does not hold; those stay placeholders.
                if (served["files"].HasMember(address.substr(pictureHost.size()).c_str())) addresses.insert(address);
            }
        }
    }
    // Makes sure the loop below has something to check, even if the tables or the list of pictures
    // change. The set has already merged addresses named more than once.
    ASSERT_GE(addresses.size(), 2u);
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        // An optional, because the callback's arrival and the path it brings are two things: the
        // wait ends when it has been called, whatever the path is.
        std::optional<std::string> path;
        DataLoadingManager::getInstance()->resourceLoading("", address, [&path](const std::string& saved) { path = saved; });
        ASSERT_TRUE(support::pumpMainThreadUntil([&path] { return path.has_value(); }));
        // The part after the last slash names the saved file: an address ending in "a/b" is saved
        // as "b.png" in the writable folder. The same "b" is the key under which the full address
        // is remembered.
        EXPECT_EQ(*path, writable.path() + address.substr(address.rfind('/') + 1) + ".png");
        EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey(address.substr(address.rfind('/') + 1)), address);
    }
    // Stopped first, so that the line for the last request is in the log when it is searched.
    server->stop();
    EXPECT_NE(serverLog.str().find("GET /offer/timing_1.png -> 200"), std::string::npos) << serverLog.str();
}

TEST_F(HostBootTest, ServerThatDoesNotAnswerFailsTheBoot) {
    // Nothing listens on port 1; a port freed by a stopped server could be taken by a test
    // running beside this one.
    const std::string gone = "http://127.0.0.1:1/";

    // No server is started here, so the fixture's pointer stays null and TearDown() skips its
    // final request.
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
    // The reply could not be read, so the number of files is not known and no "download 0/n" line
    // comes before the failure.
    EXPECT_EQ(linesOf(progress.str()), std::vector<std::string>{"download failed"});
}

// The local server told, through its data folder's routes, to answer the version query once with
// a status 500 and an error record of the given code; the pass is then driven by hand.
class ServerErrorPassTest : public HostBootTest {
protected:
    // Writes the route into one copy of the data, which serve() then copies again and starts the
    // server on. The route has to be there before serve() is called. It counts for one request, so
    // a second version query gets the normal reply.
    void serveVersionFailure(int code) {
        const std::string dir = copyOf(kServerData, dataCopy);
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete on disk before serve() copies the folder.
        std::ofstream(dir + "routes.json")
            << R"({"routes": [{"method": "GET", "path": "v0/gameData/table/getGameTableUpperVersion",)"
            << R"( "status": 500, "reply": "proto_onException", "body": {"code": )" << code
            << R"(}, "times": 1}]})";
        serve(dir);
        host = std::make_unique<HostBoot>(options(server->baseUrl()), progress);
        ASSERT_TRUE(host->launch());
        // Collects the error records, so a test can check how many there were as well as their
        // codes.
        Global::Instance()->Web()->SetException(
            [this](const GameWeb::data_onException& record) { exceptions.push_back(record); });
    }

    // The two callbacks keep separate lists. The tests can thus tell a failed download from a
    // failed load, and see whether either was reported more than once.
    void start() {
        manager.StartDataFileLoading(
            true, {}, [this](bool ok) { downloads.push_back(ok); }, {},
            [this](bool ok) { loads.push_back(ok); });
    }

    // The progress flag is also off before a pass begins, so one callback must have arrived as
    // well. A test that expects the tables to load waits for an entry in loads too.
    bool passEnded() { return !manager.IsDataLoadingProgress() && (!downloads.empty() || !loads.empty()); }

    GameManager& manager = GameManager::getInstance();
    testing_support::TempDir dataCopy;
    std::unique_ptr<HostBoot> host;
    std::vector<GameWeb::data_onException> exceptions;
    std::vector<bool> downloads;
    std::vector<bool> loads;
};

TEST_F(ServerErrorPassTest, DroppedVersionQueryEndsThePassAndARetryLoadsTheTables) {
    serveVersionFailure(3);
    start();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return passEnded(); }));
    EXPECT_EQ(downloads, std::vector<bool>{false});
    // The failed download ends the pass by itself: the load is not started, so its callback stays
    // silent.
    EXPECT_TRUE(loads.empty());
    EXPECT_EQ(manager.getLoadErrorTitle(), "[getGameTableUpperVersion] Error");
    EXPECT_EQ(manager.getLoadErrorMessage(), "[getGameTableUpperVersion] Request Failed");
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].responseCode, 500);
    EXPECT_EQ(exceptions[0].code, 3);
    // With code 3 the query is dropped, so nothing is left to send again; with code 7, in the next
    // test, it stays pending.
    EXPECT_FALSE(Global::Instance()->Web()->IsPendingRequest());

    // The old false entry would make passEnded() count a callback from the first attempt, so the
    // list is emptied before the retry.
    downloads.clear();
    // Takes no arguments: the callbacks handed over in start() are used again, which is how
    // downloads and loads fill up a second time.
    manager.RetryDataFileLoading();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return passEnded() && !loads.empty(); }));
    EXPECT_EQ(downloads, std::vector<bool>{true});
    EXPECT_EQ(loads, std::vector<bool>{true});
    EXPECT_TRUE(manager.IsDataLoadingComplete());
}

TEST_F(ServerErrorPassTest, QueryParkedByTheServerIsSentAgainAndThePassGoesOn) {
    serveVersionFailure(7);
    start();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !exceptions.empty(); }));
    EXPECT_EQ(exceptions[0].code, 7);
    // Parked, the query may still be answered: the pass waits for it.
    EXPECT_TRUE(manager.IsDataLoadingProgress());
    EXPECT_TRUE(Global::Instance()->Web()->IsPendingRequest());

    Global::Instance()->Web()->SendPendingRequest();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return passEnded() && !loads.empty(); }));
    EXPECT_EQ(downloads, std::vector<bool>{true});
    EXPECT_EQ(loads, std::vector<bool>{true});
    EXPECT_TRUE(manager.IsDataLoadingComplete());
    // The query sent again met the normal reply, as the failing route was used up, so no second
    // error record came in.
    EXPECT_EQ(exceptions.size(), 1u);
}

// The release-data export against the local server, over a data folder of three tables whose
// bodies carry text around their rows, into a resource folder of the test's own.
class ReleaseDataExportTest : public HostBootTest {
protected:
    // Serves tables "t12", "t57" and "t3" of those versions, in that order, with the fixture
    // routes given.
    std::string serveThreeTables(const std::string& routes = {}) {
        // Unlike serve(), this builds the folder in place and starts the server on it directly.
        // The returned path is the live folder, and a test that deletes a file there changes what
        // is served.
        servedData.push_back(std::make_unique<testing_support::TempDir>());
        const std::string dir = servedData.back()->path();
        fs::copy(kServerData + "schema", dir + "schema", fs::copy_options::recursive);
        fs::create_directories(dir + "tables");
        std::string manifest = "{\"tables\": [";
        // The highest version stands in the middle, so an export that took the first or the last
        // one would write 12 or 3 where 57 is right.
        for (const int version : {12, 57, 3}) {
            const std::string name = "t" + std::to_string(version);
            // The letters around the rows have to be cut off by the export: version 12 is served
            // as xx[{"idx": 12}]yy and expected back as [{"idx": 12}].
            std::ofstream(dir + "tables/" + name + ".json") << "xx" << rowsOf(version) << "yy";
            manifest += (version == 12 ? "" : ", ") + std::string("{\"name\": \"") + name +
                        "\", \"version\": " + std::to_string(version) + ", \"file\": \"" + name + ".json\"}";
        }
        // The manifest and the routes are written before the server starts, because the manifest
        // is read at that time and not again.
        std::ofstream(dir + "manifest.json") << manifest << "]}";
        if (!routes.empty()) std::ofstream(dir + "routes.json") << routes;
        server = startServer(dir, serverLog);
        return dir;
    }

    static std::string rowsOf(int version) { return "[{\"idx\": " + std::to_string(version) + "}]"; }

    // Launches on a resource root of the test's own, whose build_data/ holds a stale copy.
    void launch() {
        fs::create_directories(resources.path() + "build_data");
        // One old file inside build_data and one file next to it show how far the export's
        // clearing goes: the first must disappear, the second must stay.
        std::ofstream(resources.path() + "build_data/stale.txt") << "old";
        std::ofstream(resources.path() + "beside.txt") << "kept";
        host = std::make_unique<HostBoot>(options(server->baseUrl(), resources.path()), progress);
        ASSERT_TRUE(host->launch());
    }

    // Starts the export and waits for its end; false while it has not ended.
    bool exportData() {
        // Calls the game manager directly, so the answer can be told apart from an export that has
        // not ended: result stays empty until the callback comes.
        GameManager::getInstance().ReleaseDataLoadStart([this](bool ok) { result = ok; });
        return support::pumpMainThreadUntil([this] { return result.has_value(); });
    }

    // Exported files are enciphered, the version file included, so their text is compared after
    // decryption.
    std::string exported(const std::string& file) const {
        return ZubAes256::Decrypt(readFile(resources.path() + "build_data/" + file));
    }

    testing_support::TempDir resources;
    std::unique_ptr<HostBoot> host;
    std::optional<bool> result;
};

TEST_F(ReleaseDataExportTest, WritesEveryTableEncipheredAndTheHighestVersion) {
    serveThreeTables();
    launch();
    const BootOutcome outcome = host->exportReleaseData();
    ASSERT_TRUE(outcome.ok) << outcome.errorTitle << ": " << outcome.errorMessage << "\n" << progress.str();

    // The names are sorted as text, which puts "t3" before "t57". The list is complete, so it also
    // shows that stale.txt is gone.
    EXPECT_EQ(filesIn(resources.path() + "build_data"),
              (std::vector<std::string>{"build_data_version.txt", "t12.txt", "t3.txt", "t57.txt"}));
    for (const int version : {12, 57, 3}) {
        EXPECT_EQ(exported("t" + std::to_string(version) + ".txt"), rowsOf(version)) << version;
    }
    EXPECT_EQ(exported("build_data_version.txt"), "57");
    EXPECT_EQ(readFile(resources.path() + "beside.txt"), "kept");
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());

    // Asked as of version 0; every address the reply gave is on this server.
    std::vector<std::string> downloads = tableDownloads();
    std::sort(downloads.begin(), downloads.end());
    EXPECT_EQ(downloads,
              (std::vector<std::string>{"GET /tables/t12.json -> 200", "GET /tables/t3.json -> 200",
                                        "GET /tables/t57.json -> 200"}));
    // Asked with version 0, the server counts versions 12, 57 and 3 as newer, and so offers the
    // whole set.
    EXPECT_NE(serverLog.str().find("GET /v0/gameData/table/getGameTableUpperVersion/0 "), std::string::npos);
}

TEST_F(ReleaseDataExportTest, AFailedWriteEndsTheExportWithoutAVersionFile) {
    serveThreeTables();
    launch();
    // Once the folder is emptied, the second table's file cannot be made.
    GameManager::getInstance().ReleaseDataLoadStart([this](bool ok) { result = ok; });
    // A folder with the name of the file to be written makes opening that file fail. It is made
    // after the export has started, because the export first empties build_data and would clear it
    // away.
    fs::create_directories(resources.path() + "build_data/t57.txt");
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return result.has_value(); }));

    EXPECT_FALSE(*result);
    EXPECT_EQ(GameManager::getInstance().getLoadErrorMessage(), "[t57] File Writing Failed");
    // The tables are written in the order of the reply: t12 is already there, t57 fails, and t3 is
    // not reached. The version file comes last, so a folder without one marks an export that did
    // not finish.
    EXPECT_EQ(exported("t12.txt"), rowsOf(12));
    EXPECT_FALSE(fs::exists(resources.path() + "build_data/build_data_version.txt"));
    EXPECT_FALSE(fs::exists(resources.path() + "build_data/t3.txt"));
    // The loading popup stays open after this failure, whereas the successful export leaves it
    // closed.
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(ReleaseDataExportTest, AnAnswerOtherThan200WritesNothing) {
    const std::string served = serveThreeTables();
    // The manifest was read at the start; the files are read at each request.
    fs::remove(served + "tables/t12.json");
    launch();
    ASSERT_TRUE(exportData());

    EXPECT_FALSE(*result);
    EXPECT_EQ(GameManager::getInstance().getLoadErrorMessage(), "[t12] File Download Failed");
    // Empty means that stale.txt is gone as well: a failed export does not bring back what the
    // folder held before.
    EXPECT_TRUE(filesIn(resources.path() + "build_data").empty());
    EXPECT_EQ(readFile(resources.path() + "beside.txt"), "kept");
}

// A version reply offering a name that is no file name, or an address that is not plain HTTP:
// the export refuses it before it downloads anything.
struct RefusedEntry {
    // Both texts are pasted into a JSON string as they stand, so an entry must not contain quotes
    // or backslashes.
    const char* name;
    const char* url;
};

class ReleaseDataRefusalTest : public ReleaseDataExportTest,
                               public testing::WithParamInterface<RefusedEntry> {};

TEST_P(ReleaseDataRefusalTest, RefusesTheReplyAndWritesNothing) {
    const RefusedEntry entry = GetParam();
    // The first entry offered is sound and the second is the one under test. That t12 is not
    // written either shows that one bad entry refuses the whole reply.
    serveThreeTables(
        std::string(
            R"({"routes": [{"method": "GET", "path": "v0/gameData/table/getGameTableUpperVersion",)") +
        R"( "parameters": 1, "status": 200, "reply": "proto_getGameTableUpperVersion", "body": {"tables": [)" +
        R"({"version": 12, "name": "t12", "url": "http://127.0.0.1:9/tables/t12.json"},)" +
        R"({"version": 57, "name": ")" + entry.name + R"(", "url": ")" + entry.url + R"("}]}}]})");
    launch();
    ASSERT_TRUE(exportData());

    EXPECT_FALSE(*result);
    // The message carries the name just as the reply gave it: "../t3" gives "[../t3] File Download
    // Failed".
    EXPECT_EQ(GameManager::getInstance().getLoadErrorMessage(),
              std::string("[") + entry.name + "] File Download Failed");
    EXPECT_TRUE(filesIn(resources.path() + "build_data").empty());
    EXPECT_EQ(serverLog.str().find("GET /tables/"), std::string::npos);
}

// Each entry is wrong in one field alone. The first three pair a bad name with a plain HTTP
// address and the last pairs a good name with another scheme, so a refusal can be put down to that
// field.
INSTANTIATE_TEST_SUITE_P(Entries, ReleaseDataRefusalTest,
                         testing::Values(RefusedEntry{"../t3", "http://127.0.0.1:9/tables/t3.json"},
                                         RefusedEntry{"t 3", "http://127.0.0.1:9/tables/t3.json"},
                                         RefusedEntry{"", "http://127.0.0.1:9/tables/t3.json"},
                                         RefusedEntry{"t3", "file:///etc/passwd"}));

}  // namespace

/*
 * Brings the stored game tables up to date and then starts the thread that loads them.
 * StartDataFileLoading picks the table version to start from and asks the server what is newer;
 * the reply becomes downloadList, each file is fetched and stored, and the last one to arrive
 * leads to endedDownload. The list, the counter and the callbacks are shared by the whole pass, so
 * answers carry the value of downloadPass they were sent under and are dropped once it has moved
 * on. The new version is stored only after every file has been written.
 */
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/pipeline/table_dispatch.h"
#include "data/pipeline/table_file.h"
#include "data/pipeline/table_replies.h"
#include "data/player_state.h"
#include "net/frame/message_frame.h"
#include "net/global.h"
#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/net/http_client.h"
#include "toolkit/zub_aes256.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kTableVersionKey = "dt";
// What an unset "dt" reads as, and what a device that takes the packaged copies stores.
constexpr const char* kBaseTableVersion = "9295";
constexpr const char* kPackagedVersionFile = "build_data/build_data_version.txt";
constexpr long kStatusOk = 200;

WebClient& web() { return *Global::Instance()->Web(); }

// The version is kept as text; a device with none stored reads the base version.
std::int32_t storedTableVersion() {
    return ZubUtils::toInt(ZubUtils::UserDefaultString(kTableVersionKey, kBaseTableVersion, false, true));
}

// Flushed at once, so the version on disk does not lag behind the files it describes.
void storeTableVersion(const std::string& version) {
    ZubUtils::UserDefaultString(kTableVersionKey, version, true, true);
    platform::UserDefault::getInstance().flush();
}

}  // namespace

// The packaged version file is enciphered. A missing file goes through the same path as empty
// text, with no error raised here.
std::int32_t GameManager::packagedTableVersion() const {
    const std::optional<std::string> text =
        platform::FileUtils::getInstance().getContents(kPackagedVersionFile);
    return ZubUtils::toInt(ZubAes256::Decrypt(text.value_or(std::string())));
}

void GameManager::StartDataFileLoading(bool full, ProgressCallback downProgress,
                                       CompleteCallback downComplete, ProgressCallback loadProgress,
                                       CompleteCallback loadComplete) {
    // A call during a running pass returns without touching the lists or the stored callbacks, and
    // the new callbacks are not told.
    if (dataLoadingProgress.load()) return;
    dataLoadingProgress.store(true);
    dataLoadingComplete.store(false);
    if (full) InitAllData();
    loadList.clear();
    downloadList.clear();
    ++downloadPass;
    fullLoad = full;
    SetDataLoadingCallbacks(std::move(downProgress), std::move(downComplete), std::move(loadProgress),
                            std::move(loadComplete));

    const std::int32_t packaged = packagedTableVersion();
    const std::int32_t stored = storedTableVersion();
    tableVersion = stored;
    // The packaged copies win a tie: the downloaded files are then no newer than they are.
    if (stored <= packaged) {
        // With 9300 stored and 9300 packaged, the pass starts from 9300, the downloaded folder is
        // deleted and the base version is stored. A stored 9301 would keep the folder and start
        // from 9301.
        tableVersion = packaged;
        storeTableVersion(kBaseTableVersion);
        platform::FileUtils::getInstance().removeDirectory(TableFile::dataFolder());
    }
    web().SetHeaderTableVersion(static_cast<std::uint32_t>(tableVersion));

    // Version 0 asks for every table once, after the player chose to reload the data.
    PlayerState& user = PlayerState::get();
    const bool everyTable = user.getIsReLoadData();
    if (everyTable) user.setIsReLoadData(false);
    // Only the request carries "0"; tableVersion keeps its value and is raised by the entries of
    // the reply.
    const std::string version = everyTable ? std::string("0") : std::to_string(tableVersion);
    MessageFrame::send(
        TableReplies::kUpperVersion, {version},
        [this](const VerifiedReply<proto::proto_getGameTableUpperVersion>& reply) {
            recvDataFileLoading(TableReplies::entriesOf(*reply));
        },
        queryOptions("getGameTableUpperVersion"));
}

// Storing "0" lets any packaged version of 0 or more win the comparison, so the downloaded folder
// is removed and the pass starts over from the packaged tables, with the same callbacks as before.
void GameManager::RetryDataFileLoading() {
    storeTableVersion("0");
    StartDataFileLoading(fullLoad, downProgressCallback, downCompleteCallback, loadProgressCallback,
                         loadCompleteCallback);
}

// The callbacks keep the bare pointer `reply`, so it must outlive the request; the callers pass
// string literals.
MessageOptions GameManager::queryOptions(const char* reply) {
    // Both end the pass, so a retry can start another; a later pass ignores them.
    const std::uint32_t pass = downloadPass;
    MessageOptions options;
    options.refused = [this, pass, reply] {
        if (pass == downloadPass) failReply(reply);
    };
    options.dropped = [this, pass, reply] {
        if (pass == downloadPass) failQuery(reply);
    };
    return options;
}

void GameManager::recvDataFileLoading(const std::vector<structData>& entries) {
    // Every entry is accepted before the first request goes out, so one refused entry ends the
    // pass with nothing fetched.
    for (const structData& entry : entries) {
        if (!addDownload(entry)) return;
    }
    // With nothing newer to fetch, loading starts directly, without a download completion.
    if (downloadList.empty()) {
        endedDownload();
    } else {
        startDownload();
    }
}

bool GameManager::addDownload(const structData& entry) {
    // The name becomes a file name; a table without a loader is still fetched, and its rows ignored.
    if (!TableFile::isTableName(entry.name) || !TableReplies::isDownloadAddress(entry.url)) {
        platform::Log::error(ZubUtils::format("table download refused: \"%s\" from \"%s\"",
                                              TableReplies::printable(entry.name),
                                              TableReplies::printable(entry.url)));
        failDownload(entry.name, "[%s] File Download Failed");
        return false;
    }
    downloadList.push_back(entry);
    loadList.push_back(entry.name);
    // Keeps the highest version seen: from 9300, entries of 9302 and 9301 leave 9302.
    if (entry.version > tableVersion) tableVersion = entry.version;
    return true;
}

void GameManager::startDownload() {
    downloadedCount = 0;
    callDownProgressCallback(0, static_cast<int>(downloadList.size()));
    for (const structData& entry : downloadList) download(entry.url, entry.name);
}

void GameManager::download(const std::string& url, const std::string& name) {
    auto request = std::make_shared<platform::HttpRequest>();
    request->setUrl(url);
    request->setMethod(platform::HttpMethod::Get);
    const std::uint32_t pass = downloadPass;
    // The name is captured by value, since the list it came from may be cleared by a later pass
    // before the answer arrives.
    request->setResponseHandler([this, name, pass](platform::HttpClient& client,
                                                   const std::shared_ptr<platform::HttpResponse>& response) {
        if (pass == downloadPass) downloadCallback(client, response, name);
    });
    platform::HttpClient::getInstance().send(std::move(request));
}

void GameManager::downloadCallback(platform::HttpClient&,
                                   const std::shared_ptr<platform::HttpResponse>& response,
                                   const std::string& name) {
    if (!response || response->responseCode() != kStatusOk) {
        failDownload(name, "[%s] File Download Failed");
        return;
    }
    const std::vector<char>& bytes = response->body();
    const std::string_view body(bytes.data(), bytes.size());
    // A body that starts with a zero byte counts as empty, whatever follows it.
    if (body.substr(0, body.find('\0')).empty()) {
        failDownload(name, "[%s] File Download Failed");
        return;
    }
    if (!TableFile::store(name, TableFile::cutToRows(body))) {
        failDownload(name, "[%s] File Writing Failed");
        return;
    }
    // Only stored files are counted. If one of three fails, the count stops at 2, the total is
    // never reached, and neither the version is stored nor loading started.
    ++downloadedCount;
    const int total = static_cast<int>(downloadList.size());
    callDownProgressCallback(downloadedCount, total);
    if (downloadedCount != total) return;
    storeTableVersion(std::to_string(tableVersion));
    web().SetHeaderTableVersion(static_cast<std::uint32_t>(tableVersion));
    // Posted before the loading thread starts, so the caller hears of the finished download before
    // any load notification.
    callDownCompleteCallback(true);
    endedDownload();
}

// `why` is a format with a single %s, which takes the table name.
void GameManager::failDownload(const std::string& name, const char* why) {
    loadErrorTitle = ZubUtils::format("[%s] Error", name);
    loadErrorMessage.assign(ZubUtils::format(why, name));
    callDownCompleteCallback(false);
}

void GameManager::failReply(const char* reply) {
    loadErrorTitle = ZubUtils::format("[%s] Data Error", reply);
    loadErrorMessage.assign(ZubUtils::format("[%s] is Parse Error", reply));
    callDownCompleteCallback(false);
}

void GameManager::failQuery(const char* reply) {
    loadErrorTitle = ZubUtils::format("[%s] Error", reply);
    loadErrorMessage.assign(ZubUtils::format("[%s] Request Failed", reply));
    callDownCompleteCallback(false);
}

void GameManager::endedDownload() {
    // A full load reads every table, downloaded or not; a refresh reads just the names already in
    // loadList.
    if (fullLoad) loadList = fullTableList();
    callLoadProgressCallback(0, static_cast<int>(loadList.size()));
    // The last pass's thread has posted its end already; at most its return is waited for.
    WaitForLoadingThread();
    // Set before the thread exists, so the thread's own reset to false cannot be overwritten. The
    // wait above matters too: assigning to a std::thread that is still joinable ends the program.
    loadingThreadPosting = true;
    try {
        loadingThread = std::thread([this] {
            loadingThreadCallback();
            loadingThreadPosting = false;
        });
    } catch (const std::system_error& error) {
        loadingThreadPosting = false;
        platform::Log::error(ZubUtils::format("table loading thread not started: %s", error.what()));
        loadErrorTitle = "[loading] Error";
        loadErrorMessage.assign("[loading] Thread Not Started");
        callLoadCompleteCallback(0);
    }
}

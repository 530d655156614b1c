/*
 * Exports the server's tables as encrypted text files into the release folder, followed by a
 * version file. ReleaseDataLoadStart empties the folder and asks for the table list,
 * releaseDataLoading checks the entries, and then one request goes out per entry, whose answer
 * writes one file. The steps share the ReleaseDataExport state. Each request keeps the pass number
 * it was sent under, so answers to an ended or replaced pass are ignored. Success and failure both
 * finish in releaseDataEnd.
 */
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/pipeline/release_data_export.h"
#include "data/pipeline/table_file.h"
#include "data/pipeline/table_replies.h"
#include "net/frame/message_frame.h"
#include "net/global.h"
#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/net/http_client.h"
#include "toolkit/zub_aes256.h"
#include "toolkit/zub_utils.h"

namespace {

namespace release_proto = GameWeb::Document::Protocol::Definition;

constexpr long kReleaseStatusOk = 200;
constexpr const char* kReleaseVersionFile = "build_data_version.txt";

WebClient& releaseWeb() { return *Global::Instance()->Web(); }

}  // namespace

void GameManager::SetReleaseDataOverlay(std::function<void(bool shown)> overlay) {
    releaseData->overlay = std::move(overlay);
}

void GameManager::ReleaseDataLoadStart(CompleteCallback done) {
    ReleaseDataExport& state = *releaseData;
    // A new number disowns the requests of an earlier pass that are still under way: their
    // handlers compare the number they captured with this one and do nothing.
    ++state.pass;
    state.running = true;
    state.done = std::move(done);
    // Emptied, unlike the pipeline's list, so an export never downloads a pass's leftovers again.
    state.downloads.clear();
    state.written = 0;

    const std::string folder = TableFile::releaseFolder();
    // Tested before the removal below, because every path of the export is built by appending to
    // this folder.
    if (folder.empty()) {
        platform::Log::error("release-data export: no resource folder to write build_data/ into");
        releaseDataFail("build_data", "[%s] File Writing Failed");
        return;
    }
    // Only the fixed folder of the packaged copies is ever removed.
    platform::FileUtils::getInstance().removeDirectory(folder);
    if (state.overlay) state.overlay(true);

    // The highest entry version is gathered into tableVersion later, so it has to start from 0.
    // The same 0 goes out in the header and in the request.
    tableVersion = 0;
    releaseWeb().SetHeaderTableVersion(0);
    // Copied for the handlers, since the member moves on as soon as this pass ends or another
    // starts.
    const std::uint32_t pass = state.pass;
    MessageOptions options;
    options.refused = [this, pass] {
        if (pass == releaseData->pass) releaseDataFail("getGameTableUpperVersion", "[%s] is Parse Error");
    };
    options.dropped = [this, pass] {
        if (pass == releaseData->pass) releaseDataFail("getGameTableUpperVersion", "[%s] Request Failed");
    };
    MessageFrame::send(
        TableReplies::kUpperVersion, {std::to_string(tableVersion)},
        [this, pass](const VerifiedReply<release_proto::proto_getGameTableUpperVersion>& reply) {
            if (pass == releaseData->pass) releaseDataLoading(TableReplies::entriesOf(*reply));
        },
        std::move(options));
}

// Checks the whole list before the first download starts, so a single refused entry ends the pass
// with no file written.
void GameManager::releaseDataLoading(const std::vector<structData>& entries) {
    ReleaseDataExport& state = *releaseData;
    for (const structData& entry : entries) {
        // The name becomes a file name in the folder, and the address is fetched as it is.
        if (!TableFile::isTableName(entry.name) || !TableReplies::isDownloadAddress(entry.url)) {
            platform::Log::error(ZubUtils::format("release-data export refused \"%s\" from \"%s\"",
                                                  TableReplies::printable(entry.name),
                                                  TableReplies::printable(entry.url)));
            releaseDataFail(entry.name, "[%s] File Download Failed");
            return;
        }
        // Keeps the highest version: entries with versions 3, 7 and 5 leave 7, which is the number
        // the version file gets.
        if (entry.version > tableVersion) tableVersion = entry.version;
        state.downloads.push_back(entry);
    }
    if (state.downloads.empty()) {
        // Nothing to write: a version file alone would claim copies the folder does not hold.
        platform::Log::error("release-data export: the server offered no tables");
        releaseDataFail("getGameTableUpperVersion", "[%s] File Download Failed");
        return;
    }
    releaseDataLoadStartDownload();
}

// Sends the requests one after another without waiting for answers. The list is already complete
// here, so the count in releaseDataLoadDownloadCallback is compared with its final size.
void GameManager::releaseDataLoadStartDownload() {
    releaseData->written = 0;
    for (const structData& entry : releaseData->downloads) releaseDataLoadDownload(entry.url, entry.name);
}

void GameManager::releaseDataLoadDownload(const std::string& url, const std::string& name) {
    auto request = std::make_shared<platform::HttpRequest>();
    request->setUrl(url);
    request->setMethod(platform::HttpMethod::Get);
    const std::uint32_t pass = releaseData->pass;
    // The name is captured by value, as the caller's string may be gone when the answer arrives.
    // It is also what ties the answer to its output file.
    request->setResponseHandler([this, name, pass](platform::HttpClient& client,
                                                   const std::shared_ptr<platform::HttpResponse>& response) {
        // One failed table ends the pass, so the answers of the other tables that come in
        // afterwards are dropped here and write nothing.
        if (pass == releaseData->pass && releaseData->running)
            releaseDataLoadDownloadCallback(client, response, name);
    });
    platform::HttpClient::getInstance().send(std::move(request));
}

void GameManager::releaseDataLoadDownloadCallback(platform::HttpClient&,
                                                  const std::shared_ptr<platform::HttpResponse>& response,
                                                  const std::string& name) {
    // Only a table the server sent as such is written: an error page is no table.
    if (!response || response->responseCode() != kReleaseStatusOk) {
        // A missing response is logged as status -1.
        platform::Log::error(ZubUtils::format("release-data export: \"%s\" answered status %d", name,
                                              response ? static_cast<int>(response->responseCode()) : -1));
        releaseDataFail(name, "[%s] File Download Failed");
        return;
    }
    const std::vector<char>& bytes = response->body();
    const std::string_view body(bytes.data(), bytes.size());
    // Only the text before the first NUL counts. A body without a NUL is taken whole, while an
    // empty body or one that starts with a NUL is refused.
    if (body.substr(0, body.find('\0')).empty()) {
        releaseDataFail(name, "[%s] File Download Failed");
        return;
    }
    ReleaseDataExport& state = *releaseData;
    const std::string folder = TableFile::releaseFolder();
    // The body is cut to its rows first and encrypted second, as the cut works on plain text. The
    // name passed isTableName in releaseDataLoading before it became part of this path.
    if (!ZubUtils::WriteTextFile(folder + name + ".txt", ZubAes256::Encrypt(TableFile::cutToRows(body)))) {
        platform::Log::error(ZubUtils::format("release-data export: cannot write %s%s.txt", folder, name));
        releaseDataFail(name, "[%s] File Writing Failed");
        return;
    }
    ++state.written;
    // Answers may come in any order, so files are counted rather than names. With three entries,
    // the first two answers return here and the third goes on to write the version file, which
    // therefore exists only after each entry has been written.
    if (state.written != static_cast<int>(state.downloads.size())) return;
    if (!ZubUtils::WriteTextFile(folder + kReleaseVersionFile,
                                 ZubAes256::Encrypt(std::to_string(tableVersion)))) {
        platform::Log::error(
            ZubUtils::format("release-data export: cannot write %s%s", folder, kReleaseVersionFile));
        releaseDataFail("build_data_version", "[%s] File Writing Failed");
        return;
    }
    if (state.overlay) state.overlay(false);
    releaseDataEnd(true);
}

// The files written before stay; the overlay stays up, as the export did not finish.
void GameManager::releaseDataFail(const std::string& name, const char* why) {
    // Reported before the pass is closed, because releaseDataEnd hands control to the caller's
    // callback.
    failDownload(name, why);
    releaseDataEnd(false);
}

// Closes the state before the callback runs and moves the callback into a local, so it may start a
// new export that stores its own callback without replacing the one being executed.
void GameManager::releaseDataEnd(bool ok) {
    ReleaseDataExport& state = *releaseData;
    state.running = false;
    // Makes the remaining requests stale at once: a pass that ran as 5 leaves 6 here, and the next
    // start takes 7.
    ++state.pass;
    if (CompleteCallback done = std::move(state.done)) done(ok);
}

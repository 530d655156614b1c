/*
 * Provides the server replies and the fixture for running table loading end to end on one machine.
 * A test lays out packaged or downloaded files, routes replies, calls start, and then pumps the
 * main thread until the recorded events show an end. The manager, file utilities, language, user
 * data and main thread queue are shared by the whole process, so setup and teardown both reset
 * them. A loading pass and its requests must end before the fixture's folders and server are
 * destroyed.
 */
#pragma once
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/pipeline/table_dispatch.h"
#include "game_data_generated.h"
#include "net/global.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/runtime/director.h"
#include "platform/runtime/main_thread_queue.h"
#include "state/user_info.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/temp_dir.h"
#include "toolkit/language.h"
#include "toolkit/zub_aes256.h"
#include "toolkit/zub_utils.h"

namespace pipeline_test {

namespace proto = GameWeb::Document::Protocol::Definition;

// The size is passed explicitly because a flatbuffer holds zero bytes, which would cut a C string
// short. The builder must be finished first; the returned string is a copy and outlives it.
inline std::string bufferText(const flatbuffers::FlatBufferBuilder& fbb) {
    return {reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize()};
}

inline std::string upperVersionReply(const std::vector<GameManager::structData>& entries) {
    flatbuffers::FlatBufferBuilder fbb(256);
    std::vector<flatbuffers::Offset<proto::proto_gameTableInfo>> infos;
    // Every entry is built before the reply that holds it, as flatbuffers do not allow a table to
    // be started inside another.
    for (const GameManager::structData& entry : entries) {
        infos.push_back(proto::Createproto_gameTableInfoDirect(fbb, entry.version, entry.name.c_str(),
                                                               entry.url.c_str()));
    }
    fbb.Finish(proto::Createproto_getGameTableUpperVersionDirect(fbb, &infos));
    return bufferText(fbb);
}

// Here the table list is absent, whereas upperVersionReply with no entries writes a list of length
// zero. A reader sees null in one case and an empty vector in the other.
inline std::string noTablesReply() {
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_getGameTableUpperVersion(fbb));
    return bufferText(fbb);
}

inline std::string languageReply(std::optional<GameManager::structData> entry) {
    flatbuffers::FlatBufferBuilder fbb(256);
    // Without an entry the offset stays zero, which leaves the field out, and the reader gets null
    // for it.
    flatbuffers::Offset<proto::proto_gameTableInfo> info;
    if (entry)
        info = proto::Createproto_gameTableInfoDirect(fbb, entry->version, entry->name.c_str(),
                                                      entry->url.c_str());
    fbb.Finish(proto::Createproto_getLanguageDataTable(fbb, info));
    return bufferText(fbb);
}

inline support::ScriptedReply ok(std::string body) {
    support::ScriptedReply reply;
    reply.body = std::move(body);
    return reply;
}

inline support::ScriptedReply status(int code) {
    support::ScriptedReply reply;
    reply.status = code;
    return reply;
}

// A device with its own writable folder and packaged resources, the web client pointed at a
// loopback server, and the pipeline's notifications written down as they reach the main thread.
class PipelineTest : public ::testing::Test {
protected:
    static constexpr const char* kVersionPath = "/v0/gameData/table/getGameTableUpperVersion/";

    void SetUp() override {
        // The root has to be saved before it is replaced, or teardown would restore the temporary
        // folder.
        savedRoot = files.getResourceRoot();
        files.setResourceRoot(resources.path());
        queue.clear();
        resetManager();
        Language::SetTextTable(0, {});
        platform::Director::getInstance()->setDisplayStats(false);
        web().SetBaseUrl(server.baseUrl());
        web().SetHeader(0, "1.0.0", "aos", 0, 0);
        // Teardown requests this path through fence, so the route has to stay in place for the
        // whole test.
        server.route("GET", "/fence", ok(""));
    }

    void TearDown() override {
        // A pass the test left running ends before its folders and server go.
        manager.WaitForLoadingThread();
        // Every file request still on its way is answered before the server and folders go.
        fence();
        // What is still queued is dropped and not run: the callbacks from start point at this
        // fixture, which is about to be destroyed.
        queue.clear();
        resetManager();
        Language::SetTextTable(0, {});
        UserInfo::getInstance().setIsReLoadData(false);
        UserInfo::getInstance().clearAdsDrawRewardTaken();
        platform::Director::getInstance()->setDisplayStats(false);
        files.setResourceRoot(savedRoot);
    }

    // The callbacks go first because they capture the fixture while the manager outlives it. The
    // flags, the load list and the tables follow, so a test starts as if nothing had been loaded.
    void resetManager() {
        manager.SetDataLoadingCallbacks({}, {}, {}, {});
        manager.SetDataLoadingProgress(false);
        manager.SetDataLoadingComplete(false);
        manager.SetLoadList({});
        GameManager::InitAllData();
    }

    static WebClient& web() { return *Global::Instance()->Web(); }

    // The web client and the file downloads share the HTTP client's one queue: once a request sent
    // last is answered, every earlier one has been handled.
    void fence() {
        bool answered = false;
        web().SendDirectRead("fence", std::vector<std::string>{}, [&answered](const char*, std::size_t) {
            answered = true;
            return true;
        });
        // A failed fatal assertion leaves just this helper, not the test that called it; the same
        // holds for writeFile and runUntilEnded.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return answered; }));
        // What the last answers' handlers posted.
        queue.drain();
    }

    static void writeFile(const std::string& path, const std::string& content) {
        // The parent folders are made first, so callers may name a file in a folder that does not
        // exist yet.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(platform::FileUtils::getInstance().writeStringToFile(content, path));
    }

    // Packaged tables lie enciphered under build_data in the resource root. The path is joined
    // without a separator, so the folder's own path has to end in one.
    void package(const std::string& name, const std::string& json) {
        writeFile(resources.path() + "build_data/" + name + ".txt", ZubAes256::Encrypt(json));
    }
    // Every table of the full list, "[]" unless given; `except` is left out.
    void packageAll(const std::string& except = {}) {
        for (const std::string& name : fullTableList()) {
            if (name != except) package(name, "[]");
        }
    }
    void packageVersion(const std::string& version) {
        writeFile(resources.path() + "build_data/build_data_version.txt", ZubAes256::Encrypt(version));
    }
    // Downloaded tables lie under data in the writable folder, in the same enciphered form as
    // packaged ones. A test can give both copies different rows to see which is loaded.
    void storeDownloaded(const std::string& name, const std::string& json) {
        writeFile(writable.path() + "data/" + name + ".txt", ZubAes256::Encrypt(json));
    }
    // The deciphered stored copy, or "<missing>".
    std::string downloaded(const std::string& name) {
        const std::optional<std::string> file =
            platform::FileUtils::getInstance().getContents(writable.path() + "data/" + name + ".txt");
        return file ? ZubAes256::Decrypt(*file) : "<missing>";
    }

    static void setStoredVersion(const std::string& version) {
        // The version must end up enciphered, since storedVersion deciphers what it reads.
        ZubUtils::UserDefaultString("dt", version, true, true);
    }
    // The deciphered "dt", or "<unset>".
    static std::string storedVersion() {
        // The key is tested first so that a version that was not stored can be told from an empty
        // one.
        platform::UserDefault& store = platform::UserDefault::getInstance();
        return store.hasKey("dt") ? ZubAes256::Decrypt(store.getStringForKey("dt")) : "<unset>";
    }

    // This address and the route in serveFile must name the same path: "setting" becomes
    // files/setting.json in both.
    std::string fileUrl(const std::string& name) const {
        return server.baseUrl() + "files/" + name + ".json";
    }
    void serveFile(const std::string& name, support::ScriptedReply reply) {
        server.route("GET", "/files/" + name + ".json", std::move(reply));
    }
    // The version is the last part of the path, so a query sent with another version does not
    // reach this reply.
    void answerVersionQuery(const std::string& version, const std::string& body) {
        server.route("GET", kVersionPath + version, ok(body));
    }

    // The four callbacks are turned into short texts in one list, such as "down 1/3", "down ok" or
    // "load failed", so a test can compare the order across both phases.
    void start(bool full) {
        manager.StartDataFileLoading(
            full, [this](int done, int total) { note("down " + progress(done, total)); },
            [this](bool success) { note(std::string("down ") + (success ? "ok" : "failed")); },
            [this](int done, int total) { note("load " + progress(done, total)); },
            [this](bool success) { note(std::string("load ") + (success ? "ok" : "failed")); });
    }

    // Runs the main thread until a notification ends the pass for the caller.
    void runUntilEnded() {
        ASSERT_TRUE(support::pumpMainThreadUntil([this] { return ended(); })) << describe();
    }
    // A finished download is no end, because loading follows it; a failed one is. The whole
    // history is searched, so a test that runs a second pass must clear the events first, or this
    // is true at once.
    bool ended() const {
        for (const std::string& event : events) {
            if (event == "load ok" || event == "load failed" || event == "down failed") return true;
        }
        return false;
    }
    std::string describe() const {
        std::string all;
        for (const std::string& event : events) all += event + "; ";
        return all;
    }

    std::vector<support::RecordedRequest> requestsTo(const std::string& prefix) const {
        std::vector<support::RecordedRequest> found;
        for (const support::RecordedRequest& request : server.requests()) {
            // Searching backwards from position 0 can match just at the start, so this tests the
            // prefix without scanning the path.
            if (request.path.rfind(prefix, 0) == 0) found.push_back(request);
        }
        return found;
    }

    void note(std::string event) { events.push_back(std::move(event)); }
    static std::string progress(int done, int total) {
        return std::to_string(done) + "/" + std::to_string(total);
    }

    GameManager& manager = GameManager::getInstance();
    platform::FileUtils& files = platform::FileUtils::getInstance();
    platform::MainThreadQueue& queue = platform::MainThreadQueue::getInstance();
    // Members are destroyed in reverse order: the events first, then the server, then both
    // folders. A callback that ran after teardown would write to a destroyed list.
    testing_support::WritableDir writable;
    testing_support::TempDir resources;
    support::LoopbackServer server;
    std::string savedRoot;
    std::vector<std::string> events;
};

}  // namespace pipeline_test

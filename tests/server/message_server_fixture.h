#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "collection_store.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "game_server.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "platform/net/http_client.h"
#include "platform/runtime/director.h"
#include "platform/runtime/main_thread_queue.h"
#include "progress_store.h"
#include "server/noon_clock.h"
#include "server/sample_data_folder.h"
#include "server/settled_server.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"
#include "support/temp_dir.h"
#include "toolkit/language.h"

// The game's messages against the local server in this process: the transport signed in as
// player 123, a fresh player store, and the reports and screen calls the handlers make recorded.
class MessageServerFixture : public testing::Test {
protected:
    static constexpr std::uint32_t kUser = 123;
    // More frames than any flow of the game's start takes.
    static constexpr int kMostFrames = 2000;

    void SetUp() override {
        Language::SetTextTable(0, {{"common_1004", "Error %d"},
                                   {"common_1070", "Claimed"},
                                   {"common_2722", "No lap"},
                                   {"common_1135", "Claimed before"},
                                   {"common_994", "Ticket"},
                                   {"common_1007", "Not used"}});
        loader_kit::reset();
        PacketManager::getInstance()->setFailureShow([this](const ResultTexts::Report& report) {
            reports.push_back(report.title + "|" + report.text);
        });
        MessageScreens& screens = PacketManager::screens();
        installedScreens = screens;
        installedGate = PacketManager::getInstance()->getSceneGate();
        PacketManager::getInstance()->setSceneGate([this] { return sceneUp; });
        screens.mainSceneExists = [this] { return sceneUp; };
        screens.toast = [this](const std::string& text) { reports.push_back("|" + text); };
        screens.fittedToast = [this](const std::string& text) { reports.push_back("fitted|" + text); };
        screens.showLoading = [this] { calls.push_back("showLoading"); };
        screens.hideLoading = [this] { calls.push_back("hideLoading"); };
        screens.setMailAlarm = [this](bool on) { calls.push_back(on ? "mailAlarm" : "mailAlarmOff"); };
        screens.refreshWorldMapLapTime = [this] { calls.push_back("worldMap"); };
        screens.drawMiniMap = [this] { calls.push_back("miniMap"); };
        screens.setLaptimeUI = [this] { calls.push_back("lapTimeUI"); };
        screens.sendOfflineHuntReward = [this] { calls.push_back("offlineHunt"); };
        screens.addEventQuestCount = [this](int type, int key, int kind, int amount) {
            calls.push_back("eventQuest " + std::to_string(type) + " " + std::to_string(key) + " " +
                            std::to_string(kind) + " " + std::to_string(amount));
        };
        screens.addInternQuestCount = [this](int type, int key, int kind, int amount) {
            calls.push_back("internQuest " + std::to_string(type) + " " + std::to_string(key) + " " +
                            std::to_string(kind) + " " + std::to_string(amount));
        };
        UserInfo::getInstance().setUserIdx(static_cast<int>(kUser));
    }

    void TearDown() override {
        if (server) server->stop();
        PacketManager::screens() = installedScreens;
        PacketManager::getInstance()->setSceneGate(installedGate);
        PacketManager::getInstance()->setFailureShow({});
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(0);
        // The advert times' read sets every kind the server answers, not only those a case checks.
        for (int type = 0; type < UserInfo::kContentsTimers; ++type) user.setTimer(type, 0, 0, 0);
        Global::Close();
        loader_kit::reset();
        Language::SetTextTable(0, {});
    }

    // The server's time when a test sets one before start(); else noon of today, running on.
    ServerClock clock;

    // Starts the server; what the store holds before that, seed() writes.
    void start() {
        std::string error;
        std::optional<DataFolder> folder = DataFolder::open(sample.path(), error);
        ASSERT_TRUE(folder) << error;
        server = std::make_unique<GameServer>(std::move(*folder), log, clock ? clock : server_testing::noonClock());
        ASSERT_TRUE(server->start(0)) << server->error();
        WebClient& web = *Global::Instance()->Web();
        web.SetBaseUrl(server->baseUrl());
        web.SetHeader(kUser, "1.0.0", "aos", 9295, 4242);
    }

    std::unique_ptr<PlayerStore> openStore() {
        std::string error;
        std::unique_ptr<PlayerStore> store =
            PlayerStore::open(std::filesystem::path(sample.path()) / "players.sqlite", error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    // Player 123's resource record with that gold and gems, the other values those of a new player
    // of level 1 with a bag and a storage of 100.
    void seedPlayer(unsigned int gold, unsigned int gems) {
        std::unique_ptr<PlayerStore> store = openStore();
        ASSERT_TRUE(store);
        const std::string sql = "INSERT INTO player_resources VALUES (123, 77, " + std::to_string(gold) + ", " +
                                std::to_string(gems) + ", 1, 0, 100, 0, 100, 0, 0, 30, 20, 0, 2, 1, 0, 0)";
        EXPECT_TRUE(store->run([&sql](sqlite3* db) {
            return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        }));
    }

    // Player 123's currencies and capacities as the server keeps them.
    CollectionStore::Holdings holdings() {
        std::unique_ptr<PlayerStore> store = openStore();
        return CollectionStore(*store).holdings(kUser).value_or(CollectionStore::Holdings{});
    }

    // Sends through `send(callback)` and waits for the callback; false when it never came.
    template <class Send>
    bool answered(Send send) {
        bool called = false;
        send([&called](const char*) { called = true; });
        return support::pumpMainThreadUntil([&called] { return called; });
    }
    // Sends the same way and lets every reply arrive; true when the callback never ran.
    template <class Send>
    bool neverAnswered(Send send) {
        bool called = false;
        send([&called](const char*) { called = true; });
        return settle() && !called;
    }

    // Until nothing more can arrive: every request the server received is answered and every reply
    // handled; false when that did not come.
    bool settle() { return server_testing::settled(server.get()); }
    // Zero-length frames and replies until `done` holds, checked after every drain. A frame comes
    // only once every reply so far is handled, so the frames fall between the replies alike on a
    // fast and on a loaded machine.
    bool framesUntil(const std::function<bool()>& done) {
        for (int frames = 0; frames < kMostFrames; ++frames) {
            if (!support::pumpMainThreadUntil([&] { return done() || server_testing::nothingInFlight(server.get()); }))
                return false;
            if (done()) return true;
            platform::Director::getInstance()->step(0.0f);
        }
        return false;
    }
    // Frames and replies until a frame starts nothing, for what must not happen.
    bool framesSettle() {
        for (int frames = 0; frames < kMostFrames; ++frames) {
            if (!settle()) return false;
            platform::Director::getInstance()->step(0.0f);
            if (platform::HttpClient::getInstance().getRequestsInFlight() == 0 &&
                platform::MainThreadQueue::getInstance().pendingCount() == 0)
                return settle();
        }
        return false;
    }

    // The log lines of the requests answered, once the server has stopped: its workers write the
    // log, so it is read only when they are done.
    std::vector<std::string> stoppedLog() {
        server->stop();
        std::vector<std::string> lines;
        std::istringstream in(log.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // How many answered requests were of that method and path.
    static std::size_t countOf(const std::vector<std::string>& lines, const std::string& methodAndPath) {
        std::size_t count = 0;
        for (const std::string& line : lines) {
            if (line.find(methodAndPath + " ") != std::string::npos) ++count;
        }
        return count;
    }

    testing_support::WritableDir writable;
    server_testing::SampleDataFolder sample;
    std::ostringstream log;
    std::unique_ptr<GameServer> server;
    std::vector<std::string> reports;
    std::vector<std::string> calls;
    // What the layers registered at start, put back after the test.
    MessageScreens installedScreens;
    std::function<bool()> installedGate;
    // Whether the main scene and the HUD count as shown.
    bool sceneUp = true;
};

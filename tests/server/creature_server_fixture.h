#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "creature_store.h"
#include "data_folder.h"
#include "game_server.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "player_store.h"
#include "server/sample_data_folder.h"
#include "state/player_fixture.h"
#include "support/main_thread_pump.h"

// The player state against the local server in this process: the test's player exists in the
// server's store under user index 123 and the header carries it; the screens the handlers reach
// are recorded in `calls`.
class CreatureServerFixture : public PlayerFixture {
protected:
    static constexpr std::uint32_t kUser = 123;

    void SetUp() override {
        PlayerFixture::SetUp();
        if (const std::string routes = fixtureRoutes(); !routes.empty()) sample.writeRoutes(routes);
        std::string error;
        std::optional<DataFolder> folder = DataFolder::open(sample.path(), error);
        ASSERT_TRUE(folder) << error;
        playerFile = folder->playerFile();
        server = std::make_unique<GameServer>(std::move(*folder), log);
        ASSERT_TRUE(server->start(0)) << server->error();
        addPlayer(kUser, "creature-player");
        store = PlayerStore::open(playerFile, error);
        ASSERT_TRUE(store) << error;
        creatures = std::make_unique<CreatureStore>(*store);
        web().SetBaseUrl(server->baseUrl());
        web().SetHeader(kUser, "1.0.0", "aos", 9295, 4242);
        MessageScreens& screens = PacketManager::screens();
        installedScreens = screens;
        screens.drawTopInfo = [this] { calls.push_back("topInfo"); };
        screens.refreshBattleTeam = [this] { calls.push_back("battleTeam"); };
        screens.redrawZazidudiTab = [this] { calls.push_back("sealTab"); };
        screens.addDailyQuestCount = [this](int type, int amount) {
            calls.push_back("daily " + std::to_string(type) + " " + std::to_string(amount));
        };
        screens.addZuvuvorPassQuestCount = [this](int type, int amount) {
            calls.push_back("pass " + std::to_string(type) + " " + std::to_string(amount));
        };
        user().setPortraitCheck([this](int condition, int value, int extra) {
            portraits.push_back(std::to_string(condition) + " " + std::to_string(value) + " " +
                                std::to_string(extra));
        });
    }
    void TearDown() override {
        PacketManager::screens() = installedScreens;
        PacketManager::getInstance()->setSceneGate({});
        Global::Close();
        PlayerFixture::TearDown();
    }

    // Replies the server itself never gives, put in front of its own routes.
    virtual std::string fixtureRoutes() const { return {}; }

    static WebClient& web() { return *Global::Instance()->Web(); }

    // Accounts get their user index from the store; the test wants a known one.
    void addPlayer(std::uint32_t userIndex, const std::string& account) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(playerFile.c_str(), &db), SQLITE_OK);
        const std::string insert = "INSERT INTO players (user_index, account_id, server) VALUES (" +
                                   std::to_string(userIndex) + ", '" + account + "', 1)";
        EXPECT_EQ(sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    // Runs the send and waits for its callback; false when it never came.
    bool answered(const std::function<void(const PacketManager::ReplyCallback&)>& send) {
        bool called = false;
        send([&](const char*) { called = true; });
        return support::pumpMainThreadUntil([&] { return called; });
    }

    bool portraitTested(const std::string& test) const {
        return std::find(portraits.begin(), portraits.end(), test) != portraits.end();
    }

    std::vector<std::string> logLines() {
        server->stop();
        return server_testing::logLinesOf(log.str());
    }

    server_testing::SampleDataFolder sample;
    std::filesystem::path playerFile;
    std::ostringstream log;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<PlayerStore> store;
    std::unique_ptr<CreatureStore> creatures;
    std::vector<std::string> calls;
    // The portrait conditions tested, as "condition value extra"; the state's own goods and item
    // changes test theirs too.
    std::vector<std::string> portraits;
    MessageScreens installedScreens;
};

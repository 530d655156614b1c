#pragma once
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "data_folder.h"
#include "game_server.h"
#include "net/global.h"
#include "net/messages/packet_manager.h"
#include "player_store.h"
#include "server/noon_clock.h"
#include "server/sample_data_folder.h"
#include "server/settled_server.h"
#include "state/player_fixture.h"
#include "support/main_thread_pump.h"

// The player state against the local server in this process: the test's player exists in the
// server's store under user index 123 and the header carries it.
class PlayerServerFixture : public PlayerFixture {
protected:
    static constexpr std::uint32_t kUser = 123;

    void SetUp() override {
        PlayerFixture::SetUp();
        if (const std::string routes = fixtureRoutes(); !routes.empty()) sample.writeRoutes(routes);
        std::string error;
        std::optional<DataFolder> folder = DataFolder::open(sample.path(), error);
        ASSERT_TRUE(folder) << error;
        playerFile = folder->playerFile();
        server = std::make_unique<GameServer>(std::move(*folder), log, server_testing::noonClock());
        ASSERT_TRUE(server->start(0)) << server->error();
        addPlayer(kUser, "server-player");
        store = PlayerStore::open(playerFile, error);
        ASSERT_TRUE(store) << error;
        web().SetBaseUrl(server->baseUrl());
        web().SetHeader(kUser, "1.0.0", "aos", 9295, 4242);
    }
    void TearDown() override {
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

    // Heroes the server's store holds for the test's player, as a summon would have left them.
    void ownHeroes(std::initializer_list<std::uint32_t> ids) const {
        CollectionStore collection(*store);
        for (const std::uint32_t id : ids) ASSERT_TRUE(collection.saveHero(kUser, {id, 1, 1}));
    }

    // Runs the send and waits for its callback, whose reply pointer must be set.
    void answered(const std::function<void(const PacketManager::ReplyCallback&)>& send) {
        bool called = false;
        send([&](const char* reply) {
            EXPECT_NE(reply, nullptr);
            called = true;
        });
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return called; }));
    }

    // Until nothing more can arrive: every request the server received is answered and every reply
    // handled; false when that did not come.
    bool settle() { return server_testing::settled(server.get()); }

    std::vector<std::string> logLines() {
        server->stop();
        return server_testing::logLinesOf(log.str());
    }

    server_testing::SampleDataFolder sample;
    std::filesystem::path playerFile;
    std::ostringstream log;
    std::unique_ptr<GameServer> server;
    std::unique_ptr<PlayerStore> store;
};

/*
 * Runs the account and resource routes against a real local server and checks what a player's
 * record holds when it is made, read again or refused. Most tests create accounts over HTTP, read
 * the record back as a FlatBuffer and compare it with the default PlayerResource. Restarts between
 * reads show that the record comes from the store and not from memory. One test opens an old store
 * file directly, and the last goes through the game's own client, which fills the shared UserInfo.
 */
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "account_generated.h"
#include "data/loader_kit.h"
#include "data_folder.h"
#include "game_server.h"
#include "net/global.h"
#include "net/messages/packet_manager_resource.h"
#include "player_store.h"
#include "server/account_requests.h"
#include "server/sample_data_folder.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "support/temp_dir.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using server_testing::accountBody;
using server_testing::nicknameBody;
using server_testing::openSampleFolder;
using server_testing::SampleDataFolder;

// The resource record of a 200 reply; empty for any other answer or a body that is not one.
std::optional<std::string> resourceBody(const httplib::Result& result) {
    if (!result || result->status != 200) return std::nullopt;
    // The body is checked before any field is read, because GetRoot follows the offsets in the
    // bytes without checking them. The null argument means that no file identifier is expected.
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(result->body.data()),
                                   result->body.size());
    if (!verifier.VerifyBuffer<proto::proto_userResource>(nullptr)) return std::nullopt;
    return result->body;
}

// The reference points into the string's own bytes, so the string must outlive it and must have
// passed resourceBody() first.
const proto::proto_userResource& resourceOf(const std::string& body) {
    return *flatbuffers::GetRoot<proto::proto_userResource>(body.data());
}

class ResourceRoutesTest : public server_testing::RestartableServerTest {
protected:
    // Global and UserInfo are shared by the whole process, so what the login test puts there would
    // otherwise reach later tests.
    void TearDown() override {
        Global::Close();
        UserInfo& info = UserInfo::getInstance();
        info.setUserId("");
        info.setUserIdx(0);
        info.setNickname("");
        info.setLocalLeaderEquip(0);
        info.zuvuvorDungeonFails.clear();
        loader_kit::reset();
    }

    // An empty nickname skips the second request and leaves the account unnamed.
    void createAccount(const std::string& id, const std::string& nickname) {
        ASSERT_EQ(post("/v0/user/account", accountBody(id))->status, 200);
        if (!nickname.empty()) {
            ASSERT_EQ(post("/v0/user/resource", nicknameBody(id, nickname))->status, 200);
        }
    }

    // The caller must percent-encode the id: the account "acc 1" is read as "acc%201".
    httplib::Result read(const std::string& encodedId) {
        return client->Get("/v6/user/resource/" + encodedId);
    }
};

TEST_F(ResourceRoutesTest, NewAccountStartsFromTheStartValuesAndKeepsItsRecord) {
    createAccount("acc 1", "");
    const std::optional<std::string> first = resourceBody(read("acc%201"));
    ASSERT_TRUE(first);
    const proto::proto_userResource& fresh = resourceOf(*first);
    // The expected values come from a default PlayerResource, so the test follows a change of the
    // start values.
    const PlayerResource start;
    EXPECT_GT(fresh.user_index(), 0);
    EXPECT_GT(fresh.login_token(), 0);
    EXPECT_EQ(fresh.account_level(), start.accountLevel);
    EXPECT_EQ(fresh.inventory_base(), start.inventoryBase);
    EXPECT_EQ(fresh.storage_base(), start.storageBase);
    EXPECT_EQ(fresh.field_x(), start.fieldX);
    EXPECT_EQ(fresh.field_y(), start.fieldY);
    EXPECT_EQ(fresh.field_dungeon_idx(), start.fieldDungeonIdx);
    ASSERT_NE(fresh.nickname(), nullptr);
    EXPECT_EQ(fresh.nickname()->str(), "");
    ASSERT_NE(fresh.bought_products(), nullptr);
    EXPECT_EQ(fresh.bought_products()->size(), 0u);

    // A returning player finds the same account, named now, across a restart of the server.
    ASSERT_EQ(post("/v0/user/resource", nicknameBody("acc 1", "Aria"))->status, 200);
    restart();
    const std::optional<std::string> again = resourceBody(read("acc%201"));
    ASSERT_TRUE(again);
    // "fresh" still points into "first", which is why that string is kept across the restart.
    EXPECT_EQ(resourceOf(*again).user_index(), fresh.user_index());
    EXPECT_EQ(resourceOf(*again).nickname()->str(), "Aria");
    EXPECT_EQ(resourceOf(*again).account_level(), start.accountLevel);
    EXPECT_GT(resourceOf(*again).login_token(), 0);
    // The log shows neither the account id nor the token.
    server->stop();
    // The path carries the id encoded and the POST bodies carry it plain, so both spellings are
    // searched for.
    EXPECT_EQ(log.str().find("acc%201"), std::string::npos) << log.str();
    EXPECT_EQ(log.str().find("acc 1"), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("GET /v6/user/resource/(hidden) -> 200"), std::string::npos) << log.str();
}

TEST_F(ResourceRoutesTest, ANewAccountStandsOnTheTileOfTheStartTown) {
    // An account made before the start town was set keeps where it stood.
    createAccount("early", "");
    ASSERT_TRUE(resourceBody(read("early")));
    const PlayerResource start;
    // Two tiles name index 101 and only the one with f_type 2 is the town, so a match on the index
    // alone could give (4, 6) instead of (4, 7).
    sample.addFile("worldmap.json", R"([{"x": 4, "y": 6, "f_type": 1, "f_idx": 101},
                                        {"x": 4, "y": 7, "f_type": 2, "f_idx": 101},
                                        {"x": 9, "y": 9, "f_type": 2, "f_idx": 102}])");
    const struct {
        const char* what;
        const char* settings;
        int dungeon;
        int x;
        int y;
    } cases[] = {
        {"town 101's own tile, not a field that names it", R"([{"idx": "start_town_idx", "value": 101}])", 0, 4, 7},
        {"another town", R"([{"idx": "start_town_idx", "value": 102}])", 0, 9, 9},
        {"a town with no tile", R"([{"idx": "start_town_idx", "value": 103}])", start.fieldDungeonIdx, start.fieldX,
         start.fieldY},
        {"no start town", "[]", start.fieldDungeonIdx, start.fieldX, start.fieldY},
    };
    int made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sample.addFile("server_setting.json", c.settings);
        // The restart lets the server start with the settings file just written.
        restart();
        // Each case needs a new account, because an existing one keeps its place, as the "early"
        // account shows on every pass.
        const std::string id = "new" + std::to_string(made++);
        createAccount(id, "");
        const std::optional<std::string> body = resourceBody(read(id));
        ASSERT_TRUE(body);
        EXPECT_EQ(resourceOf(*body).field_dungeon_idx(), c.dungeon);
        EXPECT_EQ(resourceOf(*body).field_x(), c.x);
        EXPECT_EQ(resourceOf(*body).field_y(), c.y);
        const std::optional<std::string> early = resourceBody(read("early"));
        ASSERT_TRUE(early);
        EXPECT_EQ(resourceOf(*early).field_x(), start.fieldX);
        EXPECT_EQ(resourceOf(*early).field_y(), start.fieldY);
    }
}

TEST_F(ResourceRoutesTest, UnknownOrUnusableAccountIdsAreRefused) {
    // The id closes a quoted SQL value and adds a DROP statement, which would take effect if the
    // server pasted ids into its SQL text.
    createAccount("x'); DROP TABLE players; --", "");
    const struct {
        const char* what;
        std::string path;
        int status;
    } cases[] = {
        {"unknown account", "/v6/user/resource/nobody", 404},
        {"no account id", "/v6/user/resource", 404},
        {"two path parts", "/v6/user/resource/a/b", 404},
        {"long account id", "/v6/user/resource/" + std::string(129, 'a'), 400},
    };
    for (const auto& c : cases) {
        const httplib::Result result = client->Get(c.path);
        // Without an answer there is no status to read, so the test stops here.
        ASSERT_TRUE(result) << c.what;
        EXPECT_EQ(result->status, c.status) << c.what;
    }
    // The hostile id is a plain value: its account is found and the table is still there.
    EXPECT_TRUE(resourceBody(read("x%27%29%3B%20DROP%20TABLE%20players%3B%20--")));
}

TEST_F(ResourceRoutesTest, StoreOfTheFirstVersionIsBroughtUpToDateWithItsAccounts) {
    const testing_support::TempDir dir;
    const std::string file = dir.path() + "players.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Builds a version 1 store by hand, with the players table alone. Its account has a name but
    // no resource values, so opening the store must add what readResource() needs without losing
    // the row.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE players (user_index INTEGER PRIMARY KEY AUTOINCREMENT,"
                           " account_id TEXT NOT NULL UNIQUE, server INTEGER NOT NULL,"
                           " nickname TEXT NOT NULL DEFAULT '');"
                           "INSERT INTO players (account_id, server, nickname) VALUES ('old', 2, 'Vet');"
                           "PRAGMA user_version = 1;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The hand-made connection is closed before the store opens the same file.
    sqlite3_close(db);
    std::string error;
    const std::unique_ptr<PlayerStore> store = PlayerStore::open(file, error);
    ASSERT_NE(store, nullptr) << error;
    const std::optional<PlayerResource> resource = store->readResource("old", 99);
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->account.nickname, "Vet");
    // The token passed to readResource() comes back as the record's login token, so a second read
    // with 100 gives 100 and not the earlier 99.
    EXPECT_EQ(resource->loginToken, 99);
    EXPECT_EQ(store->readResource("old", 100)->loginToken, 100);
    // Reading an unknown id gives an empty result.
    EXPECT_FALSE(store->readResource("new", 1));
}

TEST_F(ResourceRoutesTest, LoginReadFillsThePlayerFromTheServerForNewAndReturningAccounts) {
    createAccount("acc-2", "Bo");
    WebClient& web = *Global::Instance()->Web();
    web.SetBaseUrl(server->baseUrl());
    web.SetHeader(0, "1.0.0", "aos", 9295, 0);
    int exceptions = 0;
    // Counts the client's exceptions, so a failure during either login shows at the end even if an
    // answer still came.
    web.SetException([&exceptions](const GameWeb::data_onException&) { ++exceptions; });
    UserInfo& info = UserInfo::getInstance();
    info.setUserId("acc-2");

    std::vector<int> userIndexes;
    // The first pass is the account's first login and the second is a return after a restart.
    for (int login = 0; login < 2; ++login) {
        bool answered = false;
        PacketManager::Resource::readUserResource([&answered](const char*) { answered = true; });
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return answered; })) << login;
        // By the time the callback has run, UserInfo must already hold the reply's values.
        userIndexes.push_back(info.getUserIdx());
        EXPECT_EQ(info.getNickname(), "Bo") << login;
        EXPECT_EQ(info.getAccountLevel(), PlayerResource().accountLevel) << login;
        EXPECT_EQ(info.inventoryBase, PlayerResource().inventoryBase) << login;
        // After the login, the query string sent with requests must carry the index the server
        // gave.
        EXPECT_NE(web.makeHeaderQueryString().find("&&useridx=" + std::to_string(info.getUserIdx()) + "&&"),
                  std::string::npos);
        restart();
        // The client is given the restarted server's address again before the next login.
        web.SetBaseUrl(server->baseUrl());
    }
    EXPECT_GT(userIndexes[0], 0);
    // The same index on both passes shows that the return found the old account and did not make
    // another.
    EXPECT_EQ(userIndexes[0], userIndexes[1]);
    EXPECT_EQ(exceptions, 0);
}

}  // namespace

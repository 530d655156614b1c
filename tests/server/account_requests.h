#pragma once
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "account_generated.h"
#include "data_folder.h"
#include "game_server.h"
#include "server/noon_clock.h"
#include "server/sample_data_folder.h"
#include "support/finished_buffer.h"

namespace server_testing {

// The bodies of the account messages, as the client sends them.
inline std::string membershipBody(const std::string& id) {
    return support::finishedBuffer([&](auto& fbb) {
        return GameWeb::Document::Protocol::Definition::Createproto_checkUserMembershipDirect(
            fbb, id.c_str(), "", "phone", "");
    });
}

inline std::string accountBody(const std::string& id) {
    return support::finishedBuffer([&](auto& fbb) {
        return GameWeb::Document::Protocol::Definition::Createproto_createUserAccountDirect(
            fbb, 0, id.c_str(), "PELKIN", "", "phone", "aos", "1.0.0");
    });
}

inline std::string nicknameBody(const std::string& id, const std::string& nickname) {
    return support::finishedBuffer([&](auto& fbb) {
        return GameWeb::Document::Protocol::Definition::Createproto_createUserNicknameDirect(
            fbb, id.c_str(), nickname.c_str());
    });
}

// The sample folder opened as the server opens its data folder; throws when it cannot be.
inline DataFolder openSampleFolder(const SampleDataFolder& sample) {
    std::string error;
    std::optional<DataFolder> folder = DataFolder::open(sample.path(), error);
    if (!folder) throw std::runtime_error(error);
    return std::move(*folder);
}

// A server over a sample folder that can be stopped and started again on the same folder, with a
// client to it.
class RestartableServerTest : public testing::Test {
protected:
    void SetUp() override { restart(); }

    void restart() {
        client.reset();
        server.reset();
        server = std::make_unique<GameServer>(openSampleFolder(sample), log, clock);
        ASSERT_TRUE(server->start(0)) << server->error();
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
        client->set_connection_timeout(5);
        client->set_read_timeout(5);
    }

    httplib::Result post(const std::string& path, const std::string& body,
                         const std::string& query = "?server=2") {
        return client->Post((path + query).c_str(), body, "application/octet-stream");
    }

    SampleDataFolder sample;
    std::ostringstream log;
    // One clock for every start, running on through a restart as the one server's would.
    ServerClock clock = noonClock();
    std::unique_ptr<GameServer> server;
    std::unique_ptr<httplib::Client> client;
};

}  // namespace server_testing

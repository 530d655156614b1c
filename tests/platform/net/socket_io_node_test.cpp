// The socket client and its WebSocket against the project's own chat counterpart (server/chat)
// run by Node.js, over real loopback sockets. Skipped, with the reason, where node or the
// counterpart's npm packages are not installed (scripts/deps installs both).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/net/socket_io_client.h"
#include "platform/net/websocket_transport.h"
#include "support/chat_counterpart.h"
#include "support/main_thread_pump.h"
#include "support/platform_test.h"
#include "support/socket_server_double.h"
#include "support/temp_dir.h"

namespace {

using platform::SocketIOClient;

// The real WebSocket, counting the server's pings on their way to the client.
class PingCountingTransport : public platform::SocketTransport {
public:
    void open(const std::string& url, Listener listener) override {
        listener.received = [this, inner = std::move(listener.received)](const std::string& text) {
            if (text == "2") ++pings;
            if (inner) inner(text);
        };
        socket_.open(url, std::move(listener));
    }
    void send(const std::string& text) override { socket_.send(text); }
    void setSilenceLimit(int milliseconds) override { socket_.setSilenceLimit(milliseconds); }
    void close() override { socket_.close(); }

    int pings = 0;

private:
    platform::WebSocketTransport socket_{SocketIOClient::kMaxPayloadBytes};
};

class SocketIONodeTest : public support::PlatformTest {
protected:
    // Starts the counterpart; skips the test where it cannot run here. A test goes on only when
    // `url` is set.
    void startChat(std::vector<std::string> extra = {}) {
        if (const std::optional<std::string> why = support::ChatCounterpart::missing()) GTEST_SKIP() << *why;
        chat = std::make_unique<support::ChatCounterpart>(folder.path() + "chat.log", std::move(extra));
        ASSERT_TRUE(chat->start()) << "the chat counterpart did not start";
        url = chat->url();
    }

    testing_support::TempDir folder;
    std::unique_ptr<support::ChatCounterpart> chat;
    std::string url;
};

TEST_F(SocketIONodeTest, TheChatCounterpartConfirmsJoinsAndRelays) {
    startChat();
    if (url.empty()) return;
    auto delegate = std::make_shared<support::RecordingSocketDelegate>();
    std::vector<std::string> confirmations;
    std::vector<std::string> joined;
    std::vector<std::string> messages;
    std::vector<std::string> acks;
    auto client = SocketIOClient::connect(url, delegate);
    client->on("connectserver", [&](SocketIOClient&, const std::string& p) { confirmations.push_back(p); });
    client->on("joinchatroom", [&](SocketIOClient&, const std::string& p) { joined.push_back(p); });
    client->on("chatmessage", [&](SocketIOClient&, const std::string& p) { messages.push_back(p); });

    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !confirmations.empty() || !delegate->errors.empty(); }));
    ASSERT_TRUE(delegate->errors.empty()) << delegate->errors.front();
    EXPECT_EQ(delegate->connects, 1);
    EXPECT_EQ(confirmations, std::vector<std::string>{"{\"result\":true}"});

    client->emit("joinchatroom", "Global-1");
    // The counterpart acknowledges whether it took a line: one of a room not joined it refuses.
    const auto ack = [&acks](SocketIOClient&, const std::string& p) { acks.push_back(p); };
    client->emit("chatmessage", "{\"channel\":\"en-1\",\"message\":\"x\"}", ack);
    // The server's own names are refused from a player, so nobody forges a broadcast.
    client->emit("chatmessage", "{\"channel\":\"Global-1\",\"message\":\"x\",\"name\":\"[SYSTEM]\"}", ack);
    client->emit("chatmessage", "{\"channel\":\"Global-1\",\"message\":\"say \\\"hi\\\"\",\"name\":\"Hero1\",\"emblem1\":-1}", ack);
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [&] { return (!messages.empty() && acks.size() == 3) || !delegate->errors.empty(); }));
    EXPECT_EQ(acks, (std::vector<std::string>{"{\"result\":false}", "{\"result\":false}", "{\"result\":true}"}));
    ASSERT_EQ(messages.size(), 1u);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0], "[]");
    EXPECT_NE(messages[0].find("\"message\":\"say \\\"hi\\\"\""), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("\"emblem1\":-1"), std::string::npos) << messages[0];

    // A join afterwards gets the kept line back.
    client->emit("joinchatroom", "Global-1");
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return joined.size() == 2 || !delegate->errors.empty(); }));
    EXPECT_NE(joined[1].find("Hero1"), std::string::npos) << joined[1];
    client->disconnect();
    EXPECT_TRUE(delegate->errors.empty());
}

TEST_F(SocketIONodeTest, PingsAreAnsweredSoTheLinkOutlivesTheServersPingTimeOut) {
    // The server pings every 250 ms and drops a client whose pong takes longer than that.
    startChat({"--ping", "250"});
    if (url.empty()) return;
    auto delegate = std::make_shared<support::RecordingSocketDelegate>();
    auto transport = std::make_shared<PingCountingTransport>();
    std::vector<std::string> joined;
    auto client = SocketIOClient::connect(url, delegate, transport);
    client->on("joinchatroom", [&](SocketIOClient&, const std::string& p) { joined.push_back(p); });
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [&] { return transport->pings >= 6 || delegate->closes > 0 || !delegate->errors.empty(); }));
    EXPECT_EQ(delegate->closes, 0);
    ASSERT_TRUE(delegate->errors.empty()) << delegate->errors.front();
    EXPECT_EQ(client->state(), SocketIOClient::State::Connected);
    client->emit("joinchatroom", "Global-1");
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !joined.empty() || !delegate->errors.empty(); }));
    EXPECT_EQ(joined, std::vector<std::string>{"[]"});
}

TEST_F(SocketIONodeTest, ADroppedSocketIsALoggedFailureThatTheStateShows) {
    startChat();
    if (url.empty()) return;
    auto delegate = std::make_shared<support::RecordingSocketDelegate>();
    auto client = SocketIOClient::connect(url, delegate);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return delegate->connects == 1 || !delegate->errors.empty(); }));
    ASSERT_EQ(client->state(), SocketIOClient::State::Connected);

    // A TLS socket to a server that speaks none does not open: its handshake fails.
    auto tlsDelegate = std::make_shared<support::RecordingSocketDelegate>();
    auto tls = SocketIOClient::connect("https" + url.substr(4), tlsDelegate);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !tlsDelegate->errors.empty(); }));
    EXPECT_EQ(tls->state(), SocketIOClient::State::Failed);
    EXPECT_NE(tls->failure().find("did not open"), std::string::npos) << tls->failure();

    chat->stop();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !delegate->errors.empty() || delegate->closes > 0; }));
    EXPECT_EQ(delegate->closes, 0);
    ASSERT_EQ(delegate->errors.size(), 1u);
    EXPECT_EQ(client->state(), SocketIOClient::State::Failed);
    EXPECT_NE(client->failure().find("dropped"), std::string::npos) << client->failure();

    // Nobody listens any more: a new connection is refused, which fails it too.
    auto refusedDelegate = std::make_shared<support::RecordingSocketDelegate>();
    auto refused = SocketIOClient::connect(url, refusedDelegate);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !refusedDelegate->errors.empty(); }));
    EXPECT_EQ(refused->state(), SocketIOClient::State::Failed);
    EXPECT_NE(refused->failure().find("did not open"), std::string::npos) << refused->failure();
}

TEST_F(SocketIONodeTest, TheSocketFailsOnASilentServerAndOnAMessageBeyondItsLimit) {
    startChat();
    if (url.empty()) return;
    const std::string socketUrl = "ws" + url.substr(4) + "socket.io/?EIO=4&transport=websocket";
    // The counterpart sends its opening at once, then nothing until its first ping 25 s later.
    const struct {
        const char* name;
        std::size_t maxBytes;
        int silenceMs;
        const char* failure;
    } cases[] = {
        {"silent", SocketIOClient::kMaxPayloadBytes, 200, "the server sent nothing for 200 ms"},
        {"too long", 16, 0, "the socket dropped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::WebSocketTransport socket(c.maxBytes);
        std::vector<std::string> received;
        std::vector<std::string> failures;
        bool opened = false;
        platform::SocketTransport::Listener listener;
        listener.opened = [&] { opened = true; };
        listener.received = [&](const std::string& text) { received.push_back(text); };
        listener.failed = [&](const std::string& message) { failures.push_back(message); };
        listener.closed = [&](const std::string& reason) { failures.push_back("closed: " + reason); };
        socket.open(socketUrl, std::move(listener));
        socket.setSilenceLimit(c.silenceMs);
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !failures.empty(); }));
        EXPECT_TRUE(opened);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].rfind(c.failure, 0), 0u) << failures[0];
        if (c.maxBytes > 16) {
            ASSERT_EQ(received.size(), 1u);
            EXPECT_EQ(received[0].front(), '0');
        } else {
            EXPECT_TRUE(received.empty());
        }
    }
}

}  // namespace

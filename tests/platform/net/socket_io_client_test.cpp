#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/net/socket_io_client.h"
#include "support/platform_test.h"
#include "support/polling_server_double.h"

namespace {

using platform::SocketIOClient;
using support::PollingServerDouble;

using RecordingDelegate = support::RecordingSocketDelegate;

class SocketIOClientTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        client = SocketIOClient::connect("http://127.0.0.1:7000", delegate, server);
        client->on("news", [this](SocketIOClient&, const std::string& payload) { received.push_back(payload); });
    }

    // The opening, the namespace join and its confirmation.
    void connectFully() {
        ASSERT_TRUE(server->openSession());
        server->acceptSends();
        ASSERT_TRUE(server->confirmNamespace());
        ASSERT_EQ(client->state(), SocketIOClient::State::Connected);
    }

    std::shared_ptr<PollingServerDouble> server = std::make_shared<PollingServerDouble>();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<SocketIOClient> client;
    std::vector<std::string> received;
};

TEST_F(SocketIOClientTest, OpensTheSessionJoinsTheNamespaceAndExchangesEvents) {
    ASSERT_EQ(server->exchanges().size(), 1u);
    EXPECT_EQ(server->exchanges()[0].url, "http://127.0.0.1:7000/socket.io/?EIO=4&transport=polling");
    ASSERT_TRUE(server->openSession("abc-1"));
    // The namespace join goes out beside the first poll of the session.
    ASSERT_EQ(server->posted(), std::vector<std::string>{"40"});
    EXPECT_EQ(server->exchanges().back().url, "http://127.0.0.1:7000/socket.io/?EIO=4&transport=polling&sid=abc-1");
    EXPECT_EQ(server->open("GET"), 1u);
    server->acceptSends();

    client->emit("news", "too early");
    EXPECT_EQ(server->posted().size(), 1u);
    ASSERT_TRUE(server->confirmNamespace());
    EXPECT_EQ(delegate->connects, 1);

    // A text argument arrives as its text, any other JSON as its compact form.
    ASSERT_TRUE(server->answer("GET", 200, "42[\"news\",\"say \\\"hi\\\"\"]\x1e" "42[\"news\",{\"a\": [1, 2]}]"));
    EXPECT_EQ(received, (std::vector<std::string>{"say \"hi\"", "{\"a\":[1,2]}"}));

    // One send at a time: what is emitted meanwhile goes out together once the first is answered.
    client->emit("news", "one");
    client->emit("news", "two \\ \"three\"");
    client->emit("news", "four");
    EXPECT_EQ(server->open("POST"), 1u);
    server->acceptSends();
    EXPECT_EQ(server->emitted(), (std::vector<PollingServerDouble::Emitted>{
                                     {"news", "one"}, {"news", "two \\ \"three\""}, {"news", "four"}}));
    EXPECT_EQ(server->posted().back(), "42[\"news\",\"two \\\\ \\\"three\\\"\"]\x1e" "42[\"news\",\"four\"]");
}

TEST_F(SocketIOClientTest, AnswersPingsWithPongsAndKeepsPolling) {
    connectFully();
    ASSERT_TRUE(server->answer("GET", 200, "2"));
    EXPECT_EQ(server->posted().back(), "3");
    EXPECT_EQ(server->open("GET"), 1u);
    ASSERT_TRUE(server->answer("GET", 200, "6"));
    EXPECT_EQ(server->open("GET"), 1u);
    EXPECT_TRUE(delegate->errors.empty());
}

TEST_F(SocketIOClientTest, AnOpeningThatDoesNotCheckFailsTheConnection) {
    const struct {
        long status;
        const char* body;
    } cases[] = {
        {500, "0{\"sid\":\"a\",\"pingInterval\":1,\"pingTimeout\":1}"},
        {-1, ""},
        {200, ""},
        {200, "4{\"sid\":\"a\",\"pingInterval\":1,\"pingTimeout\":1}"},
        {200, "0not json"},
        {200, "0[]"},
        {200, "0{\"pingInterval\":1,\"pingTimeout\":1}"},
        {200, "0{\"sid\":\"\",\"pingInterval\":1,\"pingTimeout\":1}"},
        {200, "0{\"sid\":7,\"pingInterval\":1,\"pingTimeout\":1}"},
        {200, "0{\"sid\":\"a\",\"pingTimeout\":1}"},
        {200, "0{\"sid\":\"a\",\"pingInterval\":-5,\"pingTimeout\":1}"},
        {200, "0{\"sid\":\"a&x=1\",\"pingInterval\":1,\"pingTimeout\":1}"},
    };
    for (const auto& c : cases) {
        auto server = std::make_shared<PollingServerDouble>();
        auto delegate = std::make_shared<RecordingDelegate>();
        auto client = SocketIOClient::connect("http://127.0.0.1:7000/", delegate, server);
        ASSERT_TRUE(server->answer("GET", c.status, c.body)) << c.body;
        EXPECT_EQ(delegate->errors.size(), 1u) << c.body;
        EXPECT_EQ(client->state(), SocketIOClient::State::Closed) << c.body;
        // Nothing more is asked of a server that failed its opening.
        EXPECT_EQ(server->exchanges().size(), 1u) << c.body;
    }
}

TEST_F(SocketIOClientTest, PacketsThatDoNotCheckAreSkippedAndTheConnectionGoesOn) {
    connectFully();
    const char* bad[] = {
        "",                          // empty
        "9",                         // unknown Engine.IO type
        "4",                         // empty message
        "42",                        // no arguments
        "42not json",
        "42{\"news\":1}",            // no array
        "42[]",                      // no name
        "42[7,\"x\"]",               // a name that is no text
        "42/admin,[\"news\",\"x\"]",  // another namespace
        "42/,",                      // a namespace and nothing
        "43[\"news\"]",              // acknowledgement never asked for
        "45-[\"news\",{}]",          // binary
        "40{\"sid\":\"again\"}",     // a second confirmation
        "42[\"news\",\"\xff\xfe\"",  // cut short
    };
    for (const char* packet : bad) {
        ASSERT_TRUE(server->answer("GET", 200, packet)) << packet;
        EXPECT_EQ(client->state(), SocketIOClient::State::Connected) << packet;
        EXPECT_EQ(server->open("GET"), 1u) << packet;
    }
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(delegate->connects, 1);
    // An event of the main namespace, named with its prefix and carrying an acknowledgement id.
    ASSERT_TRUE(server->answer("GET", 200, "42/,12[\"news\",\"ok\"]\x1e" "42[\"other\",\"unbound\"]\x1e" "42[\"news\"]"));
    EXPECT_EQ(received, (std::vector<std::string>{"ok", ""}));
    // A poll answer beyond the payload limit ends the connection.
    ASSERT_TRUE(server->answer("GET", 200, std::string(SocketIOClient::kMaxPayloadBytes + 1, '6')));
    EXPECT_EQ(delegate->errors.size(), 1u);
}

TEST_F(SocketIOClientTest, AnEventBeforeTheConfirmationIsNotHandled) {
    ASSERT_TRUE(server->openSession());
    ASSERT_TRUE(server->answer("GET", 200, "42[\"news\",\"early\"]\x1e" "40{\"sid\":\"n\"}\x1e" "42[\"news\",\"late\"]"));
    EXPECT_EQ(received, std::vector<std::string>{"late"});
}

TEST_F(SocketIOClientTest, HowTheConnectionEnds) {
    struct Case {
        const char* name;
        long status;
        const char* body;
        int closes;
        std::size_t errors;
    };
    const Case cases[] = {
        {"engine close", 200, "1", 1, 0},
        {"namespace disconnect", 200, "41", 1, 0},
        {"namespace refused", 200, "44{\"message\":\"no\"}", 0, 1},
        {"session unknown", 400, "{\"code\":1}", 0, 1},
        {"no answer", -1, "", 0, 1},
    };
    for (const Case& c : cases) {
        auto server = std::make_shared<PollingServerDouble>();
        auto delegate = std::make_shared<RecordingDelegate>();
        auto client = SocketIOClient::connect("http://127.0.0.1:7000/", delegate, server);
        ASSERT_TRUE(server->openSession()) << c.name;
        server->acceptSends();
        ASSERT_TRUE(server->confirmNamespace()) << c.name;
        ASSERT_TRUE(server->answer("GET", c.status, c.body)) << c.name;
        EXPECT_EQ(delegate->closes, c.closes) << c.name;
        EXPECT_EQ(delegate->errors.size(), c.errors) << c.name;
        EXPECT_EQ(client->state(), SocketIOClient::State::Closed) << c.name;
        EXPECT_EQ(server->open("GET"), 0u) << c.name;
    }
    // A failed send ends it too.
    connectFully();
    client->emit("news", "x");
    ASSERT_TRUE(server->answer("POST", 503, ""));
    EXPECT_EQ(delegate->errors.size(), 1u);
}

TEST_F(SocketIOClientTest, DisconnectTellsTheServerAndReportsNothingMore) {
    connectFully();
    client->disconnect();
    EXPECT_EQ(server->posted().back(), "41\x1e" "1");
    client->emit("news", "after");
    EXPECT_EQ(server->posted().back(), "41\x1e" "1");
    ASSERT_TRUE(server->answer("GET", 200, "42[\"news\",\"late\"]\x1e" "1"));
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(delegate->closes, 0);
    EXPECT_TRUE(delegate->errors.empty());
    EXPECT_EQ(server->open("GET"), 0u);
}

TEST_F(SocketIOClientTest, AnswersArrivingAfterTheClientIsGoneAreDropped) {
    ASSERT_TRUE(server->openSession());
    client.reset();
    EXPECT_TRUE(server->confirmNamespace());
    server->acceptSends();
    EXPECT_EQ(delegate->connects, 0);
}

}  // namespace

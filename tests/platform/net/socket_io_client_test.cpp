#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/net/socket_io_client.h"
#include "platform/runtime/main_thread_queue.h"
#include "support/platform_test.h"
#include "support/socket_server_double.h"

namespace {

using platform::SocketIOClient;
using support::SocketServerDouble;
using State = SocketIOClient::State;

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
        ASSERT_TRUE(server->confirmNamespace());
        ASSERT_EQ(client->state(), State::Connected);
    }

    std::shared_ptr<SocketServerDouble> server = std::make_shared<SocketServerDouble>();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    std::shared_ptr<SocketIOClient> client;
    std::vector<std::string> received;
};

TEST_F(SocketIOClientTest, TheSocketGoesToTheSocketIoPathOfTheServersAddress) {
    const struct {
        const char* given;
        const char* socket;
    } cases[] = {
        {"http://127.0.0.1:7000", "ws://127.0.0.1:7000/socket.io/?EIO=4&transport=websocket"},
        {"http://chat.example:81/", "ws://chat.example:81/socket.io/?EIO=4&transport=websocket"},
        {"https://chat.example/", "wss://chat.example/socket.io/?EIO=4&transport=websocket"},
        {"ws://127.0.0.1:9/", "ws://127.0.0.1:9/socket.io/?EIO=4&transport=websocket"},
        {"wss://chat.example", "wss://chat.example/socket.io/?EIO=4&transport=websocket"},
    };
    for (const auto& c : cases) {
        auto transport = std::make_shared<SocketServerDouble>();
        auto client = SocketIOClient::connect(c.given, delegate, transport);
        EXPECT_EQ(transport->url(), c.socket) << c.given;
        EXPECT_EQ(client->socketUrl(), c.socket) << c.given;
    }

    // Any other address fails once the caller holds the client, and opens nothing.
    for (const char* bad : {"ftp://127.0.0.1/", "127.0.0.1:7000", ""}) {
        auto transport = std::make_shared<SocketServerDouble>();
        auto failing = std::make_shared<RecordingDelegate>();
        auto client = SocketIOClient::connect(bad, failing, transport);
        EXPECT_TRUE(failing->errors.empty()) << bad;
        platform::MainThreadQueue::getInstance().drain();
        EXPECT_EQ(failing->errors.size(), 1u) << bad;
        EXPECT_EQ(client->state(), State::Failed) << bad;
        EXPECT_TRUE(transport->url().empty()) << bad;
    }
}

TEST_F(SocketIOClientTest, OpensTheSessionJoinsTheNamespaceAndExchangesEvents) {
    // A server that opens the socket but never sends its opening is given up on.
    ASSERT_EQ(server->silenceLimits(), std::vector<int>{20000});
    ASSERT_TRUE(server->openSession("abc-1"));
    EXPECT_EQ(client->state(), State::Open);
    EXPECT_EQ(client->sessionId(), "abc-1");
    ASSERT_EQ(server->sent(), std::vector<std::string>{"40"});
    // After the opening: the server's ping interval and ping time-out together.
    EXPECT_EQ(server->silenceLimits().back(), 45000);

    client->emit("news", "too early");
    EXPECT_EQ(server->sent().size(), 1u);
    ASSERT_TRUE(server->confirmNamespace());
    EXPECT_EQ(delegate->connects, 1);

    // A text argument arrives as its text, any other JSON as its compact form.
    ASSERT_TRUE(server->deliver("42[\"news\",\"say \\\"hi\\\"\"]"));
    ASSERT_TRUE(server->deliver("42[\"news\",{\"a\": [1, 2]}]"));
    EXPECT_EQ(received, (std::vector<std::string>{"say \"hi\"", "{\"a\":[1,2]}"}));

    client->emit("news", "one");
    client->emit("news", "two \\ \"three\"");
    EXPECT_EQ(server->emitted(), (std::vector<SocketServerDouble::Emitted>{{"news", "one"}, {"news", "two \\ \"three\""}}));
    EXPECT_EQ(server->sent().back(), "42[\"news\",\"two \\\\ \\\"three\\\"\"]");
}

TEST_F(SocketIOClientTest, AnswersPingsWithPongsAndKeepsTheConnection) {
    connectFully();
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"2", "3"}, {"2probe", "3probe"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(server->deliver(c.in));
        EXPECT_EQ(server->sent().back(), c.out);
    }
    const std::size_t sent = server->sent().size();
    ASSERT_TRUE(server->deliver("6"));
    ASSERT_TRUE(server->deliver("3"));
    EXPECT_EQ(server->sent().size(), sent);
    EXPECT_EQ(client->state(), State::Connected);
    EXPECT_TRUE(delegate->errors.empty());
}

TEST_F(SocketIOClientTest, AnOpeningThatDoesNotCheckFailsTheConnection) {
    const char* cases[] = {
        "",
        "4{\"sid\":\"a\",\"pingInterval\":1,\"pingTimeout\":1}",
        "0not json",
        "0[]",
        "0{\"pingInterval\":1,\"pingTimeout\":1}",
        "0{\"sid\":\"\",\"pingInterval\":1,\"pingTimeout\":1}",
        "0{\"sid\":7,\"pingInterval\":1,\"pingTimeout\":1}",
        "0{\"sid\":\"a\",\"pingTimeout\":1}",
        "0{\"sid\":\"a\",\"pingInterval\":-5,\"pingTimeout\":1}",
        "0{\"sid\":\"a\",\"pingInterval\":1,\"pingTimeout\":\"1\"}",
        "40{\"sid\":\"ns\"}",
    };
    for (const char* opening : cases) {
        auto server = std::make_shared<SocketServerDouble>();
        auto delegate = std::make_shared<RecordingDelegate>();
        auto client = SocketIOClient::connect("http://127.0.0.1:7000/", delegate, server);
        ASSERT_TRUE(server->accept()) << opening;
        ASSERT_TRUE(server->deliver(opening)) << opening;
        EXPECT_EQ(delegate->errors.size(), 1u) << opening;
        EXPECT_EQ(client->state(), State::Failed) << opening;
        EXPECT_FALSE(client->failure().empty()) << opening;
        // Nothing more is sent to, or taken from, a server that failed its opening.
        EXPECT_TRUE(server->sent().empty()) << opening;
        EXPECT_TRUE(server->closedByClient()) << opening;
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
        "421234567890[\"news\",\"x\"]",  // an id beyond nine digits
        "43[\"news\"]",              // an acknowledgement without its id
        "437[\"news\"]",             // an acknowledgement never asked for
        "437{}",                     // an acknowledgement that is no array
        "45-[\"news\",{}]",          // binary
        "40{\"sid\":\"again\"}",     // a second confirmation
        "42[\"news\",\"\xff\xfe\"",  // cut short
    };
    for (const char* packet : bad) {
        ASSERT_TRUE(server->deliver(packet)) << packet;
        EXPECT_EQ(client->state(), State::Connected) << packet;
    }
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(delegate->connects, 1);
    EXPECT_EQ(server->sent().size(), 1u) << "only the namespace join went out";
    // An event of the main namespace named with its prefix, an unbound one and one without its
    // argument.
    ASSERT_TRUE(server->deliver("42/,[\"news\",\"ok\"]"));
    ASSERT_TRUE(server->deliver("42[\"other\",\"unbound\"]"));
    ASSERT_TRUE(server->deliver("42[\"news\"]"));
    EXPECT_EQ(received, (std::vector<std::string>{"ok", ""}));
    // A message beyond the payload limit ends the connection.
    ASSERT_TRUE(server->deliver(std::string(SocketIOClient::kMaxPayloadBytes + 1, '6')));
    EXPECT_EQ(delegate->errors.size(), 1u);
    EXPECT_EQ(client->state(), State::Failed);
}

TEST_F(SocketIOClientTest, AcknowledgementsBothWays) {
    std::vector<std::string> acks;
    const auto record = [&acks](SocketIOClient&, const std::string& payload) { acks.push_back(payload); };
    client->emit("news", "early", record);
    connectFully();
    EXPECT_EQ(server->sent().size(), 1u);

    // Each acknowledged emit gets an id of its own; the server's answer reaches its handler once.
    client->emit("news", "first", record);
    client->emit("news", "second", record);
    EXPECT_EQ(server->sent()[1], "420[\"news\",\"first\"]");
    EXPECT_EQ(server->sent()[2], "421[\"news\",\"second\"]");
    ASSERT_TRUE(server->deliver("431[{\"result\":true}]"));
    ASSERT_TRUE(server->deliver("43/,0[\"taken\"]"));
    ASSERT_TRUE(server->deliver("430[\"again\"]"));
    EXPECT_EQ(acks, (std::vector<std::string>{"{\"result\":true}", "taken"}));

    // An event that asks for an acknowledgement gets an empty one after its handler, bound or not.
    ASSERT_TRUE(server->serverEmit("news", "\"please\"", "7"));
    ASSERT_TRUE(server->serverEmit("unbound", "1", "8"));
    EXPECT_EQ(received, std::vector<std::string>{"please"});
    EXPECT_EQ(server->sent()[3], "437[]");
    EXPECT_EQ(server->sent()[4], "438[]");

    // An acknowledgement still awaited when the connection ends is never called.
    client->emit("news", "lost", record);
    ASSERT_TRUE(server->drop());
    EXPECT_EQ(acks.size(), 2u);
}

TEST_F(SocketIOClientTest, HowTheConnectionEnds) {
    struct Case {
        const char* name;
        bool (*end)(SocketServerDouble& server);
        State state;
        int closes;
        std::size_t errors;
    };
    const Case cases[] = {
        {"engine close", [](SocketServerDouble& s) { return s.deliver("1"); }, State::Closed, 1, 0},
        {"namespace disconnect", [](SocketServerDouble& s) { return s.deliver("41"); }, State::Closed, 1, 0},
        {"socket closed", [](SocketServerDouble& s) { return s.closeFromServer(); }, State::Closed, 1, 0},
        {"namespace refused", [](SocketServerDouble& s) { return s.deliver("44{\"message\":\"no\"}"); }, State::Failed,
         0, 1},
        {"socket dropped", [](SocketServerDouble& s) { return s.drop("the socket dropped (End of File)"); },
         State::Failed, 0, 1},
        {"server silent", [](SocketServerDouble& s) { return s.drop("the server sent nothing for 45000 ms"); },
         State::Failed, 0, 1},
    };
    for (const Case& c : cases) {
        auto server = std::make_shared<SocketServerDouble>();
        auto delegate = std::make_shared<RecordingDelegate>();
        auto client = SocketIOClient::connect("http://127.0.0.1:7000/", delegate, server);
        ASSERT_TRUE(server->openSession()) << c.name;
        ASSERT_TRUE(server->confirmNamespace()) << c.name;
        ASSERT_TRUE(c.end(*server)) << c.name;
        EXPECT_EQ(delegate->closes, c.closes) << c.name;
        EXPECT_EQ(delegate->errors.size(), c.errors) << c.name;
        EXPECT_EQ(client->state(), c.state) << c.name;
        EXPECT_EQ(client->failure().empty(), c.errors == 0) << c.name;
        EXPECT_FALSE(server->listening()) << c.name;
        // Nothing more goes out, and a second end reports nothing.
        client->emit("news", "after");
        client->disconnect();
        EXPECT_EQ(server->sent().size(), 1u) << c.name;
        EXPECT_EQ(delegate->closes + static_cast<int>(delegate->errors.size()), 1) << c.name;
    }
    // The transport's own words reach the delegate and the client's state.
    ASSERT_TRUE(server->drop("the socket did not open (Connection refused)"));
    EXPECT_EQ(delegate->errors, std::vector<std::string>{"the socket did not open (Connection refused)"});
    EXPECT_EQ(client->failure(), "the socket did not open (Connection refused)");
}

TEST_F(SocketIOClientTest, DisconnectTellsTheServerAndReportsNothingMore) {
    connectFully();
    client->disconnect();
    EXPECT_EQ(server->sent().back(), "41");
    EXPECT_TRUE(server->closedByClient());
    EXPECT_EQ(client->state(), State::Closed);
    client->emit("news", "after");
    EXPECT_EQ(server->sent().back(), "41");
    EXPECT_FALSE(server->deliver("42[\"news\",\"late\"]"));
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(delegate->closes, 0);
    EXPECT_TRUE(delegate->errors.empty());

    // Before the confirmation there is no namespace to leave: the socket just closes.
    auto early = std::make_shared<SocketServerDouble>();
    auto opening = SocketIOClient::connect("http://127.0.0.1:7000/", delegate, early);
    ASSERT_TRUE(early->openSession());
    opening->disconnect();
    EXPECT_EQ(early->sent(), std::vector<std::string>{"40"});
    EXPECT_TRUE(early->closedByClient());
}

TEST_F(SocketIOClientTest, AClientThatIsGoneClosesItsSocket) {
    ASSERT_TRUE(server->openSession());
    client.reset();
    EXPECT_TRUE(server->closedByClient());
    EXPECT_FALSE(server->confirmNamespace());
    EXPECT_EQ(delegate->connects, 0);
}

}  // namespace

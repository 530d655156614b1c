/*
 * Drives HttpClient through real transfers to a server on the loopback address and compares what
 * the server saw with what the handlers were given. A test routes a path to one or more replies,
 * sends requests built by the fixture, then pumps the main thread queue until enough outcomes have
 * arrived; until the queue is pumped or drained no handler runs. Handlers copy what they get into
 * a vector on the test's own thread, which is why it needs no lock. The queue is cleared around a
 * test because it is shared by the process.
 */
#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/main_thread_queue.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"

namespace platform {
namespace {

using support::LoopbackServer;
using support::ScriptedReply;

// A response copied out inside its handler, with the thread that ran the handler, so tests can
// check it after the response is gone.
struct Outcome {
    std::string tag;
    long code;
    std::string body;
    std::string error;
    std::thread::id thread;
};

// Requests through libcurl to a loopback server. The server is declared first so that the client,
// which may still have a transfer to it in flight, goes first.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadQueue::getInstance().clear(); }
    void TearDown() override { MainThreadQueue::getInstance().clear(); }

    // The base address ends in a slash, so paths are given without one: "first" reaches the server
    // as /first. An empty path is used where the test sets its own address afterwards.
    std::shared_ptr<HttpRequest> request(const std::string& tag, const std::string& path,
                                         HttpMethod method = HttpMethod::Get) {
        auto r = std::make_shared<HttpRequest>();
        r->setUrl(server.baseUrl() + path);
        r->setMethod(method);
        r->setTag(tag);
        r->setResponseHandler([this](HttpClient&, const std::shared_ptr<HttpResponse>& response) {
            const std::vector<char>& body = response->body();
            outcomes.push_back(Outcome{response->request()->tag(), response->responseCode(),
                                       std::string(body.begin(), body.end()), response->errorText(),
                                       std::this_thread::get_id()});
        });
        return r;
    }

    // Returns true once at least count outcomes are in, or false when the pump gives up; more may
    // have come, so tests that need an exact number check the size too.
    bool waitForOutcomes(std::size_t count) {
        return support::pumpMainThreadUntil([&] { return outcomes.size() >= count; });
    }

    LoopbackServer server;
    HttpClient client;
    std::vector<Outcome> outcomes;
};

TEST_F(HttpClientTest, QueuedRequestsRunOneAfterAnother) {
    // The last flag holds this reply until release() or the server's end. With the first answer
    // withheld, requests run side by side would let the second and third finish before it.
    server.route("GET", "/first", ScriptedReply{200, "1", "text/plain", true});
    server.route("GET", "/second", ScriptedReply{200, "2"});
    server.route("GET", "/third", ScriptedReply{200, "3"});

    client.send(request("first", "first"));
    client.send(request("second", "second"));
    client.send(request("third", "third"));

    // Released only after the first request has arrived, so the others are already queued behind a
    // transfer in progress.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return server.requestCount() >= 1; }));
    server.release();
    ASSERT_TRUE(waitForOutcomes(3));
    // Had the held first request run beside the others, it would have answered last.
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0].tag, "first");
    EXPECT_EQ(outcomes[1].tag, "second");
    EXPECT_EQ(outcomes[2].tag, "third");
    const std::vector<support::RecordedRequest> seen = server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].path, "/first");
    EXPECT_EQ(seen[1].path, "/second");
    EXPECT_EQ(seen[2].path, "/third");
}

TEST_F(HttpClientTest, SendsMethodHeaderLinesAndBodyAsGiven) {
    // The length is given because the body has a zero byte: three raw bytes and the eight of "
    // payload" make 11. A plain literal would end after the first byte.
    const std::string body("\x01\x00\xff payload", 11);
    struct Case {
        HttpMethod method;
        const char* name;
        bool carriesBody;
    };
    const Case cases[] = {{HttpMethod::Get, "GET", false},
                          {HttpMethod::Post, "POST", true},
                          {HttpMethod::Put, "PUT", true},
                          {HttpMethod::Delete, "DELETE", true}};
    for (const Case& c : cases) {
        server.route(c.name, "/v0/user/resource/7", ScriptedReply{200, c.name});
        // The doubled && must arrive unchanged, which shows that the query is passed on without
        // being tidied.
        auto r = request(c.name, "v0/user/resource/7?version=1.0.3&&flatform=aos", c.method);
        r->setHeaders({"Content-Type:application/octet-stream", "X-Trace:abc def"});
        r->setBody(body);
        client.send(r);
    }
    ASSERT_TRUE(waitForOutcomes(std::size(cases)));

    const std::vector<support::RecordedRequest> seen = server.requests();
    ASSERT_EQ(seen.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(outcomes[i].code, 200);
        EXPECT_EQ(outcomes[i].body, cases[i].name);
        EXPECT_EQ(seen[i].method, cases[i].name);
        EXPECT_EQ(seen[i].path, "/v0/user/resource/7");
        EXPECT_EQ(seen[i].query, "version=1.0.3&&flatform=aos");
        EXPECT_EQ(seen[i].header("Content-Type"), "application/octet-stream");
        EXPECT_EQ(seen[i].header("X-Trace"), "abc def");
        EXPECT_EQ(seen[i].body, cases[i].carriesBody ? body : std::string());
    }
}

TEST_F(HttpClientTest, PassesStatusAndBodyThrough) {
    // Error statuses are still answers: 404, 500 and 503 keep their code and body and leave the
    // error text empty. The 500 body holds zero bytes, so it is built with its length and not as a
    // C string.
    const std::vector<std::pair<int, std::string>> replies = {
        {200, "ok"}, {201, ""}, {404, "missing"}, {500, std::string("\x0c\x00\x00\x00", 4)}, {503, "busy"}};
    for (const auto& [status, body] : replies) {
        const std::string path = "/status/" + std::to_string(status);
        server.route("POST", path, ScriptedReply{status, body});
        client.send(request(path, path.substr(1), HttpMethod::Post));
    }
    ASSERT_TRUE(waitForOutcomes(replies.size()));
    for (std::size_t i = 0; i < replies.size(); ++i) {
        EXPECT_EQ(outcomes[i].code, replies[i].first);
        EXPECT_EQ(outcomes[i].body, replies[i].second);
        EXPECT_EQ(outcomes[i].error, "");
    }
}

TEST_F(HttpClientTest, NoAnswerGivesMinusOneWithAReason) {
    int closedPort = 0;
    {
        // A server that has come and gone leaves a port number that was in use a moment ago and
        // now has no listener, so a connection to it should be refused.
        LoopbackServer gone;
        closedPort = gone.port();
    }
    // The last flag makes the server drop the connection without a reply, so the request arrives
    // but gets no answer.
    server.route("GET", "/drop", ScriptedReply{200, "never seen", "text/plain", false, true});

    auto refused = request("refused", "");
    refused->setUrl("http://127.0.0.1:" + std::to_string(closedPort) + "/x");
    client.send(refused);
    client.send(request("dropped", "drop"));

    ASSERT_TRUE(waitForOutcomes(2));
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE(o.tag);
        EXPECT_EQ(o.code, HttpResponse::kNoAnswer);
        EXPECT_EQ(o.body, "");
        EXPECT_NE(o.error, "");
    }
}

TEST_F(HttpClientTest, ARoutedHostNameIsAnsweredWhereItIsRoutedUnderItsOwnName) {
    int closedPort = 0;
    {
        LoopbackServer gone;
        closedPort = gone.port();
    }
    server.route("GET", "/event/banner.png", ScriptedReply{200, "picture"});
    // The later route of a name and port is the one taken.
    ASSERT_TRUE(client.routeHost("pictures.example.test", 80, "http://127.0.0.1:" + std::to_string(closedPort) + "/"));
    ASSERT_TRUE(client.routeHost("pictures.example.test", 80, server.baseUrl()));
    auto routed = request("routed", "");
    routed->setUrl("http://pictures.example.test/event/banner.png");
    client.send(routed);
    ASSERT_TRUE(waitForOutcomes(1));
    EXPECT_EQ(outcomes[0].code, 200);
    EXPECT_EQ(outcomes[0].body, "picture");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].header("Host"), "pictures.example.test");

    // Once the routes are gone the name's own port is asked again, where nothing listens.
    const std::string local = "http://localhost:" + std::to_string(closedPort) + "/event/banner.png";
    // The name resolves by itself here, so after clearRoutes the same address leads to the closed
    // port and fails instead of reaching the server.
    ASSERT_TRUE(client.routeHost("localhost", closedPort, server.baseUrl()));
    auto first = request("first", "");
    first->setUrl(local);
    client.send(first);
    ASSERT_TRUE(waitForOutcomes(2));
    EXPECT_EQ(outcomes[1].code, 200);
    client.clearRoutes();
    auto second = request("second", "");
    second->setUrl(local);
    client.send(second);
    ASSERT_TRUE(waitForOutcomes(3));
    EXPECT_EQ(outcomes[2].code, HttpResponse::kNoAnswer);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(HttpClientTest, ARouteNeedsAPlainNameAPortAndAnAddressWithAHost) {
    const struct {
        const char* host;
        int port;
        const char* address;
    } refused[] = {
        {"", 80, "http://127.0.0.1:5000/"},
        {"two words", 80, "http://127.0.0.1:5000/"},
        {"a:1:evil", 80, "http://127.0.0.1:5000/"},
        {"pictures.example.test", 0, "http://127.0.0.1:5000/"},
        {"pictures.example.test", 65536, "http://127.0.0.1:5000/"},
        {"pictures.example.test", 80, ""},
        {"pictures.example.test", 80, "no address"},
        {"pictures.example.test", 80, "file:///tmp/x"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.host) + ":" + std::to_string(c.port) + " -> " + c.address);
        EXPECT_FALSE(client.routeHost(c.host, c.port, c.address));
    }
}

TEST_F(HttpClientTest, ReadTimeOutEndsAStalledAnswer) {
    // The stalled reply comes only when the server stops; the quick one at once, a whole second
    // inside the limit however busy the machine.
    server.route("GET", "/stalled", ScriptedReply{200, "late", "text/plain", true});
    server.route("GET", "/quick", ScriptedReply{200, "on time", "text/plain"});
    // Set before the sends, because a request takes the limits in force when it is sent. After one
    // second the stalled transfer ends and the queue moves on to the quick one.
    client.setTimeoutForConnect(1);
    client.setTimeoutForRead(1);
    client.send(request("stalled", "stalled"));
    client.send(request("quick", "quick"));

    ASSERT_TRUE(waitForOutcomes(2));
    EXPECT_EQ(outcomes[0].code, HttpResponse::kNoAnswer);
    EXPECT_NE(outcomes[0].error, "");
    EXPECT_EQ(outcomes[1].code, 200);
    EXPECT_EQ(outcomes[1].body, "on time");
}

TEST_F(HttpClientTest, DeliversOnlyWhenTheMainThreadDrains) {
    server.route("GET", "/a", ScriptedReply{200, "a"});
    client.send(request("a", "a"));

    MainThreadQueue& queue = MainThreadQueue::getInstance();
    ASSERT_TRUE(support::awaitMainThreadPost());
    ASSERT_EQ(queue.pendingCount(), 1u);
    EXPECT_TRUE(outcomes.empty());

    queue.drain();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].thread, std::this_thread::get_id());
}

TEST_F(HttpClientTest, SendImmediateDoesNotWaitBehindTheQueue) {
    server.route("GET", "/stalled", ScriptedReply{200, "late", "text/plain", true});
    server.route("GET", "/now", ScriptedReply{200, "now"});
    client.send(request("stalled", "stalled"));
    // This one shares the path of the immediate request but sits behind the stalled one, so the
    // tag, not the body, tells which was answered.
    client.send(request("queued", "now"));
    client.sendImmediate(request("immediate", "now"));

    ASSERT_TRUE(waitForOutcomes(1));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].tag, "immediate");
    EXPECT_EQ(outcomes[0].body, "now");
}

TEST_F(HttpClientTest, HandlerCanSendTheSameRequestAgainThroughTheClient) {
    server.route("GET", "/retry", {ScriptedReply{503, "busy"}, ScriptedReply{200, "done"}});
    auto r = std::make_shared<HttpRequest>();
    r->setUrl(server.baseUrl() + "retry");
    std::vector<long> codes;
    // The handler sends through the client it is given, so it needs no captured client. A 503
    // leads to a second send of the same request object, and the 200 ends the chain.
    r->setResponseHandler([&codes](HttpClient& via, const std::shared_ptr<HttpResponse>& response) {
        codes.push_back(response->responseCode());
        if (response->responseCode() != 200) via.send(response->request());
    });
    client.send(r);

    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return codes.size() == 2; }));
    EXPECT_EQ(codes, (std::vector<long>{503, 200}));
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(HttpClientTest, DestroyingAClientMidTransferDeliversNothing) {
    server.route("GET", "/stalled", ScriptedReply{200, "late", "text/plain", true});
    {
        HttpClient doomed;
        doomed.send(request("stalled", "stalled"));
        doomed.send(request("queued", "stalled"));
        doomed.sendImmediate(request("immediate", "stalled"));
        // Two arrivals, not three: the stalled one from the queue and the immediate one. The block
        // then ends with both in progress and the third not started.
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return server.requestCount() == 2; }));
    }
    // A response posted during the destruction would run here; the unchanged server count shows
    // that the waiting request was dropped too.
    MainThreadQueue::getInstance().drain();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(server.requestCount(), 2u);
}

}  // namespace
}  // namespace platform

/*
 * Runs HttpClient over transports that answer from memory, to pin down what it passes on, which
 * response it makes of a reply and when a request stops counting as in flight. A request goes from
 * send to the transport, its response is posted to MainThreadQueue, and the handler runs when the
 * queue is drained or pumped on the test's thread. The queue is shared by the process, so the
 * fixture clears it before and after a test to keep a late response from reaching another test.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/http_client.h"
#include "platform/runtime/main_thread_queue.h"
#include "support/main_thread_pump.h"
#include "support/scripted_transport.h"

namespace platform {
namespace {

using support::ScriptedTransport;

// The client over a scripted transport: what it hands the transport and what it makes of the
// answers, without sockets.
class HttpClientScriptTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadQueue::getInstance().clear(); }
    void TearDown() override { MainThreadQueue::getInstance().clear(); }

    // The handler keeps a pointer to the fixture, so it may run only while the test object lives;
    // the clear in TearDown drops what is still queued by then.
    std::shared_ptr<HttpRequest> request(const std::string& url) {
        auto r = std::make_shared<HttpRequest>();
        r->setUrl(url);
        r->setResponseHandler([this](HttpClient&, const std::shared_ptr<HttpResponse>& response) {
            responses.push_back(response);
        });
        return r;
    }

    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    std::vector<std::shared_ptr<HttpResponse>> responses;
};

TEST_F(HttpClientScriptTest, SendTakesACopyWithTheTimeOutsThenInForce) {
    HttpClient client(transport);
    client.setTimeoutForConnect(3);
    client.setTimeoutForRead(7);
    auto r = request("http://host/a?token=1");
    r->setMethod(HttpMethod::Post);
    r->setHeaders({"Content-Type:x-www-form-urlencoded"});
    r->setBody("first");
    client.send(r);
    // Changes after the send reach only the next send of the same request.
    r->setUrl("http://host/b");
    r->setBody("second");
    client.setTimeoutForRead(9);
    client.send(r);

    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return responses.size() == 2; }));
    const std::vector<HttpTransfer> sent = transport->transfers();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].url, "http://host/a?token=1");
    EXPECT_EQ(std::string(sent[0].body.begin(), sent[0].body.end()), "first");
    EXPECT_EQ(sent[0].headers, std::vector<std::string>{"Content-Type:x-www-form-urlencoded"});
    EXPECT_EQ(sent[0].timeouts.connectSeconds, 3);
    EXPECT_EQ(sent[0].timeouts.readSeconds, 7);
    EXPECT_EQ(sent[1].url, "http://host/b");
    EXPECT_EQ(std::string(sent[1].body.begin(), sent[1].body.end()), "second");
    EXPECT_EQ(sent[1].timeouts.readSeconds, 9);
    // The transfer is a copy, but the response points back to the very request object the caller
    // sent.
    EXPECT_EQ(responses[0]->request(), r);
}

TEST_F(HttpClientScriptTest, ScriptMatchesWithoutTheQueryAndRepeatsItsLastReply) {
    // The address is scripted without its query, so useridx 0, 1 and 2 all draw on one list of two
    // replies: 500, then 200, then 200 again. The unscripted address has nothing to give and ends
    // as -1.
    transport->script("http://host/v0/read", {{500, "e1", ""}, {200, "ok", ""}});
    HttpClient client(transport);
    for (int i = 0; i < 3; ++i) client.send(request("http://host/v0/read?useridx=" + std::to_string(i)));
    client.send(request("http://host/unscripted"));

    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return responses.size() == 4; }));
    std::vector<long> codes;
    for (const auto& response : responses) codes.push_back(response->responseCode());
    EXPECT_EQ(codes, (std::vector<long>{500, 200, 200, -1}));
    EXPECT_NE(responses[3]->errorText(), "");
}

TEST_F(HttpClientScriptTest, UnknownMethodNumberIsNoAnswerWithoutATransfer) {
    HttpClient client(transport);
    auto r = request("http://host/a");
    // The cast makes a value outside the known methods; the client must answer it by itself, so
    // the transfer count stays 0.
    r->setMethod(static_cast<HttpMethod>(7));
    client.send(r);

    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return responses.size() == 1; }));
    EXPECT_EQ(responses[0]->responseCode(), HttpResponse::kNoAnswer);
    EXPECT_NE(responses[0]->errorText(), "");
    EXPECT_EQ(transport->transferCount(), 0u);
}

TEST_F(HttpClientScriptTest, ResponsesOfAGoneClientAreDropped) {
    transport->fallback({200, "ok", ""});
    {
        HttpClient client(transport);
        client.send(request("http://host/a"));
        MainThreadQueue& queue = MainThreadQueue::getInstance();
        // The post is awaited without being run, so the response is in the queue when the client
        // is destroyed at the end of this block, and is drained only afterwards.
        ASSERT_TRUE(support::awaitMainThreadPost());
        ASSERT_EQ(queue.pendingCount(), 1u);
    }
    MainThreadQueue::getInstance().drain();
    EXPECT_TRUE(responses.empty());
}

// Holds every transfer until opened, so a test sees the client while its requests are on their way.
class GatedTransport : public HttpTransport {
public:
    void open() {
        {
            // The flag changes under the mutex, so a transfer between its test of the flag and its
            // wait can't miss the wake-up.
            std::lock_guard lock(mutex);
            opened = true;
        }
        openedChanged.notify_all();
    }

    HttpTransferResult perform(const HttpTransfer&, const std::atomic<bool>&) override {
        std::unique_lock lock(mutex);
        // The predicate covers both a gate opened before the transfer arrives and a spurious
        // wake-up; the gate never shuts again, so later transfers pass at once.
        openedChanged.wait(lock, [this] { return opened; });
        return {200, {}, {}};
    }

private:
    std::mutex mutex;
    std::condition_variable openedChanged;
    bool opened = false;
};

TEST_F(HttpClientScriptTest, CountsRequestsUntilTheirAnswersAreQueued) {
    auto gate = std::make_shared<GatedTransport>();
    HttpClient client(gate);
    // Opened before the client joins its threads, whatever the test does.
    struct OpenOnExit {
        GatedTransport& gate;
        ~OpenOnExit() { gate.open(); }
    } openOnExit{*gate};
    EXPECT_EQ(client.getRequestsInFlight(), 0u);

    client.send(request("http://host/queued"));
    client.sendImmediate(request("http://host/now"));
    EXPECT_EQ(client.getRequestsInFlight(), 2u);

    MainThreadQueue::getInstance().drain();
    EXPECT_EQ(client.getRequestsInFlight(), 2u);

    gate->open();
    // The count is part of the awaited condition rather than checked after it, so the test doesn't
    // depend on which of the two settles first.
    ASSERT_TRUE(support::pumpMainThreadUntil(
        [&] { return responses.size() == 2 && client.getRequestsInFlight() == 0; }));
}

// The process-wide client lives until exit; this also runs its shutdown under the sanitizers.
TEST_F(HttpClientScriptTest, SharedClientTakesAScriptedTransport) {
    transport->fallback({204, "", ""});
    HttpClient& shared = HttpClient::getInstance();
    shared.setTransport(transport);
    shared.sendImmediate(request("http://host/now"));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return responses.size() == 1; }));
    // The shared client outlives the test, so the test's transport is taken out again before
    // anything else uses the client.
    shared.setTransport(nullptr);
    EXPECT_EQ(responses[0]->responseCode(), 204);
    EXPECT_EQ(transport->transferCount(), 1u);
}

}  // namespace
}  // namespace platform

#include "net/zub_http.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/zub_json.h"
#include "platform/core/log.h"
#include "platform/net/http_client.h"
#include "platform/runtime/application.h"
#include "platform/runtime/main_thread_queue.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"

namespace {

using support::LoopbackServer;
using support::ScriptedReply;

struct Answer {
    ZubHttp* http;
    long code;
    std::string body;
};

// Sends through the process-wide client over libcurl to a loopback server.
class ZubHttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::MainThreadQueue::getInstance().clear();
        platform::HttpClient::getInstance().setTransport(nullptr);
        platform::Log::setSink([this](const platform::LogLine& line) { logged.push_back(line.text); });
    }
    void TearDown() override {
        platform::Log::setSink({});
        platform::MainThreadQueue::getInstance().clear();
    }

    ZubHttp::ResponseFunction recorder() {
        return
            [this](ZubHttp* http, const std::shared_ptr<platform::HttpResponse>& response, const char* body) {
                answers.push_back(Answer{http, response->responseCode(), body});
            };
    }

    bool waitForAnswers(std::size_t count) {
        return support::pumpMainThreadUntil([&] { return answers.size() >= count; });
    }

    LoopbackServer server;
    std::vector<Answer> answers;
    std::vector<std::string> logged;
};

TEST_F(ZubHttpTest, GetSendsTheParametersAsQueryAndHandsOverTheAnswer) {
    server.route("GET", "/user/info", ScriptedReply{200, R"({"id": 7, "name": "Abc"})", "application/json"});
    auto* http = new ZubHttp(platform::HttpMethod::Get, server.baseUrl() + "user/info");
    http->setData("id", 7);
    http->send(recorder());
    http->release();  // the in-flight list keeps it alive

    ASSERT_TRUE(waitForAnswers(1));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/user/info");
    EXPECT_EQ(requests[0].query, "_platform=AOS&id=7");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
    EXPECT_EQ(answers[0].code, 200);
    EXPECT_EQ(ZubJson::GetDataInt(answers[0].body, "id"), 7);
    EXPECT_EQ(ZubJson::GetDataString(answers[0].body, "name"), "Abc");
}

TEST_F(ZubHttpTest, PostSendsAPrettyPrintedObjectInParameterOrder) {
    server.route("POST", "/log", ScriptedReply{200, "", "application/json"});
    auto* http = new ZubHttp(server.baseUrl() + "log");
    http->setData("id", 7);
    http->setData("name", std::string("say \"hi\"\\"));
    http->send(recorder());
    http->release();

    ASSERT_TRUE(waitForAnswers(1));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].query, "");
    EXPECT_EQ(requests[0].body,
              "{\n    \"_platform\": \"AOS\",\n    \"id\": 7,\n    \"name\": \"say \\\"hi\\\"\\\\\"\n}");
    EXPECT_EQ(ZubJson::GetDataString(requests[0].body, "name"), "say \"hi\"\\");
    EXPECT_EQ(answers[0].body, "");
}

TEST_F(ZubHttpTest, QueryValuesCannotAddParameters) {
    server.fallback(ScriptedReply{404, "", "text/plain"});
    auto* http = new ZubHttp(platform::HttpMethod::Get, server.baseUrl() + "find");
    http->setData("name", std::string("a&admin=1 #x"));
    http->send(recorder());
    http->release();

    ASSERT_TRUE(waitForAnswers(1));
    EXPECT_EQ(server.requests().at(0).query, "_platform=AOS&name=a%26admin%3D1%20%23x");
    EXPECT_EQ(answers[0].code, 404);
}

TEST_F(ZubHttpTest, ResendsRepeatTheEncodedRequestAtMostThreeTimes) {
    server.route("PUT", "/slot", ScriptedReply{503, "busy", "text/plain"});
    auto* http = new ZubHttp(platform::HttpMethod::Put, server.baseUrl() + "slot");
    http->setData("slot", 2);
    http->send([](ZubHttp* self, const std::shared_ptr<platform::HttpResponse>&, const char*) {
        if (self->isRepeatable()) self->resend();
    });
    ASSERT_TRUE(http->getResponseDirect());
    // Each answer's reference is dropped after its function ran, so one is left once they stop.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return http->getReferenceCount() == 1; }));
    EXPECT_EQ(server.requestCount(), 3u);
    EXPECT_FALSE(http->isRepeatable());

    // A send with nothing new added leaves the body as it was.
    http->send(recorder());
    EXPECT_FALSE(http->isRepeatable());
    ASSERT_TRUE(waitForAnswers(1));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.body, "{\n    \"_platform\": \"AOS\",\n    \"slot\": 2\n}");
    }
    EXPECT_EQ(answers[0].http, http);
    EXPECT_EQ(answers[0].body, "busy");
    EXPECT_EQ(http->getReferenceCount(), 1u);
    http->release();
}

TEST_F(ZubHttpTest, ASecondGetAppendsOnlyTheNewParametersToTheQuery) {
    server.fallback(ScriptedReply{200, "", "text/plain"});
    auto* http = new ZubHttp(platform::HttpMethod::Get, server.baseUrl() + "page");
    http->send(recorder());
    ASSERT_TRUE(waitForAnswers(1));
    http->send(recorder());
    ASSERT_TRUE(waitForAnswers(2));
    http->setData("page", -3);
    http->send(recorder());
    ASSERT_TRUE(waitForAnswers(3));
    http->release();

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].query, "_platform=AOS");
    EXPECT_EQ(requests[1].query, "_platform=AOS");
    EXPECT_EQ(requests[2].query, "_platform=AOS&page=-3");
}

TEST_F(ZubHttpTest, AResponseForNoRequestInFlightCallsNothing) {
    auto* http = new ZubHttp(server.baseUrl() + "x");
    bool called = false;
    http->send([&](ZubHttp*, const std::shared_ptr<platform::HttpResponse>&, const char*) { called = true; });
    auto stranger = std::make_shared<platform::HttpRequest>();
    platform::Application::getInstance()->reset();
    ZubHttp::OnResponse(platform::HttpClient::getInstance(),
                        std::make_shared<platform::HttpResponse>(stranger, 200, std::vector<char>{}, ""));
    EXPECT_FALSE(called);
    EXPECT_EQ(logged, std::vector<std::string>{"error: can't find http"});
    EXPECT_EQ(platform::Application::getInstance()->getMessageBoxes(),
              (std::vector<platform::MessageBox>{{"can't find http", "error"}}));
    platform::Application::getInstance()->reset();

    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return called; }));
    http->release();
}

}  // namespace

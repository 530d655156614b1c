/*
 * Runs WebClient against a loopback HTTP server and checks what is sent, logged, retried, parked,
 * reported and dropped. A typical test scripts replies by method and path, sends through the
 * client, pumps the main thread until a callback or an exception record arrives, and then reads
 * the requests the server recorded. The fixture collects exception records and log lines, and its
 * fence request shows that nothing sent earlier is still outstanding. Parked requests stay in the
 * client until SendPendingRequest sends or drops them or ClearPendingRequest drops them.
 */
#include "net/web_client.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "account_generated.h"
#include "build_settings.h"
#include "common_generated.h"
#include "net/reply_reader.h"
#include "platform/core/log.h"
#include "platform/net/http_client.h"
#include "support/loopback_server.h"
#include "support/scripted_transport.h"
#include "support/main_thread_pump.h"
#include "support/temp_dir.h"
#include "toolkit/language.h"

namespace {

using GameWeb::data_onException;
using platform::HttpMethod;
using support::ScriptedReply;
namespace proto = GameWeb::Document::Protocol::Definition;

constexpr const char* kLostConnection = "the connection was lost";

// Builds the body of a status 500 reply. The length is passed along with the pointer because the
// bytes hold zeros, at which a plain C string would end.
std::string errorRecord(std::uint16_t code, std::uint16_t subCode) {
    flatbuffers::FlatBufferBuilder fbb(128);
    fbb.Finish(proto::Createproto_onException(fbb, code, subCode));
    return {reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize()};
}

std::string emblemReply(std::uint32_t emblem) {
    flatbuffers::FlatBufferBuilder fbb(128);
    fbb.Finish(proto::Createproto_updateUserEmblem(fbb, 0, emblem, 1));
    return {reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize()};
}

ScriptedReply status(int code, std::string body = {}) {
    ScriptedReply reply;
    reply.status = code;
    reply.body = std::move(body);
    return reply;
}

// Fixture shared by the tests below. The header starts with user index 0 and token 0, so a read
// sent without a parameter list goes to a path ending in /0 until a test sets another index.
class WebClientTest : public testing::Test {
protected:
    void SetUp() override {
        Language::SetTextTable(0, {{"common_1180", kLostConnection}});
        // The sink may be called from another thread while a test reads the lines, hence the lock.
        platform::Log::setSink([this](const platform::LogLine& line) {
            std::lock_guard lock(logMutex);
            logLines.push_back(line.text);
        });
        client.SetException([this](const data_onException& record) { exceptions.push_back(record); });
        client.SetHeader(0, "1.0.0", "aos", 0, 0);
        server.route("GET", "/fence", status(200));
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture's members
        // are destroyed.
        platform::Log::setSink({});
        Language::SetTextTable(0, {});
    }

    // A callback that counts its calls and accepts any body.
    WebClient::Callback counting(int& calls) {
        // Keeps a reference to the counter, which must outlive the request. Returning true tells
        // the client that the body was accepted.
        return [&calls](const char*, std::size_t) {
            ++calls;
            return true;
        };
    }

    // Once a request sent after everything else has been answered, no earlier send is still on
    // its way: the client runs its queue in order.
    void fence() {
        int answered = 0;
        // The list form with an empty list adds nothing to the path, while the form without a list
        // would append the user index and miss the /fence route.
        client.SendDirectRead("fence", std::vector<std::string>{}, counting(answered));
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return answered == 1; }));
    }

    std::size_t hitsOn(const std::string& path) const {
        std::size_t hits = 0;
        for (const support::RecordedRequest& request : server.requests())
            hits += request.path == path ? 1 : 0;
        return hits;
    }

    std::vector<std::string> log() {
        // Hands back a copy, so callers can loop over the lines without holding the lock.
        std::lock_guard lock(logMutex);
        return logLines;
    }

    std::size_t logCount(const std::string& text) {
        std::size_t count = 0;
        for (const std::string& line : log()) count += line == text ? 1 : 0;
        return count;
    }

    testing_support::WritableDir writable;
    support::LoopbackServer server;
    // Takes its address from the server, which therefore has to be declared first.
    WebClient client{server.baseUrl()};
    std::vector<data_onException> exceptions;
    std::mutex logMutex;
    std::vector<std::string> logLines;
};

TEST_F(WebClientTest, ReadCarriesUserIndexQueryStringAndFormContentType) {
    client.SetHeaderUserData(123, 77);
    client.SetHeaderServer(2);
    server.route("GET", "/v0/x/123", status(200));

    int calls = 0;
    client.SendDirectRead("v0/x", counting(calls));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return calls == 1; }));

    const std::vector<support::RecordedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, "/v0/x/123");
    // The recorded query lacks the question mark that starts the client's own string. With a token
    // of 77 the agent is 77 XOR the build's constant.
    EXPECT_EQ(requests[0].query,
              "version=1.0.0&&flatform=aos&&table_version=0&&useridx=123&&loginToken=77&&country=en&&server=2"
              "&&agent=" +
                  std::to_string(77u ^ BuildSettings::kAgentConstant));
    EXPECT_EQ(requests[0].header("Content-Type"), "x-www-form-urlencoded");
    EXPECT_TRUE(exceptions.empty());
    EXPECT_EQ(logCount("[200] => " + server.baseUrl() + "v0/x/123"), 1u);
    // The token travels in the query, so a logged URL has to stop before it.
    for (const std::string& line : log()) EXPECT_EQ(line.find("loginToken"), std::string::npos) << line;
}

TEST_F(WebClientTest, TextPathPartsAreSentEncodedButNeverLogged) {
    server.route("GET", "/v6/user/resource/a%20b", status(200));
    server.route("GET", "/v6/user/resource/acc-9/12", status(503));
    int calls = 0;
    client.SendDirectRead("v6/user/resource", {"a b"}, counting(calls));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return calls == 1; }));
    EXPECT_EQ(server.requests().at(0).path, "/v6/user/resource/a%20b");
    EXPECT_EQ(logCount("[200] => " + server.baseUrl() + "v6/user/resource/*"), 1u);

    client.SendDirectRead("v6/user/resource", {"acc-9", "12"}, counting(calls));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !exceptions.empty(); }));
    EXPECT_GE(logCount("[responseCode:503] => " + server.baseUrl() + "v6/user/resource/*/12"), 1u);
    for (const std::string& line : log()) {
        EXPECT_EQ(line.find("a b"), std::string::npos) << line;
        EXPECT_EQ(line.find("a%20b"), std::string::npos) << line;
        EXPECT_EQ(line.find("acc-9"), std::string::npos) << line;
    }
}

TEST_F(WebClientTest, ParametersWithABodyCarryBothUnderTheFormContentType) {
    client.SetHeaderGameVersion("2.3.4");
    server.route("PUT", "/v0/both/7", status(200));
    int calls = 0;
    client.requestAsync("v0/both", HttpMethod::Put, {"7"}, emblemReply(9), counting(calls), false);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return calls == 1; }));
    const support::RecordedRequest request = server.requests().at(0);
    EXPECT_EQ(request.header("Content-Type"), "x-www-form-urlencoded");
    EXPECT_EQ(request.body, emblemReply(9));
    // rfind with start 0 can match only at the front, so this is a prefix test. Changing the game
    // version leaves the aos value from SetUp in place.
    EXPECT_EQ(request.query.rfind("version=2.3.4&&flatform=aos&&", 0), 0u) << request.query;
}

TEST_F(WebClientTest, PathParametersArePercentEncoded) {
    server.route("POST", "/v0/find/a%20b%2Fc/%C3%A9", status(200));
    int calls = 0;
    // The slash inside the first parameter becomes %2F, so it can't split the path into an extra
    // segment. The two UTF-8 bytes of the second are encoded one by one as %C3%A9.
    client.SendDirectRPC("v0/find", HttpMethod::Post, {"a b/c", "\xC3\xA9"}, counting(calls));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return calls == 1; }));
    EXPECT_EQ(server.requests().at(0).header("Content-Type"), "x-www-form-urlencoded");
}

TEST_F(WebClientTest, RepliesAreCountedByMessagePathOnlyWhenTheyCameWithStatus200) {
    client.SetHeaderUserData(123, 77);
    server.route("GET", "/v0/x/123", status(200));
    server.route("GET", "/v0/x/123/4", status(200));
    server.route("POST", "/v0/y", status(200));
    server.route("GET", "/v0/busy/123", status(503));
    const auto refusing = [](const char*, std::size_t) { return false; };
    client.SendDirectRead("v0/x", nullptr);
    client.SendDirectRead("v0/x", std::vector<std::string>{"123", "4"}, nullptr);
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_onException(fbb, 0, 0));
    client.SendDirectRPC("v0/y", HttpMethod::Post, fbb, refusing);
    client.SendDirectRead("v0/busy", nullptr);
    // The busy request is the only one that gets parked. Waiting for that means its retries are
    // over before the fence goes out.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return client.IsPendingRequest(); }));
    fence();
    struct Case {
        const char* path;
        std::size_t answered;
    };
    // The user index and any other path parameters do not split a message's count; a reply its
    // callback refused still came; a status other than 200 never counts.
    for (const Case& c : {Case{"v0/x", 2}, Case{"v0/y", 1}, Case{"v0/busy", 0}, Case{"v0/x/123", 0}, Case{"fence", 1}}) {
        // Both v0/x sends count under one path, 123 and 123/4 alike, which gives 2. The full path
        // v0/x/123 is no key of its own and gives 0.
        EXPECT_EQ(client.answeredCount(c.path), c.answered) << c.path;
    }
}

TEST_F(WebClientTest, EmptyCallbackOnSuccessCallsNothing) {
    client.SendDirectRead("fence", std::vector<std::string>{}, nullptr);
    fence();
    EXPECT_EQ(hitsOn("/fence"), 2u);
    EXPECT_TRUE(exceptions.empty());
    EXPECT_FALSE(client.IsPendingRequest());
}

// The shared client may have been left with other limits; each request carries the client's own.
TEST_F(WebClientTest, EveryRequestIsSentWithFiveSecondTimeOuts) {
    auto transport = std::make_shared<support::ScriptedTransport>();
    transport->fallback({200, "", ""});
    platform::HttpClient& shared = platform::HttpClient::getInstance();
    shared.setTransport(transport);
    shared.setTimeoutForConnect(30);
    shared.setTimeoutForRead(60);
    int calls = 0;
    client.SendDirectRead("v0/x", counting(calls));
    // The shared read limit differs at each send, 60 and then 0, so a client that took it over
    // could not show 5 both times.
    shared.setTimeoutForRead(0);
    client.SendDirectRead("v0/y", std::vector<std::string>{}, counting(calls), true);
    // The outcome is kept and asserted later, because a failed ASSERT here would return with the
    // scripted transport still installed for the tests that follow.
    const bool answered = support::pumpMainThreadUntil([&] { return calls == 2; });
    shared.setTransport(nullptr);

    ASSERT_TRUE(answered);
    const std::vector<platform::HttpTransfer> transfers = transport->transfers();
    ASSERT_EQ(transfers.size(), 2u);
    for (const platform::HttpTransfer& transfer : transfers) {
        EXPECT_EQ(transfer.timeouts.connectSeconds, 5) << transfer.url;
        EXPECT_EQ(transfer.timeouts.readSeconds, 5) << transfer.url;
    }
}

TEST_F(WebClientTest, FailingStatusIsSentSixTimesThenParked) {
    server.route("GET", "/v0/busy/0", status(503));
    int calls = 0;
    client.SendDirectRead("v0/busy", counting(calls));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !exceptions.empty(); }));
    // The six hits are the first send and five retries; the fence makes sure that no seventh
    // follows the report.
    fence();

    EXPECT_EQ(hitsOn("/v0/busy/0"), 6u);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].responseCode, 503);
    EXPECT_EQ(exceptions[0].code, 0);
    EXPECT_EQ(exceptions[0].subCode, 0);
    EXPECT_TRUE(client.IsPendingRequest());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(logCount("[responseCode:503] => " + server.baseUrl() + "v0/busy/0"), 6u);
}

TEST_F(WebClientTest, RefusedConnectionIsSentSixTimesThenParkedWithNoAnswer) {
    // Nothing listens on port 1; a port freed by a stopped server could be taken by a test
    // running beside this one.
    const std::string closedUrl = "http://127.0.0.1:1/";
    // This client never had its header set, so its user index is 0 and its path ends in /0. It
    // reports into the fixture's vector, but its parked request is its own.
    WebClient unreachable(closedUrl);
    unreachable.SetException([this](const data_onException& record) { exceptions.push_back(record); });
    int calls = 0;
    unreachable.SendDirectRead("v0/x", counting(calls));
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !exceptions.empty(); }));

    EXPECT_EQ(exceptions[0].responseCode, -1);
    EXPECT_EQ(exceptions[0].code, 0);
    EXPECT_EQ(exceptions[0].subCode, 0);
    EXPECT_TRUE(unreachable.IsPendingRequest());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(logCount("[responseCode:-1] => " + closedUrl + "v0/x/0"), 6u);
}

// One reply with status 500 and what should come of it: the record given to the exception handler
// and whether the request is parked for a later send.
struct ServerException {
    std::string name;
    std::string body;
    data_onException expected;
    bool parked;
};

// GoogleTest calls this to show a parameter; without it a failure would print the raw bytes of the
// struct.
void PrintTo(const ServerException& c, std::ostream* out) { *out << c.name; }

std::vector<ServerException> serverExceptions() {
    std::string pastTheEnd = errorRecord(4, 9);
    // The first four bytes are the little-endian root offset. E8 03 00 00 reads as 0x03E8, far
    // past the end of this small buffer.
    pastTheEnd[0] = static_cast<char>(0xE8);  // root offset 1000
    pastTheEnd[1] = 0x03;
    // Root at 12; a vtable with field 0 only, that field at the odd table offset 5.
    const std::string oddField(
        "\x0c\x00\x00\x00\x06\x00\x08\x00\x05\x00\x00\x00\x08\x00\x00\x00\x00\x07\x00\x00", 20);
    // Code 7 parks the request; codes 3 and 4, and bodies that fail verification, give it up. Two
    // broken bodies carry a 7 as well. In the odd one it sits at byte 12 + 5 = 17, where a
    // two-byte field is misaligned, and reading it unchecked would give 7 and park the request. In
    // the eight-byte one the vtable would start at 4 - 7 = -3, before the buffer. Both must report
    // code 0.
    return {
        {"RetryLaterIsParked", errorRecord(7, 2), {500, 7, 2}, true},
        {"FullRecord", errorRecord(4, 9), {500, 4, 9}, false},
        {"CodeOnly", errorRecord(3, 0), {500, 3, 0}, false},
        {"EightByteBody", std::string("\x04\x00\x00\x00\x07\x00\x00\x00", 8), {500, 0, 0}, false},
        {"RootPastTheEnd", pastTheEnd, {500, 0, 0}, false},
        {"OddField", oddField, {500, 0, 0}, false},
        {"EmptyBody", "", {500, 0, 0}, false},
    };
}

class ServerExceptionTest : public WebClientTest, public testing::WithParamInterface<ServerException> {};

TEST_P(ServerExceptionTest, IsReportedOnceAndNeverReachesTheCallback) {
    server.route("POST", "/v0/user/act", status(500, GetParam().body));
    int calls = 0;
    int dropped = 0;
    flatbuffers::FlatBufferBuilder fbb(128);
    // The header table is finished while the arguments are evaluated, before the outer table is
    // started; flatbuffers doesn't allow one table to be built inside another.
    fbb.Finish(proto::Createproto_updateUserEmblem(fbb, client.getHeaderOffset(fbb), 7, 1));
    client.SendDirectRPC("v0/user/act", HttpMethod::Post, fbb, counting(calls), false, [&] { ++dropped; });
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !exceptions.empty(); }));
    fence();

    // A single hit even for the parked case: these status 500 replies aren't retried on the spot,
    // unlike the 503 above.
    EXPECT_EQ(hitsOn("/v0/user/act"), 1u);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].responseCode, GetParam().expected.responseCode);
    EXPECT_EQ(exceptions[0].code, GetParam().expected.code);
    EXPECT_EQ(exceptions[0].subCode, GetParam().expected.subCode);
    EXPECT_EQ(client.IsPendingRequest(), GetParam().parked);
    EXPECT_EQ(calls, 0);
    // A parked request may still be answered; any other is given up and its sender told.
    EXPECT_EQ(dropped, GetParam().parked ? 0 : 1);
}

// The name becomes part of the test's name, so each has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Status500, ServerExceptionTest, testing::ValuesIn(serverExceptions()),
                         [](const testing::TestParamInfo<ServerException>& info) { return info.param.name; });

// One body sent with status 200 and whether the callback should be able to read an emblem from it.
struct SuccessBody {
    std::string name;
    std::string body;
    bool read;
};

void PrintTo(const SuccessBody& c, std::ostream* out) { *out << c.name; }

class SuccessBodyTest : public WebClientTest, public testing::WithParamInterface<SuccessBody> {};

TEST_P(SuccessBodyTest, OnlyAVerifiedBodyIsRead) {
    server.route("GET", "/v0/emblem/0", status(200, GetParam().body));
    std::optional<std::uint32_t> emblem;
    int calls = 0;
    // Returning false refuses the body: the client then reports a record with status 200 and code
    // 0 and logs the refusal, but doesn't park the request.
    client.SendDirectRead("v0/emblem", [&](const char* body, std::size_t length) {
        ++calls;
        const auto* reply =
            ReplyReader::read<proto::proto_updateUserEmblem>(body, length, "updateUserEmblem");
        if (reply == nullptr) return false;
        emblem = reply->emblem_index();
        return true;
    });
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return calls == 1; }));

    EXPECT_FALSE(client.IsPendingRequest());
    if (GetParam().read) {
        EXPECT_EQ(emblem, 7u);
        EXPECT_TRUE(exceptions.empty());
        return;
    }
    EXPECT_FALSE(emblem.has_value());
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].responseCode, 200);
    EXPECT_EQ(exceptions[0].code, 0);
    EXPECT_EQ(logCount("[200] reply refused => " + server.baseUrl() + "v0/emblem/0"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Status200, SuccessBodyTest,
                         testing::Values(SuccessBody{"Verified", emblemReply(7), true},
                                         SuccessBody{"Garbage", "not a message at all", false},
                                         SuccessBody{"Empty", "", false}),
                         [](const testing::TestParamInfo<SuccessBody>& info) { return info.param.name; });

// Fixture for requests that wait in the client. The callbacks note their request's number, so the
// two vectors show which were answered or dropped, and in what order.
class PendingQueueTest : public WebClientTest {
protected:
    // Each request is answered "retry later" (500, code 7) once, then 200.
    void park(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string index = std::to_string(i);
            // Replies are used in list order: the first send gets the 500 that parks it, the
            // second send gets the 200.
            server.route("POST", "/v0/p/" + index,
                         std::vector<ScriptedReply>{status(500, errorRecord(7, 0)), status(200)});
            client.SendDirectRPC(
                "v0/p", HttpMethod::Post, {index},
                [this, i](const char*, std::size_t) {
                    answered.push_back(i);
                    return true;
                },
                false, [this, i] { dropped.push_back(i); });
        }
        // One record arrives for each parked request, so the vector has to be empty when park is
        // called.
        ASSERT_TRUE(support::pumpMainThreadUntil(
            [&] { return exceptions.size() == static_cast<std::size_t>(count); }));
        ASSERT_TRUE(client.IsPendingRequest());
    }

    std::vector<int> answered;
    std::vector<int> dropped;
};

TEST_F(PendingQueueTest, NineteenAreSentAgainInOrderWithTheCurrentHeader) {
    client.SetHeaderUserData(5, 9);
    park(19);
    client.SetHeaderUserData(6, 10);
    client.SetHeaderTableVersion(3);

    client.SendPendingRequest();
    EXPECT_FALSE(client.IsPendingRequest());
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return answered.size() == 19; }));

    // Requests 0 to 18 are the first sends and 19 to 37 the second ones. The second half shows
    // index 6 and token 10, so the query is built when a request is sent again and not kept from
    // the first time.
    const std::vector<support::RecordedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 38u);
    const std::string query =
        "version=1.0.0&&flatform=aos&&table_version=3&&useridx=6&&loginToken=10&&country=en"
        "&&server=1&&agent=" +
        std::to_string(10u ^ BuildSettings::kAgentConstant);
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(requests[19 + i].path, "/v0/p/" + std::to_string(i));
        EXPECT_EQ(requests[19 + i].query, query);
        EXPECT_EQ(answered[i], i);
    }
    EXPECT_EQ(exceptions.size(), 19u);
}

TEST_F(PendingQueueTest, TwentyAreDroppedAndPlayReturnsToTheIntro) {
    std::vector<std::string> movedToIntro;
    client.SetMoveIntro([&](const std::string& message) { movedToIntro.push_back(message); });
    park(20);
    // Twenty is the count at which the client gives up the queue instead of sending it; the
    // nineteen in the test above still went out.
    client.SendPendingRequest();
    EXPECT_FALSE(client.IsPendingRequest());
    fence();

    // Twenty first sends plus the fence: none of the parked requests went out again.
    EXPECT_EQ(server.requestCount(), 21u);
    EXPECT_TRUE(answered.empty());
    ASSERT_EQ(dropped.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(dropped[i], i);
    EXPECT_EQ(movedToIntro, std::vector<std::string>{kLostConnection});
}

TEST_F(PendingQueueTest, ClearDropsEveryParkedRequest) {
    park(3);
    client.ClearPendingRequest();
    EXPECT_FALSE(client.IsPendingRequest());
    client.SendPendingRequest();
    fence();
    EXPECT_EQ(server.requestCount(), 4u);
    EXPECT_TRUE(answered.empty());
    EXPECT_EQ(dropped, (std::vector<int>{0, 1, 2}));
}

TEST_F(PendingQueueTest, SenderToldOfItsDropMayClearTheClientAgain) {
    // The first parked sender clears again while the client is still clearing: the ones behind
    // it are still dropped, each told once.
    std::vector<int> told;
    server.route("POST", "/v0/q", status(500, errorRecord(7, 0)));
    // Parked ahead of the two from park, so its drop handler runs while those two are still to be
    // dropped.
    client.SendDirectRPC("v0/q", HttpMethod::Post, std::vector<std::string>{}, {}, false, [&] {
        told.push_back(-1);
        client.ClearPendingRequest();
    });
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return client.IsPendingRequest(); }));
    // park waits until the vector holds its own count. The record left by the first request would
    // end that wait after only one of the two.
    exceptions.clear();
    park(2);
    client.ClearPendingRequest();
    EXPECT_FALSE(client.IsPendingRequest());
    EXPECT_EQ(told, std::vector<int>{-1});
    EXPECT_EQ(dropped, (std::vector<int>{0, 1}));
}

TEST_F(WebClientTest, RequestParkedAfterItsRetriesIsParkedAgainWithoutARetry) {
    server.route("GET", "/v0/busy/0", status(503));
    client.SendDirectRead("v0/busy", nullptr);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return exceptions.size() == 1; }));

    client.SendPendingRequest();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return exceptions.size() == 2; }));
    fence();

    // Six sends before the first report and one more after SendPendingRequest: the retries already
    // spent don't come back.
    EXPECT_EQ(hitsOn("/v0/busy/0"), 7u);
    EXPECT_EQ(exceptions[1].responseCode, 503);
    EXPECT_TRUE(client.IsPendingRequest());
}

TEST_F(WebClientTest, RequestParkedByRetryLaterKeepsItsRetries) {
    // The last reply in the list goes on being given, so every send after the first gets 503.
    server.route("GET", "/v0/busy/0",
                 std::vector<ScriptedReply>{status(500, errorRecord(7, 0)), status(503)});
    client.SendDirectRead("v0/busy", nullptr);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return exceptions.size() == 1; }));

    client.SendPendingRequest();
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return exceptions.size() == 2; }));

    // One send answered with retry later, then six after SendPendingRequest: the first parking
    // used up no retries.
    EXPECT_EQ(hitsOn("/v0/busy/0"), 7u);
    EXPECT_EQ(exceptions[1].responseCode, 503);
}

TEST_F(WebClientTest, ReplyArrivingAfterTheClientIsGoneIsDropped) {
    server.route("GET", "/v0/slow/0", status(200));
    int calls = 0;
    {
        WebClient gone(server.baseUrl());
        gone.SendDirectRead("v0/slow", counting(calls));
    }
    // The fence is sent by the fixture's own client but still comes after the slow request, as
    // both clients go through the one shared HttpClient.
    fence();
    EXPECT_EQ(hitsOn("/v0/slow/0"), 1u);
    EXPECT_EQ(calls, 0);
}

}  // namespace

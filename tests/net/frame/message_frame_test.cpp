/*
 * Sends typed FlatBuffers messages through the message frame to a loopback HTTP server and checks
 * both the request that goes out and how its reply comes back. The network tests script a reply
 * for a path, send, then pump the main thread until a captured local shows the outcome, because
 * handlers run only while it is pumped. The fixture points the shared web client at its own
 * server, collects log lines and exception records, and takes its hooks down again after each
 * test. The last two tests skip the network and hand reply bytes straight to a reply handler.
 */
#include "net/frame/message_frame.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/language.h"
#include "net/messages/frame/result_texts.h"
#include "net/messages/packet_manager.h"
#include "platform/core/log.h"
#include "support/finished_buffer.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/temp_dir.h"
#include "test_messages_generated.h"

namespace {

namespace ft = FrameTest;
using platform::HttpMethod;
using support::ScriptedReply;

// The routes for sendForUser spell this value out as a trailing "/77", so changing it here means
// changing those paths too.
constexpr std::uint32_t kUserIndex = 77;
constexpr std::uint32_t kLoginToken = 4242;

// The declarations a message needs, as the message areas write them.
constexpr ResultText kLevelUpFailures[] = {{3, "test_level_low"}, {4, "test_no_hero", ResultReport::Alert}};
// No method is named, and the tests expect a POST that carries a header table, so this declaration
// also exercises the defaults.
constexpr Message<ft::proto_testRequest, ft::proto_testByteReply> kLevelUp{.name = "levelUp",
                                                                           .path = "v0/test/hero/levelUp",
                                                                           .result = ResultKind::OneByte,
                                                                           .failures = kLevelUpFailures};
// Declares no failure texts, so a failing code of this message can only get the general "Error %d"
// text.
constexpr Message<NoBody, ft::proto_testIntReply> kReadGold{
    .name = "readGold", .path = "v0/test/gold", .method = HttpMethod::Get, .result = ResultKind::Int32};
// Unlike kReadGold, its reply is handled only when the scene gate answers true.
constexpr Message<NoBody, ft::proto_testIntReply> kSceneGold{.name = "sceneGold",
                                                             .path = "v0/test/sceneGold",
                                                             .method = HttpMethod::Get,
                                                             .result = ResultKind::Int32,
                                                             .needsScene = true};
// Waits behind the loading cover.
constexpr Message<NoBody, ft::proto_testIntReply> kCoveredGold{.name = "coveredGold",
                                                               .path = "v0/test/coveredGold",
                                                               .method = HttpMethod::Get,
                                                               .result = ResultKind::Int32,
                                                               .needsScene = true,
                                                               .cover = true};
// Sent before the player has a user index.
constexpr Message<ft::proto_testRequest, ft::proto_testByteReply> kHeaderless{
    .name = "headerless", .path = "v0/test/headerless", .result = ResultKind::OneByte, .header = false};

// An empty result leaves the field out of the buffer, which is a different reply from one that
// holds 0.
std::string byteReply(std::optional<std::uint8_t> result, std::int32_t level) {
    return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
        ft::proto_testByteReplyBuilder reply(fbb);
        // The two-argument AddElement writes the value whatever it is. A generated add_ function
        // leaves out a value equal to the default, which would make byteReply(0, 1) the same as
        // byteReply(std::nullopt, 1).
        if (result) fbb.AddElement<std::uint8_t>(ft::proto_testByteReply::VT_RESULT, *result);
        reply.add_level(level);
        return reply.Finish();
    });
}

// Success is 127 for this kind, not 0 or an absent field as with one-byte results.
std::string intReply(std::optional<std::int32_t> result, std::uint32_t gold) {
    return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
        ft::proto_testIntReplyBuilder reply(fbb);
        if (result) fbb.AddElement<std::int32_t>(ft::proto_testIntReply::VT_RESULT, *result);
        reply.add_gold(gold);
        return reply.Finish();
    });
}

// Body of a failed request. The code given here is the one the exception hook is expected to
// receive, as 3 does in the dropped-request test.
std::string errorRecord(std::uint16_t code) {
    return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
        return GameWeb::Document::Protocol::Definition::Createproto_onException(fbb, code, 0);
    });
}

// Leaves the status at ScriptedReply's default; tests that want a failing request set it to 500
// afterwards.
ScriptedReply ok(std::string body) {
    ScriptedReply reply;
    reply.body = std::move(body);
    return reply;
}

// Heap copies, aligned as the web client's reply buffers are.
struct Body {
    // A short std::string may keep its characters inside the object itself, where their alignment
    // is not that of a heap block. The vector always allocates its bytes on the heap.
    explicit Body(const std::string& text) : bytes(text.begin(), text.end()) {}
    std::vector<char> bytes;
};

// The log sink and the exception hook capture this fixture, so they must not be called once its
// members are gone. Tests add scene gates that capture their own locals.
class MessageFrameTest : public testing::Test {
protected:
    void SetUp() override {
        // The two common entries serve the result texts: common_1017 is the title of an alert, and
        // common_1004 formats a code that the message does not list, so 250 becomes "Error 250".
        Language::SetTextTable(0, {{"test_level_low", "Level too low"},
                                   {"test_no_hero", "No such hero"},
                                   {"common_1017", "Notice"},
                                   {"common_1004", "Error %d"}});
        // The lock lets a line arrive from another thread while a test is reading the list.
        platform::Log::setSink([this](const platform::LogLine& line) {
            std::lock_guard lock(logMutex);
            logLines.push_back(line.text);
        });
        // Must come before the first send: the tests declare relative paths, and only this base
        // leads them to the loopback server.
        web().SetBaseUrl(server.baseUrl());
        web().SetHeader(kUserIndex, "1.0.0", "aos", 9295, kLoginToken);
        web().SetException([this](const GameWeb::data_onException& record) { exceptions.push_back(record); });
    }
    void TearDown() override {
        // A gate set by a test refers to locals of a test body that has already returned, so it is
        // removed before anything else is torn down.
        PacketManager::getInstance()->setSceneGate({});
        Global::Close();
        // Comes after Close so that lines logged during closing still find a live sink, and before
        // the members it writes to are destroyed.
        platform::Log::setSink({});
        Language::SetTextTable(0, {});
    }

    static WebClient& web() { return *Global::Instance()->Web(); }

    // Returns a copy, so callers can walk the lines without holding the lock.
    std::vector<std::string> log() {
        std::lock_guard lock(logMutex);
        return logLines;
    }

    // Takes logMutex through log(). The mutex is not recursive, so this must not be called with
    // the lock already held.
    bool logHas(const std::string& part) {
        for (const std::string& line : log()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // Members are built in this order and destroyed in reverse, so the directory outlasts the
    // server, and the server is already up when SetUp asks for its address.
    testing_support::WritableDir writable;
    support::LoopbackServer server;
    std::vector<GameWeb::data_onException> exceptions;
    std::mutex logMutex;
    std::vector<std::string> logLines;
};

TEST_F(MessageFrameTest, BodyMessageGoesOutExactlyAndItsHandlerGetsTheTypedReply) {
    server.route("POST", "/v0/test/hero/levelUp", ok(byteReply(std::nullopt, 12)));
    // Doubles as the arrival flag: it stays empty until the handler runs, and the pump waits on
    // that.
    std::optional<std::int32_t> level;
    bool succeeded = false;
    const char* handed = nullptr;
    const char* screen = nullptr;
    const PacketManager::ReplyCallback callback = [&](const char* reply) { screen = reply; };

    PacketManager::send(
        kLevelUp,
        [](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // FlatBuffers cannot nest one table inside another being built, so the header arrives
            // here as a finished offset and is only linked into the request.
            return ft::Createproto_testRequestDirect(fbb, header, 5, "Aria");
        },
        [&, callback](const VerifiedReply<ft::proto_testByteReply>& reply) {
            level = reply->level();
            succeeded = PacketManager::checkResult(kLevelUp, reply);
            handed = reply.body();
            callback(reply.body());
        });
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return level.has_value(); }));

    EXPECT_EQ(*level, 12);
    // An absent one-byte result is a success.
    EXPECT_TRUE(succeeded);
    // Compares addresses, not text: the screen's callback must see the very buffer the typed reply
    // was read from.
    EXPECT_EQ(screen, handed);
    const std::vector<support::RecordedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/v0/test/hero/levelUp");
    // makeHeaderQueryString starts with the question mark, while the recorded query does not
    // include it.
    EXPECT_EQ("?" + requests[0].query, web().makeHeaderQueryString());
    EXPECT_EQ(requests[0].header("Content-Type"), "application/octet-stream");
    const std::string& body = requests[0].body;
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    // Verification comes before any field is read, since GetRoot itself checks nothing. The
    // nullptr means that no file identifier is expected.
    ASSERT_TRUE(verifier.VerifyBuffer<ft::proto_testRequest>(nullptr));
    const auto* request = flatbuffers::GetRoot<ft::proto_testRequest>(body.data());
    ASSERT_NE(request->header(), nullptr);
    EXPECT_EQ(request->header()->user_index(), kUserIndex);
    EXPECT_EQ(request->hero_index(), 5u);
    EXPECT_EQ(request->name()->str(), "Aria");
}

TEST_F(MessageFrameTest, HeaderTableHoldsTheUserIndexOnlyOnceThePlayerHasOne) {
    server.route("POST", "/v0/test/hero/levelUp", ok(byteReply(0, 1)));
    // The first pass sends a real index and the second sends 0, the value of a player who has none
    // yet. The header table must be there in both, but only 123 may be stored in it.
    for (const std::uint32_t userIndex : {123u, 0u}) {
        web().SetHeader(userIndex, "1.0.0", "aos", 9295, kLoginToken);
        bool answered = false;
        PacketManager::send(
            kLevelUp,
            [](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
                return ft::Createproto_testRequestDirect(fbb, header, 5, "Aria");
            },
            [&](const VerifiedReply<ft::proto_testByteReply>&) { answered = true; });
        ASSERT_TRUE(support::pumpMainThreadUntil([&] { return answered; })) << userIndex;
        const support::RecordedRequest request = server.requests().back();
        // The separators on both sides keep 123 from matching a longer number such as 1234.
        EXPECT_NE(request.query.find("&&useridx=" + std::to_string(userIndex) + "&&"), std::string::npos)
            << request.query;
        const std::string& body = request.body;
        flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
        ASSERT_TRUE(verifier.VerifyBuffer<ft::proto_testRequest>(nullptr)) << userIndex;
        // A plain Table gives access to the vtable slots. The vtable opens with two 16-bit sizes,
        // so field 0 has its slot at offset 4.
        const auto* root = flatbuffers::GetRoot<flatbuffers::Table>(body.data());
        // Field 0 of the request is the header table.
        ASSERT_NE(root->GetOptionalFieldOffset(4), 0) << userIndex;
        const auto* header = flatbuffers::GetRoot<ft::proto_testRequest>(body.data())->header();
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->user_index(), userIndex);
        // The index is the header's only field, and 0 is its default: the table stays empty.
        using Header = GameWeb::Document::Protocol::Definition::proto_header;
        const auto* headerTable = reinterpret_cast<const flatbuffers::Table*>(header);
        // user_index() answers 0 for a missing field as well as for a stored 0. Only the slot
        // tells them apart: its offset is 0 when nothing was written.
        const bool written = headerTable->GetOptionalFieldOffset(Header::VT_USER_INDEX) != 0;
        EXPECT_EQ(written, userIndex != 0) << userIndex;
    }
}

TEST_F(MessageFrameTest, MessageWithoutHeaderStartsWithItsFirstValue) {
    server.route("POST", "/v0/test/headerless", ok(byteReply(0, 1)));
    bool answered = false;
    PacketManager::send(
        kHeaderless,
        [](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The header argument is passed on as in the other messages. Here it is a null offset,
            // which FlatBuffers does not write, so the field is absent in the request.
            return ft::Createproto_testRequestDirect(fbb, header, 9, "Noa");
        },
        [&](const VerifiedReply<ft::proto_testByteReply>&) { answered = true; });
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return answered; }));
    // Kept as a local copy because request and verifier both point into these bytes.
    const std::string body = server.requests().at(0).body;
    const auto* request = flatbuffers::GetRoot<ft::proto_testRequest>(body.data());
    flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    ASSERT_TRUE(verifier.VerifyBuffer<ft::proto_testRequest>(nullptr));
    EXPECT_EQ(request->header(), nullptr);
    EXPECT_EQ(request->hero_index(), 9u);
}

TEST_F(MessageFrameTest, ReadCarriesTheUserIndexAsItsPathParameter) {
    server.route("GET", "/v0/test/gold/77", ok(intReply(127, 900)));
    std::optional<std::uint32_t> gold;
    // The user index becomes the last path part, v0/test/gold turning into /v0/test/gold/77, and
    // the request has no body.
    PacketManager::sendForUser(kReadGold, [&](const VerifiedReply<ft::proto_testIntReply>& reply) {
        EXPECT_TRUE(reply.succeeded());
        gold = reply->gold();
    });
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return gold.has_value(); }));
    EXPECT_EQ(*gold, 900u);
    const std::vector<support::RecordedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ("?" + requests[0].query, web().makeHeaderQueryString());
    EXPECT_TRUE(requests[0].body.empty());
}

TEST_F(MessageFrameTest, RefusedReplyReachesNeitherHandlerNorScreenAndNamesTheMessage) {
    std::string truncated = intReply(127, 900);
    // Half a buffer no longer holds all that its offsets point to, so the reply must fail
    // verification although the request itself succeeded.
    truncated.resize(truncated.size() / 2);
    server.route("GET", "/v0/test/gold/1/2", ok(truncated));
    int handled = 0;
    int screens = 0;
    const PacketManager::ReplyCallback screen = [&](const char*) { ++screens; };
    // Each parameter becomes one more path part, giving /v0/test/gold/1/2. The log line checked
    // below names the declared path without them.
    PacketManager::send(kReadGold, {"1", "2"},
                        [&, screen](const VerifiedReply<ft::proto_testIntReply>& reply) {
                            ++handled;
                            screen(reply.body());
                        });
    // The handler is expected to stay silent, so the exception record is the only sign that the
    // reply has been dealt with.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return !exceptions.empty(); }));
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(screens, 0);
    // Status 200 shows that the reply was refused for its contents and not for a failed request.
    EXPECT_EQ(exceptions[0].responseCode, 200);
    EXPECT_TRUE(logHas("reply readGold of v0/test/gold refused")) << testing::PrintToString(log());
}

TEST_F(MessageFrameTest, SceneGateDropsTheRepliesOfMessagesThatNeedTheScene) {
    server.route("GET", "/v0/test/sceneGold/77", ok(intReply(127, 5)));
    server.route("GET", "/v0/test/gold/77", ok(intReply(127, 6)));
    bool sceneUp = false;
    // Captures sceneUp by reference, so setting it to true later opens the gate without installing
    // a new one.
    PacketManager::getInstance()->setSceneGate([&] { return sceneUp; });
    std::vector<std::uint32_t> golds;
    const auto keep = [&](const VerifiedReply<ft::proto_testIntReply>& reply) {
        golds.push_back(reply->gold());
    };

    PacketManager::sendForUser(kSceneGold, keep);
    PacketManager::sendForUser(kReadGold, keep);
    // The request count alone is not enough: the server may have seen both requests before the
    // second reply is handled.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return server.requestCount() == 2 && !golds.empty(); }));
    // Queued requests are answered in order, so the first reply was handled (and dropped) first.
    EXPECT_EQ(golds, std::vector<std::uint32_t>{6});

    sceneUp = true;
    PacketManager::sendForUser(kSceneGold, keep);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return golds.size() == 2; }));
    EXPECT_EQ(golds.back(), 5u);
}

TEST_F(MessageFrameTest, DroppedRequestTellsItsSenderInsteadOfTheHandler) {
    // The error record travels in the body of the 500 answer, and its code 3 must come out in the
    // exception.
    ScriptedReply failure = ok(errorRecord(3));
    failure.status = 500;
    server.route("GET", "/v0/test/gold/77", failure);
    int handled = 0;
    int dropped = 0;
    MessageOptions options;
    options.dropped = [&] { ++dropped; };
    // Goes to MessageFrame directly because this form takes the options that hold the dropped
    // hook.
    MessageFrame::sendForUser(
        kReadGold, [&](const VerifiedReply<ft::proto_testIntReply>&) { ++handled; }, options);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return dropped == 1; }));
    EXPECT_EQ(handled, 0);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_EQ(exceptions[0].code, 3);
}

TEST_F(MessageFrameTest, TheCoverOfACoveredMessageIsDownAfterEveryOutcome) {
    std::string truncated = intReply(127, 1);
    truncated.resize(truncated.size() / 2);
    ScriptedReply failure = ok(errorRecord(3));
    failure.status = 500;
    // One row for each way a covered message can end. Code 20 is a failure, since only 127
    // succeeds for this kind, yet its handler still runs: failure codes are left to the handler,
    // while refused, dropped and gated replies never reach it.
    const struct {
        const char* outcome;
        ScriptedReply reply;
        bool sceneUp;
        int handled;
    } cases[] = {
        {"handled", ok(intReply(127, 5)), true, 1},
        {"failure code", ok(intReply(20, 5)), true, 1},
        {"refused", ok(truncated), true, 0},
        {"dropped", failure, true, 0},
        {"gated", ok(intReply(127, 5)), false, 0},
    };
    for (const auto& c : cases) {
        server.route("GET", "/v0/test/coveredGold/77", c.reply);
        bool sceneUp = c.sceneUp;
        PacketManager::getInstance()->setSceneGate([&sceneUp] { return sceneUp; });
        int raised = 0;
        int lowered = 0;
        // Starts as true so that the check below passes only if the handler really ran and found
        // the cover down.
        bool upInHandler = true;
        int handled = 0;
        int told = 0;
        MessageOptions options;
        options.sceneGate = [&sceneUp] { return sceneUp; };
        options.raiseCover = [&] { ++raised; };
        options.lowerCover = [&] { ++lowered; };
        // Dropped and refused share one counter, which only serves to end the wait.
        options.dropped = [&] { ++told; };
        options.refused = [&] { ++told; };
        // The server is shared by all rows and its count keeps growing, so each row waits for a
        // request beyond this mark.
        const std::size_t before = server.requestCount();
        MessageFrame::sendForUser(
            kCoveredGold,
            [&](const VerifiedReply<ft::proto_testIntReply>&) {
                ++handled;
                // With one raise and one lowering the test is 1 > 1, which is false: the cover
                // came down before the handler was called.
                upInHandler = raised > lowered;
            },
            options);
        // Checked before any pumping, so the cover has to go up within the send call itself.
        EXPECT_EQ(raised, 1) << c.outcome;
        ASSERT_TRUE(support::pumpMainThreadUntil(
            [&] { return server.requestCount() > before && (handled > 0 || told > 0 || lowered > 0); }))
            << c.outcome;
        // Lets remaining work run first, so that a second lowering or a late handler call would
        // show up in the exact counts below.
        support::settleMainThread(server);
        EXPECT_EQ(lowered, 1) << c.outcome;
        EXPECT_EQ(handled, c.handled) << c.outcome;
        // A handler that sends the next covered message raises a cover that stays up.
        if (handled > 0) {
            EXPECT_FALSE(upInHandler) << c.outcome;
        }
    }

    // A message that declares no cover never touches it.
    server.route("GET", "/v0/test/gold/77", ok(intReply(127, 6)));
    // Both hooks add to the same counter, so a raise and a matching lowering cannot cancel out.
    int touched = 0;
    MessageOptions options;
    options.raiseCover = [&] { ++touched; };
    options.lowerCover = [&] { ++touched; };
    bool done = false;
    MessageFrame::sendForUser(kReadGold, [&](const VerifiedReply<ft::proto_testIntReply>&) { done = true; }, options);
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return done; }));
    EXPECT_EQ(touched, 0);
}

// Result fields as each kind reads them, and the texts the one table gives their failures.
struct ResultCase {
    // The flag byteKind picks the declaration that reads the body: kLevelUp when true, kReadGold
    // when false.
    const char* what;
    std::string body;
    bool byteKind;
    std::int32_t result;
    bool succeeded;
    std::string text;  // of a failure
};

TEST_F(MessageFrameTest, ResultCodesMapToTextsThroughTheOneTable) {
    // A missing field reads as 0 in both kinds, but 0 means success only for one byte; for 32 bits
    // it is not 127 and gives "Error 0". The byte is read unsigned, so 250 stays 250 and does not
    // turn into -6.
    const ResultCase cases[] = {
        {"byte absent", byteReply(std::nullopt, 1), true, 0, true, ""},
        {"byte 0", byteReply(0, 1), true, 0, true, ""},
        {"byte known", byteReply(3, 1), true, 3, false, "Level too low"},
        {"byte unknown", byteReply(250, 1), true, 250, false, "Error 250"},
        {"int 127", intReply(127, 1), false, 127, true, ""},
        {"int absent", intReply(std::nullopt, 1), false, 0, false, "Error 0"},
        {"int unknown", intReply(-8, 1), false, -8, false, "Error -8"},
    };
    for (const ResultCase& c : cases) {
        const Body body(c.body);
        std::optional<std::int32_t> result;
        bool succeeded = false;
        // Generic because the two declarations hand over different reply types.
        const auto keep = [&](const auto& reply) {
            result = reply.result();
            succeeded = reply.succeeded();
        };
        // The handler built by replyHandler takes raw bytes and returns whether it accepted them.
        // A failure code is still an accepted reply.
        const bool accepted =
            c.byteKind ? MessageFrame::replyHandler(kLevelUp, keep)(body.bytes.data(), body.bytes.size())
                       : MessageFrame::replyHandler(kReadGold, keep)(body.bytes.data(), body.bytes.size());
        ASSERT_TRUE(accepted) << c.what;
        ASSERT_TRUE(result.has_value()) << c.what;
        EXPECT_EQ(*result, c.result) << c.what;
        EXPECT_EQ(succeeded, c.succeeded) << c.what;
        if (c.succeeded) continue;
        // Code 3 is listed for kLevelUp and gets its own text. The list of kReadGold is empty, so
        // -8 falls through to "Error -8".
        const std::span<const ResultText> known = c.byteKind ? kLevelUp.failures : kReadGold.failures;
        const ResultTexts::Report report = ResultTexts::reportOf(known, *result);
        EXPECT_EQ(report.report, ResultReport::Toast) << c.what;
        EXPECT_EQ(report.text, c.text) << c.what;
    }
    // The entry for code 4 asks for an alert, which carries a title besides its text; the entry
    // for code 3 names no report kind and comes out as a toast.
    const ResultTexts::Report alert = ResultTexts::reportOf(kLevelUp.failures, 4);
    EXPECT_EQ(alert.report, ResultReport::Alert);
    EXPECT_EQ(alert.title, "Notice");
    EXPECT_EQ(alert.text, "No such hero");
}

TEST_F(MessageFrameTest, ResultFieldNarrowerThanItsKindIsRefused) {
    // A 32-bit declaration over a reply whose first field is one byte.
    constexpr Message<NoBody, ft::proto_testByteReply> kMisdeclared{"misdeclared", "v0/test/misdeclared",
                                                                    HttpMethod::Get, ResultKind::Int32};
    // These bytes are a valid reply of their schema, and the table test accepts them under a
    // one-byte declaration. Only the declared 32-bit kind can cause the refusal; reading four
    // bytes there would run past the field.
    const Body body(byteReply(3, 1));
    int handled = 0;
    int refused = 0;
    MessageOptions options;
    options.refused = [&] { ++refused; };
    // A refusal shows in three ways: the false return, one call of the refused hook and a log line
    // naming the message. The handler is not called.
    EXPECT_FALSE(MessageFrame::replyHandler(
        kMisdeclared, [&](const VerifiedReply<ft::proto_testByteReply>&) { ++handled; }, options)(
        body.bytes.data(), body.bytes.size()));
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(logHas("reply misdeclared of v0/test/misdeclared refused"));
}

}  // namespace

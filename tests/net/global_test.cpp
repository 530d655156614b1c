/*
 * Checks the shared Global instance: what it starts with, what Close resets, and how a connection
 * mode changes the addresses in WebClient and GameUrlSetting. The last test follows one message
 * through it, from a builder using its memory pool to the body that reaches a loopback server.
 * Global is created on first use and kept until Close, so the fixture closes it around each test.
 * A log sink collects the lines that report a mode change.
 */
#include "net/global.h"

#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "account_generated.h"
#include "build_settings.h"
#include "net/game_url_setting.h"
#include "platform/core/log.h"
#include "support/loopback_server.h"
#include "support/main_thread_pump.h"
#include "support/temp_dir.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

class GlobalTest : public testing::Test {
protected:
    void SetUp() override {
        Global::Close();
        platform::Log::setSink([this](const platform::LogLine& line) {
            if (line.tag == "ThreadPool") threadPoolLines.push_back(line.text);
        });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture does; a later log
        // line would otherwise write into a destroyed vector.
        platform::Log::setSink({});
        Global::Close();
    }

    std::vector<std::string> threadPoolLines;
};

TEST_F(GlobalTest, FirstInstanceTalksToTheDevelopmentServer) {
    EXPECT_EQ(Global::Instance()->Web()->GetBaseUrl(), BuildSettings::kServerDev);
    EXPECT_NE(Global::Instance()->MemPool(), nullptr);
    EXPECT_EQ(Global::Instance(), Global::Instance());
}

// Both values are moved off their defaults first, so an instance that survived Close would show up
// in either check.
TEST_F(GlobalTest, CloseLetsTheNextInstanceStartAfresh) {
    Global::Instance()->Web()->SetBaseUrl("http://elsewhere/");
    Global::Instance()->SetConnectionMode(ServerConnectionType::AWS_LIVE);
    Global::Close();
    EXPECT_EQ(Global::Instance()->Web()->GetBaseUrl(), BuildSettings::kServerDev);
    EXPECT_EQ(Global::Instance()->GetConnectionMode(), ServerConnectionType::AWS_DEV);
}

TEST_F(GlobalTest, ConnectionModeSelectsTheServerSetAndLogsIt) {
    // The three outcomes by type: 0 and 3 set the base address and the url settings, 4 to 6 set
    // the base address alone, and 9, which has no server set, changes neither. The mode is stored
    // and logged in every case.
    const struct {
        std::uint32_t type;
        std::string_view baseUrl;
        bool urlSettings;
    } cases[] = {
        {0, BuildSettings::kServerLocalDev, true},  {3, BuildSettings::kServerLocalDev, true},
        {4, BuildSettings::kServerLocalDev, false}, {5, BuildSettings::kServerDev, false},
        {6, BuildSettings::kServerLive, false},     {9, "http://unchanged/", false},
    };
    GameUrlSetting& urls = GameUrlSetting::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Both addresses are planted anew for each case, so that "left alone" can be told from
        // "set to what the previous case had set".
        Global::Instance()->Web()->SetBaseUrl("http://unchanged/");
        urls.SetServerUrl("http://untouched/");
        threadPoolLines.clear();

        Global::Instance()->SetConnectionMode(static_cast<ServerConnectionType>(c.type));

        EXPECT_EQ(Global::Instance()->GetConnectionMode(), static_cast<ServerConnectionType>(c.type));
        EXPECT_EQ(Global::Instance()->Web()->GetBaseUrl(), c.baseUrl);
        EXPECT_EQ(threadPoolLines, std::vector<std::string>{"conntype:" + std::to_string(c.type)});
        const std::string expected = c.urlSettings ? std::string(c.baseUrl) : "http://untouched/";
        // SetServerUrl fills the Dev and Review sections for both platforms and leaves Live out,
        // which is why Live is checked on its own below.
        for (const auto section : {GameUrlSetting::Dev, GameUrlSetting::Review}) {
            for (const auto platform : {GameUrlSetting::Aos, GameUrlSetting::Ios}) {
                EXPECT_EQ(urls.GetServerUrl(section, platform), expected);
            }
        }
        EXPECT_EQ(urls.GetServerUrl(GameUrlSetting::Live, GameUrlSetting::Aos), "");
    }
}

// The road of every message: header table and request built in pooled memory, sent as the body.
TEST_F(GlobalTest, BuiltRequestIsPostedAsTheBody) {
    testing_support::WritableDir writable;
    support::LoopbackServer server;
    server.route("POST", "/v0/user/emblem/updateUserEmblem", support::ScriptedReply{});
    WebClient* web = Global::Instance()->Web();
    web->SetBaseUrl(server.baseUrl());
    // The header values must be set before the message is built, because getHeaderOffset writes
    // them into the builder as they are at that moment.
    web->SetHeader(0, "1.0.0", "aos", 0, 0);
    web->SetHeaderUserData(42, 8);

    bool answered = false;
    {
        // The builder lives in its own block and returns its memory to the pool before the reply
        // is awaited. The request must therefore not depend on the builder's buffer once
        // SendDirectRPC has returned.
        flatbuffers::FlatBufferBuilder fbb(128, Global::Instance()->MemPool());
        fbb.Finish(proto::Createproto_updateUserEmblem(fbb, web->getHeaderOffset(fbb), 7, 0));
        web->SendDirectRPC("v0/user/emblem/updateUserEmblem", platform::HttpMethod::Post, fbb,
                           [&answered](const char*, std::size_t) {
                               answered = true;
                               return true;
                           });
    }
    // The reply callback runs while the main thread is pumped, so a plain bool is enough and
    // nothing is read from the server before it is set.
    ASSERT_TRUE(support::pumpMainThreadUntil([&] { return answered; }));

    const support::RecordedRequest request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.header("Content-Type"), "application/octet-stream");
    // Copied, so the body stays aligned for the verifier.
    std::vector<std::uint64_t> storage((request.body.size() + 7) / 8);
    std::memcpy(storage.data(), request.body.data(), request.body.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(storage.data());
    flatbuffers::Verifier verifier(bytes, request.body.size());
    // Reading fields from an unverified buffer could follow bad offsets, so the test stops here on
    // failure. The null argument means that no file identifier is expected.
    ASSERT_TRUE(verifier.VerifyBuffer<proto::proto_updateUserEmblem>(nullptr));
    const auto* emblem = flatbuffers::GetRoot<proto::proto_updateUserEmblem>(bytes);
    EXPECT_EQ(emblem->emblem_index(), 7u);
    EXPECT_EQ(emblem->count(), 0u);
    ASSERT_NE(emblem->header(), nullptr);
    EXPECT_EQ(emblem->header()->user_index(), 42u);
}

}  // namespace

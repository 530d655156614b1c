/*
 * Checks the request header that WebClient keeps, in its two forms: the text query string and the
 * flatbuffers table. Setters change state held in the client, and makeHeaderQueryString or
 * getHeaderOffset then writes it out as it stands at that moment. The language and the stored
 * settings live outside the client, so the fixture resets the language and gives the tests a
 * writable directory.
 */
#include <flatbuffers/flatbuffers.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "build_settings.h"
#include "common_generated.h"
#include "net/web_client.h"
#include "platform/io/user_default.h"
#include "support/temp_dir.h"
#include "toolkit/language.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

class WebClientHeaderTest : public testing::Test {
protected:
    void TearDown() override { Language::SetTextTable(0, {}); }

    // Declared ahead of the client so that the directory is ready when the client is built.
    testing_support::WritableDir writable;
    WebClient client{"http://127.0.0.1:1/"};
};

TEST_F(WebClientHeaderTest, StartUpHeaderGivesZerosInFixedOrder) {
    client.SetHeader(0, "2.3.4", "aos", 0, 0);
    client.SetHeaderServer(0);
    EXPECT_EQ(client.makeHeaderQueryString(),
              "?version=2.3.4&&flatform=aos&&table_version=0&&useridx=0&&loginToken=0&&country=en&&server=0"
              "&&agent=0");
}

TEST_F(WebClientHeaderTest, QueryStringFollowsEverySetter) {
    client.SetHeader(1, "1.0.0", "aos", 2, 3);
    client.SetHeaderUserData(4000000000u, 4294967295u);
    client.SetHeaderTableVersion(17);
    client.SetHeaderServer(3);
    Language::SetTextTable(10, {});
    // The token has all 32 bits set, so the agent is the constant with every bit flipped. Both
    // numbers lie past the signed 32-bit range and must print as unsigned.
    EXPECT_EQ(client.makeHeaderQueryString(),
              "?version=1.0.0&&flatform=aos&&table_version=17&&useridx=4000000000&&loginToken=4294967295"
              "&&country=ko&&server=3&&agent=" +
                  std::to_string(4294967295u ^ BuildSettings::kAgentConstant));
}

TEST_F(WebClientHeaderTest, AgentIsTheTokenMixedWithTheMaskOnlyForANonZeroToken) {
    // Before SetHeader the mask is 0, so the agent is the token itself.
    client.SetHeaderUserData(1, 77);
    EXPECT_NE(client.makeHeaderQueryString().find("&&server=1&&agent=77"), std::string::npos);

    // A token of 0 gives agent 0 although the mask is now set; a plain XOR would print the mask.
    client.SetHeader(1, "v", "aos", 0, 0);
    EXPECT_NE(client.makeHeaderQueryString().find("&&loginToken=0&&country=en&&server=1&&agent=0"),
              std::string::npos);
}

TEST_F(WebClientHeaderTest, ServerNumberIsKeptForTheNextStart) {
    client.SetHeaderServer(2);
    // Destroying the instance forces a reload from storage; -1 would show that nothing was
    // written.
    platform::UserDefault::destroyInstance();
    EXPECT_EQ(platform::UserDefault::getInstance().getIntegerForKey("SERVER", -1), 2);
}

TEST_F(WebClientHeaderTest, HeaderTableCarriesTheUserIndexOnlyWhenSet) {
    for (const std::uint32_t userIndex : {0u, 5u}) {
        client.SetHeaderUserData(userIndex, 9);
        flatbuffers::FlatBufferBuilder fbb(128);
        fbb.Finish(client.getHeaderOffset(fbb));
        flatbuffers::Verifier verifier(fbb.GetBufferPointer(), fbb.GetSize());
        ASSERT_TRUE(verifier.VerifyBuffer<proto::proto_header>(nullptr));
        const auto* table = flatbuffers::GetRoot<flatbuffers::Table>(fbb.GetBufferPointer());
        // The typed getter gives 0 for an absent field too, so only the raw table can tell an
        // omitted index from a stored 0.
        EXPECT_EQ(table->GetOptionalFieldOffset(proto::proto_header::VT_USER_INDEX) != 0, userIndex != 0);
        EXPECT_EQ(flatbuffers::GetRoot<proto::proto_header>(fbb.GetBufferPointer())->user_index(), userIndex);
    }
}

}  // namespace

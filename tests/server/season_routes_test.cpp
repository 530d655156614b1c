/*
 * Sends requests straight to the server's routes, without the client's message layer, and checks
 * the HTTP status of each. Board saves and reads with numbers out of range, without a player or
 * with an unreadable body must be refused, and a coupon without a player too. One good board is
 * saved first and read back last, to show that the refusals between them changed nothing.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

#include "arena_generated.h"
#include "event_reward_generated.h"
#include "server/account_requests.h"
#include "support/finished_buffer.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

using SeasonRoutesTest = server_testing::RestartableServerTest;

// Builds a save for board kind 1. User 0 leaves the header out altogether instead of sending a 0.
// The list and the header are finished before the outer table is begun, because FlatBuffers does
// not allow building them inside it.
std::string boardBody(std::uint32_t user, const std::vector<proto::proto_boardInfo>& places) {
    return support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
        const auto list = fbb.CreateVectorOfStructs(places);
        const auto header = user != 0 ? proto::Createproto_header(fbb, user) : 0;
        return proto::Createproto_updateArenaBoard(fbb, header, 1, list);
    });
}

// Gives -1 when no response came, so a lost connection cannot pass for a status.
int statusOf(const httplib::Result& result) { return result ? result->status : -1; }

TEST_F(SeasonRoutesTest, BoardRequestsOffTheBoardOrWithoutNumbersAreRefusedAndNothingIsStored) {
    // Positions 1 and 49 are accepted while 0 and 50 are not, and slot 0 is accepted while -1 is
    // not.
    const struct {
        const char* name;
        std::string body;
        int status;
    } saves[] = {
        {"a fitting board, kept through the refusals after it", boardBody(123, {{49, 2, 0}, {1, 0, 0}}), 200},
        {"position past the board", boardBody(123, {{50, 1, 0}}), 400},
        {"position 0", boardBody(123, {{0, 1, 0}}), 400},
        {"negative slot", boardBody(123, {{4, -1, 0}}), 400},
        {"no user", boardBody(0, {{4, 1, 0}}), 400},
        {"not a board at all", "garbage", 400},
    };
    for (const auto& c : saves) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(statusOf(post("/v0/user/arenaRanking/updateArenaBoard", c.body, "")), c.status);
    }
    const struct {
        const char* path;
        int status;
    } reads[] = {
        {"/v0/user/arenaRanking/readArenaBoard/123/one", 400},
        {"/v0/user/arenaRanking/readArenaBoard/x/1", 400},
        {"/v0/user/arenaRanking/readArenaBoard/123/-1", 400},
        {"/v0/user/arena/new/ranking/list/123/2", 400},
        {"/v0/user/arenaRanking/readArenaBoard/123/1", 200},
    };
    for (const auto& c : reads) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(statusOf(client->Get(c.path)), c.status);
    }
    const httplib::Result stored = client->Get("/v0/user/arenaRanking/readArenaBoard/123/1");
    ASSERT_TRUE(stored);
    // The reply points into the response body, so stored has to stay alive while the places are
    // read.
    const auto* reply = flatbuffers::GetRoot<proto::proto_readArenaBoardReply>(stored->body.data());
    ASSERT_NE(reply->boards(), nullptr);
    std::vector<std::pair<int, int>> places;
    for (const proto::proto_boardInfo* place : *reply->boards()) places.emplace_back(place->position(), place->slot());
    // The places come back ordered by position although 49 was sent first.
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{1, 0}, {49, 2}}));
}

TEST_F(SeasonRoutesTest, ACouponWithoutAPlayerIsRefused) {
    // The 0 stands where the header would be, so the body names a coupon but no player.
    const std::string body = support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_executeGameCouponRewardDirect(fbb, 0, "ABC-12");
    });
    EXPECT_EQ(statusOf(post("/v0/user/event/executeGameCouponReward", body, "")), 400);
}

}  // namespace

/*
 * Serves a player's posts and pays them out, and answers both gift reads with an empty list. The
 * start posts are built once from the table at registration and handed to the store with each list
 * read, which returns them as the posts of that player. A receipt asks the store for the post's
 * rewards, pays them into the same buffer as the reply and then opens the timed offers. All
 * handlers refer to the one player store, which has to outlive them.
 */
#include "mail_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "mail_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"
#include "timed_offers.h"
#include "town_rewards.h"
#include "town_store.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::uint8_t kPostReceived = 0;
constexpr std::uint8_t kPostNothingToReceive = 1;
// Index 1 belongs to this post, so table rows with that index are passed over. The reward reads as
// type 1, index 2, count 100.
const TownStore::Post kWelcomePost{1, "mail_welcome", false, {{1, 2, 100}}};

// The welcome post, then the posts of the server's "start_post" rows, one reward a row: the rows of
// one "post" index (other than the welcome's) make one post, with the first row's "message". A row
// without a post index, a reward kind or a count is skipped.
std::vector<TownStore::Post> startPosts(const DataFolder& data) {
    std::vector<TownStore::Post> posts{kWelcomePost};
    const TableRows rows = TableRows::load(data, "start_post");
    for (const rapidjson::Value& row : rows.rows()) {
        const auto index = static_cast<std::int32_t>(TableRows::integer(row, "post"));
        const TownStore::Reward reward{static_cast<std::int32_t>(TableRows::integer(row, "type")),
                                       static_cast<std::int32_t>(TableRows::integer(row, "idx")),
                                       static_cast<std::int32_t>(TableRows::integer(row, "count"))};
        if (index <= 0 || index == kWelcomePost.index || reward.type <= 0 || reward.count <= 0) continue;
        // Searches all posts so far, so the rows of one post need not be adjacent: rows for posts
        // 2, 3, 2 give post 2 two rewards and post 3 one.
        auto post = std::find_if(posts.begin(), posts.end(), [index](const TownStore::Post& p) { return p.index == index; });
        if (post == posts.end()) {
            const auto message = row.FindMember("message");
            // A message that is absent or not a string becomes an empty one; the post is still
            // made.
            posts.push_back({index, message != row.MemberEnd() && message->value.IsString() ? message->value.GetString() : "",
                             false, {}});
            // The push may have moved the vector's storage, which makes the old iterator invalid,
            // so it is taken afresh before the reward is added.
            post = posts.end() - 1;
        }
        post->rewards.push_back(reward);
    }
    return posts;
}

// The null list leaves the field out of the reply, which a FlatBuffers reader sees as no list.
RouteReply emptyGiftList() {
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_userGiftListReplyDirect(fbb, nullptr));
    return route_body::reply(fbb);
}

// The start posts are moved into the handler and live as long as it does, while the store is held
// by reference.
Route postList(PlayerStore& players, std::vector<TownStore::Post> start) {
    return player_route::playerRead("v0/user/post/readUserPostInfoList",
                                    [&players, start = std::move(start)](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                                        flatbuffers::FlatBufferBuilder fbb(256);
                                        std::vector<flatbuffers::Offset<proto::proto_userPostInfo>> tables;
                                        for (const TownStore::Post& post : TownStore(players).posts(user, start)) {
                                            // The rewards are plain structs copied into the buffer
                                            // when the post's table is created, so this vector may
                                            // go at the end of each round. Each post has to be
                                            // complete before the reply table that lists them is
                                            // begun, as FlatBuffers does not allow nested
                                            // building.
                                            std::vector<proto::proto_postReward> rewards;
                                            for (const TownStore::Reward& reward : post.rewards)
                                                rewards.emplace_back(reward.type, reward.index, reward.count);
                                            tables.push_back(proto::Createproto_userPostInfoDirect(
                                                fbb, post.index, &rewards, post.message.c_str(), "", "", post.received));
                                        }
                                        fbb.Finish(proto::Createproto_readUserPostInfoListReplyDirect(fbb, &tables));
                                        return route_body::reply(fbb);
                                    });
}

// A post's heroes and equipment are kept as a drop's are, beside its goods and items. A receipt
// opens the timed offers of goods gained.
Route postReceive(PlayerStore& players, TableRows equipment, TimedOffers offers) {
    return player_route::playerRead(
        "v1/user/post/receiveUserPostInfo",
        [&players, equipment = std::move(equipment), offers = std::move(offers)](
            const RouteRequest& request, std::uint32_t user) -> std::optional<RouteReply> {
            const std::optional<std::uint32_t> post = route_body::decimal(request.parameters[1]);
            // A malformed index is refused as a bad request before the store is touched, unlike a
            // post with nothing to receive, which gets a normal reply with its own result code.
            if (!post) return RouteReply::text(400, "the post index is not a number");
            const auto index = static_cast<std::int32_t>(*post);
            flatbuffers::FlatBufferBuilder fbb(128);
            // An empty result means there is nothing to pay, and the handler returns before the
            // payment and the offers. Rewards are paid just when the store hands them over here,
            // so this call has to come first.
            const std::optional<std::vector<TownStore::Reward>> paid = TownStore(players).receivePost(user, index);
            if (!paid) {
                fbb.Finish(proto::Createproto_receiveUserPostInfoReply(fbb, kPostNothingToReceive, index));
                return route_body::reply(fbb);
            }
            // Pays the player and writes the reward tables into fbb in one step; it has to finish
            // before the reply table is created around them. The callback looks up an equipment
            // piece's grade in the table the handler owns.
            const auto rewards = town_rewards::payAllKeepingPieces(
                fbb, players, user, *paid,
                [&equipment](std::int32_t piece) { return town_rewards::equipmentGradeOf(equipment, piece); });
            offers.open(user, TimedOffers::kGoodsGained);
            fbb.Finish(proto::Createproto_receiveUserPostInfoReply(fbb, kPostReceived, index, rewards, true));
            return route_body::reply(fbb);
        },
        2);
}

}  // namespace

bool MailRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    // The tables are read here once, so the handlers keep answering with the rows found at
    // registration. The braced list copies each Route into the vector, so whatever a handler
    // captures must be copyable. Registration stops at the first route refused, with the reason
    // left in error.
    for (Route& route : std::vector<Route>{
             player_route::playerBody<proto::proto_getUserGift>(
                 "v0/user/gift/getUserGiftExceptCompleted", "proto_getUserGift",
                 [](const proto::proto_getUserGift&, std::uint32_t) -> std::optional<RouteReply> { return emptyGiftList(); }),
             player_route::playerBody<proto::proto_getLastUserGift>(
                 "v0/user/gift/getLastUserGift", "proto_getLastUserGift",
                 [](const proto::proto_getLastUserGift&, std::uint32_t) -> std::optional<RouteReply> {
                     return emptyGiftList();
                 }),
             postList(players, startPosts(data)), postReceive(players, TableRows::load(data, "equipment"), TimedOffers(data, players))}) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}

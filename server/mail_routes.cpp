#include "mail_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "mail_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "town_rewards.h"
#include "town_store.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::uint8_t kPostReceived = 0;
constexpr std::uint8_t kPostNothingToReceive = 1;
const TownStore::Post kWelcomePost{1, "mail_welcome", false, {{1, 2, 100}}};

RouteReply emptyGiftList() {
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_userGiftListReplyDirect(fbb, nullptr));
    return route_body::reply(fbb);
}

Route postList(PlayerStore& players) {
    return player_route::playerRead("v0/user/post/readUserPostInfoList",
                                    [&players](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                                        flatbuffers::FlatBufferBuilder fbb(256);
                                        std::vector<flatbuffers::Offset<proto::proto_userPostInfo>> tables;
                                        for (const TownStore::Post& post : TownStore(players).posts(user, kWelcomePost)) {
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

Route postReceive(PlayerStore& players) {
    return player_route::playerRead(
        "v1/user/post/receiveUserPostInfo",
        [&players](const RouteRequest& request, std::uint32_t user) -> std::optional<RouteReply> {
            const std::optional<std::uint32_t> post = route_body::decimal(request.parameters[1]);
            if (!post) return RouteReply::text(400, "the post index is not a number");
            const auto index = static_cast<std::int32_t>(*post);
            flatbuffers::FlatBufferBuilder fbb(128);
            const std::optional<std::vector<TownStore::Reward>> paid = TownStore(players).receivePost(user, index);
            if (!paid) {
                fbb.Finish(proto::Createproto_receiveUserPostInfoReply(fbb, kPostNothingToReceive, index));
                return route_body::reply(fbb);
            }
            const auto rewards = town_rewards::payAll(fbb, players, user, *paid);
            fbb.Finish(proto::Createproto_receiveUserPostInfoReply(fbb, kPostReceived, index, rewards, true));
            return route_body::reply(fbb);
        },
        2);
}

}  // namespace

bool MailRoutes::add(RouteTable& routes, PlayerStore& players, std::string& error) {
    for (Route& route : std::vector<Route>{
             player_route::playerBody<proto::proto_getUserGift>(
                 "v0/user/gift/getUserGiftExceptCompleted", "proto_getUserGift",
                 [](const proto::proto_getUserGift&, std::uint32_t) -> std::optional<RouteReply> { return emptyGiftList(); }),
             player_route::playerBody<proto::proto_getLastUserGift>(
                 "v0/user/gift/getLastUserGift", "proto_getLastUserGift",
                 [](const proto::proto_getLastUserGift&, std::uint32_t) -> std::optional<RouteReply> {
                     return emptyGiftList();
                 }),
             postList(players), postReceive(players)}) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}

#include "shop_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "gem_purse.h"
#include "player_route.h"
#include "route_body.h"
#include "shop_generated.h"
#include "table_rewards.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::int32_t kGemShopDone = 127;
constexpr std::int32_t kGemShopShort = 2;
constexpr std::int32_t kGemShopUnknown = 6;
constexpr std::int64_t kGemPriceType = 1;
constexpr int kGemShopRewardSlots = 2;
constexpr table_rewards::Columns kGemShopRewardColumns{"reward_type%d", "reward_idx%d", "count%d"};

struct GemShopState {
    GemShopState(PlayerStore& players, TableRows shop) : players(players), shop(std::move(shop)) {}
    PlayerStore& players;
    TableRows shop;
};

RouteReply gemShopReply(std::int32_t result, std::uint32_t gems) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_purchaseRubyItemReply(fbb, result, gems));
    return route_body::reply(fbb);
}

RouteReply buyWithGems(GemShopState& state, const proto::proto_purchaseRubyItem& body, std::uint32_t user) {
    const rapidjson::Value* row = state.shop.first("idx", body.shop_index());
    if (row == nullptr || TableRows::integer(*row, "pricetype") != kGemPriceType)
        return gemShopReply(kGemShopUnknown, GemPurse::held(state.players, user).value_or(0));
    // The price is the row's own: a whole number, or the leading number of its text.
    const std::int64_t price = TableRows::leadingInteger(*row, "price_aos");
    if (price < 0) return gemShopReply(kGemShopUnknown, GemPurse::held(state.players, user).value_or(0));
    const std::optional<std::uint32_t> left = GemPurse::charge(state.players, user, static_cast<std::uint32_t>(price));
    if (!left) return gemShopReply(kGemShopShort, GemPurse::held(state.players, user).value_or(0));
    flatbuffers::FlatBufferBuilder fbb(256);
    table_rewards::Offsets rewards;
    table_rewards::pay(fbb, *row, kGemShopRewardSlots, rewards, kGemShopRewardColumns);
    const auto list = fbb.CreateVector(rewards);
    fbb.Finish(proto::Createproto_purchaseRubyItemReply(fbb, kGemShopDone, *left, list));
    return route_body::reply(fbb);
}

}  // namespace

bool ShopRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    auto state = std::make_shared<GemShopState>(players, TableRows::load(data, "shop"));
    return routes.add(player_route::playerBody<proto::proto_purchaseRubyItem>(
                          "v0/user/item/purchaseRubyItem", "proto_purchaseRubyItem",
                          [state](const proto::proto_purchaseRubyItem& body, std::uint32_t user) {
                              return std::optional<RouteReply>(buyWithGems(*state, body, user));
                          }),
                      error);
}

#include "monthly_card_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <optional>

#include "counter_store.h"
#include "player_route.h"
#include "route_body.h"
#include "shop_generated.h"
#include "town_rewards.h"
#include "town_shop_generated.h"

namespace proto = GameWeb::Document::Protocol::Definition;

namespace {

constexpr std::int32_t kHeroCard = 4004;
constexpr std::int32_t kEquipmentCard = 4005;
constexpr std::int32_t kCards[] = {kHeroCard, kEquipmentCard};
constexpr std::int32_t kNewPlayerDays = 30;
constexpr std::int32_t kPickDone = 127;
constexpr std::int32_t kNotOwned = 6;
constexpr std::int32_t kPickedAlready = 7;
constexpr std::int32_t kGoodsReward = 1;
constexpr std::int32_t kMonthlyCardGems = 2;
constexpr std::int32_t kSecondsPerDay = 86400;
constexpr const char* kDays = "monthly_card_days";
constexpr const char* kCounter = "monthly_card_counter";
constexpr const char* kPicked = "monthly_card_picked";

std::int32_t daysOf(CounterStore& counters, std::uint32_t user, std::int32_t card) {
    return counters.number(user, kDays, card, card == kHeroCard ? kNewPlayerDays : 0);
}

// The seconds until the next pick opens; the local server's day never ends, so a whole day.
std::int32_t secondsToNextPick() { return kSecondsPerDay; }

RouteReply stateReply(PlayerStore& players, std::uint32_t user) {
    CounterStore counters(players);
    flatbuffers::FlatBufferBuilder fbb(128);
    std::vector<flatbuffers::Offset<proto::proto_pensionInfo>> cards;
    for (std::int32_t card : kCards) {
        const std::int32_t days = daysOf(counters, user, card);
        if (days <= 0) continue;
        const bool picked = counters.number(user, kPicked, card) != 0;
        cards.push_back(proto::Createproto_pensionInfo(fbb, card, days, counters.number(user, kCounter, card, 1),
                                                       picked, picked ? secondsToNextPick() : 0));
    }
    fbb.Finish(proto::Createproto_readShopBuyCountReplyDirect(fbb, &cards));
    return route_body::reply(fbb);
}

RouteReply pickReply(std::int32_t result, std::int32_t seconds,
                     flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<proto::proto_totalResourceInfo>>> rewards,
                     flatbuffers::FlatBufferBuilder& fbb) {
    fbb.Finish(proto::Createproto_purchasePensionSelectItemReply(fbb, result, seconds, rewards));
    return route_body::reply(fbb);
}

}  // namespace

std::vector<Route> monthly_card_routes::routes(const TableRows& shop, PlayerStore& players) {
    std::vector<Route> made;
    made.push_back(player_route::playerRead(
        "v1/npc/shop/buycount", [&players](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
            return stateReply(players, user);
        }));
    made.push_back(player_route::playerBody<proto::proto_purchasePensionSelectItem>(
        "v0/npc/shop/purchasePensionSelectItem", "proto_purchasePensionSelectItem",
        [shop, &players](const proto::proto_purchasePensionSelectItem& body,
                         std::uint32_t user) -> std::optional<RouteReply> {
            CounterStore counters(players);
            flatbuffers::FlatBufferBuilder fbb(128);
            const auto card = static_cast<std::int32_t>(body.product());
            const bool known = card == kHeroCard || card == kEquipmentCard;
            if (!known || daysOf(counters, user, card) <= 0) return pickReply(kNotOwned, 0, 0, fbb);
            if (counters.number(user, kPicked, card) != 0) return pickReply(kPickedAlready, 0, 0, fbb);
            std::vector<TownStore::Reward> rewards;
            // The shop row's second content is the card's daily gems.
            if (const rapidjson::Value* row = shop.first("idx", card)) {
                const auto count = static_cast<std::int32_t>(TableRows::integer(*row, "count2"));
                if (count > 0) rewards.push_back({kGoodsReward, kMonthlyCardGems, count});
            }
            const auto paid = town_rewards::payAll(fbb, players, user, rewards);
            counters.set(user, kCounter, card, counters.number(user, kCounter, card, 1) + 1);
            counters.set(user, kPicked, card, 1);
            return pickReply(kPickDone, secondsToNextPick(), paid, fbb);
        }));
    return made;
}

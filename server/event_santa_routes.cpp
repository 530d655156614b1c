/*
 * Runs a shop where the player pays for a chance at a reward. Adding the routes reads the currency
 * and the lines into one SantaData shared by the list and the attempt handlers. The list shows
 * what is left of each line for the player. An attempt finds its line, checks the count, charges
 * the price, draws, and on a win lowers the count and credits the reward, in that order. Counts
 * live in the event numbers, while the random engine is shared by all players and used under its
 * lock.
 */
#include "event_santa_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "event_santa_shop_generated.h"
#include "event_store.h"
#include "player_route.h"
#include "route_body.h"
#include "start_gift_route.h"
#include "table_rows.h"
#include "town_rewards.h"
#include "town_shop_generated.h"
#include "weighted_draw.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::int32_t kShopOpen = 127;
constexpr std::int32_t kShopClosed = 13;
constexpr std::uint8_t kWon = 1;
constexpr std::uint8_t kShort = 2;
constexpr std::uint8_t kMissed = 4;
constexpr std::uint8_t kNoSuchLine = 30;
constexpr std::uint32_t kSantaSeed = 10;

// One usable row of the shop table. The count is the starting stock for a player, and the chance
// is a percentage compared with a draw from 1 to 100.
struct SantaLine {
    std::int32_t id = 0;
    bool daily = false;
    TownStore::Reward reward;
    std::int32_t count = 0;
    std::int32_t price = 0;
    std::int32_t chance = 0;
};

struct SantaData {
    SantaData(PlayerStore& players, std::int32_t currency, ServerClock clock)
        : players(players), events(players), currency{true, currency}, clock(std::move(clock)), engine(kSantaSeed) {}
    PlayerStore& players;
    EventStore events;
    town_rewards::Currency currency;
    ServerClock clock;
    std::vector<SantaLine> lines;
    weighted_draw::LockedEngine engine;
};
using Santa = std::shared_ptr<SantaData>;

std::string countKey(const SantaLine& line) { return "santa_line_" + std::to_string(line.id); }

// Until the player's first win nothing is stored and the table's count is the fallback. A later
// change of the table's count therefore reaches only players with no stored number for that line.
std::int32_t countLeft(SantaData& santa, std::uint32_t user, const SantaLine& line) {
    return static_cast<std::int32_t>(santa.events.value(user, countKey(line), line.count));
}

RouteReply shopList(SantaData& santa, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(256);
    // Index 0 means the setting named no currency, so the shop answers as closed, without lines
    // and with 0 seconds left.
    if (santa.currency.index == 0) {
        fbb.Finish(proto::Createproto_readEventShopReplyDirect(fbb, nullptr, nullptr, kShopClosed, 0));
        return route_body::reply(fbb);
    }
    std::vector<proto::proto_shopLine> shop;
    std::vector<proto::proto_shopLine> daily;
    for (const SantaLine& line : santa.lines) {
        (line.daily ? daily : shop)
            .emplace_back(line.id, line.reward.type, line.reward.index, countLeft(santa, user, line), 3, line.price);
    }
    const auto seconds = static_cast<std::uint32_t>(server_clock::secondsToNextDay(santa.clock()));
    fbb.Finish(proto::Createproto_readEventShopReplyDirect(fbb, &shop, &daily, kShopOpen, seconds));
    return route_body::reply(fbb);
}

RouteReply attemptReply(SantaData& santa, std::uint32_t user, std::uint8_t result,
                        const std::optional<TownStore::Reward>& won = std::nullopt) {
    flatbuffers::FlatBufferBuilder fbb(128);
    // Read at reply time, so after a charge it shows the reduced balance. The floor of 0 matters
    // because a negative number cast to unsigned would become a huge one.
    const auto held = static_cast<std::uint32_t>(std::max<std::int64_t>(0, town_rewards::held(santa.players, user, santa.currency)));
    flatbuffers::Offset<proto::proto_totalResourceInfo> reward;
    // The reward record must be finished before the reply builder starts, since FlatBuffers does
    // not allow one table to be built inside another.
    if (won) reward = town_rewards::recordOf(fbb, *won);
    proto::proto_purchaseEventItemReplyBuilder reply(fbb);
    reply.add_result(result);
    reply.add_currency(held);
    if (won) reply.add_reward(reward);
    fbb.Finish(reply.Finish());
    return route_body::reply(fbb);
}

RouteReply attempt(SantaData& santa, const proto::proto_purchaseEventItem& body, std::uint32_t user) {
    const SantaLine* line = nullptr;
    for (const SantaLine& candidate : santa.lines) {
        // The id and the list must both match; a daily flag other than 1 means the shop list. The
        // loop runs on, so the last of several matching rows is used.
        if (candidate.id == static_cast<std::int64_t>(body.line()) && candidate.daily == (body.daily() == 1)) line = &candidate;
    }
    // An unknown line and a used-up one get the same result, and both are turned away before
    // anything is charged.
    if (line == nullptr || countLeft(santa, user, *line) <= 0) return attemptReply(santa, user, kNoSuchLine);
    // The price is taken before the draw, so a miss costs as much as a win.
    if (!town_rewards::charge(santa.players, user, santa.currency, line->price)) return attemptReply(santa, user, kShort);
    bool won = false;
    {
        // Requests can draw at the same time and the engine's state changes with each draw; the
        // lock covers the draw alone, not the store calls.
        const std::lock_guard<std::mutex> lock(santa.engine.mutex);
        // With a chance of 30, draws 1 to 30 win and 31 to 100 miss. A chance of 0 never wins and
        // 100 always does.
        won = std::uniform_int_distribution<std::int32_t>(1, 100)(santa.engine.engine) <= line->chance;
    }
    if (!won) return attemptReply(santa, user, kMissed);
    // A miss returns before this, so the count falls on wins alone: from an untouched count of 5,
    // the first win stores 4.
    santa.events.setValue(user, countKey(*line), countLeft(santa, user, *line) - 1);
    town_rewards::credit(santa.players, user, line->reward);
    return attemptReply(santa, user, kWon, line->reward);
}

}  // namespace

bool EventSantaRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                           std::string& error) {
    const auto currency =
        static_cast<std::int32_t>(TableRows::load(data, "setting").setting("unlucky_event_item", 0));
    auto santa = std::make_shared<SantaData>(players, currency, clock);
    const TableRows table = TableRows::load(data, "event_santa_shop");
    for (const rapidjson::Value& row : table.rows()) {
        SantaLine line;
        line.id = static_cast<std::int32_t>(TableRows::integer(row, "line"));
        line.daily = TableRows::integer(row, "daily") == 1;
        // The table gives a type and an index but no amount; one attempt wins exactly 1 of the
        // reward.
        line.reward = {static_cast<std::int32_t>(TableRows::integer(row, "reward_type")),
                       static_cast<std::int32_t>(TableRows::integer(row, "reward_idx")), 1};
        line.count = static_cast<std::int32_t>(TableRows::integer(row, "count"));
        line.price = static_cast<std::int32_t>(TableRows::integer(row, "price"));
        line.chance = static_cast<std::int32_t>(TableRows::integer(row, "chance"));
        // Rows without a positive id or price are dropped, so they are neither listed nor found by
        // an attempt.
        if (line.id > 0 && line.price > 0) santa->lines.push_back(line);
    }
    // The starting gift is added only when the currency is set and exists in the item table.
    // Without it the shop's own two routes are still added.
    const bool givesCurrency = currency != 0 && TableRows::load(data, "item").first("idx", currency) != nullptr;
    return (!givesCurrency ||
            routes.add(start_gift::beforeRead("v0/user/item", players, "start_santa_currency",
                                              [currency](CollectionStore& gift, std::uint32_t user) {
                                                  // Adds to what the player already holds instead of
                                                  // overwriting it: 5 held becomes 25.
                                                  return gift.setItemCount(user, currency,
                                                                           gift.itemCount(user, currency) + kStartCurrency);
                                              }),
                       error)) &&
           routes.add(player_route::playerRead("v0/user/event/readEventShop",
                                               [santa](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                                                   return shopList(*santa, user);
                                               }),
                      error) &&
           routes.add(player_route::playerBody<proto::proto_purchaseEventItem>(
                          "v0/user/event/purchaseEventItem", "proto_purchaseEventItem",
                          [santa](const proto::proto_purchaseEventItem& body, std::uint32_t user) -> std::optional<RouteReply> {
                              return attempt(*santa, body, user);
                          }),
                      error);
}

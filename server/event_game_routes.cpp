/*
 * Answers the vote, draw board, raid ranking and tree requests by turning stored per-player
 * numbers and marks into FlatBuffers replies. Counters and one-time flags live in the event store
 * under string keys, while vote items, coins and gold go through the collection store. A handler
 * that spends or gives something checks its conditions first, changes the stores next and reports
 * the outcome last. The two registration functions each build their own data holder, yet a touch
 * counted through one shows in the count read of the other, because both reach the same player
 * store.
 */
#include "event_game_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "event_games_generated.h"
#include "event_generated.h"
#include "event_store.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using player_route::playerRead;

constexpr std::int32_t kGameOk = 127;
constexpr std::int32_t kGameNoCoin = 6;
// Also the answer to a vote whose index is not the player's current one, and to a second claim of
// the vote reward.
constexpr std::int32_t kNoRankingReward = 9;
constexpr std::int32_t kSlotOpenedBefore = 45;
constexpr std::int32_t kSlotOutside = 13;
constexpr std::int32_t kVoteItem = 413;
// The hand game uses the same item number for its coin, so both games draw on one count: a coin
// spent on the draw board is gone from the hand game too.
constexpr std::int32_t kGameCoin = 416;
constexpr std::int64_t kDrawSlots = 100;
// The tree has given all it gives.
constexpr std::int32_t kTreeUsedUp = 129;
// Goods (reward kind 1) of currency 1, gold.
constexpr std::int32_t kTreeGoodsKind = 1;
constexpr std::int32_t kTreeGold = 1;
// A new player's vote.
constexpr std::int64_t kFirstVote = 1;

// Handlers capture this through a shared pointer, so it lives as long as any registered route
// still holds it. Both stores are built on the one player store passed in.
struct EventGameData {
    explicit EventGameData(PlayerStore& players) : items(players), events(players) {}
    CollectionStore items;
    EventStore events;
};
using GameData = std::shared_ptr<EventGameData>;

RouteReply gameResult(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_eventGameResultReply(fbb, result));
    return route_body::reply(fbb);
}

// Spends one of the item; false when none is held.
bool spendOne(CollectionStore& items, std::uint32_t user, std::int32_t item) {
    const std::int64_t held = items.itemCount(user, item);
    // The write runs only for a positive count, so 1 can become 0 but 0 never becomes -1. A write
    // that reports failure also gives false, and callers then treat the item as not paid.
    return held > 0 && items.setItemCount(user, item, held - 1);
}

std::uint32_t coinsHeld(CollectionStore& items, std::uint32_t user) {
    return static_cast<std::uint32_t>(items.itemCount(user, kGameCoin));
}

// A ranking reward: the first claim is rank 1 of this server's one ranking, later ones find none.
Route rankingRewardRoute(GameData data, const char* path, const char* claimed) {
    // The key is captured as a bare pointer, not copied, so it must outlive the route; the callers
    // pass string literals. Each ranking needs a key of its own, or claiming one reward would use
    // up the other.
    return playerRead(path, [data, claimed](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
        flatbuffers::FlatBufferBuilder fbb(32);
        if (data->events.value(user, claimed) != 0) {
            fbb.Finish(proto::Createproto_eventRankingRewardReply(fbb, kNoRankingReward, 0));
        } else {
            data->events.setValue(user, claimed, 1);
            fbb.Finish(proto::Createproto_eventRankingRewardReply(fbb, kGameOk, 1));
        }
        return route_body::reply(fbb);
    });
}

// For reads that have nothing to report: no store is touched, and each player gets the same reply.
Route emptyGameRead(const char* path, std::size_t parameters = 1) {
    return playerRead(
        path, [](const RouteRequest&, std::uint32_t) -> std::optional<RouteReply> { return route_body::unreadReply(); },
        parameters);
}

RouteReply voteInfo(EventGameData& data, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(64);
    // A player with no stored index is given 1, the same default updateVoteEvent compares against.
    // The two must agree, or a new player would send back the index shown here and be refused.
    const auto voteIndex = static_cast<std::int32_t>(data.events.value(user, "vote_index", kFirstVote));
    const auto votes = [&](std::int64_t slot) { return static_cast<std::int32_t>(data.events.value(user, "vote_slot_" + std::to_string(slot))); };
    const auto info = proto::Createproto_voteEventInfo(fbb, voteIndex, votes(1), 0, false, votes(2), 0, false, votes(3),
                                                       0, false);
    fbb.Finish(proto::Createproto_readVoteEventInfoReply(fbb, info));
    return route_body::reply(fbb);
}

RouteReply drawList(EventGameData& data, std::uint32_t user) {
    std::vector<std::uint32_t> opened;
    // The first number of a mark is the slot, as drawSlot writes it; the other two are zero there.
    for (const EventStore::Mark& mark : data.events.marks(user, "draw_slot"))
        opened.push_back(static_cast<std::uint32_t>(mark.a));
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_readUserDrawGameListReplyDirect(
        fbb, kGameOk, static_cast<std::int32_t>(data.events.value(user, "draw_marked_slot")), &opened));
    return route_body::reply(fbb);
}

RouteReply drawSlot(EventGameData& data, std::uint32_t user, const std::string& slotText) {
    flatbuffers::FlatBufferBuilder fbb(64);
    const std::optional<std::uint32_t> slot = route_body::decimal(slotText);
    std::int32_t result = kGameOk;
    // The order of these checks matters because spendOne takes the coin as part of its test. Range
    // and earlier opening are therefore settled first, so a refused slot costs nothing. Slots 0
    // and 101 answer 13, an opened slot answers 45, and only then can a missing coin answer 6.
    if (!slot || *slot == 0 || *slot > kDrawSlots) {
        result = kSlotOutside;
    } else if (data.events.hasMark(user, "draw_slot", {*slot, 0, 0})) {
        result = kSlotOpenedBefore;
    } else if (!spendOne(data.items, user, kGameCoin)) {
        result = kGameNoCoin;
    } else {
        // Reached only once the coin is paid. With 3 coins and slot 7 still closed, the mark for 7
        // is added and the reply carries 127, slot 7 and 2 coins left.
        data.events.addMark(user, "draw_slot", {*slot, 0, 0});
    }
    // The slot is dereferenced only for a successful result, which the first check rules out when
    // the text gave no number. The coin count is read again here, so it already reflects the
    // spending.
    fbb.Finish(proto::Createproto_updateUserDrawGameReply(fbb, result, result == kGameOk ? static_cast<std::int32_t>(*slot) : 0,
                                                          coinsHeld(data.items, user), 0, nullptr));
    return route_body::reply(fbb);
}

// The raid's players by the raid items they spent, the caller's own standing first.
RouteReply raidRanking(EventStore& events, std::uint32_t user) {
    constexpr std::size_t kRaidRankedPlayers = 50;
    // Places are taken straight from the order of this list; nothing is sorted again below.
    const std::vector<EventStore::Standing> standings = events.ranked("raid_items_spent", "raid_unused");
    flatbuffers::FlatBufferBuilder fbb(512);
    std::vector<flatbuffers::Offset<proto::proto_eventRaidRankEntry>> entries;
    // Stays 0 when the caller is not among the standings.
    std::int32_t ownRank = 0;
    for (std::size_t i = 0; i < standings.size(); ++i) {
        const auto rank = static_cast<std::int32_t>(i + 1);
        // Two players with equal totals still get different ranks, since the rank is just the
        // position plus one.
        if (standings[i].user == user) ownRank = rank;
        // Skips instead of ending the loop, so that a caller below the listed players still finds
        // a rank. Someone at position 72 gets own rank 73 while the list stops at 50 entries.
        if (entries.size() >= kRaidRankedPlayers) continue;
        entries.push_back(proto::Createproto_eventRaidRankEntryDirect(fbb, static_cast<std::int32_t>(standings[i].user),
                                                                     standings[i].nickname.c_str(),
                                                                     static_cast<std::int32_t>(standings[i].first), rank));
    }
    fbb.Finish(proto::Createproto_readEventBossRaidRankingReplyDirect(
        fbb, 127, ownRank, static_cast<std::int32_t>(events.value(user, "raid_items_spent")), &entries));
    return route_body::reply(fbb);
}

}  // namespace

// Registration stops at the first route the table refuses and returns false; routes added before
// it are not taken out again.
bool EventGameRoutes::add(RouteTable& routes, PlayerStore& players, std::string& error) {
    auto data = std::make_shared<EventGameData>(players);
    Route all[] = {
        playerRead("v0/user/event/readVoteEventInfo",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       return voteInfo(*data, user);
                   }),
        emptyGameRead("v0/user/event/readPrevVoteEventInfoList"),
        playerBody<proto::proto_updateUserVoteEvent>(
            "v0/user/event/updateVoteEvent", "proto_updateUserVoteEvent",
            [data](const proto::proto_updateUserVoteEvent& body, std::uint32_t user) -> std::optional<RouteReply> {
                // Tested before the item is spent, so a vote sent for another index costs nothing.
                if (body.vote_index() != data->events.value(user, "vote_index", kFirstVote)) return gameResult(kNoRankingReward);
                if (!spendOne(data->items, user, kVoteItem)) return gameResult(kGameNoCoin);
                // The first value names the slot voted for.
                if (body.first() >= 1 && body.first() <= 3) {
                    // Builds the key that voteInfo reads back: a first value of 2 raises
                    // "vote_slot_2", say from 4 to 5. The range test above keeps the keys to the
                    // three slots that reply shows.
                    const std::string slot = "vote_slot_" + std::to_string(body.first());
                    data->events.setValue(user, slot, data->events.value(user, slot) + 1);
                }
                return gameResult(kGameOk);
            }),
        playerRead("v0/user/event/voteEventReward",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       // One flag per player, set on the first claim. The reply is a result number
                       // alone, and no item is paid here.
                       if (data->events.value(user, "vote_reward_taken") != 0) return gameResult(kNoRankingReward);
                       data->events.setValue(user, "vote_reward_taken", 1);
                       return gameResult(kGameOk);
                   }),
        rankingRewardRoute(data, "v0/user/event/unluckyRankingReward", "unlucky_reward_taken"),
        playerRead("v0/user/event/readUserDrawGameList",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       return drawList(*data, user);
                   }),
        playerRead(
            "v0/user/event/updateUserDrawGame",
            [data](const RouteRequest& request, std::uint32_t user) -> std::optional<RouteReply> {
                // The slot is the second path parameter, so the count of 2 given to this route has
                // to cover index 1.
                return drawSlot(*data, user, request.parameters[1]);
            },
            2),
        playerRead("v0/user/event/readChristmasTreeCount",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       flatbuffers::FlatBufferBuilder fbb(32);
                       fbb.Finish(proto::Createproto_readChristmasTreeCountReply(
                           fbb, static_cast<std::int32_t>(data->events.value(user, "tree_count"))));
                       return route_body::reply(fbb);
                   }),
        playerRead("v0/user/event/readEventBossRaidRanking",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       return raidRanking(data->events, user);
                   }),
        rankingRewardRoute(data, "v0/user/event/eventBossRaidRankingReward", "raid_ranking_reward_taken"),
    };
    for (Route& route : all) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}

bool EventGameRoutes::addTreeTouch(RouteTable& routes, const DataFolder& folder, PlayerStore& players,
                                   std::string& error) {
    auto data = std::make_shared<EventGameData>(players);
    // Read once at registration and copied into the handler, so a changed setting takes effect
    // only when the route is registered again. The fallback of -1 stands for no limit.
    const std::int64_t limit = TableRows::load(folder, "setting").setting("event_tree_reward_limit", -1);
    return routes.add(
        playerRead("v0/user/event/getChristmasTreeEventItemList",
                   [data, limit](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       flatbuffers::FlatBufferBuilder fbb(64);
                       const std::int64_t count = data->events.value(user, "tree_count");
                       // The count is compared before it is raised: with a limit of 3, touches at
                       // counts 0, 1 and 2 give gold and the next answers 129. A limit of 0
                       // refuses even the first touch, while a negative one never refuses.
                       if (limit >= 0 && count >= limit) {
                           fbb.Finish(proto::Createproto_getChristmasTreeEventItemListReply(fbb, kTreeUsedUp));
                           return route_body::reply(fbb);
                       }
                       data->events.setValue(user, "tree_count", count + 1);
                       // A player without a resource record has no gold to raise; the reply lists the gift all the same.
                       if (std::optional<CollectionStore::Holdings> held = data->items.holdings(user)) {
                           held->gold += static_cast<std::uint32_t>(kTreeGoldPerTouch);
                           data->items.setHoldings(user, *held);
                       }
                       // FlatBuffers does not allow one table to be started inside another, so the
                       // goods are finished first, then the entry that wraps them, then the
                       // vector, and the reply last. The union tag given with the entry must match
                       // the table type built here.
                       const auto goods = proto::Createproto_goodsResource(fbb, kTreeGoodsKind, kTreeGold, kTreeGoldPerTouch);
                       const std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards = {
                           proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                                goods.Union())};
                       fbb.Finish(proto::Createproto_getChristmasTreeEventItemListReply(fbb, kGameOk,
                                                                                        fbb.CreateVector(rewards)));
                       return route_body::reply(fbb);
                   }),
        error);
}

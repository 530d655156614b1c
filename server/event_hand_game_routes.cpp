/*
 * Runs a game of three hands against a drawn machine hand, paid with coins, and rewards both wins
 * and the number of plays. A coin is either put into the machine first and used by a picked hand,
 * or taken straight from the player's items by an automatic play. Each paid play raises a stored
 * play count, which claims later compare with milestones computed from the reward table and from
 * the claims already marked. The reward rows are loaded once and shared by the handlers, while
 * coins, plays and claims are kept per player in the stores.
 */
#include "event_hand_game_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "event_games_generated.h"
#include "event_generated.h"
#include "event_store.h"
#include "player_route.h"
#include "route_body.h"
#include "start_gift_route.h"
#include "table_rewards.h"
#include "table_rows.h"
#include "weighted_draw.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::ownRead;
using player_route::playerBody;

constexpr std::int32_t kHandOk = 127;
constexpr std::int32_t kHandNoCoin = 6;
constexpr std::int32_t kHandNotReached = 102;
constexpr std::int32_t kHandClaimed = 106;
constexpr std::int32_t kHandCoin = 416;
constexpr std::uint32_t kHandSeed = 416;
// A new player's coins, so the game can be played from the start.
constexpr std::int64_t kHandStartCoins = 5;
// The column names under which a reward row holds its reward; both the slot prizes and the
// milestone payments use them.
constexpr table_rewards::Columns kHandRewardColumns{"reward_type", "reward_idx", "reward_count"};

struct HandRow {
    std::int64_t index = 0;
    std::int64_t count = 0;
    const rapidjson::Value* row = nullptr;
};

// Rows are grouped by mission type once, so handlers need not search the table. The groups keep
// pointers into the table member, so the table must stay unchanged and live as long as they do;
// sharing one instance by pointer also avoids a copy whose rows would point into another object's
// table.
struct HandGameData {
    HandGameData(const DataFolder& folder, PlayerStore& store)
        : players(store),
          items(store),
          events(store),
          table(TableRows::load(folder, "event_hand_game_reward")),
          engine(std::make_shared<weighted_draw::LockedEngine>(kHandSeed)) {
        for (const rapidjson::Value& row : table.rows()) {
            const std::int64_t type = TableRows::integer(row, "mission_type");
            // Guards the array index below; rows of other types take no part in the game.
            if (type < 0 || type > 2) continue;
            // Table order is kept, and thresholdOf relies on it: the last row of a group is taken
            // as its highest count, so milestone rows need to be in rising order.
            rows[static_cast<std::size_t>(type)].push_back(
                {TableRows::integer(row, "slot_idx"), TableRows::integer(row, "mission_count"), &row});
        }
    }
    PlayerStore& players;
    CollectionStore items;
    EventStore events;
    TableRows table;
    // By mission type: the machine's slots, the one-time milestones, the repeating ones.
    std::vector<HandRow> rows[3];
    // One engine serves all players, so its mutex must be held for each draw.
    std::shared_ptr<weighted_draw::LockedEngine> engine;
};
using HandData = std::shared_ptr<HandGameData>;

// The numbers returned are the play counts that were claimed, not places in the table. That lets
// repeating claims from different cycles stay apart.
std::vector<std::int32_t> claimed(EventStore& events, std::uint32_t user, const char* kind) {
    std::vector<std::int32_t> counts;
    for (const EventStore::Mark& mark : events.marks(user, kind))
        counts.push_back(static_cast<std::int32_t>(mark.a));
    return counts;
}

// The play count that reaches a milestone place, or nothing for a place the table lacks. Repeating
// places count from the start of the cycle the claims so far have reached.
std::optional<std::int64_t> thresholdOf(const HandGameData& data, const std::vector<std::int32_t>& repeats,
                                        int type, std::size_t place) {
    // Take one-time counts 10 and 30 and repeating counts 5, 10 and 20. The first cycle starts at
    // 30 and asks for 35, 40 and 50 plays. Once all three are claimed the start moves to 50, and
    // the same places ask for 55, 60 and 70.
    const std::vector<HandRow>& rows = data.rows[type];
    if (place >= rows.size()) return std::nullopt;
    if (type == 1) return rows[place].count;
    const std::vector<HandRow>& once = data.rows[1];
    const std::int64_t base = once.empty() ? 0 : once.back().count;
    // The place check above has already shown the group is not empty, so the last row exists.
    const std::int64_t cycle = rows.back().count;
    // Every repeating count claimed lies in some cycle; the current one follows the last full one.
    std::int64_t start = base;
    // A cycle length of zero would leave the start where it is and could loop forever, so it is
    // not entered. With a positive length each pass needs higher claimed counts, and the finite
    // list of claims ends the loop.
    while (cycle > 0) {
        // A single unclaimed place keeps the cycle current, however many plays the player has
        // made. Later cycles open only after it is taken.
        const bool full = std::all_of(rows.begin(), rows.end(), [&](const HandRow& row) {
            return std::find(repeats.begin(), repeats.end(), start + row.count) != repeats.end();
        });
        if (!full) break;
        start += cycle;
    }
    return start + rows[place].count;
}

RouteReply readReply(HandGameData& data, std::uint32_t user) {
    const std::vector<std::int32_t> once = claimed(data.events, user, "hand_claim1");
    const std::vector<std::int32_t> repeats = claimed(data.events, user, "hand_claim2");
    flatbuffers::FlatBufferBuilder fbb(128);
    fbb.Finish(proto::Createproto_readUserHandGameInfoReplyDirect(
        fbb, static_cast<std::int32_t>(data.events.value(user, "hand_coins_in")),
        static_cast<std::int32_t>(data.events.value(user, "hand_plays")), &once, &repeats));
    return route_body::reply(fbb);
}

// Any hand above 3 matches neither way of paying and gets the same no-coin answer as an empty
// purse, with nothing changed.
RouteReply play(HandGameData& data, std::uint32_t user, std::uint8_t hand) {
    flatbuffers::FlatBufferBuilder fbb(64);
    // Counts when called, not when defined, so the reply shows the coins left after the payment
    // and after any prize paid in coins.
    const auto coins = [&] { return static_cast<std::uint32_t>(data.items.itemCount(user, kHandCoin)); };
    // A picked hand plays the coin put in; an automatic play pays its own.
    bool paid = false;
    if (hand >= 1 && hand <= 3) {
        const std::int64_t inserted = data.events.value(user, "hand_coins_in");
        // The play goes ahead only if the store also accepts the lowered count, so a failed write
        // is answered as unpaid.
        paid = inserted > 0 && data.events.setValue(user, "hand_coins_in", inserted - 1);
    } else if (hand == 0) {
        const std::int64_t held = data.items.itemCount(user, kHandCoin);
        paid = held > 0 && data.items.setItemCount(user, kHandCoin, held - 1);
    }
    if (!paid) {
        fbb.Finish(proto::Createproto_getUserHandGameResultReply(fbb, kHandNoCoin, 0, 0, 0, 0, 0, coins()));
        return route_body::reply(fbb);
    }
    std::int32_t userHand = hand;
    std::int32_t machineHand = 0;
    std::int32_t slot = 0;
    {
        // Held through the hand draws, the prize draw and the prize payment, so requests running
        // at the same time cannot use the engine together.
        std::lock_guard<std::mutex> lock(data.engine->mutex);
        std::uniform_int_distribution<int> hands(1, 3);
        if (userHand == 0) userHand = hands(data.engine->engine);
        machineHand = hands(data.engine->engine);
        // Hand 1 beats 3, 3 beats 2 and 2 beats 1; equal hands do not win. Whatever the player
        // shows, exactly one of the three machine hands loses to it, so a play wins one time in
        // three.
        const bool won = (userHand == 1 && machineHand == 3) || (userHand == 3 && machineHand == 2) ||
                         (userHand == 2 && machineHand == 1);
        const std::vector<HandRow>& slots = data.rows[0];
        // Without slot rows there is nothing to draw from, so a win then pays nothing and the slot
        // stays 0, as after a loss.
        if (won && !slots.empty()) {
            std::vector<double> weights;
            // Weights are pushed in slot order, so the drawn position is valid for both lists.
            for (const HandRow& row : slots) weights.push_back(TableRows::number(*row.row, "slot_prob"));
            const HandRow& drawn = slots[weighted_draw::index(weights, data.engine->engine)];
            // The client is told the table's slot number, which need not equal the position drawn.
            slot = static_cast<std::int32_t>(drawn.index);
            table_rewards::Offsets unused;
            // The prize is stored here, before the reply table is begun. Its offsets are dropped,
            // as this reply names only the slot.
            table_rewards::payKept(fbb, data.players, user, *drawn.row, 1, unused, kHandRewardColumns);
        }
    }
    // Wins and losses both count toward the milestones; an unpaid play has already returned.
    data.events.setValue(user, "hand_plays", data.events.value(user, "hand_plays") + 1);
    fbb.Finish(
        proto::Createproto_getUserHandGameResultReply(fbb, kHandOk, 0, 0, static_cast<std::uint8_t>(userHand),
                                                      static_cast<std::uint8_t>(machineHand), slot, coins()));
    return route_body::reply(fbb);
}

RouteReply claim(HandGameData& data, std::uint32_t user, std::uint32_t type, std::uint32_t index) {
    // Reads the marks afresh on each call, so a successful reply already includes the claim just
    // made.
    const auto answer = [&](std::int32_t result) {
        const std::vector<std::int32_t> once = claimed(data.events, user, "hand_claim1");
        const std::vector<std::int32_t> repeats = claimed(data.events, user, "hand_claim2");
        flatbuffers::FlatBufferBuilder fbb(128);
        fbb.Finish(proto::Createproto_rewarUserHandGameReplyDirect(fbb, result, &once, &repeats));
        return route_body::reply(fbb);
    };
    // Places arrive counted from 1. Refusing 0 here keeps the later subtraction from wrapping
    // round to a huge unsigned place.
    if ((type != 1 && type != 2) || index == 0) return answer(kHandNotReached);
    const std::vector<std::int32_t> once = claimed(data.events, user, "hand_claim1");
    // The repeating milestones open once every one-time one is taken.
    if (type == 2 && once.size() < data.rows[1].size()) return answer(kHandNotReached);
    const std::vector<std::int32_t> repeats = claimed(data.events, user, "hand_claim2");
    const std::optional<std::int64_t> threshold =
        thresholdOf(data, repeats, static_cast<int>(type), index - 1);
    if (!threshold || data.events.value(user, "hand_plays") < *threshold) return answer(kHandNotReached);
    const char* kind = type == 1 ? "hand_claim1" : "hand_claim2";
    // For repeating places this catches a second claim within the current cycle only; when the
    // cycle is full the threshold moves on and the place can be claimed again.
    if (data.events.hasMark(user, kind, {*threshold, 0, 0})) return answer(kHandClaimed);
    data.events.addMark(user, kind, {*threshold, 0, 0});
    flatbuffers::FlatBufferBuilder unused(64);
    table_rewards::Offsets paid;
    // The row is certain to exist, since thresholdOf gave a value only for a place inside this
    // group. The separate builder is there for the call alone, because the answer builds its own.
    table_rewards::payKept(unused, data.players, user, *data.rows[type][index - 1].row, 1, paid,
                           kHandRewardColumns);
    return answer(kHandOk);
}

}  // namespace

bool EventHandGameRoutes::add(RouteTable& routes, const DataFolder& folder, PlayerStore& players,
                              std::string& error) {
    auto data = std::make_shared<HandGameData>(folder, players);
    Route all[] = {
        ownRead("v1/user/event/readUserHandGameInfo",
                [data](const RouteRequest&, std::uint32_t user) { return readReply(*data, user); }),
        ownRead("v0/user/event/updateUserHandGameCoin",
                [data](const RouteRequest&, std::uint32_t user) {
                    // Moves one coin from the player's items into the machine: 5 held and 0
                    // inserted become 4 and 1. The inserted count rises only after the item write
                    // succeeds, so a refused request adds nothing.
                    const std::int64_t held = data->items.itemCount(user, kHandCoin);
                    const bool spent = held > 0 && data->items.setItemCount(user, kHandCoin, held - 1);
                    if (spent)
                        data->events.setValue(user, "hand_coins_in",
                                              data->events.value(user, "hand_coins_in") + 1);
                    flatbuffers::FlatBufferBuilder fbb(32);
                    fbb.Finish(proto::Createproto_updateUserHandGameCoinReply(
                        fbb, spent ? kHandOk : kHandNoCoin,
                        static_cast<std::uint32_t>(data->items.itemCount(user, kHandCoin)),
                        static_cast<std::int32_t>(data->events.value(user, "hand_coins_in"))));
                    return route_body::reply(fbb);
                }),
        playerBody<proto::proto_getUserHandGameResult>(
            "v1/user/event/getUserHandGameResult", "proto_getUserHandGameResult",
            [data](const proto::proto_getUserHandGameResult& body,
                   std::uint32_t user) -> std::optional<RouteReply> {
                return play(*data, user, static_cast<std::uint8_t>(body.hand()));
            }),
        playerBody<proto::proto_rewarUserHandGame>(
            "v0/user/event/rewarUserHandGame", "proto_rewarUserHandGame",
            [data](const proto::proto_rewarUserHandGame& body, std::uint32_t user)
                -> std::optional<RouteReply> { return claim(*data, user, body.track(), body.cell()); }),
    };
    for (Route& route : all) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}

bool EventHandGameRoutes::addStartCoins(RouteTable& routes, const DataFolder& folder, PlayerStore& players,
                                        std::string& error) {
    // Only a data folder whose item table has the coin gives it.
    if (TableRows::load(folder, "item").first("idx", kHandCoin) == nullptr) return true;
    return routes.add(start_gift::beforeRead("v0/user/item", players, "start_hand_coins",
                                             [](CollectionStore& gift, std::uint32_t user) {
                                                 // Adds to what is held instead of overwriting it: a
                                                 // player with 2 coins ends with 7.
                                                 return gift.setItemCount(
                                                     user, kHandCoin, gift.itemCount(user, kHandCoin) + kHandStartCoins);
                                             }),
                      error);
}

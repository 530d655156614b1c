/*
 * Runs the roulette's read, spin and bonus requests on one shared RouletteData, built when the
 * routes are added and kept alive by their closures. The constructor sorts the table's rows by
 * type into wheel slots, letters, completion reward and bonus; after that they are only read. A
 * spin takes its ticket first, draws under the engine's lock, counts the spin and then pays. Spin
 * count and bonus flag live in the player's event values, and replies read them back after those
 * writes, so they show the new state.
 */
#include "event_roulette_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "event_roulette_generated.h"
#include "event_store.h"
#include "player_route.h"
#include "route_body.h"
#include "start_gift_route.h"
#include "table_rewards.h"
#include "table_rows.h"
#include "town_rewards.h"
#include "weighted_draw.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::ownRead;

constexpr std::int32_t kRouletteOk = 127;
// Also answered when the wheel is empty or the ticket could not be taken off, so in all these
// cases no spin is counted.
constexpr std::int32_t kRouletteNoTicket = 6;
constexpr std::int32_t kRouletteBonusTaken = 8;
constexpr std::int32_t kRouletteBonusNotReached = 10;
// The reward_idx that marks a wheel slot as the letter slot. It is not paid itself; a row from
// letters takes its place.
constexpr std::int64_t kRouletteLetterSlot = 432;
constexpr std::uint32_t kRouletteSeed = 48;
constexpr int kRouletteWheelSlots = 10;
// A new player's tickets: fewer than a batch takes, so each tap spins once.
constexpr std::int64_t kRouletteStartTickets = 5;

// The row pointers below lead into table, so table must stay unchanged for as long as this object
// is used. Every request shares the one instance, which makes the random engine the part that
// needs a lock.
struct RouletteData {
    RouletteData(const DataFolder& folder, PlayerStore& store)
        : players(store),
          items(store),
          events(store),
          table(TableRows::load(folder, "event_roulette_probability")),
          engine(std::make_shared<weighted_draw::LockedEngine>(kRouletteSeed)) {
        // Only two numbers are copied out of the settings, so this table can go when the
        // constructor ends. A missing setting leaves the ticket at 0, which spin treats as no
        // ticket held.
        const TableRows settings = TableRows::load(folder, "setting");
        ticket = static_cast<std::int32_t>(settings.setting("event_roulette_cost_idx", 0));
        bonusGoal = settings.setting("event_roulette_spin_count", 0);
        for (const rapidjson::Value& row : table.rows()) {
            const std::int64_t type = TableRows::integer(row, "type");
            // Rows of this type beyond the tenth are ignored, which keeps the drawn index within
            // the wheel's slots. Letters have no such limit, and for completion and bonus the
            // first row found counts.
            if (type == 1 && wheel.size() < kRouletteWheelSlots) wheel.push_back(&row);
            if (type == 2) letters.push_back(&row);
            if (type == 3 && completion == nullptr) completion = &row;
            if (type == 4 && bonus == nullptr) bonus = &row;
        }
    }
    PlayerStore& players;
    CollectionStore items;
    EventStore events;
    TableRows table;
    std::shared_ptr<weighted_draw::LockedEngine> engine;
    std::int32_t ticket = 0;
    std::int64_t bonusGoal = 0;
    std::vector<const rapidjson::Value*> wheel;
    std::vector<const rapidjson::Value*> letters;
    const rapidjson::Value* completion = nullptr;
    const rapidjson::Value* bonus = nullptr;
};
using RouletteState = std::shared_ptr<RouletteData>;

TownStore::Reward rewardOf(const rapidjson::Value& row) {
    return {static_cast<std::int32_t>(TableRows::integer(row, "reward_type")),
            static_cast<std::int32_t>(TableRows::integer(row, "reward_idx")),
            static_cast<std::int32_t>(TableRows::integer(row, "reward_count"))};
}

// Pays the listed rewards and replies with the player's current state; with an empty list it is a
// plain read, which is how the refusals and the read route use it. Callers must store their event
// values beforehand, as those are read here.
RouteReply answer(RouletteData& data, std::uint32_t user, std::int32_t result,
                  const std::vector<TownStore::Reward>& paid) {
    flatbuffers::FlatBufferBuilder fbb(256);
    // The reward records are built before the reply table is started, because flatbuffers does not
    // allow one table to be built inside another.
    const auto list = town_rewards::payAll(fbb, data.players, user, paid);
    fbb.Finish(proto::Createproto_rouletteEventReply(
        fbb, static_cast<std::int32_t>(data.events.value(user, "roulette_spins")),
        data.events.value(user, "roulette_bonus") != 0, result, list));
    return route_body::reply(fbb);
}

RouteReply spin(RouletteData& data, std::uint32_t user) {
    const std::int64_t held = data.ticket > 0 ? data.items.itemCount(user, data.ticket) : 0;
    // The order of the tests matters: the ticket is taken only once one is known to be held and
    // the wheel has slots. Past this line the ticket is spent and the spin is no longer refused.
    if (held < 1 || data.wheel.empty() || !data.items.setItemCount(user, data.ticket, held - 1))
        return answer(data, user, kRouletteNoTicket, {});
    const rapidjson::Value* won = nullptr;
    {
        // Held for the draws only. The engine changes with each number taken from it, so two spins
        // must not use it at once; the store calls come after the lock is released.
        std::lock_guard<std::mutex> lock(data.engine->mutex);
        std::vector<double> weights;
        // The weights keep the wheel's order, so the drawn index can be used directly on
        // data.wheel.
        for (const rapidjson::Value* row : data.wheel) weights.push_back(TableRows::number(*row, "prob"));
        won = data.wheel[weighted_draw::index(weights, data.engine->engine)];
        // The letter slot pays one letter of the row, each as likely.
        if (TableRows::integer(*won, "reward_idx") == kRouletteLetterSlot) {
            if (data.letters.empty()) {
                // No letter rows means this slot pays nothing; the spin still counts and answers
                // with kRouletteOk and an empty list.
                won = nullptr;
            } else {
                // The range includes both ends, hence the size minus 1; the empty case is already
                // handled above.
                std::uniform_int_distribution<std::size_t> pick(0, data.letters.size() - 1);
                won = data.letters[pick(data.engine->engine)];
            }
        }
    }
    data.events.setValue(user, "roulette_spins", data.events.value(user, "roulette_spins") + 1);
    std::vector<TownStore::Reward> paid;
    if (won == nullptr) return answer(data, user, kRouletteOk, paid);
    const TownStore::Reward prize = rewardOf(*won);
    // Decided by the type of the row that was finally chosen, since won may have moved from the
    // wheel to the letters.
    const bool letter = TableRows::integer(*won, "type") == 2;
    // Without a completion row, letters are not collected for an exchange and are paid like any
    // other prize further down.
    if (letter && data.completion != nullptr) {
        // The letter counts before the row is checked; a full row is exchanged for the completion reward.
        town_rewards::credit(data.players, user, prize);
        // Full means at least one of each letter. With counts 1, 1, 0 and the third letter just
        // credited, they stand at 1, 1, 1 and the row is full.
        const bool full =
            std::all_of(data.letters.begin(), data.letters.end(), [&](const rapidjson::Value* row) {
                return data.items.itemCount(
                           user, static_cast<std::int32_t>(TableRows::integer(*row, "reward_idx"))) > 0;
            });
        if (full) {
            for (const rapidjson::Value* row : data.letters) {
                const auto item = static_cast<std::int32_t>(TableRows::integer(*row, "reward_idx"));
                // Takes one of each and leaves spares: 2, 1, 1 becomes 1, 0, 0, so a duplicate
                // counts toward the next row.
                data.items.setItemCount(user, item, data.items.itemCount(user, item) - 1);
            }
            paid.push_back(rewardOf(*data.completion));
        }
        // Listed last, uncredited: the wheel stops at the last entry, and the letter is held already.
        flatbuffers::FlatBufferBuilder fbb(256);
        std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> records;
        // When the row is not full, paid is empty and the letter's record is the only one listed.
        town_rewards::creditAll(fbb, data.players, user, paid, records);
        // A full row's letter went with the exchange, so the row is shown complete once.
        records.push_back(town_rewards::recordOf(fbb, prize));
        const auto list = fbb.CreateVector(records);
        fbb.Finish(proto::Createproto_rouletteEventReply(
            fbb, static_cast<std::int32_t>(data.events.value(user, "roulette_spins")),
            data.events.value(user, "roulette_bonus") != 0, kRouletteOk, list));
        return route_body::reply(fbb);
    }
    paid.push_back(prize);
    return answer(data, user, kRouletteOk, paid);
}

RouteReply claimBonus(RouletteData& data, std::uint32_t user) {
    // Tested before the spin count, so a player who already claimed is told so whatever the count
    // is.
    if (data.events.value(user, "roulette_bonus") != 0) return answer(data, user, kRouletteBonusTaken, {});
    // With a goal of 10, the ninth spin is refused and the tenth is enough. Claiming does not
    // reset the spins.
    if (data.events.value(user, "roulette_spins") < data.bonusGoal || data.bonus == nullptr)
        return answer(data, user, kRouletteBonusNotReached, {});
    // Set before answer is called, so the reply already shows the bonus as taken and a later
    // request stops at the first test.
    data.events.setValue(user, "roulette_bonus", 1);
    return answer(data, user, kRouletteOk, {rewardOf(*data.bonus)});
}

}  // namespace

bool EventRouletteRoutes::add(RouteTable& routes, const DataFolder& folder, PlayerStore& players,
                              std::string& error) {
    // Each closure copies this pointer, so the data lives as long as the last route that uses it.
    auto data = std::make_shared<RouletteData>(folder, players);
    Route all[] = {
        ownRead(
            "v0/user/event/readRouletteEvent",
            [data](const RouteRequest&, std::uint32_t user) { return answer(*data, user, kRouletteOk, {}); }),
        ownRead("v0/user/event/rewardRouletteEvent",
                [data](const RouteRequest&, std::uint32_t user) { return spin(*data, user); }),
        ownRead("v0/user/event/bonusRewardRouletteEvent",
                [data](const RouteRequest&, std::uint32_t user) { return claimBonus(*data, user); }),
    };
    for (Route& route : all) {
        // Ends at the first refused route, with error filled by routes.add.
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}

bool EventRouletteRoutes::addStartTickets(RouteTable& routes, const DataFolder& folder, PlayerStore& players,
                                          std::string& error) {
    // Only a data folder whose item table has the ticket gives it.
    const auto ticket = static_cast<std::int32_t>(TableRows::load(folder, "setting").setting("event_roulette_cost_idx", 0));
    // Having no ticket to give is not an error: no route is added and the caller goes on.
    if (ticket <= 0 || TableRows::load(folder, "item").first("idx", ticket) == nullptr) return true;
    return routes.add(start_gift::beforeRead("v0/user/item", players, "start_roulette_tickets",
                                             [ticket](CollectionStore& gift, std::uint32_t user) {
                                                 // Adds to the count held, so a player with 2 tickets
                                                 // ends up with 7.
                                                 return gift.setItemCount(user, ticket,
                                                                          gift.itemCount(user, ticket) + kRouletteStartTickets);
                                             }),
                      error);
}

/*
 * Keeps a boss fight per player, in which items are turned into damage and damage into cleared
 * levels. The store holds the level, the damage done to the current boss and running totals of
 * items spent, levels cleared and levels claimed; hit points left and the reward flag are worked
 * out from these on each reply. An attack writes the new state first and then answers through the
 * same reply builder as the read. A claim moves the claimed total one step towards the cleared
 * total. A separate function registers the starting items.
 */
#include "event_raid_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection_store.h"
#include "event_games_generated.h"
#include "event_store.h"
#include "player_route.h"
#include "route_body.h"
#include "start_gift_route.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using player_route::playerRead;

constexpr std::int32_t kRaidOk = 127;
// Too few raid items for the count sent, or none at all.
constexpr std::int32_t kRaidNoItems = 6;
// No cleared level waits for its reward.
constexpr std::int32_t kRaidNothingToClaim = 10;
// The read stops after this many heroes, in the order the collection store lists them.
constexpr std::size_t kRaidShownHeroes = 6;

// Shared by the three handlers. The tables and the item number are loaded once, while the player's
// progress is fetched from the stores on each request.
struct RaidData {
    RaidData(PlayerStore& players, const DataFolder& folder)
        : players(&players), items(players), events(players), levels(TableRows::load(folder, "event_boss_raid")),
          item(static_cast<std::int32_t>(TableRows::load(folder, "setting").setting("event_boss_raid_item", 0))) {}
    PlayerStore* players;
    CollectionStore items;
    EventStore events;
    TableRows levels;
    std::int32_t item;

    // A level's hit points; 0 for a level at the limit or without a row.
    std::int64_t hpOf(std::int64_t level) const {
        const rapidjson::Value* row = levels.first("level", level);
        return row != nullptr ? TableRows::integer(*row, "hp") : 0;
    }
    // Levels start at 1: the fallback covers a player without a stored level, and the maximum
    // lifts a stored 0 or negative value.
    std::int64_t level(std::uint32_t user) { return std::max<std::int64_t>(events.value(user, "raid_level", 1), 1); }
};

// Fits a 64-bit store value into an unsigned reply field without wrapping: -5 becomes 0 and
// 5000000000 becomes 4294967295.
std::uint32_t raidClamped(std::int64_t value) {
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value, 0, UINT32_MAX));
}

RouteReply raidReply(RaidData& data, std::uint32_t user, bool withHeroes) {
    const std::int64_t level = data.level(user);
    const std::int64_t maxHp = data.hpOf(level);
    // Only damage is stored, so hit points are a difference: 50000 at most and 20000 damage leave
    // 30000. At the level limit both parts are 0.
    const std::int64_t hp = maxHp - data.events.value(user, "raid_damage");
    // Both are running totals, so their difference is the number of rewards still waiting: 3
    // cleared and 1 claimed leave two.
    const bool ready = data.events.value(user, "raid_levels_cleared") > data.events.value(user, "raid_levels_claimed");
    flatbuffers::FlatBufferBuilder fbb(256);
    std::vector<flatbuffers::Offset<proto::proto_eventRaidHero>> heroes;
    if (withHeroes) {
        const std::string name = data.players->nickname(user);
        for (const CollectionStore::Hero& hero : data.items.heroes(user)) {
            if (heroes.size() >= kRaidShownHeroes) break;
            heroes.push_back(proto::Createproto_eventRaidHeroDirect(fbb, name.c_str(), static_cast<std::int32_t>(hero.id),
                                                                     hero.costume));
        }
    }
    const proto::proto_eventRaidBoss boss(raidClamped(level), raidClamped(maxHp), raidClamped(hp));
    // An attack passes no hero list, so that field is left out of the reply; a read by a player
    // without heroes sends an empty list instead.
    fbb.Finish(proto::Createproto_eventBossRaidReplyDirect(
        fbb, kRaidOk, &boss, static_cast<std::int32_t>(std::min<std::int64_t>(data.items.itemCount(user, data.item), INT32_MAX)),
        raidClamped(data.events.value(user, "raid_items_spent")), raidClamped(data.events.value(user, "raid_quest_progress")), ready,
        withHeroes ? &heroes : nullptr));
    return route_body::reply(fbb);
}

// Carries the result code alone, with no boss or item state, for attacks that are refused.
RouteReply raidResult(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_eventBossRaidReply(fbb, result));
    return route_body::reply(fbb);
}

// The client sends what it holds; the server spends only what the store holds.
RouteReply raidAttack(RaidData& data, std::uint32_t user, std::uint32_t count) {
    const std::int64_t held = data.items.itemCount(user, data.item);
    // A count of 0 is refused as well, so an attack that goes on spends at least one item.
    if (count == 0 || count > held) return raidResult(kRaidNoItems);
    // The items are taken before any progress is written, so a failed write ends the attack with
    // the boss and the totals unchanged.
    if (!data.items.setItemCount(user, data.item, held - count)) return RouteReply::text(500, "the items were not spent");
    EventStore& events = data.events;
    events.setValue(user, "raid_items_spent", events.value(user, "raid_items_spent") + count);
    events.setValue(user, "raid_quest_progress", events.value(user, "raid_quest_progress") + count);
    std::int64_t level = data.level(user);
    // The stored damage belongs to the current level and carries over between attacks. The count
    // is widened before multiplying, because 500000 items make 5000000000, more than 32 bits hold.
    std::int64_t damage = events.value(user, "raid_damage") + static_cast<std::int64_t>(count) * EventRaidRoutes::kDamagePerItem;
    // A level at the limit takes no more damage; each level cleared leaves one reward.
    std::int64_t cleared = events.value(user, "raid_levels_cleared");
    // One attack may clear several levels. With 30000 and 50000 hit points on levels 1 and 2, a
    // total of 90000 clears both and leaves 10000 on level 3, if that has more. The test for hp
    // above 0 ends the loop at a level without a row; damage would otherwise pass 0 hit points
    // forever.
    for (std::int64_t hp = data.hpOf(level); hp > 0 && damage >= hp; hp = data.hpOf(level)) {
        damage -= hp;
        ++level;
        ++cleared;
    }
    // At the limit the remainder is dropped, so it neither piles up in the store nor pulls the hit
    // points in the reply below 0.
    if (data.hpOf(level) == 0) damage = 0;
    events.setValue(user, "raid_level", level);
    events.setValue(user, "raid_damage", damage);
    events.setValue(user, "raid_levels_cleared", cleared);
    // The reply reads level, damage and totals back from the store, so it has to follow the writes
    // above.
    return raidReply(data, user, false);
}

RouteReply raidClaim(RaidData& data, std::uint32_t user) {
    const std::int64_t claimed = data.events.value(user, "raid_levels_claimed");
    flatbuffers::FlatBufferBuilder fbb(32);
    if (data.events.value(user, "raid_levels_cleared") <= claimed) {
        fbb.Finish(proto::Createproto_eventGameResultReply(fbb, kRaidNothingToClaim));
    } else {
        // One request claims one level: with 3 cleared and 1 claimed, two more requests succeed
        // and the next gets the nothing-to-claim code.
        data.events.setValue(user, "raid_levels_claimed", claimed + 1);
        fbb.Finish(proto::Createproto_eventGameResultReply(fbb, kRaidOk));
    }
    return route_body::reply(fbb);
}

}  // namespace

bool EventRaidRoutes::add(RouteTable& routes, const DataFolder& folder, PlayerStore& players, std::string& error) {
    auto data = std::make_shared<RaidData>(players, folder);
    std::vector<Route> all{
        playerRead("v2/user/event/readEventBossRaid",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       return raidReply(*data, user, true);
                   }),
        playerBody<proto::proto_updateEventBossRaid>(
            "v2/user/event/updateEventBossRaid", "proto_updateEventBossRaid",
            [data](const proto::proto_updateEventBossRaid& body, std::uint32_t user) -> std::optional<RouteReply> {
                return raidAttack(*data, user, body.count());
            }),
        playerRead("v1/user/event/eventBossRaidReward",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       return raidClaim(*data, user);
                   }),
    };
    // Stops at the first route that is refused and leaves the reason in error.
    for (Route& route : all) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}

bool EventRaidRoutes::addStartItems(RouteTable& routes, const DataFolder& folder, PlayerStore& players,
                                    std::string& error) {
    // Without the setting the item is 0, and the function then returns true with no route added:
    // having no start gift is not an error.
    const auto item = static_cast<std::int32_t>(TableRows::load(folder, "setting").setting("event_boss_raid_item", 0));
    // Only a data folder whose item table has the raid item gives it.
    if (item == 0 || TableRows::load(folder, "item").first("idx", item) == nullptr) return true;
    return routes.add(start_gift::beforeRead("v0/user/item", players, "start_raid_items",
                                             [item](CollectionStore& gift, std::uint32_t user) {
                                                 // Adds to the count instead of setting it, so items
                                                 // already held are kept: 5 become 17.
                                                 return gift.setItemCount(user, item,
                                                                          gift.itemCount(user, item) + kStartItems);
                                             }),
                      error);
}

/*
 * Answers the town shop requests: it reads a shop's offered lines from data tables, marks the ones
 * the player has bought, and handles purchases and refreshes. Offers are rebuilt from the table
 * row on each request; only sold line keys and restock and advert times are kept per player, so a
 * line's state is row plus sold keys. Purchases find the line, charge its currency, record the
 * sale and then credit the reward, in that order, so a refusal leaves the player unchanged.
 * Refreshes check the time or the payment first, then clear the sold lines and restart the shop's
 * day. TownShopRoutes::add loads the tables once and gives the handlers their own copies, while
 * the player store is shared by reference.
 */
#include "town_shop_routes.h"

#include <flatbuffers/flatbuffers.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "counter_store.h"
#include "guild_generated.h"
#include "monthly_card_routes.h"
#include "player_route.h"
#include "route_body.h"
#include "shop_generated.h"
#include "table_rows.h"
#include "town_rewards.h"
#include "town_shop_generated.h"
#include "town_store.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Line = proto::proto_shopLine;

// Success in the refresh and guild shop replies; the purchase reply of the other shops uses
// kShopBought, so the two must not be swapped.
constexpr std::int32_t kShopDone = 127;
constexpr std::uint8_t kShopBought = 0;
// Purchase codes: too little of the currency, the line sold out, a shop this server sells nothing in.
constexpr std::uint8_t kShopTooLittle = 2;
constexpr std::uint8_t kShopSoldOut = 30;
constexpr std::uint8_t kShopNotSold = 5;
constexpr std::int32_t kGuildTooLittle = 6;
constexpr std::int32_t kRefreshTooLittle = 2;
// A free refresh before the shop's time, or an advert refresh while its cool time runs.
constexpr std::int32_t kShopRefreshWaiting = 30;
// Shop types with handling of their own: an NPC's shop is looked up by town and NPC, the secret
// shop pays in gems and has its own routes, and the costume shop sells from the costume table.
constexpr int kOwnShop = 0;
constexpr int kSecretShop = 1;
constexpr int kCostumeShop = 5;
// Refresh kinds as the request sends them. totalShopRefresh refuses a kind above the advert one,
// so a new kind has to move that check too.
constexpr std::uint8_t kShopFreeRefresh = 0;
constexpr std::uint8_t kShopPaidRefresh = 1;
constexpr std::uint8_t kShopAdvertRefresh = 2;
constexpr int kShopSlots = 10;
// Both spans are in seconds and are added to the stored clock values, so the clock has to count
// seconds as well.
constexpr std::int32_t kRestockSeconds = 86400;
constexpr std::int32_t kAdvertRefreshCoolSeconds = 3600;
// When each shop type was last restocked and last refreshed by an advert, by shop type.
constexpr const char* kRestockedAt = "town_shop_restocked_at";
constexpr const char* kAdvertRefreshedAt = "town_shop_advert_at";
// How a line tells the game its price is paid: 1 for a goods kind, gems included, and 3 for an
// item.
constexpr std::int32_t kGoodsPrice = 1;
constexpr std::int32_t kItemPrice = 3;
constexpr std::int32_t kGuildShopItem = 407;
constexpr std::int32_t kCostumeItem = 406;
// A currency is a flag for "paid with an item" and an index; here the index is a goods kind, not
// an item number.
const town_rewards::Currency kShopGems{false, 2};

// The item that pays in a total shop; 0 pays in gems.
std::int32_t totalShopItem(int type) {
    // The default does two jobs: it covers the secret shop, which pays in gems, and it marks types
    // that do not exist, which keptTotalShop then turns away. A new item shop needs a case here to
    // be accepted at all.
    switch (type) {
        case 2:
            return 402;
        case 3:
            return 403;
        case 4:
            return 404;
        case 9:
            return 425;
        case 10:
            return 459;
        case 11:
            return 463;
        default:
            return 0;
    }
}

// The secret shop has to be named because its pay item is 0, the same as for an unknown type. Type
// 2 passes through item 402, type 1 by name, and types 0, 5 and 6 fail.
bool keptTotalShop(int type) { return type == kSecretShop || totalShopItem(type) != 0; }

// The refresh prices of the "setting" rows.
struct RefreshPrices {
    std::int64_t secretShop = 0;
    // One price for every shop that pays in an item; the price does not depend on the type.
    std::int64_t totalShop = 0;
};

// The shop's times as the player sees them: seconds to the next free restock, and to the next
// advert refresh. A shop never restocked starts its day at the first look.
struct ShopTimes {
    std::int32_t refresh = 0;
    std::int32_t coolTime = 0;
};

// Reading the times can write: the first look at a shop stores now as its restock time, so that
// look reports a full 86400 seconds. For a shop restocked at 1000 and seen at 50000, refresh is
// 1000 + 86400 - 50000 = 37400. Both results stop at 0, which means the wait is over.
ShopTimes shopTimes(PlayerStore& players, std::uint32_t user, int type, std::int64_t now) {
    CounterStore counters(players);
    std::optional<std::int64_t> restocked = counters.find(user, kRestockedAt, type);
    if (!restocked) {
        counters.set(user, kRestockedAt, type, now);
        restocked = now;
    }
    // With no advert on record the fallback lies exactly one cool time back, so the sum below
    // comes to 0 and the advert is ready. An advert at 10000 seen at 12000 leaves 1600 seconds.
    const std::int64_t advertAt = counters.value(user, kAdvertRefreshedAt, type, now - kAdvertRefreshCoolSeconds);
    return {static_cast<std::int32_t>(std::max<std::int64_t>(0, *restocked + kRestockSeconds - now)),
            static_cast<std::int32_t>(std::max<std::int64_t>(0, advertAt + kAdvertRefreshCoolSeconds - now))};
}

// The two writes belong together: without the first, bought lines stay sold out into the new day;
// without the second, the free refresh would remain open.
void restockNow(PlayerStore& players, std::uint32_t user, int type, std::int64_t now) {
    TownStore(players).restock(user, type);
    CounterStore(players).set(user, kRestockedAt, type, now);
}

// One offered line of a shop row: its slot n from 1 and what pays.
struct OfferedLine {
    Line line{};
    // Kept beside the line because the line itself says only goods or item, not which one, and the
    // charge needs the index.
    town_rewards::Currency currency;
};

// The lines of a row's slots 1..10 keyed from 0, sold ones at count 0. An NPC's own shop names the
// goods kind that pays each line ("i_pricetype"); a total shop pays in its item, the others in gems.
std::vector<OfferedLine> linesOfRow(const rapidjson::Value& row, int type, const std::vector<std::int32_t>& sold) {
    // Column names are built from the slot number, so slot 3 reads "i_type3", "i_count3",
    // "i_price3" and "i_idx3".
    std::vector<OfferedLine> lines;
    for (int slot = 1; slot <= kShopSlots; ++slot) {
        const std::string n = std::to_string(slot);
        const auto reward = static_cast<std::int32_t>(TableRows::integer(row, ("i_type" + n).c_str()));
        // An empty slot is skipped without closing the gap: with slots 1 and 3 filled the keys are
        // 0 and 2. Keys therefore stay tied to their columns, and stored sales still point at the
        // right line.
        if (reward == 0) continue;
        const std::int32_t key = slot - 1;
        // The sold list holds these same keys from 0, as shopPurchase passes them to sellLine.
        const bool soldOut = std::find(sold.begin(), sold.end(), key) != sold.end();
        const auto count = static_cast<std::int32_t>(TableRows::integer(row, ("i_count" + n).c_str()));
        const auto price = static_cast<std::int32_t>(TableRows::integer(row, ("i_price" + n).c_str()));
        // Gems are the starting choice, and the secret shop is the one that keeps it; the branches
        // below replace it for the other types.
        town_rewards::Currency currency{false, 2};
        std::int32_t priceKind = kGoodsPrice;
        if (type == kOwnShop) {
            const auto kind = static_cast<std::int32_t>(TableRows::integer(row, ("i_pricetype" + n).c_str()));
            currency = {false, kind};
        } else if (totalShopItem(type) != 0) {
            currency = {true, totalShopItem(type)};
            priceKind = kItemPrice;
        }
        // A sold line is still listed, with count 0, so the purchase can tell "sold out" from "no
        // such line".
        lines.push_back({{key, reward, static_cast<std::int32_t>(TableRows::integer(row, ("i_idx" + n).c_str())),
                          soldOut ? 0 : count, priceKind, price},
                         currency});
    }
    return lines;
}

// An NPC's shop is matched on town and NPC together, the other shops on their type alone. The
// pointer leads into the table passed in, so use it only while that table lives; it is null when
// no row fits.
const rapidjson::Value* shopRow(const TableRows& own, const TableRows& total, int type, std::int32_t town,
                                std::int32_t npc) {
    if (type == kOwnShop) {
        for (const rapidjson::Value& row : own.rows()) {
            if (TableRows::integer(row, "town_idx") == town && TableRows::integer(row, "npc_num") == npc) return &row;
        }
        return nullptr;
    }
    return total.first("shop_type", type);
}

// A shop without a row gives an empty list rather than an error, which a purchase then reports as
// not sold. Town and NPC also select the sold lines, so reads and sales of one shop must pass the
// same pair.
std::vector<OfferedLine> offeredLines(const TableRows& own, const TableRows& total, TownStore& store,
                                      std::uint32_t user, int type, std::int32_t town, std::int32_t npc) {
    const rapidjson::Value* row = shopRow(own, total, type, town, npc);
    if (row == nullptr) return {};
    return linesOfRow(*row, type, store.soldLines(user, type, town, npc));
}

// Drops the currencies, which stay on the server, and leaves the plain structs that the reply
// vectors are built from.
std::vector<Line> plainLines(const std::vector<OfferedLine>& offered) {
    std::vector<Line> lines;
    for (const OfferedLine& entry : offered) lines.push_back(entry.line);
    return lines;
}

// Serves both the read and the paid update: with a gem balance it builds the update reply, without
// one the read reply.
RouteReply secretShopReply(const TableRows& own, const TableRows& total, PlayerStore& players, std::uint32_t user,
                           std::optional<std::uint32_t> gems, std::int64_t now) {
    // The secret shop restocks itself once its day is over.
    std::int32_t refresh = shopTimes(players, user, kSecretShop, now).refresh;
    // This has to come before the lines are collected, or the reply would show yesterday's
    // sold-out lines next to a fresh timer.
    if (refresh == 0) {
        restockNow(players, user, kSecretShop, now);
        // Read again with the same now, so the reply carries the full 86400 seconds instead of the
        // 0 that led here.
        refresh = shopTimes(players, user, kSecretShop, now).refresh;
    }
    TownStore store(players);
    const std::vector<Line> lines = plainLines(offeredLines(own, total, store, user, kSecretShop, 0, 0));
    flatbuffers::FlatBufferBuilder fbb(256);
    // FlatBuffers does not allow a table to be started inside another, so the shop table is
    // finished before the reply that holds it.
    const std::vector<flatbuffers::Offset<proto::proto_secretShopTable>> shops{
        proto::Createproto_secretShopTableDirect(fbb, 0, 0, &lines)};
    if (gems) {
        fbb.Finish(proto::Createproto_updateSecretShopReplyDirect(fbb, 0, &shops, refresh, *gems));
    } else {
        fbb.Finish(proto::Createproto_readSecretShopReplyDirect(fbb, &shops, refresh));
    }
    return route_body::reply(fbb);
}

// A refusal carries no amount, so the game keeps the balance it shows.
RouteReply shopPurchaseReply(std::uint8_t type, std::uint8_t result, std::int32_t goodsKind = 0,
                             std::optional<std::int64_t> amount = std::nullopt,
                             const std::optional<TownStore::Reward>& reward = std::nullopt,
                             PlayerStore* players = nullptr, std::uint32_t user = 0) {
    // Building the reply also hands out the reward, so call it with a reward and a store only once
    // the charge went through, and only once per purchase.
    flatbuffers::FlatBufferBuilder fbb(128);
    flatbuffers::Offset<proto::proto_totalResourceInfo> bought;
    if (reward && players != nullptr) {
        town_rewards::credit(*players, user, *reward);
        // The record is a nested table and must exist before the reply is started. Without a
        // reward the offset stays null and the field is left out.
        bought = town_rewards::recordOf(fbb, *reward);
    }
    // An absent amount differs from 0: a purchase that spends the last gem sends 0, while a
    // refusal sends no amount at all.
    const flatbuffers::Optional<std::int32_t> left =
        amount ? flatbuffers::Optional<std::int32_t>(static_cast<std::int32_t>(*amount)) : flatbuffers::nullopt;
    fbb.Finish(proto::Createproto_purchaseItemOfTownShopReply(fbb, type, result, goodsKind, left, bought));
    return route_body::reply(fbb);
}

// A costume of the shop (a price, no event) is bought once for item 406 at its row's price.
RouteReply buyCostume(const TableRows& costumes, PlayerStore& players, std::uint32_t user, std::int32_t costume) {
    const rapidjson::Value* row = costumes.first("idx", costume);
    // The null test comes first because the other two read the row. An unknown costume, one
    // without a price and an event costume all give the same refusal.
    if (row == nullptr || TableRows::integer(*row, "price") <= 0 || TableRows::integer(*row, "event_type") != 0)
        return shopPurchaseReply(kCostumeShop, kShopNotSold);
    // A costume can be on record without being owned; such an entry does not block the purchase.
    for (const CollectionStore::Costume& held : CollectionStore(players).costumes(user))
        if (held.index == costume && held.owned) return shopPurchaseReply(kCostumeShop, kShopSoldOut);
    // Charged only after the costume is known to be for sale and not yet owned, so neither refusal
    // costs anything.
    const std::optional<std::int64_t> left =
        town_rewards::charge(players, user, {true, kCostumeItem}, TableRows::integer(*row, "price"));
    if (!left) return shopPurchaseReply(kCostumeShop, kShopTooLittle);
    CollectionStore::Costume owned;
    owned.index = costume;
    owned.owned = true;
    CollectionStore(players).setCostume(user, owned);
    // No reward is passed because setCostume has already granted the costume. The goods kind is 0
    // since an item paid.
    return shopPurchaseReply(kCostumeShop, kShopBought, 0, *left);
}

// The tables are taken by value and moved into the handler, which then owns its rows; the store is
// held by reference and must outlive the route.
Route shopPurchase(TableRows own, TableRows total, TableRows costumes, PlayerStore& players) {
    return player_route::playerBody<proto::proto_purchaseItemOfTownShop_v1>(
        "v1/npc/townShop/purchaseItemOfTownShop", "proto_purchaseItemOfTownShop_v1",
        [own = std::move(own), total = std::move(total), costumes = std::move(costumes), &players](
            const proto::proto_purchaseItemOfTownShop_v1& body, std::uint32_t user) -> std::optional<RouteReply> {
            const auto type = static_cast<std::uint8_t>(body.shop_type());
            // For the costume shop the line field carries the costume's index, not a slot, so this
            // branch must come before the slot arithmetic below.
            if (type == kCostumeShop) return buyCostume(costumes, players, user, static_cast<std::int32_t>(body.line()));
            if (type != kOwnShop && !keptTotalShop(type)) return shopPurchaseReply(type, kShopNotSold);
            // Shops without an NPC use 0 for town and NPC whatever the request says. The reads
            // look up sold lines under 0 and 0, so a sale stored under other numbers would not
            // show as sold out.
            const auto town = type == kOwnShop ? static_cast<std::int32_t>(body.town_index()) : 0;
            const auto npc = type == kOwnShop ? static_cast<std::int32_t>(body.npc_number()) : 0;
            TownStore store(players);
            const std::vector<OfferedLine> lines = offeredLines(own, total, store, user, type, town, npc);
            const auto key = static_cast<std::int32_t>(body.line()) - 1;
            const auto found = std::find_if(lines.begin(), lines.end(), [key](const OfferedLine& entry) {
                return entry.line.key() == key;
            });
            if (found == lines.end()) return shopPurchaseReply(type, kShopNotSold);
            // Catches lines already bought, which linesOfRow lists at 0, before any currency is
            // taken.
            if (found->line.count() < 1) return shopPurchaseReply(type, kShopSoldOut);
            const std::optional<std::int64_t> left =
                town_rewards::charge(players, user, found->currency, found->line.price());
            if (!left) return shopPurchaseReply(type, kShopTooLittle);
            // Recorded after the charge, so a player who could not pay still finds the line on
            // offer.
            store.sellLine(user, type, town, npc, key);
            // A purchase takes the line's whole count at once; the count comes from the list built
            // before the sale was recorded, so it is not yet 0.
            const TownStore::Reward reward{found->line.reward_type(), found->line.reward_index(), found->line.count()};
            // The goods kind tells the game which balance the amount belongs to; a shop paid in an
            // item sends 0 there.
            return shopPurchaseReply(type, kShopBought, found->currency.item ? 0 : found->currency.index, *left, reward,
                                 &players, user);
        });
}

// Unlike the secret shop, this read does not restock when the day is over. It reports refresh 0
// and keeps the sold lines until the player asks for the free refresh.
RouteReply totalShopReply(const TableRows& own, const TableRows& total, PlayerStore& players, std::uint32_t user,
                          int type, std::int64_t now) {
    const ShopTimes times = shopTimes(players, user, type, now);
    TownStore store(players);
    const std::vector<Line> lines = plainLines(offeredLines(own, total, store, user, type, 0, 0));
    flatbuffers::FlatBufferBuilder fbb(256);
    fbb.Finish(proto::Createproto_readTotalShopReplyDirect(fbb, type, &lines, times.refresh, times.coolTime));
    return route_body::reply(fbb);
}

Route totalShopRead(TableRows own, TableRows total, PlayerStore& players, const ServerClock& clock) {
    // The shop type comes before the user index.
    return {"GET",
            "v1/npc/totalShop",
            "",
            [own = std::move(own), total = std::move(total), &players, clock](const RouteRequest& request) -> std::optional<RouteReply> {
                const std::optional<std::uint32_t> type = route_body::decimal(request.parameters[0]);
                const std::optional<std::uint32_t> user = route_body::decimal(request.parameters[1]);
                // User 0 is refused like a missing one; the refresh route treats 0 as "no user"
                // too.
                if (!type || !user || *user == 0) return RouteReply::text(400, "the shop type or user is not a number");
                // The secret shop is kept but has its own route and reply, so it is shut out here.
                if (!keptTotalShop(static_cast<int>(*type)) || *type == kSecretShop)
                    return RouteReply::text(400, "no total shop of that type");
                return totalShopReply(own, total, players, *user, static_cast<int>(*type), clock());
            },
            2,
            2};
}

// Carries the result alone, without lines or times, because nothing about the shop has changed.
RouteReply totalShopRefused(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_updateTotalShopReply(fbb, result));
    return route_body::reply(fbb);
}

// The kind alone proves nothing: a free refresh waits for the shop's time, an advert one for its
// cool time, and a paid one costs the setting's gems.
Route totalShopRefresh(TableRows own, TableRows total, PlayerStore& players, const ServerClock& clock,
                       const RefreshPrices& prices) {
    return {"PUT", "v1/npc/totalShop", "proto_updateTotalShop",
            [own = std::move(own), total = std::move(total), &players, clock, prices](
                const RouteRequest& request) -> std::optional<RouteReply> {
                const auto& body = *route_body::of<proto::proto_updateTotalShop>(request);
                const std::uint32_t user = route_body::userOf(body);
                if (user == 0) return RouteReply::text(400, "the request carries no user index");
                const auto type = static_cast<int>(body.shop_type());
                const auto kind = static_cast<std::uint8_t>(body.update_type());
                if (!keptTotalShop(type) || type == kSecretShop) return RouteReply::text(400, "no total shop of that type");
                if (kind > kShopAdvertRefresh) return RouteReply::text(400, "the refresh kind is unknown");
                // One clock reading serves the checks, the stored times and the reply, so they
                // cannot disagree by a second.
                const std::int64_t now = clock();
                const ShopTimes times = shopTimes(players, user, type, now);
                if (kind == kShopFreeRefresh && times.refresh > 0) return totalShopRefused(kShopRefreshWaiting);
                if (kind == kShopAdvertRefresh && times.coolTime > 0) return totalShopRefused(kShopRefreshWaiting);
                // A free or advert refresh only needs the balance for the reply; a paid one
                // replaces it with what is left after the charge. An empty value from either ends
                // in the refusal below, before anything is restocked.
                std::optional<std::int64_t> gems = town_rewards::held(players, user, kShopGems);
                if (kind == kShopPaidRefresh) gems = town_rewards::charge(players, user, kShopGems, prices.totalShop);
                if (!gems) return totalShopRefused(kRefreshTooLittle);
                // Stored before the times are read again, so the reply already shows the new cool
                // time of 3600 seconds.
                if (kind == kShopAdvertRefresh) CounterStore(players).set(user, kAdvertRefreshedAt, type, now);
                // Every accepted kind restarts the day: a paid refresh one hour before the free
                // one moves the free one a full 86400 seconds away.
                restockNow(players, user, type, now);
                // Read anew because the times above are from before the restock. After a free or
                // paid refresh an advert cool time still running goes on unchanged.
                const ShopTimes next = shopTimes(players, user, type, now);
                TownStore store(players);
                const std::vector<Line> lines = plainLines(offeredLines(own, total, store, user, type, 0, 0));
                flatbuffers::FlatBufferBuilder fbb(256);
                fbb.Finish(proto::Createproto_updateTotalShopReplyDirect(fbb, kShopDone, static_cast<std::uint32_t>(*gems),
                                                                         kind, type, &lines, next.refresh, next.coolTime));
                return route_body::reply(fbb);
            }};
}

// Guild shop goods can be bought in any number of 1 or more and again later: no sold line is
// recorded, and the request's count multiplies both price and reward.
Route guildShopPurchase(TableRows guildShop, PlayerStore& players) {
    return player_route::playerBody<proto::proto_purchaseItemOfTownGuildShop>(
        "v0/npc/townShop/purchaseItemOfTownGuildShop", "proto_purchaseItemOfTownGuildShop",
        [guildShop = std::move(guildShop), &players](const proto::proto_purchaseItemOfTownGuildShop& body,
                                                     std::uint32_t user) -> std::optional<RouteReply> {
            if (body.count() == 0) return RouteReply::text(400, "a purchase takes a count of 1 or more");
            flatbuffers::FlatBufferBuilder fbb(128);
            const rapidjson::Value* row = guildShop.first("idx", body.shop_item_index());
            // Held in 64 bits so that the price times the count is computed in 64 bits.
            const std::int64_t count = body.count();
            // An unknown item skips the charge and ends in the same refusal as too little of the
            // guild item, so below that refusal the row is never null.
            const std::optional<std::int64_t> left =
                row == nullptr ? std::nullopt
                               : town_rewards::charge(players, user, {true, kGuildShopItem},
                                                      TableRows::integer(*row, "p_count") * count);
            if (!left) {
                fbb.Finish(proto::Createproto_purchaseItemOfTownGuildShopReply(fbb, kGuildTooLittle));
                return route_body::reply(fbb);
            }
            // With "p_count" 20, "r_cnt" 5 and a count of 3, the player pays 60 and receives 15.
            const TownStore::Reward reward{static_cast<std::int32_t>(TableRows::integer(*row, "r_type")),
                                           static_cast<std::int32_t>(TableRows::integer(*row, "r_idx")),
                                           static_cast<std::int32_t>(TableRows::integer(*row, "r_cnt") * count)};
            town_rewards::credit(players, user, reward);
            const auto bought = town_rewards::recordOf(fbb, reward);
            fbb.Finish(proto::Createproto_purchaseItemOfTownGuildShopReply(fbb, kShopDone,
                                                                          static_cast<std::int32_t>(*left), bought));
            return route_body::reply(fbb);
        });
}

}  // namespace

// Loads the rows once at start, so later changes to the data are not seen by the routes. Each
// handler keeps its own copies of the tables and the clock, and a reference to players.
bool TownShopRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                         std::string& error) {
    const TableRows own = TableRows::load(data, "town_shop");
    const TableRows total = TableRows::load(data, "town_total_shop");
    const TableRows costumes = TableRows::load(data, "character_costume");
    const TableRows guildShop = TableRows::load(data, "guild_shop");
    const TableRows settings = TableRows::load(data, "setting");
    const RefreshPrices prices{settings.setting("secretshop_initialize_gem", 0), settings.setting("medalshop_init_gem", 0)};
    std::vector<Route> shopRoutes{
        player_route::playerRead("v1/npc/secretShop",
                                 [own, total, &players, clock](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                                     return secretShopReply(own, total, players, user, std::nullopt, clock());
                                 }),
        // The paid refresh: restocked only when the gems were there; the reply carries the gems either way.
        player_route::playerRead(
            "v0/npc/secretShop/update",
            [own, total, &players, clock, prices](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                const std::int64_t now = clock();
                std::optional<std::int64_t> gems = town_rewards::charge(players, user, kShopGems, prices.secretShop);
                // Done before the reply is built, so its lines are read after the sold ones were
                // cleared.
                if (gems) restockNow(players, user, kSecretShop, now);
                // When the charge fails the reply has the same form with the untouched balance,
                // and the bought lines stay sold out unless the shop's day is over anyway.
                if (!gems) gems = town_rewards::held(players, user, kShopGems);
                return secretShopReply(own, total, players, user, static_cast<std::uint32_t>(*gems), now);
            }),
        totalShopRead(own, total, players, clock),
        totalShopRefresh(own, total, players, clock, prices),
        shopPurchase(own, total, costumes, players),
        guildShopPurchase(guildShop, players)};
    // The monthly card routes join the same list, so they are registered, and can fail, in the
    // same way.
    for (Route& route : monthly_card_routes::routes(data, players, clock))
        shopRoutes.push_back(std::move(route));
    for (Route& route : shopRoutes) {
        // Stops at the first route the table refuses; routes added before it stay in the table,
        // and error is passed on for the reason.
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}

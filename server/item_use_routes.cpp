/*
 * Answers the requests that spend items: special items become shop days, buff items become buff
 * seconds, sales become gold, exchanges become another item and boxes become drawn gains. Game
 * refusals are ordinary replies with a result code, while malformed requests and failed writes get
 * an HTTP error. Both versions of the box route run one shared function, which checks the count
 * and the bag, draws every gain, takes the boxes and then credits and lists the gains. The tables
 * are loaded once when the routes are added, and player state is read from the store on each
 * request.
 */
#include "item_use_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <functional>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "buff_seconds.h"
#include "collection_store.h"
#include "counter_store.h"
#include "item_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "start_gift_route.h"
#include "table_rows.h"
#include "timed_offers.h"
#include "town_rewards.h"
#include "weighted_draw.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;

constexpr std::int32_t kItemUsed = 127;
constexpr std::int32_t kTooFew = 6;
constexpr std::int32_t kNoTarget = 50;
// Zero means success for a box opening and also for a sale, while the use, buff and exchange
// replies report success as 127. The two must not be merged.
constexpr std::uint8_t kBoxOpened = 0;
constexpr std::uint8_t kBagFull = 7;
constexpr std::uint8_t kNoBox = 3;
constexpr int kItemKind = 3;
constexpr int kHeroKind = 2;
constexpr int kGoldKind = 1;
constexpr int kEquipmentKind = 5;
constexpr int kZuvuvorKind = 17;
// The key under the "shop_days" counter kind where the days of special items are summed.
constexpr std::int64_t kDaysShop = 4003;
constexpr std::string_view kShopDays = "shop_days";
constexpr std::string_view kStartBoxGiven = "item_use_start_box";
constexpr std::int32_t kStartBox = 30001;
constexpr std::int32_t kStartBoxes = 3;
// The largest value the unsigned 32-bit gold field can hold. Sums are made in 64 bits and capped
// here, because a plain cast would wrap a rich purse round to a small number.
constexpr std::int64_t kMostGold = 4294967295;
// A fixed seed, so that a run of the local server is repeatable.
constexpr std::uint32_t kBoxSeed = 74;

bool itemUseRange(std::int64_t index, std::int64_t lowest, std::int64_t highest) {
    return index >= lowest && index <= highest;
}
// Boxes in these ranges must pass the bag check before they open. Both ends belong to the range,
// so 32000 counts and 33000 does not.
bool itemUseEquipmentBox(std::int64_t box) {
    return itemUseRange(box, 31001, 32000) || itemUseRange(box, 33001, 33028);
}

// Used for refusals, which carry the result alone; a success also reports the item and the count
// left.
RouteReply itemUseResult(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_useItemReply(fbb, result));
    return route_body::reply(fbb);
}

// The rewards of one opening, in the store's terms and as the reply lists them.
struct BoxGain {
    // One of the kind constants above, or whatever "i_type" a chance row holds.
    int type = 0;
    std::int32_t index = 0;
    std::int32_t count = 0;
    // Set for equipment only; the other draws leave it 0.
    std::int32_t grade = 0;
};

// A box is looked up by its number in zuvuvorBoxes or summons. The summon row then names the group
// that leads on to chances or drops, while equipment and zuvuvors supply the thing drawn.
struct BoxTables {
    TableRows summons;
    TableRows chances;
    TableRows drops;
    TableRows equipment;
    TableRows zuvuvorBoxes;
    TableRows zuvuvors;
};

// Several rows share one group number, so a lookup of the first row is not enough. The pointers
// lead into the table and hold only as long as it does; table order is kept, since drawBox maps a
// drawn position back to its row.
std::vector<const rapidjson::Value*> chanceRows(const TableRows& chances, std::int64_t group) {
    std::vector<const rapidjson::Value*> rows;
    for (const rapidjson::Value& row : chances.rows())
        if (TableRows::integer(row, "idx") == group) rows.push_back(&row);
    return rows;
}

// One box's draw; empty when the box gives nothing the server knows.
std::vector<BoxGain> drawBox(const BoxTables& tables, std::int64_t box, std::int64_t choice, std::mt19937& engine) {
    // This table is asked first, so a box listed here never reaches its summon row, and the
    // player's choice plays no part.
    if (const rapidjson::Value* rates = tables.zuvuvorBoxes.first("idx", box)) {
        std::vector<double> weights;
        for (int rarity = 1; rarity <= 5; ++rarity) weights.push_back(TableRows::number(*rates, ("per_" + std::to_string(rarity)).c_str()));
        // Positions count from 0 and rarities from 1, so the third weight means rarity 3. The
        // first row of that rarity is taken, or the first row of the table when the rarity has
        // none.
        const auto rarity = static_cast<std::int64_t>(weighted_draw::index(weights, engine) + 1);
        const rapidjson::Value* zuvuvor = tables.zuvuvors.first("rarity", rarity);
        if (!zuvuvor) zuvuvor = tables.zuvuvors.first();
        if (!zuvuvor) return {};
        return {{kZuvuvorKind, static_cast<std::int32_t>(TableRows::integer(*zuvuvor, "id")), 1, 0}};
    }
    const rapidjson::Value* summon = tables.summons.first("idx", box);
    if (!summon) return {};
    const std::int64_t group = TableRows::integer(*summon, "ed_idx");
    // Only the equipment draw uses this; at least one piece comes out even when the cell is 0.
    const auto pieces = static_cast<std::int32_t>(std::max<std::int64_t>(1, TableRows::integer(*summon, "count")));
    switch (TableRows::integer(*summon, "type")) {
        case 1: {
            std::vector<double> weights;
            // Each chance per_1 to per_5 belongs to the amount value_1 to value_5: when position 2
            // is drawn, value_3 is paid.
            for (int i = 1; i <= 5; ++i) weights.push_back(TableRows::number(*summon, ("per_" + std::to_string(i)).c_str()));
            const std::size_t k = weighted_draw::index(weights, engine);
            return {{kGoldKind, kGoldKind, static_cast<std::int32_t>(TableRows::integer(*summon, ("value_" + std::to_string(k + 1)).c_str())), 0}};
        }
        case 2: {
            const rapidjson::Value* drop = tables.drops.first("idx", group);
            std::vector<double> weights;
            for (int g = 1; g <= 6; ++g) weights.push_back(drop ? TableRows::number(*drop, ("eg_per" + std::to_string(g)).c_str()) : 0.0);
            // The six weights stand for grades 1 to 6, so position 3 means grade 4. The grade is
            // drawn once for the whole box, not once per piece.
            const auto grade = static_cast<std::int32_t>(weighted_draw::index(weights, engine) + 1);
            const rapidjson::Value* piece = tables.equipment.first("grade", grade);
            if (!piece) piece = tables.equipment.first();
            if (!piece) return {};
            // Ten pieces become ten gains of count 1 rather than one gain of count 10, because
            // each piece is stored by itself and has its own unique id in the reply.
            return std::vector<BoxGain>(static_cast<std::size_t>(pieces),
                                        {kEquipmentKind, static_cast<std::int32_t>(TableRows::integer(*piece, "idx")), 1, grade});
        }
        case 3:
        case 5: {
            const std::vector<const rapidjson::Value*> rows = chanceRows(tables.chances, group);
            if (rows.empty()) return {};
            // A choice names one of the box's rows by its number, or, in a hero box, one of its
            // heroes; a choice the box does not offer gives nothing (the request is the player's).
            const bool heroBox = TableRows::integer(*summon, "type") == 3;
            const rapidjson::Value* row = nullptr;
            if (choice != 0) {
                // In a hero box a hero's number outranks a row's number. A hero match ends the
                // search, but a match on "num" lets it go on, so a later row that holds the chosen
                // hero still replaces it.
                for (const rapidjson::Value* candidate : rows) {
                    if (heroBox && TableRows::integer(*candidate, "i_type") == kHeroKind &&
                        TableRows::integer(*candidate, "i_idx") == choice) {
                        row = candidate;
                        break;
                    }
                    if (TableRows::integer(*candidate, "num") == choice) row = candidate;
                }
                // An empty result adds nothing to the opening; when no box gives anything, the
                // caller refuses and the boxes stay held.
                if (!row) return {};
            } else {
                // Weights and rows are filled in the same order, so the drawn position picks the
                // row directly.
                std::vector<double> weights;
                for (const rapidjson::Value* candidate : rows) weights.push_back(TableRows::number(*candidate, "i_per"));
                row = rows[weighted_draw::index(weights, engine)];
            }
            return {{static_cast<int>(TableRows::integer(*row, "i_type")), static_cast<std::int32_t>(TableRows::integer(*row, "i_idx")),
                     static_cast<std::int32_t>(TableRows::integer(*row, "i_count")), 0}};
        }
        default:
            return {};
    }
}

// Adds one gain to the store; equipment becomes a new piece, a creature joins or gains pieces.
bool keepGain(PlayerStore& players, CollectionStore& store, std::uint32_t user, const BoxGain& gain, std::uint32_t& uniqueId) {
    // Stays 0 for all kinds but equipment, whose id gainEntry needs for its record.
    uniqueId = 0;
    if (gain.type == kItemKind) return store.setItemCount(user, gain.index, store.itemCount(user, gain.index) + gain.count);
    if (gain.type == kGoldKind) {
        std::optional<CollectionStore::Holdings> purse = store.holdings(user);
        if (!purse) return false;
        // Widened before the addition so that it cannot overflow: 4294967000 plus 1000 is stored
        // as 4294967295.
        purse->gold = static_cast<std::uint32_t>(std::min<std::int64_t>(kMostGold, std::int64_t{purse->gold} + gain.count));
        return store.setHoldings(user, *purse);
    }
    if (gain.type == kHeroKind) return town_rewards::creditHero(store, user, gain.index, gain.count);
    if (gain.type == kZuvuvorKind) return town_rewards::creditCreature(players, user, gain.index, gain.count);
    if (gain.type == kEquipmentKind) {
        // The store gives the new piece its id, so the reply entry can be built only after this
        // call.
        const std::optional<std::uint32_t> made = town_rewards::creditPiece(store, user, gain.index, gain.grade);
        if (made) uniqueId = *made;
        return made.has_value();
    }
    return true;
}

// Equipment is listed as a full piece record with its id and grade; other gains need only kind,
// index and count.
flatbuffers::Offset<proto::proto_totalResourceInfo> gainEntry(flatbuffers::FlatBufferBuilder& fbb, const BoxGain& gain,
                                                              std::uint32_t uniqueId) {
    if (gain.type == kEquipmentKind) return town_rewards::pieceRecordOf(fbb, gain.index, uniqueId, gain.grade);
    const auto goods = proto::Createproto_goodsResource(fbb, gain.type, gain.index, gain.count);
    return proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union());
}

// For refusals, which list no gains and no remaining boxes.
RouteReply openReply(std::uint8_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_summonItemReply(fbb, result));
    return route_body::reply(fbb);
}

}  // namespace

bool ItemUseRoutes::addStartBox(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    // Data without the start box is no error: the route is left out and adding still counts as a
    // success.
    if (TableRows::load(data, "item").first("idx", kStartBox) == nullptr) return true;
    return routes.add(start_gift::beforeRead("v0/user/item", players, kStartBoxGiven,
                                             [](CollectionStore& gift, std::uint32_t user) {
                                                 // Adds to what is held instead of setting a fixed
                                                 // number, so a player with 2 boxes ends up with 5.
                                                 return gift.setItemCount(user, kStartBox,
                                                                          gift.itemCount(user, kStartBox) + kStartBoxes);
                                             }),
                      error);
}

bool ItemUseRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    const TableRows items = TableRows::load(data, "item");
    // Shared ownership keeps the tables alive inside the opening function after add returns,
    // without a copy for each route.
    auto tables = std::make_shared<BoxTables>(BoxTables{TableRows::load(data, "summon"), TableRows::load(data, "summon_probability"),
                                                        TableRows::load(data, "equipment_drop"), TableRows::load(data, "equipment"),
                                                        TableRows::load(data, "zuvuvor_summon_probability"), TableRows::load(data, "zuvuvor")});
    // One engine serves all players, so what a box gives depends on every opening before it since
    // the server started.
    auto engine = std::make_shared<weighted_draw::LockedEngine>(kBoxSeed);
    CollectionStore store(players);
    CounterStore counters(players);
    std::vector<Route> all;
    all.push_back(playerBody<proto::proto_useItem>(
        "v0/user/item/useItem", "proto_useItem", [store, counters](const proto::proto_useItem& body, std::uint32_t user) mutable {
            const auto item = static_cast<std::int32_t>(body.item_index());
            const std::int64_t held = store.itemCount(user, item);
            if (held < 1) return itemUseResult(kTooFew);
            // Item 1109 is worth 30 days and item 1102 two. Any other item gives 0 and is refused
            // before anything is spent.
            const std::int64_t days = item == 1109 ? 30 : item == 1102 ? 2 : 0;
            if (days == 0) return itemUseResult(kTooFew);
            // The item goes first, so a failed write ends the request before any days are granted.
            if (!store.setItemCount(user, item, held - 1)) return RouteReply::text(500, "the item count was not kept");
            // A missing or negative counter counts as 0 before the new days are added: 5 days and
            // item 1102 make 7, while -1 and item 1109 make 30.
            counters.set(user, kShopDays, kDaysShop, std::max<std::int64_t>(counters.find(user, kShopDays, kDaysShop).value_or(0), 0) + days);
            flatbuffers::FlatBufferBuilder fbb(64);
            fbb.Finish(proto::Createproto_useItemReply(fbb, kItemUsed, static_cast<std::uint32_t>(item), static_cast<std::uint32_t>(held - 1)));
            return route_body::reply(fbb);
        }));
    all.push_back(playerBody<proto::proto_useBuff>(
        "v0/user/item/useBuff", "proto_useBuff", [store, counters, items](const proto::proto_useBuff& body, std::uint32_t user) mutable {
            const auto item = static_cast<std::int32_t>(body.item_index());
            // The buff number is also the key of its seconds in the counters, so this mapping and
            // the loop over 1 to 3 below must agree.
            const int buff = item == 2001 ? 1 : item == 2002 ? 2 : item == 2003 ? 3 : 0;
            const std::int64_t held = store.itemCount(user, item);
            if (buff == 0 || held < 1) {
                flatbuffers::FlatBufferBuilder fbb(32);
                fbb.Finish(proto::Createproto_useBuffReply(fbb, kTooFew));
                return route_body::reply(fbb);
            }
            const rapidjson::Value* row = items.first("idx", item);
            const std::int64_t seconds = row ? TableRows::integer(*row, "value") : 0;
            if (!store.setItemCount(user, item, held - 1)) return RouteReply::text(500, "the item count was not kept");
            counters.add(user, kBuffSecondsCounter, buff, seconds);
            std::int32_t left[3];
            // The reply carries the seconds of all three buffs, not just the one used, and is read
            // after the add so that it includes the new time. A buff without a counter reads 0.
            for (int b = 1; b <= 3; ++b) left[b - 1] = static_cast<std::int32_t>(counters.find(user, kBuffSecondsCounter, b).value_or(0));
            flatbuffers::FlatBufferBuilder fbb(64);
            fbb.Finish(proto::Createproto_useBuffReply(fbb, kItemUsed, left[0], left[1], left[2]));
            return route_body::reply(fbb);
        }));
    all.push_back(playerBody<proto::proto_sellUserItem>(
        "v0/user/item/sellUserItem", "proto_sellUserItem", [store, items](const proto::proto_sellUserItem& body, std::uint32_t user) mutable {
            std::int64_t gold = 0;
            std::vector<proto::proto_resourceInfo> left;
            const auto* sold = body.items();
            if (sold == nullptr) return RouteReply::text(400, "the sale lists no item");
            // This pass only checks and sums. Nothing is written until the whole list has passed,
            // so one unknown item, count below 1 or count above the held number refuses the entire
            // sale.
            for (const proto::proto_resourceInfo* entry : *sold) {
                const rapidjson::Value* row = items.first("idx", entry->index());
                const std::int64_t held = store.itemCount(user, entry->index());
                if (!row || entry->count() < 1 || held < entry->count()) {
                    flatbuffers::FlatBufferBuilder fbb(32);
                    fbb.Finish(proto::Createproto_sellUserItemReply(fbb, kTooFew));
                    return route_body::reply(fbb);
                }
                // Summed in 64 bits: 3 items at a price of 50 add 150.
                gold += TableRows::integer(*row, "price") * entry->count();
                left.emplace_back(kItemKind, entry->index(), static_cast<std::int32_t>(held - entry->count()));
            }
            std::optional<CollectionStore::Holdings> purse = store.holdings(user);
            // Tested before the items are taken, so a player without a purse does not lose them.
            if (!purse) return RouteReply::text(400, "the player has no resource record");
            purse->gold = static_cast<std::uint32_t>(std::min<std::int64_t>(kMostGold, std::int64_t{purse->gold} + gold));
            for (const proto::proto_resourceInfo& entry : left) store.setItemCount(user, entry.index(), entry.count());
            store.setHoldings(user, *purse);
            flatbuffers::FlatBufferBuilder fbb(128);
            // The amount reported is what the sale earned, not the new purse, and it has the same
            // upper limit.
            fbb.Finish(proto::Createproto_sellUserItemReplyDirect(fbb, kBoxOpened, static_cast<std::uint32_t>(std::min(gold, kMostGold)), &left));
            return route_body::reply(fbb);
        }));
    all.push_back(playerBody<proto::proto_swapUserItem>(
        "v0/user/item/swapUserItem", "proto_swapUserItem", [store, items](const proto::proto_swapUserItem& body, std::uint32_t user) mutable {
            const auto item = static_cast<std::int32_t>(body.item_index());
            const auto count = static_cast<std::int64_t>(body.count());
            const rapidjson::Value* row = items.first("idx", item);
            const std::int64_t target = row ? TableRows::integer(*row, "gain_item_idx") : 0;
            flatbuffers::FlatBufferBuilder fbb(64);
            // The order of the two tests matters: a missing row leaves the target 0, and the first
            // test then keeps the null row from being read. Only targets of the item kind can be
            // exchanged.
            if (target == 0 || TableRows::integer(*row, "gain_item_type") != kItemKind) {
                fbb.Finish(proto::Createproto_swapUserItemReply(fbb, kNoTarget));
                return route_body::reply(fbb);
            }
            const std::int64_t held = store.itemCount(user, item);
            if (count < 1 || held < count) {
                fbb.Finish(proto::Createproto_swapUserItemReply(fbb, kTooFew));
                return route_body::reply(fbb);
            }
            const auto gained = static_cast<std::int32_t>(target);
            store.setItemCount(user, item, held - count);
            // The exchange is one for one, so 5 items give 5 of the target. The target's count is
            // read after the first write, so an item that names itself as its target ends with the
            // count it had.
            store.setItemCount(user, gained, store.itemCount(user, gained) + count);
            const std::vector<proto::proto_resourceInfo> got{proto::proto_resourceInfo(kItemKind, gained, static_cast<std::int32_t>(count))};
            fbb.Finish(proto::Createproto_swapUserItemReplyDirect(fbb, kItemUsed, &got));
            return route_body::reply(fbb);
        }));
    using OpenBoxes = std::function<RouteReply(std::uint32_t, std::int64_t, std::int64_t, std::int64_t)>;
    // An opening opens the timed offers of goods gained.
    const TimedOffers offers(data, players);
    // Both summon routes hold this same function object, so a change to the rules of an opening
    // reaches both versions.
    const auto openBoxes = std::make_shared<OpenBoxes>([&players, store, tables, engine, offers](std::uint32_t user, std::int64_t box,
                                                                               std::int64_t choice,
                                                                               std::int64_t count) mutable -> RouteReply {
        const std::int64_t held = store.itemCount(user, static_cast<std::int32_t>(box));
        // Besides refusing empty requests, this limits the draw loop below to the number of boxes
        // really held.
        if (count < 1 || held < count) return openReply(kNoBox);
        if (itemUseEquipmentBox(box)) {
            const rapidjson::Value* summon = tables->summons.first("idx", box);
            const std::int64_t pieces = summon ? TableRows::integer(*summon, "count") : 0;
            const std::optional<CollectionStore::Holdings> purse = store.holdings(user);
            std::int64_t owned = 0;
            // Pieces put into storage take no room in the bag, so they are not counted.
            for (const CollectionStore::Piece& piece : store.pieces(user)) owned += piece.storage ? 0 : 1;
            // With a base of 100, 20 extra and 115 pieces in the bag, one box of 3 pieces fits at
            // 118, but two would make 121 and are refused. The test comes before the draw, so a
            // refusal uses up no random numbers.
            if (!purse || std::int64_t{purse->inventoryBase} + purse->inventoryExtra < owned + pieces * count) return openReply(kBagFull);
        }
        std::vector<BoxGain> gains;
        {
            // Requests share the engine, and a draw changes its state. The lock covers all draws
            // of one opening, so they stay together in the sequence, and is released before the
            // store is written.
            const std::lock_guard<std::mutex> hold(engine->mutex);
            for (std::int64_t k = 0; k < count; ++k) {
                std::vector<BoxGain> one = drawBox(*tables, box, choice, engine->engine);
                gains.insert(gains.end(), one.begin(), one.end());
            }
        }
        // A box that gives nothing (a choice it does not offer, rows the tables lack) stays held.
        if (gains.empty()) return openReply(kNoBox);
        // The boxes are taken before any gain is credited. A failed write therefore gives nothing
        // away, and a gain that is itself this kind of box is added to the reduced count instead
        // of being overwritten by it.
        if (!store.setItemCount(user, static_cast<std::int32_t>(box), held - count)) return RouteReply::text(500, "the box count was not kept");
        flatbuffers::FlatBufferBuilder fbb(512);
        std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> entries;
        std::vector<std::uint8_t> marks;
        // Marks and entries grow together, one of each per gain, so equal positions belong to the
        // same gain. The mark must be set before keepGain runs, since crediting a hero makes it
        // owned; a second copy in the same opening is then no longer new.
        for (const BoxGain& gain : gains) {
            // A hero is new when the player did not have it before this gain.
            marks.push_back(gain.type == kHeroKind && !store.hero(user, static_cast<std::uint32_t>(gain.index)) ? 1 : 0);
            std::uint32_t uniqueId = 0;
            keepGain(players, store, user, gain, uniqueId);
            entries.push_back(gainEntry(fbb, gain, uniqueId));
        }
        offers.open(user, TimedOffers::kGoodsGained);
        const proto::proto_resourceInfo left(kItemKind, static_cast<std::int32_t>(box), static_cast<std::int32_t>(held - count));
        fbb.Finish(proto::Createproto_summonItemReplyDirect(fbb, kBoxOpened, &left, &marks, &entries));
        return route_body::reply(fbb);
    });
    all.push_back(playerBody<proto::proto_summonItem_v2>(
        "v2/user/item/summonItem", "proto_summonItem_v2", [openBoxes](const proto::proto_summonItem_v2& body, std::uint32_t user) mutable {
            return (*openBoxes)(user, body.box_index(), body.choice(), body.count());
        }));
    // The older request has no count, so it opens one box.
    all.push_back(playerBody<proto::proto_summonItem_v1>(
        "v1/user/item/summonItem", "proto_summonItem_v1", [openBoxes](const proto::proto_summonItem_v1& body, std::uint32_t user) mutable {
            return (*openBoxes)(user, body.box_index(), body.choice(), 1);
        }));
    // Stops at the first route the table refuses; the routes added before it are not taken back
    // here.
    for (Route& route : all) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}

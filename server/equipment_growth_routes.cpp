#include "equipment_growth_routes.h"

#include <algorithm>
#include <memory>
#include <random>
#include <mutex>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "counter_store.h"
#include "common_generated.h"
#include "data_chip_change_routes.h"
#include "equipment_generated.h"
#include "item_generated.h"
#include "item_making_cost.h"
#include "piece_entry.h"
#include "player_route.h"
#include "progress_store.h"
#include "route_body.h"
#include "start_gift_route.h"
#include "table_rows.h"
#include "timed_offers.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Piece = CollectionStore::Piece;
using Holdings = CollectionStore::Holdings;

constexpr std::int32_t kEquipDone = 127;
// A listed piece is not the player's.
constexpr std::int32_t kEquipNoSuchPiece = 13;
// A team wears a listed piece.
constexpr std::int32_t kEquipWorn = 108;
// Too few gems, too few items, a full storage or bag.
constexpr std::int32_t kEquipNoGems = 2;
constexpr std::int32_t kEquipTooFewItems = 8;
constexpr std::int32_t kEquipFull = 7;
constexpr std::size_t kStorageBatch = 20;
// The crafting reply's "too little gold", and the transfer material's "not the player's pieces".
constexpr std::int32_t kCraftTooLittleGold = 7;
constexpr std::int32_t kTransMaterialNoPiece = 6;

// What the local server charges and gives.
constexpr std::int32_t kCraftMaterial = 501;
constexpr std::int32_t kRelicCraftMaterial = 502;
constexpr std::uint32_t kCraftGold = 1000;
// The bag's extensions when the settings table does not give them: the gem price and the slots of
// one extension of each kind, and no cap.
constexpr std::int64_t kBagGems = 100;
constexpr std::int64_t kBagStep = 5;
constexpr std::int64_t kBagNoCap = 1 << 30;
// An extension past its cap, or an advert one while its cool time runs.
constexpr std::int32_t kBagRefused = 20;
constexpr std::uint32_t kStorageGems = 100;
constexpr std::uint32_t kStorageGemsPerExpansion = 50;
constexpr std::int32_t kStorageStep = 10;
constexpr std::int32_t kExpPerPiece = 10;
// A new player's first crafting material: a grade-1 weapon to make a piece from, and parts enough
// for one make of a cheap recipe and two one-part makes, too few for the dearer ones.
constexpr std::int32_t kStartParts = 4;
constexpr std::int32_t kStartMaterialPiece = 1010101;
constexpr const char* kStartPartsGiven = "equipment_start_parts";
// A new player's one piece to break: a grade-4 weapon of a class the first hero cannot wear, so
// that it stays in the bag, unworn, where the breaking list (grades 3 to 5) shows it.
constexpr std::int32_t kStartBreakablePiece = 1050401;
constexpr std::int32_t kStartBreakableGrade = 4;
constexpr const char* kStartBreakableGiven = "equipment_start_breakable";
// A new player's data chips of the start piece's kind (two of one, one each of two others, all
// grade 1), and option and rare scrolls (items 30101 and 30102) for a few changes.
constexpr std::pair<std::int32_t, std::int32_t> kStartChips[] = {
    {3111, 2}, {3121, 1}, {3131, 1}, {30101, 300}, {30102, 30}};
constexpr const char* kStartChipsGiven = "equipment_start_chips";
// Each piece broken gives one crafting material.
constexpr std::int32_t kGrowthItemReward = 3;
constexpr std::int32_t kEquipmentReward = 5;
// The bag's advert timer and its cool time.
constexpr std::int32_t kBagAdvertTimer = 24;
constexpr std::int32_t kBagAdvertCoolTime = 3600;
// Sockets: 0 locked, 1 open, else the chip mounted.
constexpr std::int32_t kEquipmentGrowthRoutesSocketOpen = 1;
constexpr std::size_t kLongestIdList = 200;
// The equipment sale's one-byte results and the gold a piece sells for.
constexpr std::uint8_t kSaleDone = 0;
constexpr std::uint8_t kSaleNoSuchPiece = 9;
constexpr std::uint8_t kSaleWorn = 108;
constexpr std::uint32_t kPieceSaleGold = 50;

RouteReply equipRefused(int status, const char* why) { return RouteReply::text(status, why); }

// A POST whose header names a player with a resource record: `answer(store, body, user)`.
template <class Table, class Answer>
Route equipPost(const char* path, const char* table, CollectionStore store, Answer answer) {
    return player_route::playerBody<Table>(
        path, table,
        [store, answer](const Table& body, std::uint32_t user) mutable -> std::optional<RouteReply> {
            if (!store.holdings(user)) return equipRefused(404, "no such player");
            return answer(store, body, user);
        });
}

// A GET whose path parameters are the user index and `more` others: `answer(store, request, user)`.
template <class Answer>
Route equipRead(const char* path, CollectionStore store, Answer answer, std::size_t more = 0) {
    return player_route::playerRead(
        path,
        [store, answer](const RouteRequest& request, std::uint32_t user) mutable -> std::optional<RouteReply> {
            if (!store.holdings(user)) return equipRefused(404, "no such player");
            return answer(store, request, user);
        },
        1 + more);
}

std::vector<std::uint32_t> equipIds(const flatbuffers::Vector<std::uint32_t>* ids) {
    return ids == nullptr ? std::vector<std::uint32_t>()
                          : std::vector<std::uint32_t>(ids->begin(), ids->end());
}

// Whether the pieces can be consumed: 127, 13 for a piece not the player's or listed twice, 108
// with the piece a team wears.
struct Consumable {
    std::int32_t result = kEquipDone;
    std::uint32_t worn = 0;
};

Consumable consumable(CollectionStore& store, std::uint32_t user, const std::vector<std::uint32_t>& ids) {
    std::vector<std::uint32_t> seen;
    for (const std::uint32_t id : ids) {
        const std::optional<Piece> piece = store.piece(user, id);
        if (!piece || std::find(seen.begin(), seen.end(), id) != seen.end()) return {kEquipNoSuchPiece, 0};
        if (piece->wornDeck >= 0) return {kEquipWorn, id};
        seen.push_back(id);
    }
    return {};
}

void consume(CollectionStore& store, std::uint32_t user, const std::vector<std::uint32_t>& ids) {
    for (const std::uint32_t id : ids) store.removePiece(user, id);
}

using GoodsEntry = flatbuffers::Offset<proto::proto_goodsResource>;

// A result and a (type, index, count) list, the layout of the feed and break replies.
template <class Create>
RouteReply listReply(std::int32_t result, const std::vector<std::array<std::int32_t, 3>>& entries,
                     Create create) {
    flatbuffers::FlatBufferBuilder fbb(128);
    std::vector<GoodsEntry> offsets;
    for (const auto& entry : entries)
        offsets.push_back(proto::Createproto_goodsResource(fbb, entry[0], entry[1], entry[2]));
    fbb.Finish(create(fbb, result, fbb.CreateVector(offsets)));
    return route_body::reply(fbb);
}

std::vector<std::array<std::int32_t, 3>> wornEntry(const Consumable& check) {
    if (check.result != kEquipWorn) return {};
    return {{kEquipmentReward, static_cast<std::int32_t>(check.worn), 0}};
}

std::int32_t countOf(std::int64_t count) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, INT32_MAX));
}

std::vector<Route> growthRoutes(const CollectionStore& store) {
    return {
        // The fed items and pieces raise the recipe's exp; the reply lists the fed items' new counts.
        equipPost<proto::proto_updateUserEquipmentExp>(
            "v1/user/equipment/updateUserEquipmentExp", "proto_updateUserEquipmentExp", store,
            [](CollectionStore& equip, const proto::proto_updateUserEquipmentExp& body, std::uint32_t user) {
                const auto create = [](flatbuffers::FlatBufferBuilder& fbb, std::int32_t result, auto items) {
                    return proto::Createproto_updateUserEquipmentExpReply(fbb, result, items);
                };
                const std::vector<std::uint32_t> ids = equipIds(body.piece_ids());
                const Consumable check = consumable(equip, user, ids);
                if (check.result != kEquipDone) return listReply(check.result, wornEntry(check), create);
                std::int64_t exp = kExpPerPiece * static_cast<std::int64_t>(ids.size());
                std::vector<std::array<std::int32_t, 3>> changed;
                if (const auto* items = body.items()) {
                    for (const proto::proto_equipmentPiece* item : *items) {
                        if (item->count() <= 0 || equip.itemCount(user, item->item_index()) < item->count())
                            return listReply(kEquipTooFewItems, {}, create);
                    }
                    for (const proto::proto_equipmentPiece* item : *items) {
                        const std::int64_t left = equip.itemCount(user, item->item_index()) - item->count();
                        equip.setItemCount(user, item->item_index(), left);
                        changed.push_back({kGrowthItemReward, item->item_index(), countOf(left)});
                        exp += item->count();
                    }
                }
                consume(equip, user, ids);
                const auto recipeIdx = static_cast<std::int32_t>(body.making_index());
                CollectionStore::Recipe recipe = equip.recipe(user, recipeIdx);
                recipe.currentExp = countOf(recipe.currentExp + exp);
                equip.setRecipe(user, recipeIdx, recipe);
                return listReply(kEquipDone, changed, create);
            }),
        equipPost<proto::proto_updateUserEquipmentMainMaterial>(
            "v0/user/equipment/updateUserEquipmentMainMaterial", "proto_updateUserEquipmentMainMaterial",
            store,
            [](CollectionStore& equip, const proto::proto_updateUserEquipmentMainMaterial& body,
               std::uint32_t user) {
                const std::vector<std::uint32_t> ids = equipIds(body.piece_ids());
                const auto recipeIdx = static_cast<std::int32_t>(body.making_index());
                CollectionStore::Recipe recipe = equip.recipe(user, recipeIdx);
                const Consumable check = consumable(equip, user, ids);
                if (check.result == kEquipDone) {
                    consume(equip, user, ids);
                    recipe.mainMaterialCount += static_cast<std::int32_t>(ids.size());
                    equip.setRecipe(user, recipeIdx, recipe);
                }
                flatbuffers::FlatBufferBuilder fbb(32);
                fbb.Finish(proto::Createproto_updateUserEquipmentMainMaterialReply(fbb, check.result,
                                                                                   recipe.mainMaterialCount));
                return route_body::reply(fbb);
            }),
    };
}

// The bag extensions of the settings table: the gem part of the bag is the base capacity, the
// advert part the extra capacity, each with its own step and cap.
struct BagExtensionRules {
    std::uint32_t gems = 0;
    std::int32_t gemStep = 0;
    std::int32_t gemCap = 0;
    std::int32_t advertStep = 0;
    std::int32_t advertCap = 0;

    static BagExtensionRules load(const DataFolder& data) {
        const TableRows settings = TableRows::load(data, "setting");
        const auto read = [&settings](const char* key, std::int64_t fallback) {
            return std::clamp<std::int64_t>(settings.setting(key, fallback), 0, kBagNoCap);
        };
        return {static_cast<std::uint32_t>(read("bag_extra_gem", kBagGems)),
                static_cast<std::int32_t>(read("bag_extra_unit", kBagStep)),
                static_cast<std::int32_t>(read("bag_extra_max", kBagNoCap)),
                static_cast<std::int32_t>(read("ads_inventory_adds", kBagStep)),
                static_cast<std::int32_t>(read("ads_inventory_maximum", kBagNoCap))};
    }
};

std::vector<Route> storageRoutes(const CollectionStore& store, ProgressStore progress, BagExtensionRules bag) {
    return {
        equipRead("v0/user/equipment/storage", store,
                  [](CollectionStore& equip, const RouteRequest&, std::uint32_t user) {
                      flatbuffers::FlatBufferBuilder fbb(256);
                      std::vector<flatbuffers::Offset<proto::proto_userEquipmentInfo>> entries;
                      for (const Piece& piece : equip.pieces(user)) {
                          if (piece.storage) entries.push_back(piece_entry::of(fbb, piece));
                      }
                      fbb.Finish(proto::Createproto_readEquipmentStorageReplyDirect(
                          fbb, equip.holdings(user)->storageExpansions, &entries));
                      return route_body::reply(fbb);
                  }),
        // Moves only when the pieces all fit where they go; the reply lists the pieces moved.
        equipPost<proto::proto_updateUserStorageEquipment>(
            "v0/user/equipment/updateUserStorageEquipment", "proto_updateUserStorageEquipment", store,
            [](CollectionStore& equip, const proto::proto_updateUserStorageEquipment& body,
               std::uint32_t user) {
                const bool into = body.type() == proto::E_Storage_Type::IN;
                std::vector<std::uint32_t> ids = equipIds(body.unique_ids());
                std::sort(ids.begin(), ids.end());
                ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
                const Holdings holdings = *equip.holdings(user);
                std::int32_t stored = 0;
                const std::vector<Piece> all = equip.pieces(user);
                for (const Piece& piece : all) stored += piece.storage ? 1 : 0;
                const auto held = static_cast<std::int32_t>(all.size());
                std::vector<Piece> moving;
                // A batch names at most 20 pieces, each owned and worn by nobody.
                std::int32_t result = ids.size() > kStorageBatch ? kEquipNoSuchPiece : kEquipDone;
                for (const std::uint32_t id : ids) {
                    std::optional<Piece> piece = equip.piece(user, id);
                    if (!piece || piece->wornDeck >= 0) result = kEquipNoSuchPiece;
                    if (piece && piece->storage != into) moving.push_back(*piece);
                }
                const auto count = static_cast<std::int32_t>(moving.size());
                const bool fits =
                    into ? stored + count <= holdings.storageBase
                         : held - stored + count <= holdings.inventoryBase + holdings.inventoryExtra;
                if (result == kEquipDone && !fits) result = kEquipFull;
                std::vector<std::uint32_t> moved;
                if (result == kEquipDone) {
                    for (Piece& piece : moving) {
                        piece.storage = into;
                        equip.updatePiece(user, piece);
                        moved.push_back(piece.uniqueId);
                    }
                }
                flatbuffers::FlatBufferBuilder fbb(128);
                fbb.Finish(proto::Createproto_updateUserStorageEquipmentReplyDirect(fbb, result, &moved));
                return route_body::reply(fbb);
            }),
        // An advert expansion waits out its cool time; one for gems costs the set price. Each part
        // of the bag stops at its own cap.
        equipPost<proto::proto_extraBag>(
            "v1/user/resource/extraBag", "proto_extraBag", store,
            [progress, bag](CollectionStore& equip, const proto::proto_extraBag& body, std::uint32_t user) mutable {
                Holdings holdings = *equip.holdings(user);
                std::int32_t result = kEquipDone;
                std::int32_t coolTime = 0;
                if (body.by_advert()) {
                    const std::optional<ProgressStore::Timer> timer = progress.timer(user, kBagAdvertTimer);
                    coolTime = timer ? timer->coolTime : 0;
                    if (coolTime > 0 || holdings.inventoryExtra >= bag.advertCap) {
                        result = kBagRefused;
                    } else {
                        coolTime = kBagAdvertCoolTime;
                        progress.setTimer(user, {kBagAdvertTimer, timer ? timer->useCount + 1 : 1, coolTime,
                                                 timer ? timer->totalTime : 0});
                        holdings.inventoryExtra = std::min(holdings.inventoryExtra + bag.advertStep, bag.advertCap);
                    }
                } else if (holdings.inventoryBase >= bag.gemCap) {
                    result = kBagRefused;
                } else if (holdings.gems < bag.gems) {
                    result = kEquipNoGems;
                } else {
                    holdings.gems -= bag.gems;
                    holdings.inventoryBase = std::min(holdings.inventoryBase + bag.gemStep, bag.gemCap);
                }
                if (result == kEquipDone) equip.setHoldings(user, holdings);
                flatbuffers::FlatBufferBuilder fbb(64);
                fbb.Finish(proto::Createproto_extraBagReply(
                    fbb, result, holdings.gems, holdings.inventoryBase, holdings.inventoryExtra, coolTime));
                return route_body::reply(fbb);
            }),
        equipRead("v0/user/resource/extraStorage", store,
                  [](CollectionStore& equip, const RouteRequest&, std::uint32_t user) {
                      Holdings holdings = *equip.holdings(user);
                      const std::uint32_t price =
                          kStorageGems +
                          kStorageGemsPerExpansion * static_cast<std::uint32_t>(holdings.storageExpansions);
                      std::int32_t result = kEquipNoGems;
                      if (holdings.gems >= price) {
                          holdings.gems -= price;
                          holdings.storageBase += kStorageStep;
                          ++holdings.storageExpansions;
                          equip.setHoldings(user, holdings);
                          result = kEquipDone;
                      }
                      flatbuffers::FlatBufferBuilder fbb(32);
                      fbb.Finish(proto::Createproto_extraStorageReply(fbb, result, holdings.storageBase,
                                                                      holdings.gems));
                      return route_body::reply(fbb);
                  }),
    };
}

// The mount's and release's answers: 1 no such piece or socket, 6 the chip is not held or not
// mounted there, 20 the socket is locked.
constexpr std::int32_t kSocketNoPiece = 1;
constexpr std::int32_t kSocketNoChip = 6;
constexpr std::int32_t kSocketClosed = 20;

RouteReply socketReply(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_updateUserEquipmentSocketReply(fbb, result));
    return route_body::reply(fbb);
}

// Where a mount or release lands: the held piece, its socket (1 or 2), the chip named and the chip the
// socket holds now.
struct SocketChange {
    Piece piece;
    int socket = 0;
    std::int32_t chip = 0;
    std::int32_t before = 0;
};

// A mount or release: a missing piece or socket and a locked socket are refused first, then
// `change(equip, user, at)` gives the reply's code.
template <class Table, class Change>
Route socketPost(const char* path, const char* table, const CollectionStore& store, Change change) {
    return equipPost<Table>(path, table, store, [change](CollectionStore& equip, const Table& body,
                                                         std::uint32_t user) {
        if (body.socket() != 1 && body.socket() != 2) return socketReply(kSocketNoPiece);
        std::optional<Piece> piece = equip.piece(user, body.unique_id());
        if (!piece) return socketReply(kSocketNoPiece);
        const auto socket = static_cast<int>(body.socket());
        SocketChange at{*piece, socket, static_cast<std::int32_t>(body.chip_index()),
                        CollectionStore::socketOf(*piece, socket)};
        if (at.before < kEquipmentGrowthRoutesSocketOpen) return socketReply(kSocketClosed);
        return socketReply(change(equip, user, at));
    });
}

// The chip kinds each player locked, kept in the player store so that a restart keeps them.
constexpr std::string_view kChipLockKind = "datachip_lock";

std::vector<Route> dataChipRoutes(const CollectionStore& store, CounterStore locks) {
    // The screens read the socket replies themselves: a change the server refuses changes nothing.
    return {
        player_route::playerRead(
            "v0/user/equipment/datachip/lock",
            [locks](const RouteRequest&, std::uint32_t user) mutable -> std::optional<RouteReply> {
                std::vector<int> listed;
                for (const CounterStore::Item& lock : locks.list(user, kChipLockKind))
                    listed.push_back(static_cast<int>(lock.first));
                flatbuffers::FlatBufferBuilder fbb(32);
                fbb.Finish(proto::Createproto_readUserDataChipLockReply(fbb, fbb.CreateVector(listed)));
                return route_body::reply(fbb);
            }),
        // Echoes the flag the kind held and flips it.
        equipPost<proto::proto_updateUserEquipmentDataChipLock>(
            "v0/user/equipment/datachip/updateLock", "proto_updateUserEquipmentDataChipLock", store,
            [locks](CollectionStore&, const proto::proto_updateUserEquipmentDataChipLock& body,
                    std::uint32_t user) mutable {
                const auto chip = static_cast<std::int64_t>(body.chip_index());
                const bool was = locks.find(user, kChipLockKind, chip).has_value();
                const bool stored =
                    was ? locks.erase(user, kChipLockKind, chip) : locks.set(user, kChipLockKind, chip, 1);
                if (!stored) return equipRefused(500, "the lock was not stored");
                flatbuffers::FlatBufferBuilder fbb(32);
                fbb.Finish(
                    proto::Createproto_updateUserEquipmentDataChipLockReply(fbb, kEquipDone, was ? 1 : 0));
                return route_body::reply(fbb);
            }),
        // The socket unlock charges gold by the settings table: equipment_popup_routes.cpp.
        // A mount into a socket that holds a chip gives that chip back.
        socketPost<proto::proto_updateUserEquipmentMountSocket>(
            "v0/user/equipment/mountSocket", "proto_updateUserEquipmentMountSocket", store,
            [](CollectionStore& equip, std::uint32_t user, SocketChange& at) {
                const std::int64_t held = equip.itemCount(user, at.chip);
                if (at.chip <= kEquipmentGrowthRoutesSocketOpen || held < 1 || at.before == at.chip)
                    return kSocketNoChip;
                CollectionStore::setSocket(at.piece, at.socket, at.chip);
                equip.updatePiece(user, at.piece);
                equip.setItemCount(user, at.chip, held - 1);
                if (at.before > kEquipmentGrowthRoutesSocketOpen)
                    equip.setItemCount(user, at.before, equip.itemCount(user, at.before) + 1);
                return kEquipDone;
            }),
        socketPost<proto::proto_updateUserEquipmentReleaseSocket>(
            "v0/user/equipment/releaseSocket", "proto_updateUserEquipmentReleaseSocket", store,
            [](CollectionStore& equip, std::uint32_t user, SocketChange& at) {
                if (at.chip <= kEquipmentGrowthRoutesSocketOpen || at.before != at.chip) return kSocketNoChip;
                CollectionStore::setSocket(at.piece, at.socket, kEquipmentGrowthRoutesSocketOpen);
                equip.updatePiece(user, at.piece);
                equip.setItemCount(user, at.chip, equip.itemCount(user, at.chip) + 1);
                return kEquipDone;
            }),
    };
}

// The made item's and the spent material's new counts, the layout of the item crafting replies.
RouteReply craftedItemReply(CollectionStore& equip, std::uint32_t user, std::int32_t result, std::int32_t item,
                            std::int32_t count, const std::vector<std::int32_t>& changed) {
    const Holdings holdings = *equip.holdings(user);
    std::vector<proto::proto_resourceInfo> counts;
    for (const std::int32_t index : changed)
        counts.emplace_back(kGrowthItemReward, index, countOf(equip.itemCount(user, index)));
    flatbuffers::FlatBufferBuilder fbb(128);
    fbb.Finish(proto::Createproto_createUserItemReplyDirect(fbb, result, item, count, holdings.gold,
                                                            holdings.gems, &counts));
    return route_body::reply(fbb);
}

// The draws of item crafts that can fail, from a fixed seed so that a run of the local server
// is repeatable.
class CraftTries {
public:
    std::int32_t successes(std::int32_t tries, double rate) {
        const std::lock_guard<std::mutex> hold(mutex);
        if (tries <= 0) return 0;
        // One draw for all the tries, however many a request names.
        return std::binomial_distribution<std::int32_t>(tries, rate)(engine);
    }

private:
    static constexpr std::uint32_t kCraftTriesSeed = 1301;
    std::mutex mutex;
    std::mt19937 engine{kCraftTriesSeed};
};

// A made piece opens the timed offers of its kind, gear or relic, by the "equipment" table's main type.
std::vector<Route> craftingRoutes(const CollectionStore& store, const ItemMakingCost& costs, const TimedOffers& offers,
                                  const TableRows& equipment) {
    const auto tries = std::make_shared<CraftTries>();
    return {
        // Breaks pieces into crafting material, all or none.
        equipPost<proto::proto_disassembleUserEquipment>(
            "v0/user/equipment/disassembleUserEquipment", "proto_disassembleUserEquipment", store,
            [](CollectionStore& equip, const proto::proto_disassembleUserEquipment& body, std::uint32_t user) {
                const auto create = [](flatbuffers::FlatBufferBuilder& fbb, std::int32_t result,
                                       auto rewards) {
                    return proto::Createproto_disassembleUserEquipmentReply(fbb, result, rewards);
                };
                const std::vector<std::uint32_t> ids = equipIds(body.unique_ids());
                const Consumable check = consumable(equip, user, ids);
                if (ids.empty() || ids.size() > kLongestIdList)
                    return listReply(kEquipNoSuchPiece, {}, create);
                if (check.result != kEquipDone) return listReply(check.result, wornEntry(check), create);
                consume(equip, user, ids);
                const auto gained = static_cast<std::int32_t>(ids.size());
                equip.setItemCount(user, kCraftMaterial, equip.itemCount(user, kCraftMaterial) + gained);
                return listReply(kEquipDone, {{kGrowthItemReward, kCraftMaterial, gained}}, create);
            }),
        // Sells pieces for a fixed price each, all or none.
        equipPost<proto::proto_sellUserEquipment>(
            "v0/user/equipment/sellUserEquipment", "proto_sellUserEquipment", store,
            [](CollectionStore& equip, const proto::proto_sellUserEquipment& body, std::uint32_t user) {
                const std::vector<std::uint32_t> ids = equipIds(body.unique_ids());
                const Consumable check = consumable(equip, user, ids);
                flatbuffers::FlatBufferBuilder fbb(64);
                if (ids.empty() || ids.size() > kLongestIdList || check.result == kEquipNoSuchPiece) {
                    fbb.Finish(proto::Createproto_sellUserEquipmentReply(fbb, kSaleNoSuchPiece, 0));
                    return route_body::reply(fbb);
                }
                if (check.result != kEquipDone) {
                    fbb.Finish(proto::Createproto_sellUserEquipmentReply(fbb, kSaleWorn, 0));
                    return route_body::reply(fbb);
                }
                consume(equip, user, ids);
                Holdings holdings = *equip.holdings(user);
                const std::uint32_t gained = kPieceSaleGold * static_cast<std::uint32_t>(ids.size());
                holdings.gold = gained > UINT32_MAX - holdings.gold ? UINT32_MAX : holdings.gold + gained;
                equip.setHoldings(user, holdings);
                fbb.Finish(proto::Createproto_sellUserEquipmentReply(fbb, kSaleDone, static_cast<std::int32_t>(gained)));
                return route_body::reply(fbb);
            }),
        // A craft takes the recipe's gold, its parts and its first material's count from the
        // injected count, and makes a piece of grade 1 of the recipe's product. A product without a recipe row
        // costs a fixed amount of gold and resets the recipe's progress.
        equipPost<proto::proto_createUserEquipment>(
            "v4/user/equipment", "proto_createUserEquipment", store,
            [costs, offers, equipment](CollectionStore& equip, const proto::proto_createUserEquipment& body,
                                       std::uint32_t user) {
                Holdings holdings = *equip.holdings(user);
                const auto recipeIdx = static_cast<std::int32_t>(body.making_index());
                const std::optional<ItemMakingCost::EquipmentRecipe> row = costs.equipmentRecipe(recipeIdx);
                CollectionStore::Recipe progress = equip.recipe(user, recipeIdx);
                const std::uint32_t price =
                    row ? static_cast<std::uint32_t>(std::clamp<std::int64_t>(row->price, 0, UINT32_MAX)) : kCraftGold;
                const std::int64_t parts = row ? std::max<std::int64_t>(row->parts, 0) : 0;
                flatbuffers::FlatBufferBuilder fbb(128);
                if (holdings.gold < price || (row && progress.mainMaterialCount < row->mainCount) ||
                    (row && equip.itemCount(user, row->partsItem) < parts)) {
                    fbb.Finish(proto::Createproto_createUserEquipmentReply(fbb, kCraftTooLittleGold));
                    return route_body::reply(fbb);
                }
                holdings.gold -= price;
                // The player takes the parts off its own count on the answer; the store must agree.
                if (row && parts > 0) equip.setItemCount(user, row->partsItem, equip.itemCount(user, row->partsItem) - parts);
                if (row) {
                    progress.mainMaterialCount -= row->mainCount;
                    progress.currentExp = row->secondCount;
                } else {
                    progress = {};
                }
                Piece piece;
                piece.index = recipeIdx;
                CollectionStore::setSocket(piece, 1, 0);
                piece.grade = 1;
                piece.rareLevel = 1;
                const std::optional<std::uint32_t> id = equip.addNewPiece(user, piece);
                if (!id || !equip.setHoldings(user, holdings) || !equip.setRecipe(user, recipeIdx, progress)) {
                    return equipRefused(500, "the store refused the craft");
                }
                piece.uniqueId = *id;
                const rapidjson::Value* made = equipment.first("idx", piece.index);
                offers.open(user, TimedOffers::madeType(made != nullptr ? TableRows::integer(*made, "type_main") : 0));
                const auto entry = piece_entry::of(fbb, piece);
                proto::proto_createUserEquipmentReplyBuilder reply(fbb);
                reply.add_result(kEquipDone);
                reply.add_gold(holdings.gold);
                reply.add_gems(holdings.gems);
                reply.add_current_exp(progress.currentExp);
                reply.add_main_material_count(progress.mainMaterialCount);
                reply.add_equipment(entry);
                fbb.Finish(reply.Finish());
                return route_body::reply(fbb);
            }),
        // Charges the item's recipe (the one of the chosen material, when one is sent) and adds
        // the items made.
        equipPost<proto::proto_createUserItem_v1>(
            "v1/user/item", "proto_createUserItem_v1", store,
            [costs, tries](CollectionStore& equip, const proto::proto_createUserItem_v1& body, std::uint32_t user) {
                const auto item = static_cast<std::int32_t>(body.item_index());
                const std::int32_t count = countOf(body.count());
                const proto::proto_itemInfo* material = body.material();
                const ItemMakingCost::Cost cost =
                    costs.costOf(item, material ? static_cast<std::int32_t>(material->index()) : 0,
                                 material ? static_cast<std::int64_t>(material->count()) : 0, count);
                std::vector<std::int32_t> changed;
                const std::int32_t paid = ItemMakingCost::pay(equip, user, cost, changed);
                if (paid != kEquipDone) return craftedItemReply(equip, user, paid, item, 0, {});
                if (cost.triesCanFail()) {
                    // Each try succeeds at the row's rate; the reply counts the successes.
                    const std::int32_t successes = tries->successes(count, cost.successRate);
                    const std::int64_t gained = cost.yield * successes;
                    equip.setItemCount(user, item, equip.itemCount(user, item) + gained);
                    changed.push_back(item);
                    return craftedItemReply(equip, user, kEquipDone, item, successes, changed);
                }
                const auto made = static_cast<std::int32_t>(std::min<std::int64_t>(cost.yield * count, std::numeric_limits<std::int32_t>::max()));
                equip.setItemCount(user, item, equip.itemCount(user, item) + made);
                changed.push_back(item);
                return craftedItemReply(equip, user, kEquipDone, item, made, changed);
            }),
        // Turns the sent pieces into the transfer material; with a recipe row each craft also
        // costs its price and its second material, and every shortage is refused alike.
        equipPost<proto::proto_createUserMainMaterialItem>(
            "v0/user/item/createUserMainMaterialItem", "proto_createUserMainMaterialItem", store,
            [costs](CollectionStore& equip, const proto::proto_createUserMainMaterialItem& body,
                    std::uint32_t user) {
                const auto item = static_cast<std::int32_t>(body.item_index());
                const std::int32_t count = countOf(body.count());
                std::vector<std::uint32_t> ids;
                if (body.material() != nullptr && body.material()->materials() != nullptr) {
                    for (const proto::proto_materialInfo* material : *body.material()->materials()) {
                        const std::vector<std::uint32_t> more = equipIds(material->unique_ids());
                        ids.insert(ids.end(), more.begin(), more.end());
                    }
                }
                if (ids.empty() || ids.size() > kLongestIdList || consumable(equip, user, ids).result != kEquipDone)
                    return craftedItemReply(equip, user, kTransMaterialNoPiece, item, 0, {});
                const std::optional<ItemMakingCost::TransMaterialCrafts> probe = costs.transMaterialRecipe(item, 1);
                std::int64_t made = count;
                std::vector<std::int32_t> changed;
                if (probe) {
                    // Whole crafts only: pieces beyond the last full craft would be lost.
                    const auto pieces = static_cast<std::int64_t>(ids.size());
                    if (pieces % probe->piecesPerCraft != 0)
                        return craftedItemReply(equip, user, kTransMaterialNoPiece, item, 0, {});
                    const auto crafts = static_cast<std::int32_t>(pieces / probe->piecesPerCraft);
                    const ItemMakingCost::TransMaterialCrafts recipe = *costs.transMaterialRecipe(item, crafts);
                    if (ItemMakingCost::pay(equip, user, recipe.cost, changed) != kEquipDone)
                        return craftedItemReply(equip, user, kTransMaterialNoPiece, item, 0, {});
                    made = recipe.cost.yield * crafts;
                }
                consume(equip, user, ids);
                equip.setItemCount(user, item, equip.itemCount(user, item) + made);
                changed.push_back(item);
                return craftedItemReply(equip, user, kEquipDone, item,
                                        static_cast<std::int32_t>(std::min<std::int64_t>(
                                            made, std::numeric_limits<std::int32_t>::max())),
                                        changed);
            }),
    };
}

}  // namespace

bool EquipmentGrowthRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                std::string& error) {
    const CollectionStore store(players);
    const ProgressStore progress(players);
    for (std::vector<Route> area :
         {growthRoutes(store), storageRoutes(store, progress, BagExtensionRules::load(data)), dataChipRoutes(store, CounterStore(players)),
          dataChipChangeRoutes(store, data),
          craftingRoutes(store, ItemMakingCost::load(data), TimedOffers(data, players),
                         TableRows::load(data, "equipment"))}) {
        for (Route& route : area) {
            if (!routes.add(std::move(route), error)) return false;
        }
    }
    return true;
}

bool EquipmentGrowthRoutes::addStartChips(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                          std::string& error) {
    const TableRows items = TableRows::load(data, "item");
    for (const auto& [item, count] : kStartChips) {
        if (items.first("idx", item) == nullptr) return true;
    }
    return routes.add(start_gift::beforeRead("v0/user/item", players, kStartChipsGiven,
                                             [](CollectionStore& store, std::uint32_t user) {
                                                 for (const auto& [item, count] : kStartChips) {
                                                     if (!store.setItemCount(
                                                             user, item, store.itemCount(user, item) + count))
                                                         return false;
                                                 }
                                                 return true;
                                             }),
                      error);
}

bool EquipmentGrowthRoutes::addStartParts(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                          std::string& error) {
    if (TableRows::load(data, "item").first("idx", kCraftMaterial) == nullptr) return true;
    const bool piece = TableRows::load(data, "equipment").first("idx", kStartMaterialPiece) != nullptr;
    // Gives the parts (and the piece, when the data has it) and passes the read on to the equipment routes.
    return routes.add(start_gift::beforeRead("v0/user/equipment", players, kStartPartsGiven,
                                             [piece](CollectionStore& store, std::uint32_t user) {
                                                 if (piece) {
                                                     Piece material;
                                                     material.index = kStartMaterialPiece;
                                                     material.grade = 1;
                                                     material.rareLevel = 1;
                                                     if (!store.addNewPiece(user, material)) return false;
                                                 }
                                                 return store.setItemCount(user, kCraftMaterial,
                                                                           store.itemCount(user, kCraftMaterial) +
                                                                               kStartParts);
                                             }),
                      error);
}

bool EquipmentGrowthRoutes::addStartBreakable(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                              std::string& error) {
    if (TableRows::load(data, "equipment").first("idx", kStartBreakablePiece) == nullptr) return true;
    Piece piece;
    piece.index = kStartBreakablePiece;
    piece.grade = kStartBreakableGrade;
    piece.rareLevel = 1;
    return routes.add(start_gift::onePiece("v0/user/equipment", players, kStartBreakableGiven, piece), error);
}

/*
 * Answers the shop and package requests: purchase counts, shop purchases, mileage bonuses of the
 * special packages, and custom packages a player fills slot by slot. The rows come from tables
 * loaded once in add; what a player has done is kept in named counters, reached through the shared
 * PackageRoutesState. Where a counter needs two numbers in its key, they are packed as first *
 * base + second and split again with / and %. Purchases and bonus claims run their checks before
 * they write a counter, so a refusal leaves the counters as they were and is answered as a result
 * code in a normal reply.
 */
#include "package_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "counter_store.h"
#include "gem_purse.h"
#include "package_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "shop_generated.h"
#include "table_rewards.h"
#include "table_rows.h"
#include "town_rewards.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The local server's package week never turns.
constexpr std::int32_t kLocalPackageWeek = 1;
// Result codes for the client. A code's meaning depends on the reply it is in: 20 is sold out for
// a purchase and already claimed for a bonus.
constexpr std::int32_t kPackageDone = 127;
constexpr std::int32_t kUnknownRow = 1;
constexpr std::int32_t kShortOfPrice = 6;
constexpr std::int32_t kSoldOut = 20;
// The "pricetype" that is paid with kPriceItem from the collection; every other value is charged
// to the gem purse.
constexpr std::int64_t kPaidWithItem = 3;
constexpr std::int32_t kPriceItem = 401;
// Type and index of what paid, as the purchase reply names them: kItem goes with kPriceItem,
// kGoods with kGems.
constexpr std::int32_t kGoods = 1;
constexpr std::int32_t kItem = 3;
constexpr std::int32_t kGems = 2;
constexpr int kShopRewardSlots = 2;
constexpr table_rewards::Columns kShopRewardColumns{"reward_type%d", "reward_idx%d", "count%d"};
// A custom package's choices are kept under package * kSlotsPerPackage + slot.
constexpr std::int64_t kSlotsPerPackage = 100;
// The options of one "custom_package_details" row.
constexpr int kCustomOptions = 10;

// Names under which the player's counters are stored. Changing one would cut players off from the
// values saved under the old name.
constexpr const char* kPackageCounts = "package_count";
constexpr const char* kShopCounts = "shop_count";
constexpr const char* kPurchaseReward = "purchase_reward";
constexpr const char* kCustomGroups = "custom_group";
constexpr const char* kCustomPicks = "custom_pick";
constexpr const char* kCustomBought = "custom_bought";
// The special packages' mileage: claimed steps are kept under bonus type * kStepsPerBonus + step.
constexpr const char* kBonusClaims = "special_bonus_claim";
// Steps must stay below this base. Type 3, step 7 is stored as 3007 and splits back into 3 and 7;
// a step of 1000 would land on the key of type 4, step 0.
constexpr std::int64_t kStepsPerBonus = 1000;
constexpr std::int32_t kBonusUnknownStep = 13;
constexpr std::int32_t kBonusNotReached = 2;
constexpr std::int32_t kBonusClaimed = 20;

// One instance serves every route added below. It holds the player store by reference, so that
// store must outlive the routes, while the tables are moved in and owned here.
struct PackageRoutesState {
    PackageRoutesState(PlayerStore& players, TableRows shop, TableRows details, TableRows packages,
                       TableRows bonuses)
        : players(players), counters(players), collection(players), shop(std::move(shop)), details(std::move(details)),
          packages(std::move(packages)), bonuses(std::move(bonuses)) {}
    PlayerStore& players;
    CounterStore counters;
    CollectionStore collection;
    TableRows shop;
    TableRows details;
    TableRows packages;  // "shop_package"
    TableRows bonuses;   // "special_package"
};

// A mileage counts every purchase of the packages that name its bonus type.
std::int32_t bonusPurchases(PackageRoutesState& state, std::uint32_t user, std::int64_t bonusType) {
    // Summed on demand from the package counters, with no total of its own to keep in step. If
    // packages 11 and 12 both name type 3 and were bought 2 and 5 times, the mileage is 7.
    std::int64_t count = 0;
    for (const rapidjson::Value& row : state.packages.rows()) {
        if (TableRows::integer(row, "special_package") != bonusType) continue;
        count += state.counters.value(user, kPackageCounts, TableRows::integer(row, "package_idx"));
    }
    // Added up in 64 bits and capped, because the reply carries a 32-bit number.
    return static_cast<std::int32_t>(std::min<std::int64_t>(count, INT32_MAX));
}

// One entry per bonus type of the "special_package" rows, in the order they first appear.
RouteReply bonusListReply(PackageRoutesState& state, std::uint32_t user) {
    std::vector<std::int64_t> types;
    for (const rapidjson::Value& row : state.bonuses.rows()) {
        const std::int64_t type = TableRows::integer(row, "package_type");
        if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    }
    flatbuffers::FlatBufferBuilder fbb(256);
    std::vector<flatbuffers::Offset<proto::proto_specialPackageBonus>> entries;
    for (const std::int64_t type : types) {
        std::vector<std::int32_t> claimed;
        // The list holds the claims of every type, so each pass picks its own by the key's
        // quotient and takes the remainder as the step. Key 3007 appears as step 7 under type 3
        // only.
        for (const auto& [key, value] : state.counters.list(user, kBonusClaims)) {
            if (key / kStepsPerBonus == type && value != 0) claimed.push_back(static_cast<std::int32_t>(key % kStepsPerBonus));
        }
        // The Direct call copies claimed into the buffer, so the vector may end with this pass.
        // The entries are finished before the enclosing list is begun, as FlatBuffers does not
        // allow one table to be built inside another.
        entries.push_back(proto::Createproto_specialPackageBonusDirect(fbb, static_cast<std::int32_t>(type),
                                                                       bonusPurchases(state, user, type), &claimed));
    }
    fbb.Finish(proto::Createproto_specialPackageListDirect(fbb, &entries));
    return route_body::reply(fbb);
}

// A claim needs a bonus row of that type and step, a reached step and no earlier claim. A granted
// claim pays the row's first reward, the one the mileage shows, and lists it in the reply.
RouteReply claimBonus(PackageRoutesState& state, const proto::proto_receiveSpecialPackagebonusItem& body,
                      std::uint32_t user) {
    const std::int64_t type = body.package_type();
    const std::int64_t step = body.buy_count();
    const rapidjson::Value* bonus = nullptr;
    // A step outside 1 to 999 skips the search, so bonus stays null and the claim is refused
    // before its key is looked up.
    if (step > 0 && step < kStepsPerBonus) {
        for (const rapidjson::Value& row : state.bonuses.rows()) {
            if (TableRows::integer(row, "package_type") == type && TableRows::integer(row, "buy_count") == step) {
                bonus = &row;
                break;
            }
        }
    }
    std::int32_t result = kPackageDone;
    const std::int64_t key = type * kStepsPerBonus + step;
    // The order decides which code is sent when several apply. A mileage of 7 lets steps 5 and 7
    // through but not 10. If the result is still kPackageDone afterwards, bonus is not null, and
    // the payment below depends on that.
    if (bonus == nullptr) {
        result = kBonusUnknownStep;
    } else if (bonusPurchases(state, user, type) < step) {
        result = kBonusNotReached;
    } else if (state.counters.value(user, kBonusClaims, key) != 0) {
        result = kBonusClaimed;
    }
    flatbuffers::FlatBufferBuilder fbb(128);
    // Stays a null offset when the claim is refused; FlatBuffers then leaves the field out of the
    // reply.
    flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<proto::proto_totalResourceInfo>>> paid;
    if (result == kPackageDone) {
        // Marked before the payment, so a repeated request finds the step taken even if the
        // payment was interrupted.
        state.counters.set(user, kBonusClaims, key, 1);
        const TownStore::Reward reward{static_cast<std::int32_t>(TableRows::integer(*bonus, "reward_type1")),
                                       static_cast<std::int32_t>(TableRows::integer(*bonus, "reward_idx1")),
                                       static_cast<std::int32_t>(TableRows::integer(*bonus, "reward_count1"))};
        std::vector<TownStore::Reward> rewards;
        // A row whose first reward type is 0 adds nothing to pay, yet the step stays marked and
        // the result is still kPackageDone.
        if (reward.type != 0) rewards.push_back(reward);
        paid = town_rewards::payAll(fbb, state.players, user, rewards);
    }
    fbb.Finish(proto::Createproto_receiveSpecialPackagebonusItemReply(fbb, result, paid));
    return route_body::reply(fbb);
}

// The counter's key is the shop index itself, so the list turns directly into pairs of index and
// count. The pairs are FlatBuffers structs, stored inline, and need no offsets of their own.
RouteReply boughtCountsReply(PackageRoutesState& state, std::uint32_t user) {
    std::vector<proto::proto_shopBoughtCount> counts;
    for (const auto& [shop, count] : state.counters.list(user, kShopCounts))
        counts.emplace_back(static_cast<std::int32_t>(shop), static_cast<std::int32_t>(count));
    flatbuffers::FlatBufferBuilder fbb(128);
    const auto list = fbb.CreateVectorOfStructs(counts);
    fbb.Finish(proto::Createproto_readLimitShopReply(fbb, list));
    return route_body::reply(fbb);
}

// Passes only the result and leaves the paid amount, counts and rewards to the generated
// function's defaults.
RouteReply purchaseFailure(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_purchaseShopItemReply(fbb, result));
    return route_body::reply(fbb);
}

// Pays for `count` of the row and answers the amount left of what paid; empty when short.
std::optional<std::uint32_t> payFor(PackageRoutesState& state, std::uint32_t user, const rapidjson::Value& row,
                                    std::int64_t count) {
    // The price covers the whole quantity, so 4 at 30 each are one charge of 120 and a purchase is
    // not paid in part.
    const auto price = TableRows::leadingInteger(row, "price_aos") * count;
    if (TableRows::integer(row, "pricetype") == kPaidWithItem) {
        const std::int64_t held = state.collection.itemCount(user, kPriceItem);
        // Holding exactly the price is enough and leaves 0. An amount of 0 is therefore a success,
        // and the caller has to test the optional itself, not the number in it.
        if (held < price) return std::nullopt;
        state.collection.setItemCount(user, kPriceItem, held - price);
        return static_cast<std::uint32_t>(held - price);
    }
    // The purse's answer is passed on as it is; an empty one becomes kShortOfPrice in purchase.
    return GemPurse::charge(state.players, user, static_cast<std::uint32_t>(price));
}

RouteReply purchase(PackageRoutesState& state, const proto::proto_purchaseShopItem& body, std::uint32_t user) {
    const rapidjson::Value* row = state.shop.first("idx", body.shop_index());
    // A count of 0 is refused with the same code as an unknown row. It would otherwise cost
    // nothing and still be answered as a success.
    if (row == nullptr || body.count() == 0) return purchaseFailure(kUnknownRow);
    const std::int64_t limit = TableRows::integer(*row, "sell_count");
    const std::int64_t bought = state.counters.value(user, kShopCounts, body.shop_index());
    // A "sell_count" of 0 means no limit. With a limit of 5 and 3 bought, 2 more pass, while 3 are
    // refused outright and not cut down to 2.
    if (limit > 0 && bought + body.count() > limit) return purchaseFailure(kSoldOut);
    const std::optional<std::uint32_t> left = payFor(state, user, *row, body.count());
    if (!left) return purchaseFailure(kShortOfPrice);
    // Comes after the payment, so a purchase that could not be paid does not use up the limit. The
    // new total builds on the value read before the check.
    state.counters.set(user, kShopCounts, body.shop_index(), bought + body.count());

    flatbuffers::FlatBufferBuilder fbb(256);
    // Must be the same test as in payFor, because the amount in left belongs to whatever was
    // charged there.
    const bool byItem = TableRows::integer(*row, "pricetype") == kPaidWithItem;
    const auto paid = proto::Createproto_paidAmount(fbb, byItem ? kItem : kGoods, byItem ? kPriceItem : kGems, *left);
    const proto::proto_shopBoughtCount count(static_cast<std::int32_t>(body.shop_index()),
                                             static_cast<std::int32_t>(bought + body.count()));
    const auto counts = fbb.CreateVectorOfStructs(&count, 1);
    table_rewards::Offsets rewards;
    // Pays the row once per unit, so a count of 3 makes three rounds of payment that share one
    // list. The vector is created after the loop, since FlatBuffers cannot build the reward tables
    // while a vector is open.
    for (std::uint32_t n = 0; n < body.count(); ++n)
        table_rewards::payKept(fbb, state.players, user, *row, kShopRewardSlots, rewards, kShopRewardColumns);
    const auto rewardList = fbb.CreateVector(rewards);
    fbb.Finish(proto::Createproto_purchaseShopItemReply(fbb, kPackageDone, paid, counts, rewardList));
    return route_body::reply(fbb);
}

// The chosen rewards of the packages, each package's choices from its last slot to its first, so
// that the list read backwards gives the last package's slots in order.
struct CustomChoices {
    std::vector<std::uint32_t> packages;
    std::vector<flatbuffers::Offset<proto::proto_itemInfo>> items;
};

// The client names a pick by the picked reward's item index; the option that holds it, the first
// of equal ones, or 0 (no option: an empty reward) when the record lists none.
int pickedOption(const rapidjson::Value* detail, std::int64_t rewardIndex) {
    // The number returned is a column suffix: a pick of 305 found in "item_idx4" gives 4. Options
    // of type 0 are empty and passed over, so their index cannot match a pick.
    if (detail == nullptr) return 0;
    for (int option = 1; option <= kCustomOptions; ++option) {
        const std::string type = "item_type" + std::to_string(option);
        const std::string index = "item_idx" + std::to_string(option);
        if (TableRows::integer(*detail, type.c_str()) != 0 && TableRows::integer(*detail, index.c_str()) == rewardIndex)
            return option;
    }
    return 0;
}

CustomChoices customChoices(PackageRoutesState& state, flatbuffers::FlatBufferBuilder& fbb, std::uint32_t user) {
    CustomChoices choices;
    // The two lists are paired by position, so entry i must have the same key in both. The
    // setCustomPackage handler keeps to this by writing a group and a pick for each slot; a
    // counter written on its own would shift the pairs after it.
    const auto groups = state.counters.list(user, kCustomGroups);
    const auto picks = state.counters.list(user, kCustomPicks);
    for (const auto& [package, bought] : state.counters.list(user, kCustomBought)) {
        (void)bought;
        choices.packages.push_back(static_cast<std::uint32_t>(package));
        std::vector<flatbuffers::Offset<proto::proto_itemInfo>> slots;
        for (std::size_t i = 0; i < groups.size() && i < picks.size(); ++i) {
            // Key 1203 is slot 3 of package 12. The lists hold the slots of every package, so the
            // others are skipped here.
            if (groups[i].first / kSlotsPerPackage != package) continue;
            const rapidjson::Value* detail = state.details.first("idx", groups[i].second);
            const std::string pick = std::to_string(pickedOption(detail, picks[i].second));
            // The suffix selects one option's columns: pick 4 reads "item_type4", "item_idx4" and
            // "item_count4". If the group has no details row the values are 0, and the slot still
            // takes its place in the list.
            const auto at = [&](const char* column) {
                return detail != nullptr
                           ? static_cast<std::uint32_t>(TableRows::integer(*detail, (column + pick).c_str()))
                           : 0u;
            };
            slots.push_back(proto::Createproto_itemInfo(fbb, at("item_type"), at("item_idx"), at("item_count")));
        }
        // Appended in reverse. Slots a1 b1 of one package and a2 b2 of the next become b1 a1 b2
        // a2, which read from the back gives a2 b2 a1 b1.
        choices.items.insert(choices.items.end(), slots.rbegin(), slots.rend());
    }
    return choices;
}

}  // namespace

bool PackageRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    // The four tables have the same type, so the compiler would not notice a swap; their order
    // must follow the constructor's parameters. The lambdas below copy the shared pointer, which
    // keeps the state alive as long as a route uses it.
    auto state = std::make_shared<PackageRoutesState>(
        players, TableRows::load(data, "shop"), TableRows::load(data, "custom_package_details"),
        TableRows::load(data, "shop_package"), TableRows::load(data, "special_package"));
    std::vector<Route> list;
    // The counter's keys are package indexes, the same ones bonusPurchases looks up for the
    // mileage.
    list.push_back(player_route::playerRead("v0/npc/packageShop", [state](const RouteRequest&, std::uint32_t user) {
        flatbuffers::FlatBufferBuilder fbb(128);
        std::vector<flatbuffers::Offset<proto::proto_packageCount>> counts;
        for (const auto& [package, count] : state->counters.list(user, kPackageCounts))
            counts.push_back(proto::Createproto_packageCount(fbb, static_cast<std::int32_t>(package),
                                                             static_cast<std::int32_t>(count)));
        const auto countList = fbb.CreateVector(counts);
        fbb.Finish(proto::Createproto_readPackageReply(fbb, 0, kLocalPackageWeek, countList));
        return std::optional<RouteReply>(route_body::reply(fbb));
    }));
    // One value per player, so the counter has the single key 0.
    list.push_back(player_route::playerRead("v0/user/event/readPurchaseReward", [state](const RouteRequest&, std::uint32_t user) {
        flatbuffers::FlatBufferBuilder fbb(32);
        fbb.Finish(proto::Createproto_readPurchaseRewardReply(
            fbb, kPackageDone, static_cast<std::int32_t>(state->counters.value(user, kPurchaseReward, 0))));
        return std::optional<RouteReply>(route_body::reply(fbb));
    }));
    list.push_back(player_route::playerRead("v0/specialpackagelist", [state](const RouteRequest&, std::uint32_t user) {
        return std::optional<RouteReply>(bonusListReply(*state, user));
    }));
    list.push_back(player_route::playerBody<proto::proto_receiveSpecialPackagebonusItem>(
        "v0/npc/receiveSpecialPackagebonusItem", "proto_receiveSpecialPackagebonusItem",
        [state](const proto::proto_receiveSpecialPackagebonusItem& body, std::uint32_t user) {
            return std::optional<RouteReply>(claimBonus(*state, body, user));
        }));
    list.push_back(player_route::playerRead("v0/user/item/limitShop", [state](const RouteRequest&, std::uint32_t user) {
        return std::optional<RouteReply>(boughtCountsReply(*state, user));
    }));
    list.push_back(player_route::playerBody<proto::proto_purchaseShopItem>(
        "v0/user/item/purchaseShopItem", "proto_purchaseShopItem",
        [state](const proto::proto_purchaseShopItem& body, std::uint32_t user) {
            return std::optional<RouteReply>(purchase(*state, body, user));
        }));
    list.push_back(player_route::playerRead("v0/npc/packageShop/customPackage", [state](const RouteRequest&, std::uint32_t user) {
        flatbuffers::FlatBufferBuilder fbb(256);
        CustomChoices choices = customChoices(*state, fbb, user);
        // Filled from the same counter list that customChoices walks for its packages, so that
        // entry n here is the count of package n there.
        std::vector<std::uint32_t> bought;
        for (const auto& entry : state->counters.list(user, kCustomBought))
            bought.push_back(static_cast<std::uint32_t>(entry.second));
        const auto packages = fbb.CreateVector(choices.packages);
        const auto items = fbb.CreateVector(choices.items);
        const auto boughtList = fbb.CreateVector(bought);
        fbb.Finish(proto::Createproto_readCustomPackageReply(fbb, kPackageDone, packages, items, boughtList));
        return std::optional<RouteReply>(route_body::reply(fbb));
    }));
    list.push_back(player_route::playerBody<proto::proto_setCustomPackage>(
        "v0/npc/packageShop/setCustomPackage", "proto_setCustomPackage",
        [state](const proto::proto_setCustomPackage& body, std::uint32_t user) {
            const std::int64_t package = body.package_index();
            const auto* groups = body.slot_groups();
            const auto* picks = body.choices();
            // FlatBuffers returns null for a vector the client did not send, which counts as no
            // slots. If the lengths differ the shorter one decides, so no group is stored without
            // its pick.
            const std::size_t slots = groups != nullptr && picks != nullptr ? std::min(groups->size(), picks->size()) : 0;
            // At most 99 slots, so package 12 uses keys 1200 to 1298 and cannot reach those of
            // package 13. The check comes before the loop, so a refused request stores nothing.
            if (slots >= static_cast<std::size_t>(kSlotsPerPackage)) return std::optional<RouteReply>(RouteReply::text(400, "too many slots"));
            for (std::size_t slot = 0; slot < slots; ++slot) {
                const std::int64_t key = package * kSlotsPerPackage + static_cast<std::int64_t>(slot);
                state->counters.set(user, kCustomGroups, key, groups->Get(static_cast<flatbuffers::uoffset_t>(slot)));
                state->counters.set(user, kCustomPicks, key, picks->Get(static_cast<flatbuffers::uoffset_t>(slot)));
            }
            // Registers the package, because customChoices lists only packages with an entry here.
            // find tells a missing entry from a stored 0, so choosing again does not reset a count
            // that exists.
            if (!state->counters.find(user, kCustomBought, package)) state->counters.set(user, kCustomBought, package, 0);
            flatbuffers::FlatBufferBuilder fbb(256);
            // Has to follow the writes above, as it reads the choices back from the counters. The
            // reply therefore covers every registered package and not just the one changed.
            CustomChoices choices = customChoices(*state, fbb, user);
            const auto packages = fbb.CreateVector(choices.packages);
            const auto items = fbb.CreateVector(choices.items);
            fbb.Finish(proto::Createproto_setCustomPackageReply(fbb, kPackageDone, packages, items));
            return std::optional<RouteReply>(route_body::reply(fbb));
        }));
    // Stops at the first route the table refuses and leaves its reason in error; routes already
    // added stay. The reference is not const because each route is moved out of the list.
    for (Route& route : list) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}

/*
 * Serves one shop whose goods come from a table, split into categories that each keep their own
 * sold slots and reset counts per player. Three routes share this state: reading the goods, buying
 * slots and resetting the stock. A known category first goes through remainingSeconds, which
 * starts a new period if the old one is over; only then are counters or sold slots read, so that
 * nothing from a finished period is counted. Purchases check the whole request before charging,
 * then mark the slots sold and pay the rewards while the reply is built. Times come from the clock
 * given at registration.
 */
#include "integrated_shop_routes.h"

#include <flatbuffers/flatbuffers.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "counter_store.h"
#include "player_route.h"
#include "route_body.h"
#include "shop_generated.h"
#include "table_rows.h"
#include "timed_offers.h"
#include "town_rewards.h"
#include "town_store.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Goods = proto::proto_integratedShopGoods;

// Sold slots are kept per category under shop types 800 + category.
constexpr std::int32_t kSoldShopBase = 800;
constexpr std::uint8_t kIntegratedShop = 8;
// Three hours, counted separately for each player and category.
constexpr std::int32_t kRegenerationSeconds = 10800;
// These three names are the keys the counters are stored under, with the category as second key;
// renaming one would lose sight of the values already stored.
constexpr const char* kRegeneratedAt = "integrated_shop_regenerated_at";
constexpr const char* kFreeResets = "integrated_shop_free_resets";
constexpr const char* kAdvertResets = "integrated_shop_ad_resets";
constexpr std::uint8_t kBought = 0;
constexpr std::uint8_t kTooLittleGold = 1;
constexpr std::uint8_t kTooLittleGems = 2;
constexpr std::uint8_t kNotSold = 5;
constexpr std::uint8_t kSoldOut = 30;
// Resets answer with their own result codes, apart from the purchase results above.
constexpr std::int32_t kResetDone = 127;
constexpr std::int32_t kResetTooLittleGems = 2;
constexpr std::int32_t kResetLimit = 51;
constexpr std::int32_t kGold = 1;
constexpr std::int32_t kGems = 2;
// Caps both the goods listed for a category and the slots one purchase may name, so a full list
// can still be bought at once.
constexpr std::size_t kMostSlots = 64;
// A purchase of the character tab opens the timed offers of goods gained.
constexpr int kCharacterCategory = 1;

// Limits and price from the settings table, fixed when the routes are added. The two limits are
// per period; gem resets have a price but no limit.
struct ResetRules {
    std::int64_t freeResets = 0;
    std::int64_t advertResets = 0;
    std::int64_t gemPrice = 0;
};

bool knownCategory(int category) { return category == 1 || category == 2 || category == 5; }

// The category's period: regenerated (sold slots back, resets counted anew) once it is over.
std::int32_t remainingSeconds(PlayerStore& players, std::uint32_t user, int category, std::int64_t now) {
    CounterStore counters(players);
    const std::optional<std::int64_t> at = counters.find(user, kRegeneratedAt, category);
    // A player with no stored time counts as expired, so the first visit starts the period. With a
    // start of 1000, a call at 4600 leaves 1000 + 10800 - 4600 = 7200 seconds, and a call at 11800
    // already starts a new period.
    if (!at || *at + kRegenerationSeconds <= now) {
        TownStore(players).restock(user, kSoldShopBase + category);
        counters.set(user, kRegeneratedAt, category, now);
        counters.set(user, kFreeResets, category, 0);
        counters.set(user, kAdvertResets, category, 0);
        return kRegenerationSeconds;
    }
    return static_cast<std::int32_t>(*at + kRegenerationSeconds - now);
}

// The category's goods in slot order, sold ones at count 0.
std::vector<Goods> goodsOf(const TableRows& rows, PlayerStore& players, std::uint32_t user, int category) {
    // Must use the same shop type and zero keys as the sellLine call in purchase, or sold slots
    // would show as in stock.
    const std::vector<std::int32_t> sold = TownStore(players).soldLines(user, kSoldShopBase + category, 0, 0);
    std::vector<Goods> goods;
    for (const rapidjson::Value& row : rows.rows()) {
        if (TableRows::integer(row, "category") != category) continue;
        // The slot is the row's position within its category, from 0, not in the table. If the
        // rows have categories 1, 2, 1, the third row is slot 1 of category 1. Sold slots are
        // stored by this number, so reordering the table's rows changes which goods they refer to.
        const auto slot = static_cast<std::int32_t>(goods.size());
        const bool soldOut = std::find(sold.begin(), sold.end(), slot) != sold.end();
        // A sold slot keeps its place with count 0; dropping it would shift every later slot away
        // from its stored number.
        goods.emplace_back(slot, static_cast<std::int32_t>(TableRows::integer(row, "type")),
                           static_cast<std::int32_t>(TableRows::integer(row, "idx")),
                           soldOut ? 0 : static_cast<std::int32_t>(TableRows::integer(row, "count")),
                           static_cast<std::int32_t>(TableRows::integer(row, "price_type")),
                           static_cast<std::int32_t>(TableRows::integer(row, "price")));
        if (goods.size() >= kMostSlots) break;
    }
    return goods;
}

RouteReply readReply(const TableRows& rows, PlayerStore& players, std::uint32_t user, int category, std::int64_t now) {
    flatbuffers::FlatBufferBuilder fbb(512);
    if (!knownCategory(category)) {
        // An unknown category gets zero counts, a full period and no goods, and nothing is written
        // to the stores for it.
        fbb.Finish(proto::Createproto_readShop_v2ReplyDirect(fbb, 0, 0, kRegenerationSeconds, nullptr));
        return route_body::reply(fbb);
    }
    // Has to come before the counters and goods are read, since it may clear both.
    const std::int32_t seconds = remainingSeconds(players, user, category, now);
    CounterStore counters(players);
    const std::vector<Goods> goods = goodsOf(rows, players, user, category);
    fbb.Finish(proto::Createproto_readShop_v2ReplyDirect(fbb, counters.number(user, kFreeResets, category),
                                                           counters.number(user, kAdvertResets, category), seconds,
                                                           &goods));
    return route_body::reply(fbb);
}

// With only a result given this is a refusal: nothing is paid and the lists are left out. With
// players and equipment it also pays the rewards, so it may be called that way only once the price
// has been taken and the slots marked.
RouteReply purchaseReply(std::uint8_t result, const std::vector<std::int32_t>& kinds = {},
                         const std::vector<std::int32_t>& amounts = {},
                         const std::vector<TownStore::Reward>& rewards = {}, PlayerStore* players = nullptr,
                         std::uint32_t user = 0, const TableRows* equipment = nullptr) {
    flatbuffers::FlatBufferBuilder fbb(256);
    flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<proto::proto_totalResourceInfo>>> paid;
    if (players != nullptr && equipment != nullptr) {
        paid = town_rewards::payAllKeepingPieces(fbb, *players, user, rewards, [equipment](std::int32_t index) {
            return town_rewards::equipmentGradeOf(*equipment, index);
        });
    }
    const auto kindList = kinds.empty() ? 0 : fbb.CreateVector(kinds);
    const auto amountList = amounts.empty() ? 0 : fbb.CreateVector(amounts);
    // The nested vectors are finished before this table is started, as FlatBuffers does not allow
    // building them inside it.
    fbb.Finish(proto::Createproto_purchaseItemOfTownShop_v2Reply(fbb, static_cast<proto::E_NpcShopType>(kIntegratedShop),
                                                                 result, paid, kindList, amountList));
    return route_body::reply(fbb);
}

// Every slot in range, named once and in stock, with the reward index the client saw; both
// currencies summed and held before anything is taken.
RouteReply purchase(const TableRows& rows, const TableRows& equipment, const TimedOffers& offers, PlayerStore& players,
                    std::uint32_t user, const proto::proto_purchaseItemOfTownShop_v2& body, std::int64_t now) {
    const auto category = static_cast<int>(body.category());
    const auto* slots = body.slots();
    const auto* indices = body.reward_indices();
    if (static_cast<std::uint8_t>(body.shop_type()) != kIntegratedShop || !knownCategory(category) ||
        slots == nullptr || indices == nullptr || slots->size() == 0 || slots->size() != indices->size() ||
        slots->size() > kMostSlots)
        return purchaseReply(kNotSold);
    // Called for its effect alone: after an expired period the slots are back in stock before
    // goodsOf looks at them.
    remainingSeconds(players, user, category, now);
    const std::vector<Goods> goods = goodsOf(rows, players, user, category);
    std::set<std::int32_t> seen;
    std::int64_t gold = 0;
    std::int64_t gems = 0;
    std::vector<TownStore::Reward> rewards;
    std::vector<std::int32_t> taken;
    for (flatbuffers::uoffset_t i = 0; i < slots->size(); ++i) {
        // The client counts slots from 1, so 1 means goods[0], while 0 becomes -1 and is refused.
        const std::int64_t slot = static_cast<std::int64_t>(slots->Get(i)) - 1;
        if (slot < 0 || slot >= static_cast<std::int64_t>(goods.size())) return purchaseReply(kNotSold);
        const Goods& entry = goods[static_cast<std::size_t>(slot)];
        // Slots are marked sold only after the loop, so a slot named twice would otherwise pass
        // the stock check twice. Comparing the reward index refuses a request made from a list
        // that no longer matches the table.
        if (!seen.insert(static_cast<std::int32_t>(slot)).second ||
            static_cast<std::uint32_t>(entry.reward_index()) != indices->Get(i))
            return purchaseReply(kNotSold);
        if (entry.count() < 1) return purchaseReply(kSoldOut);
        // Any price type other than gold is summed as gems.
        if (entry.price_type() == kGold) {
            gold += entry.price();
        } else {
            gems += entry.price();
        }
        rewards.push_back({entry.reward_type(), entry.reward_index(), entry.count()});
        taken.push_back(static_cast<std::int32_t>(slot));
    }
    const town_rewards::Currency goldPurse{false, kGold};
    const town_rewards::Currency gemPurse{false, kGems};
    // Gold is checked first, so a player short of both is told about gold.
    if (town_rewards::held(players, user, goldPurse) < gold) return purchaseReply(kTooLittleGold);
    if (town_rewards::held(players, user, gemPurse) < gems) return purchaseReply(kTooLittleGems);
    // Both charges run even for a sum of 0, because the balance they return is what the reply
    // reports.
    const std::optional<std::int64_t> goldLeft = town_rewards::charge(players, user, goldPurse, gold);
    const std::optional<std::int64_t> gemsLeft = town_rewards::charge(players, user, gemPurse, gems);
    if (!goldLeft || !gemsLeft) return purchaseReply(kTooLittleGold);
    TownStore store(players);
    for (const std::int32_t slot : taken) store.sellLine(user, kSoldShopBase + category, 0, 0, slot);
    if (category == kCharacterCategory) offers.open(user, TimedOffers::kGoodsGained);
    // The currency that changed most is reported; gold when only gold was spent.
    const bool gemsSpent = gems > 0 && gold == 0;
    return purchaseReply(kBought, {gemsSpent ? kGems : kGold},
                         {static_cast<std::int32_t>(gemsSpent ? *gemsLeft : *goldLeft)}, rewards, &players, user,
                         &equipment);
}

RouteReply resetReply(std::int32_t result, std::uint32_t gems, PlayerStore& players, std::uint32_t user, int category,
                      std::int64_t now) {
    // An unknown category skips the period check, which would store a start time for it, and
    // reports 0 seconds.
    const std::int32_t seconds = knownCategory(category) ? remainingSeconds(players, user, category, now) : 0;
    CounterStore counters(players);
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_updateNpcShop_v2Reply(fbb, result, gems, counters.number(user, kFreeResets, category),
                                                        counters.number(user, kAdvertResets, category), seconds));
    return route_body::reply(fbb);
}

// The counts of field 2 are the client's and never read: the server's own decide.
RouteReply reset(const ResetRules& rules, PlayerStore& players, std::uint32_t user,
                 const proto::proto_updateNpcShop_v2& body, std::int64_t now) {
    const auto category = static_cast<int>(body.category());
    // 0 is a free reset, 1 is paid with gems and 2 is for an advert.
    const auto kind = static_cast<std::uint8_t>(body.update_type());
    const town_rewards::Currency gemPurse{false, kGems};
    // Reads the balance at each call, so a reply after the charge shows the gems that are left.
    const auto gemsHeld = [&] { return static_cast<std::uint32_t>(town_rewards::held(players, user, gemPurse)); };
    if (!knownCategory(category) || kind > 2) return resetReply(kResetLimit, gemsHeld(), players, user, category, now);
    remainingSeconds(players, user, category, now);
    CounterStore counters(players);
    const std::int64_t freeUsed = counters.value(user, kFreeResets, category);
    const std::int64_t advertUsed = counters.value(user, kAdvertResets, category);
    // With a limit of 2, the counts 0 and 1 pass and the third free reset of the period is
    // refused.
    if (kind == 0 && freeUsed >= rules.freeResets) return resetReply(kResetLimit, gemsHeld(), players, user, category, now);
    if (kind == 2 && advertUsed >= rules.advertResets)
        return resetReply(kResetLimit, gemsHeld(), players, user, category, now);
    if (kind == 1) {
        // Gem resets come once the free ones are used.
        if (freeUsed < rules.freeResets) return resetReply(kResetLimit, gemsHeld(), players, user, category, now);
        // The charge is the last condition, so no reset is refused after its gems were taken.
        if (!town_rewards::charge(players, user, gemPurse, rules.gemPrice))
            return resetReply(kResetTooLittleGems, gemsHeld(), players, user, category, now);
    }
    if (kind == 0) counters.add(user, kFreeResets, category, 1);
    if (kind == 2) counters.add(user, kAdvertResets, category, 1);
    // Only the stock comes back; the period's start stays, so a reset with 7200 seconds left still
    // answers 7200.
    TownStore(players).restock(user, kSoldShopBase + category);
    return resetReply(kResetDone, gemsHeld(), players, user, category, now);
}

}  // namespace

// Tables and settings are loaded once here and captured by value in the handlers, while players is
// captured by reference and must outlive the routes. The first route that can't be added ends the
// loop with false, leaving those before it registered.
bool IntegratedShopRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                               std::string& error) {
    const TableRows rows = TableRows::load(data, "integrated_shop");
    const TableRows equipment = TableRows::load(data, "equipment");
    const TableRows settings = TableRows::load(data, "setting");
    // A missing or negative setting becomes 0. With no free resets allowed, free ones are always
    // refused and gem resets are open from the start of the period.
    const ResetRules rules{std::max<std::int64_t>(0, settings.setting("townshop_max_free_count", 0)),
                           std::max<std::int64_t>(0, settings.setting("townshop_max_ads_count", 0)),
                           std::max<std::int64_t>(0, settings.setting("townshop_initialize_gem", 0))};
    std::vector<Route> shopRoutes{
        player_route::playerBody<proto::proto_readShop_v2>(
            "v2/npc/readShop", "proto_readShop_v2",
            [rows, &players, clock](const proto::proto_readShop_v2& body, std::uint32_t user) -> std::optional<RouteReply> {
                return readReply(rows, players, user, static_cast<int>(body.category()), clock());
            }),
        player_route::playerBody<proto::proto_purchaseItemOfTownShop_v2>(
            "v2/npc/townShop/purchaseItemOfTownShop", "proto_purchaseItemOfTownShop_v2",
            [rows, equipment, offers = TimedOffers(data, players), &players, clock](
                const proto::proto_purchaseItemOfTownShop_v2& body, std::uint32_t user) -> std::optional<RouteReply> {
                return purchase(rows, equipment, offers, players, user, body, clock());
            }),
        player_route::playerBody<proto::proto_updateNpcShop_v2>(
            "v2/npc/updateShop", "proto_updateNpcShop_v2",
            [rules, &players, clock](const proto::proto_updateNpcShop_v2& body, std::uint32_t user) -> std::optional<RouteReply> {
                return reset(rules, players, user, body, clock());
            })};
    for (Route& route : shopRoutes) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}

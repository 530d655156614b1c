/*
 * Prices crafts from the "making" rows and takes the payment from the player's store. A lookup
 * scans the rows in table order, keeps those of its own kinds and answers from the first match;
 * pay then takes a finished cost and checks it in full before it writes anything. Item crafts and
 * equipment recipes share the one table and are told apart only by kind, so a change to the kind
 * limits moves rows from one lookup to the other. The lookups read tables loaded once, and pay
 * alone touches the store.
 */
#include "item_making_cost.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr std::int32_t kItemMakingPaid = 127;
constexpr std::int64_t kItemMakingGold = 1;
constexpr std::int64_t kItemMakingGems = 2;
// Kinds 1 to 4 craft items; the others equipment.
constexpr std::int64_t kLastItemMaking = 4;
constexpr int kItemMakingMaterials = 5;
constexpr std::int32_t kItemMakingRelicParts = 502;
constexpr std::int64_t kItemMakingFirstRelicKind = 5;
constexpr std::int64_t kTransMaterialMaking = 4;

// In this table "idx" holds the kind of a row, not a unique number, so many rows can share it.
bool itemMakingRow(const rapidjson::Value& row) {
    const std::int64_t kind = TableRows::integer(row, "idx");
    return kind >= 1 && kind <= kLastItemMaking;
}

}  // namespace

ItemMakingCost ItemMakingCost::load(const DataFolder& data) {
    ItemMakingCost cost;
    cost.rows = TableRows::load(data, "making");
    cost.equipment = TableRows::load(data, "equipment");
    return cost;
}

ItemMakingCost::Cost ItemMakingCost::costOf(std::int32_t item, std::int32_t material, std::int64_t namedAmount,
                                            std::int32_t count) const {
    const rapidjson::Value* found = nullptr;
    // The first match wins, so table order decides when several rows make the same item and no
    // material is named.
    for (const rapidjson::Value& row : rows.rows()) {
        if (!itemMakingRow(row) || TableRows::integer(row, "e_idx") != item) continue;
        if (material != 0 && TableRows::integer(row, "midx1") != material) continue;
        found = &row;
        break;
    }
    Cost cost;
    // Without a row the price type stays 0, so pay takes neither gold nor gems. A named material
    // is still charged: 5 per craft and a count of 3 spend 15.
    if (found == nullptr) {
        if (material != 0) cost.materials.push_back({material, namedAmount * count});
        return cost;
    }
    cost.priceType = TableRows::integer(*found, "price_type");
    cost.price = TableRows::integer(*found, "price") * count;
    // An empty or zero "count" still yields one item per craft.
    cost.yield = std::max<std::int64_t>(TableRows::integer(*found, "count"), 1);
    cost.kind = TableRows::integer(*found, "idx");
    // The clamp keeps the rate a probability; other kinds stay at the default 1.0.
    if (cost.triesCanFail()) cost.successRate = std::clamp(TableRows::number(*found, "m_per"), 0.0, 1.0);
    // The columns run from mtype1 to mtype5, and a zero type marks an unused slot, so slots 1 and
    // 3 alone give two materials. Amounts come from the row here and namedAmount is ignored: mcnt
    // 4 with a count of 3 asks for 12.
    for (int k = 1; k <= kItemMakingMaterials; ++k) {
        const std::string n = std::to_string(k);
        if (TableRows::integer(*found, ("mtype" + n).c_str()) == 0) continue;
        cost.materials.push_back({static_cast<std::int32_t>(TableRows::integer(*found, ("midx" + n).c_str())),
                                  TableRows::integer(*found, ("mcnt" + n).c_str()) * count});
    }
    return cost;
}

std::optional<ItemMakingCost::EquipmentRecipe> ItemMakingCost::equipmentRecipe(std::int32_t product) const {
    for (const rapidjson::Value& row : rows.rows()) {
        if (itemMakingRow(row) || TableRows::integer(row, "e_idx") != product) continue;
        EquipmentRecipe recipe;
        recipe.price = TableRows::integer(row, "price");
        recipe.parts = TableRows::integer(row, "exp");
        recipe.mainCount = static_cast<std::int32_t>(TableRows::integer(row, "mcnt1"));
        recipe.secondCount = static_cast<std::int32_t>(TableRows::integer(row, "mcnt2"));
        // In its own initializer `product` already means this new pointer, which hides the
        // parameter, so the number is read from the row again. A product the equipment table lacks
        // keeps the default parts item 501.
        const rapidjson::Value* product = equipment.first("idx", static_cast<std::int64_t>(TableRows::integer(row, "e_idx")));
        if (product != nullptr && TableRows::integer(*product, "type_main") >= kItemMakingFirstRelicKind)
            recipe.partsItem = kItemMakingRelicParts;
        return recipe;
    }
    return std::nullopt;
}

std::optional<ItemMakingCost::TransMaterialCrafts> ItemMakingCost::transMaterialRecipe(std::int32_t product,
                                                                                    std::int32_t crafts) const {
    for (const rapidjson::Value& row : rows.rows()) {
        if (TableRows::integer(row, "idx") != kTransMaterialMaking || TableRows::integer(row, "e_idx") != product)
            continue;
        TransMaterialCrafts made;
        made.piecesPerCraft = std::max<std::int64_t>(TableRows::integer(row, "mcnt1"), 1);
        made.cost.priceType = TableRows::integer(row, "price_type");
        // A negative price counts as 0, so a craft never pays the player. A price of 200 for 3
        // crafts gives 600.
        made.cost.price = std::max<std::int64_t>(TableRows::integer(row, "price"), 0) * crafts;
        made.cost.yield = std::max<std::int64_t>(TableRows::integer(row, "count"), 1);
        made.cost.kind = kTransMaterialMaking;
        // The first material is left out of the cost on purpose of the split with piecesPerCraft:
        // pay does not take those pieces, so the caller has to.
        if (TableRows::integer(row, "mtype2") != 0) {
            made.cost.materials.push_back({static_cast<std::int32_t>(TableRows::integer(row, "midx2")),
                                           std::max<std::int64_t>(TableRows::integer(row, "mcnt2"), 0) * crafts});
        }
        return made;
    }
    return std::nullopt;
}

std::int32_t ItemMakingCost::pay(CollectionStore& store, std::uint32_t user, const Cost& cost,
                                 std::vector<std::int32_t>& changed) {
    // This is a copy that is changed at the end and written back once. A user without holdings
    // gets the same refusal as one short of goods.
    std::optional<CollectionStore::Holdings> holdings = store.holdings(user);
    if (!holdings) return kTooLittleGoods;
    const bool gold = cost.priceType == kItemMakingGold;
    const bool gems = cost.priceType == kItemMakingGems;
    const std::int64_t held = gold ? holdings->gold : gems ? holdings->gems : 0;
    if ((gold || gems) && held < cost.price) return kTooLittleGoods;
    // The whole list is checked before the first material is taken, so a refusal leaves the store
    // as it was.
    for (const Material& material : cost.materials) {
        if (store.itemCount(user, material.index) < material.amount) return kTooFewMaterials;
    }
    for (const Material& material : cost.materials) {
        store.setItemCount(user, material.index, store.itemCount(user, material.index) - material.amount);
        changed.push_back(material.index);
    }
    // The price check above keeps this from dropping below zero: 500 held less a price of 200
    // leaves 300.
    if (gold) holdings->gold = static_cast<std::uint32_t>(held - cost.price);
    if (gems) holdings->gems = static_cast<std::uint32_t>(held - cost.price);
    if (gold || gems) store.setHoldings(user, *holdings);
    return kItemMakingPaid;
}

#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "collection_store.h"
#include "data_folder.h"
#include "table_rows.h"

// What one item craft costs by the "making" rows of the data folder: the price in gold or gems
// and the materials, each times the count made. Without a row for the item nothing but a
// material the request names is spent.
class ItemMakingCost {
public:
    // Results of a craft the player cannot pay.
    static constexpr std::int32_t kTooLittleGoods = 1;
    static constexpr std::int32_t kTooFewMaterials = 6;

    static ItemMakingCost load(const DataFolder& data);

    struct Material {
        std::int32_t index = 0;
        std::int64_t amount = 0;
    };
    struct Cost {
        // 1 gold, 2 gems; anything else is not charged here.
        std::int64_t priceType = 0;
        std::int64_t price = 0;
        std::vector<Material> materials;
        // Items one craft makes.
        std::int64_t yield = 1;
        // The row's kind; kinds 2 and 3 succeed per try at the row's rate ("m_per").
        std::int64_t kind = 0;
        double successRate = 1.0;
        bool triesCanFail() const { return kind == 2 || kind == 3; }
    };
    // The row of that made item whose first material is `material` when one is named (0: the
    // first row of the item); `namedAmount` is what the request says one craft spends of it.
    Cost costOf(std::int32_t item, std::int32_t material, std::int64_t namedAmount, std::int32_t count) const;

    // An equipment recipe ("making" rows of kinds 5 and up) by its product: gold and parts per make,
    // the first material's count taken from the injected count, and the second material's count.
    // Parts are item 501, or 502 when the product is a relic (main type 5 and up).
    struct EquipmentRecipe {
        std::int64_t price = 0;
        std::int64_t parts = 0;
        std::int32_t partsItem = 501;
        std::int32_t mainCount = 0;
        std::int32_t secondCount = 0;
    };
    std::optional<EquipmentRecipe> equipmentRecipe(std::int32_t product) const;

    // A transfer-material recipe (kind 4) by its product, for `crafts` crafts: its price and its
    // second material; the first material is the pieces the request sends, `piecesPerCraft` each.
    struct TransMaterialCrafts {
        Cost cost;
        std::int64_t piecesPerCraft = 1;
    };
    std::optional<TransMaterialCrafts> transMaterialRecipe(std::int32_t product, std::int32_t crafts) const;

    // 127 when the player can pay, else the refusal; pays when it can.
    static std::int32_t pay(CollectionStore& store, std::uint32_t user, const Cost& cost,
                            std::vector<std::int32_t>& changed);

private:
    TableRows rows;
    TableRows equipment;
};

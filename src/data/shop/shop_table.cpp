/*
 * Describes the shop table: which columns fill a good, which list holds it and how an existing
 * good is found by index. Rows that isWithdrawnGood picks out are skipped, and the others have
 * their price settled through settlePrice.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"

namespace {

// Withdrawn goods; their rows need no columns after "gash".
bool isWithdrawnGood(const JsonRow& row) {
    // Values 1 and 3 mark the rows to skip; a good with 2 is still loaded.
    const int gash = record_table_detail::intColumn(row, "gash");
    return gash == 1 || gash == 3;
}

// The skipAfter value of 8 is the number of columns in the first group, idx to gash. Adding or
// removing a column there means changing that number too, or the cut-off no longer falls right
// after gash.
RecordTable<InfoShop> shopTable() {
    return {
        .names = {"shop"},
        .columns = columnsInOrder<InfoShop>({
            {
                requiredColumn<&InfoShop::setIdx>("idx"),
                requiredColumn<&InfoShop::setNameKey>("name"),
                requiredColumn<&InfoShop::setDescKey>("desc"),
                requiredColumn<&InfoShop::setFirstMultiply>("first_multiply"),
                requiredColumn<&InfoShop::setPriceType>("pricetype"),
                requiredColumn<&InfoShop::setSellCount>("sell_count"),
                requiredColumn<&InfoShop::setPer>("per"),
                requiredColumn<&InfoShop::setGash>("gash"),
            },
            interleaved<InfoShop>({
                columnFamily<&InfoShop::setRewardType>("reward_type%d", 1, InfoShop::kContents),
                columnFamily<&InfoShop::setRewardIdx>("reward_idx%d", 1, InfoShop::kContents),
                columnFamily<&InfoShop::setRewardCount>("count%d", 1, InfoShop::kContents),
            }),
            {
                nullableColumn<&InfoShop::setProductIdAos>("billcode_aos"),
                nullableColumn<&InfoShop::setProductIdIos>("billcode_ios"),
                requiredColumn<&InfoShop::setPriceSource>("price_aos"),
            },
        }),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoShop>& {
            return manager.shop().shopList;
        },
        .existing = [](GameManager& manager, std::int32_t idx) { return manager.shop().GetShopInfo(idx); },
        .finish = [](InfoShop& record) { record.settlePrice(); },
        .skipRow = isWithdrawnGood,
        .skipAfter = 8,
    };
}

}  // namespace

GAME_TABLE(shop_table) { registerTable(registry, shopTable()); }

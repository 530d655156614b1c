#include <charconv>
#include <string>
#include <system_error>

#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/shop/info_purchase.h"
#include "data/shop/shop_tables.h"
#include "toolkit/zub_utils.h"

namespace {

// The table's price is a number; the catalogue keeps it as the text the shop shows.
struct WholePriceText {
    using Read = float;
    // Rounded as "%.0f" rounds; a table of prices made formatting a measurable part of its load.
    static std::string to(float value) {
        char text[64];
        const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::fixed, 0);
        return end.ec == std::errc() ? std::string(text, end.ptr) : ZubUtils::format("%.0f", value);
    }
};

// The table prices every product in one currency; the store's own only-price is not known here.
RecordTable<InfoPurchase> purchaseTable() {
    return {
        .names = {"purchase"},
        .columns =
            {
                requiredColumn<&InfoPurchase::setPid>("aos_purchase_key"),
                requiredColumn<&InfoPurchase::setPrice, WholePriceText>("price"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoPurchase>& {
            return manager.shop().purchaseList;
        },
        .existingRow = [](GameManager& manager, std::string_view, const JsonRow& row) -> InfoPurchase* {
            std::string key;
            readColumnValue(row, "aos_purchase_key", key, true);
            return manager.shop().GetInfoPurchase(key);
        },
        .finish =
            [](InfoPurchase& record) {
                record.setOnlyPrice({});
                record.setPriceCode("CNY");
            },
    };
}

}  // namespace

GAME_TABLE(purchase_table) { registerTable(registry, purchaseTable()); }

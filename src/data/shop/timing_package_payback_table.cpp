/*
 * Describes how rows of timing_package_payback become InfoRubyPayBack records in the package
 * tables, and registers that description for the table loader: five required columns, the list the
 * records live in, and the lookup by idx that finds a record already there.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/shop/info_ruby_pay_back.h"
#include "data/shop/package_tables.h"

namespace {

// The runtime fields (bought, days, received days) are the player's and survive a refresh.
RecordTable<InfoRubyPayBack> timingPackagePaybackTable() {
    // No column here names a runtime field; adding one would let a row overwrite the player's
    // value.
    return {
        .names = {"timing_package_payback"},
        .columns =
            {
                requiredColumn<&InfoRubyPayBack::setIdx>("idx"),
                requiredColumn<&InfoRubyPayBack::setTypeNumber>("type"),
                requiredColumn<&InfoRubyPayBack::setValue1>("value_1"),
                requiredColumn<&InfoRubyPayBack::setPackageId>("package_id"),
                requiredColumn<&InfoRubyPayBack::setPayIdx>("pay_idx"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoRubyPayBack>& {
            return manager.packages().rubyPayBackList;
        },
        .existing = [](GameManager& manager, std::int32_t idx) { return manager.packages().GetInfoRubyPayBack(idx); },
    };
}

}  // namespace

GAME_TABLE(timing_package_payback_table) { registerTable(registry, timingPackagePaybackTable()); }

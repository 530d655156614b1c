#include <string>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/loading/value_table.h"

namespace {

struct CheckStringRow {
    std::string text;
};

// Plain texts, emptied before every load of the table, so a reload holds each word once.
ValueTable<CheckStringRow> checkStringTable() {
    return {
        .names = {"check_string"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::EveryPass},
        .columns = {requiredColumn<&CheckStringRow::text>("text")},
        .consume =
            [](GameManager& manager, const CheckStringRow& row) {
                manager.guide().checkStringList.add(row.text);
                return true;
            },
        .emptyTable = [](GameManager& manager) { manager.guide().checkStringList.clear(); },
    };
}

}  // namespace

GAME_TABLE(check_string_table) { registerTable(registry, checkStringTable()); }

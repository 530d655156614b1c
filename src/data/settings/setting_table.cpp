#include <string>

#include "data/game_manager.h"
#include "data/loading/value_table.h"

namespace {

struct SettingRow {
    std::string idx;
    float value = 0.0f;
};

// Not records: each row's value goes to the settings store under its key's number, so a refresh
// overwrites the slots and the update flag is not read.
ValueTable<SettingRow> settingTable() {
    return {
        .names = {"setting"},
        .rules = {.update = UpdateFlag::Ignored},
        .columns =
            {
                requiredColumn<&SettingRow::idx>("idx"),
                requiredColumn<&SettingRow::value>("value"),
            },
        .consume =
            [](GameManager& manager, const SettingRow& row) {
                manager.SetSettingValue(row.idx, row.value);
                return true;
            },
    };
}

}  // namespace

GAME_TABLE(setting_table) { registerTable(registry, settingTable()); }

#include <string>

#include "data/game_manager.h"
#include "data/loading/row_columns.h"

namespace {

struct SettingRow {
    std::string idx;
    float value = 0.0f;
};

const RowColumns<SettingRow> kSettingColumns{
    requiredColumn<&SettingRow::idx>("idx"),
    requiredColumn<&SettingRow::value>("value"),
};

}  // namespace

// Not a record: the value goes to the settings store under the key's number.
bool GameManager::setDataSetting(bool, const JsonRow& row) {
    const std::optional<SettingRow> values = kSettingColumns.read(row);
    if (!values) {
        return false;
    }
    if (settingKeyMap.empty()) {
        settingKeyMap.fill();
    }
    SetSettingValue(settingKeyMap.resolve(values->idx), values->value);
    return true;
}

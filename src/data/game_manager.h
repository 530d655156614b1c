#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "data/e_setting.h"
#include "data/json_row.h"
#include "data/setting_key_map.h"

// The data manager: owns the game tables, the numeric settings and the table pipeline's state.
// Created on first use, from whichever thread asks first, and never destroyed.
class GameManager {
public:
    static GameManager& getInstance();

    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // Typed row readers. A missing key, a null while required, or a value of another JSON kind answers
    // false, replaces the load-error message and leaves the output as it was. A null that is not
    // required writes the type's zero. Not thread-safe: one reader at a time.
    static bool FindData(const JsonRow& row, const char* key, int& out, bool required);
    static bool FindData(const JsonRow& row, const char* key, unsigned int& out, bool required);
    static bool FindData(const JsonRow& row, const char* key, std::string& out, bool required);
    static bool FindData(const JsonRow& row, const char* key, float& out, bool required);
    static bool FindData(const JsonRow& row, const char* key, double& out, bool required);
    static bool FindData(const JsonRow& row, const char* key, bool& out, bool required);
    static bool FindData(const JsonRow& row, const char* key, long& out, bool required);
    static bool FindData(const JsonRow& row, const char* key, long long& out, bool required);

    // Settings are written on the loading thread and read on the main thread, each slot whole.
    // Numbers outside 0 to 510 are ignored on write and read as 0.
    static void SetSettingValue(E_SETTING setting, float value);
    static float GetSettingValue(E_SETTING setting);

    // The cap on the damage of a single hit; cached at first use while it is not 0.
    static double GetDamageLimit();
    // Recomputes the cached limit from the settings in force, for the end of a load that read "setting".
    static void UpdateDamageLimit();

    // Loader of one "setting" row; the update flag plays no part.
    bool setDataSetting(bool update, const JsonRow& row);

    const SettingKeyMap& getSettingKeyMap() const { return settingKeyMap; }

    int getTableVersion() const { return tableVersion; }
    void setTableVersion(int version) { tableVersion = version; }
    int getLoadRowNumber() const { return loadRowNumber; }
    void setLoadRowNumber(int row) { loadRowNumber = row; }
    const std::string& getLoadErrorMessage() const { return loadErrorMessage; }

private:
    struct RowReader;

    GameManager() = default;

    std::array<std::atomic<float>, kSettingSlotCount> settings{};
    std::atomic<double> damageLimit{0.0};
    SettingKeyMap settingKeyMap;

    std::int32_t tableVersion = 0;   // the table version in force, carried by every reader message
    std::int32_t loadRowNumber = 0;  // 1-based row of the table file being read
    std::string loadErrorMessage;    // body of the load-failure alert
};

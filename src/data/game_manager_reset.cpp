/*
 * Empties the tables and sets all kSettingSlotCount settings to 0.
 */
#include "data/game_manager.h"

void GameManager::InitAllData() {
    getInstance().tables.clearAll();
    for (int number = 0; number < kSettingSlotCount; ++number) {
        SetSettingValue(static_cast<E_SETTING>(number), 0.0f);
    }
}

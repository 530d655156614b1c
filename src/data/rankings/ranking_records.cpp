/*
 * Turns arena cell numbers into grid positions and builds raid quest titles.
 */
#include "data/rankings/ranking_records.h"

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

int arenaGridHeight() { return GameManager::GetSettingInt(E_SETTING::ARENA_PLACE_COUNT_Y); }

}  // namespace

int StructArenaLocation::getX() const {
    const int n = arenaGridHeight();
    // Cells run down each column: with height 3, location 3 is column 1, row 3, and location 4 is
    // column 2, row 1.
    return n == 0 ? 1 : (location - 1) / n + 1;
}

int StructArenaLocation::getY() const {
    const int n = arenaGridHeight();
    if (n == 0) return location;
    const int row = location % n;
    return row == 0 ? n : row;
}

void InfoRaidDailyReward::settleTitle() {
    const std::string text = Language::Lang(titleKey.c_str());
    title = ZubUtils::format(text.c_str(), questCount);
}

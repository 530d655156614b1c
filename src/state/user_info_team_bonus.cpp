/*
 * Fills the team bonus values for one side of a battle and decides whether supporters may join a
 * content. Both work from a slot type, the number that says which content a team is for. Bonus
 * levels are counted for the player's own team or the enemy's, and each result is kept in its own
 * field. Supporter permission is a setting looked up through the slot type.
 */
#include "data/characters/character_tables.h"
#include "data/characters/info_deck_passive.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "state/user_info.h"

namespace {

// Supporters never join the creature dungeon's team.
constexpr int kNoSupportersSlotType = 28;

// The setting that allows supporters in a content; the world field's for every content without
// one of its own.
E_SETTING supportingSettingOf(int slotType) {
    // Some contents share a setting: slot types 7, 16, 17, 22, 23 and 26 use the event dungeon's,
    // and 9 and 10 the ten-hero arena's. A number without a case, such as 13, takes the world
    // field's, so a new content needs a case here to be switched separately.
    switch (slotType) {
        case 1:
            return E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVP_5_ARENA;
        case 2:
            return E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_DUNGEON;
        case 3:
            return E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_INFINITETOWER;
        case 4:
            return E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_EGG;
        case 5:
            return E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_CARROT;
        case 6:
            return E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_RELIC;
        case 7:
        case 16:
        case 17:
        case 22:
        case 23:
        case 26:
            return E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_EVENT_DUNGEON;
        case 8:
            return E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_COMPANY_RAID;
        case 9:
        case 10:
            return E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVP_10_ARENA;
        case 11:
            return E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_LAB;
        case 12:
            return E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVP_COMPANY_COMPETITION;
        case 14:
            return E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_PIROMONPARK;
        case 24:
            return E_SETTING::CHARACTER_SUPPORTING_OPERATION_PIRUPUB_DUNGEON;
        case 27:
            return E_SETTING::CHARACTER_SUPPORTING_OPERATION_NEW_PVP_5_ARENA;
        default:
            return E_SETTING::CHARACTER_SUPPORTING_OPERATION_PVE_NORMAL_FIELD;
    }
}

}  // namespace

void UserInfo::initDeckPassiveVal(int slotType, bool own) {
    // A copy of the table, so that the levels are counted outside its lock.
    const std::vector<InfoDeckPassive*> bonuses =
        GameManager::getInstance().characters().GetDeckPassiveInfo().records();
    (own ? deckPassiveVals : enemyDeckPassiveVals) = deckPassiveValsOf(
        bonuses,
        [slotType, own](const InfoDeckPassive& bonus) { return bonus.getActiveLevel(slotType, own); });
}

bool UserInfo::isSupportingAvailable(int slotType) {
    // Must come before the setting lookup: type 28 has no case there and would otherwise follow
    // the world field's setting.
    if (slotType == kNoSupportersSlotType) return false;
    return GameManager::GetSettingInt(supportingSettingOf(slotType)) != 0;
}

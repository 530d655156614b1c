/*
 * Looks up a reward's item type or hero class in the game tables on each call, so the plain reward
 * value need not store them.
 */
#include "data/rewards/struct_reward.h"

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"

int StructReward::getItemType() const {
    // Index numbers mean different things per kind, so the kind is checked before the lookup.
    if (type != reward_kind::kItem) return 0;
    const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(index);
    return item != nullptr ? item->getType() : 0;
}

int StructReward::getPieceClass() const {
    if (type != reward_kind::kHeroPiece) return 0;
    const InfoUnit* hero = GameManager::getInstance().characters().GetCharacterInfo(index);
    return hero != nullptr ? static_cast<int>(hero->getClassType()) : 0;
}

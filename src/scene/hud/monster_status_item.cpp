/*
 * Makes a status button from one fixed icon path used for all three faces; a failed init deletes
 * the item and returns null.
 */
#include "scene/hud/monster_status_item.h"

#include "data/characters/e_character.h"
#include "data/game_manager.h"

MonsterStatusItem* MonsterStatusItem::create(const Listener& callback) {
    auto* item = new MonsterStatusItem;
    const std::string face = GameManager::GetMonsterIconPath(static_cast<E_CHARACTER_TYPE>(1), 101, false);
    if (!item->initWithSprite(false, face, face, face, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

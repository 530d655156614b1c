#include "scene/hud/character_status_item.h"

#include "data/game_manager.h"

CharacterStatusItem* CharacterStatusItem::create(const Listener& callback) {
    auto* item = new CharacterStatusItem;
    item->useSpriteFrame = true;
    const std::string face = GameManager::GetCharacterIconPath(0, "");
    if (!item->initWithSprite(false, face, face, face, callback)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

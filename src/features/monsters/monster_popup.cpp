#include "features/monsters/monster_popup.h"

#include <new>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "scene/game_scene_ui.h"

namespace {

// The HUD opens a boss's popup by the boss's id: the lab boss icon.
const bool monsterPopupScreen = [] {
    GameSceneUI::SetValueScreenFactory(MonsterPopup::kName, [](int bossId, bool boss) -> PopupBase* {
        return MonsterPopup::create(nullptr, GameManager::getInstance().characters().GetBossInfo(bossId), boss, 0);
    });
    return true;
}();

}  // namespace

MonsterPopup::MonsterPopup(InfoWorldMap* tile, InfoMonster* monster, bool boss, int page)
    : monsterHold(monster), tile(tile), monster(monster), boss(boss), page(page) {}

MonsterPopup* MonsterPopup::create(InfoWorldMap* tile, InfoMonster* monster, bool boss, int page) {
    if (monster == nullptr) return nullptr;
    auto* popup = new (std::nothrow) MonsterPopup(tile, monster, boss, page);
    if (popup == nullptr) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

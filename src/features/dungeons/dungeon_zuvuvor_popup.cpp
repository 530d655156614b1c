#include "features/dungeons/dungeon_zuvuvor_popup.h"

#include "battle/battle.h"
#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool zuvuvorDungeonScreen = [] {
    Battle::contentScreens().openZuvuvorDungeon = [] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        DungeonZuvuvorPopup* popup = DungeonZuvuvorPopup::create();
        if (hud != nullptr && popup != nullptr) hud->addPopup(popup, true);
    };
    return true;
}();

}  // namespace

DungeonZuvuvorPopup* DungeonZuvuvorPopup::create() { return initSharedPopup(new DungeonZuvuvorPopup); }

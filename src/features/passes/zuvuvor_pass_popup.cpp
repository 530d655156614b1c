#include "features/passes/zuvuvor_pass_popup.h"

#include "battle/battle.h"
#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool zuvuvorPassScreen = [] {
    Battle::contentScreens().openZuvuvorPass = [] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        ZuvuvorPassPopup* popup = ZuvuvorPassPopup::create();
        if (hud != nullptr && popup != nullptr) hud->addPopup(popup, true);
    };
    return true;
}();

}  // namespace

ZuvuvorPassPopup* ZuvuvorPassPopup::create() { return initSharedPopup(new ZuvuvorPassPopup); }

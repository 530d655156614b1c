#include "scene/game_scene_ui.h"

#include "scene/popup_base.h"
#include "state/user_info.h"

namespace {

GameSceneUI* currentHud = nullptr;

}  // namespace

GameSceneUI* GameSceneUI::create() {
    auto* hud = new GameSceneUI;
    if (!hud->init()) {
        delete hud;
        return nullptr;
    }
    hud->autorelease();
    return hud;
}

GameSceneUI* GameSceneUI::getInstance() { return currentHud; }

GameSceneUI::GameSceneUI() { currentHud = this; }

GameSceneUI::~GameSceneUI() {
    // A newer HUD may already have taken the slot.
    if (currentHud == this) currentHud = nullptr;
}

void GameSceneUI::startMainQuestAuto() {
    // The HUD has no field to play the quest on yet.
    endedMainQuestAuto();
}

void GameSceneUI::endedMainQuestAuto() { UserInfo::getInstance().setMainQuestAutoEnabled(false); }

void GameSceneUI::showMailboxEffect() {
    // Flies into the bottom menu, which this HUD does not build yet.
}

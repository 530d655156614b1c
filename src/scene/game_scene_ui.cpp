#include "scene/game_scene_ui.h"

#include "toolkit/popup_base.h"

namespace {

GameSceneUI* instance = nullptr;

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

GameSceneUI* GameSceneUI::getInstance() { return instance; }

GameSceneUI::GameSceneUI() { instance = this; }

GameSceneUI::~GameSceneUI() {
    // A newer HUD may already have taken the slot.
    if (instance == this) instance = nullptr;
}

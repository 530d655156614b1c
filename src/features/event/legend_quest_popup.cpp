#include "features/event/legend_quest_popup.h"

#include "data/characters/info_character.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/summon_unit_effect.h"

LegendQuestPopup* LegendQuestPopup::create() {
    auto* popup = new LegendQuestPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

namespace {

// The HUD's legend button opens a new list each time.
const bool legendQuestPopupRegistered = [] {
    GameSceneUI::SetLegendQuestPopupFactory([]() -> PopupBase* { return LegendQuestPopup::create(); });
    return true;
}();

}  // namespace

void LegendQuestPopup::recvHeroData(InfoCharacter* hero) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    SummonUnitEffect* overlay = hud != nullptr ? hud->getSummonUnitEffect() : nullptr;
    if (overlay != nullptr && hero != nullptr) overlay->showPopup(hero, E_CHARACTER_TYPE::HERO);
}

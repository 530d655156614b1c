#include "features/heroes/hero_popups.h"

#include "features/heroes/unit_popup.h"
#include "scene/game_scene_ui.h"

namespace {

template <class Popup>
platform::Node* makeHeroWindowPrebuilt() {
    return Popup::create();
}

// The HUD builds the hero window, its picker and its result popup, hidden, in their slots.
const bool heroWindowInstalled = [] {
    GameSceneUI::SetPrebuiltFactory("UnitPopup", &makeHeroWindowPrebuilt<UnitPopup>);
    GameSceneUI::SetPrebuiltFactory("UnitSelectPopup", &makeHeroWindowPrebuilt<UnitSelectPopup>);
    GameSceneUI::SetPrebuiltFactory("UnitEvolutionPopup", &makeHeroWindowPrebuilt<UnitEvolutionPopup>);
    return true;
}();

}  // namespace


#include "features/heroes/hero_popups.h"

#include "features/heroes/unit_popup.h"
#include "scene/game_scene_ui.h"

namespace {

template <class Popup>
Popup* finished(Popup* popup) {
    if (!popup->init()) {
        popup->release();
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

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

UnitIllustPopup* UnitIllustPopup::create(InfoUnit* hero) {
    auto* popup = new UnitIllustPopup;
    popup->hero = hero;
    return finished(popup);
}

UnitRatingPopup* UnitRatingPopup::create(int heroId) {
    auto* popup = new UnitRatingPopup;
    popup->heroId = heroId;
    return finished(popup);
}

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
Popup* named(Popup* popup) {
    if (popup != nullptr) popup->setName(Popup::kName);
    return popup;
}

// The HUD builds the hero window, its picker and result popup, hidden, and the two overlays.
const bool heroWindowInstalled = [] {
    GameSceneUI::AddMenuPopupInstaller([](GameSceneUI& hud) {
        hud.addMenuPopup(UnitPopup::create());
        hud.addMenuPopup(UnitSelectPopup::create());
        hud.addMenuPopup(UnitEvolutionPopup::create());
        for (platform::Layer* overlay : {static_cast<platform::Layer*>(UpgradeEffect::create()),
                                         static_cast<platform::Layer*>(SummonUnitEffect::create())}) {
            if (overlay == nullptr) continue;
            overlay->setVisible(false);
            hud.addChild(overlay, UpgradeEffect::kZOrder);
        }
    });
    return true;
}();

}  // namespace

UnitDetailStatPopup* UnitDetailStatPopup::create(InfoUnit* hero, CombatActor*, CombatActor*) {
    auto* popup = new UnitDetailStatPopup;
    popup->hero = hero;
    return finished(popup);
}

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

UnitSelectPopup* UnitSelectPopup::create() { return named(finished(new UnitSelectPopup)); }

UnitEvolutionPopup* UnitEvolutionPopup::create() { return named(finished(new UnitEvolutionPopup)); }

UpgradeEffect* UpgradeEffect::create() { return named(finished(new UpgradeEffect)); }

SummonUnitEffect* SummonUnitEffect::create() { return named(finished(new SummonUnitEffect)); }

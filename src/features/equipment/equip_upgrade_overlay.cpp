#include "features/equipment/equip_upgrade_overlay.h"

#include <utility>

#include "scene/game_scene_ui.h"
#include "scene/hero_effects/upgrade_effect.h"

namespace {

UpgradeEffect* upgradeOverlay() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud ? hud->getUpgradeEffect() : nullptr;
}

}  // namespace

namespace equip_overlay {

void showReinforce(InfoEquip* piece, int result, bool holyWater, std::function<void()> done) {
    UpgradeEffect* overlay = upgradeOverlay();
    if (!overlay) {
        if (done) done();
        return;
    }
    overlay->showEquipReinforce(piece, static_cast<UpgradeEffect::RESULT>(result), holyWater, std::move(done));
}

void showRare(InfoEquip* piece, std::function<void()> done) {
    UpgradeEffect* overlay = upgradeOverlay();
    if (!overlay) {
        if (done) done();
        return;
    }
    overlay->showEquipRare(piece, std::move(done));
}

void skip() {
    if (UpgradeEffect* overlay = upgradeOverlay()) overlay->setSkip(true);
}

bool visible() {
    const UpgradeEffect* overlay = upgradeOverlay();
    return overlay && overlay->isVisible();
}

}  // namespace equip_overlay

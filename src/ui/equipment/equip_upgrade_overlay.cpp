/*
 * Finishes equipment upgrade results at once with a log line instead of an animation, and reads
 * visibility from the HUD's upgrade effect.
 */
#include "ui/equipment/equip_upgrade_overlay.h"

#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/upgrade_effect.h"

namespace {

UpgradeEffect* upgradeOverlay() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud ? hud->getUpgradeEffect() : nullptr;
}

}  // namespace

namespace equip_overlay {

void showReinforce(InfoEquip*, int result, bool, std::function<void()> done) {
    platform::Log::info("equipment upgrade: the result overlay has no equipment results; reinforce result " +
                        std::to_string(result) + " not shown");
    // The callback runs before this function returns, so a caller waiting for the result to end
    // still goes on.
    if (done) done();
}

void showRare(InfoEquip*, std::function<void()> done) {
    platform::Log::info("equipment upgrade: the result overlay has no equipment results; rare result not shown");
    if (done) done();
}

void skip() {}

bool visible() {
    const UpgradeEffect* overlay = upgradeOverlay();
    // No HUD or no overlay counts as not visible.
    return overlay && overlay->isVisible();
}

}  // namespace equip_overlay

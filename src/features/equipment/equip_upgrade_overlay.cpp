/*
 * Looks up the HUD's upgrade effect afresh on each call and passes on the reinforce result, the
 * rare result, the skip and the visibility question. Without a HUD or effect the two show calls
 * log a warning and drop the callback unrun, skip does nothing and visible answers false.
 */
#include "features/equipment/equip_upgrade_overlay.h"

#include <string>
#include <utility>

#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/upgrade_effect.h"

namespace {

UpgradeEffect* upgradeOverlay() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud ? hud->getUpgradeEffect() : nullptr;
}

// The callback runs only once the player closed the result: with no overlay to close, the
// limited offers it reports stay unreported.
void unseen(const char* what) {
    platform::Log::warning(std::string("equipment upgrade: no result overlay; the ") + what +
                           " result is not shown");
}

}  // namespace

namespace equip_overlay {

void showReinforce(InfoEquip* piece, int result, bool holyWater, std::function<void()> done) {
    UpgradeEffect* overlay = upgradeOverlay();
    if (!overlay) return unseen("reinforce");
    // The result code is cast without a check, so the caller's 0, 1 and 2 must match the values of
    // UpgradeEffect::RESULT.
    overlay->showEquipReinforce(piece, static_cast<UpgradeEffect::RESULT>(result), holyWater, std::move(done));
}

void showRare(InfoEquip* piece, std::function<void()> done) {
    UpgradeEffect* overlay = upgradeOverlay();
    if (!overlay) return unseen("rare upgrade");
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

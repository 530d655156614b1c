/*
 * Gives UpgradeEffect the functions it needs to build its item cell and hero stars and to redraw
 * the equipment screens. They are installed by the initialiser of a namespace constant, so no code
 * calls this explicitly. The parts travel as plain nodes, and each drawing function casts its node
 * back to the type its maker created.
 */
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "features/inventory/layer_inven.h"
#include "scene/game_scene_ui.h"
#include "scene/hero_effects/upgrade_effect.h"
#include "scene/menu/e_menu.h"
#include "ui/cell_item.h"
#include "ui/cells/grade_star.h"

namespace {

void redrawEquipScreensAfterUpgrade(const UpgradeEffect& effect) {
    const UpgradeEffect::TYPE kind = effect.getKind();
    // A transfer's caller redraws and closes its popups before the overlay starts.
    if (kind != UpgradeEffect::EQUIP_REINFORCE && kind != UpgradeEffect::EQUIP_RARE &&
        kind != UpgradeEffect::EQUIP_UPGRADE) {
        return;
    }
    // The two popups are redrawn only while visible; the inventory list is redrawn whenever its
    // layer exists.
    if (EquipPopup* popup = EquipPopup::shared(); popup && popup->isVisible()) popup->redrawUI();
    if (EquipUpgradePopup* popup = EquipUpgradePopup::shared(); popup && popup->isVisible()) popup->redrawUI();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (auto* inventory = hud ? dynamic_cast<LayerInven*>(hud->getMenuLayer(static_cast<int>(E_MENU::INVENTORY))) : nullptr)
        inventory->drawList();
}

// The overlay's item cell and hero stars, and the equipment screens it redraws on closing.
const bool upgradeEffectScreensInstalled = [] {
    UpgradeEffect::Parts parts;
    parts.makeItemCell = []() -> platform::Node* { return CellItem::create(CellItem::CELLITEM_REWARD, nullptr, nullptr); };
    parts.showEquip = [](platform::Node* cell, InfoEquip* equip) {
        // A null node or one of another type is ignored, as the cast then gives null.
        if (auto* item = dynamic_cast<CellItem*>(cell)) item->setInfo(equip);
    };
    parts.makeGradeStars = []() -> platform::Node* {
        GradeStar* stars = GradeStar::create();
        if (stars) stars->setStarType(GradeStar::GRADESTAR_HERO);
        return stars;
    };
    parts.drawGradeStars = [](platform::Node* stars, int grade) {
        if (auto* row = dynamic_cast<GradeStar*>(stars)) row->setGrade(grade, EQUIP_CORE::NONE);
    };
    UpgradeEffect::SetParts(parts);
    // Passed as a plain function: it keeps no state and looks the screens up again on each call.
    UpgradeEffect::SetEquipScreens(&redrawEquipScreensAfterUpgrade);
    return true;
}();

}  // namespace

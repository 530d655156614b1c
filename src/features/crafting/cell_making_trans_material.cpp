/*
 * Draws one transfer-material recipe and reserves crafts of it, with canMakeCnt caching the total
 * this cell may reach. Cells of a view can share the stock of a second material, so a cell's total
 * depends on the makeCnt of the others. A changed count is therefore stored first and then passed
 * through countChanged, which redraws the label, tells the view and has the other cells recompute.
 * Reservations also go into UserInfo's makingCheckMap, keyed by recipe.
 */
#include "features/crafting/cell_making_trans_material.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "data/e_equipment.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/crafting/equipment_trans_material_popup.h"
#include "features/crafting/layer_making_trans_material.h"
#include "features/crafting/making_cell_controls.h"
#include "features/crafting/making_equip_rules.h"
#include "features/crafting/making_nodes.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_hold_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/popups/count_popup.h"

namespace {

constexpr int kTransCellPiecesByType = 105;
constexpr int kTransCellGold = 1;

// Unsigned throughout, as the holdings are; a divisor of 0 gives 0.
std::uint64_t transCellDivided(std::uint64_t amount, std::int64_t per) {
    // per is tested while still signed, since a negative value cast to unsigned would become a
    // huge divisor. The division rounds down: 17 by 5 gives 3.
    return per <= 0 ? 0u : amount / static_cast<std::uint64_t>(per);
}

}  // namespace

CellMakingTransMaterial* CellMakingTransMaterial::create(LayerMakingTransMaterial* owner) {
    CellMakingTransMaterial* cell = initialisedNode(new (std::nothrow) CellMakingTransMaterial);
    if (cell == nullptr) return nullptr;
    cell->makeCnt = 0;
    cell->canMakeCnt = 0;
    cell->view = owner;
    cell->initUI();
    return cell;
}

void CellMakingTransMaterial::initUI() {
    buildFace("Name", CellItem::CELLITEM_OWNED);
}

void CellMakingTransMaterial::setInfo(InfoMaking* making, InfoItem* made) {
    recipe = making;
    item = made;
    if (recipe != nullptr) setName(ZubUtils::format("CELL_%d", recipe->getResultIdx()));
}

void CellMakingTransMaterial::setScrollView(platform::ScrollView* scrollView) {
    making_cells::setScrollView(face, scrollView, true);
}

void CellMakingTransMaterial::drawInfo(bool withAlarm) {
    if (item == nullptr) return;
    makeCnt = 0;
    // The cached total has to be fresh before drawCanMakeCount, which decides by it without
    // recomputing.
    canMakeCnt = getCanMakeCount();
    drawCanMakeCount();
    if (face.icon != nullptr) face.icon->setInfo(item, 0);
    if (face.nameLabel != nullptr) face.nameLabel->setString(GameManager::GetStringLineSpace(1, item->getName().c_str()));
    face.alarm->setVisible(withAlarm && isCanMake());
}

void CellMakingTransMaterial::drawCanMakeCount() {
    if (face.controls.materialsButton != nullptr) face.controls.materialsButton->setVisible(false);
    if (face.controls.canMakeLabel != nullptr) face.controls.canMakeLabel->setVisible(false);
    face.controls.countBox->setVisible(false);
    if (view != nullptr && view->isVisibleBtnGoMake()) {
        face.controls.countBox->setVisible(true);
        drawMakingCountLb();
    } else if (canMakeCnt < 1) {
        if (face.controls.materialsButton != nullptr) face.controls.materialsButton->setVisible(true);
    } else if (face.controls.canMakeLabel != nullptr) {
        face.controls.canMakeLabel->setString(ZubUtils::format(Language::Lang("common_1362").c_str(), canMakeCnt));
        face.controls.canMakeLabel->setVisible(true);
    }
}

void CellMakingTransMaterial::drawMakingCountLb() {
    // canMakeCnt already covers this cell's own reservation, so unlike in CellMakingEquip nothing
    // is added back: 2 reserved of 5 prints 2/5.
    if (face.controls.countLabel != nullptr) face.controls.countLabel->setString(ZubUtils::format("%d/%d", makeCnt, canMakeCnt));
}

void CellMakingTransMaterial::showMakingCntForCraft() {
    face.controls.countBox->setVisible(true);
    drawMakingCountLb();
}

void CellMakingTransMaterial::initMakeCnt() {
    // Only the numbers change here; the label keeps its old text until a draw method runs.
    makeCnt = 0;
    canMakeCnt = getCanMakeCount();
}

void CellMakingTransMaterial::updateCanMakeCount() { canMakeCnt = getCanMakeCount(); }

// Takes the smallest of three limits: usable pieces, second material left by the other cells, and
// gold. With 4 pieces, 100 items of which 60 are reserved elsewhere, 15 items per craft and gold
// for 5, the spare 40 items allow 2, so the result is 2.
int CellMakingTransMaterial::getCanMakeCount() const {
    if (recipe == nullptr) return 0;
    const int second = recipe->getMaterialIdx(2);
    std::uint64_t reserved = 0;
    if (view != nullptr) {
        for (const CellMakingTransMaterial* other : view->getCells()) {
            const InfoMaking* theirs = other->getRecipe();
            // Cells count only when they use the same second material for another result. The
            // result index also rules out this cell itself, whose own count must not shrink its
            // own total.
            if (theirs == nullptr || theirs->getMaterialIdx(2) != second ||
                theirs->getResultIdx() == recipe->getResultIdx())
                continue;
            // Negative counts are raised to 0 while signed; after the cast they would wrap to
            // enormous reservations.
            reserved += static_cast<std::uint64_t>(std::max(0, other->getMakeCnt())) *
                        static_cast<std::uint64_t>(std::max(0, theirs->getMaterialCount(2)));
        }
    }
    const UserInfo& user = UserInfo::getInstance();
    const std::uint64_t gold = user.getGoods(kTransCellGold);
    const std::uint64_t items = user.getItemCount(second);
    std::uint64_t pieces = 0;
    // For any other type of first material pieces stays 0, and so does the result.
    if (recipe->getMaterialType(1) == kTransCellPiecesByType) {
        // The low byte holds the equipment type: 0x0203 gives 3.
        const int type = recipe->getMaterialIdx(1) & 0xFF;
        // The lookup hands every piece over retained.
        for (InfoEquip* piece : user.getEquipByEquipType(type, -1)) {
            if (piece == nullptr) continue;
            if (piece->predicateTransMaterial(type)) ++pieces;
            // Released whether or not it counted; leaving this out for rejected pieces would leak
            // them.
            piece->release();
        }
    }
    // Reservations above the holding leave nothing, never a wrapped count.
    const std::uint64_t spare = items > reserved ? items - reserved : 0;
    const std::uint64_t made = std::min({pieces, transCellDivided(spare, recipe->getMaterialCount(2)),
                                         transCellDivided(gold, recipe->getPrice())});
    // Clamped before narrowing, as a larger 64-bit value would not survive the cast to int.
    return static_cast<int>(std::min<std::uint64_t>(made, std::numeric_limits<int>::max()));
}

bool CellMakingTransMaterial::isCanMake() const {
    return recipe != nullptr && LayerMakingTransMaterial::isMakingEquipCheck(recipe);
}

bool CellMakingTransMaterial::isHaveCore() const {
    return recipe != nullptr && making_equip::freePieceCount(*recipe) > 0;
}

int CellMakingTransMaterial::getPriceType() const { return recipe != nullptr ? recipe->getPriceType() : 0; }

int CellMakingTransMaterial::getPrice() const { return recipe != nullptr ? recipe->getPrice() : 0; }

int CellMakingTransMaterial::getSubPieceOnlyCount() const {
    return recipe != nullptr ? making_equip::subPieceOnlyCount(*recipe) : 0;
}

void CellMakingTransMaterial::equipmentPutTheMakingCheckMap(int count) {
    if (recipe != nullptr) UserInfo::getInstance().makingCheckMap[recipe] = count;
}

void CellMakingTransMaterial::updateCellList() {
    if (view == nullptr || recipe == nullptr) return;
    for (CellMakingTransMaterial* other : view->getCells()) {
        if (other == this || other->getRecipe() == nullptr ||
            other->getRecipe()->getResultIdx() == recipe->getResultIdx())
            continue;
        // No test for the second material is needed here: getCanMakeCount makes it, so an
        // unrelated cell just gets its own reckoning again. Only the cached total and the label
        // change, not which control is visible.
        other->updateCanMakeCount();
        other->drawMakingCountLb();
    }
}

// Expects makeCnt to be set already, because the other cells read it through getMakeCnt while they
// recompute.
void CellMakingTransMaterial::countChanged() {
    drawMakingCountLb();
    if (view != nullptr) view->drawCanMakingCount();
    updateCellList();
}

void CellMakingTransMaterial::countChosen(int count) {
    makeCnt = count;
    equipmentPutTheMakingCheckMap(count);
    countChanged();
}

void CellMakingTransMaterial::onClick_Make(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // The count box tells the modes apart: while it is hidden a tap opens the recipe's popup,
    // while it is visible a tap asks for a count.
    if (!face.controls.countBox->isVisible()) {
        EquipmentTransMaterialPopup* popup = EquipmentTransMaterialPopup::create();
        if (popup == nullptr) return;
        hud->addPopup(popup, true);
        // The popup needs its recipe before drawInfo fills it.
        popup->setInfoMaking(recipe);
        popup->drawInfo();
        return;
    }
    if (canMakeCnt < 1) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_527"));
        return;
    }
    CountPopup* popup = CountPopup::create([this](int count) { countChosen(count); });
    if (popup == nullptr) return;
    hud->addPopup(popup, true);
    if (ZubNode::ZubLabel* label = popup->getTitleLabel()) label->setString(Language::Lang("common_1364"));
    popup->setNameText(Language::Lang("common_1363"), 230.0f);
    if (ZubNode::ZubLabel* label = popup->getMaxLabel()) label->setString(std::to_string(canMakeCnt));
    if (platform::Sprite* goods = popup->getGoodsIcon()) goods->setScale(0.0f);
    popup->setSliderValue(makeCnt);
    popup->drawSliderCount();
    popup->drawExtraCount();
    // The slider takes the current count first and the maximum after it; the extra count is then
    // drawn again to follow the maximum.
    popup->setSliderMaximum(canMakeCnt);
    popup->drawExtraCount();
}

void CellMakingTransMaterial::onClick_MakeCntMinus(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    if (makeCnt > 0) {
        --makeCnt;
        // Reaching 0 erases the entry, so the recipe drops out of the map's size that
        // onClick_Materials compares with the free slots.
        if (makeCnt == 0) {
            if (recipe != nullptr) UserInfo::getInstance().makingCheckMap.erase(recipe);
        } else {
            equipmentPutTheMakingCheckMap(makeCnt);
        }
    }
    countChanged();
}

void CellMakingTransMaterial::onClick_MakeCntPlus(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    if (canMakeCnt < 1) {
        const bool craft = view != nullptr && view->isCraftMode();
        PopupManager::getInstance()->showToastPopup(Language::Lang(craft ? "common_527" : "common_2337"));
        return;
    }
    // canMakeCnt is a total, so min stops the count there: at 4 of 4 a tap keeps 4 and only
    // refreshes.
    makeCnt = std::min(makeCnt + 1, canMakeCnt);
    equipmentPutTheMakingCheckMap(makeCnt);
    countChanged();
}

void CellMakingTransMaterial::onCloseNewEquipMakingPopup() {
    if (view != nullptr) view->show(false);
}

void CellMakingTransMaterial::onClick_Materials(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    const UserInfo& user = UserInfo::getInstance();
    const long long entries = static_cast<long long>(user.makingCheckMap.size());
    const long long capacity = static_cast<long long>(user.inventoryBase) + user.inventoryExtra;
    const long long held = user.getInventoryCount();
    if (held >= capacity || capacity - held == entries) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                    Language::Lang("common_292"), {}, {});
    }
}

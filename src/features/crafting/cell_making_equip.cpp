/*
 * Draws one craftable piece of equipment and lets the player reserve how many to make. create
 * builds the controls, setInfo binds a recipe and its product, and drawInfo then fills the cell,
 * so the draw calls belong after setInfo. A reservation lives in two places, makeCnt for the label
 * and UserInfo's makingCheckMap for the arithmetic, and the tap handlers change both. While the
 * check box is hidden, a tap opens the crafting popup; while it is shown, the same tap selects or
 * clears the recipe.
 */
#include "features/crafting/cell_making_equip.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/e_equipment.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/crafting/lack_of_popups.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/making_cell_controls.h"
#include "features/crafting/making_equip_rules.h"
#include "features/crafting/making_nodes.h"
#include "features/crafting/new_equip_making_popup.h"
#include "net/sound_manager.h"
#include "net/zub_analytics_manager.h"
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

CellMakingEquip* CellMakingEquip::create(LayerMakingEquipment* owner) {
    CellMakingEquip* cell = initialisedNode(new CellMakingEquip);
    if (cell == nullptr) return nullptr;
    cell->view = owner;
    cell->initUI();
    return cell;
}

void CellMakingEquip::initUI() {
    buildFace("", CellItem::CELLITEM_REWARD);
    if (face.mainButton == nullptr) return;

    // The class icon sits on the icon's upper left corner, the check box over the alarm.
    const platform::Size size = face.mainButton->getContentSize();
    platform::Vec2 iconCorner(size.width / 2, size.height * 0.4f + 18);
    if (face.icon != nullptr) {
        // The icon's position is taken as its centre, with three quarters of its content size. An
        // icon of 80 by 80 at (60, 70) counts as 60 by 60, so the corner is (30, 100) and the
        // class icon lands at (26, 104).
        const platform::Size iconSize = face.icon->getContentSize() * 0.75f;
        iconCorner = platform::Vec2(face.icon->getPositionX() - iconSize.width / 2,
                                    face.icon->getPositionY() + iconSize.height / 2);
    }
    classIcon = platform::Sprite::create();
    classIcon->setAnchorPoint({0.0f, 1.0f});
    classIcon->setPosition(iconCorner.x - 4, iconCorner.y + 4);
    face.mainButton->addChild(classIcon, 2);

    const platform::Size alarmSize = face.alarm->getContentSize();
    checkBox = making_nodes::sprite("res/ui/common/common_check_bg_2.png");
    checkBox->setAnchorPoint({1.0f, 1.0f});
    checkBox->setPosition(face.alarm->getPositionX() + alarmSize.width / 2,
                          face.alarm->getPositionY() + alarmSize.height / 2);
    checkBox->setVisible(false);
    face.mainButton->addChild(checkBox, 10);
    checkMark = making_nodes::sprite("res/ui/common/common_quest_complete.png");
    checkMark->setAnchorPoint({0.5f, 0.0f});
    checkMark->setScale(0.3f);
    checkMark->setPosition(checkBox->getContentSize().width * 0.5f, checkBox->getContentSize().height * 0.2f);
    checkMark->setVisible(false);
    // As a child of the box the mark is drawn only while the box is visible, but its own visible
    // flag stays separate and serves as the selected state in onClick_Make.
    checkBox->addChild(checkMark);
}

void CellMakingEquip::setInfo(InfoMaking* making, InfoEquip* made) {
    recipe = making;
    product = made;
    if (recipe != nullptr) setName(ZubUtils::format("CELL_%d", recipe->getResultIdx()));
}

void CellMakingEquip::setScrollView(platform::ScrollView* scrollView) {
    making_cells::setScrollView(face, scrollView, false);
}

void CellMakingEquip::drawInfo(bool withAlarm) {
    if (product == nullptr || recipe == nullptr) return;
    makeCnt = 0;
    drawCanMakeCount();
    if (face.icon != nullptr) face.icon->setInfo(product);
    const std::vector<int> classes = EquipmentTables::GetEquipClass(product->getSubType());
    // Only equipment for exactly one class gets a class icon. With none or several there is no
    // single icon to show, and hiding it also clears what an earlier recipe left.
    if (classes.size() == 1) {
        classIcon->setSpriteFrame(GameManager::GetCharacterClassIconPath(classes.front()));
        classIcon->setVisible(true);
    } else {
        classIcon->setVisible(false);
    }
    if (face.nameLabel != nullptr)
        face.nameLabel->setString(GameManager::GetStringLineSpace(1, product->getName().c_str()));
    face.alarm->setVisible(withAlarm && isCanMake());
}

// Hides the three alternatives first, so at most one of them is visible afterwards: the count box
// when the view shows its make button, the materials button when nothing can be made, otherwise
// the number of possible crafts. A redraw therefore never keeps a control from the previous state.
void CellMakingEquip::drawCanMakeCount() {
    if (face.controls.materialsButton != nullptr) face.controls.materialsButton->setVisible(false);
    if (face.controls.canMakeLabel != nullptr) face.controls.canMakeLabel->setVisible(false);
    face.controls.countBox->setVisible(false);
    if (recipe == nullptr) return;
    if (view != nullptr && view->isVisibleBtnGoMake()) {
        face.controls.countBox->setVisible(true);
        drawMakingCountLb();
        return;
    }
    const int n = getCanMakeCount();
    if (n < 1) {
        const UserInfo& user = UserInfo::getInstance();
        // The inventory test only picks the text on the button; the button appears for whatever
        // reason the count is 0.
        const bool full = user.inventoryBase + user.inventoryExtra == user.getInventoryCount();
        if (face.controls.materialsLabel != nullptr)
            face.controls.materialsLabel->setString(Language::Lang(full ? "common_2756" : "common_2736"));
        if (face.controls.materialsButton != nullptr) face.controls.materialsButton->setVisible(true);
    } else if (face.controls.canMakeLabel != nullptr) {
        face.controls.canMakeLabel->setString(ZubUtils::format(Language::Lang("common_1362").c_str(), n));
        face.controls.canMakeLabel->setVisible(true);
    }
}

void CellMakingEquip::drawMakingCountLb() {
    if (face.controls.countLabel == nullptr) return;
    const bool craft = view != nullptr && view->isCraftMode();
    // In craft mode getCanMakeCount already leaves out what this recipe has reserved, so makeCnt
    // is added back to get the total: with 2 reserved out of 5 it returns 3 and the label reads
    // 2/5. Outside craft mode getCoreEquipCount is the total as it stands.
    const int maximum = craft ? getCanMakeCount() + makeCnt : getCoreEquipCount();
    face.controls.countLabel->setString(ZubUtils::format("%d/%d", makeCnt, maximum));
}

void CellMakingEquip::showMakingCntForCraft() {
    face.controls.countBox->setVisible(true);
    drawMakingCountLb();
}

void CellMakingEquip::showCheckBox() { checkBox->setVisible(true); }

void CellMakingEquip::hideCheckBox() {
    // Hiding the box alone would leave the mark's flag set, and in the next selection onClick_Make
    // would take the cell for selected.
    checkMark->setVisible(false);
    checkBox->setVisible(false);
}

bool CellMakingEquip::isCanMake() const {
    return recipe != nullptr && LayerMakingEquipment::isMakingEquipCheck(recipe);
}

bool CellMakingEquip::isHaveCore() const {
    return recipe != nullptr && making_equip::freePieceCount(*recipe) > 0;
}

int CellMakingEquip::getPriceType() const { return recipe != nullptr ? recipe->getPriceType() : 0; }

int CellMakingEquip::getPrice() const { return recipe != nullptr ? recipe->getPrice() : 0; }

// Takes the tightest of four limits: free inventory slots, goods, stones and main material. With 6
// slots, goods for 40, stones for 12 and material for 1 the answer is 1. The sums run in long long
// so that adding ints cannot overflow before the final cast.
int CellMakingEquip::getCanMakeCount() const {
    if (recipe == nullptr) return 0;
    const UserInfo& user = UserInfo::getInstance();
    long long supply = static_cast<long long>(recipe->getDeliveredCoreCount()) + getCoreEquipCount();
    // Only this recipe's own entry reduces its material. With 2 delivered and 7 injectable pieces,
    // 3 needed per craft and 2 crafts reserved, 9 - 6 leaves 3 pieces.
    const auto mine = user.makingCheckMap.find(recipe);
    if (mine != user.makingCheckMap.end())
        supply -= static_cast<long long>(mine->second) * recipe->getMaterialCount(1);
    const making_equip::Reserved taken = making_equip::reserved();
    const long long capacity = static_cast<long long>(user.inventoryBase) + user.inventoryExtra;
    const long long held = user.getInventoryCount();
    // Reserved crafts come off the free slots too: capacity 120, 110 held and 4 reserved leave 6.
    // max keeps the result at 0 when the reservations exceed the room.
    const long long slots = capacity > held ? std::max(0LL, capacity - taken.crafts - held) : 0;
    const long long goods =
        making_equip::limitOf(making_equip::ownedGoods(*recipe) - taken.goods, recipe->getPrice());
    const long long stones =
        making_equip::limitOf(making_equip::ownedStones(*recipe) - taken.stones, recipe->getExp());
    const long long material = making_equip::limitOf(supply, recipe->getMaterialCount(1));
    return static_cast<int>(std::min({slots, goods, stones, material}));
}

int CellMakingEquip::getCoreEquipCount() const {
    return recipe != nullptr ? making_equip::injectablePieceCount(*recipe) : 0;
}

int CellMakingEquip::getSubPieceOnlyCount() const {
    return recipe != nullptr ? making_equip::subPieceOnlyCount(*recipe) : 0;
}

// The piece's own team check is the one rule; the cell answers by it.
bool CellMakingEquip::isEquipedEquipment(InfoEquip* piece) const {
    return piece != nullptr && piece->isEquipedEquipment();
}

bool CellMakingEquip::isUsingInDeck(InfoEquip* piece, const std::string& text) const {
    return piece != nullptr && piece->isUsingInDeck(text);
}

void CellMakingEquip::equipmentPutTheMakingCheckMap(int count) {
    // Overwrites the entry, so storing 2 and then 5 leaves 5. The key is the recipe pointer, not
    // its result index.
    if (recipe != nullptr) UserInfo::getInstance().makingCheckMap[recipe] = count;
}

void CellMakingEquip::eraseReservation() {
    // Removes the key instead of storing 0, so the recipe no longer counts as an entry of the map.
    if (recipe != nullptr) UserInfo::getInstance().makingCheckMap.erase(recipe);
}

void CellMakingEquip::onClick_Make(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    if (checkBox->isVisible()) {
        if (checkMark->isVisible()) {
            // The entry must go before the label is drawn. In craft mode drawMakingCountLb adds
            // makeCnt to what getCanMakeCount finds free, so with 5 possible crafts this order
            // prints 0/5.
            eraseReservation();
            makeCnt = 0;
            drawMakingCountLb();
            checkMark->setVisible(false);
            if (view != nullptr) view->drawCanMakingCount();
        } else if (view != nullptr && view->isCraftMode()) {
            const int n = getCanMakeCount();
            if (n > 0) {
                openCountPopup("common_1364", "common_1363", n, true);
            } else {
                PopupManager::getInstance()->showToastPopup(Language::Lang("common_527"));
            }
        } else {
            const int n = getCoreEquipCount();
            if (n > 0) {
                openCountPopup("common_2335", "common_2336", n, false);
            } else {
                PopupManager::getInstance()->showToastPopup(Language::Lang("common_2337"));
            }
        }
        return;
    }
    if (view != nullptr) view->hideSortList();
    GameSceneUI* hud = GameSceneUI::getInstance();
    NewEquipMakingPopup* popup = NewEquipMakingPopup::create(recipe, product);
    if (hud == nullptr || popup == nullptr) return;
    // The callback captures this cell, which therefore has to exist when the popup hides.
    popup->setHideCallback([this] { onCloseNewEquipMakingPopup(); });
    hud->addPopup(popup, true);
}

void CellMakingEquip::openCountPopup(const char* title, const char* text, int maximum, bool preset) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    CountPopup* popup = CountPopup::create([this](int count) { countChosen(count); });
    if (hud == nullptr || popup == nullptr) return;
    hud->addPopup(popup, true);
    if (ZubNode::ZubLabel* label = popup->getTitleLabel()) label->setString(Language::Lang(title));
    popup->setNameText(Language::Lang(text), 230.0f);
    if (ZubNode::ZubLabel* label = popup->getMaxLabel()) label->setString(std::to_string(maximum));
    if (platform::Sprite* goods = popup->getGoodsIcon()) goods->setScale(0.0f);
    if (preset) {
        popup->setSliderValue(makeCnt);
        popup->drawSliderCount();
        popup->drawExtraCount();
    }
    popup->setSliderMaximum(maximum);
    popup->drawExtraCount();
}

void CellMakingEquip::countChosen(int count) {
    makeCnt = count;
    drawMakingCountLb();
    // A count of 0 means nothing is selected: the mark goes off and no entry is written to the
    // map, so 0 never becomes a reservation here.
    if (count != 0) {
        checkMark->setVisible(true);
        equipmentPutTheMakingCheckMap(count);
    } else {
        checkMark->setVisible(false);
    }
    if (view != nullptr) view->drawCanMakingCount();
}

void CellMakingEquip::onClick_MakeCntMinus(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    if (makeCnt > 0) {
        --makeCnt;
        // Stepping from 1 to 0 ends the selection just as unchecking does, with the mark off and
        // the entry erased. At 0 a further tap changes nothing but still redraws.
        if (makeCnt == 0) {
            checkMark->setVisible(false);
            eraseReservation();
        } else {
            equipmentPutTheMakingCheckMap(makeCnt);
        }
    }
    drawMakingCountLb();
    if (view != nullptr) view->drawCanMakingCount();
}

void CellMakingEquip::onClick_MakeCntPlus(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    const bool craft = view != nullptr && view->isCraftMode();
    // The two tests differ because getCanMakeCount counts further crafts while getCoreEquipCount
    // gives a total. With room for 5 and 5 reserved the first returns 0; with 3 pieces chosen out
    // of 3 the second compares 3 < 3. Both refuse the next step.
    const bool allowed = craft ? getCanMakeCount() > 0 : makeCnt < getCoreEquipCount();
    if (!allowed) {
        PopupManager::getInstance()->showToastPopup(Language::Lang(craft ? "common_527" : "common_2337"));
        return;
    }
    ++makeCnt;
    checkMark->setVisible(true);
    // Stored before the label is drawn, because drawMakingCountLb reads the map through
    // getCanMakeCount: the third of 5 crafts leaves 2 free, and 2 + 3 prints 3/5.
    equipmentPutTheMakingCheckMap(makeCnt);
    drawMakingCountLb();
    if (view != nullptr) view->drawCanMakingCount();
}

void CellMakingEquip::onCloseNewEquipMakingPopup() {
    if (view != nullptr) view->show(true);
}

void CellMakingEquip::onClick_Materials(platform::Ref*) {
    SoundManager::SoundEffectStart(making_nodes::kButtonSound);
    if (recipe == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    const making_equip::Reserved taken = making_equip::reserved();
    const long long capacity = static_cast<long long>(user.inventoryBase) + user.inventoryExtra;
    const long long held = user.getInventoryCount();
    if (held >= capacity || capacity - held == taken.entries) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON,
                                                    Language::Lang("common_1017"),
                                                    Language::Lang("common_292"), {}, {});
        return;
    }
    const bool relic = product != nullptr && product->isRelic();
    ZubAnalyticsManager::LogEvent(relic ? "m_lack_material_button2" : "m_lack_material_button1", "", 1,
                                  false);
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* popup = hud != nullptr
                      ? dynamic_cast<LackOfMaterialListPopup*>(hud->getPrebuilt("LackOfMaterialListPopup"))
                      : nullptr;
    if (popup == nullptr) return;
    // Each flag asks whether a single craft fails on that resource. Needing 3 pieces with 1
    // delivered and 1 injectable gives 3 > 2, so the core is reported; the other two are reported
    // when not even one more craft is left after the reserved amounts.
    const bool coreMissing =
        recipe->getMaterialCount(1) > recipe->getDeliveredCoreCount() + getCoreEquipCount();
    const bool partsMissing =
        making_equip::limitOf(making_equip::ownedStones(*recipe) - taken.stones, recipe->getExp()) < 1;
    const bool goldMissing =
        making_equip::limitOf(making_equip::ownedGoods(*recipe) - taken.goods, recipe->getPrice()) < 1;
    popup->showPopup(Language::Lang("common_2734"), coreMissing, partsMissing, goldMissing, recipe, product,
                     {});
}

/*
 * Drives the inventory's tabs, its conversion modes and the bottom bar. A tab or mode change sets
 * currentTab or conversionMode and then redraws; drawBottom decides which buttons show, and
 * drawList fills the grid and calls drawBottom again at its end. Whether a conversion is running
 * is read from the cancel button's visibility, so drawBottom has to come before drawList when a
 * mode starts. Checks on the core boxes are likewise kept in the nodes. Showing the layer redraws
 * the tab; hiding it undoes an outside filter and clears new marks.
 */
#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "features/equipment/filter_popup.h"
#include "features/inventory/auto_conversion_popup.h"
#include "features/inventory/inventory_buy_popup.h"
#include "features/inventory/layer_inven.h"
#include "features/inventory/layer_inven_parts.h"
#include "net/messages/loading/data_loading_manager.h"
#include "net/messages/packet_manager_equipment.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

constexpr int kAutoConversionLock = 21;
constexpr int kInvenBottomMenu = 3;

const InfoContentLock* autoConversionLock() {
    return GameManager::getInstance().guide().GetInfoContentLock(kAutoConversionLock);
}

int invenSetting(E_SETTING setting) { return GameManager::GetSettingInt(setting); }

void showInvenNode(platform::Node* node, bool show) {
    if (node) node->setVisible(show);
}

}  // namespace

// The inventory type the tab lists, one less than its number: tab 3 lists type 2. The equipment
// tab gives -1, and drawList does not use the value there.
int LayerInven::isMenuType() const { return currentTab >= TAB_ITEM && currentTab <= TAB_ITEM2 ? currentTab - 1 : -1; }

// The state follows the button, not conversionMode, and changes when drawBottom or hideMenuLayer
// touches it. A missing button reads as no conversion.
bool LayerInven::conversionOn() const { return nodes.cancelButton && nodes.cancelButton->isVisible(); }

// Puts the tabs, lists and filter buttons back to their resting state, then lights the current
// tab. It ends any conversion mode, and the bottom bar follows through drawList.
void LayerInven::drawTapInfo() {
    for (int j = 0; j < kTabs; ++j) {
        if (ZubNode::ZubSpriteButton* button = nodes.tabButtons[j]) button->setTexture(inven_parts::kTabOff, inven_parts::kTabOn);
        if (nodes.tabLabels[j]) nodes.tabLabels[j]->setColor(inven_parts::kDimmedText);
        showInvenNode(nodes.scrollViews[j], false);
        showInvenNode(nodes.tabNodes[j], false);
    }
    conversionMode = MODE_NONE;
    const bool filtered = currentTab == TAB_EQUIP || currentTab == TAB_DATACHIP;
    showInvenNode(nodes.filterButton, filtered);
    // A first guess for the data chip tab: drawList then hides the button again if its filter is
    // clear.
    showInvenNode(nodes.clearFilterButton, filtered);
    showInvenNode(nodes.sortButton, filtered);
    if (!filtered) showInvenNode(nodes.autoConversionButton, false);

    if (nodes.autoConversionButton) {
        const bool open = ContentLocks::CheckContentLock(autoConversionLock());
        // The dot invites the player to switch auto conversion on: it shows while the feature is
        // unlocked but not in use. A locked feature has a grey button and no dot.
        showInvenNode(nodes.autoConversionAlarm, open && !GameManager::IsAutoConversion());
        nodes.autoConversionButton->setColor(open ? platform::Color3B::WHITE : platform::Color3B::GRAY);
    }

    // currentTab indexes the node arrays below, so a value outside them lights nothing.
    if (currentTab >= 0 && currentTab < kTabs) {
        showInvenNode(nodes.scrollViews[currentTab], true);
        showInvenNode(nodes.tabNodes[currentTab], true);
        // Both textures are the lit one, so the open tab looks the same when pressed.
        if (ZubNode::ZubSpriteButton* button = nodes.tabButtons[currentTab]) button->setTexture(inven_parts::kTabOn, inven_parts::kTabOn);
        if (nodes.tabLabels[currentTab]) nodes.tabLabels[currentTab]->setColor(inven_parts::kLightText);
    }
    drawList();
    // The server's count is asked only once the login load has read the pieces.
    if (currentTab == TAB_EQUIP && DataLoadingManager::getInstance()->getIsComplete()) {
        // The reply needs no step here, hence the empty callback.
        PacketManager::Equipment::readUserEquipmentCount([](const char*) {});
    }
}

// The cancel comes last because drawTapInfo resets the mode while the cancel button may still be
// visible, and its list would then hold pieces alone. The cancel hides the button through
// drawBottom and draws the full list.
void LayerInven::onClick_Tap(ZubNode::ZubButtonItem* sender) {
    if (!sender || sender->getTag() == currentTab) return;
    currentTab = sender->getTag();
    drawTapInfo();
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    onClick_SelectCancel(nullptr);
}

// Hides the check marks and the summary of one mode. Boxes or children that were not built are
// passed over.
void LayerInven::uncheckCoreBoxes(int mode) {
    showInvenNode(mode == MODE_PIECE ? nodes.pieceCoreSummary : nodes.componentCoreSummary, false);
    for (ZubNode::ZubSpriteButton* box : mode == MODE_PIECE ? nodes.pieceCoreBoxes : nodes.componentCoreBoxes) {
        if (!box) continue;
        if (platform::Node* bg = box->getChildByName("spSelectBg")) {
            if (platform::Node* check = bg->getChildByName("spSelect")) check->setVisible(false);
        }
    }
}

// Reads the mark that onClick_CoreCheck toggles; a missing box or child counts as unchecked. The
// caller must pass a box from 0 to kCoreBoxes - 1, and a mode other than MODE_PIECE reads the
// component boxes.
bool LayerInven::coreBoxChecked(int mode, int box) const {
    const auto& boxes = mode == MODE_PIECE ? nodes.pieceCoreBoxes : nodes.componentCoreBoxes;
    const ZubNode::ZubSpriteButton* button = boxes[static_cast<std::size_t>(box)];
    if (!button) return false;
    const platform::Node* bg = button->getChildByName("spSelectBg");
    const platform::Node* check = bg ? bg->getChildByName("spSelect") : nullptr;
    return check && check->isVisible();
}

void LayerInven::onClick_ConvertToPieceMode(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    conversionMode = MODE_PIECE;
    pieceCoreList.clear();
    uncheckCoreBoxes(MODE_PIECE);
    // Shows the cancel button first, so that drawList sees a running conversion.
    drawBottom();
    drawList();
}

// Shared start of the component and material modes. The mode is set first because drawExpResult
// and drawBottom branch on it, and pickedItems is emptied before drawExpResult so that the item
// tab's totals start at 0.
void LayerInven::enterConversionMode(int mode) {
    conversionMode = mode;
    componentCoreList.clear();
    pickedItems.clear();
    spareRecords.clear();
    uncheckCoreBoxes(MODE_COMPONENT);
    drawExpResult();
    drawBottom();
    drawList();
}

void LayerInven::onClick_ConvertToComponentMode(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    enterConversionMode(MODE_COMPONENT);
}

void LayerInven::onClick_ConvertToTrMatMode(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    enterConversionMode(MODE_TR_MAT);
}

// Also called from code with a null sender, as the common way back to the resting state after a
// sale, a tab change or a new sort. The button sound plays in those cases too.
void LayerInven::onClick_SelectCancel(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    conversionMode = MODE_NONE;
    drawBottom();
    drawList();
    showInvenNode(nodes.pricePanel, false);
    showInvenNode(nodes.feedPanel, false);
}

void LayerInven::onClick_ConvertToPiece(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    convertToPiece();
}

void LayerInven::onClick_ConvertToComponent(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    convertToComponent();
}

void LayerInven::onClick_ConvertToTrMat(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    // The rewards popup is shared, so it is emptied before the conversion starts and entries of an
    // earlier run do not mix with the new ones.
    if (RewardPopup* rewards = RewardPopup::shared()) rewards->clearList();
    pendSelectedPieces();
    convertToTrMat();
}

void LayerInven::onClick_AutoConversion(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    const InfoContentLock* lock = autoConversionLock();
    // Tests the same lock that greys the button in drawTapInfo. The button can still be tapped
    // when locked, and the toast then tells why.
    if (!ContentLocks::CheckContentLock(lock)) {
        PopupManager::getInstance()->showToastPopup(GameManager::GetContentLockMsg(lock));
        return;
    }
    // The tab is redrawn through the callback, which brings the alarm dot in line with the new
    // setting.
    if (AutoConversionPopup* popup = AutoConversionPopup::shared()) popup->showPopup([this] { drawTapInfo(); });
}

void LayerInven::onClick_BuyInvenCount(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->addPopup(InventoryBuyPopup::create(), true);
}

void LayerInven::onClick_Filter(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    if (currentTab != TAB_EQUIP && currentTab != TAB_DATACHIP) return;
    // The two tabs use separate filter slots, so a filter set on one does not touch the other.
    FilterPopup* filter = FilterPopup::shared(currentTab == TAB_EQUIP ? FilterPopup::kInventorySlot
                                                                      : FilterPopup::kInventoryListSlot);
    if (filter) filter->showPopup();
}

void LayerInven::onClick_ClearFilter(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    // The item tabs have no filter to clear; their grid is redrawn all the same.
    if (currentTab == TAB_EQUIP || currentTab == TAB_DATACHIP) {
        FilterPopup* filter = FilterPopup::shared(currentTab == TAB_EQUIP ? FilterPopup::kInventorySlot
                                                                          : FilterPopup::kInventoryListSlot);
        if (filter) filter->clearFilter();
    }
    drawList();
}

// Bounds and mode are tested before the arrays are indexed, since a mode other than MODE_PIECE
// would otherwise fall to the component boxes. The mark is flipped before applyCoreToggles, so
// coreBoxChecked already gives the new state by then.
void LayerInven::onClick_CoreCheck(int mode, int box) {
    if (box < 0 || box >= kCoreBoxes || (mode != MODE_PIECE && mode != MODE_COMPONENT)) return;
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    const auto& boxes = mode == MODE_PIECE ? nodes.pieceCoreBoxes : nodes.componentCoreBoxes;
    if (ZubNode::ZubSpriteButton* button = boxes[static_cast<std::size_t>(box)]) {
        platform::Node* bg = button->getChildByName("spSelectBg");
        if (platform::Node* check = bg ? bg->getChildByName("spSelect") : nullptr) check->setVisible(!check->isVisible());
    }
    applyCoreToggles(mode);
}

// Hides the whole bar and then shows what the mode and tab need, so a mode lists just its own
// nodes. The cancel button is not in the hidden group: the modes set it themselves, and
// conversionOn depends on that. Nodes that were not built are skipped by showInvenNode.
void LayerInven::drawBottom() {
    UserInfo& user = UserInfo::getInstance();
    if (nodes.countLabel) {
        const int held = user.getInventoryCount();
        // With 120 pieces held, a base of 200 and 50 extra places, the label reads \"120 / 250\",
        // and the held number is then recoloured.
        nodes.countLabel->setString(ZubUtils::format("%d / %d", held, user.inventoryBase + user.inventoryExtra));
        ZubUtils::ChangeLabel(nodes.countLabel, ZubUtils::toString(held), inven_parts::kHighlight, false, true);
    }
    // The casts give the braced list one element type, which the range loop needs to deduce it.
    for (platform::Node* node :
         {static_cast<platform::Node*>(nodes.autoConversionButton), static_cast<platform::Node*>(nodes.countBox),
          static_cast<platform::Node*>(nodes.pricePanel), static_cast<platform::Node*>(nodes.feedPanel),
          static_cast<platform::Node*>(nodes.plusButton), static_cast<platform::Node*>(nodes.pieceModeButton),
          static_cast<platform::Node*>(nodes.componentModeButton), static_cast<platform::Node*>(nodes.trMatModeButton),
          static_cast<platform::Node*>(nodes.convertPieceButton), static_cast<platform::Node*>(nodes.convertComponentButton),
          static_cast<platform::Node*>(nodes.convertTrMatButton), static_cast<platform::Node*>(nodes.selectAllButton),
          nodes.priceGold, static_cast<platform::Node*>(nodes.priceLabel), static_cast<platform::Node*>(nodes.pieceCoreNote),
          static_cast<platform::Node*>(nodes.componentCoreNote)}) {
        showInvenNode(node, false);
    }
    for (auto* button : nodes.gradeButtons) showInvenNode(button, false);
    for (auto* box : nodes.pieceCoreBoxes) showInvenNode(box, false);
    for (auto* box : nodes.componentCoreBoxes) showInvenNode(box, false);

    const auto placeLeftOf = [](platform::Node* right, platform::Node* left) {
        // Leaves a gap of 10 and counts the left node's own width: a right node at 600 and a width
        // of 150 give 440.
        if (right && left) left->setPositionX(right->getPositionX() - left->getContentSize().width - 10.0f);
    };
    switch (conversionMode) {
        case MODE_NONE:
            if (currentTab == TAB_ITEM) {
                showInvenNode(nodes.autoConversionButton, true);
                showInvenNode(nodes.componentModeButton, true);
                // The component button is shared by two tabs and moves with them: beside the auto
                // conversion button here, beside the piece button on the equipment tab. It has to
                // be placed again on each draw.
                placeLeftOf(nodes.autoConversionButton, nodes.componentModeButton);
            } else if (currentTab == TAB_EQUIP) {
                for (platform::Node* node : {static_cast<platform::Node*>(nodes.autoConversionButton),
                                             static_cast<platform::Node*>(nodes.pieceModeButton),
                                             static_cast<platform::Node*>(nodes.componentModeButton),
                                             static_cast<platform::Node*>(nodes.trMatModeButton)}) {
                    showInvenNode(node, true);
                }
                placeLeftOf(nodes.pieceModeButton, nodes.componentModeButton);
            }
            showInvenNode(nodes.cancelButton, false);
            showInvenNode(nodes.countBox, true);
            showInvenNode(nodes.plusButton, true);
            break;
        case MODE_PIECE:
            showInvenNode(nodes.cancelButton, true);
            showInvenNode(nodes.convertPieceButton, true);
            for (auto* box : nodes.pieceCoreBoxes) showInvenNode(box, true);
            if (nodes.priceText) nodes.priceText->setString(Language::Lang("common_268"));
            break;
        case MODE_COMPONENT:
            showInvenNode(nodes.feedPanel, true);
            showInvenNode(nodes.cancelButton, true);
            showInvenNode(nodes.convertComponentButton, true);
            // Core boxes belong to pieces, so the item tab converts without them.
            if (currentTab == TAB_EQUIP) {
                for (auto* box : nodes.componentCoreBoxes) showInvenNode(box, true);
            }
            break;
        case MODE_TR_MAT:
            showInvenNode(nodes.feedPanel, true);
            showInvenNode(nodes.cancelButton, true);
            showInvenNode(nodes.convertTrMatButton, true);
            break;
        default: break;
    }
    // The panel was hidden above, so it is visible here just when the mode has shown it again. Its
    // two groups exclude each other: materials in MODE_TR_MAT, experience otherwise.
    if (nodes.feedPanel && nodes.feedPanel->isVisible()) {
        showInvenNode(nodes.feedTrMatGroup, conversionMode == MODE_TR_MAT);
        showInvenNode(nodes.feedPartsGroup, conversionMode != MODE_TR_MAT);
    }
    // The advert button stays while extra places are below the maximum: at a maximum of 50, 49
    // extra places show it and 50 hide it.
    showInvenNode(nodes.adButton, currentTab == TAB_ITEM2 &&
                                 user.inventoryExtra < invenSetting(E_SETTING::ADS_INVENTORY_MAXIMUM));
}

namespace {

// Both ends of the index range and the level count as usable: a box that asks for level 30 opens
// at account level 30. The level comes from the item table, and an index without a record there is
// not usable.
bool invenBundleBoxUsable(const InfoItem& item, int accountLevel) {
    const int low = invenSetting(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MIN);
    const int high = invenSetting(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MAX);
    if (item.getIdx() < low || item.getIdx() > high) return false;
    const InfoItem* record = GameManager::getInstance().equipment().GetItemInfo(item.getIdx());
    return record && record->getUseConditionLv() <= accountLevel;
}

}  // namespace

bool LayerInven::bundleBoxUsable(const InfoItem& item) {
    return invenBundleBoxUsable(item, UserInfo::getInstance().getAccountLevel());
}

// Raises or clears the tab alarm and the bottom menu alarm together. A new item is judged by its
// type, other items by being held and usable as a bundle box. An empty inventory clears both
// alarms.
void LayerInven::setLayerInvenAlarms() {
    bool matched = false;
    for (InfoItem* item : UserInfo::getInstance().getItem().records()) {
        if (item->getNew()) {
            matched = item->getInvenType() == 2 && item->getType() == 4;
        } else {
            matched = item->getCount() > 0 && bundleBoxUsable(*item);
        }
        // Stops at the first match, because the next item would overwrite the result.
        if (matched) break;
    }
    showInvenNode(nodes.tabAlarms[TAB_ITEM2], matched);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setBottomAlarm(kInvenBottomMenu, matched);
}

void LayerInven::showMenuLayer() {
    MenuLayer::showMenuLayer();
    drawTapInfo();
}

void LayerInven::hideMenuLayer() {
    MenuLayer::hideMenuLayer();
    // Takes back the narrowed filter of showEquipmentConvertMode; without this the player would
    // find it on the next visit. The flag is dropped first, so it happens once.
    if (outsideConversion) {
        outsideConversion = false;
        if (FilterPopup* filter = FilterPopup::shared(FilterPopup::kInventorySlot)) filter->recoveryAllEquipFilterdInfo();
    }
    showInvenNode(nodes.cancelButton, false);
    showInvenNode(nodes.convertComponentButton, false);
    showInvenNode(nodes.convertTrMatButton, false);
    clearDrawnMarks();
}

// The marks of what the player has now seen in the lists.
void LayerInven::clearDrawnMarks() {
    // The flags are set when a list is drawn, so marks on a tab that was not opened survive.
    if (equipTabDrawn) {
        for (CellItem* cell : equipCells) {
            if (InfoEquip* piece = cell->getInfoEquip()) piece->setNew(false);
        }
        equipTabDrawn = false;
    }
    if (fourthTabDrawn) {
        for (CellItem* cell : item2Cells) {
            // Hidden cells are leftovers of a longer list and may point to items that were not on
            // show, so their marks stay.
            if (InfoItem* item = cell->getInfoItem(); item && cell->isVisible()) item->setNew(false);
        }
        fourthTabDrawn = false;
    }
}

// Opens the equipment tab straight in component conversion for a caller outside the inventory. For
// parts or relics it narrows the filter to that kind and sets outsideConversion, which
// hideMenuLayer uses to restore the filter. Other types leave the filter as it is.
void LayerInven::showEquipmentConvertMode(E_CONVERSION_EQUIP_TYPE type) {
    currentTab = TAB_EQUIP;
    drawTapInfo();
    outsideConversion = false;
    if (type == CONVERT_PARTS || type == CONVERT_RELIC) {
        outsideConversion = true;
        if (FilterPopup* filter = FilterPopup::shared(FilterPopup::kInventorySlot)) {
            // The sections exist only after a first show.
            filter->showPopup();
            filter->hidePopup();
            if (type == CONVERT_PARTS) filter->selectOnlyFilterEquipmentParts();
            else filter->selectOnlyFilterRelicParts();
        }
    }
    // Has to precede enterConversionMode, since a cancel afterwards would set the mode back to
    // MODE_NONE.
    onClick_SelectCancel(nullptr);
    enterConversionMode(MODE_COMPONENT);
}

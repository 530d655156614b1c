/*
 * Shows one reward or held item in a popup whose nodes are reused between showings. Both showPopup
 * overloads store what to show in reward and kind, then call drawInfo. That hides the optional
 * nodes, lets redrawPopupSize set the size and default positions, and picks a drawing method by
 * reward type, which turns on what it needs. The base showPopup has to run before the nodes are
 * touched, as they are null before the first show.
 */
#include "ui/popups/resource_popup.h"

#include <initializer_list>
#include <new>

#include "data/e_setting.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cells/grade_star.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

constexpr int kInfoPortraitTrigger = 1032;
constexpr int kInfoCurrencyBadge = 3;
constexpr int kInfoCurrencyTicket = 4;
constexpr int kInfoBadgeItem = 402;
constexpr int kInfoTicketItem = 401;
constexpr int kInfoRewardRelic = 15;
const platform::Size kInfoPanel(660.0f, 780.0f);
const platform::Size kInfoTallPanel(660.0f, 1060.0f);
const platform::Size kInfoBottom(540.0f, 236.0f);
const platform::Size kInfoTallBottom(540.0f, 180.0f);
const platform::Color3B kInfoLight(247, 245, 235);
const platform::Color3B kInfoRewardGreen(172, 244, 88);

// Accepts null, so the lists passed to hideNodes may hold nodes that were not created.
void hideNode(platform::Node* node) {
    if (node) node->setVisible(false);
}

void hideNodes(std::initializer_list<platform::Node*> list) {
    for (platform::Node* node : list) hideNode(node);
}

}  // namespace

ResourcePopup* ResourcePopup::create() { return initSharedPopup(new (std::nothrow) ResourcePopup); }

ResourcePopup* ResourcePopup::shared() { return hudSharedPopup<ResourcePopup>(); }

// Copies the held item into a StructReward, so that items and rewards share one drawing path. With
// a null item the popup does not open and the stored reward stays as it was.
void ResourcePopup::showPopup(InfoItem* item, bool withActions) {
    if (!item) {
        PopupManager::getInstance()->showToastPopup(Language::Lang("common_981"));
        return;
    }
    PopupBase::showPopup();
    if (!nodes.panel) return;
    // Cleared only once the panel is known to exist, so an item that could not be drawn keeps its
    // new mark.
    item->setNew(false);
    StructReward shown;
    shown.type = reward_kind::kItem;
    shown.index = item->getIdx();
    shown.count = static_cast<int>(UserInfo::getInstance().getItemCount(item->getIdx()));
    shown.price = item->getPrice();
    shown.gainItemType = item->getGainItemType();
    shown.gainItemIdx = item->getGainItemIdx();
    shown.useConditionLv = item->getUseConditionLv();
    reward = shown;
    kind = CellItem::CELLITEM_OWNED;
    passNoteAsked = false;
    // Clears what an earlier showing may have stored, so its box choice is not carried over to
    // this item.
    storedChoiceIdx = 0;
    storedBoxIdx = 0;
    hideNode(nodes.passNote);
    drawInfo(withActions);
}

void ResourcePopup::showPopup(const StructReward& shown, CellItem::E_CELLITEMTYPE shownKind, bool passNote) {
    // Tested before the base call, so an empty reward neither opens the popup nor replaces the
    // stored one.
    if (shown.type == reward_kind::kNone) return;
    PopupBase::showPopup();
    if (!nodes.panel) return;
    reward = shown;
    kind = shownKind;
    passNoteAsked = passNote;
    // The arena badge and ticket show as the items behind them.
    if (reward.type == 1 && (reward.index == kInfoCurrencyBadge || reward.index == kInfoCurrencyTicket)) {
        reward.index = reward.index == kInfoCurrencyBadge ? kInfoBadgeItem : kInfoTicketItem;
        reward.type = reward_kind::kItem;
    }
    storedChoiceIdx = 0;
    storedBoxIdx = 0;
    if (nodes.passNote) nodes.passNote->setVisible(passNote && !UserInfo::getInstance().getIsBuyPass());
    drawInfo(false);
}

void ResourcePopup::hidePopup() {
    PopupBase::hidePopup();
    if (GameScene* scene = GameScene::getInstance())
        scene->checkPortraitCondition(kInfoPortraitTrigger, 0, 0);
}

void ResourcePopup::removePopup() { PopupBase::removePopup(); }

void ResourcePopup::drawInfo(bool withActions) {
    if (!nodes.panel) return;
    // The drawing methods below show only what they need, so a node missing from this list could
    // stay visible from the previous reward.
    hideNodes({nodes.levelLabel, nodes.classBadge, nodes.gradeFlag, nodes.gradeStars, nodes.chipFrame,
               nodes.cornerMark, nodes.countDivider, nodes.lowerCaption, nodes.upperCaption, nodes.lowerValue,
               nodes.upperValue, nodes.confirm, nodes.map, nodes.sell, nodes.use, nodes.useFast,
               nodes.openChain, nodes.recommend, nodes.probability});
    nodes.actionBar->setVisible(withActions);
    if (nodes.description) nodes.description->setVisible(true);
    // Enabled again here, so a disabled state left by an earlier draw does not stick to the next
    // item.
    if (nodes.use) nodes.use->setEnabled(true);
    if (nodes.useFast) nodes.useFast->setEnabled(true);
    // Comes before the switch, because it resets positions and hides the reward panel; run
    // afterwards it would undo what a drawing method had set.
    redrawPopupSize();
    switch (reward.type) {
        case 1:
            drawGoodsInfo();
            break;
        case reward_kind::kHeroPiece:
            drawPieceInfo();
            break;
        case reward_kind::kItem:
            drawItemInfo(withActions);
            break;
        case 6:
            drawPetInfo();
            break;
        case 11:
            drawRandomEquipInfo();
            break;
        case kInfoRewardRelic:
            drawRandomRelicInfo();
            break;
        case 17:
            drawZuvuvorInfo();
            break;
        default:
            drawCommonInfo();
            break;
    }
}

bool ResourcePopup::isLevelBundleBox() const {
    const auto lowest = GameManager::GetSettingInt(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MIN);
    const auto highest = GameManager::GetSettingInt(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MAX);
    // Both ends count as inside. The type is checked too, since the same number under another type
    // does not mean this item.
    return reward.type == reward_kind::kItem && reward.index >= lowest && reward.index <= highest;
}

void ResourcePopup::redrawPopupSize() {
    platform::Node* rewardPanel = nodes.panel->getChildByName("REWARD_BG");
    platform::Node* bottom = nodes.panel->getChildByName("BOTTOM_BG");
    if (isLevelBundleBox()) {
        // The reward panel keeps its visibility: the bundle drawing shows it.
        nodes.panel->setContentSize(kInfoTallPanel);
        bottom->setContentSize(kInfoTallBottom);
    } else {
        nodes.panel->setContentSize(kInfoPanel);
        bottom->setContentSize(kInfoBottom);
        rewardPanel->setVisible(false);
    }
    const platform::Size size = nodes.panel->getContentSize();
    if (platform::Node* close = nodes.panel->getChildByName("CLOSE")) {
        // Half the button's size is taken off each side, which puts it flush in the panel's top
        // right corner at either panel size.
        const platform::Size half = close->getContentSize() / 2.0f;
        close->setPosition(size.width - half.width, size.height - half.height);
    }
    // Title and line hang from the top edge: the 780 panel puts them at 700 and 660, the 1060
    // panel at 980 and 940.
    if (nodes.titleLabel) nodes.titleLabel->setPosition(size.width * 0.5f, size.height - 80.0f);
    platform::Node* line = nodes.panel->getChildByName("LINE");
    line->setPosition(size.width * 0.5f, size.height - 120.0f);
    // The texture is chosen before the frame is placed, because the position uses the frame's
    // height. A frame 160 high under a line at 660 is centred at 660 - 80 - 25 = 555.
    nodes.iconFrame->setTexture(reward.type == kInfoRewardRelic ? "res/ui/equip/relic_icon_bg_0.png"
                                                                : "res/ui/common/common_icon_bg_8.png");
    nodes.iconFrame->setPosition(
        size.width * 0.5f, line->getPositionY() - nodes.iconFrame->getContentSize().height / 2.0f - 25.0f);
    rewardPanel->setPosition(size.width * 0.5f, 390.0f);
    bottom->setPosition(size.width * 0.5f, 194.0f);

    const float bottomHeight = bottom->getContentSize().height;
    // These positions are inside the bottom panel, where 270 is half of its 540 width. The
    // description is centred at about 153 in the normal panel and 117 in the tall one.
    if (nodes.description) nodes.description->setPosition(270.0f, bottomHeight * 0.65f);
    nodes.countDivider->setPosition(270.0f, 50.0f);
    for (platform::Node* row : {nodes.lowerCaption, nodes.lowerValue}) {
        if (row) row->setPositionY(30.0f);
    }
    for (platform::Node* row : {nodes.upperCaption, nodes.upperValue}) {
        if (row) row->setPositionY(75.0f);
    }
    if (nodes.confirm) nodes.confirm->setPosition(size.width * 0.5f, 117.0f);
    for (TextButton* button : {nodes.use, nodes.useFast, nodes.sell}) {
        if (!button) continue;
        // All three buttons get the same spot here, so showing more than one needs a later step to
        // spread them out.
        button->setPosition(0.0f, 117.0f);
        button->setTextureSize(platform::Size(230.0f, button->getContentSize().height));
        // The label is centred again after the resize: a width of 230 puts it at x 115, raised by
        // 6 from the middle.
        if (button->label)
            button->label->setPosition(button->getContentSize().width * 0.5f,
                                       button->getContentSize().height * 0.5f + 6.0f);
    }
}

// Fills one or two count rows. An owned item uses only the lower row, for the held amount. Any
// other kind puts the cell's own amount in the lower row and the held amount above it.
void ResourcePopup::drawItemDescription(const std::string& held) {
    for (platform::Node* node :
         std::initializer_list<platform::Node*>{nodes.countDivider, nodes.lowerCaption, nodes.lowerValue}) {
        if (node) node->setVisible(true);
    }
    if (!nodes.lowerCaption || !nodes.lowerValue) return;
    if (kind == CellItem::CELLITEM_OWNED) {
        nodes.lowerCaption->setString(Language::Lang("common_765"));
        nodes.lowerValue->setString(held);
        nodes.lowerValue->setColor(kInfoLight);
        return;
    }
    std::string count = std::to_string(reward.count);
    // Groups the digits in threes, so 1234567 is shown as 1,234,567.
    count = ZubUtils::addCommaToString(count, 3, ',');
    const bool isReward = kind == CellItem::CELLITEM_REWARD;
    nodes.lowerCaption->setString(Language::Lang(isReward ? "common_1808" : "common_1676"));
    nodes.lowerValue->setString(count);
    // The colour is set on each path, because the label is reused and would otherwise keep the
    // colour of the last reward.
    nodes.lowerValue->setColor(isReward ? kInfoRewardGreen : kInfoLight);
    if (nodes.upperCaption && nodes.upperValue) {
        nodes.upperCaption->setVisible(true);
        nodes.upperValue->setVisible(true);
        nodes.upperCaption->setString(Language::Lang("common_765"));
        nodes.upperValue->setString(held);
    }
}

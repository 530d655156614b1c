/*
 * Collects converted amounts in per-group counters and shows them together as a toast of icon rows
 * that fades in and out. The add methods may run many times before a show, each choosing a group
 * from its kind number; the show sizes the panel by the number of rows, draws them and clears the
 * counters. The panel, title and empty content layer have to be built on the toast layer before
 * the first show, which finds them again by tag.
 */
#include <limits>

#include "platform/actions/actions.h"
#include "platform/core/color.h"
#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/scene/layer.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/toast_popup_parts.h"

namespace {

using toast_popup::kConversionContentTag;
using toast_popup::kConversionPanelTag;
using toast_popup::kConversionTitleTag;

constexpr float kIdleHeight = 250.0f;
constexpr float kRowHeight = 100.0f;
constexpr float kSlotSpacing = 110.0f;
constexpr float kPartPieceScale = 0.55f;
constexpr const char* kSlotImage = "res/ui/common/common_icon_bg_8.png";
constexpr const char* kArrowImage = "res/ui/common/common_arrow_4.png";

// The pictures of one group's rows.
struct GroupIcons {
    const char* piece;
    const char* pieceResult;
    const char* partItem;
    const char* partResult;
};
// Indexed with GROUP_A and GROUP_B, so the entries have to stay in the order of those constants.
constexpr GroupIcons kGroupIcons[] = {
    {"res/icon/equip/equip_1.png", "res/icon/item/item_264.png", "res/icon/item/item_265.png",
     "res/icon/item/item_501.png"},
    {"res/icon/equip/equip_2.png", "res/icon/item/item_266.png", "res/icon/item/item_267.png",
     "res/icon/item/item_502.png"},
};

// Amounts come from server replies; a sum past the int range stays at its end.
void add(int& counter, int amount) {
    // The limit is tested by subtraction because adding first would already overflow, which is
    // undefined for int. With 32-bit int, a counter of 2147483600 and an amount of 100 compare
    // 2147483600 with 2147483547, so the counter stops at 2147483647.
    if (amount > 0 && counter > std::numeric_limits<int>::max() - amount) {
        counter = std::numeric_limits<int>::max();
    } else if (amount < 0 && counter < std::numeric_limits<int>::min() - amount) {
        counter = std::numeric_limits<int>::min();
    } else {
        counter += amount;
    }
}

void addSlot(platform::Node* content, float x, float y, const char* icon, int count, float scale) {
    platform::Sprite* slot = toast_popup::createSprite(kSlotImage);
    // Opacity has to cascade through each level from the panel down, or the slot and its contents
    // would not follow the panel's fade.
    slot->setCascadeOpacityEnabled(true);
    slot->setPosition(x, y);
    slot->setScale(scale);
    content->addChild(slot);
    platform::Sprite* picture = toast_popup::createSprite(icon);
    picture->setScale(2.0f);
    toast_popup::centreIn(picture, slot);
    slot->addChild(picture);
    if (ZubNode::ZubLabel* label = toast_popup::createLabel(ZubUtils::format("%d", count), 20.0f, 0.0f)) {
        label->setAlignment(platform::TextHAlignment::RIGHT);
        label->setAnchorPoint(platform::Vec2(1.0f, 0.5f));
        label->setPosition(slot->getContentSize().width * 0.9f, 40.0f);
        label->setScale(2.0f);
        label->setCascadeOpacityEnabled(true);
        slot->addChild(label);
    }
}

void addArrow(platform::Node* content, float x, float y) {
    platform::Sprite* arrow = toast_popup::createSprite(kArrowImage);
    arrow->setPosition(x, y);
    content->addChild(arrow);
}

}  // namespace

void PopupManager::initToastAutoConversionPopup() {
    const platform::Size& size = toastLayer->getContentSize();
    platform::Scale9Sprite* panel = platform::Scale9Sprite::create(toast_popup::kToastImage);
    if (!panel) {
        platform::reportMissing(platform::ResourceKind::Picture, toast_popup::kToastImage, std::string("toast: no image \"") + toast_popup::kToastImage + "\"");
        panel = platform::Scale9Sprite::create();
    }
    // Anchored at its top edge, so the panel grows downwards when the show gives it more rows.
    panel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    panel->setPosition(size.width * 0.5f, size.height * 0.7f);
    panel->setContentSize(platform::Size(panel->getContentSize().width, kIdleHeight));
    panel->setCascadeOpacityEnabled(true);
    panel->setOpacity(0);
    toastLayer->addChild(panel, 0, kConversionPanelTag);
    const platform::Size& panelSize = panel->getContentSize();

    // The markup colour of the words the text highlights.
    const platform::Color3B& green = platform::Color3B::GREEN;
    // Each component is padded to three digits, so the string has nine digits whatever the colour;
    // a component of 5 becomes 005.
    const std::string colour = ZubUtils::format("%03d%03d%03d", static_cast<int>(green.r),
                                                static_cast<int>(green.g), static_cast<int>(green.b));
    const std::string title = ZubUtils::format(Language::Lang("common_2277").c_str(), colour);
    if (ZubNode::ZubLabel* label = toast_popup::createLabel("", 30.0f, size.width * 0.9f)) {
        label->setBBCode(true);
        label->setMaxScaleWidth(panelSize.width - 80.0f);
        label->setString(title);
        label->setPosition(panelSize.width * 0.5f, panelSize.height - 30.0f);
        panel->addChild(label, 0, kConversionTitleTag);
    }

    platform::Layer* content = platform::Layer::create();
    content->setCascadeOpacityEnabled(true);
    content->setContentSize(panelSize);
    panel->addChild(content, 0, kConversionContentTag);
}

void PopupManager::addPieceCnt(int kind, int amount) {
    // One piece in gives one piece out, so both counters take the same amount; kinds 222 and 225
    // belong to group B, all others to group A.
    ConversionCounts& counts = conversionCounts[kind == 222 || kind == 225 ? GROUP_B : GROUP_A];
    add(counts.piecesIn, amount);
    add(counts.piecesOut, amount);
}

void PopupManager::addPartItemCnt(int kind, int amount) {
    // Group A takes 201, 202 and 208 to 215; 203 to 207 and anything else fall to group B.
    const bool groupA = kind == 201 || kind == 202 || (kind >= 208 && kind <= 215);
    add(conversionCounts[groupA ? GROUP_A : GROUP_B].partItems, amount);
}

void PopupManager::addPartPieceCnt(int kind, int amount) {
    add(conversionCounts[kind < 5 ? GROUP_A : GROUP_B].partPieces, amount);
}

void PopupManager::addPartReward(int kind, int amount) {
    add(conversionCounts[kind == 501 ? GROUP_A : GROUP_B].partRewards, amount);
}

void PopupManager::showToastAutoConversionPopup() {
    if (!toastLayer) return;
    int rows = 0;
    for (const ConversionCounts& counts : conversionCounts) {
        // Only pieces and rewards make rows. Part items or part pieces alone leave the count at
        // zero, so the method returns before the reset and they wait for a later show.
        rows += (counts.piecesOut != 0 ? 1 : 0) + (counts.partRewards != 0 ? 1 : 0);
    }
    if (rows == 0) return;

    toastLayer->setVisible(true);
    initToastPopupAction();
    const platform::Size& size = toastLayer->getContentSize();
    platform::Node* panel = toastLayer->getChildByTag(kConversionPanelTag);
    const float width = panel->getContentSize().width;
    // Two rows give a height of 330 and a content height of 210, so the rows are centred at 160
    // and 60 inside the content, which itself starts 30 above the panel's bottom.
    const float height = static_cast<float>(rows) * kRowHeight + 130.0f;
    panel->setContentSize(platform::Size(width, height));
    panel->setPosition(size.width * 0.5f, size.height * 0.7f);
    if (platform::Node* title = panel->getChildByTag(kConversionTitleTag)) {
        title->setPosition(width * 0.5f, height - 40.0f);
    }
    platform::Node* content = panel->getChildByTag(kConversionContentTag);
    content->setContentSize(platform::Size(width, height - 120.0f));
    content->setPosition(0.0f, 30.0f);
    content->removeAllChildren();

    const float centre = width * 0.5f;
    float y = content->getContentSize().height - 50.0f;
    for (int group : {GROUP_A, GROUP_B}) {
        const ConversionCounts& counts = conversionCounts[group];
        if (counts.piecesOut == 0) continue;
        const GroupIcons& icons = kGroupIcons[group];
        addSlot(content, centre - kSlotSpacing, y, icons.piece, counts.piecesIn, 1.0f);
        addArrow(content, centre, y);
        addSlot(content, centre + kSlotSpacing, y, icons.pieceResult, counts.piecesOut, 1.0f);
        y -= kRowHeight;
    }
    for (int group : {GROUP_A, GROUP_B}) {
        const ConversionCounts& counts = conversionCounts[group];
        if (counts.partRewards == 0) continue;
        const GroupIcons& icons = kGroupIcons[group];
        // The sources fill up from the arrow outwards: part pieces stand one slot spacing left of
        // the centre, or two, 220, when part items already hold the nearer place.
        float x = centre - kSlotSpacing;
        if (counts.partItems != 0) {
            addSlot(content, x, y, icons.partItem, counts.partItems, 1.0f);
            x = centre - 2.0f * kSlotSpacing;
        }
        if (counts.partPieces != 0) addSlot(content, x, y, icons.piece, counts.partPieces, kPartPieceScale);
        addArrow(content, centre, y);
        addSlot(content, centre + kSlotSpacing, y, icons.partResult, counts.partRewards, 1.0f);
        y -= kRowHeight;
    }
    // Cleared only once the labels hold the numbers, so the next toast starts from zero.
    conversionCounts = {};

    // The panel starts and ends at opacity 0, ready for the next fade-in; the delays and fades add
    // up to 2.7. The callback uses this, so the manager has to outlive the sequence.
    panel->runAction(platform::Sequence::create(
        platform::DelayTime::create(1.0f), platform::FadeTo::create(0.1f, 255),
        platform::DelayTime::create(1.5f), platform::CallFunc::create([this] { hideToastPopup(); }),
        platform::FadeTo::create(0.1f, 0)));
}

/*
 * Builds the purchase-reward event popup in one pass of initUI, which measures each block so the
 * next can hang below it, and leaves the tier part to drawRewards. Each icon button carries its
 * reward index as a tag, and onClick_Items uses the tag to find the reward again and explain it in
 * a toast or in the resource popup. The show type decides the rest: SHOW_NORMAL leaves the shop
 * button active, SHOW_NOTICE adds the no-show-today box. Ticking that box only sets a flag, which
 * hidePopup turns into a stored mark before the base class closes the popup.
 */
#include "features/shop/purchase_reward_event_popup.h"

#include <algorithm>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_purchase_reward.h"
#include "data/game_manager.h"
#include "data/rewards/struct_reward.h"
#include "features/shop/offer_popup_create.h"
#include "features/shop/package_popup.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_packages.h"
#include "platform/core/log.h"
#include "platform/io/user_default.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"

namespace {

constexpr const char* kPurchaseRewardScreen = "purchase reward";
constexpr const char* kPurchaseRewardFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kPurchaseRewardEffectJson = "res/ui/effect/ui_effect.json";
constexpr const char* kPurchaseRewardEffectAtlas = "res/ui/effect/ui_effect.atlas";
constexpr const char* kPurchaseRewardDayLabel = "days";
constexpr const char* kPurchaseRewardCountFont = "fonts/font_bm.fnt";
// Reward type whose count is a length of time. It gets a day label in the row and a toast on
// press, where other types open the resource popup.
constexpr int kPurchaseRewardIconOnly = 4;
constexpr int kPurchaseRewardSecondsPerDay = 86400;
const platform::Size kPurchaseRewardPanel{704.0f, 1190.0f};
const platform::Color3B kPurchaseRewardDesc{241, 255, 110};
const platform::Color3B kPurchaseRewardName{172, 244, 88};
const platform::Color3B kPurchaseRewardItemDesc{167, 98, 60};
const platform::Color3B kPurchaseRewardBar{232, 232, 220};
const platform::Color3B kPurchaseRewardNote{208, 216, 230};

ZubNode::ZubLabel* purchaseRewardLabel(const std::string& text, float size, const platform::Color3B& color) {
    return ui_nodes::label(text, Language::CommonFont(), size, color);
}

// A null label is accepted and left alone. The shadow falls two units below the text unless the
// caller passes its own offset, as the shop button does with one unit.
void purchaseRewardOutline(ZubNode::ZubLabel* label, const platform::Size& shadow = platform::Size(0.0f, -2.0f)) {
    if (label == nullptr) return;
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, shadow);
}

// The effect loops as a child of `parent` at z order 1: above children added without an order,
// such as the icon buttons, and below the count and day labels, which use 2. If the skeleton can't
// be created the result is null and the popup goes on without the effect.
platform::SkeletonAnimation* purchaseRewardEffect(platform::Node* parent, const char* animation, float scale,
                                                  const platform::Vec2& at) {
    platform::SkeletonAnimation* effect =
        platform::SkeletonAnimation::createWithJsonFile(kPurchaseRewardEffectJson, kPurchaseRewardEffectAtlas, 1.0f);
    if (effect == nullptr) return nullptr;
    effect->setAnimation(0, animation, true);
    effect->setScale(scale);
    effect->setPosition(at);
    parent->addChild(effect, 1);
    return effect;
}

// Looks the tier up by the purchase count of this moment and keeps nothing. The result can be null
// and both callers test it: drawRewards then draws zeros and empty texts, onClick_Items does
// nothing.
const InfoPurchaseReward* currentTier() {
    return GameManager::getInstance().eventRewards().GetInfoPurchaseReward(UserInfo::getInstance().getPurchaseCount());
}

}  // namespace

PurchaseRewardEventPopup* PurchaseRewardEventPopup::create(SHOW_TYPE showType) {
    return createOfferPopup<PurchaseRewardEventPopup>(showType);
}

// Whole days, rounded down by the integer division: a count of 604800 gives 7, 100000 gives 1, and
// 50000 gives 0, which createRewardItemSlot takes as no label. The day-count item passes through
// undivided, so 30 stays 30.
int PurchaseRewardEventPopup::rewardDays(int type, int index, int count) {
    if (type != kPurchaseRewardIconOnly) return 0;
    return index == kDayCountItem ? count : count / kPurchaseRewardSecondsPerDay;
}

void PurchaseRewardEventPopup::initUI() {
    // The panel doubles as the sign that the popup is built. A second call stops here instead of
    // stacking another set of nodes over the first.
    if (panel) return;
    setName(kName);
    noShowToday = false;
    const float width = kPurchaseRewardPanel.width;
    const float height = kPurchaseRewardPanel.height;
    panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", kPurchaseRewardPanel, kPurchaseRewardScreen);
    panel->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f + 20.0f);
    addChild(panel);

    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) { hidePopup(); })) {
        close->setName("CLOSE");
        close->setPosition(width - 40.0f, height - 40.0f);
        panel->addChild(close, 2);
    }
    if (ZubNode::ZubLabel* title =
            ui_nodes::label(Language::Lang("common_2120"), kPurchaseRewardFont, 32.0f, platform::Color3B::WHITE)) {
        title->setPosition(width / 2.0f, height - 40.0f);
        panel->addChild(title);
    }
    platform::Sprite* image = ui_nodes::sprite("res/ui/event/image_ads_free.png", kPurchaseRewardScreen);
    image->setScale(2.0f);
    image->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    image->setPosition(width / 2.0f, height - 82.0f);
    panel->addChild(image);
    // getContentSize ignores the scale, so the drawn height is twice the texture's. With a texture
    // 150 high, the image hangs from 1190 - 82 = 1108 and ends at 808.
    const float imageBottom = height - 82.0f - image->getContentSize().height * 2.0f;
    // Stays at the image's bottom when the description can't be made, so the rewards move up
    // instead of leaving a gap. A description 60 high takes it from 808 to 748, and drawRewards
    // starts 30 lower, at 718.
    float descriptionBottom = imageBottom;
    if (ZubNode::ZubLabel* description = purchaseRewardLabel(Language::Lang("common_2124"), 26.0f, kPurchaseRewardDesc)) {
        description->setAlignment(platform::TextHAlignment::CENTER);
        purchaseRewardOutline(description);
        description->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
        description->setPosition(width / 2.0f, imageBottom);
        panel->addChild(description);
        descriptionBottom -= description->getContentSize().height;
    }
    drawRewards(descriptionBottom - 30.0f);

    platform::Scale9Sprite* bottom =
        ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", platform::Size(680.0f, 120.0f),
                        kPurchaseRewardScreen);
    bottom->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_BOTTOM);
    bottom->setPosition(width / 2.0f, 33.0f);
    panel->addChild(bottom);
    bottomButton = ZubNode::ZubSpriteButton::createScale9Sprite(
        "res/ui/common/common_btn_1.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Bottom(sender); });
    if (bottomButton) {
        bottomButton->setName("SHOP");
        bottomButton->setTextureSize(platform::Size(380.0f, 80.0f));
        bottomButton->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        bottomButton->setPosition(340.0f, 56.0f);
        bottom->addChild(bottomButton);
        if (ZubNode::ZubLabel* text = purchaseRewardLabel(Language::Lang("common_2118"), 30.0f, platform::Color3B::WHITE)) {
            purchaseRewardOutline(text, platform::Size(0.0f, -1.0f));
            text->setColor(platform::Color3B(243, 237, 246));
            // The centre of the 380 by 80 texture size set above; the two have to change together.
            text->setPosition(190.0f, 40.0f);
            bottomButton->addChild(text);
        }
        // Tests for anything but SHOW_NORMAL, so a value outside the enum also gets the off
        // texture and no touch. onClick_Bottom makes the same test, and the two must agree.
        if (showType != SHOW_NORMAL) {
            bottomButton->setTexture("res/ui/common/common_btn_1_off.png", "res/ui/common/common_btn_1_off.png");
            bottomButton->setTouchEnabled(false, false);
        }
    }
    // Needs the finished panel as its parent. In the other show types there is no box, so
    // noShowToday stays false and closing stores nothing.
    if (showType == SHOW_NOTICE) createNoShowTodayCheckBox();
}

// Works in two coordinate systems. The paper block sits in a holder whose origin is the middle of
// the paper's top edge, so x runs from -337 to 337 and y goes down from 0. The line, bar, row and
// note are placed on the panel, which must exist. With no tier the frames and boxes are still
// drawn, with type, index and count all 0.
void PurchaseRewardEventPopup::drawRewards(float top) {
    const float width = kPurchaseRewardPanel.width;
    const InfoPurchaseReward* tier = currentTier();
    platform::Node* holder = platform::Node::create();
    holder->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    holder->setPosition(width / 2.0f, top);
    panel->addChild(holder, 1);

    const platform::Size paperSize(width - 30.0f, 220.0f);
    platform::Scale9Sprite* paper =
        ui_nodes::panel("res/ui/common/popup/common_popup_paper_1.png", paperSize, kPurchaseRewardScreen);
    paper->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    holder->addChild(paper);
    // Paper coordinates: its bottom left corner.
    const float left = -paperSize.width / 2.0f;
    platform::Scale9Sprite* box =
        ui_nodes::panel("res/ui/event/ads_free_box_01.png", platform::Size(paperSize.width - 26.0f, 50.0f),
                        kPurchaseRewardScreen);
    box->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    box->setPosition(0.0f, -16.0f);
    holder->addChild(box);
    platform::Sprite* ribbon = ui_nodes::sprite("res/ui/event/ads_free_ribbon_01.png", kPurchaseRewardScreen);
    ribbon->setScale(2.0f);
    ribbon->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    ribbon->setPosition(left - 8.0f, 8.0f);
    holder->addChild(ribbon, 1);

    platform::Sprite* frame = ui_nodes::sprite("res/ui/common/common_icon_bg_8.png", kPurchaseRewardScreen);
    frame->setScale(0.74f);
    frame->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    frame->setPosition(left + 30.0f, -66.0f);
    holder->addChild(frame);
    // The unscaled size, which is right for the frame's own children. Nodes beside the frame must
    // multiply by its 0.74 scale, as textLeft does.
    const platform::Size frameSize = frame->getContentSize();
    const bool hasTier = tier != nullptr;
    const int featuredIndex = hasTier ? tier->getRewardIdx(1) : 0;
    // The featured part draws reward 1 as an item; a reward with no item record leaves it empty.
    const InfoItem* featured = hasTier ? GameManager::getInstance().equipment().GetItemInfo(featuredIndex) : nullptr;
    featuredButton = ZubNode::ZubSpriteButton::create(
        featured ? GameManager::GetItemIconPath(featuredIndex, false) : std::string(),
        [this](ZubNode::ZubButtonItem* sender) { onClick_Items(sender); });
    if (featuredButton) {
        // onClick_Items compares this tag with the tier's reward indexes, so it must be the index
        // and not the reward's number.
        featuredButton->setTag(featuredIndex);
        featuredButton->setScale(2.1f);
        featuredButton->setPosition(frameSize.width / 2.0f, frameSize.height / 2.0f);
        frame->addChild(featuredButton);
    }
    purchaseRewardEffect(frame, "quest_reward_fx", 2.4f, platform::Vec2(frameSize.width / 2.0f, frameSize.height / 2.0f));
    // Depends on the tier and not on the item record, so a reward without a record still shows its
    // count. The right anchor holds the last digit at 88% of the frame's width, and longer counts
    // grow to the left.
    if (hasTier) {
        if (ZubNode::ZubLabel* count = ZubNode::ZubLabel::createWithBMFont(
                ZubUtils::format("%d", tier->getRewardCount(1)), kPurchaseRewardCountFont)) {
            count->setBMFontFilePath(kPurchaseRewardCountFont, platform::Vec2::ZERO, 26.0f);
            count->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
            count->setScale(1.3f);
            count->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
            count->setPosition(frameSize.width * 0.88f, frameSize.height * 0.22f);
            frame->addChild(count, 2);
        }
    }
    std::string name = featured ? featured->getName() : std::string();
    name.erase(std::remove(name.begin(), name.end(), '\n'), name.end());
    // The frame's left edge, its drawn width and a gap of 50. For a frame texture 200 wide this is
    // -337 + 30 + 148 + 50 = -109, where both texts start.
    const float textLeft = left + 30.0f + frameSize.width * 0.74f + 50.0f;
    featuredName = purchaseRewardLabel(name, 30.0f, kPurchaseRewardName);
    if (featuredName) {
        featuredName->enableOutline(platform::Color4B::BLACK, 1);
        featuredName->enableShadow(platform::Color4B(0, 0, 0, 180), platform::Size(0.0f, -4.0f));
        featuredName->setDimensions(400.0f, 40.0f);
        featuredName->setAlignment(platform::TextHAlignment::LEFT, platform::TextVAlignment::CENTER);
        featuredName->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
        featuredName->setPosition(textLeft, -66.0f);
        holder->addChild(featuredName, 1);
    }
    featuredDesc = purchaseRewardLabel(featured ? featured->getDesc() : std::string(), 30.0f, kPurchaseRewardItemDesc);
    if (featuredDesc) {
        // Wraps at 420 and grows downward from its top left corner. It starts 106 below the
        // paper's top, which leaves 114 of the fixed height of 220.
        featuredDesc->setMaxLineWidth(420.0f);
        featuredDesc->setAlignment(platform::TextHAlignment::LEFT);
        featuredDesc->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
        featuredDesc->setPosition(textLeft, -106.0f);
        holder->addChild(featuredDesc, 1);
    }

    // Panel coordinates from here on.
    const float paperBottom = top - paperSize.height;
    // Every height from here follows from the paper's bottom. With `top` at 718 the paper ends at
    // 498, the line is centred on 478, the bar's top edge lies at 465, the row is centred on 305
    // and the note runs from 199 down to 149.
    const platform::Size lineSize(paperSize.width - 20.0f, 6.0f);
    platform::Scale9Sprite* line = ui_nodes::panel("res/ui/common/common_tap_line.png", lineSize, kPurchaseRewardScreen);
    line->setPosition(width / 2.0f, paperBottom - 20.0f);
    panel->addChild(line);
    platform::Scale9Sprite* bar =
        ui_nodes::panel("res/ui/common/common_bg_1.png", platform::Size(lineSize.width, 60.0f), kPurchaseRewardScreen);
    bar->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    // 20 down to the line's centre, 3 for half its height of 6, then a gap of 10.
    bar->setPosition(width / 2.0f, paperBottom - 20.0f - 3.0f - 10.0f);
    panel->addChild(bar);
    platform::Sprite* barRibbon = ui_nodes::sprite("res/ui/event/ads_free_ribbon_02.png", kPurchaseRewardScreen);
    barRibbon->setScale(2.0f);
    barRibbon->setAnchorPoint(platform::Vec2::ANCHOR_TOP_LEFT);
    barRibbon->setPosition(8.0f, 60.0f - 8.0f);
    bar->addChild(barRibbon);
    if (ZubNode::ZubLabel* barText = purchaseRewardLabel(Language::Lang("common_2125"), 28.0f, kPurchaseRewardBar)) {
        barText->enableOutline(platform::Color4B::BLACK, 1);
        barText->setPosition(lineSize.width / 2.0f, 30.0f);
        bar->addChild(barText);
    }

    // The bar is anchored at its top edge and is 60 high, so the row's centre lies 160 below that
    // edge and 100 below the bar's bottom.
    const float rowY = bar->getPositionY() - 30.0f - 130.0f;
    float x = width * 0.13f;
    // Keeps getRowSlots to the boxes of the latest draw. The pointers are borrowed, as the panel
    // holds the boxes.
    rowSlots.clear();
    // Reward 1 is already in the featured part, so the row starts at 2 and rowSlots[0] is reward
    // 2.
    for (int k = 2; k <= InfoPurchaseReward::kRewards; ++k) {
        const int type = hasTier ? tier->getRewardType(k) : 0;
        const int index = hasTier ? tier->getRewardIdx(k) : 0;
        const int count = hasTier ? tier->getRewardCount(k) : 0;
        platform::Sprite* slot = createRewardItemSlot(index, 0, rewardDays(type, index, count));
        slot->setPosition(x, rowY);
        panel->addChild(slot, 1);
        rowSlots.push_back(slot);
        // x is the centre of the box just placed, so 0.85 of the drawn width covers the half up to
        // its right edge and a gap of 0.35. The plus starts at the new x, and the next centre lies
        // 3.5 plus widths further on. With boxes 120 wide and a plus 20 wide, x goes from 91.52 to
        // 193.52 and then to 263.52.
        x += slot->getContentSize().width * slot->getScale() * 0.85f;
        if (k == InfoPurchaseReward::kRewards) break;
        platform::Sprite* plus = createPlusIcon();
        const float plusWidth = plus->getContentSize().width * plus->getScale();
        plus->setPosition(x + plusWidth / 2.0f, rowY);
        panel->addChild(plus, 1);
        x += plusWidth * 3.5f;
    }

    platform::Scale9Sprite* note = ui_nodes::panel("res/ui/event/event_text_bg_1.png",
                                                   platform::Size(lineSize.width, 50.0f), kPurchaseRewardScreen);
    note->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_TOP);
    note->setPosition(width / 2.0f, rowY - 106.0f);
    panel->addChild(note);
    if (ZubNode::ZubLabel* noteText = purchaseRewardLabel(Language::Lang("common_2119"), 24.0f, kPurchaseRewardNote)) {
        noteText->setAlignment(platform::TextHAlignment::CENTER);
        noteText->setPosition(lineSize.width / 2.0f, 25.0f);
        note->addChild(noteText);
        platform::Sprite* warning = ui_nodes::sprite("res/ui/common/common_icon_warning_1.png", kPurchaseRewardScreen);
        warning->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_RIGHT);
        // The text is centred, so its left edge is half its width from the middle, and the icon
        // ends 5 units before that. For a text 300 wide: 327 - 150 - 5 = 172.
        warning->setPosition(lineSize.width / 2.0f - noteText->getContentSize().width / 2.0f - 5.0f, 25.0f);
        note->addChild(warning);
    }
}

// Takes days already converted by rewardDays, since it isn't told the reward's type. The children
// are placed in the box's unscaled coordinates and grow with its 1.4 scale. The caller positions
// the box and adds it to a parent.
platform::Sprite* PurchaseRewardEventPopup::createRewardItemSlot(int itemIdx, int, int days) {
    platform::Sprite* slot = ui_nodes::sprite("res/ui/event/item_box_ads_free.png", kPurchaseRewardScreen);
    slot->setScale(1.4f);
    const platform::Size size = slot->getContentSize();
    const std::string icon = itemIdx == kDayCountItem ? std::string("res/icon/item/item_ads_free.png")
                                                      : GameManager::GetItemIconPath(itemIdx, false);
    if (ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(
            icon, [this](ZubNode::ZubButtonItem* sender) { onClick_Items(sender); })) {
        button->setTag(itemIdx);
        button->setPosition(size.width / 2.0f, size.height / 2.0f);
        slot->addChild(button);
    }
    purchaseRewardEffect(slot, "ads_free", 1.0f, platform::Vec2(size.width / 2.0f, size.height / 2.0f));
    if (days != 0) {
        if (ZubNode::ZubLabel* label =
                purchaseRewardLabel(ZubUtils::format("%d DAY", days), 22.0f, platform::Color3B::WHITE)) {
            purchaseRewardOutline(label);
            // dayLabelOf finds the label by this name. A box without days has no such child and
            // gives null there.
            label->setName(kPurchaseRewardDayLabel);
            label->setPosition(size.width / 2.0f, -7.0f);
            slot->addChild(label, 2);
        }
    }
    return slot;
}

ZubNode::ZubLabel* PurchaseRewardEventPopup::dayLabelOf(const platform::Sprite* slot) {
    return slot ? slot->getChildByName<ZubNode::ZubLabel>(kPurchaseRewardDayLabel) : nullptr;
}

platform::Sprite* PurchaseRewardEventPopup::createPlusIcon() {
    platform::Sprite* plus = ui_nodes::sprite("res/ui/craft/craft_material_plus_2.png", kPurchaseRewardScreen);
    plus->setScale(1.5f);
    return plus;
}

// One transparent button spans the text, a gap of 30 and the box, so a press on any of them
// toggles the tick. The parts are measured first because the button's width depends on them: a
// text 200 wide and a box 40 wide give 270. Without a text the button takes the box's height.
void PurchaseRewardEventPopup::createNoShowTodayCheckBox() {
    ZubNode::ZubLabel* text = purchaseRewardLabel(Language::Lang("common_1051"), 26.0f, platform::Color3B::WHITE);
    platform::Sprite* box = ui_nodes::sprite("res/ui/common/common_check_bg_2.png", kPurchaseRewardScreen);
    const float textWidth = text ? text->getContentSize().width : 0.0f;
    const float textHeight = text ? text->getContentSize().height : box->getContentSize().height;
    const platform::Size size(textWidth + 30.0f + box->getContentSize().width, textHeight);
    noShowBox = ZubNode::ZubSpriteButton::createScale9Sprite(
        "zub/white_pixel.png", [this](ZubNode::ZubButtonItem* sender) { onClick_NoShowToday(sender); });
    if (noShowBox == nullptr) return;
    noShowBox->setName("NO_SHOW");
    noShowBox->setTag(0);
    noShowBox->setTextureSize(size);
    // Hides the white pixel. With the cascade left on, the zero opacity would also reach the text,
    // the box and the tick.
    noShowBox->setOpacity(0);
    noShowBox->setCascadeOpacityEnabled(false);
    noShowBox->setAnchorPoint(platform::Vec2::ANCHOR_TOP_RIGHT);
    // The button's top right corner sits on the panel's right edge, 12.5 under its bottom, so the
    // whole box hangs outside the panel.
    noShowBox->setPosition(kPurchaseRewardPanel.width, -12.5f);
    panel->addChild(noShowBox, 2);
    if (text) {
        purchaseRewardOutline(text);
        text->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
        text->setPosition(0.0f, size.height / 2.0f);
        noShowBox->addChild(text);
    }
    box->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE_LEFT);
    box->setPosition(textWidth + 30.0f, size.height / 2.0f);
    noShowBox->addChild(box);
    noShowTick = ui_nodes::sprite("res/ui/common/common_check_1.png", kPurchaseRewardScreen);
    noShowTick->setPosition(box->getContentSize().width / 2.0f, box->getContentSize().height / 2.0f);
    noShowTick->setVisible(false);
    box->addChild(noShowTick);
}

// The tick's visibility is the state and noShowToday a copy taken after each press. Nothing is
// stored until hidePopup, so a tick taken back before closing leaves no trace.
void PurchaseRewardEventPopup::onClick_NoShowToday(ZubNode::ZubButtonItem*) {
    if (noShowTick == nullptr) return;
    noShowTick->setVisible(!noShowTick->isVisible());
    noShowToday = noShowTick->isVisible();
}

void PurchaseRewardEventPopup::onClick_Items(ZubNode::ZubButtonItem* sender) {
    if (sender == nullptr) return;
    const InfoPurchaseReward* tier = currentTier();
    if (tier == nullptr) return;
    // Rewards are numbered from 1, and the first index equal to the tag wins, so of two rewards
    // sharing an index the lower one is shown. When none matches, for example because the tier has
    // changed since the draw, k ends one past kRewards and the press does nothing.
    int k = 1;
    while (k <= InfoPurchaseReward::kRewards && tier->getRewardIdx(k) != sender->getTag()) ++k;
    if (k > InfoPurchaseReward::kRewards) return;
    const int type = tier->getRewardType(k);
    const int index = tier->getRewardIdx(k);
    const int count = tier->getRewardCount(k);
    if (type == kPurchaseRewardIconOnly) {
        std::string name;
        if (index == kDayCountItem) {
            name = Language::Lang("common_2716");
        } else if (const InfoItem* item = GameManager::getInstance().equipment().GetItemInfo(index)) {
            name = item->getName();
        }
        // The text receives the days first and the name second. With no item record the name is
        // empty and the toast still appears.
        PopupManager::getInstance()->showToastPopup(
            ZubUtils::format(Language::Lang("common_2116").c_str(), rewardDays(type, index, count), name));
        return;
    }
    StructReward reward;
    reward.type = type;
    reward.index = index;
    reward.count = count;
    if (ResourcePopup* popup = ResourcePopup::shared()) popup->showPopup(reward, CellItem::CELLITEM_REWARD, false);
}

void PurchaseRewardEventPopup::onClick_Bottom(ZubNode::ZubButtonItem*) {
    // Copied before closing, so nothing after hidePopup has to read a member of this popup.
    const SHOW_TYPE shown = showType;
    hidePopup();
    if (shown != SHOW_NORMAL) return;
    // Neither callback captures anything, so both can run after this popup is gone. Each takes the
    // loading cover down itself; the shop opens only from the first.
    PacketManager::Packages::readPackage(
        [](const char*) {
            MessageScreens::call(PacketManager::screens().hideLoading);
            // Set before PackagePopup is created, so the flag is already in place while the shop
            // builds itself.
            UserInfo::getInstance().setClickGoPackageShopInPurchaseEvent(true);
            GameSceneUI* hud = GameSceneUI::getInstance();
            PackagePopup* shop = PackagePopup::create(PackagePopup::TAP_LEVEL, false);
            if (hud == nullptr || shop == nullptr) return;
            hud->addPopup(shop, false);
            shop->showPopup(PackagePopup::TAP_LEVEL, false);
        },
        [] {
            platform::Log::warning("purchase reward: no package list, the package shop stays closed");
            MessageScreens::call(PacketManager::screens().hideLoading);
        });
}

void PurchaseRewardEventPopup::showPopup() { PopupBase::showPopup(); }

// The mark is saved before the base class closes the popup. Its value is the year, month and day
// without zero padding, followed by _no_show, so a check for today has to build the same string.
// Closing with the box unticked leaves an earlier mark as it is.
void PurchaseRewardEventPopup::hidePopup() {
    if (noShowToday) {
        platform::UserDefault& store = platform::UserDefault::getInstance();
        store.setStringForKey(kNoShowKey, ZubUtils::format("%d_%d_%d_no_show", ZubUtils::GetTimeData(ZubUtils::YEAR),
                                                           ZubUtils::GetTimeData(ZubUtils::MONTH),
                                                           ZubUtils::GetTimeData(ZubUtils::DAY_OF_MONTH)));
        store.flush();
    }
    PopupBase::hidePopup();
}

void PurchaseRewardEventPopup::removePopup() { PopupBase::removePopup(); }

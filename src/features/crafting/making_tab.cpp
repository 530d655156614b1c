/*
 * Builds one tappable banner of the crafting menu and reports its menu number once the content
 * behind it is unlocked. create() gives only a bare node; init() must follow to add the picture,
 * captions and callback, and it fails without the button. Real taps and startCallback() both pass
 * through onClick_Bg, so the same lock checks apply to each. The dark cover and the alarm start
 * hidden and are switched from outside.
 */
#include "features/crafting/making_tab.h"

#include <new>

#include "features/crafting/layer_making.h"
#include "features/crafting/making_nodes.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "state/presentation/content_locks.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"

namespace {

struct MakingBanner {
    const char* image;
    const char* caption1;
    const char* caption2;
};

// Indexed by the menu number in init(), so the order matters, and a new entry also needs the bound
// of 4 there raised.
constexpr MakingBanner kMakingBanners[] = {
    {"res/ui/making/banner_box_making.png", "common_2839", "common_2838"},
    {"res/ui/making/banner_equipment_making.png", "common_2840", "common_2436"},
    {"res/ui/making/banner_equipment_transcendence.png", "common_2841", "common_1268"},
    {"res/ui/making/banner_making.png", "making_tear_01", "making_tear_02"},
};
constexpr MakingBanner kOtherBanner = {"res/ui/making/banner_making.png", "common_2841", "common_1268"};

constexpr int kItemBoxLock = 33;
constexpr int kFirstEquipmentLock = 34;
constexpr int kLastEquipmentLock = 39;

// Returns the label without a parent, so the caller adds its effects and places it; null when the
// font is missing.
ZubNode::ZubLabel* bannerCaption(const std::string& text, float size, const platform::Color3B& color,
                                 const platform::Vec2& anchor, const platform::Vec2& position, float maxWidth) {
    ZubNode::ZubLabel* label = making_nodes::label(text, size, color);
    if (label == nullptr) return nullptr;
    label->setHorizontalAlignment(platform::TextHAlignment::RIGHT);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setMaxScaleWidth(maxWidth);
    return label;
}

}  // namespace

MakingTab* MakingTab::create() {
    auto* tab = new (std::nothrow) MakingTab;
    if (tab == nullptr) return nullptr;
    // Qualified because this class's own init with arguments hides the base's.
    if (!tab->platform::Node::init()) {
        delete tab;
        return nullptr;
    }
    tab->autorelease();
    return tab;
}

bool MakingTab::init(int value, const std::string& text3, const std::string& text4, ClickCallback callback) {
    menu = value;
    clickCallback = std::move(callback);
    const MakingBanner& banner = value >= 0 && value < 4 ? kMakingBanners[value] : kOtherBanner;

    button = ZubNode::ZubSpriteButton::createSprite(banner.image, [this](ZubNode::ZubButtonItem* sender) { onClick_Bg(sender); });
    if (button == nullptr) return false;
    button->setScale(2.0f);
    setAnchorPoint({0.5f, 1.0f});
    // Must follow setScale, as the bounding box includes the scale: a 300 x 200 picture makes a
    // 600 x 400 tab.
    setContentSize(button->getBoundingBox().size);
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    button->setPosition(w / 2, h / 2);
    addChild(button);

    // This caption stands on its bottom edge and the next hangs from its top edge, so the first
    // grows upward and the second downward. At h 400 those edges lie at 224 and 264.
    caption1 = bannerCaption(Language::Lang(banner.caption1), 32.0f, making_nodes::kLightText, {1.0f, 0.0f},
                             {w - 30, h * 0.56f}, w * 0.9f);
    caption2 = bannerCaption(Language::Lang(banner.caption2), 66.0f, making_nodes::kHighlightYellow, {1.0f, 1.0f},
                             {w - 30, h * 0.66f}, w * 0.9f);
    for (ZubNode::ZubLabel* caption : {caption1, caption2}) {
        if (caption == nullptr) continue;
        caption->enableOutline(platform::Color4B::BLACK, 1);
        caption->enableShadow(platform::Color4B::BLACK, platform::Size(1.0f, -1.0f));
        addChild(caption, 1);
    }
    caption3 = bannerCaption(text3, 30.0f, platform::Color3B::WHITE, {1.0f, 1.0f}, {w - 30, h - 20}, w - 200);
    if (caption3 != nullptr) {
        caption3->enableOutline(platform::Color4B::BLACK, 2);
        addChild(caption3, 1);
    }
    // Caption 4 hangs off the real lower edge of caption 3. At h 400 and a caption 40 high, that
    // edge is 340 and caption 4 centres on 255; without caption 3 it centres on 295.
    const float below3 = caption3 != nullptr ? caption3->getBoundingBox().getMinY() : h - 20;
    caption4 = bannerCaption(text4, 60.0f, making_nodes::kHighlightYellow, {1.0f, 0.5f}, {w - 30, below3 - 85}, w - 200);
    if (caption4 != nullptr) {
        caption4->enableOutline(platform::Color4B::BLACK, 2);
        caption4->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -4.0f));
        addChild(caption4, 1);
    }

    alarm = making_nodes::sprite("res/ui/common/common_alarm.png");
    // Needs no null test, since sprite() stands in an empty node for a missing picture.
    alarm->setPosition(w - 10, h - 10);
    alarm->setVisible(false);
    addChild(alarm, 2);

    // The image's own size, unscaled, so it covers the middle of the banner drawn twice as large.
    const platform::Size image = button->getContentSize();
    blind = platform::LayerColor::create(platform::Color4B(0, 0, 0, 255), image.width, image.height);
    // Makes the anchor count, so that the position below places the cover's middle rather than its
    // corner.
    blind->setIgnoreAnchorPointForPosition(false);
    blind->setAnchorPoint({0.5f, 0.5f});
    blind->setPosition(w / 2, h / 2);
    blind->setVisible(false);
    // Shares z 0 with the button but is added later, so it darkens the picture while captions at 1
    // and the alarm at 2 stay above.
    addChild(blind);
    lockIcon = making_nodes::sprite("res/ui/common/common_icon_lock_1.png");
    // In the cover's own coordinates, hence half the image and not w / 2; as its child, the lock
    // shows and hides with it.
    lockIcon->setPosition(image.width / 2, image.height / 2);
    blind->addChild(lockIcon);
    return true;
}

void MakingTab::onClick_Bg(platform::Node*) {
    if (menu == LayerMaking::MAKING_ITEM && !ContentLocks::CheckContentLockIdx(kItemBoxLock)) {
        PopupManager::getInstance()->showToastPopup(ContentLocks::GetContentLockMsgIdx(kItemBoxLock), false);
        return;
    }
    // One open lock from 34 to 39 is enough to enter. When all are closed, the toast gives the
    // message of lock 39.
    if (menu == LayerMaking::MAKING_EQUIPMENT) {
        bool anyOpen = false;
        for (int lock = kFirstEquipmentLock; lock <= kLastEquipmentLock && !anyOpen; ++lock)
            anyOpen = ContentLocks::CheckContentLockIdx(lock);
        if (!anyOpen) {
            PopupManager::getInstance()->showToastPopup(ContentLocks::GetContentLockMsgIdx(kLastEquipmentLock), false);
            return;
        }
    }
    if (clickCallback) clickCallback(menu);
}

void MakingTab::startCallback() { onClick_Bg(button); }

void MakingTab::setVisibleBlind(bool show) {
    if (blind != nullptr) blind->setVisible(show);
}

void MakingTab::setVisibleAlarm(bool show) {
    if (alarm != nullptr) alarm->setVisible(show);
}

bool MakingTab::isBlindShown() const { return blind != nullptr && blind->isVisible(); }

bool MakingTab::isAlarmShown() const { return alarm != nullptr && alarm->isVisible(); }

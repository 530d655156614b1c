/*
 * Builds a framed dialog with an icon, a countdown and two purchase buttons, keeps it current
 * while it is up, and gives feedback on the HUD when it closes. initUI lays out the nodes once and
 * drawInfo later changes their text, visibility and enabled state, so the layout has to exist
 * before a redraw has any effect. showPopup clears the two result flags and starts a one-second
 * redraw loop. hidePopup reads those flags to choose the HUD feedback, then clears them again.
 * Buff time and the video cooldown are read afresh from UserInfo on each redraw, so the popup
 * keeps no countdown of its own.
 */
#include "features/gifts/buff_buy_popup.h"

#include <new>
#include <string>

#include "data/e_setting.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kBuffBuyScreen = "BuffBuyPopup";
constexpr const char* kBuffBuyAdIcon = "res/ui/common/common_ad_icon.png";
constexpr const char* kBuffBuyAdSkipIcon = "res/ui/common/common_ad_icon_1.png";
constexpr const char* kBuffBuySound = "sound/ui/ui_button.mp3";
// initUI places the frame's direct children mostly as shares of this size, so changing it moves
// them; the bottom panel and the line under it use fixed heights instead.
const platform::Size kBuffBuyFrame(660.0f, 780.0f);
const platform::Size kBuffBuyButton(210.0f, 100.0f);
constexpr int kBuffBuyBuff = 1;
constexpr int kBuffBuyRedrawTag = 1;
const platform::Color3B kBuffBuyDarkText(94, 72, 50);
const platform::Color3B kBuffBuyWhite(255, 255, 255);
const platform::Color4B kBuffBuyBlack(0, 0, 0, 255);

// The result can be null, and each caller checks it before reading the product.
const InfoShop* buffBuyShopProduct(int index) { return GameManager::getInstance().shop().GetShopInfo(index); }

const InfoItem* buffBuyBuffItem() { return GameManager::getInstance().equipment().GetItemInfo(BuffBuyPopup::kBuffItem); }

double buffBuySettingSeconds(E_SETTING setting) { return static_cast<double>(GameManager::GetSettingValue(setting)); }

}  // namespace

// The returned popup is autoreleased, so the caller has to add it to a parent or retain it to keep
// it. Gives null when allocation or init fails; a popup whose init failed is deleted directly
// because it has not been autoreleased yet.
BuffBuyPopup* BuffBuyPopup::create() {
    auto* popup = new (std::nothrow) BuffBuyPopup;
    if (popup == nullptr) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->setName(kBuffBuyScreen);
    popup->autorelease();
    return popup;
}

// Makes a two-row button: icon and main label above, a second label on a dark strip below. Both
// labels start empty for the caller to fill. Returns null when the button can't be made, and the
// icon or either label may be missing on a button that is returned, so callers check each one.
ZubNode::ZubSpriteButton* BuffBuyPopup::createButton(const std::string& normal, const std::string& disabled,
                                                     const std::string& icon,
                                                     const ZubNode::ZubButtonItem::Listener& callback) {
    ZubNode::ZubSpriteButton* button = ZubNode::ZubSpriteButton::create(normal, normal, disabled, callback);
    if (button == nullptr) return nullptr;
    button->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    button->setTextureSize(kBuffBuyButton);
    button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    button->createIcon(icon, false);
    if (button->icon != nullptr) {
        button->icon->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
        button->icon->setPosition(10.0f, kBuffBuyButton.height * 0.76f);
    }
    // Without an icon the label falls back to the height the icon would have had: 100 * 0.76 = 76,
    // which puts the label at 72 either way.
    const float iconY = button->icon != nullptr ? button->icon->getPositionY() : kBuffBuyButton.height * 0.76f;
    button->createLabel("", Language::CommonFont(), 26.0f, kBuffBuyWhite);
    if (button->label != nullptr) {
        button->label->enableOutline(kBuffBuyBlack, 1);
        button->label->setAlignment(platform::TextHAlignment::CENTER);
        button->label->setPosition(128.0f, iconY - 4.0f);
        button->label->setMaxScaleWidth(120.0f);
    }
    platform::Scale9Sprite* strip = ui_nodes::panel("res/ui/common/common_btn_textbg_1_off.png", kBuffBuyScreen);
    const platform::Size stripSize(kBuffBuyButton.width * 0.9f, kBuffBuyButton.height * 0.3f);
    strip->setContentSize(stripSize);
    // The strip is 189 by 30, so its centre lies at 15 + 14 = 29, leaving a 14-unit margin below
    // it.
    strip->setPosition(kBuffBuyButton.width / 2.0f, stripSize.height / 2.0f + 14.0f);
    button->addChild(strip);
    button->createLabel2("", Language::CommonFont(), 24.0f, kBuffBuyWhite);
    if (button->label2 != nullptr) {
        button->label2->enableOutline(kBuffBuyBlack, 1);
        button->label2->setPosition(strip->getPosition());
        button->label2->setMaxScaleWidth(stripSize.width);
    }
    return button;
}

void BuffBuyPopup::initUI() {
    frame = ui_nodes::panel("res/ui/common/small_popup/common_spopup_bg_2.png", kBuffBuyScreen);
    frame->setCapInsets(platform::Rect(359.0f, 329.0f, 10.0f, 10.0f));
    frame->setContentSize(kBuffBuyFrame);
    frame->setName("frame");
    frame->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(frame);
    const float w = kBuffBuyFrame.width;
    const float h = kBuffBuyFrame.height;
    closeButton = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem* sender) { onClick_CloseBtn(sender); });
    if (closeButton != nullptr) {
        closeButton->setName("close");
        closeButton->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
        const platform::Size size = closeButton->getContentSize();
        // Half the button's own size in from the frame's top right corner, so its outer edges line
        // up with the frame's.
        closeButton->setPosition(w - size.width / 2.0f, h - size.height / 2.0f);
        frame->addChild(closeButton, 2);
    }
    const InfoItem* item = buffBuyBuffItem();
    titleLabel = ui_nodes::label(item != nullptr ? item->getName() : std::string(), Language::CommonFont(), 36.0f, kBuffBuyDarkText);
    titleLabel->setPosition(w / 2.0f, h * 0.9f);
    titleLabel->setMaxScaleWidth(w - 110.0f);
    frame->addChild(titleLabel);
    platform::Sprite* line = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_1.png", kBuffBuyScreen);
    line->setName("LINE");
    line->setPosition(w / 2.0f, h * 0.84f);
    frame->addChild(line);

    iconFrame = ui_nodes::sprite("res/ui/common/common_icon_bg_8.png", kBuffBuyScreen);
    iconFrame->setPosition(w / 2.0f, h * 0.7f);
    frame->addChild(iconFrame);
    const platform::Size iconSize = iconFrame->getContentSize();
    itemIcon = ui_nodes::sprite(GameManager::GetItemIconPath(kBuffItem, false), kBuffBuyScreen);
    itemIcon->setScale(2.0f);
    itemIcon->setPosition(iconSize.width / 2.0f, iconSize.height / 2.0f);
    iconFrame->addChild(itemIcon);
    timeStrip = ui_nodes::panel("res/ui/common/common_btn_textbg_1_off.png", kBuffBuyScreen);
    timeStrip->setName("timeStrip");
    timeStrip->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    // The height is read from the panel's natural size before this call replaces it; setting the
    // size earlier would scale the wrong height.
    timeStrip->setContentSize(platform::Size(iconSize.width * 0.8f, timeStrip->getContentSize().height * 1.1f));
    timeStrip->setPosition(iconSize.width / 2.0f, 20.0f);
    iconFrame->addChild(timeStrip);
    // Placeholder text; drawInfo replaces it while the buff runs and hides it otherwise.
    timeLabel = ui_nodes::label("00:00:00", Language::CommonFont(), 24.0f, kBuffBuyWhite);
    timeLabel->setPosition(timeStrip->getContentSize().width / 2.0f, timeStrip->getContentSize().height / 2.0f);
    timeLabel->setMaxScaleWidth(timeStrip->getContentSize().width - 8.0f);
    timeStrip->addChild(timeLabel);

    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/common_text_bg_9.png", platform::Size(540.0f, 206.0f), kBuffBuyScreen);
    panel->setName("BOTTOM_BG");
    panel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    panel->setPosition(w / 2.0f, 224.0f);
    frame->addChild(panel);
    // The item's value is a fraction shown as a percentage, so 0.5 becomes 50. The format receives
    // a double, so the placeholder in the translated text has to take one.
    const double value = item != nullptr ? static_cast<double>(item->getValue()) * 100.0 : 0.0;
    descLabel = ui_nodes::label(ZubUtils::format(Language::Lang("common_2760").c_str(), value), Language::CommonFont(), 22.0f,
                                kBuffBuyDarkText);
    descLabel->setAlignment(platform::TextHAlignment::CENTER);
    descLabel->setMaxLineWidth(540.0f);
    // The middle of the 540 by 206 panel, in the panel's own coordinates.
    descLabel->setPosition(270.0f, 103.0f);
    panel->addChild(descLabel);
    platform::Sprite* lower = ui_nodes::sprite("res/ui/common/small_popup/common_spopup_line_2.png", kBuffBuyScreen);
    lower->setPosition(w / 2.0f, 200.0f);
    frame->addChild(lower);

    const InfoShop* pass = buffBuyShopProduct(kAdvertPass);
    // Remembers which advert icon is loaded, so drawInfo can swap the texture once when the pass
    // runs out instead of on every tick.
    adsSkipIcon = pass != nullptr && pass->getDay() > 0;
    adsButton = createButton("res/ui/common/common_btn_2.png", "res/ui/common/common_btn_1_off.png",
                             adsSkipIcon ? kBuffBuyAdSkipIcon : kBuffBuyAdIcon,
                             [this](ZubNode::ZubButtonItem* sender) { onClick_AdsBtn(sender); });
    if (adsButton != nullptr) {
        adsButton->setName("adsButton");
        // With centred anchors the buttons sit at 198 and 462 on the 660-wide frame. Each is 210
        // wide, so they span 93 to 303 and 357 to 567, with 54 between them.
        adsButton->setPosition(w * 0.3f, h * 0.16f);
        if (adsButton->label != nullptr) adsButton->label->setString(Language::Lang("common_671"));
        // The icon is anchored at its left middle, so scaling grows it to the right and keeps its
        // 10-unit left margin.
        if (adsButton->icon != nullptr) adsButton->icon->setScale(1.6f);
        frame->addChild(adsButton);
    }
    buyButton = createButton("res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png", "res/icon/goods/crystal_s.png",
                             [this](ZubNode::ZubButtonItem* sender) { onClick_BuyBtn(sender); });
    if (buyButton != nullptr) {
        buyButton->setName("buyButton");
        buyButton->setPosition(w * 0.7f, h * 0.16f);
        if (buyButton->icon != nullptr) buyButton->icon->setScale(0.8f);
        const InfoShop* product = buffBuyShopProduct(kBuffProduct);
        if (buyButton->label != nullptr) buyButton->label->setString(product != nullptr ? product->getPriceText() : std::string());
        // The second row shows how long the bought buff lasts. It comes from a setting and is
        // filled once here, while the advert button's second row changes with its cooldown and is
        // left to drawInfo.
        if (buyButton->label2 != nullptr)
            buyButton->label2->setString(
                ZubUtils::convertNumberToTime(buffBuySettingSeconds(E_SETTING::BUFF_TIME), ZubUtils::FORM_TEXT_HOURS_MINUTES));
        frame->addChild(buyButton);
    }
}

// Draws once at once, because the loop's first redraw comes a full second later.
void BuffBuyPopup::showPopup() {
    PopupBase::showPopup();
    drawInfo();
    bought = false;
    scoreChanged = false;
    // Drops the loop of an earlier show so that loops don't pile up. It stops every other action
    // on the popup node too, so an action meant to survive has to be started after this line.
    stopAllActions();
    // Keeps ticking while hidden until the next show replaces it.
    platform::Action* redraw = platform::RepeatForever::create(
        platform::Sequence::create(platform::DelayTime::create(1.0f), platform::CallFunc::create([this] { drawInfo(); })));
    redraw->setTag(kBuffBuyRedrawTag);
    runAction(redraw);
}

void BuffBuyPopup::hidePopup() {
    // The base hide may remove the last hold on the popup.
    platform::RefPtr<BuffBuyPopup> keep(this);
    PopupBase::hidePopup();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        // A changed score takes precedence: with both flags set, the score is updated and the icon
        // animation is skipped. Without a HUD neither plays, but the flags are still cleared.
        if (scoreChanged) {
            hud->setBattleScore(true);
        } else if (bought) {
            hud->playBuffScaleAnimation(kBuffBuyBuff);
        }
    }
    // Cleared so that a second hide without a new purchase doesn't repeat the feedback.
    bought = false;
    scoreChanged = false;
}

// Refreshes the countdown, the advert button and its icon from current state; safe to repeat,
// since it creates no nodes.
void BuffBuyPopup::drawInfo() {
    // Before initUI there is nothing to draw. The time strip and label are made along with the
    // frame, so they are used below without checks of their own.
    if (frame == nullptr) return;
    const UserInfo& user = UserInfo::getInstance();
    const int left = user.getBuffTime(kBuffBuyBuff);
    timeStrip->setVisible(left >= 1);
    timeLabel->setVisible(left >= 1);
    if (left >= 1) timeLabel->setString(ZubUtils::convertNumberToTime(static_cast<double>(left), ZubUtils::FORM_HH_MM_SS));
    if (adsButton != nullptr) {
        const int cool = user.getCoolTime(kAdvertTimer);
        // A cooldown of 90 disables the button and shows the time left; at 0 it is enabled and
        // shows the length set by ADS_POWER_COUNT.
        adsButton->setEnabled(cool < 1);
        if (adsButton->label2 != nullptr)
            adsButton->label2->setString(
                cool < 1 ? ZubUtils::convertNumberToTime(buffBuySettingSeconds(E_SETTING::ADS_POWER_COUNT), ZubUtils::FORM_MINUTES)
                         : ZubUtils::convertNumberToTime(static_cast<double>(cool), ZubUtils::FORM_MM_SS));
    }
    const InfoShop* pass = buffBuyShopProduct(kAdvertPass);
    // A missing pass counts as one with no days left. Once the flag is false this branch is not
    // entered again.
    if (adsSkipIcon && (pass == nullptr || pass->getDay() < 1)) {
        adsSkipIcon = false;
        if (adsButton != nullptr && adsButton->icon != nullptr) adsButton->icon->setTexture(kBuffBuyAdIcon);
    }
}

void BuffBuyPopup::onClick_CloseBtn(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(kBuffBuySound);
    // Has to stay last: hiding may release the popup, so no member can be touched after it.
    hidePopup();
}

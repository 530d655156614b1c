/*
 * Builds one row of the defeat popup and forwards its clicks. setData does all the building: the
 * background hangs on the cell, while the icon, name and button hang on the background. The kind
 * decides between the two-line buff button and the plain go-to button, and the making kind also
 * gets a lock notice above its button. A click finds the popup again through the HUD and hands the
 * work to it, so the row keeps no pointer to its owner.
 */
#include "scene/hud/die_popup_cell.h"

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/hud/die_popup_view.h"
#include "scene/initialised_node.h"
#include "state/presentation/content_locks.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kDieCellFont = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kDieCellScreen = "defeat popup";
constexpr const char* kDieCellLockNotice = "LOCK_NOTI";
constexpr int kDieCellMakingLock = 16;
const platform::Size kDieCellSize(542.0f, 108.0f);
const platform::Size kDieCellButton(152.0f, 92.0f);

// Tries the sprite frame cache first when asked to; a frame that is not loaded, or a sprite that
// cannot be made from it, falls through to the ordinary sprite maker under the same name.
platform::Sprite* dieCellIcon(const std::string& name, bool spriteFrame) {
    if (spriteFrame && platform::SpriteFrameCache::getInstance().getSpriteFrameByName(name) != nullptr) {
        if (platform::Sprite* made = platform::Sprite::createWithSpriteFrameName(name)) return made;
    }
    return ui_nodes::sprite(name, kDieCellScreen);
}

// A lock with no row in the guide table counts as open, and the test order keeps CheckContentLock
// from being called with null.
bool dieCellLockOpen(int lock) {
    const InfoContentLock* row = GameManager::getInstance().guide().GetInfoContentLock(lock);
    return row == nullptr || ContentLocks::CheckContentLock(row);
}

}  // namespace

DiePopupCell* DiePopupCell::create() { return initialisedNode(new DiePopupCell); }

// Finds the notice by the name setData gave it, so the name constant is the only link between the
// two. Before setData, or when no button could be made, the result is null.
platform::Node* DiePopupCell::getLockNotice() const {
    return button != nullptr ? button->getChildByName(kDieCellLockNotice) : nullptr;
}

// Call it once per cell: each call adds a new background with its children and takes none of the
// earlier ones away.
void DiePopupCell::setData(TYPE kind, const std::string& name, const std::string& icon, bool spriteFrame) {
    type = kind;
    background = ui_nodes::panel("res/ui/common/common_text_bg_9.png", kDieCellSize, kDieCellScreen);
    background->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    background->setPosition(0.0f, 0.0f);
    addChild(background);
    // The popup reads this size to fit the dark cover and to place the hand hint, so it must match
    // the background.
    setContentSize(kDieCellSize);

    platform::Sprite* picture = dieCellIcon(icon, spriteFrame);
    // The scale follows the flag, not the picture found: a fallback sprite for a missing frame is
    // shrunk to 0.7 as well.
    picture->setScale(spriteFrame ? 0.7f : 1.0f);
    picture->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    picture->setPosition(50.0f, kDieCellSize.height * 0.5f);
    background->addChild(picture);

    ZubNode::ZubLabel* nameLabel = ui_nodes::label(name, kDieCellFont, 32.0f, platform::Color3B(187, 114, 61));
    nameLabel->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    // The name starts 20 to the right of the icon's scaled bounds, which is why the icon is scaled
    // and placed first.
    nameLabel->setPosition(picture->getBoundingBox().getMaxX() + 20.0f, kDieCellSize.height * 0.5f);
    // The name may take 542 - 270 = 272 before it is squeezed, which keeps room for the icon and
    // the button.
    nameLabel->setMaxScaleWidth(kDieCellSize.width - 270.0f);
    background->addChild(nameLabel);

    if (kind == TYPE_ADS_BUFF) {
        button = createBuffButton("res/ui/common/common_btn_2.png", "res/ui/common/common_btn_1_off.png",
                                  GameScene::isAdvertPassActive() ? "res/ui/common/common_ad_icon_1.png"
                                                                  : "res/ui/common/common_ad_icon.png",
                                  [this](ZubNode::ZubButtonItem* sender) { onClick_ADSBuff(sender); });
        if (button != nullptr) {
            if (button->label) button->label->setString(Language::Lang("common_671"));
            const auto seconds = static_cast<long long>(GameManager::GetSettingInt(E_SETTING::ADS_POWER_COUNT));
            if (button->label2) button->label2->setString(ZubUtils::convertNumberToTime(seconds, ZubUtils::FORM_MINUTES));
        }
    } else {
        button = ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1.png",
                                                  "res/ui/common/common_btn_1_off.png",
                                                  [this](ZubNode::ZubButtonItem* sender) { onClick_GoTo(sender); });
        if (button != nullptr) {
            button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
            button->setTextureSize(kDieCellButton);
            button->createLabel(Language::Lang("common_696"), kDieCellFont, 25.0f, platform::Color3B::WHITE);
            if (ZubNode::ZubLabel* label = button->label) {
                label->enableOutline(platform::Color4B(60, 130, 95, 255), 1);
                label->enableShadow(platform::Color4B::BLACK, platform::Size(2.0f, -2.0f));
                label->setMaxScaleWidth(kDieCellButton.width * 0.9f);
                label->setPosition(kDieCellButton.width * 0.5f, kDieCellButton.height * 0.55f);
            }
        }
    }
    // Without a button there is nothing to hang the notice on, so the row stays as a plain icon
    // and name.
    if (button == nullptr) return;
    button->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    const platform::Size size = button->getContentSize();
    // The button keeps a margin of 10 at the right edge: at a width of 152 its centre lies at 542
    // - 76 - 10 = 456.
    button->setPosition(kDieCellSize.width - size.width * 0.5f - 10.0f, kDieCellSize.height * 0.5f);
    background->addChild(button);
    if (kind != TYPE_MAKING) return;

    platform::Scale9Sprite* notice = ui_nodes::panel("res/ui/event/event_text_B4.png", kDieCellScreen);
    notice->setCapInsets(platform::Rect(144.0f, 22.0f, 4.0f, 4.0f));
    const platform::Size full = notice->getContentSize();
    notice->setContentSize(platform::Size(full.width * 0.9f, full.height * 0.5f));
    notice->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // In the button's own coordinates the centre is 12 above its top edge, so a 92 high button
    // puts it at 104.
    notice->setPosition(size.width * 0.5f, size.height + 12.0f);
    notice->setName(kDieCellLockNotice);
    button->addChild(notice);
    const platform::Size box = notice->getContentSize();
    ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang("common_2439"), kDieCellFont, 18.0f,
                                              platform::Color3B(247, 245, 235));
    text->enableOutline(platform::Color4B::BLACK, 1);
    text->setMaxScaleWidth(box.width - 10.0f);
    text->setPosition(box.width * 0.5f, box.height * 0.5f + 3.0f);
    notice->addChild(text);
    // Button and notice are set as opposites: either the button works or the notice explains why
    // not. DiePopupView sets the same pair again on its redraws.
    const bool open = dieCellLockOpen(kDieCellMakingLock);
    button->setEnabled(open);
    notice->setVisible(!open);
}

// Makes the button with its icon above and a strip below, leaving both labels empty for setData to
// fill. The pressed state reuses the normal picture. Returns null when the button cannot be made.
ZubNode::ZubSpriteButton* DiePopupCell::createBuffButton(const std::string& normal, const std::string& disabled,
                                                         const std::string& icon,
                                                         const ZubNode::ZubButtonItem::Listener& callback) {
    ZubNode::ZubSpriteButton* made = ZubNode::ZubSpriteButton::create(normal, normal, disabled, callback);
    if (made == nullptr) return nullptr;
    made->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    made->setTextureSize(kDieCellButton);
    made->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    const platform::Size size = made->getContentSize();
    platform::Sprite* picture = ui_nodes::sprite(icon, kDieCellScreen);
    picture->setName("icon");
    picture->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    picture->setPosition(10.0f, size.height * 0.76f);
    picture->setScale(1.5f);
    made->addChild(picture);
    platform::Scale9Sprite* strip = ui_nodes::panel(
        "res/ui/common/common_btn_textbg_1_off.png", platform::Size(size.width * 0.9f, size.height * 0.3f), kDieCellScreen);
    strip->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // For a 92 high button the strip is 27.6 high and centred at 27.8, so it covers 14 to 41.6 and
    // stays below the icon's centre at about 70.
    strip->setPosition(size.width * 0.5f, strip->getContentSize().height * 0.5f + 14.0f);
    made->addChild(strip);
    // The caption beside the icon, and the duration on the strip.
    made->createLabel("", kDieCellFont, 26.0f, platform::Color3B::WHITE);
    if (ZubNode::ZubLabel* caption = made->label) {
        caption->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
        caption->setPosition(size.width * 0.6f, picture->getPositionY() - 4.0f);
        caption->enableOutline(platform::Color4B::BLACK, 1);
        caption->setMaxScaleWidth(100.0f);
    }
    made->createLabel2("", kDieCellFont, 24.0f, platform::Color3B::WHITE);
    if (ZubNode::ZubLabel* duration = made->label2) {
        duration->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
        duration->setPosition(strip->getPosition());
        duration->setMaxScaleWidth(strip->getContentSize().width);
        duration->enableOutline(platform::Color4B::BLACK, 1);
    }
    return made;
}

// The click is dropped when there is no HUD or its popup is not a DiePopupView.
void DiePopupCell::onClick_ADSBuff(ZubNode::ZubButtonItem* /*sender*/) {
    if (DiePopupView* popup = DiePopupView::fromHud()) popup->sendAdsBuff();
}

void DiePopupCell::onClick_GoTo(ZubNode::ZubButtonItem* /*sender*/) {
    // The kind stored by setData picks the destination.
    if (DiePopupView* popup = DiePopupView::fromHud()) popup->goTo(type);
}

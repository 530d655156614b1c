/*
 * Builds the reward popup's node tree, from the panel down to its dividers, texts, scroll area and
 * buttons. Small helpers load, style and place the pieces, while initUI sets the panel's size
 * first because everything else is measured from it. Two of the buttons feed one OK handler and
 * differ by tag; the others have handlers of their own. Several parts start hidden and are kept in
 * members, so that later code can reveal them. A missing picture becomes an empty sprite, but
 * labels and buttons can stay null and need a test before use.
 */
#include "data/e_goods.h"
#include "data/game_manager.h"
#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/game_button.h"
#include "ui/reward/reward_popup.h"

namespace {

constexpr const char* kRewardPopupBg = "res/ui/common/small_popup/common_spopup_bg_2.png";
constexpr const char* kRewardPopupLine = "res/ui/common/small_popup/common_spopup_line_1.png";
constexpr const char* kRewardPopupClose = "res/ui/common/popup/common_popup_x.png";
constexpr const char* kRewardPopupButton = "res/ui/common/common_btn_1.png";
constexpr const char* kRewardPopupButtonOff = "res/ui/common/common_btn_1_off.png";
constexpr const char* kRewardPopupFont = "fonts/NotoSansCJKkr-Medium.otf";
// Dividers, texts and buttons are placed by fractions of this size, but margins such as 38, 76 and
// 90 are fixed points and do not scale with it.
const platform::Size kRewardPopupSize(660.0f, 930.0f);
const platform::Size kRewardPopupButtonSize(246.0f, 84.0f);
const platform::Color3B kRewardPopupBrown(94, 72, 50);

// Reports a missing picture and hands back an empty sprite, so the caller can scale, place and add
// the result without a null test.
platform::Sprite* rewardPopupSprite(const char* file) {
    platform::Sprite* sprite = platform::Sprite::create(file);
    if (sprite) return sprite;
    platform::reportMissing(platform::ResourceKind::Picture, file, std::string("reward popup: no image \"") + file + "\"");
    return platform::Sprite::create();
}

ZubNode::ZubLabel* rewardPopupLabel(float size, float maxWidth) {
    ZubNode::ZubLabel* label = ZubNode::ZubLabel::createWithTTF("", kRewardPopupFont, size);
    if (!label) {
        platform::reportMissing(platform::ResourceKind::Font, kRewardPopupFont, std::string("reward popup: no font \"") + kRewardPopupFont + "\"");
        return nullptr;
    }
    label->setColor(kRewardPopupBrown);
    label->setMaxLineWidth(maxWidth);
    return label;
}

// Takes null so that the labels of a button can be passed straight in after createLabel.
void rewardPopupButtonLabelLook(ZubNode::ZubLabel* label) {
    if (!label) return;
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
}

// The same numbers as system_popup::pressEffect; change both together to keep the buttons of all
// popups alike.
void rewardPopupPressScale(ZubNode::ZubButtonItem* button) { button->actionScale(0.1f, 1.0f, 0.9f, 1.0f); }

// A green button of the confirm kind, at the confirm place.
ZubNode::ZubSpriteButton* rewardPopupButton(platform::Node* background,
                                            const ZubNode::ZubButtonItem::Listener& tap) {
    ZubNode::ZubSpriteButton* button =
        ZubNode::ZubSpriteButton::create(kRewardPopupButton, kRewardPopupButton, kRewardPopupButtonOff, tap);
    if (!button) return nullptr;
    button->setTextureSize(kRewardPopupButtonSize);
    // Worked out once from the background's present size, so that size must be final by now. On
    // the 660 by 930 panel this gives (330, 120.9).
    button->setPosition(background->getContentSize().width * 0.5f,
                        background->getContentSize().height * 0.13f);
    rewardPopupPressScale(button);
    background->addChild(button);
    return button;
}

// x and y are fractions of the button's content size, not points: 0.5 and 0.55 of a 246 by 84
// button give (123, 46.2).
void placeInButton(platform::Node* child, const platform::Node* button, float x, float y) {
    if (!child) return;
    child->setPosition(button->getContentSize().width * x, button->getContentSize().height * y);
}

}  // namespace

// Meant to run once per popup: another call would add a second set of nodes and point the members
// at it, leaving the first set on screen. visibleSize must be filled in before, as it centres the
// panel.
void RewardPopup::initUI() {
    background = platform::Scale9Sprite::create(kRewardPopupBg);
    if (!background) {
        platform::reportMissing(platform::ResourceKind::Picture, kRewardPopupBg, std::string("reward popup: no image \"") + kRewardPopupBg + "\"");
        // Even without its picture the panel is needed as the parent of all other parts and as the
        // measure for their places.
        background = platform::Scale9Sprite::create();
    }
    background->setContentSize(kRewardPopupSize);
    background->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(background);
    const platform::Size bg = background->getContentSize();

    // With a height of 930 the dividers lie at 790.5 and 232.5. The text and the scroll area below
    // are measured from the same two values, so moving a divider moves them too.
    float lineY[2] = {bg.height * 0.85f, bg.height * 0.25f};
    for (float y : lineY) {
        platform::Sprite* line = rewardPopupSprite(kRewardPopupLine);
        line->setScale(1.1f, 1.0f);
        line->setPosition(bg.width / 2.0f, y);
        background->addChild(line);
    }

    titleLabel = rewardPopupLabel(32.0f, bg.width - 90.0f);
    if (titleLabel) {
        titleLabel->setPosition(bg.width * 0.5f, bg.height * 0.9f);
        titleLabel->setString(Language::Lang("common_1582"));
        background->addChild(titleLabel);
    }
    textLabel = rewardPopupLabel(22.0f, bg.width - 90.0f);
    if (textLabel) {
        textLabel->setAlignment(platform::TextHAlignment::CENTER);
        textLabel->setPosition(bg.width * 0.5f, lineY[1] - 32.5f);
        background->addChild(textLabel);
    }

    // The area fills the gap between the dividers: 790.5 - 6 - 232.5 gives a height of 552, and
    // starting 5 above the lower line it runs from 237.5 to 789.5. The width of 584 leaves 38 on
    // each side.
    scrollView = platform::ScrollView::create(platform::Size(bg.width - 76.0f, lineY[0] - 6.0f - lineY[1]));
    scrollView->setDirection(platform::ScrollView::Direction::VERTICAL);
    scrollView->setBounceable(false);
    scrollView->setPosition(38.0f, lineY[1] + 5.0f);
    background->addChild(scrollView);

    // The listeners capture a bare `this`, so no button may be kept alive and tapped after the
    // popup is gone.
    closeButton = ZubNode::ZubSpriteButton::createSprite(
        kRewardPopupClose, [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); });
    if (closeButton) {
        const platform::Size half = closeButton->getContentSize() / 2.0f;
        // Half its own size in from the top-right corner, so a button anchored at its centre
        // touches both edges.
        closeButton->setPosition(bg.width - half.width, bg.height - half.height);
        rewardPopupPressScale(closeButton);
        background->addChild(closeButton);
    }

    // Shared by the confirm and the advert button; the tag on the sender is what sets the two
    // apart.
    const auto ok = [this](ZubNode::ZubButtonItem* sender) { onClick_OK(sender); };
    confirmButton = rewardPopupButton(background, ok);
    if (confirmButton) {
        confirmButton->setTag(kConfirmTag);
        confirmButton->createIcon(GameManager::GetGoodsIconPath(E_GOODS::GEM, false), false);
        placeInButton(confirmButton->icon, confirmButton, 0.5f, 0.53f);
        if (confirmButton->icon) {
            confirmButton->icon->setScale(0.6f);
            confirmButton->icon->setVisible(false);
        }
        confirmButton->createLabel(Language::Lang("common_1733"), kRewardPopupFont, 28.0f,
                                   platform::Color3B::WHITE);
        confirmButton->createLabel2(Language::Lang("common_574"), kRewardPopupFont, 28.0f,
                                    platform::Color3B::WHITE);
        rewardPopupButtonLabelLook(confirmButton->label);
        rewardPopupButtonLabelLook(confirmButton->label2);
        placeInButton(confirmButton->label, confirmButton, 0.5f, 0.55f);
        // Both labels take the same spot, so only one of them may be visible at a time; the second
        // starts hidden.
        placeInButton(confirmButton->label2, confirmButton, 0.5f, 0.55f);
        if (confirmButton->label) confirmButton->label->setMaxLineWidth(230.0f);
        if (confirmButton->label2) confirmButton->label2->setVisible(false);
    }

    adDonateButton = GameButton::create(GameButton::TYPE_ADS, kRewardPopupButtonSize, ok);
    if (adDonateButton) {
        adDonateButton->setTag(kAdDonateTag);
        adDonateButton->setText(Language::Lang("common_391"), 0.0f);
        if (adDonateButton->label)
            adDonateButton->label->setMaxLineWidth(kRewardPopupButtonSize.width - 100.0f);
        // Moved right of the middle to x = 462 while confirm stays at 330. Both are 246 wide, so
        // with centred anchors they would overlap if shown together at these places; this one
        // starts hidden.
        adDonateButton->setPosition(bg.width * 0.7f, bg.height * 0.13f);
        adDonateButton->setVisible(false);
        rewardPopupPressScale(adDonateButton);
        background->addChild(adDonateButton);
    }

    // Takes the very place of the confirm button and is added after it, so it stays hidden until
    // it is shown in its stead.
    towerButton = rewardPopupButton(background,
                                    [this](ZubNode::ZubButtonItem* sender) { onClick_TowerReward(sender); });
    if (towerButton) {
        towerButton->createLabel(Language::Lang("common_1733"), kRewardPopupFont, 28.0f,
                                 platform::Color3B::WHITE);
        rewardPopupButtonLabelLook(towerButton->label);
        towerButton->setVisible(false);
    }
}

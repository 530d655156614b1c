/*
 * Shows a confirmation window with a title, two icons with amounts, a message and two buttons.
 * create only stores the texts, amounts and callbacks; initUI turns them into nodes, so later
 * changes to those fields do not reach the screen by themselves. The layout value decides how each
 * icon name is loaded and whether the right icon gets a frame. Both buttons end in choose, which
 * runs the matching callback and then removes the popup.
 */
#include "features/dungeons/clear_guide_popup.h"

#include <utility>

#include "platform/core/ref_ptr.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kScreenGuide = "sweep confirmation";
constexpr const char* kFontGuide = "fonts/NotoSansCJKkr-Medium.otf";
constexpr const char* kPanelGuide = "res/ui/common/small_popup/common_spopup_bg_1.png";
constexpr const char* kFrameGuide = "res/ui/common/common_icon_bg_8.png";
constexpr const char* kButtonGuide = "res/ui/common/common_btn_1.png";
const platform::Size kPanelSizeGuide(658.0f, 488.0f);
const platform::Size kButtonSizeGuide(230.0f, 108.0f);
const platform::Color3B kTitleGuide(94, 72, 50);
const platform::Color3B kMessageGuide(187, 114, 61);
const platform::Color3B kButtonTextGuide(247, 245, 235);
const platform::Color4B kButtonOutlineGuide(60, 130, 95, 255);
// Over everything the popup holds.
constexpr int kDimZGuide = 999999;
constexpr float kFrameScaleGuide = 0.7f;
constexpr int kYesTagGuide = 1;
constexpr int kNoTagGuide = 2;

// The amount as digits, cut to one decimal of thousands or millions.
std::string shortAmount(int amount) {
    std::string digits = ZubUtils::toString(amount);
    return ZubUtils::convertNumberToShort(digits);
}

ZubNode::ZubLabel* amountLabel(int amount) {
    ZubNode::ZubLabel* label = ui_nodes::label(shortAmount(amount), kFontGuide, 24.0f, platform::Color3B::WHITE);
    label->enableOutline(platform::Color4B::BLACK, 1);
    // Anchored at the bottom right, so a longer amount grows to the left and keeps its place in
    // the corner.
    label->setAnchorPoint(platform::Vec2(1.0f, 0.0f));
    return label;
}

}  // namespace

ClearGuidePopup* ClearGuidePopup::create(const std::string& title, const std::string& message, REWARD_TYPE layout,
                                         const std::string& leftIcon, int leftAmount, const std::string& rightIcon,
                                         int rightAmount, Callback yes, Callback no) {
    auto* popup = new ClearGuidePopup;
    if (!popup->init()) {
        // The popup is not in the autorelease pool yet, so its first reference has to be dropped
        // by hand.
        popup->release();
        return nullptr;
    }
    popup->setName(kName);
    popup->titleText = title;
    popup->messageText = message;
    popup->layout = layout;
    popup->leftIconName = leftIcon;
    popup->leftAmount = leftAmount;
    popup->rightIconName = rightIcon;
    popup->rightAmount = rightAmount;
    popup->yesCallback = std::move(yes);
    popup->noCallback = std::move(no);
    popup->autorelease();
    return popup;
}

void ClearGuidePopup::initUI() {
    platform::LayerColor* dim = platform::LayerColor::create(platform::Color4B(0, 0, 0, 100));
    // The panel and everything on it hang under this layer, so its order lifts the whole window at
    // once.
    addChild(dim, kDimZGuide);
    platform::Scale9Sprite* panel = platform::Scale9Sprite::create(platform::Rect(110.0f, 110.0f, 450.0f, 150.0f), kPanelGuide);
    // If the first way of making the panel fails, the helper supplies one. Both get the same fixed
    // size, and the layout below uses that size and not the picture's.
    if (panel == nullptr) panel = ui_nodes::panel(kPanelGuide, kScreenGuide);
    panel->setContentSize(kPanelSizeGuide);
    panel->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    dim->addChild(panel);
    const float w = kPanelSizeGuide.width;
    const float h = kPanelSizeGuide.height;

    titleLabel = ui_nodes::label(titleText, kFontGuide, 36.0f, kTitleGuide);
    titleLabel->setAlignment(platform::TextHAlignment::CENTER);
    titleLabel->setPosition(w / 2.0f, h - 60.0f);
    panel->addChild(titleLabel);
    // The icons hang from the title's lower edge, so a taller title pushes them down. The title is
    // centred at 488 - 60 = 428; if it is 44 high, the frames start at 406.
    const float framesTop = titleLabel->getBoundingBox().getMinY();

    const auto frameAt = [&](float x) {
        platform::Sprite* frame = ui_nodes::sprite(kFrameGuide, kScreenGuide);
        frame->setScale(kFrameScaleGuide);
        // Anchored at the top centre, so the frame hangs down from framesTop whatever its height.
        frame->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        frame->setPosition(x, framesTop);
        panel->addChild(frame);
        return frame;
    };
    // An icon centred in its frame, at `scale` times its own size.
    const auto iconIn = [&](platform::Sprite* frame, platform::Sprite* icon, float scale) {
        // The bounding box is in the panel's coordinates and already includes the frame's 0.7
        // scale. The icon goes on the panel and not on the frame, so that scale does not shrink it
        // as well.
        const platform::Rect box = frame->getBoundingBox();
        icon->setScale(scale);
        icon->setPosition(box.getMidX(), box.getMidY());
        panel->addChild(icon, 1);
    };
    // The amount on the frame's bottom-right corner.
    const auto amountOn = [&](platform::Sprite* frame, int amount) {
        const platform::Rect box = frame->getBoundingBox();
        ZubNode::ZubLabel* label = amountLabel(amount);
        // A frame 100 wide and high is drawn at 70. With its centre at x 263.2 and its top at 406,
        // the label's bottom-right corner lands at 263.2 + 35 - 6 = 292.2 and 406 - 70 + 4 = 340.
        label->setPosition(frame->getPositionX() + box.size.width / 2.0f - 6.0f, framesTop - box.size.height + 4.0f);
        panel->addChild(label, 2);
        return label;
    };

    leftFrame = frameAt(0.4f * w);
    // The two layouts load their icons in opposite ways: here the left name is a sprite frame and
    // the right one goes to the plain sprite loader, and in the other branch it is the reverse.
    // The names given to create have to fit the layout.
    if (layout == REWARD_ITEM) {
        leftIcon = ui_nodes::frameSprite(leftIconName, kScreenGuide);
        iconIn(leftFrame, leftIcon, 2.0f);
        rightFrame = frameAt(0.6f * w);
        rightIcon = ui_nodes::sprite(rightIconName, kScreenGuide);
        iconIn(rightFrame, rightIcon, 1.5f);
        ui_nodes::nearestClamped(rightIcon);
        rightAmountLabel = amountOn(rightFrame, rightAmount);
    } else {
        leftIcon = ui_nodes::sprite(leftIconName, kScreenGuide);
        iconIn(leftFrame, leftIcon, 1.2f);
        // The sprite frame keeps its own filtering.
        rightIcon = ui_nodes::frameSprite(rightIconName, kScreenGuide);
        // This icon has no frame of its own, so it hangs directly from the title's edge as a frame
        // would.
        rightIcon->setScale(1.4f);
        rightIcon->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
        rightIcon->setPosition(0.6f * w, framesTop);
        panel->addChild(rightIcon, 1);
        // The offsets below are multiples of the unscaled size, although the icon is drawn at 1.4.
        // For an icon of 64 by 64 the label ends 48 - 20 = 28 right of the centre and 96 - 10 = 86
        // below the top, just inside the drawn edges at 44.8 and 89.6. A change of scale calls for
        // new factors here.
        const platform::Size unscaled = rightIcon->getContentSize();
        rightAmountLabel = amountLabel(rightAmount);
        rightAmountLabel->setPosition(rightIcon->getPositionX() + 0.75f * unscaled.width - 20.0f,
                                      framesTop - 1.5f * unscaled.height + 10.0f);
        panel->addChild(rightAmountLabel, 2);
    }
    // Common to both layouts, so it waits until either branch has made the left icon.
    ui_nodes::nearestClamped(leftIcon);
    leftAmountLabel = amountOn(leftFrame, leftAmount);

    messageLabel = ui_nodes::label("", kFontGuide, 26.0f, kMessageGuide);
    // Markup and line width are set before the text, so the message is read and wrapped with them.
    // Lines may be 0.88 * 658, about 579, wide.
    messageLabel->setBBCode(true);
    messageLabel->setAlignment(platform::TextHAlignment::CENTER);
    messageLabel->setMaxLineWidth(0.88f * w);
    messageLabel->setString(messageText);
    messageLabel->setPosition(w / 2.0f, 0.47f * h);
    panel->addChild(messageLabel);

    ZubNode::ZubButton* row = ZubNode::ZubButton::create();
    row->setPosition(w / 2.0f, 0.25f * h);
    panel->addChild(row);
    // Yes stands on the right and No on the left, each 131.6 from the middle. With buttons 230
    // wide, that leaves a gap of about 33 between them.
    yesButton = makeButton(row, 0.2f * w, kYesTagGuide, "common_1733", &ClearGuidePopup::onClick_yesButton);
    noButton = makeButton(row, -0.2f * w, kNoTagGuide, "common_1507", &ClearGuidePopup::onClick_noButton);
    // makeButton returns null when the item cannot be created, and the popup is then shown without
    // that button.
    if (yesButton != nullptr) yesButton->setName("YES");
    if (noButton != nullptr) noButton->setName("NO");
}

ZubNode::ZubButtonItem* ClearGuidePopup::makeButton(platform::Node* row, float x, int tag, const char* key,
                                                    void (ClearGuidePopup::*handler)(ZubNode::ZubButtonItem*)) {
    // The same picture serves both button states. The member pointer lets this one maker bind
    // either click handler.
    ZubNode::ZubButtonItem* button = ZubNode::ZubButtonItem::create(
        kButtonGuide, kButtonGuide, [this, handler](ZubNode::ZubButtonItem* sender) { (this->*handler)(sender); });
    if (button == nullptr) return nullptr;
    button->setTextureSize(kButtonSizeGuide);
    // Given the same size as the picture, since the label's place below is worked out from that
    // size.
    button->setContentSize(kButtonSizeGuide);
    button->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    button->setPosition(x, 0.0f);
    button->setTag(tag);
    row->addChild(button);
    ZubNode::ZubLabel* label = ui_nodes::label(Language::Lang(key), kFontGuide, 32.0f, kButtonTextGuide);
    label->enableOutline(kButtonOutlineGuide, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    label->setPosition(kButtonSizeGuide.width * 0.5f, kButtonSizeGuide.height * 0.55f);
    button->addChild(label, 1);
    button->label = label;
    return button;
}

void ClearGuidePopup::choose(const Callback& callback) {
    // The callback may close this popup; the extra reference keeps it alive until removePopup has
    // returned.
    const platform::RefPtr<ClearGuidePopup> self(this);
    // The argument refers to a member of this popup, so a copy is run in case the callback
    // replaces or clears that member.
    const Callback chosen = callback;
    // An empty callback is allowed, and the button then just closes the popup.
    if (chosen) chosen();
    removePopup();
}

void ClearGuidePopup::onClick_yesButton(ZubNode::ZubButtonItem* /*sender*/) { choose(yesCallback); }

void ClearGuidePopup::onClick_noButton(ZubNode::ZubButtonItem* /*sender*/) { choose(noCallback); }

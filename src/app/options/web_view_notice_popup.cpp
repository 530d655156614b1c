/*
 * Lays out a notice panel with a web view, a tick box and buttons for closing and going back, and
 * stores the tick's choice on closing. Ticking sets noShowValue to the key of the day and
 * unticking empties it. Only onClose writes that value to the user defaults, so hiding the popup
 * by another way leaves the stored one as it was. The back button follows the web view's history
 * through the callback that runs after a page has loaded.
 */
#include "app/options/web_view_notice_popup.h"

#include "platform/io/user_default.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/web_view.h"
#include "toolkit/language.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_create.h"
#include "ui/popup_text.h"
#include "ui/text_button.h"

namespace {

// The box, its label and the tap area are all placed from this point in panel coordinates, so
// changing it moves them together.
const platform::Vec2 kNoticeCheckAt(55.0f, 55.0f);
constexpr float kNoticeCheckScale = 1.8f;

// Gives an empty name for a null sender or one that is not a node, which onClickCheck then
// ignores.
std::string noticeSenderName(platform::Ref* sender) {
    const auto* node = dynamic_cast<platform::Node*>(sender);
    return node != nullptr ? node->getName() : std::string();
}

}  // namespace

WebViewNoticePopup* WebViewNoticePopup::create() { return createInitialisedPopup<WebViewNoticePopup>(); }

bool WebViewNoticePopup::init() {
    if (!PopupBase::init()) return false;
    setName("WebViewNoticePopup");
    return true;
}

std::string WebViewNoticePopup::ToDay() {
    // A year of 2024, a month value of 3 and a day of 5 give "2024_3_5_webview_notice_no_show".
    // The text changes with the date, so a key stored on one day differs from the next day's.
    return ZubUtils::format("%d_%d_%d_webview_notice_no_show", ZubUtils::GetTimeData(ZubUtils::YEAR),
                            ZubUtils::GetTimeData(ZubUtils::MONTH), ZubUtils::GetTimeData(ZubUtils::DAY_OF_MONTH));
}

void WebViewNoticePopup::initUI() {
    platform::Scale9Sprite* paper = platform::Scale9Sprite::create("res/ui/common/popup/common_popup_paper_1.png");
    if (paper == nullptr) paper = platform::Scale9Sprite::create();
    paper->setName("BG");
    // The width follows the popup while the height is fixed: 720 wide gives a panel of 648. This
    // must be set before `size` is read, since the children are placed by it.
    paper->setContentSize(platform::Size(getContentSize().width * 0.9f, 1053.0f));
    paper->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(paper);
    const platform::Size size = paper->getContentSize();

    webView = platform::WebView::create();
    // Centred at 567 with a height of 910, the page spans 112 to 1022 of the panel's 1053, which
    // leaves the strip below it for the controls.
    webView->setPosition(size.width / 2.0f, 567.0f);
    webView->setContentSize(platform::Size(size.width * 0.9f, 910.0f));
    webView->setScalesPageToFit(true);
    webView->setVisible(false);
    webView->setOnDidFinishLoading([this](platform::WebView* view, const std::string&) {
        // The callback is set before the back button is made, hence the null check. After that,
        // each finished load shows or hides the button by whether there is a page to go back to.
        if (backButton != nullptr) backButton->setVisible(view->canGoBack());
    });
    paper->addChild(webView);

    auto* buttons = ZubNode::ZubButton::create();
    // With anchor and position at zero, the container's coordinates match the panel's, so
    // kNoticeCheckAt means the same spot for the box in here and for the label on the paper.
    buttons->setAnchorPoint(platform::Vec2::ZERO);
    buttons->setPosition(platform::Vec2::ZERO);
    paper->addChild(buttons, 1);
    // The box takes no clicks itself: the tap area around it does.
    checkBox = ZubNode::ZubButtonItem::createSprite("res/ui/common/common_check_bg_1.png",
                                                    [this](ZubNode::ZubButtonItem* sender) { onClickCheck(sender); });
    checkBox->setName("CHECK_BOX");
    checkBox->setEnabled(false);
    checkBox->setPosition(kNoticeCheckAt);
    checkBox->setScale(kNoticeCheckScale);
    tick = platform::Sprite::create("res/ui/common/common_check_1.png");
    if (tick == nullptr) tick = platform::Sprite::create();
    // The tick is a child of the box and is scaled with it, so its place comes from the box's
    // unscaled content size.
    tick->setPosition(checkBox->getContentSize().width / 2.0f, checkBox->getContentSize().height / 2.0f);
    tick->setVisible(false);
    checkBox->addChild(tick);
    buttons->addChild(checkBox);

    ZubNode::ZubLabel* label = popup_text::outlinedLabel(Language::Lang("common_1051"), 24.0f, platform::Color3B::WHITE, true);
    label->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    label->setPosition(kNoticeCheckAt.x + 30.0f, kNoticeCheckAt.y);
    paper->addChild(label);

    // The bounding box includes the scale of 1.8, so it is measured after setScale: a box 40 wide
    // gives 72.
    const float boxWidth = checkBox->getBoundingBox().size.width;
    auto* tapArea = platform::MenuItem::create([this](platform::Ref*) { toggleTick(); });
    tapArea->setName("TAP_AREA");
    tapArea->setTag(0);
    tapArea->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    tapArea->setContentSize(platform::Size(6.0f * boxWidth, 3.0f * boxWidth));
    // With a box width of 72 the area is 432 by 216 and starts at 55 - 108 = -53. It so reaches to
    // 379, covering the box and the beginning of its label.
    tapArea->setPosition(kNoticeCheckAt.x - 1.5f * boxWidth, kNoticeCheckAt.y);
    auto* tapMenu = platform::Menu::create();
    tapMenu->setAnchorPoint(platform::Vec2::ZERO);
    tapMenu->setPosition(platform::Vec2::ZERO);
    tapMenu->addChild(tapArea);
    paper->addChild(tapMenu);

    auto* close = ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png",
                                                         [this](ZubNode::ZubButtonItem*) { onClose(); });
    close->setName("CLOSE");
    close->setPosition(size.width - 50.0f, 50.0f);
    close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    paper->addChild(close, 2);

    backButton = TextButton::create(TextButton::TYPE_PURPLE, platform::Size(120.0f, 62.0f),
                                    [this](ZubNode::ZubButtonItem* sender) { onClickCheck(sender); });
    backButton->setName("BACK");
    const platform::Rect labelBox = label->getBoundingBox();
    // Placed from the label's right edge, so a longer translation pushes the button further right.
    // The label needs its text, anchor and position before this.
    backButton->setPosition(labelBox.getMaxX() + 80.0f, labelBox.getMidY());
    backButton->setText(Language::Lang("common_2164"), 0.0f);
    // The limit of 105 keeps the caption within the button's width of 120.
    if (backButton->label != nullptr) backButton->label->setMaxScaleWidth(105.0f);
    backButton->setVisible(false);
    paper->addChild(backButton, 2);
}

void WebViewNoticePopup::showPopup(bool) { hidePopup(); }

void WebViewNoticePopup::hidePopup() {
    // A second call while hidden stops here, so the base class does not run its closing again.
    if (!isVisible()) return;
    if (webView != nullptr) webView->setVisible(false);
    PopupBase::hidePopup();
}

void WebViewNoticePopup::removePopup() { PopupBase::removePopup(); }

void WebViewNoticePopup::toggleTick() {
    // The tick's visibility is itself the state, and noShowValue is derived from it. The date is
    // taken when the box is ticked, so ticking before midnight and closing after it stores the
    // earlier day.
    tick->setVisible(!tick->isVisible());
    noShowValue = tick->isVisible() ? ToDay() : std::string();
}

void WebViewNoticePopup::onClickCheck(platform::Ref* sender) {
    const std::string name = noticeSenderName(sender);
    if (name == "CHECK_BOX") {
        toggleTick();
    } else if (name == "BACK") {
        // Asked again at the click, because the button's visibility is updated only when a load
        // finishes and may lag behind the history.
        if (webView != nullptr && webView->canGoBack()) webView->goBack();
    } else if (name == "FORWARD") {
        if (webView != nullptr && webView->canGoForward()) webView->goForward();
    }
}

void WebViewNoticePopup::onClose() {
    // Written even when the box is not ticked: the empty value then replaces a key stored on an
    // earlier day. The flush follows the write so that the new value is included.
    ZubUtils::UserDefaultString(kNoShowKey, noShowValue, true, false);
    platform::UserDefault::getInstance().flush();
    hidePopup();
}

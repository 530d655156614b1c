/*
 * Shows short text banners that fade in and out near the top of the screen, one for notices and
 * one for chat. Both go through the same helpers: a hidden layer with a background and a label is
 * built once, and each show then puts in the text, fits the height, and starts a fade sequence
 * whose last step hides the layer. The layer's tag decides whether a request may replace or hide
 * what is up. Building comes first; showing or hiding without a layer does nothing.
 */
#include <string>

#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/scene/layer.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"
#include "ui/system_popup_parts.h"

// A banner layer's tag marks a sticky banner, which only a forced hide or another sticky banner
// ends.

namespace {

// With the toasts, over every other system popup.
constexpr int kBannerZOrder = 1000000;
constexpr const char* kBackgroundName = "bg";
constexpr const char* kContentsName = "contents";
// Blinks of a timed banner, each a fade in and a fade out over an eighth of its time.
constexpr unsigned kBlinks = 4;
constexpr float kFadeSeconds = 0.25f;
constexpr float kHoldSeconds = 2.0f;

// Returns a layer even when the picture or the label can't be made. The background is there in
// either case, so showing relies on it, while the label is checked for null at each use.
platform::Layer* buildBanner(platform::Node* scene, const char* image, bool chat) {
    platform::Layer* layer = platform::Layer::create();
    layer->setCascadeOpacityEnabled(true);
    layer->setVisible(false);
    layer->setTag(system_popup::kNotSticky);
    scene->addChild(layer, kBannerZOrder);
    const platform::Size& size = layer->getContentSize();

    platform::Scale9Sprite* background = platform::Scale9Sprite::create(image);
    if (!background) {
        platform::reportMissing(platform::ResourceKind::Picture, image, std::string("notice banner: no image \"") + image + "\"");
        background = platform::Scale9Sprite::create();
    }
    background->setName(kBackgroundName);
    // The fades run on the background alone; cascading carries them to the label inside it.
    background->setCascadeOpacityEnabled(true);
    // Anchored at the middle of its top edge, so a taller text makes the banner grow downwards
    // from the same line.
    background->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    background->setPosition(size.width * 0.5f, size.height * 0.775f);
    // Leaves 25 units free on each side of the layer.
    background->setContentSize(platform::Size(size.width - 50.0f, background->getContentSize().height));
    layer->addChild(background);

    ZubNode::ZubLabel* contents = ZubNode::ZubLabel::createWithTTF("", Language::CommonFont(), 24.0f);
    if (!contents) return layer;
    contents->setName(kContentsName);
    contents->enableOutline(platform::Color4B::BLACK, 1);
    contents->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
    if (chat) {
        contents->setAlignment(platform::TextHAlignment::CENTER);
        contents->setBBCode(true);
    }
    const platform::Size& backSize = background->getContentSize();
    contents->setPosition(backSize.width * 0.5f, backSize.height * 0.5f);
    background->addChild(contents);
    return layer;
}

void showBanner(platform::Layer* layer, const std::string& text, float seconds, bool sticky) {
    if (!layer) return;
    if (layer->getTag() == system_popup::kSticky && !sticky) return;
    platform::Node* background = layer->getChildByName(kBackgroundName);
    auto* contents = background->getChildByName<ZubNode::ZubLabel>(kContentsName);
    // Starts clear, so that the fade in has something to raise.
    background->setOpacity(0);
    // Drops the sequence of the banner before, whose last step would otherwise hide this one
    // early.
    background->stopAllActions();
    // The text goes in before the height is read, as the label's size depends on it.
    if (contents) contents->setString(text);

    const float width = background->getContentSize().width;
    // Adds 15 units above and below the centred text: a label 24 high gives a banner 54 high.
    // Without a label the height is 30.
    const float height = (contents ? contents->getContentSize().height : 0.0f) + 30.0f;
    background->setContentSize(platform::Size(width, height));
    if (contents) contents->setPosition(width * 0.5f, height * 0.5f);
    layer->setVisible(true);
    layer->setTag(sticky ? system_popup::kSticky : system_popup::kNotSticky);

    // The layer owns the background running this, so the pointer lives as long as the step can run.
    auto* end = platform::CallFunc::create([layer, sticky] {
        // A sticky banner that took over from this one stays.
        if (!sticky && layer->getTag() == system_popup::kSticky) return;
        // A sticky banner times out as well: its own last step skips the check above, takes the
        // layer down and frees it for plain requests.
        layer->setVisible(false);
        layer->setTag(system_popup::kNotSticky);
    });
    // A time is split into four blinks: 4 seconds give fades of 0.5, so one blink takes 1 second
    // and four fill the time. Zero means a single showing of 0.25 + 2 + 0.25 = 2.5 seconds.
    if (seconds != 0.0f) {
        const float fade = seconds / 8.0f;
        auto* blink =
            platform::Sequence::create(platform::FadeIn::create(fade), platform::FadeOut::create(fade));
        background->runAction(platform::Sequence::create(platform::Repeat::create(blink, kBlinks), end));
    } else {
        background->runAction(platform::Sequence::create(platform::FadeIn::create(kFadeSeconds),
                                                         platform::DelayTime::create(kHoldSeconds),
                                                         platform::FadeOut::create(kFadeSeconds), end));
    }
}

// The fade sequence is left running. Its last step merely repeats this hide, and the next show
// stops it before starting its own.
void hideBanner(platform::Layer* layer, bool force) {
    if (!layer) return;
    if (layer->getTag() == system_popup::kSticky && !force) return;
    layer->setVisible(false);
    layer->setTag(system_popup::kNotSticky);
}

}  // namespace

void PopupManager::initNoticePopup() {
    noticeLayer = buildBanner(currentScene, "res/ui/common/common_text_bg_1.png", false);
}

void PopupManager::initChatNoticePopup() {
    chatNoticeLayer = buildBanner(currentScene, "res/ui/common/common_text_bg_6.png", true);
}

void PopupManager::showNoticePopup(const std::string& text, float seconds, bool sticky) {
    showBanner(noticeLayer, text, seconds, sticky);
}

void PopupManager::hideNoticePopup(bool force) { hideBanner(noticeLayer, force); }

bool PopupManager::isNoticePopup() const { return noticeLayer && noticeLayer->isVisible(); }

void PopupManager::showChathatNoticePopup(const std::string& text, float seconds, bool sticky) {
    showBanner(chatNoticeLayer, text, seconds, sticky);
}

void PopupManager::hideChatNoticePopup(bool force) { hideBanner(chatNoticeLayer, force); }

bool PopupManager::isChatNoticePopup() const { return chatNoticeLayer && chatNoticeLayer->isVisible(); }

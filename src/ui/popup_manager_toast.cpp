/*
 * Shows short messages on one layer added to the current scene. initToastPopup builds that layer
 * with an invisible background and label; a plain toast then goes through startToast, which clears
 * what was showing, and plays a timed sequence that ends in hideToastPopup. The layer's visibility
 * is the shared sign that a toast is up, and showToastQueue reads it to choose between showing and
 * waiting. initToastPopup has to run before the show calls, which do nothing without a layer.
 */
#include <utility>

#include "platform/actions/actions.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/scene/layer.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_action.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"
#include "ui/toast_popup_parts.h"

// The toast layer holds the plain toast, the reward toasts and the conversion toast, one showing
// at a time. Touch listeners of the toasts are remembered with a reference of their own, so a
// listener whose layer went with its scene can still be forgotten safely.

namespace {

using toast_popup::kConversionPanelTag;
using toast_popup::kRewardDimTag;
using toast_popup::kToastLabelTag;
using toast_popup::kToastTag;

// Seconds: a plain toast stands for 1.5 and fades for 0.5, so its end step runs 2 seconds after
// the start.
constexpr float kToastShown = 1.5f;
constexpr float kToastFade = 0.5f;
constexpr float kUnfittedHeight = 140.0f;
// More waiting texts than this push the oldest out.
constexpr std::size_t kQueueLimit = 3;

}  // namespace

void PopupManager::initToastPopup() {
    toastLayer = platform::Layer::create();
    toastLayer->setCascadeOpacityEnabled(true);
    toastLayer->setVisible(false);
    currentScene->addChild(toastLayer, kToastZOrder);
    const platform::Size& size = toastLayer->getContentSize();

    platform::Sprite* background = toast_popup::createSprite(toast_popup::kToastImage);
    // The fade runs on the background alone; cascading carries its opacity to the label, so the
    // text fades with it.
    background->setCascadeOpacityEnabled(true);
    background->setPosition(size.width * 0.5f, size.height * 0.65f);
    background->setOpacity(0);
    toastLayer->addChild(background, 0, kToastTag);
    if (ZubNode::ZubLabel* label = toast_popup::createLabel("", 30.0f, size.width * 0.9f)) {
        label->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        toast_popup::centreIn(label, background);
        background->addChild(label, 0, kToastLabelTag);
    }
}

void PopupManager::deleteToastPopups() {
    touchEndCallAndDeleteOfListner();
    // The pointer is only forgotten here, not detached from its parent. Until initToastPopup runs
    // again, the toast calls see null and return.
    toastLayer = nullptr;
    levelUpEffect = nullptr;
    rewardCells.clear();
    rewardEffects.clear();
}

platform::Node* PopupManager::startToast(const std::string& text, bool fit, bool untouchable) {
    if (!toastLayer) return nullptr;
    // Both resets come before anything new is set up. An old sequence left running would hide the
    // new toast early, and an old listener still held would be lost when the pointer is
    // overwritten below.
    touchEndCallAndDeleteOfListner();
    initToastPopupAction();
    toastLayer->setVisible(true);
    if (untouchable) untouchableToastListener = addToastListener();

    platform::Node* background = toastLayer->getChildByTag(kToastTag);
    auto* label = background->getChildByTag<ZubNode::ZubLabel>(kToastLabelTag);
    if (label) label->setString(text);
    const float width = background->getContentSize().width;
    if (fit) {
        const float textHeight = label ? label->getContentSize().height : 0.0f;
        // The height follows the text with a tenth to spare: text 60 high gives a background of
        // 66. Without fit it is a fixed 140.
        background->setContentSize(platform::Size(width, textHeight * 1.1f));
        ZubAction::ShowPopup(toastLayer, false);
    } else {
        background->setContentSize(platform::Size(width, kUnfittedHeight));
    }
    // Centred only now, because the middle of the background moved with its new height.
    if (label) toast_popup::centreIn(label, background);
    background->setOpacity(255);
    return background;
}

void PopupManager::showToastPopup(const std::string& text, bool fit, Callback callback) {
    platform::Node* background = startToast(text, fit, false);
    if (!background) return;
    // A later toast stops this sequence through initToastPopupAction, and then the callback is not
    // called; nor is it called when there is no layer.
    background->runAction(platform::Sequence::create(
        platform::DelayTime::create(kToastShown), platform::FadeOut::create(kToastFade),
        platform::CallFunc::create([this, callback = std::move(callback)] {
            // Hiding comes before the callback, so a toast opened by the callback is not hidden
            // again at once.
            hideToastPopup();
            if (callback) callback();
        })));
}

void PopupManager::showToastUntouchable(const std::string& text) {
    platform::Node* background = startToast(text, false, true);
    if (!background) return;
    background->runAction(platform::Sequence::create(
        platform::DelayTime::create(kToastShown), platform::FadeOut::create(kToastFade),
        platform::CallFunc::create([this] { hideToastPopup(); })));
}

void PopupManager::showToastQueue(const std::string& text) {
    if (!toastLayer) return;
    // Any use of the layer counts as busy, a reward toast included.
    if (toastLayer->isVisible()) {
        // With A, B and C waiting, a new D drops A and leaves B, C, D.
        if (toastQueue.size() >= kQueueLimit) toastQueue.pop_front();
        toastQueue.push_back(text);
        return;
    }
    // startToast returns null only without a layer, which is ruled out above, so the result needs
    // no check.
    platform::Node* background = startToast(text, false, false);
    background->runAction(
        platform::Sequence::create(platform::DelayTime::create(kToastShown),
                                   platform::FadeOut::create(kToastFade), platform::CallFunc::create([this] {
                                       hideToastPopup();
                                       if (toastQueue.empty()) return;
                                       // The text is moved out before pop_front destroys the
                                       // element it came from.
                                       const std::string next = std::move(toastQueue.front());
                                       toastQueue.pop_front();
                                       showToastPopup(next, false, {});
                                   })));
}

void PopupManager::hideToastPopup() {
    touchEndCallAndDeleteOfListner();
    if (toastLayer) toastLayer->setVisible(false);
}

bool PopupManager::isToastPopup() const { return toastLayer && toastLayer->isVisible(); }

void PopupManager::initToastPopupAction() {
    if (!toastLayer) return;
    platform::Node* toast = toastLayer->getChildByTag(kToastTag);
    platform::Node* reward = toastLayer->getChildByTag(kRewardDimTag);
    platform::Node* conversion = toastLayer->getChildByTag(kConversionPanelTag);
    // The reward and conversion nodes may not be there, so each lookup can give null.
    for (platform::Node* node : {toast, reward, conversion}) {
        if (node) node->stopAllActions();
    }
    if (toast) toast->setOpacity(0);
    if (conversion) conversion->setOpacity(0);
    if (reward) reward->setVisible(false);
}

void PopupManager::touchEndCallAndDeleteOfListner() {
    removeToastListener(untouchableToastListener);
    // The flag and the callback are touched only while a listener is held. The callback is dropped
    // here, not called.
    if (touchRewardListener) {
        touchRewardClosable = true;
        removeToastListener(touchRewardListener);
        touchRewardCallback = nullptr;
    }
    if (dungeonRewardListener) {
        dungeonRewardClosable = true;
        removeToastListener(dungeonRewardListener);
        dungeonRewardCallback = nullptr;
    }
}

// Returning true from onTouchBegan claims the touch, and swallowing keeps it from listeners
// further down. The caller must store the pointer and later pass it to removeToastListener, which
// gives back the reference taken here.
platform::EventListenerTouchOneByOne* PopupManager::addToastListener() {
    auto* listener = platform::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](platform::Touch*, platform::Event*) { return true; };
    toastLayer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, toastLayer);
    // The toast layer keeps its touch blocker; released with the layer. Not a request hold.
    listener->retain();
    return listener;
}

// Takes the pointer by reference so the member itself becomes null, which makes a second call
// harmless. The release comes last because the held reference keeps the listener alive through its
// removal.
void PopupManager::removeToastListener(platform::EventListenerTouchOneByOne*& listener) {
    if (!listener) return;
    getEventDispatcher()->removeEventListener(listener);
    listener->release();
    listener = nullptr;
}

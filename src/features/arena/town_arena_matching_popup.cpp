/*
 * Shows a matching screen with a looping animation, a pulsing text and a cancel button, and after
 * a short random wait runs the callback its opener has set. The wait is purely local: showPopup
 * starts a delay action on the popup itself, and finishWait runs when it elapses. Hiding or
 * removing the popup stops its actions, so a wait that is cut short does not reach the callback.
 * The callback must be set before the delay ends, and again for each new show, because finishWait
 * clears it.
 */
#include "features/arena/town_arena_matching_popup.h"

#include <cstdint>
#include <random>

#include "features/arena/arena_hub_look.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/random.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/arena/arena_scene.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"

namespace {

constexpr const char* kMatchingScreen = "TownArenaMatchingPopup";
const platform::Size kBoxSize(644.0f, 172.0f);
const platform::Size kCancelSize(230.0f, 108.0f);
const platform::Color4B kCancelOutline(60, 130, 95, 255);

// Uniform in [0, 1) from two draws of the shared engine: (first + second * 2^32) / 2^64.
double uniformFraction() {
    // The second draw supplies the high 32 bits and the first the low ones: first = 0 and second =
    // 2147483648 give 0.5. Each draw has its own statement, which fixes their order.
    std::mt19937& engine = platform::Random::engine();
    const double first = static_cast<double>(engine());
    const double second = static_cast<double>(engine());
    constexpr double kWord = 4294967296.0;
    const double fraction = (first + second * kWord) / (kWord * kWord);
    // Rounding can reach 1 at the very top of the range.
    return fraction < 1.0 ? fraction : 0.9999999999;
}

}  // namespace

TownArenaMatchingPopup* TownArenaMatchingPopup::create() { return initSharedPopup(new TownArenaMatchingPopup); }

void TownArenaMatchingPopup::initUI() {
    platform::Scale9Sprite* box = ui_nodes::panel("res/ui/common/common_text_bg_1.png", kBoxSize, kMatchingScreen);
    box->setContentSize(kBoxSize);
    box->setName("matchingBox");
    box->setPosition(visibleSize.width * 0.5f, visibleSize.height * 0.45f);
    addChild(box);

    platform::SkeletonAnimation* loading =
        arenaSkeleton("res/ui/effect/ArenaLoading.json", "res/ui/effect/ArenaLoading.atlas");
    loading->setName("matchingAnimation");
    // 1.9 times the box height of 172 is 326.8, so the animation lies outside the box although it
    // is its child; the text at 1.2 times, 206.4, does too.
    loading->setPosition(kBoxSize.width * 0.5f, kBoxSize.height * 1.9f);
    loading->setAnimation(1, "loading", true);
    box->addChild(loading);

    ZubNode::ZubLabel* text = ui_nodes::label(Language::Lang("common_634"), arena_hub_look::kFont, 30,
                                              platform::Color3B::WHITE);
    text->setName("matchingText");
    text->enableOutline(platform::Color4B::BLACK, 1);
    text->setPosition(kBoxSize.width * 0.5f, kBoxSize.height * 1.2f);
    text->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::FadeOut::create(1.0f), platform::FadeIn::create(1.0f))));
    box->addChild(text);

    // Cancelling goes through hidePopup, which stops the pending delay. The callback is then
    // neither run nor cleared.
    ZubNode::ZubSpriteButton* cancel =
        ZubNode::ZubSpriteButton::create("res/ui/common/common_btn_1.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart(arena_hub_look::kButtonSound);
            hidePopup();
        });
    cancel->setName("cancel");
    cancel->setTextureSize(kCancelSize);
    cancel->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    cancel->setPosition(kBoxSize.width * 0.5f, kBoxSize.height * 0.5f);
    cancel->createLabel(Language::Lang("common_1507"), arena_hub_look::kFont, 28, platform::Color3B::WHITE);
    if (cancel->label != nullptr) {
        cancel->label->enableOutline(kCancelOutline, 1);
        cancel->label->enableShadow(kCancelOutline, platform::Size(0.0f, -2.0f));
        cancel->label->setPosition(kCancelSize.width * 0.5f, kCancelSize.height * 0.55f);
    }
    box->addChild(cancel);
}

void TownArenaMatchingPopup::showPopup() {
    PopupBase::showPopup();
    // Waits kBaseWait plus up to one second. Stopping earlier actions first means that a repeated
    // show restarts the delay instead of leaving two running.
    wait = kBaseWait + static_cast<float>(uniformFraction());
    stopAllActions();
    runAction(platform::Sequence::create(platform::DelayTime::create(wait),
                                         platform::CallFunc::create([this] { finishWait(); })));
}

void TownArenaMatchingPopup::hidePopup() {
    stopAllActions();
    PopupBase::hidePopup();
}

void TownArenaMatchingPopup::removePopup() {
    stopAllActions();
    PopupBase::removePopup();
}

void TownArenaMatchingPopup::finishWait() {
    // The callback may push the arena scene or show an alert; it runs once per show.
    const Callback callback = getEventCallback();
    // The local copy keeps the callback usable after the stored one is cleared. Clearing comes
    // before the call, so a callback that leads back here finds nothing to run again.
    setEventCallback(nullptr);
    if (callback) callback();
    hidePopup();
}

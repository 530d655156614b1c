/*
 * Covers the screen with a black layer that slows the frame rate and mutes the sound while the
 * game runs on. After fading in it counts down and hides its own content; a touch brings the
 * content back, and a slide past the set distance removes the layer. The slide also drives the
 * skeleton picture, whose track is narrowed to a small time range matching the finger. Frame rate,
 * status bar and sound are changed for the whole game, so each way out has to pass through
 * restoreDevice and the unmuting in onExit.
 */
#include "app/options/reduce_battery_layer.h"

#include <algorithm>
#include <cmath>

#include "data/game_manager.h"
#include "net/sound_manager.h"
#include "net/zub_native.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/input/touch.h"
#include "platform/runtime/director.h"
#include "platform/scene/layer.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_text.h"

namespace {

// One key for both scheduling and unscheduling, so a restarted countdown replaces the running one.
constexpr const char* kSaverCountdownKey = "goBlackAfter30sec";
const platform::Color3B kSaverGrey(174, 172, 160);
const platform::Color3B kSaverHintText(85, 81, 75);
const platform::Color3B kSaverHintTitle(172, 244, 88);
// Only the first finger slides.
constexpr int kSaverFollowedTouch = 0;

// The interval belongs to the director, not to this layer, so it slows or speeds up everything
// until it is set again.
void setSaverFrameInterval(float seconds) { platform::Director::getInstance()->setAnimationInterval(seconds); }

}  // namespace

// The layer is deleted by hand only when init fails; otherwise autorelease takes over, and the
// caller has to attach or retain it.
ReduceBatteryLayer* ReduceBatteryLayer::create() {
    auto* layer = new ReduceBatteryLayer;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

ReduceBatteryLayer::~ReduceBatteryLayer() = default;

// The order counts: initUI prints the countdown, so that is set first, and updateTime writes to
// labels that initUI creates. Muting and the slower frame rate wait for onFadedIn, so the fade
// itself runs at the normal rate.
bool ReduceBatteryLayer::init() {
    if (!initWithColor(platform::Color4B(0, 0, 0, 255))) return false;
    UserInfo::getInstance().setIsRDMode(true);
    registerTouchListener(true);
    slideDistance = kSlideDistance;
    countdown = kCountdownSeconds;
    initUI();
    // The scheduled update first runs after five seconds; without this call the clock would show
    // "00:00" until then.
    updateTime(0.0f);
    schedule([this](float dt) { updateTime(dt); }, 5.0f, "updateTime");
    schedule([this](float dt) { updateClockTick(dt); }, 1.0f, "updateClockTick");
    // Lets the labels and pictures fade along with the layer instead of standing at full strength
    // over it.
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    runAction(platform::Sequence::create(platform::FadeIn::create(kFadeSeconds),
                                         platform::CallFunc::create([this] { onFadedIn(); })));
    return true;
}

void ReduceBatteryLayer::initUI() {
    platform::SkeletonData* data = GameManager::GetBoxOpenSpineData("saving_mode");
    separatorShown = false;
    contentLayer = platform::Layer::create();
    const platform::Size size = getContentSize();

    // Without its skeleton the saver works on without the slide picture.
    slideAnimation = data != nullptr ? platform::SkeletonAnimation::createWithData(data) : nullptr;
    if (slideAnimation == nullptr) platform::Log::warning("battery saver: no \"saving_mode\" skeleton");
    // The skeleton and the hint panel are both placed from this height, so they move together.
    const float animationY = size.height - 320.0f;
    if (slideAnimation != nullptr) {
        slideAnimation->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        slideAnimation->setPosition(size.width / 2.0f, animationY);
        slideAnimation->setScale(2.0f);
        slideAnimation->setSkin("default");
    }

    platform::Scale9Sprite* panel = platform::Scale9Sprite::create("res/ui/common/common_toast_popup_2.png");
    if (panel == nullptr) panel = platform::Scale9Sprite::create();
    panel->setContentSize(platform::Size(434.0f, 140.0f));
    panel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    panel->setPosition(size.width / 2.0f, animationY - 165.0f);
    const platform::Size hint = panel->getContentSize();
    if (platform::Scale9Sprite* arrow = platform::Scale9Sprite::create("res/ui/common/common_toast_popup_2_arrow.png")) {
        arrow->setRotation(90.0f);
        arrow->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        arrow->setPosition(hint.width / 2.0f, hint.height + 10.0f);
        panel->addChild(arrow);
    }
    ZubNode::ZubLabel* hintText = popup_text::label(Language::Lang("common_803"), 24.0f, kSaverHintText);
    hintText->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    hintText->setPosition(hint.width / 2.0f, hint.height - 22.5f);
    panel->addChild(hintText);
    ZubNode::ZubLabel* hintTitle = popup_text::outlinedLabel(Language::Lang("common_1343"), 32.0f, kSaverHintTitle, true);
    hintTitle->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    hintTitle->setPosition(hint.width / 2.0f, hintText->getPositionY() - 35.0f);
    panel->addChild(hintTitle);
    countdownLabel = popup_text::label(ZubUtils::format(Language::Lang("common_158").c_str(), countdown), 26.0f, kSaverGrey);
    countdownLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    countdownLabel->setPosition(hint.width / 2.0f, -20.0f);
    panel->addChild(countdownLabel);

    clockLabel = popup_text::label("00:00", 76.0f, kSaverGrey);
    clockLabel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    clockLabel->setPosition(size.width / 2.0f, 160.0f);
    batteryLabel = popup_text::label(Language::Lang("common_710"), 26.0f, kSaverGrey);
    batteryLabel->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    batteryLabel->setPosition(size.width / 2.0f, clockLabel->getPositionY() - 30.0f);

    if (slideAnimation != nullptr) contentLayer->addChild(slideAnimation);
    contentLayer->addChild(clockLabel);
    contentLayer->addChild(batteryLabel);
    contentLayer->addChild(panel);

    // Start and end are read before the end is overwritten: animationLength keeps the full length
    // for the slide, while the track is cut to a range of no length and stands on its first frame.
    platform::TrackEntry* track = slideAnimation != nullptr ? slideAnimation->setAnimation(0, "animation", true) : nullptr;
    if (track != nullptr) {
        savedAnimationStart = track->getAnimationStart();
        animationLength = track->getAnimationEnd();
        track->setAnimationEnd(savedAnimationStart);
    }
    // Cuts the slide into 100 steps of the animation.
    progressStep = 0.01f;
    addChild(contentLayer);
}

// The battery level is cut to a whole number, so 57.9 shows as 57.
void ReduceBatteryLayer::updateTime(float) {
    clockLabel->setString(
        ZubUtils::format("%02d:%02d", ZubUtils::GetTimeData(ZubUtils::HOUR), ZubUtils::GetTimeData(ZubUtils::MINUTE)));
    batteryLabel->setString(
        ZubUtils::format(Language::Lang("common_709").c_str(), static_cast<int>(ZubNative::GetBatteryLevel())));
}

// Blinks the separator by painting it black on the black layer, which keeps the digits in place.
// The flag starts false, so the first tick hides it and the next shows it again.
void ReduceBatteryLayer::updateClockTick(float) {
    const platform::Color3B separator = separatorShown ? kSaverGrey : platform::Color3B::BLACK;
    ZubUtils::ChangeLabel(clockLabel, Language::Lang("common_83"), separator, true, true);
    separatorShown = !separatorShown;
}

// Continues from the current value of countdown, so a caller that wants the full time has to reset
// it first, as onTouchEnded does. The length comes from kCountdownSeconds, not from the name.
void ReduceBatteryLayer::goBlackAfter30sec() {
    unschedule(kSaverCountdownKey);
    schedule(
        [this](float) {
            --countdown;
            countdownLabel->setString(ZubUtils::format(Language::Lang("common_158").c_str(), countdown));
            if (countdown > 0) return;
            countdown = kCountdownSeconds;
            // Only the content is hidden. The black layer itself stays and goes on taking touches,
            // which is how onTouchBegan can bring the content back.
            contentLayer->setVisible(false);
        },
        1.0f, kCountdownSeconds, 0.0f, kSaverCountdownKey);
}

void ReduceBatteryLayer::onFadedIn() {
    // Silent without storing 0: a process killed while the saver is up keeps the player's volumes.
    SoundManager::SetSoundMuted(true);
    // Tells onExit that the mute was really applied; a layer removed during its fade-in has
    // nothing to undo.
    silenced = true;
    setSaverFrameInterval(kIdleInterval);
    ZubNative::HideStatusBariPhoneX(true);
    goBlackAfter30sec();
    // The button is clicked only while auto battle is off, so a battle already running by itself
    // is left alone.
    if (!UserInfo::getInstance().getLocalAutoBattle()) {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->clickAutoBattleButton();
    }
}

// Does nothing without a skeleton or a current track, so the touch handlers needn't check for
// either.
void ReduceBatteryLayer::setTrack(float start, float end) {
    platform::TrackEntry* track = slideAnimation != nullptr ? slideAnimation->getCurrent(0) : nullptr;
    if (track != nullptr) {
        track->setAnimationStart(start);
        track->setAnimationEnd(end);
    }
}

// Equal start and end leave the track no time to play, which freezes the picture on its first
// frame.
void ReduceBatteryLayer::holdAnimation() { setTrack(savedAnimationStart, savedAnimationStart); }

// Raises the frame rate so the picture can follow the finger, and notes the height the slide is
// measured from. Other fingers are accepted too, but the later handlers ignore them.
bool ReduceBatteryLayer::onTouchBegan(platform::Touch* touch, platform::Event*) {
    if (touch->getId() != kSaverFollowedTouch) return true;
    setSaverFrameInterval(kTouchInterval);
    touchStartY = touch->getLocation().y;
    setTrack(0.0f, 0.0f);
    contentLayer->setVisible(true);
    return true;
}

void ReduceBatteryLayer::onTouchMoved(platform::Touch* touch, platform::Event*) {
    if (touch->getId() != kSaverFollowedTouch) return;
    // Movement below the starting point counts as 0 and movement past the distance as 1. With a
    // distance of 400, a finger 150 above its start gives 0.375, which is step 37, so the track
    // plays from 0.37 to 0.38 of the animation.
    const float progress = std::clamp((touch->getLocation().y - touchStartY) / slideDistance, 0.0f, 1.0f);
    const float steps = std::floor(progress / progressStep);
    const float start = std::clamp(animationLength * progressStep * steps, 0.0f, animationLength);
    setTrack(start, start + progressStep * animationLength);
}

void ReduceBatteryLayer::onTouchEnded(platform::Touch* touch, platform::Event*) {
    if (touch->getId() != kSaverFollowedTouch) return;
    // Compares the raw distance at release, so sliding far enough and then back before letting go
    // keeps the saver up.
    if (touch->getLocation().y - touchStartY >= slideDistance) {
        removeLayer();
    } else {
        setSaverFrameInterval(kIdleInterval);
        holdAnimation();
    }
    countdown = kCountdownSeconds;
    goBlackAfter30sec();
}

void ReduceBatteryLayer::onTouchCancelled(platform::Touch* touch, platform::Event*) {
    if (touch->getId() != kSaverFollowedTouch) return;
    setSaverFrameInterval(kIdleInterval);
    holdAnimation();
}

// Runs from both removeLayer and onExit. It sets fixed values, so the second run changes nothing
// further; the frame interval goes to kTouchInterval, not to whatever was set before the saver
// opened.
void ReduceBatteryLayer::restoreDevice() {
    UserInfo::getInstance().setIsRDMode(false);
    setSaverFrameInterval(kTouchInterval);
    ZubNative::HideStatusBariPhoneX(false);
}

void ReduceBatteryLayer::removeLayer() {
    restoreDevice();
    // Stops a fade-in that is still running; otherwise its onFadedIn could mute the sound and slow
    // the frames again during the fade-out.
    stopAllActions();
    runAction(platform::Sequence::create(platform::FadeOut::create(kFadeSeconds), platform::CallFunc::create([this] {
                                             unscheduleAllCallbacks();
                                             if (slideAnimation != nullptr) slideAnimation->clearTrack(0);
                                             // Comes last because it may destroy the layer, after
                                             // which no member can be used.
                                             removeFromParent();
                                         })));
}

// Also reached when the layer goes without a slide, as in a scene change, so the device settings
// and sound come back that way too.
void ReduceBatteryLayer::onExit() {
    restoreDevice();
    if (silenced) {
        SoundManager::SetSoundMuted(false);
        silenced = false;
    }
    platform::LayerColor::onExit();
}

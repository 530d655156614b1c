/*
 * Marks the bosses of a stage type 5 floor with a randomly drawn hero class at the times
 * GimmickTiming holds. updateGimmick runs the clock and starts a firing, which then goes through
 * snipe, warn, startTimer, applyGimmick and endFiring, driven by skeleton events and actions. The
 * node's own update only counts the digits down and is scheduled for that stretch alone. The mark,
 * digits and toast hang under uiRoot on the HUD, outside this node.
 */
#include "battle/gimmicks/tribe_counter_gimmick.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/e_character_effect.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/fade_actions.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/initialised_node.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kCounterBossStage = 5;
constexpr int kClasses = 5;
constexpr float kToastShown = 1.5f;
constexpr float kToastFade = 0.5f;
constexpr float kToastHeight = 140.0f;
constexpr const char* kFont = "fonts/NotoSansCJKkr-Medium.otf";

bool isCounterBoss(const Character* actor) {
    return actor->getInfo() != nullptr && actor->getInfo()->getType() == E_CHARACTER_TYPE::BOSS;
}

// Returns null when the font cannot be loaded; init then leaves that label out, and
// showTribeToastPopup checks for it.
platform::Label* toastLabel(platform::TextHAlignment alignment, float maxWidth) {
    platform::Label* label = platform::Label::createWithTTF("", kFont, 30.0f, platform::Size(), alignment,
                                                            platform::TextVAlignment::CENTER);
    if (label == nullptr) return nullptr;
    label->setMaxLineWidth(maxWidth);
    label->setColor(platform::Color3B::WHITE);
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
    return label;
}

}  // namespace

TribeCounterGimmick* TribeCounterGimmick::create(const platform::Size& size) {
    return initialisedNode(new TribeCounterGimmick(size));
}

bool TribeCounterGimmick::init() {
    if (!Node::init()) return false;
    platform::Node* screen = gimmickScreenRoot();
    // Without a HUD the gimmick's own size stands in and uiRoot gets no parent. The parts are
    // still built, so later steps can use them, but they are not on screen.
    const platform::Size hud = screen != nullptr ? screen->getContentSize() : getContentSize();
    const platform::Size own = getContentSize();
    uiRoot = platform::Node::create();
    uiRoot->setContentSize(own);
    uiRoot->setAnchorPoint({0.5f, 0.5f});
    uiRoot->setPosition(own.width * 0.5f, own.height * 0.5f);
    if (screen != nullptr) screen->addChild(uiRoot.get());
    // The sniper mark and the digits share this point. A HUD of 720 by 1280 puts both at 360, 896.
    const platform::Vec2 marker(hud.width * 0.5f, hud.height * 0.7f);
    snipingSkeleton = platform::SkeletonAnimation::createWithJsonFile("res/ui/tribe_gimmick/tribe_gimmicksniping.json",
                                                                      "res/ui/tribe_gimmick/tribe_gimmicksniping.atlas");
    if (snipingSkeleton != nullptr) {
        snipingSkeleton->setScale(2.0f);
        snipingSkeleton->setPosition(marker);
        snipingSkeleton->setVisible(false);
        uiRoot->addChild(snipingSkeleton);
    }
    countdownLabel = makeCountdownLabel(marker);
    uiRoot->addChild(countdownLabel);
    if (platform::Sprite* toast = platform::Sprite::create("res/ui/common/common_toast_popup_1.png")) {
        const platform::Size box = toast->getContentSize();
        // The tags are the only link to showTribeToastPopup: kToastTag for the box, then 2 for the
        // title, 3 for the class icon and 4 for the text.
        toast->setTag(kToastTag);
        toast->setPosition(hud.width * 0.5f, hud.height * 0.5f);
        toast->setAnchorPoint({0.5f, 0.5f});
        // Lets the labels and the icon fade with the box, as the fade-out runs on the box alone.
        toast->setCascadeOpacityEnabled(true);
        toast->setOpacity(0);
        if (platform::Label* title = toastLabel(platform::TextHAlignment::RIGHT, box.width * 0.5f)) {
            title->setTag(2);
            title->setPosition(box.width * 0.1f, box.height * 0.5f);
            toast->addChild(title);
        }
        if (platform::Sprite* icon = platform::Sprite::create()) {
            icon->setTag(3);
            icon->setAnchorPoint({0.5f, 0.5f});
            icon->setCascadeOpacityEnabled(true);
            icon->setScale(2.0f);
            icon->setPosition(box.width * 0.25f, box.height * 0.5f);
            toast->addChild(icon);
        }
        if (platform::Label* text = toastLabel(platform::TextHAlignment::LEFT, box.width * 0.9f)) {
            text->setTag(4);
            text->setPosition(box.width * 0.65f, box.height * 0.5f);
            toast->addChild(text);
        }
        uiRoot->addChild(toast);
    }
    return true;
}

TribeCounterGimmick::~TribeCounterGimmick() {
    // The screen parts are children of the HUD's node, so they would stay behind when the gimmick
    // goes. uiRoot is still null if init stopped early.
    if (uiRoot) uiRoot->removeFromParent();
}

// Has to be called before the gimmick can fire: until a record is prepared the awaited time is 0,
// which due() ignores.
void TribeCounterGimmick::setTribeTower(InfoTribeTower* record) {
    tribeTower = record;
    counterClass = 0;
    countdown = 0.0f;
    if (record != nullptr && !timing.prepare(*record))
        platform::Log::warning(ZubUtils::format("tribe tower floor %d: its counter gimmick repeats from an empty first time and never fires",
                                                record->getFloorIdx()));
}

void TribeCounterGimmick::updateGimmick(float dt) {
    if (!tribeTower || tribeTower->getStageType() != kCounterBossStage) return;
    if (timing.due()) {
        // Spending the entry at once keeps due() false through the whole firing, until endFiring
        // sets the next time.
        timing.fire();
        ++gimmickCount;
        // Drawn once and kept, because the skeleton's skin, the toast's icon and the boss's effect
        // must all name the same class.
        counterClass = ZubUtils::getRandom(1, 1, kClasses).front();
        countdownLabel->setVisible(false);
        unscheduleUpdate();
        // Run as an action, the chain starts outside this update and can still be cancelled by
        // clearGimmick.
        runAction(platform::CallFunc::create([this] { snipe(); }));
    }
    // The clock runs on during a firing, so times count from the start and not from the end of the
    // last firing. A next time that has already passed fires on the following step.
    timing.elapsed += dt;
}

void TribeCounterGimmick::snipe() {
    // Without the skeleton there is no event to wait for, so the warning comes straight away.
    if (snipingSkeleton == nullptr) {
        warn();
        return;
    }
    snipingSkeleton->setVisible(true);
    snipingSkeleton->setSkin(ZubUtils::format("sniping_%d", counterClass));
    snipingSkeleton->setCompleteListener([this](platform::TrackEntry* entry) {
        if (entry == nullptr || entry->getAnimationName() != "sniping_on") return;
        snipingSkeleton->setCompleteListener(nullptr);
        snipingSkeleton->setAnimation(1, "sniping_idle", true);
    });
    // The animation itself decides when the warning starts, through its event. The listener is set
    // before the animation so that the event finds it in place.
    snipingSkeleton->setEventListener([this](platform::TrackEntry*, const platform::SkeletonEvent& event) {
        if (event.name == "toast message") warn();
    });
    // A skeleton without the animation never sends its event; the warning must still come.
    if (snipingSkeleton->setAnimation(1, "sniping_on", false) == nullptr) warn();
}

void TribeCounterGimmick::warn() {
    showTribeToastPopup(Language::Lang("seed_gimmik2_desc"), counterClass, Language::Lang("seed_gimmik2_desc2"));
    // The mark stands still during the countdown; applyGimmick resumes it when it marks a boss.
    if (snipingSkeleton != nullptr) snipingSkeleton->pause();
    // The digits start at once and the effect follows kCountdown seconds later. Both steps are
    // actions of this node, so stopping its actions breaks off the firing.
    runAction(platform::Sequence::create(platform::CallFunc::create([this] { startTimer(); }),
                                         platform::DelayTime::create(kCountdown),
                                         platform::CallFunc::create([this] { applyGimmick(); })));
}

void TribeCounterGimmick::startTimer() {
    countdown = kCountdown;
    // Written by hand because the first update comes only later, and the label would show its old
    // text until then.
    countdownLabel->setString("3");
    countdownLabel->setVisible(true);
    unscheduleUpdate();
    scheduleUpdate();
}

void TribeCounterGimmick::update(float dt) {
    // Rounding up keeps each digit for a full second: 2.4 left shows 3, 2.0 shows 2 and 0.3 still
    // shows 1. The text is written before the step is taken off.
    countdownLabel->setString(ZubUtils::format("%d", static_cast<int>(std::ceil(countdown))));
    countdown -= dt;
}

void TribeCounterGimmick::applyGimmick() {
    countdownLabel->setVisible(false);
    unscheduleUpdate();
    // Waits as long as the effect lasts, so the sniper mark disappears and the next time is set
    // when the boss's mark runs out.
    const auto endAfterMark = [this] {
        runAction(platform::Sequence::create(platform::DelayTime::create(kCounterTime),
                                             platform::CallFunc::create([this] { endFiring(); })));
    };
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    const Character::Team enemies = Character::teamOf(&battle->enemyTeamList());
    for (Character* boss : enemies) {
        if (!isCounterBoss(boss)) continue;
        // A boss that still carries the effect has it lifted instead of renewed and gets no new
        // mark in this firing.
        if (boss->isEffectSkill(EFFECT_CLASS_COUNTER)) {
            boss->clearEffectSkill(EFFECT_CLASS_COUNTER, nullptr, false);
            continue;
        }
        if (snipingSkeleton != nullptr) snipingSkeleton->resume();
        // The class travels as the effect's value, next to its duration.
        boss->addEffectSkill(nullptr, EFFECT_CLASS_COUNTER, kCounterTime, counterClass, false);
        // Only a marked boss ends the firing, once each: the next time moves on once per boss,
        // and a firing that marked none keeps its sniper and never fires again.
        endAfterMark();
    }
}

void TribeCounterGimmick::endFiring() {
    // gimmickCount already includes this firing, which is what next() expects: after the first one
    // with an interval of 15 the next time is 30.
    timing.next(gimmickCount);
    if (snipingSkeleton != nullptr) snipingSkeleton->setVisible(false);
}

void TribeCounterGimmick::showTribeToastPopup(const std::string& title, int heroClass, const std::string& text) {
    platform::Node* toast = uiRoot->getChildByTag(kToastTag);
    if (toast == nullptr) return;
    toast->setVisible(true);
    // A toast still running from before must stop first, or its fade and its closing step would
    // hide the new one.
    toast->stopAllActions();
    toast->setOpacity(0);
    if (auto* label = toast->getChildByTag<platform::Label>(2)) label->setString(title);
    if (auto* icon = toast->getChildByTag<platform::Sprite>(3))
        icon->setSpriteFrame(GameManager::GetCharacterClassIconPath(heroClass));
    if (auto* label = toast->getChildByTag<platform::Label>(4)) label->setString(text);
    toast->setContentSize(platform::Size(toast->getContentSize().width, kToastHeight));
    toast->setOpacity(255);
    // Shown in full for 1.5 seconds and faded over 0.5, so the toast is hidden after 2 seconds.
    // Hiding it is why each new toast is made visible again above.
    toast->runAction(platform::Sequence::create(platform::DelayTime::create(kToastShown),
                                                platform::FadeOut::create(kToastFade),
                                                platform::CallFunc::create([this] { hideTribeToastPopup(); })));
}

void TribeCounterGimmick::hideTribeToastPopup() {
    if (platform::Node* toast = uiRoot->getChildByTag(kToastTag)) toast->setVisible(false);
}

void TribeCounterGimmick::endTimer() {
    countdownLabel->setVisible(false);
    unscheduleUpdate();
}

void TribeCounterGimmick::clearGimmick() {
    countdownLabel->setVisible(false);
    unscheduleUpdate();
    // Drops whatever step of a firing is still waiting, so a countdown cut short here marks no
    // boss. The toast runs its own actions and still fades by itself.
    stopAllActions();
}

/*
 * Builds a supporter's icon and drives two things on it: the cool-time ring and the pop played
 * when the support skill fires. initUI binds a supporter and schedules update, which runs
 * trackCoolTime until the cool time is over. The ready flag then stops the tracking, and the
 * linked preview, if there is one, takes over the same supporter. startSkill plays the pop and
 * then the effect, whose completion calls the virtual endSkill. The preview class shares the
 * drawing and the flags, but its endSkill casts nothing and it hands its supporter on to no one.
 */
#include "scene/hud/supporter_cool_time_icon.h"

#include "battle/character.h"
#include "data/characters/e_character.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "scene/hud/hud_parts.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr const char* kSupporterIconPart = "Supporter icon";
// The icon rests at kScale, 0.7, so the pop grows it only to 0.75 and endSkill brings it back.
constexpr float kPopScale = 0.75f;
constexpr float kPopTime = 0.3f;
constexpr float kEaseRate = 3.0f;
constexpr int kEffectTrack = 1;

struct ClassLook {
    platform::Color3B tint;
    const char* effect;
};

// Any class value outside the four named ones gets the purple look, so the result always carries a
// tint and an effect name. A RANGER, for example, gets the tint 47, 196, 242 and the blue effect.
ClassLook lookOf(int heroClass) {
    switch (static_cast<E_CHARACTER_CLASS>(heroClass)) {
        case E_CHARACTER_CLASS::TANKER: return {{242, 189, 47}, "supprting_effect_yellow"};
        case E_CHARACTER_CLASS::DEALER: return {{240, 80, 50}, "supprting_effect_red"};
        case E_CHARACTER_CLASS::RANGER: return {{47, 196, 242}, "supprting_effect_blue"};
        case E_CHARACTER_CLASS::HEALER: return {{60, 242, 47}, "supprting_effect_green"};
        default: return {{154, 47, 242}, "supprting_effect_purple"};
    }
}

// A missing supporter and a supporter without a record both fall back to the path for character id
// 0, the same one initIcon uses for the blank face.
std::string portraitFrame(const Character* supporter) {
    const InfoCharacter* record = supporter != nullptr ? supporter->getInfo() : nullptr;
    if (record == nullptr) return GameManager::GetCharacterSmallIconPath(0, "");
    return GameManager::GetCharacterSmallIconPath(record->getRid(), record->getSkinName(false));
}

// The arena's fighters and the main scene's battle fields track their cool times; elsewhere the
// ring stays as it is.
bool tracking(const Character* supporter) {
    // The supporter is dereferenced without a check, so callers must rule out null first, as
    // trackCoolTime does.
    if (supporter->getPlace() == CharacterNode::PLACE_ARENA) return true;
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr && scene->isBattleField(0);
}

}  // namespace

SupporterCoolTimeIcon* SupporterCoolTimeIcon::create(Character* supporter, SupporterCoolTimeIcon* preview,
                                                     const Callback& onClick) {
    auto* icon = new SupporterCoolTimeIcon;
    // On failure the icon is deleted directly, because it has not yet been given to the
    // autorelease pool.
    if (!icon->initIcon(onClick)) {
        delete icon;
        return nullptr;
    }
    // The preview is linked before initUI, because initUI runs update at once and a cool time that
    // is already over is handed to the preview within that call.
    icon->preview = preview;
    icon->initUI(supporter);
    icon->autorelease();
    return icon;
}

SupporterCoolTimeIcon::~SupporterCoolTimeIcon() {
    supporter = nullptr;
    unscheduleUpdate();
    stopAllActions();
}

bool SupporterCoolTimeIcon::initIcon(const Callback& callback) {
    if (!init()) return false;
    clickCallback = callback;
    running = false;
    ready = false;
    const std::string blank = GameManager::GetCharacterSmallIconPath(0, "");
    face = ZubNode::ZubSpriteButton::createWithSpriteFrame(blank, [this](ZubNode::ZubButtonItem* sender) { onClick(sender); });
    if (face == nullptr) return false;
    face->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    face->setRotation(0.0f);
    face->setScale(1.0f);
    // The ring, the frame and the icon's own content size all derive from the blank portrait's
    // size, so the layers share one centre.
    const platform::Size size = face->getContentSize();
    const platform::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    face->setPosition(centre);
    addChild(face);

    coolTime = ZubNode::ZubSprite::createWithSpriteFrameName(blank);
    // A plain sprite stands in when the blank frame yields none; initUI sets the real portrait on
    // it later.
    if (coolTime == nullptr) coolTime = ZubNode::ZubSprite::create();
    coolTime->setProgressType(ZubNode::ZubSprite::TYPE_PIE);
    coolTime->setScale(0.95f);
    coolTime->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    coolTime->setColor(platform::Color3B::BLACK);
    coolTime->setOpacity(kRingOpacity);
    coolTime->setPercentage(0.0f);
    coolTime->setPosition(centre);
    addChild(coolTime);

    frame = hud_parts::frameSprite("u00_s.png", kSupporterIconPart);
    frame->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    frame->setPosition(centre);
    addChild(frame);

    effect = hud_parts::skeleton("res/ui/effect/supporting", 1.0f, kSupporterIconPart);
    if (effect != nullptr) {
        // Through the virtual operation, so that a preview ends as a preview.
        effect->setCompleteListener([this](platform::TrackEntry*) { endSkill(); });
        effect->setVisible(false);
        effect->setScale(2.2f);
        effect->setPosition(-2.0f, 4.0f);
        addChild(effect);
    }
    setContentSize(size);
    setScale(kScale);
    return true;
}

void SupporterCoolTimeIcon::initUI(Character* character) {
    // Updates stop while the supporter is swapped and start again at the end, after the flags and
    // the ring have been reset.
    unscheduleUpdate();
    supporter = character;
    // Without a supporter the slot is 0, which trackCoolTime does not use because it returns on a
    // null supporter.
    skill = supporter != nullptr ? supporter->supporterSkillSlot : 0;
    const std::string portrait = portraitFrame(supporter);
    face->setTexture(portrait);
    if (coolTime != nullptr) {
        coolTime->setSpriteFrame(portrait);
        coolTime->setScale(0.95f);
        coolTime->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        coolTime->setColor(platform::Color3B::BLACK);
        coolTime->setProgressType(ZubNode::ZubSprite::TYPE_PIE);
        coolTime->setPercentage(0.0f);
        coolTime->setPosition(face->getPosition());
        coolTime->setVisible(true);
    }
    if (effect != nullptr) {
        effect->clearTrack(0);
        effect->setVisible(false);
    }
    running = false;
    ready = false;
    stopAllActions();
    setScale(kScale);
    setFrameColor();
    show();
    // Draws the ring for the new supporter at once instead of showing the reset ring until the
    // next frame. Both flags must be cleared before this, since a ready left over from the last
    // supporter would make trackCoolTime return early.
    update(0.0f);
    scheduleUpdate();
}

void SupporterCoolTimeIcon::setFrameColor() {
    // Without a record the frame keeps its former tint and effectName keeps its former value.
    if (supporter == nullptr || supporter->getInfo() == nullptr) return;
    const ClassLook look = lookOf(supporter->getInfo()->getClassType());
    frame->setColor(look.tint);
    effectName = look.effect;
}

void SupporterCoolTimeIcon::show() {
    shown = true;
    if (coolTime != nullptr) coolTime->setOpacity(kRingOpacity);
    frame->setOpacity(255);
    face->setOpacity(255);
}

void SupporterCoolTimeIcon::hide() {
    shown = false;
    if (coolTime != nullptr) coolTime->setOpacity(0);
    frame->setOpacity(0);
    face->setOpacity(0);
}

// Sets both flags together. True blocks a new activation and stops the ring's tracking; false
// allows both again, so the next update reads the cool time afresh.
void SupporterCoolTimeIcon::IsActivateSkill(bool active) {
    running = active;
    ready = active;
}

// Does the same reset as initUI but keeps the supporter, portrait and frame colour. The new slot
// is stored before update runs, so the first reading already belongs to it.
void SupporterCoolTimeIcon::changeSkill(int next) {
    unscheduleUpdate();
    skill = next;
    stopAllActions();
    setScale(kScale);
    if (coolTime != nullptr) coolTime->setVisible(true);
    if (effect != nullptr) {
        effect->clearTrack(0);
        effect->setVisible(false);
    }
    running = false;
    ready = false;
    update(0.0f);
    scheduleUpdate();
}

void SupporterCoolTimeIcon::onClick(ZubNode::ZubButtonItem*) {
    if (clickCallback) clickCallback();
}

bool SupporterCoolTimeIcon::trackCoolTime() {
    // The order matters: tracking dereferences the supporter, so the null test comes first. Once
    // ready is set, the call returns false, which is why a finished cool time is reported once and
    // not on each frame.
    if (supporter == nullptr || coolTime == nullptr || !tracking(supporter) || ready) return false;
    const float full = supporter->getSkillCooltime(skill);
    const float elapsed = supporter->getSkillCooltimeCurrent(skill);
    // A full time of 0 or less has nothing to wait for.
    if (full <= 0.0f || elapsed >= full) {
        coolTime->setVisible(false);
        ready = true;
        return true;
    }
    // The ring shows the share still to wait: with a full time of 10 and 4 elapsed, (10 - 4) / 10
    // * 100 gives 60 percent. The test above guarantees a positive divisor.
    coolTime->setPercentage((full - elapsed) / full * 100.0f);
    // While the supporter is out on the field its ring keeps the visibility it had.
    if (!supporter->supporterShowing) coolTime->setVisible(true);
    return false;
}

void SupporterCoolTimeIcon::update(float) {
    // trackCoolTime returns true just in the call that completes the cool time, so the preview is
    // rebuilt once per completion and its own animation is not reset every frame.
    if (trackCoolTime() && preview != nullptr) preview->initUI(supporter);
}

void SupporterCoolTimeIcon::startSkill() { playActivation(true); }

void SupporterCoolTimeIcon::playActivation(bool stopFirst) {
    // A second start while the skill plays is ignored; running is cleared by initUI, changeSkill,
    // IsActivateSkill(false) or the last branch of endSkill.
    if (running) return;
    running = true;
    if (stopFirst) stopAllActions();
    setScale(kScale);
    if (effect != nullptr) effect->setVisible(false);
    // The effect becomes visible only after the pop has reached its full size, because the
    // sequence runs the call after the scaling.
    runAction(platform::Sequence::create(platform::EaseOut::create(platform::ScaleTo::create(kPopTime, kPopScale), kEaseRate),
                                         platform::CallFunc::create([this] {
                                             if (effect == nullptr) return;
                                             effect->setVisible(true);
                                             effect->setAnimation(kEffectTrack, effectName, false);
                                         })));
}

void SupporterCoolTimeIcon::endSkill() {
    stopAllActions();
    if (effect != nullptr) effect->setVisible(false);
    runAction(platform::EaseIn::create(platform::ScaleTo::create(kPopTime, kScale), kEaseRate));
    // If the skill can be used, it is cast here and both flags stay as they are. Otherwise both
    // are cleared, so that the ring tracks the cool time again.
    if (supporter != nullptr && supporter->isSkillEnable(supporter->supporterSkillSlot)) {
        supporter->playSupportSkill();
    } else {
        running = false;
        ready = false;
    }
}

// No supporter is bound here and no update is scheduled; the preview stays blank until initUI
// gives it a supporter.
SupporterCoolTimeIconPreview* SupporterCoolTimeIconPreview::create(const Callback& onClick) {
    auto* icon = new SupporterCoolTimeIconPreview;
    if (!icon->initIcon(onClick)) {
        delete icon;
        return nullptr;
    }
    icon->autorelease();
    return icon;
}

// The result is dropped because a preview has no further preview to hand the supporter to.
void SupporterCoolTimeIconPreview::update(float) { trackCoolTime(); }

// The preview keeps its running actions: it may be mid-move on the folded strip.
void SupporterCoolTimeIconPreview::startSkill() { playActivation(false); }

// Only the look is wound back. The skill is not cast, running actions are not stopped and the
// flags stay set until a reset such as initUI clears them.
void SupporterCoolTimeIconPreview::endSkill() {
    if (effect != nullptr) effect->setVisible(false);
    runAction(platform::EaseIn::create(platform::ScaleTo::create(kPopTime, kScale), kEaseRate));
}

void SupporterCoolTimeIconPreview::pause() {
    paused = true;
    unscheduleUpdate();
}

void SupporterCoolTimeIconPreview::resume() {
    paused = false;
    scheduleUpdate();
}

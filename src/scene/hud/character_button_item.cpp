/*
 * Builds a skill-bar button and redraws it from its actor on each scheduled update. create picks
 * the image by kind, and initUI adds either the two target icons or the cool time pie, its label
 * and the lock, so the pointers of the other kind stay null; update chooses updateTarget or
 * updateSkill by the same kind to match. The update is scheduled from initUI on, but does nothing
 * until setCharacter binds an actor. What was drawn last is kept in enforcedIcon and in the target
 * icon's tag, which spares reloading the texture or restarting the pulse every frame.
 */
#include "scene/hud/character_button_item.h"

#include "battle/character.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/hud/hud_parts.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"

namespace {

constexpr const char* kCharacterButtonItemPart = "Skill button";
constexpr const char* kDefaultSkillIcon = "res/icon/skill_active/i1011.png";
constexpr const char* kTargetBackground = "battle_btn_bg_0.png";
constexpr float kTargetWidth = 66.0f;
constexpr float kTargetHeight = 108.0f;
constexpr std::uint8_t kCoolTimeOpacity = 150;
constexpr float kLockScale = 0.8f;
constexpr float kCoolTimeFontSize = 24.0f;
const platform::Color3B kLockedTint(125, 125, 125);

bool isUsingSkill(CharacterNode::STATE state) {
    return state == CharacterNode::STATE_SKILL1 || state == CharacterNode::STATE_SKILL2 ||
           state == CharacterNode::STATE_SKILL3 || state == CharacterNode::STATE_DIE;
}

}  // namespace

CharacterButtonItem* CharacterButtonItem::create(int skillKind, const Listener& callback) {
    auto* button = new CharacterButtonItem;
    const bool target = skillKind == 0;
    const std::string image = target ? kTargetBackground : kDefaultSkillIcon;
    // The target background is a frame, the skill icons are files.
    button->useSpriteFrame = target;
    if (!button->initWithSprite(target, image, image, image, callback)) {
        delete button;
        return nullptr;
    }
    button->initUI(skillKind);
    button->autorelease();
    return button;
}

void CharacterButtonItem::initUI(int kind) {
    skillKind = kind;
    const platform::Size size = getContentSize();
    const platform::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    if (kind == 0) {
        setTextureSize(platform::Size(kTargetWidth, kTargetHeight), platform::Rect(12, 25, 20, 10));
        // Read again after setTextureSize so that the icons centre on the resized background, not
        // on the size taken at the top.
        const platform::Size box = getContentSize();
        const platform::Vec2 middle(box.width / 2.0f, box.height / 2.0f);
        targetIcon = hud_parts::frameSprite("battle_icon_target_1.png", kCharacterButtonItemPart);
        noTargetIcon = hud_parts::frameSprite("battle_icon_target_0.png", kCharacterButtonItemPart);
        for (platform::Sprite* icon : {targetIcon, noTargetIcon}) {
            icon->setPosition(middle);
            icon->setVisible(false);
            addChild(icon);
        }
    } else {
        coolTimeProgress = ZubNode::ZubSprite::create(kDefaultSkillIcon);
        // If the icon sprite cannot be created an empty one takes its place, because the calls
        // below and updateSkill use the pointer unchecked.
        if (coolTimeProgress == nullptr) coolTimeProgress = ZubNode::ZubSprite::create();
        coolTimeProgress->setProgressType(ZubNode::ZubSprite::TYPE_PIE);
        coolTimeProgress->setColor(platform::Color3B::BLACK);
        coolTimeProgress->setOpacity(kCoolTimeOpacity);
        coolTimeProgress->setPercentage(0.0f);
        coolTimeProgress->setPosition(centre);
        addChild(coolTimeProgress);
        coolTimeLabel = hud_parts::bitmapLabel("0", "fonts/font_critical.fnt", kCoolTimeFontSize, kCharacterButtonItemPart);
        coolTimeLabel->setPosition(centre);
        addChild(coolTimeLabel, 1);
        lockIcon = hud_parts::frameSprite("common_icon_lock_1.png", kCharacterButtonItemPart);
        lockIcon->setPosition(centre);
        lockIcon->setScale(kLockScale);
        lockIcon->setVisible(false);
        addChild(lockIcon);
    }
    actor.reset();
    enforcedIcon = false;
    setCascadeColorEnabled(false);
    startUpdate();
}

// Binding null leaves the last drawing in place, since update returns at once without an actor.
// For a real actor update(0) redraws right away instead of waiting for the next frame. Either way
// startUpdate resumes an update that stopUpdate had halted.
void CharacterButtonItem::setCharacter(Character* character) {
    actor = character;
    if (actor && skillKind != 0) {
        enforcedIcon = actor->enforceSkill;
        loadIcon(enforcedIcon);
    }
    update(0.0f);
    startUpdate();
}

void CharacterButtonItem::startUpdate() {
    if (updating) return;
    updating = true;
    scheduleUpdate();
}

void CharacterButtonItem::stopUpdate() {
    if (!updating) return;
    updating = false;
    unscheduleUpdate();
}

void CharacterButtonItem::loadIcon(bool enforced) {
    const InfoCharacter* record = actor ? actor->getInfo() : nullptr;
    iconPath = GameManager::GetCharacterSkillIconPath(record, static_cast<E_CHARACTER_SKILL>(skillKind), enforced);
    setTexture(iconPath);
}

void CharacterButtonItem::update(float) {
    if (!actor) return;
    if (skillKind == 0) {
        updateTarget();
    } else {
        updateSkill();
    }
}

void CharacterButtonItem::updateSkill() {
    coolTimeProgress->setVisible(false);
    coolTimeLabel->setVisible(false);
    lockIcon->setVisible(false);
    platform::Node* image = background();
    const InfoCharacter* record = actor->getInfo();
    // A skill at level 0, or an actor without a record, gets the lock and returns before any cool
    // time is read.
    if (record == nullptr || record->getSkillLevel(skillKind) == 0) {
        lockIcon->setVisible(true);
        setEnabled(false);
        if (image != nullptr) image->setColor(kLockedTint);
        return;
    }
    // The texture is reloaded when the enforced state flips or while no path is stored, not on
    // every frame.
    if (actor->enforceSkill != enforcedIcon || iconPath.empty()) {
        loadIcon(actor->enforceSkill);
        enforcedIcon = actor->enforceSkill;
    }
    const float elapsed = actor->getSkillCooltimeCurrent(skillKind);
    const float full = actor->getSkillCooltime(skillKind);
    // The lock's grey tint is lifted here, so it stays until the skill can be used and the actor
    // is neither casting nor dead; isUsingSkill counts death too.
    if (actor->isTargetSkillEnable(skillKind, false) && !isUsingSkill(actor->getState()) && image != nullptr)
        image->setColor(platform::Color3B::WHITE);
    if (elapsed >= full) {
        coolTimeProgress->setVisible(false);
        coolTimeLabel->setVisible(false);
        setEnabled(true);
        return;
    }
    // elapsed counts up to full. With full 8 and elapsed 6.5, left is 1.5, the pie covers 18.75
    // percent and the label reads 1; the cast drops the fraction, so the last second reads 0.
    const float left = full - elapsed;
    coolTimeProgress->setVisible(true);
    coolTimeLabel->setVisible(true);
    coolTimeProgress->setPercentage(full > 0.0f ? left / full * 100.0f : 0.0f);
    coolTimeLabel->setString(std::to_string(static_cast<int>(left)));
    setEnabled(false);
}

void CharacterButtonItem::drawTargetState(int state) {
    // updateTarget calls this every frame: without the test the pulse would restart each time and
    // never get past its first step.
    if (targetIcon->getTag() == state) return;
    targetIcon->setTag(state);
    targetIcon->setVisible(state != kNoTarget);
    noTargetIcon->setVisible(state == kNoTarget);
    targetIcon->stopActionByTag(kPulseTag);
    // A pulse stopped midway can leave the icon at, say, 1.06, so the scale is put back before the
    // next state.
    targetIcon->setScale(1.0f);
    if (state != kTargeting) return;
    auto* pulse = platform::RepeatForever::create(
        platform::Sequence::create(platform::ScaleTo::create(0.3f, 1.1f), platform::ScaleTo::create(0.2f, 1.0f)));
    pulse->setTag(kPulseTag);
    targetIcon->runAction(pulse);
}

void CharacterButtonItem::updateTarget() {
    if (actor->isTarget()) {
        drawTargetState(kTargeting);
    } else if (actor->isFindTargetEnable()) {
        drawTargetState(kTargetFindable);
    } else {
        drawTargetState(kNoTarget);
    }
}

// The range indicators a caster shows before a skill lands. Their placement and scale are what
// the skill range queries read, so they are placed even when not shown.
#include "battle/active_skill.h"
#include "battle/character.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/actions/actions.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_utils.h"

namespace {

// Each marker keeps one fill child under this tag, so later displays find and reuse it instead of
// stacking another sprite.
constexpr int kSkillRangeFillTag = 1;
constexpr float kSkillRangeDefaultSeconds = 2.0f;
// The circle radius that corresponds to marker scale 1, so a skill radius of 450 gives a scale of
// 1.5.
constexpr float kSkillRangeCircleRadius = 300.0f;
constexpr int kSkillRangeScaleAbility = 46;
constexpr std::uint8_t kSkillRangeFillOpacity = 125;

// Skill numbers start at 1 and the marker arrays at 0, so a number must pass this test before it
// is used as skill - 1.
bool skillRangeSlot(int skill) { return skill >= 1 && skill <= 3; }

// Runs on every visible display because the fill is reused and may still carry the colour of an
// earlier type. An unlisted type leaves that colour alone, and an attacker without a record gets
// the blue of the non-near attackers.
void skillRangeColour(platform::Node* fill, Character::SKILLRANGE_TYPE type, const InfoCharacter* record) {
    switch (type) {
        case Character::SKILLRANGE_ATTACK:
            fill->setColor(record != nullptr && record->getAttackType() == E_CHARACTER_ATTACKTYPE::NEAR
                               ? platform::Color3B(223, 35, 47)
                               : platform::Color3B(35, 165, 223));
            break;
        case Character::SKILLRANGE_ALLY: fill->setColor(platform::Color3B(74, 223, 35)); break;
        case Character::SKILLRANGE_SPECIAL: fill->setColor(platform::Color3B(120, 50, 217)); break;
        default: break;
    }
}

}  // namespace

// Decides visibility only: runSkillRange asks it after the marker has been placed. A leader's
// markers show everywhere except in the arena, while bosses and the test field show them
// regardless.
bool Character::showsSkillRange() const {
    const bool boss = info != nullptr && info->getType() == E_CHARACTER_TYPE::BOSS;
    return testField || boss || (leader && place != PLACE_ARENA);
}

// Both references are in and out: a duration of 0 becomes 2 s, and 0.5 stays 0.5 and sets the pin.
// The pin is never cleared here, so the value the caller passes in matters. The returned scale is
// also kept in skillRangeScale.
float Character::prepareSkillRange(platform::Node* marker, float& duration, bool& pinned) {
    duration = duration == 0.0f ? kSkillRangeDefaultSeconds : duration;
    // A display shorter than a second was asked for: the marker stays until hidden without the pin.
    if (duration > 0.0f && duration < 1.0f) pinned = true;
    const auto scale = static_cast<float>(abilityOf(kSkillRangeScaleAbility, this, nullptr));
    skillRangeScale = scale;
    marker->setVisible(true);
    return scale;
}

// The last step of both displays. An actor that does not show ranges leaves early, with the marker
// hidden but its new position, rotation and scale kept.
void Character::runSkillRange(platform::Node* marker, platform::Node* fill, SKILLRANGE_TYPE type, float duration) {
    if (!showsSkillRange()) {
        marker->setVisible(false);
        return;
    }
    // Drops the hide still pending from an earlier display. Without this, a 2 s marker shown again
    // after 1.5 s would vanish half a second into its second display.
    marker->stopAllActions();
    marker->runAction(platform::Sequence::create(platform::DelayTime::create(duration), platform::Hide::create()));
    skillRangeColour(fill, type, info);
}

// Places the rectangle marker of skills 1 to 3 and ignores other numbers. The rectangle turns
// towards the action target, or keeps rotation 0 without one.
void Character::showSkillRangeRectangle(int skill, SKILLRANGE_TYPE type, const platform::Vec2& position, float duration) {
    if (!skillRangeSlot(skill)) return;
    const auto slot = static_cast<std::size_t>(skill - 1);
    platform::Node* marker = skillRangeArea[slot];
    if (marker == nullptr) return;
    const InfoSkill* record = info != nullptr ? info->getInfoSkill(skill) : nullptr;
    float range = record != nullptr ? record->getAttackRange() : 0.0f;
    // The angle column holds a rectangle's width.
    float width = record != nullptr ? record->getAttackAngle() : 0.0f;
    const float rotation = actionTarget ? ZubUtils::getRotate(getPosition(), actionTarget->getPosition(), false) : 0.0f;
    bool pinned = skillRangeAreaPinned[slot];
    const float scale = prepareSkillRange(marker, duration, pinned);
    skillRangeAreaPinned[slot] = pinned;
    // The factor can only enlarge: 1.2 turns a width of 200 and a range of 500 into 240 and 600,
    // while 0.8 changes nothing.
    if (scale > 1.0f) {
        width *= scale;
        range *= scale;
    }
    marker->setPosition(position);
    marker->setRotation(rotation);
    // One scale unit stands for 100 units of size, so a width of 240 gives 2.4 across and a range
    // of 600 gives 6 along the length.
    marker->setScaleX(width / 100.0f);
    marker->setScaleY(range / 100.0f);
    platform::Node* fill = marker->getChildByTag(kSkillRangeFillTag);
    if (fill == nullptr) {
        fill = platform::Sprite::createWithSpriteFrameName("battle_scale_square.png");
        // A missing frame falls back to an empty sprite, so there is still a node to colour and
        // tag.
        if (fill == nullptr) fill = platform::Sprite::create();
        fill->setOpacity(kSkillRangeFillOpacity);
        // Anchored at the middle of its bottom edge, the fill extends away from the marker's base
        // instead of being centred on it.
        fill->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
        fill->setPosition(marker->getContentSize().width * 0.5f, 0.0f);
        fill->setTag(kSkillRangeFillTag);
        marker->addChild(fill);
    }
    runSkillRange(marker, fill, type, duration);
}

// A radius or angle of 0 means the value of the skill's record. Skills 4 and 5 are accepted too,
// through circleMarkerOf; other numbers have no marker and do nothing.
void Character::showSkillRangeCircle(int skill, SKILLRANGE_TYPE type, const platform::Vec2& position, float duration,
                                     float rotation, float radius, float angle) {
    platform::Node* marker = circleMarkerOf(skill);
    if (marker == nullptr) return;
    const InfoSkill* record = info != nullptr ? info->getInfoSkill(skill) : nullptr;
    if (radius == 0.0f) radius = record != nullptr ? record->getAttackRange() : 0.0f;
    if (angle == 0.0f) angle = record != nullptr ? record->getAttackAngle() : 0.0f;
    // An angle still at 0, or one such as 400, becomes a full circle.
    if (angle > 360.0f || angle == 0.0f) angle = 360.0f;
    bool pinned = false;
    const float scale = prepareSkillRange(marker, duration, pinned);
    // The pin starts as false on each call, so a display of a second or more clears an earlier
    // one. Skills 4 and 5 have no stored pin.
    if (skillRangeSlot(skill)) skillRangeMarkerPinned[static_cast<std::size_t>(skill - 1)] = pinned;
    if (scale > 1.0f) radius *= scale;
    // Only a sector needs a direction: a full circle skips this, and a rotation given by the
    // caller wins unless it is exactly 0.
    if (angle != 360.0f && rotation == 0.0f && isTarget() && actionTarget)
        rotation = ZubUtils::getRotate(getPosition(), actionTarget->getPosition(), false);
    marker->setPosition(position);
    marker->setRotation(rotation);
    marker->setScale(radius / kSkillRangeCircleRadius);
    // The tag carries the sector angle cut to whole degrees, so 90.5 is stored as 90. The marker's
    // tag therefore changes with its shape and cannot serve as a fixed identifier.
    marker->setTag(static_cast<int>(angle));
    auto* fill = dynamic_cast<ZubNode::ZubSprite*>(marker->getChildByTag(kSkillRangeFillTag));
    if (fill == nullptr) {
        fill = ZubNode::ZubSprite::createWithSpriteFrameName("battle_scale.png");
        if (fill == nullptr) fill = ZubNode::ZubSprite::create();
        fill->setProgressType(ZubNode::ZubSprite::TYPE_PIE);
        fill->setOpacity(kSkillRangeFillOpacity);
        fill->setPosition(0.0f, 0.0f);
        fill->setTag(kSkillRangeFillTag);
        marker->addChild(fill);
    }
    // A 90 degree sector fills 25 percent of the pie, and turning it back by 45 makes it reach 45
    // degrees to each side.
    fill->setPercentage(angle / 360.0f * 100.0f);
    // The sector is centred on the marker's rotation.
    fill->setRotation(-angle / 2.0f);
    runSkillRange(marker, fill, type, duration);
}

// With respectPin a pinned circle keeps both markers as they are; without it both are hidden
// whatever the pin says. Numbers outside 1 to 3 are ignored.
void Character::hideSkillRange(int skill, bool respectPin) {
    if (!skillRangeSlot(skill)) return;
    const auto slot = static_cast<std::size_t>(skill - 1);
    platform::Node* circle = skillRangeMarker[slot];
    platform::Node* rectangle = skillRangeArea[slot];
    // The circle's pin decides for both markers.
    if (respectPin && circle != nullptr && skillRangeMarkerPinned[slot]) return;
    if (circle != nullptr) circle->setVisible(false);
    if (rectangle != nullptr) rectangle->setVisible(false);
}

// Ignores the pins and hides every pooled effect node as well. The nodes are only made invisible:
// they stay in their pools.
void Character::hideSkillEffAll() {
    for (int skill = 1; skill <= 3; ++skill) hideSkillRange(skill, false);
    for (platform::RefVector<ActiveSkill>& pool : activeSkills) {
        for (ActiveSkill* node : pool) node->setVisible(false);
    }
}

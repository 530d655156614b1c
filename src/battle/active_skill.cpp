/*
 * Drives a skeleton visual that moves with a fighter and ends itself by hiding. Each update
 * advances the animation, then the position, depth and facing taken from the target, then checks
 * the watched effect and the life time. Hiding clears the target and life time, so both must be
 * set again for the next use.
 */
#include "battle/active_skill.h"

#include <cmath>

#include "battle/character.h"

ActiveSkill* ActiveSkill::create(platform::SkeletonData* data) {
    auto* node = new ActiveSkill;
    if (!node->initWithData(data)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

ActiveSkill::~ActiveSkill() = default;

void ActiveSkill::setVisible(bool visible) {
    SkeletonAnimation::setVisible(visible);
    if (visible) {
        // Matches neither 1 nor -1, so the first followed frame applies the target's facing.
        facing = 0;
        scheduleUpdate();
    } else {
        lifeTime = 0.0f;
        followTarget = nullptr;
        unscheduleUpdate();
    }
}

bool ActiveSkill::play(const std::string& name, bool loop) {
    if (setAnimation(1, name, loop) != nullptr) return true;
    setVisible(false);
    return false;
}

void ActiveSkill::setFollowTarget(Character* target, int offset) {
    followTarget = target;
    zOrderOffset = offset;
}

void ActiveSkill::update(float dt) {
    if (!isVisible()) return;
    // Keeps the node alive to the end of the method, even if a callback drops its last other
    // reference.
    const platform::RefPtr<ActiveSkill> self(this);
    SkeletonAnimation::update(dt);
    // A completion on the way may have hidden it.
    if (!isVisible()) return;
    if (Character* target = followTarget.get()) {
        if (center) {
            const platform::Rect box = target->getBoundingBox();
            setPosition(box.getMidX(), box.getMidY());
        } else {
            setPosition(target->getPosition() + followOffset);
        }
        setLocalZOrder(target->getLocalZOrder() + zOrderOffset);
        if (!ignoreScaleX && target->body != nullptr) {
            const int turned = static_cast<int>(target->body->getScaleX());
            if (turned != facing) {
                facing = turned;
                // Only the sign is taken over: a node scaled 0.8 on a target turned to -1 becomes
                // -0.8.
                setScaleX(turned == 1 ? std::fabs(getScaleX()) : -std::fabs(getScaleX()));
            }
        }
        if (followEffect != EFFECT_NONE && !target->isEffectSkill(followEffect)) {
            setVisible(false);
            return;
        }
    } else if (wearer != nullptr && followEffect != EFFECT_NONE && !wearer->isEffectSkill(followEffect)) {
        setVisible(false);
        return;
    }
    if (lifeTime > 0.0f) {
        lifeTime -= dt;
        if (lifeTime <= 0.0f) setVisible(false);
    }
}

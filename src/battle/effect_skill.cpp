/*
 * Makes status-effect nodes with or without a skeleton and refills them in place; setData leaves
 * visibility and animation as they are.
 */
#include "battle/effect_skill.h"

#include "battle/character.h"

EffectSkill* EffectSkill::create() { return create(nullptr); }

EffectSkill* EffectSkill::create(platform::SkeletonData* data) {
    auto* node = new EffectSkill;
    const bool ok = data != nullptr ? node->initWithData(data) : node->Node::init();
    if (!ok) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

EffectSkill::~EffectSkill() = default;

void EffectSkill::setData(Character* by, E_CHARACTER_EFFECT kind, float seconds, float amount, bool force) {
    caster = by;
    effect = kind;
    time = totalTime = seconds;
    value = initialValue = amount;
    forced = force;
    beforeDeltaTime = 0.0f;
}

bool EffectSkill::play(const std::string& name, bool loop) {
    // The skeleton check comes first because a node made without data went through Node::init
    // alone and has nothing to animate.
    return getSkeletonData() != nullptr && setAnimation(1, name, loop) != nullptr;
}

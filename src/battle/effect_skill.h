#pragma once
#include "battle/e_character_effect.h"
#include "platform/core/ref_ptr.h"
#include "platform/skeleton/skeleton_animation.h"

class Character;

// One pooled status-effect node of a holder: it plays the effect's visual as a child of the holder
// and carries the effect itself. Free nodes are hidden; a visible node with `time` 0 is a marker
// (a visual only); a visible node with time left is in force.
class EffectSkill : public platform::SkeletonAnimation {
public:
    // A free node with every field 0; without skeleton data it carries effects but plays nothing.
    static EffectSkill* create();
    static EffectSkill* create(platform::SkeletonData* data);
    // Ascending time left.
    static bool sortTime(const EffectSkill* a, const EffectSkill* b) { return a->time < b->time; }

    virtual float getBeforeDeltaTime() const { return beforeDeltaTime; }
    virtual void setBeforeDeltaTime(float value) { beforeDeltaTime = value; }
    virtual float getTime() const { return time; }
    virtual void setTime(float value) { time = value; }

    // Overwrites the node in place, as a fresh addition with that duration and magnitude.
    void setData(Character* caster, E_CHARACTER_EFFECT effect, float time, float value, bool forced);
    // Visible with time left.
    bool isActive() const { return isVisible() && time != 0.0f; }
    // Plays an animation when the skeleton has it; false (nothing played) otherwise.
    bool play(const std::string& name, bool loop);

    const char* getTypeName() const override { return "EffectSkill"; }

    float beforeDeltaTime = 0.0f;
    float time = 0.0f;
    E_CHARACTER_EFFECT effect = EFFECT_NONE;
    platform::RefPtr<Character> caster;
    bool forced = false;
    float totalTime = 0.0f;
    float value = 0.0f;
    float initialValue = 0.0f;

protected:
    EffectSkill() = default;
    ~EffectSkill() override;
};

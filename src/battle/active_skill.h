#pragma once
#include "battle/e_character_effect.h"
#include "platform/core/geometry.h"
#include "platform/core/ref_ptr.h"
#include "platform/skeleton/skeleton_animation.h"

class Character;

// One pooled skill visual of an actor: it can follow a target (mirroring its facing), hide itself
// after a life time or once an effect of its target ends, and keeps a small state for bomb-like
// skills. Free nodes are hidden.
class ActiveSkill : public platform::SkeletonAnimation {
public:
    enum BombState : std::int32_t { BOMB_NONE = 0, BOMB_ATTACHED = 2, BOMB_EXPLODED = 3 };

    static ActiveSkill* create(platform::SkeletonData* data);

    // Showing starts the per-frame update; hiding ends the life time and lets go of the target.
    void setVisible(bool visible) override;
    void update(float dt) override;

    virtual BombState getBombState() const { return bombState; }
    virtual void setBombState(BombState value) { bombState = value; }
    virtual float getBombStateTime() const { return bombStateTime; }
    virtual void setBombStateTime(float value) { bombStateTime = value; }
    virtual bool getIgnoreScaleX() const { return ignoreScaleX; }
    virtual void setIgnoreScaleX(bool value) { ignoreScaleX = value; }
    virtual bool getCenter() const { return center; }
    virtual void setCenter(bool value) { center = value; }

    // Plays on track 1; a skeleton without the animation hides the node at once, so that missing
    // assets cannot hold pooled nodes.
    bool play(const std::string& name, bool loop);
    // Null stops following.
    void setFollowTarget(Character* target, int zOrderOffset);
    void setFollowAddPosition(const platform::Vec2& offset) { followOffset = offset; }
    Character* getFollowTarget() const { return followTarget.get(); }

    const char* getTypeName() const override { return "ActiveSkill"; }

    BombState bombState = BOMB_NONE;
    float bombStateTime = 0.0f;
    bool ignoreScaleX = false;
    bool center = false;
    // Seconds left before the node hides itself; 0 or less is unlimited.
    float lifeTime = 0.0f;
    // Not 0: the node hides once its target no longer has this effect in force.
    E_CHARACTER_EFFECT followEffect = EFFECT_NONE;
    // The actor a node worn on its skeleton watches that effect on while it follows nobody. Not
    // held: such a node lives in its wearer's own tree.
    Character* wearer = nullptr;
    int zOrderOffset = 5;
    platform::Vec2 followOffset;
    int facing = 0;

protected:
    ActiveSkill() = default;
    ~ActiveSkill() override;

private:
    platform::RefPtr<Character> followTarget;
};

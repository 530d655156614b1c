#pragma once
#include <functional>
#include <string>

#include "platform/core/geometry.h"
#include "platform/core/ref_ptr.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"

namespace platform {
class SkeletonAnimation;
class Sprite;
}  // namespace platform

class Character;

// A projectile flying from its caster to a target actor (following it) or to a point: an arrow,
// spear, ball, beam, chain or a skill's own shot. At the end it plays its hit, fades out, removes
// itself and calls the attacker back, which applies the damage.
class ThrowObject : public platform::Node {
public:
    // 0..32 have fixed animations; 33..41 take the names given to setData.
    enum TYPE : std::int32_t {
        TYPE_ARROW = 0,
        TYPE_ARROW_2 = 1,
        TYPE_ARROW_3 = 2,
        TYPE_BULLET = 3,
        TYPE_BALL = 10,
        TYPE_BALL_2 = 11,
        TYPE_GIVEN_ARROW = 33,
        TYPE_GIVEN_ARROW_2 = 34,
        TYPE_GIVEN_SLOW = 35,
        TYPE_SKILL_TURNED = 36,
        TYPE_SKILL_STRAIGHT = 37,
        TYPE_SKILL_ARC = 38,
        TYPE_SKILL_ARC_2 = 39,
        TYPE_CHAIN = 40,
        TYPE_SKILL_RANDOM_ARC = 41,
    };
    enum PHASE : std::int32_t { PHASE_FLYING = 0, PHASE_ENDED = 1, PHASE_PULLING = 2 };
    enum PATH : std::int32_t { PATH_TURNED = 0, PATH_STRAIGHT = 1, PATH_ARC = 2, PATH_CHAIN = 3, PATH_RANDOM_ARC = 4 };

    using HitCallback = std::function<void(Character*)>;
    using HitCallback2 = std::function<void(Character*, ThrowObject*)>;

    static ThrowObject* create();

    bool init() override;
    // Places the projectile and remembers the place as where it started; the moves of its own
    // flight leave the start alone.
    void setPosition(const platform::Vec2& position) override;
    using Node::setPosition;
    void update(float dt) override;

    // Aimed at an actor; the names are read for the types that take them.
    void setData(TYPE type, Character* caster, Character* target, const std::string& moveAnimation,
                 const std::string& hitAnimation, bool aimAtFeet);
    // Thrown at a point, on the caster's skill skeleton.
    void setData(TYPE type, Character* caster, const platform::Vec2& destination, const std::string& moveAnimation,
                 const std::string& hitAnimation);
    // Bouncing shots aim at the next actor's middle.
    void changeTarget(Character* target);
    void startAction(HitCallback callback);
    void startAction2(HitCallback2 callback);
    void endedAction();

    TYPE getType() const { return type; }
    int getPhase() const { return phase; }
    int getPathKind() const { return pathKind; }
    float getSpeed() const { return speed; }
    Character* getTarget() const { return target.get(); }
    Character* getCaster() const { return caster.get(); }
    platform::SkeletonAnimation* getSkeleton() const { return skeleton; }
    platform::Sprite* getTail() const { return tail; }
    const platform::Vec2& getStartPosition() const { return startPosition; }
    const platform::Vec2& getTargetOffset() const { return targetOffset; }

    const char* getTypeName() const override { return "ThrowObject"; }

    // Actors already hit, kept by bouncing shots.
    platform::RefVector<Character> hitCharacters;

    // A flight speed other than the type's own, set after setData.
    void setSpeed(float value) { speed = value; }

protected:
    ThrowObject();
    ~ThrowObject() override;

private:
    void makeSkeleton(bool casters);
    void makeTail(const char* file, const platform::Size& size);
    void takeTypeRow(const std::string& givenMove, const std::string& givenHit);
    void fly();
    bool stretchesTail() const;
    // An actor taken off its field (or never given) is not read any more.
    static bool present(const Character* actor);

    HitCallback hitCallback;
    HitCallback2 hitCallback2;
    TYPE type = TYPE_ARROW;
    int phase = PHASE_FLYING;
    int pathKind = PATH_TURNED;
    platform::Vec2 targetOffset;
    std::string moveAnimation;
    std::string hitAnimation;
    // Held so that an actor removed mid-flight is never read after it is freed.
    platform::RefPtr<Character> target;
    platform::RefPtr<Character> caster;
    platform::Size tailSize;
    platform::Size tailTextureSize;
    float speed = 0.0f;
    platform::Vec2 startPosition;
    platform::SkeletonAnimation* skeleton = nullptr;
    platform::Sprite* tail = nullptr;
    bool flying = false;

public:
    // Set after setData, before startAction: the aim offset (the destination point of a shot that
    // follows no actor).
    void setTargetOffset(const platform::Vec2& offset) { targetOffset = offset; }
};

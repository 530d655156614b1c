/*
 * Flies a projectile from its start to an actor or a point and reports the arrival. setData()
 * picks the skeleton, tail, animations, speed and path; after that the node needs a position and a
 * parent, and startAction() or startAction2() stores the callback and calls fly(). That builds one
 * action sequence for the path, which closes with endedAction(), where the hit animation, the fade
 * and the callbacks start. Meanwhile update() fits the tail to the distance flown and drags a
 * chained target, steered by `phase`.
 */
#include "battle/throw_object.h"

#include <algorithm>
#include <cmath>

#include "battle/character.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/random.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/game_scene.h"
#include "toolkit/zub_follow_actions.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr float kThrowScale = 2.25f;
constexpr float kThrowFadeSeconds = 1.0f;
// Arc height per point of distance.
constexpr float kThrowArcRate = 300.0f / 1000.0f;
const char* const kThrowArrowTail = "res/character/common/n_arrow_tail.png";
const char* const kThrowChain = "res/character/common/chain.png";

// `path` holds a ThrowObject::PATH value as a plain number: 0 turned, 1 straight, 2 arc, 3 chain,
// 4 random arc.
struct ThrowRow {
    const char* move;
    const char* hit;
    float speed;
    int path;
};

// The fixed animations, speed and path of types 0..32.
ThrowRow throwFixedRow(int type) {
    static const char* const kBalls[] = {"ball4_move",  "ball5_move",  "ball6_move",  "ball7_move",
                                         "ball8_move",  "ball9_move",  "ball10_move", "ball11_move",
                                         "ball12_move", "ball13_move", "ball14_move", "ball15_move"};
    // Twelve types share one row apart from the name: type 13 reads entry 0, "ball4_move", and
    // type 24 reads entry 11, "ball15_move".
    if (type >= 13 && type <= 24) return {kBalls[type - 13], "burst", 750.0f, 2};
    switch (type) {
        case 0: return {"arrow_move", "shot", 1500.0f, 0};
        case 1: return {"arrow_2_move", "shot", 1500.0f, 0};
        case 2: return {"arrow_3_move", "shot", 1500.0f, 0};
        case 3: return {"bullet_move", "shot", 1500.0f, 0};
        case 4: return {"n_spear", "burst", 1500.0f, 0};
        case 5: return {"n_spear2_move", "burst", 1500.0f, 0};
        case 6: return {"n_spear3_move", "burst", 1500.0f, 0};
        case 7: return {"n_axe", "burst", 1500.0f, 0};
        case 8: return {"beam1_move", "burst", 1500.0f, 0};
        case 9: return {"beam2_move", "burst", 1500.0f, 0};
        case 10: return {"ball_move", "burst", 750.0f, 2};
        case 11: return {"n_ball2_move", "n_boom", 750.0f, 2};
        case 12: return {"ball3_move", "burst", 750.0f, 2};
        case 25: return {"n_ball_16", "burst", 750.0f, 2};
        case 26: return {"n_light1", "burst", 1500.0f, 0};
        case 27: return {"fireball", "burst", 750.0f, 2};
        case 28: return {"darkball", "burst", 750.0f, 2};
        case 29: return {"electric_ball", "burst", 1500.0f, 0};
        case 30: return {"n_fish", "burst", 1500.0f, 0};
        case 31: return {"melody", "burst", 750.0f, 2};
        case 32: return {"rice_ball", "burst", 750.0f, 2};
        default: return {"", "", 1500.0f, 0};
    }
}

// Speed and path of the types that take their names.
ThrowRow throwGivenRow(int type) {
    // The names stay empty here because takeTypeRow() fills in the given ones.
    switch (type) {
        case 35: return {"", "", 1000.0f, 0};
        case 37: return {"", "", 1500.0f, 1};
        case 38:
        case 39: return {"", "", 750.0f, 2};
        case 40: return {"", "", 1500.0f, 3};
        case 41: return {"", "", 1500.0f, 4};
        // Types 33, 34 and 36 come here: fast and turned towards their aim.
        default: return {"", "", 1500.0f, 0};
    }
}

bool throwActing(const Character* actor) { return actor != nullptr && CharacterNode::isActingState(actor->getState()); }

}  // namespace

ThrowObject::ThrowObject() = default;

ThrowObject::~ThrowObject() = default;

ThrowObject* ThrowObject::create() {
    auto* made = new ThrowObject;
    if (!made->init()) {
        delete made;
        return nullptr;
    }
    // The autorelease pool holds the new object, so a caller that wants to keep it adds it to a
    // parent or retains it.
    made->autorelease();
    return made;
}

bool ThrowObject::init() {
    if (!Node::init()) return false;
    setScale(kThrowScale);
    return true;
}

void ThrowObject::setPosition(const platform::Vec2& position) {
    Node::setPosition(position);
    // Actions move the node through this same method, so without the flag the start would travel
    // along with the shot, the tail would not grow and a chain would have no place to return to.
    if (!flying) startPosition = position;
}

bool ThrowObject::present(const Character* actor) {
    return actor != nullptr && actor->getParent() != nullptr && actor->getState() != CharacterNode::STATE_NONE;
}

// With `casters` set the caster is read unchecked, so setData() makes sure of it first. On failure
// `skeleton` stays null, and then makeTail() and fly() do nothing.
void ThrowObject::makeSkeleton(bool casters) {
    platform::SkeletonData* data =
        casters ? GameManager::GetSkillSpineData(caster->getInfo()) : GameManager::GetCommonNormalSpineData();
    if (data == nullptr) return;
    skeleton = platform::SkeletonAnimation::createWithData(data);
    if (skeleton == nullptr) return;
    if (casters) skeleton->setSkin(caster->getSaveSkinName());
    skeleton->setPosition(0.0f, 0.0f);
    addChild(skeleton);
}

void ThrowObject::makeTail(const char* file, const platform::Size& size) {
    // The tail hangs on the skeleton, so makeSkeleton() must have run before.
    if (skeleton == nullptr) return;
    tail = platform::Sprite::create(file);
    if (tail == nullptr) return;
    // Anchored at its top middle, the strip hangs down from the skeleton's origin as it lengthens;
    // the order of -1 draws it behind.
    tail->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    tail->setPosition(skeleton->getContentSize().width * 0.5f, 0.0f);
    skeleton->addChild(tail, -1);
    tailSize = size;
    tailTextureSize = tail->getContentSize();
    tail->setTextureRect(platform::Rect(0.0f, 0.0f, tailTextureSize.width, size.height));
    // Ticks are needed for the tail and for pulling with a chain, so a shot without a tail asks
    // for none.
    scheduleUpdate();
}

void ThrowObject::takeTypeRow(const std::string& givenMove, const std::string& givenHit) {
    const bool given = type >= TYPE_GIVEN_ARROW;
    const ThrowRow row = given ? throwGivenRow(type) : throwFixedRow(type);
    speed = row.speed;
    pathKind = row.path;
    // With both names empty fly() starts no animation, and endedAction() hides the skeleton
    // instead of playing a hit.
    if (type == TYPE_CHAIN) {
        moveAnimation.clear();
        hitAnimation.clear();
    } else {
        moveAnimation = given ? givenMove : row.move;
        hitAnimation = given ? givenHit : row.hit;
    }
}

void ThrowObject::setData(TYPE kind, Character* by, Character* at, const std::string& move, const std::string& hit,
                          bool aimAtFeet) {
    // Set first, as the steps below read the type and the caster from the fields.
    type = kind;
    caster = by;
    target = at;
    targetOffset = platform::Vec2::ZERO;
    const bool both = throwActing(by) && throwActing(at);
    // Types 36 and up use the caster's skill skeleton, but if either actor is not acting the
    // common one is taken instead.
    const bool casters = both && type >= TYPE_SKILL_TURNED;
    // Aims at the middle of the body: a target 120 high gives an offset of (0, 60). Types below 33
    // keep a zero offset.
    if (both && type >= TYPE_GIVEN_ARROW && !aimAtFeet) targetOffset = platform::Vec2(0.0f, at->getContentSize().height * 0.5f);
    makeSkeleton(casters);
    if (type <= TYPE_BULLET || type == TYPE_GIVEN_ARROW || type == TYPE_GIVEN_ARROW_2)
        makeTail(kThrowArrowTail, platform::Size(5.0f, 15.0f));
    else if (type == TYPE_CHAIN)
        makeTail(kThrowChain, platform::Size(0.0f, 0.0f));
    takeTypeRow(move, hit);
}

void ThrowObject::setData(TYPE kind, Character* by, const platform::Vec2& destination, const std::string& move,
                          const std::string& hit) {
    type = kind;
    caster = by;
    target = nullptr;
    // With no target the offset is not relative: fly() reads it as the destination itself.
    targetOffset = destination;
    if (by != nullptr) makeSkeleton(true);
    moveAnimation = move;
    hitAnimation = hit;
    switch (type) {
        case TYPE_SKILL_STRAIGHT: speed = 1500.0f; pathKind = PATH_STRAIGHT; break;
        case TYPE_SKILL_TURNED: speed = 1500.0f; pathKind = PATH_TURNED; break;
        case TYPE_SKILL_RANDOM_ARC: speed = 1500.0f; pathKind = PATH_RANDOM_ARC; break;
        // Both arc types come here, and so does any other type not named above.
        default: speed = 750.0f; pathKind = PATH_ARC; break;
    }
}

// Changes the aim alone; type, speed and path stay, and a new flight needs another start call.
void ThrowObject::changeTarget(Character* at) {
    target = at;
    if (at != nullptr) targetOffset = platform::Vec2(0.0f, at->getContentSize().height * 0.5f);
}

void ThrowObject::startAction(HitCallback callback) {
    hitCallback = std::move(callback);
    fly();
}

// Fills a slot of its own beside that of startAction(); endedAction() calls whichever slots are
// set.
void ThrowObject::startAction2(HitCallback2 callback) {
    hitCallback2 = std::move(callback);
    fly();
}

void ThrowObject::fly() {
    // A shot whose skeleton could not be made stays where it was placed and never calls back.
    if (getParent() == nullptr || skeleton == nullptr) return;
    // Clears the turn left by an earlier flight, since just the turned path sets a new one at
    // launch.
    setRotation(0.0f);
    phase = PHASE_FLYING;
    skeleton->setVisible(true);
    if (!moveAnimation.empty()) skeleton->setAnimation(1, moveAnimation, true);
    // From here on moves no longer change startPosition, so this must come before the action runs.
    flying = true;

    const platform::Vec2 from = getPosition();
    const platform::Vec2 aim = target ? target->getPosition() + targetOffset : targetOffset;
    // Measured to the target's position without the offset, so aiming at the middle does not
    // change the flight time.
    const float distance = from.distance(target ? target->getPosition() : targetOffset);
    // A throw of 500 points gets a height of 150. At speed 750 the arc then takes (500 + 150) /
    // 750, about 0.87 seconds.
    float height = distance * kThrowArcRate;
    if (pathKind == PATH_RANDOM_ARC) {
        // Dividing a 32-bit draw by 2^32 gives r between 0 and 1, so the height grows by at most
        // half: 150 becomes up to 225.
        const float r = static_cast<float>(static_cast<double>(platform::Random::engine()()) / 4294967296.0);
        height *= 1.0f + 0.5f * r;
    }
    const float straight = distance / speed;
    const float arced = (distance + height) / speed;
    // Actions go with their node, so the steps below never outlive the projectile.
    ThrowObject* self = this;
    platform::CallFunc* end = platform::CallFunc::create([self] { self->endedAction(); });

    platform::FiniteTimeAction* flight = nullptr;
    switch (pathKind) {
        case PATH_TURNED:
            setRotation(ZubUtils::getRotate(from, aim, false));
            flight = target ? static_cast<platform::FiniteTimeAction*>(
                                  ZubNode::ZubFollowMove::create(straight, target.get(), true, targetOffset, 0.0f))
                            : platform::MoveTo::create(straight, aim);
            break;
        case PATH_STRAIGHT:
            flight = target ? static_cast<platform::FiniteTimeAction*>(
                                  ZubNode::ZubFollowMove::create(straight, target.get(), false, targetOffset, 0.0f))
                            : platform::MoveTo::create(straight, aim);
            break;
        case PATH_ARC:
        case PATH_RANDOM_ARC:
            if (target) {
                flight = ZubNode::ZubFollowBezier::create(arced, target.get(), height, targetOffset);
            } else {
                const platform::Vec2 way = aim - from;
                platform::BezierConfig curve;
                // Both control points are raised by the full height, yet the curve peaks at three
                // quarters of it on level ground: a height of 90 rises to 67.5.
                curve.controlPoint1 = from + way * 0.33f + platform::Vec2(0.0f, height);
                curve.controlPoint2 = from + way * 0.66f + platform::Vec2(0.0f, height);
                curve.endPosition = aim;
                flight = platform::BezierTo::create(arced, curve);
            }
            break;
        case PATH_CHAIN: {
            // The chain path is built around an actor to fetch and has no variant for a point.
            if (!target) return;
            // Out to the target, then back to the start dragging it along.
            auto* turnBack = platform::CallFunc::create([self] {
                if (!self->target) return;
                // This phase is what makes update() carry the target along on the way back.
                self->phase = PHASE_PULLING;
                self->setRotation(ZubUtils::getRotate(self->startPosition, self->target->getPosition(), false));
            });
            // Each way takes `straight` seconds: 600 points at 1500 are 0.4 out and 0.4 back, so
            // the callback comes after 0.8, with the target already pulled in.
            flight = platform::Sequence::create(
                ZubNode::ZubFollowMove::create(straight, target.get(), true, platform::Vec2::ZERO, 0.0f), turnBack,
                platform::MoveTo::create(straight, startPosition));
            break;
        }
        default:
            return;
    }
    runAction(platform::Sequence::create(flight, end));
}

bool ThrowObject::stretchesTail() const {
    return type == TYPE_ARROW || type == TYPE_ARROW_2 || type == TYPE_BULLET || type == TYPE_GIVEN_ARROW ||
           type == TYPE_GIVEN_ARROW_2 || type == TYPE_CHAIN;
}

void ThrowObject::update(float dt) {
    if (tail == nullptr || !stretchesTail()) return;
    const float textureHeight = tailTextureSize.height;
    if (phase == PHASE_ENDED) {
        // After the hit the tail runs out at flight speed: at 1500 and a tick of 0.02 seconds it
        // loses 30 points.
        const float length = std::max(0.0f, tail->getContentSize().height - speed * dt);
        tail->setPositionY(0.0f);
        // Keeps the far end of the texture: with 100 points of texture and 40 left, the strip from
        // 60 to 100 is shown.
        tail->setTextureRect(platform::Rect(0.0f, textureHeight - length, tailTextureSize.width, length));
        if (length <= 0.0f) unscheduleUpdate();
        return;
    }
    const float scale = getScale() != 0.0f ? getScale() : 1.0f;
    // The distance is in the parent's points but the tail is drawn scaled, hence the division: 225
    // flown at scale 2.25 gives 100, plus the first 15 of an arrow's tail makes 115, capped at the
    // texture's height.
    const float length = std::min(textureHeight, tailSize.height + startPosition.distance(getPosition()) / scale);
    tail->setTextureRect(platform::Rect(0.0f, 0.0f, tailTextureSize.width, length));
    // The target is tested again on each tick, as it may leave its field while being pulled.
    if (phase == PHASE_PULLING && present(target.get()) && target->getInfo() != nullptr) {
        const E_CHARACTER_TYPE kind = target->getInfo()->getType();
        if (kind == E_CHARACTER_TYPE::HERO || kind == E_CHARACTER_TYPE::MONSTER) target->setPosition(getPosition());
    }
}

void ThrowObject::endedAction() {
    if (GameScene::getInstance() == nullptr) return;
    // The callbacks may take the projectile off its field.
    const platform::RefPtr<ThrowObject> keep(this);
    // From now on a new position counts as a start again.
    flying = false;
    phase = PHASE_ENDED;
    if (skeleton != nullptr) {
        if (!hitAnimation.empty()) {
            // The hit animation plays upright, whatever way the shot was turned.
            setRotation(0.0f);
            skeleton->setAnimation(1, hitAnimation, false);
        } else {
            skeleton->setVisible(false);
        }
    }
    if (type == TYPE_BALL_2 || type == TYPE_SKILL_STRAIGHT) setLocalZOrder(0);
    ThrowObject* self = this;
    // Started before the callbacks, so the projectile fades and removes itself even when the check
    // below returns early.
    runAction(platform::Sequence::create(platform::FadeOut::create(kThrowFadeSeconds),
                                         platform::CallFunc::create([self] { self->removeFromParent(); })));
    // An actor gone from its field meanwhile is not called back on.
    if ((caster && !present(caster.get())) || (target && !present(target.get()))) return;
    // Read once, so both callbacks are given the same actor even if the first one changes the
    // target.
    Character* hit = target.get();
    if (hitCallback) hitCallback(hit);
    if (hitCallback2) hitCallback2(hit, this);
}

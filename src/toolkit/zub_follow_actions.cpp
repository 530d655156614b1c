/*
 * Moves a node step by step towards another node, in a straight line or along an arc. Both actions
 * work alike: startWithTarget notes where the mover stands, then each update measures how far the
 * mover was displaced since the action last placed it, shifts the start by that much and places
 * the mover at the start plus the share of the way for t. previousPosition must therefore hold
 * exactly what the action last wrote.
 */
#include "toolkit/zub_follow_actions.h"

#include "platform/scene/node.h"
#include "toolkit/zub_utils.h"

namespace ZubNode {
namespace {

using platform::Node;
using platform::Vec2;

// Retains the new node before releasing the old, so initialising twice with one node is safe.
void holdNode(Node*& slot, Node* node) {
    if (node) node->retain();
    if (slot) slot->release();
    slot = node;
}

// One coordinate of a cubic Bezier curve that begins at 0, which is why the term for the start
// point is left out. With c1 33, c2 66, end 100 and t 0.5 it gives 12.375 + 24.75 + 12.5 = 49.625.
float cubicPoint(float c1, float c2, float end, float t) {
    const float u = 1.0f - t;
    return 3.0f * t * u * u * c1 + 3.0f * t * t * u * c2 + t * t * t * end;
}

}  // namespace

ZubFollowMove* ZubFollowMove::create(float duration, Node* followNode, bool rotate, const Vec2& offset,
                                     float distance) {
    auto* action = new ZubFollowMove;
    if (!action->initWithDuration(duration, followNode, rotate, offset, distance)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool ZubFollowMove::initWithDuration(float duration, Node* node, bool turn, const Vec2& offset,
                                     float distance) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    holdNode(followNode, node);
    rotate = turn;
    followOffset = offset;
    stopDistance = distance;
    return true;
}

ZubFollowMove::~ZubFollowMove() { holdNode(followNode, nullptr); }

ZubFollowMove* ZubFollowMove::clone() const {
    // The copy takes its own hold on the followed node and has no start position until
    // startWithTarget runs.
    return create(getDuration(), followNode, rotate, followOffset, stopDistance);
}

void ZubFollowMove::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startPosition = target->getPosition();
    previousPosition = startPosition;
}

void ZubFollowMove::update(float t) {
    // create accepts a null node; the mover then stays where it is.
    if (!target_ || !followNode) return;
    const Vec2 current = target_->getPosition();
    Vec2 dest = followNode->getPosition();
    if (stopDistance != 0.0f) {
        dest = ZubUtils::getPosition(dest, ZubUtils::getRotate(dest, current, true), stopDistance, true);
    } else {
        dest += followOffset;
    }
    const Vec2 start = startPosition;
    // The displacement shifts the start, while the way is still measured from the old start. Going
    // from 0 to 100 at t 0.5, a push of 10 gives 10 + 50 = 60.
    startPosition = start + (current - previousPosition);
    const Vec2 next = startPosition + (dest - start) * t;
    target_->setPosition(next);
    // The angle runs from the position before this step to the destination.
    if (rotate) target_->setRotation(ZubUtils::getRotate(current, dest, true));
    previousPosition = next;
}

ZubFollowBezier* ZubFollowBezier::create(float duration, Node* followNode, float height, const Vec2& offset) {
    auto* action = new ZubFollowBezier;
    if (!action->initWithDuration(duration, followNode, height, offset)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool ZubFollowBezier::initWithDuration(float duration, Node* node, float height, const Vec2& offset) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    holdNode(followNode, node);
    arcHeight = height;
    followOffset = offset;
    return true;
}

ZubFollowBezier::~ZubFollowBezier() { holdNode(followNode, nullptr); }

ZubFollowBezier* ZubFollowBezier::clone() const {
    return create(getDuration(), followNode, arcHeight, followOffset);
}

void ZubFollowBezier::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startPosition = target->getPosition();
    previousPosition = startPosition;
}

void ZubFollowBezier::update(float t) {
    if (!target_ || !followNode) return;
    const Vec2 current = target_->getPosition();
    const Vec2 dest = followNode->getPosition() + followOffset;
    const Vec2 start = startPosition;
    endPosition = dest - start;
    // The factors are products in double precision, kept as floats.
    controlPoint1 =
        Vec2(static_cast<float>(0.33 * endPosition.x), static_cast<float>(0.33 * endPosition.y + arcHeight));
    controlPoint2 =
        Vec2(static_cast<float>(0.66 * endPosition.x), static_cast<float>(0.66 * endPosition.y + arcHeight));
    // Halfway, the two raised control points lift the curve by three quarters of the arc height:
    // 100 adds 37.5 + 37.5 = 75.
    const Vec2 point(cubicPoint(controlPoint1.x, controlPoint2.x, endPosition.x, t),
                     cubicPoint(controlPoint1.y, controlPoint2.y, endPosition.y, t));
    startPosition = start + (current - previousPosition);
    const Vec2 next = startPosition + point;
    target_->setPosition(next);
    previousPosition = next;
}

}  // namespace ZubNode

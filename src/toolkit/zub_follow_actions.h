#pragma once
#include "platform/actions/action_interval.h"
#include "platform/core/geometry.h"
#include "toolkit/node_forwards.h"

namespace ZubNode {

// Timed moves towards a node that may itself be moving: every frame re-aims at where the followed
// node stands now, so the mover arrives on it when the duration ends. Moves that something else
// makes on the mover meanwhile are carried along rather than overwritten.
//
// The followed node is retained for the action's life; one that leaves the scene stays the
// destination at its last position.

// A straight move. With a stop distance it ends that far from the followed node on the mover's
// side, and the offset is then ignored.
class ZubFollowMove : public platform::ActionInterval {
public:
    static ZubFollowMove* create(float duration, platform::Node* followNode, bool rotate,
                                 const platform::Vec2& offset, float distance);
    bool initWithDuration(float duration, platform::Node* followNode, bool rotate,
                          const platform::Vec2& offset, float distance);

    ZubFollowMove* clone() const override;
    void startWithTarget(platform::Node* target) override;
    void update(float t) override;

protected:
    ZubFollowMove() = default;
    ~ZubFollowMove() override;

private:
    platform::Node* followNode = nullptr;
    platform::Vec2 startPosition;
    platform::Vec2 previousPosition;
    bool rotate = false;
    float stopDistance = 0.0f;
    platform::Vec2 followOffset;
};

// A cubic arc whose inner control points sit at 0.33 and 0.66 of the way, both raised by the
// arc height. It never turns the mover.
class ZubFollowBezier : public platform::ActionInterval {
public:
    static ZubFollowBezier* create(float duration, platform::Node* followNode, float height,
                                   const platform::Vec2& offset);
    bool initWithDuration(float duration, platform::Node* followNode, float height,
                          const platform::Vec2& offset);

    ZubFollowBezier* clone() const override;
    void startWithTarget(platform::Node* target) override;
    void update(float t) override;

protected:
    ZubFollowBezier() = default;
    ~ZubFollowBezier() override;

private:
    // Relative to startPosition, recomputed every frame.
    platform::Vec2 endPosition;
    platform::Vec2 controlPoint1;
    platform::Vec2 controlPoint2;
    float arcHeight = 0.0f;
    platform::Node* followNode = nullptr;
    platform::Vec2 startPosition;
    platform::Vec2 previousPosition;
    platform::Vec2 followOffset;
};

}  // namespace ZubNode

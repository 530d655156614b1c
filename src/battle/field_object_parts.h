#pragma once
#include <string>

#include "platform/core/geometry.h"

namespace platform {
class SkeletonAnimation;
}  // namespace platform

class Character;

// What the field objects share.
namespace field_object {

// Where the body rests: the middle of the actor's bottom edge.
platform::Vec2 restPositionOf(const Character& actor);
// Stops the body and shakes it 10 to each side over 0.3 s, first away from the attacker.
void shake(Character& actor, const platform::Vec2& rest, const Character* attacker);
// A skeleton of the actor's own data at the rest position and scale, a child of the actor at z 1;
// `hidden` ones hide themselves once a one-shot animation ends with nothing queued. Null without
// skeleton data.
platform::SkeletonAnimation* makeSkeleton(Character& actor, const platform::Vec2& rest, bool hidden);
// Shows the skeleton and plays the animation once on the animation track.
void playOnce(platform::SkeletonAnimation* skeleton, const std::string& animation);
// The egg's and carrot's start: on the damage test field a 2,000,000,000-HP dummy at the test
// level carrying the switched-on effects; in the dungeon one random hold that keeps it still.
void startTarget(Character& actor);
// The first stage whose percentage the HP percent is at most, from the most hurt; 0 above all.
struct Stage {
    float percent;
    int stage;
};
template <typename Table>
int stageOf(const Table& stages, float hpPercent) {
    for (const Stage& row : stages) {
        if (hpPercent <= row.percent) return row.stage;
    }
    return 0;
}

}  // namespace field_object

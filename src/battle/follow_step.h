#pragma once

#include "platform/core/geometry.h"

class Character;

// One frame of walking to a goal: a step at `rate` of the frame's distance while that distance
// (whole units) falls short of the goal's, otherwise a jump onto it. False, with nothing done,
// when the actor already stands on the goal.
bool walkTowardGoal(Character& actor, float dt, const platform::Vec2& goal, float rate);

// Whom a companion follows now. Outside the arena the main scene's leader, every time. In the
// arena the current one while it acts; otherwise its team, sorted in place by deck slot, gives its
// first acting member, or its first member when none acts; null for an empty team.
Character* companionFollowTarget(Character& actor, Character* current);

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "battle/character.h"
#include "battle/throw_object.h"

class ActiveSkill;

// The steps the hero and boss classes build their attacks and skills from, each on the casting
// actor `caster` and the skill number `n` its hook received.
namespace skill_steps {

// Alive: present and in one of the fighting states.
bool alive(const Character* actor);

// The skill's damage on x, then the hit (not a reflected one, the counter may answer).
void damage(Character& caster, int n, Character* x);
// The skill's three effect slots on x, from the caster's position, once per cast.
void effect(Character& caster, int n, Character* x);
inline void selfEffect(Character& caster, int n) { effect(caster, n, &caster); }
// Damage (and the effects, when asked) on every enemy of skill n's circle marker as last placed.
void areaHit(Character& caster, int n, bool effects);
// The same over skill n's rectangle marker.
void areaHitRectangle(Character& caster, int n);
// Damage on the action target, then its effects while it is still present.
void targetHit(Character& caster, int n);
// The skill's amount as a heal, then its effects, on every ally of skill n's circle marker.
void areaHeal(Character& caster, int n);
void lowestHpHeal(Character& caster, int n);

// Skill n's circle marker at the point: its own range and angle, 2 s unless a time is given.
void circleMarker(Character& caster, int n, const platform::Vec2& at, Character::SKILLRANGE_TYPE colour,
                  float time = 0.0f);
void rectangleMarker(Character& caster, int n, const platform::Vec2& at, Character::SKILLRANGE_TYPE colour);
// The 0.2 s dash beside a living action target.
void skillDash(Character& caster);

// A free pooled node of skill n, shown at the point and z order, playing the animation on track 1;
// null when the pool has none (or the animation is missing and the node hid itself).
ActiveSkill* effectNode(Character& caster, int n, const platform::Vec2& at, int zOrder, const std::string& animation,
                        bool loop = false);
// The same, leaving the z order the pool gave the node.
ActiveSkill* effectNodeAsPlaced(Character& caster, int n, const platform::Vec2& at, const std::string& animation,
                                bool loop = false);
// Scales the node by the skill range factor of the marker last shown.
void scaleByRange(Character& caster, ActiveSkill* node);

// A projectile from `from` at the target, on the caster's field with its tag; the callback gets
// the target it reached, or null once that target is gone.
ThrowObject* projectile(Character& caster, ThrowObject::TYPE type, const platform::Vec2& from, Character* target,
                        const std::string& moveAnimation, const std::string& hitAnimation,
                        std::function<void(Character*)> arrived);
// The basic attack: a projectile whose arrival deals the default damage.
void projectileAttack(Character& caster, ThrowObject::TYPE type);
// The default damage on the action target.
void meleeAttack(Character& caster);

// A point at a random whole angle and then a random distance 1 + (range - 1) × u from the centre.
platform::Vec2 randomPointWithin(const platform::Vec2& centre, float range);
// A rain of pooled nodes of skill n around the caster, within the range: each loops its falling
// animation 300 above its spot, drops at a random moment of the time and plays its landing there.
void rainOfNodes(Character& caster, int n, int count, float range, float time, const std::string& fallAnimation,
                 const std::string& landAnimation);
// A repeat count from a skill's time: one tick a second, never wrapping below zero.
unsigned ticksOfTime(float time);

// A class's sound files, preloaded at set-up and unloaded at removal, each in list order.
void preloadSounds(const std::vector<std::string>& paths);
void unloadSounds(const std::vector<std::string>& paths);

// ---- Steps of the summoning, healing and marking heroes ----
// A projectile as above that aims at the target's feet instead of half its height.
ThrowObject* projectileAtFeet(Character& caster, ThrowObject::TYPE type, const platform::Vec2& from, Character* target,
                              const std::string& moveAnimation, const std::string& hitAnimation,
                              std::function<void(Character*)> arrived);
// A pooled node of skill n shown following the caster (z offset 5), playing the animation once;
// scaled by the range factor when asked. Null when the pool has none.
ActiveSkill* auraNode(Character& caster, int n, const std::string& animation, bool scaled);
// A projectile's arrival: damage and effects on the target it reached while that one is alive.
std::function<void(Character*)> arrivalHit(Character& caster, int n);
// A projectile's impact: skill n's circle marker on the living target it reached, shown for the
// time (0: 2 s), then the area hit in it.
std::function<void(Character*)> impactAreaHit(Character& caster, int n, float markerTime);
// The area hit with a mark of the animation on each enemy struck (its place and z order), then
// the self effect.
void struckMarks(Character& caster, int n, const std::string& animation);
// The most hurt ally is healed and gets effect slot 1; the allies inside the 0.5 s marker around
// it get slots 2 and 3, and no heal.
void splitHeal(Character& caster, int n);

// The charge of skill n onto the living action target at 1000 points a second, looping the
// caster's skill-n animation so that its end never ends the skill; the angle gets the bearing.
// Returns the seconds it takes, or a negative value (nothing done) without a living target.
float charge(Character& caster, int n, float& angle, std::function<void()> arrived);
// A charge's landing on the still living target: skill n's circle marker there for the time,
// then damage, effects and the dash hit on every enemy in it.
void chargeLanding(Character& caster, int n, float markerTime);
// The 0.1 s step of the distance back along the bearing, then `then`.
void stepBack(Character& caster, float angle, float distance, std::function<void()> then);
// A skill that ends itself: idle, skill n's markers hidden, and a supporter leaves the view.
void endWithIdle(Character& caster, int n);

// A pooled node of skill n shown following the caster (z offset 5) at the caster's skeleton
// scale, playing the animation on track 1. Null when the pool has none.
ActiveSkill* followingNode(Character& caster, int n, const std::string& animation, bool loop = false);

// Damage and effects on up to `count` enemies drawn at random inside skill n's marker.
void randomStrikes(Character& caster, int n, int count);

// The living enemies within skill n's target range (a whole number) of the caster.
Character::Team enemiesInReach(Character& caster, int n);

}  // namespace skill_steps

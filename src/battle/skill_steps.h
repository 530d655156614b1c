#pragma once
#include <functional>
#include <string>
#include <vector>

#include "battle/character.h"
#include "battle/throw_object.h"

class ActiveSkill;
class InfoSkill;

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


// --- Passive slots of the class heroes: chance rolls and passive strikes ---
// A uniform double in [0.01, 1.0) from two outputs a then b: (a + b x 2^32) x 2^-64 x 0.99 + 0.01.
double passiveChanceRoll();
// Passive slot 4 or 5 fires: the roll (always drawn) is at most the slot's skill value and the
// slot has been learned. A supporter's slot value is 0, so it never fires.
bool passiveFires(Character& caster, int slot);
// The skill row of a slot of the caster's record, or null.
const InfoSkill* skillRow(const Character& caster, int slot);
// The cool-time column of the slot's row, which the passives use as a damage factor.
float passiveFactor(const Character& caster, int slot);
// Every enemy of the slot's circle marker as last placed (or of skill `area`'s, when given) takes
// a hit of skill number `slot` with skill `base`'s damage against it times the factor.
void passiveStrike(Character& caster, int slot, int base, double factor, int area = 0);

}  // namespace skill_steps

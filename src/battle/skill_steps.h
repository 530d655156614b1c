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
// The projectile above made and put on the field, not yet flying; null without a field.
ThrowObject* launchedShot(Character& caster, ThrowObject::TYPE type, const platform::Vec2& from, Character* target,
                          const std::string& moveAnimation, const std::string& hitAnimation);
// The basic attack: a projectile whose arrival deals the default damage.
void projectileAttack(Character& caster, ThrowObject::TYPE type);
// The default damage on the action target.
void meleeAttack(Character& caster);

// A point at a random whole angle and then a random distance 1 + (range - 1) × u from the centre.
platform::Vec2 randomPointWithin(const platform::Vec2& centre, float range);
// How a rain's nodes look on their way down.
struct RainLook {
    // Posed on the first frame of the fall animation instead of looping it.
    bool posed = false;
    // Upside down while falling, upright once landed.
    bool turned = false;
};
// A rain of pooled nodes of skill n around the caster, within the range: each loops its falling
// animation 300 above its spot, drops at a random moment of the time and plays its landing there.
void rainOfNodes(Character& caster, int n, int count, float range, float time, const std::string& fallAnimation,
                 const std::string& landAnimation, RainLook look = {});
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
// The most hurt ally is healed and gets effect slot 1; every ally inside the 0.5 s marker around
// it, that one included, gets slots 2 and 3, and no heal.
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

// Charges, aimed nodes and the plain skill end (skill_steps_charge.cpp).
namespace skill_steps {

// The charge of skill n at the living action target: state n + 1, the animation looped on the
// body, `angle` set to the bearing of the target, and the caster following it for distance / 1000 s
// before `arrived`. False (nothing started) without a living target.
bool charge(Character& caster, int n, const std::string& animation, float& angle, std::function<void()> arrived);
// 50 back against the charge's bearing over 0.1 s, then `then`.
void stepBack(Character& caster, float angle, std::function<void()> then);
// A node of skill n turned like its circle marker, 60 from the caster along that turn, playing
// the animation once and scaled by the range; the pool's z order.
ActiveSkill* markerAimedNode(Character& caster, int n, const std::string& animation);
// The area hit of skill n with its effects, each enemy then knocked back by the dash hit.
void areaHitWithDash(Character& caster, int n);
// Where the weakest ally stands, or the caster itself without one.
platform::Vec2 weakestAllyPoint(Character& caster);

// ---- Following nodes, shots and rains of the hero and boss classes ----

// A pooled node of skill n, shown, following the caster at the z offset and playing the animation
// on track 1 (the follow places it each frame); null when the pool has none.
ActiveSkill* followNode(Character& caster, int n, int zOffset, const std::string& animation, bool loop = false);
// A pooled node of skill n following the actor (the caster when null), bound to the skill's first
// effect kind and time: it hides once that actor loses the effect. The caller plays on it.
ActiveSkill* effectBoundNode(Character& caster, int n, Character* follow = nullptr);
// A node of skill n following the caster for the run's seconds and 0.1 s more, looping the animation.
void chargeTrail(Character& caster, int n, float seconds, const std::string& animation);
// The blow at the charge's end: around a still living action target, every enemy takes the
// skill's damage and effects and staggers.
void chargeStrike(Character& caster, int n);
// A projectile whose callback also gets the projectile itself, where it landed.
ThrowObject* landingProjectile(Character& caster, ThrowObject::TYPE type, const platform::Vec2& from, Character* target,
                               const std::string& moveAnimation, const std::string& hitAnimation,
                               ThrowObject::HitCallback2 arrived);
// The rain of skill n over its range around the caster for the skill's time (`rainOfNodes`);
// answers that time, which the caller's once-a-second tick runs for.
float fallingRain(Character& caster, int n, int count, const std::string& fallAnimation,
                  const std::string& impactAnimation);
// Damage and the effects of skill n on the actor a projectile reached, when it is still alive.
void arrivalHit(Character& caster, int n, Character* arrived);
// A projectile of skill n from the point at the action target whose arrival is `arrivalHit`.
ThrowObject* arrivalShot(Character& caster, int n, ThrowObject::TYPE type, const platform::Vec2& from,
                         const std::string& moveAnimation, const std::string& hitAnimation);

}  // namespace skill_steps

// ---- Passive procs and the contaminated lab's stage record ----
class InfoContaminatedLab;

namespace skill_steps {

// The passive-slot chance roll: a double in [0.01, 1.0) made of two outputs of the shared
// generator (the first the low half of a 64-bit fraction).
double passiveChanceRoll();
// Whether passive slot 4 or 5 fires: its value reaches the roll and the slot has been learned.
// A supporter's value is 0, so its procs never fire.
bool passiveProc(Character& caster, int slot);
// A whole count from the data below 1 taken as 1 (divisors and run counts).
int atLeastOne(int count);
// The stage record of the player's current lab stage; null when the table has none.
InfoContaminatedLab* labStageRecord();
// The lab boss's maximum and current HP from "boss<number>_hp" of that record; without the record
// the boss keeps its own HP and the miss is logged.
void takeLabStageHp(Character& boss, int bossNumber);

// The passive marker: skill m's circle marker at the point for 0.2 s, with the range and angle of
// passive slot k.
void passiveMarker(Character& caster, int m, int slot, const platform::Vec2& at);
// A hit of skill m on x of the skill's damage × the passive slot's cool-time value ÷ the divisor.
void passiveHit(Character& caster, int m, int slot, Character* x, int divisor = 1);
// The passive slot's attack count.
int passiveCount(const Character& caster, int slot);
// The rotation of skill n's rectangle marker as last placed (0 before it ever was).
float rectangleRotation(const Character& caster, int n);
// A leap at the target point: the body plays the animation once while the caster moves, over its
// distance ÷ 1000 s, to the point 100 short of it on the caster's side.
void leapBeside(Character& caster, const platform::Vec2& at, const std::string& animation);
// The action target's position, or (0, 0) without one.
platform::Vec2 targetPoint(const Character& caster);
// A projectile of skill n at the target, scaled to the caster's skeleton: the actor it reaches takes
// the skill's damage and effects.
ThrowObject* skillShot(Character& caster, ThrowObject::TYPE type, int n, const platform::Vec2& from, Character* target,
                       const std::string& moveAnimation);

// --- Passive slots of the class heroes: chance rolls and passive strikes ---
// The skill row of a slot of the caster's record, or null.
const InfoSkill* skillRow(const Character& caster, int slot);
// The cool-time column of the slot's row, which the passives use as a damage factor.
float passiveFactor(const Character& caster, int slot);
// Every enemy of the slot's circle marker as last placed (or of skill `area`'s, when given) takes
// a hit of skill number `slot` with skill `base`'s damage against it times the factor.
void passiveStrike(Character& caster, int slot, int base, double factor, int area = 0);

}  // namespace skill_steps

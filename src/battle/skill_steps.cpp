/*
 * Supplies the shared steps from which attacks and skills are assembled: range markers, hits,
 * heals, pooled effect nodes and projectiles. The steps keep no state of their own; what links
 * them lives on the caster, above all the markers, which must be placed before an area step asks
 * who stands inside. Blows mostly pass through the damage and effect pair, in that order.
 * Projectile callbacks run after the step has returned, so those built here hold a counted
 * reference to the caster. Steps that take a pooled node or make a projectile answer null when
 * there is none, and callers have to test for it.
 */
#include "battle/skill_steps.h"

#include <algorithm>

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/core/random.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/ref_ptr.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_follow_actions.h"
#include "toolkit/zub_utils.h"

namespace skill_steps {

namespace {

constexpr int kSkillStepZOrder = 2001;
// Nodes start this far above their spot and fall by the same amount, so they land exactly on the
// point drawn for them.
constexpr float kSkillStepRainHeight = 300.0f;
constexpr float kSkillStepRainFall = 0.1f;
constexpr float kSkillStepRainTurned = 180.0f;

}  // namespace

// Accepts null, so a target can be tested straight from getActionTarget.
bool alive(const Character* actor) { return actor != nullptr && CharacterNode::isActingState(actor->getState()); }

// The amount is worked out against this particular target before the hit is dealt. Only null is
// filtered out; a caller that must not strike a dead actor has to check alive first.
void damage(Character& caster, int n, Character* x) {
    if (x == nullptr) return;
    const double amount = caster.getSkillDamage(n, x, nullptr);
    x->hit(&caster, n, amount, false, false, true);
}

void effect(Character& caster, int n, Character* x) {
    if (x == nullptr) return;
    x->applySkillEffect(&caster, n, platform::Vec2(0.0f, 0.0f), false, Character::APPLY_ALL_ONCE, -1, -1, -1);
}

// The enemies are gathered once, before the first blow, from the circle marker as it stands. Each
// one takes damage and then effects before the next is touched.
void areaHit(Character& caster, int n, bool effects) {
    const Character::Team enemies = caster.getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        damage(caster, n, enemy);
        if (effects) effect(caster, n, enemy);
    }
}

// Reads the rectangle marker and not the circle, so rectangleMarker has to have placed it for this
// cast.
void areaHitRectangle(Character& caster, int n) {
    const Character::Team enemies = caster.getSkillRangeRectangleInEnemy(n);
    for (Character* enemy : enemies) {
        damage(caster, n, enemy);
        effect(caster, n, enemy);
    }
}

// The target is compared again after the damage: if the hit made the caster lose or change its
// target, the effects are skipped.
void targetHit(Character& caster, int n) {
    // Held: the hit may kill the target and drop the caster's own reference to it.
    const platform::RefPtr<Character> target(caster.getActionTarget());
    if (!target) return;
    damage(caster, n, target.get());
    if (caster.getActionTarget() == target.get()) effect(caster, n, target.get());
}

// The heal uses the same formula as the damage, with the ally passed in as the target.
void areaHeal(Character& caster, int n) {
    const Character::Team allies = caster.getSkillRangeInAlly(n);
    for (Character* ally : allies) {
        ally->heal(&caster, n, caster.getSkillDamage(n, ally, nullptr), false);
        effect(caster, n, ally);
    }
}

// Only the first ally of the list is healed, without regard to any marker; an empty list does
// nothing.
void lowestHpHeal(Character& caster, int n) {
    const Character::Team allies = caster.getLowHpAlly();
    if (allies.empty()) return;
    Character* ally = allies.front();
    ally->heal(&caster, n, caster.getSkillDamage(n, ally, nullptr), false);
    effect(caster, n, ally);
}

// The three zeros leave the rotation, radius and angle to showSkillRangeCircle, which fills them
// from the skill's record. A time of 0 shows the marker for 2 s, while one such as 0.5 also pins
// it for skills 1 to 3.
void circleMarker(Character& caster, int n, const platform::Vec2& at, Character::SKILLRANGE_TYPE colour, float time) {
    caster.showSkillRangeCircle(n, colour, at, time, 0.0f, 0.0f, 0.0f);
}

void rectangleMarker(Character& caster, int n, const platform::Vec2& at, Character::SKILLRANGE_TYPE colour) {
    caster.showSkillRangeRectangle(n, colour, at, 0.0f);
}

void skillDash(Character& caster) {
    if (alive(caster.getActionTarget())) caster.moveSkillPosition(nullptr);
}

// The node is shown and placed before it plays. A null result can mean an empty pool or an
// animation that did not start, so nothing more may be done to the node in either case.
ActiveSkill* effectNodeAsPlaced(Character& caster, int n, const platform::Vec2& at, const std::string& animation,
                                bool loop) {
    ActiveSkill* node = caster.getActiveSkill(n);
    if (node == nullptr) return nullptr;
    node->setVisible(true);
    node->setPosition(at);
    if (!node->play(animation, loop)) return nullptr;
    return node;
}

ActiveSkill* effectNode(Character& caster, int n, const platform::Vec2& at, int zOrder, const std::string& animation,
                        bool loop) {
    ActiveSkill* node = effectNodeAsPlaced(caster, n, at, animation, loop);
    if (node != nullptr) node->setLocalZOrder(zOrder);
    return node;
}

// Starts from the node's present horizontal scale and applies the result to both axes, so any base
// scale has to be set beforehand.
void scaleByRange(Character& caster, ActiveSkill* node) {
    if (node != nullptr) node->setScale(caster.reSkillRangeScale(node->getScaleX()));
}

namespace {

// The field is checked before anything is created, so a caster off the field leaves no stray shot.
// The shot gets its position, data and tag before it joins the field, and stands still until one
// of the start calls.
ThrowObject* launchSkillShot(Character& caster, ThrowObject::TYPE type, const platform::Vec2& from, Character* target,
                             const std::string& moveAnimation, const std::string& hitAnimation, bool atFeet) {
    platform::Node* field = caster.getField();
    if (field == nullptr) return nullptr;
    ThrowObject* shot = ThrowObject::create();
    if (shot == nullptr) return nullptr;
    shot->setPosition(from);
    shot->setData(type, &caster, target, moveAnimation, hitAnimation, atFeet);
    shot->setTag(caster.getTagObject());
    field->addChild(shot, kSkillStepZOrder);
    return shot;
}

// When no shot could be made, the callback is dropped without being called, so a skill must not
// depend on it to finish.
ThrowObject* startedSkillShot(Character& caster, ThrowObject::TYPE type, const platform::Vec2& from, Character* target,
                              const std::string& moveAnimation, const std::string& hitAnimation, bool atFeet,
                              std::function<void(Character*)> arrived) {
    ThrowObject* shot = launchSkillShot(caster, type, from, target, moveAnimation, hitAnimation, atFeet);
    if (shot != nullptr) shot->startAction(std::move(arrived));
    return shot;
}

}  // namespace

// For callers that start the flight themselves, as landingProjectile does with its different
// callback.
ThrowObject* launchedShot(Character& caster, ThrowObject::TYPE type, const platform::Vec2& from, Character* target,
                          const std::string& moveAnimation, const std::string& hitAnimation) {
    return launchSkillShot(caster, type, from, target, moveAnimation, hitAnimation, false);
}

ThrowObject* projectile(Character& caster, ThrowObject::TYPE type, const platform::Vec2& from, Character* target,
                        const std::string& moveAnimation, const std::string& hitAnimation,
                        std::function<void(Character*)> arrived) {
    return startedSkillShot(caster, type, from, target, moveAnimation, hitAnimation, false, std::move(arrived));
}

// The caster is held for the length of the flight, since the basic attack is only dealt on
// arrival. A null arrival means the target is gone, and no damage follows.
void projectileAttack(Character& caster, ThrowObject::TYPE type) {
    const platform::RefPtr<Character> self(&caster);
    projectile(caster, type, caster.getAttackEffectPosition(), caster.getActionTarget(), "", "",
               [self](Character* arrived) {
                   if (arrived != nullptr) self->defaultAttack(arrived, 0.0);
               });
}

// Tests only that a target is present, not that it is alive.
void meleeAttack(Character& caster) {
    if (Character* target = caster.getActionTarget()) caster.defaultAttack(target, 0.0);
}

// For a range of 200 and a roll of 0.5 the distance is 1 + 199 × 0.5 = 100.5. Distances are spread
// evenly, so points crowd towards the centre. A range of 0 still gives a distance between 0 and 1.
platform::Vec2 randomPointWithin(const platform::Vec2& centre, float range) {
    const int angle = wholeRoll(1, 360);
    const auto distance = static_cast<float>(1.0 + (range - 1.0f) * unitRoll());
    return ZubUtils::getPosition(centre, static_cast<float>(angle), distance, false);
}

// The spots are drawn around the caster's position at the time of the call, so drops that fall
// later do not follow a caster that moves.
void rainOfNodes(Character& caster, int n, int count, float range, float time, const std::string& fallAnimation,
                 const std::string& landAnimation, RainLook look) {
    for (int drop = 0; drop < count; ++drop) {
        ActiveSkill* node = caster.getActiveSkill(n);
        // An empty pool ends the whole rain with fewer drops than asked, whereas a node that
        // cannot play only loses its own turn.
        if (node == nullptr) return;
        node->setVisible(true);
        // The node waits above its spot fully transparent until its delay is over; the fade-in of
        // 0 s then reveals it at once.
        node->setOpacity(0);
        if (!node->play(fallAnimation, true)) continue;
        if (look.turned) node->setRotation(kSkillStepRainTurned);
        node->setPosition(randomPointWithin(caster.getPosition(), range) + platform::Vec2(0.0f, kSkillStepRainHeight));
        node->setLocalZOrder(kSkillStepZOrder);
        // The update applies the first frame of the fall before the track is cleared. Cleared
        // first, the node would keep whatever pose it had from its last use.
        if (look.posed) {
            node->platform::SkeletonAnimation::update(0.0f);
            node->clearTrack(1);
        }
        // A pooled node may still carry the sequence of an earlier rain, which would move it down
        // a second time.
        node->stopAllActions();
        // Each drop gets its own delay: with a time of 5 s and a roll of 0.4 it falls after 2 s
        // and lands 0.1 s later.
        const auto delay = static_cast<float>(time * unitRoll());
        const bool upright = look.turned;
        // On landing the node drops to z 0, beneath anything on a higher order, and a turned node
        // is set upright together with the change of animation.
        node->runAction(platform::Sequence::create(
            platform::DelayTime::create(delay), platform::FadeIn::create(0.0f),
            platform::MoveBy::create(kSkillStepRainFall, platform::Vec2(0.0f, -kSkillStepRainHeight)),
            platform::CallFunc::create([node, landAnimation, upright] {
                node->play(landAnimation, false);
                if (upright) node->setRotation(0.0f);
                node->setLocalZOrder(0);
            })));
    }
}

// A time of 5 gives 4, 3.7 gives 2, and 0.5 gives 0. The limit is applied while the number is
// still signed; a negative one converted directly would become a huge count.
unsigned ticksOfTime(float time) { return static_cast<unsigned>(std::max(0, static_cast<int>(time - 1.0f))); }

void preloadSounds(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) SoundManager::SoundPreload(path);
}

void unloadSounds(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) SoundManager::SoundUnload(path);
}

// ---- Steps of the summoning, healing and marking heroes ----

ThrowObject* projectileAtFeet(Character& caster, ThrowObject::TYPE type, const platform::Vec2& from, Character* target,
                              const std::string& moveAnimation, const std::string& hitAnimation,
                              std::function<void(Character*)> arrived) {
    return startedSkillShot(caster, type, from, target, moveAnimation, hitAnimation, true, std::move(arrived));
}

// The range scaling comes last and only when the animation started. It uses the factor of the
// marker last shown, so the marker has to come before the aura.
ActiveSkill* auraNode(Character& caster, int n, const std::string& animation, bool scaled) {
    ActiveSkill* node = caster.getActiveSkill(n);
    if (node == nullptr) return nullptr;
    node->setVisible(true);
    node->setFollowTarget(&caster, 5);
    if (!node->play(animation, false)) return nullptr;
    if (scaled) scaleByRange(caster, node);
    return node;
}

// Captures the skill number by value and holds the caster, because the returned function runs
// after this call is over. The work is left to the overload that takes the arrived actor.
std::function<void(Character*)> arrivalHit(Character& caster, int n) {
    const platform::RefPtr<Character> self(&caster);
    return [self, n](Character* arrived) { arrivalHit(*self.get(), n, arrived); };
}

// The marker is placed first because areaHit looks for enemies inside it. Its centre is where the
// target stands at impact, not where it stood at launch, and a target that died on the way cancels
// the whole blast.
std::function<void(Character*)> impactAreaHit(Character& caster, int n, float markerTime) {
    const platform::RefPtr<Character> self(&caster);
    return [self, n, markerTime](Character* arrived) {
        if (!alive(arrived)) return;
        circleMarker(*self.get(), n, arrived->getPosition(), Character::SKILLRANGE_ATTACK, markerTime);
        areaHit(*self.get(), n, true);
    };
}

// The caster's own effect follows even when no enemy was struck.
void struckMarks(Character& caster, int n, const std::string& animation) {
    const Character::Team enemies = caster.getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        damage(caster, n, enemy);
        effect(caster, n, enemy);
        effectNode(caster, n, enemy->getPosition(), enemy->getLocalZOrder(), animation);
    }
    selfEffect(caster, n);
}

// The ally is held because it is used again after the heal, for its effect and its position. The
// marker must be placed before the second query, which would otherwise gather allies around the
// marker's earlier place.
void splitHeal(Character& caster, int n) {
    const Character::Team lowest = caster.getLowHpAlly();
    if (lowest.empty()) return;
    const platform::RefPtr<Character> ally(lowest.front());
    ally->heal(&caster, n, caster.getSkillDamage(n, ally.get(), nullptr), false);
    ally->applySkillEffect(&caster, n, Character::APPLY_FIRST, -1, -1, -1);
    circleMarker(caster, n, ally->getPosition(), Character::SKILLRANGE_ALLY, 0.5f);
    // The healed ally stands at the marker's centre, so it takes slots 2 and 3 as well.
    const Character::Team around = caster.getSkillRangeInAlly(n);
    for (Character* other : around) other->applySkillEffect(&caster, n, Character::APPLY_REST, -1, -1, -1);
}

// The target is tested again here because it may have died during the charge. The marker precedes
// the area hit, which searches skill n's area.
void chargeLanding(Character& caster, int n, float markerTime) {
    Character* target = caster.getActionTarget();
    if (!alive(target)) return;
    circleMarker(caster, n, target->getPosition(), Character::SKILLRANGE_ATTACK, markerTime);
    areaHitWithDash(caster, n);
}

// Unlike auraNode, this takes the caster's skeleton scale and ignores the range factor.
ActiveSkill* followingNode(Character& caster, int n, const std::string& animation, bool loop) {
    ActiveSkill* node = caster.getActiveSkill(n);
    if (node == nullptr) return nullptr;
    node->setVisible(true);
    node->setFollowTarget(&caster, 5);
    node->setScale(caster.getSpineScale());
    if (!node->play(animation, loop)) return nullptr;
    return node;
}

// May strike fewer than count, since the loop covers just the enemies that were chosen.
void randomStrikes(Character& caster, int n, int count) {
    const Character::Team chosen = caster.getSkillRangeInRandomEnemy(count, n);
    for (Character* x : chosen) {
        damage(caster, n, x);
        effect(caster, n, x);
    }
}

// Measured from the caster's own position, so no marker is needed first. Without a record the
// reach is 0.
Character::Team enemiesInReach(Character& caster, int n) {
    const InfoCharacter* record = caster.getInfo();
    const InfoSkill* skill = record != nullptr ? record->getInfoSkill(n) : nullptr;
    const int reach = skill != nullptr ? skill->getTargetRange() : 0;
    return caster.getRangeInEnemy(caster.getPosition(), static_cast<float>(reach));
}

}  // namespace skill_steps

// ---- Charges and following nodes of the hero and boss classes ----
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_follow_actions.h"

namespace skill_steps {

namespace {

// Lets the trail outlast the run slightly, so it is not gone before the caster arrives.
constexpr float kSkillStepTrailExtra = 0.1f;

}  // namespace

ActiveSkill* followNode(Character& caster, int n, int zOffset, const std::string& animation, bool loop) {
    ActiveSkill* node = caster.getActiveSkill(n);
    if (node == nullptr) return nullptr;
    node->setVisible(true);
    node->setFollowTarget(&caster, zOffset);
    if (!node->play(animation, loop)) return nullptr;
    return node;
}

// Leaves the animation to the caller, who must start one after a non-null result. Without a record
// the effect kind and the lifetime are both 0.
ActiveSkill* effectBoundNode(Character& caster, int n, Character* follow) {
    ActiveSkill* node = caster.getActiveSkill(n);
    if (node == nullptr) return nullptr;
    node->setVisible(true);
    node->setFollowTarget(follow != nullptr ? follow : &caster, 5);
    const InfoCharacter* record = caster.getInfo();
    const InfoSkill* skill = record != nullptr ? record->getInfoSkill(n) : nullptr;
    node->followEffect = static_cast<E_CHARACTER_EFFECT>(skill != nullptr ? skill->getEffectType(1) : 0);
    node->lifeTime = record != nullptr ? record->getSkillEffectTime(n, 1) : 0.0f;
    return node;
}

// A run of 1.5 s gives the trail a lifetime of 1.6 s. With no free node the charge simply goes
// without a trail.
void chargeTrail(Character& caster, int n, float seconds, const std::string& animation) {
    if (ActiveSkill* trail = followNode(caster, n, 5, animation, true)) trail->lifeTime = seconds + kSkillStepTrailExtra;
}

// The target may have died during the flight, so it is tested on arrival and not at launch.
void arrivalHit(Character& caster, int n, Character* arrived) {
    if (!alive(arrived)) return;
    damage(caster, n, arrived);
    effect(caster, n, arrived);
}

// The target is fixed at launch: a later change of the caster's action target does not redirect
// the shot.
ThrowObject* arrivalShot(Character& caster, int n, ThrowObject::TYPE type, const platform::Vec2& from,
                         const std::string& moveAnimation, const std::string& hitAnimation) {
    const platform::RefPtr<Character> self(&caster);
    return projectile(caster, type, from, caster.getActionTarget(), moveAnimation, hitAnimation,
                      [self, n](Character* arrived) { arrivalHit(*self.get(), n, arrived); });
}

// Launching is kept apart from starting because this callback type needs startAction2. Without a
// field it returns null and the callback is never called.
ThrowObject* landingProjectile(Character& caster, ThrowObject::TYPE type, const platform::Vec2& from, Character* target,
                               const std::string& moveAnimation, const std::string& hitAnimation,
                               ThrowObject::HitCallback2 arrived) {
    ThrowObject* shot = launchedShot(caster, type, from, target, moveAnimation, hitAnimation);
    if (shot != nullptr) shot->startAction2(std::move(arrived));
    return shot;
}

// The time is returned even if the pool ran dry. Without a record time and range are 0, so the
// drops fall at once and land within a unit of the caster.
float fallingRain(Character& caster, int n, int count, const std::string& fallAnimation,
                  const std::string& impactAnimation) {
    const InfoCharacter* record = caster.getInfo();
    const float time = record != nullptr ? record->getSkillTime(n) : 0.0f;
    const InfoSkill* skill = record != nullptr ? record->getInfoSkill(n) : nullptr;
    rainOfNodes(caster, n, count, skill != nullptr ? skill->getAttackRange() : 0.0f, time, fallAnimation,
                impactAnimation);
    return time;
}

// The 0 selects the default display of 2 s, which leaves the marker unpinned.
void chargeStrike(Character& caster, int n) { chargeLanding(caster, n, 0.0f); }

}  // namespace skill_steps

// ---- Passive procs and the contaminated lab's stage record ----
#include <cstdio>

#include "data/characters/info_character.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/skills/info_skill.h"
#include "data/game_manager.h"
#include "platform/core/random.h"
#include "platform/skeleton/skeleton_animation.h"
#include "state/user_info.h"

namespace skill_steps {

// A roll of 0 gives 0.01 and one of 0.5 gives 0.505. Since the result never reaches 0, a chance of
// 0 can never succeed.
double passiveChanceRoll() { return 0.99 * canonicalRoll() + 0.01; }

// A value of 0.25 succeeds on rolls up to 0.25, which is (0.25 - 0.01) / 0.99 or about 24 percent
// of them. A value of 1 always succeeds, provided the slot's level is at least 1.
bool passiveProc(Character& caster, int slot) {
    // The roll is drawn whatever the record, so that the draws stay in step.
    const double r = passiveChanceRoll();
    const InfoCharacter* record = caster.getInfo();
    if (record == nullptr) return false;
    const auto value = static_cast<double>(caster.getSkillValue(static_cast<E_CHARACTER_SKILL>(slot)));
    return value >= r && record->getSkillLevel(slot) >= 1;
}

// Zero and negative counts both become 1, which keeps passiveHit from dividing by zero.
int atLeastOne(int count) { return std::max(1, count); }

InfoContaminatedLab* labStageRecord() {
    return GameManager::getInstance().dungeons().GetInfoContaminatedLab(UserInfo::getInstance().getContaminatedLabStage());
}

// Bosses are numbered from 1 but the record counts from 0, so boss 3 reads entry 2.
void takeLabStageHp(Character& boss, int bossNumber) {
    const InfoContaminatedLab* stage = labStageRecord();
    if (stage == nullptr) {
        std::fprintf(stderr, "lab boss %d: no record of lab stage %d, keeping its own HP\n", bossNumber,
                     UserInfo::getInstance().getContaminatedLabStage());
        return;
    }
    boss.setMaxHp(stage->getBossHp(bossNumber - 1));
}

namespace {

constexpr float kStepsPassiveMarkerSeconds = 0.2f;
constexpr float kStepsLeapShortOf = 100.0f;
constexpr float kStepsLeapSpeed = 1000.0f;

const InfoSkill* passiveSlotRecord(const Character& caster, int slot) {
    return caster.getInfo() != nullptr ? caster.getInfo()->getInfoSkill(slot) : nullptr;
}

}  // namespace

// Moves the circle marker of skill m itself, so later area queries of m use this place and size.
// When the passive has no row, the zeros make showSkillRangeCircle fall back to m's own range and
// angle. At 0.2 s the marker is also pinned for skills 1 to 3.
void passiveMarker(Character& caster, int m, int slot, const platform::Vec2& at) {
    const InfoSkill* passive = passiveSlotRecord(caster, slot);
    caster.showSkillRangeCircle(m, Character::SKILLRANGE_ATTACK, at, kStepsPassiveMarkerSeconds, 0.0f,
                                passive != nullptr ? passive->getAttackRange() : 0.0f,
                                passive != nullptr ? passive->getAttackAngle() : 0.0f);
}

// Damage of 200 with a factor of 1.5 and a divisor of 3 gives a hit of 100. Without a passive row
// the factor is 0, yet the hit is still dealt with an amount of 0.
void passiveHit(Character& caster, int m, int slot, Character* x, int divisor) {
    if (x == nullptr) return;
    const InfoSkill* passive = passiveSlotRecord(caster, slot);
    const double factor = passive != nullptr ? static_cast<double>(passive->getCoolTime()) : 0.0;
    const double amount = caster.getSkillDamage(m, x, nullptr) * factor / static_cast<double>(atLeastOne(divisor));
    x->hit(&caster, m, amount, false, false, true);
}

// Can be 0, so pass it through atLeastOne before using it as a run count.
int passiveCount(const Character& caster, int slot) {
    const InfoSkill* passive = passiveSlotRecord(caster, slot);
    return passive != nullptr ? passive->getAttackCount() : 0;
}

// Numbers outside 1 to 3 are turned away before the array is indexed, and a marker that was not
// created counts as unrotated.
float rectangleRotation(const Character& caster, int n) {
    if (n < 1 || n > 3) return 0.0f;
    const platform::Node* area = caster.skillRangeArea[static_cast<std::size_t>(n - 1)];
    return area != nullptr ? area->getRotation() : 0.0f;
}

// The bearing to the point is turned by 180 degrees to find the landing spot on the near side. The
// duration uses the full distance: from 500 away the caster covers 400 in 0.5 s. Starting closer
// than 100, it moves backwards to reach that gap.
void leapBeside(Character& caster, const platform::Vec2& at, const std::string& animation) {
    if (caster.spine != nullptr) caster.spine->setAnimation(CharacterNode::kAnimationTrack, animation, false);
    const platform::Vec2 from = caster.getPosition();
    const float angle = ZubUtils::getRotate(from, at, false) - 180.0f;
    const platform::Vec2 to = ZubUtils::getPosition(at, angle, kStepsLeapShortOf, false);
    caster.runAction(platform::MoveTo::create(from.distance(at) / kStepsLeapSpeed, to));
}

// The result for a missing target looks the same as a target standing at the origin, so check the
// target first where that matters.
platform::Vec2 targetPoint(const Character& caster) {
    const Character* target = caster.getActionTarget();
    return target != nullptr ? target->getPosition() : platform::Vec2(0.0f, 0.0f);
}

// Checks only that an actor was reached, not that it is alive, which is where it differs from
// arrivalShot. The scale is set after the launch and needs the null test, as there may be no shot.
ThrowObject* skillShot(Character& caster, ThrowObject::TYPE type, int n, const platform::Vec2& from, Character* target,
                       const std::string& moveAnimation) {
    const platform::RefPtr<Character> self(&caster);
    ThrowObject* shot = projectile(caster, type, from, target, moveAnimation, "", [self, n](Character* arrived) {
        if (arrived == nullptr) return;
        damage(*self.get(), n, arrived);
        effect(*self.get(), n, arrived);
    });
    if (shot != nullptr) shot->setScale(caster.getSpineScale());
    return shot;
}

// --- Passive slots of the class heroes ---

const InfoSkill* skillRow(const Character& caster, int slot) {
    return caster.getInfo() != nullptr ? caster.getInfo()->getInfoSkill(slot) : nullptr;
}

// A missing row gives 0, which turns a strike multiplied by it into a hit of no damage.
float passiveFactor(const Character& caster, int slot) {
    const InfoSkill* row = skillRow(caster, slot);
    return row != nullptr ? row->getCoolTime() : 0.0f;
}

// The hit counts as skill number slot, but its amount comes from skill base: slot 4 with base 1, a
// damage of 200 and a factor of 0.5 deals 100 as skill 4. An area of 0 selects the slot's own
// marker. No effects are applied.
void passiveStrike(Character& caster, int slot, int base, double factor, int area) {
    const Character::Team enemies = caster.getSkillRangeInEnemy(area != 0 ? area : slot);
    for (Character* enemy : enemies) {
        enemy->hit(&caster, slot, caster.getSkillDamage(base, enemy, nullptr) * factor, false, false, true);
    }
}

}  // namespace skill_steps

#include "battle/skill_steps.h"

#include <algorithm>

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/ref_ptr.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_follow_actions.h"
#include "toolkit/zub_utils.h"

namespace skill_steps {

namespace {

constexpr int kSkillStepZOrder = 2001;
constexpr float kSkillStepRainHeight = 300.0f;
constexpr float kSkillStepRainFall = 0.1f;

}  // namespace

bool alive(const Character* actor) { return actor != nullptr && CharacterNode::isActingState(actor->getState()); }

void damage(Character& caster, int n, Character* x) {
    if (x == nullptr) return;
    const double amount = caster.getSkillDamage(n, x, nullptr);
    x->hit(&caster, n, amount, false, false, true);
}

void effect(Character& caster, int n, Character* x) {
    if (x == nullptr) return;
    x->applySkillEffect(&caster, n, platform::Vec2(0.0f, 0.0f), false, Character::APPLY_ALL_ONCE, -1, -1, -1);
}

void areaHit(Character& caster, int n, bool effects) {
    const Character::Team enemies = caster.getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        damage(caster, n, enemy);
        if (effects) effect(caster, n, enemy);
    }
}

void areaHitRectangle(Character& caster, int n) {
    const Character::Team enemies = caster.getSkillRangeRectangleInEnemy(n);
    for (Character* enemy : enemies) {
        damage(caster, n, enemy);
        effect(caster, n, enemy);
    }
}

void targetHit(Character& caster, int n) {
    // Held: the hit may kill the target and drop the caster's own reference to it.
    const platform::RefPtr<Character> target(caster.getActionTarget());
    if (!target) return;
    damage(caster, n, target.get());
    if (caster.getActionTarget() == target.get()) effect(caster, n, target.get());
}

void areaHeal(Character& caster, int n) {
    const Character::Team allies = caster.getSkillRangeInAlly(n);
    for (Character* ally : allies) {
        ally->heal(&caster, n, caster.getSkillDamage(n, ally, nullptr), false);
        effect(caster, n, ally);
    }
}

void lowestHpHeal(Character& caster, int n) {
    const Character::Team allies = caster.getLowHpAlly();
    if (allies.empty()) return;
    Character* ally = allies.front();
    ally->heal(&caster, n, caster.getSkillDamage(n, ally, nullptr), false);
    effect(caster, n, ally);
}

void circleMarker(Character& caster, int n, const platform::Vec2& at, Character::SKILLRANGE_TYPE colour, float time) {
    caster.showSkillRangeCircle(n, colour, at, time, 0.0f, 0.0f, 0.0f);
}

void rectangleMarker(Character& caster, int n, const platform::Vec2& at, Character::SKILLRANGE_TYPE colour) {
    caster.showSkillRangeRectangle(n, colour, at, 0.0f);
}

void skillDash(Character& caster) {
    if (alive(caster.getActionTarget())) caster.moveSkillPosition(nullptr);
}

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

void scaleByRange(Character& caster, ActiveSkill* node) {
    if (node != nullptr) node->setScale(caster.reSkillRangeScale(node->getScaleX()));
}

namespace {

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

ThrowObject* startedSkillShot(Character& caster, ThrowObject::TYPE type, const platform::Vec2& from, Character* target,
                              const std::string& moveAnimation, const std::string& hitAnimation, bool atFeet,
                              std::function<void(Character*)> arrived) {
    ThrowObject* shot = launchSkillShot(caster, type, from, target, moveAnimation, hitAnimation, atFeet);
    if (shot != nullptr) shot->startAction(std::move(arrived));
    return shot;
}

}  // namespace

ThrowObject* launchedShot(Character& caster, ThrowObject::TYPE type, const platform::Vec2& from, Character* target,
                          const std::string& moveAnimation, const std::string& hitAnimation) {
    return launchSkillShot(caster, type, from, target, moveAnimation, hitAnimation, false);
}

ThrowObject* projectile(Character& caster, ThrowObject::TYPE type, const platform::Vec2& from, Character* target,
                        const std::string& moveAnimation, const std::string& hitAnimation,
                        std::function<void(Character*)> arrived) {
    return startedSkillShot(caster, type, from, target, moveAnimation, hitAnimation, false, std::move(arrived));
}

void projectileAttack(Character& caster, ThrowObject::TYPE type) {
    const platform::RefPtr<Character> self(&caster);
    projectile(caster, type, caster.getAttackEffectPosition(), caster.getActionTarget(), "", "",
               [self](Character* arrived) {
                   if (arrived != nullptr) self->defaultAttack(arrived, 0.0);
               });
}

void meleeAttack(Character& caster) {
    if (Character* target = caster.getActionTarget()) caster.defaultAttack(target, 0.0);
}

platform::Vec2 randomPointWithin(const platform::Vec2& centre, float range) {
    const int angle = wholeRoll(1, 360);
    const auto distance = static_cast<float>(1.0 + (range - 1.0f) * unitRoll());
    return ZubUtils::getPosition(centre, static_cast<float>(angle), distance, false);
}

void rainOfNodes(Character& caster, int n, int count, float range, float time, const std::string& fallAnimation,
                 const std::string& landAnimation) {
    for (int drop = 0; drop < count; ++drop) {
        ActiveSkill* node = caster.getActiveSkill(n);
        if (node == nullptr) return;
        node->setVisible(true);
        node->setOpacity(0);
        if (!node->play(fallAnimation, true)) continue;
        node->setPosition(randomPointWithin(caster.getPosition(), range) + platform::Vec2(0.0f, kSkillStepRainHeight));
        node->setLocalZOrder(kSkillStepZOrder);
        node->stopAllActions();
        const auto delay = static_cast<float>(time * unitRoll());
        node->runAction(platform::Sequence::create(
            platform::DelayTime::create(delay), platform::FadeIn::create(0.0f),
            platform::MoveBy::create(kSkillStepRainFall, platform::Vec2(0.0f, -kSkillStepRainHeight)),
            platform::CallFunc::create([node, landAnimation] {
                node->play(landAnimation, false);
                node->setLocalZOrder(0);
            })));
    }
}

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

ActiveSkill* auraNode(Character& caster, int n, const std::string& animation, bool scaled) {
    ActiveSkill* node = caster.getActiveSkill(n);
    if (node == nullptr) return nullptr;
    node->setVisible(true);
    node->setFollowTarget(&caster, 5);
    if (!node->play(animation, false)) return nullptr;
    if (scaled) scaleByRange(caster, node);
    return node;
}

std::function<void(Character*)> arrivalHit(Character& caster, int n) {
    const platform::RefPtr<Character> self(&caster);
    return [self, n](Character* arrived) { arrivalHit(*self.get(), n, arrived); };
}

std::function<void(Character*)> impactAreaHit(Character& caster, int n, float markerTime) {
    const platform::RefPtr<Character> self(&caster);
    return [self, n, markerTime](Character* arrived) {
        if (!alive(arrived)) return;
        circleMarker(*self.get(), n, arrived->getPosition(), Character::SKILLRANGE_ATTACK, markerTime);
        areaHit(*self.get(), n, true);
    };
}

void struckMarks(Character& caster, int n, const std::string& animation) {
    const Character::Team enemies = caster.getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        damage(caster, n, enemy);
        effect(caster, n, enemy);
        effectNode(caster, n, enemy->getPosition(), enemy->getLocalZOrder(), animation);
    }
    selfEffect(caster, n);
}

void splitHeal(Character& caster, int n) {
    const Character::Team lowest = caster.getLowHpAlly();
    if (lowest.empty()) return;
    const platform::RefPtr<Character> ally(lowest.front());
    ally->heal(&caster, n, caster.getSkillDamage(n, ally.get(), nullptr), false);
    ally->applySkillEffect(&caster, n, Character::APPLY_FIRST, -1, -1, -1);
    circleMarker(caster, n, ally->getPosition(), Character::SKILLRANGE_ALLY, 0.5f);
    const Character::Team around = caster.getSkillRangeInAlly(n);
    for (Character* other : around) {
        if (other != ally.get()) other->applySkillEffect(&caster, n, Character::APPLY_REST, -1, -1, -1);
    }
}

void chargeLanding(Character& caster, int n, float markerTime) {
    Character* target = caster.getActionTarget();
    if (!alive(target)) return;
    circleMarker(caster, n, target->getPosition(), Character::SKILLRANGE_ATTACK, markerTime);
    areaHitWithDash(caster, n);
}

ActiveSkill* followingNode(Character& caster, int n, const std::string& animation, bool loop) {
    ActiveSkill* node = caster.getActiveSkill(n);
    if (node == nullptr) return nullptr;
    node->setVisible(true);
    node->setFollowTarget(&caster, 5);
    node->setScale(caster.getSpineScale());
    if (!node->play(animation, loop)) return nullptr;
    return node;
}

void randomStrikes(Character& caster, int n, int count) {
    const Character::Team chosen = caster.getSkillRangeInRandomEnemy(count, n);
    for (Character* x : chosen) {
        damage(caster, n, x);
        effect(caster, n, x);
    }
}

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

void chargeTrail(Character& caster, int n, float seconds, const std::string& animation) {
    if (ActiveSkill* trail = followNode(caster, n, 5, animation, true)) trail->lifeTime = seconds + kSkillStepTrailExtra;
}

void arrivalHit(Character& caster, int n, Character* arrived) {
    if (!alive(arrived)) return;
    damage(caster, n, arrived);
    effect(caster, n, arrived);
}

ThrowObject* arrivalShot(Character& caster, int n, ThrowObject::TYPE type, const platform::Vec2& from,
                         const std::string& moveAnimation, const std::string& hitAnimation) {
    const platform::RefPtr<Character> self(&caster);
    return projectile(caster, type, from, caster.getActionTarget(), moveAnimation, hitAnimation,
                      [self, n](Character* arrived) { arrivalHit(*self.get(), n, arrived); });
}

ThrowObject* landingProjectile(Character& caster, ThrowObject::TYPE type, const platform::Vec2& from, Character* target,
                               const std::string& moveAnimation, const std::string& hitAnimation,
                               ThrowObject::HitCallback2 arrived) {
    ThrowObject* shot = launchedShot(caster, type, from, target, moveAnimation, hitAnimation);
    if (shot != nullptr) shot->startAction2(std::move(arrived));
    return shot;
}

float fallingRain(Character& caster, int n, int count, const std::string& fallAnimation,
                  const std::string& impactAnimation) {
    const InfoCharacter* record = caster.getInfo();
    const float time = record != nullptr ? record->getSkillTime(n) : 0.0f;
    const InfoSkill* skill = record != nullptr ? record->getInfoSkill(n) : nullptr;
    rainOfNodes(caster, n, count, skill != nullptr ? skill->getAttackRange() : 0.0f, time, fallAnimation,
                impactAnimation);
    return time;
}

void chargeStrike(Character& caster, int n) { chargeLanding(caster, n, 0.0f); }

}  // namespace skill_steps

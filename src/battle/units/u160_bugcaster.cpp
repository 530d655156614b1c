/*
 * Runs a caster that fights partly through puppets, which are other heroes created once in
 * initCharacter and parked out of sight. Skill 1 brings one of them onto the field, lets it use a
 * skill and parks it again, so the same puppets serve for the whole battle. Skill 2 applies its
 * effects at once and leaves the damage to a scheduled tick, and skill 3 sends a projectile whose
 * landing calls skill3_Hit. The puppets stand on the field rather than under the caster, so
 * removeCharacter has to take them down itself.
 */
#include "battle/units/u160_bugcaster.h"

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/effect_skill.h"
#include "battle/skill_steps.h"
#include "battle/throw_object.h"
#include "battle/units/enforce_steps.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/skills/info_enforce_skill.h"
#include "data/skills/info_skill.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/sequence.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kCasterTickKey = "U160_BugCaster::scheduleSkill2";
constexpr int kCasterPuppetClass = 4;
constexpr auto kCasterPuppetEffect = static_cast<E_CHARACTER_EFFECT>(406);
// Far longer than a puppet's stay; summonKill ends the appearance, not this time.
constexpr float kCasterPuppetEffectSeconds = 9999.0f;
constexpr int kCasterPaperCostume = 88;
// Where idle puppets wait. They are hidden as well as moved.
const platform::Vec2 kCasterOffField(9999.0f, 9999.0f);

}  // namespace

void U160_BugCaster::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(30.0f, 20.0f));
    initEnforceSkill();
    const int own = info != nullptr ? info->getIdx() : 0;
    // Candidates are the heroes of the puppet class other than this one. With no match the list
    // stays empty and skill 1 brings out nobody.
    const std::vector<InfoUnit*> heroes = GameManager::getInstance().characters().GetCharacterInfo().findAll(
        [own](const InfoUnit& hero) { return hero.getIdx() != own && hero.getClassType() == kCasterPuppetClass; });
    for (InfoUnit* hero : heroes) {
        Character* puppet = Character::create(hero, getMyCharacter(), getPlace(), false);
        if (puppet == nullptr) continue;
        puppet->setGroup(1);
        // For a hero with index 160 this gives 160_summon.
        puppet->setName(ZubUtils::format("%d_summon", own));
        puppet->setPosition(kCasterOffField);
        puppet->setCompulsionVisible(false);
        if (platform::Node* on = getField()) on->addChild(puppet, getLocalZOrder());
        // The list holds its own reference, so a puppet survives even when there was no field to
        // add it to.
        summonList.pushBack(puppet);
    }
}

void U160_BugCaster::removeCharacter() {
    for (Character* puppet : summonList) {
        // Each puppet goes through its own removal before leaving the field; clearing the list
        // afterwards drops the caster's references.
        puppet->removeCharacter();
        puppet->removeFromParent();
    }
    summonList.clear();
    Unit::removeCharacter();
}

std::vector<std::string> U160_BugCaster::soundFiles() const {
    return {"sound/character/u160_attack.mp3", "sound/character/u146_skill3.mp3", "sound/character/u160_skill2.wav",
            "sound/character/u160_skill3.mp3", "sound/character/u150_passive1.mp3"};
}

void U160_BugCaster::resetSummonList() {
    for (Character* puppet : summonList) summonKill(puppet);
}

void U160_BugCaster::summonKill(Character* summon) {
    if (summon == nullptr) return;
    summon->setPosition(kCasterOffField);
    // A puppet stands in a fighting state, which a plain hide leaves on screen.
    summon->setCompulsionVisible(false);
}

void U160_BugCaster::attack_Hit() {
    const bool paper = info != nullptr && info->getCostumeIdx() == kCasterPaperCostume;
    const platform::RefPtr<U160_BugCaster> self(this);
    ThrowObject* shot = skill_steps::projectile(
        *this, ThrowObject::TYPE_GIVEN_SLOW, getAttackEffectPosition(), getActionTarget(), paper ? "n_paper" : "n_wind",
        "", [self](Character*) {
            // Whatever the hero targets when the shot lands takes the blow.
            if (Character* now = self->getActionTarget()) self->defaultAttack(now, 0.0);
        });
    // The projectile may not have been made or may have no skeleton, so both are tested before its
    // picture is turned.
    if (shot != nullptr && shot->getSkeleton() != nullptr) shot->getSkeleton()->setRotation(-90.0f);
}

void U160_BugCaster::skill1_Hit(int n) {
    // Comes before the skill check, so a puppet from the last cast is put away even if this one
    // stops early. At most one puppet is out at a time.
    resetSummonList();
    const InfoSkill* skill = enforce_steps::skillOf(*this, n);
    if (skill == nullptr) return;
    // An enforce record raises the value by a fixed part and a part per level: 100 + 20 + 5 * 3 =
    // 135 at level 3.
    float value = info->getSkillEffectValue(n, 1);
    if (const InfoEnforceSkill* record = enforce_steps::enforceRecord(*this, n))
        value += record->getEffectValue() + record->getEffectAddValue() * static_cast<float>(info->getSkillLevel(n));

    Character* puppet = nullptr;
    // The index range needs at least one entry. Without puppets the pointer stays null and the
    // cast goes straight to the passive.
    if (!summonList.empty())
        puppet = summonList.at(static_cast<std::size_t>(
            ZubUtils::getRandom(1, 0, static_cast<int>(summonList.size()) - 1).front()));

    // Used when there is no target: the puppet appears 50 units away in the direction of the
    // caster's own rotation.
    float angle = getRotation();
    float distance = 50.0f;
    if (Character* target = getActionTarget()) {
        angle = ZubUtils::getRotate(getPosition(), target->getPosition(), true);
        // Somewhere from 10 % to 90 % of the way to the target.
        const double u = unitRoll();
        // A roll of 0.5 gives a share of about 0.5, so with the target 300 away the puppet stands
        // about 150 along the line.
        distance = getPosition().distance(target->getPosition()) * static_cast<float>(u * 0.79999995 + 0.1);
    }
    const platform::Vec2 at = ZubUtils::getPosition(getPosition(), angle, distance, true);

    if (puppet != nullptr) {
        skill_steps::effectNode(*this, n, at, 2001, ZubUtils::format("skill_1%s_effect", enforceSkill ? "_ex" : ""));
        // The puppet fights on the caster's own side, wherever that is.
        puppet->myTeam = myTeam;
        puppet->enemyTeam = enemyTeam;
        puppet->setPosition(at);
        // The puppet may have fought in an earlier cast, so it is paused and reset before it is
        // made ready again.
        puppet->pauseCharacter();
        puppet->resetCharacter();
        puppet->readyCharacter();
        puppet->setCharacterContentSize();
        puppet->setVisible(true);
        // Growth ends after 0.25 seconds, ahead of the skill the puppet uses at 0.5 seconds.
        puppet->runAction(platform::ScaleTo::create(0.25f, enforceSkill ? 3.0f : 1.5f));
        // Looks for the puppet effect left by an earlier cast. If it is still in force it is
        // filled with the new value; otherwise one is added, so reuse does not pile up copies.
        EffectSkill* held = nullptr;
        for (EffectSkill* node : puppet->effects) {
            if (node->effect == kCasterPuppetEffect && node->isVisible()) {
                held = node;
                break;
            }
        }
        if (held != nullptr && puppet->isEffectSkill(kCasterPuppetEffect))
            held->setData(this, kCasterPuppetEffect, kCasterPuppetEffectSeconds, value, false);
        else
            puppet->addEffectSkill(this, kCasterPuppetEffect, kCasterPuppetEffectSeconds, value, false);
        puppet->actionTarget = getActionTarget();
        // A missing or zero effect time becomes 1 second. The stay counts from the puppet's skill:
        // with 4 seconds it is put away 4.5 seconds after appearing.
        const float stay = skill->getEffectTime(1) > 0.0f ? skill->getEffectTime(1) : 1.0f;
        const platform::RefPtr<U160_BugCaster> self(this);
        // The puppet uses one of its skills 1 to 3 at random, then leaves with the same animation
        // it came with. The sequence runs on the puppet itself, which the list keeps, while the
        // reference to the caster keeps that one alive for the last step.
        puppet->runAction(platform::Sequence::create(
            platform::DelayTime::create(0.5f),
            platform::CallFunc::create([puppet] { puppet->useSkill(ZubUtils::getRandom(1, 1, 3).front()); }),
            platform::DelayTime::create(stay), platform::CallFunc::create([self, puppet, n] {
                skill_steps::effectNode(*self.get(), n, puppet->getPosition(), 2001,
                                        ZubUtils::format("skill_1%s_effect", self->enforceSkill ? "_ex" : ""));
                self->summonKill(puppet);
            })));
    }
    enforce_steps::passiveSpread(*this);
}

void U160_BugCaster::skill2_Start(int n) {
    Character* target = getActionTarget();
    // Drawing needs a living target to stand on; the hit step makes its own choice of place.
    if (!skill_steps::alive(target)) return;
    skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK);
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, target->getPosition(), 2001,
                                                    ZubUtils::format("skill_2_hit%s", enforceSkill ? "_ex" : "")))
        node->setScale(1.5f);
}

void U160_BugCaster::skill2_Hit(int n) {
    if (enforce_steps::skillOf(*this, n) == nullptr) return;
    InfoEnforceSkill* enforce = enforce_steps::enforceRecord(*this, n);
    const float time = info->getSkillTime(n);
    Character* target = getActionTarget();
    const platform::Vec2 at = target != nullptr ? target->getPosition() : getPosition();
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, at, 2001,
                                                    ZubUtils::format("skill_2%s_effect", enforceSkill ? "_ex" : ""), true)) {
        // The node's life is the same skill time the number of ticks is worked out from, so
        // picture and damage belong together.
        node->lifeTime = time;
        node->setScale(reSkillRangeScale(2.25f));
    }
    // The effects go once to the enemies in range at the cast. The damage follows in
    // scheduleSkill2, which looks for enemies anew.
    const Team enemies = getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) skill_steps::effect(*this, n, enemy);
    unitUnschedule();
    scheduleSkillTick([this](float dt) { scheduleSkill2(dt); }, 1.0f, skill_steps::ticksOfTime(time), 0.7f,
                      kCasterTickKey);
    if (enforceSkill) enforce_steps::enforceEffect(*this, n, enforce, this);
    enforce_steps::passiveSpread(*this);
}

void U160_BugCaster::scheduleSkill2(float) {
    if (enforce_steps::skillOf(*this, 2) == nullptr) return;
    InfoEnforceSkill* enforce = enforce_steps::enforceRecord(*this, 2);
    // Asked again at each tick, so enemies who have walked in are hit and those who have left are
    // spared. The skill number is fixed at 2 because the callback receives nothing but the elapsed
    // time.
    const Team enemies = getSkillRangeInEnemy(2);
    for (Character* enemy : enemies) enemy->hit(this, 2, getSkillDamage(2, enemy, enforce), false, false, true);
}

void U160_BugCaster::skill3_Start(int n) {
    Character* target = getActionTarget();
    if (!skill_steps::alive(target)) return;
    platform::Node* on = getField();
    if (on == nullptr) return;
    ThrowObject* shot = ThrowObject::create();
    if (shot == nullptr) return;
    shot->setPosition(getAttackEffectPosition());
    shot->setData(ThrowObject::TYPE_SKILL_TURNED, this, target, "skill_3_hit", "", false);
    shot->setScale(1.5f);
    shot->setSpeed(750.0f);
    shot->setTag(getTagObject());
    on->addChild(shot, 2001);
    const platform::RefPtr<U160_BugCaster> self(this);
    // The reference keeps the caster alive during the flight. The actor reached is ignored, since
    // skill3_Hit asks for the caster's target at that moment.
    shot->startAction([self, n](Character*) { self->skill3_Hit(n); });
}

void U160_BugCaster::skill3_Hit(int n) {
    if (enforce_steps::skillOf(*this, n) == nullptr) return;
    InfoEnforceSkill* enforce = enforce_steps::enforceRecord(*this, n);
    Character* target = getActionTarget();
    // The target may have changed or gone since the shot was fired; without one, marker and
    // animation appear at the caster.
    const platform::Vec2 at = target != nullptr ? target->getPosition() : getPosition();
    skill_steps::circleMarker(*this, n, at, SKILLRANGE_ATTACK);
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, at, 2001,
                                                    ZubUtils::format("skill_3%s_effect", enforceSkill ? "_ex" : "")))
        node->setScale(reSkillRangeScale(2.0f));
    const Team enemies = getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        // The enforce record goes into the damage here, and the ordinary effect follows the hit.
        enemy->hit(this, n, getSkillDamage(n, enemy, enforce), false, false, true);
        skill_steps::effect(*this, n, enemy);
    }
    // The enforced part is applied once per cast, after the loop over the enemies, not once per
    // enemy.
    if (enforceSkill) enforce_steps::enforceEffectOnTeam(*this, n, enforce);
    enforce_steps::passiveSpread(*this);
}

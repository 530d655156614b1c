/*
 * Plays a heroine whose damage often falls later than the skill's hit step. Skill 1 deals it when
 * the shot arrives. Skill 2 lays a vine node and bites through scheduleSkill2(), once directly and
 * then by ticks; the node's visibility is the shared state, since a hidden vine does not bite.
 * Skill 3 marks its circle at the start and strikes the enemies in it at the hit.
 */
#include "battle/units/u105_espina.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/actions/actions.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kEspinaTickKey = "U105_Espina::scheduleSkill2";
constexpr auto kEspinaSporeShot = static_cast<ThrowObject::TYPE>(38);
constexpr auto kEspinaAttackShot = static_cast<ThrowObject::TYPE>(12);

}  // namespace

void U105_Espina::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(22.0f, 24.0f));
    setSkillEffectPosition(1, platform::Vec2(22.0f, 24.0f));
}

std::vector<std::string> U105_Espina::soundFiles() const {
    return soundsOf({"attack", "skill1", "skill2", "skill3_1", "skill3_2"});
}

void U105_Espina::attack_Hit() { skill_steps::projectileAttack(*this, kEspinaAttackShot); }

void U105_Espina::skill1_Hit(int n) {
    Character* target = getActionTarget();
    if (!skill_steps::alive(target)) return;
    // The shot's callback can run after the hero has been removed, so it holds a counted reference
    // instead of a bare pointer.
    const platform::RefPtr<U105_Espina> self(this);
    skill_steps::projectile(*this, kEspinaSporeShot, getSkillEffectPosition(n), target, "skill_1_fungus",
                            "skill_1_hit", [self, n](Character* arrived) {
                                // A shot can end without anyone to strike; then neither damage nor
                                // effect follows.
                                if (arrived == nullptr) return;
                                skill_steps::damage(*self.get(), n, arrived);
                                skill_steps::effect(*self.get(), n, arrived);
                            });
    skill_steps::selfEffect(*this, n);
}

void U105_Espina::skill2_Hit(int n) {
    // Without a living target no new vine is laid, but the bites below still run, as vines from an
    // earlier use may be showing.
    if (Character* target = getActionTarget(); skill_steps::alive(target)) {
        if (ActiveSkill* vine = getActiveSkill(n)) {
            vine->setVisible(true);
            vine->setPosition(target->getPosition());
            vine->setLocalZOrder(0);
            vine->setRotation(ZubUtils::getRotate(getPosition(), target->getPosition(), false));
            vine->setAnimation(2, "skill_2_vine", false);
            // The roof replaces the growing vine on its track and loops until the skill's time.
            if (vine->setAnimation(2, "skill_2_vine_roof", true) == nullptr) {
                // Hiding the node also takes it out of the bites, so a vine without its roof
                // animation does no damage.
                vine->setVisible(false);
            } else {
                // An update of zero seconds applies the new animation's pose at once, without
                // moving time forward.
                vine->SkeletonAnimation::update(0.0f);
                // Nodes are used again. A hide still pending from an earlier use would cut this
                // one short, so it is stopped before the new one is queued.
                vine->stopAllActions();
                const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
                vine->runAction(
                    platform::Sequence::create(platform::DelayTime::create(time), platform::Hide::create()));
            }
        }
    }
    // The first bite is made by hand so that it falls together with the hit; the ticks follow at
    // one-second steps.
    scheduleSkill2(0.0f);
    scheduleSkillTick([this](float dt) { scheduleSkill2(dt); }, 1.0f, 1, 0.0f, kEspinaTickKey);
    skill_steps::selfEffect(*this, n);
}

void U105_Espina::scheduleSkill2(float) {
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(2) : nullptr;
    const float range = skill != nullptr ? skill->getAttackRange() : 0.0f;
    // A copy: a hit may end the fight and hide the nodes.
    const platform::RefVector<ActiveSkill> vines = activeSkills[1];
    // Enemies are looked up per vine, so one standing within range of two shown vines is bitten
    // twice in the same pass.
    for (ActiveSkill* vine : vines) {
        if (!vine->isVisible()) continue;
        const Team enemies = getRangeInEnemy(vine->getPosition(), range);
        for (Character* enemy : enemies) {
            skill_steps::damage(*this, 2, enemy);
            skill_steps::effect(*this, 2, enemy);
        }
    }
}

void U105_Espina::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, getPosition(), 0, "skill_3_vine"));
}

void U105_Espina::skill3_Hit(int n) {
    // Reads the circle laid by skill3_Start(), which is why that step has to come first.
    const Team enemies = getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        skill_steps::damage(*this, n, enemy);
        skill_steps::effect(*this, n, enemy);
        const platform::Vec2 at = enemy->getPosition();
        ActiveSkill* thorns = getActiveSkill(n);
        // Running out of nodes costs the thorns and nothing else: the damage and effect above have
        // already been dealt.
        if (thorns == nullptr) continue;
        thorns->setVisible(true);
        thorns->setPosition(at);
        thorns->setScale(enemy->getSpineScale());
        // Enemies lower on the field get their thorns drawn in front: y 150 gives 1850, y 400
        // gives 1600.
        thorns->setLocalZOrder(static_cast<int>(2000.0f - at.y));
        if (thorns->play("skill_3_hit", false)) skill_steps::scaleByRange(*this, thorns);
    }
    skill_steps::selfEffect(*this, n);
}

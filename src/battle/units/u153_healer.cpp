/*
 * Supports the team with a single heal and two effects spread over allies in range, each of which
 * a passive can extend. Passive 4 adds an effect on enemies around skill 2's target, and passive 5
 * reaches the rest of the team for a rolled number of seconds. The two thresholds for that roll
 * are read once in initCharacter and compared in skill3_Hit.
 */
#include "battle/units/u153_healer.h"

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/e_setting.h"
#include "data/game_manager.h"

namespace {

constexpr int kHealerZOrder = 2001;
constexpr float kHealerNodeScale = 1.5f;
constexpr auto kHealerAttackShot = static_cast<ThrowObject::TYPE>(32);

}  // namespace

void U153_Healer::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(26.0f, 20.0f));
    setSkillEffectPosition(2, platform::Vec2(20.0f, 34.0f));
    capsaicinRate1 = GameManager::GetSettingValue(E_SETTING::HEALER_CAPSAICIN_ACTIVE1_RATE);
    // Stored as a running total so that one roll can be tested against both: settings of 0.5 and
    // 0.3 give thresholds of 0.5 and 0.8.
    capsaicinRate2 = capsaicinRate1 + GameManager::GetSettingValue(E_SETTING::HEALER_CAPSAICIN_ACTIVE2_RATE);
}

std::vector<std::string> U153_Healer::soundFiles() const {
    return {"sound/character/u125_skill3.mp3", "sound/character/u136_dragon.mp3", "sound/character/u128_skill1.mp3",
            "sound/character/u109_skill3.mp3"};
}

void U153_Healer::attack_Hit() {
    // Keeps the hero alive until the shot arrives, when its attack is resolved on a target that
    // may have died meanwhile.
    const platform::RefPtr<U153_Healer> self(this);
    skill_steps::projectile(*this, kHealerAttackShot, getAttackEffectPosition(), getActionTarget(), "", "",
                            [self](Character* arrived) {
                                if (skill_steps::alive(arrived)) self->defaultAttack(arrived, 0.0);
                            });
}

void U153_Healer::skill1_Hit(int n) {
    const Team allies = getLowHpAlly();
    if (allies.empty()) return;
    // Only the front entry is healed, by an amount taken from the skill's damage formula.
    Character* ally = allies.front();
    ally->heal(this, n, getSkillDamage(n, ally, nullptr), false);
}

void U153_Healer::skill2_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY); }

void U153_Healer::skill3_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY); }

namespace {

// The healer's visuals are shown half again as large as the range scale makes them.
ActiveSkill* healerNode(Character& healer, int n, const platform::Vec2& at, int zOrder, const std::string& animation) {
    ActiveSkill* node = skill_steps::effectNode(healer, n, at, zOrder, animation);
    // Works from the scale the node already has: if the range scaling returns 2, the node ends at
    // 3.
    if (node != nullptr) node->setScale(healer.reSkillRangeScale(node->getScaleX()) * kHealerNodeScale);
    return node;
}

}  // namespace

void U153_Healer::skill2_Hit(int n) {
    // One step below the hero's own order, so both layers are drawn behind it.
    healerNode(*this, n, getPosition(), getLocalZOrder() - 1, "skill2_effectA");
    healerNode(*this, n, getPosition(), getLocalZOrder() - 1, "skill2_effectB");
    const Team allies = getSkillRangeInAlly(n);
    for (Character* ally : allies) skill_steps::effect(*this, n, ally);
    Character* target = getActionTarget();
    // Allies have had their effect by now, so a missing or dead target costs only the passive.
    if (!skill_steps::alive(target) || !skill_steps::passiveProc(*this, 4)) return;
    const platform::Rect box = target->getBoundingBox();
    healerNode(*this, n, platform::Vec2(box.getMidX(), box.getMidY()), kHealerZOrder, "skill2_effect_passive_A");
    healerNode(*this, n, target->getPosition(), kHealerZOrder, "skill2_effect_passive_B");
    skill_steps::circleMarker(*this, 4, target->getPosition(), SKILLRANGE_ATTACK);
    const Team enemies = getSkillRangeInEnemy(4);
    for (Character* enemy : enemies) skill_steps::effect(*this, 4, enemy);
}

void U153_Healer::skill3_Hit(int n) {
    const Team allies = getSkillRangeInAlly(n);
    for (Character* ally : allies) skill_steps::effect(*this, n, ally);
    if (!skill_steps::passiveProc(*this, 5)) {
        healerNode(*this, n, getPosition(), 0, "skill3_effect");
        return;
    }
    healerNode(*this, n, getPosition(), 0, "skill3_effect_passive");
    const int own = info != nullptr ? info->getIdx() : 0;
    const Team team = teamOf(myTeam);
    for (Character* member : team) {
        // The hero is left out by comparing record numbers, not pointers. Range plays no part
        // here, so distant members are included.
        if (member->getInfo() != nullptr && member->getInfo()->getIdx() == own) continue;
        // Rolled separately for each member, and the lower threshold must be tested first. With
        // thresholds of 0.5 and 0.8, a roll of 0.4 gives 1 second, 0.65 gives 2 and 0.9 keeps the
        // default 3.
        const double h = unitRoll();
        int seconds = 3;
        if (h <= static_cast<double>(capsaicinRate1)) seconds = 1;
        else if (h <= static_cast<double>(capsaicinRate2)) seconds = 2;
        member->applySkillEffect(this, 5, APPLY_FIRST, seconds, -1, -1);
    }
}

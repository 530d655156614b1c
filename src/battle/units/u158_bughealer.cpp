/*
 * Runs a support hero whose hit steps serve the hero's own side first and the enemies second. A
 * hit step looks up the skill record and stops without one, fetches the enforce record, collects
 * the actors, applies effects or damage and ends with enforce_steps::passiveSpread. The start
 * steps just draw on the field, so the outcome of a cast rests on the hit steps. Add-on rows
 * supply the buffs and debuffs of skills 2 and 3, and one shared helper works out their strength
 * from the hero's skill level.
 */
#include "battle/units/u158_bughealer.h"

#include "battle/active_skill.h"
#include "battle/effect_skill.h"
#include "battle/skill_steps.h"
#include "battle/units/enforce_steps.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/info_enforce_skill.h"
#include "data/skills/info_skill.h"

namespace {

constexpr auto kBugHealerShot = static_cast<ThrowObject::TYPE>(16);

// An add-on row's value at the hero's level of skill n.
float bugHealerAddOnValue(const Character& hero, int n, const InfoCharacterRandomSkill& row) {
    // Level 0 stands in when the hero has no record, which leaves the row's base value. A row
    // worth 10 with 2 more per level gives 10 + 2 * 3 = 16 at level 3.
    const int level = hero.getInfo() != nullptr ? hero.getInfo()->getSkillLevel(n) : 0;
    return row.getEffectValue() + row.getEffectValueAdd() * static_cast<float>(level);
}

}  // namespace

void U158_BugHealer::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(20.0f, 30.0f));
    initEnforceSkill();
}

std::vector<std::string> U158_BugHealer::soundFiles() const {
    return {"sound/character/u118_attack.mp3", "sound/character/u148_passive1.mp3", "sound/character/u158_skill2.mp3",
            "sound/character/u158_skill3.wav"};
}

float U158_BugHealer::getEnforceSkillTime(int n) const {
    // Numbers above 3 read the record of skill 3. The enforceSkill flag is not tested here; a
    // missing record gives 0.
    const InfoEnforceSkill* record = enforce_steps::enforceRecord(*this, n > 3 ? 3 : n);
    return record != nullptr ? record->getEffectTime() : 0.0f;
}

void U158_BugHealer::attack_Hit() {
    // The callback holds this reference, so the hero outlives the flight of the shot even if the
    // field lets go of it meanwhile.
    const platform::RefPtr<Character> self(this);
    skill_steps::projectile(*this, kBugHealerShot, getAttackEffectPosition(), getActionTarget(), "", "",
                            [self](Character* arrived) {
                                // The target may have died while the shot was under way; the blow
                                // is then dropped.
                                if (skill_steps::alive(arrived)) self->defaultAttack(arrived, 0.0);
                            });
}

void U158_BugHealer::skill1_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY); }

void U158_BugHealer::skill1_Hit(int n) {
    if (enforce_steps::skillOf(*this, n) == nullptr) return;
    InfoEnforceSkill* enforce = enforce_steps::enforceRecord(*this, n);
    const std::string animation = enforce_steps::variant(*this, "skill_1_effect");
    const Team allies = getSkillRangeInAlly(n);
    for (Character* ally : allies) skill_steps::effect(*this, n, ally);
    const Team enemies = getSkillRangeInEnemy(n);
    // The marker is centred on the first enemy, and front() needs an element, so an empty team
    // must be kept out.
    if (!enemies.empty()) {
        // Only shown: the enemies are already taken.
        skill_steps::circleMarker(*this, n, enemies.front()->getPosition(), SKILLRANGE_ATTACK);
        for (Character* enemy : enemies) {
            skill_steps::effectNode(*this, n, enemy->getPosition(), 2001, animation);
            // The damage is worked out without the enforce record. Enforcement comes in through
            // enforceEffect, after the hit and the ordinary effect.
            enemy->hit(this, n, getSkillDamage(n, enemy, nullptr), false, false, true);
            skill_steps::effect(*this, n, enemy);
            if (enforceSkill) enforce_steps::enforceEffect(*this, n, enforce, enemy);
        }
    }
    enforce_steps::passiveSpread(*this);
}

void U158_BugHealer::skill2_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U158_BugHealer::skill2_Hit(int n) {
    const InfoSkill* skill = enforce_steps::skillOf(*this, n);
    if (skill == nullptr) return;
    const InfoEnforceSkill* enforce = enforce_steps::enforceRecord(*this, n);
    // Added to buffs and debuffs alike. It takes both a record and the enforceSkill flag;
    // otherwise it is 0 and a row worth 16 stays at 16, where an add value of 4 would make it 20.
    const float enforceAdd = enforce != nullptr && enforceSkill ? enforce->getAddValue() : 0.0f;
    std::vector<int> kinds;
    if (skill->getSkillAddon() != 0) {
        const std::string animation = enforce_steps::variant(*this, "skill_2_effect_buff");
        const auto rows = getAddOnSkill(skill->getSkillAddon(), kinds);
        // The buffs go to the hero's team without a range query, unlike the debuffs further down,
        // which reach the enemies getSkillRangeInEnemy returns.
        const Team team = teamOf(myTeam);
        for (InfoCharacterRandomSkill* row : rows) {
            const auto kind = static_cast<E_CHARACTER_EFFECT>(row->getEffect());
            kinds.push_back(row->getEffect());
            const float value = bugHealerAddOnValue(*this, n, *row) + enforceAdd;
            const auto duration = static_cast<float>(row->getEffectContinue());
            for (Character* member : team) {
                skill_steps::effectNode(*this, n, member->getPosition(), 2001, animation);
                // A member already holding this kind from this hero just has its time set again.
                // The value worked out above is not used then, so casting again renews the buff
                // instead of stacking a second one.
                if (EffectSkill* held = member->findEffectBuffSkill(this, kind)) {
                    held->setTime(duration);
                    member->drawBuffText(GameManager::GetCharacterEffectName(row->getEffect()));
                } else {
                    member->addEffectSkill(this, kind, duration, value, false);
                }
            }
        }
    }
    const Team enemies = getSkillRangeInEnemy(n);
    kinds.clear();
    if (skill->getSkillAddon2() != 0) {
        const std::string animation = enforce_steps::variant(*this, "skill_2_effect_debuff");
        const auto rows = getAddOnSkill(skill->getSkillAddon2(), kinds);
        for (InfoCharacterRandomSkill* row : rows) {
            kinds.push_back(row->getEffect());
            const float value = bugHealerAddOnValue(*this, n, *row) + enforceAdd;
            for (Character* enemy : enemies) {
                skill_steps::effectNode(*this, n, enemy->getPosition(), 2001, animation);
                // There is no search for a held effect here: a repeated cast passes the debuff to
                // addEffectSkill again with its newly computed value.
                enemy->addEffectSkill(this, static_cast<E_CHARACTER_EFFECT>(row->getEffect()),
                                      static_cast<float>(row->getEffectContinue()), value, false);
            }
        }
    }
    enforce_steps::passiveSpread(*this);
}

void U158_BugHealer::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    // Placed 64 above the hero's position and one z-order step below the hero, so it is drawn
    // behind.
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, getPosition() + platform::Vec2(0.0f, 64.0f),
                                                    getLocalZOrder() - 1, enforce_steps::variant(*this, "skill_3_effect")))
        node->setScale(reSkillRangeScale(2.25f) * 1.5f);
}

void U158_BugHealer::skill3_Hit(int n) {
    const InfoSkill* skill = enforce_steps::skillOf(*this, n);
    if (skill == nullptr) return;
    const InfoEnforceSkill* enforce = enforce_steps::enforceRecord(*this, n);
    const std::string buff = enforce_steps::variant(*this, "skill_3_effect_buff");
    const Team allies = getSkillRangeInAlly(n);
    for (Character* ally : allies) {
        skill_steps::effectNode(*this, n, ally->getPosition(), 2001, buff);
        // Enforced, the effect application lengthens each of these by getEnforceSkillTime.
        skill_steps::effect(*this, n, ally);
    }
    const Team enemies = getSkillRangeInEnemy(n);
    // Without an add-on there are no debuffs to hand out, but the allies have already had their
    // effects and the passive still has to spread, hence the call before the return.
    if (skill->getSkillAddon() == 0) {
        enforce_steps::passiveSpread(*this);
        return;
    }
    const std::string debuff = enforce_steps::variant(*this, "skill_3_effect_debuff");
    // Enforcement lengthens these debuffs, where in skill 2 it strengthens them: a row of 5
    // seconds with an effect time of 2 lasts 7 seconds, and its value stays the same.
    const float extra = enforce != nullptr && enforceSkill ? enforce->getEffectTime() : 0.0f;
    const auto rows = getAddOnSkill(skill->getSkillAddon(), {});
    for (InfoCharacterRandomSkill* row : rows) {
        const float value = bugHealerAddOnValue(*this, n, *row);
        for (Character* enemy : enemies) {
            skill_steps::effectNode(*this, n, enemy->getPosition(), 2001, debuff);
            enemy->addEffectSkill(this, static_cast<E_CHARACTER_EFFECT>(row->getEffect()),
                                  static_cast<float>(row->getEffectContinue()) + extra, value, false);
        }
    }
    enforce_steps::passiveSpread(*this);
}

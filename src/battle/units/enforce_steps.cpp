/*
 * Adds the enforced part to a hero's skills on top of the ordinary hit. A caller fetches the
 * record with enforceRecord() and passes it to the hit and effect helpers; these accept null, so
 * the same calls serve a plain use and an enforced one. Nothing is stored here: the enforce state
 * is read from the hero on each call.
 */
#include "battle/units/enforce_steps.h"

#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_tables.h"
#include "platform/skeleton/track_entry.h"

namespace enforce_steps {

InfoSkill* skillOf(const Character& hero, int n) {
    return hero.getInfo() != nullptr ? hero.getInfo()->getInfoSkill(n) : nullptr;
}

InfoEnforceSkill* enforceRecord(const Character& hero, int n) {
    if (!hero.enforceSkill) return nullptr;
    const InfoSkill* skill = skillOf(hero, n);
    if (skill == nullptr) return nullptr;
    // The skill names its enforce record by key, so the way leads from hero to skill to key to
    // table.
    return GameManager::getInstance().skills().GetInfoEnforceSkill(skill->getSkillEnforce());
}

// With the state on, "skill_1" becomes "skill_1_ex"; with it off, the name comes back unchanged.
std::string variant(const Character& hero, const std::string& name) { return hero.enforceSkill ? name + "_ex" : name; }

void enforceEffect(Character& hero, int n, InfoEnforceSkill* record, Character* x) {
    if (x == nullptr || record == nullptr) return;
    x->applyEnforceSkillEffect(&hero, n, record, platform::Vec2(0.0f, 0.0f), false);
}

void enforcedHit(Character& hero, int n, InfoEnforceSkill* record, Character* enemy) {
    if (enemy == nullptr) return;
    enemy->hit(&hero, n, hero.getSkillDamage(n, enemy, record), false, false, true);
    skill_steps::effect(hero, n, enemy);
    // The flag is read again here. A record fetched before the state ended still enters the damage
    // above, but its effect is no longer added.
    if (hero.enforceSkill) enforceEffect(hero, n, record, enemy);
}

void enforcedAreaHit(Character& hero, int n, InfoEnforceSkill* record) {
    const Character::Team enemies = hero.getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) enforcedHit(hero, n, record, enemy);
}

void passiveSpread(Character& hero) {
    if (!hero.isEnforcePassiveEnable()) return;
    const Character::Team team = Character::teamOf(hero.myTeam);
    // Life is tested at each member's turn, not once for the whole list, so a member that falls
    // during the loop is skipped.
    for (Character* member : team) {
        if (skill_steps::alive(member))
            member->applySkillEffect(&hero, 5, platform::Vec2(0.0f, 0.0f), false, Character::APPLY_ALL_ONCE, -1, -1, -1);
    }
}

void enforceEffectOnTeam(Character& hero, int n, InfoEnforceSkill* record) {
    if (record == nullptr) return;
    const Character::Team team = Character::teamOf(hero.myTeam);
    for (Character* member : team) {
        if (skill_steps::alive(member)) enforceEffect(hero, n, record, member);
    }
}

float bodyPlayTime(const Character& hero) { return hero.trackEntry != nullptr ? hero.trackEntry->getTrackTime() : 1.0f; }

}  // namespace enforce_steps

// Monster set-up, life cycle and the skill hits every monster shares.
#include "battle/monster.h"

#include "battle/battle.h"
#include "battle/projectile_attack.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "scene/arena/arena_scene.h"

namespace {

// In seconds; replaces the respawn wait when isRespawnNow is set.
constexpr float kMonsterQuickRespawnSeconds = 0.1f;
constexpr int kMonsterHealerClass = 5;

// The first acting fighter of the player's side, which a tamed monster walks behind.
Character* monsterFirstActing(const std::vector<Character*>& team) {
    // Team order decides: the first non-null member in an acting state wins, and a team with none
    // gives null.
    for (Character* member : team) {
        if (member != nullptr && CharacterNode::isActingState(member->getState())) return member;
    }
    return nullptr;
}

}  // namespace

void Monster::initCharacter(InfoCharacter* record) {
    Character::initCharacter(record);
    // Cleared on each set-up, so a quick respawn has to be requested after this call.
    isRespawnNow = false;
    if (record == nullptr || !record->isZuvuvor()) return;
    // The arena keeps its own team list, so the leader to follow comes from the arena scene there
    // and from the battle elsewhere. Without a running scene followTarget stays as it was.
    if (place == PLACE_ARENA) {
        if (const ArenaScene* arena = ArenaScene::getInstance()) followTarget = monsterFirstActing(arena->myTeam);
    } else if (const Battle* battle = Battle::getInstance()) {
        followTarget = monsterFirstActing(battle->getMyTeam());
    }
}

void Monster::die(Character* killer) {
    Character::die(killer);
    // An ordinary death ends with the base class. With the flag set, the respawn is marked as
    // started and its time set to 0.1 s before startRespawn runs.
    if (!isRespawnNow) return;
    setRespawnStart(true);
    setRespawnStartTime(kMonsterQuickRespawnSeconds);
    startRespawn();
}

void Monster::startRespawn() { Character::startRespawn(); }

void Monster::endedRespawn() {
    // Back to the default position before the base class finishes the respawn.
    setPosition(defaultPosition);
    Character::endedRespawn();
}

void Monster::removeCharacter() {
    Character::removeCharacter();
    // Drops the reference, so a removed monster no longer keeps the fighter it followed alive.
    followTarget = nullptr;
}

void Monster::throwAttack() { throwBasicAttack(*this, throwType); }

void Monster::setThrowType(int type, const platform::Vec2& offset) {
    throwType = type;
    setAttackEffectPosition(offset);
}

void Monster::skillHit(int slot, int skill) {
    // The slot only gates the hit: with no record in it nothing happens. Range, damage and effects
    // all come from the skill number.
    if (info == nullptr || info->getInfoSkill(slot) == nullptr) return;
    const InfoSkill* record = info->getInfoSkill(skill);
    // A skill number without a record counts as range 0 and so takes the single-target path.
    const float range = record != nullptr ? record->getAttackRange() : 0.0f;
    const platform::Vec2 origin;
    auto applyEffects = [this, skill, &origin](Character* to) {
        to->applySkillEffect(this, skill, origin, false, APPLY_ALL_ONCE, -1, -1, -1);
    };

    // Healers never reach the damage code below. With a range above 0 they heal each ally
    // getSkillRangeInAlly returns; otherwise just the first one from getLowHpAlly, or nobody when
    // that list is empty.
    if (info->getClassType() == kMonsterHealerClass) {
        auto healOne = [this, skill, &applyEffects](Character* ally) {
            ally->heal(this, skill, getSkillDamage(skill, ally, nullptr), false);
            applyEffects(ally);
        };
        if (range > 0.0f) {
            showSkillRangeCircle(skill, SKILLRANGE_ALLY, getPosition(), 0.0f, 0.0f, 0.0f, 0.0f);
            for (Character* ally : getSkillRangeInAlly(skill)) healOne(ally);
        } else {
            const Team lowest = getLowHpAlly();
            if (!lowest.empty()) healOne(lowest.at(0));
        }
        return;
    }

    auto hitOne = [this, skill, &applyEffects](Character* enemy) {
        // The hit may end the target; it is held until its effects are applied.
        const platform::RefPtr<Character> held(enemy);
        enemy->hit(this, skill, getSkillDamage(skill, enemy, nullptr), false, false, true);
        applyEffects(enemy);
    };
    if (range <= 0.0f) {
        Character* aim = getActionTarget();
        if (aim == nullptr) return;
        // Keeps the target alive through the hit, which may end it.
        const platform::RefPtr<Character> held(aim);
        aim->hit(this, skill, getSkillDamage(skill, aim, nullptr), false, false, true);
        // The action target is read again because the hit may have cleared it; with none left, no
        // effects are laid.
        if (getActionTarget() != nullptr) applyEffects(getActionTarget());
        return;
    }
    // The centre only places the drawn circle; getSkillRangeInEnemy is given nothing but the skill
    // number.
    const bool onTarget = record != nullptr && record->isTargetSkill() && getActionTarget() != nullptr;
    const platform::Vec2 centre = onTarget ? getActionTarget()->getPosition() : getPosition();
    showSkillRangeCircle(skill, SKILLRANGE_ATTACK, centre, 0.0f, 0.0f, 0.0f, 0.0f);
    for (Character* enemy : getSkillRangeInEnemy(skill)) hitOne(enemy);
}

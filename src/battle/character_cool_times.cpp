// Skill cool times: the per-frame step under the effects that slow or speed it, whether a skill
// may be used now and whether its target condition holds, enforced skills and add-on picks.
#include <algorithm>
#include <random>

#include "battle/character.h"
#include "battle/units/u145_cosmos.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_tables.h"
#include "platform/core/random.h"
#include "state/user_info.h"

namespace {

constexpr int kCoolTimesAuraIndex = 100002;
constexpr int kCoolTimesSummoningHero = 133;
constexpr int kCoolTimesSpeedingHero = 145;
// Base for a slot whose skill record is absent, so the slot still has a finite cap: with a
// coolTimeRate of 0.5 getSCTime answers 4.5.
constexpr float kCoolTimesNoSkill = 9.0f;

// Skill numbers count from 1 while the arrays behind them count from 0. Callers test this before
// subtracting 1, so a number outside 1 to 3 never becomes an index.
bool coolTimesSkillSlot(int skill) { return skill >= 1 && skill <= 3; }

bool coolTimesHasAura(const Character& actor, E_CHARACTER_SKILL slot) {
    const InfoSkill* skill = actor.getInfoSkill(slot);
    return skill != nullptr && skill->getPassiveIndex() == kCoolTimesAuraIndex;
}

}  // namespace

// The cap calculateCoolTime charges a slot towards: the record's cool time, or the fallback,
// scaled by this actor's coolTimeRate.
float Character::getSCTime(int skill) const {
    float base = kCoolTimesNoSkill;
    if (info != nullptr && info->getInfoSkill(skill) != nullptr) base = info->getSkillCooltime(skill);
    return base * coolTimeRate;
}

// The stored value is time already charged, counting up from 0, not time left. A slot outside 1 to
// 3 is ignored, and the getter below answers 0 for it.
void Character::setSkillCoolTime(int skill, float elapsed) {
    if (coolTimesSkillSlot(skill)) skillCoolTime[static_cast<std::size_t>(skill - 1)] = elapsed;
}

float Character::getSkillCooltimeCurrent(int skill) const {
    return coolTimesSkillSlot(skill) ? skillCoolTime[static_cast<std::size_t>(skill - 1)] : 0.0f;
}

float Character::getRestSkillCoolTime(int skill) const {
    return getSkillCooltime(supporterSkillSlot) - getSkillCooltimeCurrent(skill);
}

// The fraction is the part already charged: 0 makes the actor wait the full time, 1 makes each
// slot ready. With a cool time of 8, a fraction of 0.5 stores 4.
void Character::resetSkillCooltime(float fraction) {
    for (int skill = 1; skill <= 3; ++skill) setSkillCoolTime(skill, getSkillCooltime(skill) * fraction);
}

void Character::calculateCoolTime(float dt) {
    float slow = 1.0f;
    if (isEffectSkill(EFFECT_FETTER)) slow = GameManager::GetSettingValue(E_SETTING::FETTER_INCREMENT) + 1.0f;
    for (double value : valuesOfEffect(EFFECT_COOLTIME_DOWN)) slow += slow * static_cast<float>(value);
    // An enemy carrying the aura in its fourth or fifth skill slows this actor. The fourth is
    // preferred when both match, and the value is read from the slot that matched.
    for (Character* enemy : teamOf(enemyTeam)) {
        const bool fourth = coolTimesHasAura(*enemy, E_CHARACTER_SKILL::SKILL4);
        if (!fourth && !coolTimesHasAura(*enemy, E_CHARACTER_SKILL::SKILL5)) continue;
        slow += slow * enemy->getSkillValue(fourth ? E_CHARACTER_SKILL::SKILL4 : E_CHARACTER_SKILL::SKILL5);
        // Stops at the first carrier, so several enemies with the aura slow no more than one does.
        break;
    }
    float speed = 1.0f;
    for (double value : valuesOfEffect(EFFECT_COOLTIME_SPEED_UP)) speed += speed * static_cast<float>(value);
    if (info != nullptr && info->getIdx() == kCoolTimesSpeedingHero) {
        // The cast yields null when the actor is not really of this class, so the index alone is
        // not relied on for the stack value.
        if (const auto* cosmos = dynamic_cast<const U145_Cosmos*>(this)) speed += speed * cosmos->getPassiveStack2Val();
    }
    const float step = dt / slow * speed;
    for (int skill = 1; skill <= 3; ++skill) {
        float& elapsed = skillCoolTime[static_cast<std::size_t>(skill - 1)];
        // The last step may pass the cap.
        if (elapsed < getSCTime(skill)) elapsed += step;
    }
}

// Answers whether the skill may be cast now, leaving its target to isTargetSkillEnable. The
// refusals run from what the actor is, through its state and effects, to unlock, level and charge.
bool Character::isSkillEnable(int skill) {
    if (info == nullptr) return false;
    if (info->getType() == E_CHARACTER_TYPE::PET && skill != 1) return false;
    // This hero may not use skill 1 again while its first summon is still in an acting state.
    if (info->getType() == E_CHARACTER_TYPE::HERO && info->getIdx() == kCoolTimesSummoningHero && skill == 1 &&
        !summons.empty() && isActingState(summons.front()->getState()))
        return false;
    if (paused || info->getInfoSkill(skill) == nullptr) return false;
    if (state == STATE_SKILL1 || state == STATE_SKILL2 || state == STATE_SKILL3 || state == STATE_DIE) return false;
    if (isEffectSkill(EFFECT_STUN) || isEffectSkill(EFFECT_FROZEN) || isEffectSkill(EFFECT_CONFUSION) ||
        isEffectSkill(EFFECT_SILENCE))
        return false;
    if (coolTimesSkillSlot(skill) && !skillUnlock[static_cast<std::size_t>(skill - 1)]) return false;
    // Placed after the state, effect and unlock checks, so the test field skips just the level and
    // the cool time.
    if (testField) return true;
    if (info->getSkillLevel(skill) == 0) return false;
    return getSkillCooltimeCurrent(skill) >= getSkillCooltime(skill);
}

// Second half of the decision: whether the skill has something to act on. Targeted skills need a
// target; the others pass unless a class 5 actor is holding its skill back.
bool Character::isTargetSkillEnable(int skill, bool flag) {
    if (testField) return true;
    if (info == nullptr) return false;
    // Stands before the record is looked up, so a monster without a target uses no skill at all,
    // not even an untargeted one.
    if (info->getType() == E_CHARACTER_TYPE::MONSTER && !isTarget()) return false;
    const InfoSkill* record = info->getInfoSkill(skill);
    if (record == nullptr) return false;
    if (record->isTargetSkill()) {
        if (info->getType() == E_CHARACTER_TYPE::PET) return getTeamTarget() != 0;
        // A supporter searches for a target and is not held to the range check, as its branch
        // walks it into reach.
        if (supporter) return isFindTarget(true);
        if (!isTarget()) return false;
        return isAttackEnable(getPosition(), target.get(), static_cast<float>(record->getTargetRange()), flag);
    }
    if (place == PLACE_ARENA) return true;
    // A leader played by hand decides for itself; the saving rule further down is for automatic
    // play.
    if (leader && !UserInfo::getInstance().getLocalAutoBattle()) return true;
    if (info->getClassType() != 5) return true;
    if (skill == 3 || (skill == 1 && info->getIdx() == kCoolTimesSummoningHero) || supporter) return true;
    // A healer saves its heal while nobody is hurt.
    const Team allies = getLowHpAlly();
    // Only the first entry is compared with its maximum, so the rule depends on the order
    // getLowHpAlly gives. An empty list lets the skill through.
    return allies.empty() || allies.front()->currentHP < allies.front()->getMaxHP();
}

// One skill among 1 to 3 with an enforce value of 1 or more is enough to set the period from the
// fourth skill's cool time. The fraction is dropped, so 12.7 becomes 12; with no such skill the
// period keeps its value.
void Character::initEnforceSkill() {
    const InfoSkill* fourth = getInfoSkill(E_CHARACTER_SKILL::SKILL4);
    if (fourth == nullptr) return;
    for (int skill = 1; skill <= 3; ++skill) {
        const InfoSkill* record = info->getInfoSkill(skill);
        if (record != nullptr && record->getSkillEnforce() >= 1) {
            enforceSkillPeriod = static_cast<int>(fourth->getCoolTime());
            return;
        }
    }
}

bool Character::isEnforcePassiveEnable() const { return info != nullptr && enforceSkill && info->getSkillLevel(5) > 0; }

platform::RefVector<InfoCharacterRandomSkill> Character::getAddOnSkill(int addOn, const std::vector<int>& excluded) {
    return pickAddOnSkills(GameManager::getInstance().skills().GetCharacterRandomSkill(addOn), excluded);
}

// Shuffles all rows, then walks the shuffled list taking picks until the count is met. An excluded
// effect raises the count by one, so the next row replaces it: with five rows and a count of 2,
// one exclusion lets the walk reach the third row.
platform::RefVector<InfoCharacterRandomSkill> Character::pickAddOnSkills(const std::vector<InfoCharacterRandomSkill*>& rows,
                                                                        const std::vector<int>& excluded) {
    platform::RefVector<InfoCharacterRandomSkill> picked;
    if (rows.empty()) return picked;
    // The first row's number speaks for the whole set. A negative one becomes 0 before the
    // unsigned conversion, which would otherwise turn it into a huge count.
    std::size_t wanted = rows.front()->getNum() > 0 ? static_cast<std::size_t>(rows.front()->getNum()) : 0;
    const std::size_t total = rows.size();
    std::vector<InfoCharacterRandomSkill*> left = rows;
    std::vector<InfoCharacterRandomSkill*> shuffled;
    while (!left.empty()) {
        // Both bounds are inclusive, hence the minus 1; the loop condition keeps the list from
        // being empty here, where the subtraction would wrap.
        std::uniform_int_distribution<std::size_t> pick(0, left.size() - 1);
        const std::size_t at = pick(platform::Random::engine());
        shuffled.push_back(left[at]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // A pick count that reaches the row count yields nothing, as does each exclusion that makes it so.
    for (std::size_t i = 0; i < wanted && i < shuffled.size(); ++i) {
        if (wanted >= total) break;
        if (std::find(excluded.begin(), excluded.end(), shuffled[i]->getEffect()) != excluded.end()) {
            ++wanted;
            continue;
        }
        picked.pushBack(shuffled[i]);
    }
    return picked;
}

// A skill's effect slots landing on a target: side checks, the amounts each kind needs, the kinds
// carried out at once, and the once-per-cast record of who was affected.
#include <algorithm>
#include <cmath>

#include "battle/character.h"
#include "battle/effect_skill.h"
#include "battle/hp_bar.h"
#include "battle/units/u158_bughealer.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/info_enforce_skill.h"
#include "data/skills/info_skill.h"

namespace {

// Turns the effect slots of a caster's skill record into changes on the actor that receives them.
// The slot overloads of applySkillEffect read kind, value and time and hand them to the
// single-effect overload, which sorts kinds by number range, checks sides, rescales the value and
// then stores an effect or acts at once. applyEnforceSkillEffect feeds that same overload from an
// enforce record. The lists of affected actors live on the caster, so an APPLY_ALL_ONCE cast
// reaches an actor once until the skill's list is cleared.
constexpr int kSkillEffectsGuardHero = 142;
constexpr int kSkillEffectsTimedHero = 158;
// A skill number with no slots behind it; like 0, it is answered with false before any lookup.
constexpr int kSkillEffectsReflected = -255;

bool skillEffectsSameSide(const Character* a, const Character* b) { return a->getMyCharacter() == b->getMyCharacter(); }

bool skillEffectsIsBoss(const Character* actor) {
    return actor->getInfo() != nullptr && actor->getInfo()->getType() == E_CHARACTER_TYPE::BOSS;
}

}  // namespace

// Skills count from 1 and the lists from 0, so skill 3 reads entry 2. A number outside 1..3 counts
// as not yet applied.
bool Character::isSkillEffectApplyCharacter(int skill, Character* target) const {
    if (skill < 1 || skill > 3) return false;
    return skillEffectApplyCharacters[static_cast<std::size_t>(skill - 1)].contains(target);
}

void Character::addSkillEffectApplyCharacter(int skill, Character* target) {
    if (skill >= 1 && skill <= 3) skillEffectApplyCharacters[static_cast<std::size_t>(skill - 1)].pushBack(target);
}

bool Character::isExistSkillInfoEffect(int skill, E_CHARACTER_EFFECT effect) const {
    return skill != 0 && skill != kSkillEffectsReflected && skillHasEffectType(skill, effect);
}

void Character::applySkillEffect(Character* caster, int skill, APPLY_SKILL_EFFECT_TYPE type, int time1, int time2,
                                 int time3) {
    applySkillEffect(caster, skill, platform::Vec2(0.0f, 0.0f), false, type, time1, time2, time3);
}

// A position of exactly (0, 0) means that none was given, and the caster's own position takes its
// place as the origin for pushes and pulls.
void Character::applySkillEffect(Character* caster, int skill, const platform::Vec2& position, bool force,
                                 APPLY_SKILL_EFFECT_TYPE type, int time1, int time2, int time3) {
    if (caster == nullptr || caster->getInfo() == nullptr || !isActingState(state) || supporter) return;
    // The actor is recorded before any slot is read, so it counts as affected even when every slot
    // is then refused.
    if (type == APPLY_ALL_ONCE) {
        if (caster->isSkillEffectApplyCharacter(skill, this)) return;
        caster->addSkillEffectApplyCharacter(skill, this);
    }
    const platform::Vec2 from = position == platform::Vec2(0.0f, 0.0f) ? caster->getPosition() : position;
    // APPLY_FIRST covers slot 1 and APPLY_REST slots 2 and 3, so the two together land each slot
    // once; other types run all three.
    const int first = type == APPLY_REST ? 2 : 1;
    const int last = type == APPLY_FIRST ? 1 : 3;
    const int times[3] = {time1, time2, time3};
    const InfoSkill* record = caster->getInfo()->getInfoSkill(skill);
    if (record == nullptr) return;
    for (int slot = first; slot <= last; ++slot) {
        const int kind = record->getEffectType(slot);
        if (kind == 0) continue;
        // A time of -1 takes the record's duration; any other number, 0 included, replaces it. The
        // times stay tied to their slots, so APPLY_REST reads time2 and time3.
        float time = times[slot - 1] == -1 ? caster->getInfo()->getSkillEffectTime(skill, slot)
                                           : static_cast<float>(times[slot - 1]);
        if (caster->getInfo()->getIdx() == kSkillEffectsTimedHero && skill == 3 && caster->enforceSkill) {
            if (const auto* healer = dynamic_cast<const U158_BugHealer*>(caster)) time += healer->getEnforceSkillTime(3);
        }
        const float value = caster->getInfo()->getSkillEffectValue(skill, slot);
        applySkillEffect(caster, skill, static_cast<E_CHARACTER_EFFECT>(kind), value, time, force, from);
    }
}

void Character::applySkillEffect(Character* caster, int skill, E_CHARACTER_EFFECT effect, float value, float time,
                                 bool force, const platform::Vec2& position) {
    if (caster == nullptr) return;
    // Holds both actors until the call returns, even if an effect carried out here drops the last
    // other reference to one of them.
    const platform::RefPtr<Character> self(this);
    const platform::RefPtr<Character> held(caster);
    bool guarded = false;
    // Only the first acting guard hero on the team is asked, and its active guard effect matters
    // solely to the 201..224 range below.
    for (Character* member : teamOf(myTeam)) {
        if (member->getInfo() != nullptr && member->getInfo()->getIdx() == kSkillEffectsGuardHero &&
            isActingState(member->getState())) {
            guarded = std::any_of(member->effects.begin(), member->effects.end(), [](const EffectSkill* one) {
                return one->isActive() && one->effect == EFFECT_ALLY_DEBUFF_GUARD;
            });
            break;
        }
    }
    const int kind = static_cast<int>(effect);
    // Kinds 101..138 help the receiver, so they land only from its own side.
    if (kind >= 101 && kind <= 138) {
        if (!skillEffectsSameSide(caster, this)) return;
        switch (effect) {
            case EFFECT_REGENERATION:
                // The slot value is a share of the caster's damage against this actor: damage 200
                // and value 0.5 store 100.
                value = static_cast<float>(caster->getAttackDamage(this) * value);
                break;
            case EFFECT_SHIELD:
            case EFFECT_GROWING_SHIELD:
                value = static_cast<float>(caster->getAttackDamage(this) * getHealIncrement(caster) * value);
                break;
            case EFFECT_DEBUFF_GUARD:
                // The guard starts at a full 1, whatever the slot says, and add-on debuffs wear it
                // down.
                value = 1.0f;
                break;
            case EFFECT_SHIELD_MAX_HP:
                // Stored as an ordinary shield with a fixed amount, so getShieldHP counts it: a
                // maximum of 5000 and value 0.2 give 1000.
                effect = EFFECT_SHIELD;
                value = static_cast<float>(getMaxHP()) * value;
                break;
            case EFFECT_MAX_HP_UP: {
                // The gain comes from the caster's base maximum, without its boosts. The effect
                // must be added before the health, because getMaxHP caps the result: with a gain
                // of 200, an actor at 900 of 1000 goes to 1100 of 1200.
                value = caster->baseMaxHP * value;
                addEffectSkill(caster, effect, time, value, force);
                currentHP = std::min(currentHP + static_cast<std::int64_t>(value), getMaxHP());
                if (!supporter && hpBar) hpBar->redraw();
                return;
            }
            case EFFECT_COOLTIME_REFUND: {
                // Here the time field carries the number of the skill to refund, not a duration.
                // With a full cool time of 10, a current 3 and value 0.5, the figure becomes 8; it
                // is capped at 10.
                const auto refunded = static_cast<int>(time);
                const float full = getSkillCooltime(refunded);
                setSkillCoolTime(refunded, std::min(getSkillCooltimeCurrent(refunded) + full * value, full));
                drawBuffText(GameManager::GetCharacterEffectName(effect));
                return;
            }
            case EFFECT_HERO155_ATTACK:
            case EFFECT_HERO155_CRITICAL:
                value = 0.0f;
                break;
            default:
                break;
        }
        addEffectSkill(caster, effect, time, value, force);
        return;
    }
    if (kind >= 201 && kind <= 224) {
        const bool guardHero = info != nullptr && info->getIdx() == kSkillEffectsGuardHero;
        // Harmful kinds need opposite sides, and a guarded team refuses them for every member
        // except the guard hero itself.
        if (skillEffectsSameSide(caster, this) || (guarded && !guardHero)) return;
        // Stretches the stored debuffs only; the add-on rows below bring their own durations.
        time = static_cast<float>(time * caster->abilityOf(45, caster, nullptr));
        if (effect == EFFECT_ADD_ON_DEBUFF) {
            // The drain always multiplies by slot 2's value: 0.3 with a slot 2 value of 0.5 takes
            // 0.15 from each active guard.
            const float drain = value * caster->getInfo()->getSkillEffectValue(skill, 2);
            for (EffectSkill* guard : effects) {
                if (guard->isActive() && guard->effect == EFFECT_DEBUFF_GUARD) guard->value -= drain;
            }
            const InfoSkill* record = caster->getInfo()->getInfoSkill(skill);
            if (record == nullptr) return;
            const int level = caster->getInfo()->getSkillLevel(skill);
            for (InfoCharacterRandomSkill* row : getAddOnSkill(record->getSkillAddon(), {})) {
                const auto rowKind = static_cast<E_CHARACTER_EFFECT>(row->getEffect());
                // A debuff already present only has its time renewed; its strength stays as first
                // applied.
                if (EffectSkill* own = findEffectDebuffSkill(this, rowKind)) {
                    own->time = static_cast<float>(row->getEffectContinue());
                    drawBuffText(GameManager::GetCharacterEffectName(rowKind));
                    continue;
                }
                // The receiver is passed as its own caster, matching the search above. Strength
                // grows with the skill level: 0.1 plus 0.02 at level 5 gives 0.2.
                addEffectSkill(this, rowKind, static_cast<float>(row->getEffectContinue()),
                               row->getEffectValue() + row->getEffectValueAdd() * static_cast<float>(level), false);
            }
            return;
        }
        if (effect == EFFECT_BLEEDING)
            value = static_cast<float>(caster->abilityOf(44, caster, nullptr)) *
                    static_cast<float>(caster->getAttackDamage(this) * value);
        addEffectSkill(caster, effect, time, value, force);
        return;
    }
    // These kinds act at once on an opponent and store no effect.
    if (kind >= 301 && kind <= 304) {
        if (skillEffectsSameSide(caster, this)) return;
        switch (effect) {
            case EFFECT_TAUNT:
                addAggro(caster, caster->getAttackDamage(this) * value, true);
                break;
            case EFFECT_PUSH:
                pushCharacter(position, value);
                break;
            case EFFECT_PULL:
                pullCharacter(position);
                break;
            case EFFECT_DISPEL:
                if (skillEffectsIsBoss(this)) break;
                // The slot's time serves as a count here: 0 becomes 1 and 3 stays 3. A boss as
                // caster passes 0 whatever the time.
                clearEffectSkillBuff(skillEffectsIsBoss(caster) ? 0 : (time <= 0.0f ? 1 : static_cast<int>(time)));
                break;
            default:
                break;
        }
        return;
    }
    if (effect == EFFECT_CLEANSE && skillEffectsSameSide(caster, this)) clearEffectSkillDebuff(0);
}

void Character::applyEnforceSkillEffect(Character* caster, int skill, InfoEnforceSkill* record,
                                        const platform::Vec2& position, bool force) {
    if (!isActingState(state) || record == nullptr || supporter) return;
    const int kind = record->getEffectIdx();
    if (kind == 0) return;
    const float time = record->getEffectTime();
    const float base = record->getEffectValue();
    const float add = record->getEffectAddValue();
    const float level = caster != nullptr && caster->getInfo() != nullptr ? static_cast<float>(caster->getInfo()->getSkillLevel(skill)) : 0.0f;
    float value = base + add * level;
    // This kind shrinks with level, starting from the plain base at level 1: base 0.5 and add 0.05
    // give 0.4 at level 3. A base not above the step gives 1.
    if (kind == EFFECT_BIG_HIT_GUARD) value = base > add ? base - add * (level - 1.0f) : 1.0f;
    const platform::Vec2 from =
        position == platform::Vec2(0.0f, 0.0f) && caster != nullptr ? caster->getPosition() : position;
    applySkillEffect(caster, skill, static_cast<E_CHARACTER_EFFECT>(kind), value, time, force, from);
}

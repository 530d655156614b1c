// Status effects on an actor: adding them past resistances and immunities, the per-frame tick,
// finding and clearing them, dispel and cleanse.
#include <algorithm>
#include <cmath>
#include <random>

#include "battle/chance_roll.h"
#include "battle/character.h"
#include "battle/hp_bar.h"
#include "battle/units/u141_ashe.h"
#include "battle/units/u142_zechs.h"
#include "battle/units/u143_melmel.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "data/skills/info_skill.h"
#include "platform/core/random.h"
#include "platform/skeleton/skeleton_animation.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kEffectsHealerClass = 5;
constexpr int kEffectsBigSize = 4;
constexpr int kEffectsProvokeMarkerTag = 44444;
constexpr double kEffectsGuardCharge = 0.25;
constexpr int kEffectsSpreadingHero = 155;

bool effectsMarkerKind(int kind) { return (kind >= 1 && kind <= 11) || (kind >= 300 && kind <= 305) || (kind >= 400 && kind <= 407); }

bool effectsDebuffRange(int kind) { return kind >= 201 && kind <= 224; }

// The kinds a big (size 4) actor shrugs off outside the monster park.
bool effectsBigSizeImmune(int kind) {
    switch (kind) {
        case 204:
        case 206:
        case 207:
        case 208:
        case 209:
        case 213:
        case 214:
        case 215:
        case 216:
        case 218:
        case 302:
        case 303:
            return true;
        default:
            return false;
    }
}

// The ability that resists a control effect; 0 for the others.
int effectsControlResistance(E_CHARACTER_EFFECT effect) {
    switch (effect) {
        case EFFECT_STUN:
            return 27;
        case EFFECT_FROZEN:
            return 28;
        case EFFECT_FETTER:
            return 29;
        default:
            return 0;
    }
}

int effectsIndexOf(const Character& actor) { return actor.getInfo() != nullptr ? actor.getInfo()->getIdx() : 0; }

}  // namespace

bool Character::isEffectSkill(int kind) const {
    return std::any_of(effects.begin(), effects.end(), [kind](const ActiveEffect& one) { return one.kind == kind; });
}

std::vector<CombatActor::Effect> Character::findEffectSkill(int kind) const {
    std::vector<Effect> found;
    for (const ActiveEffect& one : effects) {
        if (one.kind == kind) found.push_back({one.caster.get(), static_cast<float>(one.value)});
    }
    return found;
}

bool Character::isBuff() const {
    return std::any_of(effects.begin(), effects.end(), [](const ActiveEffect& one) { return isBuffEffect(one.kind); });
}

bool Character::isDebuff() const {
    return std::any_of(effects.begin(), effects.end(), [](const ActiveEffect& one) { return isDebuffEffect(one.kind); });
}

bool Character::resistsDebuff(float& time) {
    double resistance = info != nullptr && info->getClassType() == kEffectsHealerClass ? 0.5 : 0.0;
    resistance += abilityOf(30, this, nullptr);
    if (effectsIndexOf(*this) == 142) {
        if (const auto* zechs = dynamic_cast<const U142_Zechs*>(this))
            resistance += zechs->resistanceStack * getSkillValue(E_CHARACTER_SKILL::SKILL4);
    }
    std::vector<ActiveEffect*> guards;
    for (ActiveEffect& one : effects) {
        if (one.kind == EFFECT_DEBUFF_GUARD) {
            resistance += one.value;
            guards.push_back(&one);
        }
    }
    if (!guards.empty()) {
        ActiveEffect* spent = *std::min_element(guards.begin(), guards.end(), [](const ActiveEffect* a, const ActiveEffect* b) {
            return a->time < b->time;
        });
        spent->value -= kEffectsGuardCharge;
        // An empty guard goes at once, without the clear step.
        if (spent->value == 0.0) {
            const std::uint64_t serial = spent->serial;
            std::erase_if(effects, [serial](const ActiveEffect& one) { return one.serial == serial; });
        }
    }
    if (resistance >= 1.0) {
        drawBuffText(Language::Lang("common_840"));
        return true;
    }
    time -= static_cast<float>(resistance) * time;
    return false;
}

Character::ActiveEffect* Character::addEffectSkill(Character* caster, E_CHARACTER_EFFECT effect, float time,
                                                   double value, bool force) {
    if (effect == EFFECT_NONE || supporter) return nullptr;
    if (!isActingState(state) && effect != EFFECT_MARK_DEATH) return nullptr;
    const platform::RefPtr<Character> heldCaster(caster);
    if (!force) {
        if (const int ability = effectsControlResistance(effect); ability != 0 && chanceSucceeds(abilityOf(ability, this, nullptr))) {
            drawBuffText(ZubUtils::format(Language::Lang("common_200").c_str(), GameManager::GetCharacterEffectName(effect)));
            return nullptr;
        }
        if (place != PLACE_MONPARK && info != nullptr && info->getSize() == kEffectsBigSize && effectsBigSizeImmune(effect)) {
            drawBuffText(Language::Lang("common_840"));
            return nullptr;
        }
        if (effect == EFFECT_BLEEDING) {
            const float wound = GameManager::GetSettingValue(E_SETTING::BLEEDING_INCREMENT);
            if (wound > 0.0f) {
                bool refreshed = false;
                for (ActiveEffect& one : effects) {
                    if (one.kind != EFFECT_WOUND) continue;
                    one.caster = caster;
                    one.time = one.totalTime = time;
                    one.value = one.initialValue = wound;
                    one.forced = false;
                    one.beforeDeltaTime = 0.0f;
                    refreshed = true;
                }
                if (!refreshed) addEffectSkill(caster, EFFECT_WOUND, time, wound, false);
            }
        } else if (effectsDebuffRange(effect) && resistsDebuff(time)) {
            return nullptr;
        }
    }

    ActiveEffect added;
    added.kind = effect;
    added.serial = ++effectSerial;
    added.forced = force;
    if (!effectsMarkerKind(effect) || effect == EFFECT_SUMMON_COPY) {
        added.caster = caster;
        added.time = added.totalTime = time;
        added.value = added.initialValue = static_cast<float>(value);
    }
    effects.push_back(std::move(added));
    const std::uint64_t serial = effects.back().serial;
    if (effect > 11) drawBuffText(GameManager::GetCharacterEffectName(effect));

    switch (effect) {
        case EFFECT_SHIELD:
        case EFFECT_GROWING_SHIELD:
        case EFFECT_MAX_HP_UP:
        case EFFECT_PROVOKE_GUARD:
            if (!supporter && hpBar) hpBar->redraw();
            break;
        case EFFECT_STUN:
            changeAnimation(STATE_IDLE, true);
            if (spine) {
                spine->update(0.0f);
                spine->pause();
            }
            resetMostAdvancedCoolTime();
            break;
        case EFFECT_FROZEN:
            if (spine) spine->pause();
            break;
        case EFFECT_CONFUSION:
            changeAnimation(STATE_IDLE, true);
            break;
        default:
            break;
    }
    const auto found = std::find_if(effects.begin(), effects.end(), [serial](const ActiveEffect& one) { return one.serial == serial; });
    return found != effects.end() ? &*found : nullptr;
}

void Character::resetMostAdvancedCoolTime() {
    int most = 0;
    float best = -1.0f;
    // Ties go to the later skill.
    for (int skill = 3; skill >= 1; --skill) {
        const float full = getFullCoolTime(skill);
        const float progress = full > 0.0f ? std::min(skillCoolTime[skill - 1] / full, 1.0f) : 1.0f;
        if (progress > best) {
            best = progress;
            most = skill;
        }
    }
    if (most != 0) skillCoolTime[most - 1] = 0.0f;
}

void Character::applyEffectSkills(float dt) {
    const platform::RefPtr<Character> self(this);
    std::vector<std::uint64_t> serials;
    serials.reserve(effects.size());
    for (const ActiveEffect& one : effects) serials.push_back(one.serial);
    for (std::uint64_t serial : serials) {
        // Hits and heals below may end any effect, or all of them.
        const auto find = [this, serial] {
            return std::find_if(effects.begin(), effects.end(), [serial](const ActiveEffect& one) { return one.serial == serial; });
        };
        auto it = find();
        if (it == effects.end() || it->time == 0.0f) continue;
        const bool crossed = std::trunc(it->time + it->beforeDeltaTime) > std::trunc(it->time);
        if (crossed) {
            const platform::RefPtr<Character> caster = it->caster;
            const double value = it->value;
            switch (it->kind) {
                case EFFECT_REGENERATION:
                    heal(caster.get(), 0, value, true);
                    break;
                case EFFECT_GROWING_SHIELD:
                    it->value += it->initialValue;
                    if (!supporter && hpBar) hpBar->redraw();
                    break;
                case EFFECT_BLEEDING:
                    hit(caster.get(), 0, value, true, false, false);
                    break;
                case EFFECT_POISON:
                    hit(caster.get(), 0, std::trunc(value * static_cast<double>(currentHP)), true, false, false);
                    break;
                default:
                    break;
            }
            it = find();
            if (it == effects.end()) continue;
        }
        it->time -= dt;
        it->beforeDeltaTime = dt;
        if (it->time <= 0.0f) endEffect(static_cast<std::size_t>(it - effects.begin()));
    }
}

void Character::endEffect(std::size_t index) {
    const ActiveEffect ended = effects[index];
    effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(index));
    switch (ended.kind) {
        case EFFECT_MAX_HP_UP: {
            const std::int64_t most = getMaxHP();
            if (currentHP > most) currentHP = most;
            if (!supporter && hpBar) hpBar->redraw();
            break;
        }
        case EFFECT_SHIELD:
        case EFFECT_GROWING_SHIELD:
            if (!supporter && hpBar) hpBar->redraw();
            break;
        case EFFECT_STUN:
        case EFFECT_FROZEN:
            if (spine && !isEffectSkill(EFFECT_STUN) && !isEffectSkill(EFFECT_FROZEN)) spine->resume();
            break;
        case EFFECT_PROVOKE_GUARD:
            if (body) {
                if (platform::Node* marker = body->getChildByTag(kEffectsProvokeMarkerTag)) marker->removeFromParent();
            }
            if (!supporter && hpBar) hpBar->redraw();
            break;
        default:
            break;
    }
    const int hero = effectsIndexOf(*this);
    if (hero == kEffectsSpreadingHero && (ended.kind == EFFECT_HERO155_ATTACK || ended.kind == EFFECT_HERO155_CRITICAL))
        spreadHero155(ended);
    if (hero == 143) {
        if (auto* melmel = dynamic_cast<U143_Melmel*>(this)) {
            if (ended.kind == EFFECT_DODGE) melmel->passiveStack2 = 0;
            if (ended.kind == EFFECT_HERO143_STACK) melmel->firstStack = 0;
        }
    } else if (hero == 142) {
        if (auto* zechs = dynamic_cast<U142_Zechs*>(this)) {
            if (ended.kind == EFFECT_DAMAGE_SHARE) zechs->secondStack = 0;
            if (ended.kind == EFFECT_ALLY_DEBUFF_GUARD) zechs->resistanceStack = 0;
        }
    } else if (hero == 141 && ended.kind == EFFECT_SPLASH_ATTACK) {
        if (auto* ashe = dynamic_cast<U141_Ashe*>(this)) ashe->stack = 0;
    }
}

void Character::spreadHero155(const ActiveEffect& ended) {
    const bool attack = ended.kind == EFFECT_HERO155_ATTACK;
    const E_CHARACTER_EFFECT gate = attack ? EFFECT_HERO155_SPREAD_A : EFFECT_HERO155_SPREAD_B;
    if (!std::any_of(effects.begin(), effects.end(), [gate](const ActiveEffect& one) { return one.kind == gate && one.time != 0.0f; }))
        return;
    const E_CHARACTER_EFFECT spread = attack ? EFFECT_ALL_ATTACK_UP : EFFECT_CRITICAL_DAMAGE_UP;
    const InfoSkill* record = info->getInfoSkill(attack ? 4 : 5);
    const float time = record != nullptr ? record->getEffectTime(1) : 0.0f;
    for (Character* member : teamOf(myTeam)) {
        if (effectsIndexOf(*member) == kEffectsSpreadingHero) {
            // Its own running spread lasts longer instead of stacking.
            if (ActiveEffect* own = findEffectBuffSkill(this, spread)) {
                own->time += time;
                continue;
            }
        }
        member->addEffectSkill(this, spread, time, ended.value, false);
    }
}

void Character::clearEffectSkill(const ActiveEffect* node, bool force) {
    if (node == nullptr) return;
    const std::uint64_t serial = node->serial;
    const auto it = std::find_if(effects.begin(), effects.end(), [serial](const ActiveEffect& one) { return one.serial == serial; });
    if (it == effects.end() || (it->forced && !force)) return;
    endEffect(static_cast<std::size_t>(it - effects.begin()));
}

void Character::clearEffectSkill() {
    while (!effects.empty()) endEffect(0);
}

void Character::clearEffectSkill(E_CHARACTER_EFFECT effect, Character* source, bool force) {
    std::vector<std::uint64_t> chosen;
    for (const ActiveEffect& one : effects) {
        if (one.kind != effect || one.time == 0.0f) continue;
        if (source == nullptr || force || one.caster.get() == source) chosen.push_back(one.serial);
    }
    for (std::uint64_t serial : chosen) {
        const auto it = std::find_if(effects.begin(), effects.end(), [serial](const ActiveEffect& one) { return one.serial == serial; });
        if (it == effects.end()) continue;
        // A named source clears what it cast whatever its force.
        const bool withForce = source != nullptr || force;
        if (it->forced && !withForce) continue;
        endEffect(static_cast<std::size_t>(it - effects.begin()));
    }
}

Character::ActiveEffect* Character::findEffectBuffSkill(Character* caster, E_CHARACTER_EFFECT effect) {
    for (ActiveEffect& one : effects) {
        if (one.kind == effect && isBuffEffect(one.kind) && one.time != 0.0f && caster != nullptr && one.caster.get() == caster)
            return &one;
    }
    return nullptr;
}

Character::ActiveEffect* Character::findEffectDebuffSkill(Character* caster, E_CHARACTER_EFFECT effect) {
    for (ActiveEffect& one : effects) {
        if (one.kind == effect && isDebuffEffect(one.kind) && one.time != 0.0f && caster != nullptr &&
            one.caster.get() == caster)
            return &one;
    }
    return nullptr;
}

std::vector<Character::ActiveEffect*> Character::findEffectBuffSkill() {
    std::vector<ActiveEffect*> found;
    for (ActiveEffect& one : effects) {
        if (isBuffEffect(one.kind) && one.time != 0.0f) found.push_back(&one);
    }
    return found;
}

std::vector<Character::ActiveEffect*> Character::findEffectDebuffSkill() {
    std::vector<ActiveEffect*> found;
    for (ActiveEffect& one : effects) {
        if (isDebuffEffect(one.kind) && one.time != 0.0f) found.push_back(&one);
    }
    return found;
}

namespace {

// Dispel or cleanse: `count` random picks of the list (a forced pick survives and spends the try),
// or every one the whole clear covers for 0.
template <typename Finder, typename Covered>
void effectsClearSome(Character& holder, int count, Finder find, Covered covered) {
    if (count > 0) {
        for (int attempt = 0; attempt < count; ++attempt) {
            const std::vector<Character::ActiveEffect*> list = find();
            if (list.empty()) continue;
            std::uniform_int_distribution<std::size_t> pick(0, list.size() - 1);
            holder.clearEffectSkill(list[pick(platform::Random::engine())], false);
        }
    } else if (count == 0) {
        std::vector<const Character::ActiveEffect*> all;
        for (Character::ActiveEffect* one : find()) {
            if (covered(one->kind)) all.push_back(one);
        }
        std::vector<Character::ActiveEffect> copies;
        for (const Character::ActiveEffect* one : all) copies.push_back(*one);
        for (const Character::ActiveEffect& one : copies) holder.clearEffectSkill(&one, false);
    }
}

}  // namespace

void Character::clearEffectSkillBuff(int count) {
    effectsClearSome(*this, count, [this] { return findEffectBuffSkill(); }, [](int kind) { return kind >= 101 && kind <= 138; });
    drawBuffText(Language::Lang("common_718"));
}

void Character::clearEffectSkillDebuff(int count) {
    effectsClearSome(*this, count, [this] { return findEffectDebuffSkill(); },
                     [](int kind) { return kind >= 201 && kind <= 224 && kind != EFFECT_BLEEDING; });
    drawBuffText(Language::Lang("common_841"));
}

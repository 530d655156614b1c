// Status effects on an actor: adding them past resistances and immunities, the per-frame tick,
// finding and clearing them, dispel and cleanse.
#include <algorithm>
#include <cmath>
#include <random>

#include "battle/chance_roll.h"
#include "battle/effect_skill.h"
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
// Looks up the marker among the children of body when EFFECT_PROVOKE_GUARD ends.
constexpr int kEffectsProvokeMarkerTag = 44444;
constexpr double kEffectsGuardCharge = 0.25;
constexpr int kEffectsSpreadingHero = 155;

// addEffectSkill gives these kinds a complete listener and, except for EFFECT_SUMMON_COPY, no
// caster, time or value.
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

// An actor with no record yields 0, so the comparisons with hero numbers simply fail.
int effectsIndexOf(const Character& actor) { return actor.getInfo() != nullptr ? actor.getInfo()->getIdx() : 0; }

}  // namespace

// Only nodes in force count: a marker, or an effect added with no time, only shows.
bool Character::isEffectSkill(int kind) const {
    return std::any_of(effects.begin(), effects.end(), [kind](const EffectSkill* one) { return one->isActive() && one->effect == kind; });
}

// Gives one entry for each active node of the kind, so stacked effects stay separate. The caster
// is a borrowed pointer; the result does not keep it alive.
std::vector<CombatActor::Effect> Character::findEffectSkill(int kind) const {
    std::vector<Effect> found;
    for (const EffectSkill* one : effects) {
        if (one->isActive() && one->effect == kind) found.push_back({one->caster.get(), one->value});
    }
    return found;
}

bool Character::isBuff() const {
    return std::any_of(effects.begin(), effects.end(), [](const EffectSkill* one) { return one->isActive() && isBuffEffect(one->effect); });
}

bool Character::isDebuff() const {
    return std::any_of(effects.begin(), effects.end(), [](const EffectSkill* one) { return one->isActive() && isDebuffEffect(one->effect); });
}

// Sums the resistance from class, ability 30, the stacks of hero 142 and the active guards. A sum
// of 1 or more refuses the debuff; a smaller one shortens the caller's time in place. A healer's
// 0.5 with a guard of 0.25 makes 0.75, so 8 seconds become 2.
bool Character::resistsDebuff(float& time) {
    double resistance = info != nullptr && info->getClassType() == kEffectsHealerClass ? 0.5 : 0.0;
    resistance += abilityOf(30, this, nullptr);
    if (effectsIndexOf(*this) == 142) {
        if (const auto* zechs = dynamic_cast<const U142_Zechs*>(this))
            resistance += zechs->passiveStack1 * getSkillValue(E_CHARACTER_SKILL::SKILL4);
    }
    std::vector<EffectSkill*> guards;
    for (EffectSkill* one : effects) {
        if (one->isActive() && one->effect == EFFECT_DEBUFF_GUARD) {
            resistance += one->value;
            guards.push_back(one);
        }
    }
    // The whole list counted towards the sum, but only the guard that sortTime puts first pays. It
    // pays even when the debuff gets through shortened, or when the other sources would have been
    // enough.
    if (!guards.empty()) {
        EffectSkill* spent = *std::min_element(guards.begin(), guards.end(), EffectSkill::sortTime);
        // The value was added to the sum before this charge, so the loss is felt from the next
        // debuff on: a guard of 0.5 resists with 0.5 now and with 0.25 next time.
        spent->value -= static_cast<float>(kEffectsGuardCharge);
        // An empty guard goes at once, without the clear step.
        if (spent->value == 0.0f) {
            spent->setVisible(false);
            spent->caster = nullptr;
        }
    }
    if (resistance >= 1.0) {
        drawBuffText(Language::Lang("common_840"));
        return true;
    }
    time -= static_cast<float>(resistance) * time;
    return false;
}

// Refusals come first, and the order matters: state, control resistance, size immunity, then
// debuff resistance, which can also cut the time. Only then is a node taken and filled. With force
// the three resistance steps are skipped, but not the checks on supporter and state. Returns null
// when refused.
EffectSkill* Character::addEffectSkill(Character* caster, E_CHARACTER_EFFECT effect, float time, double value, bool force) {
    if (effect == EFFECT_NONE || supporter) return nullptr;
    // die adds EFFECT_MARK_DEATH after it has set STATE_DIE, so that kind must pass although the
    // actor no longer acts.
    if (!isActingState(state) && effect != EFFECT_MARK_DEATH) return nullptr;
    const platform::RefPtr<Character> heldCaster(caster);
    if (!force) {
        // Ability 0 means the effect is no control effect, and the chance is then not rolled. The
        // time is not shortened here: the effect is refused whole or goes on to the next checks.
        if (const int ability = effectsControlResistance(effect); ability != 0 && chanceSucceeds(abilityOf(ability, this, nullptr))) {
            drawBuffText(ZubUtils::format(Language::Lang("common_200").c_str(), GameManager::GetCharacterEffectName(effect)));
            return nullptr;
        }
        if (place != PLACE_MONPARK && info != nullptr && info->getSize() == kEffectsBigSize && effectsBigSizeImmune(effect)) {
            drawBuffText(Language::Lang("common_840"));
            return nullptr;
        }
        // Bleeding does not go through resistsDebuff, so it neither spends a guard nor loses time.
        // With a positive setting it also brings a wound.
        if (effect == EFFECT_BLEEDING) {
            const float wound = GameManager::GetSettingValue(E_SETTING::BLEEDING_INCREMENT);
            if (wound > 0.0f) {
                bool refreshed = false;
                for (EffectSkill* one : effects) {
                    if (!one->isActive() || one->effect != EFFECT_WOUND) continue;
                    // A running wound is set again in place with the new caster and time, so
                    // repeated bleeding does not pile wounds up.
                    one->setData(caster, EFFECT_WOUND, time, wound, false);
                    refreshed = true;
                }
                // This nested call passes through the same checks for the wound. Its result is not
                // looked at, so a refused wound does not stop the bleeding.
                if (!refreshed) addEffectSkill(caster, EFFECT_WOUND, time, wound, false);
            }
        } else if (effectsDebuffRange(effect) && resistsDebuff(time)) {
            return nullptr;
        }
    }

    EffectSkill* node = getEffectSkill();
    // A reused node may still carry the actions, tracks and listener of its last effect. The
    // listener has to go because only marker kinds set a new one below.
    node->stopAllActions();
    node->clearTracks();
    node->setCompleteListener(nullptr);
    node->setVisible(true);
    node->setPosition(getContentSize().width * 0.5f, 0.0f);
    node->setScale(spineScale);
    node->setOpacity(0);
    // EFFECT_SUMMON_COPY keeps its caster, time and value because die asks isEffectSkill about it,
    // and that counts active nodes only.
    if (effectsMarkerKind(effect) && effect != EFFECT_SUMMON_COPY) {
        node->setData(nullptr, effect, 0.0f, 0.0f, force);
    } else {
        node->setData(caster, effect, time, static_cast<float>(value), force);
    }
    if (effectsMarkerKind(effect)) {
        node->setCompleteListener([this, node](platform::TrackEntry* entry) { skillCompleteListener(entry, node); });
    }
    // Kinds up to 11 show without their name floating over the actor.
    if (effect > 11) drawBuffText(GameManager::GetCharacterEffectName(effect));

    switch (effect) {
        case EFFECT_SHIELD:
        case EFFECT_GROWING_SHIELD:
        case EFFECT_MAX_HP_UP:
        case EFFECT_PROVOKE_GUARD:
            playEffectVisual(node);
            if (!supporter && hpBar) hpBar->redraw();
            break;
        case EFFECT_STUN:
            changeAnimation(STATE_IDLE, true);
            if (spine) {
                // The zero-length update applies the idle pose before the pause; otherwise the
                // body would stop in the pose it had before the stun. Freezing skips this and
                // holds the current pose.
                spine->update(0.0f);
                spine->pause();
            }
            playEffectVisual(node);
            resetMostAdvancedCoolTime();
            break;
        case EFFECT_FROZEN:
            if (spine) spine->pause();
            playEffectVisual(node);
            break;
        case EFFECT_CONFUSION:
            changeAnimation(STATE_IDLE, true);
            playEffectVisual(node);
            break;
        default:
            playEffectVisual(node);
            break;
    }
    return node;
}

// Throws away the progress of the skill nearest to ready. With 6 of 8, 5 of 20 and 3 of 10 seconds
// the ratios are 0.75, 0.25 and 0.3, so skill 1 goes back to 0.
void Character::resetMostAdvancedCoolTime() {
    int most = 0;
    float best = -1.0f;
    // Ties go to the later skill.
    for (int skill = 3; skill >= 1; --skill) {
        const float full = getFullCoolTime(skill);
        // The cap makes ready skills tie at 1, however long they have waited. A skill with no cool
        // time counts as ready.
        const float progress = full > 0.0f ? std::min(skillCoolTime[skill - 1] / full, 1.0f) : 1.0f;
        if (progress > best) {
            best = progress;
            most = skill;
        }
    }
    if (most != 0) skillCoolTime[most - 1] = 0.0f;
}

// Runs the periodic part of each active effect when its remaining time passes a whole second, then
// takes the frame off that time and ends what has run out.
void Character::applyEffectSkills(float dt) {
    // The damage below can kill this actor, and the death callbacks may drop the last other
    // reference to it.
    const platform::RefPtr<Character> self(this);
    // Nodes taken during the pass wait for the next frame; taking one reorders the list, so the
    // pass walks what was in force when it began.
    std::vector<platform::RefPtr<EffectSkill>> inForce;
    for (EffectSkill* one : effects) {
        if (one->isActive()) inForce.emplace_back(one);
    }
    for (const platform::RefPtr<EffectSkill>& node : inForce) {
        // An earlier node's damage or ending may have ended this one in the same pass.
        if (!node->isActive()) continue;
        // The sum is the time left before the previous pass took its share. With 2.98 left after a
        // frame of 0.03 it is 3.01, so the whole part fell from 3 to 2 and the effect ticks. A
        // frame that skips several seconds gives one tick.
        const bool crossed = std::trunc(node->time + node->beforeDeltaTime) > std::trunc(node->time);
        if (crossed) {
            // Copied because the hit or heal can end the node, and endEffect drops its caster.
            const platform::RefPtr<Character> caster = node->caster;
            const double value = node->value;
            switch (node->effect) {
                case EFFECT_REGENERATION:
                    heal(caster.get(), 0, value, true);
                    break;
                case EFFECT_GROWING_SHIELD:
                    // Growth is linear: with an initialValue of 100 each crossing adds 100, not a
                    // share of the present shield.
                    node->value += node->initialValue;
                    if (!supporter && hpBar) hpBar->redraw();
                    break;
                case EFFECT_BLEEDING:
                    hit(caster.get(), 0, value, true, false, false);
                    break;
                case EFFECT_POISON:
                    // Poison takes a share of the HP left, not of the maximum, so its ticks weaken
                    // as HP falls: a quarter of 1001 gives 250 after truncation.
                    hit(caster.get(), 0, std::trunc(value * static_cast<double>(currentHP)), true, false, false);
                    break;
                default:
                    break;
            }
            // The hit or heal may have ended it.
            if (!node->isActive()) continue;
        }
        node->time -= dt;
        // Kept so that the next pass can tell whether this subtraction crossed a whole second.
        node->beforeDeltaTime = dt;
        // Forced, because running out of time must also end the nodes that an ordinary clear
        // leaves alone.
        if (node->time <= 0.0f) clearEffectSkill(node.get(), true);
    }
}

// Undoes what the effect did to the actor. The node is hidden first, so the checks for remaining
// effects no longer count it, while its kind and value stay readable for the steps below.
void Character::endEffect(EffectSkill* node) {
    node->setVisible(false);
    node->caster = nullptr;
    const E_CHARACTER_EFFECT kind = node->effect;
    switch (kind) {
        case EFFECT_MAX_HP_UP: {
            // The maximum no longer includes the ended boost, so surplus HP is cut: 1200 HP
            // against a maximum of 1000 becomes 1000.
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
            // Stun and freeze pause the same skeleton, so it resumes only once neither is left.
            if (spine && !hasActiveEffect(EFFECT_STUN) && !hasActiveEffect(EFFECT_FROZEN)) spine->resume();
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
    if (hero == kEffectsSpreadingHero && (kind == EFFECT_HERO155_ATTACK || kind == EFFECT_HERO155_CRITICAL))
        spreadHero155(kind, node->value);
    if (hero == 143) {
        // The index alone does not fix the class, as the factory looks at the record's type first;
        // the cast decides. The passive's counter restarts together with the effect that showed
        // it.
        if (auto* melmel = dynamic_cast<U143_Melmel*>(this)) {
            if (kind == EFFECT_DODGE) melmel->passiveStack2 = 0;
            if (kind == EFFECT_HERO143_STACK) melmel->passiveStack1 = 0;
        }
    } else if (hero == 142) {
        if (auto* zechs = dynamic_cast<U142_Zechs*>(this)) {
            if (kind == EFFECT_DAMAGE_SHARE) zechs->passiveStack2 = 0;
            if (kind == EFFECT_ALLY_DEBUFF_GUARD) zechs->passiveStack1 = 0;
        }
    } else if (hero == 141 && kind == EFFECT_SPLASH_ATTACK) {
        if (auto* ashe = dynamic_cast<U141_Ashe*>(this)) ashe->passiveStack1 = 0;
    }
}

bool Character::hasActiveEffect(E_CHARACTER_EFFECT kind) const {
    return std::any_of(effects.begin(), effects.end(), [kind](const EffectSkill* one) { return one->isActive() && one->effect == kind; });
}

// When one of the two hero 155 effects ends while its matching spread effect is active, its value
// goes on to the team as a buff. The record cannot be null here: endEffect read index 155 from it.
void Character::spreadHero155(E_CHARACTER_EFFECT ended, float value) {
    const bool attack = ended == EFFECT_HERO155_ATTACK;
    if (!hasActiveEffect(attack ? EFFECT_HERO155_SPREAD_A : EFFECT_HERO155_SPREAD_B)) return;
    const E_CHARACTER_EFFECT spread = attack ? EFFECT_ALL_ATTACK_UP : EFFECT_CRITICAL_DAMAGE_UP;
    const InfoSkill* record = info->getInfoSkill(attack ? 4 : 5);
    const float time = record != nullptr ? record->getEffectTime(1) : 0.0f;
    for (Character* member : teamOf(myTeam)) {
        if (effectsIndexOf(*member) == kEffectsSpreadingHero) {
            // Its own running spread lasts longer instead of stacking.
            if (EffectSkill* own = findEffectBuffSkill(this, spread)) {
                own->time += time;
                continue;
            }
        }
        // Not forced, so each member's own state and resistance checks apply.
        member->addEffectSkill(this, spread, time, value, false);
    }
}

// A hidden node is passed over, so clearing the same effect twice runs endEffect once.
void Character::clearEffectSkill(EffectSkill* node, bool force) {
    if (node == nullptr || !node->isVisible() || (node->forced && !force)) return;
    endEffect(node);
}

void Character::clearEffectSkill() {
    // Uses an index and reads the size again at each step, because ending an effect can spread new
    // ones and change the list, which would break an iterator.
    for (std::size_t index = 0; index < effects.size(); ++index) clearEffectSkill(effects.at(index), true);
}

// Picks the nodes before ending them, since an ending can reorder the list. A null source matches
// each caster, and so does force; without force a named source takes only its own.
void Character::clearEffectSkill(E_CHARACTER_EFFECT effect, Character* source, bool force) {
    std::vector<platform::RefPtr<EffectSkill>> chosen;
    for (EffectSkill* one : effects) {
        if (!one->isActive() || one->effect != effect) continue;
        if (source == nullptr || force || one->caster.get() == source) chosen.emplace_back(one);
    }
    // A named source clears what it cast whatever its force.
    for (const platform::RefPtr<EffectSkill>& one : chosen) clearEffectSkill(one.get(), source != nullptr || force);
}

// Returns the first match. A null caster finds nothing, even where a node has no caster.
EffectSkill* Character::findEffectBuffSkill(Character* caster, E_CHARACTER_EFFECT effect) {
    for (EffectSkill* one : effects) {
        if (one->isActive() && one->effect == effect && isBuffEffect(effect) && caster != nullptr && one->caster.get() == caster)
            return one;
    }
    return nullptr;
}

EffectSkill* Character::findEffectDebuffSkill(Character* caster, E_CHARACTER_EFFECT effect) {
    for (EffectSkill* one : effects) {
        if (one->isActive() && one->effect == effect && isDebuffEffect(effect) && caster != nullptr && one->caster.get() == caster)
            return one;
    }
    return nullptr;
}

std::vector<EffectSkill*> Character::findEffectBuffSkill() {
    std::vector<EffectSkill*> found;
    for (EffectSkill* one : effects) {
        if (one->isActive() && isBuffEffect(one->effect)) found.push_back(one);
    }
    return found;
}

std::vector<EffectSkill*> Character::findEffectDebuffSkill() {
    std::vector<EffectSkill*> found;
    for (EffectSkill* one : effects) {
        if (one->isActive() && isDebuffEffect(one->effect)) found.push_back(one);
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
            // Fetched again for each attempt, so an effect already cleared cannot be drawn twice.
            const std::vector<EffectSkill*> list = find();
            if (list.empty()) continue;
            // Both bounds are inclusive, hence the minus 1; an empty list must not get here, as
            // its size minus 1 would wrap round.
            std::uniform_int_distribution<std::size_t> pick(0, list.size() - 1);
            holder.clearEffectSkill(list[pick(platform::Random::engine())], false);
        }
    } else if (count == 0) {
        for (EffectSkill* one : find()) {
            if (covered(one->effect)) holder.clearEffectSkill(one, false);
        }
    }
}

}  // namespace

void Character::clearEffectSkillBuff(int count) {
    // The kind range limits only the full clear with count 0. Random picks come from whatever
    // findEffectBuffSkill returns, and a negative count clears nothing.
    effectsClearSome(*this, count, [this] { return findEffectBuffSkill(); }, [](int kind) { return kind >= 101 && kind <= 138; });
    drawBuffText(Language::Lang("common_718"));
}

void Character::clearEffectSkillDebuff(int count) {
    // Leaving bleeding out likewise binds only the full cleanse, not the random picks. The text
    // shows even when nothing was cleared.
    effectsClearSome(*this, count, [this] { return findEffectDebuffSkill(); },
                     [](int kind) { return kind >= 201 && kind <= 224 && kind != EFFECT_BLEEDING; });
    drawBuffText(Language::Lang("common_841"));
}

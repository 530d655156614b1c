/*
 * Runs a support hero who heals one ally and spreads add-on effects drawn from data rows. Skill 2
 * puts its rows on enemies in range, and skill 3 puts its rows on the whole side. Each of the two
 * collects the kinds it has drawn, so that its passive, if it fires, draws other kinds on top.
 * Rows for allies renew a buff this hero has already given, while rows for enemies are added as
 * new effects.
 */
#include "battle/units/u148_toto.h"

#include "battle/active_skill.h"
#include "battle/effect_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/info_skill.h"

namespace {

constexpr auto kTotoShot = static_cast<ThrowObject::TYPE>(31);

}  // namespace

void U148_Toto::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    // The zero point means "not aimed yet" and keeps the passive of skill 2 from firing.
    skill2Pos = platform::Vec2(0.0f, 0.0f);
}

std::vector<std::string> U148_Toto::soundFiles() const {
    return soundsOf({"attack", "passive1", "passive2", "skill1", "skill2", "skill3"});
}

void U148_Toto::attack_Hit() {
    const platform::RefPtr<U148_Toto> self(this);
    skill_steps::projectile(*this, kTotoShot, getAttackEffectPosition() + platform::Vec2(0.0f, 23.0f), getActionTarget(),
                            "", "", [self](Character* arrived) {
                                // The target may die while the shot is in flight, so it is tested
                                // on arrival, and a dead one takes no attack.
                                if (skill_steps::alive(arrived)) self->defaultAttack(arrived, 0.0);
                            });
}

void U148_Toto::skill1_Hit(int n) {
    // Only the first ally of the list is healed. With an empty list nothing happens, and the
    // effect is not shown either.
    const Team allies = getLowHpAlly();
    if (allies.empty()) return;
    Character* ally = allies.front();
    ally->heal(this, n, getSkillDamage(n, ally, nullptr), false);
    skill_steps::effectNode(*this, n, getPosition() + platform::Vec2(0.0f, -15.0f), 0, "skill_1_effect");
}

platform::RefVector<InfoCharacterRandomSkill> U148_Toto::addOnsOf(int slot, const std::vector<int>& chosen) const {
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(slot) : nullptr;
    // A missing record or skill counts as kind 0, so callers simply loop over no rows.
    const int kind = skill != nullptr ? skill->getSkillAddon() : 0;
    if (kind == 0) return {};
    return getAddOnSkill(kind, chosen);
}

void U148_Toto::addOnEffect(Character* x, const InfoCharacterRandomSkill& row, int slot) {
    const int level = info != nullptr ? info->getSkillLevel(slot) : 0;
    // The value is the base plus the growth times the slot's level: base 10, growth 2 and level 3
    // give 16. Without a record the level is 0 and the base remains.
    const double value = static_cast<double>(row.getEffectValue()) +
                         static_cast<double>(row.getEffectValueAdd()) * static_cast<double>(level);
    x->addEffectSkill(this, static_cast<E_CHARACTER_EFFECT>(row.getEffect()),
                      static_cast<float>(row.getEffectContinue()), value, false);
}

void U148_Toto::refreshOrAddOn(Character* x, const InfoCharacterRandomSkill& row, int slot) {
    const auto kind = static_cast<E_CHARACTER_EFFECT>(row.getEffect());
    // The search is for a buff of this kind from this very hero, so one given by another hero does
    // not count. A renewed buff gets only its time back; its value stays as it was when first
    // given, even if the row would now give another.
    if (EffectSkill* carried = x->findEffectBuffSkill(this, kind)) {
        carried->setTime(static_cast<float>(row.getEffectContinue()));
        x->drawBuffText(GameManager::GetCharacterEffectName(row.getEffect()));
        return;
    }
    addOnEffect(x, row, slot);
}

void U148_Toto::skill2_Start(int n) {
    // The point is kept for the passive alone; the circle shown is the ally range around the hero.
    skill2Pos = skill_steps::targetPoint(*this);
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY);
}

void U148_Toto::skill2_Hit(int n) {
    const Team allies = getSkillRangeInAlly(n);
    for (Character* ally : allies) skill_steps::effect(*this, n, ally);
    const Team enemies = getSkillRangeInEnemy(n);
    std::vector<int> chosen;
    for (InfoCharacterRandomSkill* row : addOnsOf(n, {})) {
        // Noted even when no enemy is in range, as the passive's draw below must still skip this
        // kind.
        chosen.push_back(row->getEffect());
        for (Character* enemy : enemies) addOnEffect(enemy, *row, n);
    }
    // The point is tested first, so without one the passive is not even rolled.
    if (skill2Pos == platform::Vec2(0.0f, 0.0f) || !skill_steps::passiveProc(*this, 4)) return;
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, getPosition(), 0, "skill_2_passive"));
    skill_steps::passiveMarker(*this, n, 4, skill2Pos);
    // A fresh lookup after the passive's marker, separate from the list above. An enemy found in
    // both gets the rows of both draws.
    const Team struck = getSkillRangeInEnemy(n);
    for (InfoCharacterRandomSkill* row : addOnsOf(4, chosen)) {
        for (Character* enemy : struck) addOnEffect(enemy, *row, 4);
    }
}

void U148_Toto::skill3_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY); }

void U148_Toto::skill3_Hit(int n) {
    const Team allies = getSkillRangeInAlly(n);
    for (Character* ally : allies) skill_steps::effect(*this, n, ally);
    // The slot's own effect is bound to the range, but the drawn buffs go to the whole side.
    const Team side = teamOf(myTeam);
    std::vector<int> chosen;
    for (InfoCharacterRandomSkill* row : addOnsOf(n, {})) {
        chosen.push_back(row->getEffect());
        for (Character* ally : side) refreshOrAddOn(ally, *row, n);
    }
    if (!skill_steps::passiveProc(*this, 5)) return;
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, getPosition(), 0, "skill_3_passive"));
    // If the skill drew kinds 7 and 9, both are left out here, so the passive adds other buffs and
    // does not just renew those. Its values grow with the level of slot 5.
    for (InfoCharacterRandomSkill* row : addOnsOf(5, chosen)) {
        for (Character* ally : side) refreshOrAddOn(ally, *row, 5);
    }
}

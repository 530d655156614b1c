// Clearing an actor's summons: their removal, and the arena's reset between rounds.
#include "battle/character.h"
#include "battle/effect_skill.h"
#include "battle/hp_bar.h"
#include "battle/summon.h"

void Character::removeAllSummons() {
    // The list is walked as it stands; the battle's callback only drops its own references.
    const platform::RefVector<Character> leaving = summons;
    for (Character* summon : leaving) {
        if (supporter && removeSupporterSummonCallback) removeSupporterSummonCallback(summon);
        summon->stopAllActions();
        summon->removeCharacter();
        summon->removeAllChildren();
        summon->removeFromParent();
    }
    summons.clear();
}

void Character::resetCharacterInArena(float coolTimeFraction) {
    resetSkillCooltime(coolTimeFraction);
    const platform::RefVector<EffectSkill> nodes = effects;
    for (EffectSkill* node : nodes) clearEffectSkill(node, true);
    for (platform::RefVector<Character>& applied : skillEffectApplyCharacters) applied.clear();
    hideSkillEffAll();
    const platform::RefVector<Character> own = summons;
    for (Character* summon : own) {
        if (isActingState(summon->getState())) summon->resetCharacter();
        if (summon->hpBar) summon->hpBar->setVisible(false);
    }
}

void Character::forgetSummons() {
    for (Character* summon : summons) {
        if (auto* unit = dynamic_cast<Summon*>(summon)) unit->forget(this);
        else if (summon->summonOwner == this) summon->summonOwner = nullptr;
    }
}

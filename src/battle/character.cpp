#include "battle/character.h"

#include <algorithm>
#include <utility>

Character* Character::create(InfoCharacter* info) {
    auto* actor = new Character(info);
    if (!actor->init()) {
        delete actor;
        return nullptr;
    }
    actor->autorelease();
    return actor;
}

bool Character::isEffectSkill(int kind) const {
    return std::any_of(effects.begin(), effects.end(),
                       [kind](const ActiveEffect& one) { return one.kind == kind; });
}

std::vector<CombatActor::Effect> Character::findEffectSkill(int kind) const {
    std::vector<Effect> found;
    for (const ActiveEffect& one : effects) {
        if (one.kind == kind) found.push_back({one.caster, one.value});
    }
    return found;
}

void Character::addEffectSkill(int kind, const Character* caster, float value) {
    effects.push_back({kind, caster, value});
}

void Character::removeEffectSkill(int kind) {
    std::erase_if(effects, [kind](const ActiveEffect& one) { return one.kind == kind; });
}

float Character::getAllyPercentHP() const {
    float sum = 0.0f;
    int living = 0;
    for (const Character* member : myTeam) {
        if (member == nullptr || member->getPercentHP() <= 0.0f) continue;
        sum += member->getPercentHP();
        ++living;
    }
    return living > 0 ? sum / static_cast<float>(living) : 0.0f;
}

void Character::setTeams(std::vector<const Character*> team, std::vector<const Character*> pets,
                         std::vector<const Character*> zuvuvors) {
    myTeam = std::move(team);
    myPets = std::move(pets);
    myZuvuvors = std::move(zuvuvors);
}

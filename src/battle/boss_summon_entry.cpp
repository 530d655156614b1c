// The entry steps of a boss's summon, shared by new summons and a clone the boss revives.
#include "battle/boss.h"
#include "data/characters/info_character.h"

Character* Boss::bringInSummon(Character* summon, const platform::Vec2& at) {
    if (summon == nullptr) return nullptr;
    if (InfoCharacter* record = summon->getInfo(); record != nullptr && info != nullptr) {
        record->setLevel(info->getLevel());
        record->setEvolution(info->getEvolution());
        record->setReinforce(info->getReinforce());
    }
    summon->setPosition(at);
    summon->setVisible(true);
    summon->resetCharacter();
    summon->readyCharacter();
    summon->resumeCharacter();
    summon->startCharacter();
    return summon;
}

#include "battle/character.h"

Character* Character::create(InfoCharacter* info) {
    auto* actor = new Character(info);
    if (!actor->init()) {
        delete actor;
        return nullptr;
    }
    actor->autorelease();
    return actor;
}

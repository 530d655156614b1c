#include "battle/npc_fighters.h"

#include "battle/projectile_attack.h"
#include "battle/throw_object.h"

void NpcArcher::removeCharacter() {
    Character::removeCharacter();
    // Made for this actor alone, its record goes as it leaves the field.
    setInfo(nullptr);
}

void NpcArcher::attack_Hit() { throwBasicAttack(*this, ThrowObject::TYPE_ARROW); }

void NpcDealer::removeCharacter() {
    Character::removeCharacter();
    // Made for this actor alone, its record goes as it leaves the field.
    setInfo(nullptr);
}

void NpcDealer::attack_Hit() { defaultAttack(getActionTarget(), 0.0); }

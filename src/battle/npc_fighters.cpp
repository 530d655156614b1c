#include "battle/npc_fighters.h"

#include "battle/owned_record.h"
#include "battle/projectile_attack.h"
#include "battle/throw_object.h"

NpcArcher::~NpcArcher() { releaseOwnedRecord(info); }

void NpcArcher::removeCharacter() {
    Character::removeCharacter();
    releaseOwnedRecord(info);
}

void NpcArcher::attack_Hit() { throwBasicAttack(*this, ThrowObject::TYPE_ARROW); }

NpcDealer::~NpcDealer() { releaseOwnedRecord(info); }

void NpcDealer::removeCharacter() {
    Character::removeCharacter();
    releaseOwnedRecord(info);
}

void NpcDealer::attack_Hit() { defaultAttack(getActionTarget(), 0.0); }

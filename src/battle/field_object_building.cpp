// A building enemies attack: it shakes when hit and dies as any actor does.
#include "battle/field_object_parts.h"
#include "battle/field_objects.h"
#include "battle/owned_record.h"

Building::~Building() { releaseOwnedRecord(info); }

void Building::initCharacter(InfoCharacter* record) {
    Character::initCharacter(record);
    restPosition = field_object::restPositionOf(*this);
}

void Building::removeCharacter() {
    Character::removeCharacter();
    releaseOwnedRecord(info);
}

void Building::hit(Character* attacker, int skill, double damage, bool ignored, bool delayText, bool) {
    Character::hit(attacker, skill, damage, ignored, delayText, true);
    field_object::shake(*this, restPosition, attacker);
}

// A building enemies attack: it shakes when hit and dies as any actor does.
#include "battle/field_object_parts.h"
#include "battle/field_objects.h"

void Building::initCharacter(InfoCharacter* record) {
    Character::initCharacter(record);
    restPosition = field_object::restPositionOf(*this);
}

void Building::removeCharacter() {
    Character::removeCharacter();
    // Made for this actor alone, its record goes as it leaves the field.
    setInfo(nullptr);
}

void Building::hit(Character* attacker, int skill, double damage, bool ignored, bool delayText, bool) {
    Character::hit(attacker, skill, damage, ignored, delayText, true);
    field_object::shake(*this, restPosition, attacker);
}

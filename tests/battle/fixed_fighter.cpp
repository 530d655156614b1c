/*
 * Creates a FixedFighter and hands it to setUpCreated for its owner record, side and place.
 */
#include "fixed_fighter.h"

FixedFighter* FixedFighter::make(InfoCharacter* info, bool mine, PLACE place) {
    return static_cast<FixedFighter*>(setUpCreated(new FixedFighter, info, mine, place, false));
}

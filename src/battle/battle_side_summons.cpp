#include "battle/battle.h"
#include "battle/character.h"

void Battle::createSummonCharacters(const std::vector<Character*>& side) {
    // A copy: a summon may join the list it was made from.
    const Character::Team fighters = Character::teamOf(&side);
    for (Character* fighter : fighters) fighter->createSummonCharacter();
}

/*
 * Builds one aggro-table entry, filled in and autoreleased, for a caller that must retain it.
 */
#include "battle/info_aggro_data.h"

#include "battle/character.h"

InfoAggroData* InfoAggroData::create(Character* enemy, double aggro) {
    auto* made = new InfoAggroData;
    made->enemy = enemy;
    made->aggro = aggro;
    made->autorelease();
    return made;
}

InfoAggroData::~InfoAggroData() = default;

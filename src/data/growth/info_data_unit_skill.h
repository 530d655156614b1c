#pragma once
#include "data/growth/info_data_unit_level.h"

// What the hero skill level-up at its level costs: the same columns as a level cost.
class InfoDataUnitSkill : public InfoDataUnitLevel {};

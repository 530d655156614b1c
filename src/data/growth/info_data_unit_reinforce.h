#pragma once
#include "data/growth/info_data_unit_evolution.h"

// What reinforcing a hero from its level costs: pieces of each of the three material heroes, and
// gold, in the columns of an evolution cost.
class InfoDataUnitReinforce : public InfoDataUnitEvolution {};

#pragma once
#include <string>

// The summary lines of the dungeon family's tables, one per table, through the family's lookups.
// Empty when the table has no record.
namespace dungeon_samples {

std::string defense();
std::string defensePattern();
std::string pet();
std::string labStage();
std::string labBuff();
std::string gmRaid();
std::string towerLevel();
std::string towerStage();
std::string towerLineUp();
std::string towerBoss();
std::string tribeFloor();
std::string tribeEnemies();
std::string tribeRewards();
std::string tribe();
std::string park();
std::string creatureStage();
std::string boxRate();

}  // namespace dungeon_samples

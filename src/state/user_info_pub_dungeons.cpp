/*
 * Keeps the cleared stages as a list of chapter and stage pairs. A pair is looked up before it is
 * added, so clearing a stage twice stores it once.
 */
#include <algorithm>
#include <utility>

#include "state/user_info.h"

void UserInfo::setZuvuvorDungeonStageCleared(int chapter, int stageNum) {
    if (!isZuvuvorDungeonStageCleared(chapter, stageNum)) zuvuvorDungeonCleared.emplace_back(chapter, stageNum);
}

bool UserInfo::isZuvuvorDungeonStageCleared(int chapter, int stageNum) const {
    return std::find(zuvuvorDungeonCleared.begin(), zuvuvorDungeonCleared.end(), std::make_pair(chapter, stageNum)) !=
           zuvuvorDungeonCleared.end();
}

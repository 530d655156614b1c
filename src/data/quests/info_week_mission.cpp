/*
 * Computes a weekly mission's progress from the player's shared counter and translates its title
 * on each call.
 */
#include "data/quests/info_week_mission.h"

#include "data/game_manager.h"
#include "data/quests/quest_tables.h"
#include "toolkit/language.h"

float InfoWeekMission::getPercent() const {
    const int counter = GameManager::getInstance().quests().GetWeekMissionCounter(eventType);
    // A zero goal must not reach the division.
    if (counter == 0 || eventCount == 0) return 0.0f;
    // A counter of 6 against 4 gives 150.
    return static_cast<float>(counter) / static_cast<float>(eventCount) * 100.0f;
}

std::string InfoWeekMission::getName() const { return Language::Lang(titleKey.c_str()); }

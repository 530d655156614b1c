#pragma once
#include "data/game_manager.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_daily_type.h"
#include "data/quests/quest_tables.h"

namespace support {

// A daily quest of that index whose first target is far, so that every count it gets is kept.
inline InfoQuestDaily* addFarDailyQuest(int index) {
    auto* daily = new InfoQuestDaily();
    daily->setIdx(index);
    daily->setDailyType(static_cast<int>(TODO_QUEST_DAILY_TYPE::DAILY));
    QuestDailyLevel level;
    level.questCount = 100;
    daily->addLevel(level);
    GameManager::getInstance().quests().questDailyList.adopt(daily);
    return daily;
}

}  // namespace support

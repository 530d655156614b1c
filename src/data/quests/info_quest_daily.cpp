#include "data/quests/info_quest_daily.h"

#include <algorithm>
#include <utility>

void InfoQuestDaily::addLevel(QuestDailyLevel entry) {
    questType = entry.questType;
    levels.push_back(std::move(entry));
}

const QuestDailyLevel& InfoQuestDaily::currentLevel() {
    level = std::max(level, 1);
    // A record is made from a row, so it always holds a level; the empty one guards a record made
    // by hand.
    static const QuestDailyLevel kNone{};
    if (levels.empty()) return kNone;
    const std::size_t number = std::min(static_cast<std::size_t>(level), levels.size());
    return levels[number - 1];
}

/*
 * Works out the state, title and progress text of each row in the to-do list, for each period. A
 * row's kind leads to a content lock, the lock names a daily quest, and the quest with the period
 * gives progress and goal. setTodoState combines lock, world tile and quest into one stored
 * number, which the title and description then read without working it out again. The state must
 * therefore be refreshed before the texts are asked for, or they show an older one.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/dungeons/info_contaminated_lab.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kTodoRewardWaiting = 0;
constexpr int kTodoInProgress = 100;
constexpr int kTodoFinished = 300;
constexpr int kTodoTileNotCleared = 400;
constexpr int kTodoLocked = 500;
// The tile state of a cleared world-map tile.
constexpr int kTodoTileCleared = 2;
// The kind the list refreshes by itself and the HUD's refresh leaves out.
constexpr int kTodoSkippedKind = 8;

// Where the world tile of a row lies; a row without a tile reads None.
enum class TodoTile { None, ContaminatedLab, Tower, PetDungeon, RelicDefense, Fixed };

// One row of the fixed table. The defaults at the end let a row without a world tile give just its
// title key and quest.
struct TodoKind {
    // The title key; null where the title is the daily quest's step title.
    const char* nameKey;
    // The daily quest of the description when the lock names none.
    int descQuest;
    TodoTile tile = TodoTile::None;
    int tileX = 0;
    int tileY = 0;
};

// The position of a row is its kind, so rows must not be reordered or inserted in the middle: kind
// 0 is the contaminated lab and kind 34 the last row. A row left out at the end would compile as a
// null title with quest 0.
constexpr TodoKind kTodoKinds[UserInfo::kTodoEntries] = {
    {"common_1056", 1030, TodoTile::ContaminatedLab},
    {"common_281", 4},
    {"common_251", 6},
    {"common_1738", 1019},
    {"common_1186", 5},
    {"common_1755", 1018},
    {"common_1184", 3},
    {"common_342", 1029, TodoTile::Tower},
    {"common_343", 1005, TodoTile::Tower},
    {"common_999", 1002, TodoTile::PetDungeon},
    {"common_491", 1001, TodoTile::PetDungeon},
    {"common_1098", 1003, TodoTile::RelicDefense},
    {"common_2488", 1009, TodoTile::Fixed, 33, 18},
    {"common_1519", 1007},
    {"common_1300", 1014},
    {"common_2275", 1015},
    {"common_2761", 1031},
    {"common_2762", 1032},
    {"daily_quest_title_38", 1033},
    {"daily_quest_title_36", 1034},
    {"daily_quest_title_41", 1036},
    {nullptr, 2},
    {nullptr, 7},
    {nullptr, 8},
    {nullptr, 9},
    {nullptr, 10},
    {nullptr, 11},
    {nullptr, 12},
    {nullptr, 13},
    {nullptr, 14},
    {nullptr, 15},
    {nullptr, 16},
    {nullptr, 17},
    {nullptr, 18},
    {"common_3245", 1010, TodoTile::Fixed, 33, 19},
};

// The kind is not checked, so callers must keep it within 0..kTodoEntries-1.
const TodoKind& todoKind(int kind) { return kTodoKinds[static_cast<std::size_t>(kind)]; }

const InfoContentLock* todoLock(int kind) {
    return GameManager::getInstance().guide().GetInfoContentLock(GameManager::getTodoTypeToLockType(kind));
}

int todoLockQuest(const InfoContentLock* lock) { return lock != nullptr ? lock->getQuest_idx() : 0; }

InfoQuestDaily* todoQuest(int questIdx, int period) {
    // Index 0 means that no quest is named, so the table is not asked; the period picks which
    // daily quest list is searched.
    if (questIdx == 0) return nullptr;
    return GameManager::getInstance().quests().GetQuestDaily(questIdx, static_cast<TODO_QUEST_DAILY_TYPE>(period));
}

// The goal of the quest's current step; reading it settles a step below 1 at 1.
std::int64_t todoGoal(InfoQuestDaily& quest) { return quest.currentLevel().questCount; }

// True when the tile has a world-map record that is not cleared yet.
bool todoTileBlocks(const TodoKind& row) {
    // The row's own coordinates are used only for Fixed; the other tiles replace them with the
    // position their dungeon reports at the time of the call.
    int x = row.tileX;
    int y = row.tileY;
    switch (row.tile) {
        case TodoTile::None:
            return false;
        case TodoTile::ContaminatedLab:
            x = InfoContaminatedLab::GetX();
            y = InfoContaminatedLab::GetY();
            break;
        case TodoTile::Tower:
            x = InfoDungeonTower::GetX();
            y = InfoDungeonTower::GetY();
            break;
        case TodoTile::PetDungeon:
            x = InfoDungeonPet::GetX();
            y = InfoDungeonPet::GetY();
            break;
        case TodoTile::RelicDefense:
            x = InfoDungeonDefense::GetX();
            y = InfoDungeonDefense::GetY();
            break;
        case TodoTile::Fixed:
            break;
    }
    const InfoWorldMap* field = GameManager::getInstance().world().GetWorldMapInfo(x, y);
    // A position without a map record does not block, so the row stays usable.
    return field != nullptr && field->getState() != kTodoTileCleared;
}

std::string todoColour(int red, int green, int blue) { return ZubUtils::format("%03d%03d%03d", red, green, blue); }

std::string todoProgress(std::int64_t done, std::int64_t goal) {
    // A count of 3 for a goal of 5 shows 3 / 5. At or past the goal, the goal is printed twice in
    // the other colour, so 7 of 5 shows 5 / 5.
    if (done < goal) {
        return ZubUtils::format("[%s]%lld / %lld[-]", todoColour(247, 245, 235), static_cast<long long>(done),
                                static_cast<long long>(goal));
    }
    return ZubUtils::format("[%s]%lld / %lld[-]", todoColour(172, 244, 88), static_cast<long long>(goal),
                            static_cast<long long>(goal));
}

// The title of the quest's current step, the step clamped to the list.
std::string todoStepTitle(InfoQuestDaily* quest) { return quest != nullptr ? quest->currentLevel().title : ""; }

int todoStepNumber(InfoQuestDaily& quest) {
    // Called for its effect on the quest, with the result dropped: a step below 1 is first settled
    // at 1. The step after the last one is then shown as the last, so step 4 of 3 gives 3.
    quest.currentLevel();
    return std::min(quest.getLevel(), static_cast<int>(quest.getLevels().size()));
}

}  // namespace

void UserInfo::setTodoState(int kind, int period, bool /*flag*/) {
    const InfoContentLock* lock = todoLock(kind);
    const int questIdx = todoLockQuest(lock);
    int state = kTodoInProgress;
    // The lock is tested before the tile, so a row that fails both is stored as locked (500), not
    // as tile not cleared (400).
    if (!ContentLocks::CheckContentLock(lock)) {
        state = kTodoLocked;
    } else if (todoTileBlocks(todoKind(kind))) {
        state = kTodoTileNotCleared;
    }
    // Neither index is checked; period must be below kTodoTypes and kind below kTodoEntries.
    int& stored = todoState[static_cast<std::size_t>(period)][static_cast<std::size_t>(kind)];
    InfoQuestDaily* quest = todoQuest(questIdx, period);
    if ((quest != nullptr && quest->getCount() < todoGoal(*quest)) || state != kTodoInProgress) {
        stored = state;
        return;
    }
    // From here the row is open and no goal is pending. Without a quest in its lock it counts as
    // finished, while a named quest with no record for this period stays in progress.
    if (questIdx == 0) {
        state = kTodoFinished;
    } else if (quest == nullptr) {
        state = kTodoInProgress;
    } else {
        // The level passes the number of steps once the last one is done: with 3 steps, level 4 is
        // finished (300), while level 3 with its goal met still has a reward waiting (0).
        state = quest->getLevel() > static_cast<int>(quest->getLevels().size()) ? kTodoFinished : kTodoRewardWaiting;
    }
    todoOpen[static_cast<std::size_t>(period)][static_cast<std::size_t>(kind)] = false;
    stored = state;
}

// Returns the stored state number, not a yes or no; 0 is a real state, reward waiting, so the
// result must not be tested as a bool.
int UserInfo::isTodoState(int kind, int period) const {
    return todoState[static_cast<std::size_t>(period)][static_cast<std::size_t>(kind)];
}

bool UserInfo::isTodoComplete() {
    // Every row is refreshed before any flag is read, because setTodoState clears flags as it
    // goes. The answer is true as soon as one flag is still set.
    for (int kind = 0; kind < kTodoEntries; ++kind) {
        if (kind == kTodoSkippedKind) continue;
        for (int period = 0; period < kTodoTypes; ++period) setTodoState(kind, period, false);
    }
    for (int kind = 0; kind < kTodoEntries; ++kind) {
        if (kind == kTodoSkippedKind) continue;
        for (int period = 0; period < kTodoTypes; ++period) {
            if (todoOpen[static_cast<std::size_t>(period)][static_cast<std::size_t>(kind)]) return true;
        }
    }
    return false;
}

std::string UserInfo::getTodoName(int kind, int period) const {
    const int questIdx = todoLockQuest(todoLock(kind));
    InfoQuestDaily* quest = todoQuest(questIdx, period);
    // A locked row shows its plain title without a level, even if it has a quest.
    if (quest != nullptr && isTodoState(kind, period) != kTodoLocked) {
        const int step = todoStepNumber(*quest);
        return ZubUtils::format("Lv%d. %s", step, todoStepTitle(quest));
    }
    const char* key = todoKind(kind).nameKey;
    // Rows with a null key fall back to the quest's step title, which is empty when there is no
    // quest.
    return key != nullptr ? Language::Lang(key) : todoStepTitle(quest);
}

std::string UserInfo::getTodoDesc(int kind, int period) const {
    const InfoContentLock* lock = todoLock(kind);
    const int state = isTodoState(kind, period);
    InfoQuestDaily* quest = todoQuest(todoLockQuest(lock), period);
    if (quest != nullptr && state != kTodoLocked) return todoProgress(quest->getCount(), todoGoal(*quest));
    if (state == kTodoLocked) {
        // These three kinds show no text while locked, instead of the short lock message.
        if (kind == 14 || kind == 15 || kind == 20) return {};
        return GameManager::GetContentLockMsgShort(lock);
    }
    // Reached when the lock gives no quest and the row is not locked; the table's own quest then
    // supplies the numbers. If that is missing too, the text reads 0 / 0 in the colour of a met
    // goal.
    InfoQuestDaily* described = todoQuest(todoKind(kind).descQuest, period);
    if (described == nullptr) return todoProgress(0, 0);
    return todoProgress(described->getCount(), todoGoal(*described));
}

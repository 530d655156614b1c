/*
 * Decides which of the four mission tabs show a red dot and passes the combined result to the
 * HUD's bottom menu. setLayerMissionAlarms asks one helper for each tab behind a content lock,
 * then sets the dots from a single array. The achievement test reads the rows of the achievement
 * view, so it finds nothing before they are built; the other tests read the user's state.
 */
#include <algorithm>
#include <vector>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guild/guild_records.h"
#include "data/passes/info_chapter_pass_mission.h"
#include "data/passes/pass_tables.h"
#include "data/quests/info_achievement.h"
#include "data/quests/info_quest_normal.h"
#include "features/missions/cell_mission.h"
#include "features/missions/layer_mission.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"

namespace {

constexpr int kTownQuestAlarmLock = 4;
constexpr int kGuildQuestAlarmLock = 1;
constexpr int kAchievementAlarmLock = 40;

bool missionAlarmLockOpen(int lock) {
    return ContentLocks::CheckContentLock(GameManager::getInstance().guide().GetInfoContentLock(lock));
}

bool anyTownQuestComplete() {
    bool complete = false;
    // The loop does not stop at the first complete quest, because each quest in the list has to be
    // released here. A quest must not be used after its release.
    for (InfoQuestNormal* quest : UserInfo::getInstance().getQuestNormalList()) {
        complete = complete || quest->isMaxQuestCount();
        static_cast<platform::Ref*>(quest)->release();
    }
    return complete;
}

// A listed achievement whose current step is reached and not yet claimed.
bool anyAchievementReached(const std::vector<CellMission*>& rows) {
    for (CellMission* row : rows) {
        InfoAchievement* record = row->getAchievement();
        if (record == nullptr) continue;
        // Raises a level below 1 to 1 before it is compared.
        record->levelInForce();
        // With 3 steps, level 3 can still be claimed and level 4 is finished. The target is asked
        // for only while a step is left.
        if (record->getLevel() <= static_cast<int>(record->getLevels().size()) && record->getCount() >= record->getTarget())
            return true;
    }
    return false;
}

bool anyGuildQuestComplete() {
    for (InfoGuildQuest* quest : UserInfo::getInstance().guildQuests) {
        if (quest->isMaxQuestCount()) return true;
    }
    return false;
}

// A bought chapter pass with a mission of an earlier main quest whose reward is still waiting.
bool chapterPassRewardWaiting() {
    const UserInfo& user = UserInfo::getInstance();
    if (!user.getChapterPassBuy()) return false;
    const std::vector<int>& rewarded = user.chapterPassOrders;
    for (InfoChapterPassMission* mission :
         GameManager::getInstance().passes().GetInfoChapterMissionList(user.getChapterPassIdx())) {
        // The mission of the current main quest is not due yet: at main quest 20 a mission for
        // quest 19 counts, one for quest 20 does not.
        if (mission->getQuestIdx() >= user.mainQuestIdx) continue;
        if (std::find(rewarded.begin(), rewarded.end(), mission->getOrder()) == rewarded.end()) return true;
    }
    return false;
}

}  // namespace

void LayerMission::setLayerMissionAlarms() {
    ++alarmRefreshes;
    // Starts out all false, so a tab whose lock is closed stays dark.
    std::array<bool, kTabs> lit{};
    lit[MAIN_QUEST] = UserInfo::getInstance().isMaxMainQuestCount();
    if (missionAlarmLockOpen(kTownQuestAlarmLock)) lit[TOWN_QUEST] = anyTownQuestComplete();
    if (missionAlarmLockOpen(kAchievementAlarmLock)) lit[ACHIEVEMENT] = anyAchievementReached(achievementRows);
    if (missionAlarmLockOpen(kGuildQuestAlarmLock)) lit[GUILD_QUEST] = anyGuildQuestComplete();
    const bool anyLit = std::find(lit.begin(), lit.end(), true) != lit.end();
    // The chapter pass has no tab of its own, so it borrows the main quest's dot, and only when no
    // other dot is lit.
    if (!anyLit && chapterPassRewardWaiting()) lit[MAIN_QUEST] = true;
    for (int i = 0; i < kTabs; ++i) {
        if (platform::Sprite* dot = tabAlarms[slot(i)]) dot->setVisible(lit[slot(i)]);
    }
    // Searches the array again, because the chapter pass may have lit a dot after anyLit was
    // taken.
    if (GameSceneUI* hud = GameSceneUI::getInstance())
        hud->setBottomAlarm(static_cast<int>(E_MENU::MISSIONS), std::find(lit.begin(), lit.end(), true) != lit.end());
}

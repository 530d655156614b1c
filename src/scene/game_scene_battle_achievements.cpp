// What kills and battle rewards owe the progress counters: the three waiting lists of the main
// scene and the checks that turn them into counter calls.
#include <algorithm>

#include "battle/battle.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "scene/game_scene.h"

namespace {

// Compared with a kill's field type, while kLastBossKind further down is compared with what
// GameManager::GetUnitType returns. The two numberings are separate and must not be swapped.
constexpr int kLastBossField = 6;
constexpr int kOrdinaryField = 1;
constexpr int kLastBossKind = 2;
// Reward types are numbered apart from the town quest types they feed: reward type 2 counts under
// quest type 3, and reward type 3 under quest type 4.
constexpr int kHeroReward = 2;
constexpr int kItemReward = 3;

// Town quest types.
constexpr int kTownKill = 1;
constexpr int kTownLastBoss = 2;
constexpr int kTownHero = 3;
constexpr int kTownItem = 4;
// Main quest types.
constexpr int kMainKill = 3;
constexpr int kMainChance = 4;
constexpr int kMainHere = 5;
constexpr int kMainLastBoss = 6;
// Daily quest and achievement types.
constexpr int kDailyKill = 1;
constexpr int kDailyLastBoss = 3;
constexpr int kAchievementKill = 1;
constexpr int kAchievementLastBoss = 3;
// Must stay equal to the guild type that typesOfKind gives for kinds 1 and 2, because the cleared
// branch of battleAchievementsMonsterCheck recognises bosses by it.
constexpr int kGuildBossKill = 4;

// The types a unit kind counts under: the guild quest's, and the daily quest's which is also the
// pass mission's.
struct KindTypes {
    int guild;
    int dailyAndPass;
};

// Kinds 1 and 2 share one pair, so a last boss (kind 2) counts under guild type 4 and daily and
// pass type 104. Kind 3 and any unknown kind fall to the default, 3 and 103.
KindTypes typesOfKind(int unitKind) {
    switch (unitKind) {
        case 0:
            return {1, 101};
        case 1:
        case 2:
            return {4, 104};
        case 4:
            return {2, 102};
        default:
            return {3, 103};
    }
}

// An id without a monster record gives 0, and the kill is still listed and counted with that rid.
int ridOf(int monsterId) {
    const InfoMonster* monster = GameManager::getInstance().characters().GetMonsterInfo(monsterId);
    return monster != nullptr ? monster->getRid() : 0;
}

// Both keys must match, so one monster killed on two field types has two entries. The pointer goes
// into the vector and is good only until the list grows or is emptied.
StructMonsterKill* findKill(std::vector<StructMonsterKill>& list, int fieldType, int monsterId) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const StructMonsterKill& kill) {
        return kill.fieldType == fieldType && kill.monsterId == monsterId;
    });
    return found != list.end() ? &*found : nullptr;
}

}  // namespace

// Rewards merge by type and index: (3, 50, 2) followed by (3, 50, 1) leaves one entry with count
// 3. No counter is called until battleAchievementsRewardCheck.
void GameScene::battleAchievementsRewardSetting(int type, int index, int count) {
    const auto found = std::find_if(pendingRewards.begin(), pendingRewards.end(), [&](const StructReward& reward) {
        return reward.type == type && reward.index == index;
    });
    if (found != pendingRewards.end()) {
        found->count += count;
        return;
    }
    StructReward reward;
    reward.type = type;
    reward.index = index;
    reward.count = count;
    pendingRewards.push_back(reward);
}

// Only collects; battleAchievementsMonsterCheck counts the whole list later. The Sync variant
// keeps its own list and counts at each kill.
void GameScene::battleAchievementsMonsterSetting(int fieldType, int monsterId, int count) {
    if (StructMonsterKill* kill = findKill(pendingKills, fieldType, monsterId)) {
        // A last-boss floor has one boss: registering it again does not make more kills.
        if (fieldType != kLastBossField) kill->count += count;
        return;
    }
    pendingKills.push_back({monsterId, count, ridOf(monsterId), fieldType});
}

void GameScene::battleAchievementsMonsterSettingSync(int fieldType, int monsterId) {
    if (StructMonsterKill* kill = findKill(syncKills, fieldType, monsterId)) {
        // Returns before the check as well, so a last boss registered again raises no counter.
        if (fieldType == kLastBossField) return;
        ++kill->count;
        battleAchievementsMonsterCheckSync(*kill);
        return;
    }
    syncKills.push_back({monsterId, 1, ridOf(monsterId), fieldType});
    battleAchievementsMonsterCheckSync(syncKills.back());
}

// Takes the kill by value, so m, n and the rid stay as they were even if a counter changes
// syncKills. Here n is the running total including this kill, while most counters get a step of 1.
void GameScene::battleAchievementsMonsterCheckSync(StructMonsterKill kill) {
    if (kill.count == 0 || syncKills.empty()) return;
    const int m = kill.monsterId;
    const int n = kill.count;
    const int t = kill.fieldType;
    // The counters call back synchronously, so the flags are read right after the calls.
    bool questDone = false;
    bool otherDone = false;
    // Both callbacks write to locals of this function through references, so no counter may keep
    // one beyond this call.
    const CountDone questFlag = [&questDone] { questDone = true; };
    const CountDone otherFlag = [&otherDone] { otherDone = true; };
    if (t == kOrdinaryField) {
        addUserMainQuestCount(kMainChance, m, 1);
        addUserMainQuestCount(kMainHere, m, 1);
    }
    addUserQuestCount(kTownKill, m, 1, n, false, questFlag);
    addUserMainQuestCount(kMainKill, m, 1);
    addUserDailyQuestCount(kDailyKill, 1, otherFlag);
    addUserAchievementCount(kAchievementKill, 1, otherFlag);
    const int unitKind = GameManager::GetUnitType(t, m);
    const KindTypes types = typesOfKind(unitKind);
    addUserGuildQuestCount(types.guild, 1, otherFlag);
    addUserDailyQuestCount(types.dailyAndPass, 1, otherFlag);
    addUserPassQuestCount(types.dailyAndPass, 1, otherFlag);
    // The second argument depends on the condition: the monster id, the running total n or the
    // rid.
    checkPortraitCondition(10027, m, 0);
    checkPortraitCondition(10038, n, 0);
    checkPortraitCondition(146, n, 0);
    checkPortraitCondition(1003, n, 0);
    checkPortraitCondition(10011, kill.rid, 0);
    checkPortraitCondition(10013, kill.rid, 0);
    if (unitKind == kLastBossKind) {
        addUserQuestCount(kTownLastBoss, m, 1, n, true, questFlag);
        addUserMainQuestCount(kMainLastBoss, m, 1);
        addUserDailyQuestCount(kDailyLastBoss, 1, otherFlag);
        addUserAchievementCount(kAchievementLastBoss, 1, otherFlag);
        checkPortraitCondition(48, 0, 0);
        checkPortraitCondition(10010, 0, 0);
        checkPortraitCondition(10016, 0, 0);
    }
    // The town quest that completed has sent its count already.
    if (questDone) {
        // Restarts the running total. If the quest completes on the third kill, the entry drops
        // from 3 to 0, a fourth kill makes it 1, and battleAchievementsMonsterCheckAllSync then
        // sends 1 instead of 4. The entry is looked up again because kill is a copy.
        if (StructMonsterKill* entry = findKill(syncKills, t, m)) entry->count = 0;
    }
    // A completed daily quest or achievement wants its rewards' kills on the server now.
    if (otherDone && battle != nullptr) battle->sendAcquireTileRewardList();
}

// Counts each entry with its whole total n at once and passes empty callbacks, so a completion
// here triggers no reward send. A kill registered during the walk lands in the emptied list and
// waits for the next call.
void GameScene::battleAchievementsMonsterCheck(bool cleared) {
    // Counters do not register kills, but the list is taken first so that nothing run from a
    // counter can change it under the walk.
    const std::vector<StructMonsterKill> kills = std::move(pendingKills);
    pendingKills.clear();
    for (const StructMonsterKill& kill : kills) {
        const int m = kill.monsterId;
        const int n = kill.count;
        if (kill.fieldType == kOrdinaryField) {
            addUserMainQuestCount(kMainChance, m, n);
            addUserMainQuestCount(kMainHere, m, n);
        }
        addUserQuestCount(kTownKill, m, n, n, true, {});
        addUserMainQuestCount(kMainKill, m, n);
        addUserDailyQuestCount(kDailyKill, n, {});
        addUserAchievementCount(kAchievementKill, n, {});
        const int unitKind = GameManager::GetUnitType(kill.fieldType, m);
        const KindTypes types = typesOfKind(unitKind);
        addUserDailyQuestCount(types.dailyAndPass, n, {});
        addUserPassQuestCount(types.dailyAndPass, n, {});
        // With cleared set, only boss kills reach the guild quest: three kills of kind 0 add
        // nothing, three of kind 1 add 3 under type 4. Some portrait conditions below are skipped
        // too.
        if (!cleared) {
            addUserGuildQuestCount(types.guild, n, {});
        } else if (types.guild == kGuildBossKill) {
            addUserGuildQuestCount(kGuildBossKill, n, {});
        }
        checkPortraitCondition(10027, m, 0);
        checkPortraitCondition(10038, n, 0);
        checkPortraitCondition(146, n, 0);
        if (!cleared) {
            checkPortraitCondition(1003, n, 0);
            checkPortraitCondition(10011, kill.rid, 0);
            checkPortraitCondition(10013, kill.rid, 0);
        }
        if (unitKind == kLastBossKind) {
            // The last-boss counters get 1 whatever n is, unlike the kill counters above.
            addUserQuestCount(kTownLastBoss, m, 1, 1, true, {});
            addUserMainQuestCount(kMainLastBoss, m, 1);
            addUserDailyQuestCount(kDailyLastBoss, 1, {});
            addUserAchievementCount(kAchievementLastBoss, 1, {});
            if (!cleared) {
                checkPortraitCondition(48, 0, 0);
                checkPortraitCondition(10010, 0, 0);
                checkPortraitCondition(10016, 0, 0);
            }
        }
    }
}

void GameScene::battleAchievementsMonsterCheckAllSync() {
    const std::vector<StructMonsterKill> kills = std::move(syncKills);
    syncKills.clear();
    // The kills themselves were counted as they happened; only the server is told here.
    for (const StructMonsterKill& kill : kills) {
        // A count of 0 marks a kill whose town quest completed and was already sent, so sending it
        // again is avoided.
        if (kill.count != 0) addUserQuestCount(kTownKill, kill.monsterId, kill.count, kill.count, true, {});
    }
}

// Only hero and item rewards have a town quest type. Entries of other types are dropped here,
// since the list has already been emptied.
void GameScene::battleAchievementsRewardCheck() {
    const std::vector<StructReward> rewards = std::move(pendingRewards);
    pendingRewards.clear();
    for (const StructReward& reward : rewards) {
        if (reward.type == kHeroReward) {
            addUserQuestCount(kTownHero, reward.index, reward.count, reward.count, true, {});
        } else if (reward.type == kItemReward) {
            addUserQuestCount(kTownItem, reward.index, reward.count, reward.count, true, {});
        }
    }
}

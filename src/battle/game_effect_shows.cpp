// The result overlay's entry points: each stores its page's parameters, then queues its entry.
#include <utility>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/game_effect.h"
#include "data/characters/info_character.h"
#include "platform/scene/label.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

void GameEffect::showPopup(int type, std::function<void()> callback) { queueEntry(type, std::move(callback)); }

void GameEffect::showPopup(int type, const std::vector<StructReward>& rewards, std::function<void()> callback) {
    rewardList = rewards;
    queueEntry(type, std::move(callback));
}

void GameEffect::showPetDungeon(int type, std::function<void()> callback, int points, int eggIndex, int rewardCount,
                                bool newBest) {
    // queueEntry is handed only the type and the callback; the numbers travel in these members,
    // which hold one set at a time and are read back by drawPetDungeon.
    petPoint = points;
    petEggIndex = eggIndex;
    petRewardCount = rewardCount;
    resultFlag = newBest;
    queueEntry(type, std::move(callback));
}

// Rebuilds the boss's health before and after the hit from the first enemy in the battle, whose
// currentHP is taken as the health after the damage.
void GameEffect::showGuildRaid(int type, std::uint32_t damage, std::function<void()> callback) {
    Battle* battle = Battle::getInstance();
    const std::vector<Character*>* enemies = battle != nullptr ? &battle->enemyTeamList() : nullptr;
    if (enemies == nullptr || enemies->empty()) {
        // With no battle or no enemy the health and the name are blanked, so nothing from an
        // earlier raid stays. The damage is still stored and the page still queued.
        raidHpBefore = 0;
        raidHpAfter = 0;
        raidBossLabel->setString("");
    } else {
        Character* boss = enemies->front();
        const int character = boss->getInfo() != nullptr ? boss->getInfo()->getIdx() : 0;
        const bool odd = character % 2 != 0;
        // A boss with an odd index has one more full health bar counted on top. With 400 of 1000
        // left and a damage of 900, an odd boss goes from 2300 to 1400, an even one from 1300 to
        // 400. A boss without a record counts as even.
        raidHpAfter = boss->currentHP + (odd ? boss->getMaxHP() : 0);
        raidHpBefore = raidHpAfter + damage;
        // An odd boss on tile 3 gives the key str_guild_raid_boss_before3, an even one
        // str_guild_raid_boss_after3.
        const std::string key =
            ZubUtils::format("str_guild_raid_boss_%s%d", odd ? "before" : "after", battle->getGuildRaidTile());
        raidBossLabel->setString(Language::Lang(key.c_str()));
    }
    raidDamage = damage;
    queueEntry(type, std::move(callback));
}

void GameEffect::showBuffSelectPopup(int type, const std::vector<StructReward>& rewards, int value, double seconds,
                                     std::function<void()> callback) {
    buffSelectValue = value;
    buffSelectTime = seconds;
    rewardList = rewards;
    queueEntry(type, std::move(callback));
}

void GameEffect::showAncientBossPopup(int type, int level, std::int64_t hp, bool newBest,
                                      std::function<void()> callback) {
    // These members are shared between pages: showGuildRaid also writes raidHpAfter, and
    // showPetDungeon also writes resultFlag.
    pageValue = level;
    raidHpAfter = hp;
    resultFlag = newBest;
    queueEntry(type, std::move(callback));
}

void GameEffect::showHalloweenDungeonPopup(int type, int value, int value2, std::function<void()> callback) {
    pageValue = value;
    pageValue2 = value2;
    queueEntry(type, std::move(callback));
}

void GameEffect::showMirrorMapPopup(int type, const std::vector<StructReward>& rewards, std::function<void()> callback) {
    // A pending self-close of the last mirror page must not close this one.
    stopAllActions();
    rewardList = rewards;
    queueEntry(type, std::move(callback));
}

void GameEffect::showContaminatedLab(int type, double runTime, int bestStage, double bestTime,
                                     std::function<void()> callback) {
    labRunTime = runTime;
    const int reached = UserInfo::getInstance().getContaminatedLabStage();
    // Only a clear shows the stored stage itself; otherwise the page shows the one before it. A
    // stored stage of 7 gives 7 on LAB_CLEAR and 6 on another type.
    pageValue = type == LAB_CLEAR ? reached : reached - 1;
    labBestTime = bestTime;
    pageValue2 = bestStage;
    // Takes no arguments, so the lab values have to be in the members by now.
    writeLabTexts();
    queueEntry(type, std::move(callback));
}

void GameEffect::showMonPark(int type, int count1, int count2, int count3, int myTotemsLeft, int enemyTotemsDestroyed,
                             std::function<void()> callback) {
    // Has to come before drawNexusRows, which takes its two totem counts from the last two
    // entries.
    parkValues = {count1, count2, count3, myTotemsLeft, enemyTotemsDestroyed};
    drawNexusRows();
    queueEntry(type, std::move(callback));
}

void GameEffect::showGMRaid(int type, std::function<void()> callback) { queueEntry(type, std::move(callback)); }

#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "data/event_battles/e_mirror_level.h"
#include "data/tables/record_list.h"
#include "data/tables/table_set.h"

class InfoBuffSelect;
class InfoBuffSelectPattern;
class InfoBuffSelectReward;
class InfoEventAncientBoss;
class InfoEventAncientBossRank;
class InfoHalloweenDungeon;
class InfoHalloweenDungeonReward;
class InfoIndianaBuff;
class InfoIndianaMain;
class InfoIndianaRandom;
class InfoMirrorMap;
class InfoMirrorMapReward;
class InfoRuinsExpedition;

// The tables of the event battles, reached as GameManager::getInstance().eventBattles(): buff
// select, ancient boss, ruins expedition, Halloween dungeon, mirror map and Indiana.
class EventBattleTables {
public:
    // Whether the boss table has a record of that index; set by whoever holds the boss table.
    using BossKnown = std::function<bool(int idx)>;

    // What GetIndianaMainBossIdx answers when the stage has no boss to offer.
    static constexpr int kNoIndianaBoss = 100;

    explicit EventBattleTables(TableSet& set)
        : buffSelectList(set),
          buffSelectPatternList(set),
          buffSelectRewardList(set),
          ancientBossList(set),
          ancientBossRankList(set),
          ruinsExpeditionList(set),
          halloweenDungeonList(set),
          halloweenDungeonRewardList(set),
          mirrorMapList(set),
          mirrorMapRewardLists{RecordList<InfoMirrorMapReward>(set), RecordList<InfoMirrorMapReward>(set),
                               RecordList<InfoMirrorMapReward>(set), RecordList<InfoMirrorMapReward>(set)},
          indianaMainList(set),
          indianaRandomList(set),
          indianaBuffList(set) {}

    // Lookups hand out borrowed records, valid until their table is emptied; the first match in
    // file order wins. Lists are new vectors in file order and hold no references.
    InfoBuffSelect* GetInfoBuffSelect(int waveIdx) const;
    const RecordList<InfoBuffSelect>& GetInfoBuffSelect() const { return buffSelectList; }
    InfoBuffSelectPattern* GetInfoBuffSelectPattern(int waveIdx, int num) const;
    std::vector<InfoBuffSelectPattern*> GetInfoBuffSelectPattern(int waveIdx) const;
    const RecordList<InfoBuffSelectPattern>& GetInfoBuffSelectPattern() const {
        return buffSelectPatternList;
    }
    InfoBuffSelectReward* GetInfoBuffSelectReward(int idx) const;
    const RecordList<InfoBuffSelectReward>& GetInfoBuffSelectReward() const { return buffSelectRewardList; }

    InfoEventAncientBoss* GetInfoEventAncientBoss(int dLevel) const;
    const RecordList<InfoEventAncientBoss>& GetInfoEventAncientBoss() const { return ancientBossList; }
    // The highest dungeon level of the table; 0 when it is empty or holds no level above 0.
    int GetInfoEventAnicentBossMaxLevel() const;
    InfoEventAncientBossRank* GetInfoEventAncientBossRank(int idx) const;
    const RecordList<InfoEventAncientBossRank>& GetInfoEventAncientBossRank() const {
        return ancientBossRankList;
    }

    InfoRuinsExpedition* GetInfoRuinsExpedition(int idx) const;
    const RecordList<InfoRuinsExpedition>& GetInfoRuinsExpedition() const { return ruinsExpeditionList; }

    InfoHalloweenDungeon* GetInfoHalloweenDungeon(int idx, int wave) const;
    std::vector<InfoHalloweenDungeon*> GetVecInfoHalloweenDungeon(int idx) const;
    // The dungeon's highest wave number; 0 when it has no wave above 0. Clearing a lower wave is a
    // wave clear, clearing this one the dungeon clear.
    int GetHalloweenDungeonLastWave(int idx) const;
    // The record of that wave, the first in file order when two share it; null with no wave above 0.
    InfoHalloweenDungeon* GetLastWaveOfHalloweenDungeon(int idx) const;
    InfoHalloweenDungeonReward* GetInfoHalloweenDungeonReward(int idx) const;
    std::vector<InfoHalloweenDungeonReward*> GetInfoHalloweenDungeonReward() const;

    InfoMirrorMap* GetInfoMirrorMap(int x, int y) const;
    std::vector<InfoMirrorMap*> GetInfoMirrorMap() const;
    // Difficulties 0, 1 and 2 have their own lists; any other value is difficulty 3's.
    const RecordList<InfoMirrorMapReward>& GetInfoMirrorMapReward(MIRROR_LEVEL level) const {
        return mirrorMapRewardLists[mirrorRewardListOf(level)];
    }
    // Searches the difficulty's list only, so each difficulty may have a reward of that index.
    InfoMirrorMapReward* GetInfoMirrorMapReward(MIRROR_LEVEL level, int idx) const;

    InfoIndianaMain* GetInfoIndianaMain(int stageIdx) const;
    std::vector<InfoIndianaRandom*> GetInfoIndianaRandom(int stageIdx, int group) const;
    InfoIndianaRandom* GetInfoIndianaRandom(int stageIdx, int group, int tileNum) const;
    // The first of the stage's boss slots (monsters 6 to 10) that holds a boss of the boss table
    // other than `excludedBoss` (no boss is excluded while it is below 0); kNoIndianaBoss when no
    // slot does or the stage is unknown.
    int GetIndianaMainBossIdx(int stageIdx, int excludedBoss) const;

    // Unset, no boss is known. Answers the one it replaces.
    BossKnown SetBossKnown(BossKnown known) { return std::exchange(bossKnown, std::move(known)); }

    // The containers, for the table descriptors.
    RecordList<InfoBuffSelect> buffSelectList;
    RecordList<InfoBuffSelectPattern> buffSelectPatternList;
    RecordList<InfoBuffSelectReward> buffSelectRewardList;
    RecordList<InfoEventAncientBoss> ancientBossList;
    RecordList<InfoEventAncientBossRank> ancientBossRankList;
    RecordList<InfoRuinsExpedition> ruinsExpeditionList;
    RecordList<InfoHalloweenDungeon> halloweenDungeonList;
    RecordList<InfoHalloweenDungeonReward> halloweenDungeonRewardList;
    RecordList<InfoMirrorMap> mirrorMapList;
    // By difficulty: the list of a reward row's level.
    static std::size_t mirrorRewardListOf(int level) {
        return level >= 0 && level < kMirrorLevels ? static_cast<std::size_t>(level) : kMirrorLevels - 1;
    }
    std::array<RecordList<InfoMirrorMapReward>, kMirrorLevels> mirrorMapRewardLists;
    RecordList<InfoIndianaMain> indianaMainList;
    RecordList<InfoIndianaRandom> indianaRandomList;
    RecordList<InfoIndianaBuff> indianaBuffList;

private:
    BossKnown bossKnown;
};

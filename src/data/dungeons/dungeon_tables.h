#pragma once
#include "toolkit/hook_slots.h"
#include <functional>
#include <utility>
#include <vector>

#include "data/tables/record_list.h"
#include "data/tables/table_set.h"

class InfoContaminatedLab;
class InfoContaminatedLabBuff;
class InfoDungeonDefense;
class InfoDungeonDefensePattern;
class InfoDungeonPet;
class InfoDungeonTower;
class InfoDungeonTowerBoss;
class InfoDungeonTowerLevel;
class InfoDungeonTowerStage;
class InfoDungeonZuvuvor;
class InfoGMRaid;
class InfoTribe;
class InfoTribeTower;
class InfoTribeTowerEnemy;
class InfoTribeTowerReward;
class InfoZuvuvorBoxRate;
class InfoZuvuvorPark;
class WorldTables;

// The dungeon contents defined level by level or floor by floor: relic defense, pet dungeons, the
// contaminated lab, the GM raid, the dungeon tower, the tribe towers, the creature park and
// dungeon, and the creature box rates. Reached as GameManager::getInstance().dungeons().
//
// Lookups hand out borrowed records, valid until their table is emptied; list lookups hand out
// vectors in table order that hold no references. A `fallback` of true answers the table's last
// record when nothing matches (null on an empty table).
class DungeonTables {
public:
    // What the dungeon tables read of the player, set by the player state. Unset, the player's
    // tower level reads 0 and no creature dungeon stage is cleared.
    struct Player {
        std::function<int()> towerLevel;
        // Whether the player cleared that stage of that chapter, as the creature dungeon read
        // reply told.
        std::function<bool(int chapter, int stageNum)> creatureStageCleared;
    };

    explicit DungeonTables(TableSet& set)
        : defenseList(set),
          defensePatternList(set),
          petList(set),
          labStageList(set),
          labBuffList(set),
          gmRaidList(set),
          towerLevelList(set),
          towerStageList(set),
          towerBossList(set),
          towerList(set),
          tribeTowerList(set),
          tribeTowerEnemyList(set),
          tribeTowerRewardList(set),
          tribeList(set),
          parkList(set),
          zuvuvorDungeonList(set),
          boxRateList(set) {}

    const RecordList<InfoDungeonDefense>& GetDungeonDefenseInfo() const { return defenseList; }
    // Any level below 2 is looked up as level 1.
    InfoDungeonDefense* GetDungeonDefenseInfo(int idx, bool fallback) const;
    InfoDungeonDefensePattern* GetDungeonDefensePatternInfo(int idx, int wave, int num) const;
    std::vector<InfoDungeonDefensePattern*> GetDungeonDefensePatternInfo(int idx, int wave) const;
    const RecordList<InfoDungeonPet>& GetDungeonPetInfo() const { return petList; }
    InfoDungeonPet* GetDungeonPetInfo(int level, bool fallback) const;

    const RecordList<InfoContaminatedLab>& GetInfoContaminatedLab() const { return labStageList; }
    InfoContaminatedLab* GetInfoContaminatedLab(int stage) const;
    // Sorts the buff pool by weight, lightest first, and leaves it so. Main thread.
    const RecordList<InfoContaminatedLabBuff>& GetInfoContaminatedLabBuff();
    // Scans the pool in its current order, sorted once the whole pool was asked for.
    InfoContaminatedLabBuff* GetInfoContaminatedLabBuff(int buffIdx) const;
    // A buff drawn by weight from the sorted pool, null when it is empty. Main thread.
    InfoContaminatedLabBuff* GetInfoContaminatedLabBuffRandom();
    // The draw itself, with r from 0 up to 1: entry i when r lies between the sum of weights 0..i
    // and that of 1..i+1 (both ends included), the first such i; when none does, an entry chosen
    // uniformly with the shared engine.
    static InfoContaminatedLabBuff* ChooseLabBuff(const std::vector<InfoContaminatedLabBuff*>& sorted,
                                                  float r);
    // The first row of that day and stage.
    InfoGMRaid* GetInfoGMRaid(int day, int stage) const;
    const RecordList<InfoGMRaid>& GetInfoGMRaid() const { return gmRaidList; }

    const RecordList<InfoDungeonTowerLevel>& GetDungeonTowerLevel() const { return towerLevelList; }
    InfoDungeonTowerLevel* GetDungeonTowerLevel(int level, bool fallback) const;
    const RecordList<InfoDungeonTowerStage>& GetDungeonTowerStage() const { return towerStageList; }
    InfoDungeonTowerStage* GetDungeonTowerStage(int stageIdx, bool fallback) const;
    InfoDungeonTowerStage* GetDungeonTowerStage(int level, int floor, bool fallback) const;
    const RecordList<InfoDungeonTowerBoss>& GetDungeonTowerBoss() const { return towerBossList; }
    InfoDungeonTowerBoss* GetDungeonTowerBoss(int idx, bool fallback) const;
    const RecordList<InfoDungeonTower>& GetDungeonTowerInfo() const { return towerList; }
    InfoDungeonTower* GetDungeonTowerInfo(int idx, bool fallback) const;
    // The highest boss floor above floor 1 of the player's tower level. Without one, the floor of
    // the stage of index 0, or of the table's last stage; 0 on an empty table.
    int GetDungeonTowerMaxFloor() const;

    InfoTribeTower* GetInfoTribeTower(int tribe, int day, int floor) const;
    std::vector<InfoTribeTower*> GetInfoTribeTower(int tribe, int day) const;
    InfoTribeTowerEnemy* GetInfoTribeTowerEnemy(int idx) const;
    InfoTribeTowerReward* GetInfoTribeTowerReward(int idx) const;
    InfoTribe* GetInfoTribe(int tribe) const;
    // The tribe's resourceTimeType, 0 for a tribe not listed.
    int GetTribeAdsType(int tribe) const;
    // Whether some tribe's ads type is that resourceTimeType, compared in 8 bits.
    bool IsTribeAdsType(int kind) const;
    // The entry floors of tribes 1 to 11, in tribe order: each the first floor-1 row of its tribe
    // after the previous pick. The table lists its tribes in ascending order; a tribe missed there
    // ends the list.
    std::vector<InfoTribeTower*> GetTribeTowerEnterList() const;

    // The first stage of the chapter.
    InfoDungeonZuvuvor* GetInfoDungeonZuvuvor(int idx) const;
    InfoDungeonZuvuvor* GetInfoDungeonZuvuvor(int idx, int stageNum) const;
    std::vector<InfoDungeonZuvuvor*> GetInfoDungeonZuvuvorStageList(int idx) const;
    // The player's clear of the stage.
    bool IsCleared(const InfoDungeonZuvuvor& stage) const;
    const RecordList<InfoZuvuvorPark>& GetInfoZuvuvorPark() const { return parkList; }
    // Stages beyond the table play as its last one: always the last stage when none matches.
    InfoZuvuvorPark* GetInfoZuvuvorPark(int idx) const;
    const RecordList<InfoZuvuvorBoxRate>& GetInfoZuvuvorBoxRate() const { return boxRateList; }
    InfoZuvuvorBoxRate* GetInfoZuvuvorBoxRate(int idx) const;

    void SetPlayer(Player values) { player = std::move(values); }
    const Player& GetPlayer() const { return player; }
    void ListHooks(HookSlots& into) {
        addHookSlot(into, "DungeonTables", "player.towerLevel", player.towerLevel);
        addHookSlot(into, "DungeonTables", "player.creatureStageCleared", player.creatureStageCleared);
        static_assert(sizeof(Player) == 2 * sizeof(std::function<void()>), "a player entry is missing above");
    }

    // After a load that read "worldmap": the entrances of the contents with one world field each;
    // the last field of a kind in the map's order wins.
    void settleEntrances(const WorldTables& world) const;

    // The containers, for the table descriptors.
    RecordList<InfoDungeonDefense> defenseList;
    RecordList<InfoDungeonDefensePattern> defensePatternList;
    RecordList<InfoDungeonPet> petList;
    RecordList<InfoContaminatedLab> labStageList;
    RecordList<InfoContaminatedLabBuff> labBuffList;
    RecordList<InfoGMRaid> gmRaidList;
    RecordList<InfoDungeonTowerLevel> towerLevelList;
    RecordList<InfoDungeonTowerStage> towerStageList;
    RecordList<InfoDungeonTowerBoss> towerBossList;
    RecordList<InfoDungeonTower> towerList;
    RecordList<InfoTribeTower> tribeTowerList;
    RecordList<InfoTribeTowerEnemy> tribeTowerEnemyList;
    RecordList<InfoTribeTowerReward> tribeTowerRewardList;
    RecordList<InfoTribe> tribeList;
    RecordList<InfoZuvuvorPark> parkList;
    RecordList<InfoDungeonZuvuvor> zuvuvorDungeonList;
    RecordList<InfoZuvuvorBoxRate> boxRateList;

private:
    Player player;
};

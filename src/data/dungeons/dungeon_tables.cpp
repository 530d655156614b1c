/*
 * Answers lookups over the loaded dungeon tables and holds the few rules that go beyond a search:
 * the weighted lab buff draw, the highest tower boss floor, the tribe tower entry list and the
 * placing of world entrances. Most lookups scan a record list for the first match and hand back
 * its pointer, or null or the last record depending on the fallback. Player state comes in through
 * two optional hooks, which are tested before each call. Sorting the lab buffs reorders the shared
 * list, so it also changes the order later scans see.
 */
#include "data/dungeons/dungeon_tables.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include "data/dungeons/info_contaminated_lab.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "platform/core/random.h"

namespace {

// Turns the bool of the public lookups into the mode RecordList::find takes. Table refreshes pass
// false, since they need null for a key that is not loaded yet.
Fallback dungeonFallback(bool fallback) { return fallback ? Fallback::Last : Fallback::None; }

// World field kinds of the entrances.
constexpr int kTowerEntranceField = 7;
constexpr int kPetEntranceField = 10;
constexpr int kDefenseEntranceField = 13;
constexpr int kLabEntranceField = 15;

// The tribes that have a tower, and the wanted number at which the entry list stops.
constexpr int kFirstTowerTribe = 1;
constexpr int kLastTowerTribe = 11;
constexpr int kEnterListEnd = 13;

}  // namespace

InfoDungeonDefense* DungeonTables::GetDungeonDefenseInfo(int idx, bool fallback) const {
    const int level = std::max(idx, 1);
    return defenseList.find([level](const InfoDungeonDefense& one) { return one.getIdx() == level; },
                            dungeonFallback(fallback));
}

// All three values must match, as one defense level has several waves and one wave several
// numbered rows. The overload without num returns the whole wave, empty when there is none.
InfoDungeonDefensePattern* DungeonTables::GetDungeonDefensePatternInfo(int idx, int wave, int num) const {
    return defensePatternList.find([&](const InfoDungeonDefensePattern& row) {
        return row.getIdx() == idx && row.getWave() == wave && row.getNum() == num;
    });
}

std::vector<InfoDungeonDefensePattern*> DungeonTables::GetDungeonDefensePatternInfo(int idx, int wave) const {
    return defensePatternList.findAll(
        [&](const InfoDungeonDefensePattern& row) { return row.getIdx() == idx && row.getWave() == wave; });
}

InfoDungeonPet* DungeonTables::GetDungeonPetInfo(int level, bool fallback) const {
    return petList.find([level](const InfoDungeonPet& one) { return one.getLevel() == level; },
                        dungeonFallback(fallback));
}

InfoContaminatedLab* DungeonTables::GetInfoContaminatedLab(int stage) const {
    return labStageList.find([stage](const InfoContaminatedLab& one) { return one.getStage() == stage; });
}

// Sorts in place on every call and returns the member list itself, not a copy. The ascending order
// is what ChooseLabBuff expects of its input.
const RecordList<InfoContaminatedLabBuff>& DungeonTables::GetInfoContaminatedLabBuff() {
    labBuffList.sort([](const InfoContaminatedLabBuff& a, const InfoContaminatedLabBuff& b) {
        return a.getBuffProb() < b.getBuffProb();
    });
    return labBuffList;
}

InfoContaminatedLabBuff* DungeonTables::GetInfoContaminatedLabBuff(int buffIdx) const {
    return labBuffList.find(
        [buffIdx](const InfoContaminatedLabBuff& one) { return one.getBuffIdx() == buffIdx; });
}

InfoContaminatedLabBuff* DungeonTables::GetInfoContaminatedLabBuffRandom() {
    // rand() first, as the uniform pick after it draws from the other source.
    const float r = static_cast<float>(platform::Random::rand()) * 0x1p-31f;
    // The overload without arguments sorts the pool first, so the draw does not depend on an
    // earlier sort.
    return ChooseLabBuff(GetInfoContaminatedLabBuff().records(), r);
}

InfoContaminatedLabBuff* DungeonTables::ChooseLabBuff(const std::vector<InfoContaminatedLabBuff*>& sorted,
                                                      float r) {
    // Must come before the uniform pick: size() - 1 on an empty vector would wrap to the largest
    // size_t and the pick would index out of range.
    if (sorted.empty()) return nullptr;
    float low = 0.0f;
    float high = 0.0f;
    // Both bounds are running sums, shifted by one entry. With weights 0.1, 0.2, 0.3 and 0.4 the
    // ranges are 0.1 to 0.2, 0.3 to 0.5 and 0.6 to 0.9. So r = 0.4 gives the second entry, while r
    // = 0.25 falls between ranges and goes to the uniform pick. A pool of one entry skips the loop
    // and is picked uniformly.
    for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
        low += sorted[i]->getBuffProb();
        high += sorted[i + 1]->getBuffProb();
        if (low <= r && r <= high) return sorted[i];
    }
    std::uniform_int_distribution<std::size_t> pick(0, sorted.size() - 1);
    return sorted[pick(platform::Random::engine())];
}

InfoGMRaid* DungeonTables::GetInfoGMRaid(int day, int stage) const {
    return gmRaidList.find(
        [&](const InfoGMRaid& one) { return one.getDay() == day && one.getStage() == stage; });
}

InfoDungeonTowerLevel* DungeonTables::GetDungeonTowerLevel(int level, bool fallback) const {
    return towerLevelList.find([level](const InfoDungeonTowerLevel& one) { return one.getLevel() == level; },
                               dungeonFallback(fallback));
}

InfoDungeonTowerStage* DungeonTables::GetDungeonTowerStage(int stageIdx, bool fallback) const {
    return towerStageList.find(
        [stageIdx](const InfoDungeonTowerStage& one) { return one.getStageIdx() == stageIdx; },
        dungeonFallback(fallback));
}

// Pass all three arguments here. A call with two ints, such as (2, 5), selects the overload above,
// which reads 2 as a stage index and turns 5 into a fallback of true.
InfoDungeonTowerStage* DungeonTables::GetDungeonTowerStage(int level, int floor, bool fallback) const {
    return towerStageList.find(
        [&](const InfoDungeonTowerStage& one) { return one.getLevel() == level && one.getFloor() == floor; },
        dungeonFallback(fallback));
}

InfoDungeonTowerBoss* DungeonTables::GetDungeonTowerBoss(int idx, bool fallback) const {
    return towerBossList.find([idx](const InfoDungeonTowerBoss& one) { return one.getIdx() == idx; },
                              dungeonFallback(fallback));
}

InfoDungeonTower* DungeonTables::GetDungeonTowerInfo(int idx, bool fallback) const {
    return towerList.find([idx](const InfoDungeonTower& one) { return one.getIdx() == idx; },
                          dungeonFallback(fallback));
}

int DungeonTables::GetDungeonTowerMaxFloor() const {
    const int level = player.towerLevel ? player.towerLevel() : 0;
    // Starting at 1 with a strict comparison leaves a boss on floor 1 out, and stageIdx then stays
    // 0. With boss floors 5 and 10 on the player's level, the scan ends at 10 whatever the row
    // order.
    int best = 1;
    int stageIdx = 0;
    for (const InfoDungeonTowerStage* stage : towerStageList.records()) {
        if (stage->getLevel() == level && stage->isBossFloor() && stage->getFloor() > best) {
            best = stage->getFloor();
            stageIdx = stage->getStageIdx();
        }
    }
    // The result is read from the first row with this stage index, not from best, so stage indexes
    // need to be unique for the two to agree.
    const InfoDungeonTowerStage* top = GetDungeonTowerStage(stageIdx, true);
    return top != nullptr ? top->getFloor() : 0;
}

InfoTribeTower* DungeonTables::GetInfoTribeTower(int tribe, int day, int floor) const {
    return tribeTowerList.find([&](const InfoTribeTower& one) {
        return one.getEnterTribe() == tribe && one.getEnterDay() == day && one.getFloorIdx() == floor;
    });
}

std::vector<InfoTribeTower*> DungeonTables::GetInfoTribeTower(int tribe, int day) const {
    return tribeTowerList.findAll(
        [&](const InfoTribeTower& one) { return one.getEnterTribe() == tribe && one.getEnterDay() == day; });
}

InfoTribeTowerEnemy* DungeonTables::GetInfoTribeTowerEnemy(int idx) const {
    return tribeTowerEnemyList.find([idx](const InfoTribeTowerEnemy& one) { return one.getIdx() == idx; });
}

InfoTribeTowerReward* DungeonTables::GetInfoTribeTowerReward(int idx) const {
    return tribeTowerRewardList.find([idx](const InfoTribeTowerReward& one) { return one.getIdx() == idx; });
}

InfoTribe* DungeonTables::GetInfoTribe(int tribe) const {
    return tribeList.find([tribe](const InfoTribe& one) { return one.getTribe() == tribe; });
}

int DungeonTables::GetTribeAdsType(int tribe) const {
    const InfoTribe* found = GetInfoTribe(tribe);
    return found != nullptr ? found->getTribeAdsType() : 0;
}

bool DungeonTables::IsTribeAdsType(int kind) const {
    // Only the low 8 bits of kind count: 257 is compared as 1, and -1 as 255.
    const auto wanted = static_cast<std::uint8_t>(kind);
    return tribeList.find([wanted](const InfoTribe& one) { return one.getTribeAdsType() == wanted; }) !=
           nullptr;
}

std::vector<InfoTribeTower*> DungeonTables::GetTribeTowerEnterList() const {
    std::vector<InfoTribeTower*> entries;
    int wanted = kFirstTowerTribe;
    // A single pass in which each row is tested against one wanted tribe. Rows that do not match
    // leave wanted as it is, so further floors and days of a tribe already picked are passed over.
    for (InfoTribeTower* floor : tribeTowerList.records()) {
        if (wanted == kEnterListEnd) break;
        // Reached once tribe 11 is picked and wanted is 12: the next row raises it to 13 and the
        // row after that ends the loop. If the table runs out first, the result is the same.
        if (wanted < kFirstTowerTribe || wanted > kLastTowerTribe) {
            ++wanted;
        } else if (floor->getEnterTribe() == wanted && floor->getFloorIdx() == 1) {
            entries.push_back(floor);
            ++wanted;
        }
    }
    return entries;
}

InfoDungeonZuvuvor* DungeonTables::GetInfoDungeonZuvuvor(int idx) const {
    return zuvuvorDungeonList.find([idx](const InfoDungeonZuvuvor& one) { return one.getIdx() == idx; });
}

InfoDungeonZuvuvor* DungeonTables::GetInfoDungeonZuvuvor(int idx, int stageNum) const {
    return zuvuvorDungeonList.find(
        [&](const InfoDungeonZuvuvor& one) { return one.getIdx() == idx && one.getStageNum() == stageNum; });
}

std::vector<InfoDungeonZuvuvor*> DungeonTables::GetInfoDungeonZuvuvorStageList(int idx) const {
    return zuvuvorDungeonList.findAll([idx](const InfoDungeonZuvuvor& one) { return one.getIdx() == idx; });
}

bool DungeonTables::IsCleared(const InfoDungeonZuvuvor& stage) const {
    // An empty std::function throws when called, so the hook is tested first and an unset one
    // counts as not cleared.
    return player.creatureStageCleared && player.creatureStageCleared(stage.getIdx(), stage.getStageNum());
}

InfoZuvuvorPark* DungeonTables::GetInfoZuvuvorPark(int idx) const {
    return parkList.find([idx](const InfoZuvuvorPark& one) { return one.getIdx() == idx; }, Fallback::Last);
}

InfoZuvuvorBoxRate* DungeonTables::GetInfoZuvuvorBoxRate(int idx) const {
    return boxRateList.find([idx](const InfoZuvuvorBoxRate& one) { return one.getIdx() == idx; });
}

// Can be const because it changes no table here: the positions are set through static calls on the
// record classes and hold for the class, not for one record. A kind with no field in the map gets
// no call, so its position is left as it was.
void DungeonTables::settleEntrances(const WorldTables& world) const {
    for (const InfoWorldMap* field : world.GetWorldMapInfo().records()) {
        switch (field->getFieldType()) {
            case kTowerEntranceField:
                InfoDungeonTower::InitPosition(field->getX(), field->getY());
                break;
            case kPetEntranceField:
                InfoDungeonPet::InitPosition(field->getX(), field->getY());
                break;
            case kDefenseEntranceField:
                InfoDungeonDefense::InitPosition(field->getX(), field->getY());
                break;
            case kLabEntranceField:
                InfoContaminatedLab::InitPosition(field->getX(), field->getY());
                break;
            default:
                break;
        }
    }
}

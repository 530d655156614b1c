/*
 * Turns one record of each kind of dungeon table into a short line of sample text. A function
 * either looks its record up by a fixed key or takes the first one of a list, then formats a few
 * of its fields. When the record is not there the result is an empty string, so a caller can tell
 * that there is nothing to show. The functions don't depend on each other and can be called in any
 * order; they share only the game manager's dungeon tables, which they read in place.
 */
#include "dungeon_samples.h"

#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/game_manager.h"
#include "quoted_text.h"
#include "toolkit/zub_utils.h"

namespace {

DungeonTables& dungeonFamily() { return GameManager::getInstance().dungeons(); }

// The predicate accepts whatever record it is given, so the search ends at the first one. Which
// record that is depends on the list's own order. Callers must check for null before they use the
// result.
template <class Record>
const Record* firstDungeonRecord(const RecordList<Record>& list) {
    return list.find([](const Record&) { return true; });
}

}  // namespace

namespace dungeon_samples {

std::string defense() {
    const InfoDungeonDefense* level = dungeonFamily().GetDungeonDefenseInfo(1, true);
    if (level == nullptr) return {};
    // The argument 1 is the day that the text calls Monday, and getMonPattern below takes the same
    // one, so the two must change together.
    const std::vector<int> monday = level->getMonIndex(1);
    // A day without monsters prints 0 as its first monster instead of indexing an empty list. The
    // ratio is a fraction scaled for display, so 0.125 shows as 12.5%; its index 2 is the one
    // labelled grade 5.
    return ZubUtils::format(
        "level %d: monsters lv %d, tower hp %lld, Monday pattern %d first monster %d, grade 5 %.1f%%",
        level->getIdx(), level->getLevel(), static_cast<long long>(level->getTowerHp()),
        level->getMonPattern(1), monday.empty() ? 0 : monday[0], level->getRelicRatio(2) * 100.0f);
}

std::string defensePattern() {
    // The lookup gives all the spawns of pattern 1, wave 1. The list's size becomes the spawn
    // count and its front the example, which is why the empty case has to leave first.
    const std::vector<InfoDungeonDefensePattern*> wave = dungeonFamily().GetDungeonDefensePatternInfo(1, 1);
    if (wave.empty()) return {};
    const InfoDungeonDefensePattern* spawn = wave.front();
    return ZubUtils::format("pattern %d wave %d: %zu spawns, #%d slot %d at %d after %gs", spawn->getIdx(),
                            spawn->getWave(), wave.size(), spawn->getNum(), spawn->getMon(), spawn->getPos(),
                            spawn->getTime());
}

std::string pet() {
    const InfoDungeonPet* level = dungeonFamily().GetDungeonPetInfo(1, true);
    if (level == nullptr) return {};
    // The hp values are cast so that their type matches %lld.
    return ZubUtils::format("level %d: %d eggs of %lld hp, %d carrots of %lld hp", level->getLevel(),
                            level->getEggNumber(), static_cast<long long>(level->getEggHp()),
                            level->getCarrotNumber(), static_cast<long long>(level->getCarrotHp()));
}

std::string labStage() {
    const InfoContaminatedLab* stage = firstDungeonRecord(dungeonFamily().GetInfoContaminatedLab());
    if (stage == nullptr) return {};
    // Boss indexes start at 0, so index 3 is boss 4 in the text.
    return ZubUtils::format("stage %d: bosses lv %d, boss 4 hp %lld, virus %g", stage->getStage(),
                            stage->getLevel(), static_cast<long long>(stage->getBossHp(3)),
                            stage->getVirusDotPer());
}

std::string labBuff() {
    const InfoContaminatedLabBuff* buff = firstDungeonRecord(dungeonFamily().GetInfoContaminatedLabBuff());
    if (buff == nullptr) return {};
    // No weights are compared here: the word "lightest" holds as long as the list keeps its lowest
    // weight first. The number after "of" is how many buffs the list has, not a sum of weights.
    return ZubUtils::format("lightest buff %d: value %g, weight %g of %zu", buff->getBuffIdx(),
                            buff->getBuffVal(), buff->getBuffProb(), dungeonFamily().labBuffList.size());
}

std::string gmRaid() {
    // The two arguments are day 1 and stage 1, but the text prints the day and stage from the
    // record itself.
    const InfoGMRaid* stage = dungeonFamily().GetInfoGMRaid(1, 1);
    if (stage == nullptr) return {};
    return ZubUtils::format("day %d stage %d: boss lv %d hp %lld, %s and %s", stage->getDay(),
                            stage->getStage(), stage->getDefault_lv(), static_cast<long long>(stage->getHp()),
                            quotedText(stage->getFinal_class_idx1_name()),
                            quotedText(stage->getFinal_class_idx2_name()));
}

std::string towerLevel() {
    const InfoDungeonTowerLevel* level = dungeonFamily().GetDungeonTowerLevel(1, true);
    if (level == nullptr) return {};
    // Only the reward in slot 0 is shown, its type before the "x" and its count after it.
    return ZubUtils::format("level %d: daily %d x%d", level->getLevel(), level->getRewardType(0),
                            level->getRewardCount(0));
}

std::string towerStage() {
    const InfoDungeonTowerStage* floor = firstDungeonRecord(dungeonFamily().GetDungeonTowerStage());
    if (floor == nullptr) return {};
    // The kind of floor decides how the stage index is labelled: index 12 reads "boss 12" on a
    // boss floor and "line-up 12" on any other.
    return ZubUtils::format("level %d floor %d: %s %d, %ds", floor->getLevel(), floor->getFloor(),
                            floor->isBossFloor() ? "boss" : "line-up", floor->getStageIdx(),
                            floor->getLimitTime());
}

std::string towerLineUp() {
    const InfoDungeonTower* lineUp = firstDungeonRecord(dungeonFamily().GetDungeonTowerInfo());
    if (lineUp == nullptr) return {};
    // The total is a constant of the record type, so it is the same for every line-up; the hero
    // and level come from slot 0.
    return ZubUtils::format("line-up %d: hero %d lv %d first of %d", lineUp->getIdx(), lineUp->getUnitIdx(0),
                            lineUp->getUnitLevel(0), InfoDungeonTower::kUnits);
}

std::string towerBoss() {
    const InfoDungeonTowerBoss* boss = firstDungeonRecord(dungeonFamily().GetDungeonTowerBoss());
    if (boss == nullptr) return {};
    // The hp figure is a multiplier, so 1.5 prints as "hp x1.5".
    return ZubUtils::format("boss %d: character %d lv %d, size %g, hp x%g", boss->getIdx(), boss->getCIdx(),
                            boss->getCLv(), boss->getCSize(), boss->getCHpProb());
}

std::string tribeFloor() {
    const std::vector<InfoTribeTower*> entries = dungeonFamily().GetTribeTowerEnterList();
    if (entries.empty()) return {};
    const InfoTribeTower* floor = entries.front();
    // The enemy and reward numbers are printed as plain indexes and not followed. tribeEnemies()
    // and tribeRewards() take the first record of their own lists, so their samples may belong to
    // another floor.
    return ZubUtils::format("%zu tribe towers; tribe %d day %d floor %d: enemies %d, rewards %d",
                            entries.size(), floor->getEnterTribe(), floor->getEnterDay(),
                            floor->getFloorIdx(), floor->getEnemyIdx(), floor->getRewardIdx());
}

std::string tribeEnemies() {
    const InfoTribeTowerEnemy* group = firstDungeonRecord(dungeonFamily().tribeTowerEnemyList);
    if (group == nullptr) return {};
    return ZubUtils::format("group %d lv %d: %d x%d", group->getIdx(), group->getLevel(),
                            group->getMonster(0), group->getMonsterCount(0));
}

std::string tribeRewards() {
    const InfoTribeTowerReward* reward = firstDungeonRecord(dungeonFamily().tribeTowerRewardList);
    if (reward == nullptr) return {};
    return ZubUtils::format("rewards %d: %d x%d", reward->getIdx(), reward->getRewardType(0),
                            reward->getRewardCount(0));
}

std::string tribe() {
    const InfoTribe* first = dungeonFamily().GetInfoTribe(1);
    if (first == nullptr) return {};
    // The ads timer is looked up by tribe number and not read from the record. Both lookups must
    // use the same number, or the line would mix two tribes.
    return ZubUtils::format("tribe %d: ads timer %d", first->getTribe(), dungeonFamily().GetTribeAdsType(1));
}

std::string park() {
    const InfoZuvuvorPark* stage = dungeonFamily().GetInfoZuvuvorPark(1);
    if (stage == nullptr) return {};
    // Wave and rarity both count from 0 in the call and from 1 in the text. The high tier chance
    // is a fraction, so 0.25 prints as 25.0%.
    return ZubUtils::format("stage %d: lv %d, %d cycles, wave 1 brings %d of rarity 1, high tier %.1f%%",
                            stage->getIdx(), stage->getLevel(), stage->getPage(), stage->getWaveCount(0, 0),
                            stage->getPerHigh() * 100.0f);
}

std::string creatureStage() {
    const InfoDungeonZuvuvor* stage = dungeonFamily().GetInfoDungeonZuvuvor(1);
    if (stage == nullptr) return {};
    // The stage count is looked up with the record's own index, so it stays with the chapter that
    // the line names even if the key above changes.
    return ZubUtils::format("chapter %d: %zu stages, stage %d lv %d, first reward %d x%d", stage->getIdx(),
                            dungeonFamily().GetInfoDungeonZuvuvorStageList(stage->getIdx()).size(),
                            stage->getStageNum(), stage->getLevel(), stage->getFirstRewardType(0),
                            stage->getFirstRewardCount(0));
}

std::string boxRate() {
    const InfoZuvuvorBoxRate* box = firstDungeonRecord(dungeonFamily().GetInfoZuvuvorBoxRate());
    if (box == nullptr) return {};
    // Grades are the index plus one here, so indexes 0 and 4 are grades 1 and 5, unlike the relic
    // ratios in defense(). A stored 0.025 prints as 2.5%.
    return ZubUtils::format("box %d %s: grade 1 %.1f%%, grade 5 %.1f%%", box->getIdx(),
                            quotedText(box->getName()), box->getPer(0) * 100.0f, box->getPer(4) * 100.0f);
}

}  // namespace dungeon_samples

/*
 * Answers questions about the event battle tables by testing the records of a list one after
 * another, with no separate index to keep in step. A single lookup gives null when nothing
 * matches. Some answers build on others: the last wave's number comes from its record, which is
 * picked from the dungeon's waves, and the boss choice starts with the stage lookup and then asks
 * the installed boss test. Table loading uses several of these lookups to find the record a row
 * rewrites, so a changed match also changes what a refresh overwrites.
 */
#include "data/event_battles/event_battle_tables.h"

#include "data/event_battles/info_buff_select.h"
#include "data/event_battles/info_buff_select_pattern.h"
#include "data/event_battles/info_buff_select_reward.h"
#include "data/event_battles/info_event_ancient_boss.h"
#include "data/event_battles/info_event_ancient_boss_rank.h"
#include "data/event_battles/info_halloween_dungeon.h"
#include "data/event_battles/info_halloween_dungeon_reward.h"
#include "data/event_battles/info_indiana_buff.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/event_battles/info_mirror_map_reward.h"
#include "data/event_battles/info_ruins_expedition.h"

InfoBuffSelect* EventBattleTables::GetInfoBuffSelect(int waveIdx) const {
    return buffSelectList.find(
        [waveIdx](const InfoBuffSelect& wave) { return wave.getWaveIdx() == waveIdx; });
}

InfoBuffSelectPattern* EventBattleTables::GetInfoBuffSelectPattern(int waveIdx, int num) const {
    // Both parts must match: number 1 of wave 3 and number 1 of wave 4 are different spawns.
    return buffSelectPatternList.find([waveIdx, num](const InfoBuffSelectPattern& spawn) {
        return spawn.getWaveIdx() == waveIdx && spawn.getNum() == num;
    });
}

std::vector<InfoBuffSelectPattern*> EventBattleTables::GetInfoBuffSelectPattern(int waveIdx) const {
    return buffSelectPatternList.findAll(
        [waveIdx](const InfoBuffSelectPattern& spawn) { return spawn.getWaveIdx() == waveIdx; });
}

InfoBuffSelectReward* EventBattleTables::GetInfoBuffSelectReward(int idx) const {
    return buffSelectRewardList.find(
        [idx](const InfoBuffSelectReward& tier) { return tier.getIdx() == idx; });
}

InfoEventAncientBoss* EventBattleTables::GetInfoEventAncientBoss(int dLevel) const {
    return ancientBossList.find(
        [dLevel](const InfoEventAncientBoss& level) { return level.getDLevel() == dLevel; });
}

int EventBattleTables::GetInfoEventAnicentBossMaxLevel() const {
    int best = 0;
    // The whole list is walked because nothing here relies on rows being sorted: levels 3, 9, 5
    // answer 9.
    for (const InfoEventAncientBoss* level : ancientBossList.records()) {
        if (level->getDLevel() > best) best = level->getDLevel();
    }
    return best;
}

InfoEventAncientBossRank* EventBattleTables::GetInfoEventAncientBossRank(int idx) const {
    return ancientBossRankList.find(
        [idx](const InfoEventAncientBossRank& tier) { return tier.getIdx() == idx; });
}

InfoRuinsExpedition* EventBattleTables::GetInfoRuinsExpedition(int idx) const {
    return ruinsExpeditionList.find(
        [idx](const InfoRuinsExpedition& plate) { return plate.getIdx() == idx; });
}

InfoHalloweenDungeon* EventBattleTables::GetInfoHalloweenDungeon(int idx, int wave) const {
    // The index alone is shared by all waves of a dungeon, so the wave has to match too.
    return halloweenDungeonList.find([idx, wave](const InfoHalloweenDungeon& record) {
        return record.getIdx() == idx && record.getWave() == wave;
    });
}

std::vector<InfoHalloweenDungeon*> EventBattleTables::GetVecInfoHalloweenDungeon(int idx) const {
    return halloweenDungeonList.findAll(
        [idx](const InfoHalloweenDungeon& record) { return record.getIdx() == idx; });
}

int EventBattleTables::GetHalloweenDungeonLastWave(int idx) const {
    // Number and record come from the same search and so cannot disagree; a null record becomes 0.
    const InfoHalloweenDungeon* last = GetLastWaveOfHalloweenDungeon(idx);
    return last != nullptr ? last->getWave() : 0;
}

InfoHalloweenDungeon* EventBattleTables::GetLastWaveOfHalloweenDungeon(int idx) const {
    InfoHalloweenDungeon* last = nullptr;
    int best = 0;
    for (InfoHalloweenDungeon* record : GetVecInfoHalloweenDungeon(idx)) {
        // The strict comparison keeps the earlier of two equal waves and passes over waves of 0 or
        // below. Waves 2, 4, 4, 1 give the first 4; with >= the second would win.
        if (record->getWave() > best) {
            best = record->getWave();
            last = record;
        }
    }
    return last;
}

InfoHalloweenDungeonReward* EventBattleTables::GetInfoHalloweenDungeonReward(int idx) const {
    return halloweenDungeonRewardList.find(
        [idx](const InfoHalloweenDungeonReward& reward) { return reward.getIdx() == idx; });
}

std::vector<InfoHalloweenDungeonReward*> EventBattleTables::GetInfoHalloweenDungeonReward() const {
    return halloweenDungeonRewardList.records();
}

InfoMirrorMap* EventBattleTables::GetInfoMirrorMap(int x, int y) const {
    return mirrorMapList.find(
        [x, y](const InfoMirrorMap& tile) { return tile.getX() == x && tile.getY() == y; });
}

std::vector<InfoMirrorMap*> EventBattleTables::GetInfoMirrorMap() const { return mirrorMapList.records(); }

InfoMirrorMapReward* EventBattleTables::GetInfoMirrorMapReward(MIRROR_LEVEL level, int idx) const {
    // The level is first mapped to a list, so a level of 7 or -1 searches the last list, the same
    // one in which the table descriptor stores such a row.
    return GetInfoMirrorMapReward(level).find(
        [idx](const InfoMirrorMapReward& reward) { return reward.getIdx() == idx; });
}

InfoIndianaMain* EventBattleTables::GetInfoIndianaMain(int stageIdx) const {
    return indianaMainList.find(
        [stageIdx](const InfoIndianaMain& stage) { return stage.getStageIdx() == stageIdx; });
}

std::vector<InfoIndianaRandom*> EventBattleTables::GetInfoIndianaRandom(int stageIdx, int group) const {
    // Several tiles share a stage and group; the vector is empty when none matches.
    return indianaRandomList.findAll([stageIdx, group](const InfoIndianaRandom& tile) {
        return tile.getStageIdx() == stageIdx && tile.getGroup() == group;
    });
}

InfoIndianaRandom* EventBattleTables::GetInfoIndianaRandom(int stageIdx, int group, int tileNum) const {
    return indianaRandomList.find([stageIdx, group, tileNum](const InfoIndianaRandom& tile) {
        return tile.getStageIdx() == stageIdx && tile.getGroup() == group && tile.getTileNum() == tileNum;
    });
}

int EventBattleTables::GetIndianaMainBossIdx(int stageIdx, int excludedBoss) const {
    const InfoIndianaMain* stage = GetInfoIndianaMain(stageIdx);
    // Calling an empty std::function throws, so an unset boss test has to end the search before
    // the loop.
    if (stage == nullptr || !bossKnown) return kNoIndianaBoss;
    // Slots are tried in rising order, so the lowest one that fits wins.
    for (int slot = InfoIndianaMain::kFirstBossSlot; slot <= InfoIndianaMain::kMonsters; ++slot) {
        const int boss = stage->getMonster(slot);
        // An index below 1 counts as an empty slot. With slots 0, 12, 15 and 12 excluded, the
        // first two are skipped and 15 is tried. An excludedBoss of 0 passes the sign test but
        // excludes nothing, as a 0 slot is already skipped.
        if (boss < 1 || (excludedBoss >= 0 && boss == excludedBoss)) continue;
        // A boss the test does not know does not end the search; the next slot gets its turn.
        if (bossKnown(boss)) return boss;
    }
    return kNoIndianaBoss;
}

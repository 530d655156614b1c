/*
 * Implements the lookups over the pub tables that the loaders in the other pub sources fill.
 * Nearly all of them pass a predicate to a RecordList: find for one record, findAll for every
 * match. The exceptions are the highest stage, which relies on row order, the tile lookup, which
 * searches inside groups, and the buff list, which retains what it returns. The methods are const,
 * yet the records they hand out are mutable and belong to the tables.
 */
#include "data/pub/pub_tables.h"

#include <limits>

#include "data/pub/info_pub.h"
#include "data/pub/info_pub_buff_exchange.h"
#include "data/pub/info_pub_contribute.h"
#include "data/pub/info_pub_dungeon.h"
#include "data/pub/info_pub_dungeon_buff.h"
#include "data/pub/info_pub_dungeon_monster.h"
#include "data/pub/info_pub_dungeon_reward.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/pub/info_pub_dungeon_tile_group.h"
#include "data/pub/info_pub_equipment.h"
#include "data/pub/info_pub_equipment_exchange_time.h"
#include "data/pub/info_pub_guest.h"
#include "data/pub/info_pub_guest_quest.h"
#include "data/pub/info_pub_hero_exchange.h"
#include "data/pub/info_pub_object.h"

InfoPub* PubTables::GetInfoPub(int level) const {
    return pubList.find([level](const InfoPub& record) { return record.getLevel() == level; });
}

InfoPub* PubTables::GetNextInfoPub(int level) const {
    // At the largest int, level + 1 would overflow, which is undefined for signed numbers, so that
    // case ends before the addition. Any other level, say 4, becomes a plain lookup of 5.
    return level < std::numeric_limits<int>::max() ? GetInfoPub(level + 1) : nullptr;
}

// Also serves the contribution table's loader, which calls it to find the record a refreshed row
// should rewrite; changing the match changes what a reload treats as the same item.
InfoPubContribute* PubTables::GetInfoPubContribute(int itemType, int itemIdx) const {
    return pubContributeList.find([itemType, itemIdx](const InfoPubContribute& record) {
        // The record's index is compared as unsigned, so the int argument is converted explicitly;
        // an argument of -1 therefore matches a stored 4294967295.
        return record.getItemType() == itemType && record.getItemIdx() == static_cast<unsigned int>(itemIdx);
    });
}

InfoPubHeroExchange* PubTables::GetInfoPubHeroExchange(int level) const {
    return pubHeroExchangeList.find(
        [level](const InfoPubHeroExchange& record) { return record.getLevel() == level; });
}

InfoPubEquipment* PubTables::GetInfoPubEquipment(int idx) const {
    return pubEquipmentList.find([idx](const InfoPubEquipment& record) { return record.getIdx() == idx; });
}

InfoPubEquipmentExchangeTime* PubTables::GetInfoPubEquipmentExchangeTime(int level) const {
    return pubEquipmentExchangeTimeList.find(
        [level](const InfoPubEquipmentExchangeTime& record) { return record.getlevel() == level; });
}

InfoPubBuffExchange* PubTables::GetInfoPubBuffExchange(int level) const {
    return pubBuffExchangeList.find(
        [level](const InfoPubBuffExchange& record) { return record.getlevel() == level; });
}

// The guest loader uses this pair of type and index to recognise a record it already has, so both
// must stay part of the match.
InfoPubGuest* PubTables::GetInfoPubGuest(int npcType, int npcIdx) const {
    return pubGuestList.find([npcType, npcIdx](const InfoPubGuest& record) {
        return record.getNpcType() == npcType && record.getNpcIdx() == npcIdx;
    });
}

// One NPC type can cover several guests, hence a vector; the caller gets a new one, but the
// pointers in it are still borrowed.
std::vector<InfoPubGuest*> PubTables::GetInfoPubGuest(int npcType) const {
    return pubGuestList.findAll(
        [npcType](const InfoPubGuest& record) { return record.getNpcType() == npcType; });
}

InfoPubGuestQuest* PubTables::GetInfoPubGuestQuest(int idx) const {
    return pubGuestQuestList.find([idx](const InfoPubGuestQuest& record) { return record.getIdx() == idx; });
}

std::vector<InfoPubObject*> PubTables::GetInfoPubObject(int level) const {
    return pubObjectList.findAll([level](const InfoPubObject& record) { return record.getPubLV() == level; });
}

// Narrows the level's NPCs to one type; if two rows share level and type, only the first is
// reachable here, while the overload above returns both.
InfoPubObject* PubTables::GetInfoPubObject(int level, int npcType) const {
    return pubObjectList.find([level, npcType](const InfoPubObject& record) {
        return record.getPubLV() == level && record.getNpcType() == npcType;
    });
}

std::vector<InfoPubDungeon*> PubTables::getInfoPubDungeon(int idx) const {
    return pubDungeonList.findAll([idx](const InfoPubDungeon& record) { return record.getIdx() == idx; });
}

// Stage and floor number are both needed, since idx repeats on each floor of a stage.
InfoPubDungeon* PubTables::getInfoPubDungeon(int idx, int num) const {
    return pubDungeonList.find([idx, num](const InfoPubDungeon& record) {
        return record.getIdx() == idx && record.getNum() == num;
    });
}

int PubTables::GetInfoPubDungeonMaxStage() const {
    const std::vector<InfoPubDungeon*> floors = pubDungeonList.records();
    // Looks only at the last row and does not search for a maximum, so it depends on ascending
    // stages: 1, 2, 3 gives 3, but 1, 3, 2 would give 2. The empty check comes first because
    // back() on an empty vector is undefined.
    return floors.empty() ? 0 : floors.back()->getIdx();
}

std::vector<InfoPubDungeonTileGroup*> PubTables::GetInfoPubDungeonTileGroup(int type) const {
    return pubDungeonTileGroupList.findAll(
        [type](const InfoPubDungeonTileGroup& group) { return group.getType() == type; });
}

InfoPubDungeonTileGroup* PubTables::GetInfoPubDungeonTileGroup(int type, int idx) const {
    return pubDungeonTileGroupList.find([type, idx](const InfoPubDungeonTileGroup& group) {
        return group.getType() == type && group.getIdx() == idx;
    });
}

// Uses find for its walk over the groups and ignores the group it returns; the result leaves the
// predicate through the captured tile.
InfoPubDungeonTile* PubTables::GetInfoPubDungeonTile(int type, int idx, int num) const {
    InfoPubDungeonTile* tile = nullptr;
    pubDungeonTileGroupList.find([type, idx, num, &tile](const InfoPubDungeonTileGroup& group) {
        // Groups of another type or idx are turned away before their tiles are searched, so a tile
        // with the same number elsewhere is not picked up.
        if (group.getType() != type || group.getIdx() != idx) return false;
        tile = group.getTileByNum(num);
        // Reporting no match keeps the walk going to a later group of the same type and idx. If
        // none has the number, tile is still null, and that is what the caller receives.
        return tile != nullptr;
    });
    return tile;
}

std::vector<InfoPubDungeonMonster*> PubTables::GetInfoPubDungeonMonster(int wave) const {
    return pubDungeonMonsterList.findAll(
        [wave](const InfoPubDungeonMonster& record) { return record.getWaveIdx() == wave; });
}

platform::RefVector<InfoPubDungeonBuff> PubTables::GetInfoPubDungeonBuffList() const {
    platform::RefVector<InfoPubDungeonBuff> buffs;
    // The records arrive as borrowed pointers; pushing them into the RefVector takes a reference
    // to each, in table order.
    for (InfoPubDungeonBuff* buff : pubDungeonBuffList.records()) buffs.pushBack(buff);
    return buffs;
}

// A dungeon tile carries reward indexes and each reward set is one record, so a single match by
// rewardIdx is the whole set.
InfoPubDungeonReward* PubTables::GetInfoPubDungeonReward(int rewardIdx) const {
    return pubDungeonRewardList.find(
        [rewardIdx](const InfoPubDungeonReward& record) { return record.getRewardIdx() == rewardIdx; });
}

#pragma once
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/tables/record_index.h"
#include "data/tables/record_list.h"
#include "data/tables/record_map.h"
#include "data/tables/table_set.h"
#include "data/world/info_npc.h"
#include "data/world/info_npc_shop_list.h"

class InfoDungeon;
class InfoDungeonEquip;
class InfoTown;
class InfoWorldMap;
class InfoWorldMapObject;
class InfoWorldMapPattern;

// The world family's tables and lookups: the world map's fields, patterns and objects, the dungeons,
// the towns with their NPCs and the town shop lists. Reached as GameManager::getInstance().world().
class WorldTables {
public:
    explicit WorldTables(TableSet& set)
        : worldMap(set),
          worldMapPatternList(set),
          worldMapObjectList(set),
          dungeonMap(set),
          dungeonEquipList(set),
          townMap(set),
          npcShopList(set) {}

    // The position key of a field; y stays below 10000. A position too far out for the key (from a
    // hostile reply or row) gets the lowest key, which no field of the world has.
    static int positionKey(int x, int y) {
        const std::int64_t key = static_cast<std::int64_t>(x) * 10000 + y;
        if (key < std::numeric_limits<int>::min() || key > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::min();
        return static_cast<int>(key);
    }

    // Lookups hand out borrowed records, valid until their table is emptied. The scans walk the
    // position map in key order.
    const RecordMap<InfoWorldMap>& GetWorldMapInfo() const { return worldMap; }
    InfoWorldMap* GetWorldMapInfo(int x, int y) const;
    // The first field with the monster in one of its slots, fields of hidden level left out.
    InfoWorldMap* GetWorldMapInfo(int monster) const;
    // Fields of that kind: with best-lap-time rewards when `bestOnly`, else of that number.
    std::vector<InfoWorldMap*> GetWorldMapTileInfo(bool bestOnly, int fieldType, int tileNum) const;
    // The display name of the first field of that kind and number; empty when none.
    std::string GetWorldMapFieldName(int fieldType, int tileNum) const;
    // The fields the signed-in player bookmarked on this device, oldest bookmark first. Main thread.
    std::vector<InfoWorldMap*> GetBookmarkedWorldMapInfo() const;
    // The device store's keys of a field's bookmark and of its moment.
    static std::string bookmarkKey(int userIndex, int x, int y);
    static std::string bookmarkTimeKey(int userIndex, int x, int y);

    std::vector<InfoWorldMapPattern*> GetWorldMapPattern(int idx) const;
    // How many rows GetWorldMapPattern(idx) gives, without listing them: a dungeon's floors ask
    // once a row while their table loads.
    int CountWorldMapPattern(int idx) const;
    InfoWorldMapPattern* GetWorldMapPattern(int idx, int num) const;
    std::vector<InfoWorldMapObject*> GetWorldMapObject(int idx) const;
    InfoWorldMapObject* GetWorldMapObject(int idx, int num) const;

    const RecordMap<InfoTown>& GetTownInfo() const { return townMap; }
    InfoTown* GetTownInfo(int townIdx) const;
    InfoNpc* GetNpcInfo(E_NPCTYPE type, int townIdx, int npcNum) const;
    // town × 10000 + type × 100 + number.
    InfoNpc* GetNpcInfo(int code) const;

    const RecordMap<InfoDungeon>& GetDungeonInfo() const { return dungeonMap; }
    InfoDungeon* GetDungeonInfo(int idx) const;
    // The cleared dungeon whose first floor has the highest level (no floors count 0), the first in
    // index order among equal levels; null when none is cleared.
    InfoDungeon* GetBestClearedDungeon() const;
    const RecordList<InfoDungeonEquip>& GetDungeonEquipInfo() const { return dungeonEquipList; }
    InfoDungeonEquip* GetDungeonEquipInfo(int dungeonIdx, int num) const;
    // Every piece of that dungeon, in file order.
    std::vector<InfoDungeonEquip*> GetDungeonEquipInfo(int dungeonIdx) const;

    // With kind 0 the NPC shop of that town and number; any other kind ignores them.
    InfoNpcShopList* GetNpcShopListInfo(E_NpcShopType type, int townIdx, int npcNum) const;
    const RecordList<InfoNpcShopList>& GetNpcShopListInfo() const { return npcShopList; }
    // The goods that pay in the total shop of that kind.
    static int GetTownShopPriceType(E_NpcShopType type);
    static int GetTownShopPriceIndex(E_NpcShopType type);

    // After a load that read "worldmap": towns and dungeons take their field's position, towns the
    // field's name key and dungeon entrances the dungeon's.
    void settleWorldPlaces();

    // The containers, for the table descriptors.
    RecordMap<InfoWorldMap> worldMap;
    RecordList<InfoWorldMapPattern> worldMapPatternList;
    RecordList<InfoWorldMapObject> worldMapObjectList;
    RecordMap<InfoDungeon> dungeonMap;
    RecordList<InfoDungeonEquip> dungeonEquipList;
    RecordMap<InfoTown> townMap;
    RecordList<InfoNpcShopList> npcShopList;

private:
    static int patternIdxOf(const InfoWorldMapPattern& row);
    RecordIndex<InfoWorldMapPattern, int, &WorldTables::patternIdxOf> patternsByIdx;
};

/*
 * Answers lookups over the world's records: fields, patterns, objects, towns, NPCs, dungeons and
 * shops. Single lookups give a pointer to the stored record, or null when nothing matches; the
 * list lookups give an empty vector instead. The pay rules of the total shops are a constant table
 * here, which InfoNpcShopList::settlePrices reads through two static methods. A last step copies
 * positions and names between fields, towns and dungeons, so it needs all three loaded.
 */
#include "data/world/world_tables.h"

#include <cstddef>
#include <utility>

#include "data/game_manager.h"
#include "data/player_state.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_dungeon_equip.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/info_world_map_object.h"
#include "data/world/info_world_map_pattern.h"
#include "platform/io/user_default.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kPlacesTownField = 2;
constexpr int kPlacesDungeonEntrance = 3;

}  // namespace

InfoWorldMap* WorldTables::GetWorldMapInfo(int x, int y) const { return worldMap.find(positionKey(x, y)); }

// Gives the first field in record order that holds the monster, skipping hidden-level fields.
// Unused slots hold 0, so the argument should be a real monster number.
InfoWorldMap* WorldTables::GetWorldMapInfo(int monster) const {
    for (InfoWorldMap* field : worldMap.records()) {
        if (field->getLevel() >= InfoWorldMap::kHiddenLevel) continue;
        for (int slot = 1; slot <= InfoWorldMap::kMonsterSlots; ++slot) {
            if (field->getMonster(slot) == monster) return field;
        }
    }
    return nullptr;
}

std::vector<InfoWorldMap*> WorldTables::GetWorldMapTileInfo(bool bestOnly, int fieldType, int tileNum) const {
    std::vector<InfoWorldMap*> found;
    for (InfoWorldMap* field : worldMap.records()) {
        if (field->getFieldType() != fieldType) continue;
        // With bestOnly set, tileNum plays no part; the field type has to match either way.
        if (bestOnly ? field->getLaptimeBestReward() : field->getTileNum() == tileNum) found.push_back(field);
    }
    return found;
}

std::string WorldTables::GetWorldMapFieldName(int fieldType, int tileNum) const {
    for (const InfoWorldMap* field : worldMap.records()) {
        if (field->getFieldType() == fieldType && field->getTileNum() == tileNum) return field->getFieldName();
    }
    return {};
}

// User 7 at column 12, row 34 gives "7_12_34", and bookmarkTimeKey gives "7_12_34_time". Bookmarks
// are looked up in the user defaults under these keys, so changing either format loses the stored
// ones.
std::string WorldTables::bookmarkKey(int userIndex, int x, int y) {
    return ZubUtils::format("%d_%d_%d", userIndex, x, y);
}

std::string WorldTables::bookmarkTimeKey(int userIndex, int x, int y) {
    return ZubUtils::format("%d_%d_%d_time", userIndex, x, y);
}

std::vector<InfoWorldMap*> WorldTables::GetBookmarkedWorldMapInfo() const {
    const int user = PlayerState::get().getUserIdx();
    platform::UserDefault& store = platform::UserDefault::getInstance();
    std::vector<InfoWorldMap*> fields;
    // Runs parallel to fields, so both vectors are swapped together below. The result is ordered
    // from the smallest time up, and a bookmark without a stored time counts as 0 and comes first.
    std::vector<double> times;
    for (InfoWorldMap* field : worldMap.records()) {
        if (!store.getBoolForKey(bookmarkKey(user, field->getX(), field->getY()), false)) continue;
        fields.push_back(field);
        times.push_back(store.getDoubleForKey(bookmarkTimeKey(user, field->getX(), field->getY()), 0.0));
    }
    // An exchange sort, so bookmarks of equal moments keep the order the screens have always shown.
    for (std::size_t i = 0; i + 1 < times.size(); ++i) {
        for (std::size_t j = i + 1; j < times.size(); ++j) {
            // Not a stable sort: times 5, 5, 3 for fields A, B, C end as C, B, A, because C
            // changes places with A. std::stable_sort would give C, A, B.
            if (times[i] > times[j]) {
                std::swap(times[i], times[j]);
                std::swap(fields[i], fields[j]);
            }
        }
    }
    return fields;
}

std::vector<InfoWorldMapPattern*> WorldTables::GetWorldMapPattern(int idx) const {
    return worldMapPatternList.findAll([idx](const InfoWorldMapPattern& row) { return row.getIdx() == idx; });
}

int WorldTables::patternIdxOf(const InfoWorldMapPattern& row) { return row.getIdx(); }

int WorldTables::CountWorldMapPattern(int idx) const {
    return static_cast<int>(patternsByIdx.count(worldMapPatternList, idx));
}

InfoWorldMapPattern* WorldTables::GetWorldMapPattern(int idx, int num) const {
    return worldMapPatternList.find(
        [idx, num](const InfoWorldMapPattern& row) { return row.getIdx() == idx && row.getNum() == num; });
}

std::vector<InfoWorldMapObject*> WorldTables::GetWorldMapObject(int idx) const {
    return worldMapObjectList.findAll([idx](const InfoWorldMapObject& row) { return row.getIdx() == idx; });
}

InfoWorldMapObject* WorldTables::GetWorldMapObject(int idx, int num) const {
    return worldMapObjectList.find(
        [idx, num](const InfoWorldMapObject& row) { return row.getIdx() == idx && row.getNum() == num; });
}

InfoTown* WorldTables::GetTownInfo(int townIdx) const { return townMap.find(townIdx); }

InfoNpc* WorldTables::GetNpcInfo(E_NPCTYPE type, int townIdx, int npcNum) const {
    const InfoTown* town = GetTownInfo(townIdx);
    return town != nullptr ? town->findNpc(static_cast<int>(type), npcNum) : nullptr;
}

InfoNpc* WorldTables::GetNpcInfo(int code) const {
    // The code packs town, type and number, with two decimal digits each for the last two: 30512
    // is town 3, type 5, number 12.
    return GetNpcInfo(static_cast<E_NPCTYPE>((code % 10000) / 100), code / 10000, code % 100);
}

InfoDungeon* WorldTables::GetDungeonInfo(int idx) const { return dungeonMap.find(idx); }

// Ranks cleared dungeons by the level of their first floor; one without floors ranks as 0. Null
// when none is cleared.
InfoDungeon* WorldTables::GetBestClearedDungeon() const {
    const auto firstFloorLevel = [](const InfoDungeon& dungeon) {
        const std::vector<InfoWorldMap*>& floors = dungeon.getFloors();
        return floors.empty() || floors.front() == nullptr ? 0 : floors.front()->getLevel();
    };
    InfoDungeon* pick = nullptr;
    for (InfoDungeon* candidate : dungeonMap.records()) {
        if (candidate == nullptr || !candidate->getCleared()) continue;
        // Strictly greater, so of dungeons with equal levels the first in record order stays
        // picked.
        if (pick == nullptr || firstFloorLevel(*candidate) > firstFloorLevel(*pick)) pick = candidate;
    }
    return pick;
}

InfoDungeonEquip* WorldTables::GetDungeonEquipInfo(int dungeonIdx, int num) const {
    return dungeonEquipList.find([dungeonIdx, num](const InfoDungeonEquip& row) {
        return row.getDungeonIdx() == dungeonIdx && row.getNum() == num;
    });
}

std::vector<InfoDungeonEquip*> WorldTables::GetDungeonEquipInfo(int dungeonIdx) const {
    return dungeonEquipList.findAll(
        [dungeonIdx](const InfoDungeonEquip& row) { return row.getDungeonIdx() == dungeonIdx; });
}

InfoNpcShopList* WorldTables::GetNpcShopListInfo(E_NpcShopType type, int townIdx, int npcNum) const {
    return npcShopList.find([type, townIdx, npcNum](const InfoNpcShopList& list) {
        if (list.getShopType() != type) return false;
        // An NPC's own shop is told apart by town and number. A total shop is found by its kind
        // alone, so the other two arguments are ignored.
        return type != E_NpcShopType::NONE ||
               (list.getTownIdx() == townIdx && list.getNpcNum() == npcNum);
    });
}

namespace {

struct TownShopPay {
    int kind;
    int priceType;
    int priceIndex;  // 0: the "unlucky_event_item" setting
};

// The item and currency constants are price types; kShopPayGold is a price index, used together
// with the currency type.
constexpr int kShopPayItem = 3;
constexpr int kShopPayCurrency = 1;
constexpr int kShopPayGold = 2;

constexpr TownShopPay kTownShopPays[] = {
    {2, kShopPayItem, 402},     {3, kShopPayItem, 403},  {4, kShopPayItem, 404},  {5, kShopPayItem, 406},
    {6, kShopPayItem, 407},     {7, kShopPayItem, 0},    {8, kShopPayCurrency, kShopPayGold},
    {9, kShopPayItem, 425},     {10, kShopPayItem, 459}, {11, kShopPayItem, 463},
};

// Null for a kind without a row, such as 1 or 12; both callers then fall back to payment in gold.
const TownShopPay* townShopPay(E_NpcShopType type) {
    for (const TownShopPay& pay : kTownShopPays) {
        if (pay.kind == static_cast<int>(type)) return &pay;
    }
    return nullptr;
}

}  // namespace

int WorldTables::GetTownShopPriceType(E_NpcShopType type) {
    const TownShopPay* pay = townShopPay(type);
    // This fallback and the one in GetTownShopPriceIndex form a pair, currency with the gold
    // index, and have to change together.
    return pay != nullptr ? pay->priceType : kShopPayCurrency;
}

int WorldTables::GetTownShopPriceIndex(E_NpcShopType type) {
    const TownShopPay* pay = townShopPay(type);
    if (pay == nullptr) return kShopPayGold;
    // Kind 7 takes its item index from the settings at the time of the call. settlePrices stores
    // the result in the slots, so a later change of the setting does not reach slots already
    // priced.
    if (pay->priceIndex == 0) {
        return GameManager::GetSettingInt(E_SETTING::UNLUCKY_EVENT_ITEM);
    }
    return pay->priceIndex;
}

// Matches fields to towns and dungeons by field index; a field whose index finds no record is left
// as it is. The values are copies, so this has to run again after a reload changes them.
void WorldTables::settleWorldPlaces() {
    for (InfoWorldMap* field : worldMap.records()) {
        if (field->getFieldType() == kPlacesTownField) {
            if (InfoTown* town = GetTownInfo(field->getFieldIdx())) {
                town->setWorldPosition(field->getX(), field->getY());
                town->setNameKey(field->getNameKey());
            }
        } else if (field->getFieldType() == kPlacesDungeonEntrance) {
            if (InfoDungeon* dungeon = GetDungeonInfo(field->getFieldIdx())) {
                dungeon->setX(field->getX());
                dungeon->setY(field->getY());
                // The name goes the other way here: a town takes its name from the field, but an
                // entrance field takes its name from the dungeon.
                field->setNameKey(dungeon->getNameKey());
            }
        }
    }
}

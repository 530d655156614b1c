/*
 * Checks that the loaded tables refer to records that exist, then finishes values that depend on
 * several tables. The checks in the unnamed namespace see the data through LoadCheckTables alone,
 * which ManagerCheckTables fills from the live managers by copying records into plain entries.
 * loadingCompleteDataCheck runs the checks in a fixed order and stops at the first unresolved
 * reference, leaving a title and a message in the load-error fields. loadingCompleteDataSetting is
 * the later step: it rewrites live records, so the tables it reads must already be loaded.
 */
#include <optional>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "data/pipeline/load_check_tables.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/quest_tables.h"
#include "data/records/info_equip.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_npc_shop_list.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "platform/runtime/director.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

using Tables = LoadCheckTables;

// Reward and goods kinds that name a record of another table; other kinds are not looked up.
constexpr int kUnitReward = 2;
constexpr int kItemReward = 3;
constexpr int kEquipmentReward = 5;

// Field types of a tile. The world-map check skips a type it does not list, while the dungeon
// check treats every type except the two boss floors as an ordinary monster floor.
constexpr int kBattleField = 1;
constexpr int kTownField = 2;
constexpr int kDungeonEntrance = 3;
constexpr int kBossFloor = 5;
constexpr int kGuardedBossFloor = 6;
// A battle field names its monsters in the first five slots only.
constexpr int kFieldMonsterSlots = 5;

// The message of the first reward that names a missing record, "[<owner>][<index> <Kind>] Not Found".
std::optional<std::string> missingReward(const Tables& tables, const std::string& owner,
                                         const Tables::Reward& reward) {
    // Stays null both for a reward that resolves and for a kind that is not looked up, so both
    // count as present. An index of 0 gets no exemption: for the three kinds below it is looked up
    // like any other.
    const char* kind = nullptr;
    switch (reward.kind) {
        case kUnitReward:
            if (!tables.hasCharacter(reward.index)) kind = "Unit";
            break;
        case kItemReward:
            if (!tables.hasItem(reward.index)) kind = "Item";
            break;
        case kEquipmentReward:
            if (!tables.hasEquip(reward.index)) kind = "Equipment";
            break;
        default:
            break;
    }
    if (kind == nullptr) return std::nullopt;
    // With owner "12", kind 3 and index 405, and no item 405, this gives "[12][405 Item] Not
    // Found".
    return ZubUtils::format("[%s][%d %s] Not Found", owner, reward.index, kind);
}

// Goes floor by floor, monsters before drops, and returns at the first failure, so one call
// reports one missing record even when several are absent.
std::optional<std::string> checkDungeons(const Tables& tables) {
    for (const Tables::Dungeon& dungeon : tables.dungeons()) {
        for (const Tables::Tile& floor : dungeon.floors) {
            // Boss floors are matched against the boss table instead of the monster table, and
            // only their first slot is read.
            if (floor.fieldType == kBossFloor || floor.fieldType == kGuardedBossFloor) {
                // Unlike the ordinary monster slots below, this one has no test for a positive
                // number: a boss floor whose first slot holds 0 is reported unless a boss 0
                // exists.
                const int boss = floor.monsters[0];
                if (!tables.hasBoss(boss)) {
                    return ZubUtils::format("[[%d,%d,%d] %d DungeonBoss] Not Found", floor.dungeonIndex,
                                            floor.x, floor.y, boss);
                }
            } else {
                for (const int monster : floor.monsters) {
                    // A slot holding 0 or less counts as empty and is passed over.
                    if (monster > 0 && !tables.hasMonster(monster)) {
                        return ZubUtils::format("[[%d,%d,%d] %d DungeonMonster] Not Found",
                                                floor.dungeonIndex, floor.x, floor.y, monster);
                    }
                }
            }
            // Drops are checked on every floor, boss floors included.
            for (int slot = 0; slot < Tables::kDropSlots; ++slot) {
                const int item = floor.dropIndexes[slot];
                // The drop type decides whether a slot is in use, not the index: type 0 with index
                // 77 passes unchecked, while type 1 with index 77 needs an item 77.
                if (floor.dropTypes[slot] > 0 && !tables.hasItem(item)) {
                    // The dungeon number here comes from the dungeon record, while the monster and
                    // boss messages above take it from the floor itself.
                    return ZubUtils::format("[(%d,%d,%d) DropItem %d] Not Found", dungeon.index, floor.x,
                                            floor.y, item);
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> checkWorldMap(const Tables& tables) {
    for (const Tables::Tile& tile : tables.worldMap()) {
        // The field type decides what placeIndex means: a dungeon for an entrance, a town for a
        // town field. It is not looked up for other types.
        switch (tile.fieldType) {
            case kDungeonEntrance:
                if (!tables.hasDungeon(tile.placeIndex)) {
                    return ZubUtils::format("[%d Dungeon] Not Found", tile.placeIndex);
                }
                break;
            case kTownField:
                if (!tables.hasTown(tile.placeIndex))
                    return ZubUtils::format("[%d Town] Not Found", tile.placeIndex);
                break;
            case kBattleField:
                for (int slot = 0; slot < kFieldMonsterSlots; ++slot) {
                    const int monster = tile.monsters[slot];
                    if (monster > 0 && !tables.hasMonster(monster)) {
                        return ZubUtils::format("[%d Monster] Not Found", monster);
                    }
                }
                // On the world map, drops are looked up for battle fields alone; a town or
                // entrance tile with drop data is not examined.
                for (int slot = 0; slot < Tables::kDropSlots; ++slot) {
                    const int item = tile.dropIndexes[slot];
                    if (tile.dropTypes[slot] > 0 && !tables.hasItem(item)) {
                        return ZubUtils::format("[(%d,%d) DropItem %d] Not Found", tile.x, tile.y, item);
                    }
                }
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

std::optional<std::string> checkMainQuests(const Tables& tables) {
    for (const Tables::MainQuest& quest : tables.mainQuests()) {
        // Built once per quest, since all its rewards share the same owner text.
        const std::string owner = std::to_string(quest.index);
        for (const Tables::Reward& reward : quest.rewards) {
            if (std::optional<std::string> missing = missingReward(tables, owner, reward)) return missing;
        }
    }
    return std::nullopt;
}

std::optional<std::string> checkNormalQuests(const Tables& tables) {
    for (const Tables::Quest& quest : tables.normalQuests()) {
        // A normal quest is identified by three numbers: town 3, NPC 1, quest 4 gives the owner
        // "3,1,4", and a missing unit 20 reads "[3,1,4][20 Unit] Not Found".
        const std::string owner =
            ZubUtils::format("%d,%d,%d", quest.townIndex, quest.npcNumber, quest.questNumber);
        for (const Tables::Reward& reward : quest.rewards) {
            if (std::optional<std::string> missing = missingReward(tables, owner, reward)) return missing;
        }
    }
    return std::nullopt;
}

std::optional<std::string> checkTownShops(const Tables& tables) {
    for (const Tables::ShopList& list : tables.townShopLists()) {
        const std::string owner = ZubUtils::format("%d,%d,%d", list.shopType, list.townIndex, list.npcNumber);
        // Goods carry the same kind and index pair as quest rewards, so the reward lookup serves
        // them unchanged.
        for (const Tables::Reward& goods : list.goods) {
            if (std::optional<std::string> missing = missingReward(tables, owner, goods)) return missing;
        }
    }
    return std::nullopt;
}

// A world-map field or a dungeon floor; the record numbers its slots from 1.
Tables::Tile tileOf(const InfoWorldMap& field) {
    Tables::Tile tile;
    tile.dungeonIndex = field.getDungeonIdx();
    tile.x = field.getX();
    tile.y = field.getY();
    tile.fieldType = field.getFieldType();
    tile.placeIndex = field.getFieldIdx();
    // The shift by one puts the record's monster 1 into monsters[0], the slot the boss check
    // reads.
    for (int slot = 0; slot < Tables::kMonsterSlots; ++slot) tile.monsters[slot] = field.getMonster(slot + 1);
    for (int slot = 0; slot < Tables::kDropSlots; ++slot) {
        tile.dropTypes[slot] = field.getDropType(slot + 1);
        tile.dropIndexes[slot] = field.getDropIdx(slot + 1);
    }
    return tile;
}

}  // namespace

// Builds a fresh copy on each call. The entries hold plain values rather than pointers to live
// records, so a caller may keep them after the tables change.
std::vector<Tables::Dungeon> ManagerCheckTables::dungeons() const {
    std::vector<Dungeon> out;
    for (const InfoDungeon* dungeon : manager.world().GetDungeonInfo().records()) {
        // The reference is filled before the next emplace_back, which may move the entries and
        // leave it dangling.
        Dungeon& entry = out.emplace_back();
        entry.index = dungeon->getIdx();
        for (const InfoWorldMap* floor : dungeon->getFloors()) entry.floors.push_back(tileOf(*floor));
    }
    return out;
}

std::vector<Tables::Tile> ManagerCheckTables::worldMap() const {
    std::vector<Tile> out;
    for (const InfoWorldMap* field : manager.world().GetWorldMapInfo().records())
        out.push_back(tileOf(*field));
    return out;
}

std::vector<Tables::MainQuest> ManagerCheckTables::mainQuests() const {
    std::vector<MainQuest> out;
    for (const InfoMainQuest* quest : manager.story().GetMainQuest().records()) {
        MainQuest& entry = out.emplace_back();
        entry.index = quest->getIdx();
        // The quest numbers its rewards from 1.
        for (int n = 0; n < kRewardSlots; ++n)
            entry.rewards[n] = {quest->getRewardType(n + 1), quest->getRewardIdx(n + 1)};
    }
    return out;
}

std::vector<Tables::Quest> ManagerCheckTables::normalQuests() const {
    std::vector<Quest> out;
    for (const InfoQuestNormal* quest : manager.quests().GetQuestNormal().records()) {
        Quest& entry = out.emplace_back();
        entry.townIndex = quest->getTownIdx();
        entry.npcNumber = quest->getNpcNum();
        entry.questNumber = quest->getQuestNum();
        // These rewards are numbered from 0, unlike those of the main quests, so n is passed on
        // without the shift.
        for (int n = 0; n < kRewardSlots; ++n)
            entry.rewards[n] = {quest->getRewardType(n), quest->getRewardIdx(n)};
    }
    return out;
}

std::vector<Tables::ShopList> ManagerCheckTables::townShopLists() const {
    std::vector<ShopList> out;
    for (const InfoNpcShopList* list : manager.world().GetNpcShopListInfo().records()) {
        ShopList& entry = out.emplace_back();
        // Turned into a plain int because the shop check prints it with %d.
        entry.shopType = static_cast<int>(list->getShopType());
        entry.townIndex = list->getTownIdx();
        entry.npcNumber = list->getNpcNum();
        // A shop may hold any number of goods, so they are appended instead of filling fixed slots
        // as quest rewards do.
        for (const InfoNpcShopList::ShopListItem& goods : list->getItems())
            entry.goods.push_back({goods.rewardType, goods.rewardIdx});
    }
    return out;
}

// This lookup and those below ask the live managers on each call and take a null record to mean
// that the number does not exist.
bool ManagerCheckTables::hasMonster(int id) const {
    return manager.characters().GetMonsterInfo(id) != nullptr;
}

bool ManagerCheckTables::hasBoss(int id) const { return manager.characters().GetBossInfo(id) != nullptr; }

bool ManagerCheckTables::hasTown(int index) const { return manager.world().GetTownInfo(index) != nullptr; }

bool ManagerCheckTables::hasDungeon(int index) const {
    return manager.world().GetDungeonInfo(index) != nullptr;
}

bool ManagerCheckTables::hasCharacter(int id) const {
    return manager.characters().GetCharacterInfo(id) != nullptr;
}

bool ManagerCheckTables::hasEquip(int index) const { return manager.equipment().GetEquip(index) != nullptr; }

bool ManagerCheckTables::hasItem(int index) const {
    return manager.equipment().GetItemInfo(index) != nullptr;
}

std::vector<EquipRecipe> ManagerCheckTables::equipRecipes() const {
    std::vector<EquipRecipe> recipes;
    for (const InfoMaking* recipe : manager.equipment().GetMakingEquip().records()) {
        // Pairs each result with its material number 1; the recipe's other materials are not
        // passed on.
        recipes.push_back({recipe->getResultIdx(), recipe->getMaterialIdx(1)});
    }
    return recipes;
}

// The temporary adapter lives until the inner call returns, which is long enough because the
// checks hand back strings and keep nothing of it.
bool GameManager::loadingCompleteDataCheck() { return loadingCompleteDataCheck(ManagerCheckTables(*this)); }

// loadingThreadCallback calls this after the tables have loaded. A false result makes it report
// completion 0 and skip posting loadingCompleteDataSetting.
bool GameManager::loadingCompleteDataCheck(const LoadCheckTables& tables) {
    // A developer safeguard: the frame statistics are switched off at launch.
    if (!platform::Director::getInstance()->isDisplayStats()) return true;
    // Pairs the language key of each title with its check. The order matters when several tables
    // have gaps, because only the first failing group is reported.
    const struct {
        const char* title;
        std::optional<std::string> (*check)(const Tables&);
    } groups[] = {
        {"common_532", checkDungeons},      {"common_1081", checkWorldMap},  {"common_648", checkMainQuests},
        {"common_1197", checkNormalQuests}, {"common_1194", checkTownShops},
    };
    for (const auto& group : groups) {
        // Set before the check runs, so a failure already has its title. When every group passes,
        // the last title stays behind, so the title alone is no sign of an error.
        loadErrorTitle = Language::Lang(group.title);
        if (std::optional<std::string> missing = group.check(tables)) {
            loadErrorMessage.assign(std::move(*missing));
            return false;
        }
    }
    return true;
}

void GameManager::loadingCompleteDataSetting() { loadingCompleteDataSetting(ManagerCheckTables(*this)); }

// Each step depends on isLoadingData for the table it derives from, so a refresh that leaves that
// table out skips the work.
void GameManager::loadingCompleteDataSetting(const LoadCheckTables& tables) {
    if (isLoadingData("equipment")) {
        // The recipes and the grade 5 pieces are gathered once, outside the loop, and shared by
        // every piece checked.
        const std::vector<EquipRecipe> recipes = tables.equipRecipes();
        const std::vector<InfoEquip*> gradeFive = equipment().GetEquipByGrade(5);
        for (InfoEquip* piece : equipment().equipList.records()) piece->checkCoreItemType(recipes, gradeFive);
    }
    if (isLoadingData("setting")) UpdateDamageLimit();
    if (isLoadingData("worldmap")) {
        // Places are settled before entrances, because settleEntrances is handed the world and
        // works from it.
        world().settleWorldPlaces();
        dungeons().settleEntrances(world());
    }
}

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/pipeline/load_check_tables.h"
#include "data/records/info_equip.h"
#include "platform/runtime/director.h"
#include "toolkit/language.h"

namespace {

using Tables = LoadCheckTables;

// Stand-ins for the tables whose loaders are still to come: records are just their keys.
struct StandInTables : LoadCheckTables {
    std::vector<Dungeon> dungeonList;
    std::vector<Tile> tiles;
    std::vector<MainQuest> mainQuestList;
    std::vector<Quest> questList;
    std::vector<ShopList> shopLists;
    std::set<int> monsters, bosses, towns, dungeonIndexes, characters, equips, items;

    std::vector<Dungeon> dungeons() const override { return dungeonList; }
    std::vector<Tile> worldMap() const override { return tiles; }
    std::vector<MainQuest> mainQuests() const override { return mainQuestList; }
    std::vector<Quest> normalQuests() const override { return questList; }
    std::vector<ShopList> townShopLists() const override { return shopLists; }
    bool hasMonster(int id) const override { return monsters.contains(id); }
    bool hasBoss(int id) const override { return bosses.contains(id); }
    bool hasTown(int index) const override { return towns.contains(index); }
    bool hasDungeon(int index) const override { return dungeonIndexes.contains(index); }
    bool hasCharacter(int id) const override { return characters.contains(id); }
    bool hasEquip(int index) const override { return equips.contains(index); }
    bool hasItem(int index) const override { return items.contains(index); }
};

Tables::Tile tile(int x, int y, int fieldType) {
    Tables::Tile t;
    t.x = x;
    t.y = y;
    t.fieldType = fieldType;
    return t;
}

// Consistent tables: a dungeon with a battle floor and a boss floor, a world map with a field,
// a town and a dungeon entrance, and quests and a shop whose rewards all exist.
StandInTables consistentTables() {
    StandInTables t;
    t.monsters = {11, 12};
    t.bosses = {90};
    t.towns = {1};
    t.dungeonIndexes = {7};
    t.characters = {101};
    t.equips = {501};
    t.items = {301, 302};

    Tables::Tile battle = tile(3, 4, 4);
    battle.dungeonIndex = 7;
    battle.monsters = {11, 0, 12};
    battle.dropTypes = {1};
    battle.dropIndexes = {301};
    Tables::Tile boss = tile(3, 5, 5);
    boss.dungeonIndex = 7;
    boss.monsters = {90, 999};  // only the first entry of a boss floor names a record
    t.dungeonList = {{7, {battle, boss}}};

    Tables::Tile field = tile(10, 20, 1);
    field.monsters = {11, 12, 0, 0, 0, 999};  // a field's sixth slot is not a monster
    field.dropTypes = {0, 2};
    field.dropIndexes = {999, 302};
    Tables::Tile town = tile(11, 20, 2);
    town.placeIndex = 1;
    Tables::Tile entrance = tile(12, 20, 3);
    entrance.placeIndex = 7;
    Tables::Tile other = tile(13, 20, 8);
    other.placeIndex = 999;
    t.tiles = {field, town, entrance, other};

    t.mainQuestList = {{1, {{{2, 101}, {3, 301}, {5, 501}}}}};
    // Kinds 4 and 6 name nothing that is looked up.
    t.questList = {{1, 2, 3, {{{4, 999}, {6, 999}, {0, 0}}}}};
    t.shopLists = {{4, 1, 2, {{3, 302}, {2, 101}}}};
    return t;
}

class LoadCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        Language::SetTextTable(0, {{"common_532", "Dungeon check"},
                                   {"common_1081", "World map check"},
                                   {"common_648", "Main quest check"},
                                   {"common_1197", "Quest check"},
                                   {"common_1194", "Town shop check"}});
        platform::Director::getInstance()->setDisplayStats(true);
    }
    void TearDown() override {
        platform::Director::getInstance()->setDisplayStats(false);
        Language::SetTextTable(0, {});
    }

    GameManager& manager = GameManager::getInstance();
};

TEST_F(LoadCheckTest, ConsistentTablesPass) {
    EXPECT_TRUE(manager.loadingCompleteDataCheck(consistentTables()));
    EXPECT_EQ(manager.getLoadErrorTitle(), "Town shop check");
}

TEST_F(LoadCheckTest, FirstBrokenReferenceNamesItsGroupAndRecord) {
    const struct {
        const char* what;
        std::function<void(StandInTables&)> breakIt;
        const char* title;
        const char* message;
    } cases[] = {
        {"floor monster", [](StandInTables& t) { t.monsters.erase(12); }, "Dungeon check",
         "[[7,3,4] 12 DungeonMonster] Not Found"},
        {"boss", [](StandInTables& t) { t.bosses.clear(); }, "Dungeon check",
         "[[7,3,5] 90 DungeonBoss] Not Found"},
        {"floor drop", [](StandInTables& t) { t.dungeonList[0].floors[1].dropTypes[9] = 1; }, "Dungeon check",
         "[(7,3,5) DropItem 0] Not Found"},
        {"floor of another dungeon index",
         [](StandInTables& t) {
             t.dungeonList[0].index = 8;
             t.dungeonList[0].floors[0].dropIndexes[0] = 303;
         },
         "Dungeon check", "[(8,3,4) DropItem 303] Not Found"},
        {"entrance", [](StandInTables& t) { t.dungeonIndexes.clear(); }, "World map check",
         "[7 Dungeon] Not Found"},
        {"town", [](StandInTables& t) { t.towns.clear(); }, "World map check", "[1 Town] Not Found"},
        {"field monster", [](StandInTables& t) { t.tiles[0].monsters[4] = 13; }, "World map check",
         "[13 Monster] Not Found"},
        {"field drop", [](StandInTables& t) { t.items.erase(302); }, "World map check",
         "[(10,20) DropItem 302] Not Found"},
        {"main quest unit", [](StandInTables& t) { t.characters.clear(); }, "Main quest check",
         "[1][101 Unit] Not Found"},
        {"main quest item", [](StandInTables& t) { t.mainQuestList[0].rewards[1].index = 303; },
         "Main quest check", "[1][303 Item] Not Found"},
        {"main quest equipment", [](StandInTables& t) { t.equips.clear(); }, "Main quest check",
         "[1][501 Equipment] Not Found"},
        {"quest reward",
         [](StandInTables& t) {
             t.questList[0].rewards[2] = {5, 502};
         },
         "Quest check", "[1,2,3][502 Equipment] Not Found"},
        {"shop goods",
         [](StandInTables& t) {
             t.shopLists[0].goods.push_back({3, 304});
         },
         "Town shop check", "[4,1,2][304 Item] Not Found"},
    };
    for (const auto& c : cases) {
        StandInTables tables = consistentTables();
        c.breakIt(tables);
        EXPECT_FALSE(manager.loadingCompleteDataCheck(tables)) << c.what;
        EXPECT_EQ(manager.getLoadErrorTitle(), c.title) << c.what;
        EXPECT_EQ(manager.getLoadErrorMessage(), c.message) << c.what;
    }
}

TEST_F(LoadCheckTest, ChecksRunOnlyWhileTheFrameStatisticsAreShown) {
    platform::Director::getInstance()->setDisplayStats(false);
    StandInTables tables = consistentTables();
    tables.monsters.clear();
    EXPECT_TRUE(manager.loadingCompleteDataCheck(tables));
}

TEST(LoadSettingTest, DamageLimitFollowsTheSettingsOnlyWhenTheyWereLoaded) {
    GameManager& manager = GameManager::getInstance();
    GameManager::InitAllData();
    GameManager::SetSettingValue(E_SETTING::DAMAGE_LIMIT, 1000.0f);
    GameManager::UpdateDamageLimit();
    GameManager::SetSettingValue(E_SETTING::DAMAGE_LIMIT_NUMBER, 3.0f);
    GameManager::SetSettingValue(E_SETTING::DAMAGE_LIMIT_POWER, 4.0f);

    manager.SetLoadList({"item"});
    manager.loadingCompleteDataSetting();
    EXPECT_EQ(GameManager::GetDamageLimit(), 1000.0);

    manager.SetLoadList({"item", "setting"});
    manager.loadingCompleteDataSetting();
    EXPECT_EQ(GameManager::GetDamageLimit(), 30000.0);

    manager.SetLoadList({});
    GameManager::InitAllData();
    GameManager::UpdateDamageLimit();
}

// An "equipment" row of that index and grade, its other columns plain.
std::string equipmentRow(int index, int grade) {
    return R"({"idx": )" + std::to_string(index) + R"(, "type_main": 1, "type_sub": 1, "resource_idx": 1,
        "name": "n", "grade": )" +
           std::to_string(grade) + R"(, "st_level": 1, "value": 1, "sv1": 1, "sv2": 1,
        "sv3": 1, "sv4": 1, "pt1": null, "pt2": null, "pv1": null, "pv2": null, "pv1_7": null,
        "pv1_8": null, "pv1_9": null, "pv1_10": null, "pv2_7": null, "pv2_8": null, "pv2_9": null,
        "pv2_10": null, "material": 0})";
}

// The data manager's equipment table, with pieces 5001 (grade 5), 4001 (grade 4) and 3001 (grade 3).
class ManagerTablesTest : public LoadCheckTest {
protected:
    void SetUp() override {
        LoadCheckTest::SetUp();
        GameManager::InitAllData();
        for (const auto& [index, grade] : {std::pair{5001, 5}, std::pair{4001, 4}, std::pair{3001, 3}}) {
            JsonDocument row;
            row.Parse(equipmentRow(index, grade).c_str());
            ASSERT_TRUE(manager.LoadTableRow("equipment", false, row)) << manager.getLoadErrorMessage();
        }
    }
    void TearDown() override {
        manager.SetLoadList({});
        GameManager::InitAllData();
        LoadCheckTest::TearDown();
    }

    std::vector<EQUIP_CORE> coreTypes() const {
        return {manager.equipment().GetEquip(5001)->getCoreType(), manager.equipment().GetEquip(4001)->getCoreType(),
                manager.equipment().GetEquip(3001)->getCoreType()};
    }
};

// The manager's tables with crafting recipes the data manager does not hold yet.
struct WithRecipes : ManagerCheckTables {
    using ManagerCheckTables::ManagerCheckTables;
    std::vector<EquipRecipe> equipRecipes() const override {
        return {{6001, 5001}, {5001, 4001}, {4003, 3001}};
    }
};

TEST_F(ManagerTablesTest, CoreTypesAreDecidedWhenThePassReadTheEquipment) {
    const WithRecipes tables(manager);
    using Types = std::vector<EQUIP_CORE>;
    manager.SetLoadList({"item", "setting"});
    manager.loadingCompleteDataSetting(tables);
    EXPECT_EQ(coreTypes(), Types(3, EQUIP_CORE::NONE));

    manager.SetLoadList({"item", "equipment"});
    manager.loadingCompleteDataSetting(tables);
    EXPECT_EQ(coreTypes(),
              (Types{EQUIP_CORE::HIGH_MATERIAL, EQUIP_CORE::HIGH_MATERIAL, EQUIP_CORE::MATERIAL}));

    // The data manager holds no crafting table yet: from its own tables no piece is a material.
    manager.equipment().GetEquip(5001)->checkCoreItemType();
    EXPECT_EQ(manager.equipment().GetEquip(5001)->getCoreType(), EQUIP_CORE::NONE);
    manager.loadingCompleteDataSetting();
    EXPECT_EQ(coreTypes(), Types(3, EQUIP_CORE::NONE));
}

// The equipment rewards are checked against the equipment table itself.
TEST_F(ManagerTablesTest, EquipmentRewardsAreLookedUpInTheEquipmentTable) {
    struct WithQuest : ManagerCheckTables {
        using ManagerCheckTables::ManagerCheckTables;
        std::vector<MainQuest> mainQuests() const override {
            return {{1, {{{5, 5001}, {5, reward}, {4, 1}}}}};
        }
        int reward = 3001;
    };
    WithQuest tables(manager);
    EXPECT_TRUE(manager.loadingCompleteDataCheck(tables));
    tables.reward = 999;
    EXPECT_FALSE(manager.loadingCompleteDataCheck(tables));
    EXPECT_EQ(manager.getLoadErrorTitle(), "Main quest check");
    EXPECT_EQ(manager.getLoadErrorMessage(), "[1][999 Equipment] Not Found");
}

}  // namespace

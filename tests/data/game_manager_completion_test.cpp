/*
 * Tests the two steps that GameManager runs once its tables are loaded. loadingCompleteDataCheck
 * looks up the records that tables name in each other and stops at the first missing one, leaving
 * a title for the group and a message for the record; loadingCompleteDataSetting derives the
 * damage limit and the core types from what was loaded. Both can read through the LoadCheckTables
 * interface, so the tests feed them hand-made tables, the manager's own tables with a few answers
 * replaced, or the shipped JSON files. The manager, the text table and the frame statistics switch
 * are shared by the tests, which is why the fixtures set them up and put them back.
 */
#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/json_row.h"
#include "data/loader_kit.h"
#include "data/pipeline/load_check_tables.h"
#include "data/records/info_equip.h"
#include "data/world/info_dungeon.h"
#include "data/world/world_tables.h"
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
    // The has functions below answer from these sets alone, so erasing a number here is enough to
    // make a reference to it fail.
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
    // The reference checks in these tests need no recipes; the core type tests supply their own
    // through WithRecipes.
    std::vector<EquipRecipe> equipRecipes() const override { return {}; }
};

// Sets position and field type only. The tile is created without braces, so its other slots hold
// whatever defaults Tile gives itself, and callers fill in those they need.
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
    // A 0 between two monsters is an empty slot: it is skipped, and the 12 after it is still
    // checked.
    battle.monsters = {11, 0, 12};
    battle.dropTypes = {1};
    battle.dropIndexes = {301};
    Tables::Tile boss = tile(3, 5, 5);
    boss.dungeonIndex = 7;
    boss.monsters = {90, 999};  // only the first entry of a boss floor names a record
    t.dungeonList = {{7, {battle, boss}}};

    Tables::Tile field = tile(10, 20, 1);
    field.monsters = {11, 12, 0, 0, 0, 999};  // a field's sixth slot is not a monster
    // A drop of type 0 is an empty slot, so its index 999 is not looked up. The second drop has
    // another type than the battle floor's, and its index 302 is still looked up as an item.
    field.dropTypes = {0, 2};
    field.dropIndexes = {999, 302};
    Tables::Tile town = tile(11, 20, 2);
    // What placeIndex refers to depends on the field type: a town for type 2, a dungeon for type
    // 3.
    town.placeIndex = 1;
    Tables::Tile entrance = tile(12, 20, 3);
    entrance.placeIndex = 7;
    Tables::Tile other = tile(13, 20, 8);
    // A tile of type 8 refers to neither, so 999 passes although no such place exists.
    other.placeIndex = 999;
    t.tiles = {field, town, entrance, other};

    // Reward kind 2 is looked up as a unit, 3 as an item and 5 as equipment, each in its own set.
    t.mainQuestList = {{1, {{{2, 101}, {3, 301}, {5, 501}}}}};
    // Kinds 4 and 6 name nothing that is looked up.
    t.questList = {{1, 2, 3, {{{4, 999}, {6, 999}, {0, 0}}}}};
    // The first three numbers identify the shop and appear in its messages as [4,1,2]; the goods
    // after them use the same kinds as quest rewards.
    t.shopLists = {{4, 1, 2, {{3, 302}, {2, 101}}}};
    return t;
}

class LoadCheckTest : public ::testing::Test {
protected:
    // The checks take their titles from the text table, so each group gets a readable name here
    // for the tests to compare.
    void SetUp() override {
        Language::SetTextTable(0, {{"common_532", "Dungeon check"},
                                   {"common_1081", "World map check"},
                                   {"common_648", "Main quest check"},
                                   {"common_1197", "Quest check"},
                                   {"common_1194", "Town shop check"}});
        // The checks run only while the frame statistics are shown. With them off, the tests
        // expecting a failure would get a pass.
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
    // The title is that of the group checked last and stays after a pass, so a title alone does
    // not mean that something failed.
    EXPECT_EQ(manager.getLoadErrorTitle(), "Town shop check");
}

TEST_F(LoadCheckTest, FirstBrokenReferenceNamesItsGroupAndRecord) {
    // A case damages one thing and gives the exact title and message expected. In the floor drop
    // case, the tenth slot gets a type while its index stays 0, so a used slot with index 0 is
    // refused and not taken as empty.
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
             // Only the dungeon's own index changes; its floors still say 7. The message shows 8,
             // so the number comes from the dungeon record and not from the tile.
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
             // The third reward slot was {0, 0}, so this also shows that the last slot of a quest
             // is looked at.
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
        // Tables are built anew for each case. Damage left over from an earlier case would be
        // reported first and hide the one under test.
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
    // Without any monsters the first floor would fail at 11, so a pass here means that the check
    // did not run.
    tables.monsters.clear();
    EXPECT_TRUE(manager.loadingCompleteDataCheck(tables));
}

// A plain test without a fixture, so it has to reset the manager itself, before and after.
TEST(LoadSettingTest, DamageLimitFollowsTheSettingsOnlyWhenTheyWereLoaded) {
    GameManager& manager = GameManager::getInstance();
    GameManager::InitAllData();
    GameManager::SetSettingValue(E_SETTING::DAMAGE_LIMIT, 1000.0f);
    GameManager::UpdateDamageLimit();
    // These two are set after the limit was worked out, so they have no effect until something
    // works it out again.
    GameManager::SetSettingValue(E_SETTING::DAMAGE_LIMIT_NUMBER, 3.0f);
    GameManager::SetSettingValue(E_SETTING::DAMAGE_LIMIT_POWER, 4.0f);

    manager.SetLoadList({"item"});
    manager.loadingCompleteDataSetting();
    // "setting" is not in the load list, so the limit is left at 1000 although the settings have
    // changed by now.
    EXPECT_EQ(GameManager::GetDamageLimit(), 1000.0);

    manager.SetLoadList({"item", "setting"});
    manager.loadingCompleteDataSetting();
    // With "setting" in the list the limit is worked out again, as 3 followed by 4 zeros: 3 × 10^4
    // = 30000.
    EXPECT_EQ(GameManager::GetDamageLimit(), 30000.0);

    manager.SetLoadList({});
    GameManager::InitAllData();
    // The limit is derived from the settings, so it is worked out once more after they are reset;
    // otherwise later tests could still see 30000.
    GameManager::UpdateDamageLimit();
}

// An "equipment" row of that index and grade, its other columns plain.
std::string equipmentRow(int index, int grade) {
    // Gives one JSON object and not an array, since LoadTableRow takes a single row. The line
    // breaks inside the raw strings fall between columns, where JSON allows white space.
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
        // Empties the manager first, so that these three pieces are the only equipment it holds.
        GameManager::InitAllData();
        for (const auto& [index, grade] : {std::pair{5001, 5}, std::pair{4001, 4}, std::pair{3001, 3}}) {
            JsonDocument row;
            row.Parse(equipmentRow(index, grade).c_str());
            // A fatal failure in SetUp keeps the test body from running, so the tests can rely on
            // all three pieces being there.
            ASSERT_TRUE(manager.LoadTableRow("equipment", false, row)) << manager.getLoadErrorMessage();
        }
    }
    void TearDown() override {
        manager.SetLoadList({});
        GameManager::InitAllData();
        LoadCheckTest::TearDown();
    }

    // Gives the types in the order 5001, 4001, 3001. The lookups are used without a null check, so
    // the pieces have to be loaded first.
    std::vector<EQUIP_CORE> coreTypes() const {
        return {manager.equipment().GetEquip(5001)->getCoreType(), manager.equipment().GetEquip(4001)->getCoreType(),
                manager.equipment().GetEquip(3001)->getCoreType()};
    }
};

// The manager's tables with crafting recipes the data manager does not hold yet.
struct WithRecipes : ManagerCheckTables {
    using ManagerCheckTables::ManagerCheckTables;
    // The second number of each pair is a piece that the fixture loaded, here used as a material.
    // The crafted pieces 6001 and 4003 are not in the equipment table, and the core types are
    // still found.
    std::vector<EquipRecipe> equipRecipes() const override {
        return {{6001, 5001}, {5001, 4001}, {4003, 3001}};
    }
};

TEST_F(ManagerTablesTest, CoreTypesAreDecidedWhenThePassReadTheEquipment) {
    const WithRecipes tables(manager);
    using Types = std::vector<EQUIP_CORE>;
    manager.SetLoadList({"item", "setting"});
    manager.loadingCompleteDataSetting(tables);
    // The recipes are there, but the load list does not name "equipment", so the types are left
    // undecided.
    EXPECT_EQ(coreTypes(), Types(3, EQUIP_CORE::NONE));

    manager.SetLoadList({"item", "equipment"});
    manager.loadingCompleteDataSetting(tables);
    EXPECT_EQ(coreTypes(),
              (Types{EQUIP_CORE::HIGH_MATERIAL, EQUIP_CORE::HIGH_MATERIAL, EQUIP_CORE::MATERIAL}));

    // The data manager holds no crafting table yet: from its own tables no piece is a material.
    manager.equipment().GetEquip(5001)->checkCoreItemType();
    // Asked directly, the piece uses the manager's own tables. With no recipe there it goes back
    // from HIGH_MATERIAL to NONE, so a new decision can also take a type away.
    EXPECT_EQ(manager.equipment().GetEquip(5001)->getCoreType(), EQUIP_CORE::NONE);
    // The load list still names "equipment", so this decides the types of all three pieces again,
    // this time without the added recipes.
    manager.loadingCompleteDataSetting();
    EXPECT_EQ(coreTypes(), Types(3, EQUIP_CORE::NONE));
}

// The equipment rewards are checked against the equipment table itself.
TEST_F(ManagerTablesTest, EquipmentRewardsAreLookedUpInTheEquipmentTable) {
    struct WithQuest : ManagerCheckTables {
        using ManagerCheckTables::ManagerCheckTables;
        std::vector<MainQuest> mainQuests() const override {
            // Built on each call, so a change to reward takes effect at the next check. The last
            // entry has kind 4, which is not looked up, so its index 1 does no harm.
            return {{1, {{{5, 5001}, {5, reward}, {4, 1}}}}};
        }
        int reward = 3001;
    };
    WithQuest tables(manager);
    EXPECT_TRUE(manager.loadingCompleteDataCheck(tables));
    // 5001 comes before this reward and still exists, so the message has to name 999, the first
    // one missing.
    tables.reward = 999;
    EXPECT_FALSE(manager.loadingCompleteDataCheck(tables));
    EXPECT_EQ(manager.getLoadErrorTitle(), "Main quest check");
    EXPECT_EQ(manager.getLoadErrorMessage(), "[1][999 Equipment] Not Found");
}

// The shipped tables the checks read, in the order a pass reads them.
constexpr const char* kCheckedTables[] = {
    "equipment",        "item",      "character",       "monster", "boss", "quest_main", "quest_normal",
    "worldmap_pattern", "town_shop", "town_total_shop", "dungeon", "town", "worldmap"};

// A file that cannot be opened gives an empty text, which does not parse and leaves the document
// null. loadTables() catches this with its check for an array.
JsonDocument shippedRows(const std::string& table) {
    std::ifstream in(ZUB_SOURCE_DIR "/assets/tables/" + table + ".json", std::ios::binary);
    JsonDocument rows;
    // Parse copies the strings into the document, so the temporary text may go away after this
    // line.
    rows.Parse(std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}.c_str());
    return rows;
}

// Turns an edited document back into text, because loadPass takes the contents of a table file and
// not a parsed document.
std::string jsonText(const JsonDocument& rows) {
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    rows.Accept(writer);
    return text.GetString();
}

// A world-map field drop of the goods kind (gold, gems): the shipped map has two, at (3,7) and (30,21).
constexpr int kGoodsDrop = 1;

// Empties the goods drops in place by setting their type to 0, which the check reads as an unused
// slot. The index may stay, since it is not looked up then.
void dropGoodsDrops(JsonDocument& worldmap) {
    for (JsonRow& row : worldmap.GetArray()) {
        for (int n = 1; n <= 10; ++n) {
            const std::string type = "d_type" + std::to_string(n);
            // RapidJSON asserts when a missing member is read, and GetInt needs an integer, so
            // both are tested before the value is compared.
            if (row.HasMember(type.c_str()) && row[type.c_str()].IsInt() &&
                row[type.c_str()].GetInt() == kGoodsDrop)
                row[type.c_str()].SetInt(0);
        }
    }
}

// The data manager holding the shipped tables the checks read, loaded as a full pass loads them.
class ShippedCheckTablesTest : public LoadCheckTest {
protected:
    void SetUp() override {
        LoadCheckTest::SetUp();
        loader_kit::reset();
    }
    void TearDown() override {
        // The shipped rows sit in the shared manager, so they are cleared before the next test can
        // meet them.
        loader_kit::reset();
        LoadCheckTest::TearDown();
    }

    // Every checked table as shipped, or as `changed` holds it.
    void loadTables(const std::map<std::string, const JsonDocument*>& changed = {}) {
        // A test may load twice. Starting from empty tables keeps rows of the first load, such as
        // the goods drops, out of the second.
        loader_kit::reset();
        for (const char* table : kCheckedTables) {
            const JsonDocument rows = shippedRows(table);
            // A fatal assertion ends this helper only, not the test that called it; a caller that
            // must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
            ASSERT_TRUE(rows.IsArray()) << table;
            const auto instead = changed.find(table);
            // The map holds bare pointers, so the changed documents have to live until this call
            // returns.
            const JsonDocument& loaded = instead != changed.end() ? *instead->second : rows;
            ASSERT_TRUE(loader_kit::loadPass(table, true, jsonText(loaded)))
                << table << ": " << manager.getLoadErrorMessage();
        }
    }
};

TEST_F(ShippedCheckTablesTest, TheShippedTablesPassSaveTheFieldDropsOfGoods) {
    loadTables();
    // With no dungeons loaded, the dungeon group would pass without checking anything.
    ASSERT_FALSE(manager.world().GetDungeonInfo().records().empty());
    // Every drop of a battle field counts as an item, so the map's gold drop is refused.
    EXPECT_FALSE(manager.loadingCompleteDataCheck());
    // The dungeon group is checked before the world map, so this title also means that the shipped
    // dungeons passed.
    EXPECT_EQ(manager.getLoadErrorTitle(), "World map check");
    // The drop at (3,7) is of the goods kind with index 2, but that index is looked up among the
    // items, where it does not exist.
    EXPECT_EQ(manager.getLoadErrorMessage(), "[(3,7) DropItem 2] Not Found");

    JsonDocument worldmap = shippedRows("worldmap");
    dropGoodsDrops(worldmap);
    loadTables({{"worldmap", &worldmap}});
    // Only the goods drops were emptied, so the rest of the shipped references hold, through to
    // the shops checked last.
    EXPECT_TRUE(manager.loadingCompleteDataCheck()) << manager.getLoadErrorMessage();
    EXPECT_EQ(manager.getLoadErrorTitle(), "Town shop check");
}

TEST_F(ShippedCheckTablesTest, AShippedRowNamingAMissingRecordFailsItsGroup) {
    struct Edit {
        const char* column;
        int value;
    };
    // A case copies a shipped row, edits it and appends it to its table. In all but the last case
    // the first edit gives the copy a key of its own, such as idx 900 or x 5000, so it stands
    // beside the shipped row and the message shows that key.
    const struct {
        const char* table;
        int baseRow;  // the shipped row the broken one is copied from
        std::vector<Edit> edits;
        const char* title;
        const char* message;
    } cases[] = {
        {"dungeon",
         0,
         {{"idx", 900}, {"m2", 99001}},
         "Dungeon check",
         "[[900,1,1] 99001 DungeonMonster] Not Found"},
        // Row 2 is a boss floor: its first monster must be a boss, and a monster is none.
        {"dungeon",
         2,
         {{"idx", 900}, {"m1", 99002}},
         "Dungeon check",
         "[[900,1,3] 99002 DungeonBoss] Not Found"},
        {"dungeon",
         2,
         {{"idx", 900}, {"m1", 1001}},
         "Dungeon check",
         "[[900,1,3] 1001 DungeonBoss] Not Found"},
        {"dungeon",
         0,
         {{"idx", 900}, {"d_type2", 3}, {"d_idx2", 99003}},
         "Dungeon check",
         "[(900,1,1) DropItem 99003] Not Found"},
        {"worldmap", 2, {{"x", 5000}, {"f_idx", 99004}}, "World map check", "[99004 Town] Not Found"},
        {"worldmap", 3, {{"x", 5000}, {"f_idx", 99005}}, "World map check", "[99005 Dungeon] Not Found"},
        {"worldmap", 1, {{"x", 5000}, {"m3", 99006}}, "World map check", "[99006 Monster] Not Found"},
        {"worldmap",
         1,
         {{"x", 5000}, {"d_type3", 3}, {"d_idx3", 99007}},
         "World map check",
         "[(5000,8) DropItem 99007] Not Found"},
        {"quest_main",
         0,
         {{"idx", 900}, {"reward3_type", 2}, {"reward3_idx", 99008}},
         "Main quest check",
         "[900][99008 Unit] Not Found"},
        {"quest_normal",
         0,
         {{"town_idx", 900}, {"reward1_type", 3}, {"reward1_idx", 99009}},
         "Quest check",
         "[900,1,1][99009 Item] Not Found"},
        {"quest_normal",
         0,
         {{"town_idx", 900}, {"reward3_type", 5}, {"reward3_idx", 99010}},
         "Quest check",
         "[900,1,1][99010 Equipment] Not Found"},
        {"town_shop",
         0,
         {{"town_idx", 900}, {"i_type2", 5}, {"i_idx2", 99011}},
         "Town shop check",
         "[0,900,1][99011 Equipment] Not Found"},
        {"town_total_shop",
         0,
         {{"i_type2", 2}, {"i_idx2", 99012}},
         "Town shop check",
         "[9,0,0][99012 Unit] Not Found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The map's goods drops would fail first.
        JsonDocument worldmap = shippedRows("worldmap");
        // Done in each case, because the map is checked before the quests and shops and its goods
        // drops would be reported in place of their errors.
        dropGoodsDrops(worldmap);
        JsonDocument rows = shippedRows(c.table);
        // A broken map row has to go into the map that was just cleaned. The fresh copy in rows
        // still has its goods drops and would fail on those.
        JsonDocument& broken = std::string(c.table) == "worldmap" ? worldmap : rows;
        // A deep copy made with the document's own allocator: the shipped row stays as it is, and
        // the copy can be appended to the same document.
        JsonRow row(broken[static_cast<rapidjson::SizeType>(c.baseRow)], broken.GetAllocator());
        // The column has to exist in the shipped row, since RapidJSON asserts on a missing one.
        // SetInt replaces a value of another type too, including null.
        for (const Edit& edit : c.edits) row[edit.column].SetInt(edit.value);
        broken.PushBack(row, broken.GetAllocator());
        // For a world map case both entries have the same key and point to the same document, so
        // it does not matter which one the map keeps.
        ASSERT_NO_FATAL_FAILURE(loadTables({{"worldmap", &worldmap}, {c.table, &broken}}));
        EXPECT_FALSE(manager.loadingCompleteDataCheck());
        EXPECT_EQ(manager.getLoadErrorTitle(), c.title);
        EXPECT_EQ(manager.getLoadErrorMessage(), c.message);
    }
}

}  // namespace

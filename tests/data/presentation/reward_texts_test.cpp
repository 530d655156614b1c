/*
 * Checks the icon, name and description that GameManager gives for a reward, which is identified
 * by a kind and an index whose meaning depends on that kind. The fixture puts a few records into
 * the item, equipment and character tables and installs texts that read as their own keys, so a
 * result shows both the record and the key that were used. One large table walks through the
 * kinds, including indexes without a record and kinds without texts. The last two tests cover a
 * hero the player owns and the currency lookups called directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/characters/player_double.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/presentation/key_texts.h"
#include "data/records/info_equip.h"
#include "support/resource_dir.h"
#include "toolkit/language.h"

namespace {

using GM = GameManager;

// Tables with one record of each kind a reward names; every key reads as itself but the formats.
class RewardTextsTest : public loader_kit::TableTest {
protected:
    RewardTextsTest() : TableTest("item") {}

    void SetUp() override {
        // The base set-up comes first, before the texts and records are added; TearDown goes in
        // the reverse order, clearing the texts before the base.
        TableTest::SetUp();
        // The key item_401 has a text although no such item is adopted below. The empty name
        // expected for the arena ticket therefore comes from the absent record and not from an
        // absent text.
        useKeyTexts({"str_name_gold",
                     "str_desc_gold",
                     "str_name_ruby",
                     "item_402",
                     "desc_402",
                     "item_401",
                     "plain_desc",
                     "hero_105",
                     "common_1058",
                     "equip_1005",
                     "pet_7",
                     "common_1015",
                     "costume_12",
                     "common_360",
                     "common_371",
                     "common_1533",
                     "common_1536",
                     "common_1772",
                     "common_1801",
                     "common_1746",
                     "common_1793",
                     "zuvuvor_543",
                     "common_2372",
                     "str_pass_point_name",
                     "str_pass_point_name2",
                     "str_pass_point_name3",
                     "str_pass_point_desc",
                     "str_pass_point_desc2",
                     "str_pass_point_desc3",
                     "str_itemname30",
                     "str_itemdesc30",
                     "str_itemname31",
                     "str_itemdesc31",
                     "str_itemname32",
                     "str_itemdesc32",
                     "zuvuvor_544",
                     "common_2474",
                     "common_3216",
                     "common_1585",
                     "item_3001",
                     "item_3002"},
                    {{"common_86", "%s/%s"},
                     {"common_87", "pet of %s"},
                     {"common_1243", "weapon %d"},
                     {"common_1480", "weapon desc %d"},
                     {"common_1097", "armour %d"},
                     {"common_1479", "armour desc %d"},
                     {"common_205", "every %s"},
                     {"common_227", "desc of every %s"},
                     {"percent_desc", "raises by %.0f%%"}});

        EquipmentTables& equipment = manager.equipment();
        equipment.itemList.adopt(item(402, 1, "item_402", "desc_402", 0.0f));
        // Type 2 with value 0.25 is shown as a percentage: 0.25 × 100 fills the %.0f of
        // percent_desc and gives "raises by 25%". Item 3002 has the same value but type 1 and a
        // text without a placeholder, so its description stays as written.
        equipment.itemList.adopt(item(3001, 2, "item_3001", "percent_desc", 0.25f));
        equipment.itemList.adopt(item(3002, 1, "item_3002", "plain_desc", 0.25f));
        auto* equip = new InfoEquip();
        equip->setIndex(1005);
        equip->setNameKey("equip_1005");
        equipment.equipList.adopt(equip);
        // This resource name contains folder steps, so the case for index 30 expects the
        // usim_01.png picture, the same one index 32 gets without a record. Chip 31 has a plain
        // name, which is used for its file.
        equipment.equipDataChipList.adopt(chip(30, "../../secret"));
        equipment.equipDataChipList.adopt(chip(31, "usim_05"));

        CharacterTables& characters = manager.characters();
        // The resource id 150 differs from the index 105, so the icon ui150_s.png shows which of
        // the two was used. Tribe 2 leads to common_1058 in the hero's description.
        characters.characterList.adopt(character<InfoUnit>(E_CHARACTER_TYPE::HERO, 105, 150, "hero_105", 2));
        characters.petList.adopt(character<InfoPet>(E_CHARACTER_TYPE::PET, 7, 7, "pet_7", 0));
        // The two records differ in type so that both folders are covered: the boss is drawn from
        // monster_boss with the prefix b, the monster from monster with the prefix m. Both use the
        // resource ids 88 and 89 and not 543 and 544.
        characters.zuvuvorList.adopt(
            character<InfoMonster>(E_CHARACTER_TYPE::BOSS, 543, 88, "zuvuvor_543", 0));
        characters.zuvuvorList.adopt(
            character<InfoMonster>(E_CHARACTER_TYPE::MONSTER, 544, 89, "zuvuvor_544", 0));
        auto* costume = new InfoCostume();
        costume->setIdx(12);
        costume->setNameKey("costume_12");
        characters.costumeList.adopt(costume);
    }
    void TearDown() override {
        Language::SetTextTable(0, {});
        TableTest::TearDown();
    }

    // Returns a new record for the caller to pass on to adopt; the same holds for the two helpers
    // below.
    static InfoItem* item(int idx, int type, const char* name, const char* desc, float value) {
        auto* record = new InfoItem();
        record->setIdx(idx);
        record->setType(type);
        record->setNameKey(name);
        record->setDescKey(desc);
        record->setValue(value);
        return record;
    }
    static InfoEquipDataChip* chip(int idx, const char* resource) {
        auto* record = new InfoEquipDataChip();
        record->setIdx(idx);
        record->setResourceIdx(resource);
        return record;
    }
    // The record type is a template parameter because heroes, pets and monsters are filled through
    // the same two calls, setTableData and setTribe. The tribe is passed separately, as it is not
    // among the table values set here.
    template <class Record>
    static Record* character(E_CHARACTER_TYPE type, int idx, int rid, const char* name, int tribe) {
        auto* record = new Record();
        CharacterTableValues values;
        values.type = type;
        values.idx = idx;
        values.rid = rid;
        values.name = name;
        record->setTableData(values);
        record->setTribe(tribe);
        return record;
    }

    testing_support::ResourceDir resources;
};

TEST_F(RewardTextsTest, EachKindHasItsIconNameAndDescription) {
    // Of the items, just 3001 has a picture, so 3002 shows item_0.png although its record exists.
    resources.writePng("res/icon/item/item_3001.png", 4, 4);
    // Some kinds find parts of a reward separately. Pet 8 has no record, yet its icon is built
    // from the index while its name falls back to common_1015. Kind 4 shares the item picture but
    // has no texts. For kind 16, index 3 takes the icon of index 1, without the small variant, and
    // the texts of index 2. Kind 17 keeps its description even when the monster is unknown. Kinds
    // 0, 19 and 23 end at the event picture with empty texts.
    const struct {
        int kind;
        int index;
        bool small;
        const char* icon;
        const char* name;
        const char* desc;
    } cases[] = {
        {1, 1, true, "res/icon/goods/gold.png", "str_name_gold", "str_desc_gold"},
        {1, 3, false, "res/icon/goods/arena_badge.png", "item_402", "desc_402"},
        {1, 4, false, "res/icon/goods/arena_ticket.png", "", ""},  // item 401 is not in the table
        {2, 105, false, "ui150_s.png", "hero_105", "common_1058/hero_105"},
        {2, 999, false, "ui101_s.png", "", ""},
        {3, 3001, false, "res/icon/item/item_3001.png", "item_3001", "raises by 25%"},
        {3, 3002, false, "res/icon/item/item_0.png", "item_3002", "plain_desc"},
        {3, 9999, false, "res/icon/item/item_0.png", "", ""},
        {4, 3001, false, "res/icon/item/item_3001.png", "", ""},
        {5, 1005, false, "res/icon/equip/equip_1005.png", "equip_1005", ""},
        {6, 7, false, "p7_1s.png", "pet_7", "pet of pet_7"},
        {6, 8, false, "p8_1s.png", "common_1015", "pet of common_1015"},
        {7, 12, false, "res/icon/item/item_event.png", "costume_12", ""},
        {8, 0, false, "Default.png", "", ""},
        {10, 0, false, "res/ui/common/common_icon_exp.png", "common_360", "common_371"},
        {11, 4, false, "res/icon/equip/equip_1.png", "weapon 4", "weapon desc 4"},
        {12, 0, false, "ui1.png", "common_1533", "common_1536"},
        {13, 1, false, "res/icon/character/ui/class_1.png", "every common_1585", "desc of every common_1585"},
        {14, 2, false, "res/icon/character/ui/tribe_2.png", "every common_1058", "desc of every common_1058"},
        {15, 6, false, "res/icon/equip/equip_2.png", "armour 6", "armour desc 6"},
        {16, 1, true, "res/ui/guild/guild_exp_s.png", "common_1772", "common_1746"},
        {16, 2, true, "res/ui/guild/guild_point_s.png", "common_1801", "common_1793"},
        {16, 2, false, "res/ui/guild/guild_point.png", "common_1801", "common_1793"},
        {16, 3, true, "res/ui/guild/guild_exp.png", "common_1801", "common_1793"},
        {17, 543, true, "res/icon/monster_boss/b88_s.png", "zuvuvor_543", "common_2372"},
        {17, 544, false, "res/icon/monster/m89.png", "zuvuvor_544", "common_2372"},
        {17, 545, false, "res/icon/monster/monster.png", "", "common_2372"},
        {18, 1, false, "res/ui/pass/pass_exp.png", "str_pass_point_name", "str_pass_point_desc"},
        {18, 2, false, "res/ui/pass/pass_exp2.png", "str_pass_point_name2", "str_pass_point_desc2"},
        {18, 0, false, "res/ui/pass/pass_exp3.png", "str_pass_point_name3", "str_pass_point_desc3"},
        {20, 31, false, "res/icon/usim/usim_05.png", "str_itemname31", "str_itemdesc31"},
        {20, 32, false, "res/icon/usim/usim_01.png", "str_itemname32", "str_itemdesc32"},
        {20, 30, false, "res/icon/usim/usim_01.png", "str_itemname30", "str_itemdesc30"},  // refused name
        {21, 0, false, "res/icon/monster/monster_mix_all.png", "common_2474", "common_3216"},
        {22, 0, false, "res/ui/common/common_plus.png", "", ""},
        {0, 0, false, "res/icon/item/item_event.png", "", ""},
        {19, 0, false, "res/icon/item/item_event.png", "", ""},
        {23, 0, false, "res/icon/item/item_event.png", "", ""},
    };
    for (const auto& c : cases) {
        // The small flag matters to the icon alone; the name and description are looked up by kind
        // and index.
        EXPECT_EQ(GM::GetRewardIconPath(c.kind, c.index, c.small), c.icon) << c.kind << "/" << c.index;
        EXPECT_EQ(GM::GetRewardName(c.kind, c.index), c.name) << c.kind << "/" << c.index;
        EXPECT_EQ(GM::GetRewardDesc(c.kind, c.index), c.desc) << c.kind << "/" << c.index;
    }
}

TEST_F(RewardTextsTest, AHeroRewardIsDrawnFromThePlayersOwnHero) {
    PlayerDouble player;
    InfoUnit* own = player.addHero(105);
    // The owned hero gets 151 while the table record has 150, so ui151_s.png proves that the
    // player's hero is preferred. Without an owned hero the same reward gives ui150_s.png, as in
    // the table above. The name is the same in both situations.
    own->setRid(151);
    EXPECT_EQ(GM::GetRewardIconPath(2, 105, false), "ui151_s.png");
    EXPECT_EQ(GM::GetRewardName(2, 105), "hero_105");
}

TEST_F(RewardTextsTest, GoldAndGemsHaveTextsOfTheirOwnAndOtherCurrenciesNone) {
    EXPECT_EQ(GM::GetGoodsName(E_GOODS::GEM), "str_name_ruby");
    EXPECT_EQ(GM::GetGoodsName(E_GOODS::UNUSED), "");
    // The icon has a fallback where the name has none: the unused currency is drawn as gold but
    // reads as an empty string.
    EXPECT_EQ(GM::GetGoodsIconPath(E_GOODS::UNUSED, false), "res/icon/goods/gold.png");
    // The badge has no text of its own and borrows the description of item 402, so this relies on
    // the record adopted in SetUp.
    EXPECT_EQ(GM::GetGoodsDesc(E_GOODS::ARENA_BADGE), "desc_402");
    EXPECT_EQ(GM::GetGoodsDesc(static_cast<E_GOODS>(5)), "");
}

}  // namespace

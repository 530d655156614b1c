/*
 * Checks the texts, colours, scales and slot numbers that GameManager derives for display from
 * small numeric codes. DisplayTextsTest installs a text table in which most keys read as
 * themselves, so a result names the key that was picked, and a few formats show the values put
 * into them. Its tests cover names, formatted values and skill labels; the labels also need a
 * skill row loaded for the character's index. The DisplayValuesTest cases need neither texts nor
 * rows and call the functions directly. Most groups include codes just outside the valid range to
 * fix what the fallback is.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/info_monster.h"
#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/presentation/key_texts.h"
#include "data/records/info_equip.h"
#include "data/skills/skill_rows.h"
#include "toolkit/language.h"

namespace {

using GM = GameManager;

// Each key reads as itself, except the formats, which show what they were given.
class DisplayTextsTest : public loader_kit::TableTest {
protected:
    // Names the table that load() fills; the hero label test depends on it, while the pet test has
    // to name its own table.
    DisplayTextsTest() : TableTest("character_skill") {}

    void SetUp() override {
        TableTest::SetUp();
        // A key missing from both lists would not read as itself, so a new expectation needs its
        // key added here. The "(PVE)" and "(PVP)" endings expected below are in neither list,
        // unlike " (ALL)", which comes from common_2371.
        useKeyTexts({"common_1033",
                     "common_1058",
                     "common_3330",
                     "common_1585",
                     "common_1827",
                     "common_1828",
                     "common_1463",
                     "common_378",
                     "common_1512",
                     "common_1514",
                     "common_1021",
                     "common_670",
                     "common_638",
                     "common_1183",
                     "common_1326",
                     "common_557",
                     "common_1625",
                     "common_638",
                     "common_976",
                     "common_705",
                     "common_683",
                     "common_618",
                     "common_706",
                     "common_850",
                     "common_619",
                     "common_684",
                     "common_895",
                     "common_759",
                     "common_1019",
                     "common_1636",
                     "common_1735",
                     "common_1668",
                     "common_799",
                     "common_1023",
                     "common_915",
                     "common_1324",
                     "common_1175",
                     "str_worldmap_grassland",
                     "str_worldmap_neonsign",
                     "str_passiveskill2605",
                     "str_passiveskill12_add",
                     "str_activeskill9",
                     "str_activeskill_desc9"},
                    {{"common_2371", " (ALL)"},
                     {"str_equipoption21", "crit %.1f%%"},
                     {"common_136", " x%d"},
                     {"common_137", " up to %d"},
                     {"common_179", "%s +%.0f%%"}});
    }
    // Texts and settings are set through static calls and outlive the fixture. Without putting the
    // two settings back to 0, the increments from the formatted-text test would carry over into
    // later ones.
    void TearDown() override {
        Language::SetTextTable(0, {});
        GM::SetSettingValue(E_SETTING::EQUIP_RARE_INCREMENT5, 0.0f);
        GM::SetSettingValue(E_SETTING::TRIBE_EFFECT_ABILITY, 0.0f);
        TableTest::TearDown();
    }
};

TEST_F(DisplayTextsTest, NamesByFixedKeyAreEmptyOutsideTheirLists) {
    // The cast to an enum selects the GetEquipName overload, and the two number their kinds
    // differently: 100 is empty as an E_EQUIPMENTINDEX but gives common_976 as an E_MAKINGTYPE.
    // Tribes run from 1 to 12, so 0 and 13 are the nearest codes that must be empty.
    const struct {
        std::string got;
        const char* want;
    } cases[] = {
        {GM::GetCharactetTribeName(1), "common_1033"},
        {GM::GetCharactetTribeName(12), "common_3330"},
        {GM::GetCharactetTribeName(0), ""},
        {GM::GetCharactetTribeName(13), ""},
        {GM::GetCharacterClassName(5), "common_1827"},
        {GM::GetCharacterClassName(0), ""},
        {GM::GetCharacterStatName(4), "common_1463"},
        {GM::GetCharacterAbilityName(16), "common_1021"},
        {GM::GetCharacterAbilityName(17), ""},
        {GM::GetEquipmentTypeMain(1), "common_670"},
        {GM::GetEquipRareName(5), "common_1326"},
        {GM::GetEquipRareName(6), ""},
        {GM::GetEquipName(static_cast<E_EQUIPMENTINDEX>(6)), "common_1625"},
        {GM::GetEquipName(static_cast<E_EQUIPMENTINDEX>(100)), ""},
        {GM::GetEquipName(static_cast<E_MAKINGTYPE>(14)), "common_638"},
        {GM::GetEquipName(static_cast<E_MAKINGTYPE>(100)), "common_976"},
        {GM::GetEquipName(static_cast<E_MAKINGTYPE>(103)), "common_705"},
        {GM::GetEquipName(static_cast<E_MAKINGTYPE>(15)), ""},
        {GM::GetEquipValueName(3), "common_683"},
        {GM::GetEquipValueName(4), "common_618"},
        {GM::GetEquipValueName(10), "common_706"},
        {GM::GetEquipValueName(14), "common_850"},
        {GM::GetEquipValueName(15), ""},
        {GM::GetFieldAreaName(1), "str_worldmap_grassland"},
        {GM::GetFieldAreaName(13), "str_worldmap_neonsign"},
        {GM::GetFieldAreaName(14), ""},
        {GM::GetAttackTypeText(E_CHARACTER_ATTACKTYPE::FAR), "common_619"},
        {GM::GetAttackTypeText(E_CHARACTER_ATTACKTYPE::NEAR), "common_684"},
        {GM::GetCharacterSizeText(1), "common_895"},
        {GM::GetCharacterSizeText(4), "common_759"},
        {GM::GetCharacterSkillTypeName(E_CHARACTER_SKILL::SKILL3), "common_1019"},
        {GM::GetCharacterSkillTypeName(E_CHARACTER_SKILL::SKILL4), "common_1636"},
        {GM::GetPetSkillTypeName(E_PET_SKILL::SKILL2), "common_1636"},
        {GM::GetCharacterPassiveName(2605, false), "str_passiveskill2605"},
        {GM::GetCharacterPassiveName(12, true), "str_passiveskill12_add"},
        {GM::GetCharacterEffectName(9), "str_activeskill9"},
        {GM::GetCharacterEffectDesc(9), "str_activeskill_desc9"},
    };
    // The message gives the position in the table, counted from 0, because several cases expect
    // the same text.
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST_F(DisplayTextsTest, FormattedTextsCarryTheirValues) {
    // Both settings must be set before the table below, whose initialisers call the functions at
    // once and store the finished strings.
    GM::SetSettingValue(E_SETTING::EQUIP_RARE_INCREMENT5, 0.5f);
    GM::SetSettingValue(E_SETTING::TRIBE_EFFECT_ABILITY, 0.15f);
    // Codes decide between plain numbers and percentages: equipment value 1 rounds 12.6 to "13",
    // while 5 turns 0.125 into "12.50%". With the increment at 0.5, a range of 9 ends at 9 × 0.5 +
    // 9 = 13.5, cut to 13. A stat of 0 with the range flag shows "-" instead of a range. The tribe
    // setting 0.15 appears as "+15%".
    const struct {
        // For deck limits the first argument selects the kind of name: 1 reads 5 as a class, 2
        // reads 1 as a tribe. A count of 0 replaces the "x" part with common_799 for kind 2, but
        // kinds 3 and 4 still print "up to 0".
        std::string got;
        // The difficulty cases sit on both sides of a limit: against 100, a value of 120 still
        // gives common_915 and 121 moves on to common_1023.
        const char* want;
    } cases[] = {
        {GM::GetEquipmentStringValue(5, 0.125f), "12.50%"},
        {GM::GetEquipmentStringValue(6, 0.5f), "50.00%"},
        {GM::GetEquipmentStringValue(1, 12.6f), "13"},
        {GM::GetCharacterPassiveDesc(21, 0.125f, 2), "crit 12.5% (PVE)"},
        {GM::GetCharacterPassiveDesc(21, 0.125f, 1), "crit 12.5% (PVP)"},
        {GM::GetCharacterPassiveDesc(21, 0.125f, 0), "crit 12.5% (ALL)"},
        {GM::GetCharacterPassiveDesc(21, 0.125f, 3), "crit 12.5%"},
        {GM::GetCharacterAbilityDesc(6, 10.4f), "common_1512 +10"},
        {GM::GetCharacterAbilityDesc(7, 0.05f), "common_1514 +5.00%"},
        {GM::GetCharacterAbilityDesc(17, 3.0f), ""},
        {GM::GetCharacterStatDesc(1, 0, true), "common_1828 -"},
        {GM::GetCharacterStatDesc(1, 7, false), "common_1828 7"},
        {GM::GetCharacterStatDesc(1, 7, true), "common_1828 7 - 10"},  // 7 × 0.5 + 7, truncated
        {GM::GetEquipValueDesc(12, 0, false), "common_850 0"},
        {GM::GetEquipValueDesc(1, 9, true), "common_683 9 - 13"},
        {GM::GetDeckLimitName(1, 5, 2), "common_1827 x2"},
        {GM::GetDeckLimitName(2, 1, 0), "common_1033common_799"},
        {GM::GetDeckLimitName(4, 2, 0), "common_1058 up to 0"},
        {GM::GetDeckLimitName(3, 1, 0), "common_1585 up to 0"},
        {GM::GetCharacterTribeFieldName(2), "common_1175 +15%"},
        {GM::GetCharacterTribeFieldName(8), "-"},
        {GM::GetBattleDifficultyText(100, 120), "common_915"},
        {GM::GetBattleDifficultyText(100, 121), "common_1023"},
        {GM::GetBattleDifficultyText(200, 100), "common_1324"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST_F(DisplayTextsTest, SkillValueLabelsFollowTheClassAndThePassiveSlot) {
    // The row belongs to hero 7 and its passive is overridden with 2605. Both heroes below use
    // index 7, so the fourth skill's label can be traced back to this row.
    ASSERT_TRUE(load(false, loader_test::rowJson(skill_rows::hero(7, 4), {{"passive", "2605"}})));
    InfoUnit hero;
    CharacterTableValues values;
    values.idx = 7;
    values.classType = 1;
    hero.setTableData(values);
    InfoUnit healer;
    // The same values object is reused with just the class changed, and the first hero must still
    // be labelled as class 1 afterwards.
    values.classType = 5;
    healer.setTableData(values);
    // Active skills are labelled by class: common_1668 for class 1, common_1735 for class 5. The
    // fourth skill ignores that and takes the name of the passive in the loaded row.
    EXPECT_EQ(GM::GetCharacterSkillValueName(&hero, E_CHARACTER_SKILL::SKILL1), "common_1668");
    EXPECT_EQ(GM::GetCharacterSkillValueName(&healer, E_CHARACTER_SKILL::SKILL2), "common_1735");
    EXPECT_EQ(GM::GetCharacterSkillValueName(&hero, E_CHARACTER_SKILL::SKILL4), "str_passiveskill2605");
    // A fifth slot has no label, and neither does a null character; both give an empty text rather
    // than failing.
    EXPECT_EQ(GM::GetCharacterSkillValueName(&hero, E_CHARACTER_SKILL::SKILL5), "");
    EXPECT_EQ(GM::GetCharacterSkillValueName(nullptr, E_CHARACTER_SKILL::SKILL1), "");

    // The one creature whose third skill heals; the same id without the creature flag does not.
    const struct {
        bool creature;
        E_CHARACTER_SKILL slot;
        const char* label;
    } creatureCases[] = {{true, E_CHARACTER_SKILL::SKILL3, "common_1735"},
                         {true, E_CHARACTER_SKILL::SKILL2, "common_1668"},
                         {false, E_CHARACTER_SKILL::SKILL3, "common_1668"}};
    for (const auto& c : creatureCases) {
        // A new object per case keeps the creature flag of one case from reaching the next.
        InfoMonster monster;
        CharacterTableValues monsterValues;
        monsterValues.type = E_CHARACTER_TYPE::MONSTER;
        monsterValues.idx = 543;
        // Class 1 is labelled common_1668 by default, so common_1735 in the first case can come
        // just from the index, the flag and the slot together. With class 5 the test would prove
        // nothing.
        monsterValues.classType = 1;
        monster.setTableData(monsterValues);
        monster.setIsZuvuvor(c.creature);
        EXPECT_EQ(GM::GetCharacterSkillValueName(&monster, c.slot), c.label)
            << c.creature << "/" << static_cast<int>(c.slot);
    }
}

TEST_F(DisplayTextsTest, PetSkillValueLabelsFollowTheClassAndThePassiveSlot) {
    // The fixture is bound to character_skill, so the pet's row is loaded by table name through
    // loader_kit. It must be in place before the labels are read, since the passive label depends
    // on it.
    ASSERT_TRUE(loader_kit::loadRow("pet_skill", false,
                                    loader_test::rowJson(skill_rows::pet(7, 2), {{"passive", "2605"}})));
    loader_kit::drain();
    // Pets have their passive in the second slot, where heroes have it in the fourth. The last
    // case uses class 5 to show that the passive's name wins over the class label.
    const struct {
        int classType;
        E_PET_SKILL slot;
        const char* label;
    } cases[] = {{5, E_PET_SKILL::SKILL1, "common_1735"},
                 {1, E_PET_SKILL::SKILL1, "common_1668"},
                 {5, E_PET_SKILL::SKILL2, "str_passiveskill2605"}};
    for (const auto& c : cases) {
        InfoPet pet;
        CharacterTableValues values;
        values.type = E_CHARACTER_TYPE::PET;
        values.idx = 7;
        values.classType = c.classType;
        pet.setTableData(values);
        EXPECT_EQ(GM::GetPetSkillValueName(&pet, c.slot), c.label) << c.classType << "/" << static_cast<int>(c.slot);
    }
    EXPECT_EQ(GM::GetPetSkillValueName(nullptr, E_PET_SKILL::SKILL1), "");
}

TEST(DisplayValuesTest, AreasAndTribesMapBothWays) {
    // Going from area to tribe and back must return the start for 1 to 7. Two functions that
    // returned their argument unchanged would pass this too, so the fixed pairs after the loop are
    // needed.
    for (int area = 1; area <= 7; ++area)
        EXPECT_EQ(GM::GetCharactetTribeFieldArea(GM::GetCharacterTribeField(area)), area) << area;
    // Area 2 maps to tribe 6 and tribe 6 back to a 2 in the other direction, so the mapping is a
    // real reordering.
    EXPECT_EQ(GM::GetCharacterTribeField(2), 6);
    EXPECT_EQ(GM::GetCharacterTribeField(6), 2);
    // 8 is the first code past the mapped ones, and 0 stands for no match in both directions.
    EXPECT_EQ(GM::GetCharacterTribeField(8), 0);
    EXPECT_EQ(GM::GetCharactetTribeFieldArea(8), 0);
}

TEST(DisplayValuesTest, ScalesAndColoursFallBackOutsideTheirTables) {
    EXPECT_FLOAT_EQ(GM::GetShadowScale(2), 1.8f);
    // 0 is outside the scale table and gives the fallback 3.5, not a scale of zero that would hide
    // the shadow.
    EXPECT_FLOAT_EQ(GM::GetShadowScale(0), 3.5f);
    const platform::Color3B active{255, 106, 73};
    const platform::Color3B passive{172, 244, 88};
    const platform::Color3B plain{247, 245, 235};
    EXPECT_EQ(GM::GetCharacterSkillTypeColor(E_CHARACTER_SKILL::SKILL3), active);
    EXPECT_EQ(GM::GetCharacterSkillTypeColor(E_CHARACTER_SKILL::SKILL4), passive);
    EXPECT_EQ(GM::GetPetSkillTypeColor(E_PET_SKILL::SKILL1), active);
    EXPECT_EQ(GM::GetPetSkillTypeColor(E_PET_SKILL::SKILL2), passive);
    // Size 3 shares the plain colour, and size 4 is the one here with a colour of its own.
    EXPECT_EQ(GM::GetCharacterSizeColor(3), plain);
    EXPECT_EQ(GM::GetCharacterSizeColor(4), platform::Color3B(245, 165, 254));
    EXPECT_EQ(GM::GetEquipColor(1), plain);
    EXPECT_EQ(GM::GetEquipColor(5), platform::Color3B(244, 155, 60));
    // Beyond the last rarity the fallback is white, which differs from the plain colour of rarity
    // 1.
    EXPECT_EQ(GM::GetEquipColor(6), platform::Color3B(255, 255, 255));
    // Against 100, 121 is past the upper limit and 79 below the lower one, so each gets its own
    // colour.
    EXPECT_EQ(GM::GetBattleDifficultyColor(100, 121), active);
    EXPECT_EQ(GM::GetBattleDifficultyColor(100, 79), platform::Color3B(0, 255, 0));
    EXPECT_EQ(GM::GetBattleDifficultyColor(100, 80), plain);  // a tie falls to the last branch
}

TEST(DisplayValuesTest, EquipmentSlotsFollowKindAndClass) {
    const struct {
        // Kind 1 gives the class itself as the slot, and kind 2 adds 5, so class 5 lands on 5 + 5
        // = 10. Class 0 has no slot for kind 1, and class 6 has none for kind 2. Kinds 3, 4 and 6
        // have fixed slots 11, 12 and 14, and an unknown kind such as 7 gives 0.
        int kind, heroClass, slot;
    } indexes[] = {{1, 3, 3},  {1, 0, 0},  {2, 5, 10}, {2, 6, 0},
                   {3, 0, 11}, {4, 0, 12}, {6, 2, 14}, {7, 1, 0}};
    for (const auto& c : indexes)
        EXPECT_EQ(GM::GetEquipmentIndex(c.kind, c.heroClass), c.slot) << c.kind << " " << c.heroClass;
    const struct {
        // Slots 1 to 10 belong to a class, following the numbering above: slot 6 is class 1 of the
        // second kind, so class 1 fits and class 2 does not. Class 0 is accepted there as well.
        // Slot 11 is not tied to a class, so class 3 may use it.
        int slot, heroClass;
        bool enabled;
    } classes[] = {{11, 3, true}, {6, 2, false}, {6, 0, true}, {6, 1, true},
                   {7, 2, true},  {10, 5, true}, {5, 4, false}};
    for (const auto& c : classes)
        EXPECT_EQ(GM::IsEquipClassEnable(c.slot, c.heroClass), c.enabled) << c.slot << " " << c.heroClass;
}

// Both pieces carry unique id 5 on purpose: the search must return the earlier one, and null when
// no id matches.
TEST(DisplayValuesTest, AReceivedPieceIsFoundByItsUniqueIndex) {
    auto* first = new InfoEquip();
    first->setUniqueId(5);
    auto* second = new InfoEquip();
    second->setUniqueId(5);
    const std::vector<InfoEquip*> pieces = {first, second};
    EXPECT_EQ(GM::GetRecvDataEquipmentInfo(pieces, 5), first);
    EXPECT_EQ(GM::GetRecvDataEquipmentInfo(pieces, 6), nullptr);
    // The vector holds plain pointers and frees nothing, so the test releases both pieces itself,
    // after the last comparison that uses them.
    first->release();
    second->release();
}

}  // namespace

/*
 * Compares the picture paths and frame names that GameManager builds from ids, grades and types
 * with literal strings, including the results for values outside the accepted ranges. The plain
 * tests need no resources and run through a shared list comparison. The file fixture writes small
 * images into a resource directory or registers sprite frames, since those builders choose by what
 * exists. The skill fixture loads skill rows first and then asks for icons of a hero or pet record
 * with the same idx.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/skills/skill_rows.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "support/resource_dir.h"

namespace {

using GM = GameManager;

// Holds one finished result beside its expected string, so calls with different signatures can
// share a single list.
struct PathCase {
    std::string got;
    std::string want;
};

// All the cases share one EXPECT_EQ line, so the printed index, counted from 0, is what tells a
// failing entry apart. EXPECT lets the remaining entries run after a failure.
void expectPaths(const std::vector<PathCase>& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

// The casts select the overload of GetEquipIconPath, which also accepts a plain number, and they
// let a test pass values at or past the ends of the enumeration.
E_EQUIPMENTINDEX equipSlot(int n) { return static_cast<E_EQUIPMENTINDEX>(n); }
E_Equipment equipKind(int n) { return static_cast<E_Equipment>(n); }

TEST(ResourcePathsTest, CharacterPicturesFollowTheirPatterns) {
    // Id 0 is drawn as 101 and loses its skin. The small icon takes the cash1 skin but drops
    // summer, while the illustration does use summer. Class 6 falls back to picture 1 in the class
    // icons, whereas class 0 keeps its own picture there and becomes 1 in the reward icons. Tribe
    // 12 keeps its number and 13 becomes 1.
    expectPaths({
        {GM::GetCharacterSmallIconPath(0, "cash1"), "ui101_s.png"},
        {GM::GetCharacterSmallIconPath(105, "cash1"), "ui105_s_cash1.png"},
        {GM::GetCharacterSmallIconPath(105, "summer"), "ui105_s.png"},
        {GM::GetCharacterSmallIconPath(105, ""), "ui105_s.png"},
        {GM::GetCharacterIllustPath(105, ""), "res/icon/character/illustration/u105_illust.png"},
        {GM::GetCharacterIllustPath(105, "summer"), "res/icon/character/illustration/u105_illust_summer.png"},
        {GM::GetMonsterIconPath(E_CHARACTER_TYPE::BOSS, 9, true), "res/icon/monster_boss/b9_s.png"},
        {GM::GetMonsterIconPath(E_CHARACTER_TYPE::MONSTER, 9, false), "res/icon/monster/m9.png"},
        {GM::GetMonsterIconPath(E_CHARACTER_TYPE::PET, 9, true), "res/icon/monster/m9_s.png"},
        {GM::GetObjectIconPath(E_CHARACTER_TYPE::STONE_STATUE, 3, true), "ob3_s.png"},
        {GM::GetObjectIconPath(E_CHARACTER_TYPE::STONE_STATUE, 3, false), "ob3.png"},
        {GM::GetObjectIconPath(E_CHARACTER_TYPE::BUILDING, 3, false), "ui0.png"},
        {GM::GetCharacterClassIconPath(0), "i_class_0.png"},
        {GM::GetCharacterClassIconPath(5), "i_class_5.png"},
        {GM::GetCharacterClassIconPath(6), "i_class_1.png"},
        {GM::GetCharacterClassRewardIconPath(4), "res/icon/character/ui/class_4.png"},
        {GM::GetCharacterClassRewardIconPath(0), "res/icon/character/ui/class_1.png"},
        {GM::GetCharacterTribeRewardIconPath(12), "res/icon/character/ui/tribe_12.png"},
        {GM::GetCharacterTribeRewardIconPath(13), "res/icon/character/ui/tribe_1.png"},
        {GM::GetAttackTypeIconPath(E_CHARACTER_ATTACKTYPE::NEAR), "m_class_1.png"},
        {GM::GetAttackTypeIconPath(E_CHARACTER_ATTACKTYPE::FAR), "m_class_2.png"},
    });
}

TEST(ResourcePathsTest, SkillAndPetPicturesFollowTheirPatterns) {
    // Pet 0 becomes p101_1 whatever grade is passed, here 4. For pet 7 the full icon keeps grade
    // 5, but the small icon stops at 3, so grade 5 gives p7_3s.png. The illustration path is empty
    // for a pet.
    expectPaths({
        {GM::GetCharacterSkillTypePath(E_CHARACTER_SKILL::SKILL3),
         "res/ui/common/common_icon_skill_active.png"},
        {GM::GetCharacterSkillTypePath(E_CHARACTER_SKILL::SKILL4),
         "res/ui/common/common_icon_skill_passive.png"},
        {GM::GetPetSkillTypePath(E_PET_SKILL::SKILL1), "res/ui/common/common_icon_skill_active.png"},
        {GM::GetPetSkillTypePath(E_PET_SKILL::SKILL2), "res/ui/common/common_icon_skill_passive.png"},
        {GM::GetCharacterPassiveIconPath(2601), "res/icon/skill_passive/i_skill_passive_2601.png"},
        {GM::GetPetIconPath(0, 4), "p101_1.png"},
        {GM::GetPetIconPath(7, 5), "p7_5.png"},
        {GM::GetPetSmallIconPath(0, 4), "p101_1s.png"},
        {GM::GetPetSmallIconPath(7, 2), "p7_2s.png"},
        {GM::GetPetSmallIconPath(7, 5), "p7_3s.png"},
        {GM::GetPetIllustPath(7), ""},
        {GM::GetPetEggIconPath(3), "res/ui/pet/p_3_egg.png"},
    });
}

TEST(ResourcePathsTest, EffectIconsShareFramesOnlyWhereListed) {
    // Neighbouring ids do not share a frame by range: 123 and 125 both show 108, yet 124 between
    // them keeps its own. Likewise 131 and 133 show 112 while 132 and 134 show 116. Ids such as
    // 218 and 7, which are not redirected, use their own number as the frame name.
    const struct {
        int effect;
        const char* frame;
    } cases[] = {
        {0, "104.png"},   {111, "108.png"}, {123, "108.png"}, {124, "124.png"}, {125, "108.png"},
        {129, "115.png"}, {130, "115.png"}, {131, "112.png"}, {133, "112.png"}, {132, "116.png"},
        {134, "116.png"}, {406, "116.png"}, {219, "210.png"}, {218, "218.png"}, {7, "7.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(GM::GetCharacterEffectIconPath(c.effect), c.frame) << c.effect;
}

TEST(ResourcePathsTest, EquipmentPicturesFollowTheirPatterns) {
    // The plain number 1005 is used as it is, but a slot is turned into a base id: slots 1 and 5
    // give 10000 and 50000, and counting restarts at slot 6 with 100000, so slot 10 gives 500000.
    // Slots 0 and 15 and kind 7 give 0. In GetEquipRarePath the last argument picks the shape: 5
    // and 6 a relic background, 1 a rectangle and 2 a hexagon. Toggle numbers outside the list, -1
    // and 7, show the same picture as 0.
    expectPaths({
        {GM::GetShopIconPath(12), "res/icon/shop/shop_12.png"},
        {GM::GetEquipIconPath(1005), "res/icon/equip/equip_1005.png"},
        {GM::GetEquipIconPath(equipSlot(1)), "res/icon/equip/equip_10000.png"},
        {GM::GetEquipIconPath(equipSlot(5)), "res/icon/equip/equip_50000.png"},
        {GM::GetEquipIconPath(equipSlot(6)), "res/icon/equip/equip_100000.png"},
        {GM::GetEquipIconPath(equipSlot(10)), "res/icon/equip/equip_500000.png"},
        {GM::GetEquipIconPath(equipSlot(12)), "res/icon/equip/equip_1100000.png"},
        {GM::GetEquipIconPath(equipSlot(14)), "res/icon/equip/equip_2100000.png"},
        {GM::GetEquipIconPath(equipSlot(0)), "res/icon/equip/equip_0.png"},
        {GM::GetEquipIconPath(equipSlot(15)), "res/icon/equip/equip_0.png"},
        {GM::GetEquipIconPath(equipKind(2)), "res/icon/equip/equip_100000.png"},
        {GM::GetEquipIconPath(equipKind(6)), "res/icon/equip/equip_2100000.png"},
        {GM::GetEquipIconPath(equipKind(7)), "res/icon/equip/equip_0.png"},
        {GM::GetEquipRarePath(3, 2, 6), "res/ui/equip/relic_icon_bg_2.png"},
        {GM::GetEquipRarePath(3, 9, 5), "res/ui/equip/relic_icon_bg_1.png"},
        {GM::GetEquipRarePath(0, 6, 1), "res/ui/equip/equip_icon_bg_rectangle_1.png"},
        {GM::GetEquipRarePath(4, 7, 2), "res/ui/equip/equip_icon_bg_hexagon_4.png"},
        {GM::GetEquipCorePath(EQUIP_CORE::HIGH_MATERIAL), "res/ui/equip/equip_icon_core_2.png"},
        {GM::GetEquipCorePath(EQUIP_CORE::MATERIAL), "res/ui/equip/equip_icon_core_1.png"},
        {GM::GetEquipStarPath(EQUIP_CORE::HIGH_MATERIAL), "equip_icon_star_1.png"},
        {GM::GetEquipStarPath(EQUIP_CORE::NONE), "equip_icon_star_0.png"},
        {GM::GetEquipTypeToggleIconPath(0), "res/ui/common/common_toggle_icon_all.png"},
        {GM::GetEquipTypeToggleIconPath(3), "res/ui/common/common_toggle_icon_ring.png"},
        {GM::GetEquipTypeToggleIconPath(6), "res/ui/common/common_toggle_icon_relic2.png"},
        {GM::GetEquipTypeToggleIconPath(7), "res/ui/common/common_toggle_icon_all.png"},
        {GM::GetEquipTypeToggleIconPath(-1), "res/ui/common/common_toggle_icon_all.png"},
        {GM::GetMainQuestItemIconPath(4), "res/icon/quest/mquest_item_4.png"},
    });
}

TEST(ResourcePathsTest, ArtifactGuildMapAndStoryPicturesFollowTheirPatterns) {
    // Artifact icons accept levels 0 to 30: 0 gives picture 1, 19 gives 2, 30 gives 3, and -1 or
    // 31 gives an empty path. The background for 31 is the bare folder instead. In animation names
    // the level sets the colour, with none at 9, yellow at 10, red at 20 and dark red at 30, and
    // the artifact id sets the number, so 131 at level 29 is red_2. Guild pictures pad their
    // number to two digits, and so does the second number of an NPC, making 3 and 7 into n307.
    // Comic 0 yields a prefix without an extension.
    expectPaths({
        {GM::GetArtifactIconPath(0, 30), "res/icon/artifact/artifact_101_3.png"},
        {GM::GetArtifactIconPath(120, 0), "res/icon/artifact/artifact_120_1.png"},
        {GM::GetArtifactIconPath(120, 19), "res/icon/artifact/artifact_120_2.png"},
        {GM::GetArtifactIconPath(120, 31), ""},
        {GM::GetArtifactIconPath(120, -1), ""},
        {GM::GetArtifactBgPath(0), "res/ui/artifact/common_halidom_bg_0.png"},
        {GM::GetArtifactBgPath(9), "res/ui/artifact/common_halidom_bg_2.png"},
        {GM::GetArtifactBgPath(10), "res/ui/artifact/common_halidom_bg_3.png"},
        {GM::GetArtifactBgPath(30), "res/ui/artifact/common_halidom_bg_4.png"},
        {GM::GetArtifactBgPath(31), "res/ui/artifact/"},
        {GM::GetArtifactAnimation(101, 9), ""},
        {GM::GetArtifactAnimation(101, 10), "yellow_1"},
        {GM::GetArtifactAnimation(131, 29), "red_2"},
        {GM::GetArtifactAnimation(140, 45), "dark_red_2"},
        {GM::GetArtifactAnimation(150, 30), "dark_red_3"},
        {GM::GetArtifactAnimation(151, 20), "red_1"},
        {GM::GetGuildIconPath(0, 3), "res/icon/guild/edge_03.png"},
        {GM::GetGuildIconPath(1, 12), "res/icon/guild/bg_12.png"},
        {GM::GetGuildIconPath(2, 7), "res/icon/guild/symbol_07.png"},
        {GM::GetGuildIconPath(3, 7), ""},
        {GM::GetWorldMapIconPath(5), "dungeon.png"},
        {GM::GetWorldMapIconPath(8), "tower.png"},
        {GM::GetWorldMapIconPath(12), "hatchery.png"},
        {GM::GetWorldMapIconPath(14), "defense.png"},
        {GM::GetWorldMapIconPath(15), "virus.png"},
        {GM::GetWorldMapIconPath(20), "zuvuvorpark.png"},
        {GM::GetWorldMapIconPath(21), "piruescape.png"},
        {GM::GetWorldMapIconPath(104), "event_1.png"},
        {GM::GetWorldMapIconPath(116), "tribetower.png"},
        {GM::GetWorldMapIconPath(4), "town.png"},
        {GM::GetFieldIconPath(2), "res/ui/movemap/movemap_town_on.png"},
        {GM::GetFieldIconPath(10), "res/ui/movemap/movemap_pet_on.png"},
        {GM::GetFieldIconPath(5), ""},
        {GM::GetWorldMapWayPath(2, 0), "way_right_2.png"},
        {GM::GetWorldMapWayPath(2, 3), "way_up_2.png"},
        {GM::GetWorldMapWayPath(2, 4), ""},
        {GM::GetNpcIconPath(3, 7), "res/mainquest/npc/n307.png"},
        {GM::GetMainObjectIconPath(4, 0), "res/mainquest/mainobj/main_object_4.png"},
        {GM::GetMainObjectIconPath(4, 2), "res/mainquest/mainobj/main_object_4_2.png"},
        {GM::GetMainEmotionPath(5), "emotion_5"},
        {GM::GetComicPath(0), "res/comic/intro_"},
        {GM::GetComicPath(1), ""},
    });
}

// Builders that test the files and frames the resources hold.
class ResourcePathsFileTest : public ::testing::Test {
protected:
    // Items 3001 to 3010 count as bundle boxes for the tests below. The bounds are inclusive, as
    // the cases for 3010 and 3011 show.
    void SetUp() override {
        GM::SetSettingValue(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MIN, 3001.0f);
        GM::SetSettingValue(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MAX, 3010.0f);
    }
    // The settings are reached through static calls and outlive the fixture object, so they are
    // put back to 0 to keep the range out of later tests.
    void TearDown() override {
        GM::SetSettingValue(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MIN, 0.0f);
        GM::SetSettingValue(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MAX, 0.0f);
    }

    // Registers a frame under the given name, which is the name the icon builder looks up. The
    // sheet is written first because the frame is cut from it, and the 4 by 4 rectangle lies
    // inside the 8 by 8 picture.
    void cacheFrame(const std::string& name) {
        resources.writePng("res/sheet.png", 8, 8);
        platform::SpriteFrameCache::getInstance().addSpriteFrame(
            platform::SpriteFrame::create("res/sheet.png", platform::Rect(0, 0, 4, 4)), name);
    }

    testing_support::ResourceDir resources;
};

TEST_F(ResourcePathsFileTest, ItemIconsFallBackWhenTheFileIsMissing) {
    // Item 3001 gets both sizes but 3011 just the large one. A small icon of 3011 therefore has to
    // fall to item_0.png and not to its own large picture. Item 3011 is also the first number past
    // the bundle range, so it must keep its own icon, while 3005 inside the range borrows the
    // small icon of 3001.
    resources.writePng("res/icon/item/item_3001.png", 4, 4);
    resources.writePng("res/icon/item/item_3001s.png", 4, 4);
    resources.writePng("res/icon/item/item_3011.png", 4, 4);
    const struct {
        int item;
        bool small;
        const char* path;
    } cases[] = {
        {3001, false, "res/icon/item/item_3001.png"},
        {3010, false, "res/icon/item/item_3001.png"},  // the last bundle box shows the first's icon
        {3005, true, "res/icon/item/item_3001s.png"},
        {3011, false, "res/icon/item/item_3011.png"},
        {3011, true, "res/icon/item/item_0.png"},
        {402, false, "res/icon/item/item_0.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(GM::GetItemIconPath(c.item, c.small), c.path) << c.item;
}

TEST_F(ResourcePathsFileTest, ArenaTiersFallBackToTheFirstTierOfTheirSeries) {
    // Tier numbers start at 100 for the first series and 200 for the second. With company set the
    // tier is 3 × grade + 3, so grade 1 looks for tier_106.png and, as that is absent, gets
    // tier_101.png. Without it the grade is the tier, so 5 finds tier_105.png. Neither
    // tier_101.png nor tier_201.png is written, which shows that the fallback path is returned
    // without its file having to exist.
    resources.writePng("res/icon/arena/tier_122.png", 4, 4);
    resources.writePng("res/icon/arena/tier_105.png", 4, 4);
    resources.writePng("res/icon/arena/tier_222.png", 4, 4);
    const struct {
        int grade;
        bool second;
        bool company;
        const char* path;
    } cases[] = {
        {7, false, true, "res/icon/arena/tier_122.png"},  // 3 × 7 + 3 is capped at 22
        {7, true, true, "res/icon/arena/tier_222.png"},   {5, false, false, "res/icon/arena/tier_105.png"},
        {6, false, false, "res/icon/arena/tier_101.png"}, {6, true, false, "res/icon/arena/tier_201.png"},
        {1, false, true, "res/icon/arena/tier_101.png"},  // tier 6 has no file
    };
    for (const auto& c : cases)
        EXPECT_EQ(GM::GetArenaGradeIconPath(c.grade, c.second, c.company), c.path)
            << c.grade << (c.second ? " second" : "") << (c.company ? " company" : "");
}

TEST_F(ResourcePathsFileTest, AHeroIconUsesItsSkinFrameOnlyWhileCached) {
    // This has to run before cacheFrame, since it expects the plain icon for a skin whose frame is
    // not cached yet.
    EXPECT_EQ(GM::GetCharacterIconPath(105, "summer"), "ui105.png");
    cacheFrame("ui105_summer.png");
    EXPECT_EQ(GM::GetCharacterIconPath(105, "summer"), "ui105_summer.png");
    EXPECT_EQ(GM::GetCharacterIconPath(105, ""), "ui105.png");
    // A null hero gives ui0.png, unlike id 0 in the small icons, which gives the picture of 101.
    EXPECT_EQ(GM::GetCharacterIconPath(nullptr), "ui0.png");
}

TEST_F(ResourcePathsFileTest, SkinNamesWithAFolderOrAStepUpAreRefused) {
    // The frame is cached under exactly the name that the skin ../x would produce. Without it the
    // plain icon could come from a mere cache miss, and the first case would not prove that the
    // skin name itself is refused.
    cacheFrame("ui105_../x.png");
    for (const char* skin : {"../x", "a/b", "..", "/abs"}) {
        EXPECT_EQ(GM::GetCharacterIconPath(105, skin), "ui105.png") << skin;
        // The illustration has no plain picture to fall back on here: a refused skin gives an
        // empty path, whereas the icon keeps ui105.png.
        EXPECT_EQ(GM::GetCharacterIllustPath(105, skin), "") << skin;
    }
}

// Skill icons read the record's skills, loaded from the skill table.
class SkillIconPathTest : public loader_kit::TableTest {
protected:
    // Names the table that load fills in this fixture; the pet test below has to name its own
    // table instead.
    SkillIconPathTest() : TableTest("character_skill") {}
};

TEST_F(SkillIconPathTest, ActiveSlotsUseTheResourceIdAndPassiveSlotsTheSkillsPassive) {
    ASSERT_TRUE(load(false, loader_test::rowJson(skill_rows::hero(7, 1), {})));
    // Slot 4 is given passive 2605, a number unrelated to hero 7, so the expected icon can only
    // come from the loaded row. Slot 5 gets no row at all.
    ASSERT_TRUE(load(false, loader_test::rowJson(skill_rows::hero(7, 4), {{"passive", "2605"}})));
    InfoUnit hero;
    CharacterTableValues values;
    values.idx = 7;
    // The resource id differs from the idx on purpose. Active icons join the resource id and the
    // slot, so 70 and slot 1 give i701, whereas the idx would have given i71. The last flag adds
    // _ex, but a null hero keeps the starting picture i1011.png even with the flag set.
    values.rid = 70;
    hero.setTableData(values);
    expectPaths({
        {GM::GetCharacterSkillIconPath(nullptr, E_CHARACTER_SKILL::SKILL1, true),
         "res/icon/skill_active/i1011.png"},
        {GM::GetCharacterSkillIconPath(&hero, E_CHARACTER_SKILL::SKILL1, false),
         "res/icon/skill_active/i701.png"},
        {GM::GetCharacterSkillIconPath(&hero, E_CHARACTER_SKILL::SKILL3, true),
         "res/icon/skill_active/i703_ex.png"},
        {GM::GetCharacterSkillIconPath(&hero, E_CHARACTER_SKILL::SKILL4, false),
         "res/icon/skill_passive/i_skill_passive_2605.png"},
        // No skill in slot 5: the starting picture stays.
        {GM::GetCharacterSkillIconPath(&hero, E_CHARACTER_SKILL::SKILL5, false),
         "res/icon/skill_active/i1011.png"},
    });
}

TEST_F(SkillIconPathTest, PetSkillsShowTheActivePictureOfTheirIdAndThePassivesOfTheirSkills) {
    // The fixture is bound to character_skill, so the pet rows go in through loadRow with their
    // table named, followed by drain before the pet is set up.
    ASSERT_TRUE(loader_kit::loadRow("pet_skill", false, loader_test::rowJson(skill_rows::pet(7, 1), {})));
    ASSERT_TRUE(loader_kit::loadRow("pet_skill", false,
                                    loader_test::rowJson(skill_rows::pet(7, 2), {{"passive", "2610"}})));
    loader_kit::drain();
    InfoPet pet;
    CharacterTableValues values;
    values.type = E_CHARACTER_TYPE::PET;
    values.idx = 7;
    // Pets differ from heroes here: the active icon joins the idx and the slot, so 7 and 1 give
    // p71 and the resource id 70 does not appear. A passive slot without a row, such as slot 3,
    // gives i_skill_passive_0.png and not the starting picture that a hero keeps.
    values.rid = 70;
    pet.setTableData(values);
    expectPaths({
        {GM::GetPetSkillIconPath(nullptr, E_PET_SKILL::SKILL1), "res/icon/skill_active/p1011.png"},
        {GM::GetPetSkillIconPath(&pet, E_PET_SKILL::SKILL1), "res/icon/skill_active/p71.png"},
        {GM::GetPetSkillIconPath(&pet, E_PET_SKILL::SKILL2),
         "res/icon/skill_passive/i_skill_passive_2610.png"},
        {GM::GetPetSkillIconPath(&pet, E_PET_SKILL::SKILL3), "res/icon/skill_passive/i_skill_passive_0.png"},
    });
}

}  // namespace

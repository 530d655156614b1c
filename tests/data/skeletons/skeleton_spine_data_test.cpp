/*
 * Checks which skeleton file each kind of character or effect leads to, and how long the loaded
 * data stays cached. A test writes a stub file, asks the manager for the data and compares the
 * file name or the pointer; removing the file afterwards shows whether an answer came from the
 * cache. Character bodies are dropped by a trim once no node uses them, while the fixed skeletons
 * and box effects stay. The caches belong to the manager and not to a test, so the fixture trims
 * them on both sides of each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/characters/info_costume.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "platform/core/autorelease_pool.h"
#include "platform/io/file_utils.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"

namespace {

using platform::SkeletonData;

// An empty JSON object is enough, since the tests compare file names and pointers and never look
// at bones or animations.
constexpr const char* kSkeleton = "{}";

// Every test starts and ends with the trimmed caches empty: nothing here keeps a node past its
// test.
class SkeletonSpineDataTest : public support::PlatformTest {
protected:
    void SetUp() override {
        support::PlatformTest::SetUp();
        GameManager::ClearSpineData();
    }
    void TearDown() override {
        GameManager::ClearSpineData();
        support::PlatformTest::TearDown();
    }

    // Writes the skeleton file; the atlas is never read.
    void give(const std::string& jsonFile) const { resources.write(jsonFile, kSkeleton); }
    // With the file gone, a later request can succeed only from the cache.
    void take(const std::string& jsonFile) const {
        platform::FileUtils::getInstance().removeFile(resources.path() + "/" + jsonFile);
    }

    // Gives missing data a printable name, so a failed lookup shows up as a text mismatch and not
    // as a null access.
    static std::string fileOf(const SkeletonData* data) {
        return data == nullptr ? "(null)" : data->getJsonFile();
    }

    testing_support::ResourceDir resources;
};

TEST_F(SkeletonSpineDataTest, EachBodyKindReadsItsFiles) {
    struct Case {
        E_CHARACTER_TYPE kind;
        int number;
        const char* file;
    };
    // Kind and number choose the file together. Boss 215 becomes b5 and 3110 becomes b10, while
    // 4001 keeps its number. Summon 1001 becomes s101. Building 900001 has a file of its own,
    // whereas building 7 uses the one shared with the stone statue.
    const Case cases[] = {
        {E_CHARACTER_TYPE::HERO, 105, "res/character/unit/u105.json"},
        {E_CHARACTER_TYPE::MONSTER, 7, "res/character/monster/m7.json"},
        // Bosses share the skeleton of their resource index.
        {E_CHARACTER_TYPE::BOSS, 215, "res/character/boss/b5.json"},
        {E_CHARACTER_TYPE::BOSS, 3110, "res/character/boss/b10.json"},
        {E_CHARACTER_TYPE::BOSS, 4001, "res/character/boss/b4001.json"},
        {E_CHARACTER_TYPE::SUMMON, 1001, "res/character/summon/s101.json"},
        {E_CHARACTER_TYPE::SUMMON, 1002, "res/character/summon/s102.json"},
        {E_CHARACTER_TYPE::PET, 3, "res/character/pet/p3.json"},
        {E_CHARACTER_TYPE::NPC, 1, "res/mainquest/main_obj.json"},
        {E_CHARACTER_TYPE::EGG, 1, "res/character/pet/pet_egg_effect.json"},
        {E_CHARACTER_TYPE::CARROT, 1, "res/character/pet/carrot_direct.json"},
        {E_CHARACTER_TYPE::BUILDING, 900001, "res/character/zuvuvor_park/zuvuvor.json"},
        {E_CHARACTER_TYPE::BUILDING, 7, "res/character/defense/defense.json"},
        {E_CHARACTER_TYPE::STONE_STATUE, 1, "res/character/defense/defense.json"},
    };
    for (const Case& c : cases) {
        give(c.file);
        EXPECT_EQ(fileOf(GameManager::getSpineData(c.kind, c.number)), c.file)
            << "kind " << static_cast<int>(c.kind) << " number " << c.number;
    }
    // Kind values 9 and 11 have no skeleton and give null.
    EXPECT_EQ(GameManager::getSpineData(static_cast<E_CHARACTER_TYPE>(9), 1), nullptr);
    EXPECT_EQ(GameManager::getSpineData(static_cast<E_CHARACTER_TYPE>(11), 1), nullptr);
}

TEST_F(SkeletonSpineDataTest, BodyIsReadOnceAndReadAgainOnlyAfterATrimWithoutNodes) {
    give("res/character/unit/u105.json");
    SkeletonData* first = GameManager::getSpineData(E_CHARACTER_TYPE::HERO, 105);
    ASSERT_NE(first, nullptr);
    // Loading and caching do not count as use; it takes a node to hold the data.
    EXPECT_EQ(first->getUseCount(), 0);
    take("res/character/unit/u105.json");
    // The file is gone: only the cached entry can answer.
    EXPECT_EQ(GameManager::getSpineData(E_CHARACTER_TYPE::HERO, 105), first);

    auto* node = platform::SkeletonAnimation::createWithData(first);
    // The extra reference keeps the node alive beyond the pool, so the trim below finds the data
    // in use and must leave it.
    node->retain();
    GameManager::ClearSpineData();
    EXPECT_EQ(GameManager::getSpineData(E_CHARACTER_TYPE::HERO, 105), first);

    node->release();
    // The created node is also held by the autorelease pool. Without emptying it, the node would
    // outlive the release above and the next trim would still keep the data.
    platform::AutoreleasePool::getInstance().clear();
    GameManager::ClearSpineData();
    // Freed at the first trim after the node went, so the missing file now shows.
    EXPECT_EQ(GameManager::getSpineData(E_CHARACTER_TYPE::HERO, 105), nullptr);
}

// The cache goes by key and not by path: the statue and the building read the same file but get
// separate entries, while buildings 5 and 6 share one.
TEST_F(SkeletonSpineDataTest, SameFilesUnderTwoKeysStayTwoEntries) {
    give("res/character/defense/defense.json");
    give("res/character/zuvuvor_park/zuvuvor.json");
    SkeletonData* defense = GameManager::getSpineData(E_CHARACTER_TYPE::BUILDING, 5);
    SkeletonData* park = GameManager::getSpineData(E_CHARACTER_TYPE::BUILDING, 900001);
    SkeletonData* mascot = GameManager::getSpineData(E_CHARACTER_TYPE::STONE_STATUE, 1);
    ASSERT_NE(defense, nullptr);
    EXPECT_NE(park, defense);
    EXPECT_NE(mascot, defense);
    EXPECT_EQ(mascot->getJsonFile(), defense->getJsonFile());
    EXPECT_EQ(GameManager::getSpineData(E_CHARACTER_TYPE::BUILDING, 6), defense);
}

TEST_F(SkeletonSpineDataTest, RecordsPickTheirBodyAndSkillEffects) {
    give("res/character/monster/m4.json");
    auto* monster = new InfoMonster();
    monster->setType(E_CHARACTER_TYPE::MONSTER);
    // Rid 150 maps to resource index 4, which is why m4.json is the file to provide.
    monster->setRid(150);
    EXPECT_EQ(fileOf(GameManager::GetCharacterSpineData(monster)), "res/character/monster/m4.json");
    // An ordinary monster has no skill effect skeleton.
    EXPECT_EQ(GameManager::GetSkillSpineData(monster), nullptr);

    struct Case {
        E_CHARACTER_TYPE kind;
        int rid;
        const char* effect;  // null: the record has none
    };
    // The effect file uses the same number as the body: boss 215 leads to b5_effect and 3012 to
    // b12_effect. Having a body is not enough, as hero 103, boss 208 and the pet have no effect.
    const Case effects[] = {
        {E_CHARACTER_TYPE::HERO, 105, "res/character/unit/u105_effect.json"},
        {E_CHARACTER_TYPE::HERO, 103, nullptr},
        {E_CHARACTER_TYPE::BOSS, 215, "res/character/boss/b5_effect.json"},
        {E_CHARACTER_TYPE::BOSS, 208, nullptr},
        {E_CHARACTER_TYPE::BOSS, 2110, nullptr},
        {E_CHARACTER_TYPE::BOSS, 3012, "res/character/boss/b12_effect.json"},
        {E_CHARACTER_TYPE::PET, 3, nullptr},
    };
    for (const Case& c : effects) {
        if (c.effect != nullptr) give(c.effect);
        auto* record = new InfoUnit();
        record->setType(c.kind);
        record->setRid(c.rid);
        EXPECT_EQ(fileOf(GameManager::GetSkillSpineData(record)), c.effect != nullptr ? c.effect : "(null)")
            << "kind " << static_cast<int>(c.kind) << " rid " << c.rid;
        // The record was made with new, so the test owns that reference and must give it back.
        static_cast<platform::Ref*>(record)->release();
    }
    static_cast<platform::Ref*>(monster)->release();

    give("res/character/unit/u107.json");
    auto* costume = new InfoCostume();
    // A costume finds its body through the character id, here 107, and reads it from the hero
    // files.
    costume->setCharacterId(107);
    EXPECT_EQ(fileOf(GameManager::GetCostumeSpineData(costume)), "res/character/unit/u107.json");
    costume->release();
}

TEST_F(SkeletonSpineDataTest, WorldMapDecorationNeedsItsFile) {
    // The first request fails for lack of a file. The next one, after the file is written,
    // succeeds, so a failed lookup must not be remembered.
    EXPECT_EQ(GameManager::GetWorldMapSpineData("tree"), nullptr);
    give("res/bg/spine/tree.json");
    SkeletonData* tree = GameManager::GetWorldMapSpineData("tree");
    EXPECT_EQ(fileOf(tree), "res/bg/spine/tree.json");
    EXPECT_EQ(GameManager::GetWorldMapSpineData("tree"), tree);
}

TEST_F(SkeletonSpineDataTest, FixedSkeletonsAndBoxEffectsOutliveTheTrim) {
    // Each getter takes no arguments, so plain function pointers let one loop run through them.
    struct Case {
        SkeletonData* (*get)();
        const char* file;
    };
    const Case cases[] = {
        {&GameManager::GetUIEffectSpineData, "res/ui/effect/ui_effect.json"},
        {&GameManager::GetNpcSpineData, "res/character/npc/npc.json"},
        {&GameManager::GetMainObjSpineData, "res/mainquest/main_obj.json"},
        {&GameManager::GetConditionSpineData, "res/ui/town/condition_icon.json"},
        {&GameManager::GetEmotionSpineData, "res/mainquest/emotion.json"},
        {&GameManager::GetCommonNormalSpineData, "res/character/common/normal_effect.json"},
        {&GameManager::GetCommonSkillSpineData, "res/character/common/skill_effect.json"},
    };
    for (const Case& c : cases) {
        give(c.file);
        SkeletonData* data = c.get();
        EXPECT_EQ(fileOf(data), c.file);
        take(c.file);
        GameManager::ClearSpineData();
        // Neither the missing file nor the trim changes the answer. The pointer must be the same
        // one, though no node ever used the data.
        EXPECT_EQ(c.get(), data) << c.file;
    }
    give("res/ui/effect/box_gold.json");
    SkeletonData* box = GameManager::GetBoxOpenSpineData("box_gold");
    EXPECT_EQ(fileOf(box), "res/ui/effect/box_gold.json");
    // No node uses the box effect, so being in use cannot be what saves it from the trim below.
    EXPECT_EQ(box->getUseCount(), 0);
    take("res/ui/effect/box_gold.json");
    GameManager::ClearSpineData();
    EXPECT_EQ(GameManager::GetBoxOpenSpineData("box_gold"), box);
}

TEST(SkeletonResourceIndexTest, SharedSkeletonNumbers) {
    // Many ids share a skeleton by their last digits: 201 and 301 give 1, 219 and 239 give 9.
    // Others keep their own number, such as 210, 240 and 341. The thousands need care: 3011 and
    // 3311 give 11, but 2011 and 3411 stay as they are, and 3015 shares 12 while 3016 does not.
    const std::pair<int, int> bosses[] = {{201, 1},     {219, 9},     {239, 9},   {301, 1},     {338, 8},
                                          {210, 210},   {240, 240},   {341, 341}, {2010, 10},   {3310, 10},
                                          {2011, 2011}, {3011, 11},   {3311, 11}, {3411, 3411}, {3012, 12},
                                          {3015, 12},   {3016, 3016}, {208, 8}};
    for (const auto& [id, index] : bosses) EXPECT_EQ(GameManager::GetBossResourceIndex(id), index) << id;
    // Shared numbers do not follow from the digits: 102 and 186 both give 0, and 145 gives 7
    // although 144 gives 1. Ids outside the shared groups, here 100, 104 and 212, are returned
    // unchanged.
    const std::pair<int, int> monsters[] = {
        {102, 0},  {186, 0},  {144, 1},  {159, 2},  {101, 3},   {114, 3},   {160, 4},
        {146, 5},  {115, 6},  {125, 6},  {145, 7},  {175, 8},   {176, 9},   {184, 10},
        {192, 11}, {199, 12}, {205, 13}, {211, 14}, {104, 104}, {212, 212}, {100, 100}};
    for (const auto& [id, index] : monsters) EXPECT_EQ(GameManager::GetMonsterResourceIndex(id), index) << id;
}

}  // namespace

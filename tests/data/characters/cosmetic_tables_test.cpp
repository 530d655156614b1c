/*
 * Checks loaders and lookups for costumes, portraits, artifacts, recommendations and legend
 * heroes, as well as monsters and bosses by resource index, icon names and supporter slots. The
 * first test puts one row per table through the shared loader kit; most fixture tests then load
 * small sets of rows and ask CharacterTables for them by key, hero or list. Two tests set player
 * state before a refresh, to show which values the row replaces and which stay. The sprite frame
 * cache and the settings are shared state that their tests fill themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/characters/character_rows.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_character_artifact.h"
#include "data/characters/info_character_recommend.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_monster.h"
#include "data/characters/info_portrait.h"
#include "data/characters/info_unit.h"
#include "data/characters/player_double.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/render/texture2d.h"

namespace {

using loader_test::rowJson;
namespace rows = character_rows;

TEST(CosmeticTableLoaders, LoaderKitForCostumesPortraitsArtifactsRecommendationsAndLegends) {
    // The nullable rule covers slots 2 and 3 of the costume, whose passive and value may be null
    // because a costume need not use them; slot 1 gets no such allowance.
    loader_kit::checkTable<InfoCostume>(
        {"character_costume", rows::costume(1, 101),
         [](GameManager& m) { return m.characters().GetCharacterCostume(1); },
         [](const InfoCostume& r) {
             EXPECT_EQ(r.getCharacterId(), 101);
             EXPECT_EQ(r.getPrice(), 500);
             EXPECT_EQ(r.getPassive(2), 114);
             EXPECT_EQ(r.getRidx(), "summer");
             EXPECT_EQ(r.getNameKey(), "costume_name");
             EXPECT_FLOAT_EQ(r.getValue(3), 1.0f);
             EXPECT_FLOAT_EQ(r.getValueAdd(3), 0.5f);
             EXPECT_EQ(r.getLevel(), 1);
             EXPECT_EQ(r.getMaxLv(), 10);
             EXPECT_EQ(r.getPriceStart(), 100);
             EXPECT_EQ(r.getPriceAdd(), 50);
             EXPECT_EQ(r.getPriceMax(), 600);
             EXPECT_EQ(r.getEventType(), 3);
             // A costume nobody has touched starts at level 1 with -1 as remaining time. Both
             // belong to the player afterwards, and a refresh leaves them alone.
             EXPECT_EQ(r.getRemainTime(), -1);
         },
         loader_kit::Rules().nullable({"passive2", "passive3", "value2", "value3"})});
    loader_kit::checkTable<InfoPortrait>({"portrait", rows::portrait(7),
                                          [](GameManager& m) { return m.characters().GetPortrait(7); },
                                          [](const InfoPortrait& r) {
                                              EXPECT_EQ(r.getIconDefaultState(), 1);
                                              EXPECT_EQ(r.getDescDefaultState(), 0);
                                              EXPECT_EQ(r.getQuestTitle(), "portrait_title");
                                              EXPECT_EQ(r.getQuestDescBefore(), "before");
                                              EXPECT_EQ(r.getQuestDescAfter(), "after");
                                          }});
    // Artifacts are found by hero and a second number together, so the lookup passes both values
    // the row was built from.
    loader_kit::checkTable<InfoCharacterArtifact>(
        {"character_artifact", rows::artifact(101, 20),
         [](GameManager& m) { return m.characters().GetInfoCharacterArtifact(101, 20); },
         [](const InfoCharacterArtifact& r) {
             EXPECT_EQ(r.getName(), "artifact");
             EXPECT_EQ(r.getMType(4), 4);
             EXPECT_EQ(r.getMIdx(2), 402);
             EXPECT_EQ(r.getMCount(3), 30);
             EXPECT_EQ(r.getStatValue(1), 21);
             EXPECT_EQ(r.getUniqueValue(2), 202);
         }});
    loader_kit::checkTable<InfoCharacterRecommend>(
        {"character_recommend", rows::recommend(2, 1),
         [](GameManager& m) { return m.characters().GetInfoCharacterRecommend(2, 1); },
         [](const InfoCharacterRecommend& r) {
             EXPECT_EQ(r.getIdx(1), 101);
             EXPECT_EQ(r.getIdx(5), 105);
         }});
    loader_kit::checkTable<InfoUnit>(
        {"legend_character", rows::legend(101),
         [](GameManager& m) { return m.characters().GetLegendCharacterInfo(101); },
         [](const InfoUnit& r) {
             EXPECT_TRUE(r.getLegend());
             EXPECT_EQ(r.getType(), E_CHARACTER_TYPE::HERO);
             // The legend form has its own resource index, 201 for hero 101. A refresh compares it
             // with the player's hero to decide whether that hero is in this form.
             EXPECT_EQ(r.getRid(), 201);
             EXPECT_EQ(r.getOrder(), 5);
             EXPECT_EQ(r.getTribe(), 2);
             EXPECT_EQ(r.getBaseStat(1), 900);
             EXPECT_FLOAT_EQ(r.getMoveSpeed(), 115.0f);
             EXPECT_FLOAT_EQ(r.getManualVision(), 300.0f);
             EXPECT_EQ(r.getReinforceMaterialIndex2(), 103);
             EXPECT_EQ(r.getStory(), "legend_story_101");
         }});
}

// The inherited load writes to character_costume, the table named here; the other tables are
// reached through loadInto.
class CosmeticTableTest : public loader_kit::TableTest {
protected:
    CosmeticTableTest() : TableTest("character_costume") {}

    bool loadInto(const std::string& name, bool update, const std::string& json) {
        // The row's verdict is stored first and returned after the drain, so a rejected row is
        // drained as well.
        const bool accepted = loader_kit::loadRow(name, update, json);
        loader_kit::drain();
        return accepted;
    }

    CharacterTables& characters = manager.characters();
};

TEST_F(CosmeticTableTest, CostumeOptionValueSumsTheSlotsOfTheKind) {
    // Slot 2 gets kind 200 and slot 3 none, so only slot 1 can match kind 113, and asking for 114,
    // the usual kind of slot 2, must give 0.
    ASSERT_TRUE(load(false, rowJson(rows::costume(1, 101), {{"passive2", "200"}, {"passive3", "null"}})));
    ASSERT_TRUE(load(false, rowJson(rows::costume(2, 101), {{"idx", "2"}})));
    InfoCostume* single = characters.GetCharacterCostume(1);
    single->setLevel(3);
    struct Case {
        int kind;
        int levelArg;
        float value;
    };
    // Slot 1 is worth 10 plus 2 for each level. An argument of -1 takes the costume's own level
    // less one, so level 3 gives 10 + 2 * 2 = 14, while a level passed in counts in full: 10 + 2 *
    // 3 = 16.
    for (const Case& c : {Case{113, -1, 14.0f}, Case{113, 3, 16.0f}, Case{114, -1, 0.0f}}) {
        // Packs both inputs into one number that differs for each case: 1129, 1133 and 1139.
        SCOPED_TRACE(c.kind * 10 + c.levelArg);
        EXPECT_FLOAT_EQ(single->getOptionValue(c.kind, c.levelArg), c.value);
    }
    // Slots 1 and 3 both of kind 113 at level 0: 10 + 1.
    EXPECT_FLOAT_EQ(characters.GetCharacterCostume(2)->getOptionValue(113, 0), 11.0f);
    // At level 2 slot 1 gives 10 + 2 * 2 = 14 and slot 3 gives 1 + 2 * 0.5 = 2, together 16.
    EXPECT_FLOAT_EQ(characters.GetCharacterCostume(2)->getOptionValue(113, 2), 16.0f);
}

// The level stays the player's through a refresh rather than going back to 1, which would drop an
// owned costume's bonuses until the next login.
TEST_F(CosmeticTableTest, ARefreshKeepsWhatThePlayerHoldsOfACostume) {
    ASSERT_TRUE(load(false, rowJson(rows::costume(1, 101), {})));
    InfoCostume* costume = characters.GetCharacterCostume(1);
    // None of these three values is the one a fresh costume has, so a refresh that rebuilt the
    // record would show up in the checks below.
    costume->setLevel(3);
    costume->setIsExist(true);
    costume->setRemainTime(600);
    ASSERT_TRUE(load(true, rowJson(rows::costume(1, 101), {{"price", "900"}})));
    // Same pointer, new price: the refresh rewrote the record in place, so code that holds the
    // costume sees the change.
    EXPECT_EQ(characters.GetCharacterCostume(1), costume);
    EXPECT_EQ(costume->getPrice(), 900);
    EXPECT_EQ(costume->getLevel(), 3);
    EXPECT_TRUE(costume->isExist());
    EXPECT_EQ(costume->getRemainTime(), 600);
}

TEST_F(CosmeticTableTest, CostumesByHeroAndOwned) {
    ASSERT_TRUE(load(false, rowJson(rows::costume(1, 101), {})));
    ASSERT_TRUE(load(false, rowJson(rows::costume(2, 102), {})));
    ASSERT_TRUE(load(false, rowJson(rows::costume(3, 101), {})));
    EXPECT_EQ(characters.GetCharacterCostumeByUID(101).size(), 2u);
    // Being loaded does not make a costume owned; the second lookup returns only those whose exist
    // flag is set, which is why costume 1 stays out after costume 3 is marked.
    EXPECT_TRUE(characters.GetCharacterCostumeExistByUID(101).empty());
    characters.GetCharacterCostume(3)->setIsExist(true);
    const std::vector<InfoCostume*> owned = characters.GetCharacterCostumeExistByUID(101);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned.front()->getIdx(), 3);
}

TEST_F(CosmeticTableTest, ALegendRowNeedsItsHiddenGradeAndRefreshesOnlyTheHeroOfItsForm) {
    loader_test::Columns noGrade = rows::legend(101);
    // Without hidden_grade the whole row is rejected and no legend record appears.
    std::erase_if(noGrade, [](const auto& column) { return column.first == "hidden_grade"; });
    EXPECT_FALSE(loadInto("legend_character", false, rowJson(noGrade, {})));
    EXPECT_EQ(characters.GetLegendCharacterInfo(101), nullptr);

    PlayerDouble player;
    ASSERT_TRUE(loadInto("legend_character", false, rowJson(rows::legend(101), {})));
    ASSERT_TRUE(loadInto("legend_character", false, rowJson(rows::legend(102), {})));
    InfoUnit* sameForm = player.addHero(101);
    // 201 is the resource index of legend 101, so this hero counts as being in legend form. The
    // other keeps 102, which is not the one of its legend, and so stands for a hero in its
    // ordinary form.
    sameForm->setRid(201);
    InfoUnit* otherForm = player.addHero(102);
    otherForm->setRid(102);

    ASSERT_TRUE(loadInto("legend_character", true, rowJson(rows::legend(101), {{"stat1", "1234"}})));
    ASSERT_TRUE(loadInto("legend_character", true, rowJson(rows::legend(102), {{"stat1", "1234"}})));
    EXPECT_EQ(sameForm->getBaseStat(1), 1234);
    EXPECT_TRUE(sameForm->getLegend());
    // The index 102 matches but the resource index does not, so the refresh passes this hero by
    // and its stat stays at the 0 it was created with.
    EXPECT_EQ(otherForm->getBaseStat(1), 0);
    EXPECT_FALSE(otherForm->getLegend());
}

TEST_F(CosmeticTableTest, ArtifactsAndRecommendationsByTheirTwoKeys) {
    ASSERT_TRUE(loadInto("character_artifact", false, rowJson(rows::artifact(101, 10), {})));
    ASSERT_TRUE(
        loadInto("character_artifact", false, rowJson(rows::artifact(101, 10), {{"name", "\"second\""}})));
    EXPECT_EQ(characters.GetInfoCharacterArtifact().size(), 2u) << "a full load keeps both rows";
    // A full load does not look for duplicates, and the lookup returns the first match, so the
    // name is artifact and not second.
    EXPECT_EQ(characters.GetInfoCharacterArtifact(101, 10)->getName(), "artifact");
    // The hero alone is not enough: with the second key at 20 nothing matches and the answer is
    // nullptr.
    EXPECT_EQ(characters.GetInfoCharacterArtifact(101, 20), nullptr);

    for (const auto& [rank, type] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 2}}) {
        ASSERT_TRUE(loadInto("character_recommend", false, rowJson(rows::recommend(rank, type), {})));
    }
    // Shares its first key with one row and its second key with none, so a refresh that compared
    // only the first would hit the row for 1, 1 instead. That one still reads 101 below.
    ASSERT_TRUE(loadInto("character_recommend", true, rowJson(rows::recommend(1, 2), {{"idx1", "199"}})));
    EXPECT_EQ(characters.GetInfoCharacterRecommend(1, 2)->getIdx(1), 199);
    EXPECT_EQ(characters.GetInfoCharacterRecommend(1, 1)->getIdx(1), 101);
    EXPECT_EQ(characters.GetCountCharacterRecommend(1), 2);
    // A key without rows counts as 0 instead of failing.
    EXPECT_EQ(characters.GetCountCharacterRecommend(3), 0);
}

TEST_F(CosmeticTableTest, GetPortraitSortsTheListForEveryReader) {
    for (int idx : {30, 5, 12}) ASSERT_TRUE(loadInto("portrait", false, rowJson(rows::portrait(idx), {})));
    // Called for its side effect: it sorts the list held by the table, not a copy. The list is
    // read directly afterwards, where 30, 5, 12 has become 5, 12, 30.
    characters.GetPortrait();
    const std::vector<InfoPortrait*> sorted = characters.portraitList.records();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->getIdx(), 5);
    EXPECT_EQ(sorted[2]->getIdx(), 30);
}

TEST(PortraitIconName, NamesTheFrameOnlyWhenItIsCached) {
    struct Case {
        int id;
        const char* frame;
    };
    // Samples of the mapping from portrait to frame name. Ids without a special name, such as 36
    // and 200, get one made from the id, as in e_36.png, even when a neighbour like 35 has its
    // own.
    const Case cases[] = {{1, "ui101_s.png"},   {35, "p105_1s.png"},  {64, "ui131_s.png"},
                          {70, "p107_1s.png"},  {77, "p108_1s.png"},  {91, "ui140_s.png"},
                          {107, "ui141_s.png"}, {119, "ui150_s.png"}, {121, "ui151_s.png"},
                          {142, "ui157_s.png"}, {200, "e_200.png"},   {36, "e_36.png"}};
    platform::SpriteFrameCache& frames = platform::SpriteFrameCache::getInstance();
    // One small texture serves every frame, since the lookup depends on the frame's name being
    // cached and not on its picture.
    platform::Texture2D* texture = platform::Texture2D::createWithSize("portrait_icons", 4, 4);
    ASSERT_NE(texture, nullptr);
    const CharacterTables& characters = GameManager::getInstance().characters();
    EXPECT_EQ(characters.GetPortraitIconName(0), "Default.png");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Asked before the frame is added, so the fallback is seen for each id, and then again
        // once the name is in the cache.
        EXPECT_EQ(characters.GetPortraitIconName(c.id), "Default.png");
        frames.addSpriteFrame(platform::SpriteFrame::createWithTexture(texture, platform::Rect(0, 0, 4, 4)),
                              c.frame);
        EXPECT_EQ(characters.GetPortraitIconName(c.id), c.frame);
        // The cache outlives the test, so each frame is taken out again.
        frames.removeSpriteFrameByName(c.frame);
    }
}

TEST_F(CosmeticTableTest, MonsterAndBossByResourceFallBackToTheFirstRecord) {
    // The fallback needs a record to fall back to; with an empty list the result is nullptr, which
    // callers have to expect.
    EXPECT_EQ(characters.GetBossInfoResourceIdx(7), nullptr);
    EXPECT_EQ(characters.GetMonsterInfo(1001), nullptr);
    ASSERT_TRUE(loadInto("boss", false, rowJson(rows::common(2001), {})));
    ASSERT_TRUE(loadInto("boss", false, rowJson(rows::common(2002), {})));
    // Resource indexes are the index plus 5, so 2007 belongs to boss 2002. No boss has 9999, and
    // the first one loaded, 2001, is returned instead of nullptr.
    EXPECT_EQ(characters.GetBossInfoResourceIdx(2007)->getIdx(), 2002);
    EXPECT_EQ(characters.GetBossInfoResourceIdx(9999)->getIdx(), 2001);

    ASSERT_TRUE(loadInto("monster", false, rowJson(rows::with(rows::common(1001), {{"elite", "0"}}), {})));
    ASSERT_TRUE(loadInto("monster", false, rowJson(rows::with(rows::common(1001), {{"elite", "1"}}), {})));
    EXPECT_EQ(characters.GetMonsterInfo(1001)->getElite(), 0) << "the earlier row wins";
    // Monster 1001 has resource index 1006, so 1 matches nothing and the first record comes back,
    // as with bosses. The lookup by index has no such fallback.
    EXPECT_EQ(characters.GetMonsterInfoResourceIdx(1)->getIdx(), 1001);

    ASSERT_TRUE(loadInto("zuvuvor", false, rowJson(rows::zuvuvor(3001, 3), {})));
    ASSERT_TRUE(loadInto("zuvuvor", false, rowJson(rows::zuvuvor(3002, 5), {})));
    ASSERT_TRUE(loadInto("zuvuvor", false, rowJson(rows::zuvuvor(3003, 3), {})));
    EXPECT_EQ(characters.GetZuvuvorInfoByRarity(3).size(), 2u);
    // A rarity without creatures gives an empty list; 0 is not a wildcard for all of them.
    EXPECT_TRUE(characters.GetZuvuvorInfoByRarity(0).empty());
}

TEST_F(CosmeticTableTest, SupporterSlotsReadTheirSettings) {
    // Settings are floats but slots are answered in whole numbers: 6.7 is cut to 6, not rounded to
    // 7.
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_EVOLVE2, 6.7f);
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT2, 3.0f);
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT5, 12.0f);
    EXPECT_EQ(CharacterTables::GetSupporterSlotOpenEvol(2), 6);
    EXPECT_EQ(CharacterTables::GetSupporterSlotOpenEvolCount(2), 3);
    // Slot numbers 6 and 0 both read 12, the value given to the COUNT5 setting above.
    EXPECT_EQ(CharacterTables::GetSupporterSlotOpenEvol(6), 12);
    EXPECT_EQ(CharacterTables::GetSupporterSlotOpenEvolCount(0), 12);
}

}  // namespace

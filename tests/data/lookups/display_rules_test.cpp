/*
 * Checks the rules in GameManager that turn ids, keys and times into what the player is shown:
 * text, icon paths, tile positions, unit kinds and hourly gold. The first tests call static
 * functions with fixed inputs and need no tables. The rest go through a fixture that adds rows by
 * hand to the tables of the one shared GameManager, so it resets them before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/world/info_world_map.h"
#include "data/world/info_world_map_pattern.h"
#include "data/world/world_tables.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"

namespace {

using GM = GameManager;

// The space stays after the break: with n = 2, "one two three four" becomes "one two\n three
// four". Text with fewer than n spaces comes back unchanged. With n = 0 the break goes to the very
// front, except when the text already starts with a space.
TEST(DisplayRulesTest, LineBreakGoesBeforeTheNthSpace) {
    const struct {
        int n;
        const char* text;
        const char* line;
    } cases[] = {
        {2, "one two three four", "one two\n three four"},
        {1, "one two", "one\n two"},
        {3, "a b", "a b"},
        {0, "ab c", "\nab c"},
        {0, " ab", " ab"},
        {1, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(GM::GetStringLineSpace(c.n, c.text), c.line) << c.n << c.text;
    // A null text must give an empty string, not be read.
    EXPECT_EQ(GM::GetStringLineSpace(1, nullptr), "");
}

// Characters 0-1 give x and 2-3 give y, each pair read up to its first non-digit: "3x12" is (3,
// 12) and "ab12" is (0, 12). Missing digits are tolerated, so "351" is (35, 1), and anything after
// the fourth character is ignored.
TEST(DisplayRulesTest, TileKeysReadTwoDigitsEach) {
    const struct {
        const char* key;
        float x;
        float y;
    } cases[] = {{"3512", 35, 12}, {"0709", 7, 9}, {"3x12", 3, 12}, {"35", 35, 0}, {"351", 35, 1},
                 {"7", 7, 0},      {"", 0, 0},     {"ab12", 0, 12}, {"123456", 12, 34}};
    for (const auto& c : cases) {
        const platform::Vec2 position = GM::GetTilePosition(c.key);
        EXPECT_EQ(position.x, c.x) << c.key;
        EXPECT_EQ(position.y, c.y) << c.key;
    }
}

TEST(DisplayRulesTest, FixedValues) {
    EXPECT_TRUE(GM::IsEnableAuto());
    EXPECT_EQ(GM::GetBattleTypeIconPath(4), "res/ui/infinity/infinity_mode_icon1.png");
    EXPECT_EQ(GM::GetBattleTypeIconPath(3), "res/ui/common/common_icon_fightpower_1.png");
    const struct {
        int passive;
        float value;
    } cases[] = {{113, 0.2f}, {116, 0.2f}, {117, 0.0f}, {1401, 0.5f}, {1402, 4.0f}, {1403, 1.0f}, {0, 0.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(GM::GetPassiveAddValue(c.passive), c.value) << c.passive;
}

TEST(DisplayRulesTest, ScalingASpriteMakesItsTextureSampleNearest) {
    // A null sprite has to be accepted; this call only needs to return.
    GM::SetScaleAndTexParams(nullptr, 2.0f);
    platform::Texture2D* texture = platform::Texture2D::createWithSize("pixel", 8, 8);
    ASSERT_NE(texture, nullptr);
    platform::Sprite* sprite = platform::Sprite::createWithTexture(texture);
    ASSERT_NE(sprite, nullptr);
    GM::SetScaleAndTexParams(sprite, 3.0f);
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 3.0f);
    using Texture = platform::Texture2D;
    // The filters are read from the texture, not the sprite: they belong to the texture, so other
    // sprites drawn from it would be affected too.
    const Texture::TexParams& params = texture->getTexParameters();
    EXPECT_EQ(params.minFilter, Texture::Filter::NEAREST);
    EXPECT_EQ(params.magFilter, Texture::Filter::NEAREST);
    EXPECT_EQ(params.wrapS, Texture::Wrap::CLAMP_TO_EDGE);
    EXPECT_EQ(params.wrapT, Texture::Wrap::CLAMP_TO_EDGE);
}

class DisplayRulesTablesTest : public ::testing::Test {
protected:
    void SetUp() override { loader_kit::reset(); }
    void TearDown() override {
        // The setting is kept outside the fixture, so it goes back to 0 here and no minimum
        // reaches a later test.
        GM::SetSettingValue(E_SETTING::OFFLINE_LAPTIME_MINIMUM_TIME, 0.0f);
        loader_kit::reset();
    }

    // A field at (4, 6) of pattern 11 with that many pattern rows and drop gold.
    static InfoWorldMap* field(int rows, int gold) {
        WorldTables& world = GameManager::getInstance().world();
        auto* record = new InfoWorldMap();
        record->setX(4);
        record->setY(6);
        record->setFieldIdx(11);
        record->setDropGold(gold);
        // The key has to agree with the x and y set on the record. The table takes the record
        // over, so the returned pointer is only good until the table is emptied.
        world.worldMap.adopt(WorldTables::positionKey(4, 6), record);
        for (int num = 1; num <= rows; ++num) {
            auto* pattern = new InfoWorldMapPattern();
            // Index 11 ties these rows to the field's field index; num only tells them apart.
            pattern->setIdx(11);
            pattern->setNum(num);
            world.worldMapPatternList.adopt(pattern);
        }
        return record;
    }
};

// Gold is whole laps per hour times pattern rows times drop gold, here laps * 3 * 10. A 7000 ms
// lap fits 514.28 times into 3600 s, so 514 * 30 = 15420. The minimum loses its fraction and only
// lengthens shorter laps: 45 s stays 45 s against 30, giving 80 * 30 = 2400.
TEST_F(DisplayRulesTablesTest, HourlyGoldCountsLapsPatternRowsAndGold) {
    InfoWorldMap* tile = field(3, 10);
    EXPECT_EQ(GM::GetHuntGoldTileHour(tile), "0");  // no best lap time yet
    EXPECT_EQ(GM::GetHuntGoldTileHour(nullptr), "0");
    const struct {
        int lapMs;
        float minimum;
        const char* gold;
    } cases[] = {
        {20000, 30.9f, "3600"},  // 30 s at least: 120 laps
        {20000, 0.0f, "5400"},   // 180 laps
        {7000, 0.0f, "15420"},   // 514 laps
        {45000, 30.0f, "2400"},
        {500, 0.0f, "216000"},
    };
    for (const auto& c : cases) {
        tile->setLapTime(c.lapMs);
        GM::SetSettingValue(E_SETTING::OFFLINE_LAPTIME_MINIMUM_TIME, c.minimum);
        EXPECT_EQ(GM::GetHuntGoldTileHour(tile), c.gold) << c.lapMs << "/" << c.minimum;
    }
}

// Field type 6 gives kind 2 even for monster 999, which has no row. Field type 1 goes by the
// monster's size: 3 gives 5, 2 gives 4, and size 1 or an unknown monster gives 0.
TEST_F(DisplayRulesTablesTest, UnitKindsByFieldTypeThenMonsterSize) {
    for (const auto& [id, size] : {std::pair{501, 3}, std::pair{502, 2}, std::pair{503, 1}}) {
        CharacterTableValues values;
        values.type = E_CHARACTER_TYPE::MONSTER;
        values.idx = id;
        values.size = size;
        auto* monster = new InfoMonster();
        monster->setTableData(values);
        GameManager::getInstance().characters().monsterList.adopt(monster);
    }
    const struct {
        int fieldType;
        int monster;
        int kind;
    } cases[] = {{6, 501, 2}, {6, 999, 2}, {5, 503, 1}, {1, 501, 5}, {1, 502, 4}, {1, 503, 0}, {1, 999, 0}};
    for (const auto& c : cases) EXPECT_EQ(GM::GetUnitType(c.fieldType, c.monster), c.kind) << c.fieldType << "/" << c.monster;
}

}  // namespace

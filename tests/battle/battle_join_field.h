#pragma once
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle_field.h"
#include "data/e_setting.h"
#include "scene/game_scene.h"

class InfoWorldMap;

// The battle field with the battle in the main scene (so that its tick and delays run), a player
// that can stand anywhere and tables that tests fill; everything is put back afterwards.
class BattleJoinTest : public BattleFieldTest {
protected:
    void SetUp() override;
    void TearDown() override;

    GameScene* scene() const { return GameScene::getInstance(); }
    // The player at (x, y), in dungeon `dungeon` when not 0, on a field of that type.
    void standAt(int x, int y, int fieldType, int dungeon = 0);
    // A world-map tile at (x, y), kept by the world table, with the records of the player there.
    InfoWorldMap* addTile(int x, int y, int fieldType);
    void addPattern(int idx, const std::vector<int>& positions, const std::vector<int>& columns);
    // A row of the wave table "piru_pub_dungeon_monster", kept until the case ends.
    static void addWaveRow(int wave, int time, int pos, int mon);
    // A monster (or boss) row of the character tables, with the test skeleton.
    InfoMonster* tableMonster(int id, bool boss = false);
    void setting(E_SETTING key, float value);
    void storeSpeed(const std::string& key, int step);
    static float timeScale();
    // Steps the platform clock in 0.1 s frames.
    static void step(float seconds);

private:
    std::vector<E_SETTING> touched;
    std::vector<std::string> speedKeys;
    int savedX = 0;
    int savedY = 0;
    int savedDungeon = 0;
    // Moves write the field they leave; a later content exit walks back to it.
    int savedPrevX = 0;
    int savedPrevY = 0;
    int savedPrevDungeon = 0;
    int savedQuest = 0;
    int savedDirection = 0;
    platform::Vec2 savedPosition;
    int savedLevel = 0;
    int savedExp = 0;
};

/*
 * Reads the battlefield hooks of the character tables before, during and after one battle's life:
 * they follow the live battle's lap time and team, and give a false lap time once it is gone.
 */
#include "battle/battle.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "platform/core/autorelease_pool.h"

namespace {

TEST(Battle, TheTablesReadLapTimeAndTeamOnlyWhileTheBattleLives) {
    Battle::RegisterBattlefield();
    const CharacterTables::Battlefield& field = GameManager::getInstance().characters().GetBattlefield();
    EXPECT_FALSE(field.lapTimeNow());
    EXPECT_TRUE(field.battleTeam().empty());
    // Outside the main scene the player stands in no content.
    EXPECT_FALSE(field.dungeonZuvuvor());
    EXPECT_FALSE(field.dungeonMonPark());

    InfoUnit hero;
    hero.setIdx(101);
    {
        Battle* battle = Battle::create();
        // Holds the battle through the pool clear below, so that the release ending this block is
        // also what ends the battle.
        battle->retain();
        EXPECT_EQ(Battle::getInstance(), battle);
        battle->setIsLapTimeNow(true);
        battle->addMyTeam(Character::create(&hero, true, CharacterNode::PLACE_FIELD, false));
        platform::AutoreleasePool::getInstance().clear();
        EXPECT_TRUE(field.lapTimeNow());
        EXPECT_EQ(field.battleTeam(), std::vector<InfoCharacter*>{&hero});
        battle->release();
    }
    EXPECT_EQ(Battle::getInstance(), nullptr);
    EXPECT_FALSE(field.lapTimeNow());
    // The hooks sit in the shared GameManager, so they are cleared before another test runs.
    GameManager::getInstance().characters().SetBattlefield({});
}

}  // namespace

#include "scene/arena/arena_scene.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "platform/core/autorelease_pool.h"

namespace {

TEST(ArenaScene, TheTablesReadBothSidesOnlyWhileTheSceneLives) {
    ArenaScene::RegisterTeams();
    const CharacterTables& characters = GameManager::getInstance().characters();
    std::vector<int> indexes;
    EXPECT_FALSE(characters.GetArenaTeam(true, indexes));

    InfoUnit mine;
    mine.setIdx(101);
    InfoUnit theirs;
    theirs.setIdx(202);
    {
        ArenaScene* scene = ArenaScene::create();
        ASSERT_NE(scene, nullptr);
        scene->addMyCharacter(Character::create(&mine, true, CharacterNode::PLACE_FIELD, false));
        scene->addEnemyCharacter(Character::create(&theirs, true, CharacterNode::PLACE_FIELD, false));
        EXPECT_EQ(ArenaScene::getInstance(), scene);
        ASSERT_TRUE(characters.GetArenaTeam(true, indexes));
        EXPECT_EQ(indexes, std::vector<int>{101});
        indexes.clear();
        ASSERT_TRUE(characters.GetArenaTeam(false, indexes));
        EXPECT_EQ(indexes, std::vector<int>{202});
        platform::AutoreleasePool::getInstance().clear();
    }
    EXPECT_EQ(ArenaScene::getInstance(), nullptr);
    EXPECT_FALSE(characters.GetArenaTeam(true, indexes));
    GameManager::getInstance().characters().SetArenaTeams({});
}

}  // namespace

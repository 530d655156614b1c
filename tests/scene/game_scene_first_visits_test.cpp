/*
 * Walks the player from the field at (10, 10) onto a place and then asks GameScene which guide
 * question is now answered with true. The tests first fill the shared GameManager tables with
 * towns, dungeons and npcs, then lay out the matching fields and move with the fixture's standAt
 * and walkTo. The answers depend on the field's stored state, the player's level and the arena
 * standing, so the setup of a case must be finished before its walk. Both tests work on
 * process-wide singletons and put back what they changed as their last step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/info_dungeon.h"
#include "data/world/world_tables.h"
#include "scene/field_move_fixture.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

using scene_test::FieldMoveTest;

// The walk from the world field at (10, 10) onto a place; its first visit and a later one.
class FirstVisitTest : public FieldMoveTest {
protected:
    // A fatal assertion in here ends this helper and not the calling test, which is why the
    // callers assert the field type themselves after a walk.
    void walkTo(int x, int y) {
        scene->fieldMove(x, y, 4, {});
        // The move needs time to end in a redraw. Asking the scene before these 0.35 s have been
        // stepped would still concern the field the player left.
        stepSeconds(0.35f);
        ASSERT_TRUE(redrawn());
    }
};

// The places lie in row 3 at different x, and the same start field serves all the walks. Each
// place is entered, left and entered again, so the answer has to go true, false, false.
TEST_F(FirstVisitTest, EachGuidedPlaceCountsOnlyOnItsFirstVisit) {
    auto* entrance = new InfoDungeon();
    entrance->setIdx(110);
    entrance->setX(30);
    entrance->setY(3);
    GameManager::getInstance().world().dungeonMap.adopt(110, entrance);
    struct Case {
        const char* place;
        // Zero marks the place that is no town: the dungeon entrance, whose record was adopted
        // above at the same (30, 3).
        int town;
        int x;
        int fieldType;
        std::function<bool(const GameScene&)> test;
    };
    const std::vector<Case> cases = {
        {"beach town", 201, 21, 2, [](const GameScene& s) { return s.isFirstBeachTown(); }},
        {"tower town", 501, 22, 2, [](const GameScene& s) { return s.isFirstRuverivTower(); }},
        {"pet farm", 102, 23, 2, [](const GameScene& s) { return s.isFirstPetFarm(); }},
        {"defense town", 302, 24, 2, [](const GameScene& s) { return s.isFirstDefense(); }},
        {"dungeon 110's entrance", 0, 30, 3, [](const GameScene& s) { return s.isFirstDungeonEntry(); }},
    };
    addField(10, 10, 1, 2);
    for (const Case& c : cases) {
        if (c.town != 0) addTown(c.town, c.x, 3);
        // State 0 makes the coming walk a first visit. The start field has state 2, as do the
        // fields of the arena test, where a new field is not expected.
        addField(c.x, 3, c.fieldType, 0);
    }
    // A town the tests do not name.
    addTown(202, 25, 3);
    // Serves as the counter-check: unvisited and of town type 2 like the others, yet none of the
    // five questions may answer true for it.
    addField(25, 3, 2, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        standAt(10, 10);
        walkTo(c.x, 3);
        ASSERT_EQ(scene->getCurrentFieldType(), c.fieldType);
        EXPECT_TRUE(c.test(*scene));
        for (const Case& other : cases) {
            // The x value identifies a case, so it has to stay unique in the table.
            if (other.x != c.x) { EXPECT_FALSE(other.test(*scene)) << other.place; }
        }
        walkTo(10, 10);
        EXPECT_FALSE(c.test(*scene));
        walkTo(c.x, 3);
        EXPECT_FALSE(c.test(*scene)) << "a later visit";
    }
    standAt(10, 10);
    walkTo(25, 3);
    for (const Case& c : cases) EXPECT_FALSE(c.test(*scene)) << c.place;
    GameManager::getInstance().world().dungeonMap.clear();
}

TEST_F(FirstVisitTest, TheArenaTownGuidesAPlayerOfTheArenasLevelWithoutAFight) {
    // Sets the level the arena asks for: the account level in the unlock value, 20. Level 19 is
    // therefore refused and level 20 guided.
    auto* lock = new InfoContentLock();
    lock->setIdx(12);
    lock->setUnlock_type(InfoContentLock::kAccountLevel);
    lock->setUnlock_idx(20);
    GameManager::getInstance().guide().contentLockList.adopt(lock);
    addTown(301, 40, 3);
    addTown(302, 41, 3);
    for (int town : {301, 302}) {
        auto* npc = new InfoNpc();
        npc->setTownIdx(town);
        // Only the first town keeps an arena.
        npc->setNpcType(town == 301 ? 4 : 2);
        npc->setNpcNum(1);
        GameManager::getInstance().world().GetTownInfo(town)->addNpc(npc);
    }
    // The field index ties the field to its town; the npc looked at later belongs to that town.
    addField(40, 3, 2, 2)->setFieldIdx(301);
    addField(41, 3, 2, 2)->setFieldIdx(302);
    addField(10, 10, 1, 2);
    UserInfo& user = UserInfo::getInstance();
    const int savedLevel = user.getAccountLevel();
    struct Case {
        const char* what;
        int level;
        int x;
        int newArenaWins;
        bool guided;
    };
    for (const Case& c : {Case{"the arena town", 20, 40, 0, true}, Case{"below the arena's level", 19, 40, 0, false},
                          Case{"after a new-arena fight", 25, 40, 1, false}, Case{"a town without an arena", 25, 41, 0, false}}) {
        SCOPED_TRACE(c.what);
        user.setAccountLevel(c.level);
        // One win in this slot is enough to end the guiding, even at level 25.
        user.arenaStanding.win[3] = c.newArenaWins;
        standAt(10, 10);
        walkTo(c.x, 3);
        ASSERT_EQ(scene->getCurrentFieldType(), 2);
        // Not a first visit: the arena test does not ask for one.
        EXPECT_FALSE(scene->getCurrentFieldNew());
        EXPECT_EQ(scene->isFirstArenaTown(), c.guided);
    }
    // The standing goes back to its default value, while the level returns to the one saved above.
    user.arenaStanding = {};
    user.setAccountLevel(savedLevel);
    GameManager::getInstance().guide().contentLockList.clear();
}

}  // namespace

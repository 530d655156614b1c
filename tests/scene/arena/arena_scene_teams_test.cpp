// Both sides of the arena scene on their board cells, the formation saved when a hero had none,
// opponents with slots the bar cannot show, and the guild arena's teams.
#include <gtest/gtest.h>

#include "scene/arena/arena_scene_fixture.h"

namespace arena_scene_test {
namespace {

// Fills the arena with my deck and a made-up opponent and checks who is fielded, where each
// fighter stands and which status item shows it. Cells come from the user's stored formation, and
// getArenaPosition turns a column and row into a point on the field, mirrored for the opponent.
// setMyData and setEnemyData build the fighters from these, so formations are written before those
// calls. The last test takes a side away again and checks that the other side no longer points at
// it.
TEST_F(ArenaSceneTest, EachHeroStandsOnItsCellMirroredBetweenTheSides) {
    user().setArenaLocation(0, 7, 1);
    user().setArenaLocation(0, 5, 2);
    user().setArenaLocation(0, 20, 3);
    // The opponent's hero gets the same cell 7 as my first one, which makes the mirroring visible:
    // 198 on my side and 1100 - 198 = 902 on the other, at the same height of 680.
    user().setArenaEnemyLocation(0, 7, 1);
    ArenaScene* arena = openArena(0);
    ASSERT_NE(arena, nullptr);
    arena->setMyData();
    setEnemy(*arena, opponentTeam({{5, 1}}));
    ASSERT_EQ(arena->myTeam.size(), 3u);
    // The points fit cells numbered down columns of five rows: cell 7 is column 2, row 2, and cell
    // 5 is column 1, row 5. One column further moves my hero 100 to the left, one row further 80
    // down.
    EXPECT_EQ(fighterOf(arena->myTeam, 1)->getPosition(), platform::Vec2(198, 680));
    EXPECT_EQ(fighterOf(arena->myTeam, 2)->getPosition(), platform::Vec2(298, 440));
    EXPECT_EQ(fighterOf(arena->myTeam, 1)->getDefaultPosition(), platform::Vec2(198, 680));
    ASSERT_EQ(arena->enemyTeam.size(), 1u);
    EXPECT_EQ(arena->enemyTeam[0]->getPosition(), platform::Vec2(902, 680));
    // Slots count from 1 and status items from 0, so slot 1 is shown by item 0. With three heroes
    // on my side, item 3 stays without a character.
    EXPECT_EQ(arena->myStatusItems[0]->getCharacter(), fighterOf(arena->myTeam, 1));
    EXPECT_EQ(arena->enemyStatusItems[0]->getCharacter(), arena->enemyTeam[0]);
    EXPECT_EQ(arena->myStatusItems[3]->getCharacter(), nullptr);
    // Mine face right, the opponent's left, both in group 1 and paused until the fight.
    EXPECT_EQ(arena->myTeam[0]->getDirection(), CharacterNode::DIRECTION_RIGHT);
    EXPECT_EQ(arena->enemyTeam[0]->getDirection(), CharacterNode::DIRECTION_LEFT);
    EXPECT_FALSE(arena->enemyTeam[0]->getMyCharacter());
    // Column c of both sides adds up to the field's width.
    for (int column = 1; column <= 3; ++column)
        EXPECT_FLOAT_EQ(arena->getArenaPosition(true, column, 1).x + arena->getArenaPosition(false, column, 1).x, 1100)
            << column;
    EXPECT_EQ(arena->enemyNameLabel->getString(), "Rival");
    EXPECT_EQ(arena->enemyScoreLabel->getString(), "1234");
    EXPECT_EQ(arena->opponentId, 900);
}

TEST_F(ArenaSceneTest, RowsAreCentredOnTheFieldForAnEvenCount) {
    ArenaScene* arena = openArena(0);
    ASSERT_NE(arena, nullptr);
    // The count is changed with the scene already open, just before the positions are asked for.
    GameManager::SetSettingValue(E_SETTING::ARENA_PLACE_COUNT_Y, 4);
    // The rows lie 80 apart around 600, half of the field's height of 1200. With four rows no row
    // falls on the middle itself; the inner two stand 40 from it and the outer two 120.
    const float rows[] = {720, 640, 560, 480};
    for (int row = 1; row <= 4; ++row) EXPECT_FLOAT_EQ(arena->getArenaPosition(true, 1, row).y, rows[row - 1]) << row;
}

TEST_F(ArenaSceneTest, AHeroWithoutACellTakesTheFirstFreeOneAndTheFormationIsSavedOnce) {
    // Each of the two kinds keeps its own formation and saves it to its own path, so the whole
    // course is run once for each.
    for (const auto& [kind, path] : std::vector<std::pair<int, std::string>>{{0, kBoardPath}, {2, kGuildBoardPath}}) {
        SCOPED_TRACE(kind);
        // A whole board of free cells, slots 1 and 2 on cells 1 and 2.
        for (int cell = 1; cell <= 49; ++cell) user().setArenaLocation(kind, cell, cell <= 2 ? cell : 0);
        // Earlier requests are dropped before the arena opens, so the count below covers just the
        // save that this opening causes.
        server.forgetRequests();
        ArenaScene* arena = openArena(kind);
        ASSERT_NE(arena, nullptr);
        arena->setMyData();
        const StructArenaLocation given = user().getArenaLocationInSlot(kind, 3);
        // Cells 1 and 2 are taken and cell 3 is the first one holding 0, so the hero of slot 3
        // gets it.
        EXPECT_EQ(given.location, 3);
        Character* third = fighterOf(arena->myTeam, 4);
        ASSERT_NE(third, nullptr);
        EXPECT_EQ(third->getPosition(), arena->getArenaPosition(true, given.getX(), given.getY()));
        // The save arrives at the server some time after setMyData, so the test waits for it
        // first. The exact size of 1 then catches a formation sent once per placed hero.
        awaitRequests(path, 1);
        const std::vector<support::RecordedRequest> sent = server.requestsTo(path);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_NE(sent[0].query.find("useridx=77"), std::string::npos) << sent[0].query;
        EXPECT_NE(sent[0].query.find("version="), std::string::npos) << sent[0].query;
        leaveArena();
        // The user outlives the scene, so the cells given out here are cleared again.
        user().clearArenaLocations(kind);
    }
}

TEST_F(ArenaSceneTest, OpponentHeroesOutsideTheBarAndSidesWithoutHeroesFieldNobody) {
    ArenaScene* arena = openArena(0);
    ASSERT_NE(arena, nullptr);
    auto* pet = new InfoPet();
    pet->setIdx(1);
    platform::RefVector<InfoPet> pets{pet};
    // The vector holds a reference of its own, so the one that came with new is given up and the
    // pet lives as long as the list does.
    static_cast<platform::Ref*>(pet)->release();
    // Slots 0 and 6 have no status item on a bar of five.
    arena->setEnemyData(900, "Rival", 0, 0, 0, 0, 0, 0, opponentTeam({{5, 0}, {6, 6}}), {}, pets, {}, {});
    EXPECT_TRUE(arena->enemyTeam.empty());
    // With no hero fielded the pet is not fielded either, although it was handed over.
    EXPECT_TRUE(arena->enemyPets.empty());
    // Slot 5 is the last one a bar of five can show, and it belongs to item 4. The same call on
    // the same scene now fields both the hero and the pet.
    arena->setEnemyData(900, "Rival", 0, 0, 0, 0, 0, 0, opponentTeam({{5, 5}}), {}, pets, {}, {});
    ASSERT_EQ(arena->enemyTeam.size(), 1u);
    EXPECT_EQ(arena->enemyStatusItems[4]->getCharacter(), arena->enemyTeam[0]);
    ASSERT_EQ(arena->enemyPets.size(), 1u);
    // The pet's place derives from its hero's, 50 to the left and 50 below, so moving the hero's
    // cell moves the pet too.
    EXPECT_EQ(arena->enemyPets[0]->getPosition(), arena->enemyTeam[0]->getPosition() + platform::Vec2(-50, -50));
}

TEST_F(ArenaSceneTest, RemovingASideLeavesNoAimAtItAndSupporterSummonsServeTheFirstHero) {
    ArenaScene* arena = openArena(3);
    ASSERT_NE(arena, nullptr);
    arena->setMyData();
    setEnemy(*arena, opponentTeam({{5, 1}}));
    ASSERT_FALSE(arena->myTeam.empty());
    ASSERT_EQ(arena->enemyTeam.size(), 1u);
    Character* mine = arena->myTeam.front();
    Character* theirs = arena->enemyTeam.front();

    InfoUnit* record = user().getCharacter(mine->getInfo()->getIdx());
    Character* summon = Character::create(record, true, CharacterNode::PLACE_ARENA, false);
    // Both fighters are made from the same record, but just the first is added. Removing the
    // second must change nothing, which shows that removal goes by the fighter itself and not by
    // its record.
    Character* stranger = Character::create(record, true, CharacterNode::PLACE_ARENA, false);
    ASSERT_NE(summon, nullptr);
    arena->addMySupporterSummon(summon);
    EXPECT_EQ(summon->summonOwner, mine);
    arena->removeMySupporterSummon(stranger);
    EXPECT_EQ(arena->mySupporterSummons.size(), 1u);
    arena->removeMySupporterSummon(summon);
    EXPECT_TRUE(arena->mySupporterSummons.empty());

    // Both ways a fighter can aim at another are set, because removeMyTeam has to clear target and
    // actionTarget alike. Either one left behind would point at a fighter that is no longer in the
    // arena.
    theirs->setTarget(mine);
    theirs->actionTarget = mine;
    arena->removeMyTeam();
    EXPECT_TRUE(arena->myTeam.empty());
    EXPECT_EQ(theirs->getTarget(), nullptr);
    EXPECT_EQ(theirs->actionTarget, nullptr);
}

}  // namespace
}  // namespace arena_scene_test

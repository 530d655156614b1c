/*
 * Exercises entering and leaving the game scene's contents. A test puts the player on a field,
 * calls a join or exit on the scene or its HUD, and then reads the result back from UserInfo, the
 * scene, the HUD and the battle. For most contents a join writes the content's code into both
 * coordinates and keeps the field left behind as the previous position, from which the exit leads
 * back. UserInfo and GameManager are singletons that outlive a test, so the fixture saves and
 * restores the position, and tests put back settings and quest state they change. The pub dungeon
 * tests reuse the same fixture and add floors made of tiles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_deck_passive.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/scene/sprite.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "scene/game_scene_ui.h"
#include "scene/main_scene_fixture.h"
#include "state/user_info.h"

namespace {

using scene_test::MainSceneTest;

// The main scene of a player standing on world field (12, 7).
class ContentEntryTest : public MainSceneTest {
protected:
    // The order matters: the field must be registered and the player placed on it before
    // setCurrentWorldMapData looks up the current field. A failed ASSERT here skips the test body,
    // but TearDown still runs, so the position is saved before the first ASSERT.
    void SetUp() override {
        MainSceneTest::SetUp();
        UserInfo& user = UserInfo::getInstance();
        // TearDown reads these back by index, dungeon first. position() uses another order, with x
        // and y first, so the two vectors cannot be compared or swapped.
        saved = {user.fieldDungeonIdx, user.fieldX, user.fieldY, user.prevFieldX, user.prevFieldY};
        scene = runGameScene();
        ASSERT_NE(scene, nullptr);
        addField(12, 7, 1);
        standAt(12, 7);
        scene->setCurrentWorldMapData();
        ASSERT_NE(scene->getCurrentFieldMap(), nullptr);
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.fieldDungeonIdx = saved[0];
        user.fieldX = saved[1];
        user.fieldY = saved[2];
        user.prevFieldX = saved[3];
        user.prevFieldY = saved[4];
        // Floor number and floor list live in UserInfo, so pub floors added by one test would
        // otherwise still be there for the next.
        user.setPubDungeonFloorNum(0);
        user.getPubDungeonFloor().clear();
        GameManager::getInstance().world().worldMap.clear();
        MainSceneTest::TearDown();
    }

    // Leaves the previous position alone, so after an earlier join it still holds what that join
    // or its exit wrote. Dungeon index 0 means the player is not inside a numbered dungeon.
    static void standAt(int x, int y) {
        UserInfo& user = UserInfo::getInstance();
        user.fieldDungeonIdx = 0;
        user.fieldX = x;
        user.fieldY = y;
    }
    // The field is handed to the world map through adopt under its position key and is not
    // released here; TearDown clears the map. The returned pointer must not be used after that.
    static InfoWorldMap* addField(int x, int y, int type) {
        auto* field = new InfoWorldMap();
        field->setX(x);
        field->setY(y);
        field->setFieldType(type);
        GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(x, y), field);
        return field;
    }
    // Order is x, y, dungeon index, previous x, previous y. Tests that check only part of it use
    // index 0 for x, 1 for y and 2 for the dungeon.
    static std::vector<int> position() {
        const UserInfo& user = UserInfo::getInstance();
        return {user.fieldX, user.fieldY, user.fieldDungeonIdx, user.prevFieldX, user.prevFieldY};
    }

    GameScene* scene = nullptr;
    std::vector<int> saved;
};

TEST_F(ContentEntryTest, TheTowerIsEnteredAtItsCodeAndLeftForTheFieldItWasEnteredFrom) {
    scene->dungeonTowerJoin();
    // The extra parentheses keep the commas of the braced list from being taken as separate macro
    // arguments.
    EXPECT_EQ(position(), (std::vector<int>{1000, 1000, 0, 12, 7}));
    EXPECT_EQ(UserInfo::getInstance().getLocalMoveDirection(), 6);
    EXPECT_TRUE(scene->getChangeCharacter());
    EXPECT_EQ(scene->getMoveAnimationStarts(), 1);

    // Standing on the tower's entrance field, leaving does nothing.
    scene->setCurrentFieldType(7);
    // The exit goes by the current field type, which is why the test sets it by hand: type 7
    // refuses, so the position and the count of one animation start stay as the join left them.
    scene->dungeonTowerOut();
    EXPECT_EQ(position()[0], 1000);
    EXPECT_EQ(scene->getMoveAnimationStarts(), 1);

    scene->setCurrentFieldType(101);
    // The join left this flag true; clearing it makes the later check prove that the exit sets it
    // itself.
    scene->setChangeCharacter(false);
    scene->dungeonTowerOut();
    EXPECT_EQ(position(), (std::vector<int>{12, 7, 0, 1000, 1000}));
    EXPECT_EQ(UserInfo::getInstance().getLocalMoveDirection(), 7);
    EXPECT_TRUE(scene->getChangeCharacter());
    EXPECT_EQ(scene->getMoveAnimationStarts(), 2);
}

// Two runs are needed because the exit leaves 1109 as the previous position. The second join must
// overwrite that with (12, 7), or its exit would have no way back to the field.
TEST_F(ContentEntryTest, TheLabIsLeftForTheFieldItWasEnteredFromSoEachRunEntersFromThere) {
    GameSceneUI* hud = scene->getHud();
    ASSERT_NE(hud, nullptr);
    UserInfo& user = UserInfo::getInstance();
    const int savedBoss = user.getContaminatedLabBoss();
    user.setContaminatedLabBoss(30002);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        scene->dungeonContaminatedLabJoin();
        EXPECT_EQ(position(), (std::vector<int>{1109, 1109, 0, 12, 7}));
        // Turned on by hand so that the false expected after the exit is a real change.
        hud->changeMiniMapType(true);
        scene->setChangeCharacter(false);

        // The field's exit button, as the run's result page and alerts leave too.
        hud->exitCurrentContent();
        EXPECT_EQ(position(), (std::vector<int>{12, 7, 0, 1109, 1109}));
        EXPECT_EQ(user.getLocalMoveDirection(), 7);
        EXPECT_TRUE(scene->getChangeCharacter());
        EXPECT_FALSE(hud->miniMapType);
        // Each run starts one animation for the join and one for the exit, so the count is 2 after
        // the first run and 4 after the second.
        EXPECT_EQ(scene->getMoveAnimationStarts(), run * 2);
    }
    user.setContaminatedLabBoss(savedBoss);
    user.initDeckPassiveVal(0, true);
}

TEST_F(ContentEntryTest, ContentsWithoutTheirOwnViewHideTheLeadersMarks) {
    struct Case {
        std::function<void(GameScene&)> join;
        int code;
        bool marksHidden;
    };
    const std::vector<Case> cases = {
        {[](GameScene& game) { game.dungeonPetEggJoin(); }, 1001, false},
        {[](GameScene& game) { game.dungeonDefenseJoin(); }, 1003, false},
        {[](GameScene& game) { game.dungeonMonParkJoin(); }, 1111, true},
        {[](GameScene& game) { game.dungeonGMRaidJoin(); }, 2222, true},
        {[](GameScene& game) { game.dungeonMirrorMapJoin(); }, 1119, true},
        {[](GameScene& game) { game.dungeonTribeTowerJoin(); }, 1122, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        standAt(12, 7);
        // An earlier case may have hidden the marks, so they are shown again before each join; the
        // player is likewise put back on the field.
        scene->setLeaderMarkVisible(true);
        c.join(*scene);
        EXPECT_EQ(position()[0], c.code);
        EXPECT_EQ(position()[1], c.code);
        ASSERT_NE(scene->getRangeMark(), nullptr);
        EXPECT_EQ(scene->getRangeMark()->isVisible(), !c.marksHidden);
        EXPECT_EQ(scene->getSelectMarkA()->isVisible(), !c.marksHidden);
    }
}

TEST_F(ContentEntryTest, TheGuildRaidNeedsARaidIndexOfOneToEight) {
    Battle* battle = scene->getBattle();
    ASSERT_NE(battle, nullptr);
    struct Case {
        int index;
        int code;
    };
    // The code is 1100 plus the index, so 3 gives 1103 and 8 gives 1108. Indexes 0 and 9 lie just
    // outside the range, and there x stays at the field's 12.
    for (const Case& c : {Case{3, 1103}, Case{8, 1108}, Case{0, 12}, Case{9, 12}}) {
        SCOPED_TRACE(c.index);
        standAt(12, 7);
        battle->setGuildRaidIndex(c.index);
        scene->dungeonGuildRaidJoin();
        EXPECT_EQ(position()[0], c.code);
    }
}

TEST_F(ContentEntryTest, EachContentCountsTheTeamBonusesOfItsOwnTeam) {
    // One bonus, so that the bonuses ask for the team of the content's slot.
    auto* bonus = new InfoDeckPassive();
    bonus->setType(InfoDeckPassive::HERO);
    bonus->setMin(1);
    bonus->setCondition(1, 105);
    GameManager::getInstance().characters().deckPassiveList.adopt(bonus);
    CharacterTables& tables = GameManager::getInstance().characters();
    // Hides the fixture's member of the same name for the rest of this test. The copy that records
    // starts from it, so only equipUnitList differs from the real player hooks.
    const CharacterTables::Player saved = tables.GetPlayer();
    std::vector<int> asked;
    CharacterTables::Player recording = saved;
    // Notes each slot type asked for and answers with an empty team. It holds a reference to a
    // local vector, so it must not stay installed once the test returns.
    recording.equipUnitList = [&asked](int slotType) {
        asked.push_back(slotType);
        return std::vector<InfoUnit*>{};
    };
    tables.SetPlayer(recording);
    Battle* battle = scene->getBattle();
    ASSERT_NE(battle, nullptr);
    UserInfo& user = UserInfo::getInstance();
    const int savedBoss = user.getContaminatedLabBoss();

    struct Case {
        const char* content;
        std::function<void()> join;
        int slotType;
    };
    // The lab's slot depends on the boss: 30001 counts team 11, 30003 counts team 19, and no boss
    // at all counts team 21.
    const std::vector<Case> cases = {
        {"guild raid 3", [&] { battle->setGuildRaidIndex(3); scene->dungeonGuildRaidJoin(); }, 8},
        {"lab boss 30003", [&] { user.setContaminatedLabBoss(30003); scene->dungeonContaminatedLabJoin(); }, 19},
        {"lab boss 30001", [&] { user.setContaminatedLabBoss(30001); scene->dungeonContaminatedLabJoin(); }, 11},
        {"lab without a boss", [&] { user.setContaminatedLabBoss(0); scene->dungeonContaminatedLabJoin(); }, 21},
        {"tower", [&] { scene->dungeonTowerJoin(); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        standAt(12, 7);
        asked.clear();
        c.join();
        // Compares the whole record, so a join that asks twice, or also asks for another team,
        // fails as well.
        EXPECT_EQ(asked, std::vector<int>{c.slotType});
    }
    // The original hooks go back before the passive values are set up again, so that the recording
    // lambda is out of use by then.
    tables.SetPlayer(saved);
    user.setContaminatedLabBoss(savedBoss);
    user.initDeckPassiveVal(0, true);
}

TEST_F(ContentEntryTest, TheNumberedDungeonIsEnteredOnItsFirstFloor) {
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(5);
    auto* second = new InfoWorldMap();
    second->setFloorNum(2);
    second->setX(4);
    second->setY(2);
    second->setDungeonIdx(5);
    // Floor 2 is added before floor 1 on purpose: the join has to find the first floor by its
    // number, not by its place in the list.
    dungeon->addFloor(second);
    scene->setCurrentDungeon(dungeon);
    // Without a floor 1 nothing moves.
    scene->dungeonJoin();
    EXPECT_EQ(position()[0], 12);
    EXPECT_EQ(scene->getMoveAnimationStarts(), 0);

    auto* first = new InfoWorldMap();
    first->setFloorNum(1);
    first->setX(4);
    first->setY(1);
    first->setDungeonIdx(5);
    dungeon->addFloor(first);
    scene->dungeonJoin();
    // Position (4, 1) belongs to floor 1, although floor 2 at (4, 2) comes first in the list. The
    // dungeon index becomes 5 and the field (12, 7) is remembered.
    EXPECT_EQ(position(), (std::vector<int>{4, 1, 5, 12, 7}));
    EXPECT_EQ(UserInfo::getInstance().prevFieldDungeonIdx, 0);
    EXPECT_EQ(scene->getContentJoins().back(), "dungeonJoin");
    scene->dungeonOut();
    EXPECT_EQ(position()[0], 12);
    EXPECT_EQ(position()[2], 0);
    // The scene lets go of the dungeon before the test releases it, so it is not left pointing at
    // an object that may be gone.
    scene->setCurrentDungeon(nullptr);
    dungeon->release();
}

TEST_F(ContentEntryTest, AJoinHidesTheQuestHandAndTheLegendMarkAndItsExitShowsTheHandAgain) {
    GameSceneUI* ui = scene->getHud();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->questHandHint, nullptr);
    ASSERT_NE(ui->legendAlarm, nullptr);
    // The hand points at the quest box only for the early story quests.
    const float pointOut = GameManager::GetSettingValue(E_SETTING::TUTORIAL_POINT_OUT_QUESTIDX);
    // With the limit at 4 and the main quest at 4, the player is exactly on the limit, which still
    // counts as early enough for the hand.
    GameManager::SetSettingValue(E_SETTING::TUTORIAL_POINT_OUT_QUESTIDX, 4.0f);
    UserInfo::getInstance().mainQuestIdx = 4;
    struct Case {
        const char* content;
        std::function<void(GameScene&)> join;
        // The minimap type expected after the join. Each exit must set it back to false, so a true
        // in the next case can only come from that case's join.
        bool pointView;
    };
    const std::vector<Case> cases = {
        {"egg", [](GameScene& game) { game.dungeonPetEggJoin(); }, false},
        {"defense", [](GameScene& game) { game.dungeonDefenseJoin(); }, true},
        {"lab", [](GameScene& game) { game.dungeonContaminatedLabJoin(); }, true},
        {"creature park", [](GameScene& game) { game.dungeonMonParkJoin(); }, false},
        {"mirror map", [](GameScene& game) { game.dungeonMirrorMapJoin(); }, true},
        {"creature dungeon", [](GameScene& game) { game.dungeonZuvuvorJoin(); }, true},
        {"Indiana", [](GameScene& game) { game.dungeonIndianaTileJoin(); }, true},
        {"tribe tower", [](GameScene& game) { game.dungeonTribeTowerJoin(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        standAt(12, 7);
        // Both are shown before each join, so finding them hidden afterwards is the join's doing.
        ui->questHandHint->setVisible(true);
        ui->legendAlarm->setVisible(true);
        c.join(*scene);
        EXPECT_FALSE(ui->questHandHint->isVisible());
        EXPECT_FALSE(ui->legendAlarm->isVisible());
        EXPECT_EQ(ui->miniMapType, c.pointView);

        // The leave button's yes, from inside the content.
        scene->setCurrentFieldType(1);
        // The same HUD call has to lead out of every content in the list, whichever join came
        // before it.
        ui->exitCurrentContent();
        EXPECT_EQ(position()[0], 12);
        EXPECT_TRUE(ui->questHandHint->isVisible());
        EXPECT_FALSE(ui->miniMapType);
    }
    GameManager::SetSettingValue(E_SETTING::TUTORIAL_POINT_OUT_QUESTIDX, pointOut);
    UserInfo::getInstance().initDeckPassiveVal(0, true);
}

TEST_F(ContentEntryTest, TheDefenseLeftFromItsEntranceKeepsItsMinimapView) {
    GameSceneUI* ui = scene->getHud();
    ASSERT_NE(ui, nullptr);
    scene->dungeonDefenseJoin();
    // Type 13 makes the defense exit refuse, as type 7 does for the tower: the player stays at
    // 1003 and the minimap keeps the view the join gave it.
    scene->setCurrentFieldType(13);
    scene->dungeonDefenseOut();
    EXPECT_TRUE(ui->miniMapType);
    EXPECT_EQ(position()[0], 1003);
    // The refused exit did not reset the view, so the test does it.
    ui->changeMiniMapType(false);
}

TEST_F(ContentEntryTest, EnteringADungeonWhereTheMainQuestHuntsSwitchesItsAutoRunOn) {
    GameSceneUI* ui = scene->getHud();
    ASSERT_NE(ui, nullptr);
    UserInfo& user = UserInfo::getInstance();
    const int savedQuest = user.mainQuestIdx;
    auto* quest = new InfoMainQuest();
    quest->setIdx(40);
    quest->setQuestType(6);
    // The quest hunts monster 7301, the same number that is placed on the dungeon's second floor
    // below.
    quest->setQuestIdx(7301);
    quest->setQuestCount(5);
    // Its dungeon's entrance is the field the team stands on.
    quest->setQuestX(12);
    quest->setQuestY(7);
    GameManager::getInstance().story().mainQuestList.adopt(quest);
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(5);
    dungeon->setX(12);
    dungeon->setY(7);
    // The hunted monster stands on the second floor only.
    for (int number : {1, 2}) {
        auto* floor = new InfoWorldMap();
        floor->setFloorNum(number);
        floor->setX(number);
        floor->setY(1);
        floor->setDungeonIdx(5);
        floor->setMonster(1, 7001);
        // The join enters floor 1, which has only monster 7001, so the hunted one is found only if
        // the dungeon's other floors are searched too.
        if (number == 2) floor->setMonster(5, 7301);
        dungeon->addFloor(floor);
    }
    scene->setCurrentDungeon(dungeon);

    struct Case {
        int questType;
        int mainQuest;
        bool autoRun;
    };
    // The first two cases each break one condition: quest 41 is not the one that hunts here, and
    // type 5 is not the hunting type. The matching case comes last, and its state is used by the
    // checks after the loop.
    for (const Case& c : {Case{6, 41, false}, Case{5, 40, false}, Case{6, 40, true}}) {
        // Folds both values into one label for failure messages: type 6 with quest 41 gives 641,
        // type 5 with quest 40 gives 540.
        SCOPED_TRACE(c.questType * 100 + c.mainQuest);
        standAt(12, 7);
        scene->setCurrentFieldType(3);
        quest->setQuestType(c.questType);
        user.mainQuestIdx = c.mainQuest;
        // None of the 5 required kills is counted yet, so the quest is still open when the dungeon
        // is entered.
        user.mainQuestCount = 0;
        user.setMainQuestAutoEnabled(false);
        // Starts at 3 so that the 2 written when the auto-run switches on can be told from a value
        // left untouched.
        user.setMainQuestAutoMoveType(3);
        ui->questHandHint->setVisible(true);
        scene->dungeonJoin();
        // The dungeon is entered in all three cases; only the auto-run depends on the quest.
        EXPECT_EQ(position()[2], 5);
        EXPECT_EQ(user.getMainQuestAutoEnabled(), c.autoRun);
        // The battle walks the auto-run to the dungeon's door.
        EXPECT_EQ(user.getMainQuestAutoMoveType(), c.autoRun ? 2 : 3);
        EXPECT_FALSE(ui->questHandHint->isVisible());
    }

    // Leaving takes the guide arrow down.
    ui->showGuideArrow(true, 90.0f, platform::Vec2(10, 10));
    ASSERT_NE(ui->getGuideArrow(), nullptr);
    ASSERT_TRUE(ui->getGuideArrow()->isVisible());
    // The last case left the player inside dungeon 5, so this is a real exit back to the field.
    ui->exitCurrentContent();
    EXPECT_FALSE(ui->getGuideArrow()->isVisible());
    EXPECT_EQ(position()[0], 12);
    // Quest 40 is past the early story quests the hand points out.
    const float pointOut = GameManager::GetSettingValue(E_SETTING::TUTORIAL_POINT_OUT_QUESTIDX);
    GameManager::SetSettingValue(E_SETTING::TUTORIAL_POINT_OUT_QUESTIDX, 4.0f);
    // Asks for the hand explicitly, yet it stays hidden because the main quest is still 40 and the
    // limit is now 4.
    ui->setVisibleHandAni(true);
    EXPECT_FALSE(ui->questHandHint->isVisible());
    GameManager::SetSettingValue(E_SETTING::TUTORIAL_POINT_OUT_QUESTIDX, pointOut);

    user.setMainQuestAutoEnabled(false);
    user.setMainQuestAutoMoveType(0);
    user.mainQuestIdx = savedQuest;
    GameManager::getInstance().story().mainQuestList.clear();
    scene->setCurrentDungeon(nullptr);
    dungeon->release();
    user.initDeckPassiveVal(0, true);
}

// The pub dungeon's floors: tiles at (floor, tile), cleared as given.
class PubDungeonEntryTest : public ContentEntryTest {
protected:
    // Builds one floor with a tile for each entry of cleared and appends it to the player's list.
    // The fixture's TearDown empties that list again.
    void addFloor(int floorNum, const std::vector<bool>& cleared) {
        auto* floor = new InfoPubDungeonFloor();
        floor->setFloorNum(floorNum);
        for (std::size_t i = 0; i < cleared.size(); ++i) {
            auto* map = new InfoWorldMap();
            // Makes x name the tile: floor 2's third tile has i = 2 and gets 2 * 10 + 2 + 1 = 23.
            // Numbers stay distinct between floors as long as a floor has at most ten tiles.
            map->setX(floorNum * 10 + static_cast<int>(i) + 1);
            map->setY(floorNum);
            // State 2 marks a cleared tile and 0 one that is not.
            map->setState(cleared[i] ? 2 : 0);
            auto* tile = new InfoPubDungeonFloorTile(nullptr, map);
            // The creating reference is given up only after the tile has received the map; the
            // tile and the floor below follow the same order.
            map->release();
            floor->addTile(tile);
            tile->release();
        }
        UserInfo::getInstance().getPubDungeonFloor().pushBack(floor);
        floor->release();
    }
};

TEST_F(PubDungeonEntryTest, AJoinResumesAfterTheLastClearedRunAndTheRunTimeComesFromTheSetting) {
    // The setting is in minutes and the battle's time in seconds, so 10 becomes the 600.0 checked
    // below.
    GameManager::SetSettingValue(E_SETTING::PUB_DUNGEON_TIME_LIMIT, 10);
    addFloor(1, {true, true, true});
    // Three of the four tiles are cleared, so the run resumes on this floor at its last cleared
    // tile, x 23, and not at the open tile 24.
    addFloor(2, {true, true, true, false});
    addFloor(3, {false, false});
    scene->dungeonPubJoin();
    UserInfo& user = UserInfo::getInstance();
    EXPECT_EQ(user.getPubDungeonFloorNum(), 2u);
    EXPECT_EQ(position()[0], 23) << "floor 2's third tile";
    EXPECT_DOUBLE_EQ(scene->getBattle()->getPubDungeonTime(), 600.0);
    EXPECT_EQ(user.getLocalMoveDirection(), 6);

    // The next floor keeps the run's time.
    scene->getBattle()->setPubDungeonTime(42.0);
    // The time was set to 42 first, so a join that started the clock afresh would show 600
    // instead. The new floor begins at its first tile, 3 * 10 + 0 + 1 = 31.
    scene->dungeonPubJoinToNextFloor();
    EXPECT_EQ(user.getPubDungeonFloorNum(), 3u);
    EXPECT_EQ(position()[0], 31);
    EXPECT_DOUBLE_EQ(scene->getBattle()->getPubDungeonTime(), 42.0);
    // Past the last floor nothing moves.
    scene->dungeonPubJoinToNextFloor();
    EXPECT_EQ(user.getPubDungeonFloorNum(), 3u);

    scene->dungeonPubOut();
    // Unlike the other exits, this one leads to 1115 in both coordinates and not to the field (12,
    // 7). Floor number 0 then means that no pub floor is being played.
    EXPECT_EQ(position()[0], 1115);
    EXPECT_EQ(position()[1], 1115);
    EXPECT_EQ(user.getPubDungeonFloorNum(), 0u);
    EXPECT_EQ(user.getLocalMoveDirection(), 7);
    GameManager::SetSettingValue(E_SETTING::PUB_DUNGEON_TIME_LIMIT, 0);
}

TEST_F(PubDungeonEntryTest, WithNothingClearedTheFirstFloorsFirstTileAndWithoutFloorsNothing) {
    // The floor list is still empty, so the join must leave the player on the field and start no
    // move animation.
    scene->dungeonPubJoin();
    EXPECT_EQ(position()[0], 12);
    EXPECT_EQ(scene->getMoveAnimationStarts(), 0);
    addFloor(1, {false, false});
    addFloor(2, {false});
    scene->dungeonPubJoin();
    EXPECT_EQ(UserInfo::getInstance().getPubDungeonFloorNum(), 1u);
    // No tile is cleared on either floor, so the run starts at floor 1's first tile, 1 * 10 + 0 +
    // 1 = 11.
    EXPECT_EQ(position()[0], 11);
}

}  // namespace

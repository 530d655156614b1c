// The monster and drop rows of the world-map dungeon entry popup, and the creature information a
// monster cell opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/equipment/info_equip_drop.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_drop_item.h"
#include "data/skills/skill_tables.h"
#include "data/world/info_dungeon_equip.h"
#include "features/dungeons/dungeon_join_popup_fixture.h"
#include "features/monsters/monster_popup.h"
#include "platform/ui/scroll_view.h"
#include "support/language_texts.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/cell_monster.h"

namespace dungeon_join_test {
namespace {

// Extends the popup fixture with what the two rows need: icon files, creature records in the
// shared tables and a filter for the visible cells. The tests fill those tables and the dungeon's
// floors first and only then call openOn, since the rows are drawn from them when the popup opens.
class DungeonJoinRowsTest : public DungeonJoinPopupTest {
protected:
    // The images are 40 points wide, and the layout tests rely on that: a monster cell takes 40 *
    // 2 * 0.7 + 25 = 81 points of the row.
    void SetUp() override {
        DungeonJoinPopupTest::SetUp();
        for (const char* image : {"res/icon/monster/m101.png", "res/icon/monster_boss/b9001.png",
                                  "res/icon/monster/m501.png", "res/icon/monster/m502.png",
                                  "res/ui/common/common_icon_skill_active.png",
                                  "res/ui/common/common_icon_skill_passive.png"})
            resources.writePng(image, 40, 40);
    }
    // These lists belong to the GameManager singleton and would outlive the test, so drops, pieces
    // or events left in them would turn up in the rows of the next one.
    void TearDown() override {
        user().clearEvents();
        GameManager::getInstance().eventRewards().eventDropItemList.clear();
        GameManager::getInstance().equipment().equipDropList.clear();
        GameManager::getInstance().world().dungeonEquipList.clear();
        DungeonJoinPopupTest::TearDown();
    }

    // Builds a record whose index and resource number are both the id and puts it in the boss or
    // the monster table. The boss flag sets both the type and the table, so the two always agree.
    // The returned pointer stays usable for changes after the record has been adopted.
    static InfoMonster* addCreature(int id, bool boss, std::vector<int> skillSlots = {}) {
        auto* record = new InfoMonster();
        CharacterTableValues values;
        values.type = boss ? E_CHARACTER_TYPE::BOSS : E_CHARACTER_TYPE::MONSTER;
        values.idx = id;
        values.rid = id;
        values.name = "m" + std::to_string(id);
        values.attackRange = 100.0f;
        record->setTableData(values);
        // The skill rows carry the creature's id and their slot number, and they go into the
        // shared list before loadSkillInfo runs on the record. Slot 4, for example, gets the name
        // key skill_4.
        for (int slot : skillSlots) {
            auto* skill = new InfoSkill();
            skill->setIdx(id);
            skill->setNum(slot);
            skill->setNameKey("skill_" + std::to_string(slot));
            GameManager::getInstance().skills().zuvuvorSkillList.adopt(skill);
        }
        record->loadSkillInfo();
        CharacterTables& tables = GameManager::getInstance().characters();
        (boss ? tables.bossList : tables.monsterList).adopt(record);
        return record;
    }

    // Dungeon 5's two floors: monsters 501, 502 and a drop of 5 gold; boss floor 9001, 502 and
    // 10 gold.
    void twoFloors() {
        // The records have to exist before the popup draws, because a monster without one gets no
        // cell.
        addCreature(501, false);
        addCreature(502, false);
        addCreature(9001, true);
        InfoWorldMap* first = dungeon->getFloors()[0];
        InfoWorldMap* second = dungeon->getFloors()[1];
        first->setFieldType(1);
        first->setMonster(1, 501);
        first->setMonster(2, 502);
        first->setDropType(1, 1);
        first->setDropIdx(1, 1);
        first->setDropCount(1, 5);
        second->setFieldType(5);
        second->setMonster(1, 9001);
        second->setMonster(2, 502);
        // Same type and index as the first floor's drop but another count, so the merged cell
        // shows by its count which floor's entry was kept.
        second->setDropType(1, 1);
        second->setDropIdx(1, 1);
        second->setDropCount(1, 10);
    }

    // The popup keeps its cells and hides those it doesn't need, so the size of the list says
    // nothing about what the player sees. This returns the visible ones in row order.
    template <class Cell>
    static std::vector<Cell*> shown(const platform::RefVector<Cell>& cells) {
        std::vector<Cell*> visible;
        for (Cell* cell : cells)
            if (cell->isVisible()) visible.push_back(cell);
        return visible;
    }
};

// The floors name four monsters, 502 twice, which makes three cells. The boss comes first although
// it stands on the second floor.
TEST_F(DungeonJoinRowsTest, MonstersAreMergedWithTheBossFirstAndDropsMergedOnTheFirstFloorsEntry) {
    twoFloors();
    DungeonJoinPopup* entry = openOn(dungeon, 0, 0);
    const std::vector<CellMonster*> monsters = shown(entry->getMonsterCells());
    ASSERT_EQ(monsters.size(), 3u);
    EXPECT_EQ(monsters[0]->info->getIdx(), 9001);
    // Compared as a set because the order behind the boss is not part of the rule.
    EXPECT_EQ((std::set<int>{monsters[1]->info->getIdx(), monsters[2]->info->getIdx()}), (std::set<int>{501, 502}));
    const std::vector<CellItem*> drops = shown(entry->getItemCells());
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->getRewardType(), 1);
    // The first floor's 5, neither the second floor's 10 nor the sum of 15.
    EXPECT_EQ(drops[0]->getRewardCount(), 5);
    EXPECT_FALSE(drops[0]->getCountLabel() != nullptr && drops[0]->getCountLabel()->isVisible());

    // Counts hidden cells too, so a redraw that made new cells and hid the old ones would still be
    // noticed.
    const std::size_t made = entry->getMonsterCells().size() + entry->getItemCells().size();
    entry->drawDungeon();
    EXPECT_EQ(entry->getMonsterCells().size() + entry->getItemCells().size(), made) << "a second drawing reuses its cells";
    EXPECT_EQ(shown(entry->getMonsterCells()).size(), 3u);
}

TEST_F(DungeonJoinRowsTest, SevenMonstersScrollAndThreeDropsCentreOnTheRow) {
    InfoWorldMap* first = dungeon->getFloors()[0];
    InfoWorldMap* second = dungeon->getFloors()[1];
    // Five monsters on the first floor and two with records on the second make the seven cells,
    // all different so that none are merged.
    for (int slot = 1; slot <= 5; ++slot) {
        addCreature(600 + slot, false);
        first->setMonster(slot, 600 + slot);
    }
    addCreature(611, false);
    addCreature(612, false);
    second->setMonster(1, 611);
    second->setMonster(2, 612);
    second->setMonster(3, 4242);  // no record: no cell
    // Three different indexes keep the drops apart. An odd number puts one cell exactly on the
    // centre of the row.
    for (int slot = 1; slot <= 3; ++slot) {
        first->setDropType(slot, 3);
        first->setDropIdx(slot, 100 + slot);
        first->setDropCount(slot, 1);
    }
    DungeonJoinPopup* entry = openOn(dungeon, 0, 0);
    const std::vector<CellMonster*> monsters = shown(entry->getMonsterCells());
    ASSERT_EQ(monsters.size(), 7u);
    // The pitch is the button's width doubled, scaled by 0.7, plus a gap of 25, which gives 81
    // points. Seven cells make the container 567 wide, and the first cell stands half a pitch in,
    // at 40.5.
    const float pitch = monsters[0]->getButton()->getContentSize().width * 2.0f * 0.7f + 25.0f;
    EXPECT_FLOAT_EQ(pitch, 40.0f * 2.0f * 0.7f + 25.0f);
    EXPECT_FLOAT_EQ(entry->getMonsterRow()->getContainerSize().width, pitch * 7.0f);
    EXPECT_FLOAT_EQ(monsters[0]->getPositionX(), pitch / 2.0f);
    const std::vector<CellItem*> drops = shown(entry->getItemCells());
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_FLOAT_EQ(entry->getDropRow()->getViewSize().width, 680.0f);
    // Half of the view's 680 points, so the middle one of three drops marks the centre.
    EXPECT_FLOAT_EQ(drops[1]->getPositionX(), 340.0f);
    // Drops stand 0.7 of a button apart, whatever the cells' own scale.
    const float button = drops[0]->getButton()->getBoundingBox().size.width;
    ASSERT_GT(button, 0.0f);
    EXPECT_FLOAT_EQ(drops[1]->getPositionX() - drops[0]->getPositionX(), button * 0.7f);
    EXPECT_FLOAT_EQ(drops[2]->getPositionX() - drops[1]->getPositionX(), button * 0.7f);
}

// The popup is kept for the whole run: a short row drawn after a long one the player dragged must
// still stand centred on the screen, not where the dragged container was left.
TEST_F(DungeonJoinRowsTest, AShortRowAfterADraggedLongOneIsCentredOnTheScreen) {
    InfoWorldMap* first = dungeon->getFloors()[0];
    InfoWorldMap* second = dungeon->getFloors()[1];
    // Nine cells of 81 points are more than the row's 680.
    for (int id = 701; id <= 709; ++id) addCreature(id, false);
    // The first floor takes 701 to 705 and the second 706 to 709. Nine cells of 81 points make
    // 729, which leaves 49 points to scroll in the 680 wide view.
    for (int slot = 1; slot <= 5; ++slot) first->setMonster(slot, 700 + slot);
    for (int slot = 1; slot <= 4; ++slot) second->setMonster(slot, 705 + slot);
    DungeonJoinPopup* entry = openOn(dungeon, 0, 0);
    platform::ScrollView* row = entry->getMonsterRow();
    ASSERT_GT(row->getContainerSize().width, row->getViewSize().width) << "the long row must scroll";
    // Touches are given in world coordinates, so the middle of the row's view is converted first.
    const platform::Vec2 from = row->convertToWorldSpace(
        platform::Vec2(row->getViewSize().width / 2.0f, row->getViewSize().height / 2.0f));
    down(from);
    // Six steps of 50 points to the left end where the finger is lifted, 300 points from the
    // start. That is well past the 49 points the row can scroll.
    for (int k = 1; k <= 6; ++k) move(from - platform::Vec2(50.0f * static_cast<float>(k), 0.0f));
    up(from - platform::Vec2(300.0f, 0.0f));
    // Two seconds of frames let the row come to rest before its offset is read.
    for (int frame = 0; frame < 120; ++frame) step(1.0f / 60.0f);
    ASSERT_LT(row->getContentOffset().x, 0.0f) << "the player dragged the long row";
    // The popup has to be closed for the next openOn to be a fresh show with a new drawing.
    entry->hidePopup(false);

    // Three monsters and four drops on the next drawing.
    first->setMonster(4, 0);
    first->setMonster(5, 0);
    for (int slot = 1; slot <= 4; ++slot) second->setMonster(slot, 0);
    for (int slot = 1; slot <= 4; ++slot) {
        first->setDropType(slot, 3);
        first->setDropIdx(slot, 100 + slot);
        first->setDropCount(slot, 1);
    }
    entry = openOn(dungeon, 0, 0);
    // A cell's own position is relative to the container and would look right even in a container
    // left shifted. Going through the parent to world space includes the scroll offset.
    const auto onScreen = [](const platform::Node* cell) {
        return cell->getParent()->convertToWorldSpace(cell->getPosition()).x;
    };
    const auto rowCentre = [](const platform::ScrollView* shownRow) {
        return shownRow->convertToWorldSpace(platform::Vec2(shownRow->getViewSize().width / 2.0f, 0.0f)).x;
    };
    const std::vector<CellMonster*> monsters = shown(entry->getMonsterCells());
    ASSERT_EQ(monsters.size(), 3u);
    // With three cells, the second one has to stand on the centre.
    EXPECT_FLOAT_EQ(onScreen(monsters[1]), rowCentre(row));
    EXPECT_FLOAT_EQ(row->getContentOffset().x, 0.0f);
    const std::vector<CellItem*> drops = shown(entry->getItemCells());
    ASSERT_EQ(drops.size(), 4u);
    EXPECT_FLOAT_EQ((onScreen(drops[1]) + onScreen(drops[2])) / 2.0f, rowCentre(entry->getDropRow()))
        << "four drops put the row's centre between the second and the third";
}

// The expected row has three parts in order: the merged floor drops, one random piece of type 11,
// then the dungeon's own equipment as type 5. Only the floor drops are merged.
TEST_F(DungeonJoinRowsTest, TheDungeonsOwnEquipmentFollowsTheRandomPieceUnmerged) {
    twoFloors();
    auto* drop = new InfoEquipDrop();
    drop->setIndex(71);
    drop->setGradeChance(3, 10.0f);
    GameManager::getInstance().equipment().equipDropList.adopt(drop);
    dungeon->getFloors()[0]->setEquipDropIdx(71);
    // The floor needs both an equipment drop index and a chance for the random piece to be listed.
    dungeon->getFloors()[0]->setEquipDropProb(0.1f);
    // The loader gives every floor its dungeon's index.
    for (InfoWorldMap* floor : dungeon->getFloors()) floor->setDungeonIdx(5);
    // Two rows of the shown dungeon (the same piece twice) and one of another dungeon.
    for (const auto& [dungeonIndex, equip] : {std::pair{5, 3001}, std::pair{5, 3001}, std::pair{6, 3002}}) {
        // The piece 3002 belongs to dungeon 6 and must be missing from the list, while the
        // repeated 3001 must appear twice.
        auto* row = new InfoDungeonEquip();
        row->setDungeonIdx(dungeonIndex);
        row->setEquipIdx(equip);
        GameManager::getInstance().world().dungeonEquipList.adopt(row);
    }
    DungeonJoinPopup* entry = openOn(dungeon, 0, 0);
    // Type and index are collected in row order, so the comparison checks the order and the
    // repeated piece as well as the contents.
    std::vector<std::pair<int, int>> listed;
    for (const CellItem* cell : shown(entry->getItemCells())) {
        listed.emplace_back(cell->getRewardType(), cell->getRewardIndex());
        EXPECT_FALSE(cell->getCountLabel() != nullptr && cell->getCountLabel()->isVisible());
    }
    EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{1, 1}, {11, 71}, {5, 3001}, {5, 3001}}));
}

TEST_F(DungeonJoinRowsTest, EventDropsOfIndex600AreLeftOutAndTheLaterFloorWinsTheRandomPiece) {
    twoFloors();
    // The event has to be running for its drops to count, so the hidden row is left out for its
    // index and not for want of an event.
    user().addEvent(1, 1001, false, 3600);
    auto* hidden = new InfoEventDropItem();
    hidden->setIdx(1001);
    // Field type 1 matches the first floor and the chance is above zero, which leaves index 600 as
    // the reason the row gets no cell.
    hidden->setFieldType(1);
    hidden->setDropType(3);
    hidden->setDropIdx(600);
    hidden->setDropCount(1);
    hidden->setDropProb(0.5f);
    GameManager::getInstance().eventRewards().eventDropItemList.adopt(hidden);
    // Each floor gets its own piece, 71 on the first and 72 on the second. The popup shows one
    // random piece, and it must be the second floor's.
    for (int index : {71, 72}) {
        auto* drop = new InfoEquipDrop();
        drop->setIndex(index);
        drop->setGradeChance(4, 10.0f);
        GameManager::getInstance().equipment().equipDropList.adopt(drop);
    }
    dungeon->getFloors()[0]->setEquipDropIdx(71);
    dungeon->getFloors()[0]->setEquipDropProb(0.1f);
    dungeon->getFloors()[1]->setEquipDropIdx(72);
    dungeon->getFloors()[1]->setEquipDropProb(0.1f);
    DungeonJoinPopup* entry = openOn(dungeon, 0, 0);
    const std::vector<CellItem*> drops = shown(entry->getItemCells());
    ASSERT_EQ(drops.size(), 2u) << "gold and the random piece";
    EXPECT_EQ(drops[1]->getRewardType(), 11);
    EXPECT_EQ(drops[1]->getRewardIndex(), 72);
}

TEST_F(DungeonJoinRowsTest, ASpecialFieldTakesTheFirstDroppingStandInAndPassPointsNeedTheirPass) {
    // One floor of field type 4, whose own rows give way to the stand-ins (2, 4), (2, 5), (2, 6):
    // event 1001's (2, 4) never drops, so its (2, 5) is listed; events 1002, 1003 and 1004 drop
    // pass points for the season pass, the premium pass and the pass of event 60.
    InfoWorldMap* floor = dungeon->getFloors()[0];
    // Type 4 with index 9 is what the row for item 700 names, so that row would be listed if the
    // floor's own rows still counted.
    floor->setFieldType(4);
    floor->setFieldIdx(9);
    dungeon->getFloors()[1]->setFieldType(1);
    struct Drop {
        int event;
        int fieldType;
        int fieldIdx;
        int type;
        int index;
        float prob;
    };
    // Event 1001 shows the order of the choice: 700 is the floor's own row and gives way, 701 has
    // a chance of 0, 702 is the first that can drop and is taken, and 703 comes too late. The
    // three type 18 rows differ by index, one for each pass.
    for (const Drop& d : {Drop{1001, 4, 9, 3, 700, 0.5f}, Drop{1001, 2, 4, 3, 701, 0.0f}, Drop{1001, 2, 5, 3, 702, 0.5f},
                          Drop{1001, 2, 6, 3, 703, 0.5f}, Drop{1002, 2, 4, 18, 1, 0.5f}, Drop{1003, 2, 4, 18, 2, 0.5f},
                          Drop{1004, 2, 4, 18, 3, 0.5f}}) {
        auto* row = new InfoEventDropItem();
        row->setIdx(d.event);
        row->setFieldType(d.fieldType);
        row->setFieldIdx(d.fieldIdx);
        row->setDropType(d.type);
        row->setDropIdx(d.index);
        row->setDropCount(1);
        row->setDropProb(d.prob);
        GameManager::getInstance().eventRewards().eventDropItemList.adopt(row);
    }
    for (int event : {1001, 1002, 1003, 1004}) user().addEvent(event, event, false, 3600);
    struct Case {
        int passType;
        bool passEventsRun;
        std::set<std::pair<int, int>> drops;
    };
    // The case without the pass events has to come first, since events 56 and 60, once added, keep
    // running for the rest of the test. It lists 702 alone; the second case adds the three kinds
    // of pass points.
    for (const Case& c : {Case{2, false, {{3, 702}}}, Case{1, true, {{3, 702}, {18, 1}, {18, 2}, {18, 3}}}}) {
        user().setPassType(static_cast<std::uint8_t>(c.passType));
        if (c.passEventsRun)
            for (int event : {56, 60}) user().addEvent(event, event, false, 3600);
        DungeonJoinPopup* entry = openOn(dungeon, 0, 0);
        std::set<std::pair<int, int>> listed;
        for (const CellItem* cell : shown(entry->getItemCells())) listed.insert({cell->getRewardType(), cell->getRewardIndex()});
        EXPECT_EQ(listed, c.drops) << c.passType;
        // Closed between the cases so that the next openOn reads and draws again with the new pass
        // state.
        entry->hidePopup(false);
    }
    user().setPassType(0);
}

TEST_F(DungeonJoinRowsTest, AMonsterCellOpensItsInformationWithTheTileTheFlagAndTheDungeon) {
    twoFloors();
    DungeonJoinPopup* entry = openOn(dungeon, 0, 0);
    CellMonster* boss = shown(entry->getMonsterCells())[0];
    // The boss is the first visible cell, so the information that opens can be matched against a
    // known record.
    tapNode(boss->getButton());
    MonsterPopup* info = dynamic_cast<MonsterPopup*>(GameSceneUI::getInstance()->getPopup(MonsterPopup::kName));
    // The cast gives null both when no such popup is open and when the popup found is of another
    // type.
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->getCharacter(), boss->info);
    // The information popup gets the entry popup's own tile, the flag to take the level from it
    // and the dungeon's index, here the fixture's 5.
    EXPECT_EQ(info->getTile(), entry->getWorldMap());
    EXPECT_TRUE(info->getLevelFromTile());
    EXPECT_EQ(info->getDungeonIndex(), 5);
    info->hidePopup();
}

// One information popup is shown again and again for different creatures and tiles, so each step
// also checks that nothing stays behind from the one before. Some expected levels depend on that
// order.
TEST_F(DungeonJoinRowsTest, TheCreatureInformationListsSkillsRangeAndLevel) {
    Language::TextTable table = testing_support::currentTexts();
    table["skill_1"] = "Strike";
    table["skill_4"] = "Guard";
    Language::SetTextTable(0, table);
    // Slots 1 and 4 are chosen to get one active and one passive skill, as their icons show.
    InfoMonster* skilled = addCreature(501, false, {1, 4});
    MonsterPopup* info = MonsterPopup::create(nullptr, skilled, true, 0);
    ASSERT_NE(info, nullptr);
    GameSceneUI::getInstance()->addPopup(info, true);
    ASSERT_EQ(shown(info->getSkillEntries()).size(), 2u);
    EXPECT_EQ(info->getSkillEntries().at(0)->getNameLabel()->getString(), "Strike");
    EXPECT_EQ(info->getSkillEntries().at(0)->getKindIcon()->getFileName(), "res/ui/common/common_icon_skill_active.png");
    EXPECT_EQ(info->getSkillEntries().at(1)->getKindIcon()->getFileName(), "res/ui/common/common_icon_skill_passive.png");
    // Two entries of 170 points make 340. Their centres are half an entry from the top and the
    // bottom, at 340 - 85 = 255 and at 85.
    EXPECT_FLOAT_EQ(info->getSkillView()->getContainerSize().height, 340.0f);
    EXPECT_FLOAT_EQ(info->getSkillEntries().at(0)->getPositionY(), 255.0f) << "the entries stack from the top";
    EXPECT_FLOAT_EQ(info->getSkillEntries().at(1)->getPositionY(), 85.0f);
    EXPECT_FALSE(info->getNoSkillsLabel()->isVisible());
    EXPECT_EQ(info->getRangeLabel()->getString(), "common_24");

    InfoMonster* plain = addCreature(502, false);
    // Just above the 100 of the first creature, which showed common_24. Half a point more is
    // enough to change the range text to common_27.
    plain->setAttackRange(100.5f);
    info->showPopup(nullptr, plain);
    // The popup still holds the two entries made for the creature before, so they must be hidden
    // here and the label for no skills shown in their place.
    EXPECT_TRUE(shown(info->getSkillEntries()).empty());
    EXPECT_TRUE(info->getNoSkillsLabel()->isVisible());
    EXPECT_EQ(info->getRangeLabel()->getString(), "common_27");

    // Without a tile: the lab bosses and level 0 show no level, a level of 7 shows it.
    struct Case {
        int id;
        int level;
        const char* shown;
    };
    // Record 30001 has level 9 and still shows a dash, so its index decides and not its level.
    // Record 503 shows the dash because its level is 0.
    for (const Case& c : {Case{30001, 9, "Lv -"}, Case{503, 0, "Lv -"}, Case{504, 7, "Lv 7"}}) {
        InfoMonster* record = addCreature(c.id, false);
        record->setLevel(c.level);
        info->showPopup(nullptr, record);
        EXPECT_EQ(info->getLevelLabel()->getString(), c.shown) << c.id;
    }

    // An entrance tile reads the highest floor of its dungeon that lists the monster.
    InfoDungeon* listed = addDungeon(40, true, {12, 20, 25});
    // The monster stands on floors 12 and 20 but not on 25, and in different slots. The level must
    // therefore be 20: neither the first match nor the dungeon's top floor, and found in any slot.
    listed->getFloors()[0]->setMonster(1, 502);
    listed->getFloors()[1]->setMonster(3, 502);
    // These tiles are not adopted by any table, so the test keeps them itself and releases them at
    // the end.
    auto* entrance = new InfoWorldMap();
    entrance->setFieldType(3);
    entrance->setDungeonIdx(40);
    auto* ordinary = new InfoWorldMap();
    ordinary->setFieldType(1);
    ordinary->setLevel(9);
    info->showPopup(entrance, plain);
    EXPECT_EQ(info->getLevelLabel()->getString(), "Lv 20");
    // An ordinary tile shows its own level of 9, although dungeon 40 lists the same monster on
    // floor 20.
    info->showPopup(ordinary, plain);
    EXPECT_EQ(info->getLevelLabel()->getString(), "Lv 9");
    // The world map's own entrance tiles name their dungeon only by "f_idx"; one naming a missing
    // dungeon leaves the level the case before it showed.
    struct TileCase {
        int dungeonOfTile;
        InfoMonster* shown;
        const char* level;
    };
    auto* mapEntrance = new InfoWorldMap();
    mapEntrance->setFieldType(3);
    // The order matters. Creature 501 is on no floor of dungeon 40 and shows 0, then 502 shows 20,
    // and the missing dungeon 77 changes nothing, so that 20 stays.
    for (const TileCase& c : {TileCase{40, skilled, "Lv 0"}, TileCase{40, plain, "Lv 20"}, TileCase{77, plain, "Lv 20"}}) {
        mapEntrance->setFieldIdx(c.dungeonOfTile);
        info->showPopup(mapEntrance, c.shown);
        EXPECT_EQ(info->getLevelLabel()->getString(), c.level) << c.dungeonOfTile << " " << c.shown->getIdx();
    }

    // One boss shows the icon of its index rather than of its resource number.
    resources.writePng("res/icon/monster_boss/b20002.png", 40, 40);
    InfoMonster* ownIcon = addCreature(20002, true);
    // With resource number 9001 the usual icon would be b9001.png, which SetUp also wrote, so
    // taking the wrong number would show in the file name instead of failing to load.
    ownIcon->setRid(9001);
    info->showPopup(nullptr, ownIcon);
    EXPECT_EQ(info->getIcon()->getFileName(), "res/icon/monster_boss/b20002.png");
    info->hidePopup();

    // Not from the tile: the given dungeon's floors, else those of the cleared dungeon whose first
    // floor is highest; a dungeon not cleared is never taken, whatever its level.
    InfoDungeon* best = addDungeon(41, true, {99, 120});
    // Dungeon 41's first floor of 99 beats dungeon 40's 12, and the monster stands on its second
    // floor, so the fallback has to show 120. Dungeon 42 would give 500 if the cleared flag were
    // ignored.
    best->getFloors()[1]->setMonster(2, 502);
    InfoDungeon* closed = addDungeon(42, false, {500});
    closed->getFloors()[0]->setMonster(1, 502);
    // Index 40 names a dungeon and gives 20. No dungeon has index 999, so the popup falls back to
    // the cleared dungeon with the highest first floor.
    for (const auto& [dungeonIndex, level] : {std::pair{40, "Lv 20"}, std::pair{999, "Lv 120"}}) {
        // The tile passed in has level 9, but the third argument is false, so that level must not
        // appear.
        MonsterPopup* fromDungeon = MonsterPopup::create(ordinary, plain, false, dungeonIndex);
        ASSERT_NE(fromDungeon, nullptr);
        GameSceneUI::getInstance()->addPopup(fromDungeon, true);
        EXPECT_EQ(fromDungeon->getLevelLabel()->getString(), level) << dungeonIndex;
        fromDungeon->hidePopup();
    }
    entrance->release();
    ordinary->release();
    mapEntrance->release();
    // TearDown does not empty the skill list, so the test that added skills clears it here.
    GameManager::getInstance().skills().zuvuvorSkillList.clear();
}

}  // namespace
}  // namespace dungeon_join_test

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/characters/info_character.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/dungeons/dungeon_join_popup.h"
#include "features/missions/layer_mission.h"
#include "features/monsters/monster_popup.h"
#include "features/team_editing/unit_deck_passive_popup.h"
#include "features/team_editing/unit_deck_popup.h"
#include "features/town/town_list_popup.h"
#include "message_sweep_drivers.h"
#include "platform/ui/menu_item.h"
#include "scene/game_scene.h"
#include "scene/menu/e_menu.h"
#include "scene/popup_base.h"
#include "screen_walk_fixture.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_monster.h"

namespace screen_walk {

namespace {

// The dungeon table's first dungeon, as the packaged table holds it: one floor, a hunting field of
// three monsters (its columns m1 to m3) at level 10.
constexpr int kRowsDungeon = message_sweep::kSweepDungeon;
constexpr int kRowsFloorNum = 1;
constexpr int kRowsFloorX = 1;
constexpr int kRowsFloorY = 1;
constexpr int kRowsFloorField = 1;
constexpr int kRowsFloorFieldIdx = 7;
constexpr int kRowsFloorMonsters[] = {1001, 1002, 1003};
constexpr int kRowsFloorLevel = 10;
// The team of the world map's fields.
constexpr int kRowsFieldTeam = 0;

InfoDungeon* rowsFirstDungeon() {
    auto* dungeon = new InfoDungeon();
    dungeon->setIdx(kRowsDungeon);
    dungeon->setNameKey("dungeon_name_" + std::to_string(kRowsDungeon));
    auto* floor = new InfoWorldMap();
    floor->setDungeonIdx(kRowsDungeon);
    floor->setFloorNum(kRowsFloorNum);
    floor->setX(kRowsFloorX);
    floor->setY(kRowsFloorY);
    floor->setFieldType(kRowsFloorField);
    floor->setFieldIdx(kRowsFloorFieldIdx);
    floor->setLevel(kRowsFloorLevel);
    for (int slot = 1; slot <= static_cast<int>(std::size(kRowsFloorMonsters)); ++slot)
        floor->setMonster(slot, kRowsFloorMonsters[slot - 1]);
    dungeon->addFloor(floor);
    return dungeon;
}

// The monster table's row of the floor's first monster, as the packaged table holds it.
InfoMonster* rowsFirstMonster() {
    auto* monster = new InfoMonster();
    CharacterTableValues values;
    values.type = E_CHARACTER_TYPE::MONSTER;
    values.idx = kRowsFloorMonsters[0];
    values.rid = kRowsFloorMonsters[0];
    values.name = "monster_name_" + std::to_string(kRowsFloorMonsters[0]);
    values.classType = 3;
    values.size = 1;
    values.stats = {3, 3, 10, 500};
    values.hitCount = 1;
    values.attackSpeed = 1.0f;
    values.attackRange = 60.0f;
    values.moveSpeed = 90;
    values.manualVision = 250;
    monster->setTableData(values);
    return monster;
}

// The opener of that name among those the game registers; it opens nothing when none is so named.
Opener rowsRegisteredOpener(const std::string& name) {
    for (Opener& opener : openers())
        if (opener.name == name) return opener;
    return {name, [] { return static_cast<platform::Node*>(nullptr); }};
}

// The pressable button of the screen that is `item`; false when the screen does not offer it.
bool rowsTapOffered(platform::Node* screen, platform::MenuItem* item) {
    if (screen == nullptr || item == nullptr) return false;
    for (platform::MenuItem* button : pressableButtons(screen)) {
        if (button != item) continue;
        press(button);
        return true;
    }
    return false;
}

// The first monster cell the screen lists, shown; null when it lists none.
CellMonster* rowsFirstMonsterCell(platform::Node* node) {
    if (node == nullptr || !node->isVisible()) return nullptr;
    if (auto* cell = dynamic_cast<CellMonster*>(node); cell != nullptr && cell->info != nullptr) return cell;
    for (platform::Node* child : node->getChildren())
        if (CellMonster* cell = rowsFirstMonsterCell(child)) return cell;
    return nullptr;
}

}  // namespace

std::vector<Opener> ScreenWalkTest::rowsWorldOpeners() {
    const Opener missions = rowsRegisteredOpener("tab " + std::to_string(static_cast<int>(E_MENU::MISSIONS)));
    const Opener dungeonEntry = rowsRegisteredOpener("slot DungeonJoinPopup");
    return {
        // The team window opened on the field's team as the content screens open it, the team read
        // and drawn, then its team-passive button.
        {"team window's passive button", []() -> platform::Node* {
             UnitDeckPopup* team = UnitDeckPopup::shared();
             if (team == nullptr) return nullptr;
             team->showPopup(kRowsFieldTeam);
             settle();
             if (shownOnHud(UnitDeckPopup::kName) != team || !rowsTapOffered(team, team->getDeckPassiveButton()))
                 return nullptr;
             settle();
             return shownOnHud(UnitDeckPassivePopup::kName);
         }},
        // The missions' town quest page of a player who has taken no town quest: its go button
        // lists the towns to find a quest board in.
        {"missions' town quest go button", [missions]() -> platform::Node* {
             auto* layer = dynamic_cast<LayerMission*>(missions.open());
             if (layer == nullptr) return nullptr;
             settle();
             for (platform::MenuItem* button : pressableButtons(layer)) {
                 if (button->getTag() != LayerMission::TOWN_QUEST) continue;
                 press(button);
                 settle();
                 break;
             }
             if (!rowsTapOffered(layer, layer->getTownQuestNodes().goButton)) return nullptr;
             settle();
             return shownOnHud(TownListPopup::kName);
         }},
        // The entry of the world-map dungeon the player stands at, as its door opens it: a monster
        // of its floors.
        {"dungeon entry's monster cell", [dungeonEntry]() -> platform::Node* {
             GameScene* scene = GameScene::getInstance();
             InfoDungeon* dungeon = GameManager::getInstance().world().dungeonMap.find(kRowsDungeon);
             if (scene == nullptr || dungeon == nullptr) return nullptr;
             scene->setCurrentDungeon(dungeon);
             dungeonEntry.open();
             settle();
             CellMonster* cell = rowsFirstMonsterCell(shownOnHud(DungeonJoinPopup::kName));
             if (cell == nullptr || cell->getButton() == nullptr) return nullptr;
             press(cell->getButton());
             settle();
             return shownOnHud(MonsterPopup::kName);
         }},
    };
}

void ScreenWalkTest::enterRowsWorld() {
    // Screens walked in another world offer other buttons here.
    pressedClasses.clear();
    secondsWalked.clear();
    inRowsWorld = true;
    CharacterTables& characters = GameManager::getInstance().characters();
    if (characters.monsterList.empty()) {
        addedRowsMonster = true;
        characters.monsterList.adopt(rowsFirstMonster());
    }
    RecordMap<InfoDungeon>& dungeons = GameManager::getInstance().world().dungeonMap;
    if (dungeons.size() == 0) {
        addedRowsDungeon = true;
        dungeons.adopt(kRowsDungeon, rowsFirstDungeon());
    }
    ASSERT_NE(dungeons.find(kRowsDungeon), nullptr) << "the dungeon table holds other dungeons";
    ASSERT_NE(characters.GetMonsterInfo(kRowsFloorMonsters[0]), nullptr)
        << "the monster table holds other monsters, none of the dungeon's";
}

void ScreenWalkTest::leaveRowsWorld() {
    if (!inRowsWorld) return;
    inRowsWorld = false;
    if (addedRowsMonster) GameManager::getInstance().characters().monsterList.clear();
    addedRowsMonster = false;
    if (GameScene* scene = GameScene::getInstance()) scene->setCurrentDungeon(nullptr);
    if (addedRowsDungeon) GameManager::getInstance().world().dungeonMap.clear();
    addedRowsDungeon = false;
}

}  // namespace screen_walk

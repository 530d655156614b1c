/*
 * Enters one battle content by name. A table gives each name the number of choices it takes, its
 * default row and a function that stores the selection and calls the matching join on the game
 * scene. ContentJoinStep::join looks the name up, lays the picked numbers over the default row and
 * hands the result to that function, so the selection is in place before the scene joins. The
 * remaining methods answer questions from the same table. The selection lives in UserInfo, Battle
 * or the scene, and nothing here puts the old one back afterwards.
 */
#include "content_join_step.h"

#include <array>

#include "battle/battle.h"
#include "content_run_step.h"
#include "data/event_battles/e_mirror_level.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/events/event_tables.h"
#include "data/game_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"

namespace {

constexpr int kFirstHalloweenStage = 1;
constexpr int kFirstBossLevel = 1;
// The board's battle tiles are of kind 1.
constexpr int kBattleTile = 1;
// The shipped rows each content is entered with unless the scenario picks another: the first egg,
// the first defense day, the first guild raid on its first tile, the first day and stage of the GM
// raid and of the creature park, the first tile map level, the first (monster) ruins expedition and
// the first Indiana stage's monster tile.
constexpr int kFirstEgg = 101;
constexpr int kFirstDefense = 1;
constexpr int kFirstDefenseWeek = 1;
constexpr int kFirstGuildRaid = 1;
constexpr int kFirstGuildRaidTile = 12;
constexpr int kFirstGMRaidDay = 1;
constexpr int kFirstGMRaidStage = 1;
constexpr int kFirstParkStage = 1;
constexpr int kFirstTileMap = 1;
constexpr int kFirstTileMapLevel = 1;
constexpr int kFirstRuins = 1;
constexpr int kFirstIndianaStage = 1;
constexpr int kFirstIndianaGroup = 1;
constexpr int kFirstIndianaMonsterTile = 2;

// Takes the first tile of the battle kind and skips the others. The level goes both to the player
// state and to the scene, so the two must be given the same value. With no battle tile in the list
// it returns false before anything was changed.
bool joinMirrorMap(GameScene& scene) {
    for (InfoMirrorMap* tile : GameManager::getInstance().eventBattles().GetInfoMirrorMap()) {
        if (tile->getFType() != kBattleTile) continue;
        UserInfo& user = UserInfo::getInstance();
        user.setMirrorMapBattleLevel(MIRROR_LEVEL_0);
        user.setMirrorMapContinuousBattle(false);
        scene.setMirrorMap(MIRROR_LEVEL_0, tile);
        scene.dungeonMirrorMapJoin();
        return true;
    }
    return false;
}

// The row a content is entered with: its first numbers as the content's entry screen picks them,
// the rest as the shipped first row has them.
using Row = std::array<int, 2>;

// One entry of the table below. `choices` must not exceed the two numbers a Row holds, because
// ContentJoinStep::join writes up to that many into it.
struct Content {
    const char* name;
    // How many numbers a scenario may give, what they pick (for messages) and the first row.
    int choices;
    const char* picks;
    Row first;
    // A plain function pointer, so the lambdas in the table cannot capture anything: what they
    // need comes through the arguments or the singletons. False means the content was not entered.
    bool (*join)(GameScene& scene, Battle& battle, const Row& row);
};

// The count is part of the type and has to follow the entries. One entry too many does not
// compile, while a count set too high leaves an entry with a null name, which contentNamed would
// then compare against.
const std::array<Content, 16> kContents{{
    {"halloween", 1, "the stage", {kFirstHalloweenStage, 0},
     [](GameScene& scene, Battle&, const Row& row) {
         UserInfo::setSelectHalloweenDungeonStage(row[0]);
         scene.dungeonHalloweenJoin();
         return true;
     }},
    {"buff-select", 0, "", {},
     [](GameScene& scene, Battle&, const Row&) {
         scene.dungeonBuffSelectJoin();
         return true;
     }},
    {"ancient-boss", 0, "", {},
     [](GameScene& scene, Battle&, const Row&) {
         UserInfo& user = UserInfo::getInstance();
         user.setAncientBossLevel(kFirstBossLevel);
         // Emptied before the join so that no entry of an earlier run's list is carried into this
         // one.
         user.clearAncientBossDiedList();
         scene.dungeonAncientBossJoin();
         return true;
     }},
    {"mirror-map", 0, "", {}, [](GameScene& scene, Battle&, const Row&) { return joinMirrorMap(scene); }},
    {"minimap", 1, "the tile map level", {kFirstTileMapLevel, 0},
     [](GameScene& scene, Battle&, const Row& row) {
         UserInfo& user = UserInfo::getInstance();
         const EventTables& events = GameManager::getInstance().events();
         InfoEventTileMap* tile = events.GetInfoEventTileMap(kFirstTileMap);
         // Both rows are looked up before the player state is written, so a level the tables lack
         // leaves the earlier selection as it was.
         if (tile == nullptr || events.GetInfoEventTileMapData(row[0]) == nullptr) return false;
         user.setCurrentEventTileMap(tile);
         user.setCurrentEventTileMapStage(row[0]);
         scene.dungeonMinimapJoin();
         return true;
     }},
    {"ruins", 1, "the expedition", {kFirstRuins, 0},
     [](GameScene& scene, Battle&, const Row& row) {
         // The row itself is not used: the lookup only refuses a number the tables lack, and the
         // number is what gets stored.
         if (GameManager::getInstance().eventBattles().GetInfoRuinsExpedition(row[0]) == nullptr) return false;
         UserInfo::getInstance().setSelectRuinsExpeditionIdx(row[0]);
         scene.dungeonRuinsExpeditionJoin();
         // As the expedition's start does: the expedition screen a battle reopened goes by name,
         // so its late read cannot choose another plate for this battle.
         if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->hidePopup("RuinsExpeditionEventPopup");
         return true;
     }},
    {"indiana", 0, "", {},
     [](GameScene& scene, Battle&, const Row&) {
         // The three numbers form one key. The same three are stored below, so the selection names
         // a row known to exist.
         if (GameManager::getInstance().eventBattles().GetInfoIndianaRandom(kFirstIndianaStage, kFirstIndianaGroup,
                                                                            kFirstIndianaMonsterTile) == nullptr)
             return false;
         UserInfo& user = UserInfo::getInstance();
         user.setIndianaStageIdx(kFirstIndianaStage);
         user.setIndianaGroupIdx(kFirstIndianaGroup);
         user.setIndianaTileNum(kFirstIndianaMonsterTile);
         scene.dungeonIndianaTileJoin();
         return true;
     }},
    {"egg", 1, "the egg", {kFirstEgg, 0},
     [](GameScene& scene, Battle& battle, const Row& row) {
         battle.setPetDungeonIndex(row[0]);
         scene.dungeonPetEggJoin();
         return true;
     }},
    {"carrot", 0, "", {},
     [](GameScene& scene, Battle&, const Row&) {
         scene.dungeonPetCarrotJoin();
         return true;
     }},
    {"defense", 2, "the defense row and its week", {kFirstDefense, kFirstDefenseWeek},
     [](GameScene& scene, Battle& battle, const Row& row) {
         battle.setDefenseIndex(row[0]);
         battle.setDefenseWeek(row[1]);
         scene.dungeonDefenseJoin();
         return true;
     }},
    {"guild-raid", 2, "the raid and its tile", {kFirstGuildRaid, kFirstGuildRaidTile},
     [](GameScene& scene, Battle& battle, const Row& row) {
         battle.setGuildRaidIndex(row[0]);
         battle.setGuildRaidTile(row[1]);
         // The lookup takes no arguments, so the raid and tile are stored before it is asked. When
         // it finds no boss the join is refused, but the two numbers just stored remain.
         if (scene.getCurrentGuildRaidBoss() == nullptr) return false;
         scene.dungeonGuildRaidJoin();
         return true;
     }},
    {"gm-raid", 2, "the day and its stage", {kFirstGMRaidDay, kFirstGMRaidStage},
     [](GameScene& scene, Battle&, const Row& row) {
         UserInfo& user = UserInfo::getInstance();
         user.setGMRaidDay(row[0]);
         user.setGMRaidStage(row[1]);
         scene.dungeonGMRaidJoin();
         return true;
     }},
    {"creature-park", 1, "the stage", {kFirstParkStage, 0},
     [](GameScene& scene, Battle&, const Row& row) {
         UserInfo::getInstance().setMonParkStage(row[0]);
         scene.dungeonMonParkJoin();
         return true;
     }},
    {"creature-dungeon", 0, "", {},
     [](GameScene& scene, Battle&, const Row&) {
         // Stores the stage and tells whether the tables have it. The name has to be one
         // chooseStage compares against, or it returns false and nothing is joined.
         if (!ContentRunStep::chooseStage("creature-dungeon")) return false;
         scene.dungeonZuvuvorJoin();
         return true;
     }},
    {"tribe-tower", 0, "", {},
     [](GameScene& scene, Battle&, const Row&) {
         if (!ContentRunStep::chooseStage("tribe-tower")) return false;
         scene.dungeonTribeTowerJoin();
         return true;
     }},
    // Unpicked, the lab keeps the boss and stage the player stands at.
    {"lab", 2, "the boss and the stage", {0, 0},
     [](GameScene& scene, Battle&, const Row& row) {
         UserInfo& user = UserInfo::getInstance();
         // Zero stands for a number not given, and each of the two is tested on its own: picking
         // only 3 makes the row {3, 0}, which sets the boss to 3 and leaves the stage alone.
         if (row[0] > 0) user.setContaminatedLabBoss(row[0]);
         if (row[1] > 0) user.setContaminatedLabStage(row[1]);
         scene.dungeonContaminatedLabJoin();
         return true;
     }},
}};

// Matches the whole name, case included. The pointer leads into the constant table, so it stays
// valid while the program runs; null means no such content.
const Content* contentNamed(const std::string& name) {
    for (const Content& content : kContents) {
        if (name == content.name) return &content;
    }
    return nullptr;
}

}  // namespace

bool ContentJoinStep::known(const std::string& name) { return contentNamed(name) != nullptr; }

std::string ContentJoinStep::names() {
    std::string out;
    for (const Content& content : kContents) {
        // `out` is empty only ahead of the first name, so the separator falls between names and
        // not at either end.
        if (!out.empty()) out += ", ";
        out += content.name;
    }
    return out;
}

int ContentJoinStep::choices(const std::string& name) {
    const Content* content = contentNamed(name);
    // An unknown name gives 0 just as a content without choices does; known() tells the two apart.
    return content != nullptr ? content->choices : 0;
}

std::string ContentJoinStep::picks(const std::string& name) {
    const Content* content = contentNamed(name);
    return content != nullptr ? content->picks : "";
}

bool ContentJoinStep::join(const std::string& name, const std::vector<int>& picked) {
    GameScene* scene = GameScene::getInstance();
    Battle* battle = Battle::getInstance();
    const Content* content = contentNamed(name);
    if (scene == nullptr || battle == nullptr || content == nullptr) return false;
    // Keeps the copy loop below inside the row: no entry allows more than two numbers, which is
    // the row's length.
    if (picked.size() > static_cast<std::size_t>(content->choices)) return false;
    // A copy, so the table's defaults survive for the next call. For "guild-raid" with only 3
    // picked, {1, 12} becomes {3, 12}: raid 3 on the default tile.
    Row row = content->first;
    for (std::size_t i = 0; i < picked.size(); ++i) row[i] = picked[i];
    return content->join(*scene, *battle, row);
}

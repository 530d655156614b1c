// The main scene's entries into the battle contents, the advert pass and the run's
// temporary rewards. A join moves the player to the content's place and starts the field change;
// the battle layer builds the fighters from the saved team of the content's slot type.
#include <algorithm>
#include <string>
#include <utility>

#include "battle/battle.h"
#include "data/world/info_world_map.h"
#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "data/world/info_dungeon.h"
#include "scene/hud/quest_progress_new.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

// The content places: both coordinates of the world position hold the code.
constexpr int kJoinTowerCode = 1000;
constexpr int kJoinEggCode = 1001;
constexpr int kJoinCarrotCode = 1002;
constexpr int kJoinDefenseCode = 1003;
constexpr int kJoinGuildRaidCode = 1101;
constexpr int kJoinLabCode = 1109;
// Must match kCameraParkCode, which the camera and touch code compare the field coordinates with.
constexpr int kJoinMonParkCode = 1111;
constexpr int kJoinMinimapCode = 1112;
constexpr int kJoinRuinsCode = 1113;
constexpr int kJoinBuffSelectCode = 1114;
constexpr int kJoinAncientBossCode = 1117;
constexpr int kJoinHalloweenCode = 1118;
constexpr int kJoinMirrorMapCode = 1119;
constexpr int kJoinZuvuvorCode = 1120;
constexpr int kJoinIndianaCode = 1121;
constexpr int kJoinTribeTowerCode = 1122;
constexpr int kJoinGMRaidCode = 2222;
// Raids fill codes 1101 to 1108. A ninth raid would land on 1109, which is the lab's code.
constexpr int kGuildRaidCount = 8;

// The move wipe's directions: into a content and back out.
constexpr int kJoinMoveDirection = 6;

// The advert pass: while its day count is above 0 a watched advert is reported at once.
constexpr int kJoinAdvertPass = 4003;

// A main quest of this type hunts the monster its quest index names; a floor lists five.
constexpr int kHuntMainQuestType = 6;
constexpr int kFloorMonsterSlots = 5;

// The lab's boss decides which team fights it.
int labSlotTypeOf(int boss) {
    switch (boss) {
        case 30001: return 11;
        case 30002: return 18;
        case 30003: return 19;
        case 30004: return 20;
        default: return 21;
    }
}

}  // namespace

// Writes coordinates and dungeon index together, so an index from an earlier dungeon cannot
// linger. Contents and outdoor fields pass 0; dungeonJoin passes the floor's own index.
void GameScene::moveWorldPosition(int x, int y, int mapIndex) {
    writePosition(x, y);
    writeDungeonIndex(mapIndex);
}

// Both a missing shop record and a day count of 0 mean the pass is off.
bool GameScene::isAdvertPassActive() {
    const InfoShop* pass = GameManager::getInstance().shop().GetShopInfo(kJoinAdvertPass);
    return pass != nullptr && pass->getDay() > 0;
}

// The common path for contents that stand at a single code: HUD first, then position, then the
// caller's own preparation, then the move. It returns nothing and cannot refuse, so a caller with
// conditions, such as dungeonGuildRaidJoin, must check them before calling.
void GameScene::joinContent(const char* name, int code, int slotType, JoinSteps steps) {
    if (hud) {
        hud->showTopButtons(false);
        hud->setVisibleHandAni(false);
        // Switches the minimap for this content; the matching exit has to switch it back with
        // showMiniMapTiles.
        if (steps.pointView) hud->changeMiniMapType(true);
    }
    moveWorldPosition(code, code, 0);
    UserInfo& user = UserInfo::getInstance();
    // Clears a floor number left from the pub dungeon, since this content is not one of its
    // floors.
    user.setPubDungeonFloorNum(0);
    // Runs after the position is written but before the move starts, so run state set here is in
    // place when the field changes.
    if (steps.beforeMove) steps.beforeMove();
    user.setLocalMoveDirection(kJoinMoveDirection);
    contentJoins.emplace_back(name);
    moveAnimationStart();
    setChangeCharacter(true);
    // In the park moveField returns before drawLeaderMarks, so this call is what takes the marks
    // off the screen there.
    if (steps.hideLeaderMarks) setLeaderMarkVisible(false);
    // The slot type picks the saved team whose passives are rebuilt, replacing those of the field
    // team; dungeonOutCommon later rebuilds slot type 0.
    user.initDeckPassiveVal(slotType, true);
    if (hud) hud->setVisibleLegendLeeAlarm(false);
}

void GameScene::joinContent(const char* name, int code, int slotType) { joinContent(name, code, slotType, JoinSteps{}); }

// Does not use joinContent, because a dungeon floor has its own x, y and dungeon index instead of
// one code for both coordinates. Slot type 2 is the team used here.
void GameScene::dungeonJoin() {
    const InfoWorldMap* floor = currentDungeon != nullptr ? currentDungeon->getMapInfo(1) : nullptr;
    if (floor == nullptr) {
        platform::Log::info("dungeon join: the dungeon has no floor 1");
        return;
    }
    // currentDungeon can be dereferenced here: floor is only non-null when currentDungeon was.
    // Auto-run is set up before the move starts.
    startMainQuestAutoIn(*currentDungeon);
    if (hud) hud->setVisibleHandAni(false);
    moveWorldPosition(floor->getX(), floor->getY(), floor->getDungeonIdx());
    UserInfo& user = UserInfo::getInstance();
    user.setLocalMoveDirection(kJoinMoveDirection);
    contentJoins.emplace_back("dungeonJoin");
    moveAnimationStart();
    setChangeCharacter(true);
    user.initDeckPassiveVal(2, true);
    if (hud) hud->setVisibleLegendLeeAlarm(false);
}

// Turns the quest auto-run on if some floor of the dungeon holds the monster of the current main
// quest. With no quest, or a quest of another type, nothing changes.
void GameScene::startMainQuestAutoIn(const InfoDungeon& dungeon) {
    UserInfo& user = UserInfo::getInstance();
    const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(user.mainQuestIdx);
    if (quest == nullptr || quest->getQuestType() != kHuntMainQuestType) return;
    for (const InfoWorldMap* floor : dungeon.getFloors()) {
        if (floor == nullptr) continue;
        bool hunted = false;
        // Slots count from 1 to 5. Once one matches, the short circuit skips the remaining
        // lookups: if slot 2 holds the quest's index, slots 3 to 5 are not read.
        for (int slot = 1; slot <= kFloorMonsterSlots; ++slot) hunted = hunted || floor->getMonster(slot) == quest->getQuestIdx();
        if (!hunted) continue;
        // The quest's monsters live in here: the auto-run walks on inside.
        if (QuestProgressNew* box = hud != nullptr ? hud->getMainQuestBox() : nullptr) {
            box->setLoopAnim();
            box->runIconAction(true);
        }
        user.setMainQuestAutoMoveType(0);
        user.setMainQuestAutoEnabled(true);
        // The battle is told last, after the user's auto-move values have been written.
        if (battle != nullptr) battle->setMainQuestAutoMoveType();
    }
}
void GameScene::dungeonPetEggJoin() { joinContent("dungeonPetEggJoin", kJoinEggCode, 4); }
void GameScene::dungeonPetCarrotJoin() { joinContent("dungeonPetCarrotJoin", kJoinCarrotCode, 5); }
void GameScene::dungeonTowerJoin() { joinContent("dungeonTowerJoin", kJoinTowerCode, 3); }
void GameScene::dungeonDefenseJoin() { joinContent("dungeonDefenseJoin", kJoinDefenseCode, 6, {.pointView = true}); }
// The boss is read at the moment of joining, so it must be chosen before this call. For boss 30003
// the team of slot type 19 is used.
void GameScene::dungeonContaminatedLabJoin() {
    joinContent("dungeonContaminatedLabJoin", kJoinLabCode,
                labSlotTypeOf(UserInfo::getInstance().getContaminatedLabBoss()), {.pointView = true});
}
void GameScene::dungeonMonParkJoin() {
    joinContent("dungeonMonParkJoin", kJoinMonParkCode, 16, {.hideLeaderMarks = true});
}
// Shares slot type 11 with lab boss 30001, so both use the same team type.
void GameScene::dungeonGMRaidJoin() { joinContent("dungeonGMRaidJoin", kJoinGMRaidCode, 11, {.hideLeaderMarks = true}); }
void GameScene::dungeonMinimapJoin() {
    joinContent("dungeonMinimapJoin", kJoinMinimapCode, 17, {.hideLeaderMarks = true});
}
void GameScene::dungeonRuinsExpeditionJoin() {
    joinContent("dungeonRuinsExpeditionJoin", kJoinRuinsCode, 22, {.hideLeaderMarks = true});
}
void GameScene::dungeonBuffSelectJoin() {
    joinContent("dungeonBuffSelectJoin", kJoinBuffSelectCode, 23, {.hideLeaderMarks = true});
}
void GameScene::dungeonAncientBossJoin() {
    joinContent("dungeonAncientBossJoin", kJoinAncientBossCode, 25,
                {.hideLeaderMarks = true, .beforeMove = [] {
                     // Done through beforeMove so that the level and the list of fallen heroes are
                     // reset before the field change begins.
                     UserInfo& user = UserInfo::getInstance();
                     user.setAncientBossLevel(1);
                     // A new run: every hero fights again.
                     user.clearAncientBossDiedList();
                 }});
}
void GameScene::dungeonGuildRaidJoin() {
    // Raid index n stands at 1100 + n.
    const int index = battle != nullptr ? battle->getGuildRaidIndex() : 0;
    // Without a battle the index is 0 and the join is refused here, before anything has changed.
    if (index < 1 || index > kGuildRaidCount) {
        platform::Log::info("guild raid join: raid index " + std::to_string(index) + " is outside 1..8");
        return;
    }
    // Index 1 gives code 1101 and index 8 gives 1108. All raids use the team of slot type 8.
    joinContent("dungeonGuildRaidJoin", kJoinGuildRaidCode + index - 1, 8);
}
void GameScene::dungeonHalloweenJoin() {
    joinContent("dungeonHalloweenJoin", kJoinHalloweenCode, 7, {.hideLeaderMarks = true});
}
// Sets both options: the leader's marks are hidden and the minimap is switched, which
// dungeonMirrorMapOut reverses for the minimap.
void GameScene::dungeonMirrorMapJoin() {
    joinContent("dungeonMirrorMapJoin", kJoinMirrorMapCode, 26, {.hideLeaderMarks = true, .pointView = true});
}
void GameScene::dungeonZuvuvorJoin() {
    joinContent("dungeonZuvuvorJoin", kJoinZuvuvorCode, 28, {.hideLeaderMarks = true, .pointView = true});
}
void GameScene::dungeonIndianaTileJoin() {
    joinContent("dungeonIndianaTileJoin", kJoinIndianaCode, 29, {.hideLeaderMarks = true, .pointView = true});
}
// Its exit does more than restore the minimap: dungeonTribeTowerOut also clears the tribe advert
// flag.
void GameScene::dungeonTribeTowerJoin() {
    joinContent("dungeonTribeTowerJoin", kJoinTribeTowerCode, 30, {.hideLeaderMarks = true, .pointView = true});
}

// The main scene's entries into the battle contents, the advert pass and the run's
// temporary rewards. A join moves the player to the content's place and starts the field change;
// the battle layer builds the fighters from the saved team of the content's slot type.
#include <algorithm>
#include <string>
#include <utility>

#include "battle/battle.h"
#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "data/world/info_dungeon.h"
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
constexpr int kJoinMinimapCode = 1112;
constexpr int kJoinRuinsCode = 1113;
constexpr int kJoinBuffSelectCode = 1114;
constexpr int kJoinHalloweenCode = 1118;
constexpr int kJoinMirrorMapCode = 1119;
constexpr int kJoinIndianaCode = 1121;
constexpr int kJoinGMRaidCode = 2222;

// The advert pass: while its day count is above 0 a watched advert is reported at once.
constexpr int kJoinAdvertPass = 4003;

// The lab's boss decides which team fights it.
int labSlotTypeOf(int boss) {
    switch (boss) {
        case 30002: return 18;
        case 30003: return 19;
        case 30004: return 20;
        case 30005: return 21;
        default: return 11;
    }
}

void moveWorldPosition(int x, int y, int mapIndex) {
    UserInfo& user = UserInfo::getInstance();
    user.prevFieldDungeonIdx = user.fieldDungeonIdx;
    if (user.fieldX != x) user.prevFieldX = user.fieldX;
    if (user.fieldY != y) user.prevFieldY = user.fieldY;
    user.fieldX = x;
    user.fieldY = y;
    user.fieldDungeonIdx = mapIndex;
}

}  // namespace

bool GameScene::isAdvertPassActive() {
    const InfoShop* pass = GameManager::getInstance().shop().GetShopInfo(kJoinAdvertPass);
    return pass != nullptr && pass->getDay() > 0;
}

void GameScene::joinContent(const char* name, int code, int slotType) {
    moveWorldPosition(code, code, 0);
    enterJoinedContent(name, slotType);
}

void GameScene::enterJoinedContent(const char* name, int slotType) {
    contentJoins.emplace_back(name);
    moveAnimationStart();
    setChangeCharacter(true);
    UserInfo::getInstance().initDeckPassiveVal(slotType, true);
}

void GameScene::dungeonJoin() {
    // The dungeon is entered where its field stands: only the map index changes.
    const UserInfo& user = UserInfo::getInstance();
    const int dungeon = currentDungeon != nullptr ? currentDungeon->getIdx() : user.fieldDungeonIdx;
    moveWorldPosition(user.fieldX, user.fieldY, dungeon);
    enterJoinedContent("dungeonJoin", 2);
}
void GameScene::dungeonPetEggJoin() { joinContent("dungeonPetEggJoin", kJoinEggCode, 4); }
void GameScene::dungeonPetCarrotJoin() { joinContent("dungeonPetCarrotJoin", kJoinCarrotCode, 5); }
void GameScene::dungeonTowerJoin() { joinContent("dungeonTowerJoin", kJoinTowerCode, 3); }
void GameScene::dungeonDefenseJoin() { joinContent("dungeonDefenseJoin", kJoinDefenseCode, 6); }
void GameScene::dungeonContaminatedLabJoin() {
    joinContent("dungeonContaminatedLabJoin", kJoinLabCode,
                labSlotTypeOf(UserInfo::getInstance().getContaminatedLabBoss()));
}
void GameScene::dungeonGMRaidJoin() { joinContent("dungeonGMRaidJoin", kJoinGMRaidCode, 16); }
void GameScene::dungeonMinimapJoin() { joinContent("dungeonMinimapJoin", kJoinMinimapCode, 17); }
void GameScene::dungeonRuinsExpeditionJoin() { joinContent("dungeonRuinsExpeditionJoin", kJoinRuinsCode, 22); }
void GameScene::dungeonBuffSelectJoin() { joinContent("dungeonBuffSelectJoin", kJoinBuffSelectCode, 23); }
void GameScene::dungeonGuildRaidJoin() {
    // Raid index n stands at 1100 + n; before the battle knows its raid, the first.
    const int index = battle != nullptr ? std::max(battle->getGuildRaidIndex(), 1) : 1;
    joinContent("dungeonGuildRaidJoin", kJoinGuildRaidCode + index - 1, 8);
}
void GameScene::dungeonHalloweenJoin() { joinContent("dungeonHalloweenJoin", kJoinHalloweenCode, 7); }
void GameScene::dungeonMirrorMapJoin() { joinContent("dungeonMirrorMapJoin", kJoinMirrorMapCode, 26); }
void GameScene::dungeonIndianaTileJoin() { joinContent("dungeonIndianaTileJoin", kJoinIndianaCode, 29); }




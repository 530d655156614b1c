// Leaving the contents, and the pub dungeon's floors. An exit puts the field team's saved
// equipment and passives back and walks the team to the outdoor field it came from.
#include <string>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/field_noti.h"
#include "battle/game_effect.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/world/info_world_map.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "platform/core/log.h"
#include "platform/scene/sprite.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/buff_select_popup.h"
#include "scene/popup_base.h"
#include "state/deck_info.h"
#include "state/user_info.h"

namespace {

// Takes the player out of the battle contents and into, through and out of the pub dungeon. Most
// exits do their own HUD clean-up and then call dungeonOutCommon, which restores the field team,
// writes the target position and starts the move animation. The pub dungeon has its own exit
// because it returns to a fixed field. Position and move direction are set before
// moveAnimationStart in all of these paths, and pubDungeonFloorNum is 0 outside the pub dungeon.
constexpr int kExitMoveDirection = 7;
constexpr int kExitJoinDirection = 6;
constexpr int kFieldSlotType = 0;
constexpr int kPubDungeonSlotType = 3;
// The pub field, where the pub dungeon is entered and left.
constexpr int kPubFieldCode = 1115;
// World-map state of a cleared tile.
constexpr int kClearedTileState = 2;
// The entrance fields whose exits do nothing.
constexpr int kTowerEntranceType = 7;
// Shared by the egg and the carrot exit.
constexpr int kPetEntranceType = 10;
constexpr int kDefenseEntranceType = 13;


// Any of the HUD, the effect and the notice may be missing; each is tested on its own.
void hideRunOverlays(GameSceneUI* hud) {
    if (hud == nullptr) return;
    if (GameEffect* effect = hud->getGameEffect()) effect->hidePopup();
    if (FieldNoti* noti = hud->getFieldNoti()) noti->hide();
}

// Undoes the changeMiniMapType(true) that joinContent makes for contents joined with pointView, so
// a join that sets pointView needs an exit that calls this.
void showMiniMapTiles(GameSceneUI* hud) {
    if (hud != nullptr) hud->changeMiniMapType(false);
}

// A missing tile or map record counts as not cleared, which ends the walk in dungeonPubJoin
// instead of crashing it.
bool tileCleared(const InfoPubDungeonFloorTile* tile) {
    return tile != nullptr && tile->getMapInfo() != nullptr && tile->getMapInfo()->getState() == kClearedTileState;
}

}  // namespace

// Without a saved field deck nothing is applied and the current equipment stays.
void GameScene::reapplyFieldDeck() {
    if (const DeckInfo* deck = UserInfo::getInstance().getDeckInfo(kFieldSlotType)) {
        PacketManager::TeamEquipment::applyUnitEquipJson(deck->getEquipments());
        PacketManager::TeamEquipment::applySupporterSkillJson(deck->getSupporterSkill());
    }
}

// Covers heroes and supporters alike; with no battle there is nothing to save.
void GameScene::saveBattleTeams() {
    if (battle == nullptr) return;
    for (Character* hero : battle->myTeamList()) hero->setSaveData();
    for (Character* supporter : battle->mySupportTeamList()) supporter->setSaveData();
}

// Passing false also makes drawLeaderMarks set up the range ring afresh, as it does so whenever it
// finds selectMarkA hidden.
void GameScene::setLeaderMarkVisible(bool visible) {
    if (selectMarkA) selectMarkA->setVisible(visible);
    if (rangeMark) rangeMark->setVisible(visible);
    if (guideLineRoot) guideLineRoot->setVisible(visible);
    if (selectMarkB) selectMarkB->setVisible(visible);
}

void GameScene::dungeonOutCommon() {
    reapplyFieldDeck();
    if (battle != nullptr) battle->clearGimmick();
    saveBattleTeams();
    UserInfo& user = UserInfo::getInstance();
    // Passives are rebuilt after reapplyFieldDeck has put the field equipment back, with slot type
    // 0 for the field team.
    user.initDeckPassiveVal(kFieldSlotType, true);
    if (hud) hud->showTopButtons(true);
    hideRunOverlays(hud);
    // The remembered outdoor field comes first; the previous coordinates are only the fallback.
    // Both pass map index 0, since the target is not a dungeon floor.
    if (currentFieldMap != nullptr) {
        moveWorldPosition(currentFieldMap->getX(), currentFieldMap->getY(), 0);
    } else {
        platform::Log::info("content exit: no outdoor field to return to");
        moveWorldPosition(user.prevFieldX, user.prevFieldY, 0);
    }
    user.setPubDungeonFloorNum(0);
    user.setLocalMoveDirection(kExitMoveDirection);
    moveAnimationStart();
    setChangeCharacter(true);
    if (hud) hud->setVisibleHandAni(true);
}

void GameScene::dungeonOut() {
    if (hud) hud->showGuideArrow(false, 0.0f, platform::Vec2::ZERO);
    dungeonOutCommon();
}

// On field type 7 the exit returns before touching the deck, the teams or the position. The pet
// and defense exits work the same way with their own types.
void GameScene::dungeonTowerOut() {
    if (getCurrentFieldType() == kTowerEntranceType) return;
    dungeonOutCommon();
}
void GameScene::dungeonPetEggOut() {
    if (getCurrentFieldType() == kPetEntranceType) return;
    dungeonOutCommon();
}
void GameScene::dungeonPetCarrotOut() {
    if (getCurrentFieldType() == kPetEntranceType) return;
    dungeonOutCommon();
}
void GameScene::dungeonDefenseOut() {
    if (getCurrentFieldType() == kDefenseEntranceType) return;
    showMiniMapTiles(hud);
    dungeonOutCommon();
}
void GameScene::dungeonGuildRaidOut() { dungeonOutCommon(); }
void GameScene::dungeonMonParkOut() { dungeonOutCommon(); }
void GameScene::dungeonGMRaidOut() {
    if (hud) {
        if (platform::Node* text = hud->getChildByName("GM_TEXT_LAYER")) {
            text->stopAllActions();
            text->removeAllChildren();
            // Removed from its parent last, because the node may not outlive that call.
            text->removeFromParent();
        }
    }
    dungeonOutCommon();
}
void GameScene::dungeonMinimapOut() { dungeonOutCommon(); }
void GameScene::dungeonRuinsExpeditionOut() { dungeonOutCommon(); }
void GameScene::dungeonBuffSelectOut() {
    if (hud) {
        // Hiding an open offer hands its chosen buff to the battle, as SELECT would.
        for (const char* name : {BuffSelectPopup::kName, "BuffSelectListPopup"}) {
            if (PopupBase* popup = hud->getPopup(name)) popup->hidePopup();
        }
    }
    // Comes after the popups are hidden, so a chosen buff reaches the battle before the gimmicks
    // are cleared and the teams saved.
    dungeonOutCommon();
}
void GameScene::dungeonAncientBossOut() {
    ContentDeckManager* decks = hud ? hud->getContentDeckManager() : nullptr;
    if (PopupBase* change = decks ? decks->findDeck(ContentDeckManager::DECK_ANCIENT_BOSS_CHANGE) : nullptr) {
        if (change->isVisible()) {
            // The callback is removed first; otherwise hiding the popup would run it in the middle
            // of leaving.
            change->setHideCallback(nullptr);
            change->hidePopup();
        }
    }
    dungeonOutCommon();
}
void GameScene::dungeonHalloweenOut() { dungeonOutCommon(); }
void GameScene::dungeonMirrorMapOut() {
    showMiniMapTiles(hud);
    dungeonOutCommon();
}
void GameScene::dungeonZuvuvorOut() {
    showMiniMapTiles(hud);
    dungeonOutCommon();
}
void GameScene::dungeonIndianaTileOut() {
    showMiniMapTiles(hud);
    dungeonOutCommon();
}
void GameScene::dungeonTribeTowerOut() {
    showMiniMapTiles(hud);
    dungeonOutCommon();
    // Cleared after the common exit, so the flag keeps its value while that exit runs.
    UserInfo::getInstance().setTribeAdsEnter(false);
}

void GameScene::dungeonPubJoin() {
    UserInfo& user = UserInfo::getInstance();
    // Reset before the checks, so a join that gives up below leaves the floor number at 0.
    user.setPubDungeonFloorNum(0);
    const auto& floors = user.getPubDungeonFloor();
    if (floors.empty() || floors.at(0)->getTiles().empty()) {
        platform::Log::info("pub dungeon join: no floors to enter");
        return;
    }
    // Resumed where the last floor that starts cleared stops being cleared.
    const InfoPubDungeonFloorTile* resume = floors.at(0)->getTiles().front();
    int floorNum = floors.at(0)->getFloorNum();
    for (const InfoPubDungeonFloor* floor : floors) {
        const auto& tiles = floor->getTiles();
        // Skips the floor but does not end the search, so the last floor whose first tile is
        // cleared decides. If there is none, the first tile of the first floor stays chosen.
        if (tiles.empty() || !tileCleared(tiles.front())) continue;
        // Walks to the end of the unbroken cleared run: with tiles cleared, cleared, open, cleared
        // it stops at index 1 and ignores the later cleared tile.
        std::size_t last = 0;
        while (last + 1 < tiles.size() && tileCleared(tiles[last + 1])) ++last;
        resume = tiles[last];
        floorNum = floor->getFloorNum();
    }
    const InfoWorldMap* tile = resume->getMapInfo();
    // Checked before the HUD or the position changes, so a failed join leaves the player in place.
    if (tile == nullptr) {
        platform::Log::info("pub dungeon join: the resumed tile has no map record");
        return;
    }
    user.setPubDungeonFloorNum(static_cast<std::uint32_t>(floorNum));
    if (hud) {
        hud->showTopButtons(false);
        hud->setVisibleHandAni(false);
    }
    moveWorldPosition(tile->getX(), tile->getY(), 0);
    if (battle) {
        battle->clearPubDungeonBuffs();
        // The setting is multiplied by 60, so a value of 10 sets the time to 600.
        battle->setPubDungeonTime(GameManager::GetSettingValue(E_SETTING::PUB_DUNGEON_TIME_LIMIT) * 60.0);
    }
    user.setLocalMoveDirection(kExitJoinDirection);
    contentJoins.emplace_back("dungeonPubJoin");
    moveAnimationStart();
    setChangeCharacter(true);
    user.initDeckPassiveVal(kPubDungeonSlotType, true);
    if (hud) hud->setVisibleLegendLeeAlarm(false);
}

// Goes on to the first tile of the next floor, without the resume search of dungeonPubJoin. Buffs,
// remaining time, team and passives are not reset here, so they carry over between floors.
void GameScene::dungeonPubJoinToNextFloor() {
    UserInfo& user = UserInfo::getInstance();
    const int next = static_cast<int>(user.getPubDungeonFloorNum()) + 1;
    const InfoPubDungeonFloor* floor = user.getPubDungeonFloor(next);
    // Any gap in the chain, from a missing floor to a tile without a map record, ends as a null
    // tile. The floor number is then left unchanged.
    const InfoWorldMap* tile = floor != nullptr && !floor->getTiles().empty() && floor->getTiles().front() != nullptr
                                   ? floor->getTiles().front()->getMapInfo()
                                   : nullptr;
    if (tile == nullptr) {
        platform::Log::info("pub dungeon: no floor " + std::to_string(next) + " to go on to");
        return;
    }
    user.setPubDungeonFloorNum(static_cast<std::uint32_t>(next));
    if (hud) {
        hud->showTopButtons(false);
        hud->setVisibleHandAni(false);
    }
    moveWorldPosition(tile->getX(), tile->getY(), 0);
    user.setLocalMoveDirection(kExitJoinDirection);
    moveAnimationStart();
}

// Follows dungeonOutCommon in restoring the field team, but goes to the pub field instead of
// currentFieldMap and keeps the top buttons hidden.
void GameScene::dungeonPubOut() {
    reapplyFieldDeck();
    saveBattleTeams();
    UserInfo& user = UserInfo::getInstance();
    user.initDeckPassiveVal(kFieldSlotType, true);
    hideRunOverlays(hud);
    if (hud) {
        hud->showTopButtons(false);
        hud->setVisibleHandAni(false);
    }
    moveWorldPosition(kPubFieldCode, kPubFieldCode, 0);
    user.setPubDungeonFloorNum(0);
    user.setLocalMoveDirection(kExitMoveDirection);
    moveAnimationStart();
    setChangeCharacter(true);
    if (hud) hud->setVisibleHandAni(true);
}

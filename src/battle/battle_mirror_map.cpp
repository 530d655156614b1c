// The mirror map: one board tile per battle, and the continuous run that walks a queue of tiles,
// opening each with a key when it is only openable, one step in flight at a time.
#include <vector>

#include "battle/battle.h"
#include "battle/battle_event_parts.h"
#include "battle/battle_event_screens.h"
#include "battle/character.h"
#include "data/event_battles/e_mirror_level.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/game_manager.h"
#include "event_dungeons_generated.h"
#include "net/messages/packet_manager_event_dungeons.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Every plain mirror page and every stopped run goes back to the board.
void backToBoard() {
    event_run::hideOverlay();
    Battle::mirrorMapDungeonOut();
}

// A one-button alert whose button goes back to the board; straight back without an alert.
void alertBackToBoard(const std::string& text, const std::string& red = {}) {
    // The way back hangs on the alert's button, so with no alert registered the board has to be
    // opened right here, or the run would stop with nothing to leave it by.
    if (!PacketManager::screens().redAlertThen) {
        platform::Log::info("Battle: the mirror run stops (" + text + ") with no alert to show");
        backToBoard();
        return;
    }
    PacketManager::screens().redAlertThen(Language::Lang("common_1017"), text, red, backToBoard);
}

void stopRun(const char* textKey, const char* redKey = nullptr) {
    alertBackToBoard(Language::Lang(textKey), redKey != nullptr ? Language::Lang(redKey) : std::string());
}

// Takes no tile itself: both callers hand the tile to the scene with setMirrorMap first, and the
// join relies on that.
void joinCurrentTile() {
    if (GameScene* scene = GameScene::getInstance()) scene->dungeonMirrorMapJoin();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->allPopupClose(false);
}

// The record of the run's first queued tile; null with the queue empty or off the table.
InfoMirrorMap* runsNextTile() {
    // Looks at the front of the queue without removing it, so repeated calls give the same tile
    // until recvDungeonMirrorMapClear drops it after a successful clear.
    const std::vector<platform::Vec2>& queue = UserInfo::getInstance().getMirrorMapBattleXY();
    if (queue.empty()) return nullptr;
    return GameManager::getInstance().eventBattles().GetInfoMirrorMap(static_cast<int>(queue.front().x),
                                                                      static_cast<int>(queue.front().y));
}

}  // namespace

void Battle::mirrorMapDungeonOut() {
    BattleEventScreens::open(BattleEventScreens::kMirrorMap, UserInfo::getInstance().getMirrorMapBattleLevel());
    if (GameScene* scene = GameScene::getInstance()) scene->dungeonMirrorMapOut();
}

void Battle::updatePlayMirrorMap(float dt) {
    dungeonTime -= dt;
    // Running out of time is a failed run. The clock is set to exactly zero first, so 0.05 seconds
    // left and a 0.1 second frame show 0 on the panel and not a negative time.
    if (dungeonTime <= 0.0) {
        dungeonTime = 0.0;
        sendDungeonMirrorMapClear(false);
    }
    event_run::drawPanel(&GameSceneUI::drawDungeonMirrorMapInfo);
}

void Battle::killEnemyMirrorMap(Character* dead) {
    // Deaths that arrive after the end are dropped, so a finished run is not reported a second
    // time.
    if (battleState == kStateEnded) return;
    if (isEnemyTeamAllDie()) sendDungeonMirrorMapClear(true);
    else releaseNextSpawnGroup(dead, false);
    event_run::drawPanel(&GameSceneUI::drawDungeonMirrorMapInfo);
}

// A win goes to the server and its page waits for the reply. A loss is settled here without a
// message: the heroes still standing are killed and the fail page is queued. A win without a
// remembered tile takes the loss path, since there are no coordinates to report.
void Battle::sendDungeonMirrorMapClear(bool success) {
    endContentRun();
    const GameScene* scene = GameScene::getInstance();
    const InfoMirrorMap* tile = scene != nullptr ? scene->getCurrentMirrorMap() : nullptr;
    if (success && tile != nullptr) {
        event_run::showLoading();
        PacketManager::EventDungeons::finishMirrorEventTile(UserInfo::getInstance().getMirrorMapBattleLevel(), tile->getX(),
                                                            tile->getY(), [](const char* body) {
                                                                // The battle is looked up again when the reply
                                                                // comes; a captured pointer could outlive the battle
                                                                // it was sent from.
                                                                if (Battle* battle = Battle::getInstance())
                                                                    battle->recvDungeonMirrorMapClear(body);
                                                            });
        return;
    }
    if (success) platform::Log::info("Battle: a mirror tile was cleared with no tile remembered; shown as failed");
    // Walks a copy, so a death that changes myTeam cannot invalidate the loop.
    const std::vector<Character*> standing = myTeam;
    for (Character* hero : standing) {
        if (isLiving(hero)) hero->die(nullptr);
    }
    event_run::queuePage([](GameEffect& effect) { effect.showMirrorMapPopup(GameEffect::MIRROR_MAP_FAIL, {}, backToBoard); });
}

void Battle::recvDungeonMirrorMapClear(const char* body) {
    event_run::hideLoading();
    const auto* reply = event_run::replyOf<proto::proto_finishMirrorEventTileReply>(body);
    // A missing reply reads as 0, which fails the check below, so the code after that check can
    // use the reply without testing it again.
    const int result = reply != nullptr ? reply->result() : 0;
    if (result != 127) {
        alertBackToBoard(event_run::failureText({{4, "common_1222"}, {106, "common_2061"}, {13, "common_1154"}}, result));
        return;
    }
    // Shown only: the rewards go by mail.
    const std::vector<StructReward> rewards = event_run::rewardsOf(reply->rewards(), false);
    if (!rewards.empty()) MessageScreens::call(PacketManager::screens().setMailAlarm, true);
    UserInfo& user = UserInfo::getInstance();
    const bool continuous = user.getMirrorMapContinuousBattle();
    // The cleared tile leaves the queue before the rest is counted. With two tiles queued one
    // remains and the run may go on; with one queued none remains and the plain clear page leads
    // back to the board.
    if (continuous) user.removeFirstMirrorMapBattleXY();
    const bool goOn = continuous && user.getMirrorMapBattleXYTotalCount() > 0 && user.getMirrorMapContinuousBattleOn();
    event_run::queuePage([&](GameEffect& effect) {
        if (goOn) {
            effect.showMirrorMapPopup(GameEffect::MIRROR_MAP_CLEAR_AUTO, rewards, [] {
                if (Battle* battle = Battle::getInstance()) battle->onEndMirrorMapBattleContinuous();
            });
        } else {
            effect.showMirrorMapPopup(GameEffect::MIRROR_MAP_CLEAR, rewards, backToBoard);
        }
    });
}

// Picks the next step of a continuous run. An opened tile is entered at once; a closed one needs a
// cleared neighbour and at least one key, and is then opened on the server, with
// recvOpenMirrorMapTile carrying on. Each missing condition stops the run with its own text or the
// general one.
void Battle::onEndMirrorMapBattleContinuous() {
    UserInfo& user = UserInfo::getInstance();
    if (user.getMirrorMapBattleXY().empty()) {
        backToBoard();
        return;
    }
    const auto level = static_cast<MIRROR_LEVEL>(user.getMirrorMapBattleLevel());
    InfoMirrorMap* record = runsNextTile();
    GameScene* scene = GameScene::getInstance();
    if (record == nullptr || scene == nullptr) {
        stopRun("common_3168");
        return;
    }
    // Only a tile that is fought becomes the level's last entered one: a run stopped before it
    // reopens the board on the tile just cleared.
    if (record->getOpened(level)) {
        scene->setMirrorMap(level, record);
        event_run::hideOverlay();
        joinCurrentTile();
        return;
    }
    if (!record->getBesideCleared(level)) {
        stopRun("common_3168");
        return;
    }
    if (user.getMirrorMapKeyCount() < 1) {
        stopRun("common_3166", "common_3167");
        return;
    }
    event_run::showLoading();
    PacketManager::EventDungeons::openMirrorTile(level, record->getX(), record->getY(), [](const char* body) {
        if (Battle* battle = Battle::getInstance()) battle->recvOpenMirrorMapTile(body);
    });
}

void Battle::recvOpenMirrorMapTile(const char* body) {
    event_run::hideLoading();
    const auto* reply = event_run::replyOf<proto::proto_updateMirrorEventTileInfoReply>(body);
    const int result = reply != nullptr ? reply->result() : 0;
    GameScene* scene = GameScene::getInstance();
    // The tile asked for is still the run's first; the queue moves only on a clear.
    InfoMirrorMap* tile = runsNextTile();
    // The result is tested first, because the reply can be null; past this point the reply, tile
    // and scene are all present.
    if (result != 127 || tile == nullptr || scene == nullptr) {
        backToBoard();
        return;
    }
    const int level = reply->level();
    // The level comes from the server, so its range is checked before it is cast to the enum and
    // used on the tile.
    if (level < 0 || level >= UserInfo::kMirrorLevels) {
        platform::Log::info("Battle: the tile opening named no mirror level; the run stops");
        stopRun("common_1233");
        return;
    }
    const auto d = static_cast<MIRROR_LEVEL>(level);
    // The opened flag is read from the tile and not set here, so it must already be up to date
    // when this reply is handled; otherwise the run stops.
    const bool opened = tile->getOpened(d);
    tile->setBesideCleared(d, false);
    if (!opened) {
        stopRun("common_1233");
        return;
    }
    scene->setMirrorMap(UserInfo::getInstance().getMirrorMapBattleLevel(), tile);
    joinCurrentTile();
}

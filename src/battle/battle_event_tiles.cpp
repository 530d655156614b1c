// The event dungeons entered from a board tile: the minimap event, the ruins expedition (whose
// boss keeps its HP between attempts) and the Indiana digging board (whose heroes keep theirs).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_event_parts.h"
#include "battle/battle_event_screens.h"
#include "battle/character.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/event_battles/info_indiana_random.h"
#include "data/event_battles/info_ruins_expedition.h"
#include "data/game_manager.h"
#include "data/events/info_event_tile_map.h"
#include "data/world/info_world_map_pattern.h"
#include "data/world/world_tables.h"
#include "event_generated.h"
#include "net/messages/packet_manager_event_runs.h"
#include "net/messages/packet_manager_zuvuvor_tribe.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "zuvuvor_tribe_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Tile types of the Indiana board that spawn enemies; createEnemyTeam_IndianaDungeon leaves the
// enemy team as it is for other types.
constexpr int kIndianaMonsterTile = 2;
constexpr int kIndianaBossTile = 3;
constexpr int kIndianaBossSlots = 5;
// Boss slot n stands at position n * 5, so slots 1 to 5 take positions 5, 10, 15, 20 and 25.
constexpr int kIndianaBossSlotStep = 5;

// Tells whether the expedition's boss HP is scaled and carried between attempts. A null record
// counts as no, so a failed lookup can be passed straight in.
bool bossField(const InfoRuinsExpedition* ruins) {
    return ruins != nullptr && (ruins->getFieldType() == 5 || ruins->getFieldType() == 6);
}

// Looked up afresh on each call from the index in UserInfo; callers must be ready for null when
// the table has no such row.
const InfoRuinsExpedition* selectedRuins() {
    return GameManager::getInstance().eventBattles().GetInfoRuinsExpedition(
        UserInfo::getInstance().getSelectRuinsExpeditionIdx());
}

// Callback of both minimap result pages. The overlay goes first, so the event screen does not open
// beneath it.
void openMinimapEvent() {
    event_run::hideOverlay();
    BattleEventScreens::open(BattleEventScreens::kMinimap);
}

// Used by the ruins result pages. Only the reply with code 104 leads back to the expedition just
// played; the other pages pass 0.
void openRuins(int expedition) {
    event_run::hideOverlay();
    BattleEventScreens::open(BattleEventScreens::kRuins, expedition);
}

}  // namespace

// Turns the countdown's callback into a return value: true when the clock ran out during this
// call. The callback writes to a local through a reference, so countDownContentClock may call it
// only before it returns.
bool Battle::runClockOut(double& clock, float dt) {
    bool report = false;
    countDownContentClock(clock, dt, [&report] { report = true; });
    return report;
}

// Ends whichever event dungeon is being played as a loss, through that dungeon's own send method.
// False means that none of these dungeons is active and nothing was sent, so the caller still has
// to deal with the run itself.
bool Battle::failEventDungeonRun() {
    const GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return false;
    if (scene->isDungeonMinimap()) sendDungeonMinimapClear(false);
    else if (scene->isDungeonRuinsExpedition()) sendDungeonRuinsExpeditionClear(false);
    else if (scene->isDungeonBuffSelect()) sendDungeonBuffSelectClear(false);
    else if (scene->isDungeonHalloween()) sendDungeonHalloweenClear(false);
    else if (scene->isDungeonMirrorMap()) sendDungeonMirrorMapClear(false);
    else if (scene->isDungeonIndiana()) sendDungeonIndianaClear(false);
    else return false;
    return true;
}

// --- Minimap ---

void Battle::updatePlayMiniMap(float dt) {
    if (runClockOut(minimapTime, dt)) sendDungeonMinimapClear(false);
    event_run::drawPanel(&GameSceneUI::drawDungeonMinimapTime);
}

// Kills that come in once the battle has ended are ignored; otherwise a late last kill could
// report a win for a run that is already over.
void Battle::killEnemyMinimap(Character* /*dead*/) {
    if (battleState == kStateEnded) return;
    if (isEnemyTeamAllDie()) sendDungeonMinimapClear(true);
}

// Ends the run locally, then reports it. The loading popup shown here stays up until
// recvDungeonMinimapClear hides it.
void Battle::sendDungeonMinimapClear(bool success) {
    endContentRun();
    const UserInfo& user = UserInfo::getInstance();
    const InfoEventTileMap* tile = user.getCurrentEventTileMap();
    if (tile == nullptr) platform::Log::info("Battle: the minimap run has no board tile; tile 0 is reported");
    event_run::showLoading();
    PacketManager::EventRuns::finishMiniMapEvent(tile != nullptr ? tile->getIdx() : 0, user.getCurrentEventTileMapStage(),
                                                 success, [](const char* body) {
                                                     // The battle is fetched again when the reply
                                                     // arrives, because the one that sent the request may
                                                     // be gone by then.
                                                     if (Battle* battle = Battle::getInstance())
                                                         battle->recvDungeonMinimapClear(body);
                                                 });
}

// Sorts the reply into three outcomes: 74 queues the fail page, 127 grants the rewards and queues
// the clear page, and any other code only shows a toast.
void Battle::recvDungeonMinimapClear(const char* body) {
    event_run::hideLoading();
    if (GameEffect* effect = event_run::overlay()) effect->clearRewardList();
    const auto* reply = event_run::replyOf<proto::proto_finishMiniMapEventReply>(body);
    // A lost reply is read as result 0, which has its own row in the failure table. Past the test
    // for 127 the reply is therefore known not to be null.
    const int result = reply != nullptr ? reply->result() : 0;
    if (result == 74) {
        event_run::queuePage([](GameEffect& effect) { effect.showGMRaid(GameEffect::MINIMAP_FAIL, openMinimapEvent); });
        return;
    }
    if (result != 127) {
        // Only the row of code 50 puts the code into its text. A code without a row, say 99, takes
        // the fallback text formatted with 99.
        event_run::toastText(event_run::failureText(
            {{0, "common_764"}, {13, "common_1154"}, {50, "common_2077", true}, {51, "common_2078"}}, result));
        return;
    }
    // The rewards are added to the player here, before the page is queued, so they do not depend
    // on the page being shown or closed.
    const std::vector<StructReward> rewards = event_run::rewardsOf(reply->rewards(), true);
    event_run::toast(rewards.size() > 1 ? "common_2181" : "common_2182");
    // Capturing by reference works because queuePage runs the lambda before it returns. The page's
    // own callback runs later and captures nothing.
    event_run::queuePage(
        [&](GameEffect& effect) { effect.showPopup(GameEffect::MINIMAP_CLEAR, rewards, openMinimapEvent); });
}

// --- Ruins expedition ---

void Battle::setEnemyInfo_DungeonRuinsExpedition() {
    // Scales the enemies' maximum HP by the record's factor and puts back the HP left from the
    // last attempt. With a maximum of 1000 and a factor of 2.5 the new maximum is 2500; a stored
    // 800 makes the boss start at 800 of 2500.
    const InfoRuinsExpedition* ruins = selectedRuins();
    if (!bossField(ruins)) return;
    for (Character* enemy : enemyTeam) {
        const auto maximum = static_cast<std::int64_t>(static_cast<float>(enemy->getMaxHP()) * ruins->getHp());
        enemy->setMaxHp(maximum);
        const std::uint32_t stored = ruins->getRemainBossHp();
        // A stored 0 means that no remaining HP is on record, so the boss starts at its full,
        // scaled maximum.
        enemy->setCurrentHP(stored != 0 ? static_cast<std::int64_t>(stored) : maximum);
        enemy->drawHp();
    }
}

void Battle::updatePlayRuinsExpedition(float dt) {
    if (runClockOut(ruinsExpeditionTime, dt)) sendDungeonRuinsExpeditionClear(false);
    event_run::drawPanel(&GameSceneUI::drawDungeonRuinsExpeditionTime);
}

// Works like the minimap's kill handler: the win is sent when the last enemy falls, unless the
// battle has already ended.
void Battle::killEnemyRuinsExpedition(Character* /*dead*/) {
    if (battleState == kStateEnded) return;
    if (isEnemyTeamAllDie()) sendDungeonRuinsExpeditionClear(true);
}

// The request carries the HP left in place of a success flag. A win sends 0, a loss on a field
// without a boss sends 1, and a loss on a boss field sends the current HP of the last enemy in the
// team.
void Battle::sendDungeonRuinsExpeditionClear(bool success) {
    endContentRun();
    std::uint32_t hpLeft = 0;
    if (!success) {
        hpLeft = 1;
        if (bossField(selectedRuins()) && !enemyTeam.empty()) {
            // Saturated: a boss with more HP than the field holds reports the most it can.
            constexpr std::int64_t kMost = std::numeric_limits<std::uint32_t>::max();
            // The clamp works in 64 bits before the cast, since a plain cast would wrap around:
            // 5,000,000,000 is sent as 4,294,967,295 and a negative HP as 0.
            hpLeft = static_cast<std::uint32_t>(std::clamp<std::int64_t>(enemyTeam.back()->currentHP, 0, kMost));
        }
    }
    event_run::showLoading();
    PacketManager::EventRuns::finishEventRuinsExpedition(UserInfo::getInstance().getSelectRuinsExpeditionIdx(), hpLeft,
                                                         [](const char* body) {
                                                             if (Battle* battle = Battle::getInstance())
                                                                 battle->recvDungeonRuinsExpeditionClear(body);
                                                         });
}

void Battle::recvDungeonRuinsExpeditionClear(const char* body) {
    event_run::hideLoading();
    if (GameEffect* effect = event_run::overlay()) effect->clearRewardList();
    const auto* reply = event_run::replyOf<proto::proto_finishEventRuinsExpeditionReply>(body);
    const int result = reply != nullptr ? reply->result() : 0;
    GameScene* scene = GameScene::getInstance();
    // Reads the reply without a null test, so it may be called only under a result code that came
    // from a reply. A lost reply has result 0 and ends in the default branch.
    const auto setGems = [scene, reply] {
        if (scene != nullptr) scene->setReward(1, 2, reply->gems());
    };
    switch (result) {
        case 74:
            event_run::queuePage([](GameEffect& effect) { effect.showGMRaid(GameEffect::RUINS_FAIL, [] { openRuins(0); }); });
            return;
        case 104: {
            setGems();
            // Captured by value, because the page's callback runs after this method has returned.
            const int expedition = UserInfo::getInstance().getSelectRuinsExpeditionIdx();
            event_run::queuePage([expedition](GameEffect& effect) {
                effect.showGMRaid(GameEffect::RUINS_FAIL, [expedition] { openRuins(expedition); });
            });
            return;
        }
        case 127: {
            setGems();
            std::vector<StructReward> shown;
            // The reward shown is built from the local record and not from the reply. It is not
            // added to the player here; the mail alarm is raised below.
            if (const InfoRuinsExpedition* ruins = selectedRuins()) {
                StructReward reward;
                reward.type = ruins->getRewardType();
                reward.index = ruins->getRewardIdx();
                // A record value of 50 is shown as 100 while the double event is on.
                reward.count = ruins->getRewardValue() * (UserInfo::getInstance().getRuinsExpeditionEventDouble() ? 2 : 1);
                shown.push_back(reward);
            } else {
                platform::Log::info("Battle: no ruins expedition record of the selected index; no reward shown");
            }
            // Queued without a record too; the clear page then has an empty reward list.
            event_run::queuePage([&](GameEffect& effect) {
                effect.showPopup(GameEffect::RUINS_CLEAR, shown, [] { openRuins(0); });
            });
            event_run::toast("common_1070");
            MessageScreens::call(PacketManager::screens().setMailAlarm, true);
            return;
        }
        default:
            event_run::toastText(event_run::failureText(
                {{2, "common_764"}, {13, "common_1154"}, {45, "common_1144"}, {50, "common_2078"}}, result));
            // No result page is queued in this branch, so the expedition screen is opened directly
            // instead of from a page's callback.
            BattleEventScreens::open(BattleEventScreens::kRuins, 0);
            return;
    }
}

// --- Indiana ---

void Battle::createEnemyTeam_IndianaDungeon() {
    // Needs both the stage record, for monsters, levels and HP boost, and the tile record, for the
    // kind of fight. Without either one no enemy is spawned.
    const UserInfo& user = UserInfo::getInstance();
    GameManager& data = GameManager::getInstance();
    const int stage = user.getIndianaStageIdx();
    const InfoIndianaMain* main = data.eventBattles().GetInfoIndianaMain(stage);
    const InfoIndianaRandom* tile =
        data.eventBattles().GetInfoIndianaRandom(stage, user.getIndianaGroupIdx(), user.getIndianaTileNum());
    if (main == nullptr || tile == nullptr) {
        platform::Log::info("Battle: no Indiana stage or tile record; no enemy");
        return;
    }
    // The boost is a percentage on top of the normal HP: 50 gives 50 * 0.01 + 1 = 1.5, so an enemy
    // with 2000 HP gets 3000.
    const float boost = static_cast<float>(main->getHPBoost()) * 0.01f + 1.0f;
    // The multiplier is kept too: the enemy's HP is figured again when it is readied.
    const auto boosted = [boost](Character* enemy) {
        // Takes spawnEnemy's result unchecked, so a failed spawn is passed over here.
        if (enemy == nullptr) return;
        enemy->setMaxHp(static_cast<std::int64_t>(boost * static_cast<float>(enemy->getMaxHP())));
        enemy->hpBoostRate = boost;
    };
    if (tile->getTileType() == kIndianaMonsterTile) {
        // A pattern entry names a slot in the stage's monster list, not a monster, so the same
        // pattern can place different monsters in different stages.
        for (const InfoWorldMapPattern* entry : data.world().GetWorldMapPattern(tile->getFIdx())) {
            InfoMonster* record = data.characters().GetMonsterInfo(main->getMonster(entry->getMonsterId()));
            if (record == nullptr) continue;
            boosted(spawnEnemy(record, entry->getPosition(), main->getLevel(), main->getELevel(), main->getRLevel()));
        }
        return;
    }
    if (tile->getTileType() != kIndianaBossTile) return;
    int boss = data.eventBattles().GetIndianaMainBossIdx(stage, -1);
    for (int n = 1; n <= kIndianaBossSlots; ++n) {
        // n counts from 1, so n = 1 reads kFirstBossSlot itself.
        const int id = main->getMonster(InfoIndianaMain::kFirstBossSlot - 1 + n);
        // While the current boss id is below 1, the slot's id is looked up among the bosses.
        // Otherwise only the slot that holds the current boss is, and the rest are ordinary
        // monsters.
        InfoMonster* record = boss < 1 || id == boss ? data.characters().GetBossInfo(id) : data.characters().GetMonsterInfo(id);
        // Skipping also leaves the current boss id unchanged, as the step to the next one is at
        // the end of the loop. Later slots keep their positions, which depend on n alone.
        if (record == nullptr) continue;
        Character* enemy = spawnEnemy(record, n * kIndianaBossSlotStep, main->getLevel(), main->getELevel(), main->getRLevel());
        boosted(enemy);
        if (enemy != nullptr) enemy->setCharacterContentSize();
        boss = data.eventBattles().GetIndianaMainBossIdx(stage, boss);
    }
}

void Battle::updatePlayIndianaDungeon(float dt) {
    dungeonTime -= dt;
    if (dungeonTime <= 0.0) {
        // Held at zero before the loss is handled and the panel drawn, so neither meets a negative
        // time.
        dungeonTime = 0.0;
        sendDungeonIndianaClear(false);
    }
    event_run::drawPanel(&GameSceneUI::drawIndianaDungeonInfo);
}

void Battle::killEnemyIndiana(Character* /*dead*/) {
    // After a time-out the failure page is queued and nothing was sent: a late kill must not
    // report the run as won, though the panel still counts it.
    if (battleState != kStateEnded && isEnemyTeamAllDie()) {
        // Set before the win is sent: a further kill then fails the test above and cannot send the
        // result again.
        battleState = kStateEnded;
        setBattleSpeed();
        sendDungeonIndianaClear(true);
    }
    event_run::drawPanel(&GameSceneUI::drawIndianaDungeonInfo);
}

// A loss sends nothing to the server and only queues the fail page, whose callback leaves the
// tile. A win first stores the heroes' health in UserInfo, then sends that map and waits for the
// reply.
void Battle::sendDungeonIndianaClear(bool success) {
    endContentRun();
    if (!success) {
        event_run::queuePage([](GameEffect& effect) {
            effect.showPopup(GameEffect::INDIANA_FAIL, [] {
                if (GameScene* scene = GameScene::getInstance()) scene->dungeonIndianaTileOut();
                event_run::hideOverlay();
                BattleEventScreens::open(BattleEventScreens::kIndiana, 0);
            });
        });
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    for (Character* hero : myTeam) {
        if (hero->getInfo() == nullptr) continue;
        // Health is kept as a whole percentage, cut and not rounded: 1250 of 3000 HP is stored as
        // 41. A dead hero keeps this 0, and applySavedHealth kills a hero whose entry is 0 in the
        // next battle.
        int value = 0;
        const std::int64_t maximum = hero->getMaxHP();
        if (hero->getState() != CharacterNode::STATE_DIE && maximum > 0)
            value = static_cast<int>(static_cast<double>(hero->currentHP) / static_cast<double>(maximum) * 100.0);
        user.setIndianaDiedList(hero->getInfo()->getIdx(), value);
    }
    event_run::showLoading();
    // The whole map goes, as with every step of the board: heroes who sat this battle out keep
    // the health the server holds for them.
    PacketManager::ZuvuvorTribe::finishIndianaTile(user.getIndianaTileNum(), 1, user.getIndianaDiedList(), [](const char* body) {
        // Hidden before the battle is looked up, so the popup goes away even when no battle is
        // left to take the reply.
        event_run::hideLoading();
        if (Battle* battle = Battle::getInstance()) battle->recvDungeonIndianaClear(body);
    });
}

// A null reply gives an empty reward list. The clear page is queued either way, and its callback
// is what leaves the tile.
void Battle::recvDungeonIndianaClear(const char* body) {
    const auto* reply = event_run::replyOf<proto::proto_indianaEventReply>(body);
    const std::vector<StructReward> rewards = event_run::rewardsOf(reply != nullptr ? reply->rewards() : nullptr, true);
    event_run::queuePage([&](GameEffect& effect) {
        effect.showPopup(GameEffect::INDIANA_CLEAR, rewards, [] {
            event_run::hideOverlay();
            GameSceneUI* hud = GameSceneUI::getInstance();
            if (hud != nullptr) hud->allPopupClose(false);
            if (GameScene* scene = GameScene::getInstance()) scene->dungeonIndianaTileOut();
            const UserInfo& user = UserInfo::getInstance();
            const InfoIndianaRandom* tile = GameManager::getInstance().eventBattles().GetInfoIndianaRandom(
                user.getIndianaStageIdx(), user.getIndianaGroupIdx(), user.getIndianaTileNum());
            // The next-stage alert needs a beaten boss tile and a higher stage to go to. If the
            // highest stage is 10, a boss beaten in stage 9 passes 1 and one beaten in stage 10
            // passes 0.
            const bool nextStage = tile != nullptr && tile->getTileType() == kIndianaBossTile &&
                                   user.getIndianaStageIdx() < GameManager::GetMaxIndianaStageIdx();
            BattleEventScreens::open(BattleEventScreens::kIndiana, nextStage ? 1 : 0);
        });
    });
}

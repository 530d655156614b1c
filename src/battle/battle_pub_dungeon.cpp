// The pub dungeon's battle: the run's clock, the tiles' enemies and waves, the tile clear and its
// buff choice, the walk to the next tile and the end-of-run pages.
#include <cmath>
#include <vector>

#include "battle/battle.h"
#include "battle/battle_run_pages.h"
#include "battle/character.h"
#include "battle/game_effect.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_dungeon.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/info_pub_dungeon_monster.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/pub/pub_tables.h"
#include "data/world/info_world_map.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_item.h"
#include "net/messages/packet_manager_pub.h"
#include "platform/core/log.h"
#include "pub_generated.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/a_star.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Carries a pub dungeon run from tile to tile. createEnemyTeam_Pub fills the tile, the clock runs
// while battleState is running, and killEnemyPub releases the next wave or, once all enemies are
// down, ends the state and sends the clear. A successful reply marks the tile, hands out rewards
// and settles the buff choice, after which onCompleteDungeonPubTile resumes play, goes to the next
// floor or shows the clear page. On resuming, setDungeonPubAuto may plan the walk onwards.
// battleState ties this together: once it is ended, neither the clock nor further kills act.
constexpr std::int32_t kPubCleared = 127;
constexpr int kPubFloorEndField = 6;
constexpr int kPubWorldCols = 8;
constexpr int kPubWorldRows = 10;
constexpr int kPubRewardPieces = 2;
constexpr int kPubRewardEquipment = 5;
constexpr int kPubMaxHpBuff = 111;
constexpr float kPubBuffTime = 1000000.0f;
constexpr int kPubTileCleared = 2;
constexpr std::int64_t kPubWaveAggro = 99999;

// A pub buff is one of the buff kinds with a finite value; kind 0 is the empty offer.
bool pubBuffUsable(int kind, float value) {
    // Applied twice, when offers are built and again when a choice comes back, so that both paths
    // keep the same rule.
    if (kind != 0 && !isBuffEffect(kind)) return false;
    // A NaN or infinite value would carry through into the amounts worked out for the heroes.
    return std::isfinite(value);
}

// Holds the one opener for the whole program, created on first use. It is returned by reference so
// that setting, listing and calling it all work on the same slot.
Battle::PubBuffSelectOpener& pubBuffSelectOpener() {
    static Battle::PubBuffSelectOpener opener;
    return opener;
}

// Null when there is no scene or the scene has no current tile; callers test for it.
InfoPubDungeonFloorTile* shownPubTile() {
    const GameScene* scene = GameScene::getInstance();
    return scene != nullptr ? scene->getCurrentDungeonPubFloorTile() : nullptr;
}

// Leaving by the end pages: the overlay and every HUD popup close, then the run ends.
void leavePubDungeon() {
    battle_runs::hideResultPage();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->allPopupClose(false);
    if (GameScene* scene = GameScene::getInstance()) scene->dungeonPubOut();
}

}  // namespace

// Replaces any earlier opener. Setting an empty one makes the tile clear fall back to the first
// offer.
void Battle::SetPubBuffSelectOpener(PubBuffSelectOpener opener) { pubBuffSelectOpener() = std::move(opener); }

void Battle::ListHooks(HookSlots& into) {
    addHookSlot(into, "Battle", "pubBuffSelectOpener", pubBuffSelectOpener());
    ContentScreens& screens = contentScreens();
    addHookSlot(into, "Battle", "contentScreens.openZuvuvorDungeon", screens.openZuvuvorDungeon);
    addHookSlot(into, "Battle", "contentScreens.openTribeTower", screens.openTribeTower);
    addHookSlot(into, "Battle", "contentScreens.openZuvuvorPass", screens.openZuvuvorPass);
    addHookSlot(into, "Battle", "contentScreens.enterTribeTowerFloor", screens.enterTribeTowerFloor);
    // Adding a fifth screen changes the struct's size and stops the build here, a reminder to list
    // the new slot above and raise the count.
    static_assert(sizeof(ContentScreens) == 4 * sizeof(std::function<void()>), "an entry screen is missing above");
}

Battle::ContentScreens& Battle::contentScreens() {
    static ContentScreens screens;
    return screens;
}

// Fills the tile in one of two ways. A tile with no wave index gets the default enemies with
// boosted HP; a tile with waves gets all its wave enemies at once, hidden and waiting for their
// turn.
void Battle::createEnemyTeam_Pub() {
    const UserInfo& user = UserInfo::getInstance();
    const InfoPubDungeon* stage = GameManager::getInstance().pub().getInfoPubDungeon(
        static_cast<int>(user.getPubDungeonStage()), static_cast<int>(user.getPubDungeonFloorNum()));
    // The boost is a percentage turned into a factor: 25 gives 1.25. A missing stage or a boost
    // below 1 leaves HP unchanged at 1.0.
    const float boost = stage != nullptr && stage->getHpBoost() >= 1 ? 1.0f + static_cast<float>(stage->getHpBoost()) * 0.01f : 1.0f;
    const InfoPubDungeonFloorTile* floorTile = shownPubTile();
    const InfoPubDungeonTile* tile = floorTile != nullptr ? floorTile->getTileData() : nullptr;
    const int wave = tile != nullptr ? tile->getWaveIdx() : 0;
    if (wave < 1) {
        createEnemyTeam_Default();
        for (Character* enemy : enemyTeam) {
            enemy->setMaxHp(static_cast<std::int64_t>(boost * static_cast<float>(enemy->getMaxHP())));
            // Kept too: the enemy's HP is figured again from its record when it is readied.
            enemy->hpBoostRate = boost;
        }
        return;
    }
    // Checked only here because the default enemies can do without a stage, whereas wave enemies
    // take their monster and levels from it.
    if (stage == nullptr) {
        platform::Log::info(ZubUtils::format("pub dungeon: no stage %u floor %u for the tile's waves",
                                             user.getPubDungeonStage(), user.getPubDungeonFloorNum()));
        return;
    }
    const CharacterTables& characters = GameManager::getInstance().characters();
    for (const InfoPubDungeonMonster* row : GameManager::getInstance().pub().GetInfoPubDungeonMonster(wave)) {
        // The wave row does not name a monster directly; its value is looked up in the stage, so
        // the same wave can bring different monsters on different stages.
        InfoMonster* record = characters.GetMonsterInfo(stage->getMonster(row->getMon()));
        Character* enemy = spawnEnemy(record, row->getPos(), stage->getLevel(), stage->getELevel(), stage->getRLevel());
        // A row that cannot be spawned is skipped and the rest of the wave still appears.
        if (enemy == nullptr) continue;
        enemy->setMaxHp(static_cast<std::int64_t>(boost * static_cast<float>(enemy->getMaxHP())));
        enemy->hpBoostRate = boost;
        // The enemy is part of enemyTeam from the start but stays hidden with a start time and
        // wave group. The team therefore does not count as dead while later waves are still
        // waiting.
        enemy->setRespawnStart(true);
        enemy->setRespawnStartTime(static_cast<float>(row->getTime()));
        enemy->setWaveGroup(row->getWaveIdx());
        enemy->setWaveAggro(kPubWaveAggro);
        enemy->setVisible(false);
    }
}

void Battle::updatePlayDungeonPub(float dt) {
    // The clock stands still outside the running state, so time cannot run out between the last
    // kill and the server's answer.
    if (battleState != kStateRunning) return;
    pubDungeonTime -= dt;
    if (pubDungeonTime <= 0.0) {
        pubDungeonTime = 0.0;
        // Leaving the running state makes the next call return at the top, so the fail page is
        // shown once.
        battleState = kStateEnded;
        setBattleSpeed();
        pauseAllCharacters();
        battle_runs::showResultPage(GameEffect::PUB_DUNGEON_FAIL, leavePubDungeon);
    }
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawDungeonPubTime();
}

void Battle::killEnemyPub(Character* enemy) {
    // Several enemies can fall to one blow. The first call that finds the team dead ends the
    // state, and the others stop here, so a tile sends a single clear request.
    if (battleState == kStateEnded) return;
    const InfoPubDungeonFloorTile* floorTile = shownPubTile();
    const InfoPubDungeonTile* tile = floorTile != nullptr ? floorTile->getTileData() : nullptr;
    if (isEnemyTeamAllDie()) {
        battleState = kStateEnded;
        setBattleSpeed();
        sendDungeonPubTileClear();
        return;
    }
    // Reached only while enemies remain, and only tiles with a wave index have a next wave to
    // release.
    if (tile != nullptr && tile->getWaveIdx() >= 1) battle_runs::releaseNextWave(enemyTeam, enemy, false);
}

void Battle::sendDungeonPubTileClear() {
    battle_runs::showLoading();
    // A clear not sent, given up or answered unreadably reads as a refusal: the loading popup goes
    // and the toast tells.
    PacketManager::Pub::clearUserPubDungeonTile([this](const char* reply) { recvDungeonPubTileClear(reply); },
                                                [this] { recvDungeonPubTileClear(nullptr); });
}

void Battle::recvDungeonPubTileClear(const char* reply) {
    battle_runs::hideLoading();
    // The message layer verified the reply before handing it on.
    const auto* body = reply != nullptr ? flatbuffers::GetRoot<proto::proto_clearUserPubDungeonTileReply>(reply) : nullptr;
    // No reply reads as result 0, which takes the same path as a refusal. Past the check below,
    // `body` is known to be non-null and is used without further tests.
    const std::int32_t result = body != nullptr ? body->result() : 0;
    if (result != kPubCleared) {
        MessageScreens::call(PacketManager::screens().toast, ZubUtils::format(Language::Lang("common_1004").c_str(), result));
        return;
    }
    GameScene* scene = GameScene::getInstance();
    // Only the map and portal steps depend on a current tile; the rewards below are handled
    // without one too.
    if (InfoPubDungeonFloorTile* floorTile = shownPubTile()) {
        if (scene != nullptr) scene->removeClearObject(true);
        if (floorTile->getMapInfo() != nullptr) floorTile->getMapInfo()->setState(kPubTileCleared);
        if (scene != nullptr) scene->drawPortal();
    }
    std::vector<StructReward> rewards;
    for (const StructReward& reward : battle_runs::rewardsOf(body->rewards())) {
        // Equipment without a unique id is dropped entirely: it reaches neither the toast nor the
        // scene's reward list.
        if (reward.type == kPubRewardEquipment && reward.uniqueId == 0) continue;
        rewards.push_back(reward);
    }
    dropItemSpriteAction();
    UserInfo& user = UserInfo::getInstance();
    // These three lists run in parallel: the same position in each describes one reward, so they
    // must be filled together.
    std::vector<int> types;
    std::vector<int> indexes;
    std::vector<int> counts;
    for (const StructReward& reward : rewards) {
        // Decides only what the toast shows. Pieces need a known character and equipment must be
        // found in the player's inventory; a reward that fails is left out of the toast but is
        // still added to the scene and the achievements.
        bool listed = true;
        if (reward.type == kPubRewardPieces) listed = GameManager::getInstance().characters().GetCharacterInfo(reward.index) != nullptr;
        else if (reward.type == kPubRewardEquipment) listed = user.getEquip(reward.uniqueId) != nullptr;
        if (listed) {
            types.push_back(reward.type);
            indexes.push_back(reward.index);
            counts.push_back(reward.count);
        }
        if (scene != nullptr) {
            scene->addReward(reward, false);
            scene->battleAchievementsRewardSetting(reward.type, reward.index, reward.count);
        }
    }
    // The reward toast comes first; the buff popup opens over it.
    if (!types.empty())
        MessageScreens::call(PacketManager::screens().rewardToast, Language::Lang("common_1989"), types, indexes,
                             counts);
    PacketManager::Item::autoConversion(nullptr, false);
    // Runs after the loop so that every reward is set before the achievements are checked.
    if (scene != nullptr) scene->battleAchievementsRewardCheck();

    // Buffs matter only for tiles still to come, so the last tile skips the choice even when the
    // reply offers some.
    if (body->buffs() == nullptr || user.isLastTileOfPubDungeon()) {
        onCompleteDungeonPubTile();
        return;
    }
    std::vector<PubBuffOffer> offers;
    for (const proto::proto_pubDungeonBuffInfo* buff : *body->buffs()) {
        if (!pubBuffUsable(buff->kind(), buff->value())) {
            platform::Log::warning(ZubUtils::format("pub dungeon: buff kind %d is no buff; not offered", buff->kind()));
            continue;
        }
        offers.push_back({buff->kind(), buff->value()});
    }
    // One callback serves both the popup and the fallback, so a choice made for the player passes
    // the same check and steps as their own.
    const auto chosen = [this](const PubBuffOffer& buff) { recvSelectBuffOfDungeonPub(buff); };
    // Without a popup to choose with (none installed, no HUD) the run goes on with the first offer
    // rather than wait for a choice that never comes.
    if (!offers.empty() && pubBuffSelectOpener() && pubBuffSelectOpener()(offers, chosen)) return;
    platform::Log::info("pub dungeon: no buff popup to choose with; the first offer is taken");
    // When no usable offer is left, the tile completes without a buff.
    if (offers.empty()) onCompleteDungeonPubTile();
    else chosen(offers.front());
}

void Battle::recvSelectBuffOfDungeonPub(const PubBuffOffer& buff) {
    // An unusable choice is dropped, but the tile still completes; returning without that call
    // would leave the run stopped.
    if (!pubBuffUsable(buff.kind, buff.value)) {
        platform::Log::warning(ZubUtils::format("pub dungeon: buff kind %d is no buff; none taken", buff.kind));
        onCompleteDungeonPubTile();
        return;
    }
    auto* record = new InfoContaminatedLabBuff();
    record->setBuffIdx(buff.kind);
    record->setBuffVal(buff.value);
    // The list keeps the one reference new gave.
    pubDungeonBuffs.push_back(record);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawDungeonPubInfo();
    // Kind 0 is recorded in the list above but gives the heroes no effect.
    if (buff.kind != 0) {
        const Character::Team team = Character::teamOf(&myTeam);
        for (Character* hero : team) {
            // Heroes who are down when the choice is made do not receive this buff.
            if (!isLiving(hero)) continue;
            // For the max HP buff the value is a share of each hero's own maximum: 2000 HP and
            // 0.25 give 500. Other kinds pass the value on as it is.
            const double amount = buff.kind == kPubMaxHpBuff
                                      ? static_cast<double>(hero->getMaxHP()) * static_cast<double>(buff.value)
                                      : static_cast<double>(buff.value);
            hero->addEffectSkill(nullptr, static_cast<E_CHARACTER_EFFECT>(buff.kind), kPubBuffTime, amount, true);
        }
    }
    onCompleteDungeonPubTile();
}

// The field type decides the outcome. Anywhere but the floor's end field, or without a scene, the
// battle resumes; at the end field it stops, and the last tile leads to the clear page while
// others lead to the next floor.
void Battle::onCompleteDungeonPubTile() {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr || scene->getCurrentFieldType() != kPubFloorEndField) {
        battleState = kStateRunning;
        setBattleSpeed();
        setDungeonPubAuto();
        return;
    }
    const bool last = UserInfo::getInstance().isLastTileOfPubDungeon();
    battleState = kStateEnded;
    setBattleSpeed();
    pauseAllCharacters();
    if (last) {
        battle_runs::showResultPage(GameEffect::PUB_DUNGEON_CLEAR, leavePubDungeon);
    } else {
        scene->drawClearDungeon();
        MessageScreens::call(PacketManager::screens().toast, Language::Lang("str_pirupub_103"));
        scene->dungeonPubJoinToNextFloor();
    }
    scene->checkPortraitCondition(1016, 0, 0);
    scene->checkPortraitCondition(1018, 0, 0);
}

void Battle::setDungeonPubAuto() {
    // Default movement is installed first, so the early returns that follow leave the player with
    // working controls.
    moveUpdate = [this](float dt) { updateMove_Default(dt); };
    if (!UserInfo::getDungeonPubAutoMove()) return;
    autoMovePath.clear();
    const InfoPubDungeonFloorTile* floorTile = shownPubTile();
    const InfoPubDungeonTile* tile = floorTile != nullptr ? floorTile->getTileData() : nullptr;
    // No route is planned while enemies stand, without tile data, or on the end field, where the
    // floor is finished.
    if (!isEnemyTeamAllDie() || tile == nullptr || tile->getFType() == kPubFloorEndField) return;
    moveUpdate = [this](float dt) { updateMove_DungeonPubAuto(dt); };
    const UserInfo& user = UserInfo::getInstance();
    const InfoPubDungeonFloor* floor = user.getPubDungeonFloor(static_cast<int>(user.getPubDungeonFloorNum()));
    if (floor == nullptr || floor->getTiles().empty() || floor->getTiles().back()->getTileData() == nullptr) return;
    AStar::Generator finder;
    finder.setWorldSize({kPubWorldCols, kPubWorldRows});
    finder.setHeuristic(AStar::Heuristic::euclidean);
    finder.setDiagonalMovement(false);
    // Every cell starts out blocked and the loop below opens those that hold a tile, so a route
    // can cross only the floor's own tiles.
    for (int x = 0; x < kPubWorldCols; ++x) {
        for (int y = 0; y < kPubWorldRows; ++y) finder.addCollision({x, y});
    }
    for (const InfoPubDungeonFloorTile* each : floor->getTiles()) {
        // Tiles count from one and the grid from zero: a tile at (3, 5) opens cell (2, 4).
        if (const InfoPubDungeonTile* data = each->getTileData()) finder.removeCollision({data->getX() - 1, data->getY() - 1});
    }
    const InfoPubDungeonTile* last = floor->getTiles().back()->getTileData();
    // The search is given the floor's last tile first and the current tile second. Swapping them
    // would reverse the order of autoMovePath, whose cells stay counted from zero.
    for (const AStar::Vec2i& cell : finder.findPath({last->getX() - 1, last->getY() - 1}, {tile->getX() - 1, tile->getY() - 1}))
        autoMovePath.emplace_back(cell.x, cell.y);
}

void Battle::updateMove_DungeonPubAuto(float dt) {
    // The floor's tiles are walked as a dungeon's floors are, once the tile is cleared.
    if (!isEnemyTeamAllDie()) return;
    updateMove_MoveToNextTileInDungeon(dt);
}

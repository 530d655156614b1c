// Joining a field and starting its battle.
#include <algorithm>
#include <string>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/effect_skill.h"
#include "battle/game_effect.h"
#include "data/characters/info_character.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_event_ancient_boss.h"
#include "data/event_battles/info_indiana_main.h"
#include "data/game_manager.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/pub/pub_tables.h"
#include "toolkit/language.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/delay_time.h"
#include "platform/actions/sequence.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "platform/skeleton/skeleton_animation.h"
#include "scene/arena/arena_scene.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"

namespace {

// State of a board tile with nothing left to fight: joinDungeonTile removes its enemies, and a
// boss field skips the appearance page.
constexpr int kJoinTileCleared = 2;
constexpr int kJoinBossAppear = 1;
constexpr float kJoinCameraDelay = 1.3333f;
constexpr float kJoinCameraDuration = 1.0f;
constexpr float kJoinCameraScale = 0.58f;
constexpr float kJoinGuildRaidDelay = 1.5f;
constexpr int kJoinPortraitTower = 1019;
// Long enough that a buff carried over from the board does not run out in the middle of a battle.
constexpr float kJoinSavedBuffTime = 1000000.0f;
// The one buff kind whose saved value is a share of the hero's maximum HP; other kinds are passed
// on as plain amounts.
constexpr int kJoinHpBuffEffect = 111;

float joinSetting(int number) { return GameManager::GetSettingValue(static_cast<E_SETTING>(number)); }

// Off the field without a fight: paused, in no state, hidden.
void joinStandDown(Character* actor) {
    actor->pauseCharacter();
    actor->setState(CharacterNode::STATE_NONE);
    actor->setVisible(false);
}

void joinAlert(const char* text) {
    MessageScreens::call(PacketManager::screens().alert, Language::Lang("common_994"), Language::Lang(text));
}

}  // namespace

// Keeps the time spent building teams or waiting for a page from reaching the battle as one large
// step. The scene update made right here still gets the director's current delta; the zero applies
// to the next frame.
void Battle::zeroNextFrame() {
    platform::Director* director = platform::Director::getInstance();
    director->setNextDeltaTimeZero(true);
    if (GameScene* scene = GameScene::getInstance()) scene->update(director->getDeltaTime());
}

// Clears the last battle, readies the player's side, builds the other teams and lets the field
// type choose the rules. The order matters: data and positions are reset before characters are
// readied, and the teams exist before joinByFieldType sets targets in them or hides some of their
// members.
void Battle::joinBattle() {
    releaseRecords(monParkEnemyInfos);
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr) scene->setLeaderCharacter(nullptr);
    resetBattleData();
    resetBattlePosition();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (scene != nullptr && scene->getBeforeFieldType() != 10) scene->setDamageTestFieldHideTop(false);
    if (hud != nullptr && hud->getGameEffect() != nullptr) hud->getGameEffect()->hidePopup();
    // Stays like this until startBattle sets the running state, which on some fields happens only
    // after a page, a camera move or a delay.
    battleState = kStatePreparing;
    setBattleSpeed();

    // Characters are readied but left paused. startBattle resumes those who fight, and that may be
    // well after this method has returned.
    for (Character* hero : myTeam) {
        hero->pauseCharacter();
        hero->readyCharacter();
        hero->setScale(1.0f);
        for (Character* summon : hero->summons) summon->setVisible(true);
    }
    for (Character* pet : myPets) {
        pet->pauseCharacter();
        pet->readyCharacter();
    }
    for (Character* zuvuvor : myZuvuvors) {
        zuvuvor->pauseCharacter();
        zuvuvor->readyCharacter();
        // A copy is walked, so that a removal that changes the zuvuvor's own list cannot upset the
        // loop.
        const platform::RefVector<Character> summons = zuvuvor->summons;
        for (Character* summon : summons) {
            summon->removeCharacter();
            summon->removeFromParent();
        }
    }
    for (Character* supporter : mySupporters) {
        supporter->pauseCharacter();
        supporter->readyCharacter();
        supporter->setCompulsionVisible(false);
        supporter->removeAllSummons();
    }
    releaseAll(supporterSummons);

    createAnotherTeam();
    createEnemyTeam();
    zeroNextFrame();
    // The default, set first: field types without an update of their own, such as 1 and 14, keep
    // it, and the others replace it in joinByFieldType.
    playUpdate = [this](float dt) { updatePlayDefault(dt); };
    const int fieldType = scene != nullptr ? scene->getCurrentFieldType() : 0;
    if (joinByFieldType(fieldType)) startBattle();
}

// Sets up what is special to the field type and returns true when the caller should start the
// battle now. False has several meanings: a callback will start it later, it was started here
// already, the field has no fight, or a needed record is missing and an alert was shown.
bool Battle::joinByFieldType(int fieldType) {
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    UserInfo& user = UserInfo::getInstance();
    // Swaps the per-frame update for the given Battle method, replacing the default from
    // joinBattle.
    const auto play = [this](void (Battle::*update)(float)) { playUpdate = [this, update](float dt) { (this->*update)(dt); }; };
    // Handed to pages, the camera and actions that call it later. It holds this, so the Battle
    // must still exist when they do.
    const auto deferredStart = [this] { startBattle(); };
    // The office and the pub field: the supporters wait unseen and nobody fights.
    const auto noBattle = [this] {
        // Returns false so that joinBattle does not start a battle. Callers have to stand down the
        // heroes, pets and zuvuvors themselves, since only the supporters and the enemies are
        // handled here.
        for (Character* supporter : mySupporters) {
            supporter->pauseCharacter();
            supporter->resetCharacter();
            supporter->setCompulsionVisible(false);
        }
        removeEnemyTeam();
        return false;
    };
    switch (fieldType) {
        case 1: return true;
        case 4:
        case 5:
        case 6: {
            // The pub's dungeon shares field types 4 to 6 with the ordinary dungeons, so the type
            // alone does not tell them apart.
            const bool pub = scene != nullptr && scene->isDungeonPub();
            if (pub) play(&Battle::updatePlayDungeonPub);
            joinDungeonTile(fieldType, pub);
            // A boss tile not yet cleared starts once its appearance page ends.
            const InfoWorldMap* tile = scene != nullptr ? scene->getCurrentWorldMap() : nullptr;
            const bool cleared = tile != nullptr && tile->getState() == kJoinTileCleared;
            // Only an uncleared tile of type 6 outside the pub goes on to the appearance page.
            // Type 5 starts at once, and so does type 6 when its tile is cleared.
            if (pub || fieldType != 6 || cleared) return true;
            GameEffect* overlay = hud != nullptr ? hud->getGameEffect() : nullptr;
            // The battle is started by the page's callback, so without an overlay to show the page
            // it would never begin.
            if (overlay == nullptr) {
                platform::Log::info("joinBattle: no result overlay for the boss appearance; the battle starts now");
                return true;
            }
            overlay->showPopup(kJoinBossAppear, deferredStart);
            return false;
        }
        case 8:
            play(&Battle::updatePlayTower);
            // front() needs a hero in the team; with an empty one the enemies keep the targets
            // they have.
            if (!myTeam.empty()) {
                for (Character* enemy : enemyTeam) enemy->setTarget(myTeam.front());
            }
            // Started here so that the portrait check comes after the start. The false below then
            // keeps joinBattle from starting the battle a second time.
            startBattle();
            if (scene != nullptr) scene->checkPortraitCondition(kJoinPortraitTower, 0, 0);
            return false;
        case 9:
            for (auto* list : {&myTeam, &myPets, &myZuvuvors}) {
                for (Character* actor : *list) joinStandDown(actor);
            }
            return noBattle();
        case 11:
        case 12:
            play(&Battle::updatePlayEggCarrot);
            // The heroes go for the fifth enemy, index 4, and the size test makes sure that it
            // exists.
            if (fieldType == 12 && enemyTeam.size() >= 5) {
                for (Character* hero : myTeam) hero->setTarget(enemyTeam[4]);
            }
            user.setLocalAutoBattle(true);
            if (hud != nullptr) hud->drawAutoButton();
            // Without a scene there is no camera move to wait for, so the caller starts the battle
            // directly.
            if (scene == nullptr) return true;
            scene->cameraScaleAnimation(kJoinCameraDelay, kJoinCameraDuration, kJoinCameraScale, deferredStart);
            return false;
        case 14: return true;
        case 16: play(&Battle::updatePlayContaminatedLab); return true;
        case 20: {
            play(&Battle::updatePlayMonPark);
            // Without a stage record no wave is built and no start is arranged: the player sees
            // the alert and the battle stays in its preparing state.
            if (GameManager::getInstance().dungeons().GetInfoZuvuvorPark(user.getMonParkStage()) == nullptr) {
                joinAlert("common_2178");
                return false;
            }
            // Set before the nexus and the first wave are generated, so neither meets counters
            // left over from the last run.
            monParkWave = 1;
            monParkKills.fill(0);
            monParkWaveCount = 1;
            monParkCycle = 0;
            monParkSpawnStep = 1;
            monParkWaveLimit = 4;
            monParkCost = joinSetting(275);
            generateMonParkNexus();
            generateMonParkWave();
            return true;
        }
        case 22:
            play(&Battle::updatePlayZuvuvorDungeon);
            user.setLocalAutoBattle(true);
            if (hud != nullptr) hud->drawAutoButton();
            return true;
        case 102: {
            play(&Battle::updatePlayGuildRaid);
            // Cleared before the delayed start, so damage noted in an earlier battle is not
            // carried into this raid.
            for (Character* hero : myTeam) hero->setTempSendDamage(0);
            // The start hangs on an action of this node: it comes after 1.5 seconds, provided the
            // node's actions keep running until then.
            runAction(platform::Sequence::create(platform::DelayTime::create(kJoinGuildRaidDelay),
                                                 platform::CallFunc::create(deferredStart)));
            return false;
        }
        case 104: {
            play(&Battle::updatePlayGMRaid);
            if (GameManager::getInstance().dungeons().GetInfoGMRaid(user.getGMRaidDay(), user.getGMRaidStage()) ==
                nullptr) {
                joinAlert("common_2112");
                return false;
            }
            GameEffect* overlay = hud != nullptr ? hud->getGameEffect() : nullptr;
            // As on the boss tile, no overlay means no callback, so the battle starts without the
            // appearance page.
            if (overlay == nullptr) return true;
            overlay->showPopup(kJoinBossAppear, deferredStart);
            return false;
        }
        case 105: play(&Battle::updatePlayMiniMap); return true;
        case 106: play(&Battle::updatePlayRuinsExpedition); return true;
        case 107: play(&Battle::updatePlayBuffSelect); return true;
        case 108: {
            // On this field only the leader is kept on show and started, though no battle begins.
            // Without a leader the whole team stands down.
            Character* leader = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
            for (Character* hero : myTeam) {
                if (hero != leader) joinStandDown(hero);
            }
            if (leader != nullptr) {
                leader->setScale(1.2f);
                leader->resumeCharacter();
                leader->startCharacter();
                leader->setVisible(true);
                // Each pub map has the leader stand by its own counter; other maps leave it be.
                const std::string map = GameScene::pubMapName();
                if (map == "01_map") leader->setPosition(120.0f, 50.0f);
                else if (map == "02_map") leader->setPosition(190.0f, 50.0f);
                else if (map == "03_map") leader->setPosition(440.0f, 50.0f);
            }
            // A separate pass, because standing a hero down does not touch his summons. It takes
            // in the leader's summons as well.
            for (Character* hero : myTeam) {
                for (Character* summon : hero->summons) joinStandDown(summon);
            }
            for (auto* list : {&myPets, &myZuvuvors}) {
                for (Character* actor : *list) joinStandDown(actor);
            }
            return noBattle();
        }
        case 112: play(&Battle::updatePlayAncientBoss); return true;
        case 113: play(&Battle::updatePlayHalloween); return true;
        case 114: play(&Battle::updatePlayMirrorMap); return true;
        case 115: play(&Battle::updatePlayIndianaDungeon); return true;
        case 117:
            play(&Battle::updatePlayTribeTower);
            if (hud != nullptr) hud->drawAutoButton();
            return true;
        // A field type not named above gets its characters reset and its enemies removed. It still
        // returns true, so startBattle runs with an empty enemy team.
        default:
            for (auto* list : {&myTeam, &myPets, &myZuvuvors, &mySupporters}) {
                for (Character* actor : *list) actor->resetCharacter();
            }
            removeEnemyTeam();
            return true;
    }
}

// Prepares the kill count and the enemies of a dungeon tile: a cleared tile loses its enemies, and
// a partly cleared one has those already killed taken out of the fight.
void Battle::joinDungeonTile(int fieldType, bool pub) {
    GameScene* scene = GameScene::getInstance();
    InfoWorldMap* tile = scene != nullptr ? scene->getCurrentWorldMap() : nullptr;
    // Zeroes the tile number as well as the count, so it has to come before the current tile's
    // number is set.
    initDungeonKillInfo();
    if (tile != nullptr) setDungeonKillListTileNum(tile->getTileNum());
    // Left null in the pub, so the playing flag is touched only for an ordinary dungeon.
    InfoDungeon* dungeon = !pub && scene != nullptr ? scene->getCurrentDungeon() : nullptr;
    if (dungeon != nullptr) dungeon->setPlaying(true);
    const bool cleared = tile != nullptr && tile->getState() == kJoinTileCleared;
    if (cleared) {
        // Only a cleared tile of type 6 takes the playing flag back. On types 4 and 5 it stays set
        // although no enemies are left.
        if (dungeon != nullptr && fieldType == 6) dungeon->setPlaying(false);
        removeEnemyTeam();
        return;
    }
    // On type 6 the stored kill count is not used, so an uncleared boss tile begins with its full
    // enemy team.
    if (tile == nullptr || fieldType == 6) return;
    if (pub) {
        const InfoPubDungeonFloorTile* floorTile = scene->getCurrentDungeonPubFloorTile();
        const InfoPubDungeonTile* wave = floorTile != nullptr ? floorTile->getTileData() : nullptr;
        // A pub tile with a wave index other than 0 keeps its whole team, whatever the kill count
        // says.
        if (wave != nullptr && wave->getWaveIdx() != 0) return;
    }
    hideFirstKilled(tile->getKillCur());
}

// Takes the first enemies out of the fight to match kills made on an earlier visit. With a team of
// 8, a count of 3 hides indices 0 to 2 and a count of 12 hides all 8. They are marked dead but
// stay in the list.
void Battle::hideFirstKilled(int kills) {
    // A negative count is raised to 0 before the cast, since as an unsigned size it would become
    // huge and hide the whole team.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max(kills, 0)), enemyTeam.size());
    for (std::size_t i = 0; i < count; ++i) {
        enemyTeam[i]->setOpacity(0);
        enemyTeam[i]->setState(CharacterNode::STATE_DIE);
    }
}

// Sets the characters going that joinBattle left paused, side by side, then puts saved health back
// and chooses how the team moves. The running state is set first because the supporters' test
// below depends on it.
void Battle::startBattle() {
    zeroNextFrame();
    battleState = kStateRunning;
    setBattleSpeed();
    GameScene* scene = GameScene::getInstance();
    // Without a scene each of these tests is false, and the battle starts by the general rules.
    const auto in = [scene](bool (GameScene::*content)() const) { return scene != nullptr && (scene->*content)(); };

    if (in(&GameScene::isDungeonMonPark)) {
        for (Character* hero : myTeam) {
            const InfoCharacter* record = hero->getInfo();
            // In this dungeon only buildings and zuvuvors of the team fight. Other heroes, and
            // those without a record, are hidden and are not resumed after the pause joinBattle
            // put on them.
            const bool fights = record != nullptr && (record->getType() == E_CHARACTER_TYPE::BUILDING || record->isZuvuvor());
            if (fights) {
                hero->resumeCharacter();
                hero->startCharacter();
            } else {
                hero->setState(CharacterNode::STATE_NONE);
                hero->setVisible(false);
            }
        }
    } else {
        for (Character* hero : myTeam) {
            hero->resumeCharacter();
            hero->startCharacter();
            // In the pub the heroes are started but their summons are paused and hidden again;
            // elsewhere the summons are left alone.
            if (!in(&GameScene::isPub)) continue;
            for (Character* summon : hero->summons) {
                summon->pauseCharacter();
                summon->setVisible(false);
            }
        }
    }
    for (auto* list : {&myPets, &myZuvuvors}) {
        for (Character* actor : *list) {
            actor->resumeCharacter();
            actor->startCharacter();
        }
    }
    if (battleState == kStateRunning && isSupportingAvailable()) {
        for (Character* supporter : mySupporters) {
            supporter->resumeCharacter();
            supporter->startCharacter();
            supporter->setCompulsionVisible(false);
        }
    }
    startEnemies();
    const bool defense = in(&GameScene::isDungeonDefense);
    for (Character* member : anotherTeam) {
        member->resumeCharacter();
        member->startCharacter();
        if (!defense || member->spine == nullptr) continue;
        const int wave = static_cast<int>(defenseWave);
        // Only waves 1 to 3 have an animation here: wave 2 loops "wave_2" on track 1, and from
        // wave 4 on the skeleton keeps what it is playing.
        if (wave >= 1 && wave <= 3) member->spine->setAnimation(1, "wave_" + std::to_string(wave), true);
    }
    // Comes after the heroes were readied and started, so the saved health is written over the
    // values they began with.
    applySavedHealth();
    if (scene != nullptr) {
        if (Character* leader = scene->getLeaderCharacter())
            UserInfo::getInstance().setLocalFieldPosition(leader->getPosition());
    }
    if (in(&GameScene::isDungeonPub)) {
        setDungeonPubAuto();
    } else if (in(&GameScene::isDungeonAncientBoss)) {
        moveUpdate = [this](float dt) { updateMove_Default(dt); };
        // The time limit depends on the boss level, so it is read from that level's record here
        // and not from the settings in resetBattleData.
        const InfoEventAncientBoss* boss = GameManager::getInstance().eventBattles().GetInfoEventAncientBoss(
            static_cast<int>(UserInfo::getInstance().getAncientBossLevel()));
        if (boss != nullptr) ancientBossTime = boss->getTimeLimit();
    } else {
        setMainQuestAutoMoveType();
        setNormalQuestAuto();
    }
    // The tick never meets an empty move update in state 0.
    if (!moveUpdate) moveUpdate = [this](float dt) { updateMove_Default(dt); };
}

// Three ways to start the enemies: by wave in the defense and buff dungeons, enemies alone in four
// other contents, and enemies with their pets and zuvuvors everywhere else.
void Battle::startEnemies() {
    const GameScene* scene = GameScene::getInstance();
    const auto in = [scene](bool (GameScene::*content)() const) { return scene != nullptr && (scene->*content)(); };
    // The enemies of several waves share one list. Those outside the given wave are paused and
    // marked dead: with wave 1, group 1 starts while groups 2 and 3 wait in the list.
    const auto byWave = [this](int wave) {
        for (Character* enemy : enemyTeam) {
            if (enemy->getWaveGroup() == wave) {
                enemy->resumeCharacter();
                enemy->startCharacter();
            } else {
                enemy->pauseCharacter();
                enemy->setState(CharacterNode::STATE_DIE);
            }
        }
    };
    if (in(&GameScene::isDungeonDefense)) return byWave(static_cast<int>(defenseWave));
    if (in(&GameScene::isDungeonBuffSelect)) return byWave(buffSelectWave);
    const bool ancient = in(&GameScene::isDungeonAncientBoss);
    const bool onlyEnemies = ancient || in(&GameScene::isDungeonHalloween) || in(&GameScene::isDungeonMirrorMap) ||
                             in(&GameScene::isDungeonPub);
    for (Character* enemy : enemyTeam) {
        enemy->resumeCharacter();
        // The ancient boss's enemies are readied between resuming and starting; on other fields
        // they start as they are.
        if (ancient) enemy->readyCharacter();
        enemy->startCharacter();
    }
    if (onlyEnemies) return;
    for (auto* list : {&enemyPets, &enemyZuvuvors}) {
        for (Character* actor : *list) {
            actor->resumeCharacter();
            actor->startCharacter();
        }
    }
}

// Carries the heroes' health from one battle of a run to the next, for the Indiana board and the
// higher floors of the tribe tower. Other contents are left untouched.
void Battle::applySavedHealth() {
    const GameScene* scene = GameScene::getInstance();
    const UserInfo& user = UserInfo::getInstance();
    // The map holds whole percentages by hero index. An entry of 50 gives a hero with 3000 maximum
    // HP 1500, an entry of 0 kills him, and a hero without an entry keeps the health he has.
    const auto applyDied = [this](const std::map<int, int>& died) {
        // Living now: a hero killed here must not stop the others from being read.
        std::vector<Character*> living;
        for (Character* hero : myTeam) {
            if (isLiving(hero)) living.push_back(hero);
        }
        for (Character* hero : living) {
            if (hero->getInfo() == nullptr) continue;
            const auto entry = died.find(hero->getInfo()->getIdx());
            if (entry == died.end()) continue;
            if (entry->second == 0) {
                hero->die(nullptr);
                continue;
            }
            const std::int64_t maxHp = hero->getMaxHP();
            hero->setCurrentHP(static_cast<std::int64_t>(static_cast<double>(entry->second) * 0.01 *
                                                         static_cast<double>(maxHp)));
            hero->setSaveData();
        }
        return living;
    };
    if (scene != nullptr && scene->isDungeonIndiana()) {
        const std::vector<Character*> living = applyDied(user.getIndianaDiedList());
        for (Character* hero : living) {
            for (const auto& [kind, value] : user.getIndianaBuffList()) {
                double amount = value;
                // For this kind a saved 0.2 becomes 600 on a hero with 3000 maximum HP. The amount
                // is worked out per hero, so the same buff differs between them.
                if (kind == kJoinHpBuffEffect) amount *= static_cast<double>(hero->getMaxHP());
                hero->addEffectSkill(nullptr, static_cast<E_CHARACTER_EFFECT>(kind), kJoinSavedBuffTime, amount, true);
            }
        }
    } else if (scene != nullptr && scene->isDungeonTribeTower() &&
               user.getTribeTowerFloor() >= static_cast<int>(joinSetting(481))) {
        // Reached only from the floor given by setting 481 upward; below it the heroes begin each
        // battle with the health they were readied with. The returned list is not needed, as no
        // buffs are applied here.
        applyDied(user.getTribeTowerDiedList());
    }
}

// Puts clocks, counters and wave numbers back to their starting values. It has to run before the
// enemies are started, since startEnemies compares their groups with the wave numbers set here.
void Battle::resetBattleData() {
    const GameScene* scene = GameScene::getInstance();
    const UserInfo& user = UserInfo::getInstance();
    GameManager& data = GameManager::getInstance();
    if (scene != nullptr && scene->getDamageTestField()) {
        const int time = scene->getDamageTestFieldTime();
        // The damage test field uses this clock: a chosen time of 60 gives 60, and 0 or less gives
        // 999999, in effect no limit. The other clocks are not touched on this field.
        petDungeonTime = time >= 1 ? time : 999999;
    } else {
        // These clocks are filled whatever content is being entered; only dungeonTime below
        // depends on it.
        petDungeonTime = joinSetting(144);
        guildRaidTime = joinSetting(180);
        monParkTime = joinSetting(273);
        gmRaidTime = joinSetting(295);
        minimapTime = joinSetting(297);
        ruinsExpeditionTime = joinSetting(404);
        buffSelectPrevWaveTime = 0;
        const auto in = [scene](bool (GameScene::*content)() const) { return scene != nullptr && (scene->*content)(); };
        if (in(&GameScene::isDungeonHalloween)) {
            // The setting is multiplied by 60, so a value of 3 gives 180. The mirror map's setting
            // below is used as it stands.
            dungeonTime = joinSetting(458) * 60.0;
            halloweenLastWave = data.eventBattles().GetHalloweenDungeonLastWave(UserInfo::getSelectHalloweenDungeonStage());
        } else if (in(&GameScene::isDungeonMirrorMap)) {
            dungeonTime = joinSetting(459);
        } else if (in(&GameScene::isDungeonZuvuvor)) {
            const InfoDungeonZuvuvor* stage = data.dungeons().GetInfoDungeonZuvuvor(
                UserInfo::getZuvuvorChapter(user.getZuvuvorStage()), UserInfo::getZuvuvorFloor(user.getZuvuvorStage()));
            dungeonTime = stage != nullptr ? stage->getTime() : 0;
        } else if (in(&GameScene::isDungeonIndiana)) {
            const InfoIndianaMain* stage = data.eventBattles().GetInfoIndianaMain(user.getIndianaStageIdx());
            // The fallback of 30 keeps a missing record from ending the run on its first tick, as
            // updatePlayIndianaDungeon treats 0 as time up.
            dungeonTime = stage != nullptr ? stage->getTime() : 30;
        } else if (in(&GameScene::isDungeonTribeTower)) {
            const InfoTribeTower* floor = user.GetCurrentTribeTower();
            dungeonTime = floor != nullptr ? floor->getTime() : 1;
        } else {
            // Taken by every content not named above, not just the tower. The tower has its own
            // clock, which changes only when a stage record is found.
            dungeonTime = 0;
            const InfoDungeonTowerStage* stage =
                data.dungeons().GetDungeonTowerStage(user.getDungeonTowerLevel(), user.getDungeonTowerFloor(), true);
            if (stage != nullptr) towerTime = stage->getLimitTime();
        }
    }
    petDropFlights.fill(0);
    petDungeonKill = 0;
    petDungeonItem = 0;
    monParkItem = 0;
    defenseWave = 1;
    std::vector<InfoContaminatedLabBuff*> picked;
    // The list is emptied by the swap before anything is released, so buffSelectBuffs never holds
    // a record whose reference has been given up.
    picked.swap(buffSelectBuffs);
    for (InfoContaminatedLabBuff* buff : picked) buff->release();
    buffSelectWave = 1;
}

void Battle::initDungeonKillInfo() {
    setDungeonKillListTileNum(0);
    setDungeonKillCnt(0);
}

// Repeats the supporters' part of startBattle for a battle that is already running; in any other
// state it does nothing.
void Battle::initSupporters() {
    if (battleState != kStateRunning || !isSupportingAvailable()) return;
    for (Character* supporter : mySupporters) {
        supporter->resumeCharacter();
        supporter->startCharacter();
        supporter->setCompulsionVisible(false);
    }
}

// Finds the setting that belongs to the field type and reads it as a switch, where anything but 0
// allows supporters. Field types without a setting are decided by the arena or by a fixed list.
bool Battle::isSupportingAvailable() const {
    const GameScene* scene = GameScene::getInstance();
    const int fieldType = scene != nullptr ? scene->getCurrentFieldType() : 0;
    int setting = 0;
    switch (fieldType) {
        case 1: setting = 332; break;
        case 2: case 3: case 7: case 10: case 13: case 15: case 103: setting = 331; break;
        case 4: case 5: case 6: setting = 333; break;
        case 8: setting = 337; break;
        case 11: setting = 338; break;
        case 12: setting = 339; break;
        case 14: setting = 336; break;
        case 16: setting = 335; break;
        case 20: setting = 334; break;
        case 102: setting = 340; break;
        case 104: case 105: case 106: case 107: setting = 341; break;
        default: break;
    }
    if (setting != 0) return joinSetting(setting) != 0.0f;
    // Field types that have no setting and still allow supporters: 22 gives true, while 21 gives
    // false. Type 0, which also stands for a missing scene, is among them.
    const bool ownRow = fieldType == 0 || fieldType == 9 || fieldType == 22 || fieldType == 108 || fieldType == 109 ||
                        (fieldType >= 112 && fieldType <= 115) || fieldType == 117;
    // An existing arena scene overrules the fixed list. Its select type picks the setting: 0 reads
    // 342, 1 reads 343 and any other value reads 344.
    if (ArenaScene::getInstance() != nullptr) {
        const int select = UserInfo::getInstance().getArenaSelectType();
        return joinSetting(select == 0 ? 342 : select == 1 ? 343 : 344) != 0.0f;
    }
    return ownRow;
}

/*
 * Runs the contaminated lab, a chain of timed stages in which kills fill a gauge, a full gauge
 * clears the floor for a boss, and the boss's death leads to the next stage.
 * `killEnemyContaminatedLab` drives this from each reported death, using the gauge and the two
 * spawn flags to tell the phases apart. Between phases the battle state is set to ended, which
 * makes late deaths fall through until `startLabBoss` or `startNextLabStage` sets it running
 * again. A run finishes through `sendDungeonContaminatedLab`, by last clear, time limit or loss of
 * all heroes. Practice runs are kept on the device, others are sent to the server, whose reply
 * leads out of the lab.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/boss.h"
#include "battle/character.h"
#include "battle/e_character_effect.h"
#include "battle/field_noti.h"
#include "battle/game_effect.h"
#include "battle/monster.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_contaminated_lab.h"
#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_timers.h"
#include "platform/core/log.h"
#include "platform/io/user_default.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_format.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kLabFirstMonster = 11474;
constexpr int kLabMiddleMonster = 11479;
constexpr int kLabFirstBoss = 30001;
// Subtracted from a boss id to get the number sent to the server: 30003 is sent as 3.
constexpr int kLabBossNumberBase = 30000;
// At this many points kills stop adding to the gauge and the boss phase can begin.
constexpr int kLabGaugeFull = 1000;
constexpr int kLabMiddleGauge = 500;
constexpr double kLabStageLimit = 300.0;
constexpr int kLabCornerSlots[] = {1, 3, 7, 9};
// Four corner slots with three each make up to 12 monsters for a stage.
constexpr int kLabMonstersPerSlot = 3;
constexpr int kLabMiddleSlots[] = {4, 6};
constexpr int kLabBossSlot = 5;
constexpr float kLabBuffSeconds = 255.0f;
constexpr int kLabMaxHpBuff = 111;
constexpr int kLabDailyQuest = 1030;
constexpr int kLabPassMission = 1011;
constexpr std::int32_t kLabRecorded = 127;
constexpr std::int32_t kLabFinishClosed = 50;

int labSetting(E_SETTING key) { return GameManager::GetSettingInt(key); }

std::string labStageKey(int stage) { return ZubUtils::format("lab_%d_stage", stage); }
std::string labBossTimeKey(int boss) { return ZubUtils::format("lab_boss_%d_time", boss); }

// Stages 1 to 4 add their own number, so stage 3 gives 11477. Later stages add the remainder by
// four, so stage 7 gives 11477 again.
int labMonsterOfStage(int stage) { return kLabFirstMonster + (stage <= 4 ? stage : stage % 4); }

bool labKindOf(const Character* actor, E_CHARACTER_TYPE type) {
    return actor != nullptr && actor->getInfo() != nullptr && actor->getInfo()->getType() == type;
}

bool labFighterKind(const Character* actor) {
    return labKindOf(actor, E_CHARACTER_TYPE::MONSTER) || labKindOf(actor, E_CHARACTER_TYPE::BOSS);
}

// Only a `Monster` carries this mark; a boss of another class, or null, is passed over by the
// cast.
void labRespawn(Character* actor, bool on) {
    if (auto* monster = dynamic_cast<Monster*>(actor)) monster->setIsRespawnNow(on);
}

GameEffect* labOverlay() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? hud->getGameEffect() : nullptr;
}

// The common way out, also handed as a callback to the result screen and the alerts. It needs no
// battle, so it works even if the battle is gone by the time the player closes them.
void labLeave() {
    if (GameEffect* effect = labOverlay()) effect->hidePopup();
    if (GameScene* scene = GameScene::getInstance()) scene->dungeonContaminatedLabOut();
}

// Whether a practice run still counts for a quest: a lab daily quest with a level left, or a pass
// mission of the lab.
bool labPracticeCounts() {
    GameManager& data = GameManager::getInstance();
    for (TODO_QUEST_DAILY_TYPE type :
         {TODO_QUEST_DAILY_TYPE::DAILY, TODO_QUEST_DAILY_TYPE::WEEKLY, TODO_QUEST_DAILY_TYPE::MONTHLY}) {
        const InfoQuestDaily* quest = data.quests().GetQuestDaily(kLabDailyQuest, type);
        // The level may equal the number of levels: with three levels, a quest at level 3 still
        // counts and one at level 4 is done.
        if (quest != nullptr && quest->getLevel() <= static_cast<int>(quest->getLevels().size())) return true;
    }
    const InfoPass* pass = data.passes().GetCurrentInfoPass(UserInfo::getInstance().getPassIdx());
    return pass != nullptr && pass->getQuestType() == kLabPassMission;
}

}  // namespace

// Builds the key under which a boss's practice stage is stored, from a language text if that is
// usable and from a fixed pattern if not. Reading and writing must both go through here, or they
// could use different keys.
std::string Battle::labPracticeStageKey(int bossId) {
    const std::string text = Language::Lang("common_1844");
    const std::string index = std::to_string(bossId);
    const toolkit::FormatArg args[] = {toolkit::FormatArg(bossId)};
    // The text becomes a format string, so it has to take exactly one integer; any other
    // placeholder would make the formatting read a wrong argument.
    if (!text.empty() && text != "NONETEXT" && toolkit::formatTakesExactly(text, args)) {
        std::string key = ZubUtils::format(text.c_str(), bossId);
        // A text without the number would give every boss the same key.
        if (key.find(index) != std::string::npos) return key;
    }
    return ZubUtils::format("lab_boss_%d_stage", bossId);
}

// Sets the stored time of stages 1 up to the configured last one to zero. A setting of 0 or less
// leaves all of them alone.
void Battle::initContaminatedLabTimeList() {
    const int stages = labSetting(E_SETTING::LAB_MAX_STAGE);
    for (int n = 1; n <= stages; ++n) ZubUtils::UserDefaultDouble(labStageKey(n), 0.0, true);
}

// Makes one lab enemy at the strength of the user's current stage. Ids below 30001 are looked up
// among monsters, the rest among bosses, and an unknown id falls back to the first of its kind.
// The result is null if that is missing too. The actor comes back hidden and in no team or field:
// placing, showing and adding it is up to the caller.
Character* Battle::generateLabMonster(int id) {
    UserInfo& user = UserInfo::getInstance();
    GameManager& data = GameManager::getInstance();
    const InfoContaminatedLab* stage = data.dungeons().GetInfoContaminatedLab(user.getContaminatedLabStage());
    InfoMonster* record = nullptr;
    if (id < kLabFirstBoss) {
        record = data.characters().GetMonsterInfo(id);
        if (record == nullptr) {
            PacketManager::Timers::updateDebugLog("Error Battle::generateLabMonster Mon idx = ", id, {});
            record = data.characters().GetMonsterInfo(kLabFirstMonster);
        }
    } else {
        record = data.characters().GetBossInfo(id);
        if (record == nullptr) {
            PacketManager::Timers::updateDebugLog("Error Battle::generateLabMonster Boss idx = ", id, {});
            record = data.characters().GetBossInfo(kLabFirstBoss);
        }
    }
    if (record == nullptr) {
        platform::Log::info("The lab has no record for " + std::to_string(id) + " nor its fallback");
        return nullptr;
    }
    // Strength is written into the record before the actor is created from it. Without a row for
    // the stage, the record keeps the values it already had.
    if (stage != nullptr) {
        record->setLevel(stage->getLevel());
        record->setEvolution(stage->getEvolutionLevel());
        record->setReinforce(stage->getReinforceLevel());
    } else {
        platform::Log::info("The lab has no row for stage " + std::to_string(user.getContaminatedLabStage()));
    }
    Character* actor = Character::create(record, false, getPlace(), false);
    if (actor != nullptr) actor->setVisible(false);
    return actor;
}

// Fills the four corners for a new stage and resets both spawn flags, so the middle monsters and
// the boss can each come once more. Callers start the fighters themselves, as `startNextLabStage`
// does.
void Battle::startRespawnLabMonster() {
    labMiddleMonsterSpawned = false;
    labBossAppeared = false;
    isLabRespawning = true;
    GameScene* scene = GameScene::getInstance();
    const int id = labMonsterOfStage(UserInfo::getInstance().getContaminatedLabStage());
    for (int slot : kLabCornerSlots) {
        for (int n = 0; n < kLabMonstersPerSlot; ++n) {
            Character* monster = generateLabMonster(id);
            // A failed creation only makes the group smaller.
            if (monster == nullptr) continue;
            monster->setVisible(true);
            monster->setGroup(slot);
            monster->setEquip(slot);
            if (scene != nullptr) monster->setPosition(scene->getMonsterSpawnPosition(slot));
            // Taken after the spawn position is set, so the monster's home is its slot and not the
            // origin.
            monster->setDefaultPosition(monster->getPosition());
            // This mark stays until `pauseRespawnLabMonster` takes it off, once the gauge is full.
            labRespawn(monster, true);
            addEnemyTeam(monster);
            if (platform::Node* field = getBattleField()) field->addChild(monster);
        }
    }
    // Fresh spawn places, facing, teams and summons, then paused and made ready.
    finishEnemyTeam();
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setMinimapUI();
}

void Battle::pauseRespawnLabMonster() {
    isLabRespawning = false;
    for (Character* enemy : enemyTeam) {
        if (labFighterKind(enemy)) labRespawn(enemy, false);
    }
}

// Advances the stage clock and fails the run when it passes 300 seconds; exactly 300.0 still plays
// on. The clock is held at the limit so the display never shows more. On a damage test field the
// run goes on with the clock standing there.
void Battle::updatePlayContaminatedLab(float dt) {
    labTime += static_cast<double>(dt);
    if (labTime > kLabStageLimit) {
        labTime = kLabStageLimit;
        const GameScene* scene = GameScene::getInstance();
        if (scene == nullptr || !scene->getDamageTestField()) sendDungeonContaminatedLab(false);
    }
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawDungeonContLabTime();
}

// Handles a death according to the phase: filling the gauge, clearing the floor, bringing the
// boss, or finishing the stage. The check for a living hero comes first, so losing the last one
// fails the run whatever the gauge says.
void Battle::killEnemyContaminatedLab(Character* dead) {
    if (battleState == kStateEnded) return;
    const bool heroStands = std::any_of(myTeam.begin(), myTeam.end(), [](const Character* hero) {
        return isLiving(hero) && labKindOf(hero, E_CHARACTER_TYPE::HERO);
    });
    if (!heroStands) {
        sendDungeonContaminatedLab(false);
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    GameScene* scene = GameScene::getInstance();
    // The tests below use the gauge as it was before this death. If a kill takes it from 490 to
    // 510, the middle monsters come with the next one; likewise the kill that fills it to 1000
    // only returns, and the following death opens the boss phase.
    const int before = user.getContaminatedLabPoint();
    if (before < kLabGaugeFull) {
        const bool middle = dead != nullptr && dead->getInfo() != nullptr && dead->getInfo()->getIdx() == kLabMiddleMonster;
        user.setContaminatedLabPoint(before + labSetting(middle ? E_SETTING::LAB_POINT_MM : E_SETTING::LAB_POINT_SM));
        if (hud != nullptr) hud->drawDungeonContLabGauge();
        if (before >= kLabMiddleGauge && !labMiddleMonsterSpawned) {
            // Set before the spawn, so the pair is tried once a stage even if an actor cannot be
            // made.
            labMiddleMonsterSpawned = true;
            for (int i = 0; i < 2; ++i) {
                Character* monster = generateLabMonster(kLabMiddleMonster);
                if (monster == nullptr) continue;
                monster->setVisible(true);
                monster->setGroup(i);
                monster->setEquip(i);
                if (scene != nullptr) monster->setPosition(scene->getMonsterSpawnPosition(kLabMiddleSlots[i]));
                monster->setDefaultPosition(monster->getPosition());
                // These two join a fight already running, so each is bound to the teams and
                // started here one by one. The corner monsters get their setup as a group from
                // `finishEnemyTeam`.
                bindTeams(monster, false);
                monster->resumeCharacter();
                monster->resetCharacter();
                monster->updateHPBoost();
                monster->readyCharacter();
                monster->startCharacter();
                addEnemyTeam(monster);
                if (platform::Node* field = getBattleField()) field->addChild(monster);
            }
            if (hud != nullptr) hud->setMinimapUI();
        }
        return;
    }
    // With the gauge full, only the death of a monster or boss may move the stage on; a fallen
    // hero or pet stops here.
    if (!labFighterKind(dead)) return;
    // Respawning goes off before the rest are killed, or the floor might fill again and never
    // count as empty.
    pauseRespawnLabMonster();
    if (!labBossAppeared) {
        // Each death comes back here and may bring the boss: walk what stood before.
        const Character::Team standing = Character::teamOf(&enemyTeam);
        for (Character* enemy : standing) {
            // Checked again for each one, since a nested call may already have killed it.
            if (isLiving(enemy)) enemy->die(nullptr);
        }
        // A nested call may have brought the boss already. Going on from here, the outer call
        // could take an empty floor for the boss's death when no boss could be made.
        if (battleState == kStateEnded || labBossAppeared) return;
    }
    if (!isEnemyTeamAllDie()) return;
    if (!labBossAppeared) {
        labBossAppeared = true;
        // Holds the fight while the popup shows: in this state both this method and
        // `sendDungeonContaminatedLab` return at once. `startLabBoss` lifts it.
        setBattleState(kStateEnded);
        pauseAllCharacters();
        Character* boss = generateLabMonster(user.getContaminatedLabBoss());
        if (boss != nullptr) {
            boss->setGroup(1);
            boss->setEquip(1);
            if (scene != nullptr) boss->setPosition(scene->getMonsterSpawnPosition(kLabBossSlot));
            boss->setDefaultPosition(boss->getPosition());
            bindTeams(boss, false);
            addEnemyTeam(boss);
            if (platform::Node* field = getBattleField()) field->addChild(boss);
        }
        // The callback looks the battle up again instead of keeping `this`, as the battle may be
        // gone when the popup closes. Without an overlay the boss starts right away.
        if (GameEffect* effect = labOverlay()) effect->showPopup(GameEffect::BOSS_APPEAR, [] {
            if (Battle* battle = Battle::getInstance()) battle->startLabBoss();
        });
        else startLabBoss();
        return;
    }
    // The stage's boss fell.
    const int stage = user.getContaminatedLabStage();
    // The stage clock is in seconds and the total in milliseconds: a stage of 42.5 seconds adds
    // 42500.
    labTotalTime += labTime * 1000.0;
    ZubUtils::UserDefaultDouble(labStageKey(stage), labTime, true);
    if (labSetting(E_SETTING::LAB_MAX_STAGE) <= stage) {
        // Has to be sent while the state is still running, because the send does nothing once it
        // is ended.
        sendDungeonContaminatedLab(true);
        return;
    }
    setBattleState(kStateEnded);
    // Clock, gauge and stage move on before the display is drawn, so it shows the new stage. Only
    // the total carries over.
    labTime = 0.0;
    user.setContaminatedLabPoint(0);
    user.setContaminatedLabStage(stage + 1);
    if (hud != nullptr) {
        hud->drawDungeonContLabTime();
        hud->drawDungeonContLabGauge();
        hud->drawDungeonContLabStage(labTotalTime / 1000.0);
    }
    FieldNoti* banner = hud != nullptr ? hud->getFieldNoti() : nullptr;
    // With no banner to wait for, the next stage starts directly.
    if (banner == nullptr) {
        startNextLabStage();
        return;
    }
    banner->hide();
    banner->showJoin([] {
        if (Battle* battle = Battle::getInstance()) battle->startNextLabStage();
    });
}

// Called when the boss popup is over. It wakes the hidden boss and then the player's side, which
// `pauseAllCharacters` had stopped.
void Battle::startLabBoss() {
    setBattleState(kStateRunning);
    for (Character* enemy : enemyTeam) {
        // The boss waits hidden since it came.
        if (!labKindOf(enemy, E_CHARACTER_TYPE::BOSS) || enemy->isVisible()) continue;
        enemy->setVisible(true);
        enemy->resumeCharacter();
        enemy->resetCharacter();
        enemy->updateHPBoost();
        enemy->readyCharacter();
        enemy->startCharacter();
    }
    for (auto* list : {&myTeam, &myPets, &myZuvuvors, &mySupporters}) {
        for (Character* actor : *list) actor->resumeCharacter();
    }
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setMinimapUI();
}

// Replaces the enemies, starts the new ones and gives the heroes a random buff. The old team must
// go first, since the new monsters are added to the same list.
void Battle::startNextLabStage() {
    removeEnemyTeam();
    startRespawnLabMonster();
    setBattleState(kStateRunning);
    for (Character* enemy : enemyTeam) {
        enemy->resumeCharacter();
        enemy->resetCharacter();
        enemy->updateHPBoost();
        enemy->readyCharacter();
        enemy->startCharacter();
    }
    for (Character* hero : myTeam) {
        // Clears the effects of the last stage before a new buff is drawn, so they go even if none
        // is found.
        if (isLiving(hero)) hero->clearEffectSkill();
    }
    InfoContaminatedLabBuff* buff = GameManager::getInstance().dungeons().GetInfoContaminatedLabBuffRandom();
    if (buff == nullptr) return;
    UserInfo::getInstance().setContaminatedLabBuff(buff);
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->showBuffEffect(buff->getBuffIdx());
    // Index 0 is stored and shown like the others but puts no effect on the heroes.
    if (buff->getBuffIdx() == 0) return;
    for (Character* hero : myTeam) {
        if (!isLiving(hero)) continue;
        // Buff 111 scales with the hero: a maximum of 2000 HP and a buff value of 2 give 4000.
        // Other buffs pass their value unchanged.
        const double value = buff->getBuffIdx() == kLabMaxHpBuff
                                 ? static_cast<double>(hero->getMaxHP()) * static_cast<double>(buff->getBuffVal())
                                 : static_cast<double>(buff->getBuffVal());
        hero->addEffectSkill(nullptr, static_cast<E_CHARACTER_EFFECT>(buff->getBuffIdx()), kLabBuffSeconds, value, true);
    }
}

// Ends the run for good, cleared or failed. It stops the enemies, lets the remaining heroes fall
// on a failure, clears the scene's objects and then reports. A practice run shows its result from
// local records, any other waits for the server.
void Battle::sendDungeonContaminatedLab(bool cleared) {
    if (getBattleState() == kStateEnded) return;
    endContentRun();
    // A copy, so the loop does not depend on the team list staying as it is.
    const Character::Team enemies = Character::teamOf(&enemyTeam);
    for (Character* enemy : enemies) {
        enemy->stopAllActions();
        enemy->unscheduleUpdate();
        if (auto* boss = dynamic_cast<Boss*>(enemy)) boss->bossUnschedule();
    }
    if (!cleared) {
        backToMyTeam();
        // The returned heroes are among them.
        const Character::Team fallen = Character::teamOf(&myTeam);
        for (Character* actor : fallen) {
            if (isLiving(actor)) actor->die(nullptr);
        }
    }
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr) scene->removeObjs();
    UserInfo& user = UserInfo::getInstance();
    // The last stage actually cleared: failing on stage 6 reports 5, clearing stage 6 reports 6,
    // and failing on the first reports 0.
    const int reportedStage = user.getContaminatedLabStage() - (cleared ? 0 : 1);
    const int boss = user.getContaminatedLabBoss();
    // Raised to 0 before the cast, as a negative number would turn into a huge unsigned one.
    const auto bossNumber = static_cast<std::uint32_t>(std::max(0, boss - kLabBossNumberBase));
    // Only finished stages are in this total, so the time spent on a failed stage is not reported.
    const auto timeMs = static_cast<std::uint32_t>(std::max(0.0, labTotalTime));
    if (!user.getContaminatedLabPractice()) {
        MessageScreens::call(PacketManager::screens().showLoading);
        PacketManager::DungeonRuns::finishUserDungeonLab(
            bossNumber, static_cast<std::uint32_t>(std::max(0, reportedStage)), timeMs,
            [cleared](const PacketManager::DungeonRuns::LabReply& reply) {
                // If the battle is gone, the loading screen still has to be taken down, which
                // `recvDungeonContaminatedLab` would otherwise do.
                if (Battle* battle = Battle::getInstance()) battle->recvDungeonContaminatedLab(reply, cleared);
                else MessageScreens::call(PacketManager::screens().hideLoading);
            });
        return;
    }
    // Read now, while they still hold the previous run; `closeLabPractice` overwrites both when
    // the result screen closes. A boss never practised shows stage 1 and time 0.
    const int previousStage = ZubUtils::UserDefaultInt(labPracticeStageKey(boss), 1, false);
    const double previousTime = ZubUtils::UserDefaultDouble(labBossTimeKey(boss), 0.0, false);
    if (GameEffect* effect = labOverlay()) {
        effect->clearQueue();
        effect->showContaminatedLab(cleared ? GameEffect::LAB_CLEAR : GameEffect::LAB_FAIL, labTotalTime / 1000.0,
                                    previousStage, previousTime, [reportedStage] {
                                        if (Battle* battle = Battle::getInstance()) battle->closeLabPractice(reportedStage);
                                    });
    }
    if (labPracticeCounts()) sendDungeonContaminatedLabPractice(reportedStage);
}

// Stores this run as the one the next practice against the same boss is compared with, the time in
// seconds. The flush comes before leaving, so the values are written out first.
void Battle::closeLabPractice(int reportedStage) {
    const int boss = UserInfo::getInstance().getContaminatedLabBoss();
    ZubUtils::UserDefaultDouble(labBossTimeKey(boss), labTotalTime / 1000.0, true);
    ZubUtils::UserDefaultInt(labPracticeStageKey(boss), reportedStage, true);
    platform::UserDefault::getInstance().flush();
    labLeave();
}

// Reports a practice run that can count for a quest. The pass and daily counts go up in the reply
// callback, not when the message is sent.
void Battle::sendDungeonContaminatedLabPractice(int stage) {
    const int boss = UserInfo::getInstance().getContaminatedLabBoss();
    PacketManager::DungeonRuns::finishDungeonLabTestMode(
        static_cast<std::uint32_t>(std::max(0, boss - kLabBossNumberBase)), static_cast<std::uint32_t>(std::max(0, stage)),
        static_cast<std::uint32_t>(std::max(0.0, labTotalTime)), [] {
            if (GameScene* scene = GameScene::getInstance()) {
                scene->addUserPassQuestCount(kLabPassMission, 1, {});
                scene->addUserDailyQuestCount(kLabDailyQuest, 1, {});
            }
        });
}

// Takes down the loading screen, then picks one of three endings by the result code. Each leads to
// `labLeave`, either at once or when the player closes the screen.
void Battle::recvDungeonContaminatedLab(const PacketManager::DungeonRuns::LabReply& reply, bool success) {
    MessageScreens& screens = PacketManager::screens();
    // A reply refused or never given reads as result 0: the alert below still leads out of the lab.
    MessageScreens::call(screens.hideLoading);
    if (reply.result == kLabRecorded) {
        if (GameScene* scene = GameScene::getInstance()) scene->addUserDailyQuestCount(kLabDailyQuest, 1, {});
        // Shows this run beside the best stage and time from the reply, given in milliseconds:
        // 95500 is shown as 95.5 seconds. Without an overlay there is nothing to close, so the lab
        // is left at once.
        if (GameEffect* effect = labOverlay()) {
            effect->clearQueue();
            effect->showContaminatedLab(success ? GameEffect::LAB_CLEAR : GameEffect::LAB_FAIL, labTotalTime / 1000.0,
                                        reply.bestStage, static_cast<double>(reply.bestTimeMs) / 1000.0, labLeave);
        } else {
            labLeave();
        }
        return;
    }
    // This code has a fixed message of its own; any other result is put into the alert text as a
    // number.
    if (reply.result == kLabFinishClosed) {
        MessageScreens::call(screens.alertThen, Language::Lang("common_372"), Language::Lang("common_682"), labLeave);
        return;
    }
    MessageScreens::call(screens.alertThen, Language::Lang("common_994"),
                         ZubUtils::format(Language::Lang("common_1004").c_str(), reply.result), labLeave);
}

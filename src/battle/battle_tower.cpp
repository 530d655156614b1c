/*
 * Carries a tower run from its clock to its result page. A boss floor starts with its enemies'
 * health lowered by the damage stored in UserInfo, and the end of the run writes the new total
 * back there. Running out of time and killing the last enemy both lead to sendDungeonTowerClear,
 * whose reply goes to recvDungeonTowerClear. That step updates the user's counts and floor, then
 * picks a result page or a refusal toast. The run's outcome waits in towerClearSuccess between
 * request and reply.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "battle/battle.h"
#include "battle/character.h"
#include "battle/game_effect.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_tower.h"
#include "data/e_goods.h"
#include "data/game_manager.h"
#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_item.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// Compared with the stage's type, not with a floor number.
constexpr int kTowerBossFloor = 2;
// Result codes of the clear reply; any other code is looked up in the refusal table of
// recvDungeonTowerClear.
constexpr std::int32_t kTowerCleared = 127;
constexpr std::int32_t kTowerFailed = 74;
constexpr int kTowerAchievement = 20;
constexpr int kTowerPassMission = 1004;
constexpr int kTowerDailyQuest = 1029;

// Looked up anew on each call from the user's level and floor, so once a cleared reply has moved
// the floor on, it names the next stage. Callers must handle null.
InfoDungeonTowerStage* currentTowerStage() {
    const UserInfo& user = UserInfo::getInstance();
    return GameManager::getInstance().dungeons().GetDungeonTowerStage(user.getDungeonTowerLevel(),
                                                                       user.getDungeonTowerFloor(), true);
}

// The request's field is 32 bits wide: a larger stored damage is sent as the largest it holds.
std::uint32_t towerDamageField(std::int64_t damage) {
    // Without this check a negative damage would wrap in the cast: -1 would be sent as 4294967295.
    if (damage <= 0) return 0;
    return static_cast<std::uint32_t>(
        std::min<std::int64_t>(damage, std::numeric_limits<std::uint32_t>::max()));
}

// Both tower pages close back to the tower popup, which reads the tower again.
void towerPageClosed() {
    if (GameSceneUI* hud = GameSceneUI::getInstance()) {
        if (GameEffect* effect = hud->getGameEffect()) effect->hidePopup();
    }
    // Runs even when the HUD or its overlay is gone, so the player still gets back to the tower.
    MessageScreens::call(PacketManager::screens().towerPopup, true, false);
}

// Clears the queue before showing the page. Without an overlay there is no page to close, so
// towerPageClosed never runs and the tower popup is not reopened from here.
void queueTowerPage(int type) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    GameEffect* effect = hud != nullptr ? hud->getGameEffect() : nullptr;
    if (effect == nullptr) {
        platform::Log::info("The tower's result page has no overlay to show on");
        return;
    }
    effect->clearQueue();
    effect->showPopup(type, towerPageClosed);
}

}  // namespace

// The clock's callback reports a lost run. The HUD is drawn after the countdown step.
void Battle::updatePlayTower(float dt) {
    countDownContentClock(towerTime, dt, [this] { sendDungeonTowerClear(false); });
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawDungeonTowerTime();
}

// Scales each enemy's maximum by the boss row's factor, then takes off the stored damage: 1000 HP
// with factor 2 and 500 stored gives 1500 of 2000. Floors of another type keep their enemies as
// created.
void Battle::setEnemyInfo_DungeonTower() {
    const InfoDungeonTowerStage* stage = currentTowerStage();
    if (stage == nullptr || stage->getType() != kTowerBossFloor) return;
    GameScene* scene = GameScene::getInstance();
    const InfoDungeonTowerBoss* boss = scene != nullptr ? scene->getCurrentDungeonTowerBoss(stage->getStageIdx()) : nullptr;
    if (boss == nullptr) {
        platform::Log::info("Tower boss floor without its boss row: " + std::to_string(stage->getStageIdx()));
        return;
    }
    const std::int64_t stored = UserInfo::getInstance().getDungeonBossDamage();
    for (Character* enemy : enemyTeam) {
        // The product is a float cut to a whole number: 1001 HP at 0.5 gives 500.
        const auto maximum =
            static_cast<std::int64_t>(static_cast<float>(enemy->getMaxHP()) * boss->getCHpProb());
        enemy->setMaxHp(maximum);
        // A boss must stay killable, however much damage was stored before.
        enemy->setCurrentHP(std::max<std::int64_t>(1, maximum - stored));
        enemy->drawHp();
    }
}

// The ended check keeps a death that comes after the run's end from sending a second result.
void Battle::killEnemyTower(Character* /*dead*/) {
    if (battleState == kStateEnded) return;
    if (isEnemyTeamAllDie()) sendDungeonTowerClear(true);
}

void Battle::sendDungeonTowerClear(bool success) {
    endContentRun();
    // The reply handler needs this later to tell a won run from a lost one.
    towerClearSuccess = success;
    MessageScreens::call(PacketManager::screens().showLoading);
    UserInfo& user = UserInfo::getInstance();
    std::uint32_t bossDamage = 0;
    const InfoDungeonTowerStage* stage = currentTowerStage();
    if (stage != nullptr && stage->getType() == kTowerBossFloor) {
        // The fight began with the stored damage already taken off, so this difference is the
        // total over all attempts and replaces the old figure: a maximum of 2000 started at 1500
        // and left at 900 stores 1100.
        for (Character* enemy : enemyTeam) user.setDungeonBossDamage(enemy->getMaxHP() - enemy->currentHP);
        if (!success) bossDamage = towerDamageField(user.getDungeonBossDamage());
    }
    PacketManager::DungeonRuns::clearDungeonTower(
        static_cast<std::uint32_t>(user.getDungeonTowerLevel()), static_cast<std::uint32_t>(user.getDungeonTowerFloor()),
        bossDamage, success, [](const PacketManager::DungeonRuns::TowerReply& reply) {
            // The battle is looked up when the reply arrives, as it may be gone by then; in that
            // case just the loading screen is taken down.
            if (Battle* battle = Battle::getInstance()) battle->recvDungeonTowerClear(reply);
            else MessageScreens::call(PacketManager::screens().hideLoading);
        });
}

void Battle::recvDungeonTowerClear(const PacketManager::DungeonRuns::TowerReply& reply) {
    MessageScreens& screens = PacketManager::screens();
    // Comes before the answered check so that a request without an answer does not leave the
    // loading screen up.
    MessageScreens::call(screens.hideLoading);
    if (!reply.answered) return;
    UserInfo& user = UserInfo::getInstance();
    GameScene* scene = GameScene::getInstance();
    switch (reply.result) {
        case kTowerCleared: {
            if (scene != nullptr) {
                for (const StructReward& reward : reply.rewards) scene->addReward(reward, false);
            }
            // Gems and the two entry counts are overwritten with the reply's figures, not adjusted
            // locally.
            user.setGoods(static_cast<int>(E_GOODS::GEM), reply.gems);
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->drawTopInfo();
            user.setDungeonBossDamage(0);
            user.setDungeonTowerFreeCount(reply.freeCount);
            user.setDungeonTowerPaidCount(reply.paidCount);
            // The reply's floor is not consulted: clearing floor 7 stores 8 here.
            const int floor = user.getDungeonTowerFloor() + 1;
            user.setDungeonTowerFloor(floor);
            if (scene != nullptr) {
                // The floor has already moved on, so this holds once the last one is cleared: with
                // 50 floors, clearing the 50th gives 51.
                if (GameManager::getInstance().dungeons().GetDungeonTowerMaxFloor() < floor)
                    scene->addUserAchievementCount(kTowerAchievement, user.getDungeonTowerLevel(), {});
                scene->addUserPassQuestCount(kTowerPassMission, 1, {});
                scene->addUserDailyQuestCount(kTowerDailyQuest, 1, {});
            }
            PacketManager::Item::autoConversion({}, false);
            // A failed run the server still accepts shows no page.
            if (towerClearSuccess) queueTowerPage(GameEffect::TOWER_CLEAR);
            return;
        }
        case kTowerFailed:
            // The stored boss damage is not reset here, so the next attempt starts from it.
            queueTowerPage(GameEffect::TOWER_FAIL);
            return;
        default:
            break;
    }
    // One row per refusal code; show and leave are handed to the tower popup as its two arguments.
    struct Refusal {
        std::int32_t code;
        const char* key;
        bool show;
        bool leave;
    };
    // Code 0 has no key of its own and takes common_1004, formatted with 0.
    static constexpr Refusal kRefusals[] = {{2, "common_2179", false, true},  {10, "common_2140", true, true},
                                            {11, "common_2141", false, true}, {15, "common_2142", false, false},
                                            {51, "common_2143", false, true}, {0, nullptr, false, true}};
    for (const Refusal& refusal : kRefusals) {
        if (refusal.code != reply.result) continue;
        const std::string text = refusal.key != nullptr ? Language::Lang(refusal.key)
                                                        : ZubUtils::format(Language::Lang("common_1004").c_str(), 0);
        MessageScreens::call(screens.toast, text);
        MessageScreens::call(screens.towerPopup, refusal.show, refusal.leave);
        return;
    }
    // An unlisted code leaves the user's data alone and opens no popup.
    platform::Log::info("Tower clear answered with an unlisted code " + std::to_string(reply.result));
}
